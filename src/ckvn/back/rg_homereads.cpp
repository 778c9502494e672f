// Reads of the locals kept in their frame homes that the function's entry
// may reach with no store on the way.  A variable in a register learns that
// from the allocator's search for its definition; a homed variable has no
// such search, so before pass 1 one forward walk over the flow list finds
// them: each stretch of straight code notes the homed variables it stores
// and the reads that no earlier store of the stretch covers, and a data
// flow over the stretches, for the variables of those reads only, tells
// which of them some way from the entry reaches undefined.  A function
// whose every read follows a store in its own stretch (a long run of
// declarations with initial values) has no flow to solve.
//
// Pass 1 hands every read of a homed variable to rg_homed_read, which gives
// the warnings at the first such read of each variable, in the order and
// with the statement lines of a register variable's: "possibly
// uninitialized", and "undefined" too when the read comes straight from the
// entry, before any join of two ways.
//
// The same walk, without the reads, tells which statements no way from the
// entry reaches, for the messages of a register variable's reads: a read
// there never runs.  The optimiser leaves such code where it merged a return
// with an equal one in a loop that nothing enters: the jump that took the
// first return's place goes into the copy in the loop, so the loop is kept,
// and a variable assigned before the first return and read in the loop has
// lost that assignment as a dead store (no read follows it on any way).
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "deep.h"
#include "er.h"
#include "fnode.h"
#include "opt.h"
#include "rg_int.h"
#include "syment.h"
#include "tree.h"

namespace {
constexpr uint8_t MAYBE = 1;     // some way from the entry reaches the read with no store
constexpr uint8_t STRAIGHT = 2;  // the straight way from the entry does

std::unordered_map<const TNODE*, uint8_t> flagged;
std::unordered_set<const SYMENT*> warned;
// Whether some way from the entry reaches each statement the walk notes,
// found at the first question of a function.
std::unordered_map<const FNODE*, bool> reached_statements;
// The loop whose head each invariant statement was hoisted to.
std::unordered_map<const FNODE*, const FNODE*> hoisted_loop;
// For a register variable asked about, its reads that some way from the
// entry reaches with no store (found at the first question about it).
std::unordered_map<const SYMENT*, std::unordered_map<const TNODE*, uint8_t>> register_reads;
bool reach_known = false;

struct Stretch {
  std::vector<int> preds;
  std::vector<const SYMENT*> stores;  // on every way through the stretch
  std::vector<std::pair<const SYMENT*, const TNODE*>> reads;  // before any store of the stretch
};

bool is_assignment(int op) { return op == tASSIGN || op == tCOMP || op == tINIT || op == tAINIT; }
bool is_update(int op) { return op == tPOSTINC || op == tPOSTDEC || op >= EX_COMPOUND; }
bool is_variable(const TNODE* t, bool target) {
  return t && (target ? t->t_op == tVARDEST || t->t_op == tNAME2DEST : t->t_op == tNAME || t->t_op == tNAME2);
}

bool hardware_loop(const FNODE* loop) {
  const auto* u = static_cast<const LFUSE*>(loop->f_use);
  return u && (u->flags & LF_HWLOOP);
}

bool returns(const TNODE* t) { return t && (t->t_op == tRETURN || (t->t_left && t->t_left->t_op == tRETURN)); }

struct Walk {
  std::vector<Stretch> stretches{1};
  std::unordered_map<const FNODE*, int> at_label;
  // When set, the walk follows the ways only: no reads, no stores, and
  // the stretch of every statement with an expression noted here.
  std::unordered_map<const FNODE*, int>* statements = nullptr;
  // The variable whose reads the walk notes (the homed ones when none),
  // and where it flags them.
  const SYMENT* only = nullptr;
  std::unordered_map<const TNODE*, uint8_t>* out = &flagged;
  // The latest store of each homed variable: the number of the stretch, or
  // of an operand that only some evaluations reach (the right of && or ||,
  // an arm of ?:), that made it.  A read is covered by a store numbered at
  // or above the current stretch's number.
  std::unordered_map<const SYMENT*, uint32_t> stored;
  std::vector<std::pair<const SYMENT*, uint32_t>> undo;  // stores inside open operands
  uint32_t number = 1, stretch_number = 1;
  int cur = 0;
  int open = 0;          // operands that only some evaluations reach
  bool straight = true;  // no join of two ways passed since the entry
  std::unordered_set<const SYMENT*> straight_stored;

  int fresh() {
    stretches.emplace_back();
    return static_cast<int>(stretches.size()) - 1;
  }
  void enter(int s) {
    cur = s;
    stretch_number = ++number;
  }
  void edge(int from, int to) { stretches[static_cast<size_t>(to)].preds.push_back(from); }
  int label(const FNODE* l) {
    auto [it, made] = at_label.try_emplace(l, 0);
    if (made) it->second = fresh();
    return it->second;
  }
  void unreached() {
    enter(fresh());
    straight = false;
  }

  bool noted(const SYMENT* s) const { return s && (only ? s == only : rg_varslots_homed(s)); }
  void read(const TNODE* t) {
    const SYMENT* s = t->t_value.sym;
    if (!noted(s)) return;
    auto k = stored.find(s);
    if (k != stored.end() && k->second >= stretch_number) return;
    stretches[static_cast<size_t>(cur)].reads.emplace_back(s, t);
    if (straight && !straight_stored.count(s)) (*out)[t] |= MAYBE | STRAIGHT;
  }
  void store(const TNODE* t) {
    const SYMENT* s = t->t_value.sym;
    if (!noted(s)) return;
    uint32_t& k = stored[s];
    if (open) {
      undo.emplace_back(s, k);
      k = number;
      return;
    }
    k = stretch_number;
    stretches[static_cast<size_t>(cur)].stores.push_back(s);
    if (straight) straight_stored.insert(s);
  }
  // An operand that only some evaluations reach: its stores cover its own
  // later reads, nothing after it.
  void partly(const TNODE* t) {
    const size_t mark = undo.size();
    ++open;
    ++number;
    straight = false;
    tree(t);
    --open;
    while (undo.size() > mark) {
      stored[undo.back().first] = undo.back().second;
      undo.pop_back();
    }
  }
  void tree(const TNODE* t) {
    if (!t) return;
    if (dp_low()) [[unlikely]] return dp_deeper([=, this] { tree(t); });
    const int op = t->t_op;
    if (is_variable(t, false)) return read(t);
    if (is_variable(t, true)) return;
    if (op == tANDAND || op == tOROR) {
      tree(t->t_left);
      return partly(t->t_right);
    }
    if (op == tQUEST) {
      tree(t->t_left);
      const TNODE* arms = t->t_right;
      if (arms && arms->t_op == tCOLON) {
        partly(arms->t_left);
        return partly(arms->t_right);
      }
      return partly(arms);
    }
    if (op == tCREF || op == tCLREF) return tree(t->t_left);
    if (is_assignment(op) || is_update(op)) {
      // The value first, then the store; an update reads its target too.
      tree(t->t_right);
      const TNODE* target = t->t_left;
      if (!is_variable(target, true)) return tree(target);
      if (is_update(op)) read(target);
      return store(target);
    }
    if (t->t_flags & EF_DIR) {
      tree(t->t_right);
      tree(t->t_left);
    } else {
      tree(t->t_left);
      tree(t->t_right);
    }
  }

  // The statements in the order pass 1 translates them.
  void list(const FNODE* f) {
    for (; f; f = f->f_next) {
      switch (f->f_op) {
        case 'H': case 'e': case 'f': case 't': case 's':
          if (statements) (*statements)[f] = cur;
          else tree(f->f_tree.tree);
          break;
        case 'j':
          if (statements) (*statements)[f] = cur;
          break;
        default:
          break;
      }
      switch (f->f_op) {
        case 'H': case 'e':
          if (returns(f->f_tree.tree)) unreached();
          break;
        case 'f': case 't': {
          if (f->f_target.node) edge(cur, label(f->f_target.node));
          const int on = fresh();
          edge(cur, on);
          enter(on);
          break;
        }
        case 'j':
          if (f->f_target.node) edge(cur, label(f->f_target.node));
          unreached();
          break;
        case 's':
          for (const FNODE* c = f->f_target.node; c; c = c->f_next)
            if (c->f_target.node) edge(cur, label(c->f_target.node));
          unreached();
          break;
        case 'l':
          if (f->f_label != 0) {
            // A label that a jump names joins two ways, or brings a value
            // round a loop.
            if (f->f_target.count || at_label.count(f)) straight = false;
            const int at = label(f);
            edge(cur, at);
            enter(at);
          }
          break;
        case 'L':
          if (hardware_loop(f)) {
            // The loop's end goes back to its head without a jump.
            const int head = fresh();
            edge(cur, head);
            enter(head);
            straight = false;
            list(f->f_target.node);
            edge(cur, head);
          } else {
            list(f->f_target.node);
          }
          if (statements) hoisted_with_loop(f);
          break;
        case 'b':
          list(f->f_target.node);
          break;
        default:
          break;
      }
      if (f->f_side) list(f->f_side);
    }
  }

  // The invariants hoisted to the head of a loop serve its statements:
  // they count as reached when its backward branch is.  They stand in
  // front of the jump that enters the loop, and so run also where that
  // jump is the one into a merged return (above), which enters no round
  // of the loop: their values are never used, and the assignments of the
  // variables they read are gone.
  void hoisted_with_loop(const FNODE* loop) {
    const auto end = statements->find(loop->f_tree.node);
    if (end == statements->end()) return;
    for (const FNODE* h = loop->f_target.node; h && h->f_op == 'H'; h = h->f_next) {
      (*statements)[h] = end->second;
      hoisted_loop[h] = loop;
    }
  }

  // Which reads some way from the entry reaches with no store: the data
  // flow over the stretches, for the variables read before a store of
  // their own stretch only, solved one variable at a time over the part of
  // the flow that matters to it.  A stretch's entry may see the variable
  // undefined when a way from the function's entry reaches it through
  // stretches none of which stores it.  The search first goes back from the
  // stretches that read the variable over the stretches that do not store
  // it; only when it meets the entry does a walk forward from the entry,
  // over the stretches it met, mark what the entry reaches.  Each variable
  // costs the stretches between its reads and the stores that cover them
  // (a set of bits for every stretch and every such variable would grow
  // with their product: a function of thousands of loops each with a
  // homed temporary of its own).
  void solve() {
    std::unordered_map<const SYMENT*, uint32_t> index;
    for (const Stretch& s : stretches)
      for (const auto& r : s.reads) index.try_emplace(r.first, static_cast<uint32_t>(index.size()));
    if (index.empty()) return;
    const size_t n = stretches.size(), vars = index.size();
    // The reads and the storing stretches of each variable, and the
    // successors of each stretch, as lists in one array each.
    std::vector<uint32_t> read_at(vars + 1), kill_at(vars + 1), succ_at(n + 1);
    for (size_t b = 0; b < n; ++b) {
      for (const auto& r : stretches[b].reads) ++read_at[index[r.first] + 1];
      for (const SYMENT* s : stretches[b].stores)
        if (auto k = index.find(s); k != index.end()) ++kill_at[k->second + 1];
      for (int p : stretches[b].preds) ++succ_at[static_cast<size_t>(p) + 1];
    }
    for (size_t v = 0; v < vars; ++v) {
      read_at[v + 1] += read_at[v];
      kill_at[v + 1] += kill_at[v];
    }
    for (size_t b = 0; b < n; ++b) succ_at[b + 1] += succ_at[b];
    std::vector<std::pair<uint32_t, const TNODE*>> reads(read_at[vars]);
    std::vector<uint32_t> kills(kill_at[vars]), succs(succ_at[n]);
    {
      std::vector<uint32_t> rf(read_at.begin(), read_at.end() - 1), kf(kill_at.begin(), kill_at.end() - 1),
          sf(succ_at.begin(), succ_at.end() - 1);
      for (size_t b = 0; b < n; ++b) {
        for (const auto& [s, t] : stretches[b].reads) reads[rf[index[s]]++] = {static_cast<uint32_t>(b), t};
        for (const SYMENT* s : stretches[b].stores)
          if (auto k = index.find(s); k != index.end()) kills[kf[k->second]++] = static_cast<uint32_t>(b);
        for (int p : stretches[b].preds) succs[sf[static_cast<size_t>(p)]++] = static_cast<uint32_t>(b);
      }
    }
    // Per stretch, the variable (1 up) for which it stores, was met going
    // back, and is reached from the entry.
    std::vector<uint32_t> killed(n), met(n), reached(n);
    std::vector<uint32_t> work;
    for (uint32_t v = 0; v < vars; ++v) {
      const uint32_t mark = v + 1;
      for (uint32_t k = kill_at[v]; k < kill_at[v + 1]; ++k) killed[kills[k]] = mark;
      work.clear();
      for (uint32_t r = read_at[v]; r < read_at[v + 1]; ++r)
        if (const uint32_t b = reads[r].first; met[b] != mark) {
          met[b] = mark;
          work.push_back(b);
        }
      bool entry = false;
      while (!work.empty()) {
        const uint32_t b = work.back();
        work.pop_back();
        if (b == 0) entry = true;
        for (int q : stretches[b].preds) {
          const auto p = static_cast<uint32_t>(q);
          if (met[p] == mark || killed[p] == mark) continue;
          met[p] = mark;
          work.push_back(p);
        }
      }
      if (!entry) continue;
      reached[0] = mark;
      work.push_back(0);
      while (!work.empty()) {
        const uint32_t b = work.back();
        work.pop_back();
        if (killed[b] == mark) continue;
        for (uint32_t k = succ_at[b]; k < succ_at[b + 1]; ++k) {
          const uint32_t s = succs[k];
          if (met[s] != mark || reached[s] == mark) continue;
          reached[s] = mark;
          work.push_back(s);
        }
      }
      for (uint32_t r = read_at[v]; r < read_at[v + 1]; ++r)
        if (reached[reads[r].first] == mark) (*out)[reads[r].second] |= MAYBE;
    }
  }
};
}  // namespace

void rg_homed_reads_plan(FNODE* first) {
  flagged.clear();
  warned.clear();
  Walk w;
  w.list(first);
  w.solve();
}

void rg_homed_read(const TNODE* t) {
  if (flagged.empty()) return;
  auto k = flagged.find(t);
  if (k == flagged.end() || !(k->second & MAYBE)) return;
  const SYMENT* s = t->t_value.sym;
  if (!warned.insert(s).second) return;
  er_report(ER_WARNING | MSG_VARIABLE_POSSIBLY_UNINITIALIZED_BACK, s->se_name);
  if (k->second & STRAIGHT) er_report(ER_WARNING | MSG_VALUE_VARIABLE_UNDEFINED, s->se_name);
}

bool rg_statement_reached(const FNODE* first, const FNODE* f) {
  if (!reach_known) {
    reach_known = true;
    std::unordered_map<const FNODE*, int> statements;
    Walk w;
    w.statements = &statements;
    w.list(first);
    const size_t n = w.stretches.size();
    std::vector<std::vector<int>> succs(n);
    for (size_t b = 0; b < n; ++b)
      for (int p : w.stretches[b].preds) succs[static_cast<size_t>(p)].push_back(static_cast<int>(b));
    std::vector<char> reached(n);
    std::vector<int> work{0};
    reached[0] = 1;
    while (!work.empty()) {
      const int b = work.back();
      work.pop_back();
      for (int s : succs[static_cast<size_t>(b)])
        if (!reached[static_cast<size_t>(s)]) {
          reached[static_cast<size_t>(s)] = 1;
          work.push_back(s);
        }
    }
    for (const auto& [statement, at] : statements) reached_statements[statement] = reached[static_cast<size_t>(at)];
  }
  const auto k = reached_statements.find(f);
  return k == reached_statements.end() || k->second;
}

namespace {
// Whether tree t names variable s (a read, or a target).
bool names(const TNODE* t, const SYMENT* s) {
  return ex_any_node(
      t, [s](const TNODE* x) { return (is_variable(x, false) || is_variable(x, true)) && x->t_value.sym == s; });
}

bool pointer_temporary(const SYMENT* s) { return s && (s->se_flags & SF_SRTEMP); }

bool named_where_reached(const FNODE* first, const FNODE* f, const SYMENT* s, const FNODE* except);

// Whether statement f reads s only for the start of pointers that strength
// reduction made for a loop, and no reached statement but f names any of
// them.  The start stands in front of the loop (joined to the statement
// before it) and serves the loop's rounds alone: where no way enters a
// round (the loop's entry jump is the one into a merged return, so that
// the loop is kept though none of it runs), the assignment of the loop's
// variable that the start read in the source is gone with the loop, and
// so is any assignment before it that nothing else read.
bool reads_for_unused_pointers(const FNODE* first, const FNODE* f, const SYMENT* s) {
  if (pointer_temporary(s) || !f->f_tree.tree) return false;
  std::vector<const SYMENT*> started;                 // pointers whose start reads s
  std::unordered_set<const SYMENT*> named_elsewhere;  // pointers f names elsewhere
  bool other_read = false;
  std::vector<const TNODE*> todo{f->f_tree.tree};
  while (!todo.empty()) {
    const TNODE* x = todo.back();
    todo.pop_back();
    if (!x) continue;
    if (is_assignment(x->t_op) && is_variable(x->t_left, true) && pointer_temporary(x->t_left->t_value.sym) &&
        names(x->t_right, s)) {
      started.push_back(x->t_left->t_value.sym);
      continue;
    }
    if (is_variable(x, false) || is_variable(x, true)) {
      if (x->t_value.sym == s) other_read = true;
      else if (pointer_temporary(x->t_value.sym)) named_elsewhere.insert(x->t_value.sym);
    }
    todo.push_back(x->t_left);
    if (x->t_op != tCREF && x->t_op != tCLREF) todo.push_back(x->t_right);
  }
  if (other_read || started.empty()) return false;
  for (const SYMENT* p : started)
    if (named_elsewhere.count(p) || named_where_reached(first, first, p, f)) return false;
  return true;
}

// Whether a statement of the list from f on (its inner lists too), other
// than an invariant hoisted out of a loop and than statement except, names
// s and is reached, where reading s serves something.
bool named_where_reached(const FNODE* first, const FNODE* f, const SYMENT* s, const FNODE* except) {
  for (; f; f = f->f_next) {
    switch (f->f_op) {
      case 'e': case 'f': case 't': case 's': {
        if (f == except) break;
        const auto k = reached_statements.find(f);
        if ((k == reached_statements.end() || k->second) && names(f->f_tree.tree, s) &&
            !reads_for_unused_pointers(first, f, s))
          return true;
        break;
      }
      case 'b': case 'L':
        if (named_where_reached(first, f->f_target.node, s, except)) return true;
        break;
      default:
        break;
    }
    if (f->f_side && named_where_reached(first, f->f_side, s, except)) return true;
  }
  return false;
}
}  // namespace

namespace {
// The walk's note of the reads of s that some way from the entry reaches
// with no store (made at the first question about s).
const std::unordered_map<const TNODE*, uint8_t>& undefined_reads(const FNODE* first, const SYMENT* s) {
  auto [it, fresh] = register_reads.try_emplace(s);
  if (fresh) {
    Walk w;
    w.only = s;
    w.out = &it->second;
    w.list(first);
    w.solve();
  }
  return it->second;
}

// Whether statement f has a read of s that the walk saw, and whether one
// of them is noted undefined.
struct StatementReads {
  bool seen = false;
  bool undefined = false;
};
StatementReads statement_reads(const FNODE* f, const SYMENT* s,
                               const std::unordered_map<const TNODE*, uint8_t>& flags) {
  StatementReads r;
  r.undefined = ex_any_node(f->f_tree.tree, [&](const TNODE* x) {
    if (!is_variable(x, false) || x->t_value.sym != s) return false;
    r.seen = true;
    const auto k = flags.find(x);
    return k != flags.end() && (k->second & MAYBE) != 0;
  });
  return r;
}

// Over the list from f on (its inner lists too): whether a statement's
// read of s is noted undefined where the read counts as reached, and
// whether the walk saw any read of s.
void undefined_where_reached(const FNODE* first, const FNODE* f, const SYMENT* s,
                             const std::unordered_map<const TNODE*, uint8_t>& flags, StatementReads& out) {
  for (; f && !out.undefined; f = f->f_next) {
    switch (f->f_op) {
      case 'H': case 'e': case 'f': case 't': case 's': {
        const StatementReads r = statement_reads(f, s, flags);
        out.seen |= r.seen;
        if (r.undefined && rg_read_reached(first, f, s)) out.undefined = true;
        break;
      }
      case 'b': case 'L':
        undefined_where_reached(first, f->f_target.node, s, flags, out);
        break;
      default:
        break;
    }
    if (f->f_side) undefined_where_reached(first, f->f_side, s, flags, out);
  }
}
}  // namespace

bool rg_read_undefined(const FNODE* first, const FNODE* f, const SYMENT* s) {
  switch (f->f_op) {
    case 'H': case 'e': case 'f': case 't': case 's': break;
    default: return true;
  }
  if (!s || (s->se_class & SC_PARAM) || !f->f_tree.tree) return true;
  // The statement's reads of s that the walk saw (those after a store of
  // s in the statement are covered by it); none of them flagged, no way
  // from the entry reaches the statement's read undefined.
  const StatementReads r = statement_reads(f, s, undefined_reads(first, s));
  return r.undefined || !r.seen;
}

bool rg_variable_undefined(const FNODE* first, const SYMENT* s) {
  if (!s || (s->se_class & SC_PARAM)) return true;
  StatementReads out;
  undefined_where_reached(first, first, s, undefined_reads(first, s), out);
  return out.undefined || !out.seen;
}

bool rg_read_reached(const FNODE* first, const FNODE* f, const SYMENT* s) {
  if (!rg_statement_reached(first, f)) return false;
  if (!s) return true;
  const auto k = hoisted_loop.find(f);
  if (k != hoisted_loop.end()) return named_where_reached(first, k->second->f_target.node, s, nullptr);
  return !reads_for_unused_pointers(first, f, s);
}

void rg_homed_reads_reset() {
  flagged = {};
  warned = {};
  reached_statements = {};
  hoisted_loop = {};
  register_reads = {};
  reach_known = false;
}
