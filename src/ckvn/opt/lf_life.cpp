// Usage records, loop nesting and lifetimes: hangs on loops, blocks,
// switches and conditional jumps the variables their statements read and
// write, measures variable lifetimes in top-level statement groups and
// lets variables whose lifetimes do not overlap share one location.
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "deep.h"
#include "fe_services.h"
#include "opt.h"
#include "t_types.h"

namespace {
// Also the limit on tracked lifetimes: once this many variables hold an entry, lf_note_lifetime
// answers -1 for the next one, which then gets neither LV_OPENED nor LV_LAST from it and takes no
// part in sharing.
constexpr int kLives = 100;
enum Mode { READ, WRITE, RMW };

// The lifetime of one variable. start and end are numbers of top-level groups, which count from 1,
// so an end of 0 means that the backward walk has not closed the lifetime yet. first_call is the
// value of g_calls at the first recorded use, and partner is an index into g_life, set by
// lf_share.
struct LFLIFE {
  SYMENT* sym;
  uint32_t start;
  uint32_t end;
  int32_t partner;
  int32_t count;
  int32_t first_call;
  uint16_t flags;
};

// Filled from the front without gaps: the first entry with a null sym ends the search in
// lf_note_lifetime and both loops of lf_share, so an entry must not be removed from the middle.
LFLIFE g_life[kLives];
// Number of the current top-level group. It moves on only when g_nest falls back to 0, so
// everything inside one outermost loop or block has the same number, however deeply it is nested.
int32_t g_seq;
uint16_t g_nest;
int g_calls;
int32_t g_stamps;
// The record that variable uses are charged to. While it is null, lf_expr_use ignores names but
// still counts calls.
LFUSE* g_cur;
bool g_in_args;
uint16_t g_label_marks;  // stays 0: the label marks it reads are written later
// Loop stack (entry k: the loop at depth k; grows past 20 instead of overflowing).
std::vector<FNODE*> g_loops;
// Nodes with a record that enclose the point the backward walk has reached, innermost last. Their
// stamps give g_nest and g_seq back.
std::vector<FNODE*> g_records;
std::unordered_set<const SYMENT*> g_locals;

bool is_function(const SYMENT* s) { return (s->se_type.td_decl & 3) == DL_FUNC; }

// Each record's variables by symbol, and the last of its list, so that a
// record of many variables (a function of thousands of globals or block
// locals) finds one without a walk over its list.  A record met for the
// first time in an analysis has its list entered whole; the lists only grow
// until lf_free.  Only the analysis looks entries up: it forgets the index
// when it is done, so that the passes after it take its memory (some 10 MB
// in a function of 16,000 statements) instead of fresh pages.
struct RecordVar {
  size_t operator()(const std::pair<const LFUSE*, const SYMENT*>& k) const {
    return std::hash<const void*>()(k.first) * 31 + std::hash<const void*>()(k.second);
  }
};
std::unordered_map<std::pair<const LFUSE*, const SYMENT*>, LFVAR*, RecordVar> g_var_at;
std::unordered_map<const LFUSE*, LFVAR*> g_var_last;

// Fresh maps rather than cleared ones: a clear still sweeps every bucket
// that an earlier, larger function made.
void forget_var_index() {
  g_var_at = {};
  g_var_last = {};
}

// Finds or appends the entry of sym in rec. New entries must go through here: one linked into the
// list by hand after the record was indexed would not be found, and a second entry would be made
// for the same symbol.
LFVAR* lf_var_entry(LFUSE* rec, SYMENT* sym) {
  auto [last, fresh] = g_var_last.try_emplace(rec, nullptr);
  if (fresh)
    for (LFVAR* e = rec->vars; e; e = e->next) {
      g_var_at.try_emplace({rec, e->sym}, e);  // the first of equal entries, as a walk finds it
      last->second = e;
    }
  auto found = g_var_at.find({rec, sym});
  if (found != g_var_at.end()) return found->second;
  LFVAR* e = static_cast<LFVAR*>(mm_alloc(MM_FUNCTION, sizeof(LFVAR), 1));
  e->sym = sym;
  (last->second ? last->second->next : rec->vars) = e;
  last->second = e;
  g_var_at.emplace(std::make_pair(rec, sym), e);
  return e;
}

// Phase 1, the forward walk, opens a lifetime at the first use and afterwards only adds flags and
// counts. Phase 2, the backward walk, closes it at the first use it meets, which is the last in
// the list. The result is 1 if this call opened or closed the lifetime, 0 if it was already there,
// and -1 if the table is full.
int lf_note_lifetime(SYMENT* sym, int phase, LFVAR* e, Mode mode) {
  LFLIFE* free_rec = nullptr;
  for (LFLIFE& r : g_life) {
    if (!r.sym) {
      free_rec = &r;
      break;
    }
    if (r.sym != sym) continue;
    if (phase == 1) {
      if (e) r.flags |= e->flags & 0x01C8;
      // The call count has grown since the first use, so a call lies between the two. With a first
      // use at count 0 and one call after it, the next use sees 0 < 1.
      if (r.first_call < g_calls) r.flags |= LV_ACROSS_CALL;
      r.count += mode == RMW ? 2 : 1;
      return 0;
    }
    // Only the first meeting from the back finds 0 here; uses further forward in the list leave
    // the end alone.
    if (r.end == 0) {
      r.end = static_cast<uint32_t>(g_seq);
      r.start = std::min(r.start, static_cast<uint32_t>(g_seq));
      return 1;
    }
    return 0;
  }
  if (!free_rec) return -1;
  free_rec->sym = sym;
  free_rec->start = static_cast<uint32_t>(g_seq);
  free_rec->count = mode == RMW ? 2 : 1;
  if (e) {
    free_rec->flags = e->flags & 0x01C8;
    free_rec->first_call = e->first_call;
  }
  if (phase == 2) free_rec->end = static_cast<uint32_t>(g_seq);
  return 1;
}

// Records the variables of a tree in evaluation order, because the flags depend on what comes
// first. EF_DIR means that the right operand goes first. For x = x + 1 walked that way, x is read
// and then written, giving LV_READ_WRITE; walked from the left, the write would count as
// LV_WRITE_FIRST.
void lf_expr_use(TNODE* t, Mode mode) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { lf_expr_use(t, mode); });
  if (!t) return;
  int op = t->t_op;
  bool dir = t->t_flags & EF_DIR;
  if (op == tNAME || op == tVARDEST) {
    SYMENT* s = t->t_value.sym;
    if (!s || is_function(s) || !g_cur) return;
    LFVAR* e = lf_var_entry(g_cur, s);
    ++e->count;
    // Each use sets at least one flag, so no flags at all means the first use in this record.
    if (e->flags == 0) e->first_call = g_calls;
    else if (e->first_call < g_calls) e->flags |= LV_ACROSS_CALL;
    // A parameter has held its value since the function was entered, so any call counted so far
    // lies within its life, even before its first use.
    if ((s->se_class & SC_PARAM) && g_calls) e->flags |= LV_ACROSS_CALL;
    if (mode == RMW) {
      e->flags |= LV_READ | LV_READ_WRITE;
      ++e->count;
    } else if (mode == WRITE) {
      // A write counts as first only if this record has not read the variable yet.
      e->flags |= (e->flags & LV_READ) ? LV_READ_WRITE : LV_WRITE_FIRST;
    } else {
      e->flags |= LV_READ;
    }
    e->flags |= g_label_marks;
    e->nest = g_nest;
    if (lf_note_lifetime(s, 1, e, mode) == 1) e->flags |= LV_OPENED;
    if (g_in_args) e->flags |= LV_IN_ARGS;
    return;
  }
  switch (op) {
    case tLREF: case tTOP: case tREF:
      // Storing through a reference still only reads the address: in *p = 1 the tree is reached in
      // WRITE mode, but p is recorded as read.
      lf_expr_use(t->t_left, READ);
      return;
    case tCREF: case tCLREF:  // the shared address is read through its owner
      return;
    case tCOMP: case tASSIGN: case tINIT:
      if (dir) {
        lf_expr_use(t->t_right, READ);
        lf_expr_use(t->t_left, WRITE);
      } else {
        lf_expr_use(t->t_left, WRITE);
        lf_expr_use(t->t_right, READ);
      }
      return;
    case tPOST:
      lf_expr_use(t->t_left, READ);
      lf_expr_use(t->t_right, mode);
      return;
    case tARG: {
      bool was = g_in_args;
      g_in_args = true;
      // g_in_args is saved and put back rather than cleared, so that a call nested in an argument
      // does not end the marking of the outer argument.
      if (dir) {
        lf_expr_use(t->t_right, mode);
        lf_expr_use(t->t_left, mode);
      } else {
        lf_expr_use(t->t_left, mode);
        lf_expr_use(t->t_right, mode);
      }
      g_in_args = was;
      return;
    }
    case tCALL:
      lf_expr_use(t->t_right, mode);
      lf_expr_use(t->t_left, mode);
      if (g_cur) g_cur->flags |= LF_CALL;
      // Counted after both operands are walked: a variable used only in the arguments does not
      // live across this call, while one used again later does.
      ++g_calls;
      return;
    default:
      break;
  }
  if (op == tPOSTINC || op == tPOSTDEC || op >= EX_COMPOUND) {
    if (dir) {
      lf_expr_use(t->t_right, READ);
      lf_expr_use(t->t_left, RMW);
    } else {
      lf_expr_use(t->t_left, RMW);
      lf_expr_use(t->t_right, READ);
    }
    return;
  }
  if (dir) {
    lf_expr_use(t->t_right, mode);
    lf_expr_use(t->t_left, mode);
  } else {
    lf_expr_use(t->t_left, mode);
    lf_expr_use(t->t_right, mode);
  }
}

// Adds the uses in from to a loop's record, treating them as coming after those already there. A
// variable the loop has already read does not become written first through a later write.
void lf_merge(LFUSE* into, LFUSE* from) {
  for (LFVAR* n = from->vars; n; n = n->next) {
    LFVAR* m = lf_var_entry(into, n->sym);
    if ((m->flags & LV_READ) && (n->flags & LV_WRITE_FIRST))
      m->flags = m->flags | (n->flags & ~LV_WRITE_FIRST) | LV_READ_WRITE;
    else
      m->flags |= n->flags;
    if ((n->flags & LV_WRITE_FIRST) && m->nest < n->nest) m->nest = n->nest;
    // A use at a shallower depth than the recorded write is not taken to be covered by it. If the
    // write was at depth 3 and this use is at depth 2, LV_WRITE_FIRST gives way to LV_READ_WRITE.
    if ((m->flags & LV_WRITE_FIRST) && n->nest < m->nest) {
      m->flags &= ~LV_WRITE_FIRST;
      m->flags |= LV_READ_WRITE;
    }
    m->count += n->count;
  }
  // LF_GROUP marks the conditional jump that heads a group and says nothing about the loop around
  // it, so it is not passed on.
  into->flags |= from->flags & ~LF_GROUP;
}

LFLIFE* life_of(const SYMENT* s) {
  for (LFLIFE& r : g_life)
    if (r.sym == s) return &r;
  return nullptr;
}

// Sets flag on the record's variables that have no bit of mask, and on their lifetimes too, since
// lf_share looks only at the latter.
void lf_set_flag(LFUSE* rec, uint16_t flag, uint16_t mask) {
  for (LFVAR* e = rec->vars; e; e = e->next) {
    if (e->flags & mask) continue;
    e->flags |= flag;
    if (LFLIFE* r = life_of(e->sym)) r->flags |= flag;
  }
}

LFUSE* record_of(FNODE* n) { return static_cast<LFUSE*>(n->f_use); }

void finish_group() {
  if (--g_nest == 0) ++g_seq;
}

// Walks the statements in order, stamps a record on each loop, block, switch and conditional jump,
// and opens lifetimes. Uses in blocks, switches and group heads are merged into the record of
// every enclosing loop, so an outer loop also knows what its inner statements touch. prev is the
// last node that can head a group of conditional jumps.
void lf_forward(FNODE* list) {
  FNODE* prev = nullptr;
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'L': {
        ++g_nest;
        prev = nullptr;
        g_loops.push_back(n);
        LFUSE* rec = lf_usage_record(n, 1);
        rec->flags |= LF_LOOP;
        g_cur = rec;
        lf_forward(n->f_target.node);
        g_loops.pop_back();
        // Entry 0 is a null placeholder that must stay, because the walks over enclosing loops
        // start at index 1.
        if (g_loops.size() <= 1) g_loops.resize(1);
        else
          for (size_t k = 1; k < g_loops.size(); ++k) record_of(g_loops[k])->flags |= LF_NESTED;
        g_cur = nullptr;
        prev = n;
        // A call in the loop body runs again on the next pass, so a variable whose value may come
        // from an earlier pass lives across it, wherever its uses stand. Variables written first
        // get a new value on each pass and are left out.
        if (rec->flags & LF_CALL) {
          ++g_calls;
          lf_set_flag(rec, LV_ACROSS_CALL, LV_WRITE_FIRST);
        }
        finish_group();
        break;
      }
      case 'b': case 's': {
        ++g_nest;
        prev = nullptr;
        LFUSE* rec = lf_usage_record(n, 1);
        if (g_loops.size() > 1) rec->flags |= LF_IN_LOOP;
        g_cur = rec;
        if (n->f_op == 'b') {
          lf_forward(n->f_target.node);
        } else if (n->f_tree.tree) {
          lf_expr_use(n->f_tree.tree, READ);
        }
        for (size_t k = 1; k < g_loops.size(); ++k) {
          LFUSE* lr = record_of(g_loops[k]);
          lf_merge(lr, rec);
          // After a switch, no variable of an enclosing loop counts as written first any longer,
          // so a call in that loop marks them all as living across it.
          if (n->f_op == 's')
            for (LFVAR* e = lr->vars; e; e = e->next) e->flags &= ~LV_WRITE_FIRST;
          if (rec->flags & LF_CALL) lr->flags |= LF_CALL;
        }
        g_cur = nullptr;
        prev = n;
        finish_group();
        break;
      }
      case 'f': case 't': {
        // A conditional jump joins the group of an earlier one unless a loop, block, switch, label
        // or plain jump comes between; an expression statement does not break the group. Each jump
        // gets its own record, but only the head's variables are merged into the loops. A call in
        // any of them marks the loops.
        bool cont = prev && (prev->f_op == 'f' || prev->f_op == 't') && record_of(prev) &&
                    (record_of(prev)->flags & LF_GROUP);
        LFUSE* rec = lf_usage_record(n, 1);
        if (g_loops.size() > 1) rec->flags |= LF_IN_LOOP;
        g_cur = rec;
        if (!cont) {
          prev = nullptr;
          rec->flags |= LF_GROUP;
        }
        if (n->f_tree.tree) lf_expr_use(n->f_tree.tree, READ);
        if (!cont) {
          for (size_t k = 1; k < g_loops.size(); ++k) lf_merge(record_of(g_loops[k]), rec);
          prev = n;
        }
        if (rec->flags & LF_CALL)
          for (size_t k = 1; k < g_loops.size(); ++k) record_of(g_loops[k])->flags |= LF_CALL;
        g_cur = nullptr;
        break;
      }
      case 'e':
        if (n->f_tree.tree) lf_expr_use(n->f_tree.tree, READ);
        break;
      case 'j': case 'l':
        prev = nullptr;
        g_cur = nullptr;
        break;
      default:
        break;
    }
    for (FNODE* r = n->f_side; r; r = r->f_next) {
      if (r->f_op != 'o' || !r->f_target.sym) continue;
      SYMENT* s = r->f_target.sym;
      // Only objects still among the function's locals are read (after a
      // syntax error a record may name an object whose scope is gone).
      if (!g_locals.count(s)) continue;
      if ((s->se_class & SC_PARAM) && std::strcmp(s->se_name, "va_alist") != 0 && s->se_decl &&
          s->se_decl->d_kind != DK_ELLIPSIS)
        lf_note_lifetime(s, 1, nullptr, READ);
    }
  }
}

// The backward counterpart of lf_expr_use: it closes lifetimes and marks the record that holds the
// last use with LV_LAST. Read and write modes no longer matter here, so one plain walk serves
// assignments as well.
void lf_expr_last_use(TNODE* t) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { lf_expr_last_use(t); });
  if (!t) return;
  int op = t->t_op;
  if (op == tNAME || op == tVARDEST) {
    SYMENT* s = t->t_value.sym;
    if (!s || is_function(s)) return;
    LFVAR* e = g_cur ? lf_var_entry(g_cur, s) : nullptr;
    if (lf_note_lifetime(s, 2, e, READ) == 1 && e) e->flags |= LV_LAST;
    return;
  }
  bool dir = t->t_flags & EF_DIR;
  switch (op) {
    case tLREF: case tTOP: case tREF:
      lf_expr_last_use(t->t_left);
      return;
    case tCREF: case tCLREF:
      return;
    case tCALL:
      lf_expr_last_use(t->t_right);
      lf_expr_last_use(t->t_left);
      ++g_calls;
      return;
    default:
      break;
  }
  if (dir) {
    lf_expr_last_use(t->t_right);
    lf_expr_last_use(t->t_left);
  } else {
    lf_expr_last_use(t->t_left);
    lf_expr_last_use(t->t_right);
  }
}

// Takes the position from the innermost open record. With none open, the last position stays in
// force, so a top-level statement without a record has the number of the node that follows it.
void restore_from_top() {
  if (g_records.empty()) return;
  LFUSE* r = record_of(g_records.back());
  g_nest = r->nest;
  g_seq = r->seq;
}

// Walks each list from its end, using the stamps of the forward walk instead of counting again, so
// that starts and ends are measured on the same scale. It needs the records lf_forward made.
void lf_backward(FNODE* list) {
  FNODE* last = list;
  while (last && last->f_next) last = last->f_next;
  for (FNODE* n = last; n; n = n->f_prev) {
    bool pushed = record_of(n) != nullptr;
    if (pushed) {
      g_records.push_back(n);
      restore_from_top();
    }
    switch (n->f_op) {
      case 'L':
        g_loops.push_back(n);
        lf_backward(n->f_target.node);
        g_loops.pop_back();
        break;
      case 'b':
        g_cur = record_of(n);
        lf_backward(n->f_target.node);
        g_cur = nullptr;
        break;
      case 's': case 'f': case 't':
        g_cur = record_of(n);
        if (n->f_tree.tree) lf_expr_last_use(n->f_tree.tree);
        g_cur = nullptr;
        break;
      case 'e':
        if (n->f_tree.tree) lf_expr_last_use(n->f_tree.tree);
        break;
      default:
        break;
    }
    if (pushed) {
      g_records.pop_back();
      restore_from_top();
    }
  }
}

// Register variables count as automatic ones, so the two kinds may be paired.
int storage_class(const SYMENT* s) {
  int c = s->se_class & 7;
  return c == SC_REGISTER ? SC_AUTO : c;
}

// Links pairs of variables with disjoint lifetimes and hands flags and use counts on to their
// LVAR. It relies on the sort by start: if 1..2 is linked to 3..4 and that in turn to 5..6, the
// third begins after the second ends and therefore after the first as well, so a whole chain can
// use one location.
void lf_share() {
  for (int i = 0; i < kLives && g_life[i].sym; ++i) {
    LFLIFE& a = g_life[i];
    if (a.flags & LV_NO_SHARE) continue;
    for (int j = i; j < kLives && g_life[j].sym; ++j) {
      LFLIFE& b = g_life[j];
      if (b.partner || (b.flags & LV_NO_SHARE) || ((a.flags ^ b.flags) & LV_ACROSS_CALL)) continue;
      // Ends are inclusive. Lifetimes 1..2 and 3..4 pass because 3 > 2, but 1..3 and 3..4 meet in
      // group 3 and do not. It also keeps a variable whose end is not before its start from
      // pairing with itself when j equals i.
      if (!(a.start > b.end || b.start > a.end)) continue;
      LVAR* la = a.sym->se_lvar;
      LVAR* lb = b.sym->se_lvar;
      if (storage_class(a.sym) != storage_class(b.sym) || !la || !lb) continue;
      // Each variable has at most one successor and one predecessor, so the links form simple
      // chains.
      if (la->lv_shares || lb->lv_sharedfrom || la->lv_addr || lb->lv_addr) continue;
      if (b.sym->se_class & SC_PARAM) continue;  // a parameter arrives in its own location
      if (!tgt_may_share_storage(a.sym, b.sym)) continue;
      la->lv_shares = lb;
      lb->lv_sharedfrom = la;
      a.partner = j;
    }
    if (LVAR* lv = a.sym->se_lvar) {
      lv->lv_lflags |= a.flags;
      lv->lv_lvalue = static_cast<uint32_t>(a.count);
    }
  }
}
}  // namespace

// Returns the node's record, making it on first request. A nonzero stamp also notes the current
// position and draws a new number; with 0 an existing record keeps its old stamp.
LFUSE* lf_usage_record(FNODE* node, int stamp) {
  if (!node) return nullptr;
  LFUSE* r = record_of(node);
  if (!r) {
    r = static_cast<LFUSE*>(mm_alloc(MM_FUNCTION, sizeof(LFUSE), 1));
    node->f_use = r;
  }
  if (stamp) {
    r->nest = g_nest;
    r->seq = g_seq;
    r->number = ++g_stamps;
  }
  return r;
}

// Draws from the same counter as the record stamps, so the result differs from every record number
// of the current analysis. lf_analyse starts the counter again.
int32_t lf_next_number() { return ++g_stamps; }

// The steps depend on their order: the forward walk stamps the records and opens lifetimes, the
// backward walk reads those stamps to close them, and sharing needs the closed lifetimes sorted.
// The locals are collected first because the forward walk checks side records against them.
void lf_analyse(FNODE* list, FNODE*) {
  g_seq = 1;
  g_nest = 0;
  g_calls = 0;
  g_stamps = 0;
  g_cur = nullptr;
  g_in_args = false;
  g_label_marks = 0;
  g_loops.assign(1, nullptr);
  g_records.clear();
  forget_var_index();
  std::memset(g_life, 0, sizeof g_life);
  g_locals.clear();
  if (st_function)
    for (LVAR* lv = st_function->se_lvar; lv; lv = lv->lv_next) g_locals.insert(lv->lv_var);
  lf_forward(list);
  // g_seq is deliberately not reset along with the depth: statements after the last record take
  // the final group number.
  g_nest = 0;
  g_loops.assign(1, nullptr);
  lf_backward(list);
  std::stable_sort(std::begin(g_life), std::end(g_life), [](const LFLIFE& a, const LFLIFE& b) {
    // Empty entries go to the back, which keeps the table without gaps for lf_share.
    if (!a.sym || !b.sym) return a.sym && !b.sym;
    if ((a.start == 0) != (b.start == 0)) return a.start != 0;
    if (a.start != b.start) return a.start < b.start;
    return a.end < b.end;
  });
  lf_share();
  forget_var_index();
}

namespace {
void free_records(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    if (n->f_op == 'L' || n->f_op == 'b') free_records(n->f_target.node);
    LFUSE* r = record_of(n);
    if (!r) continue;
    for (LFVAR* e = r->vars; e;) {
      // The link has to be read before the entry that holds it is freed.
      LFVAR* nx = e->next;
      mm_free(MM_FUNCTION, sizeof(LFVAR), e);
      e = nx;
    }
    mm_free(MM_FUNCTION, sizeof(LFUSE), r);
    // Without this, a later lf_usage_record would return the freed record instead of making a new
    // one.
    n->f_use = nullptr;
  }
}
}  // namespace

void lf_free(FNODE* list) {
  // The index is keyed by record addresses. Left in place, it could take a new record at a reused
  // address for an old one and return freed entries.
  forget_var_index();
  free_records(list);
}
