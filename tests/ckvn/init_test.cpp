// Initialisers: the items handed to the target for static data, the
// statements of automatic objects, and the initialiser diagnostics.
#include <gtest/gtest.h>

#include <string>

#include "init.h"
#include "parse_support.h"
#include "safer.h"
#include "syment.h"
#include "tree.h"

namespace {
std::string g_items;  // one word per item: the value, '#' for bytes of fills and bit-fields

// The recording target.
void record_item(TNODE* value, SYMENT* desc, SYMENT*, int item) {
  if (item == 0 && !g_items.empty()) g_items += "| ";
  std::string v = value->t_op == tICON ? std::to_string(value->t_value.ival) : dump_tree(value);
  g_items += (std::string(desc->se_name) == "$char" ? "#" : "") + v + " ";
}

class InitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_front_end();
    safer_rules_off();
    g_items.clear();
    it_emit_hook = record_item;
  }
  void TearDown() override {
    it_emit_hook = nullptr;
    safer_rules_off();
    reset_front_end();
  }
};

std::string items(const char* text) {
  g_items.clear();
  g_reported.clear();
  parse_text(text);
  return g_items;
}
}  // namespace

namespace {
TEST_F(InitTest, StaticDataItems) {
  struct Row {
    const char* text;
    const char* items;
    std::vector<int> messages;
  } rows[] = {
      {"int a[3] = {1, 2};", "1 2 #0 #0 #0 #0 ", {}},
      {"int a[] = {1, 2, 3}; int n = sizeof a;", "1 2 3 | 12 ", {}},
      {"int a[2][3] = {1, 2, 3, 4, 5, 6};", "1 2 3 4 5 6 ", {209}},
      {"int a[][3] = {1, 2, 3, 4}; int n = sizeof a;", "1 2 3 4 #0 #0 #0 #0 #0 #0 #0 #0 | 24 ", {209}},
      {"int a[2][3] = {{1, 2}, 4};", "1 2 #0 #0 #0 #0 4 #0 #0 #0 #0 #0 #0 #0 #0 ", {209}},
      {"int a[3] = {1, 2, 3, 4};", "1 2 3 ", {143}},
      {"struct { int x, y; } s = {1, 2, 3};", "1 2 ", {143}},
      {"int a[2][2] = {{1}, {2}, {3}};", "1 #0 #0 #0 #0 2 #0 #0 #0 #0 ", {143}},
      {"union { int i; char c; } v = {7, 8};", "7 ", {143}},
      {"int x = {5};", "5 ", {}},
      {"int x = {{5}};", "5 ", {}},
      {"int a[3] = 5;", "", {145}},
      {"char c[3] = \"ab\";", "97 98 0 ", {}},
      {"char c[2] = \"ab\";", "97 98 ", {}},
      {"char c[] = \"ab\"; int n = sizeof c;", "97 98 0 | 3 ", {}},
      {"char c[2][4] = {\"ab\", \"cd\"};", "97 98 0 #0 99 100 0 #0 ", {}},
      {"struct { char n[4]; int v; } u = {\"ab\", 3};", "97 98 0 #0 3 ", {}},
      {"char c[3] = {1, \"ab\"};", "1 97 98 ", {}},
      {"struct { unsigned a : 4, b : 4; char c; int d; } s = {1, 2, 3, 4};", "#33 3 4 ", {}},
      {"struct { unsigned a : 20; } s = {0xFFFFF};", "#255 #255 #15 #0 ", {}},
  };
  sc_enable(31);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    reset_front_end();
    EXPECT_EQ(items(r.text), r.items);
    EXPECT_EQ(reported_numbers(), r.messages);
  }
}

// Automatic and register objects: scalars and an aggregate given by one
// expression become assignments, other aggregates a copy of their static
// image (a register array's items are the image's own).
TEST_F(InitTest, AutomaticObjects) {
  g_flows.clear();
  EXPECT_EQ(items("struct S { int x, y; };\n"
                  "void f(void) {\n"
                  "  int a[3] = {1};\n"
                  "  struct S t;\n"
                  "  struct S s = t;\n"
                  "  int x = 5;\n"
                  "  register int r[2] = {6, 7};\n"
                  "  register struct S u = t;\n"
                  "  t.x = a[0] + s.x + x + r[1] + u.y;\n"
                  "}\n"),
            "1 #0 #0 #0 #0 #0 #0 #0 #0 | 6 7 ");
  ASSERT_EQ(g_flows.size(), 1u);
  EXPECT_NE(g_flows[0].find("e =(ainit)(&=a,"), std::string::npos) << g_flows[0];
  EXPECT_NE(g_flows[0].find("e =(init)(&=s,t)"), std::string::npos) << g_flows[0];
  EXPECT_NE(g_flows[0].find("e =(init)(&=x,5)"), std::string::npos) << g_flows[0];
  EXPECT_NE(g_flows[0].find("e =(ainit)(&=r,"), std::string::npos) << g_flows[0];
  EXPECT_NE(g_flows[0].find("e =(init)(&=u,t)"), std::string::npos) << g_flows[0];
}

TEST_F(InitTest, Diagnostics) {
  items("int g;\n"
        "struct S { int x; } gs;\n"
        "void f(int p) {\n"
        "  int local;\n"
        "  static int *q = &local;\n"
        "  static struct S v = gs;\n"
        "  extern int e = 1;\n"
        "  static int *r = &g + 1;\n"
        "  static int w = p;\n"
        "  local = p;\n"
        "}\n");
  EXPECT_EQ(reported_lines(), "5:176 5:44 6:145 7:129 9:175 9:44 11:66 11:66 11:66 11:66");
  ASSERT_GE(g_reported.size(), 2u);
  EXPECT_EQ(g_reported[1].a, "q");
}

TEST_F(InitTest, AddressesOfStringsAndObjects) {
  EXPECT_EQ(items("char *p = \"ab\";\nint g[4];\nint *q = &g[2];\nint *r = g;\n"),
            "tADDR(\"ab\") | +(tADDR(&=g),8) | tADDR(&=g) ");
}
}  // namespace

namespace {
// An initialiser left open by a syntax error (at the end of a file, or
// skipped by the parser's recovery) leaves nothing behind for the next one.
TEST_F(InitTest, AbandonedInitialisers) {
  const char* const open[] = {"void f(void) { int a[3] = {1", "int a[3] = {1, 2,", "struct { int x, y; } s = {1, {"};
  for (const char* text : open) {
    SCOPED_TRACE(text);
    items(text);
    reset_front_end();
    EXPECT_EQ(items("struct S { int x; }; void f(void) { struct S t; struct S s = t; int c[2] = {3}; }"),
              "3 #0 #0 #0 #0 ");
    reset_front_end();
  }
  EXPECT_EQ(items("int a[4] = {1 +; int b[2] = {5};"), "5 #0 #0 #0 #0 ");
  EXPECT_EQ(reported_numbers(), std::vector<int>{42});
  // a later string is not offered to the array its declaration dropped
  reset_front_end();
  EXPECT_EQ(items("(d){int a[]=;s{\""), "");
}
}  // namespace
