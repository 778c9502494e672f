// Algebraic simplification of one expression node: constants to the right,
// grouping of constants, identities, truth values, compound assignments and
// the shared parts of compound assignments and postfix operators.
#include <cstring>

#include "declsup.h"
#include "expr.h"
#include "fe_services.h"
#include "fnode.h"
#include "fold.h"
#include "t_types.h"
#include "tree.h"

namespace {
int g_addr_depth;

bool icon(const TNODE* n) { return n && n->t_op == tICON; }
bool fcon(const TNODE* n) { return n && n->t_op == tFCON; }
bool is_const(const TNODE* n) { return icon(n) || fcon(n); }
const char* fname(const TNODE* n) { return n->t_value.sym->se_name; }
bool c_zero(const TNODE* n) {
  return (icon(n) && n->t_value.ival == 0) || (fcon(n) && std::strncmp(fname(n), "0000", 4) == 0);
}
bool c_one(const TNODE* n) {
  return (icon(n) && n->t_value.ival == 1) ||
         (fcon(n) && (!std::strcmp(fname(n), "3f800000") || !std::strcmp(fname(n), "3ff0000000000000")));
}
bool c_minus_one(const TNODE* n) {
  return (icon(n) && n->t_value.ival == -1) ||
         (fcon(n) && (!std::strcmp(fname(n), "bf800000") || !std::strcmp(fname(n), "bff0000000000000")));
}
bool is_relop(int op) { return op >= tLT && op <= tNE; }
bool same_types(const TNODE* a, const TNODE* b) {
  return a->t_type.td_type == b->t_type.td_type && a->t_type.td_mem == b->t_type.td_mem &&
         a->t_type.td_decl == b->t_type.td_decl;
}
bool is_ptr(const TNODE* n) { return (n->t_type.td_decl & 3) == DL_PTR; }
bool integral(const TNODE* n) {
  const uint32_t b = tw_basic(n->t_type.td_type);
  return n->t_type.td_decl == 0 && (b == BT_CHAR || b == BT_INT);
}
bool floating(const TNODE* n) {
  const uint32_t b = tw_basic(n->t_type.td_type);
  return n->t_type.td_decl == 0 && (b == BT_FLOAT || b == BT_DOUBLE);
}
// Two constants of an operation folded into one operand k: of the
// operation's type, or int where the operation steps a pointer (the
// pointee's type is no type of an offset: a struct or double constant
// found no code generation row).
void combined_offset_type(TNODE* k, const TNODE* node) {
  k->t_type = node->t_type;
  if (!node->t_type.td_decl) return;
  k->t_type = TDESC{};
  k->t_type.td_type = BT_INT;
  ty_set_class(&k->t_type, 0, 0);
}
// A char or short, which the usual conversions widen to int.
bool narrow(const TNODE* n) {
  return tw_basic(n->t_type.td_type) == BT_CHAR || (n->t_type.td_type & TW_SHORT);
}
uint32_t u(int32_t v) { return static_cast<uint32_t>(v); }
int32_t s(uint32_t v) { return static_cast<int32_t>(v); }

void free_node(TNODE* n) { mm_free(mm_current_pool, sizeof(TNODE), n); }

bool volatile_leaf(const TNODE* n) {
  if (!n->t_value.sym) return false;
  return ex_volatile_value(n->t_value.sym, n->t_type.td_decl);
}

// The read of the variable that target t (26) names.
bool reads_var(const TNODE* r, const TNODE* t) {
  return r && r->t_op == tNAME && r->t_value.sym == t->t_value.sym && r->t_type.td_decl == t->t_type.td_decl;
}

// Replaces node by L (identity rules).
TNODE* replace_by_left(TNODE* node) {
  TNODE* l = node->t_left;
  if (node->t_op >= EX_COMPOUND && l->t_value.sym && (l->t_op == tNAME || l->t_op == tVARDEST) &&
      volatile_leaf(l))
    return node;
  // A float operation rounds an int or unsigned operand to 24 bits of
  // mantissa: u - 0.0f and u *= 1.0f give u rounded, not u, so the
  // operation stays (a char or short, and any of them under double, is exact).
  if (tw_basic(node->t_type.td_type) == BT_FLOAT && node->t_type.td_decl == 0 && integral(l) && !narrow(l))
    return node;
  if (node->t_op == tPLUS && is_ptr(node) && !is_ptr(l)) l = ex_new_conv(l, node);
  // p - (T *)0 is the address itself as an integer, no longer a pointer.
  if (node->t_op == tMINUS && !is_ptr(node) && is_ptr(l)) l = ex_new_conv(l, node);
  // x | 0U is unsigned whatever x is: a signed left, or an unsigned char
  // or short one, keeps the operation's type through a conversion, or a
  // comparison with it would be made signed (a char or short is widened to
  // int there).  (An unsigned char or short left of an int operation keeps
  // its value as an int; a compound assignment has its left's type already.)
  if (node->t_op < EX_COMPOUND && integral(node) && integral(l) && (node->t_type.td_type & TW_UNSIGNED) &&
      (!(l->t_type.td_type & TW_UNSIGNED) || (narrow(l) && !narrow(node))))
    l = ex_new_conv(l, node);
  l->t_flags |= node->t_flags & EF_REUSED;
  ex_free(node->t_right);
  node->t_left = node->t_right = nullptr;
  free_node(node);
  ex_changed = 1;
  return l;
}

// x * -1.0 and x / -1.0 become -x: an integer x of a floating operation is
// converted first, so that the minus is the operation's own (an unsigned
// x negated as an integer is 2^32 - x, and an int's minus wraps at INT_MIN).
TNODE* floating_left(TNODE* node) {
  const uint32_t b = tw_basic(node->t_type.td_type);
  if (node->t_type.td_decl == 0 && (b == BT_FLOAT || b == BT_DOUBLE) && integral(node->t_left))
    node->t_left = ex_new_conv(node->t_left, node);
  return node;
}

// Grouping: node keeps L's left, takes L as its right; L holds R and the
// former right constant of L.
TNODE* group(TNODE* node) {
  TNODE* l = node->t_left;
  TNODE* r = node->t_right;
  node->t_left = l->t_left;
  l->t_left = r;
  node->t_right = l;
  if (l->t_left->t_type.td_decl) {
    l->t_type = l->t_left->t_type;
  } else if (l->t_right->t_type.td_decl) {
    l->t_type = l->t_right->t_type;
  } else if (is_ptr(node)) {
    tgt_int_type(&l->t_type);
    l->t_type.td_decl = 0;
  } else {
    l->t_type = node->t_type;
  }
  if (is_ptr(node) || tw_basic(node->t_type.td_type) != BT_CHAR) node->t_right = ex_promote_operand(node->t_right);
  ex_changed = 1;
  return node;
}

bool truth_value(const TNODE* n) {
  if (n->t_op == tNAME && tw_basic(n->t_type.td_type) == BT_BIT) return true;
  return n->t_op == tNOT || n->t_op == tANDAND || n->t_op == tOROR || is_relop(n->t_op);
}

bool pow2(int32_t v) { return v > 0 && (u(v) & (u(v) - 1)) == 0; }
}  // namespace

int ex_invert_relop(int op) {
  switch (op) {
    case tLT: return tGE;
    case tGE: return tLT;
    case tLE: return tGT;
    case tGT: return tLE;
    case tEQ: return tNE;
    case tNE: return tEQ;
    default: return 0;
  }
}

int ex_same_leaf(const TNODE* a, const TNODE* b) {
  if (a->t_op == tNAME && b->t_op == tNAME && a->t_value.sym == b->t_value.sym)
    return !volatile_leaf(a);
  return icon(a) && icon(b) && a->t_value.ival == b->t_value.ival;
}

int ex_addr_offset(TNODE* t, int32_t* offset) {
  *offset = 0;
  if (g_addr_depth >= 3) return 0;
  ++g_addr_depth;
  if (t->t_right) t->t_right = ex_fold(t->t_right);
  --g_addr_depth;
  TNODE* n = t;
  if (n->t_op == tPLUS && icon(n->t_right)) {
    *offset = n->t_right->t_value.ival;
    n = n->t_left;
  } else if (n->t_op == tMINUS && icon(n->t_right)) {
    *offset = s(0u - u(n->t_right->t_value.ival));
    n = n->t_left;
  }
  return n->t_op == tADDR && n->t_left && n->t_left->t_op == tVARDEST;
}

TNODE* ex_simplify_truth(TNODE* t) {
  if (!t) return t;
  if (t->t_op == tQUEST && t->t_right && icon(t->t_right->t_left) && icon(t->t_right->t_right)) {
    int32_t a = t->t_right->t_left->t_value.ival, b = t->t_right->t_right->t_value.ival;
    if (a && !b) {
      TNODE* c = t->t_left;
      t->t_left = nullptr;
      ex_free(t);
      t = c;
    } else if (!a && b) {
      TNODE* c = t->t_left;
      t->t_left = nullptr;
      ex_free(t);
      t = ex_build(tNOT, c, nullptr);
    }
  }
  if (t->t_op == tNOT && t->t_left && t->t_left->t_op == tNOT) {
    TNODE* inner = t->t_left->t_left;
    free_node(t->t_left);
    free_node(t);
    t = inner;
  }
  return t;
}

// A postfix operator on a dereference reads its old value through tPOST's
// left operand; tCREF and tCLREF below share that dereference and its
// address.  Folding the left operand can replace the dereference or its
// address by another node (and free the old one), so the sharers are pointed
// at what the left operand holds now.
void ex_relink_shared(TNODE* node) {
  if (!node || node->t_op != tPOST) return;
  TNODE* l = node->t_left;
  TNODE* r = node->t_right;
  if (!l || !r || r->t_op != tCOMP || !r->t_left || r->t_left->t_op != tCLREF || !r->t_right ||
      !r->t_right->t_left || r->t_right->t_left->t_op != tCREF)
    return;
  TNODE* clref = r->t_left;
  TNODE* cref = r->t_right->t_left;
  if (l->t_op == tREF) {
    clref->t_right = l->t_left;
    if (l->t_left) l->t_left->t_flags |= EF_REUSED;
    cref->t_right = l;
    l->t_flags |= EF_REUSED;
  } else if (l->t_op == tNAME) {
    TNODE keep = *l;
    *clref = keep;
    clref->t_op = tVARDEST;
    *cref = keep;
    cref->t_op = tNAME;
  } else {
    er_report(MSG_INCONSISTENT_TPOST_TREE | ER_INTERNAL);
  }
}

// ---- the rules of ex_simplify

namespace {
// The node under simplification and its operands.  A rule either settles
// the node (leaves what stands for it in out and answers true) or answers
// false, and the next rule is tried.  A rule may rewrite the node before it
// gives way (a constant moved to the right, a pointer to the left); the
// rules after it see the node as rewritten.
struct Simp {
  TNODE* node;
  TNODE* l;
  TNODE* r;
  int op;
  TNODE* out;
};
using SimpRule = bool (*)(Simp&);

bool settle(Simp& sn, TNODE* result) {
  sn.out = result;
  return true;
}

// 1. Unary nodes: -(-x) is x.
bool rule_double_minus(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  if (sn.op != tUMINUS || l->t_op != tUMINUS) return false;
  TNODE* x = l->t_left;
  // -(unsigned)(-(unsigned)i): the casts under the minus signs went (each
  // minus converts its operand itself), and i stands for an unsigned value.
  if (x->t_type.td_decl != node->t_type.td_decl || x->t_type.td_type != node->t_type.td_type ||
      x->t_type.td_mem != node->t_type.td_mem)
    x = ex_new_conv(x, node);
  free_node(l);
  free_node(node);
  ex_changed = 1;
  return settle(sn, x);
}

// 1. Unary nodes: !(a < b) is a >= b, !!bit is the bit; any other '!'
// takes the simplified truth value of its operand.
bool rule_not(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  if (sn.op != tNOT) return false;
  if (is_relop(l->t_op)) {
    l->t_op = static_cast<uint8_t>(ex_invert_relop(l->t_op));
    free_node(node);
    ex_changed = 1;
    return settle(sn, l);
  }
  if (l->t_op == tNOT && l->t_left && tw_basic(l->t_left->t_type.td_type) == BT_BIT) {
    TNODE* x = l->t_left;
    free_node(l);
    free_node(node);
    ex_changed = 1;
    return settle(sn, x);
  }
  node->t_left = ex_simplify_truth(l);
  return settle(sn, node);
}

// 1. Unary nodes: *&v is v, where the types agree.
bool rule_ref_of_addr(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  if (sn.op != tREF || l->t_op != tADDR || !l->t_left || l->t_left->t_op != tVARDEST) return false;
  TNODE* v = l->t_left;
  SYMENT* sym = v->t_value.sym;
  bool array = (sym->se_type.td_decl & 3) == DL_ARRAY;
  TDESC vt = ex_type_of_level(sym, v->t_type.td_decl >> 2);
  uint32_t b = tw_basic(vt.td_type);
  bool tags_ok = (b != BT_STRUCT && b != BT_UNION) || node->t_value.sym == sym ||
                 (node->t_value.sym && node->t_value.sym->se_tag == sym->se_tag);
  if (array || node->t_type.td_type != v->t_type.td_type || node->t_type.td_mem != v->t_type.td_mem ||
      node->t_type.td_decl != v->t_type.td_decl || !tags_ok)
    return false;
  v->t_op = tNAME;
  free_node(l);
  free_node(node);
  ex_changed = 1;
  return settle(sn, v);
}

// The rules below are for nodes with two operands.
bool rule_no_right(Simp& sn) { return !sn.r && settle(sn, sn.node); }

// 2. Constant left, non-constant right: the constant of a commutative
// operation goes right; 0 / x, 0 % x and 0 shifted are the zero.
bool rule_const_left(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  int op = sn.op;
  if (!is_const(l) || is_const(r)) return false;
  if (op == tMUL || op == tPLUS || op == tAND || op == tOR || op == tXOR || op == tEQ || op == tNE) {
    node->t_left = r;
    node->t_right = l;
    sn.l = node->t_left;
    sn.r = node->t_right;
    return false;
  }
  if ((op == tDIV || op == tMOD || op == tSHL || op == tSHR) && c_zero(l)) {
    TNODE* rest = st_discard_value(r);
    // The zero takes the operation's type: 0 % u is an unsigned int
    // when u is one, and compares as one.
    if (icon(l) && integral(node)) l->t_type = node->t_type;
    ex_changed = 1;
    if (!rest) {
      node->t_left = nullptr;
      node->t_right = nullptr;
      free_node(node);
      return settle(sn, l);
    }
    // What is left of the operand is evaluated for its effects alone:
    // the result is still the zero.  Dividing by that part instead
    // (0.0 / (f() + 1.0) as 0.0 / f()) takes another divisor.
    return settle(sn, ex_become_comma(node, rest, l));
  }
  return false;
}

// 3. (x - c1) +/- c2.
bool rule_minus_const_pm(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  int op = sn.op;
  if (!icon(r) || l->t_op != tMINUS || !icon(l->t_right)) return false;
  int32_t c1 = l->t_right->t_value.ival, c2 = r->t_value.ival;
  if (op == tPLUS) {
    if (c2 < c1) {
      l->t_right->t_value.ival = c1;
      r->t_value.ival = c2;
      l->t_op = tMINUS;
      node->t_op = tMINUS;
      // x - (c1 - c2): node '-' over x and (c1 '-' c2)
      TNODE* x = l->t_left;
      l->t_left = l->t_right;
      l->t_right = r;
      node->t_left = x;
      node->t_right = l;
      l->t_type = node->t_type;
      ex_changed = 1;
      return settle(sn, node);
    }
    // x + (c2 - c1)
    TNODE* x = l->t_left;
    TNODE* k1 = l->t_right;
    l->t_left = r;
    l->t_right = k1;
    l->t_op = tMINUS;
    node->t_left = x;
    node->t_right = l;
    combined_offset_type(l, node);
    ex_changed = 1;
    return settle(sn, node);
  }
  if (op == tMINUS) {
    // x - (c2 + c1)
    TNODE* x = l->t_left;
    TNODE* k1 = l->t_right;
    l->t_left = r;
    l->t_right = k1;
    l->t_op = tPLUS;
    node->t_left = x;
    node->t_right = l;
    combined_offset_type(l, node);
    ex_changed = 1;
    return settle(sn, node);
  }
  return false;
}

// 4. Comparisons of a difference with zero.
bool rule_difference_zero(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  if (!(is_relop(sn.op) && l->t_op == tMINUS && c_zero(r) &&
        (fcon(r) ||
         (tw_basic(l->t_left->t_type.td_type) == BT_CHAR && tw_basic(l->t_right->t_type.td_type) == BT_CHAR &&
          !l->t_left->t_type.td_decl && !l->t_right->t_type.td_decl))))
    return false;
  node->t_left = l->t_left;
  node->t_right = l->t_right;
  free_node(l);
  ex_free(r);
  ex_changed = 1;
  return settle(sn, node);
}

// 5. Grouping of integer constants: (x op c1) * c2 -> (x * c2) op (c1 * c2).
bool rule_group_distribute(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  if (!icon(r)) return false;
  int32_t c2 = r->t_value.ival;
  if (sn.op != tMUL || (l->t_op != tPLUS && l->t_op != tMINUS) || !icon(l->t_right) || !same_types(l, node))
    return false;
  TNODE* k1 = l->t_right;
  TNODE* x = l->t_left;
  int lop = l->t_op;
  TNODE* k2 = ex_copy(r);
  l->t_op = tMUL;
  l->t_left = x;
  l->t_right = r;
  k1->t_value.ival = s(u(k1->t_value.ival) * u(c2));
  ex_free(k2);
  node->t_op = static_cast<uint8_t>(lop);
  node->t_left = l;
  node->t_right = k1;
  ex_changed = 1;
  return settle(sn, node);
}

// 5. Grouping of integer constants: (x op c1) op c2.
bool rule_group_same(Simp& sn) {
  int op = sn.op;
  if (!icon(sn.r)) return false;
  if ((op == tMUL || op == tPLUS || op == tAND || op == tOR || op == tXOR) && sn.l->t_op == op &&
      icon(sn.l->t_right))
    return settle(sn, group(sn.node));
  return false;
}

// 5. Grouping of integer constants: (x + c1) - c2.
bool rule_group_plus_minus(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  if (!icon(r)) return false;
  int32_t c2 = r->t_value.ival;
  if (sn.op != tMINUS || l->t_op != tPLUS || !icon(l->t_right)) return false;
  int32_t c1 = l->t_right->t_value.ival;
  TNODE* x = l->t_left;
  TNODE* k1 = l->t_right;
  if (c2 < c1) {  // x + (c1 - c2)
    l->t_left = k1;
    l->t_right = r;
    l->t_op = tMINUS;
    node->t_op = tPLUS;
  } else {        // x - (c2 - c1)
    l->t_left = r;
    l->t_right = k1;
    l->t_op = tMINUS;
    node->t_op = tMINUS;
  }
  node->t_left = x;
  node->t_right = l;
  combined_offset_type(l, node);
  ex_changed = 1;
  return settle(sn, node);
}

// 6. Identities: x * 0, x * 1, x * -1.
bool rule_identity_mul(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* r = sn.r;
  if (!is_const(r) || sn.op != tMUL) return false;
  if (c_zero(r)) {
    node->t_op = tCOMMA;
    ex_changed = 1;
    return settle(sn, node);
  }
  if (c_one(r)) return settle(sn, replace_by_left(node));
  // An unsigned all-ones constant is -1 only in integer arithmetic: in
  // a floating product it converts to 4294967295.
  if (c_minus_one(r) && (fcon(r) || !(r->t_type.td_type & TW_UNSIGNED) || !floating(node))) {
    TNODE* x = replace_by_left(floating_left(node));
    return settle(sn, ex_build(tUMINUS, x, nullptr));
  }
  return false;
}

// 6. Identities: x / 1, x / -1; x / 0 is warned of.
bool rule_identity_div(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* r = sn.r;
  if (!is_const(r) || sn.op != tDIV) return false;
  if (c_one(r)) return settle(sn, replace_by_left(node));
  if (c_minus_one(r) && (fcon(r) || !(r->t_type.td_type & TW_UNSIGNED))) {
    TNODE* x = replace_by_left(floating_left(node));
    return settle(sn, ex_build(tUMINUS, x, nullptr));
  }
  if (c_zero(r) && ex_first_pass) er_report(MSG_ATTEMPT_DIVIDE_ZERO_POTENTIAL | ER_WARNING);
  return false;
}

// 6. Identities: x % 1 is 0; x % 0 is warned of.
bool rule_identity_mod(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* r = sn.r;
  if (!is_const(r) || sn.op != tMOD) return false;
  if (c_one(r)) {
    node->t_op = tCOMMA;
    r->t_value.ival = 0;
    ex_changed = 1;
    return settle(sn, node);
  }
  if (c_zero(r) && ex_first_pass) er_report(MSG_ATTEMPT_DIVIDE_ZERO_POTENTIAL | ER_WARNING);
  return false;
}

// 6. Identities: x + 0, x - 0, x << 0, x >> 0, x | 0, x ^ 0.
bool rule_identity_zero(Simp& sn) {
  int op = sn.op;
  if (!is_const(sn.r)) return false;
  if (op != tPLUS && op != tMINUS && op != tSHL && op != tSHR && op != tOR && op != tXOR) return false;
  if (c_zero(sn.r)) return settle(sn, replace_by_left(sn.node));
  return false;
}

// 6. Identities: x & 0, x & -1.
bool rule_identity_and(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* r = sn.r;
  if (!is_const(r) || sn.op != tAND) return false;
  if (c_zero(r)) {
    node->t_op = tCOMMA;
    ex_changed = 1;
    return settle(sn, node);
  }
  if (c_minus_one(r)) return settle(sn, replace_by_left(node));
  return false;
}

// 8. Structural rules: a compound assignment whose operation became a
// constant or the target itself, or that is a plain assignment after all.
bool rule_compound(Simp& sn) {
  TNODE* node = sn.node;
  if (sn.op != tCOMP) return false;
  TNODE* t = sn.l;
  TNODE* o = sn.r;
  if (o->t_op == tCOMMA) {
    TNODE* val = o->t_right;
    node->t_op = tASSIGN;
    if (t->t_op == tCLREF) {
      TNODE* ol = o->t_left;
      if (ol && ol->t_op == tCREF && ol->t_right) {
        TNODE* ref = ol->t_right;
        ref->t_op = tLREF;
        if (ref->t_left) ref->t_left->t_flags &= ~EF_REUSED;
        ref->t_flags &= ~EF_REUSED;
        free_node(ol);
        free_node(t);
        node->t_left = ref;
      } else {
        if (ol) {
          ol->t_op = tLREF;
          if (ol->t_left) ol->t_left->t_flags &= ~EF_REUSED;
        }
        free_node(t);
        node->t_left = ol;
      }
      free_node(o);
      node->t_right = val;
      ex_changed = 1;
      return settle(sn, node);
    }
    // O's left is the read of the target when the operation itself
    // became the constant (x &= 0); when the constant came from the
    // operand (x &= ((l = 0) & 0)), that operand's side effects are
    // there instead, and they stay before the store.
    TNODE* ol = o->t_left;
    const bool own_read = ol && ol->t_op == tNAME && ol->t_value.sym == t->t_value.sym;
    TNODE* rest = nullptr;
    if (own_read) ex_free(ol);
    else rest = st_discard_value(ol);
    free_node(o);
    node->t_right = val;
    ex_changed = 1;
    return settle(sn, rest ? ex_build(tCOMMA, rest, node) : node);
  }
  // x |= 0U on an unsigned char or short stores x widened to the
  // operation's type: the same value, as x |= 0 stores x (a volatile x
  // is written).
  // (The shape is asked first: only a variable's leaf holds a symbol to
  // ask about volatility; a constant's value field is its number.)
  if (o->t_op == tCONV && o->t_left && same_types(o->t_left, t) &&
      ((o->t_left->t_op == tNAME && t->t_op == tVARDEST && o->t_left->t_value.sym == t->t_value.sym) ||
       (o->t_left->t_op == tREF && t->t_op == tCLREF)) &&
      !volatile_leaf(t) && !volatile_leaf(o->t_left) &&
      !((t->t_type.td_type | o->t_left->t_type.td_type) & TW_VOLATILE)) {
    TNODE* in = o->t_left;
    free_node(o);
    node->t_right = o = in;
  }
  if ((o->t_op == tNAME && t->t_op == tVARDEST && o->t_value.sym == t->t_value.sym) ||
      (o->t_op == tREF && t->t_op == tCLREF)) {
    if (o->t_op == tREF && o->t_left) o->t_left->t_flags &= ~EF_REUSED;
    free_node(t);
    free_node(node);
    ex_changed = 1;
    return settle(sn, o);
  }
  if (t->t_op == tVARDEST) {
    if (!reads_var(o->t_left, t)) {
      node->t_op = tASSIGN;
      ex_changed = 1;
    }
    return settle(sn, node);
  }
  if (t->t_op == tCLREF) {
    TNODE* ol = o->t_left;
    if (ol && ol->t_op == tCREF) return settle(sn, node);
    if (ol && ol->t_op == tNAME) {
      *t = *ol;
      t->t_op = tVARDEST;
      t->t_left = t->t_right = nullptr;
      node->t_op = tASSIGN;
      ex_changed = 1;
      return settle(sn, node);
    }
    if (ol && ol->t_op == tREF) {
      t->t_right = ol->t_left;
      if (ol->t_left) ol->t_left->t_flags |= EF_REUSED;
      return settle(sn, node);
    }
    er_report(MSG_INCONSISTENT_TCOMP_TREE | ER_INTERNAL);
  }
  return settle(sn, node);
}

// 8. Structural rules: a postfix operator on a constant is its value.
bool rule_post(Simp& sn) {
  TNODE* node = sn.node;
  if (sn.op != tPOST) return false;
  if (icon(sn.l)) {
    node->t_op = tCOMMA;
    node->t_left = sn.r;
    node->t_right = sn.l;
    ex_changed = 1;
    return settle(sn, node);
  }
  ex_relink_shared(node);
  return settle(sn, node);
}

// 8. Structural rules: the left of a comma is kept for its effects alone.
bool rule_comma(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  if (sn.op != tCOMMA) return false;
  if (l->t_op == tPOST && l->t_right && l->t_right->t_op == tCOMP) {
    TNODE* comp = l->t_right;
    TNODE* tl = comp->t_left;
    if (tl && tl->t_op == tCLREF && comp->t_right && comp->t_right->t_left &&
        comp->t_right->t_left->t_op == tCREF && l->t_left && l->t_left->t_op == tREF) {
      TNODE* ref = l->t_left;
      free_node(comp->t_right->t_left);
      comp->t_right->t_left = ref;
      ref->t_flags &= ~EF_REUSED;
      if (ref->t_left) ref->t_left->t_flags &= ~EF_REUSED;
      free_node(l);
      node->t_left = comp;
      ex_changed = 1;
      return settle(sn, node);
    }
    if (l->t_left && (l->t_left->t_op == tNAME || l->t_left->t_op == tVARDEST)) {
      ex_free(l->t_left);
      free_node(l);
      node->t_left = comp;
      ex_changed = 1;
      return settle(sn, node);
    }
  }
  TNODE* rest = st_discard_value(l);
  if (!rest) {
    free_node(node);
    ex_changed = 1;
    return settle(sn, sn.r);
  }
  node->t_left = rest;
  return settle(sn, node);
}

// 8. Structural rules: the difference of two addresses in one variable.
bool rule_addr_difference(Simp& sn) {
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  if (sn.op != tMINUS) return false;
  int32_t lo = 0, ro = 0;
  if (is_ptr(l) && is_ptr(r) && l->t_type.td_decl == r->t_type.td_decl && l->t_value.sym &&
      l->t_value.sym == r->t_value.sym && ex_addr_offset(l, &lo) && ex_addr_offset(r, &ro)) {
    TNODE* k = ex_new_const(s(u(lo) - u(ro)), 0, BT_INT);
    ex_free(sn.node);
    ex_changed = 1;
    return settle(sn, k);
  }
  return false;
}

// 8. Structural rules: '&&' and '||'.
bool rule_andand_oror(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  int op = sn.op;
  if (op != tANDAND && op != tOROR) return false;
  if (l->t_op == tCOMMA && icon(l->t_right) &&
      ((op == tANDAND && l->t_right->t_value.ival == 0) || (op == tOROR && l->t_right->t_value.ival != 0))) {
    // (e, c) || r is (e, 1) and (e, 0) && r is (e, 0): the operator's
    // int truth value, not the constant c.
    ex_free(r);
    ex_free(l->t_right);
    l->t_right = ex_new_const(op == tOROR ? 1 : 0, 0, BT_INT);
    l->t_type = l->t_right->t_type;
    free_node(node);
    ex_changed = 1;
    return settle(sn, l);
  }
  node->t_left = ex_simplify_truth(l);
  node->t_right = ex_simplify_truth(r);
  return settle(sn, node);
}

// 8. Structural rules: '==' and '!=' with a constant become '!'.
bool rule_equality_const(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  int op = sn.op;
  if ((op != tEQ && op != tNE) || !icon(r)) return false;
  int32_t c = r->t_value.ival;
  if (l->t_op == tAND && icon(l->t_right) && l->t_right->t_value.ival == c && pow2(c)) {
    r->t_value.ival = 0;
    node->t_op = op == tEQ ? tNE : tEQ;
    ex_changed = 1;
    return settle(sn, node);
  }
  if (c == 1 && truth_value(l)) {
    r->t_value.ival = 0;
    node->t_op = op == tEQ ? tNE : tEQ;
    sn.op = op = node->t_op;
    ex_changed = 1;
  }
  if (r->t_value.ival != 0) return false;
  uint32_t tw = tw_basic(node->t_type.td_type) == BT_BIT ? BT_BIT : BT_INT;
  if (op == tEQ) {
    ex_free(r);
    node->t_op = tNOT;
    node->t_right = nullptr;
  } else {
    // !!L: the constant's node becomes the inner '!'
    *r = TNODE{};
    r->t_op = tNOT;
    r->t_left = l;
    r->t_type.td_type = tw;
    ty_set_class(&r->t_type, 0, 0);
    node->t_op = tNOT;
    node->t_left = r;
    node->t_right = nullptr;
  }
  node->t_type.td_type = tw;
  node->t_type.td_mem = 0;
  node->t_type.td_decl = 0;
  ty_set_class(&node->t_type, 0, 0);
  ex_changed = 1;
  return settle(sn, ex_fold(node));
}

// 8. Structural rules: v = v is v; v = v op x is v op= x; v = c ? v : x
// stores only on the other arm.
bool rule_assign_self(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  if (sn.op != tASSIGN || l->t_op != tVARDEST || volatile_leaf(l)) return false;
  if (reads_var(r, l)) {
    free_node(l);
    free_node(node);
    ex_changed = 1;
    return settle(sn, r);
  }
  bool target_ptr = (l->t_value.sym->se_type.td_decl & 3) == DL_PTR || l->t_type.td_decl;
  if (!target_ptr && r->t_left && r->t_right && r->t_type.td_type == ex_arith_type(r)) {
    int rop = r->t_op;
    bool arith = rop == tMUL || rop == tDIV || rop == tMOD || rop == tPLUS || rop == tMINUS ||
                 rop == tSHL || rop == tSHR || rop == tAND || rop == tOR || rop == tXOR;
    if (arith && reads_var(r->t_left, l)) {
      node->t_op = tCOMP;
      ex_changed = 1;
      return settle(sn, node);
    }
    bool comm = rop == tMUL || rop == tPLUS || rop == tAND || rop == tOR || rop == tXOR;
    if (comm && reads_var(r->t_right, l)) {
      std::swap(r->t_left, r->t_right);
      node->t_op = tCOMP;
      ex_changed = 1;
      return settle(sn, node);
    }
  }
  if (r->t_op == tQUEST && r->t_right) {
    TNODE* colon = r->t_right;
    TNODE** read_arm = reads_var(colon->t_left, l) ? &colon->t_left
                       : reads_var(colon->t_right, l) ? &colon->t_right : nullptr;
    if (read_arm) {
      TNODE** other = read_arm == &colon->t_left ? &colon->t_right : &colon->t_left;
      TNODE* val = *other;
      ex_free(*read_arm);
      *read_arm = ex_new_const(0, 0, BT_INT);
      TNODE* readback = ex_copy(l);
      readback->t_op = tNAME;
      node->t_right = val;
      *other = node;
      ex_changed = 1;
      return settle(sn, ex_build(tCOMMA, r, readback));
    }
  }
  return false;
}

// 8. Structural rules: a = (v = x) is (v = x, a = v).
bool rule_assign_chain(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* r = sn.r;
  if (sn.op != tASSIGN) return false;
  if ((r->t_op == tASSIGN || r->t_op == tCOMP) && r->t_left && r->t_left->t_op == tVARDEST &&
      tgt_fold_assign_ok(node)) {
    TNODE* readback = ex_copy(r->t_left);
    readback->t_op = tNAME;
    node->t_right = readback;
    ex_changed = 1;
    return settle(sn, ex_build(tCOMMA, r, node));
  }
  return false;
}

// 8. Structural rules: !c ? a : b is c ? b : a.
bool rule_quest(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  if (sn.op != tQUEST) return false;
  while (l->t_op == tNOT && r && r->t_op == tCOLON) {
    node->t_left = l->t_left;
    free_node(l);
    l = node->t_left;
    std::swap(r->t_left, r->t_right);
    ex_changed = 1;
  }
  node->t_left = ex_simplify_truth(l);
  return settle(sn, node);
}

// Re-association for '*', '+', '&', '|', '^': an integer plus a pointer
// has the pointer moved left first.
bool rule_pointer_left(Simp& sn) {
  if (sn.op == tPLUS && is_ptr(sn.r) && !is_ptr(sn.l)) {
    std::swap(sn.node->t_left, sn.node->t_right);
    sn.l = sn.node->t_left;
    sn.r = sn.node->t_right;
  }
  return false;
}

// The operations re-associated, and not where the left is a dereference
// that a compound assignment shares.
bool reassociates(const Simp& sn) {
  int op = sn.op;
  return (op == tMUL || op == tPLUS || op == tAND || op == tOR || op == tXOR) &&
         !(sn.l->t_op == tREF && sn.l->t_left && (sn.l->t_left->t_flags & EF_REUSED));
}

// Re-association: L op (x op' c) -> (L op' c) op x.
bool rule_reassoc_right(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  int op = sn.op;
  if (!reassociates(sn)) return false;
  int rop = r->t_op;
  if (!((rop == op || (op == tPLUS && rop == tMINUS)) && icon(r->t_right) && (is_ptr(node) || same_types(r, node))))
    return false;
  if (is_ptr(node) && ac_type_size(r->t_type.td_type, r->t_type.td_mem, r->t_type.td_cw) * 8 <
                          static_cast<int32_t>(tgt_register_bits(node)))
    return settle(sn, node);
  // (L op' c) op R.left
  TNODE* c = r->t_right;
  TNODE* rl = r->t_left;
  r->t_left = l;
  r->t_right = c;
  node->t_left = r;
  node->t_right = rl;
  // Under a floating node the inner operation is floating too: given
  // the usual conversions of its own operands, x + (2.5 + 1u) became
  // (x + 1u) + 2.5 with x converted to unsigned.
  if (l->t_type.td_decl || c->t_type.td_decl || floating(node)) {
    r->t_type = node->t_type;
  } else {
    r->t_type.td_type = ex_arith_type(r);
    r->t_type.td_decl = 0;
    ty_set_class(&r->t_type, 0, r->t_type.td_mem);
  }
  ex_changed = 1;
  return settle(sn, node);
}

// Re-association: (x op c) op R -> (x op R) op c.
bool rule_reassoc_left(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  int op = sn.op;
  if (!reassociates(sn)) return false;
  if (!(l->t_op == op && same_types(l, node) && icon(l->t_right) &&
        !(l->t_left->t_op == op && icon(l->t_left->t_right)) && !is_const(r)))
    return false;
  // (L.left op R) op c
  TNODE* c = l->t_right;
  l->t_right = r;
  node->t_right = c;
  ex_changed = 1;
  return settle(sn, node);
}

// Re-association: (x - c) + R -> (x + R) - c.
bool rule_reassoc_minus(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  if (!reassociates(sn)) return false;
  if (!(sn.op == tPLUS && l->t_op == tMINUS && icon(l->t_right) && !l->t_type.td_decl && !node->t_type.td_decl &&
        l->t_type.td_type == node->t_type.td_type && l->t_type.td_mem == node->t_type.td_mem && !is_const(r)))
    return false;
  // (L.left + R) - c
  TNODE* c = l->t_right;
  l->t_right = r;
  l->t_op = tPLUS;
  node->t_op = tMINUS;
  node->t_right = c;
  ex_changed = 1;
  return settle(sn, node);
}

// 9. Factoring: a * k +/- b * k -> (a +/- b) * k, and so for shifts.
bool rule_factor(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  int op = sn.op;
  if (!((op == tPLUS || op == tMINUS) && tw_basic(node->t_type.td_type) == BT_INT && !node->t_type.td_decl &&
        l->t_op == r->t_op && (l->t_op == tMUL || l->t_op == tSHL) && l->t_right && r->t_right &&
        ex_same_leaf(l->t_right, r->t_right)))
    return false;
  int fop = l->t_op;
  TNODE* k = l->t_right;
  l->t_op = static_cast<uint8_t>(op);
  l->t_right = r->t_left;
  ex_free(r->t_right);
  free_node(r);
  l->t_type = node->t_type;
  node->t_op = static_cast<uint8_t>(fop);
  node->t_left = l;
  node->t_right = k;
  ex_changed = 1;
  return settle(sn, node);
}

// 10. Unary minus absorption.  A minus on an integer under a floating
// operation negates before the conversion, modulo 2^32 where the integer
// is unsigned: (double)x - (-u) is no x + u.
bool absorbs(const TNODE* node, const TNODE* minus) {
  const uint32_t b = tw_basic(node->t_type.td_type);
  return !(node->t_type.td_decl == 0 && (b == BT_FLOAT || b == BT_DOUBLE) && integral(minus) &&
           (minus->t_type.td_type & TW_UNSIGNED));
}

// 10. x - (-y) is x + y; x + (-y) is x - y.
bool rule_absorb_right(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* r = sn.r;
  if ((sn.op != tMINUS && sn.op != tPLUS) || r->t_op != tUMINUS || !absorbs(node, r)) return false;
  node->t_right = r->t_left;
  free_node(r);
  node->t_op = sn.op == tMINUS ? tPLUS : tMINUS;
  ex_changed = 1;
  return settle(sn, node);
}

// 10. (-x) + y is y - x.
bool rule_absorb_left(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  if (sn.op != tPLUS || l->t_op != tUMINUS || !absorbs(node, l)) return false;
  node->t_left = sn.r;
  node->t_right = l->t_left;
  free_node(l);
  node->t_op = tMINUS;
  ex_changed = 1;
  return settle(sn, node);
}

// 10. The minus signs cancel in an unsigned product (modulo 2^32), but not
// in an unsigned quotient: -20u / -3u is 0, 20u / 3u is 6.
bool rule_absorb_both(Simp& sn) {
  TNODE* node = sn.node;
  TNODE* l = sn.l;
  TNODE* r = sn.r;
  int op = sn.op;
  if (!((op == tMUL || (op == tDIV && !(integral(node) && (node->t_type.td_type & TW_UNSIGNED)))) &&
        l->t_op == tUMINUS && r->t_op == tUMINUS && absorbs(node, l) && absorbs(node, r)))
    return false;
  node->t_left = l->t_left;
  node->t_right = r->t_left;
  free_node(l);
  free_node(r);
  ex_changed = 1;
  return settle(sn, node);
}

// The rules in the order they are tried; the first that settles the node
// ends the walk.
constexpr SimpRule simplify_rules[] = {
    rule_double_minus,     rule_not,              rule_ref_of_addr,     rule_no_right,
    rule_const_left,       rule_minus_const_pm,   rule_difference_zero, rule_group_distribute,
    rule_group_same,       rule_group_plus_minus, rule_identity_mul,    rule_identity_div,
    rule_identity_mod,     rule_identity_zero,    rule_identity_and,    rule_compound,
    rule_post,             rule_comma,            rule_addr_difference, rule_andand_oror,
    rule_equality_const,   rule_assign_self,      rule_assign_chain,    rule_quest,
    rule_pointer_left,     rule_reassoc_right,    rule_reassoc_left,    rule_reassoc_minus,
    rule_factor,           rule_absorb_right,     rule_absorb_left,     rule_absorb_both,
};
}  // namespace

TNODE* ex_simplify(TNODE* node) {
  if (!node || !node->t_left) return node;
  Simp sn{node, node->t_left, node->t_right, node->t_op, nullptr};
  for (SimpRule rule : simplify_rules)
    if (rule(sn)) return sn.out;
  return node;
}
