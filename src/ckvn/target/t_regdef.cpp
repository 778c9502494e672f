// The Korvane register description.
#include "t_regdef.h"

#include <initializer_list>

#include "ck_tree.h"
#include "ra.h"
#include "tree.h"
#include "er.h"
#include "t_out.h"

namespace {

// Both ends are included, so the last register of a file must be passed as its own number; nothing
// is set when from is above to.
void set_range(regset* s, int from, int to) {
  for (int n = from; n <= to; ++n) rs_set(s, n);
}

int d(int k) { return RD_D0 + k; }
int a(int k) { return RD_A0 + k; }
// The argument is the number of the lower data register, not an index: e(6) is RD_E0 + 3, and an
// odd k gives the same register as k - 1.
int e(int k) { return RD_E0 + k / 2; }    // e0, e2 ... e14
int pair(int k) { return RD_P0 + k / 2; }  // a0/a1 ... a14/a15

}  // namespace

// The mask drops every bit that has no say in the class, so 0x103 (an int with the _sat bit) is
// looked up as 0x3 and gives 4. A word that matches no row is reported and then treated as class
// 4.
int rd_type_class(uint32_t tw) {
  switch (tw & 0x961f) {
    case 0x2: return 0;
    case 0x1002: return 1;
    case 0x203: return 2;
    case 0x1203: return 3;
    case 0x1: case 0x3: case 0x403: return 4;
    case 0x1003: case 0x1403: return 5;
    case 0x8002: case 0x8003: case 0x8203: case 0x9002: case 0x9003: case 0x9203: return 6;
    case 0x11: case 0x12: case 0x1011: case 0x1012: return 7;
    case 0x4: return 8;
    case 0x5: case 0x405: return 9;
    case 0x210: return 10;
    case 0x10: return 11;
    case 0x410: return 12;
    case 0x6: case 0x8: return 15;
    case 0xc: return 16;
    default:
      er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_TARGET, "Wrong type", 615, "t_regdef");
      return 4;
  }
}

// These two numbers are the ones rd_type_class leaves free between 12 and 15, so pointer and type
// classes do not collide.
int rd_pointer_class(uint32_t mw) { return (mw & MW_CIRC) ? 14 : 13; }

// Bits are only added, so the caller must pass cleared sets. For k = 6 the row of e6 gets d6 and
// d7, and the row of the a6/a7 pair gets a6 and a7.
void rd_build_register_members(regset* m) {
  for (int k = 0; k < 16; k += 2) {
    rs_set(&m[e(k)], d(k));
    rs_set(&m[e(k)], d(k + 1));
    rs_set(&m[pair(k)], a(k));
    rs_set(&m[pair(k)], a(k + 1));
  }
  rs_set(&m[RD_SP], RD_A10);
  // RD_LOWER is one number for d0 to d7 and a2 to a7. Other functions here set RD_LOWER alone, and
  // this row is what spells out its registers; a0 and a1 are not part of it.
  for (int k = 0; k <= 7; ++k) rs_set(&m[RD_LOWER], d(k));
  for (int k = 2; k <= 7; ++k) rs_set(&m[RD_LOWER], a(k));
}

void rd_build_class_sets(regset* c) {
  regset* gp = &c[rd_code('>')];
  set_range(gp, d(0), d(15));
  set_range(gp, a(0), a(15));
  set_range(gp, RD_E0, RD_E0 + 7);
  set_range(gp, RD_P0, RD_P0 + 7);
  // The copy has to come after the four ranges are in, and before RD_DS and RD_PD are added, which
  // '>' does not get.
  c[rd_code('?')] = *gp;
  rs_set(&c[rd_code('?')], RD_DS);
  rs_set(&c[rd_code('?')], RD_PD);
  set_range(&c[rd_code('@')], d(0), d(15));
  set_range(&c[rd_code('A')], a(0), a(15));
  set_range(&c[rd_code('B')], RD_E0, RD_E0 + 7);
  set_range(&c[rd_code('C')], RD_P0, RD_P0 + 7);
  set_range(&c[rd_code('D')], d(0), d(15));
  set_range(&c[rd_code('E')], RD_E0, RD_E0 + 7);
  rs_set(&c[rd_code('F')], RD_MEM);
  rs_set(&c[rd_code('G')], RD_MEM);
  // This is a range, so it depends on the numeric order of the RD_IMM_ constants: whatever is
  // numbered between the two ends goes in as well.
  set_range(&c[rd_code('H')], RD_IMM_A, RD_IMM_S);
  rs_set(&c[rd_code('I')], RD_IMM_V);
  rs_set(&c[rd_code('J')], RD_PD);
  rs_set(&c[rd_code('K')], RD_DS);
  rs_set(&c[rd_code('L')], RD_DS);
  for (int r : {RD_MEM, RD_DS, RD_IMM_A, RD_IMM_V, RD_IMM_S}) rs_set(&c[rd_code('M')], r);
  rs_set(&c[rd_code('R')], d(2));
  rs_set(&c[rd_code('S')], a(2));
  rs_set(&c[rd_code('T')], e(2));
  // The braced list must have one element type for the loop to deduce, hence the cast to the int
  // that d() and e() return.
  for (int r : {d(2), e(2), static_cast<int>(RD_DS)}) rs_set(&c[rd_code('U')], r);
  rs_set(&c[rd_code('V')], d(4));
  rs_set(&c[rd_code('V')], e(4));
  rs_set(&c[rd_code('W')], d(5));
  // An e register starts at an even number: e(5) would give e4, which 'V' already has, so the
  // partner of d5 is e6.
  rs_set(&c[rd_code('W')], e(6));
  rs_set(&c[rd_code('X')], d(6));
  rs_set(&c[rd_code('Y')], d(7));
  set_range(&c[rd_code('Z')], 1, 60);
}

unsigned rd_result_slot(const snode* n) {
  // A value whose register changes at an exchange node keeps its own type;
  // the node's rows are those of variant 0 whatever that type is.
  if (n->sn_opr == OPR_REG_XCHG) return 0;
  // Side effect: tgt_message_prefix prints this line, so messages raised while the node is handled
  // point at its statement. A node without a line, or an allocator copy, leaves the previous line
  // in place.
  if (!(n->sn_flags & SN_ALLOC_COPY) && n->sn_line) er_statement_line = n->sn_line;
  if (n->sn_opr == tNOT || n->sn_opr == OPR_SWITCH) return n->sn_op1;
  // A cast is chosen by the type it makes: its row lists are those of the
  // result's class, with the operand's kind told apart by the rows.
  return n->sn_res;
}

void rd_regs_for_size(regset* first, regset* second, int32_t bits) {
  rg_result_slot_hook = rd_result_slot;
  regset add{};
  bool cond = false;
  switch (bits) {
    case 0: break;
    case 1: case 8: case 16: case 32:
      set_range(&add, d(0), d(15));
      // a0, a1, a8 and a9 are left out here and, as pairs, in the 64-bit case; they are the base
      // registers of the "@a0" to "@a9" sections. a10 is the member of RD_SP.
      set_range(&add, a(2), a(7));
      set_range(&add, a(12), a(15));
      cond = true;
      break;
    case 2:
      cond = true;
      break;
    case 64:
      set_range(&add, RD_E0, RD_E0 + 7);
      for (int k : {2, 4, 6, 12, 14}) rs_set(&add, pair(k));
      break;
    case 0x7FFFFFFF:
      rs_set(first, RD_LOWER);
      return;
    default:
      er_report(ER_INTERNAL | MSG_ILLEGAL_REGISTER_SIZE, static_cast<long>(bits));
      return;
  }
  rs_or(first, first, &add);
  rs_or(second, second, &add);
  // For 32 bits RD_COND goes into the first set only. For 2 bits it goes into both and is the only
  // register added.
  if (cond) {
    rs_set(first, RD_COND);
    if (bits == 2) rs_set(second, RD_COND);
  }
}

// Group 0 returns 1 and the others return 0, so a caller can count k up until it gets 0.
int tgt_callee_saved(regset* set, int k) {
  if (k == 0) {
    set_range(set, d(8), d(14));
    set_range(set, a(10), a(14));
    // The wide registers must agree with the ranges above: e14 and the a14/a15 pair are missing
    // because d15 and a15 are not in the set.
    for (int r : {e(8), e(10), e(12), pair(10), pair(12)}) rs_set(set, r);
    return 1;
  }
  if (k == 1) rs_set(set, RD_LOWER);
  return 0;
}

int tgt_call_protocol(void* function, void* call) {
  SYMENT* fn = static_cast<SYMENT*>(function);
  // When a call node is given, its callee replaces the function argument altogether. Conversions
  // and one address operator are peeled off first; a callee that is still not a name leaves fn
  // null.
  if (TNODE* c = static_cast<TNODE*>(call)) {
    TNODE* callee = c->t_left;
    while (callee && callee->t_op == tCONV) callee = callee->t_left;
    if (callee && callee->t_op == tADDR) callee = callee->t_left;
    fn = callee && (callee->t_op == tNAME || callee->t_op == tVARDEST) ? callee->t_value.sym : nullptr;
  }
  FATTR* fa = tif_function_attributes(fn);
  return fa ? static_cast<int>(fa->fa_tflags & 3) : 0;
}

// Back-end hooks of the target.
void bh_code_section(int32_t) { tif_function_section(); }
int bh_stack_down() { return 1; }
int bh_tycon_hook(void*, void*) { return 0; }
int bh_rotate_regs() { return 0; }
