// Division and modulo.  The division-step instructions leave the quotient
// in the low and the remainder in the high register of an extended
// register, so the same rows serve / and %; powers of two become shifts and
// masks.
#include "cg.h"
#include "er.h"
#include "t_out.h"
#include "t_regdef.h"

namespace {

bool same1(const snode* n) { return cg_reg(n, n->sn_res) && cg_reg(n, n->sn_res) == cg_reg(n, n->sn_op1); }

void final_shift(snode* n, int k) {
  if (k > 8) gc_instr(n, I_sha, "rrC", -k);
  else gc_instr(n, I_sha16, "rC", -k);
}

// Each dvstep produces eight quotient bits, so four of them complete a 32-bit division. Only the
// signed form needs dvadj at the end, to correct the quotient and remainder for negative operands.
void steps(snode* n, int init, int step, bool adjust) {
  int r = cg_res_pair(n);
  gc_instr(n, init, "R12", r);
  for (int i = 0; i < 4; ++i) gc_instr(n, step, "RR2", r, r);
  if (adjust) gc_instr(n, I_dvadj, "RR2", r, r);
}

void loop(snode* n, int init, int step, bool adjust) {
  int r = cg_res_pair(n);
  int c = gn_scratch_reg(n, 'A');
  int32_t label = cg_new_label();
  gc_instr(n, init, "R12", r);
  // The loop instruction jumps while the counter is nonzero before its decrement: 3, 2 and 1 go
  // back and 0 falls through, which makes four steps.
  gc_instr(n, I_mov16_a, "RC", c, 3);
  gc_instr(nullptr, I_LABEL, "L", label);
  gc_instr(n, step, "RR2", r, r);
  if (tpragma_defect_flag(3)) gc_instr(nullptr, I_nop, "");
  gc_instr(n, I_loop16, "RL", c, label);
  if (adjust) gc_instr(n, I_dvadj, "RR2", r, r);
}

int power(const snode* n) { return gc_log2(static_cast<uint32_t>(gc_const_op2(n))); }

void mask_unsigned(snode* n) {
  int32_t c = gc_const_op2(n);
  if (c <= 256 && same1(n) && cg_reg(n, n->sn_res) == RD_D0 + 15) gc_instr(n, I_and16, "rC", c - 1);
  else gc_instr(n, I_extr_u, "r1CC", 0, power(n));
}

}  // namespace

void pg_div_unrolled(snode* n) { steps(n, I_dvinit, I_dvstep, true); }
void pg_div_unrolled_unsigned(snode* n) { steps(n, I_dvinit_u, I_dvstep_u, false); }
void pg_div_loop(snode* n) { loop(n, I_dvinit, I_dvstep, true); }
void pg_div_loop_unsigned(snode* n) { loop(n, I_dvinit_u, I_dvstep_u, false); }
void pg_divmod_call(snode*) { rt_call_helper(H_rt_sdivmod); }
void pg_udivmod_call(snode*) { rt_call_helper(H_rt_udivmod); }
void pg_div_fract_call(snode* n) { rt_call_helper(cg_sat(n) ? H_rt_divs_fr_fr : H_rt_div_fr_fr); }
void pg_div_accum_call(snode* n) {
  if (cg_sat(n)) er_report(ER_WARNING | MSG_SAT_IGNORED_OPERATOR_TYPE, '/');
  rt_call_helper(H_rt_div_lfr_lfr);
}
void pg_div_float(snode* n) { gc_instr(n, I_div_f, "r12"); }
void pg_div_float_call(snode*) { rt_call_helper(H_f_div); }
void pg_div_double_call(snode*) { rt_call_helper(H_d_div); }

// An arithmetic shift rounds down while C division rounds toward zero, so a negative dividend
// first gets 2^k - 1 added. For -7 / 4 the sign mask yields 3, -7 + 3 = -4, and the shift by 2
// gives -1. The result register must already hold the dividend.
void pg_div_pow2_scratch(snode* n) {
  int k = power(n);
  unsigned s = cg_scratch(n, '@');
  if (k == 1) {
    gc_instr(n, I_extr_u, "O1CC", s, 31, 1);
  } else {
    gc_instr(n, I_sha, "O1C", s, -31);
    gc_instr(n, I_extr_u, "OOCC", s, s, 0, k);
  }
  gc_instr(n, I_add16, "rO", s);
  final_shift(n, k);
}

void pg_div_pow2(snode* n) {
  int k = power(n);
  if (k == 1) {
    gc_instr(n, I_extr_u, "r1CC", 31, 1);
  } else {
    gc_instr(n, I_sha, "r1C", -31);
    gc_instr(n, I_extr_u, "rrCC", 0, k);
  }
  // The bias was built in the result register and the dividend is added only now, so the two must
  // not share a register.
  gc_instr(n, I_add16, "r1");
  final_shift(n, k);
}

void pg_div_pow2_unsigned(snode* n) {
  int k = power(n);
  if (k <= 8 && same1(n)) gc_instr(n, I_sh16, "rC", -k);
  else gc_instr(n, I_sh, "r1C", -k);
}

void pg_mod_pow2_unsigned(snode* n) { mask_unsigned(n); }

void pg_mod_pow2(snode* n) {
  unsigned s = cg_scratch(n, '@');
  gc_instr(n, I_mov16, "OC", s, 0);
  // Copies the dividend's sign bit to bit k, making the scratch 2^k for a negative dividend and 0
  // otherwise. This must precede the masking, which may overwrite the dividend.
  gc_instr(n, I_ins_t, "OO:1:", s, s, power(n), 31);
  mask_unsigned(n);
  // Subtracts only if the masked value is nonzero: -7 % 4 gives 1 - 4 = -3, while -8 % 4 stays 0.
  gc_instr(n, I_csub, "rrrO", s);
}
