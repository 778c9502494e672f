// Loop unrolling: recognises counted loops (an induction variable with a
// constant start, step and bound), records their shape in the loop's usage
// record and unrolls them completely when the target asks for it.
#include <cstdlib>
#include <vector>

#include "drv.h"
#include "fe_services.h"
#include "fold.h"
#include "opt.h"
#include "t_types.h"
#include "tree.h"

namespace {
struct Shape {
  FNODE* guard = nullptr;
  TNODE* guard_cond = nullptr;
  TNODE* test = nullptr;
  FNODE* test_node = nullptr;
  FNODE* head = nullptr;
  FNODE* test_label = nullptr;
  int32_t exit_label = 0;
  FNODE* init = nullptr;
  FNODE* inc = nullptr;
  SYMENT* var = nullptr;
  bool simple = true;
  bool entry_jump = false;
};

enum : unsigned { P_START = 0x1, P_BOUND = 0x2, P_STEP = 0x4, P_TRIPS = 0x8, P_INIT = 0x10 };

TNODE* expr_of(const FNODE* n) { return n && n->f_tree.tree ? n->f_tree.tree->t_left : nullptr; }
bool is_cond(const FNODE* n) { return n->f_op == 'f' || n->f_op == 't'; }

Shape loop_shape(FNODE* loop) {
  Shape s;
  for (FNODE* p = loop->f_prev; p; p = p->f_prev) {
    if (is_cond(p) && !s.guard) {
      s.guard = p;
      s.guard_cond = expr_of(p);
      s.exit_label = p->f_target.node ? p->f_target.node->f_label : 0;
      for (FNODE* q = loop->f_next; q; q = q->f_next)
        if (q->f_op == 'l') {
          if (q == p->f_target.node) break;
          s.simple = false;
        }
      continue;
    }
    if (p->f_op == 'l' || p->f_op == 'L') {
      s.simple = false;
      break;
    }
    if (p->f_op == 'b') {
      if (p->f_tree.node && p->f_tree.node->f_op == 'e') s.init = p->f_tree.node;
      break;
    }
  }
  FNODE* first = loop->f_target.node;
  if (first && first->f_op == 'j') {
    s.entry_jump = true;
    s.test_label = first->f_target.node;
  }
  for (FNODE* n = first; n; n = n->f_next) {
    if (n->f_op == 'l' && !s.head) s.head = n;
    if (n->f_op == 'j' && n != first && (n->f_target.node == s.head || (n->f_target.node && n->f_target.node->f_label == s.exit_label)))
      s.simple = false;
    if (is_cond(n) && n->f_target.node) {
      if (n->f_target.node == s.head) {
        if (s.test_node) s.simple = false;
        s.test_node = n;
        s.test = expr_of(n);
      } else if (n->f_target.node->f_label == s.exit_label) {
        s.simple = false;
      }
    }
  }
  for (FNODE* n = loop->f_tree.node; n; n = n->f_prev) {
    if (n->f_op == 'b') {
      if (n->f_tree.node && n->f_tree.node->f_op == 'e') s.inc = n->f_tree.node;
      else s.simple = false;
      break;
    }
    if (n->f_op == 'l' && n != s.test_label) {
      s.simple = false;
      break;
    }
  }
  return s;
}

bool is_var(const TNODE* t, const SYMENT* v) {
  return t && (t->t_op == tNAME || t->t_op == tVARDEST) && t->t_value.sym == v;
}
bool icon(const TNODE* t, int32_t* value) {
  while (t && t->t_op == tCONV && t->t_left) t = t->t_left;
  if (!t || t->t_op != tICON) return false;
  *value = t->t_value.ival;
  return true;
}

struct Scan {
  SYMENT* v;
  bool ext;  // the variable is extern or static
  int ops = 0;
  bool not_unrollable = false;
  bool leaves = false;
  bool v_read = false;
};

// Counts operations; returns whether the statement assigns v (or reads an
// extern or static v).
bool scan_tree(Scan& sc, const TNODE* t, bool in_test) {
  if (!t) return false;
  bool hit = false;
  if (t->t_left || t->t_right) ++sc.ops;
  if (t->t_op == tVARDEST && t->t_value.sym == sc.v) hit = true;
  if (t->t_op == tNAME && t->t_value.sym == sc.v) {
    if (sc.ext) hit = true;
    if (!in_test) sc.v_read = true;
  }
  if (t->t_op == tCALL) sc.not_unrollable = true;
  if (t->t_op == tCREF || t->t_op == tCLREF) sc.not_unrollable = true;  // copies would not share the address
  hit |= scan_tree(sc, t->t_left, in_test);
  if (t->t_op != tCREF && t->t_op != tCLREF) hit |= scan_tree(sc, t->t_right, in_test);
  return hit;
}

bool inside(const FNODE* list, const FNODE* label) {
  for (const FNODE* n = list; n; n = n->f_next) {
    if (n == label) return true;
    if (n->f_op == 'L' && inside(n->f_target.node, label)) return true;
  }
  return false;
}

int body_check(Scan& sc, FNODE* loop, const Shape& s) {
  int assigns = 0;
  for (FNODE* n = loop->f_target.node; n; n = n->f_next) {
    switch (n->f_op) {
      case 'L': case 's':
        sc.not_unrollable = true;
        break;
      case 'j': case 'f': case 't':
        if (n != s.test_node && !(n == loop->f_target.node && s.entry_jump)) {
          sc.not_unrollable = true;
          if (!inside(loop->f_target.node, n->f_target.node)) sc.leaves = true;
        }
        if (n->f_op != 'j' && scan_tree(sc, expr_of(n), n == s.test_node)) ++assigns;
        break;
      case 'b':
        for (FNODE* e = n->f_target.node; e; e = e->f_next)
          if (scan_tree(sc, expr_of(e), false) && e != s.inc) ++assigns;
        break;
      default:
        break;
    }
  }
  return assigns;
}

// Every read of v in the tree becomes v + k (folded later).
void offset_reads(TNODE* t, SYMENT* v, int32_t k);

void offset_arm(TNODE*& arm, SYMENT* v, int32_t k) {
  if (arm && arm->t_op == tNAME && arm->t_value.sym == v) {
    TNODE* sum = ex_new_node(tPLUS, arm, ex_new_const(k, 0, BT_INT));
    sum->t_type = arm->t_type;
    arm = sum;
  } else {
    offset_reads(arm, v, k);
  }
}

void offset_reads(TNODE* t, SYMENT* v, int32_t k) {
  if (!t) return;
  offset_arm(t->t_left, v, k);
  if (t->t_op != tCREF && t->t_op != tCLREF) offset_arm(t->t_right, v, k);
}

void scale_increment(FNODE* inc, int32_t factor) {
  TNODE* x = expr_of(inc);
  TNODE* c = nullptr;
  if ((x->t_op == tASSIGN || x->t_op == tCOMP) && x->t_right) c = x->t_right->t_right;
  else if (x->t_op == tASG_PLUS || x->t_op == tASG_MINUS || x->t_op == tPOSTINC || x->t_op == tPOSTDEC) c = x->t_right;
  while (c && c->t_op == tCONV) c = c->t_left;
  if (c && c->t_op == tICON) {
    c->t_value.ival = static_cast<int32_t>(static_cast<uint32_t>(c->t_value.ival) * static_cast<uint32_t>(factor));
  } else if (x->t_op == tPOSTINC || x->t_op == tPOSTDEC) {
    x->t_right = ex_new_const(factor, 0, BT_INT);
  }
}

void unroll(const Shape& s, int32_t factor, int32_t step) {
  FNODE* blk = s.inc->f_parent;
  if (!blk) return;
  std::vector<FNODE*> body;
  for (FNODE* e = blk->f_target.node; e && e != s.inc; e = e->f_next) body.push_back(e);
  for (int32_t k = 1; k < factor; ++k) {
    for (FNODE* e : body) {
      FNODE* c = st_new_node('e');
      c->f_line = e->f_line;
      c->f_parent = blk;
      TNODE* t = ex_copy(e->f_tree.tree);
      offset_reads(t, s.var, static_cast<int32_t>(static_cast<uint32_t>(k) * static_cast<uint32_t>(step)));
      t->t_left = ex_fold(t->t_left);
      c->f_tree.tree = t;
      c->f_prev = s.inc->f_prev;
      c->f_next = s.inc;
      if (s.inc->f_prev) s.inc->f_prev->f_next = c;
      else blk->f_target.node = c;
      s.inc->f_prev = c;
    }
  }
  scale_increment(s.inc, factor);
}

void transform(FNODE* loop, LFUSE* rec, Shape& s, int depth) {
  unsigned parts = 0;
  int32_t step = 0, start = 0, bound = 0;
  TNODE* inc = expr_of(s.inc);
  if (inc && inc->t_left && (inc->t_left->t_op == tVARDEST || inc->t_left->t_op == tNAME)) {
    SYMENT* v = inc->t_left->t_value.sym;
    int32_t c = 0;
    TNODE* r = inc->t_right;
    switch (inc->t_op) {
      case tASSIGN: case tCOMP:
        if (r && (r->t_op == tPLUS || r->t_op == tMINUS) && is_var(r->t_left, v) && icon(r->t_right, &c)) {
          step = r->t_op == tPLUS ? c : -c;
          parts |= P_STEP;
        }
        break;
      case tPOSTINC: case tPOSTDEC:
        step = r ? (icon(r, &c) ? c : 0) : 1;
        if (inc->t_op == tPOSTDEC) step = -step;
        parts |= P_STEP;
        break;
      case tASG_PLUS: case tASG_MINUS:
        if (icon(r, &c)) {
          step = inc->t_op == tASG_PLUS ? c : -c;
          parts |= P_STEP;
        }
        break;
      default:
        break;
    }
    if (parts & P_STEP) s.var = v;
  }
  if (!s.var) return;
  TNODE* init = expr_of(s.init);
  while (init && init->t_op == tCOMMA) init = init->t_right;
  if (init && init->t_op == tASSIGN && is_var(init->t_left, s.var)) {
    parts |= P_INIT;
    if (icon(init->t_right, &start)) parts |= P_START;
  } else {
    s.simple = false;
  }
  int32_t abs_step = step < 0 ? -step : step;
  if (s.guard_cond && s.test && !ex_equal(s.guard_cond, s.test)) s.simple = false;
  int cmp = 0;
  if (s.test && is_var(s.test, s.var)) {
    cmp = tNE;
    bound = 0;
    parts |= P_BOUND;
  } else if (s.test && is_var(s.test->t_left, s.var) && icon(s.test->t_right, &bound)) {
    cmp = s.test->t_op;
    if (cmp == tLT || cmp == tGT || cmp == tNE) {
      parts |= P_BOUND;
    } else if (cmp == tLE || cmp == tGE) {
      if (abs_step && (parts & P_START) && start % abs_step == 0) {
        bound += cmp == tLE ? abs_step : -abs_step;
        cmp = cmp == tLE ? tLT : tGT;
      }
      parts |= P_BOUND;
    } else {
      s.simple = false;
    }
  } else {
    s.simple = false;
  }
  uint8_t cls = s.var->se_class & 7;
  Scan sc{s.var, cls == SC_EXTERN || cls == SC_STATIC || s.var->se_level == 0};
  int assigns = body_check(sc, loop, s);
  bool unrollable = s.simple && !sc.not_unrollable && assigns == 0 && !s.entry_jump;
  int32_t trips = 0;
  int factor = 0;
  if ((parts & (P_START | P_BOUND | P_STEP)) == (P_START | P_BOUND | P_STEP) && step != 0) {
    int64_t range = static_cast<int64_t>(bound) - start;
    int64_t q = range / abs_step;
    trips = static_cast<int32_t>(q < 0 ? -q : q);
    if (range % abs_step != 0 || cmp == tLE || cmp == tGE) ++trips;
    parts |= P_TRIPS;
    if (st_o_word() & O_U) factor = tgt_unroll_factor(trips, sc.ops);
  }
  if (assigns == 0 && (parts & (P_START | P_BOUND | P_STEP | P_TRIPS)) == (P_START | P_BOUND | P_STEP | P_TRIPS)) {
    rec->depth = depth;
    rec->start = start;
    rec->end = bound;
    rec->trips = trips;
    rec->step = step;
    rec->flags |= LF_COUNTED;
  }
  if ((st_o_word() & O_U) && unrollable && factor == 2 && trips > 0 && s.inc && s.test_node) {
    unroll(s, trips, step);
    ex_free(s.test_node->f_tree.tree);
    if (s.head && s.head->f_target.count) --s.head->f_target.count;
    s.test_node->f_op = 'e';
    s.test_node->f_tree.tree = nullptr;
    s.test_node->f_target.node = nullptr;
    rec->flags |= LF_UNROLLED;
  }
}

void set_parents(FNODE* list, FNODE* parent) {
  for (FNODE* n = list; n; n = n->f_next) {
    n->f_parent = parent;
    if (n->f_op == 'b' || n->f_op == 'L') set_parents(n->f_target.node, n);
  }
}
}  // namespace

void loop_unroll_and_reduce(FNODE* list, SYMENT* fn, int depth) {
  if (depth == 0) set_parents(list, nullptr);
  for (FNODE* n = list; n; n = n->f_next) {
    if (n->f_op != 'L') continue;
    loop_unroll_and_reduce(n->f_target.node, fn, depth + 1);
    LFUSE* rec = lf_usage_record(n, 0);
    Shape s = loop_shape(n);
    transform(n, rec, s, depth + 1);
  }
}
