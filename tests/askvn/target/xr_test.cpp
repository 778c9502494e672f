// Range and alignment analysis of operand expressions.
#include "expr.h"
#include "xr.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <map>

using i3e_test::rpn;

namespace {

// Builds expression trees from postfix text and checks the kind, section, interval and alignment
// the analysis derives from them. The fixture installs lookup as the symbol service, so v:X:n in a
// text takes its properties from entry n of g_syms. Symbol 5 also points to a value tree and a
// busy flag kept outside the map, since the analysis may take the value away. The registration
// runs during static initialisation, before any test builds a tree.
const bool registered = (expr_register_usr(), true);

// Symbols of the tests by their X index.
std::map<uint32_t, XR_SYMBOL> g_syms;
EXPR_N *g_value[8];
int32_t g_busy[8];

// Returns 0 for an index without an entry and leaves *out untouched; "v:X:9" uses this to reach
// XR_NONE.
int lookup(const EXPR_N *var, XR_SYMBOL *out)
{
    auto it = g_syms.find(var->u.var.index);
    if (it == g_syms.end())
        return 0;
    *out = it->second;
    return 1;
}

struct Xr : ::testing::Test {
    void SetUp() override
    {
        g_syms.clear();
        xr_services = XR_SERVICES{};
        xr_services.symbol = lookup;
        // 1, 2: labels of section 1 at [0, 0] and [4, 8] (two instructions
        // of 2 or 4 bytes between them); 3: an external symbol without
        // interval; 4: a label aligned to 4; 5: a symbol whose value is
        // itself; 6: an external symbol of [0x100, 0x1FF].
        g_syms[1] = XR_SYMBOL{XS_LABEL, 1, 0, ivl_make(0, 0), nullptr, nullptr, "a", 0, 0};
        g_syms[2] = XR_SYMBOL{XS_LABEL, 1, 0, ivl_make(4, 8), nullptr, nullptr, "b", 0, 0};
        g_syms[3] = XR_SYMBOL{XS_EXTERNAL, 0, 0, ivl_all(), nullptr, nullptr, "ext", 0, 0};
        g_syms[4] = XR_SYMBOL{XS_LABEL, 1, 0, ivl_make(8, 8), nullptr, nullptr, "c", 4, 0};
        g_value[5] = rpn("v:X:5 1 +");
        g_busy[5] = 0;
        g_syms[5] = XR_SYMBOL{XS_VALUE, 0, 0, ivl_all(), &g_value[5], &g_busy[5], "self", 0, 0};
        g_syms[6] = XR_SYMBOL{XS_EXTERNAL, 0, 0, ivl_make(0x100, 0x1FF), nullptr, nullptr, "io", 0, 0};
    }
    void TearDown() override
    {
        // Already null after RecursiveDefinitionDropsTheValue, where the analysis has emptied the
        // slot.
        exp_free(g_value[5]);
        g_value[5] = nullptr;
        xr_services = XR_SERVICES{};
    }
    VALUE_RANGE analyse(const char *text)
    {
        EXPR_N *e = rpn(text);
        VALUE_RANGE r = xr_analyse(e, 0, nullptr);
        exp_free(e);
        return r;
    }
};

TEST_F(Xr, Kinds)
{
    // With a at [0, 0] and b at [4, 8], b - a is [4, 8] and a - b is [-8, -4]. Adding 4 to b keeps
    // an address, but 4 - b has no kind. A mask bounds even the unbounded symbol 3. The interval
    // of an OR may be wider than the exact one: [0x100, 0x1FF] | 0x10 gives [0, 511].
    struct Case {
        const char *text;
        int32_t kind;
        int bounded;
        IVL ivl;
    } cases[] = {
        {"v:X:2 v:X:1 -", XR_ABSOLUTE, 1, {4, 8}},
        {"v:X:1 v:X:2 -", XR_ABSOLUTE, 1, {-8, -4}},
        {"v:X:2 4 +", XR_ADDRESS, 1, {8, 12}},
        {"4 v:X:2 -", XR_NONE, 0, {0, 0}},
        {"v:X:3", XR_ABSOLUTE, 0, {0, 0}},
        {"v:X:6", XR_ABSOLUTE, 1, {0x100, 0x1FF}},
        {"v:X:3 0xFF &", XR_ABSOLUTE, 1, {0, 255}},
        {"v:X:6 0x10 |", XR_ABSOLUTE, 1, {0, 511}},
        {"17", XR_ABSOLUTE, 1, {17, 17}},
        {"v:X:9", XR_NONE, 0, {0, 0}},
    };
    for (const Case &c : cases) {
        VALUE_RANGE r = analyse(c.text);
        EXPECT_EQ(r.kind, c.kind) << c.text;
        EXPECT_EQ(r.bounded, c.bounded) << c.text;
        // For unbounded results the interval in the table is only a filler.
        if (c.bounded) {
            EXPECT_EQ(r.ivl, c.ivl) << c.text;
        }
    }
    EXPECT_EQ(analyse("v:X:2 4 +").section, 1);
}

TEST_F(Xr, InRangeAndIntervals)
{
    // 0 means the whole interval fits, -1 that the value lies outside, and 1 that no bounds are
    // known to decide it.
    struct Case {
        const char *text;
        int32_t low, high;
        int want;
    } cases[] = {
        {"v:X:3 ", 0, 255, 1}, {"300", 0, 255, -1}, {"17", 0, 255, 0}, {"v:X:6", 0, 0xFFF, 0}, {"v:X:6", 0, 0xFF, -1},
    };
    for (const Case &c : cases) {
        EXPR_N *e = rpn(c.text);
        EXPECT_EQ(xr_in_range(e, c.low, c.high, 0), c.want) << c.text;
        exp_free(e);
    }
    EXPECT_EQ(xr_in_range(nullptr, 0, 1, 0), -1);
    EXPR_N *ext = rpn("v:X:3");
    EXPECT_TRUE(ivl_is_all(xr_value_interval(ext, 0)));
    exp_free(ext);
}

TEST_F(Xr, RecursiveDefinitionDropsTheValue)
{
    DSTR *msg = dstr_new(40);
    EXPR_N *e = rpn("v:X:5");
    // Symbol 5 is defined as itself plus 1, so following its value would not end. The analysis
    // gives an unbounded result, empties the value slot and leaves the busy flag at 0.
    VALUE_RANGE r = xr_analyse(e, 0, msg);
    EXPECT_EQ(r.kind, XR_ABSOLUTE);
    EXPECT_EQ(r.bounded, 0);
    EXPECT_EQ(g_value[5], nullptr);
    EXPECT_EQ(g_busy[5], 0);
    exp_free(e);
    dstr_free(msg);
}

TEST_F(Xr, Alignment)
{
    // Zero is divisible by any power of two and gets the cap 0x8000; 0 as a result means no known
    // alignment. A label aligned to 4 plus 6 keeps 2, the smaller of both alignments, and shifted
    // left by 2 it reaches 16.
    struct Case {
        const char *text;
        int32_t want;
    } cases[] = {
        {"12", 4}, {"0", 0x8000}, {"v:X:4 2 <<", 16}, {"v:X:4 8 * 2 >>", 2}, {"8 2 >>", 2}, {"8 3 >>", 0},
        {"v:X:4 6 +", 2}, {"v:X:4 v:X:3 *", 4}, {"v:X:3", 0},
    };
    for (const Case &c : cases) {
        EXPR_N *e = rpn(c.text);
        EXPECT_EQ(xr_alignment(e), c.want) << c.text;
        exp_free(e);
    }
}

} // namespace
