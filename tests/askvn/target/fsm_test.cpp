// The string state machine and the mnemonic lookup.
#include "ins.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

int g_fatal;

// The assembler builds its one machine for the whole run; the tests build
// many and release them.
void fsm_free(STR_FSM *m)
{
    if (!m)
        return;
    for (int32_t i = 0; i < FSM_MAX_STATES; i++)
        std::free(m->state[i].next);
    std::free(m);
}

// Records the first fatal message; the build then stops and hands back
// what it has.
void recording_fatal(int number, const char *, int32_t)
{
    if (!g_fatal)
        g_fatal = number;
}

struct Fsm : ::testing::Test {
    void (*saved)(int, const char *, int32_t) = fsm_fatal;
    int32_t map[256];
    void SetUp() override
    {
        fsm_fatal = recording_fatal;
        for (int i = 0; i < 256; i++)
            map[i] = i;
    }
    void TearDown() override { fsm_fatal = saved; }
    int build_error(std::vector<FSM_STRING> strings)
    {
        strings.push_back({nullptr, 0});
        g_fatal = 0;
        fsm_free(fsm_build(nullptr, strings.data(), map, 256));
        return g_fatal;
    }
};

void collect(const char *, int32_t len, int32_t accept, void *user)
{
    static_cast<std::vector<std::pair<int32_t, int32_t>> *>(user)->push_back({len, accept});
}

TEST(Mnemonics, LookupIgnoresCaseAndTakesTheLongestRow)
{
    int32_t a = 0, b = 0, c = 0;
    EXPECT_EQ(ins_lookup_mnemonic("add d1,d2", &a), 3);
    EXPECT_EQ(ins_lookup_mnemonic("ADD", &b), 3);
    EXPECT_EQ(ins_lookup_mnemonic("Add\t", &c), 3);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_STREQ(ins_mnemonics[a - 1].name, "ADD");
    int32_t r16 = 0, r32 = 0;
    EXPECT_EQ(ins_lookup_mnemonic("add16 d15", &r16), 5);
    EXPECT_EQ(ins_lookup_mnemonic("add32", &r32), 5);
    EXPECT_STREQ(ins_mnemonics[r16 - 1].name, "ADD16");
    EXPECT_STREQ(ins_mnemonics[r32 - 1].name, "ADD32");
    // A word that only begins with a mnemonic finds the shorter row; the
    // matcher then compares the word's length.
    int32_t x = 0;
    EXPECT_EQ(ins_lookup_mnemonic("abs.x", &x), 3);
    EXPECT_EQ(ins_mnemonic_len("abs.x d1"), 5);
    EXPECT_EQ(ins_lookup_mnemonic("qqq", &x), -1);
}

TEST(Mnemonics, TableIsSortedAndComplete)
{
    for (int i = 1; i < INS_MNEMONIC_COUNT; i++)
        EXPECT_LT(std::string(ins_mnemonics[i - 1].name), std::string(ins_mnemonics[i].name)) << i;
    EXPECT_EQ(ins_mnemonics[INS_MNEMONIC_COUNT].name, nullptr);
}

// Every mnemonic has forms, and each form's first node has a row that
// spells the mnemonic (so the lookup and the forms agree).
TEST(Mnemonics, EveryFormSpellsItsMnemonic)
{
    for (int i = 0; i < INS_MNEMONIC_COUNT; i++) {
        const INSTR_MNEMONIC &m = ins_mnemonics[i];
        ASSERT_NE(m.forms, nullptr);
        EXPECT_NE(m.forms[0].kind, 0) << m.name;
        for (const FORM_ENTRY *f = m.forms; f->kind; f++) {
            EXPECT_EQ(f->kind, FORM_HARDWARE);
            const SYNTAX_NODE *first = f->form->graph;
            ASSERT_EQ(first->kind, SN_ROWS) << m.name;
            bool spelled = false;
            for (const CLASS_ROW *r = node_rows(first); r->kind != CR_END; r++)
                spelled = spelled || (r->kind == CR_TEXT && ins_mnemonic_equal(m.name, r->text, m.length) == 0 &&
                                      (int32_t)std::string(r->text).size() == m.length);
            EXPECT_TRUE(spelled) << m.name;
            // 64 and 96 bits: a far branch, two or three 32-bit instructions.
            int32_t size = f->form->size;
            EXPECT_TRUE(size == 16 || size == 32 || size == 64 || size == 96) << m.name;
        }
    }
}

TEST_F(Fsm, EveryAcceptingPrefixShortestFirst)
{
    FSM_STRING s[] = {{"ABS", 1}, {"ABS.B", 2}, {"ABSDIF", 3}, {nullptr, 0}};
    STR_FSM *m = fsm_build(nullptr, s, map, 256);
    std::vector<std::pair<int32_t, int32_t>> got;
    fsm_run(m, "ABS.B D1", collect, &got);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::make_pair(3, 1));
    EXPECT_EQ(got[1], std::make_pair(5, 2));
    // Seven characters occur (A, B, S, ., D, I, F): classes 1-7, plus one.
    EXPECT_EQ(m->class_count, 8);
    fsm_free(m);
}

TEST_F(Fsm, TabAndNewlineStandForBlanks)
{
    FSM_STRING s[] = {{"A\tB", 1}, {"C\nD", 2}, {nullptr, 0}};
    STR_FSM *m = fsm_build(nullptr, s, map, 256);
    for (auto [text, want] : std::vector<std::pair<const char *, int32_t>>{
             {"AB", 1}, {"A   B", 1}, {"C D", 2}, {"C    D", 2}, {"CD", 0}}) {
        std::vector<std::pair<int32_t, int32_t>> got;
        fsm_run(m, text, collect, &got);
        EXPECT_EQ(got.empty() ? 0 : got.back().second, want) << text;
    }
    fsm_free(m);
}

TEST_F(Fsm, BuildErrors)
{
    EXPECT_EQ(build_error({{"AB", 1}, {"AB", 2}}), 423);
    EXPECT_EQ(build_error({{"AB", 1}, {"CD", 0}}), 424);
    // One string of 4095 characters needs state 4096.
    std::string long_text(4095, 'A');
    for (size_t i = 0; i < long_text.size(); i++)
        long_text[i] = (char)('A' + i % 26);
    EXPECT_EQ(build_error({{long_text.c_str(), 1}}), 422);
    std::string fits(4094, 'A');
    for (size_t i = 0; i < fits.size(); i++)
        fits[i] = (char)('A' + i % 26);
    EXPECT_EQ(build_error({{fits.c_str(), 1}}), 0);
    // A tab after a state whose blank already leads elsewhere.
    EXPECT_EQ(build_error({{"A B", 1}, {"A\tC", 2}}), 422);
}

} // namespace
