// The breach optimiser's recogniser: node keys, the pattern hash, the state
// table and a multiply-add found along a value's chain.
#include "ra_support.h"
#include "tree.h"

extern void (*br_action_hook)(int action, snode* node0);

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

class BreachTest : public RaTest {};

int last_action;
snode* last_node;

TEST_F(BreachTest, MultiplyThenAddOffersAMultiplyAdd) {
  test_groups[82] = 1;  // tables present
  std::vector<snode*> v = chain(4, 6);
  // v0 defines 1, 2 and 4; v1: 3 = 1 * 2; v2: 5 = 3 + 4; v3 reads 5.
  value(v, 1, 0, 1);
  value(v, 2, 0, 1);
  value(v, 4, 0, 2);
  value(v, 3, 1, 2)->wr_reads = 2;
  value(v, 5, 2, 3);
  v[1]->sn_opr = tMUL;
  v[1]->sn_op1 = 1, v[1]->sn_op2 = 2, v[1]->sn_res = 3;
  v[2]->sn_opr = tPLUS;
  v[2]->sn_op1 = 3, v[2]->sn_op2 = 4, v[2]->sn_res = 5;
  EXPECT_EQ(br_node_key(v[2]), 0x11152u);
  last_action = 0;
  br_action_hook = [](int action, snode* n) {
    last_action = action;
    last_node = n;
  };
  br_optimize(v[0]);
  br_action_hook = nullptr;
  EXPECT_EQ(last_action, 5);
  EXPECT_EQ(last_node, v[2]);
  br_slot_table_resize(0);
}

TEST_F(BreachTest, ALabelBetweenEndsEveryChain) {
  test_groups[82] = 1;
  std::vector<snode*> v = chain(5, 6);
  value(v, 1, 0, 1);
  value(v, 2, 0, 1);
  value(v, 4, 0, 3);
  value(v, 3, 1, 3)->wr_reads = 2;
  value(v, 5, 3, 4);
  v[1]->sn_opr = tMUL;
  v[1]->sn_op1 = 1, v[1]->sn_op2 = 2, v[1]->sn_res = 3;
  v[2]->sn_opr = OPR_LABEL;
  v[3]->sn_opr = tPLUS;
  v[3]->sn_op1 = 3, v[3]->sn_op2 = 4, v[3]->sn_res = 5;
  last_action = 0;
  br_action_hook = [](int action, snode*) { last_action = action; };
  br_optimize(v[0]);
  br_action_hook = nullptr;
  EXPECT_EQ(last_action, 0);
  br_slot_table_resize(0);
}

}  // namespace
