// Spill areas, saved registers, memory pseudo registers and the breaking of
// crossed register transfers, on hand-made nodes.
#include <algorithm>

#include "er.h"
#include "frame.h"
#include "ra_support.h"
#include "rg.h"
#include "tree.h"

namespace {

class HomesTest : public RaTest {};

TEST_F(HomesTest, SpillAreasReuseTheSmallestGap) {
  rg_spill_list* l = rg_spill_list_new();
  EXPECT_EQ(rg_spill_take(l, 8, 1, nullptr), 0);
  EXPECT_EQ(rg_spill_take(l, 4, 2, nullptr), 8);
  EXPECT_EQ(rg_spill_take(l, 16, 3, nullptr), 12);
  EXPECT_EQ(rg_spill_take(l, 4, 4, nullptr), 28);
  rg_spill_area_free(l, 0);  // a gap of 8 at the front
  rg_spill_area_free(l, 1);  // the area at 12 now second: a gap of 16 after the area at 8
  EXPECT_EQ(rg_spill_take(l, 4, 5, nullptr), 0) << "the smallest gap that fits";
  EXPECT_EQ(rg_spill_take(l, 12, 6, nullptr), 12);
  EXPECT_EQ(rg_spill_take(l, 8, 7, nullptr), 32) << "no gap is large enough: after the last area";
  EXPECT_EQ(rg_spill_take(l, 8, 8, nullptr), 40) << "the areas end at 40";
  rg_spill_list_free(l);
}

TEST_F(HomesTest, SavedRegistersClimbToCompositeRegisters) {
  struct Case {
    std::vector<int> used;
    std::vector<int> saved;
  } cases[] = {
      {{D(8), D(9)}, {E(8)}},            // both halves: the extended register once
      {{D(8)}, {D(8)}},                  // one half: the half
      {{D(2), D(9), A(12)}, {D(9), A(12)}},  // d2 is the callee's to change
      {{RD_DS, D(10)}, {D(10)}},         // pseudo registers are never saved
  };
  for (const Case& c : cases) {
    rs_clear(&rg_used_regs);
    for (int r : c.used) rs_or(&rg_used_regs, &rg_used_regs, &rg_member_sets[r]);
    rg_saved_regs();
    std::vector<int> got;
    for (int r = 1; r <= 61; ++r)
      if (rs_test(&rg_used_regs, r)) got.push_back(r);
    std::vector<int> want = c.saved;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
  }
}

TEST_F(HomesTest, MemoryPseudoRegisterOfValuesWithoutValueNode) {
  std::vector<snode*> v = chain(2, 3);
  value(v, 1, 0, 1);
  regset s{};
  for (int r : {D(1), int(RD_MEM), int(RD_DS), int(RD_SS), int(RD_IMM_V)}) rs_set(&s, r);
  EXPECT_EQ(rg_memory_pseudo_reg(&s, 1, v[1]), RD_DS);
  EXPECT_FALSE(rs_test(&s, RD_SS));
  EXPECT_FALSE(rs_test(&s, RD_MEM));
  EXPECT_FALSE(rs_test(&s, RD_IMM_V));
  EXPECT_TRUE(rs_test(&s, D(1)));
  regset only = rs_of(RD_DS);
  rs_set(&only, RD_SS);
  EXPECT_EQ(rg_memory_pseudo_reg(&only, 1, v[1]), RD_DS);
  EXPECT_FALSE(rs_test(&only, RD_SS));
}

TEST_F(HomesTest, CrossedTransfersGoThroughMemory) {
  // Node 1 reads value 1 (arriving in d1, wanted in d2) and value 2
  // (arriving in d2, wanted in d1): one of them is routed through memory.
  std::vector<snode*> v = chain(3, 3);
  value(v, 1, 0, 2);
  value(v, 2, 0, 2);
  snode* n = v[2];
  n->sn_opr = 82;
  n->sn_op1 = 1;
  n->sn_op2 = 2;
  sn_rec(v[1], 1)->ss_reg_out = static_cast<uint8_t>(D(1));
  sn_rec(v[1], 2)->ss_reg_out = static_cast<uint8_t>(D(2));
  sn_rec(n, 1)->ss_reg_in = static_cast<uint8_t>(D(2));
  sn_rec(n, 2)->ss_reg_in = static_cast<uint8_t>(D(1));
  rg_pending_moves = 0;
  rg_break_move_cycles();
  snode* x = v[1]->sn_succ;
  ASSERT_NE(x, n);
  EXPECT_EQ(x->sn_opr, OPR_REG_XCHG);
  const unsigned routed = x->sn_op1;
  EXPECT_EQ(routed, 1u) << "the transfer collected first";
  EXPECT_EQ(sn_rec(x, routed)->ss_reg_in, RD_DS);
  EXPECT_TRUE(sn_rec(x, routed)->ss_flags & SS_PENDING_MOVE);
  EXPECT_TRUE(sn_rec(n, routed)->ss_flags & SS_PENDING_MOVE);
  EXPECT_EQ(rg_pending_moves, 2);
}

TEST_F(HomesTest, AResultWrittenOverItsSpilledOperandTakesItsHome) {
  // Node 2 copies value 1 into value 2 with a row whose result is its
  // operand (nothing to emit): value 1 arrives in the frame and dies there,
  // value 2 leaves in the frame and is read at node 3.  Value 2 takes value
  // 1's spill slot; when value 1 lives on, each has its own.
  static const rd_row over[] = {{RF_LAST, 'L', 0, 0, RC_OP1, {}, nullptr, nullptr}};
  install(tASSIGN, 5, 0, over);
  for (bool lives_on : {false, true}) {
    frame_reset();
    std::vector<snode*> v = chain(4, 3);
    workreg* w1 = value(v, 1, 0, lives_on ? 3 : 2);
    workreg* w2 = value(v, 2, 2, 3);
    for (int k = 0; k < 4; ++k)
      for (unsigned i : {1u, 2u})
        if (sn_slot* r = sn_rec(v[k], i)) r->ss_reg_in = r->ss_reg_out = RD_DS;
    sn_rec(v[0], 1)->ss_reg_in = 0;
    sn_rec(v[2], 2)->ss_reg_in = 0;
    operation(v[2], tASSIGN, 1, 0, 2);
    v[2]->sn_row = 0;
    rg_final_rewrite();
    EXPECT_EQ((w1->wr_flags & WR_HOME_MASK) >> 1, 3);
    EXPECT_EQ((w2->wr_flags & WR_HOME_MASK) >> 1, 3);
    if (lives_on) {
      EXPECT_NE(w2->wr_frame, w1->wr_frame);
      EXPECT_EQ(frame_locals_size(), 8);
    } else {
      EXPECT_EQ(w2->wr_frame, w1->wr_frame) << "the operand lends its home";
      EXPECT_EQ(frame_locals_size(), 4);
    }
  }
}

TEST_F(HomesTest, ASpillAreaOutlivesTheGapBetweenTwoPiecesOfItsValue) {
  // Value 1 (one work register, a variable's) is in memory at nodes 0-1 and,
  // written again, at nodes 3-5; value 2 is in memory at nodes 2-4, across
  // the second piece.  Value 2 must not take value 1's area, which the first
  // piece's end would otherwise give back.
  frame_reset();
  std::vector<snode*> v = chain(6, 3);
  workreg* w1 = value(v, 1, 0, 1);
  for (int k = 3; k <= 5; ++k) {
    sn_make(v[k], 1);
    sn_slot* r = sn_rec(v[k], 1);
    wreg_assign(&r->ss_wreg, w1);
    r->ss_uses = static_cast<uint16_t>(5 - k);
  }
  sn_rec(v[3], 1)->ss_flags = SS_DEF;
  sn_rec(v[5], 1)->ss_flags = SS_READ | SS_LAST;
  workreg* w2 = value(v, 2, 2, 4);
  for (snode* n : v)
    for (unsigned i : {1u, 2u})
      if (sn_slot* r = sn_rec(n, i)) r->ss_reg_in = r->ss_reg_out = RD_DS;
  sn_rec(v[0], 1)->ss_reg_in = 0;
  sn_rec(v[3], 1)->ss_reg_in = 0;
  sn_rec(v[2], 2)->ss_reg_in = 0;
  rg_final_rewrite();
  EXPECT_EQ((w1->wr_flags & WR_HOME_MASK) >> 1, 3);
  EXPECT_EQ((w2->wr_flags & WR_HOME_MASK) >> 1, 3);
  EXPECT_NE(w2->wr_frame, w1->wr_frame);
  EXPECT_EQ(frame_locals_size(), 8);
}

TEST_F(HomesTest, FreeSlotGrowsTheArray) {
  std::vector<snode*> v = chain(1, 3);
  value(v, 1, 0, 0);
  value(v, 2, 0, 0);
  EXPECT_EQ(sn_free_slot(v[0]), 3u);
  EXPECT_EQ(v[0]->sn_max, 4);
  sn_make(v[0], 3);
  EXPECT_EQ(sn_free_slot(v[0]), 4u);
}

TEST_F(HomesTest, ANodeTakenOutOfTheListLeavesTheRevisitQueue) {
  // An exchange node queued twice and then removed (pass 3 removes one that
  // moves nothing): the queue's next run must not read it.
  std::vector<snode*> v = chain(3, 2);
  rg_queue_add(v[1]);
  rg_queue_add(v[1]);
  rg_queue_forget(v[1]);
  sn_remove(v[1]);
  EXPECT_EQ(rg_queue_run(1), 0);
  EXPECT_TRUE(rg_queue_empty());
}

}  // namespace
