// Row choice, the register picker, register parts and the scratch-register
// lookups, on hand-made rows and nodes.
#include "er.h"
#include "op_cse.h"
#include "ra_support.h"
#include "tree.h"

namespace {
int pred_calls;
int pred_answer = 2;
int count_pred(snode*) {
  ++pred_calls;
  return pred_answer;
}
int pin_pred(snode*) { return 1; }

constexpr uint32_t ALT1 = RF_ALT_OP1;

// Group 1 (+), variant 4: a row for d2 only, a class row, a commutative row.
const rd_row add_rows[] = {
    {0, D(2), C('@'), 0, C('@'), {}, nullptr, nullptr},
    {ALT1, C('@'), C('@'), 0, C('O'), {}, count_pred, nullptr},
    {RF_SWAP | RF_LAST, C('A'), C('@'), 0, C('A'), {}, nullptr, nullptr},
};
const rd_row empty_rows[] = {
    {0, C('@'), 0, 0, 0, {}, nullptr, nullptr},
    {RF_LAST, 0, 0, 0, 0, {}, nullptr, nullptr},
};

class MatchTest : public RaTest {
 protected:
  std::vector<snode*> v;
  snode* n = nullptr;
  void SetUp() override {
    RaTest::SetUp();
    install(82, 1, 4, add_rows);
    install(OPR_NOP, 32, 0, empty_rows);
    v = chain(3, 4);
    value(v, 1, 0, 1);
    value(v, 2, 0, 1);
    value(v, 3, 1, 2);
    n = v[1];
    n->sn_opr = 82;
    n->sn_variant = 4;
    n->sn_op1 = 1;
    n->sn_op2 = 2;
    n->sn_res = 3;
    pred_calls = 0;
    pred_answer = 2;
  }
};

TEST_F(MatchTest, NodeWithoutOperandsTakesTheEmptyRow) {
  v[0]->sn_variant = 0;
  EXPECT_EQ(rg_match_row(v[0], 0), 1);
  EXPECT_EQ(rd_table[32][0][1].rd_emit, nullptr);
}

TEST_F(MatchTest, ModeZeroIgnoresRegistersAndRegisterModesDoNot) {
  for (int mode : {0, 1}) {
    for (int r1 : {0, D(5), A(3)}) {
      sn_rec(n, 1)->ss_reg_in = static_cast<uint8_t>(r1);
      n->sn_flags = 0;
      int want = mode == 0 || r1 != A(3) ? 0 : 2;
      // d5 does not fit row 0 (d2 only) but the class row takes it.
      if (mode == 1 && r1 == D(5)) want = 1;
      EXPECT_EQ(rg_match_row(n, mode), want) << "mode " << mode << " r1 " << r1;
    }
  }
  EXPECT_EQ(n->sn_row, SN_NO_ROW) << "the chooser leaves sn_row as it found it";
}

TEST_F(MatchTest, SameSlotTwiceNeedsAnOperandCode) {
  n->sn_op2 = 1;
  EXPECT_EQ(rg_match_row(n, 0), SN_NO_ROW);
  EXPECT_FALSE(rg_row_alias_ok(1, 1, 0, &add_rows[0]));
  const rd_row same{RF_LAST, C('@'), C('O'), 0, C('@'), {}, nullptr, nullptr};
  EXPECT_TRUE(rg_row_alias_ok(1, 1, 0, &same));
  // Two different values in one part of the same register are refused.
  EXPECT_FALSE(rg_row_alias_ok(1, 2, 0, &same));
}

TEST_F(MatchTest, PinnedRowSkipsTheRegisterFit) {
  sn_rec(n, 1)->ss_reg_in = static_cast<uint8_t>(A(3));
  n->sn_flags = SN_ROW_COND;
  EXPECT_EQ(rg_match_row(n, 1), 0);
}

TEST_F(MatchTest, PinningTestOnAnExchangedFitEndsWithNoRow) {
  const rd_row rows[] = {{RF_SWAP | RF_LAST, C('A'), C('@'), 0, C('@'), {}, pin_pred, nullptr}};
  install(82, 1, 4, rows);
  sn_rec(n, 1)->ss_reg_in = static_cast<uint8_t>(D(1));
  sn_rec(n, 2)->ss_reg_in = static_cast<uint8_t>(A(1));
  EXPECT_EQ(rg_match_row(n, 1), SN_NO_ROW);
  EXPECT_FALSE(n->sn_flags & SN_ROW_COND);
  // Without the exchange (mode 2) the fit fails, the pinned bit ends it too.
  n->sn_flags = 0;
  EXPECT_EQ(rg_match_row(n, 2), SN_NO_ROW);
  EXPECT_EQ(rg_match_row(n, 0), 0);
}

// A row with operand 1 in the high and operand 2 in the low part of one
// extended register, the operands in d4 and d5 (which fit only exchanged)
// and both in other registers after the node: the pass exchanges them when
// either goes on in the part the other takes here.
TEST_F(MatchTest, PhaseExchangesOperandsThatCrossPartsAfterTheNode) {
  constexpr uint32_t HIGH1_LOW2 = (1u << 16) | (2u << 20);
  const rd_row rows[] = {{RF_SWAP | RF_LAST | HIGH1_LOW2, C('B'), C('O'), 0, C('@'), {}, nullptr, nullptr}};
  install(82, 1, 4, rows);
  struct Case {
    int in1, out1, in2, out2;
    bool exchanged;
  } cases[] = {
      {D(4), D(6), D(5), D(7), true},   // operand 1 goes on in a low part
      {D(4), D(9), D(5), D(8), false},  // operand 2 does not go on in a high part either
      {D(4), D(9), D(5), D(7), true},   // operand 2 goes on in a high part
      {D(4), D(4), D(5), D(7), false},  // operand 1 stays where it is
      {D(4), D(6), 0, D(7), false},     // operand 2 has no register yet
      {D(4), A(2), D(5), A(3), false},  // parts of no extended register
  };
  for (const Case& c : cases) {
    n->sn_op1 = 1;
    n->sn_op2 = 2;
    n->sn_flags = 0;
    n->sn_row = 0;
    sn_rec(n, 1)->ss_reg_in = static_cast<uint8_t>(c.in1);
    sn_rec(n, 1)->ss_reg_out = static_cast<uint8_t>(c.out1);
    sn_rec(n, 2)->ss_reg_in = static_cast<uint8_t>(c.in2);
    sn_rec(n, 2)->ss_reg_out = static_cast<uint8_t>(c.out2);
    rg_phase(n, 1, 1);
    EXPECT_EQ(n->sn_op1, c.exchanged ? 2 : 1) << c.in1 << " " << c.out1 << " " << c.in2 << " " << c.out2;
  }
}

// Operands without registers of a row that ties the result to one of
// them: the pass puts first the operand whose value has fewer references,
// unless that value is a constant, the tied operand is the result's own
// storage, or the result's register does not suit both operands.
TEST_F(MatchTest, PhaseTiesTheResultToTheLessReferencedOperand) {
  TNODE icon{}, sum{};
  icon.t_op = tICON;
  sum.t_op = tPLUS;
  ENOD constant{}, shared{};
  constant.tree = &icon;
  shared.tree = &sum;
  struct Case {
    uint32_t res;
    int refs1, refs2;
    int constant_op, shared_op;  // operand whose value is a constant, or the result's storage
    int rr;
    bool exchanged;
  } cases[] = {
      {C('O'), 3, 2, 0, 0, 0, true},      // operand 2 has fewer references
      {C('O'), 2, 2, 0, 0, 0, false},     // as many
      {C('O'), 2, 3, 0, 0, 0, false},     // more
      {C('O'), 3, 2, 2, 0, 0, false},     // operand 2 is a constant
      {C('O'), 3, 2, 1, 0, 0, true},      // operand 1 is one: no matter
      {C('O'), 3, 2, 0, 1, 0, false},     // operand 1 is the result's storage
      {C('O'), 3, 2, 0, 0, D(3), true},   // the result's register suits both
      {C('O'), 3, 2, 0, 0, A(3), false},  // it suits neither
      {C('P'), 2, 3, 0, 0, 0, true},      // the mirror: operand 1 has fewer
      {C('P'), 3, 2, 0, 0, 0, false},
      {C('P'), 2, 3, 1, 0, 0, false},
      {C('P'), 2, 3, 0, 2, 0, false},
  };
  for (const Case& c : cases) {
    const rd_row rows[] = {{RF_SWAP | RF_LAST, C('@'), C('@'), 0, c.res, {}, nullptr, nullptr}};
    install(82, 1, 4, rows);
    n->sn_op1 = 1;
    n->sn_op2 = 2;
    n->sn_flags = 0;
    n->sn_row = 0;
    workreg* w[3] = {sn_rec(n, 1)->ss_wreg, sn_rec(n, 2)->ss_wreg, sn_rec(n, 3)->ss_wreg};
    const int saved[2] = {w[0]->wr_refs, w[1]->wr_refs};
    w[0]->wr_refs = c.refs1;
    w[1]->wr_refs = c.refs2;
    for (int k : {1, 2}) w[k - 1]->wr_node = c.constant_op == k ? &constant : c.shared_op == k ? &shared : nullptr;
    w[2]->wr_node = c.shared_op ? &shared : nullptr;
    sn_rec(n, 3)->ss_reg_out = static_cast<uint8_t>(c.rr);
    rg_phase(n, 1, 1);
    EXPECT_EQ(n->sn_op1, c.exchanged ? 2 : 1) << static_cast<char>(c.res) << " refs " << c.refs1 << " "
                                                << c.refs2 << " constant " << c.constant_op << " shared "
                                                << c.shared_op << " rr " << c.rr;
    w[0]->wr_refs = saved[0];
    w[1]->wr_refs = saved[1];
    for (workreg* x : w) x->wr_node = nullptr;
  }
}

TEST_F(MatchTest, AlteredFlagsFollowTheChosenRow) {
  sn_rec(n, 1)->ss_reg_in = static_cast<uint8_t>(D(5));
  ASSERT_EQ(rg_match_row(n, 1), 1);
  EXPECT_TRUE(sn_rec(n, 1)->ss_flags & SS_ALTERED);
  EXPECT_EQ(pred_calls, 1);
  sn_rec(n, 1)->ss_reg_in = 0;
  ASSERT_EQ(rg_match_row(n, 1), 0);
  EXPECT_FALSE(sn_rec(n, 1)->ss_flags & SS_ALTERED);
}

TEST_F(MatchTest, PredicateAnswersDriveThePinnedBit) {
  sn_rec(n, 1)->ss_reg_in = static_cast<uint8_t>(D(5));
  pred_answer = 0;
  EXPECT_EQ(rg_match_row(n, 1), SN_NO_ROW);  // row 2 needs an address register
  pred_answer = 1;
  EXPECT_EQ(rg_match_row(n, 1), 1);
  EXPECT_TRUE(n->sn_flags & SN_ROW_COND);
}

TEST_F(MatchTest, SizeCheckOfClasses) {
  const regset* data = rg_code_set(C('@'));
  const regset* ext = rg_code_set(C('B'));
  struct Case {
    const regset* set;
    int part, bits;
    bool fits;
  } cases[] = {
      {data, 0, 32, true}, {data, 0, 64, false}, {ext, 0, 64, true}, {ext, 0, 32, false},
      {ext, 1, 32, true},  // the high half of an extended register holds 32 bits
      {data, 0, 96, false},  // wider than 64 bits: no register class fits,
      {rg_code_set(C('U')), 0, 96, true},  // a class with the frame does
  };
  for (const Case& c : cases)
    EXPECT_EQ(rg_class_fits_size(c.set, c.part, c.bits, 0), c.fits) << c.bits << " part " << c.part;
  sn_rec(n, 1)->ss_wreg->wr_bits = 64;
  EXPECT_EQ(rg_match_row(n, 0), SN_NO_ROW);
}

TEST_F(MatchTest, SwapOperandsUndoesAFailedExchange) {
  sn_rec(n, 1)->ss_reg_in = static_cast<uint8_t>(D(1));
  sn_rec(n, 2)->ss_reg_in = static_cast<uint8_t>(A(1));
  n->sn_row = 0;
  // Exchanged: operand 1 (now slot 2) in a1 fits row 2 only.
  rg_swap_operands(n, 2);
  EXPECT_EQ(n->sn_op1, 2);
  EXPECT_EQ(n->sn_row, 2);
  sn_rec(n, 1)->ss_reg_in = static_cast<uint8_t>(A(2));
  sn_rec(n, 2)->ss_reg_in = static_cast<uint8_t>(A(1));
  rg_swap_operands(n, 2);
  EXPECT_EQ(n->sn_op1, 2) << "no row for two address operands: the exchange is undone";
}

TEST(RegisterPicker, PreferenceAndOrder) {
  rg_init_registers();
  rs_clear(&rg_used_protocol_regs);
  regset avoid{}, cand{}, pref{};
  for (int r : {D(1), D(4), D(9), int(RD_DS), int(RD_MEM)}) rs_set(&cand, r);
  EXPECT_EQ(rg_pick_reg(&avoid, &cand, nullptr), RD_DS) << "pseudo registers first without preference";
  rs_set(&pref, D(1));
  EXPECT_EQ(rg_pick_reg(&avoid, &cand, &pref), D(1));
  rs_set(&avoid, D(1));
  rs_clear(&pref);
  EXPECT_EQ(rg_pick_reg(&avoid, &cand, &pref), D(9)) << "real before pseudo with a preference given";
  rs_set(&rg_used_protocol_regs, D(9));
  EXPECT_EQ(rg_pick_reg(&avoid, &cand, &pref), D(4)) << "registers saved by a protocol come last";
  // No candidate is preferred: the lowest one holding a preferred register.
  regset c2{}, p2 = rs_of(D(9));
  for (int r : {D(1), E(8), E(10)}) rs_set(&c2, r);
  rs_set(&p2, D(11));
  EXPECT_EQ(rg_pick_reg(&avoid, &c2, &p2), E(8));
  regset e_avoid = rs_of(D(8));
  regset e_cand = rs_of(E(8));
  EXPECT_EQ(rg_pick_reg(&e_avoid, &e_cand, nullptr), 0) << "a member taken makes the whole register busy";
}

TEST(RegisterParts, PartsAndIndexes) {
  rg_init_registers();
  EXPECT_EQ(rg_reg_part(E(0), 0), E(0));
  EXPECT_EQ(rg_reg_part(E(0), 1), D(1));
  EXPECT_EQ(rg_reg_part(E(0), 2), D(0));
  EXPECT_EQ(rg_reg_part(E(0), 3), 0);
  EXPECT_EQ(rg_reg_part(D(0), 1), 0);
  const regset* ext = rg_code_set(C('B'));
  EXPECT_EQ(rg_part_index(D(4), ext), 2);
  EXPECT_EQ(rg_part_index(D(5), ext), 1);
  EXPECT_EQ(rg_part_index(A(0), ext), 0);
  EXPECT_EQ(rg_part_index(RD_DS, ext), 0);
  EXPECT_TRUE(rg_part_in_set(D(5), ext, 1));
  EXPECT_FALSE(rg_part_in_set(D(5), ext, 2));
  EXPECT_FALSE(rg_part_in_set(D(5), ext, 0));
}

class ScratchTest : public RaTest {};

TEST_F(ScratchTest, LookupByClassAndPosition) {
  std::vector<snode*> v = chain(1, 6);
  snode* n = v[0];
  auto scratch = [&](unsigned i, int r) {
    sn_make(n, i);
    sn_rec(n, i)->ss_flags = SS_DEF;
    sn_rec(n, i)->ss_reg_in = static_cast<uint8_t>(r);
  };
  scratch(3, D(4));
  scratch(4, A(2));
  scratch(5, D(7));
  value(v, 2, 0, 0);
  sn_rec(n, 2)->ss_reg_in = static_cast<uint8_t>(D(1));  // a value, not a scratch slot
  EXPECT_EQ(gn_scratch_reg(n, C('A')), static_cast<unsigned>(A(2)));
  EXPECT_EQ(gn_scratch_reg(n, C('@')), static_cast<unsigned>(D(4)));
  unsigned pos = 0;
  EXPECT_EQ(gn_scratch_reg_nth(n, C('@'), &pos), static_cast<unsigned>(D(4)));
  EXPECT_EQ(pos, 3u);
  EXPECT_EQ(gn_scratch_reg_nth(n, C('@'), &pos), static_cast<unsigned>(D(7)));
  EXPECT_EQ(pos, 5u);
  int reported = 0;
  auto* outer = er_listener;
  er_listener = [](int code, va_list) { return (code & 0x3ff) == 301 ? 1 : 0; };
  EXPECT_EQ(gn_scratch_reg_nth(n, C('@'), &pos), 0u);
  er_listener = outer;
  (void)reported;
}

}  // namespace
