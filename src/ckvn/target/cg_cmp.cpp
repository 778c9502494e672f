// Comparisons, equality tests and conditional branches.  A comparison
// either computes 0 or 1 into a data register or, followed by a branch on
// its result, becomes a compare-and-jump to the branch's label.
#include <cstring>

#include "cg.h"
#include "op_cse.h"
#include "opt.h"
#include "t_out.h"
#include "t_regdef.h"

namespace {

// Two mnemonics cover all four relations, because the others follow from swapped operands or a
// constant one higher.
struct Pair {
  int lt, ge;
};

int32_t plus1(int32_t c) { return static_cast<int32_t>(static_cast<uint32_t>(c) + 1u); }

// Between registers, a <= b is emitted as b >= a and a > b as b < a, through the operand order
// "r21".
void relational(snode* n, Pair p) {
  switch (n->sn_opr) {
    case tLT: gc_instr(n, p.lt, "r12"); break;
    case tLE: gc_instr(n, p.ge, "r21"); break;
    case tGT: gc_instr(n, p.lt, "r21"); break;
    default: gc_instr(n, p.ge, "r12"); break;
  }
}

// The constant has to stay the last operand, so the bound moves instead of the operands: x <= 5
// becomes x < 6, and x > 5 becomes x >= 6.
void relational_const(snode* n, Pair p) {
  int32_t c = gc_const_op2(n);
  switch (n->sn_opr) {
    case tLT: gc_instr(n, p.lt, "r1C", c); break;
    case tLE: gc_instr(n, p.lt, "r1C", plus1(c)); break;
    case tGT: gc_instr(n, p.ge, "r1C", plus1(c)); break;
    default: gc_instr(n, p.ge, "r1C", c); break;
  }
}

bool branch_if_zero(const snode* n) {
  const snode* b = n->sn_succ;
  while (b && b->sn_opr == OPR_REG_XCHG) b = b->sn_succ;
  return b && b->sn_opr != OPR_BRANCH_TRUE;
}

void compare_jump(snode* n, Pair j) {
  bool z = branch_if_zero(n);
  // A branch on a zero result needs the opposite relation, and lt and ge are each other's
  // opposite. For a <= b before such a branch, ge with swapped operands turns into lt, which jumps
  // when b < a.
  auto pick = [&](int m) { return z ? (m == j.lt ? j.ge : j.lt) : m; };
  switch (n->sn_opr) {
    case tLT: gc_instr(n, pick(j.lt), "12>0<;r"); break;
    case tLE: gc_instr(n, pick(j.ge), "21>0<;r"); break;
    case tGT: gc_instr(n, pick(j.lt), "21>0<;r"); break;
    default: gc_instr(n, pick(j.ge), "12>0<;r"); break;
  }
}

void compare_jump_const(snode* n, Pair j) {
  bool z = branch_if_zero(n);
  auto pick = [&](int m) { return z ? (m == j.lt ? j.ge : j.lt) : m; };
  int32_t c = gc_const_op2(n);
  switch (n->sn_opr) {
    case tLT: gc_instr(n, pick(j.lt), "1C>0<;r", c); break;
    case tLE: gc_instr(n, pick(j.lt), "1C>0<;r", plus1(c)); break;
    case tGT: gc_instr(n, pick(j.ge), "1C>0<;r", plus1(c)); break;
    default: gc_instr(n, pick(j.ge), "1C>0<;r", c); break;
  }
}

// The order <, <=, >, >= indexes the mask and helper tables below, so the tables and these numbers
// must change together.
int rel_index(const snode* n) {
  switch (n->sn_opr) {
    case tLT: return 0;
    case tLE: return 1;
    case tGT: return 2;
    default: return 3;
  }
}

bool packb(const snode* n) { return (cg_slot_type(n, n->sn_op1) & TW_BASIC) == BT_PACKB; }
bool ne(const snode* n) { return n->sn_opr == tNE; }

// A name in the slot's tree takes precedence over the symbol found through the work register. No
// standard C identifier contains '#', so ordinary source variables do not match the prefix.
bool loop_counter(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  const workreg* w = s ? s->ss_wreg.get() : nullptr;
  const SYMENT* sym = nullptr;
  if (w && !w->wr_node) sym = static_cast<const SYMENT*>(w->wr_tree);
  const TNODE* t = cg_tree(n, i);
  if (t && (t->t_op == tNAME || t->t_op == tVARDEST)) sym = t->t_value.sym;
  return sym && sym->se_name && std::strncmp(sym->se_name, "__#", 3) == 0;
}

// Whether the breach optimiser took the counter's decrement into the loop
// instruction: it marks the value that the folded node leaves.
bool counted_by_loop(const snode* n) {
  const sn_slot* s = sn_rec(n, n->sn_op1);
  return s && s->ss_wreg && (s->ss_wreg->wr_state & WR_LOOP_COUNTED);
}

}  // namespace

void pg_cmp(snode* n) { relational(n, {I_lt, I_ge}); }
void pg_cmp_u(snode* n) { relational(n, {I_lt_u, I_ge_u}); }
void pg_cmp_d15(snode* n) { relational(n, {I_lt16, I_ge}); }
void pg_cmp_d15_u(snode* n) { relational(n, {I_lt_u, I_ge_u}); }
void pg_cmp_pointer(snode* n) { relational(n, {I_lt_a, I_ge_a}); }
void pg_cmp_const(snode* n) { relational_const(n, {I_lt, I_ge}); }
void pg_cmp_const_u(snode* n) { relational_const(n, {I_lt_u, I_ge_u}); }
void pg_cmp_d15_const(snode* n) { relational_const(n, {I_lt16, I_ge}); }
void pg_cmp_d15_const_u(snode* n) { relational_const(n, {I_lt_u, I_ge_u}); }
void pg_cmp_branch(snode* n) { compare_jump(n, {I_jlt, I_jge}); }
void pg_cmp_branch_u(snode* n) { compare_jump(n, {I_jlt_u, I_jge_u}); }
void pg_cmp_branch_const(snode* n) { compare_jump_const(n, {I_jlt, I_jge}); }
void pg_cmp_branch_const_u(snode* n) { compare_jump_const(n, {I_jlt_u, I_jge_u}); }

void pg_cmp_packed(snode* n) {
  bool uns = (cg_slot_type(n, n->sn_op1) & TW_UNSIGNED) != 0, b = packb(n);
  int lt = b ? (uns ? I_lt_bu : I_lt_b) : (uns ? I_lt_hu : I_lt_h);
  int k = rel_index(n);
  gc_instr(n, lt, k == 0 || k == 1 ? "r12" : "r21");
  if (k == 1 || k == 3) {
    // The equality mask is built in operand 1's own register and then merged, which widens < to <=
    // and > to >=. The result register must differ from both operands, since the first compare has
    // already written it.
    gc_instr(n, b ? I_eq_b : I_eq_h, "112");
    gc_instr(n, I_or, "rr1");
  }
}

// Subtracts the 64-bit operands and tests the sign of the high word: op1 - op2 for < and >=, op2 -
// op1 for > and <=. Equal operands leave 0, which gives 1 for <= and >=. The low halves go first
// because subc takes the carry that subx leaves.
void pg_cmp_accum(snode* n) {
  int e = cg_reg(n, n->sn_res);
  int k = rel_index(n);
  if (k == 0 || k == 3) {
    gc_instr(n, I_subx, "Rl1l2l", e);
    gc_instr(n, I_subc, "Rh1h2h", e);
  } else {
    gc_instr(n, I_subx, "Rl2l1l", e);
    gc_instr(n, I_subc, "Rh2h1h", e);
  }
  gc_instr(n, k == 0 || k == 2 ? I_lt : I_ge, "RlRhC", e, e, 0);
}

void pg_cmp_float(snode* n) {
  // cmp.f sets bit 0 for less, bit 1 for equal and bit 2 for greater, so <= tests 1 + 2 = 3 and >=
  // tests 4 + 2 = 6. Unordered operands set bit 3, which none of these masks includes, so a NaN
  // makes each relation false.
  static const int32_t mask[4] = {1, 3, 4, 6};
  gc_instr(n, I_cmp_f, "r12");
  gc_instr(n, I_and, "rrX", mask[rel_index(n)]);
  gc_instr(n, I_ne, "rrX", 0);
}

void pg_cmp_float_call(snode* n) {
  static const int h[4] = {H_f_flt, H_f_fle, H_f_fgt, H_f_fge};
  rt_call_helper(h[rel_index(n)]);
}

void pg_cmp_double_call(snode* n) {
  static const int h[4] = {H_d_flt, H_d_fle, H_d_fgt, H_d_fge};
  rt_call_helper(h[rel_index(n)]);
}

void pg_eq(snode* n) { gc_instr(n, ne(n) ? I_ne : I_eq, "r12"); }
void pg_eq_d15(snode* n) { gc_instr(n, ne(n) ? I_ne : I_eq16, "r12"); }
void pg_eq_pointer(snode* n) { gc_instr(n, ne(n) ? I_ne_a : I_eq_a, "r12"); }
// The first instruction writes the result and the second reads the other
// halves: when the result overlays an operand's high half, the high
// halves go first, so that no half is read after the result replaced it.
void pg_eq_accum(snode* n) {
  const int r = cg_reg(n, n->sn_res);
  auto high = [](int pair) { return pair >= 33 && pair <= 48 ? 2 * pair - 64 : -1; };
  const bool high_first = r == high(cg_reg(n, n->sn_op1)) || r == high(cg_reg(n, n->sn_op2));
  gc_instr(n, ne(n) ? I_ne : I_eq, high_first ? "r1h2h" : "r1l2l");
  gc_instr(n, ne(n) ? I_or_ne : I_and_eq, high_first ? "r1l2l" : "r1h2h");
}
void pg_eq_packed(snode* n) {
  gc_instr(n, packb(n) ? I_eq_b : I_eq_h, "r12");
  // Each element's result is a mask of ones or zeros, so != inverts the bits; a comparison with
  // zero would collapse the elements into one flag.
  if (ne(n)) gc_instr(n, I_nor16, "rC", 0);
}
void pg_eq_float(snode* n) {
  gc_instr(n, I_cmp_f, "r12");
  // The mask 13 is less, greater and unordered (1 + 4 + 8), so != holds when an operand is a NaN.
  gc_instr(n, I_and, "rrX", ne(n) ? 13 : 2);
  gc_instr(n, I_ne, "rrX", 0);
}
void pg_eq_float_call(snode* n) {
  rt_call_helper(H_f_feq);
  if (ne(n)) gc_instr(n, I_eq, "rrC", 0);
}
void pg_eq_double_call(snode* n) {
  rt_call_helper(H_d_feq);
  if (ne(n)) gc_instr(n, I_eq, "rrC", 0);
}
void pg_eq_branch(snode* n) { gc_instr(n, branch_if_zero(n) == ne(n) ? I_jeq : I_jne, "12>0<;r"); }
void pg_eq_branch_pointer(snode* n) { gc_instr(n, branch_if_zero(n) == ne(n) ? I_jeq_a : I_jne_a, "12>0<;r"); }

void pg_branch(snode* n) {
  bool nonzero = n->sn_opr == OPR_BRANCH_TRUE;
  if (nonzero && gc_is_areg(n, n->sn_op1) && loop_counter(n, n->sn_op1) && !counted_by_loop(n)) {
    // The counter's decrement stayed a node of its own (the counter lives in
    // memory between them): the value read here is already one down, and
    // the loop goes on while it has not passed zero.  The loop instruction
    // tests the value one up and leaves the register as it found it.
    gc_instr(n, I_add16_a, "1C", 1);
    // If 0 was read, the add makes it 1 and the loop instruction jumps, leaving 0; if -1 was read,
    // it becomes 0 and control falls through, leaving -1.
    gc_instr(n, I_loop, "10");
    return;
  }
  if (gc_is_areg(n, n->sn_op1)) {
    // The loop instruction also counts the register down, which suits a counter whose decrement
    // was folded into it; jnz.a only tests.
    if (nonzero) gc_instr(n, loop_counter(n, n->sn_op1) ? I_loop : I_jnz_a, "10");
    else gc_instr(n, I_jz_a, "10");
  } else {
    gc_instr(n, nonzero ? I_jne : I_jeq, "1C0", 0);
  }
}

void tgt_loop_counter_step(snode* n, int step) { gc_instr(n, I_add16_a, "1C", step); }

void pg_branch_high(snode* n) {
  gc_instr(n, n->sn_opr == OPR_BRANCH_TRUE ? I_jne : I_jeq, "RC0", cg_high(cg_reg(n, n->sn_op1)), 0);
}

// The high word of a circular pointer holds the buffer length above a 16-bit index. The length is
// cut off first, and the test is then made on base plus index, the address the pointer currently
// refers to.
void pg_branch_circ(snode* n) {
  int d = gn_scratch_reg(n, '@'), a = gn_scratch_reg(n, 'A');
  gc_instr(n, I_mov_d, "R1h", d);
  gc_instr(n, I_extr_u, "RRCC", d, d, 0, 16);
  gc_instr(n, I_addsc_a, "R1lRC", a, d, 0);
  gc_instr(n, n->sn_opr == OPR_BRANCH_TRUE ? I_jnz_a : I_jz_a, "R0", a);
}
