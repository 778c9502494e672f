// The folder: number forms of results, 8-byte two's-complement arithmetic,
// paired nodes, conditionals, symbols and address differences.
#include "testutil.h"

#include <gtest/gtest.h>

#include <map>

using namespace i3e_test;

namespace {

// Checks the expression folder: trees are built from postfix text with rpn, folded in place by
// exp_fold, and judged by the return code and by the bytes the emitter writes for what is left. A
// return of 0 goes with a tree reduced to a number, 1 with one where an operator, a symbol or the
// empty value remains. The table cases run without symbols; the FoldSymbols tests create records
// in the symbol tables and keep their values in g_values, which the folder reads through value_of.
// The last tests call the number conversions directly on single nodes.
struct FoldCase {
    const char *postfix;
    int result;
    const char *bytes;   // the folded tree as the emitter writes it
};

class FoldTable : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldTable, FoldsToForm)
{
    const FoldCase &c = GetParam();
    EXPR_N *e = rpn(c.postfix);
    // With no value callback and no tables, a symbol such as v:X:40 cannot be resolved and has to
    // survive the fold.
    EXPECT_EQ(exp_fold(e, nullptr, nullptr), c.result) << c.postfix;
    // Reads the same tree that exp_fold has just rewritten, so it must come second. EXPECT lets
    // the test go on to exp_free after a mismatch.
    EXPECT_EQ(expr_hex(e), c.bytes) << c.postfix;
    exp_free(e);
}

// In the expected bytes a short value up to 7F stands alone, and a longer form is led by 80 plus
// its byte count: 0x80 * 2 = 256 gives 82 01 00. Negative results fill eight bytes, so 3 - 5 ends
// in FE after seven FF. Shift counts are cut to 16 bits, which makes 65537 a shift by 1. For 7 %
// -2 the quotient is -3, so the remainder 1 turns into -1. Constants next to an unresolved symbol
// still combine: X:40 + 3 + 4 becomes X:40 + 7.
const FoldCase kFoldCases[] = {
    // Sums keep the longer operand's length plus a carry byte.
    FoldCase{"3 5 -", 0, "88 FF FF FF FF FF FF FF FE"}, FoldCase{"2 127 +", 0, "81 81"},
    FoldCase{"127 1 +", 0, "81 80"}, FoldCase{"100 27 +", 0, "7F"},
    FoldCase{"-1 1 +", 0, "88 00 00 00 00 00 00 00 00"}, FoldCase{"-1 -1 -", 0, "00"},
    FoldCase{"0xFFFFFFFF 1 +", 0, "85 01 00 00 00 00"}, FoldCase{"0xFFFFFFFF 0 >", 0, "01"},
    // Shifts are logical on 8 bytes; the count is signed.
    FoldCase{"-16 2 >>", 0, "88 3F FF FF FF FF FF FF FC"}, FoldCase{"1 64 <<", 0, "00"},
    FoldCase{"1 -64 <<", 0, "00"}, FoldCase{"8 -2 <<", 0, "02"},
    FoldCase{"1 32 <<", 0, "85 01 00 00 00 00"}, FoldCase{"0x80000000 32 >>", 0, "00"},
    FoldCase{"1 u:65537 <<", 0, "02"},
    // Quotient and remainder take the quotient's sign; zero divisors give 0.
    FoldCase{"7 -2 /", 0, "88 FF FF FF FF FF FF FF FD"}, FoldCase{"7 -2 %", 0, "88 FF FF FF FF FF FF FF FF"},
    FoldCase{"-7 -2 /", 0, "03"}, FoldCase{"-7 -2 %", 0, "01"}, FoldCase{"5 0 /", 0, "00"},
    FoldCase{"5 0 %", 0, "00"},
    // 32-bit extremes do not wrap at 32 bits; 8-byte extremes wrap.
    FoldCase{"-2147483648 -1 /", 0, "84 80 00 00 00"}, FoldCase{"0x7FFFFFFF 1 +", 0, "84 80 00 00 00"},
    FoldCase{"-1 1 >> 1 +", 0, "88 80 00 00 00 00 00 00 00"},
    FoldCase{"-1 1 >> ~ -1 /", 0, "88 80 00 00 00 00 00 00 00"},
    FoldCase{"-1 1 >> ~ -1 %", 0, "00"},
    // Products.
    FoldCase{"0xFFFFFFFF 0xFFFFFFFF *", 0, "88 FF FF FF FE 00 00 00 01"}, FoldCase{"0x80 2 *", 0, "82 01 00"},
    FoldCase{"3 4 *", 0, "81 0C"}, FoldCase{"0x100 0x100 *", 0, "83 01 00 00"},
    // Unary operators, bit operations and comparisons.
    FoldCase{"5 neg", 0, "88 FF FF FF FF FF FF FF FB"}, FoldCase{"-5 abs", 0, "05"},
    FoldCase{"0x80 abs", 0, "81 80"}, FoldCase{"0 ~", 0, "88 FF FF FF FF FF FF FF FF"},
    FoldCase{"0xF0 0x0F |", 0, "81 FF"}, FoldCase{"5 3 ^", 0, "06"}, FoldCase{"6 3 &", 0, "02"},
    FoldCase{"-1 0 <", 0, "01"}, FoldCase{"0xFFFFFFFF -1 ==", 0, "00"}, FoldCase{"2 2 !=", 0, "00"},
    // @MAX and @MIN keep the chosen operand's form, the second on equality.
    FoldCase{"-1 1 + 0 min", 0, "00"}, FoldCase{"0 -1 1 + min", 0, "88 00 00 00 00 00 00 00 00"},
    FoldCase{"-3 2 max", 0, "02"}, FoldCase{"-3 2 min", 0, "88 FF FF FF FF FF FF FF FD"},
    // Conditionals: only the low 16 bits of the condition count.
    FoldCase{"u:65536 2 3 end", 0, "03"}, FoldCase{"1 2 3 end", 0, "02"}, FoldCase{"5 if", 0, "05"},
    // Paired nodes follow the stack semantics.
    FoldCase{"5 dupl +", 0, "0A"}, FoldCase{"5 7 exch -", 0, "02"},
    // A conditional that drops one node of a pair leaves the other whole.
    FoldCase{"1 5 dupl end", 0, "05"}, FoldCase{"0 5 dupl end", 0, "05"},
    FoldCase{"0 5 7 exch end", 1, "07 94"},
    // What cannot be computed stays.
    FoldCase{"1 2 3 ext", 1, "01 02 03 B3"}, FoldCase{"empty", 1, "80"}, FoldCase{"empty 1 +", 1, "80 01 A5"},
    FoldCase{"v:X:40 3 + 4 +", 1, "D8 28 07 A5"}, FoldCase{"4 v:X:40 +", 1, "D8 28 04 A5"}};

INSTANTIATE_TEST_SUITE_P(Forms, FoldTable, ::testing::ValuesIn(kFoldCases));

TEST(Fold, ErrHookFiresOnANonShortZeroCondition)
{
    // Static because the hook is a plain function pointer: a lambda converts to one only without
    // captures, so it cannot reach an automatic variable.
    static std::vector<std::string> texts;
    texts.clear();
    exp_set_err_hook([](const char *t) { texts.push_back(t); });
    struct {
        const char *postfix;
        // An empty list means that the hook must stay silent. Whole lists are compared, so a
        // second call for one err node fails too.
        std::vector<std::string> texts;
    } cases[] = {
        {"9 1 3 err", {"Value out of range"}},
        {"9 0 3 err", {}},
        {"9 1 4 err", {"Incorrect alignment"}},
        {"9 -1 1 + 1 err", {"Jump out of range"}},   // 8 zero bytes are not the short zero
        {"9 1 99 err", {" "}},
    };
    for (auto &c : cases) {
        texts.clear();
        EXPR_N *e = rpn(c.postfix);
        EXPECT_EQ(exp_fold(e, nullptr, nullptr), 0) << c.postfix;
        // The first operand, 9, is the result in each case, whether or not the hook was called.
        EXPECT_EQ(expr_hex(e), "09") << c.postfix;
        EXPECT_EQ(texts, c.texts) << c.postfix;
        exp_free(e);
    }
    // The hook outlives the test, so it is taken out before other tests fold an err node.
    exp_set_err_hook(nullptr);
}

// The else tree holds no condition of its own. Its outcome depends on the if folded just before
// it, in a separate tree, so the order of the exp_fold calls is part of what is tested.
TEST(Fold, ElseFollowsTheLastIf)
{
    EXPR_N *cond = rpn("1 if");
    EXPECT_EQ(exp_fold(cond, nullptr, nullptr), 0);
    EXPR_N *e = rpn("4 else");
    EXPECT_EQ(exp_fold(e, nullptr, nullptr), 0);
    EXPECT_EQ(expr_hex(e), "04");
    exp_free(e);
    exp_free(cond);
    // An if on the empty value stays undecided, and the else that follows must then stay in the
    // tree as well instead of using the earlier, decided if.
    cond = rpn("empty if");
    EXPECT_EQ(exp_fold(cond, nullptr, nullptr), 1);
    e = rpn("4 else");
    EXPECT_EQ(exp_fold(e, nullptr, nullptr), 1);
    EXPECT_EQ(expr_hex(e), "04 B7");
    exp_free(e);
    exp_free(cond);
}

// ------------------------------------------------------- symbols

std::map<MUFOM *, EXPR_N *> g_values;

// The callback handed to exp_fold. Null tells it that the record has no value; the tree returned
// still belongs to g_values.
EXPR_N *value_of(MUFOM *r)
{
    auto it = g_values.find(r);
    return it == g_values.end() ? nullptr : it->second;
}

class FoldSymbols : public ::testing::Test {
protected:
    // g_values owns its trees, so they are freed here. Clearing the map keeps record pointers of
    // this test from being looked up in the next one.
    void TearDown() override
    {
        for (auto &kv : g_values)
            exp_free(kv.second);
        g_values.clear();
        mf_reset();
    }
    // A null value creates the record but leaves it out of g_values, so value_of gives null for
    // it.
    MUFOM *symbol(int letter, uint32_t index, const char *value)
    {
        MUFOM *r = mf_create_at(letter, index, nullptr, nullptr);
        if (value)
            g_values[r] = rpn(value);
        return r;
    }
};

// Two labels cancel only when both rest on the same section symbol: (10 + R1) - (R1 + 4) = 6,
// wherever the constant stands in the sum. With R2 against R1 the labels are replaced by their
// values, but the difference stays.
TEST_F(FoldSymbols, LabelDifferencesInOneSectionFold)
{
    symbol('N', 40, "v:R:1 4 +");
    symbol('N', 41, "10 v:R:1 +");
    symbol('N', 42, "v:R:2");
    symbol('N', 43, "v:R:1");
    struct {
        const char *postfix;
        int result;
        const char *bytes;
    } cases[] = {
        {"v:N:41 v:N:40 -", 0, "06"},
        {"v:N:40 v:N:41 -", 0, "88 FF FF FF FF FF FF FF FA"},
        {"v:N:43 v:N:40 -", 0, "88 FF FF FF FF FF FF FF FC"},
        {"v:N:40 v:N:43 -", 0, "04"},
        {"v:N:43 v:R:1 -", 0, "00"},
        {"v:N:42 v:N:40 -", 1, "D2 02 D2 01 04 A5 A6"},
    };
    for (auto &c : cases) {
        EXPR_N *e = rpn(c.postfix);
        // The value trees serve several cases, N:40 in five of them, so folding must leave the
        // trees in g_values unchanged.
        EXPECT_EQ(exp_fold(e, value_of, &mf_tables), c.result) << c.postfix;
        EXPECT_EQ(expr_hex(e), c.bytes) << c.postfix;
        exp_free(e);
    }
}

TEST_F(FoldSymbols, PublicSymbolsStayLocalOnesAreReplaced)
{
    symbol('I', 40, "v:R:1 8 +");
    symbol('N', 40, "v:R:1 8 +");
    symbol('I', 41, "3 4 +");
    MUFOM *weak = symbol('X', 40, "5");
    // With this bit set X:40 stays a symbol although its value is the number 5. The cast keeps the
    // bit pattern in a signed 16-bit field.
    weak->flags = (int16_t)0x8000;
    struct {
        const char *postfix;
        int result;
        const char *bytes;
    } cases[] = {
        {"v:I:40", 1, "C9 28"},
        {"v:N:40", 1, "D2 01 08 A5"},
        {"v:I:41 1 +", 0, "08"},
        {"v:X:40", 1, "D8 28"},
        {"v:X:41", 1, "D8 29"},
    };
    for (auto &c : cases) {
        EXPR_N *e = rpn(c.postfix);
        EXPECT_EQ(exp_fold(e, value_of, &mf_tables), c.result) << c.postfix;
        EXPECT_EQ(expr_hex(e), c.bytes) << c.postfix;
        exp_free(e);
    }
}

TEST_F(FoldSymbols, UnboundVariablesNeedTheTables)
{
    EXPR_N *e = rpn("v:N:50 1 +");   // no record yet: the node stays unbound
    symbol('N', 50, "2");
    // The copy is made before the first fold, so both runs start from the same unbound node and
    // differ only in the tables argument.
    EXPR_N *copy = exp_copy(e);
    EXPECT_EQ(exp_fold(e, value_of, nullptr), 1);
    EXPECT_EQ(exp_fold(copy, value_of, &mf_tables), 0);
    EXPECT_EQ(expr_hex(copy), "03");
    exp_free(e);
    exp_free(copy);
}

// Attribute 1 comes back as four bytes, so -2 is 84 FF FF FF FE and not the eight-byte negative
// form. An unknown number such as 7 gives 0, while a variable without a record, or an operand that
// is no variable, leaves the node unfolded.
TEST_F(FoldSymbols, AttributesOfAVariable)
{
    MUFOM *r = symbol('X', 40, nullptr);
    r->type_index = -2;
    r->type = 0x1234;
    r->flags = 0x21;
    struct {
        const char *postfix;
        int result;
        const char *bytes;
    } cases[] = {
        {"v:X:40 1 attr", 0, "84 FF FF FF FE"},
        {"v:X:40 2 attr", 0, "82 12 34"},
        {"v:X:40 3 attr", 0, "21"},
        {"v:X:40 7 attr", 0, "00"},
        {"v:X:41 1 attr", 1, "D8 29 01 9A"},
        {"5 1 attr", 1, "05 01 9A"},
    };
    for (auto &c : cases) {
        EXPR_N *e = rpn(c.postfix);
        EXPECT_EQ(exp_fold(e, value_of, &mf_tables), c.result) << c.postfix;
        EXPECT_EQ(expr_hex(e), c.bytes) << c.postfix;
        exp_free(e);
    }
}

// ---------------------------------------------------- number forms

TEST(NumberForms, ConversionsAndSizes)
{
    EXPR_N n{};
    // The signed size counts the bytes that still show the sign of an eight-byte negative: -128
    // fits in 1, -129 needs 2. The unsigned size of a negative is the full 8. A shorter form has
    // no sign, so 128 has size 1 both ways.
    struct {
        int32_t value;
        const char *bytes;
        int signed_size;
        int unsigned_size;
    } cases[] = {
        {0, "00", 1, 1},
        {127, "7F", 1, 1},
        {128, "81 80", 1, 1},
        {0x1234, "82 12 34", 2, 2},
        {0x7FFFFFFF, "84 7F FF FF FF", 4, 4},
        {-1, "88 FF FF FF FF FF FF FF FF", 1, 8},
        {-129, "88 FF FF FF FF FF FF FF 7F", 2, 8},
        {-128, "88 FF FF FF FF FF FF FF 80", 1, 8},
    };
    for (auto &c : cases) {
        cnv_from_int(c.value, &n);
        EXPECT_EQ(written([&](FILE *f) { emlw_num_node(&n, f); }), c.bytes) << c.value;
        EXPECT_EQ(cnv_signed_size(&n), c.signed_size) << c.value;
        EXPECT_EQ(cnv_unsigned_size(&n), c.unsigned_size) << c.value;
        EXPECT_EQ(cnv_to_int(&n), c.value);
    }
    cnv_set_bytes(&n, 0x80, 8);   // eight bytes with leading zeros
    EXPECT_EQ(cnv_signed_size(&n), 1);
    EXPECT_EQ(cnv_unsigned_size(&n), 1);
    cnv_from_int(-2, &n);
    EXPECT_EQ(n.code, 0x88);
    EXPECT_EQ(cnv_to_short(&n), -2);
    // An unsigned short keeps a two-byte form, so FFFE here is 65534, unlike the eight-byte -2
    // above.
    cnv_from_ushort(0xFFFE, &n);
    EXPECT_EQ(written([&](FILE *f) { emlw_num_node(&n, f); }), "82 FF FE");
}

TEST(NumberForms, WideningIsZeroExtension)
{
    EXPR_N n{};
    cnv_from_uint(5, &n);
    EXPECT_EQ(cnv_widen(&n, 3), 0);
    EXPECT_EQ(written([&](FILE *f) { emlw_num_node(&n, f); }), "83 00 00 05");
    cnv_from_int(-1, &n);
    // A return of 2 reports that bytes were cut off; the node is changed all the same and keeps
    // its low bytes.
    EXPECT_EQ(cnv_widen(&n, 2), 2);   // bytes dropped
    EXPECT_EQ(written([&](FILE *f) { emlw_num_node(&n, f); }), "82 FF FF");
    // The empty value widens to zero bytes, whereas the operator node below is refused with 1.
    n.code = EXPR_NUM_EMPTY;
    EXPECT_EQ(cnv_widen(&n, 1), 0);
    EXPECT_EQ(written([&](FILE *f) { emlw_num_node(&n, f); }), "81 00");
    EXPR_N op{};
    op.code = EXPR_ADD;
    EXPECT_EQ(cnv_widen(&op, 2), 1);
    // Widths run from 1 to 7; eight bytes is the signed form and cannot be asked for here.
    EXPECT_DEATH(cnv_widen(&n, 8), "w < 8 && w > 0.*i3e_cnv");

    uint8_t buf[4];
    cnv_from_uint(0x1234, &n);
    // The target is filled from its low end: spare leading bytes become 0, and a buffer that is
    // too short keeps only the lowest bytes.
    cnv_to_bytes(&n, buf, 4);
    EXPECT_EQ(hex({buf, buf + 4}), "00 00 12 34");
    cnv_to_bytes(&n, buf, 1);
    EXPECT_EQ(buf[0], 0x34);
}

} // namespace
