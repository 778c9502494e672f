// The Safer C rule set: the mask of enabled rules, the side-effect test,
// the static objects used by one function, and the texts read in front of
// the source.
#include <gtest/gtest.h>

#include <string>

#include "expr.h"
#include "fnode.h"
#include "opt.h"
#include "in.h"
#include "parse_support.h"
#include "safer.h"
#include "syment.h"
#include "tree.h"

namespace {
// Drives the rule set through its C interface and reads the results back from the recorded
// messages, the returned values and the symbols' se_safer fields. The enabled rules, the
// prefix-text flag, the symbol table and the reports are global, so the fixture resets them around
// each test. Tests enable just the rules they need, then build symbols and trees by hand instead
// of parsing source.
class SaferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_front_end();
    safer_rules_off();
  }
  void TearDown() override {
    safer_rules_off();
    in_prefix_text = 0;
    reset_front_end();
  }
};

TEST_F(SaferTest, MaskOfTheEnabledRules) {
  // With no rule enabled the mask is a null pointer, not a text of zeros.
  EXPECT_EQ(sc_rule_mask(), nullptr);
  sc_enable(1);
  sc_enable(127);
  // The text stays 32 hex digits wide: 2 + 28 + 2 here, 2 + 26 + 4 below.
  EXPECT_EQ(std::string(sc_rule_mask()), "80" + std::string(28, '0') + "02");
  sc_enable(9);
  sc_enable(120);
  EXPECT_EQ(std::string(sc_rule_mask()), "81" + std::string(26, '0') + "0202");
}

TEST_F(SaferTest, UnsupportedNumbersAreRefusedEverywhere) {
  // 2, 4, 6 and 10 lie between supported numbers yet are refused like those out of range. The
  // three calls leave three 208s and no 209.
  for (int n : {-1, 0, 2, 4, 6, 10, 128, 100000}) {
    g_reported.clear();
    sc_enable(n);
    EXPECT_EQ(sc_enabled(n), 0) << n;
    sc_violation(n);
    EXPECT_EQ(reported_numbers(), (std::vector<int>{208, 208, 208})) << n;
  }
}

TEST_F(SaferTest, NothingIsReportedForTheTextsInFrontOfTheSource) {
  sc_enable(56);
  in_prefix_text = 1;
  sc_violation(56);
  EXPECT_EQ(reported_numbers(), std::vector<int>{});
  in_prefix_text = 0;
  sc_violation(56);
  EXPECT_EQ(reported_numbers(), std::vector<int>{209});
}

TEST_F(SaferTest, SideEffects) {
  test_object("x", BT_INT);
  test_object("y", BT_INT);
  auto v = [](const char* n) { return ex_new_ident(sy_lookup(n)); };
  struct Row {
    TNODE* tree;
    int effect;
  } rows[] = {
      {ex_build(tPLUS, v("x"), v("y")), 0},
      {ex_build(tASSIGN, v("x"), v("y")), 1},
      {ex_build(tPLUS, v("x"), ex_build(tPOSTINC, v("y"), nullptr)), 1},
      {ex_build(tMUL, ex_build(tUMINUS, v("x"), nullptr), ex_build(tASG_PLUS, v("y"), ex_new_const(1, 0, BT_INT))), 1},
      {ex_new_const(3, 0, BT_INT), 0},
  };
  for (const Row& r : rows) EXPECT_EQ(ex_has_side_effect(r.tree), r.effect) << dump_tree(r.tree);
}

TEST_F(SaferTest, StaticObjectUsedByOneFunction) {
  sc_enable(22);
  SYMENT* one = test_object("one", BT_INT);
  SYMENT* two = test_object("two", BT_INT);
  SYMENT* init = test_object("init", BT_INT);
  SYMENT* ext = test_object("ext", BT_INT);
  for (SYMENT* s : {one, two, init}) s->se_class = SC_STATIC | SC_DEFINED;
  ext->se_class = SC_EXTERN;
  // one is seen twice from function 1 and keeps 1; two is seen from 1 and then 2, which turns its
  // mark into -1.
  sc_note_static_use(ex_build(tPLUS, ex_new_ident(one), ex_new_ident(two)), 1);
  sc_note_static_use(ex_build(tPLUS, ex_new_ident(one), ex_new_ident(ext)), 1);
  auto use = [](SYMENT* s) { return ex_build(tUMINUS, ex_new_ident(s), nullptr); };
  sc_note_static_use(use(two), 2);
  sc_note_static_use(use(init), 3);
  // Function number -1 also ends the single-function state, so init goes from 3 to -1.
  sc_note_static_use(use(init), -1);
  EXPECT_EQ(one->se_safer, 1);
  EXPECT_EQ(two->se_safer, -1);
  EXPECT_EQ(init->se_safer, -1);
  EXPECT_EQ(ext->se_safer, 0);
  for (SYMENT* s : {one, two, init, ext}) sc_check_static_scope(s);
  EXPECT_EQ(reported_numbers(), std::vector<int>{209});
}

// The optimisation driver's use count is what records a function's uses.
TEST_F(SaferTest, UseCountsRecordStaticUses) {
  SYMENT* solo = test_object("solo", BT_INT);
  solo->se_class = SC_STATIC | SC_DEFINED;
  FNODE stmt{};
  stmt.f_op = 'e';
  stmt.f_tree.tree = ex_build(tUMINUS, ex_new_ident(solo), nullptr);
  const int32_t saved = st_function_count;
  st_function_count = 7;
  // No rule is enabled here, so the use is recorded regardless of rule 22.
  st_reset_use_counts(&stmt, nullptr);
  st_function_count = saved;
  EXPECT_EQ(solo->se_safer, 7);
}
}  // namespace
