// The assembler's node kinds: source operators, @-functions, checking
// nodes, conversions and the text form of expressions.
#include "expr.h"
#include "rtval.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using namespace i3e_test;

namespace {

// Every node of this test binary has the assembler's size.
const bool g_registered = (expr_register_usr(), true);

std::vector<std::string> g_messages;

// The number is padded to three digits, so letter E with 256 gives "E256 " in front of the text.
// The expected messages in the tables rely on this form.
void record_message(int letter, int number, const char *text)
{
    char head[8];
    std::snprintf(head, sizeof head, "%c%03d ", letter, number);
    g_messages.push_back(head + std::string(text));
}

const std::map<std::string, unsigned> g_ops = {
    {"||", XOP_LOR}, {"&&", XOP_LAND}, {"==", XOP_EQ}, {"!=", XOP_NE}, {">=", XOP_GE}, {">", XOP_GT},
    {"<=", XOP_LE}, {"<", XOP_LT}, {"|", XOP_BOR}, {"^", XOP_BXOR}, {"&", XOP_BAND}, {"<<", XOP_SHL},
    {">>", XOP_SHR}, {"+", XOP_ADD}, {"-", XOP_SUB}, {"*", XOP_MUL}, {"/", XOP_DIV}, {"%", XOP_MOD},
};
// The minus and plus signs already stand for the binary operators in g_ops, which is searched
// first, so their unary forms need words of their own.
const std::map<std::string, unsigned> g_unary = {
    {"plus", XOP_PLUS}, {"neg", XOP_NEG}, {"~", XOP_NOT}, {"!", XOP_LNOT}};
const std::map<std::string, unsigned> g_fns = {
    {"@ABS", FN_ABS}, {"@AT2", FN_AT2}, {"@MAX", FN_MAX}, {"@MIN", FN_MIN}, {"@POW", FN_POW}, {"@RND", FN_RND},
    {"@SGN", FN_SGN}, {"@SQT", FN_SQT}, {"@CVF", FN_CVF}, {"@CVI", FN_CVI}, {"@CVS", FN_CVS}, {"@FLD", FN_FLD},
    {"@FRC", FN_FRC}, {"@LFR", FN_LFR}, {"@LNG", FN_LNG}, {"@RVB", FN_RVB}, {"@LEN", FN_LEN}, {"@POS", FN_POS},
    {"@SCP", FN_SCP}, {"@LST", FN_LST}, {"@SUB", FN_SUB}, {"@CAT", FN_CAT}, {"@OFS", FN_OFS}, {"@DSP", FN_DSP},
    {"@COS", FN_COS}, {"@LOG", FN_LOG},
};

// Postfix words as in rpn(), plus: fX floats, 'text' strings (no blanks),
// `op source operators, `neg `~ `! `plus, @NAME/n functions.
EXPR_N *xrpn(const std::string &text)
{
    std::istringstream in(text);
    std::string w, plain;
    int depth = exp_stack_depth();
    // rpn hands back a finished node instead of leaving it on the stack, so it is pushed again for
    // the operators that follow.
    auto flush = [&]() {
        if (plain.empty())
            return;
        EXPR_N *e = rpn(plain);
        exp_push(e);
        plain.clear();
    };
    while (in >> w) {
        // The letter f starts a float only when a digit or a minus sign follows, as in f1.5 or
        // f-2.7.
        if (w[0] == 'f' && w.size() > 1 && (std::isdigit((unsigned char)w[1]) || w[1] == '-')) {
            flush();
            EXPR_N *n = exp_node_alloc();
            expr_set_float(n, std::strtod(w.c_str() + 1, nullptr));
            exp_push(n);
        } else if (w[0] == '\'') {
            flush();
            EXPR_N *n = exp_node_alloc();
            // The first and last characters are cut off as the quotes, so a word of just two
            // quotes gives an empty string.
            expr_set_string(n, dstr_from_cstr(w.substr(1, w.size() - 2).c_str()));
            exp_push(n);
        } else if (w[0] == '`') {
            flush();
            // A word found in neither map makes at() throw, which ends the test instead of
            // building a wrong tree.
            std::string op = w.substr(1);
            if (g_ops.count(op))
                exp_function(g_ops.at(op), 2);
            else
                exp_function(g_unary.at(op), 1);
        } else if (w[0] == '@') {
            flush();
            // In "@MAX/3" the part before the slash picks the function and the 3 after it is the
            // argument count. The count must match the operands pushed before it, or the depth
            // check at the end fails.
            size_t slash = w.find('/');
            exp_function(g_fns.at(w.substr(0, slash)), std::atoi(w.c_str() + slash + 1));
        } else if (std::isdigit((unsigned char)w[0]) || w[0] == '-' || w.rfind("v:", 0) == 0 ||
                   w.rfind("u:", 0) == 0 || w == "empty") {
            // Single operands go through rpn one at a time.
            flush();
            plain = w;
            flush();
        } else {
            // The operator words of rpn, such as dupl or exch, end up here too, so trees that need
            // them are built with rpn itself.
            ADD_FAILURE() << "unknown word " << w;
            std::abort();
        }
    }
    // The depth is compared with the one at entry, so the text must leave exactly one new entry
    // whatever was on the stack before.
    EXPECT_EQ(exp_stack_depth(), depth + 1) << text;
    return exp_pop();
}

// A result: numbers as their written bytes, floats as F:%g, strings as
// S:"text", anything else as its text.
std::string describe(const EXPR_N *e)
{
    if (exp_is_number(e) || e->code == EXPR_NUM_EMPTY)
        return expr_hex(e);
    char t[64];
    if (e->code == EXPR_FLOAT) {
        // Ten significant digits are enough to tell results apart without exposing rounding noise:
        // a quarter turn prints as 1.570796327.
        std::snprintf(t, sizeof t, "F:%.10g", expr_float_of(e));
        return t;
    }
    if (e->code == EXPR_STRING) {
        DSTR *s = expr_string_of(e);
        // The length is passed along, so the string is taken by its count and not cut at a zero
        // byte.
        return "S:\"" + std::string(s->data, (size_t)dstr_len(s)) + "\"";
    }
    // Codes from 0x90 up to EXPR_USER are written as bytes, while the assembler's own nodes fall
    // through to the text form. That is why X40 + 1 shows as D8 28 01 A5, but a sum with a float
    // in it shows as text.
    if (e->code < EXPR_USER && e->code >= 0x90)
        return expr_hex(e);
    return dstr_cstr(expr_to_text(e, 0));
}

// Handlers are seen through the folder; "=" in front of the postfix text
// evaluates the whole expression instead, which turns a float or string at
// the top into a number.
struct EvalCase {
    const char *postfix;
    // In the tables 0 goes with a number, 1 with an expression that still holds a variable but can
    // be written as bytes, and 2 with a float, a string or a node that has only a text form.
    int result;
    const char *value;
    const char *message;   // the one message expected, or ""
};

// The report hook and the message list are global, so the hook is set and the list emptied before
// each case, and the hook is taken away afterwards.
class Evaluate : public ::testing::TestWithParam<EvalCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_registered);
        g_messages.clear();
        expr_env.report = record_message;
    }
    void TearDown() override { expr_env.report = nullptr; }
};

TEST_P(Evaluate, Case)
{
    const EvalCase &c = GetParam();
    bool whole = c.postfix[0] == '=';
    EXPR_N *e = xrpn(c.postfix + (whole ? 1 : 0));
    // The two calls differ for a float at the top: folding 7.5 % 2 leaves F:1.5, while evaluating
    // 7.9 * 2 = 15.8 cuts it to the integer 0F.
    EXPECT_EQ(whole ? expr_evaluate(e, 0, 0) : exp_fold(e, nullptr, nullptr), c.result) << c.postfix;
    EXPECT_EQ(describe(e), c.value) << c.postfix;
    if (*c.message) {
        // The count is asserted first because the next line indexes the list, which would be out
        // of bounds if nothing had been reported.
        ASSERT_EQ(g_messages.size(), 1u) << c.postfix;
        EXPECT_EQ(g_messages[0], c.message) << c.postfix;
    } else {
        EXPECT_TRUE(g_messages.empty()) << c.postfix << ": " << (g_messages.empty() ? "" : g_messages[0]);
    }
    exp_free(e);
}

// A constant that settles || or && removes the variable beside it; otherwise both sides are
// compared with zero, hence the 00 AF after each operand. Division by zero keeps the left operand,
// 7. A string in arithmetic counts as its bytes, so 'AB' + 1 is 0x4142 + 1 = 0x4143, and
// evaluating 'ABCDE' keeps the first four characters. A constant on the left of + moves behind the
// variable, so 1 + X40 is written D8 28 01 A5.
const EvalCase kOperatorCases[] = {
    EvalCase{"1 v:X:40 `||", 0, "01", ""}, EvalCase{"0 v:X:40 `&&", 0, "00", ""},
    EvalCase{"1 0 `&&", 0, "00", ""}, EvalCase{"0 2 `||", 0, "01", ""},
    EvalCase{"v:X:40 0 `||", 1, "D8 28 00 AF 00 00 AF B1", ""},
    EvalCase{"v:X:40 1 `&&", 1, "D8 28 00 AF 01 00 AF B0", ""},
    EvalCase{"=v:X:40 0 `||", 1, "D8 28 00 AF 00 B1", ""},
    EvalCase{"f0.0 'A' `||", 0, "01", ""},
    EvalCase{"7 0 `/", 0, "07", "E256 integral divide by zero"},
    EvalCase{"7 0 `%", 0, "07", "E256 integral divide by zero"},
    EvalCase{"f7.0 0 `/", 2, "F:7", "E256 integral divide by zero"}, EvalCase{"f7.0 0 `%", 2, "F:7", ""},
    EvalCase{"f7.5 2 `%", 2, "F:1.5", ""}, EvalCase{"f1.5 2 `*", 2, "F:3", ""},
    EvalCase{"f1.5 1 `|", 0, "00",
             "E249 incorrect argument types for function \"     1.500000e+00 | 1\""},
    EvalCase{"f1.5 2 `<", 0, "01", ""}, EvalCase{"f2.5 `neg", 2, "F:-2.5", ""},
    EvalCase{"f2.5 `~", 2, " ~     2.500000e+00", ""}, EvalCase{"f0.0 `!", 0, "01", ""},
    EvalCase{"5 `!", 0, "00", ""}, EvalCase{"0 `!", 0, "01", ""}, EvalCase{"5 `plus", 0, "05", ""},
    EvalCase{"3 4 `>=", 0, "00", ""}, EvalCase{"4 4 `>=", 0, "01", ""}, EvalCase{"4 3 `<=", 0, "00", ""},
    EvalCase{"-1 0 `<", 0, "01", ""}, EvalCase{"2 3 `*", 0, "81 06", ""},
    EvalCase{"1 32 `<<", 0, "85 01 00 00 00 00", ""}, EvalCase{"-2147483648 -1 `/", 0, "84 80 00 00 00", ""},
    EvalCase{"'AB' 1 `+", 0, "82 41 43", ""}, EvalCase{"1 v:X:40 `+", 1, "D8 28 01 A5", ""},
    EvalCase{"f1.5 v:X:40 `+", 2, "     1.500000e+00 + X40", ""},
    // Conversions at the top of an evaluation.
    EvalCase{"='ABCDE'", 0, "84 41 42 43 44", ""}, EvalCase{"='A'", 0, "81 41", ""},
    EvalCase{"=''", 0, "80", ""}, EvalCase{"=f-1.0", 0, "84 FF FF FF FF", ""},
    EvalCase{"=f1e300", 0, "00", ""}, EvalCase{"=f7.9 2 `*", 0, "0F", ""},
    EvalCase{"='ab' 'c' @CAT/2", 0, "83 61 62 63", ""}, EvalCase{"=1 v:X:40 `+", 1, "D8 28 01 A5", ""},
    EvalCase{"=f1.5 v:X:40 `+", 2, "     1.500000e+00 + X40", ""}};

INSTANTIATE_TEST_SUITE_P(Operators, Evaluate, ::testing::ValuesIn(kOperatorCases));

// @POS counts from 0 and returns the string's length when nothing is found, so 'q' in 'xyz' gives
// 3. @SUB cuts a length that runs past the end and takes a negative start as 0. @RVB with 4 turns
// round only the low four bits: 0x1234 becomes 0x1232. @FRC scales by 2 to the 15th, so 0.5 is
// 0x4000 and 1.0 is held at 0x7FFF. The literal with \x01 is split because the letter a after it
// would be read as another hex digit.
const EvalCase kFunctionCases[] = {
    EvalCase{"1 5 3 @MAX/3", 0, "05", ""}, EvalCase{"1 f2.5 @MAX/2", 2, "F:2.5", ""},
    EvalCase{"f2.0 2 @MIN/2", 2, "F:2", ""}, EvalCase{"4 @MIN/1", 0, "04", ""},
    EvalCase{"v:X:40 3 @MAX/2", 1, "D8 28 03 A9", ""},
    EvalCase{"f-2.7 @CVI/1", 0, "88 FF FF FF FF FF FF FF FE", ""},
    EvalCase{"f300.0 @CVI/1", 0, "88 00 00 00 00 00 00 01 2C", ""}, EvalCase{"5 @CVI/1", 0, "05", ""},
    EvalCase{"3 @CVF/1", 2, "F:3", ""}, EvalCase{"'AB' @CVF/1", 2, "F:16706", ""},
    EvalCase{"-3 @CVF/1", 2, "F:-3", ""},
    EvalCase{"0 1 1 3 @FLD/4", 0, "08", ""}, EvalCase{"0xFFFF 0 4 4 @FLD/4", 0, "82 FF 0F", ""},
    EvalCase{"0 0xFFF 12 @FLD/3", 0, "81 FF", ""}, EvalCase{"0x12345 0 0 @FLD/3", 0, "82 23 45", ""},
    EvalCase{"1 @RVB/1", 0, "81 80", ""}, EvalCase{"0x1234 4 @RVB/2", 0, "82 12 32", ""},
    EvalCase{"0x12 0x3456 @LNG/2", 0, "84 00 12 34 56", ""},
    EvalCase{"'xyzxyz' 'z' 3 @POS/3", 0, "05", ""}, EvalCase{"'xyz' 'q' @POS/2", 0, "03", ""},
    EvalCase{"'xyz' 'x' 4 @POS/3", 0, "03", "E251 @POS(,,4) start argument past end of string"},
    EvalCase{"'xyz' 5 @POS/2", 0, "00", "E249 incorrect argument types for function \" @POS(\"xyz\",5)\""},
    EvalCase{"'uvwxyz' 2 3 @SUB/3", 2, "S:\"wxy\"", ""}, EvalCase{"'xyz' 2 10 @SUB/3", 2, "S:\"z\"", ""},
    EvalCase{"'xyz' 5 1 @SUB/3", 2, "S:\"\"", ""}, EvalCase{"'xyz' -4 2 @SUB/3", 2, "S:\"xy\"", ""},
    EvalCase{"5 1 1 @SUB/3", 0, "00", "E249 incorrect argument types for function \"???\""},
    EvalCase{"'ab' 65 @CAT/2", 2, "S:\"abA\"", ""}, EvalCase{"f1.5 'a' @CAT/2", 2, "S:\"\x01" "a\"", ""},
    EvalCase{"'ab' 'ab' @SCP/2", 0, "01", ""}, EvalCase{"'ab' 'abc' @SCP/2", 0, "00", ""},
    EvalCase{"1 2 @SCP/2", 0, "01", "E249 incorrect argument types for function \" @SCP(1,2)\""},
    EvalCase{"'abc' @LEN/1", 0, "03", ""},
    EvalCase{"5 @LEN/1", 0, "00", "E249 incorrect argument types for function \" @LEN(5)\""},
    EvalCase{"f0.5 @FRC/1", 0, "82 40 00", ""},
    EvalCase{"f1.0 @FRC/1", 0, "82 7F FF",
             "W122 fractional has been saturated because it is outside the fractional domain"},
    EvalCase{"f0.5 @LFR/1", 0, "84 40 00 00 00", ""}, EvalCase{"-1 @LFR/1", 0, "84 80 00 00 00", ""},
    EvalCase{"-5 @SGN/1", 0, "88 FF FF FF FF FF FF FF FF", ""}, EvalCase{"f-0.5 @SGN/1", 0,
                                                                      "88 FF FF FF FF FF FF FF FF", ""},
    EvalCase{"0 @SGN/1", 0, "00", ""}, EvalCase{"0xFFFFFFFF @SGN/1", 0, "01", ""},
    EvalCase{"-5 @ABS/1", 0, "05", ""}, EvalCase{"f-1.5 @ABS/1", 2, "F:1.5", ""},
    EvalCase{"f4.0 @SQT/1", 2, "F:2", ""}, EvalCase{"f2.0 f10.0 @POW/2", 2, "F:1024", ""},
    EvalCase{"1 0 @AT2/2", 2, "F:1.570796327", ""}, EvalCase{"0 @COS/1", 2, "F:1", ""},
    EvalCase{"0 @LOG/1", 2, "F:-inf", ""},
    EvalCase{"v:X:40 @SQT/1", 2, " @SQT(X40)", ""}, EvalCase{"0 5 @CVS/2", 0, "05", ""},
    EvalCase{"@LST/0", 2, "???", "F413 cannot evaluate \"@LST()\""},
    EvalCase{"1 2 @OFS/2", 2, "???", "F413 cannot evaluate \"@OFS()\""},
    EvalCase{"@DSP/0", 2, "???", "F413 cannot evaluate \"<bi_dsp>\""}};

INSTANTIATE_TEST_SUITE_P(Functions, Evaluate, ::testing::ValuesIn(kFunctionCases));

// The value drawn cannot be foretold, so repeated draws are checked for what must hold of each
// one: a float without a fraction, from 0 to 32767.
TEST(Functions, RandomValuesAreIntegralFloats)
{
    for (int i = 0; i < 20; i++) {
        EXPR_N *e = xrpn("@RND/0");
        EXPECT_EQ(exp_fold(e, nullptr, nullptr), 2);
        ASSERT_EQ(e->code, EXPR_FLOAT);
        double v = expr_float_of(e);
        EXPECT_EQ(v, std::floor(v));
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 32767.0);
        exp_free(e);
    }
}

TEST(Functions, EveryCodeHasAHandler)
{
    // An element left out of an array initialiser is a null pointer and compiles without
    // complaint, so a code added without its handler would show up only when called.
    for (const expr_fn_handler h : expr_fn_table)
        EXPECT_NE(h, nullptr);
}

// ------------------------------------------------------- checking nodes

TEST(Checks, RangeMessages)
{
    g_messages.clear();
    expr_env.report = record_message;
    // The rows with a negative low bound expect a decimal message, those starting at 0 a
    // hexadecimal one, and the numbers differ as well: E295 and E294, W140 and W139. The value 7
    // sits on its bound and must pass without a message.
    struct {
        unsigned code;
        int32_t low, high, value;
        const char *message;
    } cases[] = {
        {EXPR_RANGE_ERR, -8, 7, 9, "E295 expression must be between -8 and 7"},
        {EXPR_RANGE_ERR, 0, 255, 256, "E294 expression must be between 0 and FF (hexadecimal)"},
        {EXPR_RANGE_WARN, -8, 7, -9, "W140 expression must be between -8 and 7"},
        {EXPR_RANGE_WARN, 0, 255, -1, "W139 expression must be between 0 and FF (hexadecimal)"},
        {EXPR_RANGE_ERR, -8, 7, 7, ""},
        {EXPR_RANGE_ERR, 0, 0x7FFFFFFF, -1, "E294 expression must be between 0 and 7FFFFFFF (hexadecimal)"},
    };
    for (auto &c : cases) {
        g_messages.clear();
        exp_push_int(c.value);
        EXPR_N *x = exp_pop();
        if (c.code == EXPR_RANGE_ERR)
            expr_push_range_error(x, c.low, c.high, 12);
        else
            expr_push_range_warning(x, c.low, c.high, 12);
        EXPR_N *e = exp_pop();
        EXPECT_EQ(expr_evaluate(e, 0, 0), 0);
        // The expected bytes come from a plain number made from the same value, so a check that
        // fires must still leave the operand as it was.
        EXPR_N v{};
        cnv_from_int(c.value, &v);
        EXPECT_EQ(describe(e), expr_hex(&v)) << "the value is kept";
        EXPECT_EQ(g_messages.empty() ? "" : g_messages[0], c.message) << c.value;
        exp_free(e);
    }
    // A value that needs more than 4 bytes is out of any range.
    g_messages.clear();
    EXPR_N *big = xrpn("1 32 `<<");
    // The bounds are the widest an int32_t allows, so only the size of the value, 0x100000000 in
    // five bytes, can set off the message.
    expr_push_range_error(big, INT32_MIN, INT32_MAX, 0);
    EXPR_N *e = exp_pop();
    expr_evaluate(e, 0, 0);
    EXPECT_EQ(g_messages.size(), 1u);
    exp_free(e);
    expr_env.report = nullptr;
}

std::map<MUFOM *, EXPR_N *> g_sym;

// Gives exp_fold the value of a record, or null while it has none. The nodes stay with the test,
// which frees them after each fold.
EXPR_N *sym_value(MUFOM *r)
{
    auto it = g_sym.find(r);
    return it == g_sym.end() ? nullptr : it->second;
}

TEST(Checks, RangeLoweredForTheObjectModuleKeepsItsMeaning)
{
    MUFOM *x = mf_create_at('X', 40, nullptr, nullptr);
    exp_push_mufom(x);
    EXPR_N *operand = exp_pop();
    expr_push_range_error(operand, -8, 7, 0);
    EXPR_N *e = exp_pop();
    EXPECT_EQ(expr_evaluate(e, 0, 1), 1);
    // The bytes duplicate X twice, test it against 7, bring the spare copy up with 94, test that
    // against -8 and join both results with B1. For 9 the stack goes from 9 9 9 to 9 9 1, then 9 1
    // 9, 9 1 0 and 9 1; B5 takes the 1 and the 3, and the 9 is left as the value.
    EXPECT_EQ(expr_hex(e), "D8 28 93 93 07 AD 94 88 FF FF FF FF FF FF FF F8 AC B1 03 B5");

    static std::vector<std::string> fired;
    exp_set_err_hook([](const char *t) { fired.push_back(t); });
    // The list holds both bounds and their outer neighbours, so a comparison that is off by one
    // fails here.
    for (int32_t v : {-9, -8, 0, 7, 8, 1000}) {
        fired.clear();
        exp_push_int(v);
        g_sym[x] = exp_pop();
        // Folding changes the tree in place, so each value needs a fresh copy of the lowered
        // expression.
        EXPR_N *c = exp_copy(e);
        EXPECT_EQ(exp_fold(c, sym_value, nullptr), 0) << v;
        EXPR_N want{};
        cnv_from_int(v, &want);
        EXPECT_EQ(expr_hex(c), expr_hex(&want)) << v;
        bool outside = v < -8 || v > 7;
        EXPECT_EQ(fired, outside ? std::vector<std::string>{"Value out of range"} : std::vector<std::string>{})
            << v;
        exp_free(c);
        exp_free(g_sym[x]);
    }
    g_sym.clear();
    exp_set_err_hook(nullptr);
    exp_free(e);
    mf_unref(x);
    mf_reset();
}

TEST(Checks, LoweringFailsForFloatsAndStrings)
{
    EXPR_N *e = xrpn("f1.5 v:X:40 `+");
    // A float has no form in the object module, so lowering returns -1 and leaves the number zero
    // in place of the tree.
    EXPECT_EQ(expr_evaluate(e, 0, 1), -1);
    EXPECT_EQ(expr_hex(e), "00");
    exp_free(e);
    e = xrpn("v:X:40 5 `-");
    EXPECT_EQ(expr_evaluate(e, 1, 1), 1);
    EXPECT_EQ(expr_hex(e), "D8 28 05 A6");
    exp_free(e);
    e = xrpn("v:X:40 5 `>=");
    EXPECT_EQ(expr_evaluate(e, 0, 1), 1);
    // There is no direct greater-or-equal in the bytes: X >= 5 is written as X < 5 compared with
    // zero, 05 AC followed by 00 AE.
    EXPECT_EQ(expr_hex(e), "D8 28 05 AC 00 AE");
    exp_free(e);
}

// ----------------------------------------------------------- text form

TEST(Text, Expressions)
{
    // The text has no parentheses, so (R3 + X40) * 2 prints as "R3 + X40 * 2" and cannot be read
    // back as the same tree. Nothing is folded first, which is why the shift by 32 still shows as
    // a shift.
    struct {
        const char *postfix;
        const char *text;
    } cases[] = {
        {"300", "300"},
        {"-5", "-5"},
        {"1 32 `<<", "1 << 32"},
        {"v:R:3 v:X:40 `+ 2 `*", "R3 + X40 * 2"},
        {"1 2 3 @MAX/3", " @MAX(1,2,3)"},
        {"'a\"b' 2 @CAT/2", "???"},
        {"v:X:40 `neg `!", " ! -X40"},
        {"f2.5", "     2.500000e+00"},
        {"@RND/0", " @RND()"},
        {"1 2 @CVS/2", " @CVS()"},
        {"1 2 3 4 @FLD/4", " @FLD(1,2,3,4)"},
    };
    for (auto &c : cases) {
        EXPR_N *e = xrpn(c.postfix);
        EXPECT_STREQ(dstr_cstr(expr_to_text(e, 0)), c.text) << c.postfix;
        exp_free(e);
    }
    EXPECT_STREQ(dstr_cstr(expr_to_text(nullptr, 1)), "<NULL>");

    // These trees come from rpn and show the stack operations by name. In "7 9 exch -" the
    // operands have changed places, so 9 comes first and the 7 appears inside @EXCH.
    struct {
        const char *postfix;
        const char *text;
    } ieee[] = {
        {"1 2 3 err", " @ERR(1,2,3)"},
        {"1 2 max", " @MAX(1,2)"},
        {"5 abs", " @ABS(5)"},
        {"1 2 call", " @CALL(1,2)"},
        {"7 9 exch -", "9 -  @EXCH(7)"},
        {"7 dupl +", "7 +  @DUPL(7)"},
        {"v:N:1 5 & ~", " ~N1 & 5"},
    };
    for (auto &c : ieee) {
        EXPR_N *e = rpn(c.postfix);
        EXPECT_STREQ(dstr_cstr(expr_to_text(e, 0)), c.text) << c.postfix;
        exp_free(e);
    }
}

TEST(Text, NumbersStringsAndSymbols)
{
    EXPR_N n{};
    // A number of five bytes is printed in hex with its leading zero kept. 0xFFFFFFFF fits in four
    // bytes and is printed as signed decimal, hence -1.
    cnv_set_bytes(&n, 0x0102030405ull, 5);
    EXPECT_STREQ(dstr_cstr(expr_to_text(&n, 0)), "0x0102030405");
    expr_env.hex_prefix = "$";
    EXPECT_STREQ(dstr_cstr(expr_to_text(&n, 0)), "$0102030405");
    expr_env.hex_prefix = "0x";
    cnv_from_uint(0xFFFFFFFF, &n);
    EXPECT_STREQ(dstr_cstr(expr_to_text(&n, 0)), "-1");

    EXPR_N *s = exp_node_alloc();
    // Inside the quotes a quote is doubled and the tab is kept, while the line feed and the byte
    // 0x80 are dropped.
    expr_set_string(s, dstr_from_cstr("a\"b\n\tc\x80"));
    EXPECT_STREQ(dstr_cstr(expr_to_text(s, 0)), "\"a\"\"b\tc\"");
    exp_free(s);

    MUFOM *a = mf_alloc_raw(), *b = mf_alloc_raw(), *w = mf_alloc_raw();
    mf_rename(a, "alpha");
    mf_assign_i(a);
    mf_assign_n(b);
    mf_rename(w, "work");
    mf_assign_w(w);
    static EXPR_N *a_value;
    a_value = rpn("5 v:R:1 +");
    // The code is the record's letter with the top bit set, so 0xC9 is I, just as D8 is X in the
    // written bytes. Only alpha therefore gets its value in brackets. The lambda captures nothing,
    // which is why a_value is static.
    expr_env.record_value = [](MUFOM *r) { return r->code == 0xC9 ? a_value : nullptr; };
    exp_push_mufom(a);
    exp_push_mufom(b);
    exp_operator(EXPR_ADD);
    exp_push_mufom(w);
    exp_operator(EXPR_SUB);
    EXPR_N *e = exp_pop();
    EXPECT_STREQ(dstr_cstr(expr_to_text(e, 0)), "alpha [5 + R1]  + N32 - W32");
    // The hook is cleared before a_value is freed, or it would go on handing out a dead node.
    expr_env.record_value = nullptr;
    exp_free(e);
    exp_free(a_value);
    mf_unref(a);
    mf_unref(b);
    mf_unref(w);
    mf_reset();
}

TEST(Text, CheckingNodesAndLines)
{
    int st;
    sectab_define("code", "X", &st);
    exp_push_int(4);
    EXPR_N *x = exp_pop();
    // The 1 is the number of the section defined just above, and the text shows it by its name,
    // code.
    expr_push_pcrel(x, 1, 0, -1);
    EXPR_N *e = exp_pop();
    EXPECT_STREQ(dstr_cstr(expr_to_text(e, 0)), " @PCREL(4,code,0,-1)");
    EXPR_N *copy = exp_copy(e);
    exp_free(e);
    // The copy is printed after its source is freed, so the section and the other operands must
    // have been copied with the node.
    EXPECT_STREQ(dstr_cstr(expr_to_text(copy, 0)), " @PCREL(4,code,0,-1)");
    EXPECT_EQ(expr_evaluate(copy, 0, 0), 2) << "the distance waits for the emission walk";
    exp_free(copy);
    exp_push_int(3);
    x = exp_pop();
    expr_push_range_warning(x, -2, 9, 0);
    e = exp_pop();
    EXPECT_STREQ(dstr_cstr(expr_to_text(e, 0)), " @RANGE(3,-2,9)");
    exp_free(e);
    EXPR_N *line = exp_node_alloc();
    line->code = EXPR_LINE;
    // The line number lives in w[1] of the assembler's larger node. The cast is sound only because
    // expr_register_usr has set the node size before exp_node_alloc runs.
    reinterpret_cast<EXPR_USR *>(line)->w[1] = 77;
    EXPECT_STREQ(dstr_cstr(expr_to_text(line, 0)), "{line:77}");
    exp_free(line);
    sectab_reset();
}

TEST(Text, FunctionSyntax)
{
    // With no keyword hook set, the name falls back to "<func>" while the argument part is still
    // filled in.
    EXPECT_STREQ(expr_fn_syntax(FN_LEN), "<func>(<string>)");
    expr_env.keyword = [](int code) -> const char * {
        switch (code) {
        case FN_LEN: return "@LEN";
        case FN_FRC: return "@sfract";
        case FN_ARG: return "@ARG";
        default: return nullptr;
        }
    };
    EXPECT_STREQ(expr_fn_syntax(FN_LEN), "@LEN(<string>)");
    EXPECT_STREQ(expr_fn_syntax(FN_ARG), "@ARG(<symbol>|<expression>)");
    EXPECT_STREQ(expr_fn_syntax(FN_FRC), "@sfract");
    // The argument part of @sfract comes from this hook: without it the syntax is the bare
    // keyword, and with it the text put in buf is used whole.
    expr_env.target_op = [](int mode, EXPR_N *node, DSTR *buf) {
        if (mode == 0 && node->code == FN_FRC)
            dstr_assign(buf, "@sfract(<expression>)");
        return 0;
    };
    EXPECT_STREQ(expr_fn_syntax(FN_FRC), "@sfract(<expression>)");
    // The keyword hook returns null for 430 and target_op leaves buf alone, so only the fallback
    // name is left.
    EXPECT_STREQ(expr_fn_syntax(430), "<func>");
    expr_env.target_op = nullptr;
    expr_env.keyword = nullptr;
}

} // namespace
