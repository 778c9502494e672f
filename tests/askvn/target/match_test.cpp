// The matcher: worked encodings, variants, conditions and the error that a
// failing statement reports.
#include "expr.h"
#include "ins.h"
#include "kvn_isa_decode.h"
#include "kvn_target.h"
#include "msg.h"

#include "../opscan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const bool registered = (expr_register_usr(), true);

// Places a value the way a triplet {w, s, t} says.
uint32_t place(uint32_t value, int w, int s, int t)
{
    uint64_t v = ((uint64_t)value >> s) & ((1ull << w) - 1);
    return (uint32_t)(v << t);
}

std::vector<INSTR_REC *> emitted;
int keep_record(int16_t, uint32_t, int32_t, INSTR_REC *r)
{
    emitted.push_back(r);
    return 0;
}

EXPR_N *name_as_variable(const char *name, int32_t length, int16_t, uint32_t)
{
    uint32_t h = 0;
    for (int32_t i = 0; i < length; i++)
        h = h * 31 + (unsigned char)name[i];
    exp_push_var('X', h % 1000 + 1);
    return exp_pop();
}

struct Match : ::testing::Test {
    DSTR *prog = dstr_from_cstr("askvn");
    MSG_OBJ *msgs = msg_create(prog, kvn_message_text, nullptr, nullptr, nullptr);
    TARGET_DESC t{};
    SCANNER *scan = nullptr;
    void SetUp() override
    {
        kvn_fill_target(&t);
        scan = operand_scanner(&t, msgs);
        ins_emit_record = keep_record;
        ins_name_expr = name_as_variable;
        for (auto &d : kvn_defects)
            d.state = d.copy = 0;
        kvn_fpu_flag = 0;
    }
    void TearDown() override
    {
        for (INSTR_REC *r : emitted)
            ins_release(r);
        emitted.clear();
        ins_emit_record = nullptr;
        ins_name_expr = nullptr;
        scan_free(scan);
        msg_destroy(msgs);
        dstr_free(prog);
    }
    INSTR_REC *assemble(const char *text, uint32_t pos = 10)
    {
        size_t before = emitted.size();
        int r = ins_assemble_statement(text, 0, 0, 1, pos, 0, nullptr, scan, msgs);
        EXPECT_EQ(r == 1, emitted.size() == before + 1) << text;
        return r == 1 ? emitted.back() : nullptr;
    }
    std::string messages(uint32_t pos = 10)
    {
        std::string s;
        for (MSG_REC *m = msg_first_from(msgs, pos); m && m->key == pos; m = msg_next(msgs, m))
            s += std::string(dstr_cstr(m->text)) + "\n";
        return s;
    }
    // The constant bits of the first variant after folding its fields.
    uint32_t word(INSTR_REC *r)
    {
        const ENC_CHUNK *c = enc_chunk_relocs(ins_variant_encoding(r, 0), 0);
        EXPECT_EQ(c->reloc, nullptr);
        uint32_t w = 0;
        for (int i = 4; i < 8; i++)
            w = w << 8 | c->bytes[i];
        return c->bits == 16 ? w & 0xFFFF : w;
    }
};

TEST_F(Match, WorkedEncodings)
{
    struct Case {
        const char *text;
        int bits;
        uint32_t want;
    } cases[] = {
        // Dc,Da of the abs family: op {8,8,20} {8,0,0}, Dc at 28, Db at 12.
        {"abs d1,d2", 32, place(0x1c0b, 8, 8, 20) | place(0x1c0b, 8, 0, 0) | place(1, 4, 0, 28) | place(2, 4, 0, 12)},
        {"ABS.H D15 , E2H", 32,
         place(0x7c0b, 8, 8, 20) | place(0x7c0b, 8, 0, 0) | place(15, 4, 0, 28) | place(3, 4, 0, 12)},
        {"mov32 d0,d7", 32, place(0x1f0b, 8, 8, 20) | place(0x1f0b, 8, 0, 0) | place(7, 4, 0, 12)},
        // 16-bit add with d15: op {8,0,0}, Da at 8, Db at 12.
        {"add16 d15,d3,d4", 16, 0x1a | place(3, 4, 0, 8) | place(4, 4, 0, 12)},
        // ld.a with a sub-form of 14 bits: register in 0-3, offset in 4-13.
        {"ld.a a3,[sp]8", 32,
         place(0x2609, 6, 8, 22) | place(0x2609, 8, 0, 0) | place(3, 4, 0, 8) |
             place((8u << 4 | 10u), 4, 10, 28) | place((8u << 4 | 10u), 10, 0, 12)},
        {"lea a2,[a4]", 32,
         place(0x2849, 6, 8, 22) | place(0x2849, 8, 0, 0) | place(2, 4, 0, 8) | place(4, 10, 0, 12)},
        {"ld.a a2,[a4]-4", 32,
         place(0x2609, 6, 8, 22) | place(0x2609, 8, 0, 0) | place(2, 4, 0, 8) |
             place(((uint32_t)-4 & 0x3FF) << 4 | 4u, 4, 10, 28) | place(((uint32_t)-4 & 0x3FF) << 4 | 4u, 10, 0, 12)},
        // 16-bit post-increment load: the step places no bits; the
        // post-decrement form has an opcode of its own.
        {"ld16.w d2,[a3+]", 16, 0x44 | place(2, 4, 0, 8) | place(3, 4, 0, 12)},
        {"ld16.w d2,[a3-]", 16, 0x8e | place(2, 4, 0, 8) | place(3, 4, 0, 12)},
        {"nop16", 16, 0x0000},
    };
    for (const Case &c : cases) {
        INSTR_REC *r = assemble(c.text);
        ASSERT_NE(r, nullptr) << c.text << ": " << messages();
        EXPECT_EQ(enc_bits(ins_variant_encoding(r, 0)), c.bits) << c.text;
        EXPECT_EQ(word(r), c.want) << c.text << std::hex << " got " << word(r) << " want " << c.want;
    }
    EXPECT_EQ(messages(), "");
}

// The simulator's decoder table read back what the assembler encoded: one
// entry matches the word, with the statement's mnemonic and operand values.
TEST_F(Match, DecoderTableReadsBackTheEncoding)
{
    struct Case {
        const char *text;
        const char *mnemonic;
        std::vector<int64_t> operands;
    } cases[] = {
        {"abs d1,d2", "abs", {1, 2}},
        {"mov32 d2,#-1000", "mov", {2, -1000}},
        {"mov.u d2,#0xffff", "mov.u", {2, 0xffff}},
        {"ld.w d1,[a2]-100", "ld.w", {1, 2, -100}},
        {"ld32.w d1,[a2-]8", "ld.w", {1, 2, -8}},
        {"ld16.w d3,[a2+]", "ld.w", {3, 2, 4}},
        {"ld.da a2/a3,[a4]8", "ld.da", {2, 4, 8}},
        {"madd.h e2,e4,d3,d4ul,#1", "madd.h", {2, 4, 3, 0x34, 1}},
        {"ld.w d1,0xd0001234", "ld.w", {1, 0xd0001234}},
        {"st.t 0xd0000010,#3,#1", "st.t", {0xd0000010, 3, 1}},
        {"and.t d2,d3:5,d4:7", "and.t", {2, 3, 5, 4, 7}},
        {"ld16.w d15,[a2]12", "ld.w", {2, 12}},
        {"add16 d15,d3,d4", "add", {3, 4}},
    };
    for (const Case &c : cases) {
        INSTR_REC *r = assemble(c.text);
        ASSERT_NE(r, nullptr) << c.text << ": " << messages();
        int bits = enc_bits(ins_variant_encoding(r, 0));
        uint32_t w = word(r);
        ASSERT_EQ(bits, (w & 1) ? 32 : 16) << c.text;
        const KVN_DEC_ENTRY *hit = nullptr;
        for (int i = 0; i < kvn_dec_count; i++) {
            const KVN_DEC_ENTRY &e = kvn_dec_table[i];
            if (e.size == bits && (w & e.mask) == e.match) {
                EXPECT_EQ(hit, nullptr) << c.text << " matches " << hit->syntax << " and " << e.syntax;
                hit = &e;
            }
        }
        ASSERT_NE(hit, nullptr) << c.text;
        EXPECT_STREQ(hit->mnemonic, c.mnemonic) << c.text;
        std::vector<int64_t> got;
        for (int k = 0; k < hit->nopnd; k++) {
            const KVN_DEC_OPND &o = hit->opnd[k];
            uint64_t v = 0;
            for (int p = 0; p < o.npieces; p++)
                v |= (uint64_t)((w >> o.piece[p].tgt) & ((1u << o.piece[p].width) - 1)) << o.piece[p].src;
            int64_t x = (int64_t)v;
            if ((o.sign == 1 && o.top > 0 && (v >> (o.top - 1)) & 1) || o.sign == 2)
                x -= (int64_t)1 << o.top;
            if (o.npieces == 0)
                x = o.fixed;
            got.push_back(x);
        }
        EXPECT_EQ(got, c.operands) << c.text << " as " << hit->syntax;
    }
}

TEST_F(Match, CaseAndBlanksDoNotChangeTheEncoding)
{
    uint32_t a = word(assemble("abs d3,d9"));
    EXPECT_EQ(word(assemble("ABS D3,D9")), a);
    EXPECT_EQ(word(assemble("abs   d3 ,  d9 ; comment")), a);
    EXPECT_EQ(assemble("abs d 3,d9"), nullptr);
    EXPECT_EQ(assemble("a bs d3,d9"), nullptr);
}

TEST_F(Match, ShortAndLongFormsBecomeVariants)
{
    // Repeated statements are kept for the whole process: a comment of
    // its own makes the text new to every run of this test.
    static int runs;
    std::string text = "add d15,d7,d8 ; run " + std::to_string(++runs);
    INSTR_REC *r = assemble(text.c_str());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(ins_variant_count(r), 2);
    EXPECT_EQ(enc_bits(ins_variant_encoding(r, 0)), 16);
    EXPECT_EQ(enc_bits(ins_variant_encoding(r, 1)), 32);
    EXPECT_EQ(ins_size_range(r), ivl_make(2, 4));
    // The same text again is the kept record, one reference each: variants
    // of opcode bits alone leave the size choice nothing to check, so it
    // holds only the smallest, which the choice keeps.
    uint32_t short_form = word(r);
    r = assemble(text.c_str());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(ins_variant_count(r), 1);
    EXPECT_EQ(word(r), short_form);
    EXPECT_EQ(ins_size_range(r), ivl_make(2, 2));
    int32_t refs = r->refs;
    EXPECT_EQ(assemble(text.c_str()), r);
    EXPECT_EQ(r->refs, refs + 1);
    // More variants than a record holds in itself, by increasing size.
    r = assemble("ld.w d15,[a15]0");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(ins_variant_count(r), 4);
    for (int32_t i = 1; i < 4; i++)
        EXPECT_LE(enc_bits(ins_variant_encoding(r, i - 1)), enc_bits(ins_variant_encoding(r, i)));
    EXPECT_EQ(ins_size_range(r), ivl_make(2, 4));
    // The 16-bit forms alone.
    r = assemble("add16 d15,d1,d2");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(ins_size_range(r), ivl_make(2, 2));
}

// An encoding as text: its bits and every field with its expression.
std::string encoding_text(const ENC_RECORD *e)
{
    std::string s = std::to_string(enc_bits(e)) + ":" + enc_hex_image(e);
    for (int32_t i = 0; i < enc_reloc_count(e); i++) {
        const ENC_RELOC *f = enc_reloc_field(e, i);
        s += " {" + std::to_string(f->width) + "," + std::to_string(f->src) + "," + std::to_string(f->tgt) + "," +
             std::to_string(f->check) + "} " + dstr_cstr(expr_to_text(f->expr, 0));
    }
    return s;
}

TEST_F(Match, LargerBranchVariantIsBuiltWhenAskedFor)
{
    // The 32-bit form of a branch waits; asked for, it is what the 32-bit
    // mnemonic alone builds at once.
    INSTR_REC *r = assemble("j target");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(ins_variant_count(r), 2);
    EXPECT_EQ(ins_size_range(r), ivl_make(2, 4));
    EXPECT_EQ(r->variants[0]->pending, nullptr);
    EXPECT_NE(r->variants[1]->pending, nullptr);
    std::string waited = encoding_text(ins_variant_encoding(r, 1));
    EXPECT_EQ(r->variants[1]->pending, nullptr);
    INSTR_REC *at_once = assemble("j32 target");
    ASSERT_NE(at_once, nullptr);
    ASSERT_EQ(ins_variant_count(at_once), 1);
    EXPECT_EQ(waited, encoding_text(ins_variant_encoding(at_once, 0)));
    EXPECT_EQ(ins_variant(r, 1)->flags, ins_variant(at_once, 0)->flags);
    // A call keeps its mark while it waits.
    INSTR_REC *call = assemble("call target");
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(ins_variant_count(call), 2);
    EXPECT_NE(ins_variant(call, 1)->flags & VF_CALL, 0u);
    // Never asked for, it is released with its record.
    assemble("j other");
}

TEST_F(Match, OneErrorPerStatementTheFurthestWins)
{
    struct Case {
        const char *text;
        const char *message;
    } cases[] = {
        {"abs d1", "E205: syntax error: expected \",\" instead of end of line\n"},
        {"abs d1,x", "E217: expected data register\n"},
        {"abs d1,d2 foo", "E206: syntax error: \"foo\" unexpected\n"},
        {"abs.x d1,d2", "E218: unknown mnemonic: \"abs.x\"\n"},
        {"frob d1", "E218: unknown mnemonic: \"frob\"\n"},
        {"ld.a a1,[a2", "E205: syntax error: expected \"]\" instead of end of line\n"},
        {"add.f d1,d2,d3", "E217: fpu instructions are not allowed\n"},
    };
    uint32_t pos = 100;
    for (const Case &c : cases) {
        EXPECT_EQ(assemble(c.text, pos), nullptr) << c.text;
        EXPECT_EQ(messages(pos), c.message) << c.text;
        pos++;
    }
}

TEST_F(Match, FormConditions)
{
    // FPU forms need -FPU or $FPU.
    kvn_fpu_flag = 1;
    EXPECT_NE(assemble("add.f d1,d2,d3"), nullptr);
    // calli a11 only while the KV112_COR6 check is off.
    EXPECT_NE(assemble("calli a11"), nullptr);
    kvn_defects[2].state = 1;
    EXPECT_EQ(assemble("calli a11", 20), nullptr);
    EXPECT_EQ(messages(20), "E217: CPU functional defect KV112_COR6\n");
    EXPECT_NE(assemble("calli a10"), nullptr);
    EXPECT_NE(assemble("ji a11"), nullptr);
}

TEST_F(Match, DefectWarningsWhileMatching)
{
    kvn_defects[3].state = 1;     // KV112_COR10
    kvn_defects[17].state = 1;    // KV113_LFI2
    EXPECT_NE(assemble("swap.w d1,[a2/a3+c]4", 30), nullptr);
    EXPECT_EQ(messages(30), "W173: suspicious instruction concerning CPU functional defect KV112_COR10\n"
                            "W180: suspicious instruction concerning CPU functional defect KV113_LFI2\n");
    EXPECT_NE(assemble("swap.w d1,[a2/a3+c]0", 31), nullptr);
    EXPECT_EQ(messages(31), "W180: suspicious instruction concerning CPU functional defect KV113_LFI2\n");
    // A load in base-plus-offset mode warns only for swap.w.
    EXPECT_NE(assemble("ld.w d1,[a2]4", 32), nullptr);
    EXPECT_EQ(messages(32), "");
    // Bit-reverse addressing: ldmst warns, st.d of the same form does not.
    EXPECT_NE(assemble("ldmst [a2/a3+r],e4", 33), nullptr);
    EXPECT_EQ(messages(33), "W180: suspicious instruction concerning CPU functional defect KV113_LFI2\n");
    EXPECT_NE(assemble("st.d [a2/a3+r],e4", 34), nullptr);
    EXPECT_EQ(messages(34), "");
}

TEST_F(Match, OperandRangesAndNegation)
{
    // A number inside the range needs no check and is opcode bits at once;
    // outside it gets one: 100 fits the 32-bit form's 16 bits, not the
    // 16-bit form's 4.
    INSTR_REC *in = assemble("mov d1,100");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(ins_variant_count(in), 2);
    EXPECT_EQ(enc_reloc_field(ins_variant_encoding(in, 0), 0)->check, 1);
    EXPECT_EQ(enc_reloc_count(ins_variant_encoding(in, 1)), 0);
    EXPECT_TRUE(ins_variant(in, 1)->flags & VF_FOLDED);
    EXPECT_FALSE(ins_is_simple(in));     // its item stays an instruction
    INSTR_REC *out = assemble("mov d1,100000");
    ASSERT_NE(out, nullptr);
    const ENC_RECORD *e = ins_variant_encoding(out, 0);
    ASSERT_GE(enc_reloc_count(e), 1);
    EXPECT_EQ(enc_reloc_field(e, 0)->check, 1);
    EXPECT_EQ(enc_reloc_field(e, 0)->expr->code, EXPR_RANGE_WARN);
    // A post-decrement load with the offset 4 encodes -4.
    INSTR_REC *r = assemble("ld.w d1,[a2-]4");
    ASSERT_NE(r, nullptr);
    INSTR_VARIANT *v = nullptr;
    for (int32_t i = 0; i < ins_variant_count(r); i++)
        if (enc_bits(ins_variant(r, i)->enc) == 32)
            v = ins_variant(r, i);
    ASSERT_NE(v, nullptr);
    const ENC_CHUNK *c = enc_chunk_relocs(v->enc, 0);
    uint32_t w = 0;
    for (int i = 4; i < 8; i++)
        w = w << 8 | c->bytes[i];
    uint32_t sub = ((uint32_t)-4 & 0x3FF) << 4 | 2u;
    EXPECT_EQ(w & 0xF03FF000u, place(sub, 4, 10, 28) | place(sub, 10, 0, 12));
}

TEST_F(Match, RecordReferences)
{
    INSTR_REC *r = ins_new_record();
    r->refs = 2;
    ins_release(r);
    EXPECT_EQ(r->refs, 1);
    ins_release(r);
    EXPECT_EQ(ins_size_range(nullptr), ivl_make(1, 1));
}

} // namespace
