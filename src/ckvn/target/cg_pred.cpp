// Predicates of the pattern rows: constant ranges, operand kinds, memory
// forms, types, options and CPU-defect switches.
#include "cg.h"
#include "drv.h"
#include "op_cse.h"
#include "opt.h"
#include "t_out.h"
#include "t_regdef.h"
#include "t_target.h"

namespace {

// Both ends are inclusive, so the ranges below can be read as the smallest and largest constant
// accepted.
bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
// A predicate that holds returns 2 through yes() or 1 through weak(), and one that fails returns
// 0. Predicates that call each other use the result only as a truth value, so the strength that
// counts is that of the outermost wrapper.
int yes(bool b) { return b ? 2 : 0; }
int weak(bool b) { return b ? 1 : 0; }

// RD_IMM_A is left out although gu_slot_operand can turn it into an absolute memory operand; a
// slot holding it counts as memory only if it is also flagged SS_ADDR.
bool is_mem_reg(int r) { return r == RD_MEM || r == RD_DS || r == RD_SS || r == RD_PD || r == RD_PD2; }
// A memory operand: a register-indirect slot, or one whose value is read
// from or written to a memory pseudo register.
bool is_mem(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  // Slot number 0 stands for an operand the node does not have, and it counts as not in memory.
  if (!s || !i) return false;
  return (s->ss_flags & SS_ADDR) || is_mem_reg(s->ss_reg_out) || is_mem_reg(s->ss_reg_in);
}

// The memory slot of a load or store: the result when it is in memory,
// else operand 1.
unsigned mem_slot(const snode* n) { return is_mem(n, n->sn_res) ? n->sn_res : n->sn_op1; }

const workreg* wreg(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  return s && i ? s->ss_wreg.get() : nullptr;
}

// The memory space of the object a slot reaches (4 near, 5-8 small data,
// 9 far, 3 code, 0 unknown).
int space_of(const snode* n, unsigned i) {
  TNODE* leaf = nullptr;
  // Only the kind and the leaf matter here, so the base's own record, which carries the offset, is
  // not asked for.
  int kind = rg_memory_base(wreg(n, i), nullptr, &leaf);
  if (kind == MB_STATIC && leaf && leaf->t_value.sym) return static_cast<int>(tif_outer_memory(leaf->t_value.sym) & MW_SPACE);
  // Only bits 14 to 27 decide; the top four bits and the low fourteen are ignored. 0xF0003FFC
  // masks to 0 and is near, while 0xF0004000 leaves 0x4000 and is far.
  if (kind == MB_CONST && leaf) return (static_cast<uint32_t>(leaf->t_value.ival) & 0x0FFFC000u) ? MS_FAR : MS_NEAR;
  const TNODE* t = cg_tree(n, i);
  // Through additions, subtractions and one dereference to the object.
  for (int depth = 0; t && depth < 8; ++depth) {
    // Only left operands are followed, for at most eight steps. A tree that has not reached a name
    // by then gives 0.
    if (t->t_op == tPLUS || t->t_op == tMINUS) t = t->t_left;
    else if (t->t_op == tREF || t->t_op == tLREF || t->t_op == tADDR) t = t->t_left;
    else break;
  }
  if (t && (t->t_op == tNAME || t->t_op == tVARDEST) && t->t_value.sym)
    return static_cast<int>(tif_outer_memory(t->t_value.sym) & MW_SPACE);
  // Unknown space is not small data, so such an object passes pt_res_not_small and can still count
  // as a one-bit object.
  return 0;
}

bool small_data(int space) { return space >= static_cast<int>(MS_A0) && space <= static_cast<int>(MS_A9); }

bool direct_symbol(const snode* n, unsigned i, SYMENT** sym = nullptr) {
  TNODE* leaf = nullptr;
  int kind = rg_memory_base(wreg(n, i), nullptr, &leaf);
  if (kind != MB_STATIC || !leaf || !leaf->t_value.sym) return false;
  // The symbol is written only on success, so a caller that needs to tell the cases apart must set
  // its variable to null first, as far_symbol and pt_store_const_bit do.
  if (sym) *sym = leaf->t_value.sym;
  return true;
}

// A leaf node without operands (a variable read or the load of a memory
// operand) reads the memory that its result's work register names.
bool leaf_load(const snode* n, unsigned i) {
  return i && i == n->sn_res && !n->sn_op1 && (n->sn_opr == tNAME || n->sn_opr == tADDR);
}

bool far_symbol(const snode* n, unsigned i) {
  SYMENT* s = nullptr;
  // A slot held in a plain register is refused even if its value came from a static symbol,
  // because then no memory is accessed. The leaf load is let through since its result slot may be
  // a register while its work register still names the memory read.
  if ((!is_mem(n, i) && !leaf_load(n, i)) || !direct_symbol(n, i, &s)) return false;
  // Code space is grouped with far space.
  uint32_t m = tif_outer_memory(s) & MW_SPACE;
  return m == static_cast<uint32_t>(MS_FAR) || m == static_cast<uint32_t>(MS_CODE);
}

// A one-bit object in small data is not counted here; with a width other than 32 it falls under
// the small-narrow predicates instead.
bool one_bit(const snode* n, unsigned i) { return gc_access_bits(n, i) == 1 && !small_data(space_of(n, i)); }

bool pointer_type(const snode* n, unsigned i) {
  const TNODE* t = cg_tree(n, i);
  // Arrays count as pointers.
  return t && ((t->t_type.td_decl & 3) == DL_PTR || (t->t_type.td_decl & 3) == DL_ARRAY);
}

bool defect(int k) { return tpragma_defect_flag(k) != 0; }
bool opt_s() { return (drv_o_word & O_S) != 0; }

int slot_class(const snode* n, unsigned i) { return i ? cg_slot_class(n, i) : -1; }

uint32_t basic(const snode* n) { return cg_type(n) & TW_BASIC; }


// Register exchanges between a node and its real successor are skipped, so that they do not hide a
// branch or return from the predicates that look ahead. The result is null at the end of the
// chain.
const snode* next_of(const snode* n) {
  const snode* s = n->sn_succ;
  while (s && s->sn_opr == OPR_REG_XCHG) s = s->sn_succ;
  return s;
}

}  // namespace

// ------------------------------------------------------------ constant ranges
int pt_op2_u4(snode* n) { return yes(in(gc_const_op2(n), 0, 15)); }
int pt_op1_u4(snode* n) { return yes(in(gc_const_op1(n), 0, 15)); }
int pt_op2_s4(snode* n) { return yes(in(gc_const_op2(n), -8, 7)); }
int pt_op2_s9(snode* n) { return yes(in(gc_const_op2(n), -256, 255)); }
int pt_op2_u9(snode* n) { return yes(in(gc_const_op2(n), 0, 511)); }
int pt_op1_s9(snode* n) { return yes(in(gc_const_op1(n), -256, 255)); }
int pt_op1_u16(snode* n) { return yes(in(gc_const_op1(n), 0, 65535)); }
int pt_op2_s16(snode* n) { return yes(in(gc_const_op2(n), -32768, 32767)); }
// The signed 16-bit range mirrored, for a constant that will be negated: 32768 becomes -32768 and
// fits, while -32768 would become 32768 and does not.
int pt_op2_s16_neg(snode* n) { return yes(in(gc_const_op2(n), -32767, 32768)); }
int pt_op2_low16_zero(snode* n) { return yes((gc_const_op2(n) & 0xffff) == 0); }
int pt_op2_pow2(snode* n) {
  // The sign test comes before the cast, so zero and negative constants are refused; this includes
  // 0x80000000, which is negative as an int32_t.
  int32_t c;
  return weak(cg_is_icon(n, n->sn_op2, &c) && c > 0 && gc_log2(static_cast<uint32_t>(c)) >= 0);
}

// ------------------------------------------------------------ memory operands
int pt_res_mem_op1_reg(snode* n) { return yes(is_mem(n, n->sn_res) && !is_mem(n, n->sn_op1)); }
// Together with pt_res_mem_op1_reg, pt_no_mem and pt_both_mem this splits nodes by which side is
// in memory, and exactly one of the four holds for a node.
int pt_op1_mem_res_reg(snode* n) { return yes(is_mem(n, n->sn_op1) && !is_mem(n, n->sn_res)); }
int pt_no_mem(snode* n) { return yes(!is_mem(n, n->sn_res) && !is_mem(n, n->sn_op1)); }
int pt_both_mem(snode* n) { return yes(is_mem(n, n->sn_res) && is_mem(n, n->sn_op1)); }
int pt_res_far_symbol(snode* n) { return weak(far_symbol(n, n->sn_res)); }
int pt_res_deref_wide(snode* n) {
  TNODE* leaf = nullptr;
  int kind = rg_memory_base(wreg(n, n->sn_res), nullptr, &leaf);
  // Same mask as in space_of: it holds for a constant address that space_of calls far. Symbols do
  // not pass, whatever their space.
  return yes(kind == MB_CONST && leaf && (static_cast<uint32_t>(leaf->t_value.ival) & 0x0FFFC000u));
}
int pt_res_far_bit(snode* n) { return yes(far_symbol(n, n->sn_res) && one_bit(n, n->sn_res)); }
// The value's home is a local in the frame: the load picks its form from
// the home's offset (far ones through the row's address register).
int pt_local_home(snode* n) {
  TNODE* leaf = nullptr;
  return weak(rg_memory_base(wreg(n, n->sn_res), nullptr, &leaf) == MB_LOCAL);
}
// The same test as pt_res_small_narrow2, but returning 1 instead of 2; a change to one condition
// belongs in both.
int pt_res_small_narrow(snode* n) {
  return weak(small_data(space_of(n, n->sn_res)) && gc_access_bits(n, n->sn_res) != 32);
}
int pt_res_small_narrow2(snode* n) {
  return yes(small_data(space_of(n, n->sn_res)) && gc_access_bits(n, n->sn_res) != 32);
}
int pt_op1_small_narrow(snode* n) {
  return yes(small_data(space_of(n, n->sn_op1)) && gc_access_bits(n, n->sn_op1) != 32);
}
int pt_op1_not_small_narrow(snode* n) { return yes(!pt_op1_small_narrow(n)); }
int pt_res_small2(snode* n) { return yes(small_data(space_of(n, n->sn_res))); }
int pt_res_not_small(snode* n) { return yes(!small_data(space_of(n, n->sn_res))); }
int pt_one_bit_object(snode* n) { return weak(one_bit(n, mem_slot(n))); }
int pt_not_one_bit_object(snode* n) { return yes(!one_bit(n, mem_slot(n))); }
// What remains after one-bit objects and narrow small data are taken out; a 32-bit store to small
// data still passes.
int pt_res_plain_store(snode* n) { return yes(!one_bit(n, mem_slot(n)) && !pt_res_small_narrow2(n)); }
int pt_single_bit_field(snode* n) {
  // The width comes from cg_field_width or, for a slot of bit-field type, from bits 8 to 15 of
  // t_bitpos: 0x0105 gives 1 and passes, 0x0305 gives 3 and does not.
  return yes(cg_field_width(n, n->sn_res) == 1 || (cg_tree(n, n->sn_res) && (cg_slot_type(n, n->sn_res) & TW_BITFIELD) &&
                                                  ((cg_tree(n, n->sn_res)->t_bitpos >> 8) & 0xff) == 1));
}
int pt_op1_frame_address(snode* n) { return weak(cg_reg(n, n->sn_op1) == RD_IMM_S); }
// The exact complement of pt_op1_frame_address, but returned with strength 2 instead of 1.
int pt_op1_not_frame_address(snode* n) { return weak(cg_reg(n, n->sn_op1) != RD_IMM_S); }
int pt_store_const_bit(snode* n) {
  if (defect(10) || !one_bit(n, mem_slot(n))) return 0;
  SYMENT* s = nullptr;
  direct_symbol(n, n->sn_res, &s);
  // Without a directly named symbol s stays null and the bit number is taken as 0, as it is for a
  // symbol without se_atobj. Otherwise se_value is the bit number, and 8 or more is refused.
  int bit = s && s->se_atobj ? s->se_value : 0;
  return yes(bit < 8);
}
int pt_block_copy_size(snode* n) {
  // Rounded up to whole bytes, so 17 bits count as 3.
  int bytes = (cg_bits(n, n->sn_op1) + 7) / 8;
  // A 2- or 4-byte aggregate aligned only to bytes (two or four chars) goes
  // through no register either: the block copy moves it too, as it moves a
  // one-byte aggregate (a char array of one element).
  bool unaligned = (bytes == 2 || bytes == 4) && cg_struct_align(n, n->sn_op1) < 2;
  // An array (a local one initialised from its constant image) has no row
  // through a register: the block copy moves it whatever its size (two
  // halfword structures would otherwise take the outgoing-argument row).
  const TNODE* t = cg_tree(n, n->sn_res);
  // The array test looks at the result's tree, while size and alignment are taken from operand 1.
  const bool array = t && (t->t_type.td_decl & 3) == DL_ARRAY;
  // Of the sizes from 1 byte up, this leaves only 2- and 4-byte non-arrays aligned to at least 2
  // for the other rows.
  return yes(bytes == 1 || bytes == 3 || bytes > 4 || unaligned || array);
}

// ------------------------------------------------------------ leaves
int pt_true_weak(snode*) { return 1; }
int pt_const_or_addr_leaf(snode* n) {
  const TNODE* t = cg_tree(n, n->sn_res);
  // A tADDR leaf whose tree is a dereference is a load from that address, not the address itself,
  // so it must not match as a constant.
  bool deref = t && (t->t_op == tREF || t->t_op == tLREF);
  return yes((n->sn_opr == tADDR || n->sn_opr == tICON) && !deref);
}
int pt_frame_address(snode* n) {
  if (n->sn_opr != tADDR) return 0;
  const TNODE* t = cg_tree(n, n->sn_res);
  const TNODE* obj = t && t->t_op == tADDR ? t->t_left : nullptr;
  int c = obj && (obj->t_op == tNAME || obj->t_op == tVARDEST) && obj->t_value.sym ? obj->t_value.sym->se_class & 0x0f : 0;
  return yes(c == SC_AUTO || c == SC_REGISTER);
}
int pt_float_const(snode* n) { return yes(n->sn_opr == tFCON); }
int pt_marked_int_leaf(snode* n) {
  const sn_slot* s = sn_rec(n, n->sn_res);
  const workreg* w = s ? s->ss_wreg.get() : nullptr;
  // The mark is bit 0x80 in the flags of the expression node behind the result's work register. A
  // work register without such a node, or whose tree is not an integer constant, gives 0.
  return weak(w && w->wr_node && w->wr_node->tree && w->wr_node->tree->t_op == tICON && (w->wr_node->flags & 0x80));
}
int pt_struct_call_value(snode* n) {
  const TNODE* t = cg_tree(n, n->sn_op1);
  if (!t || (t->t_op != tCALL && t->t_op != tICALL)) return 0;
  uint32_t b = t->t_type.td_type & TW_BASIC;
  // The declarator bits must be clear as well, so that a call returning a pointer to a structure
  // is not taken for one returning the structure.
  return weak((t->t_type.td_decl & 3) == 0 && (b == BT_STRUCT || b == BT_UNION));
}

// ------------------------------------------------------------ types and neighbours
int pt_op1_pointer(snode* n) { return yes(pointer_type(n, n->sn_op1)); }
int pt_op12_pointer(snode* n) { return yes(pointer_type(n, n->sn_op1) || pointer_type(n, n->sn_op2)); }
int pt_cond_for_branch(snode* n) {
  const snode* b = next_of(n);
  if (!b || (b->sn_opr != OPR_BRANCH_TRUE && b->sn_opr != OPR_BRANCH_FALSE) || !n->sn_res) return 0;
  const sn_slot* s = sn_rec(b, b->sn_op1);
  // The branch must test this very result and be its last reader. Otherwise the truth value is
  // still needed afterwards, and folding the comparison into the branch would lose it.
  return yes(b->sn_op1 == n->sn_res && s && (s->ss_flags & SS_LAST));
}
int pt_before_return(snode* n) {
  const snode* b = next_of(n);
  return yes(b && b->sn_opr == tRETURN);
}
int pt_fpu(snode*) { return yes(tgt_fpu != 0); }
int pt_no_fpu(snode*) { return yes(tgt_fpu == 0); }
int pt_no_fpu_divbug(snode*) { return yes(tgt_fpu == 0 && defect(4)); }
// Class 10 is the short fract and 11 the plain one, as gu_leaf_operand assigns them.
int pt_both_sfract(snode* n) { return yes(slot_class(n, n->sn_op1) == 10 && slot_class(n, n->sn_op2) == 10); }
// The complement of pt_opt_speed: both read the O_S bit, and exactly one of them holds.
int pt_opt_size(snode*) { return yes(!opt_s()); }
int pt_opt_speed(snode*) { return yes(opt_s()); }
int pt_divbug(snode*) { return yes(defect(4)); }
int pt_sat(snode* n) { return weak(cg_sat(n)); }

// ------------------------------------------------------------ addition and subtraction
int pt_add_const16(snode* n) {
  uint32_t t = cg_type(n);
  // Saturating sums and those of class 10 are refused even when the constant fits 16 signed bits.
  return yes(!(t & TW_SAT) && rd_type_class(t & 0x961f) != 10 && pt_op2_s16(n));
}
// With a zero low half the constant is carried by its upper half alone, as in 0x00050000. Zero
// passes too.
int pt_add_high(snode* n) { return yes(!cg_sat(n) && pt_op2_low16_zero(n)); }
// Saturation itself is not tested here; only the variant and the range -256 to 255 are.
int pt_add_sat_const(snode* n) { return yes(n->sn_variant != 10 && pt_op2_s9(n)); }
// The range is that of pt_op2_s16_neg because subtracting c amounts to adding -c.
int pt_sub_const16(snode* n) { return yes(!cg_sat(n) && n->sn_variant != 10 && pt_op2_s16_neg(n)); }
int pt_sub_high(snode* n) {
  // Negating as unsigned keeps INT32_MIN well defined: 0x80000000 negates to itself and passes.
  // 0x00030000 becomes 0xFFFD0000 and passes too.
  uint32_t neg = 0u - static_cast<uint32_t>(gc_const_op2(n));
  return yes(!cg_sat(n) && (neg & 0xffff) == 0);
}

// ------------------------------------------------------------ multiplication
int pt_packhw(snode* n) { return yes(basic(n) == BT_PACKHW); }
int pt_packb(snode* n) { return yes(basic(n) == BT_PACKB); }
int pt_packhw_sat_unsigned(snode* n) { return yes(basic(n) == BT_PACKHW && cg_sat(n) && cg_unsigned(n)); }
// A shift does not saturate: a _sat product by a power of two takes the
// multiply rows.
int pt_packed_pow2_lanes(snode* n) {
  int32_t c;
  if (cg_sat(n) || !cg_is_icon(n, n->sn_op2, &c)) return 0;
  uint32_t u = static_cast<uint32_t>(c);
  if (basic(n) == BT_PACKHW) {
    uint32_t lo = u & 0xffff;
    // Both halfwords must be the same power of two: 0x00040004 passes, 0x00040002 does not.
    return weak(lo == (u >> 16) && gc_log2(lo) >= 0);
  }
  uint32_t b = u & 0xff;
  // Every type other than BT_PACKHW is treated as four byte lanes. Multiplying the low byte by
  // 0x01010101 copies it into each lane, so 0x08080808 passes with b = 8.
  return weak(u == b * 0x01010101u && gc_log2(b) >= 0);
}

// ------------------------------------------------------------ comparisons
namespace {
bool lt_or_ge(const snode* n) { return n->sn_opr == tLT || n->sn_opr == tGE; }
}  // namespace
int pt_lt_or_ge(snode* n) { return yes(lt_or_ge(n)); }
int pt_cmp_branch_const(snode* n) {
  int32_t c = gc_const_op2(n);
  // tLT and tGE use the constant as it is; the other orderings need c + 1, since x <= 6 is x < 7.
  // Their range is therefore shifted down by one: -9 to 6 becomes -8 to 7.
  return yes(pt_cond_for_branch(n) && (lt_or_ge(n) ? in(c, -8, 7) : in(c, -9, 6)));
}
int pt_cmp_branch_const_u(snode* n) {
  int32_t c = gc_const_op2(n);
  // The shifted range starts at 0 rather than -1: as an unsigned value -1 is the largest one, and
  // adding 1 would wrap it to 0.
  return yes(pt_cond_for_branch(n) && (lt_or_ge(n) ? in(c, 0, 15) : in(c, 0, 14)));
}
int pt_cmp_d15_const(snode* n) {
  int32_t c = gc_const_op2(n);
  // Only tLT and tLE can match; tGE and tGT give 0 whatever the constant. The tLE range is shifted
  // by one as in pt_cmp_branch_const.
  return yes((n->sn_opr == tLT && in(c, -8, 7)) || (n->sn_opr == tLE && in(c, -9, 6)));
}
int pt_cmp_d15_const_u(snode* n) {
  int32_t c = gc_const_op2(n);
  return yes((n->sn_opr == tLT && in(c, 0, 15)) || (n->sn_opr == tLE && in(c, 0, 14)));
}
int pt_cmp_const9(snode* n) {
  int32_t c = gc_const_op2(n);
  // For the shifted orderings -257 to 254 becomes -256 to 255 after adding 1, the signed 9-bit
  // range.
  return yes(lt_or_ge(n) ? in(c, -256, 255) : in(c, -257, 254));
}
int pt_cmp_const9_u(snode* n) {
  int32_t c = gc_const_op2(n);
  // Here 510 is the last constant whose successor, 511, still fits nine unsigned bits.
  return yes(lt_or_ge(n) ? in(c, 0, 511) : in(c, 0, 510));
}
// Equality needs no adjusted constant, so the plain range -8 to 7 applies.
int pt_eq_branch_const(snode* n) { return yes(pt_cond_for_branch(n) && pt_op2_s4(n)); }

// ------------------------------------------------------------ conversions
namespace {
// The type converted from is read from operand 1's slot, not from the node's own type.
uint32_t src_basic(const snode* n) { return cg_slot_type(n, n->sn_op1) & TW_BASIC; }
bool src_float(const snode* n) { return src_basic(n) == BT_FLOAT; }
bool src_double(const snode* n) { return src_basic(n) == BT_DOUBLE; }
bool src_fract(const snode* n) { return src_basic(n) == BT_FRACT; }
}  // namespace
int pt_src_float(snode* n) { return weak(src_float(n)); }
int pt_src_double(snode* n) { return weak(src_double(n)); }
int pt_src_fract(snode* n) { return weak(src_fract(n)); }
int pt_src_float_no_fpu(snode* n) { return weak(src_float(n) && !tgt_fpu); }
int pt_src_float_fpu(snode* n) { return weak(src_float(n) && tgt_fpu); }
int pt_src_fract_fpu(snode* n) { return weak(src_fract(n) && tgt_fpu); }
int pt_opt_speed2(snode*) { return yes(opt_s()); }
int pt_size_src_fract(snode* n) { return weak(!opt_s() && src_fract(n)); }
int pt_size_src_float(snode* n) { return weak(!opt_s() && src_float(n)); }
int pt_speed_src_float(snode* n) { return weak(opt_s() && src_float(n)); }
// A width of 0 means that operand 1 is not a bit-field.
int pt_src_bitfield(snode* n) { return yes(cg_field_width(n, n->sn_op1) != 0); }

// ------------------------------------------------------------ division
int pt_div_pow2(snode* n) { return weak(pt_op2_pow2(n) && gc_const_op2(n) != INT32_MIN); }
int pt_both_fract(snode* n) {
  int a = slot_class(n, n->sn_op1), b = slot_class(n, n->sn_op2);
  // The two classes may be mixed, unlike in pt_both_sfract, which wants class 10 on both sides.
  return weak((a == 10 || a == 11) && (b == 10 || b == 11));
}
int pt_both_fract_divbug(snode* n) { return weak(pt_both_fract(n) && defect(4)); }
// Only the divisor is examined, so whatever pt_both_fract accepts passes here as well; the
// stricter test has to be tried first where the two should lead to different rows.
int pt_op2_fract(snode* n) {
  int b = slot_class(n, n->sn_op2);
  return weak(b == 10 || b == 11);
}
int pt_op2_fract_divbug(snode* n) { return weak(pt_op2_fract(n) && defect(4)); }

// ------------------------------------------------------------ intrinsics
int pt_op1_dead(snode* n) { return yes(n->sn_op1 && cg_dead(n, n->sn_op1)); }
// The exact complement of pt_op1_dead: a node without operand 1 counts as live.
int pt_op1_live(snode* n) { return yes(!(n->sn_op1 && cg_dead(n, n->sn_op1))); }
