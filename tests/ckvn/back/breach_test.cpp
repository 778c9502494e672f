// The breach optimiser's recogniser: node keys, the pattern hash, the state
// table, and the multiply-add that a multiply and an add become.
#include "op_cse.h"
#include "ra_support.h"
#include "tree.h"

namespace {

constexpr uint32_t key(int op, int res, int op1, int op2 = 0, int tag = 0) {
  return static_cast<uint32_t>(op) | static_cast<uint32_t>(res) << 8 | static_cast<uint32_t>(op1) << 12 |
         static_cast<uint32_t>(op2) << 16 | static_cast<uint32_t>(tag) << 28;
}

TEST(BreachTables, EveryPatternKeyFindsItsNumber) {
  const uint32_t keys[21] = {
      0,
      key(84, 1, 1, 3),    key(76, 1, 1),       key(27, 2, 3),       key(27, 2, 1),
      key(27, 2, 1, 0, 1), key(83, 1, 4, 1),    key(83, 1, 1, 3),    key(83, 1, 1, 1),
      key(79, 1, 1, 1),    key(82, 1, 4, 4),    key(82, 1, 4, 1),    key(82, 1, 1, 4),
      key(82, 1, 1, 3),    key(82, 1, 1, 1),    key(82, 1, 1, 1, 1), key(82, 1, 1, 1, 2),
      key(75, 1, 2),       key(75, 1, 2, 3),    key(103, 1, 1),      key(103, 1, 1, 0, 1),
  };
  for (int p = 1; p <= 20; ++p) EXPECT_EQ(br_pattern_of(keys[p]), p) << p;
  EXPECT_EQ(keys[14], 0x11152u);
  EXPECT_EQ(keys[13], 0x31152u);
  EXPECT_EQ(br_pattern_of(key(82, 1, 2, 2)), 0);
}

TEST(BreachTables, Transitions) {
  struct Case {
    std::vector<int> patterns;
    int state;
  } cases[] = {
      {{7, 19}, 2},         // t = x - 1; x = t: the loop-counter decrement
      {{9, 2, 14}, 5},      // multiply, cast, add
      {{9, 15}, 11},        // multiply, add with the product as operand 1
      {{13, 17}, 16},       // constant add, load through the sum
      {{13, 4}, 17},        // constant add, store through the sum
      {{1, 14}, 20},        // small shift, pointer add
      {{9, 19}, 0},         // a move after a multiply starts nothing
  };
  for (const Case& c : cases) {
    int s = 0;
    for (int p : c.patterns) s = br_next_state(s, p);
    EXPECT_EQ(s, c.state);
  }
  EXPECT_EQ(br_next_state(0, 1), 19);
  EXPECT_EQ(br_next_state(0, 0), 0);
}

class BreachTest : public RaTest {
 protected:
  // v0 defines 1, 2 and 4; v1: 3 = 1 * 2; then the nodes between; then
  // 5 = 3 + 4; the last node reads 5.
  std::vector<snode*> multiply_then_add(int nodes) {
    std::vector<snode*> v = chain(nodes, 6);
    const int add = nodes - 2, last = nodes - 1;
    value(v, 1, 0, 1);
    value(v, 2, 0, 1);
    value(v, 4, 0, add);
    value(v, 3, 1, add)->wr_reads = 2;
    value(v, 5, add, last);
    v[1]->sn_opr = tMUL;
    v[1]->sn_op1 = 1, v[1]->sn_op2 = 2, v[1]->sn_res = 3;
    v[add]->sn_opr = tPLUS;
    v[add]->sn_op1 = 3, v[add]->sn_op2 = 4, v[add]->sn_res = 5;
    return v;
  }
};

std::vector<int> operations(const snode* n) {
  std::vector<int> ops;
  for (; n; n = n->sn_succ) ops.push_back(n->sn_opr);
  return ops;
}

TEST_F(BreachTest, MultiplyThenAddBecomesOneMultiplyAdd) {
  test_groups[82] = 1;  // tables present
  std::vector<snode*> v = multiply_then_add(4);
  EXPECT_EQ(br_node_key(v[2]), 0x11152u);
  br_optimize(v[0]);
  br_slot_table_resize(0);
  ASSERT_EQ(operations(rg_first), (std::vector<int>{OPR_NOP, OPR_MADD, OPR_NOP}));
  const snode* m = rg_first->sn_succ;
  // An int multiply-add takes the addend first, then the factors.
  EXPECT_EQ(m->sn_op1, 4);
  EXPECT_EQ(m->sn_op2, 1);
  EXPECT_EQ(m->sn_op3, 2);
  EXPECT_EQ(m->sn_res, 5);
  // The factors and the addend now live up to the new node, where they die.
  for (unsigned i : {1u, 2u, 4u}) {
    ASSERT_NE(sn_rec(m, i), nullptr) << i;
    EXPECT_EQ(sn_rec(m, i)->ss_uses, 0) << i;
    EXPECT_TRUE(sn_rec(m, i)->ss_flags & SS_READ) << i;
    EXPECT_GT(sn_rec(rg_first, i)->ss_uses, 0) << i;
    EXPECT_FALSE(sn_rec(rg_first, i)->ss_flags & SS_LAST) << i;
  }
  // The result's role bits are those of a move's result: 0xE.
  EXPECT_EQ(sn_rec(m, 5)->ss_flags & SS_TOUCH, SS_DEF | SS_READ);
  EXPECT_EQ(sn_rec(m, 3), nullptr);
}

TEST_F(BreachTest, ALabelBetweenEndsEveryChain) {
  test_groups[82] = 1;
  std::vector<snode*> v = multiply_then_add(5);
  v[2]->sn_opr = OPR_LABEL;
  br_optimize(v[0]);
  br_slot_table_resize(0);
  EXPECT_EQ(operations(rg_first), (std::vector<int>{OPR_NOP, tMUL, OPR_LABEL, tPLUS, OPR_NOP}));
}

TEST_F(BreachTest, AValueThatTakesAFactorsIndexOnTheWayMovesToAFreshIndex) {
  // Between the multiply and the add another value takes factor 1's index:
  // that value moves to a fresh index, and the factor goes on at its own
  // index to the multiply-add.
  test_groups[82] = 1;
  std::vector<snode*> v = multiply_then_add(5);
  for (int k : {0, 1}) sn_drop(v[k], 1);
  ENOD sum{};
  sum.op = tPLUS;  // the factor is an intermediate value, not a variable's
  workreg* factor = value(v, 1, 0, 1);
  factor->wr_node = &sum;
  workreg* other = value(v, 1, 2, 3);
  other->wr_reads = 2;
  br_optimize(v[0]);
  br_slot_table_resize(0);
  ASSERT_EQ(operations(rg_first), (std::vector<int>{OPR_NOP, OPR_NOP, OPR_MADD, OPR_NOP}));
  const snode* m = rg_first->sn_succ->sn_succ;
  EXPECT_EQ(m->sn_op1, 4);
  EXPECT_EQ(m->sn_op2, 1);
  EXPECT_EQ(m->sn_op3, 2);
  EXPECT_EQ(sn_rec(m, 1)->ss_wreg, factor);
  EXPECT_EQ(sn_rec(v[2], 1)->ss_wreg, factor);
  unsigned moved = 0;
  for (unsigned i = 1; i < v[2]->sn_max; ++i)
    if (sn_rec(v[2], i) && sn_rec(v[2], i)->ss_wreg == other) moved = i;
  EXPECT_GT(moved, 5u);
  EXPECT_EQ(sn_rec(v[2], moved)->ss_flags & SS_DEF, SS_DEF);
}

TEST_F(BreachTest, AFactorFromBeforeALabelGoesOnAtItsIndex) {
  // v0 defines 1, 2 and 4; v1 is a label; v2: 3 = 1 * 2; at v3 another
  // value takes index 1; v4: 5 = 3 + 4.  Factor 1 arrives across the label
  // (other paths into it bring it at index 1): it keeps its index, and the
  // other value moves to a fresh one.
  test_groups[82] = 1;
  std::vector<snode*> v = chain(6, 6);
  ENOD sum{};
  sum.op = tPLUS;
  workreg* factor = value(v, 1, 0, 2);
  factor->wr_node = &sum;
  value(v, 2, 0, 2);
  value(v, 4, 0, 4);
  value(v, 3, 2, 4)->wr_reads = 2;
  workreg* other = value(v, 1, 3, 3);
  value(v, 5, 4, 5);
  v[1]->sn_opr = OPR_LABEL;
  v[2]->sn_opr = tMUL;
  v[2]->sn_op1 = 1, v[2]->sn_op2 = 2, v[2]->sn_res = 3;
  v[4]->sn_opr = tPLUS;
  v[4]->sn_op1 = 3, v[4]->sn_op2 = 4, v[4]->sn_res = 5;
  br_optimize(v[0]);
  br_slot_table_resize(0);
  ASSERT_EQ(operations(rg_first), (std::vector<int>{OPR_NOP, OPR_LABEL, OPR_NOP, OPR_MADD, OPR_NOP}));
  const snode* m = v[3]->sn_succ;
  EXPECT_EQ(m->sn_op2, 1);
  EXPECT_EQ(sn_rec(v[1], 1)->ss_wreg, factor);
  EXPECT_EQ(sn_rec(v[3], 1)->ss_wreg, factor);
  EXPECT_EQ(sn_rec(m, 1)->ss_wreg, factor);
  bool moved = false;
  for (unsigned i = 2; i < v[3]->sn_max; ++i) moved = moved || (sn_rec(v[3], i) && sn_rec(v[3], i)->ss_wreg == other);
  EXPECT_TRUE(moved);
}

TEST_F(BreachTest, ADroppedValueLeavesTheNodesThatOnlyCarryIt) {
  // Value 1 is carried by v1 and v2 and read at v3: dropping it from v1
  // frees the two carrying records and stops at the reader.
  std::vector<snode*> v = chain(5, 3);
  value(v, 1, 0, 4);
  sn_rec(v[3], 1)->ss_flags = SS_READ;
  rg_drop_value(1, v[1]);
  EXPECT_NE(sn_rec(v[0], 1), nullptr);
  EXPECT_EQ(sn_rec(v[1], 1), nullptr);
  EXPECT_EQ(sn_rec(v[2], 1), nullptr);
  EXPECT_NE(sn_rec(v[3], 1), nullptr);
  EXPECT_NE(sn_rec(v[4], 1), nullptr);
}

}  // namespace
