// Symbol table: hash, bucket order, groups, removal and floating constants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "parse_support.h"
#include "syment.h"
#include "tree.h"

namespace {
class SymtabTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_front_end(); }
  void TearDown() override { reset_front_end(); }
};

// Reference of the hash: 16-bit accumulator, signed characters, top nibble folded.
unsigned ref_hash(const std::string& s) {
  unsigned acc = 0;
  for (char ch : s) {
    acc = (acc * 16 + static_cast<unsigned>(static_cast<int>(static_cast<signed char>(ch)))) & 0xffff;
    unsigned g = acc & 0xf000;
    if (g) acc = (acc ^ (g >> 12) ^ g) & 0xffff;
  }
  return acc;
}

TEST_F(SymtabTest, HashFoldsTopNibbleAndTakesSignedCharacters) {
  EXPECT_EQ(sy_hash(""), 0);
  EXPECT_EQ(sy_hash("a"), 'a');
  EXPECT_EQ(sy_hash("ab"), 'a' * 16 + 'b');
  // "abcd": the fourth step overflows into the top nibble and folds.
  EXPECT_EQ(sy_hash("abcd"), ref_hash("abcd"));
  EXPECT_LT(sy_hash("abcd"), 0x1000);
  std::string longname(40, 'z');
  EXPECT_EQ(sy_hash(longname.c_str()), ref_hash(longname));
  EXPECT_LT(sy_hash(longname.c_str()) % SY_BUCKETS, 211);
  // A byte above 0x7f counts negative.
  EXPECT_EQ(sy_hash("\xff"), 0x0ff0);
  EXPECT_EQ(sy_hash("x\xe9y"), ref_hash("x\xe9y"));
}

TEST_F(SymtabTest, NewNamesAppendAtTheEndOfTheirBucket) {
  // "a" and a name in the same bucket (211 apart in hash value).
  SYMENT* a = sy_lookup("a");
  std::string same;
  for (int c1 = '0'; c1 <= 'z' && same.empty(); ++c1)
    for (int c2 = '0'; c2 <= 'z'; ++c2) {
      std::string n{static_cast<char>(c1), static_cast<char>(c2)};
      if (sy_hash(n.c_str()) % 211 == sy_hash("a") % 211) {
        same = n;
        break;
      }
    }
  ASSERT_FALSE(same.empty());
  SYMENT* b = sy_lookup(same.c_str());
  EXPECT_EQ(a->se_prev, nullptr);  // the head of its bucket's chain
  EXPECT_EQ(a->se_next, b);
  EXPECT_EQ(sy_lookup("a"), a);
  EXPECT_EQ(a->se_kind, SK_NEW);
  EXPECT_NE(sy_lookup("A"), a);  // case matters
}

TEST_F(SymtabTest, FindInsertsBlankInFrontOfTheGroupAndShadowsKeepOrder) {
  SYMENT* first = sy_lookup("x");
  sy_store_kind(first, SK_TAG);
  SYMENT* f = sy_find("x", SK_IDENT);
  EXPECT_NE(f, first);
  EXPECT_EQ(f->se_kind, SK_NEW);
  EXPECT_EQ(sy_lookup("x"), f);
  EXPECT_EQ(f->se_name, first->se_name);
  EXPECT_EQ(sy_next_same(f, SK_TAG), first);
  EXPECT_EQ(sy_next_same(f, SK_LABEL), nullptr);
  EXPECT_EQ(sy_find("x", SK_TAG), first);
}

TEST_F(SymtabTest, SetScopeMovesOutwardBehindDeeperEntries) {
  SYMENT* e0 = sy_lookup("v");
  sy_store_kind(e0, SK_IDENT);
  SYMENT* e3 = sy_new_shadow(e0, 3, SK_IDENT);
  SYMENT* e4 = sy_new_shadow(e3, 4, SK_IDENT);
  // group: e4 (4), e3 (3), e0 (0); move e4 to level 0 -> behind e3
  sy_set_scope(e4, 0);
  EXPECT_EQ(sy_lookup("v"), e3);
  EXPECT_EQ(e3->se_next, e4);
  EXPECT_EQ(e4->se_next, e0);
}

TEST_F(SymtabTest, RemovalAndDeletionMarks) {
  SYMENT* a = sy_lookup("p");
  sy_store_kind(a, SK_IDENT);
  SYMENT* s = sy_new_shadow(a, 2, SK_IDENT);
  sy_remove(s);  // the name is shared: kept for a
  EXPECT_STREQ(a->se_name, "p");
  EXPECT_EQ(sy_lookup("p"), a);
  a->se_flags |= SF_INLINEREF;
  sy_remove(a);
  EXPECT_EQ(sy_lookup("p"), a);
  EXPECT_EQ(a->se_kind, SK_DELETED);
  EXPECT_EQ(a->se_oldkind, SK_IDENT);
  sy_mark_deleted(a);
  EXPECT_EQ(a->se_oldkind, SK_IDENT);
}

TEST_F(SymtabTest, IterationWalksBucketsInOrderAndToleratesRemoval) {
  const char* names[] = {"alpha", "beta", "gamma", "delta", "q", "r"};
  for (const char* n : names) sy_store_kind(sy_lookup(n), SK_IDENT);
  int last_bucket = -1, count = 0;
  for (SYMENT* e = sy_next(nullptr), *nx; e; e = nx) {
    nx = sy_next(e);
    int b = sy_hash(e->se_name) % 211;
    EXPECT_GE(b, last_bucket);
    last_bucket = b;
    ++count;
    sy_remove(e);
  }
  EXPECT_EQ(count, 6);
  EXPECT_EQ(sy_next(nullptr), nullptr);
}

TEST_F(SymtabTest, FloatConstantsShareOneEntryPerImage) {
  SYMENT* d1 = sy_float_constant(1.0, BT_DOUBLE);
  EXPECT_STREQ(d1->se_name, "3ff0000000000000");
  EXPECT_EQ(d1->se_kind, SK_FLOAT);
  uint32_t label = d1->se_number;
  EXPECT_NE(label, 0u);
  SYMENT* d2 = sy_float_constant(1.0, BT_DOUBLE);
  EXPECT_EQ(d1, d2);
  EXPECT_EQ(d2->se_number, label);
  SYMENT* f = sy_float_constant(1.0, BT_FLOAT);
  EXPECT_STREQ(f->se_name, "3f800000");
  EXPECT_NE(f, d1);
  EXPECT_DOUBLE_EQ(sy_float_value(f), 1.0);
  EXPECT_DOUBLE_EQ(sy_float_value(sy_float_constant(-2.5, BT_DOUBLE)), -2.5);
}

TEST_F(SymtabTest, CastSymbolsAndSetType) {
  SYMENT* c1 = sy_new_cast(2);
  EXPECT_EQ(c1->se_kind, SK_CAST);
  SYMENT* c2 = sy_new_cast(3);
  EXPECT_NE(c1, c2);
  EXPECT_EQ(sy_lookup("$cast"), c2);
  DNODE* id = dn_new(DK_IDENT, nullptr, nullptr);
  DNODE* ptr = dn_new(DK_PTR, id, nullptr);
  sy_set_type(c2, BT_INT, 0, 0, ptr, DL_PTR, nullptr, 7);
  EXPECT_EQ(id->d_value.sym, c2);
  EXPECT_EQ(c2->se_value, 7);
}
// The table's own records of order (each name's ordinary identifiers, the
// entries of open scopes) against walks of the chains, after shadows in
// front of and inside groups (enough at one place to renumber a group),
// moves outward, kind changes and removals.
TEST_F(SymtabTest, OrderRecordsFollowTheChains) {
  std::string other;  // a second name in the bucket of "t"
  for (int c1 = 'a'; c1 <= 'z' && other.empty(); ++c1)
    for (int c2 = 'a'; c2 <= 'z'; ++c2) {
      std::string n{static_cast<char>(c1), static_cast<char>(c2)};
      if (sy_hash(n.c_str()) % 211 == sy_hash("t") % 211) {
        other = n;
        break;
      }
    }
  ASSERT_FALSE(other.empty());
  std::vector<SYMENT*> all;
  for (const char* n : {"t", other.c_str()}) {
    SYMENT* head = sy_lookup(n);
    sy_store_kind(head, SK_IDENT);
    all.push_back(head);
  }
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  const uint16_t kinds[] = {SK_IDENT, SK_IDENT, SK_DELETED, SK_LABEL, SK_TAG, SK_CAST, SK_INLINE_LOCAL};
  SYMENT* fixed = nullptr;
  for (int step = 0; step < 400; ++step) {
    SYMENT* e = all[next(static_cast<uint32_t>(all.size()))];
    switch (next(6)) {
      case 0: case 1: {  // a shadow in front of the group, or before e
        SYMENT* before = next(2) ? sy_lookup(e->se_name) : e;
        if (step > 200 && fixed) before = fixed;  // many at one place
        all.push_back(sy_new_shadow(before, 2 + static_cast<int32_t>(next(4)), kinds[next(7)]));
        if (!fixed && step > 100) fixed = e;
        break;
      }
      case 2:
        sy_store_kind(e, kinds[next(7)]);
        break;
      case 3:
        sy_set_scope(e, static_cast<int32_t>(next(3)));
        break;
      case 4:
        sy_store_level(e, 2 + static_cast<int32_t>(next(4)));
        break;
      default:
        if (all.size() > 4 && e != fixed && e->se_next && e->se_next->se_name == e->se_name) {
          all.erase(std::find(all.begin(), all.end(), e));
          sy_remove(e);
        }
        break;
    }
    for (SYMENT* x : all) {
      SYMENT* walk = x->se_next;
      while (walk && walk->se_name == x->se_name && walk->se_kind != SK_IDENT) walk = walk->se_next;
      if (walk && walk->se_name != x->se_name) walk = nullptr;
      ASSERT_EQ(sy_next_same(x, SK_IDENT), walk) << "step " << step;
    }
    if (step % 50 == 49) {
      int32_t level = 2 + static_cast<int32_t>(next(3));
      std::vector<SYMENT*> expect, open;
      SYMENT* head = sy_group_head("t");
      while (head && head->se_prev) head = head->se_prev;  // the bucket's first entry
      for (SYMENT* x = head; x; x = x->se_next)
        if (x->se_level >= level && x->se_kind != SK_LABEL && x->se_kind != SK_DELETED &&
            x->se_kind != SK_INLINE_LOCAL)
          expect.push_back(x);
      sy_take_open(level, open);
      ASSERT_EQ(open, expect) << "step " << step;
      for (SYMENT* x : open) sy_mark_deleted(x);  // as the end of the scope would
    }
  }
}
}  // namespace
