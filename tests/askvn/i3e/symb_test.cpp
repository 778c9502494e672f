// The .symb record reader and the two-pass writer of the debug part.
#include "asm.h"
#include "asm_output.h"
#include "cont.h"
#include "emit.h"
#include "hll.h"
#include "kvn_target.h"
#include "sect.h"
#include "../context_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Symb : AsmContextTest {
    FILE *obj = nullptr;

    void SetUp() override
    {
        sect_setup();
        emit_setup();
        open_context();
        obj = std::tmpfile();
    }
    void TearDown() override
    {
        std::fclose(obj);
        sectab_reset();
        close_context();
    }
    // One record in the current pass; its error text or "".
    std::string read(const char *text)
    {
        symb_set_input(text, nullptr);
        const char *e = symb_read();
        return e ? e : "";
    }
    // Both passes over the records; the bytes of the debug part's gap.
    std::vector<uint8_t> two_passes(const std::vector<const char *> &records, int local = 0)
    {
        symb_pass_begin(nullptr, 3, local);
        for (const char *r : records)
            read(r);
        symb_set_module_name("m");
        symb_pass_end();
        std::fputs("HEAD", obj);
        long gap = std::ftell(obj);
        symb_pass_begin(obj, 3, local);
        for (const char *r : records)
            read(r);
        symb_pass_end();
        long end = std::ftell(obj);
        std::vector<uint8_t> b;
        std::fseek(obj, gap, SEEK_SET);
        for (long i = gap; i < end; i++)
            b.push_back((uint8_t)std::fgetc(obj));
        return b;
    }
};

TEST_F(Symb, RecordErrors)
{
    symb_pass_begin(nullptr, 3, 0);
    struct {
        const char *text;
        const char *want;
    } cases[] = {
        {"LINE, 12", ""},
        {"LINE, 12, 3", ""},
        {"LINE, -1", "syntax error"},
        {"LINE, 12 extra", "syntax error"},
        {"FILE, LINE", "syntax error"},
        {"FILE, \"a.c\", 1, -2, , 3", ""},
        {"NOPE, 1", "syntax error"},
        {"IDEN, \"v\", nosuch, #3, 1", "undefined label found"},
        {"BGNB, 1, 2, nosuch", ""},
        {"GFUN, \"f\", 1, #2, 3, 4, #5, 6", ""},
        {"EFUN", ""},
        {"TYPE, 12, 'S', 8, #3, \"x\"", ""},
        {"TYPE, 12, \"n\", 'S', 0x10", ""},
        {"ALAB, nosuch, #4", "undefined label found"},
        {"MODP, 1, 2, , 3", ""},
        {"SOFF, 3, 9", ""},
        {"LTIM, \"zz\", 1, 2", ""},   // looked up in the writing pass only
        {"TOOL, \"cc\", 1", ""},
        {"LINE, 1 ` 2", "syntax error"},
    };
    for (auto &c : cases)
        EXPECT_EQ(read(c.text), c.want) << c.text;
    symb_pass_end();
    EXPECT_STREQ(symb_tool_text(), "cc");
}

TEST_F(Symb, BothPassesFillTheGapExactly)
{
    std::vector<uint8_t> b = two_passes({
        "TYPE, 12, 'S', 8, #3, \"x\"",
        "FILE, \"a.c\"",
        "LINE, 0",
        "LINE, 7",
        "ENDF",
        "MODP, 1, 2, , 3",
    });
    // Types: BB1 0 "m", NN 3-byte index "x", TY 12 'S' 8 T3 3-byte index, BE.
    const std::vector<uint8_t> types = {0xF8, 0x01, 0x00, 0x01, 'm',  0xF0, 0x83, 0x00, 0x00, 0x20, 0x01, 'x',
                                        0xF2, 0x0C, 0x53, 0x08, 0xD4, 0x03, 0x83, 0x00, 0x00, 0x20, 0xF9};
    ASSERT_GE(b.size(), types.size());
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + (long)types.size()), types);
    // Functions: BB3 0 "m" and the MODP values: the first item, the number
    // of further items (3) and those items (the empty one as 0).
    const std::vector<uint8_t> functions = {0xF8, 0x03, 0x00, 0x01, 'm', 0x01, 0x03, 0x02, 0x00, 0x03, 0xF9};
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + (long)types.size(), b.begin() + (long)(types.size() + functions.size())),
              functions);
    // Lines: BB5 0 "a.c", one AS H 7 (LINE 0 writes nothing), BE; then the
    // module block BB10 follows on the object stream.
    const std::vector<uint8_t> lines = {0xF8, 0x05, 0x00, 0x03, 'a', '.', 'c', 0xE2, 0xC8, 0x07, 0x00, 0xF9,
                                        0xF8, 0x0A};
    size_t at = types.size() + functions.size();
    ASSERT_GE(b.size(), at + lines.size());
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + (long)at, b.begin() + (long)(at + lines.size())), lines);
}

TEST_F(Symb, LargeNameIndexesKeepBothPassesEqual)
{
    // Name indexes from 128 on need more bytes than the 0 of the counting
    // pass in the short number form.
    for (int i = 0; i < 200; i++)
        mf_next_n();
    std::vector<uint8_t> b = two_passes({"TYPE, 1, \"n\", 'c', \"f\""});
    ASSERT_GE(b.size(), 5u);
    EXPECT_EQ(b[0], 0xF8);
}

EXPR_N *g_local_value;

TEST_F(Symb, LocalSymbolsWithValuesInTheModuleBlock)
{
    MUFOM *with = mf_declare_n("lv", nullptr);
    mf_declare_n("nv", nullptr);    // no value: left out
    exp_push_int(5);
    g_local_value = exp_pop();
    emit_services.value_slot = [](MUFOM *r) -> EXPR_N ** {
        return r && r->name && std::string(r->name) == "lv" ? &g_local_value : nullptr;
    };
    std::vector<uint8_t> b = two_passes({}, 1);
    ASSERT_LT(with->index, 256u);
    std::vector<uint8_t> i = {(uint8_t)with->index};
    if (with->index >= 128)
        i.insert(i.begin(), 0x81);
    auto cat = [](std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> v;
        for (auto &p : parts)
            v.insert(v.end(), p.begin(), p.end());
        return v;
    };
    // After BB1 and BB3 (12 bytes): BB10 0 "m" 0 1, then NN, AT and AS of lv.
    const std::vector<uint8_t> want = cat({{0xF8, 0x0A, 0x00, 0x01, 'm', 0x00, 0x01, 0xF0}, i, {0x02, 'l', 'v'},
                                           {0xF1, 0xCE}, i, {0x00, 0x00, 0x00, 0xE2, 0xCE}, i, {0x05, 0xF9}});
    ASSERT_GE(b.size(), 12 + want.size());
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 12, b.begin() + 12 + (long)want.size()), want);
    emit_services.value_slot = nullptr;
    exp_free(g_local_value);
}

TEST_F(Symb, WithoutRecordsTheBlocksStillCarryTheName)
{
    std::vector<uint8_t> b = two_passes({});
    const std::vector<uint8_t> want = {0xF8, 0x01, 0x00, 0x01, 'm', 0xF9, 0xF8, 0x03, 0x00, 0x01, 'm', 0xF9,
                                       0xF8, 0x0A, 0x00, 0x01, 'm', 0x00, 0x01, 0xF9};
    EXPECT_EQ(b, want);
}

TEST(SymbNames, SanitizedBlockNames)
{
    struct {
        const char *in, *want;
    } cases[] = {{"code", "code"}, {"1abc", "_1abc"}, {".text", "_text"}, {"a-b.c", "a_b_c"}, {"", ""}};
    for (auto &c : cases) {
        DSTR *d = dstr_from_cstr(c.in);
        hll_sanitize_ident(d);
        EXPECT_STREQ(dstr_cstr(d), c.want) << c.in;
        dstr_free(d);
    }
}

} // namespace
