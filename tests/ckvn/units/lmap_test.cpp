// The persistent map of leaf values that the available-expression sets share.
#include "op_lmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "mm.h"

namespace {

constexpr int kOp = 'B';
long cells[10000];
ENOD* entry(int i) { return reinterpret_cast<ENOD*>(&cells[i]); }

LM_NODE* build(LM_NODE* root, uint32_t owner, const std::vector<int>& keys, int entry_base) {
  for (int k : keys) root = lm_insert(root, owner, kOp, static_cast<uintptr_t>(k), entry(k + entry_base), 1);
  return root;
}

std::set<std::pair<int, uintptr_t>> diff_keys(LM_NODE* a, LM_NODE* b) {
  std::vector<LM_LEAF*> out;
  lm_diff(a, b, out);
  std::set<std::pair<int, uintptr_t>> keys;
  for (LM_LEAF* l : out) keys.insert({l->op, l->id});
  return keys;
}

struct LeafMap : ::testing::Test {
  void TearDown() override { mm_reset_pool(MM_FUNCTION); }
};

// A copy keeps the bindings it was made with while both maps change on, each
// under an owner number of its own, as the sets use them.
TEST_F(LeafMap, CopyKeepsItsBindingsWhileBothChange) {
  std::vector<int> keys;
  for (int k = 0; k < 1000; ++k) keys.push_back(k * 7 - 300);
  LM_NODE* source = build(nullptr, 1, keys, 1000);
  LM_NODE* copy = source;
  for (int k = 0; k < 1000; k += 3) source = lm_erase(source, 2, kOp, static_cast<uintptr_t>(keys[k]));
  for (int k = 1; k < 1000; k += 3) source = lm_insert(source, 2, kOp, static_cast<uintptr_t>(keys[k]), entry(k), 2);
  copy = lm_insert(copy, 3, kOp, 99999, entry(5), 3);
  for (int k = 0; k < 1000; ++k) {
    const uintptr_t id = static_cast<uintptr_t>(keys[k]);
    LM_LEAF* c = lm_find(copy, kOp, id);
    ASSERT_TRUE(c) << k;
    EXPECT_EQ(c->entry, entry(keys[k] + 1000)) << k;
    EXPECT_EQ(c->ins, 1u) << k;
    LM_LEAF* s = lm_find(source, kOp, id);
    if (k % 3 == 0) {
      EXPECT_FALSE(s) << k;
    } else {
      ASSERT_TRUE(s) << k;
      EXPECT_EQ(s->entry, k % 3 == 1 ? entry(k) : entry(keys[k] + 1000)) << k;
    }
  }
  EXPECT_TRUE(lm_find(copy, kOp, 99999));
  EXPECT_FALSE(lm_find(source, kOp, 99999));
}

// The comparison names the bindings of the first map that the second lacks
// or binds otherwise, and nothing the two share.
TEST_F(LeafMap, DiffNamesOnlyTheChangedBindings) {
  std::vector<int> keys;
  for (int k = 0; k < 500; ++k) keys.push_back(k);
  LM_NODE* base = build(nullptr, 1, keys, 1000);
  LM_NODE* a = lm_erase(base, 2, kOp, 10);
  a = lm_insert(a, 2, kOp, 20, entry(3000), 2);   // another value
  a = lm_insert(a, 2, kOp, 600, entry(3001), 2);  // a new key
  a = lm_insert(a, 2, kOp, 30, entry(1030), 7);   // same value, bound anew
  LM_NODE* b = lm_insert(base, 3, kOp, 700, entry(3002), 3);
  using K = std::set<std::pair<int, uintptr_t>>;
  EXPECT_EQ(diff_keys(a, b), (K{{kOp, 20}, {kOp, 30}, {kOp, 600}}));
  EXPECT_EQ(diff_keys(b, a), (K{{kOp, 10}, {kOp, 20}, {kOp, 30}, {kOp, 700}}));
  EXPECT_TRUE(diff_keys(base, base).empty());
}

// One set of bindings gives one shape whatever the order of insertions and
// erasures, so maps that agree compare equal; an operator word or a first
// operand tells keys of one identity apart.
TEST_F(LeafMap, OrderDoesNotMatterAndOperatorsKeepKeysApart) {
  std::vector<int> keys;
  for (int k = 0; k < 2000; ++k) keys.push_back(k);
  LM_NODE* up = build(nullptr, 1, keys, 0);
  std::vector<int> down(keys.rbegin(), keys.rend());
  LM_NODE* other = build(nullptr, 2, down, 0);
  for (int k = 100; k < 2000; ++k) other = lm_erase(other, 2, kOp, static_cast<uintptr_t>(k));
  for (int k = 100; k < 2000; ++k) up = lm_erase(up, 1, kOp, static_cast<uintptr_t>(k));
  EXPECT_TRUE(diff_keys(up, other).empty());
  EXPECT_TRUE(diff_keys(other, up).empty());
  up = lm_insert(up, 1, kOp | 0x100, 5, entry(4000), 9);
  ASSERT_TRUE(lm_find(up, kOp, 5));
  EXPECT_EQ(lm_find(up, kOp, 5)->entry, entry(5));
  EXPECT_EQ(lm_find(up, kOp | 0x100, 5)->entry, entry(4000));
  up = lm_erase(up, 1, kOp, 5);
  EXPECT_FALSE(lm_find(up, kOp, 5));
  EXPECT_TRUE(lm_find(up, kOp | 0x100, 5));
  EXPECT_EQ(lm_erase(up, 1, kOp, 123456), up);  // an absent key changes nothing
  const uintptr_t operand = reinterpret_cast<uintptr_t>(entry(77));
  up = lm_insert(up, 1, kOp, 6, entry(4001), 10, operand);
  EXPECT_EQ(lm_find(up, kOp, 6)->entry, entry(6));
  EXPECT_EQ(lm_find(up, kOp, 6, operand)->entry, entry(4001));
  LM_NODE* before = up;
  up = lm_erase(up, 3, kOp, 6, operand);
  EXPECT_FALSE(lm_find(up, kOp, 6, operand));
  EXPECT_TRUE(lm_find(up, kOp, 6));
  EXPECT_EQ(diff_keys(before, up), (std::set<std::pair<int, uintptr_t>>{{kOp, 6}}));
}

}  // namespace
