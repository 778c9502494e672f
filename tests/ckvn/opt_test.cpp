// The optimiser on small functions: the lists handed to code generation
// after the passes that the -O letters switch on.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "op_cse.h"
#include "opt.h"
#include "parse_support.h"
#include "syment.h"

namespace {
unsigned letters(const char* l) {
  static const char kSet[] = " acefilpstuvwyz";
  unsigned w = 0;
  for (; *l; ++l)
    if (const char* q = std::strchr(kSet + 1, *l)) w |= 1u << (q - kSet);
  return w;
}

class OptTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_front_end(); }
  void TearDown() override {
    parse_optimised(false, 0);
    reset_front_end();
  }
};

const char* kDecls = "int a, b, g, k, s, arr[10]; int f(int); ";

// The lists are checked before code generation; the back end is then
// handed an empty list (it is tested on its own).
void cut_list(SYMENT*, FNODE* first) {
  first->f_next = nullptr;
  st_last = first;
}

// The optimised list of the last function of a text.
std::string opt(const char* o, const std::string& text) {
  reset_front_end();
  parse_optimised(true, letters(o));
  g_flow_hook = cut_list;
  parse_text((std::string(kDecls) + text).c_str());
  g_flow_hook = nullptr;
  return g_flows.empty() ? "<none>" : g_flows.back();
}

std::string body(const char* o, const char* stmts, const char* head = "void t(int x)") {
  return opt(o, std::string(head) + " { " + stmts + " }");
}

struct Case {
  const char* o;
  const char* text;
  const char* flow;
};

void check(const Case* cases, size_t n) {
  for (size_t i = 0; i < n; ++i)
    EXPECT_EQ(opt(cases[i].o, cases[i].text), cases[i].flow) << cases[i].o << ": " << cases[i].text;
}

TEST_F(OptTest, FlowCleanUp) {
  static const Case kCases[] = {
      // a branch over a jump becomes the inverted branch (the label keeps its other uses)
      {"f", "void t(int x) { if (x) goto L; s = 1; L: s = 2; }", "t:\nL0:\nt x L3\ne =(&=s,1)\nL3:\ne =(&=s,2)\n"},
      // a conditional jump to the next label keeps only the effect of its condition
      {"f", "void t(int x) { if (f(x)) ; }", "t:\nL0:\ne tCALL(tADDR(&=f),op51(x))\n"},
      {"f", "void t(int x) { if (x) ; }", "t:\nL0:\n"},
      // a switch on a constant is a jump to its case
      {"f", "void t(void) { switch (2) { case 1: s = 1; break; case 2: s = 2; } }", "t:\nL0:\ne =(&=s,2)\n"},
      // a switch with only its default left is its value's effect and a jump
      {"f", "void t(int x) { switch (f(x)) { default: s = 1; } }",
       "t:\nL0:\ne tCALL(tADDR(&=f),op51(x))\ne =(&=s,1)\n"},
      // without -Of nothing is cleaned up, yet labels are numbered from 3 on
      {"", "void t(int x) { if (x) goto L; s = 1; L: s = 2; }",
       "t:\nL0:\nf x L3\nj L4\nL3:\ne =(&=s,1)\nL4:\ne =(&=s,2)\n"},
  };
  check(kCases, std::size(kCases));
}

TEST_F(OptTest, LabelNumbersLeaveRoomBelowSharedLabels) {
  // L is the target of three jumps: it takes the third of three numbers.
  std::string f = body("", "if (x) goto L; if (a) goto L; if (b) goto L; s = 1; L: s = 2;");
  EXPECT_NE(f.find("f x L3\nj L8\nL3:\nf a L4\nj L8\nL4:\nf b L5\nj L8\nL5:\ne =(&=s,1)\nL8:"), std::string::npos) << f;
}

TEST_F(OptTest, MissingReturn) {
  static const struct {
    const char* text;
    bool warned;
  } kCases[] = {
      {"void t(void) {}", false},
      {"int t(void) {}", true},
      {"int t(int x) { if (x) return 1; }", true},
      {"int t(int x) { if (x) return 1; return 2; }", false},
      {"int t(int x) { while (1) { } }", false},
      {"int t(int x) { switch (x) { case 1: return 1; default: return 2; } }", false},
      {"int t(int x) { switch (x) { case 1: return 1; } }", true},
  };
  for (const auto& c : kCases) {
    opt("", c.text);
    EXPECT_EQ(reported_lines().find(":126") != std::string::npos, c.warned) << c.text << " " << reported_lines();
  }
}

TEST_F(OptTest, ConstantAndCopyPropagation) {
  static const Case kCases[] = {
      // x = 5; y = x + 1 folds, and the stores whose values are no longer read go
      {"fp", "int t(void) { int x; int y; x = 5; y = x + 1; return y; }", "t:\nL0:\ne return(&=t,6)\n"},
      // a copy: the read of y is x itself
      {"fp", "int t(int x) { int y; y = x; return y + y; }", "t:\nL0:\ne return(&=t,+(x,x))\n"},
      // a local keeps its value over a call; a global does not
      {"fp", "int t(void) { int x; x = 2; f(0); return x; }", "t:\nL0:\ne tCALL(tADDR(&=f),op51(0))\ne return(&=t,2)\n"},
      {"fp", "int t(void) { g = 2; f(0); return g; }",
       "t:\nL0:\ne =(&=g,2)\ne tCALL(tADDR(&=f),op51(0))\ne return(&=t,g)\n"},
      // a store through a pointer makes globals unknown, a store into an array does not
      {"fp", "int t(int *p) { g = 2; *p = 1; return g; }",
       "t:\nL0:\ne =(&=g,2)\ne =(tLREF(p),1)\ne return(&=t,g)\n"},
      {"fp", "int t(int x) { g = 2; arr[x] = 1; return g; }",
       "t:\nL0:\ne =(&=g,2)\ne =(tLREF(+(tADDR(&=arr),<<(x,2))),1)\ne return(&=t,2)\n"},
      // both paths assign the same constant: it holds after the join
      {"fp", "int t(int x) { int y; if (x) y = 3; else y = 3; return y; }", "t:\nL0:\ne return(&=t,3)\n"},
      // different values: nothing is known after the join
      {"fp", "int t(int x) { int y; if (x) y = 3; else y = 4; return y; }",
       "t:\nL0:\nf x L3\ne =(&=y,3)\nj L4\nL3:\ne =(&=y,4)\nL4:\ne return(&=t,y)\n"},
      // a value changed in a loop is not known in it
      {"fp", "int t(int x) { int i; i = 0; while (i < x) i = i + 1; return i; }",
       "t:\nL0:\ne =(&=i,0)\nloop 1 {\n  j L4\n  L3:\n  e =(comp)(&=i,+(i,1))\n  L4:\n  t <(i,x) L3\n}\ne return(&=t,i)\n"},
      // with -Ol the loop enters through a copy of its test, which sees the start value
      {"flp", "int t(int x) { int i; i = 0; while (i < x) i = i + 1; return i; }",
       "t:\nL0:\ne =(&=i,0)\nf <(0,x) L4\nloop 1 {\n  L3:\n  e =(comp)(&=i,+(i,1))\n  t <(i,x) L3\n}\nL4:\ne return(&=t,i)\n"},
      // an assignment whose value is used stays
      {"fp", "int t(void) { int x; int y; y = (x = 3); return y; }", "t:\nL0:\ne return(&=t,3)\n"},
  };
  check(kCases, std::size(kCases));
  EXPECT_EQ(reported_lines(), "");
}

TEST_F(OptTest, UndefinedValues) {
  EXPECT_EQ(opt("fp", "int t(void) { int x; return x + x; }"), "t:\nL0:\ne return(&=t,0)\n");
  EXPECT_EQ(reported_lines(), "1:132");  // once per variable
  EXPECT_EQ(opt("p", "int t(int a) { int x; if (a) x = 1; return x; }"), "t:\nL0:\ne return(&=t,1)\n");
  EXPECT_EQ(reported_lines(), "1:183");
}

TEST_F(OptTest, ManyCandidates) {
  // Only 127 variables are tracked: the 128th keeps its read.
  std::string decl, uses;
  for (int i = 0; i < 128; ++i) {
    decl += "int v" + std::to_string(i) + "; ";
    uses += "v" + std::to_string(i) + " = " + std::to_string(i) + "; g = v" + std::to_string(i) + "; ";
  }
  std::string f = opt("p", "void t(void) { " + decl + uses + " }");
  EXPECT_NE(f.find("e =(&=g,126)\n"), std::string::npos);
  EXPECT_NE(f.find("e =(&=v127,127)\ne =(&=g,v127)\n"), std::string::npos) << f;
}

TEST_F(OptTest, TailMerging) {
  // The first copy of s = 1 is left behind a jump to the second.
  EXPECT_EQ(body("f", "if (x) { s = 1; goto L; } s = 2; s = 1; L: a = 0;"),
            "t:\nL0:\nt x L5\ne =(&=s,2)\nL5:\ne =(&=s,1)\ne =(&=a,0)\n");
  // Two jumps with the same two statements share one copy of them.
  EXPECT_EQ(body("f", "if (x) { s = 1; a = 2; goto L; } if (k) { s = 1; a = 2; goto L; } b = 3; L: g = 0;"),
            "t:\nL0:\nt x L7\nf k L8\nL7:\ne =(&=s,1)\ne =(&=a,2)\nj L9\nL8:\ne =(&=b,3)\nL9:\ne =(&=g,0)\n");
  // Backward jumps (loops) are not merged.
  EXPECT_EQ(body("f", "L: s = 1; if (x) goto L; s = 1;"),
            "t:\nL0:\nloop 1 {\n  L3:\n  e =(&=s,1)\n  t x L3\n}\ne =(&=s,1)\n");
}

TEST_F(OptTest, Loops) {
  static const Case kCases[] = {
      {"", "void t(void) { for (;;) s = 1; }", "t:\nL0:\nloop 1 {\n  j L4\n  L3:\n  e =(&=s,1)\n  L4:\n  j L3\n}\n"},
      {"f", "void t(void) { for (;;) s = 1; }", "t:\nL0:\nloop 1 {\n  L3:\n  e =(&=s,1)\n  j L3\n}\n"},
      // a while loop entered through a jump to its bottom test is gathered from that jump
      {"", "void t(int x) { while (x) s = 1; }",
       "t:\nL0:\nloop 1 {\n  j L4\n  L3:\n  e =(&=s,1)\n  L4:\n  t x L3\n}\n"},
      // a loop head also reached by a goto from before the loop gets a label of its own
      {"", "void t(int x) { if (x) goto L; s = 0; L: do s = 1; while (x); }",
       "t:\nL0:\nf x L3\nj L4\nL3:\ne =(&=s,0)\nL4:\nloop 1 {\n  L5:\n  e =(&=s,1)\n  t x L5\n}\n"},
      // a loop nothing enters is dropped with the nodes after it
      {"", "void t(int x) { return; L: s = 1; goto L; }", "t:\nL0:\nL4:\n"},
      {"fl", "void t(int x) { int i; for (i = 0; i < x; i++) { while (k) s = s + 1; } }",
       "t:\nL0:\ne =(&=i,0)\nf <(i,x) L6\nloop 2 {\n  L3:\n  f k L5\n  loop 1 {\n    L4:\n"
       "    e =(comp)(&=s,+(s,1))\n    t k L4\n  }\n  L5:\n  e =(comp)(&=i,+(i,1))\n  t <(i,x) L3\n}\nL6:\n"},
      // a label in the loop that a later jump reaches is a side entry: no loop
      {"", "void t(int x) { T: s = 1; M: s = 2; if (x) goto T; if (k) goto M; }",
       "t:\nL0:\nL3:\ne =(&=s,1)\nL4:\ne =(&=s,2)\nf x L5\nj L3\nL5:\nf k L6\nj L4\nL6:\n"},
      // a label reached only from inside the loop is not
      {"", "void t(int x) { T: s = 1; if (k) goto M; s = 3; M: s = 2; if (x) goto T; }",
       "t:\nL0:\nloop 1 {\n  L3:\n  e =(&=s,1)\n  f k L4\n  j L5\n  L4:\n  e =(&=s,3)\n  L5:\n"
       "  e =(&=s,2)\n  f x L6\n  j L3\n}\nL6:\n"},
      // a loop nothing falls into, entered at E, is turned to be entered through a jump to E;
      // the jumps to E inside it take a new label, and the loop round it still finds them
      {"", "void t(int x) { do { if (x) goto E; goto Z; T: s = 1; if (s) goto E; s = 4; E: s = 2;"
           " if (k) goto T; Z: s = 3; } while (x); }",
       "t:\nL0:\nloop 2 {\n  L12:\n  f x L13\n  j L14\n  L13:\n  j L20\n  L14:\n"
       "  loop 1 {\n    j L18\n    L15:\n    e =(&=s,1)\n    f s L16\n    j L18\n    L16:\n"
       "    e =(&=s,4)\n    L18:\n    e =(&=s,2)\n    f k L19\n    j L15\n  }\n"
       "  L19:\n  L20:\n  e =(&=s,3)\n  t x L12\n}\n"},
  };
  check(kCases, std::size(kCases));
}

TEST_F(OptTest, LoopNestingStopsAtTwenty) {
  std::string open, close;
  for (int i = 0; i < 22; ++i) {
    open += "do { ";
    close += "} while (k); ";
  }
  std::string f = body("", (open + "s = 1; " + close).c_str());
  EXPECT_NE(f.find("loop 20 {"), std::string::npos);
  EXPECT_EQ(f.find("loop 21 {"), std::string::npos);
  // the two outer loops stay plain backward jumps
  EXPECT_EQ(f.substr(0, 12), "t:\nL0:\nL3:\nL") << f;
}

// ----------------------------------------------------------------- lifetimes and array alias marks
struct Hooked {
  std::function<void(SYMENT*, FNODE*)> f;
};
Hooked* g_hooked;
void run_hook(SYMENT* fn, FNODE* first) {
  g_hooked->f(fn, first);
  cut_list(fn, first);
}

void with_list(const char* o, const std::string& text, std::function<void(SYMENT*, FNODE*)> f) {
  Hooked h{std::move(f)};
  g_hooked = &h;
  reset_front_end();
  parse_optimised(true, letters(o));
  g_flow_hook = run_hook;
  parse_text((std::string(kDecls) + text).c_str());
  g_flow_hook = nullptr;
}

// The target's tree pre-pass marks nodes (0x2 without -Oc, 0x100, 0x200) and the driver
// marks what lies below them as not to be reused (0x8): the passes are
// checked here on trees without those marks.
void strip_marks(TNODE* t) {
  if (!t) return;
  t->t_flags &= ~(0x2u | 0x8u | 0x100u | 0x200u);
  strip_marks(t->t_left);
  if (t->t_op != tCREF && t->t_op != tCLREF) strip_marks(t->t_right);
}
void strip_marks(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    if (n->f_op == 'L' || n->f_op == 'b') strip_marks(n->f_target.node);
    else if (n->f_op != 'l' && n->f_op != 'j' && n->f_op != 'p') strip_marks(n->f_tree.tree);
  }
}

SYMENT* local(SYMENT* fn, const char* name) {
  for (LVAR* lv = fn->se_lvar; lv; lv = lv->lv_next)
    if (std::strcmp(lv->lv_var->se_name, name) == 0) return lv->lv_var;
  return nullptr;
}

// The candidate list of the first loop after hoisting again on unmarked
// trees, and the number of candidates in it.
std::string candidates(const std::string& stmts, size_t* count = nullptr) {
  std::string h;
  with_list("", "void t(int x) { " + stmts + " }", [&](SYMENT*, FNODE* first) {
    strip_marks(first);
    st_hoist_invariants(first);
    for (FNODE* n = first; n; n = n->f_next)
      if (n->f_op == 'L' && n->f_target.node && n->f_target.node->f_op == 'H') {
        const TNODE* t = n->f_target.node->f_tree.tree->t_left;
        h = dump_tree(t);
        size_t c = 1;
        for (; t->t_op == tCOMMA; t = t->t_left) ++c;
        if (count) *count = c;
      }
  });
  return h;
}

TEST_F(OptTest, InvariantCandidates) {
  // a*b once although it is computed twice; the loop's own variable is listed too
  EXPECT_EQ(candidates("int y; while (k) { s = a * b; y = a * b + k; }"), ",(,(,(,(&=s,*(a,b)),&=y),+(*(a,b),k)),k)");
  // At most 8 values that take a data register across the loop (products,
  // reads of globals: k, read last, is left out) and 8 that take an
  // address register; constants and reads of the function's own variables
  // take none and are listed on.
  std::string data, both;
  for (int i : {3, 5, 6, 7, 9, 10, 11, 12, 13, 14}) {
    data += "s = a * " + std::to_string(i) + "; ";
    both += "s = x * " + std::to_string(i) + "; g = arr[x + " + std::to_string(i) + "]; ";
  }
  EXPECT_EQ(candidates("while (k) { " + data + "}"),
            ",(,(,(,(,(,(,(,(&=s,*(a,3)),*(a,5)),*(a,6)),*(a,7)),*(a,9)),*(a,10)),*(a,11)),*(a,12))");
  EXPECT_EQ(candidates("while (k) { s = x; " + both + "}"),
            ",(,(,(,(,(,(,(,(,(,(,(,(,(,(,(,(,(,(,(&=s,x),*(x,3)),2),+(tADDR(&=arr),12)),&=g),*(x,5)),"
            "+(tADDR(&=arr),20)),*(x,6)),+(tADDR(&=arr),24)),*(x,7)),+(tADDR(&=arr),28)),*(x,9)),"
            "+(tADDR(&=arr),36)),*(x,10)),+(tADDR(&=arr),40)),*(x,11)),+(tADDR(&=arr),44)),*(x,12)),"
            "+(tADDR(&=arr),48))");
  // never more than 250 candidates
  std::string many;
  for (int i = 0; i < 300; ++i) many += "s = " + std::to_string(i + 2) + "; ";
  size_t count = 0;
  candidates("while (k) { " + many + " }", &count);
  EXPECT_EQ(count, 250u);
}

TEST_F(OptTest, LifetimesShareLocations) {
  with_list("", "void t(void) { int x; int y; int z; int w; x = k; g = x; if (k) s = 1; y = k; g = y;"
                " while (k) { z = 1; w = z; g = w; } }",
            [](SYMENT* fn, FNODE* first) {
              lf_analyse(first, first);
              LVAR* x = local(fn, "x")->se_lvar;
              LVAR* y = local(fn, "y")->se_lvar;
              LVAR* z = local(fn, "z")->se_lvar;
              LVAR* w = local(fn, "w")->se_lvar;
              // x and y live in different top-level blocks: y reuses x's location
              EXPECT_EQ(x->lv_shares, y);
              EXPECT_EQ(y->lv_sharedfrom, x);
              // z and w are used in the same loop: they never share with each other
              EXPECT_NE(z->lv_shares, w);
              EXPECT_NE(w->lv_shares, z);
              FNODE* loop = first;
              while (loop && loop->f_op != 'L') loop = loop->f_next;
              ASSERT_NE(loop, nullptr);
              auto* use = static_cast<LFUSE*>(loop->f_use);
              ASSERT_NE(use, nullptr);
              EXPECT_TRUE(use->flags & LF_LOOP);
              lf_free(first);
              EXPECT_EQ(loop->f_use, nullptr);
            });
}

TEST_F(OptTest, LifetimesAcrossCallsAndAddresses) {
  with_list("", "void t(void) { int x; int y; int *p; x = k; f(x); g = x; y = k; g = y; p = &y; }",
            [](SYMENT* fn, FNODE* first) {
              lf_analyse(first, first);
              // x lives across a call, y has its address taken: neither shares
              EXPECT_TRUE(local(fn, "x")->se_lvar->lv_lflags & LV_ACROSS_CALL);
              EXPECT_EQ(local(fn, "x")->se_lvar->lv_shares, nullptr);
              EXPECT_EQ(local(fn, "y")->se_lvar->lv_sharedfrom, nullptr);
              lf_free(first);
            });
}

int count_marked(const TNODE* t) {
  if (!t) return 0;
  int n = ((t->t_op == tREF || t->t_op == tLREF || t->t_op == tCLREF) && (t->t_flags & 0x400)) ? 1 : 0;
  return n + count_marked(t->t_left) + ((t->t_op == tCREF || t->t_op == tCLREF) ? 0 : count_marked(t->t_right));
}

int marks(FNODE* list, bool in_h) {
  int n = 0;
  for (FNODE* x = list; x; x = x->f_next) {
    if (x->f_op == 'L' || x->f_op == 'b') n += marks(x->f_target.node, in_h);
    else if ((x->f_op == 'H') == in_h && x->f_tree.tree) n += count_marked(x->f_tree.tree);
  }
  return n;
}

TEST_F(OptTest, ArrayAliasMarks) {
  static const struct {
    const char* text;
    int marked;
  } kCases[] = {
      {"void t(int *p) { while (k) { *p = 0; p += 2; } }", 1},
      {"void t(int *p) { while (k) { *p = 0; p++; } }", 1},
      {"void t(int *p, int *q) { while (k) { *p = 0; p = q; } }", 0},  // assigned otherwise
      {"void t(int *p) { int **r; r = &p; while (k) { *p = 0; p += 2; } }", 0},  // address taken
      {"void t(void) { static int *p; while (k) { *p = 0; p += 2; } }", 0},  // static
      {"void t(int *p) { while (k) { *p = 0; } }", 0},  // never stepped
  };
  for (const auto& c : kCases)
    with_list("c", c.text, [&](SYMENT*, FNODE* first) { EXPECT_EQ(marks(first, false), c.marked) << c.text; });
  // dereferences in an invariant header are never marked
  with_list("ci", "void t(int *p) { while (k) { s = *p; p += 2; } }", [](SYMENT*, FNODE* first) {
    EXPECT_EQ(marks(first, true), 0);
    EXPECT_EQ(marks(first, false), 1);
  });
}

// ----------------------------------------------------------------- common subexpressions
void collect(TNODE* t, int op, std::vector<TNODE*>& out) {
  if (!t) return;
  collect(t->t_left, op, out);
  if (t->t_op != tCREF && t->t_op != tCLREF) collect(t->t_right, op, out);
  if (t->t_op == op) out.push_back(t);
}

void collect_list(FNODE* list, int op, std::vector<TNODE*>& out) {
  for (FNODE* n = list; n; n = n->f_next) {
    if (n->f_op == 'L' || n->f_op == 'b') collect_list(n->f_target.node, op, out);
    else if (n->f_tree.tree && n->f_op != 'l' && n->f_op != 'j' && n->f_op != 'p') collect(n->f_tree.tree, op, out);
  }
}

TEST_F(OptTest, CommonSubexpressions) {
  static const struct {
    const char* o;
    const char* stmts;
    int op;
    bool shared;
  } kCases[] = {
      {"", "s = a + b; k = a + b;", tPLUS, true},
      {"", "s = a + b; k = b + a;", tPLUS, true},
      {"", "s = a - b; k = b - a;", tMINUS, false},
      // a referenced label starts over without -Oc; with it the value survives the join
      {"", "s = a + b; if (x) g = 1; k = a + b;", tPLUS, false},
      {"c", "s = a + b; if (x) g = 1; k = a + b;", tPLUS, true},
      {"c", "if (x) s = a + b; k = a + b;", tPLUS, false},
      // through a run of ifs, whose joins leave the sets of the paths that fall through (their
      // stand-ins for the values carried along go to the values made after them)
      {"c", "s = a + b; if (x) g = 1; if (x) k = a * x; if (x) g = a - x; k = a + b;", tPLUS, true},
      {"c", "s = a + b; if (x) g = 1; if (x) a = a * x; if (x) g = a - x; k = a + b;", tPLUS, false},
      // a call kills reads of globals, not of locals whose address is never taken
      {"c", "s = a + b; f(0); k = a + b;", tPLUS, false},
      {"c", "int y; int z; y = k; z = k; s = y + z; f(0); g = y + z;", tPLUS, true},
      // a value computed before a loop is available in it unless the loop kills it anywhere
      {"c", "s = a + b; while (x) { g = a + b; }", tPLUS, true},
      {"c", "s = a + b; while (x) { g = a + b; a = 1; }", tPLUS, false},
      // a value over one whose own operands a call ended survives a join while a variable holds
      // that one, whichever variable it is
      {"ce", "int y; g = x; if (x) g = 2; y = g * 3; f(0); s = y + 1; if (x) k = 1; k = y + 1;", tPLUS, true},
      {"ce", "int y; int q; g = x; if (x) g = 2; y = g * 3; f(0); s = y + 1; q = y; y = 2; if (x) k = 1; k = q + 1;",
       tPLUS, true},
      {"ce", "int y; int q; g = x; if (x) g = 2; y = g * 3; f(0); s = y + 1; q = y; y = 2; while (x) { k = q + 1; }",
       tPLUS, true},
      // values of the second arm of ?: are gone after it
      {"", "s = x ? a + b : 0; g = a + b;", tPLUS, false},
      {"", "volatile int v; s = v + 1; g = v + 1;", tPLUS, false},
  };
  for (const auto& c : kCases) {
    with_list(c.o, std::string("void t(int x) { ") + c.stmts + " }", [&](SYMENT*, FNODE* first) {
      strip_marks(first);
      op_cse(first);
      std::vector<TNODE*> nodes;
      collect_list(first, c.op, nodes);
      ASSERT_GE(nodes.size(), 2u) << c.stmts;
      ASSERT_TRUE(nodes.front()->t_enod && nodes.back()->t_enod) << c.stmts;
      EXPECT_EQ(nodes.front()->t_enod == nodes.back()->t_enod, c.shared) << c.o << ": " << c.stmts;
      op_cse_free(first);
      EXPECT_EQ(nodes.front()->t_enod, nullptr);
    });
  }
}

TEST_F(OptTest, AHardwareLoopsCounterIsLeftBehindWithItsLoop) {
  // c + 1, made before both loops, reaches the second loop; where c is the
  // counter of the first loop (read there), values over its reads go no
  // further than that loop, and the set copied at the second loop's head
  // takes none of them.
  for (const bool counter : {false, true}) {
    with_list("c", "void t(int x) { int c; c = x; s = c + 1; while (a) { g = c; a--; } while (b) { k = c + 1; b--; } }",
              [&](SYMENT*, FNODE* first) {
                strip_marks(first);
                std::vector<TNODE*> reads, plus;
                collect_list(first, tNAME, reads);
                for (TNODE* r : reads)
                  if (counter && std::strcmp(r->t_value.sym->se_name, "c") == 0) r->t_value.sym->se_flags |= SF_LOOPCTR;
                op_cse(first);
                collect_list(first, tPLUS, plus);
                ASSERT_GE(plus.size(), 2u);
                ASSERT_TRUE(plus.front()->t_enod && plus.back()->t_enod);
                EXPECT_EQ(plus.front()->t_enod == plus.back()->t_enod, !counter) << counter;
                op_cse_free(first);
              });
  }
}

TEST_F(OptTest, ExpressionPropagation) {
  // With -Oe the read of y is given the value of a + b.
  for (const char* o : {"e", ""}) {
    with_list(o, "void t(void) { int y; y = a + b; g = y * 2; }", [&](SYMENT*, FNODE* first) {
      strip_marks(first);
      op_cse(first);
      std::vector<TNODE*> plus, reads;
      collect_list(first, tPLUS, plus);
      collect_list(first, tNAME, reads);
      const TNODE* y = nullptr;
      for (TNODE* r : reads)
        if (std::strcmp(r->t_value.sym->se_name, "y") == 0) y = r;
      ASSERT_TRUE(y && plus.size() == 1);
      EXPECT_EQ(y->t_enod == plus[0]->t_enod, *o == 'e') << o;
      op_cse_free(first);
    });
  }
}

TEST_F(OptTest, AliasClasses) {
  // Type-based classes of dereferences only with -Oa (this also links the pass ahead of any stand-in).
  for (const char* o : {"a", ""}) {
    with_list(o, "void t(short *q, int *p) { s = *p; s = *q; }", [&](SYMENT*, FNODE* first) {
      op_cse(first);
      std::vector<TNODE*> refs;
      collect_list(first, tREF, refs);
      ASSERT_EQ(refs.size(), 2u);
      EXPECT_EQ(op_alias_class(refs[0]), *o ? 3 : 0);
      EXPECT_EQ(op_alias_class(refs[1]), *o ? 7 : 0);
      op_cse_free(first);
    });
  }
}

// ----------------------------------------------------------------- write-back caching
TEST_F(OptTest, GlobalWriteBack) {
  // a counter written in a loop without calls is kept in a local copy
  std::string f = body("w", "while (x) { g = g + 1; x = x - 1; }");
  EXPECT_NE(f.find("e =(&=$g,g)\nloop"), std::string::npos) << f;
  EXPECT_NE(f.find("}\ne =(&=g,$g)\n"), std::string::npos) << f;
  EXPECT_EQ(f.find("&=g,+(g"), std::string::npos) << f;
  static const char* const kNotCached[] = {
      "while (x) { s = g; x = x - 1; }",             // only read
      "g = 1; x = 2;",                               // written once outside a loop
      "while (x) { g = g + 1; f(x); }",             // a call
      "int *p; p = &g; while (x) { g = g + 1; }",   // address taken
      "while (x) { g = g + 1; *(&s + x) = 0; }",     // a store through a pointer
  };
  for (const char* c : kNotCached) EXPECT_EQ(body("w", c).find("$g"), std::string::npos) << c;
}

// ----------------------------------------------------------------- inline expansion
TEST_F(OptTest, InlineExpansion) {
  const char* add = "_inline int add(int p, int q) { return p + q; } ";
  // constant and plain local arguments are substituted; the result goes straight to x
  EXPECT_EQ(opt("f", std::string(add) + "int x; void t(int y) { int z; z = y; x = add(1, z); }"),
            "t:\nL0:\ne =(&=z,y)\ne =(&=x,+(z,1))\n");
  // an argument with an effect goes through the parameter's temporary
  EXPECT_EQ(opt("f", std::string(add) + "int x; void t(int y) { x = add(f(y), 2); }"),
            "t:\nL0:\ne =(&=$add#1$p,tCALL(tADDR(&=f),op51(y)))\ne =(&=x,+($add#1$p,2))\n");
  // a body with two returns delivers its value through the call's temporary; labels do not clash
  std::string f = opt("f", "_inline int sel(int p) { if (p) return 1; return 2; } int x;"
                           " void t(int y) { if (y) goto L; x = sel(y) + sel(x); L: x = 0; }");
  EXPECT_NE(f.find("$sel#1"), std::string::npos) << f;
  EXPECT_NE(f.find("$sel#2"), std::string::npos) << f;
  EXPECT_EQ(reported_lines(), "");
  // no second body: the function is not compiled on its own
  EXPECT_EQ(f.find("sel:"), std::string::npos);
  // a constant argument takes the parameter's type before it stands for it
  // (without a prototype the call does not convert it)
  static const Case kConverted[] = {
      {"f", "_inline int inc(c) char c; { return c + 1; } int x; void t(void) { x = inc(300); }",
       "t:\nL0:\ne =(&=x,45)\n"},
      {"f", "_inline unsigned half(u) unsigned u; { return u >> 1; } unsigned x; void t(void) { x = half(-2); }",
       "t:\nL0:\ne =(&=x,2147483647)\n"},
      {"f", "_inline int inc(char c) { return c + 1; } int x; void t(void) { x = inc(300); }",
       "t:\nL0:\ne =(&=x,45)\n"},
  };
  check(kConverted, std::size(kConverted));
  // a returned value of another type gets the parser's cast to the return type
  with_list("f", "_inline char lo(int v) { return v; } char x; int y; void t(void) { x = lo(y); }",
            [](SYMENT*, FNODE* first) {
              std::vector<TNODE*> casts;
              collect_list(first, tCONV, casts);
              ASSERT_EQ(casts.size(), 1u);
              EXPECT_EQ(tw_basic(casts[0]->t_type.td_type), BT_CHAR);
              // the cast's own symbol, as for a cast written in the source
              ASSERT_NE(casts[0]->t_value.sym, nullptr);
              EXPECT_EQ(tw_basic(casts[0]->t_value.sym->se_type.td_type), BT_CHAR);
            });
}

TEST_F(OptTest, InlineErrors) {
  opt("f", "_inline int u(int p); void t(void) { g = u(1); }");
  EXPECT_NE(reported_lines().find(":179"), std::string::npos) << reported_lines();
  opt("f", "_inline int r(int p) { return r(p); } void t(void) { g = r(1); }");
  EXPECT_NE(reported_lines().find(":171"), std::string::npos) << reported_lines();
  opt("f", "_inline int w(int p) { g = w(p); return 1; } void t(void) { s = w(1); }");
  EXPECT_NE(reported_lines().find(":170"), std::string::npos) << reported_lines();
}

// ----------------------------------------------------------------- counted loops and unrolling
const LFUSE* first_loop_record(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next)
    if (n->f_op == 'L') return static_cast<const LFUSE*>(n->f_use);
  return nullptr;
}

TEST_F(OptTest, CountedLoops) {
  static const struct {
    const char* loop;
    bool counted;
    int32_t start, bound, trips, step;
  } kCases[] = {
      {"for (i = 0; i <= 9; i++) s = s + i;", true, 0, 10, 10, 1},
      {"for (i = 1; i <= 9; i += 2) s = s + i;", true, 1, 9, 5, 2},
      {"for (i = 10; i > 0; i--) s = s + i;", true, 10, 0, 10, -1},
      {"for (i = 0; i < 8; i++) { s = s + i; i = i + 1; }", false, 0, 0, 0, 0},  // assigns i in its body
      {"for (i = 0; i < x; i++) s = s + i;", false, 0, 0, 0, 0},                  // bound not constant
  };
  for (const auto& c : kCases) {
    with_list("flu", std::string("void t(int x) { int i; ") + c.loop + " }", [&](SYMENT*, FNODE* first) {
      const LFUSE* r = first_loop_record(first);
      ASSERT_NE(r, nullptr) << c.loop;
      EXPECT_EQ((r->flags & LF_COUNTED) != 0, c.counted) << c.loop;
      if (!c.counted) return;
      EXPECT_EQ(r->start, c.start) << c.loop;
      EXPECT_EQ(r->end, c.bound) << c.loop;
      EXPECT_EQ(r->trips, c.trips) << c.loop;
      EXPECT_EQ(r->step, c.step) << c.loop;
      EXPECT_EQ(r->depth, 1);
    });
  }
}

TEST_F(OptTest, CompleteUnrolling) {
  // three iterations become three stores; the closing test is gone
  EXPECT_EQ(body("flu", "int i; for (i = 0; i < 3; i++) arr[i] = 0;"),
            "t:\nL0:\ne =(&=i,0)\nloop 1 {\n  L3:\n  e =(tLREF(+(tADDR(&=arr),<<(i,2))),0)\n"
            "  e =(tLREF(+(tADDR(&=arr),<<(+(i,1),2))),0)\n  e =(tLREF(+(tADDR(&=arr),<<(+(i,2),2))),0)\n"
            "  e =(comp)(&=i,+(i,3))\n  e\n}\n");
  // four iterations, a call or a nested loop: the loop stays
  for (const char* l : {"for (i = 0; i < 4; i++) arr[i] = 0;", "for (i = 0; i < 3; i++) f(i);",
                        "for (i = 0; i < 3; i++) { while (k) s = 1; }"}) {
    std::string f = body("flu", (std::string("int i; ") + l).c_str());
    EXPECT_NE(f.find("  t <(i,"), std::string::npos) << l << "\n" << f;
  }
}
// Strength reduction: the flow list of one loop after -Ov, which also gives
// counted loops the down-counter of the loop instruction (the end pointer
// becomes the count, decremented just before the test; the counter needs
// -Oc, which keeps locals out of memory).
std::string reduced(const char* stmts, const char* head = "void t(int x, int *p)") {
  return body("cflv", stmts, head);
}

TEST_F(OptTest, SubscriptStrengthReduction) {
  static const struct {
    const char* loop;
    const char* flow;
  } kCases[] = {
      // a[i] of int with i stepping by 1: a pointer that advances by 4, an end
      // pointer for the test (the count of ten runs, 9 for the loop
      // instruction), and i gets the value the loop leaves in it
      {"for (i = 0; i < 10; i++) arr[i] = 0;",
       "e ,(=(&=i,10),,(=(&=__#P1,tADDR(&=arr)),=(&=__#P2,9)))\nloop 1 {\n  L3:\n"
       "  e =(tLREF(__#P1),0)\n  e =(comp)(&=__#P1,+(__#P1,4))\n  e =(comp)(&=__#P2,-(__#P2,1))\n  t __#P2 L3\n}\n"},
      // i is read in the body: its increment stays, the pointer advances with it
      {"for (i = 0; i < 10; i++) arr[i] = i;",
       "e ,(=(&=i,0),,(=(&=__#P1,tADDR(&=arr)),=(&=__#P2,9)))\nloop 1 {\n  L3:\n"
       "  e =(tLREF(__#P1),i)\n  e ,(=(comp)(&=i,+(i,1)),=(comp)(&=__#P1,+(__#P1,4)))\n"
       "  e =(comp)(&=__#P2,-(__#P2,1))\n  t __#P2 L3\n}\n"},
      // a bound that is not constant: no end pointer, the test stays
      {"for (i = 0; i < x; i++) arr[i] = 0;",
       "e ,(=(&=i,0),=(&=__#P1,tADDR(&=arr)))\nf <(i,x) L4\nloop 1 {\n  L3:\n  e =(tLREF(__#P1),0)\n"
       "  e ,(=(comp)(&=i,+(i,1)),=(comp)(&=__#P1,+(__#P1,4)))\n  t <(i,x) L3\n}\nL4:\n"},
      // a pointer parameter as the base, a step of 2 and an offset of one element
      {"for (i = 0; i < 8; i += 2) p[i + 1] = arr[i];",
       "e ,(=(&=i,8),,(,(=(&=__#P1,p),=(&=__#P2,3)),=(&=__#P3,tADDR(&=arr))))\nloop 1 {\n  L3:\n"
       "  e =(tLREF(+(__#P1,4)),tREF(__#P3))\n  e ,(=(comp)(&=__#P1,+(__#P1,8)),=(comp)(&=__#P3,+(__#P3,8)))\n"
       "  e =(comp)(&=__#P2,-(__#P2,1))\n  t __#P2 L3\n}\n"},
      // a pointer the loop changes is not a base
      {"for (i = 0; i < 10; i++) { p[i] = 0; p = p + 1; }",
       "e =(&=i,0)\nloop 1 {\n  L3:\n  e =(tLREF(+(p,<<(i,2))),0)\n  e =(&=p,+(p,4))\n  e =(comp)(&=i,+(i,1))\n"
       "  t <(i,10) L3\n}\n"},
      // a compound assignment shares its address: the rewrite keeps it shared
      {"for (i = 0; i < 10; i++) arr[i] += x;",
       "e ,(=(&=i,10),,(=(&=__#P1,tADDR(&=arr)),=(&=__#P2,9)))\nloop 1 {\n  L3:\n"
       "  e =(comp)(tCLREF(-),+(tREF(__#P1),x))\n  e =(comp)(&=__#P1,+(__#P1,4))\n"
       "  e =(comp)(&=__#P2,-(__#P2,1))\n  t __#P2 L3\n}\n"},
      // a start that is not constant: the pointer starts from i
      {"for (i = x; i < 10; i++) arr[i] = 0;",
       "e ,(=(&=i,x),=(&=__#P1,+(tADDR(&=arr),<<(i,2))))\nf <(i,10) L4\nloop 1 {\n  L3:\n"
       "  e =(tLREF(__#P1),0)\n  e ,(=(comp)(&=i,+(i,1)),=(comp)(&=__#P1,+(__#P1,4)))\n  t <(i,10) L3\n}\nL4:\n"},
      // a loop that can be left early keeps i's increment (i is read after a break)
      {"for (i = 0; i < 10; i++) { if (arr[i]) break; }",
       "e ,(=(&=i,0),,(=(&=__#P1,tADDR(&=arr)),=(&=__#P2,9)))\nloop 1 {\n  L3:\n"
       "  t tREF(__#P1) L4\n  e ,(=(comp)(&=i,+(i,1)),=(comp)(&=__#P1,+(__#P1,4)))\n"
       "  e =(comp)(&=__#P2,-(__#P2,1))\n  t __#P2 L3\n}\nL4:\n"},
      // a falling pointer gets no end pointer; the index, read nowhere else,
      // gives way to a counter of its own and leaves -1 behind
      {"for (i = 9; i >= 0; i--) arr[i] = 0;",
       "e ,(,(=(&=i,-1),=(&=__#P1,+(tADDR(&=arr),36))),=(&=__#L1,tCONV(9)))\nloop 1 {\n  L3:\n"
       "  e =(tLREF(__#P1),0)\n  e ,(0,=(comp)(&=__#P1,+(__#P1,-4)))\n  e =(comp)(&=__#L1,-(__#L1,1))\n"
       "  t __#L1 L3\n}\n"},
  };
  for (const auto& c : kCases) {
    std::string f = reduced((std::string("int i; ") + c.loop).c_str());
    EXPECT_EQ(f, std::string("t:\nL0:\n") + c.flow) << c.loop;
    EXPECT_EQ(f.find("stale"), std::string::npos) << c.loop;
  }
  // A loop that is unrolled completely keeps its subscripts.
  EXPECT_EQ(body("fluv", "int i; for (i = 0; i < 3; i++) arr[i] = 0;").find("__#P"), std::string::npos);
}

}  // namespace
