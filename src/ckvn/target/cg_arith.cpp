// Addition, subtraction, multiplication and multiply-accumulate for every
// type class: integers, saturating integers, fractional types, _accum,
// packed types, pointers, circular pointers, float and double.
#include "cg.h"
#include "er.h"
#include "t_out.h"
#include "t_regdef.h"

namespace {

bool same1(const snode* n) { return cg_reg(n, n->sn_res) && cg_reg(n, n->sn_res) == cg_reg(n, n->sn_op1); }
bool same2(const snode* n) { return cg_reg(n, n->sn_res) && cg_reg(n, n->sn_res) == cg_reg(n, n->sn_op2); }
bool small(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
int32_t neg(int32_t v) { return static_cast<int32_t>(0u - static_cast<uint32_t>(v)); }
bool packb(const snode* n) { return (cg_type(n) & TW_BASIC) == BT_PACKB; }

void accum_sat_warning(const snode* n, char op) {
  if (cg_sat(n)) er_report(ER_WARNING | MSG_SAT_IGNORED_OPERATOR_TYPE, op);
}

// Packed add and subtract by _sat, unsigned and _packb; 0 stands for the
// combinations the instruction set lacks.
int packed_mnemonic(const snode* n, bool add) {
  bool sat = cg_sat(n), uns = cg_unsigned(n), b = packb(n);
  if (!sat) return add ? (b ? I_add_b : I_add_h) : (b ? I_sub_b : I_sub_h);
  if (b) return 0;
  if (uns) return add ? I_adds_hu : I_subs_hu;
  return add ? I_adds_h : I_subs_h;
}

void packed(snode* n, bool add) {
  int mn = packed_mnemonic(n, add);
  if (!mn) {
    er_report(ER_ERROR | MSG_SAT_PACKB_ADD_SUBTRACT);
    gc_instr(n, I_ERROR, "");
    return;
  }
  gc_instr(n, mn, "r12");
}

int32_t shift_count(const snode* n) { return n->sn_opr == OPR_SCALED_ADD ? gc_const_op3(n) : 0; }

}  // namespace

// ------------------------------------------------------------ addition
void pg_add(snode* n) {
  bool sat = cg_sat(n);
  if (sat && cg_unsigned(n)) gc_instr(n, I_adds_u, "r12");
  else if (same1(n)) gc_instr(n, sat ? I_adds16 : I_add16, "r2");
  else if (same2(n)) gc_instr(n, sat ? I_adds16 : I_add16, "r1");
  else gc_instr(n, sat ? I_adds : I_add, "r12");
}

void pg_add_const16(snode* n) {
  if (same1(n) && small(gc_const_op2(n), -8, 7)) gc_instr(n, I_add16, "r2");
  else gc_instr(n, I_addi, "r12");
}

void pg_add_high(snode* n) { gc_instr(n, I_addih, "r1C", gc_const_op2(n) >> 16); }
void pg_add_sat_const(snode* n) { gc_instr(n, cg_unsigned(n) ? I_adds_u : I_adds, "r12"); }
void pg_add_packed(snode* n) { packed(n, true); }

void pg_add_accum(snode* n) {
  accum_sat_warning(n, '+');
  gc_instr(n, I_addx, "rl1l2l");
  gc_instr(n, I_addc, "rh1h2h");
}

// A circular pointer advances by a dummy circular load: a word, or a byte
// for a step of 1 and for a pointer to char, whose index may be odd where
// a word read would fault on its alignment.
static int circ_step_load(const snode* n, int32_t c) {
  const TNODE* t = cg_tree(n, n->sn_op1);
  const bool bytes = t && (t->t_type.td_decl >> 2) == 0 && (t->t_type.td_type & TW_BASIC) == BT_CHAR;
  return c == 1 || bytes ? I_ld_b : I_ld_w;
}

void pg_add_ptr_const(snode* n) {
  int32_t c = gc_const_op2(n);
  if (n->sn_variant == 14) {
    gc_instr(n, circ_step_load(n, c), "Rx1cC", gn_scratch_reg(n, '@'), c);
    return;
  }
  if (same1(n) && small(c, -8, 7)) gc_instr(n, I_add16_a, "r2");
  else gc_instr(n, I_lea, "r1*C", c);
}

void pg_add_ptr_high(snode* n) { gc_instr(n, I_addih_a, "r1C", gc_const_op2(n) >> 16); }
void pg_add_ptr_index(snode* n) { gc_instr(n, I_addsc_a, "r12C", shift_count(n)); }
void pg_add_index_ptr(snode* n) { gc_instr(n, I_addsc_a, "r21C", shift_count(n)); }
void pg_add_float(snode* n) { gc_instr(n, I_add_f, "r12"); }
void pg_add_float_call(snode*) { rt_call_helper(H_f_add); }
void pg_add_double_call(snode*) { rt_call_helper(H_d_add); }
void pg_add_circ_int(snode*) { rt_call_helper(H_rt_add_circ_int); }

// ------------------------------------------------------------ subtraction
void pg_sub(snode* n) {
  bool sat = cg_sat(n);
  if (sat && cg_unsigned(n)) gc_instr(n, I_subs_u, "r12");
  else if (same1(n)) gc_instr(n, sat ? I_subs16 : I_sub16, "r2");
  else gc_instr(n, sat ? I_subs : I_sub, "r12");
}

void pg_sub_const16(snode* n) {
  int32_t c = gc_const_op2(n);
  if (same1(n) && small(c, -7, 8)) gc_instr(n, I_add16, "rC", neg(c));
  else gc_instr(n, I_addi, "r1C", neg(c));
}

void pg_sub_high(snode* n) { gc_instr(n, I_addih, "r1C", neg(gc_const_op2(n)) >> 16); }

void pg_rsub_const(snode* n) {
  bool sat = cg_sat(n);
  gc_instr(n, sat ? (cg_unsigned(n) ? I_rsubs_u : I_rsubs) : I_rsub, "r21");
}

void pg_sub_packed(snode* n) { packed(n, false); }

void pg_sub_accum(snode* n) {
  accum_sat_warning(n, '-');
  gc_instr(n, I_subx, "rl1l2l");
  gc_instr(n, I_subc, "rh1h2h");
}

void pg_sub_ptr_const(snode* n) {
  int32_t c = gc_const_op2(n);
  if (n->sn_variant == 14) {
    gc_instr(n, circ_step_load(n, c), "Rx1cC", gn_scratch_reg(n, '@'), neg(c));
    return;
  }
  if (same1(n) && small(c, -7, 8)) gc_instr(n, I_add16_a, "rC", neg(c));
  else gc_instr(n, I_lea, "r1*C", neg(c));
}

void pg_sub_ptr_reg(snode* n) {
  int a = gn_scratch_reg(n, 'A');
  gc_instr(n, I_mov16_a, "R2", a);
  gc_instr(n, I_sub_a, "r1R", a);
}

void pg_ptr_diff(snode* n) {
  int a = gn_scratch_reg(n, 'A');
  gc_instr(n, I_sub_a, "R12", a);
  gc_instr(n, I_mov16_d, "rR", a);
}

void pg_circ_diff(snode* n) {
  int d = gn_scratch_reg(n, '@');
  int32_t label = cg_new_label();
  gc_instr(n, I_mov_d, "r1h");
  gc_instr(n, I_extr_u, "rrCC", 0, 16);
  gc_instr(n, I_mov_d, "R2h", d);
  gc_instr(n, I_extr_u, "RRCC", d, d, 0, 16);
  gc_instr(n, I_sub16, "rR", d);
  gc_instr(n, I_jgez16, "rL", label);
  gc_instr(n, I_mov_d, "R2h", d);
  gc_instr(n, I_extr_u, "RRCC", d, d, 16, 16);
  gc_instr(n, I_add16, "rR", d);
  gc_instr(nullptr, I_LABEL, "L", label);
}

void pg_sub_float(snode* n) { gc_instr(n, I_sub_f, "r12"); }
void pg_sub_float_call(snode*) { rt_call_helper(H_f_sub); }
void pg_sub_double_call(snode*) { rt_call_helper(H_d_sub); }
void pg_sub_circ_int(snode*) {
  gc_instr(nullptr, I_rsub, "RRC", RD_D0 + 4, RD_D0 + 4, 0);
  rt_call_helper(H_rt_add_circ_int);
}

// ------------------------------------------------------------ multiplication
void pg_mul(snode* n) {
  bool sat = cg_sat(n);
  if (sat) gc_instr(n, cg_unsigned(n) ? I_muls_u : I_muls, "r12");
  else if (cg_bits(n, n->sn_op1) == 16 && cg_bits(n, n->sn_op2) == 16 && cg_bits(n, n->sn_res) == 16)
    gc_instr(n, I_mul_q, "r1M2MC", 2, 2, 0);
  else if (same1(n)) gc_instr(n, I_mul16, "r2");
  else if (same2(n)) gc_instr(n, I_mul16, "r1");
  else gc_instr(n, I_mul, "r12");
}

void pg_mul_const9(snode* n) {
  gc_instr(n, cg_sat(n) ? (cg_unsigned(n) ? I_muls_u : I_muls) : I_mul, "r12");
}

void pg_mul_pow2(snode* n) {
  int k = gc_log2(static_cast<uint32_t>(gc_const_op2(n)));
  if (k <= 0) {
    cg_move_regs(n, cg_reg(n, n->sn_res), cg_reg(n, n->sn_op1), 32);
    return;
  }
  if (cg_sat(n)) gc_instr(n, I_shas, "r1C", k);
  else if (k < 8 && same1(n)) gc_instr(n, I_sha16, "rC", k);
  else gc_instr(n, I_sha, "r1C", k);
}

void pg_mul_packed_pow2(snode* n) {
  uint32_t c = static_cast<uint32_t>(gc_const_op2(n));
  bool uns = cg_unsigned(n);
  if (packb(n)) {
    // The whole word is shifted: the bits each byte pushes out at its top
    // land at the bottom of the byte above and are cleared again.
    int k = gc_log2(c & 0xff);
    if (k <= 0) return;
    gc_instr(n, uns ? I_sh : I_sha, "r1C", k);
    for (int lane = 8; lane < 32; lane += 8) gc_instr(n, I_insert, "rrCCC", 0, lane, k);
  } else {
    int k = gc_log2(c & 0xffff);
    if (k > 0) gc_instr(n, uns ? I_sh_h : I_sha_h, "r1C", k);
  }
}

void pg_mul_packhw(snode* n) {
  // The row gives the result the low register of a pair: mul.h writes both
  // lane products into the pair, the high register's lower halfword becomes
  // the result's upper lane.
  int e = cg_res_pair(n);
  int lo = cg_low(e), hi = cg_high(e);
  gc_instr(n, I_mul_h, "R12MC", e, 3, 0);
  if (cg_sat(n)) {
    int mn = cg_unsigned(n) ? I_sat_hu : I_sat_h;
    gc_instr(n, mn, "R", lo);
    gc_instr(n, mn, "R", hi);
  }
  gc_instr(n, I_insert, "RRRCC", lo, lo, hi, 16, 16);
}

// A _sat unsigned product: mul.h takes its halves as signed (0x8000 * 1
// would give 0xffff8000, saturated to 0xffff), so each lane is widened
// without sign and multiplied as a word; sat.hu then clamps it.  Operand 2
// goes first into the two scratch registers; operand 1 may share a register
// of the result pair, so the lane whose register does not hold it comes
// first.
void pg_mul_packhw_sat_unsigned(snode* n) {
  unsigned bl = cg_scratch(n, '@'), bh = gu_scratch_slot(n, '@', bl);
  int e = cg_res_pair(n);
  int lo = cg_low(e), hi = cg_high(e);
  gc_instr(n, I_extr_u, "O2CC", bl, 0, 16);
  gc_instr(n, I_sh, "O2C", bh, -16);
  auto lane = [n](int r, unsigned b, bool upper) {
    if (upper) gc_instr(n, I_sh, "R1C", r, -16);
    else gc_instr(n, I_extr_u, "R1CC", r, 0, 16);
    gc_instr(n, I_mul, "RRO", r, r, b);
    gc_instr(n, I_sat_hu, "RR", r, r);
  };
  bool high_first = cg_reg(n, n->sn_op1) == lo;
  lane(high_first ? hi : lo, high_first ? bh : bl, high_first);
  lane(high_first ? lo : hi, high_first ? bl : bh, !high_first);
  gc_instr(n, I_insert, "RRRCC", lo, lo, hi, 16, 16);
}

void pg_mul_packb_call(snode* n) {
  rt_call_helper(!cg_sat(n) ? H_rt_mul_packb : cg_unsigned(n) ? H_rt_mul_packbsu : H_rt_mul_packbs);
}
void pg_sqr_packb_call(snode* n) {
  rt_call_helper(!cg_sat(n) ? H_rt_sqr_packb : cg_unsigned(n) ? H_rt_sqr_packbsu : H_rt_sqr_packbs);
}

void pg_mul_sfract(snode* n) { gc_instr(n, I_mul_q, "r12C", 1); }

void pg_mul_fract(snode* n) {
  bool x1 = cg_slot_class(n, n->sn_op1) == 12, x2 = cg_slot_class(n, n->sn_op2) == 12;
  if (!x1 && !x2) {
    gc_instr(n, I_mul_q, "r12C", 1);
    return;
  }
  int e = cg_reg(n, n->sn_res);
  if (x1) {
    gc_instr(n, I_dextr, "1l1h1lC", 16);
    gc_instr(n, I_sha, "1h1hC", -16);
    gc_instr(n, I_mul, "R1l2", e);
    gc_instr(n, I_madd, "rR1h2", e);
  } else {
    gc_instr(n, I_dextr, "2l2h2lC", 16);
    gc_instr(n, I_sha, "2h2hC", -16);
    gc_instr(n, I_mul, "R2l1", e);
    gc_instr(n, I_madd, "rR2h1", e);
  }
}

void pg_mul_accum_call(snode* n) {
  accum_sat_warning(n, '*');
  rt_call_helper(H_rt_mul_lfr_lfr);
}

void pg_mul_float(snode* n) { gc_instr(n, I_mul_f, "r12"); }
void pg_mul_float_call(snode*) { rt_call_helper(H_f_mul); }
void pg_mul_double_call(snode*) { rt_call_helper(H_d_mul); }

// ------------------------------------------------------------ multiply-accumulate
void pg_mac(snode* n) {
  bool sub = n->sn_opr == OPR_MSUB, sat = cg_sat(n), uns = cg_unsigned(n);
  int mn = !sat ? (sub ? I_msub : I_madd) : uns ? (sub ? I_msubs_u : I_madds_u) : (sub ? I_msubs : I_madds);
  gc_instr(n, mn, "r123");
}

void pg_mac_float(snode* n) { gc_instr(n, n->sn_opr == OPR_MSUB ? I_msub_f : I_madd_f, "r123"); }

void pg_mac_fract(snode* n) {
  gc_instr(n, n->sn_opr == OPR_MSUB ? I_msub_q : I_madd_q, "r31M2MC", 1, 1, 1);
}

void pg_mac_accum(snode* n) {
  accum_sat_warning(n, '+');
  pg_mac_fract(n);
}
