// Expression-tree passes run before a function goes to the back end: the
// register need and evaluation order of operands, the truth-value form of
// && and || operands, the conversions the target needs, and operand hints.
#include "deep.h"
#include "drv.h"
#include "er.h"
#include "expr.h"
#include "fnode.h"
#include "t_out.h"
#include "tree.h"

// Loop rewrite of the code generator (installed by it; null until then).
void lr_rewrite(FNODE* first);
// tif_label_tree tests this for null, so clearing it turns the rewrite off.
void (*tif_loop_rewrite_hook)(FNODE* first) = lr_rewrite;

namespace {

// need sets H_RIGHT_FIRST, mark_all sets H_NOHINT and hint sets the rest. hint clears H_100 when
// it sets H_200 and the other way round, so it never leaves a node with both newly set.
enum : uint32_t { H_RIGHT_FIRST = 0x1, H_NOHINT = 0x2, H_4 = 0x4, H_8 = 0x8, H_100 = 0x100, H_200 = 0x200 };

// Relies on the comparison operators being numbered without a gap from tLT to tNE.
bool is_comparison(int op) { return op >= tLT && op <= tNE; }
bool is_deref(int op) { return op == tLREF || op == tCREF || op == tCLREF || op == tREF; }
bool is_call(int op) { return op == tCALL || op == tICALL; }
bool derived(const TDESC& t) { return t.td_decl != 0; }
// The low two bits of td_decl hold the outermost derivation and the next ones lie above it, so a
// pointer to a function still tests as a pointer.
bool pointer(const TDESC& t) { return (t.td_decl & 3) == DL_PTR; }
uint32_t basic(const TDESC& t) { return t.td_type & TW_BASIC; }
bool is_symbol_leaf(int op) { return op == tVARDEST || op == tNAME; }

// True for nodes that already yield 0 or 1, which need no normalising under && and ||.
bool truth_value(const TNODE* t) {
  return is_comparison(t->t_op) || t->t_op == tNOT || t->t_op == tANDAND || t->t_op == tOROR ||
         (basic(t->t_type) == BT_BIT && !derived(t->t_type));
}

TNODE* not_node(TNODE* operand) {
  TNODE* n = ex_new_node(tNOT, operand, nullptr);
  n->t_type = TDESC{BT_INT, 0, 0, 0};
  ty_set_class(&n->t_type, 0, 0);
  return n;
}

// Computes the register need bottom up: a leaf costs 1 as a left operand and 0 as a right one. For
// a + b this gives 1 and 0, so 1; for (a + b) * (c + d) both sides need 1, so the result is 2.
uint16_t need(TNODE* n, bool left) {
  // Recursion follows the depth of the tree, so when dp_low reports, the same call is repeated
  // through dp_deeper. The test comes first, before any work on the node.
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return need(n, left); });
  if (!n->t_left) return left ? 1 : 0;
  uint16_t l = need(n->t_left, true);
  uint16_t r = n->t_right ? need(n->t_right, false) : 0;
  uint16_t result = l > r ? l : r;
  // With equal needs one side's result must be held while the other is computed, which costs one
  // more register. A comma drops its left value, so it is exempt.
  if (l == r && n->t_op != tCOMMA) result = static_cast<uint16_t>(l + 1);
  switch (n->t_op) {
    case tASSIGN: case tINIT: case tAINIT: case tCOMP: case tRETURN:
      n->t_flags |= H_RIGHT_FIRST;
      break;
    case tARG:
      if (n->t_right) n->t_flags |= H_RIGHT_FIRST;
      break;
    case tCALL:
      if (n->t_right) n->t_flags |= H_RIGHT_FIRST;
      break;
    case tPLUS: {
      bool lng = (n->t_type.td_type & (TW_LONG | TW_BASIC)) == (TW_LONG | BT_INT);
      bool mul = n->t_left->t_op == tMUL || (n->t_right && n->t_right->t_op == tMUL);
      // A sum that is not a long int and has a multiplication directly below it keeps its flags.
      // Otherwise, if the right side needs at least as much as the left, pointer sums go right
      // first and other sums lose the flag.
      if ((lng || !mul) && r >= l) {
        if (pointer(n->t_type)) n->t_flags |= H_RIGHT_FIRST;
        else n->t_flags &= ~H_RIGHT_FIRST;
      }
      break;
    }
    case tANDAND: case tOROR:
      // Two negations turn a value into a truth value: 5 becomes 0, then 1. l and r were taken
      // earlier, so the added nodes do not count in the returned need.
      if (!truth_value(n->t_left)) n->t_left = not_node(not_node(n->t_left));
      if (n->t_right && !truth_value(n->t_right)) n->t_right = not_node(not_node(n->t_right));
      break;
    default:
      break;
  }
  return result;
}

// Returns -1 for 0 and for values with more than one bit set; 8 gives 3. The unsigned copy lets
// the loop end even when the sign bit is the one that is set.
int log2_of(int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  if (u == 0 || (u & (u - 1))) return -1;
  int b = 0;
  while (u >>= 1) ++b;
  return b;
}

bool is_arg_node(const TNODE* c) { return c->t_op == tARG; }

// Whether child c (right operand when right) of p is wrapped in a conversion
// to the target type t.
TNODE* convert_child(TNODE* c, TNODE* p, bool right) {
  // Works in three steps: choose the target type t, decide from both types whether to convert,
  // then let the operator overrule that. The result is c or a new node above it, so the caller
  // must store it back into the parent.
  if (!c) return c;
  int op = p->t_op;
  if (is_call(op)) return c;
  if (op == tARG && right) return c;
  TDESC t = p->t_type;
  if (op == tNOT || is_comparison(op)) {
    // The parent's own type is the type of the truth value and says nothing about the operands. A
    // derived operand is therefore measured against its own type without the circular bit, and
    // others against the common arithmetic type.
    if (derived(c->t_type)) {
      t.td_type = c->t_type.td_type;
      t.td_decl = c->t_type.td_decl;
      t.td_mem = c->t_type.td_mem & ~MW_CIRC;
    } else {
      t.td_type = ex_arith_type(p);
      t.td_mem = 0;
      t.td_decl = 0;
    }
    ty_set_class(&t, 0, t.td_mem);
  } else if (op == tMUL) {
    // A multiplication by a power of two becomes a shift in place: x * 8 turns into x << 3, with
    // the constant and the parent's operator both changed.
    if (right && basic(p->t_type) == BT_INT && !derived(p->t_type) && c->t_op == tICON) {
      int b = log2_of(c->t_value.ival);
      if (b >= 0) {
        c->t_value.ival = b;
        p->t_op = tSHL;
      }
    }
  } else if ((op == tSHL || op == tSHR) && right && td_width(p->t_type) != 8) {
    // A shift count is measured against unsigned char rather than the type of the shifted value,
    // unless that value is 8 bits wide.
    t = TDESC{BT_CHAR | TW_UNSIGNED, 0, 0, 0};
    ty_set_class(&t, 0, 0);
  }
  // The operator is read again because the multiplication may just have become a shift.
  op = p->t_op;
  bool conv = false;
  bool c_derived = derived(c->t_type);
  uint32_t cb = basic(c->t_type);
  bool c_float = !c_derived && (cb == BT_FLOAT || cb == BT_DOUBLE);
  bool c_accum = !c_derived && cb == BT_FRACT && (c->t_type.td_type & TW_LONG);
  bool c_fract = !c_derived && cb == BT_FRACT && !(c->t_type.td_type & TW_LONG);
  bool exempt_op = op == tDIV || op == tMUL || is_call(op);
  int tw = td_width(t), cw = td_width(c->t_type);
  if (!derived(t)) {
    switch (basic(t)) {
      case BT_NOTYPE: break;
      case BT_FLOAT: case BT_DOUBLE: case BT_BIT:
        conv = c_derived || cb != basic(t);
        break;
      case BT_FRACT:
        if (c_float) conv = true;
        else if ((tw == 64 || cw == 64) && tw != cw) conv = true;
        else if (!c_derived && (cb == BT_INT || cb == BT_CHAR) && !is_arg_node(c) && !exempt_op) {
          // The conversion is still requested after the error, so that the tree stays consistently
          // typed.
          er_report(ER_ERROR | MSG_CONVERSION_BETWEEN_FRACT_TYPES);
          conv = true;
        }
        break;
      case BT_PACKHW: case BT_PACKB:
        if (cb != basic(t) && !((op == tLREF || op == tREF) && (cb == BT_STRUCT || cb == BT_UNION)))
          er_report(ER_ERROR | MSG_NO_CONVERSIONS_ALLOWED_PACKED);
        break;
      default:
        if (c_float || c_accum) {
          conv = true;
        } else if (c_fract && !is_arg_node(c) && !exempt_op) {
          er_report(ER_ERROR | MSG_CONVERSION_BETWEEN_FRACT_TYPES);
          conv = true;
        }
        if ((p->t_type.td_type & TW_SAT) && td_width(p->t_type) < cw) conv = true;
        break;
    }
  } else if (pointer(t) && ((t.td_mem ^ c->t_type.td_mem) & MW_CIRC)) {
    // A name is converted when only one of the two pointer types is circular; a call result on the
    // right is an error as well.
    if (c->t_op == tNAME) conv = true;
    if (c->t_op == tCALL && right) {
      conv = true;
      er_report(ER_ERROR | MSG_ASSIGNMENT_CIRCULAR_OBJECT_CIRCULAR, "non-", "");
      er_report(ER_INFO | MSG_USE_INITCIRC_VOID_INT);
    }
  }
  switch (op) {
    case tASSIGN: case tINIT: case tCOMP: case tRETURN:
      // The left operand is the destination, and a conversion above it would leave nothing to
      // store into.
      if (!right) conv = false;
      break;
    case tUMINUS: case tCOMPL: case tNOT:
      if (right) conv = false;
      break;
    case tPLUS: case tMINUS:
      // In pointer arithmetic the operands rightly differ in type from the result.
      if (derived(p->t_type)) conv = false;
      break;
    case tARG: {
      bool pd = derived(p->t_type);
      int pbytes = td_width(p->t_type) / 8, cbytes = cw / 8;
      // Arguments are converted when size or derivation differs. Below 4 bytes a different
      // signedness is enough: a signed char for an unsigned char is converted, a 4-byte int for an
      // unsigned int is not.
      if (pd != c_derived) conv = true;
      else if (!pd && pbytes != cbytes) conv = true;
      else if (!pd && pbytes < 4 && ((p->t_type.td_type ^ c->t_type.td_type) & TW_UNSIGNED)) conv = true;
      break;
    }
    case tPOST: case tMOD: case tSHL: case tSHR: case tAND: case tOR: case tXOR: case tMUL: case tDIV:
      break;
    default:
      if (is_comparison(op)) {
        if ((c->t_type.td_mem ^ p->t_type.td_mem) & MW_CIRC) conv = true;
        break;
      }
      // Relies on the compound assignments being numbered from EX_COMPOUND upwards.
      if (op >= EX_COMPOUND) break;  // compound assignments keep the decision
      conv = false;
      break;
  }
  if (!conv) return c;
  TNODE* n = ex_new_node(tCONV, c, nullptr);
  n->t_type = t;
  return n;
}

void convert_tree(TNODE* n) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { convert_tree(n); });
  if (!n) return;
  if (is_comparison(n->t_op) && n->t_left &&
      (basic(n->t_left->t_type) == BT_PACKB || basic(n->t_left->t_type) == BT_PACKHW) && !derived(n->t_left->t_type))
    n->t_type.td_type = n->t_left->t_type.td_type;
  if (n->t_left) {
    // Children are finished before they are wrapped, so a new conversion node is not visited
    // again. The left side goes first because handling the right one may change this node from
    // tMUL to tSHL.
    convert_tree(n->t_left);
    n->t_left = convert_child(n->t_left, n, false);
    if (n->t_right) {
      convert_tree(n->t_right);
      n->t_right = convert_child(n->t_right, n, true);
    }
  }
}

void mark_all(TNODE* n) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { mark_all(n); });
  if (!n) return;
  n->t_flags |= H_NOHINT;
  mark_all(n->t_left);
  // A node without a left operand counts as a leaf and its right link is not followed, as in the
  // other walks here.
  if (n->t_left) mark_all(n->t_right);
}

void clear_conv_chain(TNODE* c) {
  for (; c && c->t_op == tCONV; c = c->t_left) c->t_flags &= ~(H_100 | H_200);
}

void set_200(TNODE* n) { n->t_flags = (n->t_flags & ~H_100) | H_200; }

// Returns 0 for a value with no constant form, 1 for a number and 2 for an address. In *(&a + 4)
// the operands give 2 and 1; the sum 3 marks the tPLUS with H_200 and returns 2.
int hint(TNODE* n, TNODE* parent) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return hint(n, parent); });
  // The right result starts at 1 so that an address below a unary node also adds up to 3.
  int lr = 0, rr = 1;
  if (n->t_left) {
    lr = hint(n->t_left, n);
    if (n->t_right) rr = hint(n->t_right, n);
  }
  int op = n->t_op;
  SYMENT* s = is_symbol_leaf(op) || op == tLREF || op == tADDR ? n->t_value.sym : nullptr;
  if (op == tLREF || op == tADDR) s = n->t_left && is_symbol_leaf(n->t_left->t_op) ? n->t_left->t_value.sym : nullptr;
  if (op == tVARDEST || op == tLREF) n->t_flags |= H_8;
  if (op == tVARDEST || op == tLREF || op == tNAME) {
    bool vol = s && ex_volatile_object(s);
    if (vol || (n->t_type.td_mem & MW_CIRC)) n->t_flags |= H_4 | H_8;
  }
  if ((op == tVARDEST || op == tLREF || op == tNAME || op == tADDR) && s && (s->se_type.td_decl & 3) == DL_FUNC)
    n->t_flags |= H_8;
  if (op == tCOMP && n->t_left && n->t_left->t_op == tVARDEST) {
    SYMENT* v = n->t_left->t_value.sym;
    uint8_t c = v ? v->se_class & 7 : 0;
    if (c == SC_AUTO || c == SC_REGISTER) n->t_left->t_flags |= H_4;
  }
  if (op == tARG || is_comparison(op) || op == tCOLON) n->t_flags |= H_8;
  if (op == tICON) {
    n->t_flags |= H_8;
    int32_t v = n->t_value.ival;
    if (parent && is_comparison(parent->t_op)) {
      // Constants in comparisons keep H_8 from 0 to 511 if unsigned and from -256 to 255 if
      // signed, so 300 keeps it only in an unsigned comparison.
      bool uns = (ex_arith_type(parent) & TW_UNSIGNED) != 0;
      if (uns ? (v < 0 || v > 511) : (v < -256 || v > 255)) n->t_flags &= ~H_8;
    }
    if (parent && (parent->t_op == tASSIGN) && parent->t_left && parent->t_left->t_op == tLREF) n->t_flags &= ~H_8;
  }
  if (op == tPLUS && pointer(n->t_type) && parent && (parent->t_op == tREF || parent->t_op == tLREF) &&
      n->t_right && n->t_right->t_op == tICON && n->t_right->t_value.ival >= -512 && n->t_right->t_value.ival <= 511)
    n->t_flags |= H_8;
  if ((op == tASSIGN || op == tINIT) && pointer(n->t_type) && n->t_left && n->t_left->t_op == tVARDEST &&
      n->t_left->t_value.sym && n->t_left->t_value.sym->se_lvar) {
    // A pointer variable filled from anything but another local variable gets H_4.
    TNODE* r = n->t_right;
    bool local_copy = r && r->t_op == tNAME && r->t_value.sym && r->t_value.sym->se_lvar;
    if (!local_copy) n->t_left->t_flags |= H_4;
  }
  if (is_deref(op)) {
    if (lr && rr) {
      if (lr == 2 && n->t_left && n->t_left->t_op == tICON) set_200(n->t_left);
      if (lr + rr == 3) set_200(n);
      else n->t_flags = (n->t_flags & ~H_200) | H_100;
    }
    // What is loaded from memory is not a constant, even when its address is.
    return 0;
  }
  if (op == tICON || op == tFCON || op == tSTRING) return pointer(n->t_type) ? 2 : 1;
  if (op == tADDR) {
    TNODE* l = n->t_left;
    if (l && l->t_op == tVARDEST && l->t_value.sym && (l->t_value.sym->se_class & SC_PARAM)) return 0;
    set_200(n);
    return 2;
  }
  if (op == tCONV || op == tPLUS) {
    if (lr && rr) {
      if (lr + rr == 3) {
        set_200(n);
        return 2;
      }
      n->t_flags &= ~(H_100 | H_200);
      return 1;
    }
    return 0;
  }
  if (op == tMINUS) return 0;
  // Any other operator ends the constant chain, so marks on conversions directly below it are
  // withdrawn.
  if (n->t_left && lr) clear_conv_chain(n->t_left);
  if (n->t_left && n->t_right && rr) clear_conv_chain(n->t_right);
  return 0;
}

}  // namespace

int tif_label_tree(FNODE* f) {
  if (tif_pending_loop) {
    FNODE* first = tif_pending_loop;
    // The pending loop is cleared before the hook runs, so it is handed over once. This happens
    // even when f is null or has no tree.
    tif_pending_loop = nullptr;
    if (tif_loop_rewrite_hook) tif_loop_rewrite_hook(first);
  }
  if (!f || !f->f_tree.tree) return 0;
  return need(f->f_tree.tree, false);
}

void tif_convert_tree(FNODE* f) {
  if (!f) return;
  // Set first so that errors from convert_child carry the line of this statement.
  er_statement_line = f->f_line;
  TNODE* t = f->f_tree.tree;
  if (!t) return;
  convert_tree(t);
  // Hints come after the conversions because hint also marks the new tCONV nodes. The root is
  // passed as its own parent.
  if (drv_o_word & O_C) hint(t, t);
  else mark_all(t);
}

int tif_same_circ(const TNODE* a, const TNODE* b) {
  return ((a->t_type.td_mem ^ b->t_type.td_mem) & MW_CIRC) == 0;
}
