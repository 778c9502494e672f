// The operand expression parser: tree shapes, errors, conversion to
// expressions, and list comprehensions.
#include "asm.h"
#include "asm_output.h"
#include "dir.h"
#include "expr.h"
#include "kvn_target.h"
#include "kwtab.h"
#include "run_context.h"
#include "scan.h"
#include "sect.h"
#include "sym.h"
#include "xp.h"

#include "context_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Feeds operand and list texts to the parser and checks the trees, the consumed length, the error
// position and the error text. show prints a tree in bracketed form; for values, a tree goes
// through xp_to_i3e with names as the symbol source and is then folded to a number. Lists take
// their own path through xp_parse_list and xp_eval_list. The suite setup runs once before the
// tests, while each test gets its own scanner and error string, released before the context whose
// collector the scanner uses.
struct Xp : AsmContextTest {
    SCANNER *s = nullptr;
    DSTR *err = nullptr;

    static void SetUpTestSuite()
    {
        sect_setup();
        emit_setup();
        dir_setup();
    }
    void SetUp() override
    {
        open_context();
        s = scan_create(nullptr, nullptr, kw_base_rows, t.number_prefixes, 1, nullptr, nullptr,
                        ctx.msgs, nullptr, nullptr);
        scan_configure(s, &ctx.target);
        err = dstr_new(40);
    }
    void TearDown() override
    {
        dstr_free(err);
        scan_free(s);
        close_context();
        sym_free_all();
    }
};

const char *op_text(int32_t code)
{
    // Indexed by code - 360. The last four entries, codes 378 to 381, are the unary operators,
    // which is why + and - appear twice: 373 is the binary +, 378 the unary one.
    static const char *const ops[] = {"||", "&&", "==", "!=", ">=", ">", "<=", "<", "|", "^", "&",
                                      "<<", ">>", "+",  "-",  "*",  "/", "%",  "+", "-", "~", "!"};
    return code >= 360 && code <= 381 ? ops[code - 360] : "?";
}

std::string show(const XP_NODE *n)
{
    if (!n)
        return "<none>";
    switch (n->kind) {
    case XP_OPERATOR:
        // A missing second operand marks a unary operator.
        if (!n->b)
            return std::string("(") + op_text(n->code) + show(n->a) + ")";
        return "(" + show(n->a) + op_text(n->code) + show(n->b) + ")";
    case XP_GROUP:
        // Square brackets set a group apart from the parentheses printed around operators. "+(a)"
        // gives "[[a]]", so a unary plus leaves a group and no operator.
        return "[" + show(n->a) + "]";
    case XP_LEAF:
        // Numbers, strings and the "*" operand carry no token text and print as "#"; names print
        // as themselves.
        return n->tok && n->tok->text && dstr_len(n->tok->text) ? dstr_cstr(n->tok->text) : "#";
    case XP_COND:
        return "(" + show(n->a) + "?" + show(n->b) + ":" + show(n->c) + ")";
    case XP_CALL: {
        std::string r = "@" + std::to_string(n->code) + "(";
        for (int32_t i = 0; i < pvec_count(n->args); i++) {
            if (i)
                r += ",";
            // These two calls hold tokens in their argument list, not nodes, so reading them as
            // XP_NODE would be wrong. "@def(x)" is call 420.
            if (n->code == 418 || n->code == 420) {
                const TOKEN *tk = static_cast<const TOKEN *>(pvec_get(n->args, i));
                r += "'" + std::string(tk->text ? dstr_cstr(tk->text) : "") + "'";
            } else {
                r += show(static_cast<const XP_NODE *>(pvec_get(n->args, i)));
            }
        }
        return r + ")";
    }
    default:
        return "?";
    }
}

TEST_F(Xp, TreesFollowPrecedenceAndAssociativity)
{
    // used counts the characters consumed and error_pos starts at 1, with 0 for no error; "a +"
    // has three characters and reports position 4, just behind the end. Text after a complete
    // expression is no error: "a b" stops after one character and leaves the rest to the caller.
    // "b & c == d" shows that == binds tighter than &.
    struct Case {
        const char *text;
        const char *tree;
        int32_t used;
        int32_t error_pos;
        const char *error;
    } const cases[] = {
        {"a+b*c", "(a+(b*c))", 5, 0, ""},
        {"a-b-c", "((a-b)-c)", 5, 0, ""},
        {"-a*b", "((-a)*b)", 4, 0, ""},
        {"a << 2 | b & c == d", "((a<<#)|(b&(c==d)))", 19, 0, ""},
        {"1 ? 2 : 3 ? 4 : 5", "(#?#:(#?#:#))", 17, 0, ""},
        {"+(a)", "[[a]]", 4, 0, ""},
        {"!~x", "(!(~x))", 3, 0, ""},
        {"(a", "<none>", 2, 3, "expected a ')'"},
        {"a b", "a", 1, 0, ""},
        {"a +", "a", 1, 4, "illegal operand (probably reserved keyword)"},
        {"a ? b", "a", 1, 0, ""},
        {"@max(a,)", "@393(a)", 8, 0, ""},
        {"@max(a, b", "@393(a,b)", 9, 10, "inserted a ')' at the end of the parameter list"},
        {"@def(x)", "@420('x')", 7, 0, ""},
        {"@abs", "@382()", 4, 5, "expected a parameter list after a function call"},
        {"*+4", "(#+#)", 3, 0, ""},
        {"$+4", "<none>", 1, 1, "unexpected '$'"},
        {"\"ab\" \"cd\"", "#", 9, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Start values the parser does not produce here, so an output it failed to write would
        // show up.
        int32_t used = -1, epos = -1;
        XP_NODE *tree = xp_parse(c.text, &used, &epos, err, s);
        EXPECT_EQ(show(tree), c.tree);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(epos, c.error_pos);
        EXPECT_STREQ(dstr_cstr(err), c.error);
        xp_free(tree);
    }
    EXPECT_EQ(s->flags & (1u << 10), 0u);   // the scanner's mode is restored
}

EXPR_N *names(const char *name, void *)
{
    if (std::string(name) == "x")
        return nullptr;   // unknown: 0
    // Gives a the value 7 and other known names 100; the popped tree passes to the caller.
    exp_push_int(name[0] == 'a' ? 7 : 100);
    return exp_pop();
}

// Takes over the expression and frees it, so each call needs a fresh tree.
int64_t fold(EXPR_N *e)
{
    int32_t v = -999;
    EXPECT_TRUE(dir_fold_number(e, &v));
    exp_free(e);
    return v;
}

TEST_F(Xp, TreesBecomeExpressions)
{
    // With a = 7 and b = 100, "a+b*2" is 7 + 200 = 207. An unknown x counts as 0, which makes
    // "x+1" 1, and a one-character string counts as its character code: 65 + 1 = 66.
    struct Case {
        const char *text;
        int64_t value;
    } const cases[] = {
        {"a+b*2", 207}, {"(a-1)*-2", -12}, {"x+1", 1}, {"a > 5 ? a : b", 7},
        {"0 ? a : b", 100}, {"@max(a, b, 3)", 100}, {"@def(x)", 0}, {"\"A\"+1", 66},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        XP_NODE *tree = xp_parse(c.text, nullptr, nullptr, err, s);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(fold(xp_to_i3e(tree, names, nullptr)), c.value);
        // The conversion leaves the parse tree with the caller, so it is freed apart from the
        // expression.
        xp_free(tree);
    }
    EXPECT_EQ(xp_to_i3e(nullptr, names, nullptr), nullptr);
}

// Frees the elements and the vector itself, so v must not be used afterwards.
std::string values(PVEC *v)
{
    std::string r;
    for (int32_t i = 0; i < pvec_count(v); i++) {
        EXPR_N *e = static_cast<EXPR_N *>(pvec_get(v, i));
        int32_t n = 0;
        r += (r.empty() ? "" : " ") + (dir_fold_number(e, &n) ? std::to_string(n) : "?");
        exp_free(e);
    }
    pvec_free(v);
    return r;
}

TEST_F(Xp, ListComprehensions)
{
    // The first two elements set the step: {10, 8 .. 5} goes down by 2 and stops at 6, since 4
    // would pass 5. {1, 3 .. 2} still yields both given elements along with the error. Two sources
    // advance together, not nested, and the shorter one ends the list: 1+10, 2+20.
    struct Case {
        const char *text;
        const char *values;
        const char *error;
    } const cases[] = {
        {"{}", "", ""},
        {"{1, a, 3}", "1 7 3", ""},
        {"{1 .. 4}", "1 2 3 4", ""},
        {"{4 .. 1}", "4 3 2 1", ""},
        {"{2 .. 2}", "2", ""},
        {"{0, 3 .. 10}", "0 3 6 9", ""},
        {"{10, 8 .. 5}", "10 8 6", ""},
        {"{1, 3 .. 2}", "1 3", "end expression cannot be reached"},
        {"{1, 1 .. 9}", "1 1", "end expression cannot be reached"},
        {"{x + y \\ x <- {1, 2, 3}, y <- {10, 20}}", "11 22", ""},
        {"{x * 2 \\ x <- {1 .. 3}}", "2 4 6", ""},
        {"{0 .. 200000}", nullptr, "list expansion exceeds 100000 elements"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        int32_t used = 0, epos = 0;
        XP_LIST *l = xp_parse_list(c.text, &used, &epos, err, s);
        // Errors of evaluation, such as an end that cannot be reached, come later and set no
        // position.
        EXPECT_EQ(epos, 0) << dstr_cstr(err);
        EXPECT_EQ(used, (int32_t)std::strlen(c.text));
        PVEC *v = xp_eval_list(l, err, names, nullptr);
        if (c.values) {
            EXPECT_EQ(values(v), c.values);
        } else {
            // The element that exceeds the limit is still in the list. The count is read first
            // because values frees the vector; the call after it serves only to release the
            // elements.
            EXPECT_EQ(pvec_count(v), 100001);
            values(v);
        }
        EXPECT_STREQ(dstr_cstr(err), c.error);
        xp_list_free(l);
        dstr_reset(err);
    }
}

TEST_F(Xp, ListSyntaxErrors)
{
    // Even a failed parse returns a list object, whose kind tells how far the form was recognised,
    // and it must be freed. Text without an opening brace is XPL_INVALID with no error text.
    struct Case {
        const char *text;
        int32_t kind;
        const char *error;
    } const cases[] = {
        {"1, 2", XPL_INVALID, ""},
        {"{1, 2", XPL_ENUM, "expected a '}'"},
        {"{1, }", XPL_ENUM, "missing expression after ','"},
        {"{1 .. }", XPL_RANGE, "missing expression after '..'"},
        {"{x \\ y {1}}", XPL_BUILDER, "expected '<- {}' after identifier"},
        {"{x \\ y <- 3}", XPL_BUILDER, "expected value list after '<-'"},
        {"{x \\ }", XPL_BUILDER, "expected at least one identifier/value pair after the '|'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        int32_t epos = 0;
        XP_LIST *l = xp_parse_list(c.text, nullptr, &epos, err, s);
        EXPECT_EQ(l->kind, c.kind);
        EXPECT_STREQ(dstr_cstr(err), c.error);
        // Position and text go together: either both are set or neither is.
        EXPECT_EQ(epos != 0, *c.error != 0);
        xp_list_free(l);
    }
}

} // namespace
