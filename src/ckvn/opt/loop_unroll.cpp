// Loop unrolling and subscript strength reduction: recognises counted loops
// (an induction variable with a constant start, step and bound), records
// their shape in the loop's usage record, replaces subscripts computed from
// the induction variable by pointer temporaries that advance with the loop,
// and unrolls loops completely when the target asks for it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "declsup.h"
#include "expr.h"
#include "syment.h"

#include "drv.h"
#include "fe_services.h"
#include "fold.h"
#include "opt.h"
#include "t_types.h"
#include "tree.h"

namespace {
// What loop_shape finds around and inside one loop. simple starts true and is only ever cleared;
// once false it rules out unrolling, while subscript reduction may still go ahead.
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

// A statement's tree is a root node whose left operand is the expression. Code that swaps the
// expression keeps the root, and a missing statement or tree gives null.
TNODE* expr_of(const FNODE* n) { return n && n->f_tree.tree ? n->f_tree.tree->t_left : nullptr; }
bool is_cond(const FNODE* n) { return n->f_op == 'f' || n->f_op == 't'; }

Shape loop_shape(FNODE* loop) {
  Shape s;
  // Walks back from the loop. The nearest conditional becomes the guard, and the first block met
  // ends the walk and supplies the initialisation. A label or another loop on the way means
  // control can arrive from elsewhere, so the shape is no longer simple.
  for (FNODE* p = loop->f_prev; p; p = p->f_prev) {
    if (is_cond(p) && !s.guard) {
      s.guard = p;
      s.guard_cond = expr_of(p);
      s.exit_label = p->f_target.node ? p->f_target.node->f_label : 0;
      // Between the loop and the guard's target there may be no other label, since one there would
      // be a second place to land after the loop.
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
  // The first label is the head, and the conditional that jumps back to it is the closing test. A
  // second such conditional, or a jump to the exit label, clears simple.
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
  // Searches backwards from the loop's f_tree.node for the last block, whose own f_tree.node is
  // taken as the increment. A label met first, other than the one the entry jump targets, means
  // some path skips that block.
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
// Looks through conversions, so a converted constant still counts. The output is written only on
// success, which lets callers keep their default value.
bool icon(const TNODE* t, int32_t* value) {
  while (t && t->t_op == tCONV && t->t_left) t = t->t_left;
  if (!t || t->t_op != tICON) return false;
  *value = t->t_value.ival;
  return true;
}

// Findings about one loop's body. ops feeds the target's unroll decision, not_unrollable blocks
// copying, and leaves records a jump to a label outside the loop, after which v must hold its true
// value.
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
bool loop_scan_tree(Scan& sc, const TNODE* t, bool in_test) {
  if (!t) return false;
  bool hit = false;
  // Only nodes with an operand count as operations; names and constants are free.
  if (t->t_left || t->t_right) ++sc.ops;
  if (t->t_op == tVARDEST && t->t_value.sym == sc.v) hit = true;
  if (t->t_op == tNAME && t->t_value.sym == sc.v) {
    // An extern or static v counts as assigned as soon as it is read, so a closing test on it is
    // enough to keep the loop from being recorded, reduced or unrolled.
    if (sc.ext) hit = true;
    if (!in_test) sc.v_read = true;
  }
  if (t->t_op == tCALL) sc.not_unrollable = true;
  if (t->t_op == tCREF || t->t_op == tCLREF) sc.not_unrollable = true;  // copies would not share the address
  hit |= loop_scan_tree(sc, t->t_left, in_test);
  if (t->t_op != tCREF && t->t_op != tCLREF) hit |= loop_scan_tree(sc, t->t_right, in_test);
  return hit;
}

bool inside(const FNODE* list, const FNODE* label) {
  for (const FNODE* n = list; n; n = n->f_next) {
    if (n == label) return true;
    if (n->f_op == 'L' && inside(n->f_target.node, label)) return true;
  }
  return false;
}

// Returns how many statements other than the increment assign v, and fills the scan on the way.
// Callers need 0 before they trust the start, step and bound. The entry jump and the closing test
// are the only jumps that do not block unrolling.
int loop_body_check(Scan& sc, FNODE* loop, const Shape& s) {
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
        if (n->f_op != 'j' && loop_scan_tree(sc, expr_of(n), n == s.test_node)) ++assigns;
        break;
      case 'b':
        // The increment is scanned as well, so its operations are counted; only its assignment to
        // v is left out of the result.
        for (FNODE* e = n->f_target.node; e; e = e->f_next)
          if (loop_scan_tree(sc, expr_of(e), false) && e != s.inc) ++assigns;
        break;
      default:
        break;
    }
  }
  return assigns;
}

// Every read of v in the tree becomes v + k (folded later).
void loop_offset_copy(TNODE* t, SYMENT* v, int32_t k);

// Takes the operand slot by reference because the leaf itself has to be replaced. The new sum is
// not walked again, or the v inside it would be offset without end. Destinations (tVARDEST) are
// left alone.
void offset_arm(TNODE*& arm, SYMENT* v, int32_t k) {
  if (arm && arm->t_op == tNAME && arm->t_value.sym == v) {
    TNODE* sum = ex_new_node(tPLUS, arm, ex_new_const(k, 0, BT_INT));
    sum->t_type = arm->t_type;
    arm = sum;
  } else {
    loop_offset_copy(arm, v, k);
  }
}

void loop_offset_copy(TNODE* t, SYMENT* v, int32_t k) {
  if (!t) return;
  offset_arm(t->t_left, v, k);
  if (t->t_op != tCREF && t->t_op != tCLREF) offset_arm(t->t_right, v, k);
}

// Makes one increment do the work of factor rounds: i = i + 2 with factor 3 becomes i = i + 6. A
// post-increment without an operand steps by 1, so it receives factor itself. The unsigned product
// wraps instead of overflowing.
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

// Puts factor - 1 copies of the body before the increment, each reading v further along. With step
// 2 and factor 3 the copies read v + 2 and v + 4, and the increment then adds 6, so v ends as the
// loop would leave it.
void unroll(const Shape& s, int32_t factor, int32_t step) {
  FNODE* blk = s.inc->f_parent;
  if (!blk) return;
  std::vector<FNODE*> body;
  // The statements are listed before any insertion. Copies land between them and the increment, so
  // a live walk would copy the copies too.
  for (FNODE* e = blk->f_target.node; e && e != s.inc; e = e->f_next) body.push_back(e);
  for (int32_t k = 1; k < factor; ++k) {
    for (FNODE* e : body) {
      FNODE* c = st_new_node('e');
      c->f_line = e->f_line;
      c->f_parent = blk;
      TNODE* t = ex_copy(e->f_tree.tree);
      loop_offset_copy(t, s.var, static_cast<int32_t>(static_cast<uint32_t>(k) * static_cast<uint32_t>(step)));
      // Folds below the root, turning a sum such as (i + 1) + 2 into a simpler one while the
      // statement keeps its root node.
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


// ----------------------------------------------------------------- subscript strength reduction
struct SubscriptElem {
  uint8_t op;
  uint8_t part;  // 1 base, 2 induction variable, 4 offset, 5 element size, 7/8 '-' forms, 9 second index
};
#include "loop_rows.inc"

// Limits per loop. A subscript beyond them is simply not recorded: it keeps its original form and
// goes on reading v.
constexpr int kMaxClasses = 30;
constexpr int kMaxAccesses = 30;
enum : uint16_t { LC_REDUCIBLE = 0x1, LC_BASE_ASSIGNED = 0x2 };

struct Access {
  TNODE* addr;  // the dereference's address (kept in place: tCLREF may share it)
  TNODE* base;  // the base address inside it: the array's '&' or the pointer variable
  TNODE* term;  // v, or v times the element size
};

// Accesses that share a base symbol and one pointer temporary. factor and op come from the first
// access; a later one that disagrees clears LC_REDUCIBLE, because a single pointer cannot advance
// at two rates.
struct LoopClass {
  SYMENT* base = nullptr;
  bool array = false;
  SYMENT* temp = nullptr;
  int32_t factor = 0;
  uint16_t flags = LC_REDUCIBLE;
  int op = tPLUS;  // how the pointer follows v: '+' or '-'
  TNODE* base_tree = nullptr;
  std::vector<Access> accesses;
};

bool var_node(const TNODE* t) { return t && (t->t_op == tNAME || t->t_op == tVARDEST) && t->t_value.sym; }

// True for a read or a write of v. The shared operand of tCREF and tCLREF is not searched.
bool mentions(const TNODE* t, const SYMENT* v) {
  if (!t) return false;
  if (var_node(t) && t->t_value.sym == v) return true;
  return mentions(t->t_left, v) || (t->t_op != tCREF && t->t_op != tCLREF && mentions(t->t_right, v));
}

// '*' by a constant, or '<<' by a constant: the front end writes a
// power-of-two element size as a shift.
bool scale_of(const TNODE* t, int32_t* f) {
  if (!t || !t->t_left || !t->t_right || t->t_right->t_op != tICON) return false;
  int32_t c = t->t_right->t_value.ival;
  if (t->t_op == tMUL) {
    *f = c;
    return true;
  }
  // The shift stays below 31 so that the factor is a positive int32_t: i << 2 gives 4, and 1 << 30
  // is the largest accepted.
  if (t->t_op == tSHL && c >= 0 && c < 31) {
    *f = static_cast<int32_t>(1u << c);
    return true;
  }
  return false;
}

// Accepts v alone or v scaled by a constant; the factor is not needed here and is dropped.
bool is_term(const TNODE* t, const SYMENT* v) {
  int32_t f;
  return t && ((var_node(t) && t->t_value.sym == v) ||
               (scale_of(t, &f) && var_node(t->t_left) && t->t_left->t_value.sym == v));
}

// State of one attempt at one row: k is the next row element, and the rest collects what was
// found. It is built anew for each row, so a failed match leaves nothing behind.
struct RowMatch {
  const SubscriptElem* row;
  const SYMENT* v;
  int k = 0;
  TNODE* base = nullptr;
  bool array = false;
  int base_sign = 1;
  TNODE* term = nullptr;
  int32_t factor = 0;
  int sign = 1;
};

// Row entries cover more than their own operator: tNAME also accepts a destination, and tMUL
// accepts a constant shift.
bool fits(int want, const TNODE* t) {
  int32_t f;
  if (want == tNAME) return var_node(t);
  if (want == tMUL) return scale_of(t, &f);
  return t->t_op == want;
}

// Walks tree and row together, one row element per node. sign tells whether the current subtree is
// added to or subtracted from the address.
bool match_node(RowMatch& m, TNODE* t, int sign) {
  const SubscriptElem e = m.row[m.k];
  if (!e.op || !t || !fits(e.op, t)) return false;
  ++m.k;
  if (e.op == tMUL && e.part == 0 && m.row[m.k].op == tNAME && m.row[m.k].part == 2) {
    // v times the element size
    if (m.term || !is_term(t, m.v) || var_node(t) || m.row[m.k + 1].op != tICON) return false;
    scale_of(t, &m.factor);
    m.k += 2;
    m.term = t;
    m.sign = sign;
    return true;
  }
  if (e.op == tADDR) {
    // The '&' and its variable also count as one part. The '&' node itself is kept as the base,
    // since it is what gets overwritten later.
    if (m.row[m.k].op != tNAME || m.row[m.k].part != 1 || !var_node(t->t_left) || m.base) return false;
    ++m.k;
    m.base = t;
    m.array = true;
    m.base_sign = sign;
    return true;
  }
  if (e.op == tNAME) {
    bool is_v = t->t_value.sym == m.v;
    if (e.part == 2) {
      if (!is_v || m.term) return false;
      m.term = t;
      m.factor = 1;
      m.sign = sign;
    } else if (is_v) {
      return false;
    } else if (e.part == 1) {
      if (m.base) return false;
      m.base = t;
      m.base_sign = sign;
    }
    return true;
  }
  if (e.op == tICON) return true;
  // An offset subtree that ends the row is taken whole.
  if (e.part == 4 && !m.row[m.k].op) return !mentions(t, m.v);
  if (!match_node(m, t->t_left, sign)) return false;
  // Only the right operand of '-' flips the sign: in p - i the base keeps +1 and the term gets -1,
  // so the pointer will move against v.
  return !t->t_right || match_node(m, t->t_right, t->t_op == tMINUS ? -sign : sign);
}

// v (or v times a constant) deeper in an address chain of '+' is swapped up
// to the root's right operand.
void loop_reassociate(TNODE* a, const SYMENT* v) {
  // Turns (p + i * 4) + 8 into (p + 8) + i * 4, so that fewer row shapes are needed. A right
  // operand with a declarator, such as a pointer, stays where it is.
  if (!a || a->t_op != tPLUS || !a->t_right || is_term(a->t_right, v) || a->t_right->t_type.td_decl) return;
  for (TNODE* n = a->t_left; n && n->t_op == tPLUS; n = n->t_left) {
    if (is_term(n->t_right, v)) {
      std::swap(n->t_right, a->t_right);
      return;
    }
  }
}

// Gathers the reducible subscripts of one loop. walk must run over the statements before
// base_assigned, which can only flag classes that already exist.
struct Reducer {
  SYMENT* v;
  std::vector<LoopClass> loop_class;
  int accesses = 0;

  void record(TNODE* deref) {
    TNODE* a = deref->t_left;
    uint32_t b = tw_basic(deref->t_type.td_type);
    // A whole struct or union read through the address is left alone.
    if (!a || (deref->t_type.td_decl == 0 && (b == BT_STRUCT || b == BT_UNION))) return;
    loop_reassociate(a, v);
    // Rows are tried in order from 1, and the first full match decides.
    for (int r = 1; r < 21 && subscript_patterns[r][0].op; ++r) {
      RowMatch m{subscript_patterns[r], v};
      // Full means that the row is used up, base and term were both found, the base is added
      // rather than subtracted, and the factor is not 0.
      if (!match_node(m, a, 1) || subscript_patterns[r][m.k].op || !m.base || !m.term || m.base_sign != 1 || !m.factor)
        continue;
      SYMENT* bs = m.array ? m.base->t_left->t_value.sym : m.base->t_value.sym;
      uint32_t decl = bs->se_type.td_decl & 3;
      // The declaration has to agree with the form: '&' of an array, or a plain pointer variable.
      if (decl != (m.array ? DL_ARRAY : DL_PTR)) return;
      LoopClass* c = nullptr;
      for (LoopClass& k : loop_class)
        if (k.base == bs && k.array == m.array) c = &k;
      if (!c) {
        if (static_cast<int>(loop_class.size()) >= kMaxClasses) return;
        loop_class.emplace_back();
        c = &loop_class.back();
        c->base = bs;
        c->array = m.array;
        c->factor = m.factor;
        c->op = m.sign > 0 ? tPLUS : tMINUS;
        c->base_tree = m.base;
      }
      // Tested before the access limit, so even an access that is not recorded can disqualify its
      // class.
      if (c->factor != m.factor || c->op != (m.sign > 0 ? tPLUS : tMINUS)) c->flags &= ~LC_REDUCIBLE;
      if (accesses >= kMaxAccesses) return;
      ++accesses;
      c->accesses.push_back({a, m.base, m.term});
      return;
    }
  }

  void walk(TNODE* t) {
    if (!t) return;
    if (t->t_op == tREF || t->t_op == tLREF) record(t);
    // The operands are walked even after a match, so in a[b[i]] the inner subscript is found too.
    walk(t->t_left);
    if (t->t_op != tCREF && t->t_op != tCLREF) walk(t->t_right);
  }

  // Pointer bases that the loop may change are not reduced.
  void base_assigned(const TNODE* t) {
    if (!t) return;
    // Taking a pointer's address counts like assigning it, as it could then change through that
    // address. Array bases are exempt because an array does not move.
    if (t->t_op == tVARDEST || t->t_op == tADDR)
      for (LoopClass& c : loop_class)
        if (!c.array && ((t->t_op == tVARDEST && t->t_value.sym == c.base) ||
                         (t->t_op == tADDR && var_node(t->t_left) && t->t_left->t_value.sym == c.base)))
          c.flags |= LC_BASE_ASSIGNED;
    base_assigned(t->t_left);
    if (t->t_op != tCREF && t->t_op != tCLREF) base_assigned(t->t_right);
  }
};

// Statements of a loop's list (blocks entered), with a flag for nested loops.
void each_stmt(FNODE* list, std::vector<FNODE*>& out, bool* nested) {
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'b': each_stmt(n->f_target.node, out, nested); break;
      // A nested loop is reported but not entered, so the list is complete only while the flag
      // stays false.
      case 'L': *nested = true; break;
      case 'e': case 'f': case 't': case 's': out.push_back(n); break;
      default: break;
    }
  }
}

// A local whose every change the loop shows.  A volatile one is read at each
// access (int * volatile p: p[i] reads p every round), so no temporary
// taken before the loop stands for it.
bool local_unaliased(const SYMENT* s) {
  uint8_t cls = s->se_class & 7;
  if (cls != SC_AUTO && cls != SC_REGISTER) return false;
  if ((s->se_type.td_type & TW_VOLATILE) || ex_volatile_object(s)) return false;
  return !(s->se_lvar && s->se_lvar->lv_addr);
}

// Creates a register variable with the type of the base address, minus the bit-field flag, and
// adds it to the function's locals. tag carries the base symbol's struct tag.
SYMENT* pointer_temp(SYMENT* fn, const TNODE* like, SYMENT* tag) {
  char name[32];
  SYMENT* s;
  do {
    // The '#' cannot occur in a standard C identifier, which keeps the name apart from ordinary
    // source names; the loop moves on when an entry is already in use.
    std::snprintf(name, sizeof name, "__#P%d", lf_next_number());
    s = sy_find(name, SK_IDENT);
  } while (s->se_kind == SK_IDENT && s->se_class);
  sy_store_kind(s, SK_IDENT);
  sy_set_scope(s, 2);
  s->se_class = SC_REGISTER | SC_DEFINED;
  s->se_flags |= SF_SRTEMP | SF_DEFMEM;
  DNODE* id = dn_new(DK_IDENT, nullptr, nullptr);
  TDESC t = like->t_type;
  t.td_type &= ~TW_BITFIELD;
  id->d_type = t;
  sy_set_type(s, t.td_type, 0, 0, id, t.td_decl, tag, 0);
  s->se_type.td_mem = t.td_mem;
  ty_set_class(&s->se_type, 1, s->se_type.td_mem);
  tif_declare_symbol(s);
  fn_add_local(fn, s);
  return s;
}

// Gives back one node whose operands live on elsewhere.
void free_shell(TNODE* n) {
  n->t_left = n->t_right = nullptr;
  ex_free(n);
}

// Callers multiply in 64 bits, where two int32_t values cannot overflow; here the result is cut to
// its low 32 bits.
TNODE* int_const(int64_t v) { return ex_new_const(static_cast<int32_t>(static_cast<uint32_t>(v)), 0, BT_INT); }

// base op (amount): a pointer expression of the temporary's type.
TNODE* offset_by(TNODE* base, int op, TNODE* amount, const SYMENT* like) {
  TNODE* n = ex_new_node(op, base, amount);
  n->t_type = like->se_type;
  return n;
}

// Chains expressions in evaluation order. The first call, with a null a, returns b as it is.
TNODE* join(TNODE* a, TNODE* b) {
  if (!a) return b;
  TNODE* c = ex_new_node(tCOMMA, a, b);
  c->t_type = b->t_type;
  return c;
}

// The address keeps its node (a tCLREF may share it): the base becomes the
// pointer, the induction term 0, and what is left folds below the root.
void loop_rewrite_access(const Access& x, SYMENT* temp) {
  ex_free(x.base->t_left);
  TNODE* leaf = st_var_leaf(temp, tNAME);
  // EF_REUSED belongs to this node and not to its contents, so it has to survive the overwrite.
  uint32_t keep = x.base->t_flags & EF_REUSED;
  *x.base = *leaf;
  x.base->t_flags |= keep;
  free_shell(leaf);
  ex_free(x.term->t_left);
  if (x.term->t_op != tCREF && x.term->t_op != tCLREF) ex_free(x.term->t_right);
  TNODE* zero = ex_new_const(0, 0, BT_INT);
  *x.term = *zero;
  free_shell(zero);
  TNODE* a = x.addr;
  if (a->t_left && a->t_left != x.base) a->t_left = ex_fold(a->t_left);
  if (a->t_right && a->t_right != x.term) a->t_right = ex_fold(a->t_right);
  // Drops the zero left by the induction term: (T + 8) + 0 becomes T + 8 inside the root node
  // itself. It repeats while another zero surfaces.
  while ((a->t_op == tPLUS || a->t_op == tMINUS) && a->t_right && a->t_right->t_op == tICON &&
         a->t_right->t_value.ival == 0 && a->t_left) {
    TNODE* l = a->t_left;
    free_shell(a->t_right);
    uint32_t flags = a->t_flags & EF_REUSED;
    *a = *l;
    a->t_flags |= flags;
    free_shell(l);
  }
}


// The numbers known about a loop. parts tells which of start, bound, step and trips hold a value;
// the others are merely 0.
struct Counted {
  unsigned parts;
  int32_t start, bound, step, trips;
  int cmp;
  TNODE* init_assign;  // the initialisation's assignment to v, or null
  bool leaves;         // a jump leaves the loop (v may be read at another value)
};

// Whether v moves towards the bound, so that the trip count is what runs.
bool towards(const Counted& c) {
  int64_t range = static_cast<int64_t>(c.bound) - c.start;
  switch (c.cmp) {
    case tLT: case tLE: return c.step > 0;
    case tGT: case tGE: return c.step < 0;
    // A != loop ends only if v lands exactly on the bound: from 0 to 10, step 2 does and step 3
    // does not. The quotient must be positive so that v heads the right way.
    default: return c.step != 0 && range % c.step == 0 && range / c.step > 0;
  }
}

bool holds(int cmp, int64_t a, int64_t b) {
  switch (cmp) {
    case tLT: return a < b;
    case tLE: return a <= b;
    case tGT: return a > b;
    case tGE: return a >= b;
    default: return a != b;
  }
}

void replace_expr(FNODE* n, TNODE* x) {
  // The old expression is freed first, so x must not contain any of its nodes.
  ex_free(n->f_tree.tree->t_left);
  n->f_tree.tree->t_left = x;
}

// Subscripts of v become dereferences of pointer temporaries that advance
// with the loop; with a constant range the first class also gets an end
// pointer that the closing test compares against.
bool loop_reduce(FNODE* loop, LFUSE* rec, Shape& s, SYMENT* fn, const Counted& c) {
  std::vector<FNODE*> stmts;
  bool nested = false;
  each_stmt(loop->f_target.node, stmts, &nested);
  // With a nested loop the statement list is incomplete, and a v that can change unseen would
  // drift away from the pointers.
  if (nested || !local_unaliased(s.var)) return false;
  Reducer r{s.var, {}};
  // The increment and closing test are skipped here, as they are rebuilt or extended below, but
  // base_assigned still checks them.
  for (FNODE* n : stmts)
    if (n != s.inc && n != s.test_node) r.walk(expr_of(n));
  for (FNODE* n : stmts) r.base_assigned(expr_of(n));
  bool any = false;
  for (LoopClass& k : r.loop_class) {
    if (!k.array && !local_unaliased(k.base)) k.flags |= LC_BASE_ASSIGNED;
    if (k.flags & LC_BASE_ASSIGNED) k.flags &= ~LC_REDUCIBLE;
    // A class can end up without accesses when the access limit is hit right after it was created.
    if (k.accesses.empty()) k.flags &= ~LC_REDUCIBLE;
    any |= (k.flags & LC_REDUCIBLE) != 0;
  }
  if (!any) return false;
  bool const_range = (c.parts & (P_START | P_BOUND)) == (P_START | P_BOUND);
  TNODE* inits = nullptr;
  TNODE* steps = nullptr;
  SYMENT* end = nullptr;
  SYMENT* first = nullptr;
  for (LoopClass& k : r.loop_class) {
    if (!(k.flags & LC_REDUCIBLE)) continue;
    // The base is copied from the first access, so the initial values must all be built before
    // loop_rewrite_access overwrites that node.
    const TNODE* base = k.accesses[0].base;
    k.temp = pointer_temp(fn, base, k.base->se_tag);
    TNODE* amount;
    if (c.parts & P_START) {
      // With a constant start the offset is a number: start 2 and factor 4 give base + 8.
      // Otherwise v is multiplied at run time, before the loop.
      amount = int_const(static_cast<int64_t>(c.start) * k.factor);
    } else {
      TNODE* vl = st_var_leaf(s.var, tNAME);
      TNODE* factor = int_const(k.factor);
      // A char or short variable is promoted: the product is an int, as
      // in the subscript it replaces (a product of its own width has no
      // row, and would lose the high bits).
      if (td_width(vl->t_type) < td_width(factor->t_type)) vl = ex_new_conv(vl, factor);
      amount = ex_new_node(tMUL, vl, factor);
      amount->t_type = vl->t_type;
    }
    inits = join(inits, st_assign(st_var_leaf(k.temp, tVARDEST), ex_fold(offset_by(ex_copy(base), k.op, amount, k.temp))));
    if (!first) {
      first = k.temp;
      // Only for a pointer that rises from the base: an end pointer below
      // the array could wrap at address 0.
      if (const_range && !(rec->flags & LF_HWLOOP) && k.op == tPLUS && k.factor > 0 && c.step > 0 && c.start >= 0) {
        end = pointer_temp(fn, base, k.base->se_tag);
        // The end pointer stands where the first pointer would be when v equals the bound: bound
        // 10 and factor 4 give base + 40.
        TNODE* e = offset_by(ex_copy(base), tPLUS, int_const(static_cast<int64_t>(c.bound) * k.factor), end);
        inits = join(inits, st_assign(st_var_leaf(end, tVARDEST), ex_fold(e)));
      }
    }
    TNODE* adv = st_assign(st_var_leaf(k.temp, tVARDEST),
                           offset_by(st_var_leaf(k.temp, tNAME), k.op, int_const(static_cast<int64_t>(c.step) * k.factor), k.temp));
    // steps_tree in loop_alias.cpp counts a tCOMP that adds a constant as a step; a tASSIGN would
    // count there as an ordinary assignment.
    adv->t_op = tCOMP;
    steps = join(steps, adv);
  }
  for (LoopClass& k : r.loop_class)
    if (k.flags & LC_REDUCIBLE)
      for (const Access& x : k.accesses) loop_rewrite_access(x, k.temp);

  // Asked after the rewriting, so that what remains are the uses of v no pointer has replaced.
  bool v_used = false;
  for (FNODE* n : stmts)
    if (n != s.inc && n != s.test_node && mentions(expr_of(n), s.var)) v_used = true;
  int64_t final_value = static_cast<int64_t>(c.start) + static_cast<int64_t>(c.trips) * c.step;
  // v keeps the value the loop would leave in it: start + trips * step, for
  // a loop known to run (its test holds at the start).
  bool drop = end && !v_used && !c.leaves && c.init_assign && (c.parts & P_TRIPS) && c.trips > 0 && towards(c) &&
              holds(c.cmp, c.start, c.bound) && final_value >= INT32_MIN && final_value <= INT32_MAX;
  if (end) {
    TNODE* test = ex_new_node(c.cmp, st_var_leaf(first, tNAME), st_var_leaf(end, tNAME));
    // This constant is made only to borrow its int type for the comparison.
    TNODE* k = ex_new_const(0, 0, BT_INT);
    test->t_type = k->t_type;
    ex_free(k);
    // The guard can use the pointers too: an end pointer requires a constant start, hence an
    // initialisation, which lies before the guard and sets both of them. It gets its own copy
    // because each statement frees its own tree.
    if (s.guard && s.guard_cond && s.guard != loop) replace_expr(s.guard, ex_copy(test));
    replace_expr(s.test_node, test);
  }
  if (s.init) {
    TNODE* root = s.init->f_tree.tree;
    // Appended after the existing expression, because a start taken from v must read it once it
    // has been set.
    root->t_left = join(root->t_left, inits);
  } else {
    FNODE* e = fl_insert_before('e', loop);
    e->f_tree.tree = ex_new_node(tTOP, inits, nullptr);
    e->f_tree.tree->t_type = inits->t_type;
  }
  if (drop) {
    // v jumps straight to its final value: start 0, step 1 and 10 trips store 10. The pointer
    // starts do not read v here, since an end pointer implies a constant start.
    ex_free(c.init_assign->t_right);
    c.init_assign->t_right = ex_new_const(static_cast<int32_t>(final_value), 0, s.var->se_type.td_type & ~TW_CVR);
    replace_expr(s.inc, steps);
  } else {
    TNODE* root = s.inc->f_tree.tree;
    root->t_left = join(root->t_left, steps);
  }
  return true;
}

// Works out variable, step, start and bound, then records, reduces or unrolls. Without a
// recognised step there is no induction variable and the loop is left untouched.
void loop_transform(FNODE* loop, LFUSE* rec, Shape& s, SYMENT* fn, int depth) {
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
        // Without an operand the step is 1. An operand that is not constant leaves step at 0,
        // which keeps the trip count from being computed.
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
  TNODE* init_assign = nullptr;
  if (init && init->t_op == tASSIGN && is_var(init->t_left, s.var)) {
    init_assign = init;
    parts |= P_INIT;
    if (icon(init->t_right, &start)) parts |= P_START;
  } else {
    s.simple = false;
  }
  int32_t abs_step = step < 0 ? -step : step;
  // The guard must ask the same question as the closing test; otherwise the first round depends on
  // a different condition from the later ones.
  if (s.guard_cond && s.test && !ex_equal(s.guard_cond, s.test)) s.simple = false;
  int cmp = 0;
  // A test on v alone means v != 0.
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
  int assigns = loop_body_check(sc, loop, s);
  bool unrollable = s.simple && !sc.not_unrollable && assigns == 0 && !s.entry_jump;
  int32_t trips = 0;
  int factor = 0;
  if ((parts & (P_START | P_BOUND | P_STEP)) == (P_START | P_BOUND | P_STEP) && step != 0) {
    // The subtraction is done in 64 bits so that distant ends cannot overflow.
    int64_t range = static_cast<int64_t>(bound) - start;
    int64_t q = range / abs_step;
    trips = static_cast<int32_t>(q < 0 ? -q : q);
    // Rounds up, and counts the bound itself for <= and >=. From 0 while < 10 by 3, 10 / 3 = 3
    // leaves a rest, giving 4 rounds (0, 3, 6, 9). From 1 while <= 10 by 3, 9 / 3 = 3 is exact,
    // but the round at 10 makes 4.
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
  // The factor 2 acts as a yes: the number of rounds laid out is trips, not 2.
  bool unrolls = (st_o_word() & O_U) && unrollable && factor == 2 && trips > 0 && s.inc && s.test_node;
  // A loop that is unrolled completely needs no pointers.
  if ((st_o_word() & O_V) && !unrolls && s.test_node && s.inc && assigns == 0 && (!(parts & P_TRIPS) || trips > 1))
    loop_reduce(loop, rec, s, fn, Counted{parts, start, bound, step, trips, cmp, init_assign, sc.leaves});
  if (unrolls) {
    unroll(s, trips, step);
    // The closing test becomes an empty statement, so control falls through after the single
    // remaining pass. The head label loses the reference that this jump held.
    ex_free(s.test_node->f_tree.tree);
    if (s.head && s.head->f_target.count) --s.head->f_target.count;
    s.test_node->f_op = 'e';
    s.test_node->f_tree.tree = nullptr;
    s.test_node->f_target.node = nullptr;
    rec->flags |= LF_UNROLLED;
  }
}

// Sets the parent links, which unroll follows from the increment to its enclosing block.
void set_parents(FNODE* list, FNODE* parent) {
  for (FNODE* n = list; n; n = n->f_next) {
    n->f_parent = parent;
    if (n->f_op == 'b' || n->f_op == 'L') set_parents(n->f_target.node, n);
  }
}
}  // namespace

void loop_unroll_and_reduce(FNODE* list, SYMENT* fn, int depth) {
  // The links are set once for the whole tree, before the recursion, which relies on them at every
  // depth.
  if (depth == 0) set_parents(list, nullptr);
  for (FNODE* n = list; n; n = n->f_next) {
    if (n->f_op != 'L') continue;
    // Inner loops go first, so an outer loop is examined with its inner ones already rewritten.
    // The depth handed on is one higher, so a loop in the outermost list has depth 1.
    loop_unroll_and_reduce(n->f_target.node, fn, depth + 1);
    LFUSE* rec = lf_usage_record(n, 0);
    Shape s = loop_shape(n);
    loop_transform(n, rec, s, fn, depth + 1);
  }
}
