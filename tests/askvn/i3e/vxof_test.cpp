// The object module: encodings of the low-level emitter and the bytes of a
// whole small module, decoded by hand.
#include "testutil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace i3e_test;

namespace {

TEST(Emitter, Numbers)
{
    struct {
        uint32_t v;
        const char *n16, *n32;
    } cases[] = {
        {0, "00", "00"},
        {127, "7F", "7F"},
        {128, "81 80", "81 80"},
        {200, "81 C8", "81 C8"},
        {300, "82 01 2C", "82 01 2C"},
        {65535, "82 FF FF", "82 FF FF"},
        {70000, "82 11 70", "83 01 11 70"},   // the 16-bit writer keeps the value modulo 65536
        {0x1000000, "00", "84 01 00 00 00"},
        {0xFFFFFFFF, "82 FF FF", "84 FF FF FF FF"},
    };
    for (auto &c : cases) {
        EXPECT_EQ(written([&](FILE *f) { EXPECT_GT(emlw_number(c.v, f), 0); }), c.n16) << c.v;
        EXPECT_EQ(written([&](FILE *f) { emlw_number32(c.v, f); }), c.n32) << c.v;
    }
    EXPECT_EQ(emlw_number32(0x12345, nullptr), 4);   // a null stream only counts
}

TEST(Emitter, Names)
{
    struct {
        size_t len;
        const char *head;
    } cases[] = {{0, "00"}, {127, "7F"}, {128, "DE 80"}, {255, "DE FF"}, {256, "DF 01 00"}, {300, "DF 01 2C"}};
    for (auto &c : cases) {
        std::string name(c.len, 'a');
        std::string bytes = written([&](FILE *f) { EXPECT_EQ(emlw_name(name.c_str(), f), (int)(strlen(c.head) + 1) / 3 + (int)c.len); });
        EXPECT_EQ(bytes.substr(0, strlen(c.head)), c.head) << c.len;
        EXPECT_EQ(bytes.size(), strlen(c.head) + 3 * c.len) << c.len;
    }
    EXPECT_EQ(written([](FILE *f) { emlw_name(nullptr, f); }), "00");
    EXPECT_EQ(written([](FILE *f) { emlw_name("ab", f); }), "02 61 62");
}

TEST(Emitter, ExpressionsAndRecords)
{
    EXPR_N *e = rpn("v:X:300 5 u:200 ext empty abs +");
    EXPECT_EQ(expr_hex(e), "D8 82 01 2C 05 81 C8 B3 80 A2 A5");
    // In number form a variable's index is a number node, widened to its width.
    e->u.op.a->u.op.a->u.var.width = 3;
    EXPECT_EQ(written([&](FILE *f) { emlw_expr_numvars(e, f); }), "D8 83 00 01 2C 05 81 C8 B3 80 A2 A5");
    EXPECT_EQ(expr_hex(e), "D8 82 01 2C 05 81 C8 B3 80 A2 A5");
    exp_free(e);
    EXPECT_EQ(written([](FILE *f) { emlw_record(REC_BB, 5, f); }), "F8 05");
    EXPECT_EQ(written([](FILE *f) { emlw_record(REC_MAU, 0, f); }), "FB");
    EXPECT_EQ(written([](FILE *f) { emlw_letter('G', f); }), "C7");
    EXPECT_DEATH(emlw_operator(0xC0, nullptr), "operation < 0xc0 && operation >= 0x90.*i3e_emlw");
}

TEST(Emitter, ARefusedWriteStopsTheEncoder)
{
    // The output takes a budget of bytes and refuses a write beyond it.
    static int budget;
    budget = 2;
    emlw_out_fn old = emlw_set_output([](const uint8_t *, int n, FILE *) {
        if (n > budget)
            return -1;
        budget -= n;
        return n;
    });
    EXPECT_EQ(emlw_number32(70000, stderr), 0);
    budget = 10;
    EXPECT_EQ(emlw_name("abc", stderr), 4);
    budget = 2;
    EXPECT_EQ(emlw_name("abc", stderr), 0);
    emlw_set_output(old);
}

// ----------------------------------------------------------- a module

std::map<MUFOM *, EXPR_N *> g_values;

EXPR_N *value_of(MUFOM *r)
{
    auto it = g_values.find(r);
    return it == g_values.end() ? nullptr : it->second;
}

std::vector<uint8_t> read_all(FILE *f)
{
    std::vector<uint8_t> b;
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF)
        b.push_back((uint8_t)c);
    return b;
}

class Module : public ::testing::Test {
protected:
    void SetUp() override { setenv("QVN_QUELSAR", "", 1); }
    void TearDown() override
    {
        for (auto &kv : g_values)
            exp_free(kv.second);
        g_values.clear();
        mf_reset();
        sectab_reset();
        unsetenv("QVN_QUELSAR");
    }

    // Writes the module of the fixture below.
    std::vector<uint8_t> build()
    {
        ieee_init_module("KVN", "demo", 8, 4, 'L', nullptr);
        int st;
        sectab_define("code", "ZRX", &st);
        sectab_define(" data", "WY3", &st);
        sectab_get(2)->align = 4;
        sectab_get(2)->page_size = 0x100;
        sectab_get(2)->mau_bits = 16;
        sectab_define("hidden", "R", &st);
        sectab_get(3)->attr3 = (int16_t)0x8000;
        g_values[mf_create_at('S', 1, nullptr, nullptr)] = rpn("6");
        mf_create_at('L', 2, nullptr, nullptr);   // no value: no assignment

        MUFOM *ext = mf_declare_x("ext", nullptr);
        MUFOM *pub = mf_alloc_raw();
        mf_rename(pub, "start");
        mf_assign_i(pub);
        pub->type_index = 3;
        pub->type = 0x12345;
        pub->flags = (int16_t)0x8005;
        g_values[pub] = rpn("v:R:1 2 +");

        ieee_queue_comment(41, "from source");
        ieee_queue_comment(41, "second");

        FILE *f = std::tmpfile();
        ieee_write_header(f);
        ieee_write_adext(f);
        ieee_write_environment(f);
        ieee_write_sections(value_of, f);
        ieee_write_externals(value_of, f);
        ieee_begin_debug_part(f);
        ieee_begin_data_part(f);
        ieee_write_section_begin(1, 1, f);
        const uint8_t data[] = {0xAA, 0xBB, 0xCC, 1, 2, 3, 4};
        ieee_write_ld(1, 3, data, f);
        ieee_write_ld(1, 0, data, f);
        exp_push_mufom(ext);
        EXPR_N *x = exp_pop();
        ieee_write_reloc(4, x, f);
        EXPR_N *x1 = rpn("v:X:32 1 +");
        ieee_write_reloc(2, x1, f);
        ieee_write_reloc(0, x1, f);
        ieee_advance_pc(7, 1, f);
        ieee_write_reloc(4, x, f);
        ieee_write_section_begin(2, 0, f);
        ieee_write_ld(2, 2, data + 3, f);
        ieee_write_trailer(nullptr, f);
        ieee_write_module_end(f);
        ieee_patch_part_offsets(f);
        exp_free(x);
        exp_free(x1);
        std::vector<uint8_t> bytes = read_all(f);
        std::fclose(f);
        return bytes;
    }
};

TEST_F(Module, BytesOfASmallModule)
{
    const char *const fixture[] = {
        "E0 03 4B 56 4E 04 64 65 6D 6F",   // MB "KVN" "demo"
        "EC 08 04 CC",                      // AD 8 bits, 4 MAUs, L
        "E2 D7 00 84 00 00 00 4E",          // W0 = 78
        "E2 D7 01 84 00 00 00 81",          // W1 = 129
        "E2 D7 02 84 00 00 00 C1",          // W2 = 193
        "E2 D7 03 84 00 00 00 DE",          // W3 = 222
        "E2 D7 04 84 00 00 00 00",          // W4 empty
        "E2 D7 05 84 00 00 01 01",          // W5 = 257
        "E2 D7 06 84 00 00 00 00",          // W6 empty
        "E2 D7 07 84 00 00 01 2D",          // W7 = 301
        // W0
        "EA 25 13 4F 62 6A 65 63 74 20 76 65 72 73 69 6F 6E 3A 20 31 2E 31",   // CO 37 "Object version: 1.1"
        "EA 26 1A 4F 62 6A 65 63 74 20 66 6F 72 6D 61 74 3A 20 52 65 6C 6F 63 61 74 61 62 6C 65",
        // W1: the fixed date, host and product, queued comments newest first
        "EB 82 07 A0 09 0F 0A 0F 00",
        "EA 35 09 51 75 61 6C 5F 68 6F 73 74",                                  // CO 53 "Qual_host"
        "EA 36 11 4B 6F 72 76 61 6E 65 20 61 73 73 65 6D 62 6C 65 72",        // CO 54 "Korvane assembler"
        "EA 29 06 73 65 63 6F 6E 64",                                           // CO 41 "second"
        "EA 29 0B 66 72 6F 6D 20 73 6F 75 72 63 65",                            // CO 41 "from source"
        // W2
        "E6 01 D2 D8 DA 04 63 6F 64 65",   // ST 1: R X Z "code"
        "E2 D3 01 06",                      // AS S1 = 6
        "E6 02 D7 D9 03 00",                // ST 2: W Y3, blank-led name left out
        "FB 02 10",                         // MAU size 16
        "E7 02 04 82 01 00",                // SA 2: alignment 4, page 0x100
        // W3
        "E9 20 03 65 78 74",                // NX 32 "ext"
        "F1 D8 20 00 00",                   // AT X32
        "E8 20 05 73 74 61 72 74",          // NI 32 "start"
        "F1 C9 20 03 83 01 23 45 05",       // AT I32: type 3, 0x12345, flags & 0x7FFF
        "E2 C9 20 D2 01 02 A5",             // AS I32 = R1 + 2
        // W5
        "E5 01 E2 D0 01 D2 01",             // SB 1, AS P1 = R1
        "ED 03 AA BB CC",                   // LD 3
        "E4 BE D8 20 BF",                   // LR X32 (4 MAUs: no size)
        "BE D8 20 01 A5 02 BF",             // same LR: X32 + 1, size 2
        "E2 D0 01 D0 01 07 A5",             // AS P1 = P1 + 7
        "E4 BE D8 20 BF",                   // a new LR after a record
        "E5 02",                            // SB 2
        "ED 04 01 02 03 04",                // LD 2 MAUs of 16 bits
        // W7
        "E1",
    };
    std::string expect;
    for (const char *row : fixture)
        expect += (expect.empty() ? "" : " ") + std::string(row);
    EXPECT_EQ(hex(build()), expect);
}

TEST_F(Module, AnEmptyQuelsarGivesIdenticalModules)
{
    std::vector<uint8_t> first = build();
    TearDown();
    SetUp();
    EXPECT_EQ(build(), first);
}

TEST_F(Module, HostFromTheEnvironment)
{
    struct {
        const char *env;   // null: unset
        const char *host;
        const char *product;
    } cases[] = {
        {nullptr, "WINDOWS", "Korvane assembler (091)"},
        {"buildhost", "buildhost", "Korvane assembler (091)"},
        {" x", "Qual_host", "Korvane assembler"},
    };
    for (auto &c : cases) {
        if (c.env)
            setenv("QVN_QUELSAR", c.env, 1);
        else
            unsetenv("QVN_QUELSAR");
        ieee_init_module("KVN", "m", 8, 4, 'L', "tool 1");
        std::string bytes = written([](FILE *f) { ieee_write_environment(f); });
        std::string host = written([&](FILE *f) { emlw_name(c.host, f); });
        std::string product = written([&](FILE *f) { emlw_name(c.product, f); });
        std::string tool = written([&](FILE *f) { emlw_name("tool 1", f); });
        EXPECT_NE(bytes.find("EA 33 " + tool), std::string::npos) << c.host;
        EXPECT_NE(bytes.find("EA 35 " + host), std::string::npos) << c.host;
        EXPECT_NE(bytes.find("EA 36 " + product), std::string::npos) << c.host;
        EXPECT_EQ(bytes.rfind("EA 36 " + product) + 6 + product.size(), bytes.size()) << "product comes last";
    }
}

TEST(ModuleRecords, UserNodesCannotBeWritten)
{
    EXPR_N n{};
    n.code = 300;
    EXPECT_DEATH(emlw_expr(&n, nullptr), "0.*i3e_emlw");
}

} // namespace
