// The Korvane controls, section and symbol attributes, the target
// operators and the CPU-defect pattern scan.
#include "asm.h"
#include "expr.h"
#include "flow.h"
#include "ins.h"
#include "kvn_defect.h"
#include "kvn_rules.h"
#include "kvn_target.h"
#include "msg.h"
#include "testutil.h"
#include "../context_fixture.h"
#include "../msgtext.h"
#include "../opscan.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Calls the Korvane control, attribute and operator hooks directly and checks the messages they
// leave in the context's collector together with the state they change: kvn_defects, kvn_fpu_flag
// and the symbols defined through kvn_define_symbol. Scan builds on the Target fixture: feed
// assembles text lines, catches the instruction records through ins_emit_record, pushes them to
// the ring and lets kvn_try_patterns look after each item. Results are read with messages(), which
// empties the collector, so a check sees just what was reported since the previous call.
int kvn_operator_hook(int mode, int32_t code, void *arg);

namespace {

const bool registered = (expr_register_usr(), true);

// Lives at namespace scope because the lambda set in SetUp captures nothing and so cannot reach a
// fixture member.
std::map<std::string, std::string> g_defined;

struct Target : AsmContextTest {
    FILE *out = std::tmpfile();
    void SetUp() override
    {
        open_context(true);
        g_defined.clear();
        kvn_define_symbol = [](const char *n, const char *v) { g_defined[n] = v; };
        // FpuControl shows that a second $FPU is reported as a duplicate. Clearing the mark keeps
        // a control used in one test from making the first one of the next test a duplicate.
        kvn_fpu_control_seen = 0;
    }
    void TearDown() override
    {
        kvn_define_symbol = nullptr;
        close_context();
        std::fclose(out);
    }
    std::string messages()
    {
        std::string s = flushed_messages(ctx.msgs, out);
        // A fresh file and a cleared collector go together: if either kept its content, the next
        // call would return the old messages again.
        std::fclose(out);
        out = std::tmpfile();
        msg_clear(ctx.msgs);
        // "askvn E244: <location> : <text>" becomes "E244: <text>".
        std::string lines, line;
        for (char c : s) {
            if (c != '\n') {
                line += c;
                continue;
            }
            // For "askvn E244: x : text" the first blank is at 5, so the five characters from 6
            // are "E244:". Starting two after " : " keeps its second blank, which then separates
            // code and text. A line without both marks is dropped.
            size_t code = line.find(' '), text = line.find(" : ");
            if (code != std::string::npos && text != std::string::npos)
                lines += line.substr(code + 1, 5) + line.substr(text + 2) + "\n";
            line.clear();
        }
        return lines;
    }
};

TEST_F(Target, DefectControls)
{
    kvn_control_hook(nullptr, "$KV112_COR1 ON KV112_COR4 OFF\n");
    EXPECT_EQ(kvn_defects[0].state, 1);
    EXPECT_EQ(kvn_defects[1].state, 0);
    EXPECT_EQ(messages(), "");
    // Set by hand so that the next call would show if its OFF took effect. The second name there
    // carries a $ of its own, which makes it unknown, and the entry keeps its 1.
    kvn_defects[1].state = 1;
    kvn_control_hook(nullptr, "$kv112_cor1 OFF $KV112_COR4 OFF\n");
    EXPECT_EQ(kvn_defects[0].state, 0);
    EXPECT_EQ(kvn_defects[1].state, 1);     // not reached
    std::string m = messages();
    EXPECT_NE(m.find("E244: unknown control \"$KV112_COR4 OFF\""), std::string::npos) << m;
    // The lower-case "on" draws W115 but still switches the entry on; a control name in lower case
    // was accepted above.
    kvn_control_hook(nullptr, "$KV113_CPU9 on\n");
    EXPECT_EQ(kvn_defects[12].state, 1);
    m = messages();
    EXPECT_NE(m.find("W115: use ON or OFF after control name"), std::string::npos) << m;
    // The first pair is consumed before the unknown name is met. Here the message quotes the name
    // alone, while after a stray $ it quotes the rest of the text too.
    kvn_control_hook(nullptr, "$KV113_CPU9 OFF KV999 ON\n");
    m = messages();
    EXPECT_NE(m.find("E244: unknown control \"KV999\""), std::string::npos) << m;
}

TEST_F(Target, FpuControl)
{
    kvn_fpu_flag = 0;
    kvn_control_hook(nullptr, "$FPU\n");
    EXPECT_EQ(kvn_fpu_flag, 1);
    EXPECT_EQ(g_defined["_FPU"], "1");
    EXPECT_EQ(messages(), "");
    // Lower case names the same control, and the message prints it in upper case.
    kvn_control_hook(nullptr, "$fpu\n");
    std::string m = messages();
    EXPECT_NE(m.find("W170: duplicate control used: $FPU"), std::string::npos) << m;
}

TEST_F(Target, PreprocessorSymbols)
{
    kvn_fpu_flag = 0;
    // The table is global and DefectControls leaves entry 1 set, so the states are cleared before
    // two are chosen.
    for (auto &d : kvn_defects)
        d.state = 0;
    kvn_defects[1].state = 1;
    kvn_defects[18].state = 1;
    kvn_pre_parse(&ctx);
    // _FPU is defined even when the flag is off, with the value 0, whereas a defect that is off
    // gets no symbol at all.
    EXPECT_EQ(g_defined["_FPU"], "0");
    EXPECT_EQ(g_defined["_KV112_COR4"], "1");
    EXPECT_EQ(g_defined["_KV113_LFI3"], "1");
    EXPECT_EQ(g_defined.count("_KV112_COR1"), 0u);
}

TEST_F(Target, SectionAttributes)
{
    // The letters string is both input and output of the hook. A conflict is reported but still
    // gives usable letters: CODE with DATA ends as X, DIRECT with ABS18 ends as Y3. Without a
    // placement word the result carries Y1.
    struct Case {
        const char *letters;
        std::vector<const char *> words;
        const char *result;
        const char *message;
    } cases[] = {
        {"R", {}, "RY1", ""},
        {"RX", {}, "RY1", ""},
        {"X", {"CODE"}, "XRY1", "E229: only one of the CODE and DATA attributes may be specified"},
        {"", {"CODE", "DIRECT"}, "XRY2", ""},
        {"", {"data", "ABS18"}, "WY3", ""},
        {"", {"CODE", "DATA"}, "XRY1", "E229: only one of the CODE and DATA attributes may be specified"},
        {"", {"DATA", "DIRECT", "ABS18"}, "WY3", "E229: only one of the DIRECT, ABS18 attributes may be specified"},
        {"A", {}, "AWY1", "E242: the CODE or DATA attribute must be specified"},
        {"", {".org"}, "XRY1", ""},
        {"", {"CODE", "FAST"}, "XRY1", "E226: unknown symbol attribute: \"fast\""},
    };
    for (const Case &c : cases) {
        DSTR *letters = dstr_from_cstr(c.letters);
        std::vector<const char *> words = c.words;
        // Sized before the null entry is appended to the copied words, so there is one value for
        // each real word and none for the end mark.
        std::vector<int32_t> values(words.size(), -1);
        words.push_back(nullptr);
        kvn_sect_attr_hook(nullptr, letters, words.data(), values.data(), 5, ctx.msgs);
        EXPECT_STREQ(dstr_cstr(letters), c.result) << c.letters;
        std::string m = messages();
        if (*c.message)
            EXPECT_NE(m.find(c.message), std::string::npos) << c.letters << ": " << m;
        else
            EXPECT_EQ(m, "") << c.letters;
        dstr_free(letters);
    }
}

TEST(Operators, FoldingAndLowering)
{
    // For 0x12348000, code 429 adds 0x8000 before taking the upper half, which gives 0x1235, and
    // code 430 sign-extends the lower half to 0xFFFF8000. With 0x12347FFF the addition does not
    // carry, so the halves stay 0x1234 and 0x7FFF.
    struct Case {
        int code;
        uint32_t arg;
        uint32_t want;
    } cases[] = {
        {427, 0x12345678, 0x1234}, {428, 0x12345678, 0x5678}, {429, 0x12348000, 0x1235},
        {430, 0x12348000, 0xFFFF8000}, {429, 0x12347FFF, 0x1234}, {430, 0x12347FFF, 0x7FFF},
    };
    for (const Case &c : cases) {
        exp_push_uint(c.arg);
        exp_function((unsigned)c.code, 1);
        EXPR_N *e = exp_pop();
        // Mode 4 turns the node itself into a number and returns 0; the caller's pointer stays
        // valid and is freed as usual.
        EXPECT_EQ(kvn_operator_hook(4, c.code, e), 0);
        ASSERT_TRUE(exp_is_number(e));
        EXPECT_EQ((uint32_t)cnv_to_u64(e), c.want) << c.code << " " << std::hex << c.arg;
        exp_free(e);
        // Lowering gives the same value once folded.
        exp_push_uint(c.arg);
        exp_function((unsigned)c.code, 1);
        e = exp_pop();
        // Mode 3 returns 1 and leaves a tree of ordinary operators, so it needs exp_fold before a
        // number can be read.
        EXPECT_EQ(kvn_operator_hook(3, c.code, e), 1);
        exp_fold(e, nullptr, nullptr);
        ASSERT_TRUE(exp_is_number(e));
        EXPECT_EQ((uint32_t)cnv_to_u64(e) & 0xFFFFFFFFu, c.want);
        exp_free(e);
    }
    // (@his(x) << 16) + @los(x) == x
    for (uint32_t x : {0u, 0x7FFFu, 0x8000u, 0xFFFF8000u, 0x12348000u, 0xFFFFFFFFu}) {
        // For 0x12348000 his is 0x1235 and los is 0xFFFF8000; the sum wraps at 32 bits back to
        // 0x12348000.
        uint32_t his = ((x + 0x8000u) >> 16) & 0xFFFF, los = ((x - 0x8000u) & 0xFFFF) - 0x8000u;
        EXPECT_EQ((his << 16) + los, x);
    }
    // Five bytes as a signed value: lowered, then folded.
    EXPR_N *big = exp_node_alloc();
    // In five bytes 0x80000000 is positive, so the upper half must be 0x8000 without sign bits
    // above it; the full 64-bit value is compared for that reason.
    cnv_set_bytes(big, 0x80000000u, 5);
    exp_push(big);
    exp_function(427, 1);
    EXPR_N *e = exp_pop();
    EXPECT_EQ(kvn_operator_hook(4, 427, e), 0);
    EXPECT_EQ(cnv_to_u64(e), 0x8000u);
    exp_free(e);
    // In mode 2 the last argument carries a small integer in place of a pointer.
    EXPECT_EQ(kvn_operator_hook(2, 428, (void *)(intptr_t)2), 1);
    EXPECT_EQ(kvn_operator_hook(2, 428, (void *)(intptr_t)1), 0);
    // The null argument works because this answer depends on the code alone.
    EXPECT_EQ(kvn_operator_hook(3, 431, nullptr), 2);
}

// ------------------------------------------------------------ defect scan

std::vector<INSTR_REC *> g_records;
// Takes the place of the record output. The records collected here belong to the test until
// Scan::TearDown releases them.
int keep(int16_t, uint32_t, int32_t, INSTR_REC *r)
{
    g_records.push_back(r);
    return 0;
}

struct Scan : Target {
    std::vector<FLOW_ITEM> items;
    SCANNER *scan = nullptr;
    void SetUp() override
    {
        Target::SetUp();
        scan = operand_scanner(&ctx.target, ctx.msgs);
        ins_emit_record = keep;
        // The tests below switch a pattern on through copy, not state, so both are cleared to
        // start with every pattern off.
        for (auto &d : kvn_defects)
            d.state = d.copy = 0;
        kvn_ring_reset();
    }
    void TearDown() override
    {
        // Records and scanner go first, while the context they were made with is still open;
        // Target::TearDown closes it.
        for (INSTR_REC *r : g_records)
            ins_release(r);
        g_records.clear();
        ins_emit_record = nullptr;
        scan_free(scan);
        Target::TearDown();
    }
    // Feeds items to the ring as the scan does; "label" is a label item.
    std::string feed(std::vector<const char *> lines)
    {
        // All items are created before the first push, because the ring is given their addresses
        // and a growing vector would move them.
        items.assign(lines.size(), FLOW_ITEM{});
        kvn_ring_reset();
        uint32_t pos = 1;
        for (size_t i = 0; i < lines.size(); i++, pos++) {
            if (std::string(lines[i]) == "label") {
                items[i].w = FK_LABEL;
                kvn_ring_push(&items[i]);
                kvn_scan.labels++;
            } else {
                EXPECT_EQ(ins_assemble_statement(lines[i], 0, 0, 1, pos, 0, nullptr, scan, ctx.msgs), 1)
                    << lines[i];
                items[i].w = FK_INSTR;
                items[i].payload = reinterpret_cast<uintptr_t>(g_records.back());
                kvn_ring_push(&items[i]);
                // Instructions count from the first label on. In "label, nop, ret" the counter
                // stands at 2 when ret is tried.
                if (kvn_scan.labels > 0)
                    kvn_scan.instructions++;
            }
            // Tried after each item, so a pattern is found when its last item arrives.
            kvn_try_patterns(pos);
        }
        return messages();
    }
};

TEST_F(Scan, LoopAfterIsync)
{
    kvn_defects[0].copy = 1;
    EXPECT_EQ(feed({"isync", "loop a2,0"}), "");
    EXPECT_NE(feed({"nop", "loop a2,0"}).find("W171"), std::string::npos);
    // A label directly before the loop is no substitute for isync.
    EXPECT_NE(feed({"label", "loop a2,0"}).find("W171"), std::string::npos);
    kvn_defects[0].copy = 0;
    EXPECT_EQ(feed({"nop", "loop a2,0"}), "");
}

TEST_F(Scan, LabelThenMemoryAccess)
{
    kvn_defects[1].copy = 1;
    EXPECT_NE(feed({"label", "ld.w d0,[a2]4"}).find("W172"), std::string::npos);
    // The access must follow the label directly; with a nop before it and no label there is
    // nothing to report.
    EXPECT_EQ(feed({"nop", "ld.w d0,[a2]4"}), "");
    EXPECT_NE(feed({"label", "st.w [a2]4,d1"}).find("W172"), std::string::npos);
    EXPECT_NE(feed({"label", "calli a3"}).find("W172"), std::string::npos);
    EXPECT_EQ(feed({"label", "abs d1,d2"}), "");
}

TEST_F(Scan, ReturnAfterTheFirstLabel)
{
    kvn_defects[13].copy = 1;
    EXPECT_NE(feed({"label", "ret"}).find("W177"), std::string::npos);
    // ret is the second instruction after the first label: row 206 matches
    // (label, ret) but its predicate fails and ends the search, so row 208
    // is not tried.
    EXPECT_EQ(feed({"label", "nop", "label", "label", "ret"}), "");
    // Here too ret is the second instruction after the label, but abs in between leads to the
    // warning and nop does not.
    EXPECT_NE(feed({"label", "abs d1,d2", "ret"}).find("W177"), std::string::npos);
    EXPECT_EQ(feed({"label", "nop", "ret"}), "");
}

TEST_F(Scan, SuppressedWarning)
{
    kvn_defects[0].copy = 1;
    msg_enable_warning(ctx.msgs, 171, 0);
    // The same two lines give W171 in LoopAfterIsync, so the silence comes from the disabled
    // warning.
    EXPECT_EQ(feed({"nop", "loop a2,0"}), "");
}

} // namespace
