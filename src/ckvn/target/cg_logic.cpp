// Shifts, bitwise operations, the _bit-type operators and the unary
// operators.  The shifts take a signed count whose sign gives the
// direction, so a right shift negates its count.
#include "cg.h"
#include "er.h"
#include "t_out.h"
#include "t_regdef.h"

namespace {

bool same1(const snode* n) { return cg_reg(n, n->sn_res) && cg_reg(n, n->sn_res) == cg_reg(n, n->sn_op1); }
bool same2(const snode* n) { return cg_reg(n, n->sn_res) && cg_reg(n, n->sn_res) == cg_reg(n, n->sn_op2); }
bool packb(const snode* n) { return (cg_type(n) & TW_BASIC) == BT_PACKB; }

// A constant count as the shift reads a count from a register: its low
// `bits` bits as a signed number (six for a word, five for the half-word
// lanes).  C leaves a count outside 0 to 31 undefined; so the constant
// behaves as the same count in a register would, and the immediate stays
// inside its field (a count like 0xdebecced was written whole).
int32_t count_as_read(int32_t k, int bits) {
  uint32_t v = static_cast<uint32_t>(k) & ((1u << bits) - 1);
  return v >> (bits - 1) ? static_cast<int32_t>(v) - (1 << bits) : static_cast<int32_t>(v);
}

bool constant_count(snode* n) {
  return cg_is_icon(n, n->sn_op2) || cg_reg(n, n->sn_op2) == RD_IMM_V;
}

// The count of a constant shift: sign +1 for <<, -1 for >>.
int32_t constant_shift(snode* n, int sign, int bits) {
  uint32_t c = static_cast<uint32_t>(gc_const_op2(n));
  return count_as_read(static_cast<int32_t>(sign < 0 ? 0u - c : c), bits);
}

// The common shift: sign +1 for <<, -1 for >>; m16 is the 16-bit form or 0.
void pg_shift(snode* n, int sign, int m, int m16) {
  if (constant_count(n)) {
    int32_t k = constant_shift(n, sign, 6);
    if (k >= -8 && k <= 7 && same1(n) && m16) gc_instr(n, m16, "rC", k);
    else gc_instr(n, m, "r1C", k);
    return;
  }
  if (sign > 0) {
    gc_instr(n, m, "r12");
  } else if (same2(n)) {
    gc_instr(n, I_rsub16, "rC", 0);
    gc_instr(n, m, "r12");
  } else {
    unsigned d = cg_scratch(n, '@');
    gc_instr(n, I_rsub, "O2C", d, 0);
    gc_instr(n, m, "r1O", d);
  }
}

void keep_bit0(snode* n) {
  if (cg_bits(n, n->sn_op1) == 1 || n->sn_variant == 16) gc_instr(n, I_extr_u, "rrCC", 0, 1);
}

int packed_shift(const snode* n) {
  bool uns = cg_unsigned(n), b = packb(n);
  return uns ? (b ? I_sh : I_sh_h) : (b ? I_sha : I_sha_h);
}

// A packed shift by a constant count: one instruction with the count as its
// lanes read it (a _packb value is shifted as a whole word).
bool packed_constant_shift(snode* n, int sign) {
  if (!constant_count(n)) return false;
  gc_instr(n, packed_shift(n), "r1C", constant_shift(n, sign, packb(n) ? 6 : 5));
  return true;
}

int bitwise_mnemonic(const snode* n, bool two) {
  switch (n->sn_opr) {
    case tAND: return two ? I_and16 : I_and;
    case tOR: return two ? I_or16 : I_or;
    default: return two ? I_xor16 : I_xor;
  }
}

}  // namespace

void pg_shl(snode* n) { pg_shift(n, 1, I_sha, I_sha16); }
void pg_shl_const(snode* n) { pg_shift(n, 1, I_sha, I_sha16); }
void pg_shr(snode* n) { pg_shift(n, -1, I_sha, I_sha16); }
void pg_shr_const(snode* n) { pg_shift(n, -1, I_sha, I_sha16); }
void pg_shl_unsigned(snode* n) {
  pg_shift(n, 1, I_sh, I_sh16);
  keep_bit0(n);
}
void pg_shl_unsigned_const(snode* n) { pg_shl_unsigned(n); }
void pg_shr_unsigned(snode* n) {
  pg_shift(n, -1, I_sh, I_sh16);
  keep_bit0(n);
}
void pg_shr_unsigned_const(snode* n) { pg_shr_unsigned(n); }
void pg_shl_sat_const(snode* n) { pg_shift(n, 1, I_shas, 0); }
void pg_shl_sat(snode* n) { pg_shift(n, 1, I_shas, 0); }
void pg_shr_sat_const(snode* n) { pg_shift(n, -1, I_shas, 0); }
void pg_shr_sat(snode* n) { pg_shift(n, -1, I_shas, 0); }
void pg_shl_packed(snode* n) {
  if (!packed_constant_shift(n, 1)) gc_instr(n, packed_shift(n), "r12");
}
// A constant count is negated here (rsub takes no immediate as its first
// source); a register count is negated into the result first, or into the
// scratch register when the result shares the shifted value's register.
void pg_shr_packed(snode* n) {
  if (packed_constant_shift(n, -1)) return;
  if (!same1(n)) {
    gc_instr(n, I_rsub, "r2C", 0);
    gc_instr(n, packed_shift(n), "r1r");
    return;
  }
  unsigned d = cg_scratch(n, '@');
  gc_instr(n, I_rsub, "O2C", d, 0);
  gc_instr(n, packed_shift(n), "r1O", d);
}
void pg_shl_accum_call(snode* n) { rt_call_helper(cg_sat(n) ? H_rt_shft_lfr_sat : H_rt_shft_lfr_nosat); }
void pg_shr_accum_call(snode* n) { rt_call_helper(cg_sat(n) ? H_rt_shft_r_lfr_sat : H_rt_shft_r_lfr_nosat); }

void pg_bitwise(snode* n) { gc_instr(n, bitwise_mnemonic(n, false), "r12"); }
void pg_bitwise_reg(snode* n) {
  if (same1(n)) gc_instr(n, bitwise_mnemonic(n, true), "r2");
  else if (same2(n)) gc_instr(n, bitwise_mnemonic(n, true), "r1");
  else pg_bitwise(n);
}

void pg_bit_op(snode* n) {
  int mn;
  switch (n->sn_opr) {
    case tMUL: case tDIV: case 176: case tAND: mn = I_and_t; break;
    case tMOD: case 178: case tMINUS: case tXOR: mn = I_xor_t; break;
    default: mn = I_or_t; break;
  }
  gc_instr(n, mn, "r1:2:", 0, 0);
}

void pg_neg_not(snode* n) {
  if (n->sn_opr == tUMINUS) {
    bool sat = cg_sat(n);
    if (sat && cg_unsigned(n)) gc_instr(n, I_rsubs_u, "r1C", 0);
    else if (sat) gc_instr(n, I_rsubs, "r1C", 0);
    else if (same1(n)) gc_instr(n, I_rsub16, "rC", 0);
    else gc_instr(n, I_rsub, "r1C", 0);
  } else if (n->sn_opr == tCOMPL) {
    gc_instr(n, I_xnor, "r1C", 0);
  }
}

void pg_neg_packed(snode* n) {
  if (n->sn_opr == tCOMPL) {
    gc_instr(n, I_xnor, "r1C", 0);
    return;
  }
  if (n->sn_opr != tUMINUS) return;
  static const int table[2][2][2] = {{{I_sub_h, I_sub_b}, {I_sub_h, I_sub_b}}, {{I_subs_h, I_sub}, {I_subs_hu, I_sub}}};
  int mn = table[cg_sat(n)][cg_unsigned(n)][packb(n)];
  gc_instr(n, I_mov16, "rC", 0);
  gc_instr(n, mn, "rr1");
}

void pg_neg_accum(snode* n) {
  if (n->sn_opr != tUMINUS) return;
  if (cg_sat(n)) er_report(ER_WARNING | MSG_SAT_IGNORED_OPERATOR_TYPE, '-');
  gc_instr(n, I_mov16, "rhC", 0);
  gc_instr(n, I_subx, "rlrh1l");
  gc_instr(n, I_subc, "rhrh1h");
}

void pg_neg_bit_error(snode*) { er_report(ER_ERROR | MSG_UNARY_NOT_ALLOWED_BIT); }
void pg_neg_float(snode* n) { gc_instr(n, I_insn_t, "r1:1:", 31, 31); }
void pg_neg_float_call(snode*) { rt_call_helper(H_f_neg); }
void pg_neg_double_call(snode*) { rt_call_helper(H_d_neg); }
void pg_not(snode* n) { gc_instr(n, I_eq, "r1C", 0); }
void pg_not_double(snode* n) { gc_instr(n, I_eq, "rRC", cg_high(cg_reg(n, n->sn_op1)), 0); }
void pg_not_accum(snode* n) {
  gc_instr(n, I_eq, "r1lC", 0);
  gc_instr(n, I_and_eq, "r1hC", 0);
}
void pg_not_pointer(snode* n) { gc_instr(n, I_eqz_a, "r1"); }
void pg_not_circ(snode* n) {
  int a = gn_scratch_reg(n, 'A');
  gc_instr(n, I_mov_d, "r1h");
  gc_instr(n, I_extr_u, "rrCC", 0, 16);
  gc_instr(n, I_addsc_a, "R1lrC", a, 0);
  gc_instr(n, I_eqz_a, "rR", a);
}
