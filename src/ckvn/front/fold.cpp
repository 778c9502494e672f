// Constant folding: bottom-up over a tree, with conversions of constant
// operands to the type their parent uses them in.  Integer arithmetic is
// 32-bit two's complement with defined results for every operand pair.
#include "fold.h"

#include <cmath>
#include <cstring>

#include "declsup.h"
#include "deep.h"
#include "expr.h"
#include "fe_services.h"
#include "fnode.h"
#include "mp.h"
#include "safer.h"
#include "t_types.h"
#include "tree.h"

int ex_inline_depth;
int ex_first_pass;
int ex_changed;

namespace {
bool is_const(const TNODE* n) { return n && (n->t_op == tICON || n->t_op == tFCON); }
// A pointer constant in the difference of two pointers stays a pointer: the
// difference subtracts two addresses, and an integer in its place would
// leave a pointer and an int that no subtraction takes together.
bool pointer_difference_operand(const TNODE* node, const TNODE* c) {
  auto ptr = [](const TNODE* t) { return t && (t->t_type.td_decl & 3) == DL_PTR; };
  return node->t_op == tMINUS && ptr(c) && ptr(node->t_left) && ptr(node->t_right);
}
bool is_relop(int op) { return op >= tLT && op <= tNE; }
bool fzero(const TNODE* n) { return std::strncmp(n->t_value.sym->se_name, "0000", 4) == 0; }

uint32_t u(int32_t v) { return static_cast<uint32_t>(v); }
int32_t s(uint32_t v) { return static_cast<int32_t>(v); }

// Replaces `node` by its former left child `leaf` carrying the node's type.
TNODE* take_result(TNODE* node, TNODE* leaf) {
  leaf->t_type = node->t_type;
  if (node->t_right && node->t_right != leaf) ex_free(node->t_right);
  node->t_left = node->t_right = nullptr;
  mm_free(mm_current_pool, sizeof(TNODE), node);
  return leaf;
}

// The character at `index` of a string symbol's stored text: a backslash
// and the three octal digits behind it count as one character.  Returns
// false when the index is outside the literal (negative indexes included).
bool string_char(const SYMENT* str, int32_t index, int32_t* out) {
  if (index < 0) return false;
  const char* p = str->se_name;
  for (int32_t k = 0; *p; ++k) {
    int32_t v;
    p = ac_string_char(p, &v);
    if (k == index) {
      *out = v;
      return true;
    }
  }
  return false;
}

}  // namespace

void ex_check_const_range(int32_t oldv, int32_t newv, int32_t width) {
  if (oldv == newv) return;
  if (width > 0 && width < 32) {
    uint32_t sign = 1u << (width - 1);
    uint32_t above = ~((sign << 1) - 1);
    uint32_t a = u(oldv), b = u(newv);
    if ((a & sign) && (b & sign) &&
        (((a & above) == above && (b & above) == 0) || ((a & above) == 0 && (b & above) == above))) {
      er_report(MSG_CONSTANT_EXPRESSION_OUT_RANGE_DUE | ER_WARNING);
      sc_violation(43);
      return;
    }
  }
  er_report(MSG_CONSTANT_EXPRESSION_OUT_RANGE_TRUNCATED | ER_WARNING);
  sc_violation(43);
}

void ex_fold_conv(TNODE* c, TNODE* p) {
  if (tgt_fract_merge(c, p)) return;
  switch (p->t_op) {
    case tLREF: case tINLINE: case tREF: case tQUEST: case tCOLON: case tCALL: case tICALL:
    case tNAME2: case tNAME2DEST:
      return;
    default:
      break;
  }
  if ((p->t_op == tSHL || p->t_op == tSHR) && p->t_right == c) return;
  TDESC t{};
  if (p->t_op == tNOT || p->t_op == tANDAND || p->t_op == tOROR || is_relop(p->t_op) ||
      p->t_op >= EX_COMPOUND) {
    if (c->t_type.td_decl) {
      t = c->t_type;
    } else {
      t.td_type = ex_arith_type(p);
      t.td_mem = 0;
    }
  } else {
    t = p->t_type;
  }
  ty_set_class(&t, t.td_decl != 0, t.td_mem);
  uint32_t tb = tw_basic(t.td_type);
  if (t.td_decl == 0 && (tb == BT_FLOAT || tb == BT_DOUBLE || td_class(t) == TC_FLOAT)) {
    mp_convert_const(c, t.td_type);
    return;
  }
  if (c->t_op == tFCON) {
    uint32_t mem = c->t_type.td_mem;
    mp_to_long_const(c);
    c->t_type.td_mem = mem;
  }
  int32_t w = td_width(t);
  int32_t oldv = c->t_value.ival;
  int32_t newv = oldv;
  if (tb == BT_BIT && t.td_decl == 0) {
    newv = oldv != 0;
  } else if (w > 0 && w < 32) {
    newv = cut_to_width(oldv, w, t.td_decl == 0 && td_class(t) != TC_UINT);
  }
  c->t_value.ival = newv;
  if (p->t_op != tCONV) ex_check_const_range(oldv, newv, tb == BT_BIT ? 1 : w);
  c->t_type.td_decl = t.td_decl;
  c->t_type.td_type = t.td_type;
  c->t_type.td_mem = t.td_mem;
  ty_set_class(&c->t_type, (t.td_decl & 3) == DL_PTR, ex_memory_of(c));
}

TNODE* ex_drop_cast(TNODE* c, TNODE* p) {
  TNODE* x = c->t_left;
  if (!x) return c;
  bool drop = false;
  const TDESC& ct = c->t_type;
  const TDESC& pt = p->t_type;
  // A cast to the parent's own type goes where the parent converts its
  // operand to that type itself.  A comma hands its right operand on as it
  // is, and a condition (of ?:, && and ||, as of !) tests its operand's own
  // value: (i++, (unsigned short)u) kept all of u, and (int)f ? a : b with
  // f 0.5 took a.
  const int op = p->t_op;
  // Nor does an integer operation convert a floating operand: (int)d & k
  // without its cast was an '&' of a double, which no row makes.
  const uint32_t xb = tw_basic(x->t_type.td_type), cb = tw_basic(ct.td_type);
  const bool from_float = (xb == BT_FLOAT || xb == BT_DOUBLE) && cb != BT_FLOAT && cb != BT_DOUBLE;
  const bool converts = op != tNOT && !is_relop(op) && op != tCOMMA && op != tQUEST && op != tANDAND && op != tOROR &&
                        !from_float;
  if (ct.td_decl == pt.td_decl && (ct.td_type & ~TW_CVR) == (pt.td_type & ~TW_CVR) &&
      (ct.td_mem == pt.td_mem || ct.td_decl == 0) && converts &&
      x->t_type.td_decl == ct.td_decl && (ct.td_decl == 0 || x->t_type.td_mem == ct.td_mem) &&
      tw_basic(ct.td_type) != BT_STRUCT && tw_basic(ct.td_type) != BT_UNION && p->t_op < EX_COMPOUND)
    drop = true;
  else if (x->t_type.td_decl == ct.td_decl && x->t_type.td_type == ct.td_type &&
           (ct.td_decl == 0 || x->t_type.td_mem == ct.td_mem) && !(c->t_flags & EF_REUSED))
    drop = true;
  if (!drop) return c;
  if (p->t_value.sym == c->t_value.sym) p->t_value = x->t_value;
  c->t_left = nullptr;
  mm_free(mm_current_pool, sizeof(TNODE), c);
  return x;
}

namespace {
// Folds one operator over integer constants; false when it does not fold.
bool fold_int(TNODE* node, int32_t v, const TNODE* right, int32_t* out) {
  int op = node->t_op;
  bool uns = node->t_type.td_type & TW_UNSIGNED;
  switch (op) {
    case tUMINUS: *out = s(0u - u(v)); return true;
    case tUPLUS: *out = v; return true;
    case tCOMPL: *out = s(~u(v)); return true;
    case tNOT: *out = v == 0; return true;
    default: break;
  }
  if (!right || right->t_op != tICON) return false;
  int32_t w = right->t_value.ival;
  switch (op) {
    case tCOMMA: *out = w; return true;
    case tMUL: *out = s(u(v) * u(w)); return true;
    case tDIV:
    case tMOD:
      if (w == 0) return false;
      if (uns) {
        *out = op == tDIV ? s(u(v) / u(w)) : s(u(v) % u(w));
      } else if (v == INT32_MIN && w == -1) {
        *out = op == tDIV ? INT32_MIN : 0;
      } else {
        *out = op == tDIV ? v / w : v % w;
      }
      return true;
    case tPLUS: *out = s(u(v) + u(w)); return true;
    case tMINUS: *out = s(u(v) - u(w)); return true;
    case tSHL: *out = u(w) < 32 ? s(u(v) << u(w)) : 0; return true;
    case tSHR:
      if (uns) {
        *out = u(w) < 32 ? s(u(v) >> u(w)) : 0;
      } else if (u(w) < 32) {
        *out = v < 0 ? s(~(~u(v) >> u(w))) : s(u(v) >> u(w));
      } else {
        *out = v < 0 ? -1 : 0;
      }
      return true;
    case tAND: *out = s(u(v) & u(w)); return true;
    case tOR: *out = s(u(v) | u(w)); return true;
    case tXOR: *out = s(u(v) ^ u(w)); return true;
    case tANDAND: *out = v && w; return true;
    case tOROR: *out = v || w; return true;
    case tLT: case tLE: case tGT: case tGE: {
      bool cu = (ex_arith_type(node) & TW_UNSIGNED) && node->t_left->t_type.td_decl == 0;
      int c;
      if (cu)
        c = u(v) < u(w) ? -1 : u(v) > u(w);
      else
        c = v < w ? -1 : v > w;
      *out = op == tLT ? c < 0 : op == tLE ? c <= 0 : op == tGT ? c > 0 : c >= 0;
      return true;
    }
    case tEQ: *out = v == w; return true;
    case tNE: *out = v != w; return true;
    default: return false;
  }
}

// An address made of variables' addresses and constants alone (a choice
// between two on a constant condition among them), which folding may turn
// into one variable's address.
bool constant_address(const TNODE* t) {
  if (!t) return false;
  switch (t->t_op) {
    case tADDR: case tICON: return true;
    case tCONV: case tNOT: case tCOMPL: case tUMINUS: return constant_address(t->t_left);
    case tQUEST: case tCOLON: case tPLUS: case tMINUS: case tMUL: case tDIV: case tMOD: case tSHL: case tSHR:
    case tAND: case tOR: case tXOR: case tEQ: case tNE: case tLT: case tLE: case tGT: case tGE: case tANDAND:
    case tOROR:
      return constant_address(t->t_left) && constant_address(t->t_right);
    default: return false;
  }
}

// '&&' or '||' whose left operand decided nothing: right != 0.
TNODE* truth_of_right(TNODE* node) {
  TNODE* r = node->t_right;
  node->t_right = nullptr;
  ex_free(node->t_left);
  node->t_left = r;
  node->t_right = ex_new_const(0, 0, BT_INT);
  node->t_op = tNE;
  return ex_fold(node);
}

// A compound assignment through a constant address: the read of the target
// folded first, and the target made to follow it (see ex_fold).
void fold_shared_target(TNODE* node) {
  if (node->t_op == tCOMP && node->t_left->t_op == tCLREF && node->t_right && node->t_right->t_left &&
      node->t_right->t_left->t_op == tREF && node->t_right->t_left->t_left == node->t_left->t_right &&
      constant_address(node->t_left->t_right)) {
    TNODE* target = node->t_left;
    TNODE* read = node->t_right->t_left = ex_fold(node->t_right->t_left);
    if (read->t_op == tNAME) {
      TNODE keep = *read;
      *target = keep;
      target->t_op = tVARDEST;
      target->t_left = target->t_right = nullptr;
    } else if (read->t_op == tREF && read->t_left) {
      target->t_right = read->t_left;
      read->t_left->t_flags |= EF_REUSED;
    }
  }
}

// The rounds of ex_fold: the node simplified and its operands folded, again
// while an operand changes.  Answers false where the node is finished (it
// lost its left operand, or is a tTOP).
bool fold_rounds(TNODE*& node, bool& mark, bool& logical, int& real) {
  for (int round = 0; round < 10; ++round) {
    ex_first_pass = 1;
    ex_changed = 0;
    TNODE* l0 = node->t_left;
    TNODE* r0 = node->t_right;
    if (l0->t_op == tREF && l0->t_left && (l0->t_left->t_flags & EF_REUSED)) mark = true;
    node = ex_simplify(node);
    ex_first_pass = 0;
    if (!node->t_left) return false;
    l0 = node->t_left;
    r0 = node->t_right;
    int saved = ex_changed;
    node->t_left = ex_fold(node->t_left);
    ex_changed |= saved;
    if (node->t_op == tTOP) return false;
    if (is_const(node->t_left) && node->t_type.td_decl == 0 && !pointer_difference_operand(node, node->t_left))
      ex_fold_conv(node->t_left, node);
    else if (node->t_left->t_op == tCONV && !ex_inline_depth)
      node->t_left = ex_drop_cast(node->t_left, node);
    if (node->t_op == tANDAND || node->t_op == tOROR) {
      logical = true;
      real = ex_changed;
      ex_changed = 1;
      break;
    }
    // The address under tCREF and tCLREF is shared by both: folding it
    // through one of them would leave the other pointing at freed nodes.
    if (node->t_right && node->t_op != tCREF && node->t_op != tCLREF) {
      saved = ex_changed;
      if (node->t_op == tINLINE) ++ex_inline_depth;
      node->t_right = ex_fold(node->t_right);
      if (node->t_op == tINLINE) --ex_inline_depth;
      ex_changed |= saved;
      TNODE* r = node->t_right;
      if (r->t_op == tICON && node->t_type.td_decl == 0 && !pointer_difference_operand(node, r))
        ex_fold_conv(r, node);
      else if (r->t_op == tFCON && node->t_op < EX_COMPOUND && node->t_type.td_decl == 0)
        ex_fold_conv(r, node);
      else if (r->t_op == tCONV && !ex_inline_depth)
        node->t_right = ex_drop_cast(r, node);
    }
    if (!(r0 && (node->t_left != l0 || node->t_right != r0))) break;
  }
  return true;
}

// A node whose left operand is an integer constant.
TNODE* fold_int_left(TNODE* node) {
  TNODE* l = node->t_left;
  TNODE* r = node->t_right;
  int op = node->t_op;
  if ((!r || r->t_op == tICON) && tw_basic(l->t_type.td_type) > BT_FRACT) {
    if (TNODE* k = tgt_fold_packed(node)) return k;
  }
  int32_t v = l->t_value.ival;
  if (op == tCONV) {
    ex_fold_conv(l, node);
    return take_result(node, l);
  }
  if (op == tANDAND) {
    if (v == 0) {
      l->t_value.ival = 0;
      return take_result(node, l);
    }
    return truth_of_right(node);
  }
  if (op == tOROR) {
    if (v != 0) {
      l->t_value.ival = 1;
      return take_result(node, l);
    }
    return truth_of_right(node);
  }
  if (op == tQUEST && r && r->t_op == tCOLON && r->t_left && r->t_right) {
    TNODE* colon = r;
    TNODE* arm = v ? colon->t_left : colon->t_right;
    if (v)
      colon->t_left = nullptr;
    else
      colon->t_right = nullptr;
    if (arm->t_type.td_decl != node->t_type.td_decl || arm->t_type.td_type != node->t_type.td_type ||
        arm->t_type.td_mem != node->t_type.td_mem)
      arm = ex_fold(ex_new_conv(arm, node));
    ex_free(node);
    return arm;
  }
  int32_t res;
  if (!fold_int(node, v, r, &res)) return node;
  l->t_value.ival = res;
  return take_result(node, l);
}

// A node whose left operand is no constant: a character of a string
// literal read at a constant index, or the right operand folded again
// where something changed.
TNODE* fold_other_left(TNODE* node, bool logical, int real) {
  TNODE* l = node->t_left;
  TNODE* r = node->t_right;
  int op = node->t_op;
  if (op == tREF && l) {
    TNODE* addr = l;
    int32_t idx = 0;
    if (addr->t_op == tPLUS && addr->t_right && addr->t_right->t_op == tICON) {
      idx = addr->t_right->t_value.ival;
      addr = addr->t_left;
    }
    if (addr->t_op == tADDR && addr->t_left && addr->t_left->t_op == tSTRING) {
      int32_t ch;
      if (string_char(addr->t_left->t_value.sym, idx, &ch)) {
        TNODE* k = ex_new_const(ch, 0, BT_CHAR);
        k->t_type = node->t_type;
        k->t_type.td_decl = 0;
        ex_free(node);
        return k;
      }
      return node;
    }
  }
  if (r && ex_changed) {
    if (logical) ex_changed = 0;  // a leaf on the right leaves the flag as it is
    node->t_right = ex_fold(node->t_right);
    if (op == tANDAND || op == tOROR) node->t_right = ex_simplify_truth(node->t_right);
  }
  if (logical) ex_changed |= real;
  return node;
}

// A node whose left operand is a floating constant: arithmetic in the
// multi-precision format.
TNODE* fold_float_left(TNODE* node) {
  TNODE* l = node->t_left;
  TNODE* r = node->t_right;
  int op = node->t_op;
  MPFLOAT a;
  mp_from_hex(l->t_value.sym->se_name, &a);
  bool z = fzero(l);
  switch (op) {
    case tCOMMA: {
      node->t_right = nullptr;
      ex_free(node);
      return r;
    }
    case tUMINUS:
      a.sign ^= 1;
      l->t_value.sym = mp_float_symbol(&a, l->t_type.td_type);
      return take_result(node, l);
    case tUPLUS:
      return take_result(node, l);
    case tNOT: {
      TNODE* k = ex_new_const(z ? 1 : 0, 0, BT_INT);
      ex_free(node);
      return k;
    }
    case tCONV:
      ex_fold_conv(l, node);
      return take_result(node, l);
    case tMUL: case tDIV: case tPLUS: case tMINUS: {
      if (!r || r->t_op != tFCON) return node;
      MPFLOAT b;
      mp_from_hex(r->t_value.sym->se_name, &b);
      mp_arith(op == tMUL ? '*' : op == tDIV ? '/' : op == tPLUS ? '+' : '-', &b, &a);
      l->t_value.sym = mp_float_symbol(&a, l->t_type.td_type);
      return take_result(node, l);
    }
    case tOROR: case tANDAND: {
      if ((op == tOROR && !z) || (op == tANDAND && z)) {
        TNODE* k = ex_new_const(op == tOROR ? 1 : 0, 0, BT_INT);
        ex_free(node);
        return k;
      }
      node->t_right = nullptr;
      ex_free(node);
      return ex_fold(ex_build(tNOT, ex_build(tNOT, r, nullptr), nullptr));
    }
    case tLT: case tLE: case tGT: case tGE: case tEQ: case tNE: {
      if (!r || r->t_op != tFCON) return node;
      MPFLOAT b;
      mp_from_hex(r->t_value.sym->se_name, &b);
      bool nz = mp_arith('-', &b, &a) != 0;
      bool neg = nz && a.sign;
      bool res = op == tLT ? neg : op == tLE ? !nz || neg : op == tGT ? nz && !neg
                 : op == tGE ? !neg : op == tEQ ? !nz : nz;
      l->t_op = tICON;
      l->t_flags &= ~EF_DIR;
      l->t_value.ival = res;
      return take_result(node, l);
    }
    default:
      return node;
  }
}
}  // namespace

TNODE* ex_fold(TNODE* node) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return ex_fold(node); });
  if (!node || !node->t_left) return node;
  // A compound assignment through a constant address shares it between its
  // target and the operation's read of the target.  The read is folded
  // first, and the target follows it: folded through the read alone, the
  // address may be replaced (*(1 ? &x : &y) += e), and the target kept the
  // nodes it no longer has; where the read becomes the variable itself, the
  // target becomes the variable, whatever the rest of the operation folds
  // to (x + k * 0 is x; c + g is reassociated to (x + g) + c).  An address
  // that reads memory (an element with a variable index) never folds to a
  // variable and is folded with the operation as before.
  fold_shared_target(node);
  bool mark = false;
  // '&&' and '||' raise the change flag only to have their own right operand
  // folded below; what they hand on to the callers is what really changed.
  // (Handed on, the raised flag made every node above refold its right
  // subtree, and nested conditions took time exponential in their depth.)
  bool logical = false;
  int real = 0;
  if (!fold_rounds(node, mark, logical, real)) return node;
  if (!mark) {
    if (logical) ex_changed = real;
    node = ex_simplify(node);
    if (logical) {
      real = ex_changed;
      ex_changed = 1;
    }
    if (!node->t_left) return node;
  } else {
    ex_relink_shared(node);
  }
  TNODE* l = node->t_left;
  if (l->t_op == tICON) return fold_int_left(node);
  if (l->t_op != tFCON) return fold_other_left(node, logical, real);
  return fold_float_left(node);
}
