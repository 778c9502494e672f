// Move resolution on hand-made nodes: the registers a move row reaches,
// a move between two memory places through a register, the retries
// tried first, the copy through a temporary and the moves
// on the edges into a label, and the ways a value leaves a node for
// another register: an exchange node after it, or a temporary.
#include "ra_support.h"
#include "ra_walk.h"
#include "rg.h"
#include "tree.h"

namespace {

constexpr uint32_t DC = 'D', AC = 'A';
// Moves (and copies) of every variant: data to data, data to address, frame to data,
// data to the stack-argument area (with an address scratch), address to
// address.
rd_row moves[5];
// An addition whose operands may change places, reading data registers or
// the frame.
rd_row adds[1];
constexpr uint32_t DF = 'Y';

class MoveTest : public RaTest {
 protected:
  void SetUp() override {
    RaTest::SetUp();
    moves[0] = rd_row{0, DC, 0, 0, DC, {}, nullptr, nullptr};
    moves[1] = rd_row{0, DC, 0, 0, AC, {}, nullptr, nullptr};
    moves[2] = rd_row{0, RD_DS, 0, 0, DC, {}, nullptr, nullptr};
    moves[3] = rd_row{0, DC, 0, 0, RD_PD, {AC}, nullptr, nullptr};
    moves[4] = rd_row{RF_LAST, AC, 0, 0, AC, {}, nullptr, nullptr};
    for (int v = 0; v < RD_VARIANTS; ++v) {
      install(OPR_MOVE, 3, v, moves);
      install(tASSIGN, 3, v, moves);
    }
    test_classes[DF].rc_kind = 3;
    rd_class_sets[DF] = rd_class_sets[DC];
    rs_set(&rd_class_sets[DF], RD_DS);
    adds[0] = rd_row{RF_LAST | RF_SWAP, DF, DF, 0, 0, {}, nullptr, nullptr};
    for (int v = 0; v < RD_VARIANTS; ++v) install(tPLUS, 4, v, adds);
  }
  // Value 1 from node 0 to node 2 (or on to node 3), arriving at node 2
  // from `from` and wanted there in `to`; node 2 reads it and value 2.
  std::vector<snode*> arrival(int from, int to, bool lives_on = false) {
    std::vector<snode*> v = chain(lives_on ? 4 : 3, 3);
    value(v, 1, 0, lives_on ? 3 : 2);
    value(v, 2, 0, 2);
    snode* n = v[2];
    operation(n, tPLUS, 1, 2, 0);
    sn_rec(v[1], 1)->ss_reg_out = static_cast<uint8_t>(from);
    sn_rec(n, 1)->ss_reg_in = static_cast<uint8_t>(to);
    sn_rec(n, 1)->ss_reg_out = static_cast<uint8_t>(to);
    sn_rec(v[1], 2)->ss_reg_out = sn_rec(n, 2)->ss_reg_in = static_cast<uint8_t>(D(3));
    n->sn_row = 0;
    rg_flag_move(sn_rec(n, 1));
    return v;
  }
};

bool in(const regset& s, int r) { return rs_test(&s, r); }

TEST_F(MoveTest, TargetsOfTheMoveRowsFromARegister) {
  std::vector<snode*> v = chain(2, 2);
  value(v, 1, 0, 1);
  struct Case {
    int from;
    bool scratch;
    std::vector<int> in, out;
  } cases[] = {
      {D(4), false, {D(0), D(15), A(2)}, {RD_PD, RD_DS}},
      {D(4), true, {D(0), A(2), RD_PD}, {RD_DS}},
      {RD_DS, false, {D(2)}, {A(2), RD_PD}},
      {A(5), false, {A(2)}, {D(2), RD_PD}},
      {RD_MEM, true, {}, {D(2), A(2), RD_PD}},
  };
  for (const Case& c : cases) {
    regset T{};
    rg_move_targets(1, v[1], c.from, &T, 0, c.scratch);
    for (int r : c.in) EXPECT_TRUE(in(T, r)) << "from " << c.from << " reaches " << r;
    for (int r : c.out) EXPECT_FALSE(in(T, r)) << "from " << c.from << " does not reach " << r;
  }
}

TEST_F(MoveTest, FromMemoryToMemoryThroughADataRegister) {
  std::vector<snode*> v = arrival(RD_DS, RD_PD, true);
  snode* n = v[2];
  rg_resolve_move(1, n, 6);
  snode* x = n->sn_pred;
  ASSERT_NE(x, v[1]);
  EXPECT_EQ(x->sn_opr, OPR_REG_XCHG);
  const sn_slot* rx = sn_rec(x, 1);
  // Frame to a data register at the exchange node, from there to the
  // argument area at the node.
  const int via = rx->ss_reg_out ? rx->ss_reg_out : rx->ss_reg_in;
  EXPECT_TRUE(in(rd_class_sets[DC], via)) << via;
  EXPECT_NE(via, D(3)) << "the other operand's register";
  EXPECT_FALSE(sn_rec(n, 1)->ss_flags & SS_PENDING_MOVE);
  EXPECT_EQ(rg_pending_moves, 0);
}

TEST_F(MoveTest, AnEntryInMemoryIsChosenAgainWhereTheValueIs) {
  // Value 1 was to be read from the frame at node 2 but leaves node 1 in
  // d5 and has no exit register there: node 2 reads it in d5.
  std::vector<snode*> v = arrival(D(5), RD_DS);
  sn_rec(v[2], 1)->ss_reg_out = 0;
  rg_resolve_move(1, v[2], 6);
  EXPECT_EQ(sn_rec(v[2], 1)->ss_reg_in, D(5));
  EXPECT_EQ(v[2]->sn_pred, v[1]) << "no node inserted";
  EXPECT_EQ(rg_pending_moves, 0);
  // A value dying in the frame is read there by a row that takes it from
  // the frame; one that lives on in d1 is loaded.
  for (bool lives_on : {false, true}) {
    v = arrival(RD_DS, D(1), lives_on);
    rg_resolve_move(1, v[2], 6);
    EXPECT_EQ(sn_rec(v[2], 1)->ss_reg_in, lives_on ? D(1) : RD_DS) << lives_on;
  }
  // A register the row does not take, or a value stored into its home by
  // an exchange node (read from memory later), keeps its entry.
  v = arrival(A(5), RD_DS);
  sn_rec(v[2], 1)->ss_reg_out = 0;
  rg_resolve_move(1, v[2], 6);
  EXPECT_NE(sn_rec(v[2], 1)->ss_reg_in, A(5));
  v = arrival(D(5), RD_DS);
  operation(v[2], OPR_REG_XCHG, 1, 0, 0);
  sn_rec(v[2], 1)->ss_reg_out = 0;
  rg_resolve_move(1, v[2], 6);
  EXPECT_EQ(sn_rec(v[2], 1)->ss_reg_in, RD_DS);
}

TEST_F(MoveTest, TheNodeBeforeLeavesTheValueWhereTheNodeTakesIt) {
  // Node 1 copies value 3 into value 1 in d5; node 2 takes value 1 in d1
  // and keeps it there: the copy writes d1 when nothing else holds it.
  for (bool blocked : {false, true}) {
    std::vector<snode*> v = chain(4, 4);
    value(v, 3, 0, 1);
    value(v, 1, 1, 3);
    value(v, 2, 0, 2);
    operation(v[1], OPR_MOVE, 3, 0, 1);
    operation(v[2], tPLUS, 1, 2, 0);
    v[1]->sn_row = v[2]->sn_row = 0;
    sn_rec(v[0], 3)->ss_reg_out = sn_rec(v[1], 3)->ss_reg_in = static_cast<uint8_t>(D(6));
    sn_rec(v[1], 1)->ss_reg_out = static_cast<uint8_t>(D(5));
    sn_rec(v[2], 1)->ss_reg_in = sn_rec(v[2], 1)->ss_reg_out = static_cast<uint8_t>(D(1));
    const int other = blocked ? D(1) : D(3);
    sn_rec(v[0], 2)->ss_reg_out = sn_rec(v[1], 2)->ss_reg_in = sn_rec(v[1], 2)->ss_reg_out =
        static_cast<uint8_t>(other);
    sn_rec(v[2], 2)->ss_reg_in = static_cast<uint8_t>(other);
    rg_flag_move(sn_rec(v[2], 1));
    rg_resolve_move(1, v[2], 6);
    EXPECT_EQ(sn_rec(v[1], 1)->ss_reg_out, blocked ? D(5) : D(1)) << blocked;
    if (!blocked) {
      EXPECT_EQ(v[2]->sn_pred, v[1]) << "no node inserted";
      EXPECT_EQ(rg_pending_moves, 0);
    }
  }
}

TEST_F(MoveTest, ACopyPairThroughATemporaryReadsTheValueWhereItIs) {
  // Node 1 copies value 1 into temporary 2 and node 2 copies it back; value
  // 1 leaves node 0 and node 2 in d5, so node 1 reads it in d5.
  for (int back : {D(5), D(6)}) {
    std::vector<snode*> v = chain(4, 3);
    value(v, 1, 0, 3);
    value(v, 2, 1, 2);
    operation(v[1], tASSIGN, 1, 0, 2);
    operation(v[2], tASSIGN, 2, 0, 1);
    sn_rec(v[2], 1)->ss_flags = SS_DEF;
    for (int k : {1, 2}) {
      v[k]->sn_flags |= SN_TEMP_COPY;
      v[k]->sn_row = 0;
    }
    sn_rec(v[0], 1)->ss_reg_out = static_cast<uint8_t>(D(5));
    sn_rec(v[1], 1)->ss_reg_in = sn_rec(v[1], 1)->ss_reg_out = static_cast<uint8_t>(D(1));
    sn_rec(v[1], 2)->ss_reg_out = sn_rec(v[2], 2)->ss_reg_in = static_cast<uint8_t>(D(2));
    sn_rec(v[2], 1)->ss_reg_out = static_cast<uint8_t>(back);
    rg_flag_move(sn_rec(v[1], 1));
    rg_resolve_move(1, v[1], 6);
    EXPECT_EQ(sn_rec(v[1], 1)->ss_reg_in, back == D(5) ? D(5) : D(1)) << back;
    EXPECT_EQ(v[1]->sn_pred, v[0]) << "no node inserted";
  }
}

namespace {
// Accepts only the operands in their first order.
int first_order(snode* n) { return n->sn_op1 == 1 ? 2 : 0; }
}  // namespace

TEST_F(MoveTest, TiedOperandsChangePlacesWhereTheOtherMovesAnyway) {
  // A multiply whose result shares operand 1's register: value 1 arrives
  // in d3 but is taken in d1, the result's register; value 2 must move from
  // d4 anyway.  The operands change places, and the node is placed again
  // with value 2 in the tied position.
  static rd_row muls[2];
  for (bool other_row : {false, true}) {
    muls[0] = rd_row{RF_SWAP, DC, DC, 0, RC_OP1, {}, other_row ? first_order : nullptr, nullptr};
    muls[1] = rd_row{RF_LAST | RF_SWAP, DC, DC, 0, RC_OP1, {}, nullptr, nullptr};
    for (int k = 0; k < RD_VARIANTS; ++k) install(tMUL, 5, k, muls);
    std::vector<snode*> v = chain(4, 4);
    value(v, 1, 0, 2);
    value(v, 2, 0, 2);
    value(v, 3, 2, 3);
    snode* n = v[2];
    operation(n, tMUL, 1, 2, 3);
    n->sn_row = 0;
    sn_rec(v[1], 1)->ss_reg_out = static_cast<uint8_t>(D(3));
    sn_rec(v[1], 2)->ss_reg_out = static_cast<uint8_t>(D(4));
    sn_rec(n, 1)->ss_reg_in = sn_rec(n, 3)->ss_reg_out = static_cast<uint8_t>(D(1));
    sn_rec(n, 2)->ss_reg_in = static_cast<uint8_t>(D(2));
    rg_flag_move(sn_rec(n, 1));
    rg_flag_move(sn_rec(n, 2));
    rg_resolve_move(1, n, 6);
    EXPECT_EQ(n->sn_op1, other_row ? 1u : 2u) << other_row;
    EXPECT_EQ(n->sn_row, 0) << "the row stays";
  }
}

TEST_F(MoveTest, ATemporaryCopyTakesTheValueWhereItDies) {
  std::vector<snode*> v = arrival(D(5), D(1));
  snode* n = v[2];
  const unsigned t = rg_move_via_temp(1, n, 6);
  ASSERT_NE(t, 0u);
  snode* c = n->sn_pred;
  ASSERT_NE(c, v[1]);
  EXPECT_EQ(c->sn_opr, tASSIGN);
  EXPECT_TRUE(c->sn_flags & SN_TEMP_COPY);
  EXPECT_EQ(c->sn_op1, 1u);
  EXPECT_EQ(c->sn_res, t);
  EXPECT_EQ(sn_rec(c, 1)->ss_reg_in, D(5)) << "read where it is";
  EXPECT_EQ(n->sn_op1, t);
  EXPECT_EQ(sn_rec(n, 1), nullptr) << "the value dies at the copy";
  EXPECT_TRUE(sn_rec(n, t)->ss_flags & SS_READ);
}

TEST_F(MoveTest, AValueLeavingForTheArgumentAreaGoesThroughATemporary) {
  // Value 1 enters node 2 in d5 and leaves it for the argument area, which
  // only a row with a scratch register reaches: a copy into a temporary
  // that node 2 reads, and a copy from it back into the value, which then
  // passes node 2 where it leaves it.
  std::vector<snode*> v = arrival(D(5), D(5), true);
  snode* n = v[2];
  sn_rec(n, 1)->ss_reg_out = RD_PD;
  rg_resolve_move(1, n, 6);
  snode* c2 = n->sn_pred;
  snode* c1 = c2->sn_pred;
  ASSERT_EQ(c1->sn_pred, v[1]);
  const unsigned t = n->sn_op1;
  ASSERT_NE(t, 1u);
  EXPECT_EQ(c1->sn_opr, tASSIGN);
  EXPECT_EQ(c1->sn_op1, 1u);
  EXPECT_EQ(c1->sn_res, t);
  EXPECT_EQ(c2->sn_op1, t);
  EXPECT_EQ(c2->sn_res, 1u);
  EXPECT_EQ(sn_rec(c2, 1)->ss_reg_out, RD_PD) << "the value is back where it leaves node 2";
  EXPECT_NE(c2->sn_row, SN_NO_ROW);
  EXPECT_EQ(sn_rec(n, t)->ss_reg_in, D(5)) << "node 2 reads the temporary where the value entered";
  const sn_slot* r = sn_rec(n, 1);
  EXPECT_FALSE(ss_touched(r));
  EXPECT_EQ(r->ss_reg_in, RD_PD);
  EXPECT_EQ(r->ss_reg_out, RD_PD);
  EXPECT_EQ(rg_pending_moves, 0);
}

TEST_F(MoveTest, AValueLeavingInARegisterOverlappingItsOwnGoesOnThroughAnExchange) {
  // Value 1 enters node 2 in d2 and is wanted in e2 after it, which
  // contains d2: it leaves node 2 elsewhere (no row moves it into e2, so
  // in memory) and an exchange node after node 2 brings it to e2.
  std::vector<snode*> v = arrival(D(2), D(2), true);
  snode* n = v[2];
  sn_rec(n, 1)->ss_reg_out = static_cast<uint8_t>(E(2));
  sn_rec(v[3], 1)->ss_reg_in = sn_rec(v[3], 1)->ss_reg_out = static_cast<uint8_t>(E(2));
  rg_resolve_move(1, n, 6);
  snode* x = n->sn_succ;
  ASSERT_NE(x, v[3]);
  EXPECT_EQ(x->sn_opr, OPR_REG_XCHG);
  const int out = sn_rec(n, 1)->ss_reg_out;
  EXPECT_FALSE(rg_real_overlap(out, D(2))) << out;
  EXPECT_NE(out, 0);
  EXPECT_EQ(sn_rec(x, 1)->ss_reg_in, out);
  EXPECT_EQ(sn_rec(x, 1)->ss_reg_out, E(2));
  EXPECT_EQ(sn_rec(n, 1)->ss_reg_in, D(2));
}

TEST_F(MoveTest, AJumpIntoALabelMovesTheValueWhereTheLabelTakesIt) {
  // 0 defines value 1 in d2; 1 jumps to the label 3 that takes it in d5.
  std::vector<snode*> v = chain(5, 2);
  value(v, 1, 0, 4);
  v[1]->sn_opr = OPR_JUMP;
  v[3]->sn_opr = OPR_LABEL_JUMPED;
  v[3]->sn_links = rg_links_new(2);
  rg_link_add(v[3], v[1]);
  for (int k = 0; k < 5; ++k)
    sn_rec(v[k], 1)->ss_reg_in = sn_rec(v[k], 1)->ss_reg_out = static_cast<uint8_t>(k < 3 ? D(2) : D(5));
  rg_resolve_link_moves();
  snode* x = v[1]->sn_pred;
  ASSERT_NE(x, v[0]);
  EXPECT_EQ(x->sn_opr, OPR_REG_XCHG);
  EXPECT_EQ(sn_rec(x, 1)->ss_reg_in, D(5));
  EXPECT_EQ(sn_rec(v[1], 1)->ss_reg_out, D(5));
}

}  // namespace
