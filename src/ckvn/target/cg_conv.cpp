// Type conversions: integer moves with extraction or saturation, float
// conversions by the FPU or run-time helpers, and the fractional formats
// (_sfract 1.15 in the high halfword, _fract 1.31, _accum with its binary
// point 46 bits up in an extended register).
#include "cg.h"
#include "declsup.h"
#include "t_out.h"
#include "t_regdef.h"

namespace {

// A value narrower than a word is extended in its register as its work
// register says: the value of s.f = u or *p = u (a bit-field, char or short
// target) is cut to the target's width and signedness, while its tree is
// still the unsigned u.  A whole word is what its tree's type says (the
// work register of c ? 5 : u took the first arm's signedness).
bool src_signed(const snode* n) {
  if (cg_bits(n, n->sn_op1) < 32) return cg_signed(n, n->sn_op1);
  return !(cg_slot_type(n, n->sn_op1) & TW_UNSIGNED);
}
bool res_signed(const snode* n) { return !(cg_type(n) & TW_UNSIGNED); }
int res_bits(const snode* n) { return cg_bits(n, n->sn_res); }

int by_width(const snode* n, int c8, int uc8, int s16, int us16, int i32, int ui32) {
  bool s = res_signed(n);
  switch (res_bits(n)) {
    case 8: return s ? c8 : uc8;
    case 16: return s ? s16 : us16;
    default: return s ? i32 : ui32;
  }
}

void clear_low_half(snode* n) {
  if (n->sn_variant == 10) {
    int r = cg_reg(n, n->sn_res);
    gc_instr(n, I_insert, "RRCCC", r, r, 0, 0, 16);
  }
}

}  // namespace

void pg_cv_error(snode* n) { gc_instr(n, I_ERROR, ""); }

void pg_cv_accum_int(snode* n) {
  gc_instr(n, I_sha, "r1hC", -14);
  if (cg_sat(n) && res_bits(n) == 8) gc_instr(n, I_sat_b, "r");
  else if (cg_sat(n) && res_bits(n) == 16) gc_instr(n, I_sat_h, "r");
}

void pg_cv_float_int(snode* n) {
  bool s = res_signed(n);
  gc_instr(n, s ? I_ftoi : I_ftou, "r1");
  if (res_bits(n) == 8) gc_instr(n, s ? I_sat16_b : I_sat16_bu, "r");
  else if (res_bits(n) == 16) gc_instr(n, s ? I_sat16_h : I_sat16_hu, "r");
}

void pg_cv_float_int_call(snode* n) {
  rt_call_helper(by_width(n, H_f_ftoc, H_f_ftouc, H_f_ftos, H_f_ftous, H_f_ftoi, H_f_ftoui));
}
void pg_cv_double_int_call(snode* n) {
  rt_call_helper(by_width(n, H_d_dtoc, H_d_dtouc, H_d_dtos, H_d_dtous, H_d_dtoi, H_d_dtoui));
}
void pg_cv_double_ptr_call(snode* n) {
  rt_call_helper(H_d_dtoui);
  gc_instr(n, I_mov16_a, "rR", RD_D0 + 2);
}

// The result narrower than a word is extended as its work register says:
// the value of s.d = t.g (a signed field d, an unsigned field g) has the
// tree of the unsigned t.g, and the target's signedness in its register.
// The row is chosen before the value has its places: one that goes on to a
// frame slot after the node (kept there for a later use) is by then the
// whole word it was read into, which is converted as any other word.
void pg_cv_bitfield(snode* n) {
  const int width = cg_field_width(n, n->sn_op1);
  if (!width) {
    pg_move(n);
    return;
  }
  bool s = src_signed(n);
  gc_instr(n, s ? I_extr : I_extr_u, "r1CC", 0, width);
  if (res_bits(n) < 32) gc_instr(n, cg_signed(n, n->sn_res) ? I_extr : I_extr_u, "rrCC", 0, res_bits(n));
}

void pg_cv_circ_ptr(snode* n) {
  int d = gn_scratch_reg(n, '@');
  gc_instr(n, I_mov_d, "R1h", d);
  gc_instr(n, I_extr_u, "RRCC", d, d, 0, 16);
  gc_instr(n, I_addsc_a, "r1lRC", d, 0);
}

// The buffer's length is the size of the pointed-to object (the pointer's
// own width, 8, is no element size); a pointer to a pointer or to an
// aggregate keeps the pointer's width as before.
void pg_cv_ptr_circ(snode* n) {
  const TNODE* t = cg_tree(n, n->sn_res);
  int32_t size = 0;
  if (t && (t->t_type.td_decl & 3) == DL_PTR && (t->t_type.td_decl >> 2) == 0)
    size = ac_type_size(t->t_type.td_type, t->t_type.td_mem, 0);
  if (t && size <= 0) {
    int32_t w = td_width(t->t_type);
    size = w > 0 ? w / 8 : 0;
  }
  if (!size) size = cg_bits(n, n->sn_op1) / 8;
  gc_load_const(nullptr, static_cast<unsigned>(cg_high(cg_reg(n, n->sn_res))),
                static_cast<int32_t>(static_cast<uint32_t>(size) << 16));
}

void pg_cv_int_float(snode* n) { gc_instr(n, src_signed(n) ? I_itof : I_utof, "r1"); }
void pg_cv_int_float_call(snode* n) { rt_call_helper(src_signed(n) ? H_f_itof : H_f_uitof); }
void pg_cv_int_double_call(snode* n) { rt_call_helper(src_signed(n) ? H_d_itod : H_d_uitod); }
void pg_cv_double_float_call(snode*) { rt_call_helper(H_d_dtof); }
void pg_cv_float_double_call(snode*) { rt_call_helper(H_f_ftod); }

void pg_cv_fract_float_fpu(snode* n) {
  int s = gn_scratch_reg(n, '@');
  gc_instr(n, I_mov, "RC", s, 0);
  gc_instr(n, I_q31tof, "r1R", s);
}
void pg_cv_fract_float_call(snode*) { rt_call_helper(H_rt_fr_to_spf); }
void pg_cv_accum_float_call(snode*) { rt_call_helper(H_rt_lfr_to_spf); }
void pg_cv_fract_double_call(snode*) { rt_call_helper(H_rt_fr_to_dpf); }
void pg_cv_accum_double_call(snode*) { rt_call_helper(H_rt_lfr_to_dpf); }

void pg_cv_float_fract_fpu(snode* n) {
  int s = gn_scratch_reg(n, '@');
  gc_instr(n, I_mov, "RC", s, 0);
  gc_instr(n, I_ftoq31, "r1R", s);
}
void pg_cv_float_fract_call(snode* n) {
  rt_call_helper(H_rt_spf_to_fr);
  clear_low_half(n);
}
void pg_cv_double_fract_call(snode* n) {
  rt_call_helper(H_rt_dpf_to_fr);
  clear_low_half(n);
}
void pg_cv_float_accum_call(snode*) { rt_call_helper(H_rt_spf_to_lfr); }
void pg_cv_double_accum_call(snode*) { rt_call_helper(H_rt_dpf_to_lfr); }

void pg_cv_fract_accum(snode* n) {
  gc_instr(n, I_sha, "rh1C", -17);
  gc_instr(n, I_sha, "rl1C", 15);
}

void pg_cv_int_accum(snode* n) {
  gc_instr(n, I_sha, "rh1C", 14);
  gc_instr(n, I_mov16, "rlC", 0);
}

void pg_cv_accum_fract(snode* n) {
  if (!cg_sat(n)) {
    gc_instr(n, I_dextr, "r1h1lC", 17);
    return;
  }
  int s = gn_scratch_reg(n, '@');
  int32_t label = cg_new_label();
  gc_instr(n, I_shas, "r1hC", 17);
  gc_instr(n, I_sha, "RrC", s, -17);
  gc_instr(n, I_jne, "R1hL", s, label);
  gc_instr(n, I_dextr, "r1h1lC", 17);
  gc_instr(nullptr, I_LABEL, "L", label);
}

// Optimising for speed: a _fract value normalised into a float.
void pg_cv_fract_float(snode* n) {
  unsigned p = 0;
  int s = gn_scratch_reg_nth(n, '@', &p);
  int x = gn_scratch_reg(n, 'B');
  int xl = cg_low(x), xh = cg_high(x);
  gc_instr(n, I_abss, "R1", xl);
  gc_instr(n, I_clz, "RR", s, xl);
  gc_instr(n, I_rsub, "RRC", xh, s, -1);
  gc_instr(n, I_sha, "RRR", xl, xl, s);
  gc_instr(n, I_pack, "rR1", x);
}

void pg_cv_accum_float(snode* n) {
  int x = gn_scratch_reg(n, 'B');
  int xl = cg_low(x), xh = cg_high(x);
  gc_instr(n, I_cls, "R1h", xh);
  gc_instr(n, I_dextr, "R1h1lR", xl, xh);
  gc_instr(n, I_abss, "RR", xl, xl);
  gc_instr(n, I_clz, "rR", xl);
  gc_instr(n, I_add16, "Rr", xh);
  gc_instr(n, I_rsub, "RRC", xh, xh, 16);
  gc_instr(n, I_sha, "RRr", xl, xl);
  gc_instr(n, I_pack, "rR1h", x);
}

// Optimising for speed: a float taken apart into the result pair (the
// magnitude with its leading one at bit 30 low, the exponent high), the
// magnitude negated for a negative operand, then shifted by the exponent
// plus one, clamped to -32..31 (-32: too small, 0; from 1 up: the shift
// saturates).  The pair is the result's; S, the scratch register that is
// not d15, holds the negated magnitude.
void pg_cv_float_fract(snode* n) {
  unsigned p = 0;
  int a = gn_scratch_reg_nth(n, '@', &p);
  int b = gn_scratch_reg_nth(n, '@', &p);
  int s = a == RD_D0 + 15 ? b : a;
  int d15 = RD_D0 + 15;
  int pair = cg_res_pair(n);
  int rl = cg_low(pair), rh = cg_high(pair);
  gc_instr(n, I_unpack, "R1", pair);
  gc_instr(n, I_ge, "R1C", d15, 0);
  gc_instr(n, I_rsub, "RRC", s, rl, 0);
  gc_instr(n, I_cmovn16, "RRR", rl, d15, s);
  gc_instr(n, I_add, "RRC", rh, rh, 1);
  gc_instr(n, I_shas, "RRC", rh, rh, 26);
  gc_instr(n, I_sha, "RRC", rh, rh, -26);
  gc_instr(n, I_eq, "RRC", d15, rh, -32);
  gc_instr(n, I_shas, "RRR", rl, rl, rh);
  gc_instr(n, I_cmov16, "RRC", rl, d15, 0);
}
