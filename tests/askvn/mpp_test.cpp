// The macro preprocessor's text operations: DEFINE substitution with its
// quote states, recorded body lines, line classification, argument
// splitting and argument substitution.
#include "kwtab.h"
#include "mpp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Mpp : ::testing::Test {
    MACRO_PP *mp = nullptr;
    KWTAB *kw = nullptr;
    void SetUp() override
    {
        mp = mac_create(nullptr);
        kw = kw_new(0);
        kw_add_rows(kw, kw_base_rows);
        mac_set_keywords(mp, kw);
    }
    void TearDown() override
    {
        mac_destroy(mp);
        kw_free(kw);
    }
    std::string subst(const std::string &text)
    {
        std::string out;
        return mac_subst_defines(mp, text, out) ? out : "(none)";
    }
};

TEST_F(Mpp, DefineSubstitutionFollowsQuoteStates)
{
    EXPECT_EQ(subst("A"), "(none)");    // empty table
    mac_define(mp, "A", "1");
    mac_define(mp, "B", "A+A");
    struct {
        const char *in, *out;
    } cases[] = {
        {"x A y", "x 1 y"},
        {"\"A\" 'A'", "\"1\" 'A'"},
        {"\"it's A\"", "\"it's 1\""},     // a single quote inside double quotes opens nothing
        {"'say \"A\"' A", "'say \"A\"' 1"},
        {"B", "A+A"},                     // a replacement is not scanned again
        {"AB A_1 A", "AB A_1 1"},         // whole names only
        {"none", "(none)"},
    };
    for (auto &c : cases)
        EXPECT_EQ(subst(c.in), c.out) << c.in;
}

TEST_F(Mpp, CaseModeDecidesTheCompare)
{
    mac_define(mp, "Mixed", "1");
    EXPECT_EQ(mac_find_define(mp, "MIXED"), nullptr);
    mac_set_case(mp, 0);
    ASSERT_NE(mac_find_define(mp, "MIXED"), nullptr);
    EXPECT_EQ(*mac_find_define(mp, "mixed"), "1");
    mac_undefine(mp, "MIXED");
    EXPECT_EQ(mac_find_define(mp, "Mixed"), nullptr);
}

TEST_F(Mpp, RecordedDefineLineKeepsItsName)
{
    mac_define(mp, "X", "5");
    mac_define(mp, "D", "DEFINE");
    struct {
        const char *in, *out;
    } cases[] = {
        {"\tDEFINE X \"X\"\n", "\tDEFINE X \"5\"\n"},
        {"DEFINE X X+X\n", "DEFINE X 5+5\n"},
        {"UNDEF X\n", "UNDEF X\n"},
        {"D X X\n", "DEFINE X 5\n"},      // a DEFINE spelt through a DEFINE symbol
        {"X DB X\n", "5 DB 5\n"},
    };
    for (auto &c : cases) {
        std::string out;
        mac_define_line(mp, c.in, out);
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST_F(Mpp, Classify)
{
    struct {
        const char *in;
        int32_t token;
    } cases[] = {
        {"\n", MK_EMPTY}, {"   ", MK_EMPTY}, {"", MK_EMPTY}, {"   \n", MK_OTHER},
        {"1abc", MK_OTHER}, {"abc def", MK_NAME}, {"  MACRO x", MK_MACRO}, {"endm", MK_ENDM},
        {"\tDUPF i,1,2", MK_DUPF}, {"IF 1", MK_IF},
    };
    for (auto &c : cases)
        EXPECT_EQ(mac_classify(mp, c.in), c.token) << '"' << c.in << '"';
}

TEST_F(Mpp, SplitArguments)
{
    using V = std::vector<std::string>;
    struct {
        const char *in;
        V out;
    } cases[] = {
        {"", {}},
        {"  ; comment", {}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {" 'x,y' , z ", {"x,y", "z"}},
        {"\"it\"\"s\"", {"it\"s"}},
        {"f(a,b)", {"f(a", "b)"}},    // parentheses do not group
        {"a b , c\t; rest", {"a b", "c"}},
    };
    for (auto &c : cases)
        EXPECT_EQ(mac_split_args(mp, c.in), c.out) << c.in;
}

TEST_F(Mpp, SubstituteArguments)
{
    MAC_EXP e;
    e.number = 7;
    std::string x = "X", y = "y";
    e.pairs = {{&x, "5"}, {&y, ""}};
    struct {
        const char *in, *out;
    } cases[] = {
        {"X 'X' \"X\"", "5 'X' '5'"},
        {"^lab: a^b a ^ b", "lab__M_L000007: ab__M_L000007 a ^ b"},
        {"\"\\\"X\\\\\"", "'\"5\\'"},     // \" is a quote character, \\ a backslash
        {"'%X' %1 % x", "'%X' %1 % x"},
        {"y.X", "y.X"},                   // a dot continues the name
        {"X^", "5"},                      // an operator at the end is dropped
    };
    for (auto &c : cases)
        EXPECT_EQ(mac_subst_args(mp, &e, c.in), c.out) << c.in;
    EXPECT_TRUE(mac_is_local_label(mp, "lab__M_L000007"));
    EXPECT_FALSE(mac_is_local_label(mp, "lab"));
    x = "x";
    EXPECT_EQ(mac_subst_args(mp, &e, "X"), "X");
    mac_set_case(mp, 0);
    EXPECT_EQ(mac_subst_args(mp, &e, "X"), "5");
}

TEST_F(Mpp, FormalLookupStopsAtPairWithoutFormal)
{
    std::string a = "a";
    std::vector<ARG_PAIR> pairs = {{&a, "1"}, {nullptr, "2"}};
    EXPECT_EQ(*mac_find_formal(pairs, "a", mp), "1");
    EXPECT_EQ(mac_find_formal(pairs, "b", mp), nullptr);
}

} // namespace
