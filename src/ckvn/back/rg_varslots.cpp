// Reuse of the slot indexes of variables: before pass 1 the flow list is
// numbered in the order pass 1 walks it, and every variable learns the
// statement after which it is never named again (stretched to the end of
// every loop or backward jump that names it, since its value may go round
// again).  Once pass 1 has passed that statement the variable's index is
// free for the next variable that is met for the first time and whose life
// begins after it, so the index space grows with the variables live at
// once, not with the function.
// A variable whose first statement reads it (before any assignment, as a
// hoisted statement may) has a value that reaches back to the function's
// entry, across the stretches of the index's earlier owners: such a
// variable always takes a new index.
#include <algorithm>
#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "addrtab.h"
#include "deep.h"
#include "fnode.h"
#include "rg.h"
#include "rg_int.h"
#include "syment.h"
#include "tree.h"

namespace {

struct Interval {
  int first, last;
};

// Each statement's number in pass 1's order.
AddressTable<int> ordinal;
std::vector<std::vector<SYMENT*>> release_at;  // by statement: the variables whose life ends there

// The indexes given up, each with the statement it was last given up
// after, in a tree of minimums over runs of indexes: the least index given
// up before a statement is found in a walk down the tree, however many
// indexes given up later it passes over.
class FreeIndexes {
 public:
  static constexpr unsigned NONE = UINT_MAX;
  void clear() {
    min_.clear();
    leaves_ = 0;
  }
  void give_up(unsigned k, int after) {
    if (k >= leaves_) grow(k);
    set(k, after);
  }
  void take(unsigned k) { set(k, INT_MAX); }
  // The least index from `from` on that was given up before statement `before`.
  unsigned first_before(unsigned from, int before) const {
    return leaves_ ? first(1, 0, leaves_, from, before) : NONE;
  }

 private:
  std::vector<int> min_;  // node 1 the root, node i's children 2i and 2i + 1, leaf k at leaves_ + k
  size_t leaves_ = 0;

  void set(size_t k, int v) {
    size_t i = leaves_ + k;
    min_[i] = v;
    for (i /= 2; i; i /= 2) min_[i] = std::min(min_[2 * i], min_[2 * i + 1]);
  }
  void grow(size_t k) {
    size_t n = leaves_ ? leaves_ : 64;
    while (n <= k) n *= 2;
    std::vector<int> wider(2 * n, INT_MAX);
    for (size_t i = 0; i < leaves_; ++i) wider[n + i] = min_[leaves_ + i];
    for (size_t i = n; --i > 0;) wider[i] = std::min(wider[2 * i], wider[2 * i + 1]);
    min_ = std::move(wider);
    leaves_ = n;
  }
  // Node i covers the indexes lo .. hi - 1.  Only the nodes on the path of
  // `from` and the first run that holds an answer are entered.
  unsigned first(size_t i, size_t lo, size_t hi, size_t from, int before) const {
    if (hi <= from || min_[i] >= before) return NONE;
    if (hi - lo == 1) return static_cast<unsigned>(lo);
    const size_t mid = (lo + hi) / 2;
    const unsigned k = first(2 * i, lo, mid, from, before);
    return k != NONE ? k : first(2 * i + 1, mid, hi, from, before);
  }
};
FreeIndexes free_indexes;
AddressTable<int> life_start;  // the first statement naming each variable
AddressSet read_first;
AddressSet over;            // past the last statement that names them
AddressSet in_expressions;  // named by an expression of the function
std::vector<const workreg*> idle;                  // by index: the entry value of an idle parameter
std::vector<unsigned> idle_below;                  // by index: the idle indexes below it, once counted
AddressSet homed;                                  // kept in the frame: too many live at once
// For rg_varslots_may_change: the statement of each read, the statements
// that assign each variable, those that may change memory (a call, a store
// through a pointer or into an aggregate, inline assembly), the loops by
// their first statement, and the statement pass 1 translates.
AddressTable<int> read_at;
AddressTable<std::vector<int>> assigned_at;
std::vector<int> stores_at;
std::vector<Interval> loops_by_start;
// By statement: the loops and backward jumps whose stretch holds it.
std::vector<int> loops_round;
int current = -1;
// The function's flow list and the statement pass 1 translates.
const FNODE* plan_first = nullptr;
const FNODE* at_statement = nullptr;

// A function with more variables live at once than CROWDED keeps only
// REGISTER_VARIABLES of them in registers.  Each variable in a register has
// its values carried, each in a record of its own, at every node of its
// life (a function of thousands of long-lived locals made every node as
// wide as all of them: nodes x variables in all), and the allocator weighs
// every one against the others over that life, while the data registers
// hold sixteen values: the others live in their frame homes and are read
// and written there, as a local whose address is taken, and a check of
// their own (rg_homereads.cpp) warns of their reads of undefined values.
// The mark is 256: a function of 500 locals live at once (1,000 statements
// that declare and assign them) took 0.6 s below it, 2,000 statements
// 2.2 s, growing with the square of its length; generated programs of
// 257 to 775 live at once (a loop round them stretches every life to its
// end) keep 16 in registers as well.
constexpr size_t CROWDED = 256;
constexpr size_t REGISTER_VARIABLES = 16;

// A local that could live in a register: a scalar of this function's frame,
// not volatile, not bound to a register, its address never taken and no
// inline assembly naming it.
bool register_candidate(const SYMENT* s) {
  if (!s || (s->se_class & SC_PARAM) || s->se_reg) return false;
  const uint8_t cls = s->se_class & 0x0f;
  if (cls != SC_AUTO && cls != SC_REGISTER) return false;
  const TDESC& t = s->se_type;
  const bool ptr = (t.td_decl & 3) == DL_PTR;
  const uint32_t bt = tw_basic(t.td_type);
  if (!ptr && (t.td_decl || bt == BT_STRUCT || bt == BT_UNION)) return false;
  if (ex_volatile_object(s)) return false;
  const LVAR* lv = s->se_lvar;
  return !(lv && (lv->lv_addr || lv->lv_inasm));
}

struct Planner {
  int next = 0;
  // The variables in the order they are met, each with the first and last
  // statement naming it and the first statement with it in an expression
  // (-1 none yet); `met` finds a variable's place in that order.
  struct Named {
    SYMENT* sym;
    Interval span;
    int first_use;
  };
  std::vector<Named> named;
  AddressTable<int> met;
  std::vector<Interval> loops;
  // Every jump's statement and its target: the jumps, the branches and the
  // edges of a switch to its case labels.  A case label inside a loop or a
  // block enters the stretch of a variable assigned before it there, as a
  // jump does (switch (k) { case 0: { unsigned l = h; while (c) { case 1:
  // g &= m(0, l); } } }: l took the index of g's write-back copy, given up
  // before the switch, though the path into case 1 carries l's value back
  // up from the switch); and a case label before its switch in the list
  // closes a loop.
  std::vector<std::pair<int, const FNODE*>> jumps;

  // The variable's entry (s not null).
  Named& name(SYMENT* s, int k) {
    auto [at, fresh] = met.try_emplace(s, static_cast<int>(named.size()));
    if (fresh) {
      named.push_back({s, Interval{k, k}, -1});
      return named.back();
    }
    Named& v = named[static_cast<size_t>(*at)];
    v.span.last = k;
    return v;
  }
  void tree(const TNODE* t, int k) {
    if (dp_low()) [[unlikely]] return dp_deeper([=, this] { tree(t, k); });
    for (; t; t = t->t_right) {
      if (t->t_op == tNAME || t->t_op == tVARDEST) {
        SYMENT* s = t->t_value.sym;
        in_expressions.try_emplace(s);
        if (s) {
          Named& v = name(s, k);
          if (v.first_use < 0) v.first_use = k;
          if (v.first_use == k && t->t_op == tNAME) read_first.try_emplace(s);
        }
      }
      changes(t, k);
      tree(t->t_left, k);
    }
  }
  // What node t of statement k may change: its variable as a target, or
  // memory (a call, or a store whose target is not a variable).
  static void changes(const TNODE* t, int k) {
    auto note = [k](std::vector<int>& at) {
      if (at.empty() || at.back() != k) at.push_back(k);
    };
    switch (t->t_op) {
      case tNAME:
        read_at.try_emplace(t, k);
        return;
      case tVARDEST:
      case tNAME2DEST:
        note(*assigned_at.try_emplace(t->t_value.sym).first);
        return;
      case tCALL:
      case tICALL:
      case tINLINE:
        note(stores_at);
        return;
      case tASSIGN: case tCOMP: case tINIT: case tAINIT: case tPOST: case tPOSTINC: case tPOSTDEC:
        break;
      default:
        if (t->t_op < EX_COMPOUND) return;
        break;
    }
    const TNODE* target = t->t_left;
    if (!target || (target->t_op != tVARDEST && target->t_op != tNAME2DEST)) note(stores_at);
  }
  // Post-order: a statement's number is given when pass 1 is done with it.
  void list(const FNODE* f) {
    for (; f; f = f->f_next) {
      const int start = next;
      if (f->f_op == 'L' || f->f_op == 'b') list(f->f_target.node);
      if (f->f_side) list(f->f_side);
      const int k = next++;
      *ordinal.try_emplace(f, k).first = k;
      switch (f->f_op) {
        case 'e': case 'H': case 'f': case 't': case 's': tree(f->f_tree.tree, k); break;
        case 'o':
          // The loop pass makes its pointer temporaries after the body is
          // read, and their records stand at the function's head: no
          // declaration of the program, and no value before the
          // assignment the pass puts ahead of the loop.  Counted from the
          // head, each temporary's life would begin before any index is
          // given up (it then always took a new index) and would hold all
          // of them live at once (a function of thousands of such loops
          // kept its temporaries in the frame); its life begins at its
          // first statement.
          if (f->f_target.sym && !(f->f_target.sym->se_flags & SF_SRTEMP)) name(f->f_target.sym, k);
          break;
        case 'p': stores_at.push_back(k); break;
        default: break;
      }
      if (f->f_op == 'L') loops.push_back({start, k});
      if ((f->f_op == 'j' || f->f_op == 'f' || f->f_op == 't') && f->f_target.node)
        jumps.emplace_back(k, f->f_target.node);
      if (f->f_op == 's')
        for (const FNODE* c = f->f_target.node; c; c = c->f_next)
          if (c->f_target.node) jumps.emplace_back(k, c->f_target.node);
    }
  }
};

// Everything but the choice of the variables kept in their frame homes,
// which is made before the plan.
void clear_plan() {
  rg_varslots_release();
  idle.clear();
  idle_below.clear();
  plan_first = nullptr;
  at_statement = nullptr;
}

// Walks the function's flow list and calls each(variable, span) with the
// statements that name the variable, the last stretched to the end of every
// loop or backward jump that meets the span.
template <typename F>
void spans(FNODE* first, F&& each) {
  Planner p;
  p.list(first);
  for (auto [from, to] : p.jumps) {
    const int* at = ordinal.find(to);
    if (at && *at <= from) p.loops.push_back({*at, from});
  }
  // A variable lives to the latest end of a loop that meets its span.  A
  // loop that ends after the span's last statement meets it exactly when it
  // starts at or before that statement, so the loops sorted by their start
  // with the running maximum of their ends answer each variable with one
  // search (a function of thousands of loops and variables took their
  // product).  The span so stretched meets the loops that start before its
  // new end as well: a backward goto inside a later loop (lbl: for (g = 0;
  // g <= 4; g++) {} return; for (i = 0; i < 7; i++) if (c) goto lbl;)
  // stretches g to the goto, and the loop round the goto carries g's value
  // back to the goto again.  Released at the goto, g's index went to a
  // variable first met later in that loop, which moved g's value aside
  // over its stretch, the assignment in the first loop among them, away
  // from the index at which that loop's backward jump carries g: the loop
  // never saw g change.  reach[k], the running maximum over the loops up
  // to k, becomes the end of that chain: from reach[k] the loops that
  // start at or before it bring it to reach[p] for the last such loop p,
  // and the chain from there is p's, found first walking from the right.
  std::sort(p.loops.begin(), p.loops.end(), [](const Interval& a, const Interval& b) { return a.first < b.first; });
  loops_by_start = p.loops;
  loops_round.assign(ordinal.size() + 1, 0);
  for (const Interval& l : p.loops) {
    loops_round[static_cast<size_t>(l.first)]++;
    loops_round[static_cast<size_t>(l.last) + 1]--;
  }
  for (size_t k = 1; k < loops_round.size(); ++k) loops_round[k] += loops_round[k - 1];
  auto after = [&p](int at) {
    return static_cast<size_t>(std::upper_bound(p.loops.begin(), p.loops.end(), at,
                                                [](int x, const Interval& l) { return x < l.first; }) -
                               p.loops.begin());
  };
  std::vector<int> reach(p.loops.size());
  for (size_t k = 0; k < p.loops.size(); ++k) reach[k] = std::max(p.loops[k].last, k ? reach[k - 1] : p.loops[k].last);
  for (size_t k = p.loops.size(); k-- > 0;) {
    const size_t q = after(reach[k]) - 1;  // at least k: a loop starts before it ends
    if (q > k) reach[k] = reach[q];
  }
  // A jump from before a variable's first statement to a label inside its
  // stretch brings a path to its reads that passes no statement of it: the
  // value read there is carried back over that path, up from the jump,
  // across the stretches of variables whose lives ended before the first
  // statement.  (After a return merged with an equal one in a later loop,
  // if (c) { ...; return r; } { int l = 0; for (...) { ... l ...; return
  // r; } } jumps from the first block into the loop's code with no
  // assignment of l on the way.)  entered[t] is the earliest statement
  // that jumps forward to statement t; the least of them over a stretch,
  // from a table of minimums over runs of 2^j statements, tells whether
  // any such jump comes from before its start.
  const int n = static_cast<int>(ordinal.size());
  std::vector<std::vector<int>> entered(1, std::vector<int>(static_cast<size_t>(n) + 1, n));
  for (auto [from, to] : p.jumps) {
    const int* at = ordinal.find(to);
    if (at && *at > from) entered[0][*at] = std::min(entered[0][*at], from);
  }
  for (size_t w = 1; 2 * w <= entered[0].size(); w *= 2) {
    const std::vector<int>& below = entered.back();
    std::vector<int> row(below.size() - w);
    for (size_t k = 0; k < row.size(); ++k) row[k] = std::min(below[k], below[k + w]);
    entered.push_back(std::move(row));
  }
  auto earliest = [&entered](int a, int b) {  // over statements a .. b, a <= b
    size_t j = 0;
    while ((size_t{2} << j) <= static_cast<size_t>(b - a + 1)) ++j;
    return std::min(entered[j][a], entered[j][b - (1 << j) + 1]);
  };
  for (size_t order = 0; order < p.named.size(); ++order) {
    const Interval span = p.named[order].span;
    const size_t past = after(span.last);
    int last = span.last;
    if (past) last = std::max(last, reach[past - 1]);
    const bool bypassed = last > span.first && earliest(span.first + 1, last) < span.first;
    each(p.named[order].sym, Interval{span.first, last}, static_cast<int>(order), bypassed);
  }
}

// Marks the reads and assignments of the variables kept in their frame
// homes: the value numbering neither shares a read of one with another
// read nor hands a read the value last assigned, so that no value of such
// a variable lives on in a register from one statement to a far one.
void mark_homed(TNODE* t) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { mark_homed(t); });
  for (; t; t = t->t_right) {
    if ((t->t_op == tNAME || t->t_op == tVARDEST) && homed.contains(t->t_value.sym))
      t->t_flags |= t->t_op == tNAME ? EF_NOCSE : EF_NOPROP;
    mark_homed(t->t_left);
  }
}

void mark_homed_list(FNODE* f) {
  for (; f; f = f->f_next) {
    if (f->f_op == 'L' || f->f_op == 'b') mark_homed_list(f->f_target.node);
    if (f->f_side) mark_homed_list(f->f_side);
    switch (f->f_op) {
      case 'e': case 'H': case 'f': case 't': case 's': mark_homed(f->f_tree.tree); break;
      default: break;
    }
  }
}
}  // namespace

void rg_varslots_home(FNODE* first) {
  rg_varslots_reset();
  // Without letter c every local lives in its frame home already.
  if (!rg_opt_c()) return;
  struct Life {
    int first, last, order;
    const SYMENT* sym;
  };
  std::vector<Life> lives;
  spans(first, [&lives](const SYMENT* s, Interval span, int order, bool) {
    // A variable read before it is assigned has a value from the entry on.
    if (register_candidate(s)) lives.push_back({read_first.contains(s) ? 0 : span.first, span.last, order, s});
  });
  if (lives.size() <= CROWDED) return;
  // The variables in the order their lives begin: each comes with the
  // variables still live where its life begins, and beyond `limit` of them
  // the one whose life ends last is put aside (in a register it would be
  // held longest).  Returns the most live at once.
  std::sort(lives.begin(), lives.end(), [](const Life& a, const Life& b) {
    return a.first != b.first ? a.first < b.first : a.order < b.order;
  });
  std::vector<const SYMENT*> by_order;
  for (const Life& l : lives) {
    if (by_order.size() <= static_cast<size_t>(l.order)) by_order.resize(static_cast<size_t>(l.order) + 1);
    by_order[static_cast<size_t>(l.order)] = l.sym;
  }
  auto sweep = [&lives, &by_order](size_t limit, bool home) {
    std::set<std::pair<int, int>> live;  // (last statement, order) of each variable live here
    size_t most = 0;
    for (const Life& l : lives) {
      while (!live.empty() && live.begin()->first < l.first) live.erase(live.begin());
      live.emplace(l.last, l.order);
      most = std::max(most, live.size());
      if (live.size() > limit) {
        auto latest = std::prev(live.end());
        if (home) homed.try_emplace(by_order[static_cast<size_t>(latest->second)]);
        live.erase(latest);
      }
    }
    return most;
  };
  if (sweep(lives.size(), false) <= CROWDED) return;
  sweep(REGISTER_VARIABLES, true);
  if (!homed.empty()) mark_homed_list(first);
}

bool rg_varslots_homed(const SYMENT* s) { return homed.contains(s); }

void rg_varslots_plan(FNODE* first) {
  clear_plan();
  plan_first = first;
  rg_homed_reads_reset();
  if (!homed.empty()) rg_homed_reads_plan(first);
  spans(first, [](SYMENT* s, Interval span, int, bool bypassed) {
    if (release_at.size() <= static_cast<size_t>(span.last)) release_at.resize(static_cast<size_t>(span.last) + 1);
    release_at[static_cast<size_t>(span.last)].push_back(s);
    // A path that enters the stretch past its first statement carries
    // the value back from before it: the variable takes a new index.
    life_start.try_emplace(s, bypassed ? -1 : span.first);
  });
}

void rg_varslots_passed(const FNODE* f) {
  const int* k = ordinal.find(f);
  if (!k || static_cast<size_t>(*k) >= release_at.size()) return;
  std::vector<SYMENT*>& ending = release_at[static_cast<size_t>(*k)];
  for (SYMENT* s : ending) {
    over.try_emplace(s);
    if (s->se_bword && !(s->se_class & SC_PARAM) && s != &rg_retstruct_sym)
      free_indexes.give_up(static_cast<unsigned>(s->se_bword), *k);
  }
  ending.clear();
}

bool rg_varslots_over(const SYMENT* s) { return over.contains(s); }

void rg_varslots_at(const FNODE* f) {
  if (const int* k = ordinal.find(f)) current = *k;
  at_statement = f;
}

bool rg_varslots_reached(const SYMENT* s) {
  return !plan_first || !at_statement || rg_read_reached(plan_first, at_statement, s);
}

bool rg_varslots_undefined(const SYMENT* s) {
  return !plan_first || !at_statement || rg_read_undefined(plan_first, at_statement, s);
}

bool rg_varslots_variable_undefined(const SYMENT* s) { return !plan_first || rg_variable_undefined(plan_first, s); }

int rg_varslots_loops_round() {
  return current >= 0 && static_cast<size_t>(current) < loops_round.size() ? loops_round[static_cast<size_t>(current)]
                                                                          : INT_MAX;
}

bool rg_varslots_may_change(const TNODE* read, const SYMENT* s, bool memory) {
  const int* d = read_at.find(read);
  if (!d || current < *d) return true;
  // From the read's statement to the current one, and on to the end of
  // every loop that starts after the read and holds a statement of that
  // stretch: round such a loop the current read may be reached again from
  // any of its statements.  A loop that holds the read too reaches the
  // current read again only through the read, which reads anew.
  const int first = *d;
  int last = current;
  auto l = std::upper_bound(loops_by_start.begin(), loops_by_start.end(), first,
                            [](int at, const Interval& x) { return at < x.first; });
  for (; l != loops_by_start.end() && l->first <= last; ++l) last = std::max(last, l->last);
  auto any_in = [first, last](const std::vector<int>& at) {
    auto k = std::lower_bound(at.begin(), at.end(), first);
    return k != at.end() && *k <= last;
  };
  if (const std::vector<int>* a = assigned_at.find(s); a && any_in(*a)) return true;
  return memory && any_in(stores_at);
}

// A variable met for the first time may have been named long before:
// its declaration (with a value the optimiser dropped, or with none)
// starts its life there, and a read that a path from there reaches with no
// assignment of it on the way has its value carried back over that path.  An index given up by a variable
// whose life ends inside that stretch would hold both: carrying the value
// back moves the other variable's values there aside, a write of it inside
// a loop among them, away from the index at which the loop's backward jump
// carries it (a global's write-back copy counted down in a loop was then
// never seen to change).  Such an index waits for a variable whose life
// begins after it was given up.
unsigned rg_varslots_take(const snode* at, const SYMENT* s) {
  if (read_first.contains(s)) return 0;
  const int* start = life_start.find(s);
  if (!start) return 0;
  // An index that a value still holds here is passed over (and stays free).
  for (unsigned k = free_indexes.first_before(0, *start); k != FreeIndexes::NONE;
       k = free_indexes.first_before(k + 1, *start)) {
    if (k >= at->sn_max || !sn_rec(at, k) || !sn_rec(at, k)->ss_wreg) {
      free_indexes.take(k);
      return k;
    }
  }
  return 0;
}

bool rg_varslots_idle_param(const SYMENT* s, const LVAR* lv) {
  return (s->se_class & SC_PARAM) && !in_expressions.contains(s) && !(lv && (lv->lv_addr || lv->lv_inasm));
}

void rg_varslots_note_idle(unsigned i, const workreg* w) {
  if (idle.size() <= i) idle.resize(i + 1);
  idle[i] = w;
  idle_below.clear();
}

bool rg_varslots_idle(unsigned i, const workreg* w) { return i < idle.size() && idle[i] && idle[i] == w; }

bool rg_varslots_reserved(unsigned i) { return i < idle.size() && idle[i]; }

// The idle parameters are all noted at the entry, before any count is asked
// for: the counts are made once.
unsigned rg_varslots_reserved_below(unsigned i) {
  if (idle_below.empty()) {
    idle_below.resize(idle.size() + 1);
    for (size_t k = 0; k < idle.size(); ++k) idle_below[k + 1] = idle_below[k] + (idle[k] ? 1 : 0);
  }
  return idle_below[std::min<size_t>(i, idle.size())];
}

// The tables go whole, not cleared for their next use: a long function's
// (some 30 MB at 16,000 statements) would otherwise stay while the passes
// after pass 1 make their own.
void rg_varslots_release() {
  ordinal = {};
  release_at = {};
  free_indexes = {};
  life_start = {};
  read_first = {};
  over = {};
  in_expressions = {};
  read_at = {};
  assigned_at = {};
  stores_at = {};
  loops_by_start = {};
  loops_round = {};
  current = -1;
  // plan_first and at_statement stay until the function's end: pass 2 asks
  // about the variables' reads on the flow list.
}

void rg_varslots_reset() {
  clear_plan();
  homed.clear();
  rg_homed_reads_reset();
}
