// Passes 1 and 2 on small C functions, checked on the developer dump of the
// instruction list: one node a line, "op (op1,op2,op3>res) Llabel <links>
// {loop count} | slot:w<work register>/<flags>/<uses>[work-register kind]".
#include <gtest/gtest.h>

#include <sstream>

#include "back_support.h"
#include "ck_tree.h"
#include "parse_support.h"
#include "rg.h"
#include "tree.h"

namespace {
class Pass1 : public ::testing::Test {
 protected:
  void TearDown() override { reset_front_end(); }
};

const char* kDecls = "int g, k; int h(int); ";

// The pass-1 dump of function t of a text.
std::string pass1(const std::string& text, bool opt_c = true) {
  back_compile((kDecls + text).c_str(), opt_c);
  const BackDump* d = back_of("t");
  return d ? d->pass1 : "<none>";
}

std::vector<std::string> lines(const std::string& dump) {
  std::vector<std::string> v;
  std::istringstream in(dump);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// Operation names only, blank-separated.
std::string ops(const std::string& dump) {
  std::string out;
  for (const std::string& l : lines(dump)) out += (out.empty() ? "" : " ") + l.substr(0, l.find(' '));
  return out;
}

bool has_line(const std::string& dump, const std::string& line) {
  for (const std::string& l : lines(dump))
    if (l == line) return true;
  return false;
}

TEST_F(Pass1, EntryGivesParametersTheirSlotsFromTheTopDown) {
  struct Row {
    const char* text;
    const char* slots;
    const char* entry;
  } rows[] = {
      {"void t(void) { int v; v = 1; }", "v=1", "entry |"},
      {"int t(int x, int y, int z) { return x + y + z; }", "x=3 y=2 z=1",
       "entry | 1:w1/a/1 2:w2/a/1 3:w3/a/1"},
      // A structure result above 64 bits: the hidden pointer takes slot 1.
      {"struct S { int a[4]; }; struct S s; struct S t(int p) { return s; }", "p=2",
       "entry | 1:w1/a/1 2:w2/a/1"},
  };
  for (const Row& row : rows) {
    back_compile((kDecls + std::string(row.text)).c_str());
    const BackDump* d = back_of("t");
    ASSERT_NE(d, nullptr) << row.text;
    EXPECT_EQ(d->slots, row.slots) << row.text;
    EXPECT_EQ(lines(d->pass1).front(), row.entry) << row.text;
  }
  // The structure goes out through the pointer, which the store writes through.
  back_compile((kDecls + std::string(rows[2].text)).c_str());
  EXPECT_TRUE(has_line(back_of("t")->pass1, "tLREF (3,0,0>1) | 1:w1/118/2 2:w2/0/1 3:w3/4/1"))
      << back_of("t")->pass1;
}

TEST_F(Pass1, LabelsAfterJumpsAndAfterCode) {
  std::string d = pass1("void t(int a) { if (a) g = 1; else g = 2; k = a; }");
  EXPECT_EQ(ops(d), "entry dlocal nop bfalse icon = jump jlabel icon = nop label nop = exit");
  // Reached only by the branch: the label takes the branch's slots alone.
  EXPECT_TRUE(has_line(d, "jlabel L10001 <3> | 1:w1/0/1")) << d;
  // After ordinary code: a NOP stands before the label as its fall-through.
  EXPECT_TRUE(has_line(d, "label L10002 <10,6> | 1:w1/0/1")) << d;
}

TEST_F(Pass1, LoopCountRisesAtTheLoopHeadAndFallsAfterTheBackwardJump) {
  std::string d = pass1("void t(int a) { while (a) a = a - 1; }");
  std::vector<std::string> v = lines(d);
  size_t head = 0, back = 0;
  for (size_t k = 0; k < v.size(); k++) {
    if (v[k].rfind("label L10001", 0) == 0) head = k;
    if (v[k].rfind("btrue", 0) == 0) back = k;
  }
  ASSERT_TRUE(head && back > head) << d;
  for (size_t k = 0; k < v.size(); k++) {
    bool inside = k >= head && k <= back;
    EXPECT_EQ(v[k].find(" {1} ") != std::string::npos, inside) << v[k];
  }
  EXPECT_TRUE(has_line(d, "label L10001 <4,11> {1} | 1:w1/0/1")) << d;
}

TEST_F(Pass1, UninitialisedRegisterVariable) {
  std::string d = pass1("void t(void) { int v; g = v; }");
  EXPECT_EQ(reported_numbers(), (std::vector<int>{303, 132}));
  std::vector<std::string> v = lines(d);
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[1], "nop | 1:w1/2/0");  // defines the slot right after the entry
  EXPECT_EQ(ops(d), "entry nop dlocal nop = exit");
  // Without -Oc the variable lives in memory: a plain load, no warning.
  d = pass1("void t(void) { int v; g = v; }", false);
  EXPECT_EQ(reported_numbers(), std::vector<int>{});
  EXPECT_EQ(ops(d), "entry dlocal load = exit");
}

TEST_F(Pass1, PostIncrementCopiesTheOldValueFirstOrWaitsInsideADereference) {
  std::string d = pass1("void t(int y) { int x; x = y++; g = x; }");
  // The old value of y goes to a slot of its own (a copy) before the update.
  EXPECT_EQ(ops(d), "entry dlocal dlocal nop = nop icon + = = nop = exit");
  EXPECT_TRUE(has_line(d, "= (1,0,6>6) | 1:w1/1004/2 6:w2/10a/0[1000]")) << d;
  // *p++: the load reads p's old value; the update comes after the store.
  d = pass1("void t(int *p) { g = *p++; }");
  EXPECT_EQ(ops(d), "entry dlocal nop tREF = nop icon + = exit");
}

TEST_F(Pass1, LogicalAndAndConditionalOperatorLeaveTheValueInOneSlot) {
  std::string d = pass1("void t(int a) { int u; u = (a && g); }");
  // The left side into f, the branch on f, the right side into f, a NOP,
  // the label with both links, then the node that reads f.
  EXPECT_EQ(ops(d), "entry dlocal dlocal nop = bfalse load = nop label = exit");
  EXPECT_TRUE(has_line(d, "bfalse (6,0,0>0) L10001 | 1:w1/0/2 6:w2/4/2")) << d;
  EXPECT_TRUE(has_line(d, "= (2,0,6>6) | 1:w1/0/2 2:w3/4/1 6:w2/a/3")) << d;
  EXPECT_TRUE(has_line(d, "label L10001 <8,5> | 1:w1/0/2 2:w3/0/1 6:w2/0/3")) << d;
  d = pass1("void t(int a) { g = a ? 3 : 4; }");
  EXPECT_EQ(ops(d), "entry dlocal nop bfalse icon = jump jlabel icon = nop label = exit");
  std::vector<std::string> v = lines(d);
  EXPECT_EQ(v[v.size() - 3].substr(0, 33), "label (0,0,3>0) L10002 <10,6> | 3");
}

TEST_F(Pass1, SwitchLinksEveryCaseLabel) {
  std::string d = pass1("void t(int a) { switch (a) { case 1: g = 1; break; case 2: g = 2; } }");
  EXPECT_EQ(ops(d), "entry dlocal nop switch jlabel icon = jump jlabel icon = nop label exit");
  EXPECT_TRUE(has_line(d, "switch (1,0,0>0) | 1:w1/104/2")) << d;
  // Nothing is carried past the switch; the default label is reached from
  // the fall-through, the break and the switch.
  EXPECT_TRUE(has_line(d, "jlabel L10002 <3> |")) << d;
  EXPECT_TRUE(has_line(d, "label L10001 <11,7,3> |")) << d;
}

TEST_F(Pass1, AStatementsUnusedValueIsNotKept) {
  std::string d = pass1("void t(void) { g = h(2); h(3); }");
  EXPECT_EQ(lines(d).back(), "exit |");
  for (const std::string& l : lines(d)) EXPECT_EQ(l.find("/11"), std::string::npos) << l;
}

TEST(ArgsCallsFirst, CallArgumentsMoveToTheEndKeepingTheirNumbers) {
  reset_front_end();
  SYMENT* f = test_object("f", BT_INT, DL_FUNC);
  auto name = [](const char* n) { return ex_new_ident(test_object(n, BT_INT)); };
  auto call = [&](TNODE* arg) { return ex_new_node(tCALL, ex_new_node(tADDR, ex_new_ident(f), nullptr), arg); };
  TNODE* x = name("x");
  TNODE* gy = call(ex_new_node(tARG, name("y"), nullptr));
  TNODE* z = name("z");
  TNODE* h = call(nullptr);
  TNODE* chain = ex_new_node(tARG, x, ex_new_node(tARG, gy, ex_new_node(tARG, z, ex_new_node(tARG, h, nullptr))));
  TNODE* c = call(chain);
  rg_args_calls_first(c);
  std::vector<std::pair<TNODE*, uint32_t>> got;
  for (TNODE* a = c->t_right; a; a = a->t_right) got.push_back({a->t_left, a->t_spare});
  std::vector<std::pair<TNODE*, uint32_t>> want{{x, 4}, {z, 2}, {gy, 3}, {h, 1}};
  EXPECT_EQ(got, want);
  EXPECT_TRUE(rg_has_call(gy));
  EXPECT_FALSE(rg_has_call(x));
  reset_front_end();
}
}  // namespace
