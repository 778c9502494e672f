// Constant folding and algebraic simplification, with a differential test
// of random constant expressions against host arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "expr.h"
#include "fold.h"
#include "parse_support.h"
#include "syment.h"
#include "tree.h"

namespace {
// The helpers and the front end work on global state (symbols, g_reported, g_flows), so the reset
// on both sides keeps one test's names and diagnostics out of the next.
class FoldTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_front_end(); }
  void TearDown() override { reset_front_end(); }
};

// The value is passed as a signed pattern even for unsigned types: k(-7, U) stands for 4294967289.
TNODE* k(int32_t v, uint32_t tw = BT_INT) { return ex_new_const(v, 0, tw); }
// The lookup gives the symbol no type, so a test declares the name with test_object before it
// builds a tree on it.
TNODE* var(const char* n) { return ex_new_ident(sy_lookup(n)); }
TNODE* b(int op, TNODE* l, TNODE* r = nullptr) { return ex_build(op, l, r); }
// Folding may rewrite or free nodes of the tree it is given, so a tree goes through here once; a
// test that needs the same expression again builds it again.
std::string folded(TNODE* t) { return dump_tree(ex_fold(t)); }

// These rows fix results where C leaves the operation undefined: INT32_MAX * 2 wraps to -2, a
// shift count outside 0..31 gives 0, or -1 when a negative signed value is shifted right. An
// unsigned operand makes the whole operation unsigned: -7 / 2 is then 4294967289 / 2 = 2147483644,
// and -1 < 1 is false.
TEST_F(FoldTest, IntegerOperatorsAreTwosComplementAndNeverUndefined) {
  const uint32_t U = BT_INT | TW_UNSIGNED;
  struct Row {
    int op;
    int32_t a;
    uint32_t ta;
    int32_t b;
    uint32_t tb;
    std::string expect;
  } rows[] = {
      {tDIV, -7, BT_INT, 2, BT_INT, "-3"},
      {tDIV, -7, U, 2, U, "2147483644"},
      {tDIV, INT32_MIN, BT_INT, -1, BT_INT, std::to_string(INT32_MIN)},
      {tMOD, INT32_MIN, BT_INT, -1, BT_INT, "0"},
      {tMUL, INT32_MAX, BT_INT, 2, BT_INT, "-2"},
      {tPLUS, INT32_MAX, BT_INT, 1, BT_INT, std::to_string(INT32_MIN)},
      {tSHL, 1, BT_INT, 32, BT_INT, "0"},
      {tSHL, 1, BT_INT, -1, BT_INT, "0"},
      {tSHR, -8, BT_INT, 40, BT_INT, "-1"},
      {tSHR, 8, BT_INT, 40, BT_INT, "0"},
      {tSHR, -8, U, 40, BT_INT, "0"},
      {tSHR, -8, BT_INT, 1, BT_INT, "-4"},
      {tSHR, -8, U, 1, BT_INT, "2147483644"},
      {tLT, -1, BT_INT, 1, U, "0"},
      {tLT, -1, BT_INT, 1, BT_INT, "1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.expect);
    EXPECT_EQ(folded(b(r.op, k(r.a, r.ta), k(r.b, r.tb))), r.expect);
  }
  // A zero divisor has no value to fold to, so the operation must survive as a tree.
  EXPECT_EQ(folded(b(tDIV, k(7), k(0))), "/(7,0)");
  EXPECT_EQ(folded(b(tMOD, k(7), k(0))), "%(7,0)");
}

// When the constant doesn't decide the result, x still has to become 0 or 1, hence the double
// negation instead of plain x. When it does decide, x disappears from the tree.
TEST_F(FoldTest, LogicalOperatorsWithOneConstant) {
  test_object("x", BT_INT);
  EXPECT_EQ(folded(b(tANDAND, k(3), var("x"))), "!(!(x))");
  EXPECT_EQ(folded(b(tANDAND, k(0), var("x"))), "0");
  EXPECT_EQ(folded(b(tOROR, k(0), var("x"))), "!(!(x))");
  EXPECT_EQ(folded(b(tOROR, k(2), var("x"))), "1");
}

TEST_F(FoldTest, ConversionsOfConstantsWarnWhenTheyChangeTheValue) {
  test_object("c", BT_CHAR);
  test_object("sc", BT_CHAR | TW_SIGNED);
  // 300 - 256 = 44 is what eight bits keep.
  EXPECT_EQ(folded(b(tASSIGN, var("c"), k(300))), "=(&=c,44)");
  EXPECT_EQ(reported_numbers(), std::vector<int>{195});
  // Cleared so that the next check sees the second assignment's warning alone; 255 keeps its eight
  // bits but reads as -1 in a signed char, which has another number.
  g_reported.clear();
  EXPECT_EQ(folded(b(tASSIGN, var("sc"), k(255))), "=(&=sc,-1)");
  EXPECT_EQ(reported_numbers(), std::vector<int>{196});
}

TEST_F(FoldTest, FloatingConstants) {
  TNODE* lt = b(tLT, ex_new_fconst(1.5, BT_DOUBLE), ex_new_fconst(2.5, BT_DOUBLE));
  EXPECT_EQ(folded(lt), "1");
  // The int operand is converted to double first, so the result is a double constant, shown by its
  // bit image.
  TNODE* m = b(tMUL, ex_new_fconst(2.0, BT_DOUBLE), k(3));
  EXPECT_EQ(folded(m), "f:4018000000000000");  // 6.0
  EXPECT_EQ(folded(b(tUMINUS, ex_new_fconst(1.0, BT_DOUBLE))), "f:bff0000000000000");
}

// A cast of a constant folds to the value the host's own C cast gives.
TNODE* cast(TNODE* x, uint32_t tw) {
  // The conversion node is made by hand because ex_build takes no target type.
  TNODE* c = ex_new_node(tCONV, x, nullptr);
  c->t_type.td_type = tw;
  ty_set_class(&c->t_type, 0, 0);
  return c;
}
// Gives the text dump_tree prints for a double constant, so comparison is by bits: 6.0 is
// f:4018000000000000, and 0.0 differs from -0.0.
std::string image(double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, 8);
  char t[24];
  std::snprintf(t, sizeof t, "f:%016llx", static_cast<unsigned long long>(bits));
  return t;
}
// The argument's type selects this overload, so callers cast to float explicitly to get the
// eight-digit image.
std::string image(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, 4);
  char t[16];
  std::snprintf(t, sizeof t, "f:%08x", bits);
  return t;
}

TEST_F(FoldTest, CastsOfConstantsAgreeWithHostCasts) {
  const uint32_t U = BT_INT | TW_UNSIGNED;
  // A fixed seed makes a failure repeatable.
  std::mt19937 rng(7);
  // 16777217 is 2^24 + 1, the first positive integer a float can't hold, so the cast has to round.
  // Among the reals, 1.0000000596046448 lies halfway between 1.0 and the next float and rounds to
  // the even one, 1.0.
  std::vector<int32_t> ints = {0, 1, -1, 16777217, -16777217, 2147483647, INT32_MIN, 123456789};
  std::vector<double> reals = {0.0, 0.5, -0.5, 2.7, -2.7, 1e-30, 2147483647.9, -2147483648.0,
                               3.4028235677973366e38, 1.0000000596046448, 4294967295.0};
  for (int i = 0; i < 300; ++i) {
    ints.push_back(static_cast<int32_t>(rng()));
    // The + 1 keeps the divisor in 1..100000, never zero; the quotient stays within int range and
    // usually has a fraction.
    reals.push_back(static_cast<int32_t>(rng()) / static_cast<double>((rng() % 100000) + 1));
  }
  for (int32_t v : ints) {
    SCOPED_TRACE(v);
    EXPECT_EQ(folded(cast(k(v), BT_DOUBLE)), image(static_cast<double>(v)));
    EXPECT_EQ(folded(cast(k(v), BT_FLOAT)), image(static_cast<float>(v)));
    // Same bits, read as unsigned: -1 must convert to 4294967295.0.
    uint32_t uv = static_cast<uint32_t>(v);
    EXPECT_EQ(folded(cast(k(v, U), BT_DOUBLE)), image(static_cast<double>(uv)));
    EXPECT_EQ(folded(cast(k(v, U), BT_FLOAT)), image(static_cast<float>(uv)));
  }
  for (double d : reals) {
    SCOPED_TRACE(d);
    EXPECT_EQ(folded(cast(ex_new_fconst(d, BT_DOUBLE), BT_FLOAT)), image(static_cast<float>(d)));
    // The host's cast is defined only if the truncated value fits an int, so the bounds are open
    // and one beyond the range: 2147483647.9 passes and truncates to 2147483647.
    if (d > -2147483649.0 && d < 2147483648.0) {
      g_reported.clear();
      int32_t t = static_cast<int32_t>(d);
      EXPECT_EQ(folded(cast(ex_new_fconst(d, BT_DOUBLE), BT_INT)), std::to_string(t));
      // The narrow types are expected to take the low bits of the truncated int: 123456.7 becomes
      // 123456, and as unsigned short 123456 - 65536 = 57920.
      EXPECT_EQ(folded(cast(ex_new_fconst(d, BT_DOUBLE), BT_CHAR | TW_SIGNED)),
                std::to_string(static_cast<int8_t>(t)));
      EXPECT_EQ(folded(cast(ex_new_fconst(d, BT_DOUBLE), BT_INT | TW_SHORT | TW_UNSIGNED)),
                std::to_string(static_cast<uint16_t>(t)));
      // An explicit cast may cut the value without a warning, unlike the assignments tested above.
      EXPECT_EQ(reported_numbers(), std::vector<int>{});
    }
    // Integer constants are dumped as signed, so 4294967295.0 cast to unsigned is expected as
    // "-1".
    if (d >= 0 && d < 4294967296.0) {
      EXPECT_EQ(folded(cast(ex_new_fconst(d, BT_DOUBLE), U)),
                std::to_string(static_cast<int32_t>(static_cast<uint32_t>(d))));
    }
  }
  // Out of the float range: error 109.
  g_reported.clear();
  // One value is too small for a float and the other too large; the folded trees are ignored,
  // since the diagnostics are what is tested.
  folded(cast(ex_new_fconst(1e-300, BT_DOUBLE), BT_FLOAT));
  folded(cast(ex_new_fconst(1e300, BT_DOUBLE), BT_FLOAT));
  EXPECT_EQ(reported_numbers(), (std::vector<int>{109, 109}));
  // Beyond 32 bits: the low 32 bits of the truncated value, with warning 118.
  g_reported.clear();
  // 4294967301.5 truncates to 2^32 + 5, whose low 32 bits are 5.
  EXPECT_EQ(folded(cast(ex_new_fconst(4294967301.5, BT_DOUBLE), BT_INT)), "5");
  EXPECT_EQ(reported_numbers(), std::vector<int>{118});
}

TEST_F(FoldTest, FloatingArithmeticRoundsToTheImageOfItsType) {
  struct Row {
    int op;
    double a, b;
  } rows[] = {{tPLUS, 0.1, 0.2}, {tMINUS, 1.0, 1e-17}, {tMUL, 1.1, 1.1}, {tDIV, 1.0, 3.0},
              {tDIV, -2.0, 7.0}, {tMINUS, 0.3, 0.3}, {tPLUS, 1e308, -1e308}, {tMUL, 3.0, -0.5}};
  for (const Row& r : rows) {
    // This tree serves the trace alone; the folds below get trees of their own.
    SCOPED_TRACE(dump_tree(b(r.op, ex_new_fconst(r.a, BT_DOUBLE), ex_new_fconst(r.b, BT_DOUBLE))));
    double x = r.op == tPLUS ? r.a + r.b : r.op == tMINUS ? r.a - r.b : r.op == tMUL ? r.a * r.b : r.a / r.b;
    // x == 0 holds for both zeros, so a zero result is expected with a plus sign whichever the
    // host computes.
    std::string want = x == 0 ? image(0.0) : image(x);
    EXPECT_EQ(folded(b(r.op, ex_new_fconst(r.a, BT_DOUBLE), ex_new_fconst(r.b, BT_DOUBLE))), want);
    // Both operands are rounded to float before the operation; rounding the double result once
    // could give another last bit.
    float fx = r.op == tPLUS ? float(r.a) + float(r.b) : r.op == tMINUS ? float(r.a) - float(r.b)
               : r.op == tMUL ? float(r.a) * float(r.b) : float(r.a) / float(r.b);
    // 1e308 doesn't fit a float, so that row is checked as double only.
    if (std::isfinite(fx) && std::isfinite(float(r.a))) {
      EXPECT_EQ(folded(b(r.op, ex_new_fconst(r.a, BT_FLOAT), ex_new_fconst(r.b, BT_FLOAT))),
                fx == 0 ? image(0.0f) : image(fx));
    }
  }
  // Comparisons subtract exactly: neighbouring doubles are told apart.
  double next = std::nextafter(1.0, 2.0);
  // The two differ by 2^-52, the last bit of the fraction.
  EXPECT_EQ(folded(b(tLT, ex_new_fconst(1.0, BT_DOUBLE), ex_new_fconst(next, BT_DOUBLE))), "1");
  EXPECT_EQ(folded(b(tGE, ex_new_fconst(1.0, BT_DOUBLE), ex_new_fconst(next, BT_DOUBLE))), "0");
  EXPECT_EQ(folded(b(tEQ, ex_new_fconst(-0.0, BT_DOUBLE), ex_new_fconst(0.0, BT_DOUBLE))), "1");
  // Both operands and their difference are subnormal; treating such values as zero would make the
  // two compare equal.
  EXPECT_EQ(folded(b(tGT, ex_new_fconst(-1e-310, BT_DOUBLE), ex_new_fconst(-2e-310, BT_DOUBLE))), "1");
}

// A literal's symbol is looked up by its spelling, and its array type is built by hand here.
TEST_F(FoldTest, StringIndexFoldsOnlyInsideTheLiteral) {
  SYMENT* s = sy_lookup("xy");
  sy_store_kind(s, SK_STRING);
  s->se_type.td_type = BT_CHAR;
  s->se_type.td_decl = DL_ARRAY;
  DNODE* arr = dn_new(DK_ARRAY, dn_new(DK_NONAME, nullptr, nullptr), nullptr);
  // Two characters and the terminating zero.
  arr->d_value.count = 3;
  s->se_decl = arr;
  auto at = [&](int32_t i) {
    TNODE* str = ex_new_string(s);
    return folded(b(tREF, b(tPLUS, str, k(i))));
  };
  // Index 1 is 'y', 121. Indexes 5 and -1 lie outside the array, so the read must stay in the
  // tree.
  EXPECT_EQ(at(1), "121");
  EXPECT_NE(at(5).find("tREF"), std::string::npos);
  EXPECT_NE(at(-1).find("tREF"), std::string::npos);
  // The spelling holds the escape undecoded: \101 is one character, 65, so index 2 is 'b' (98),
  // not a digit of the escape.
  SYMENT* esc = sy_lookup("a\\101b");
  sy_store_kind(esc, SK_STRING);
  esc->se_type = s->se_type;
  esc->se_decl = dn_copy(arr);
  EXPECT_EQ(folded(b(tREF, b(tPLUS, ex_new_string(esc), k(1)))), "65");
  EXPECT_EQ(folded(b(tREF, b(tPLUS, ex_new_string(esc), k(2)))), "98");
}

// Some rules depend on type or value. Signed x / -1 becomes a negation done in unsigned, which
// wraps for INT32_MIN, while the unsigned divisor with the same bits is 4294967295 and must stay a
// division. (f & 8) == 8 can become a truth test because the mask has a single bit.
TEST_F(FoldTest, AlgebraicRules) {
  test_object("x", BT_INT);
  test_object("y", BT_INT);
  test_object("u", BT_INT | TW_UNSIGNED);
  test_object("a", BT_INT);
  test_object("n", BT_INT);
  test_object("f", BT_INT);
  struct Row {
    TNODE* tree;
    std::string expect;
  } rows[] = {
      {b(tPLUS, b(tMINUS, var("x"), k(5)), k(3)), "-(x,2)"},
      {b(tPLUS, b(tMINUS, var("x"), k(3)), k(5)), "+(x,2)"},
      {b(tMUL, b(tPLUS, var("x"), k(1)), k(4)), "+(*(x,4),4)"},
      {b(tMUL, k(2), var("x")), "*(x,2)"},
      {b(tDIV, k(0), var("x")), "0"},
      {b(tMUL, var("x"), k(0)), "0"},
      {b(tAND, var("x"), k(-1)), "x"},
      {b(tDIV, var("x"), k(-1)), "-(u)(x)"},
      {b(tDIV, var("u"), k(-1, BT_INT | TW_UNSIGNED)), "/(u,-1)"},
      {b(tNOT, b(tLT, var("a"), var("x"))), ">=(a,x)"},
      {b(tEQ, var("x"), k(0)), "!(x)"},
      {b(tNE, var("x"), k(0)), "!(!(x))"},
      {b(tEQ, b(tAND, var("f"), k(8)), k(8)), "!(!(&(f,8)))"},
      {b(tASSIGN, var("x"), b(tPLUS, var("x"), var("y"))), "=(comp)(&=x,+(x,y))"},
      {b(tASSIGN, var("x"), b(tMUL, var("y"), var("x"))), "=(comp)(&=x,*(x,y))"},
      {b(tPLUS, b(tMUL, var("a"), var("n")), b(tMUL, var("y"), var("n"))), "*(+(a,y),n)"},
  };
  for (Row& r : rows) EXPECT_EQ(folded(r.tree), r.expect);
  // Drops what the rows above reported, so that the list below holds just the division by zero.
  g_reported.clear();
  EXPECT_EQ(folded(b(tDIV, var("x"), k(0))), "/(x,0)");
  EXPECT_EQ(reported_numbers(), std::vector<int>{49});
}

// In x = c ? x : y the store is needed only when c is false; the other arm becomes a plain 0, and
// the comma supplies x as the value of the whole.
TEST_F(FoldTest, ConditionalAssignmentOfItsOwnTarget) {
  test_object("x", BT_INT);
  test_object("y", BT_INT);
  test_object("c", BT_INT);
  TNODE* t = b(tASSIGN, var("x"), b(tQUEST, var("c"), b(tCOLON, var("x"), var("y"))));
  EXPECT_EQ(folded(t), ",(?(c,:(0,=(&=x,y))),x)");
}

// A postfix update or compound assignment through an address that folds to
// another node: tCREF and tCLREF must share the address that is left, not
// the node the fold freed (the dump marks a shared address that is no longer
// in the statement's tree "stale").
TEST_F(FoldTest, UpdatesThroughAFoldedAddressShareTheAddressLeft) {
  struct Row {
    const char* body;
    const char* flow;
  } rows[] = {
      {"(*(p + 0))++;", "e =(comp)(tCLREF(-),+(tREF(p),1))"},
      {"(*(p + 1 - 1))--;", "e =(comp)(tCLREF(-),-(tREF(p),1))"},
      {"x = (*(p + 0))++;", "e =(&=x,tPOST(tREF(p),=(comp)(tCLREF(-),+(tCREF(-),1))))"},
      {"x = (*(p + 2 - 2))++ + (*(p + 0))--;", nullptr},
      {"x = (*&a[0])++;", nullptr},
      {"*(p + 0) += x;", "e =(comp)(tCLREF(-),+(tREF(p),x))"},
      {"x = (*(int *)(p + 0))++;", nullptr},
  };
  for (const Row& r : rows) {
    reset_front_end();
    std::string text = std::string("int a[4]; void f(int *p) { int x; ") + r.body + " }";
    ASSERT_EQ(parse_text(text.c_str()), 0) << r.body;
    ASSERT_EQ(g_flows.size(), 1u) << r.body;
    EXPECT_EQ(g_flows[0].find("stale"), std::string::npos) << r.body << "\n" << g_flows[0];
    // Rows without an expected flow are checked for stale addresses alone.
    if (r.flow) {
      EXPECT_NE(g_flows[0].find(r.flow), std::string::npos) << r.body << "\n" << g_flows[0];
    }
  }
}

// ---------------------------------------------------------------- differential
struct HostVal {
  // A value after promotion: 32 bits and whether its type is unsigned int. Signed values are kept
  // as their two's complement pattern.
  uint32_t bits;
  bool uns;
};

// Builds a random tree and computes its value on the host side by side, so the folder's answer is
// checked against arithmetic that doesn't use it.
struct Gen {
  std::mt19937 rng{20261214};
  int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

  // Builds a tree and its host value; returns false when the expression
  // would not be well defined in C.
  bool make(int depth, TNODE** tree, HostVal* v) {
    if (depth == 0 || pick(4) == 0) return leaf(tree, v);
    static const int kOps[] = {tPLUS, tMINUS, tMUL, tDIV, tMOD, tSHL, tSHR, tAND, tOR, tXOR, tLT, tLE,
                               tGT,   tGE,    tEQ,  tNE,  tANDAND, tOROR, tNOT, tCOMPL, tUMINUS};
    int op = kOps[pick(static_cast<int>(sizeof kOps / sizeof kOps[0]))];
    TNODE *l, *r = nullptr;
    // c stays zero and signed for unary operators, since host receives it regardless.
    HostVal a, c{};
    if (!make(depth - 1, &l, &a)) return false;
    bool unary = op == tNOT || op == tCOMPL || op == tUMINUS;
    // Both sides must be well defined even for && and ||, so 0 && (1 / 0) is discarded although C
    // would not evaluate the division.
    if (!unary && !make(depth - 1, &r, &c)) return false;
    if (!host(op, a, c, v)) return false;
    *tree = ex_build(op, l, r);
    return true;
  }

  // Values stay inside the range of the chosen type, so the constant and its host value agree
  // without any conversion.
  bool leaf(TNODE** tree, HostVal* v) {
    static const uint32_t kTypes[] = {BT_INT, BT_INT | TW_UNSIGNED, BT_CHAR, BT_CHAR | TW_UNSIGNED,
                                      BT_INT | TW_SHORT, BT_INT | TW_SHORT | TW_UNSIGNED};
    uint32_t tw = kTypes[pick(6)];
    int32_t val;
    switch (tw) {
      case BT_CHAR: val = pick(256) - 128; break;
      case BT_CHAR | TW_UNSIGNED: val = pick(256); break;
      case BT_INT | TW_SHORT: val = pick(65536) - 32768; break;
      case BT_INT | TW_SHORT | TW_UNSIGNED: val = pick(65536); break;
      default: {
        static const int32_t kSpecial[] = {0, 1, -1, 2, 31, 32, INT32_MAX, INT32_MIN, 7, -7, 255, 65535};
        // Two times in three an edge value is taken, such as the int limits or the shift counts 31
        // and 32; otherwise any 32-bit pattern.
        val = pick(3) ? kSpecial[pick(12)] : static_cast<int32_t>(rng());
      }
    }
    *tree = ex_new_const(val, 0, tw);
    v->bits = static_cast<uint32_t>(val);
    v->uns = tw == (BT_INT | TW_UNSIGNED);  // narrower types promote to int
    return true;
  }

  // Returns false where C leaves the result undefined. Signed operands are widened to 64 bits so
  // that overflow shows up as a value out of range: INT32_MAX + 1 is 2147483648 and is refused by
  // sres. Unsigned results wrap and are accepted.
  static bool host(int op, HostVal a, HostVal b, HostVal* out) {
    bool uns = a.uns || b.uns;
    int64_t sa = static_cast<int32_t>(a.bits), sb = static_cast<int32_t>(b.bits);
    uint32_t ua = a.bits, ub = b.bits;
    auto sres = [&](int64_t x) {
      if (x < INT32_MIN || x > INT32_MAX) return false;
      *out = {static_cast<uint32_t>(static_cast<int32_t>(x)), false};
      return true;
    };
    auto ures = [&](uint32_t x) {
      *out = {x, true};
      return true;
    };
    auto bres = [&](bool x) {
      *out = {x ? 1u : 0u, false};
      return true;
    };
    switch (op) {
      case tPLUS: return uns ? ures(ua + ub) : sres(sa + sb);
      case tMINUS: return uns ? ures(ua - ub) : sres(sa - sb);
      case tMUL: return uns ? ures(ua * ub) : sres(sa * sb);
      case tDIV:
        if (ub == 0) return false;
        // INT32_MIN / -1 needs no test of its own: the 64-bit quotient 2147483648 is refused by
        // sres.
        return uns ? ures(ua / ub) : sres(sa / sb);
      case tMOD:
        if (ub == 0) return false;
        // Here the 64-bit remainder would be 0 and pass sres, so the pair is refused explicitly.
        if (!uns && sa == INT32_MIN && sb == -1) return false;
        return uns ? ures(ua % ub) : sres(sa % sb);
      case tSHL:
        if (ub >= 32 || (b.uns == false && sb < 0)) return false;
        // A shift has the type of its left operand, so a.uns decides and not the combined flag.
        if (a.uns) return ures(ua << ub);
        if (sa < 0) return false;
        // 1 << 31 gives 2147483648 here and is refused, as it doesn't fit an int.
        return sres(static_cast<int64_t>(static_cast<uint64_t>(sa) << ub));
      case tSHR:
        if (ub >= 32 || (!b.uns && sb < 0)) return false;
        if (a.uns) return ures(ua >> ub);
        return sres(sa >> ub);
      case tAND: return uns ? ures(ua & ub) : sres(static_cast<int32_t>(ua & ub));
      case tOR: return uns ? ures(ua | ub) : sres(static_cast<int32_t>(ua | ub));
      case tXOR: return uns ? ures(ua ^ ub) : sres(static_cast<int32_t>(ua ^ ub));
      // Signedness chooses the comparison, but the result is a signed int, which matters to the
      // operator above it.
      case tLT: return bres(uns ? ua < ub : sa < sb);
      case tLE: return bres(uns ? ua <= ub : sa <= sb);
      case tGT: return bres(uns ? ua > ub : sa > sb);
      case tGE: return bres(uns ? ua >= ub : sa >= sb);
      case tEQ: return bres(ua == ub);
      case tNE: return bres(ua != ub);
      case tANDAND: return bres(ua && ub);
      case tOROR: return bres(ua || ub);
      case tNOT: return bres(ua == 0);
      case tCOMPL: return a.uns ? ures(~ua) : sres(static_cast<int32_t>(~ua));
      case tUMINUS: return a.uns ? ures(0u - ua) : sres(-sa);
    }
    return false;
  }
};

TEST_F(FoldTest, RandomConstantExpressionsFoldToTheHostValue) {
  Gen g;
  int checked = 0;
  for (int i = 0; i < 4000; ++i) {
    TNODE* t = nullptr;
    HostVal v{};
    g_reported.clear();
    if (!g.make(4, &t, &v)) continue;
    // Dumped before the fold, which may change the tree, so a failure shows the original
    // expression.
    std::string before = dump_tree(t);
    TNODE* f = ex_fold(t);
    ASSERT_EQ(f->t_op, tICON) << before << " -> " << dump_tree(f);
    // Bits are compared, so a signed -1 and an unsigned 4294967295 count as equal here.
    EXPECT_EQ(static_cast<uint32_t>(f->t_value.ival), v.bits) << before;
    ++checked;
    if (i % 500 == 0) reset_front_end();
  }
  // Guards against a generator that rejects nearly everything, which would let the test pass
  // without testing.
  EXPECT_GT(checked, 1000);
}
}  // namespace

namespace {
// A node is listed once for every path that reaches it, so shared nodes appear repeatedly; the
// caller counts distinct ones.
void collect(const TNODE* t, std::vector<const TNODE*>* out) {
  if (!t) return;
  out->push_back(t);
  collect(t->t_left, out);
  // the target of a compound assignment refers to the address it shares
  if (t->t_left || t->t_op == tCLREF || t->t_op == tCREF) collect(t->t_right, out);
}

// A copy of a compound assignment or a postfix step is a tree of its own,
// and the parts the original shares between target and operation are
// shared again in the copy (the same number of distinct nodes).
TEST_F(FoldTest, CopiesOfCompoundAssignmentsShareNothing) {
  test_object("x", BT_INT);
  SYMENT* p = test_object("p", BT_INT, DL_PTR);
  (void)p;
  TNODE* trees[] = {
      ex_fold(b(tASG_PLUS, var("x"), k(3))),
      ex_fold(b(tPOSTINC, var("x"))),
      ex_fold(b(tASG_SHL, b(tREF, var("p")), k(2))),
  };
  for (TNODE* t : trees) {
    std::string before = dump_tree(t);
    TNODE* c = ex_copy(t);
    std::vector<const TNODE*> a, d;
    collect(t, &a);
    collect(c, &d);
    for (const TNODE* n : d) EXPECT_EQ(std::find(a.begin(), a.end(), n), a.end()) << before;
    // Takes its vector by value, because sorting and unique would otherwise reorder the caller's
    // list.
    auto distinct = [](std::vector<const TNODE*> v) {
      std::sort(v.begin(), v.end());
      return std::unique(v.begin(), v.end()) - v.begin();
    };
    // A copy that duplicated the shared address would have more distinct nodes than the original.
    EXPECT_EQ(distinct(d), distinct(a)) << before;
    // The original is freed before the copy is dumped, so the copy has to stand without it.
    ex_free(t);
    EXPECT_EQ(dump_tree(c), before);
  }
}
}  // namespace
