// Node helpers: address displacements, branch targets reaching a loop
// entry, and the copy of a value into a new slot index.
#include "ra_support.h"
#include "tree.h"

namespace {

TNODE leaf(int op, int32_t v = 0) {
  TNODE t{};
  t.t_op = static_cast<uint8_t>(op);
  t.t_value.ival = v;
  return t;
}

TEST(AddressOffset, SumsDisplacementsAndReportsBaseAndConstant) {
  TNODE a = leaf(tADDR), c8 = leaf(tICON, 8), c3 = leaf(tICON, 3);
  TNODE sum = leaf(tPLUS), diff = leaf(tMINUS);
  sum.t_left = &a;
  sum.t_right = &c8;
  diff.t_left = &sum;
  diff.t_right = &c3;
  TNODE* base = nullptr;
  TNODE* cst = nullptr;
  EXPECT_EQ(rg_address_offset(&diff, &base, &cst), 5);
  EXPECT_EQ(base, &a);
  EXPECT_EQ(cst, &c3);
  // An address constant is a base, not a displacement.
  c8.t_flags = 0x200;
  EXPECT_EQ(rg_address_offset(&sum, &base, &cst), 0);
  EXPECT_EQ(base, &c8);
  TNODE empty = leaf(tMINUS);
  EXPECT_EQ(rg_address_offset(&empty, &base, &cst), 0);
}

TEST(AddressTrees, AddressPlusIntegerIsMarkedAnAddress) {
  TNODE sym = leaf(tNAME), a = leaf(tADDR), c = leaf(tICON, 4), sum = leaf(tPLUS), load = leaf(tREF);
  a.t_left = &sym;
  sum.t_left = &a;
  sum.t_right = &c;
  load.t_left = &sum;
  int kind = -1;
  rg_mark_address_trees(&load, &kind);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(sum.t_flags & 0x300, 0x200u);
  EXPECT_EQ(load.t_flags & 0x300, 0x200u);
  TNODE i1 = leaf(tICON, 1), i2 = leaf(tICON, 2), isum = leaf(tPLUS);
  isum.t_left = &i1;
  isum.t_right = &i2;
  rg_mark_address_trees(&isum, &kind);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(isum.t_flags & 0x300, 0u);
  // A variable index leaves the address unknown: neither the sum nor the
  // load is marked (a mark left by an earlier pass goes).
  TNODE idx = leaf(tNAME);
  sum.t_right = &idx;
  load.t_flags = 0x200;
  rg_mark_address_trees(&load, &kind);
  EXPECT_EQ(sum.t_flags & 0x300, 0u);
  EXPECT_EQ(load.t_flags & 0x300, 0u);
}

class NodesTest : public RaTest {};

TEST_F(NodesTest, LoopEntryBehindABranchTarget) {
  std::vector<snode*> v = chain(4, 2);
  snode* br = v[0];
  br->sn_opr = OPR_BRANCH_TRUE;
  br->sn_links = rg_links_new(2);
  br->sn_links[0].lk_node = v[2];
  v[2]->sn_opr = OPR_JUMP;
  v[2]->sn_links = rg_links_new(1);
  v[2]->sn_links[0].lk_node = v[3];
  EXPECT_EQ(rg_target_has_loop_entry(br, nullptr), 0);
  v[3]->sn_flags |= 0x100;
  EXPECT_EQ(rg_target_has_loop_entry(br, nullptr), 1);
  EXPECT_EQ(rg_target_has_loop_entry(v[2], v[3]), 0) << "not back to where the walk came from";
}

TEST_F(NodesTest, CopyIntoTheLowestFreeIndex) {
  std::vector<snode*> v = chain(3, 4);
  workreg* w = value(v, 1, 0, 2);
  value(v, 2, 0, 2);
  snode* n = v[2];
  const unsigned s = rg_copy_to_new_slot(1, n, 0);
  EXPECT_EQ(s, 3u);
  snode* mv = n->sn_pred;
  ASSERT_NE(mv, v[1]);
  EXPECT_EQ(mv->sn_opr, 103);
  EXPECT_EQ(mv->sn_op1, 1);
  EXPECT_EQ(mv->sn_res, 3);
  EXPECT_TRUE(mv->sn_flags & SN_ALLOC_COPY);
  ASSERT_NE(sn_rec(n, 3), nullptr);
  EXPECT_EQ(sn_rec(n, 3)->ss_wreg, sn_rec(mv, 3)->ss_wreg);
  EXPECT_NE(sn_rec(n, 3)->ss_wreg, w);
  EXPECT_EQ(sn_rec(n, 3)->ss_wreg->wr_bits, w->wr_bits);
}

}  // namespace

namespace {

class PropagateTest : public RaTest {};

TEST_F(PropagateTest, SpreadsBackToTheDefinitionAndForwardToTheNextUse) {
  std::vector<snode*> v = chain(5, 2);
  value(v, 1, 0, 4);
  sn_rec(v[4], 1)->ss_flags = SS_READ;
  sn_rec(v[2], 1)->ss_flags = SS_READ;  // a use in the middle
  rg_propagate_reg(1, v[2], D(3));
  // The definition keeps its exit open behind an exchange node; the next
  // use takes the register as its entry.
  EXPECT_EQ(v[0]->sn_succ->sn_opr, OPR_REG_XCHG);
  EXPECT_EQ(sn_rec(v[1], 1)->ss_reg_in, D(3));
  EXPECT_EQ(sn_rec(v[3], 1)->ss_reg_in, D(3));
  EXPECT_EQ(sn_rec(v[4], 1)->ss_reg_in, D(3));
  EXPECT_EQ(sn_rec(v[4], 1)->ss_reg_out, 0) << "the walk stops at the next node that uses the value";
}

// A branch on the way whose target leads into a loop entry does not take
// the real register: a transfer node after it restarts the spread with the
// value's memory pseudo register, which then holds the value on its whole
// stretch.
TEST_F(PropagateTest, ABranchIntoALoopEntryKeepsTheValueInMemory) {
  std::vector<snode*> v = chain(6, 2);
  value(v, 1, 0, 5);
  sn_rec(v[5], 1)->ss_flags = SS_READ;
  v[2]->sn_opr = OPR_BRANCH_TRUE;
  v[2]->sn_links = rg_links_new(1);
  v[2]->sn_links[0].lk_node = v[4];
  v[4]->sn_flags |= 0x100;
  rg_propagate_reg(1, v[3], D(3));
  snode* t = v[2]->sn_succ;
  ASSERT_EQ(t->sn_opr, OPR_REG_XCHG);
  EXPECT_EQ(t->sn_succ, v[3]);
  const int m = sn_rec(t, 1)->ss_reg_in;
  EXPECT_GT(m, 51) << "a memory pseudo register";
  for (snode* x = v[0]->sn_succ; x != v[5]; x = x->sn_succ) {
    EXPECT_EQ(static_cast<int>(sn_rec(x, 1)->ss_reg_in), m) << x->sn_opr;
    EXPECT_EQ(static_cast<int>(sn_rec(x, 1)->ss_reg_out), m) << x->sn_opr;
  }
}

TEST_F(PropagateTest, ADefinitionDoesNotSpreadBackwards) {
  std::vector<snode*> v = chain(3, 2);
  value(v, 1, 1, 2);
  rg_propagate_reg(1, v[1], D(6));
  EXPECT_EQ(v[1]->sn_pred, v[0]);
  EXPECT_EQ(sn_rec(v[2], 1)->ss_reg_in, D(6));
}

}  // namespace

namespace {

class SplitSharedEntryTest : public RaTest {};

// Values 1 and 2 both enter node 2 in d4; value 1 is the one placed there.
// Value 2 (and value 3, which enters in d4 too) goes by a transfer node to
// the register it enters node 3 in; value 4 in d6 stays.
TEST_F(SplitSharedEntryTest, OtherValuesGoWhereTheyEnterTheNextNode) {
  std::vector<snode*> v = chain(4, 5);
  value(v, 1, 0, 2);
  value(v, 2, 0, 3);
  value(v, 3, 0, 3);
  value(v, 4, 0, 3);
  snode* n = v[2];
  sn_rec(n, 1)->ss_reg_in = sn_rec(n, 2)->ss_reg_in = sn_rec(n, 3)->ss_reg_in = D(4);
  sn_rec(n, 4)->ss_reg_in = D(6);
  sn_rec(v[3], 2)->ss_reg_in = D(5);
  sn_rec(v[3], 3)->ss_reg_in = A(2);
  sn_rec(v[3], 4)->ss_reg_in = D(6);
  rg_split_shared_entry(n, 1);
  EXPECT_EQ(sn_rec(n, 1)->ss_reg_in, D(4));
  EXPECT_EQ(sn_rec(n, 2)->ss_reg_in, D(5));
  EXPECT_EQ(sn_rec(n, 2)->ss_reg_out, D(5));
  EXPECT_EQ(sn_rec(n, 3)->ss_reg_in, A(2));
  EXPECT_EQ(sn_rec(n, 4)->ss_reg_in, D(6));
  // Two transfer nodes between node 1 and node 2, each carrying one value
  // into its new register.
  snode* t2 = v[1]->sn_succ;
  ASSERT_EQ(t2->sn_opr, OPR_REG_XCHG);
  snode* t1 = t2->sn_succ;
  ASSERT_EQ(t1->sn_opr, OPR_REG_XCHG);
  EXPECT_EQ(t1->sn_succ, n);
  EXPECT_EQ(t2->sn_op1, 2);
  EXPECT_EQ(sn_rec(t2, 2)->ss_reg_in, D(5));
  EXPECT_EQ(t1->sn_op1, 3);
  EXPECT_EQ(sn_rec(t1, 3)->ss_reg_out, A(2));
  EXPECT_TRUE(t1->sn_flags & SN_SETTLED);
}

}  // namespace
