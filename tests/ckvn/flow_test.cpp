// Statements become flow lists: lowered conditions, labels, jumps and
// switches with their case records, and the statement diagnostics.
#include <gtest/gtest.h>

#include <string>

#include "drv.h"
#include "parse_support.h"
#include "syment.h"

namespace {
class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_front_end(); }
  void TearDown() override { reset_front_end(); }
};

std::string msgs() { return reported_lines(); }

// The flow list of the only function of a text.
std::string flow_of(const char* text) {
  parse_text(text);
  return g_flows.empty() ? "<none>" : g_flows.back();
}

const char* kDecls = "int a, b, c, k, x, y, s; int f(void); int g(void); ";

std::string body(const char* stmts) {
  reset_front_end();
  return flow_of((std::string(kDecls) + "void t(void) {" + stmts + "}").c_str()); }

TEST_F(FlowTest, Loops) {
  // With an entry test: f E -> B, T:, body, t k -> T, B:
  EXPECT_EQ(body("while (k) s = 1;"), "t:\nL0:\nf k L10002\nL10001:\ne =(&=s,1)\nt k L10001\nL10002:\n");
  EXPECT_EQ(body("do s = 1; while (k);"), "t:\nL0:\nL10001:\ne =(&=s,1)\nt k L10001\n");
  // for (;;): j X, T:, X:, and the missing condition jumps back (to the
  // last label of the run that starts at T).
  EXPECT_EQ(body("for (;;) { }"), "t:\nL0:\nj L10002\nL10001:\nL10002:\nj L10002\n");
  EXPECT_EQ(body("for (a = 0; a < 3; a++) s = 1;"),
            "t:\nL0:\ne =(&=a,0)\nL10001:\ne =(&=s,1)\ne =(comp)(&=a,+(a,1))\nt <(a,3) L10001\n");
  EXPECT_EQ(body("while (k) { if (a) break; s = 2; }"),
            "t:\nL0:\nf k L10002\nL10001:\nf a L10003\nj L10002\nL10003:\ne =(&=s,2)\nt k L10001\nL10002:\n");
}

TEST_F(FlowTest, Conditionals) {
  EXPECT_EQ(body("if (a) return; else x = 1;"),
            "t:\nL0:\nf a L10001\nj L10002\nL10001:\ne =(&=x,1)\nL10002:\n");
  EXPECT_EQ(body("if (a) x = 1;"), "t:\nL0:\nf a L10001\ne =(&=x,1)\nL10001:\n");
  EXPECT_EQ(body("if (a) x = 1; else y = 2;"),
            "t:\nL0:\nf a L10001\ne =(&=x,1)\nj L10002\nL10001:\ne =(&=y,2)\nL10002:\n");
  EXPECT_EQ(body("a && b;"), "t:\nL0:\nf a L10001\nL10001:\n");
  EXPECT_EQ(body("if (a && b || c) x = 1;"),
            "t:\nL0:\nf a L10003\nt b L10002\nL10003:\nf c L10001\nL10002:\ne =(&=x,1)\nL10001:\n");
  EXPECT_EQ(body("x ? f() : g();"),
            "t:\nL0:\nf x L10001\ne tCALL(tADDR(&=f))\nj L10002\nL10001:\ne tCALL(tADDR(&=g))\nL10002:\n");
}

TEST_F(FlowTest, SwitchesAndCaseRecords) {
  EXPECT_EQ(body("switch (x) { case 1: y = 1; case 2: break; }"),
            "t:\nL0:\ns x default L10001 case 1:L10002 case 2:L10003\nL10002:\ne =(&=y,1)\nL10003:\nL10001:\n");
  EXPECT_EQ(msgs(), "");
  // A constant switch becomes a jump to its case; the case that cannot be
  // reached gets no label and its statements are dropped.
  EXPECT_EQ(body("switch (3) { case 1: y = 1; case 3: y = 3; default: y = 4; }"),
            "t:\nL0:\nj L10002\nL10002:\ne =(&=y,3)\nL10003:\ne =(&=y,4)\nL10001:\n");
  EXPECT_EQ(msgs(), "1:135");
}

TEST_F(FlowTest, StatementDiagnosticsAtTheirLines) {
  struct Row {
    const char* stmts;
    const char* messages;
  } rows[] = {
      {"\nbreak;", "2:70"},
      {"\ncontinue;", "2:75"},
      {"return;\nx = 1;\ny = 2;", "2:135"},
      {"\ncase 1: ;", "2:100"},
      {"switch (x) { case 1: ;\ncase 1: ; }", "2:102"},
      {"switch (x) { default: ;\ndefault: ; }", "2:102"},
      {"x = 1\n", "2:14"},
      {"goto L;", "1:115"},
      {"L: ;", "1:116"},
      {"if (x = 1) ;", "1:216"},
      {"x / 0;", "1:49"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stmts);
    reset_front_end();
    body(r.stmts);
    EXPECT_EQ(msgs(), r.messages);
  }
}

TEST_F(FlowTest, ReturnValues) {
  parse_text("int f(void) { return; }\nvoid g(void) { return 1; }");
  EXPECT_EQ(msgs(), "1:123 2:125");
  reset_front_end();
  EXPECT_EQ(flow_of("int c, a, b; int r(void) { return c ? a : b; }"),
            "r:\nL0:\nf c L10001\ne return(&=r,a)\nj L10002\nL10001:\ne return(&=r,b)\nL10002:\nL10003:\n");
}

TEST_F(FlowTest, GotoAndLabels) {
  EXPECT_EQ(body("goto L; L: x = 1;"), "t:\nL0:\nL10001:\ne =(&=x,1)\n");
}

TEST_F(FlowTest, ErrorRecoveryAndAbort) {
  EXPECT_EQ(parse_text("int x;\nvoid f(void) { x = ; }\nint y;"), 0);
  EXPECT_EQ(msgs(), "2:42");
  reset_front_end();
  // a parameter list left open inside a block closes only with the block
  EXPECT_EQ(flow_of("void f(void) { { int i; { int g( ; } i = 1; i = 2; } }"), "f:\nL0:\ne =(&=i,2)\n");
  reset_front_end();
  EXPECT_EQ(parse_text("void f(void) { x = 1;"), 1);
  std::string m = msgs();
  EXPECT_NE(m.find(":43"), std::string::npos);
  reset_front_end();
  // 600 parentheses fit the parser's stack; 25,000 fill it, which is told
  // as a limit of the source and ends the parse.
  std::string deep = "int x = " + std::string(600, '(') + "1" + std::string(600, ')') + ";";
  EXPECT_EQ(parse_text(deep.c_str()), 0);
  reset_front_end();
  deep = "int x = " + std::string(25000, '(') + "1" + std::string(25000, ')') + ";";
  EXPECT_EQ(parse_text(deep.c_str()), 1);
  bool limit = false, internal = false;
  for (const Reported& r : g_reported) {
    if ((r.code & 0x3ff) == 0 && r.a == "statements or expressions nested too deep") limit = true;
    if ((r.code & 0x3ff) == 65) internal = true;
  }
  EXPECT_TRUE(limit);
  EXPECT_FALSE(internal);
}

TEST_F(FlowTest, ExpressionParsing) {
  EXPECT_EQ(body("a = b = c;"), "t:\nL0:\ne =(&=b,c)\ne =(&=a,b)\n");
  EXPECT_EQ(body("x = a - b - c;"), "t:\nL0:\ne =(&=x,-(-(a,b),c))\n");
  EXPECT_EQ(body("x = -1;"), "t:\nL0:\ne =(&=x,-1)\n");
  EXPECT_EQ(body("x = *&y;"), "t:\nL0:\ne =(&=x,y)\n");
}
}  // namespace

namespace {
TEST_F(FlowTest, ExpressionChecks) {
  struct Row {
    const char* text;
    const char* messages;
  } rows[] = {
      {"int *p, i; void t(void) {\ni = p == 5;\ni = p == 0; }", "2:131"},
      {"int *p, i; void t(void) {\np = i - p; }", "2:103"},
      {"struct S { int a; } s; int i; void v(void); void t(void) {\ni = (int)s;\ni = (int)v(); }", "2:139 3:166"},
      {"struct S; struct S *ps; struct T { int b; } x; int i; void t(void) {\ni = ps->a;\ni = x.a; }", "2:114 3:158"},
      {"void t(void) {\nundef = 1;\nundef = 2;\nfn(); }", "2:117 4:91"},
      {"int *q; void t(void) { register int ra[4];\nq = ra; }", "2:140 2:160"},
      {"int i; void t(void) {\n1 = i;\ni++; }", "2:141"},
      {"int i; void t(void) {\ni = i + 1.0; }", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    reset_front_end();
    parse_text(r.text);
    EXPECT_EQ(msgs(), r.messages);
  }
}

TEST_F(FlowTest, PointerArithmeticIsScaled) {
  reset_front_end();
  EXPECT_EQ(flow_of("int *p, *q, i; char *c, *d; void t(void) { i = p - q; i = c - d; p = p + i; }"),
            "t:\nL0:\ne =(&=i,>>(-(p,q),2))\ne =(&=i,-(c,d))\ne =(&=p,+(p,*(i,4)))\n");
}
}  // namespace

// With full debug records, blocks that declare something open and close a
// debug scope, and a placed label is declared to the debugger; blocks without
// declarations and the line-only mode add nothing.
TEST_F(FlowTest, DebugScopeRecords) {
  struct Case {
    uint32_t g_word;
    const char* stmts;
    const char* flow;
  } cases[] = {
      {G_ANY, "{ int i; i = 1; }", "t:\nL0:\n  d 1\ne =(&=i,1)\n  d 2\n"},
      {G_ANY, "if (a) { int i; i = 2; } x = 1;", "t:\nL0:\nf a L10001\n  d 1\ne =(&=i,2)\n  d 2\nL10001:\ne =(&=x,1)\n"},
      {G_ANY, "{ int i; { int j; j = i; } i = 3; }", "t:\nL0:\n  d 1\n  d 1\ne =(&=j,i)\n  d 2\ne =(&=i,3)\n  d 2\n"},
      {G_ANY, "{ x = 1; }", "t:\nL0:\ne =(&=x,1)\n"},
      {G_ANY, "L: x = 1;", "t:\nL0:\nL10001:\n  d 10001\ne =(&=x,1)\n"},
      {G_ANY | G_N, "{ int i; i = 1; }", "t:\nL0:\ne =(&=i,1)\n"},
      {0, "{ int i; i = 1; }", "t:\nL0:\ne =(&=i,1)\n"},
  };
  for (const Case& c : cases) {
    drv_g_word = c.g_word;
    EXPECT_EQ(body(c.stmts), c.flow) << c.stmts;
  }
  drv_g_word = 0;
}

// After an error the next statement (not a label) is replaced by the constant
// 1, which appends nothing; a redeclaration (at its declaration, or at the end
// of a block for an extern) replaces nothing; an assignment of a constant
// right before a loop decides its entry test.
TEST_F(FlowTest, PendingErrorsAndEntryTests) {
  struct Case {
    const char* stmts;
    const char* flow;
  } cases[] = {
      {"x = ; y = 2; x = 3;", "t:\nL0:\ne =(&=x,3)\n"},
      {"x = ; L: y = 2; x = 3;", "t:\nL0:\nL10001:\ne =(&=x,3)\n"},
      {"{ extern long x; } y = 2; x = 3;", "t:\nL0:\ne =(&=y,2)\ne =(&=x,3)\n"},
      {"{ int n; int n; y = 2; } x = 3;", "t:\nL0:\ne =(&=y,2)\ne =(&=x,3)\n"},
      {"x = 0; while (x < 10) x++;", "t:\nL0:\ne =(&=x,0)\nL10001:\ne =(comp)(&=x,+(x,1))\nt <(x,10) L10001\n"},
      {"x = 20; while (x < 10) x++;",
       "t:\nL0:\ne =(&=x,20)\nj L10002\nL10001:\ne =(comp)(&=x,+(x,1))\nt <(x,10) L10001\nL10002:\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(body(c.stmts), c.flow) << c.stmts;
}

// Conditions nested in assignments forty deep (as generated programs have
// them) fold to the same tree; each level used to fold the one below twice.
TEST_F(FlowTest, DeeplyNestedConditionsFold) {
  std::string src = "c", tree = "c";
  for (int i = 0; i < 40; ++i) {
    src = "a = (b && (" + src + "))";
    tree = "=(&=a,&&(b," + tree + "))";
  }
  EXPECT_EQ(body((src + ";").c_str()), "t:\nL0:\ne " + tree + "\n");
}
