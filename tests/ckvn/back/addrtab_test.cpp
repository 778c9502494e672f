// The address table of the variable-slot plan: keys found after the table
// grew, the null key, and a clearing that leaves no key and no value of the
// function before behind.
#include <vector>

#include <gtest/gtest.h>

#include "addrtab.h"

namespace {
// Distinct addresses 16 bytes apart, as a function's nodes lie.
std::vector<const void*> keys(size_t n) {
  static std::vector<char> room(16 * 4096);
  std::vector<const void*> k;
  for (size_t i = 0; i < n; ++i) k.push_back(&room[16 * i]);
  return k;
}

TEST(AddressTableTest, KeysSurviveGrowthAndTheFirstValueStands) {
  AddressTable<int> t;
  const std::vector<const void*> k = keys(1000);  // past several growths of 64 entries
  for (size_t i = 0; i < k.size(); ++i) EXPECT_TRUE(t.try_emplace(k[i], static_cast<int>(i)).second);
  EXPECT_EQ(t.size(), k.size());
  for (size_t i = 0; i < k.size(); ++i) {
    auto [v, fresh] = t.try_emplace(k[i], -1);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(*v, static_cast<int>(i));
    ASSERT_NE(t.find(k[i]), nullptr);
    EXPECT_EQ(*t.find(k[i]), static_cast<int>(i));
  }
  EXPECT_EQ(t.find(&k), nullptr);
  EXPECT_FALSE(t.contains(nullptr));
  t.try_emplace(nullptr, 7);
  ASSERT_TRUE(t.contains(nullptr));
  EXPECT_EQ(*t.find(nullptr), 7);
  EXPECT_EQ(t.size(), k.size() + 1);
}

TEST(AddressTableTest, ClearingLeavesNoKeyAndNoValueBehind) {
  AddressTable<std::vector<int>> t;
  const std::vector<const void*> k = keys(300);
  for (const void* a : k) t.try_emplace(a).first->push_back(1);
  t.clear();
  EXPECT_TRUE(t.empty());
  for (const void* a : k) EXPECT_FALSE(t.contains(a));
  // Every other key comes back, with a value of its own: the entries of
  // the others, stale, lie in the same chains and neither shadow nor answer.
  for (size_t i = 0; i < k.size(); i += 2) {
    auto [v, fresh] = t.try_emplace(k[i]);
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(v->empty());
    v->push_back(static_cast<int>(i));
  }
  EXPECT_EQ(t.size(), k.size() / 2);
  for (size_t i = 0; i < k.size(); ++i) {
    const std::vector<int>* v = t.find(k[i]);
    if (i % 2) {
      EXPECT_EQ(v, nullptr);
    } else {
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(*v, std::vector<int>{static_cast<int>(i)});
    }
  }
  // Grown after a clearing, the table keeps the new keys alone.
  for (const void* a : keys(2000)) t.try_emplace(a);
  EXPECT_EQ(t.size(), 2000u);
  EXPECT_EQ(*t.find(k[2]), std::vector<int>{2});
}
}  // namespace
