// Expression nodes: the argument trees of operators and functions, paired
// nodes, deep copies and the release of records.
#include "testutil.h"

#include <gtest/gtest.h>

#include <string>

using namespace i3e_test;

namespace {

// The shape of a tree: numbers by value, list pairs as (a,b), other
// nodes as code[a,b] with the missing operands left out.
std::string shape(const EXPR_N *e)
{
    if (!e)
        return "-";
    // A number is settled before u.op is looked at, so its node is printed by value and never
    // followed as an operand tree.
    if (exp_is_number(e))
        return std::to_string(cnv_to_int(e));
    if (e->code == EXPR_NOP)
        return "(" + shape(e->u.op.a) + "," + shape(e->u.op.b) + ")";
    char t[8];
    std::snprintf(t, sizeof t, "%X", e->code);
    std::string s = t;
    if (e->u.op.a || e->u.op.b)
        s += "[" + shape(e->u.op.a) + "," + shape(e->u.op.b) + "]";
    return s;
}

TEST(Nodes, FunctionArgumentsFormABalancedTree)
{
    // Six arguments split two and four, not three and three, so a new row cannot be worked out by
    // halving the count. The leaves still read from left to right in the order pushed.
    struct {
        int n;
        const char *shape;
    } cases[] = {
        {0, "B3"},
        {1, "B3[1,-]"},
        {2, "B3[1,2]"},
        {3, "B3[1,(2,3)]"},
        {4, "B3[(1,2),(3,4)]"},
        {5, "B3[(1,2),(3,(4,5))]"},
        {6, "B3[(1,2),((3,4),(5,6))]"},
        {7, "B3[(1,(2,3)),((4,5),(6,7))]"},
        {9, "B3[((1,2),(3,4)),((5,6),(7,(8,9)))]"},
    };
    for (auto &c : cases) {
        for (int i = 1; i <= c.n; i++)
            exp_push_int(i);
        // The depth is read after the pushes. The call takes n entries and leaves one, so three
        // arguments lower it by two and none raise it by one.
        int depth = exp_stack_depth();
        exp_function(EXPR_EXT, c.n);
        EXPECT_EQ(exp_stack_depth(), depth - c.n + 1);
        EXPR_N *e = exp_pop();
        EXPECT_EQ(shape(e), c.shape) << c.n;
        // For three arguments this builds "01 02 03 B3", since list pairs write no byte of their
        // own. The fixed "0" gives two hex digits only while the numbers stay below 10.
        std::string args;
        for (int i = 1; i <= c.n; i++)
            args += (i > 1 ? " 0" : "0") + std::to_string(i);
        EXPECT_EQ(expr_hex(e), args + (c.n ? " B3" : "B3")) << "written arguments first to last";
        exp_free(e);
    }
}

TEST(Nodes, OperatorsTakeTheirOperandsInOrder)
{
    struct {
        const char *postfix;
        const char *shape;
    } cases[] = {
        {"1 2 -", "A6[1,2]"},
        {"1 neg", "A3[1,-]"},
        {"1 2 3 err", "B5[1,(2,3)]"},
        {"1 2 3 4 ins", "B4[(1,2),(3,4)]"},
        {"1 2 3 4 splt", "92[(1,2),(3,4)]"},
    };
    for (auto &c : cases) {
        EXPR_N *e = rpn(c.postfix);
        EXPECT_EQ(shape(e), c.shape) << c.postfix;
        exp_free(e);
    }
}

TEST(Nodes, DuplicationAndExchangeAreWrittenAsStackOperations)
{
    EXPR_N *e = rpn("v:X:40 dupl +");
    EXPECT_EQ(expr_hex(e), "D8 28 93 A5");
    exp_free(e);

    // The exchange leaves two entries that are tied together: the node in top's u.op.a and the
    // lower entry point at each other through u.op.b. Written one after the other, they give both
    // operands in their first order and a single 94.
    exp_push_var('X', 40);
    exp_push_var('X', 41);
    exp_operator(EXPR_EXCH);
    EXPECT_EQ(exp_stack_depth(), 2);
    EXPR_N *top = exp_pop();
    EXPR_N *below = exp_pop();
    EXPECT_EQ(below->code, EXPR_XPART);
    EXPECT_EQ(top->code, EXPR_EXCH);
    EXPECT_EQ(top->u.op.a->u.op.b, below);
    EXPECT_EQ(below->u.op.b, top->u.op.a);
    EXPECT_EQ(expr_hex(below) + " " + expr_hex(top), "D8 28 D8 29 94");
    exp_free(top);
    exp_free(below);
}

TEST(Nodes, CopiesOfPairsPointAtEachOther)
{
    EXPR_N *src = rpn("v:X:40 dupl + v:X:41 v:X:42 exch - +");
    // The links between paired nodes must lead to nodes of the copy. One that still led into src
    // would dangle once src is freed.
    EXPR_N *copy = exp_copy(src);
    EXPR_N *dup_low = copy->u.op.a->u.op.a, *dup_high = copy->u.op.a->u.op.b;
    ASSERT_EQ(dup_low->code, EXPR_DUPL);
    EXPECT_EQ(dup_low->u.op.b, dup_high);
    EXPECT_EQ(dup_high->u.op.b, dup_low);
    EXPR_N *x = copy->u.op.b->u.op.a, *exch = copy->u.op.b->u.op.b;
    EXPECT_EQ(x->u.op.b, exch->u.op.a);
    EXPECT_EQ(exch->u.op.a->u.op.b, x);
    EXPECT_EQ(expr_hex(copy), expr_hex(src));
    exp_free(src);
    // The copy folds on its own once its variables have numbers.
    exp_free(copy);

    // The source is gone before the fold, so the result rests on the copy alone: 10 * 7 = 70,
    // which is 0x46.
    EXPR_N *n = rpn("5 dupl + 2 9 exch - *");
    EXPR_N *c = exp_copy(n);
    exp_free(n);
    EXPECT_EQ(exp_fold(c, nullptr, nullptr), 0);
    EXPECT_EQ(expr_hex(c), "81 46");   // (5 + 5) * (9 - 2); a product is never in short form
    exp_free(c);
}

TEST(Nodes, VariablesHoldReferencesToTheirRecords)
{
    static int released;
    released = 0;
    mf_setup((int)sizeof(MUFOM), nullptr, 0, nullptr, [](MUFOM *) { released++; });
    // The creator holds one reference and the two pushes add one each, as exp_push_var finds the
    // same record by letter and index. That makes 3, and the copy's two variables make it 5.
    MUFOM *r = mf_create_at('X', 40, nullptr, nullptr);
    exp_push_mufom(r);
    exp_push_var('X', 40);
    exp_operator(EXPR_ADD);
    EXPR_N *e = exp_pop();
    EXPECT_EQ(r->refs, 3);
    EXPR_N *copy = exp_copy(e);
    EXPECT_EQ(r->refs, 5);
    exp_free(copy);
    EXPECT_EQ(mf_unref(r), 2);   // the creator lets go; the tree keeps it
    EXPECT_EQ(released, 0);
    exp_free(e);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(mf_lookup('X', 40), nullptr);

    // A null record is pushed as the number zero.
    exp_push_mufom(nullptr);
    e = exp_pop();
    EXPECT_EQ(expr_hex(e), "00");
    exp_free(e);
    mf_setup((int)sizeof(MUFOM), nullptr, 0, nullptr, nullptr);
    mf_reset();
}

TEST(Nodes, StackMisuseIsAnInternalError)
{
    // Each statement dies in a child process, so the stack here stays empty for the next one.
    EXPECT_DEATH(exp_pop(), "sp >= 1.*i3e_exp");
    EXPECT_DEATH(exp_operator(EXPR_ADD), "sp >= 2.*i3e_exp");
    EXPECT_DEATH(exp_operator(0x80), "IS_EXPR_OPERAND");
    EXPECT_DEATH(exp_usr_register(nullptr, nullptr, nullptr, nullptr, sizeof(EXPR_N)), "func_usr_eval!=NULL");
}

} // namespace
