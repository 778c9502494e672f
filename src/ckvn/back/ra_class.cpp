// Type classes (the variants of the row table) of nodes, operands and trees.
#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "ra.h"
#include "syment.h"
#include "t_regdef.h"
#include "tree.h"

namespace {

unsigned default_result_slot(const snode* n) {
  if (n->sn_opr == tCONV || n->sn_opr == OPR_SWITCH || n->sn_opr == tNOT) return n->sn_op1;
  // An exchange node's result is its operand; its rows are variant 0's
  // whatever the value's type.
  if (n->sn_opr == OPR_REG_XCHG) return 0;
  return n->sn_res;
}

bool is_compare(const TNODE* t) { return t->t_op >= 97 && t->t_op <= 102; }
bool is_pointer(const TNODE* t) { return (t->t_type.td_decl & 3) == DL_PTR; }

// Tree of a work register's value link (its operand for a converted value).
const TNODE* value_tree(const workreg* w) {
  if (!w || !w->wr_node || !w->wr_node->tree) return nullptr;
  const TNODE* t = w->wr_node->tree;
  if ((w->wr_flags & WR_CONVERTED) && t->t_left) t = t->t_left;
  return t;
}

const SYMENT* param_symbol(const workreg* w) {
  return w && !w->wr_node && w->wr_home_slot ? static_cast<const SYMENT*>(w->wr_tree) : nullptr;
}

int symbol_class(const SYMENT* s) {
  if ((s->se_type.td_decl & 3) == DL_PTR) return rd_pointer_class(s->se_type.td_mem);
  return rd_type_class(s->se_type.td_type);
}

// The tree a node was made from, for nodes of expressions.
const TNODE* source_tree(const snode* n) {
  if (n->sn_opr < 128 || n->sn_opr == OPR_MADD || n->sn_opr == OPR_MSUB || n->sn_opr == OPR_SCALED_ADD)
    return static_cast<const TNODE*>(n->sn_src);
  return nullptr;
}

}  // namespace

unsigned (*rg_result_slot_hook)(const snode* node) = default_result_slot;

int rg_tree_class(const TNODE* t) {
  if (!t) {
    er_report(ER_INTERNAL | MSG_SYMBOL_NOT_FOUND_BACK);
    return 0;
  }
  // A comparison is chosen by the type it compares (its own type is int),
  // the common type of its two operands, which the tree leaves
  // unconverted: a pointer on either side, else double, else float, else
  // unsigned int when either side is, else int (chars, shorts and the int
  // value of a comparison promote to int); other kinds (the fractional and
  // packed types) by the left side.  A bit-field counts as the type of its
  // unit in the usual conversions (ex_arith_type): an unsigned field in an
  // int unit is unsigned int, every other field int, as a constant compared
  // with it is converted.
  if (is_compare(t) && t->t_left) {
    auto operand_class = [](const TNODE* x) {
      if (!x) return 4;
      if (is_compare(x)) return 4;
      const int c = rg_tree_class(x);
      if (c == 6) return (x->t_type.td_type & (TW_BASIC | TW_SHORT | TW_UNSIGNED)) == (BT_INT | TW_UNSIGNED) ? 5 : 4;
      return c <= 3 ? 4 : c;
    };
    const int l = operand_class(t->t_left), r = operand_class(t->t_right);
    if (l == 13 || l == 14) return l;
    if (r == 13 || r == 14) return r;
    if (l == 9 || r == 9) return 9;
    if (l == 8 || r == 8) return 8;
    if ((l == 4 || l == 5) && (r == 4 || r == 5)) return l == 5 || r == 5 ? 5 : 4;
    return l;
  }
  if (is_pointer(t)) return rd_pointer_class(t->t_type.td_mem);
  if ((t->t_type.td_decl & 3) == DL_ARRAY) return 15;
  return rd_type_class(t->t_type.td_type);
}

int rg_wreg_retyped(const workreg* w) {
  const TNODE* t = value_tree(w);
  if (!t) return 1;
  const uint32_t tw = t->t_type.td_type;
  if (is_pointer(t))
    return (w->wr_flags & (WR_FLOAT | WR_FIXED | WR_SIGNED)) || w->wr_bitwidth ||
           td_width(t->t_type) != w->wr_bits;
  const uint32_t bt = tw_basic(tw);
  const bool fl = bt == BT_FLOAT || bt == BT_DOUBLE;
  const bool fx = bt == BT_FRACT;
  const bool uns = tw & TW_UNSIGNED;
  const bool sg = w->wr_flags & WR_SIGNED;
  if (fl != !!(w->wr_flags & WR_FLOAT) || fx != !!(w->wr_flags & WR_FIXED) || uns == sg ||
      (w->wr_bitwidth != 0) != !!(tw & TW_BITFIELD))
    return 1;
  if (bt == BT_STRUCT || bt == BT_UNION || (t->t_type.td_decl & 3) == DL_ARRAY) return 0;
  return td_width(t->t_type) == w->wr_bits ? 0 : 1;
}

int32_t rg_held_constant(const workreg* w, int32_t v) {
  if (!w || !w->wr_bitwidth || w->wr_bitwidth != w->wr_bits || w->wr_bits >= 32) return v;
  return cut_to_width(v, w->wr_bits, (w->wr_flags & WR_SIGNED) != 0);
}

int rg_operand_class(unsigned i, snode* n) {
  const sn_slot* r = sn_rec(n, i);
  const workreg* w = r ? r->ss_wreg.get() : nullptr;
  if (!w) {
    er_report(ER_INTERNAL | MSG_SYMBOL_NOT_FOUND_BACK);
    return 0;
  }
  const TNODE* t = value_tree(w);
  if (!t) {
    if (const SYMENT* s = param_symbol(w)) return symbol_class(s);
  } else {
    const TNODE* v = w->wr_node->tree;
    if (is_pointer(t)) return rd_pointer_class(t->t_type.td_mem);
    const uint32_t vb = tw_basic(v->t_type.td_type);
    if (((vb == BT_STRUCT || vb == BT_UNION) && !v->t_type.td_decl) || (t->t_type.td_decl & 3) == DL_ARRAY)
      return rg_tree_class(v);
    if (!rg_wreg_retyped(w)) return rd_type_class(t->t_type.td_type);
  }
  uint32_t word = 0;
  if (w->wr_flags & WR_FLOAT) {
    word = w->wr_bits == 32 ? BT_FLOAT : w->wr_bits == 64 ? BT_DOUBLE : (BT_DOUBLE | TW_LONG);
  } else if (w->wr_flags & WR_FIXED) {
    word = w->wr_bits == 64 ? (BT_FRACT | TW_LONG) : w->wr_bits == 16 ? (BT_FRACT | TW_SHORT) : BT_FRACT;
  } else {
    switch (w->wr_bits) {
      case 32: word = BT_INT; break;
      case 16: word = BT_INT | TW_SHORT; break;
      case 8: word = BT_CHAR; break;
      // A condition value: its class is that of the bit-field members
      // (the marker word alone names no type class).
      case 2: return 6;
      case 1:
        // A value converted to a one-bit field is that field's 0 or 1 (-1
        // when signed), not a _bit's truth value.
        word = w->wr_bitwidth == 1 ? BT_INT : BT_BIT;
        break;
      default:
        // A value converted to the width of the bit-field it is stored in.
        if (w->wr_bitwidth == w->wr_bits) {
          word = BT_INT;
          break;
        }
        er_report(ER_INTERNAL | MSG_SYMBOL_NOT_FOUND_BACK);
        return 0;
    }
  }
  if (!(w->wr_flags & WR_SIGNED)) word |= TW_UNSIGNED;
  if (t) word |= t->t_type.td_type & TW_CVR;
  if (w->wr_bitwidth) word |= TW_BITFIELD;
  return rd_type_class(word);
}

int rg_node_class(snode* n) {
  const unsigned i = rg_result_slot_hook(n);
  if (i == 0) return 0;
  const sn_slot* r = sn_rec(n, i);
  if (!r || !r->ss_wreg) {
    er_report(ER_INTERNAL | MSG_SYMBOL_NOT_FOUND_BACK);
    return 0;
  }
  const workreg* w = r->ss_wreg;
  const TNODE* v = value_tree(w);
  if (!v) {
    if (const SYMENT* s = param_symbol(w)) return symbol_class(s);
    return rg_operand_class(i, n);
  }
  const TNODE* src = source_tree(n);
  if (src && (n->sn_opr == tLREF || n->sn_opr > 172 || (r->ss_flags & SS_ADDR)))
    return rg_tree_class(src);
  if (!is_compare(v)) return rg_wreg_retyped(w) ? rg_operand_class(i, n) : rg_tree_class(v);
  if ((r->ss_flags & SS_WRITE) && n->sn_opr != OPR_MOVE && n->sn_opr != 103 && n->sn_opr != tCONV)
    return rg_tree_class(v);
  return rg_operand_class(i, n);
}

int rg_node_variant(snode* n) { return rg_node_class(n); }
