// Hardware-loop rewrite: counted loops get a down-counter, a compiler
// variable "__#L<n>" of type char pointer, so that the branch on it becomes
// the loop instruction.  Runs once per function, with -O letter v, before
// the first tree pre-pass.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cg.h"
#include "drv.h"
#include "fnode.h"
#include "t_out.h"
#include "tree.h"

namespace {

bool compiler_var(const TNODE* t) {
  return t && (t->t_op == tNAME || t->t_op == tVARDEST) && t->t_value.sym && t->t_value.sym->se_name &&
         std::strncmp(t->t_value.sym->se_name, "__#", 3) == 0;
}

bool names(const TNODE* t, const SYMENT* v) {
  return t && (t->t_op == tNAME || t->t_op == tVARDEST) && t->t_value.sym == v;
}

// The expression of a statement: the statement lists hold it under a tTOP
// root, which the rewrite keeps.
TNODE*& expr_of(FNODE* f) {
  TNODE*& t = f->f_tree.tree;
  return t && t->t_op == tTOP ? t->t_left : t;
}

// The statement tree of a block whose first statement is an expression.
FNODE* block_statement(FNODE* b) {
  if (!b || b->f_op != 'b') return nullptr;
  FNODE* s = b->f_target.node;
  return s && s->f_op == 'e' ? s : nullptr;
}

// The first assignment with the operator (= or the compound form) in a
// comma list whose left operand names the variable.
TNODE* lr_find_assign(TNODE* t, const SYMENT* v, int op) {
  if (!t) return nullptr;
  if (t->t_op == tCOMMA) {
    if (TNODE* a = lr_find_assign(t->t_left, v, op)) return a;
    return lr_find_assign(t->t_right, v, op);
  }
  return t->t_op == op && names(t->t_left, v) ? t : nullptr;
}

// Step of a compound assignment v = v + s or v = v - s (0 when it is none).
bool step_of(TNODE* a, const SYMENT* v, int64_t* step) {
  if (!a || !a->t_right) return false;
  TNODE* r = a->t_right;
  if ((r->t_op != tPLUS && r->t_op != tMINUS) || !names(r->t_left, v) || !r->t_right || r->t_right->t_op != tICON)
    return false;
  *step = r->t_op == tPLUS ? r->t_right->t_value.ival : -static_cast<int64_t>(r->t_right->t_value.ival);
  return true;
}

// The first assignment to the variable among the expression statements of
// a block (the initialisation or the increment of a loop; the flow builder
// keeps each statement of the block as a statement of its own).
TNODE* block_assign(FNODE* b, const SYMENT* v, int op, FNODE** at = nullptr) {
  if (!b || b->f_op != 'b') return nullptr;
  for (FNODE* s = b->f_target.node; s; s = s->f_next) {
    if (s->f_op != 'e') continue;
    if (TNODE* a = lr_find_assign(expr_of(s), v, op)) {
      if (at) *at = s;
      return a;
    }
  }
  return nullptr;
}

int count_leaves(const TNODE* t, const SYMENT* v) {
  if (!t) return 0;
  if (t->t_op == tNAME || t->t_op == tVARDEST) return t->t_value.sym == v;
  if (t->t_op == tICON || t->t_op == tFCON || t->t_op == tSTRING) return 0;
  return count_leaves(t->t_left, v) + count_leaves(t->t_right, v);
}

int count_in_list(const FNODE* f, const SYMENT* v) {
  int n = 0;
  for (; f; f = f->f_next) {
    switch (f->f_op) {
      case 'H': case 'e': case 'f': case 's': case 't': n += count_leaves(f->f_tree.tree, v); break;
      case 'L': case 'b': n += count_in_list(f->f_target.node, v); break;
      default: break;
    }
  }
  return n;
}

// Whether a tree calls out: a call, or an operation that the code generator
// writes as a call of a run-time routine (floating, fractional and packed
// arithmetic, division).  A counter live across a call may be moved out of
// its register, where the loop instruction would decrement a copy.
bool calls_out(const TNODE* t) {
  if (!t) return false;
  if (t->t_op == tCALL || t->t_op == tICALL || t->t_op == tDIV || t->t_op == tMOD) return true;
  if (t->t_op == tNAME || t->t_op == tVARDEST || t->t_op == tICON || t->t_op == tFCON || t->t_op == tSTRING)
    return false;
  const uint32_t b = t->t_type.td_type & TW_BASIC;
  if (!t->t_type.td_decl && (b == BT_FLOAT || b == BT_DOUBLE || b >= BT_FRACT)) return true;
  return calls_out(t->t_left) || calls_out(t->t_right);
}

bool list_calls_out(const FNODE* f) {
  for (; f; f = f->f_next) {
    switch (f->f_op) {
      case 'H': case 'e': case 'f': case 's': case 't':
        if (calls_out(f->f_tree.tree)) return true;
        break;
      case 'L': case 'b':
        if (list_calls_out(f->f_target.node)) return true;
        break;
      default: break;
    }
  }
  return false;
}

// The pointer variables that a loop's statements name (each counted once,
// up to the limit): they and the counter compete for the address registers.
void pointers_in(const TNODE* t, std::vector<const SYMENT*>* seen, size_t limit) {
  if (!t || seen->size() > limit) return;
  if (t->t_op == tNAME || t->t_op == tVARDEST) {
    const SYMENT* v = t->t_value.sym;
    if (v && t->t_type.td_decl && std::find(seen->begin(), seen->end(), v) == seen->end()) seen->push_back(v);
    return;
  }
  pointers_in(t->t_left, seen, limit);
  pointers_in(t->t_right, seen, limit);
}

void list_pointers(const FNODE* f, std::vector<const SYMENT*>* seen, size_t limit) {
  for (; f && seen->size() <= limit; f = f->f_next) {
    switch (f->f_op) {
      case 'H': case 'e': case 'f': case 's': case 't': pointers_in(f->f_tree.tree, seen, limit); break;
      case 'L': case 'b': list_pointers(f->f_target.node, seen, limit); break;
      default: break;
    }
  }
}

void labels_and_jumps(const FNODE* f, int32_t* lo, int32_t* hi, std::vector<int32_t>* jumps) {
  for (; f; f = f->f_next) {
    if (f->f_op == 'l') {
      *lo = f->f_label < *lo ? f->f_label : *lo;
      *hi = f->f_label > *hi ? f->f_label : *hi;
    } else if (f->f_op == 'c' || f->f_op == 'f' || f->f_op == 'j' || f->f_op == 't') {
      jumps->push_back(f->f_target.node ? f->f_target.node->f_label : 0);
    }
    if (f->f_op == 'L' || f->f_op == 'b' || f->f_op == 's') labels_and_jumps(f->f_target.node, lo, hi, jumps);
  }
}

TNODE* leaf_of(SYMENT* s, int op) {
  TNODE* t = ex_new_node(op, nullptr, nullptr);
  t->t_value.sym = s;
  t->t_type = s->se_type;
  return t;
}

TNODE* int_const(int64_t v, const TDESC& type) {
  TNODE* t = ex_new_const(static_cast<int32_t>(v), 0, type.td_type);
  t->t_type = type;
  return t;
}

TDESC char_pointer() {
  TDESC t{BT_CHAR, 0, 0, DL_PTR};
  ty_set_class(&t, 1, 0);
  return t;
}

SYMENT* counter(int n) {
  char name[24];
  std::snprintf(name, sizeof name, "__#L%d", n);
  SYMENT* s = sy_lookup(name);
  if (s->se_kind == SK_NEW) {
    sy_store_kind(s, SK_IDENT);
    s->se_class = SC_REGISTER | SC_DEFINED;
    s->se_flags |= SF_LOOPCTR;
    sy_store_level(s, 2);
    s->se_type = char_pointer();
    if (tif_current_function) fn_add_local(tif_current_function, s);
  }
  return s;
}

// Final value a + b*g of the index fits its type.
bool fits(const TDESC& type, int64_t a, int64_t b, int64_t g) {
  int64_t final_value = a + b * g;
  uint32_t tw = type.td_type & (TW_BASIC | TW_UNSIGNED | TW_SHORT | TW_LONG);
  if (type.td_decl) return false;
  if (tw == BT_CHAR) return final_value >= -128 && final_value <= 127;
  if (tw == (BT_CHAR | TW_UNSIGNED)) return final_value >= 0 && final_value <= 255;
  int32_t a32 = static_cast<int32_t>(a), f32 = static_cast<int32_t>(static_cast<uint32_t>(final_value));
  if (tw == BT_INT || tw == (BT_INT | TW_LONG)) return b > 0 ? a32 < f32 : !(a32 < f32);
  if (tw == (BT_INT | TW_UNSIGNED) || tw == (BT_INT | TW_UNSIGNED | TW_LONG)) {
    uint32_t ua = static_cast<uint32_t>(a32), uf = static_cast<uint32_t>(f32);
    return b > 0 ? ua < uf : !(ua < uf);
  }
  return false;
}

// A statement k -= 1 in a new block just before the test, and the test
// becomes k alone: the back end's breach optimiser finds the decrement
// right before the branch on the counter and leaves the counting to the
// loop instruction.
void count_down(FNODE* test, SYMENT* k) {
  TDESC cp = char_pointer();
  FNODE* dec = st_new_node('b');
  FNODE* stmt = st_new_node('e');
  TNODE* minus = ex_new_node(tMINUS, leaf_of(k, tNAME), int_const(1, TDESC{BT_INT, 0, 0, 0}));
  minus->t_type = cp;
  TNODE* down = ex_new_node(tCOMP, leaf_of(k, tVARDEST), minus);
  down->t_type = cp;
  stmt->f_tree.tree = ex_new_node(tTOP, down, nullptr);
  stmt->f_tree.tree->t_type = cp;
  dec->f_target.node = stmt;
  dec->f_tree.node = stmt;
  stmt->f_parent = dec;
  dec->f_prev = test->f_prev;
  dec->f_next = test;
  if (test->f_prev) test->f_prev->f_next = dec;
  test->f_prev = dec;
  dec->f_parent = test->f_parent;
  expr_of(test) = leaf_of(k, tNAME);
}

bool lr_counted_loop(FNODE* loop, FNODE* init, FNODE* test, int number) {
  TNODE* t = expr_of(test);
  if (!t) return false;
  TNODE* iv = nullptr;
  int rel = 0;
  int64_t limit = 0;
  if (t->t_op == tNAME) {
    iv = t;
  } else if ((t->t_op == tLT || t->t_op == tLE || t->t_op == tGT || t->t_op == tGE || t->t_op == tNE) &&
             t->t_left && t->t_left->t_op == tNAME && t->t_right && t->t_right->t_op == tICON) {
    iv = t->t_left;
    rel = t->t_op;
    limit = t->t_right->t_value.ival;
  } else {
    return false;
  }
  SYMENT* v = iv->t_value.sym;
  LVAR* lv = v ? fn_local_of(v) : nullptr;
  if (!lv || lv->lv_addr) return false;
  FNODE* init_stmt = nullptr;
  TNODE* start = block_assign(init, v, tASSIGN, &init_stmt);
  if (!start || !start->t_right || start->t_right->t_op != tICON) return false;
  // The start gets the index's final value: nothing else in the
  // initialisation may read the index.
  if (count_in_list(init->f_target.node, v) != 1) return false;
  TNODE* incr = block_assign(test->f_prev, v, tCOMP);
  int64_t b = 0;
  if (!step_of(incr, v, &b)) return false;
  if (count_in_list(loop->f_target.node, v) != 3) return false;
  int32_t lo = INT32_MAX, hi = INT32_MIN;
  std::vector<int32_t> jumps;
  labels_and_jumps(loop->f_target.node, &lo, &hi, &jumps);
  for (int32_t j : jumps)
    if (j < lo || j > hi) return false;
  int64_t a = start->t_right->t_value.ival;
  int64_t c = limit - a, f = b;
  switch (rel) {
    case 0:
    case tNE:
      // A falling index counts down from a to the limit.
      if (b < 0) {
        c = a - limit;
        f = -b;
      }
      if (f == 0 || c % f != 0) return false;
      break;
    case tLT: break;
    case tLE: c += 1; break;
    case tGT: c = a - limit; f = -b; break;
    default: c = a - limit + 1; f = -b; break;
  }
  if (f <= 0 || c <= 0) return false;
  int64_t g = (c + f - 1) / f;
  if (!fits(v->se_type, a, b, g)) return false;
  SYMENT* k = counter(number);
  start->t_right = int_const(a + b * g, start->t_right->t_type);
  TDESC cp = char_pointer();
  TNODE* conv = ex_new_node(tCONV, int_const(g - 1, TDESC{BT_INT, 0, 0, 0}), nullptr);
  conv->t_type = cp;
  TNODE* set = ex_new_node(tASSIGN, leaf_of(k, tVARDEST), conv);
  set->t_type = cp;
  TNODE* comma = ex_new_node(tCOMMA, expr_of(init_stmt), set);
  comma->t_type = cp;
  expr_of(init_stmt) = comma;
  // The index's step goes (its statement keeps whatever else it does); the
  // counter's decrement comes just before the test.
  incr->t_op = tICON;
  incr->t_left = incr->t_right = nullptr;
  incr->t_value.ival = 0;
  incr->t_type = TDESC{BT_INT, 0, 0, 0};
  count_down(test, k);
  return true;
}

bool lr_pointer_loop(FNODE* loop, FNODE* init, FNODE* test) {
  TNODE* t = expr_of(test);
  if (!t || t->t_op != tLT || !compiler_var(t->t_left) || !compiler_var(t->t_right)) return false;
  SYMENT* p = t->t_left->t_value.sym;
  SYMENT* q = t->t_right->t_value.sym;
  TNODE* incr = block_assign(test->f_prev, p, tCOMP);
  int64_t s = 0;
  if (!step_of(incr, p, &s)) return false;
  TNODE* pi = block_assign(init, p, tASSIGN);
  if (!pi || !pi->t_right) return false;
  int64_t a = 0;
  TNODE* r = pi->t_right;
  if (r->t_op == tPLUS && r->t_right && r->t_right->t_op == tICON) a = r->t_right->t_value.ival;
  else if (r->t_op == tPLUS && r->t_left && r->t_left->t_op == tPLUS && r->t_left->t_right &&
           r->t_left->t_right->t_op == tICON)
    a = r->t_left->t_right->t_value.ival;
  else if (r->t_op != tADDR && r->t_op != tNAME)
    return false;
  TNODE* qi = block_assign(init, q, tASSIGN);
  if (!qi || !qi->t_right || qi->t_right->t_op != tPLUS || !qi->t_right->t_right ||
      qi->t_right->t_right->t_op != tICON)
    return false;
  // The end pointer becomes the count: it may be read by the test alone.
  if (count_in_list(init->f_target.node, q) != 1 || count_in_list(loop->f_target.node, q) != 1) return false;
  int64_t b = qi->t_right->t_right->t_value.ival;
  if (s == 0) return false;
  int64_t d = ((b - a) + s + (s <= 0 ? 1 : -1)) / s;
  // The body runs at least once (the test is at the loop's end): a count
  // below one would leave the loop instruction a counter that wraps.
  if (d < 1) return false;
  TDESC cp = char_pointer();
  qi->t_right = int_const(d - 1, cp);
  q->se_type = cp;
  qi->t_type = cp;
  count_down(test, q);
  return true;
}

// Pointers a rewritten loop may keep: of the ten address registers the
// allocator gives out, the counter takes one and loads, stores and calls of
// the body may want scratch ones.
constexpr size_t kLoopPointers = 6;

struct Walk {
  int depth = 0;
  int highest = 0;
};

Walk lr_loops(FNODE* list) {
  Walk w;
  int count = 0;
  for (FNODE* f = list; f; f = f->f_next) {
    if (f->f_op != 'L') continue;
    Walk inner = lr_loops(f->f_target.node);
    int depth = inner.depth + 1;
    if (depth > w.depth) w.depth = depth;
    if (inner.highest > count) count = inner.highest;
    FNODE* test = f->f_tree.node;
    FNODE* init = f->f_prev;
    if (!test || test->f_op != 't' || !block_statement(init) || w.depth >= 3) continue;
    // The counter must stay in its register through the whole loop: the loop
    // instruction decrements that register, and a copy of the counter moved
    // elsewhere (across a call, or for want of address registers) would
    // miss the count.  Loops that call out, or that keep more pointers than
    // leave an address register to spare, keep their own test.
    if (list_calls_out(f->f_target.node)) continue;
    std::vector<const SYMENT*> pointers;
    list_pointers(f->f_target.node, &pointers, kLoopPointers);
    if (pointers.size() > kLoopPointers) continue;
    if (lr_pointer_loop(f, init, test)) continue;
    if (lr_counted_loop(f, init, test, count + 1)) ++count;
  }
  w.highest = count;
  return w;
}

}  // namespace

void lr_rewrite(FNODE* first) {
  // Without common subexpressions (-OC) every local lives in its memory home,
  // the counter too: its decrement is then never folded into the loop
  // instruction, which would count it down a second time.
  if (!(drv_o_word & O_V) || !(drv_o_word & O_C)) return;
  lr_loops(first);
}

// The breach optimiser's test that a node is followed (past no-operation
// nodes) by a branch on a hardware-loop counter: the loop rewrite names
// those counters with '#' as the third character.
int tgt_after_loop_branch(snode* n) {
  const snode* x = n;
  while (x && x->sn_opr == OPR_NOP) x = x->sn_succ;
  if (!x || x->sn_opr != OPR_BRANCH_TRUE || !x->sn_op1) return 0;
  const TNODE* t = cg_tree(x, x->sn_op1);
  const SYMENT* s = t && (t->t_op == tNAME || t->t_op == tVARDEST) ? t->t_value.sym : nullptr;
  return s && s->se_name && std::strlen(s->se_name) > 2 && s->se_name[2] == '#' ? 1 : 0;
}
