// The instruction encoder: bit placement, records, chunks and the image.
#include "enc.h"
#include "expr.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <string>

using i3e_test::rpn;

namespace {

// Exercises the instruction encoder from an empty work buffer to a finished record. A test opens
// an ENC_WORK of a given bit size, puts constants or expression fields into it, turns it into an
// ENC_RECORD and frees the work buffer, then reads fields, chunks and the hex image from the
// record. Expressions are written in postfix for rpn and compared by their hex dump. The
// initializer below runs expr_register_usr during static initialization, before a test body can
// build an expression.
const bool registered = (expr_register_usr(), true);

// The words are right-aligned, so bits 0-31 sit in the last element and higher bits in the
// elements before it.
uint32_t low_word(ENC_WORK *w) { return w->words[ENC_WORDS - 1]; }

TEST(Encoder, ConstantFieldsFollowTheTriplets)
{
    struct Case {
        // A triplet takes width bits of the value from bit src up and places them at bit tgt: {8,
        // 8, 20} on 0x1c0b takes 0x1c and puts it at bits 20-27.
        ENC_FIELD f;
        uint32_t value;
        // word7 is expected in the last word and word6 in the one before it. For 0xAB at bit 28,
        // the B fills bits 28-31 and the A carries over into bits 0-3 of word6.
        uint32_t word7, word6;
    } cases[] = {
        {{8, 8, 0}, 0x0123, 0x01, 0},               // bits 8-15 of the value
        {{8, 8, 20}, 0x1c0b, 0x1c << 20, 0},
        {{4, 0, 28}, 0xFF, 0xF0000000u, 0},
        {{8, 0, 28}, 0xAB, 0xB0000000u, 0xA},       // split at the word boundary
        {{0, 0, 4}, 0xFF, 0, 0},                    // width 0 places nothing
        {{4, 32, 4}, 0xFF, 0, 0},                   // a source bit of 32 neither
        {{8, 8, 0}, 0, 0, 0},                       // nor does the value 0
    };
    for (const Case &c : cases) {
        // A fresh buffer for each row, since bits placed by one row would otherwise show up in the
        // next.
        ENC_WORK *w = enc_work_new(64, nullptr);
        enc_put_const(w, 1, &c.f, c.value);
        EXPECT_EQ(low_word(w), c.word7) << (int)c.f.width << "," << (int)c.f.src << "," << (int)c.f.tgt;
        EXPECT_EQ(w->words[ENC_WORDS - 2], c.word6);
        enc_work_free(w);
    }
}

TEST(Encoder, InitialWordsAreRightAligned)
{
    // The first element is the number of words that follow; those come most significant first.
    const uint32_t init[] = {2, 0x11111111, 0x22222222};
    ENC_WORK *w = enc_work_new(64, init);
    EXPECT_EQ(w->words[ENC_WORDS - 1], 0x22222222u);
    EXPECT_EQ(w->words[ENC_WORDS - 2], 0x11111111u);
    EXPECT_EQ(w->words[0], 0u);
    enc_work_free(w);
}

TEST(Encoder, SixteenBitRecordChunk)
{
    ENC_WORK *w = enc_work_new(16, nullptr);
    const ENC_FIELD op[] = {{8, 0, 0}}, reg[] = {{4, 0, 8}};
    enc_put_const(w, 1, op, 0x1a);
    // 3 at bit 8 is 0x0300, which joins the opcode byte 0x1A to make 0x031A.
    enc_put_const(w, 1, reg, 3);
    ENC_RECORD *r = enc_make_record(w);
    // The work buffer goes before the record is read, so the record must not point into it.
    enc_work_free(w);
    EXPECT_EQ(enc_bits(r), 16);
    EXPECT_EQ(enc_low_word(r), 0x031Au);
    const ENC_CHUNK *c = enc_chunk_relocs(r, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->bits, 16);
    EXPECT_EQ(c->reloc, nullptr);
    // The eight chunk bytes are big-endian and right-aligned: byte 7 holds bits 0-7, byte 6 bits
    // 8-15.
    EXPECT_EQ(c->bytes[6], 0x03);
    EXPECT_EQ(c->bytes[7], 0x1A);
    EXPECT_EQ(c->bytes[5], 0x00);
    EXPECT_EQ(enc_chunk_relocs(r, 1), nullptr);
    EXPECT_STREQ(enc_hex_image(r), "031A");
    enc_free_record(r);
}

TEST(Encoder, FieldThatFoldsBecomesConstantBits)
{
    ENC_WORK *w = enc_work_new(32, nullptr);
    const ENC_FIELD op[] = {{8, 0, 0}}, imm[] = {{16, 0, 12}};
    enc_put_const(w, 1, op, 0x3b);
    // The expression has no unknowns and folds to 0x1234, which lands at bits 12-27.
    enc_put_reloc(w, 1, imm, rpn("0x1200 0x34 +"), 0, nullptr, 0);
    ENC_RECORD *r = enc_make_record(w);
    enc_work_free(w);
    // The field is still counted after folding; only the chunk shows it as plain bits, with no
    // relocation.
    EXPECT_EQ(enc_reloc_count(r), 1);
    const ENC_CHUNK *c = enc_chunk_relocs(r, 0);
    EXPECT_EQ(c->reloc, nullptr);
    uint32_t word = (uint32_t)c->bytes[4] << 24 | (uint32_t)c->bytes[5] << 16 | (uint32_t)c->bytes[6] << 8 |
                    c->bytes[7];
    EXPECT_EQ(word, 0x3bu | (0x1234u << 12));
    enc_free_record(r);
}

TEST(Encoder, TwoFieldsOfOneExpressionAreCombined)
{
    // A 24-bit displacement placed in two pieces, the value unknown.
    ENC_WORK *w = enc_work_new(32, nullptr);
    // Bits 16-23 of the value go to bits 8-15 of the word, bits 0-15 to bits 16-31.
    const ENC_FIELD disp[] = {{8, 16, 8}, {16, 0, 16}};
    enc_put_reloc(w, 2, disp, rpn("v:X:5"), 1, nullptr, 0);
    ENC_RECORD *r = enc_make_record(w);
    enc_work_free(w);
    EXPECT_EQ(enc_reloc_count(r), 2);
    // The check flag passed for the whole value stays on the first piece alone, so one value is
    // not checked twice.
    EXPECT_EQ(enc_reloc_field(r, 0)->check, 1);
    EXPECT_EQ(enc_reloc_field(r, 1)->check, 0);
    const ENC_CHUNK *c = enc_chunk_relocs(r, 0);
    ASSERT_NE(c->reloc, nullptr);
    // X @DUPL (X & 0xFF0000 >> 8) @EXCH (X & 0xFFFF << 16) @OR
    EXPR_N *want = rpn("v:X:5 dupl 0xFF0000 & 8 >> exch 0xFFFF & 16 << |");
    EXPECT_EQ(i3e_test::expr_hex(c->reloc), i3e_test::expr_hex(want));
    exp_free(want);
    // Bits 8-31 are open and give six r digits; no field covers bits 0-7, so they print as 00.
    EXPECT_STREQ(enc_hex_image(r), "rrrrrr00");
    enc_free_record(r);
}

TEST(Encoder, ImageMarksOnlyTheDigitsOfOpenFields)
{
    ENC_WORK *w = enc_work_new(32, nullptr);
    const ENC_FIELD op[] = {{8, 0, 0}}, hi[] = {{16, 0, 16}};
    enc_put_const(w, 1, op, 0x91);
    enc_put_reloc(w, 1, hi, rpn("v:X:7"), 0, nullptr, 0);
    ENC_RECORD *r = enc_make_record(w);
    enc_work_free(w);
    EXPECT_STREQ(enc_hex_image(r), "rrrr0091");
    enc_free_record(r);
}

TEST(Encoder, CheckOnlyEntriesAndDistinctConditions)
{
    static const FIELD_CHECK even = {1, {1, 0}, 0, {0, 0}};
    ENC_WORK *w = enc_work_new(32, nullptr);
    EXPR_N *e = rpn("v:X:9");
    // Bit 0 of the value is not encoded here, which is why the evenness condition goes with this
    // field.
    const ENC_FIELD f[] = {{15, 1, 16}};
    // e itself is handed over below and not freed by the test, so this entry gets a copy.
    enc_put_reloc(w, 0, nullptr, exp_copy(e), 1, nullptr, 0);      // check only, width 0
    enc_put_reloc(w, 0, nullptr, rpn("v:X:3"), 0, nullptr, 0);      // dropped
    enc_put_reloc(w, 1, f, e, 0, &even, 0);
    enc_put_reloc(w, 0, nullptr, nullptr, 0, &even, 0);
    // Appended by hand, so that enc_make_record meets the same pair twice and has to merge it.
    w->conds[w->nconds++] = ENC_COND{e, &even};                     // a duplicate pair
    ENC_RECORD *r = enc_make_record(w);
    enc_work_free(w);
    EXPECT_EQ(enc_reloc_count(r), 2);
    EXPECT_EQ(enc_reloc_field(r, 0)->width, 0);
    EXPECT_EQ(enc_reloc_field(r, 0)->check, 1);
    EXPECT_EQ(enc_cond_count(r), 2);    // {e, even} once, {null, even} once
    enc_free_record(r);
}

TEST(Encoder, AddedCheckOnlyFieldCarriesTheExpressionButNoBits)
{
    // A 16-bit record with one register field; a field through the
    // check-only triplet is added afterwards.
    struct Case {
        const char *expr;
        const char *reloc;      // null: the chunk has constant bits only
    } cases[] = {
        {"-1", nullptr},                    // all bits set, none placed
        {"0x7FFF", nullptr},
        {"v:X:6", "v:X:6 0 &"},             // travels with the chunk
    };
    for (const Case &c : cases) {
        ENC_WORK *w = enc_work_new(16, nullptr);
        const ENC_FIELD op[] = {{8, 0, 0}}, reg[] = {{4, 0, 8}};
        enc_put_const(w, 1, op, 0x1A);
        enc_put_reloc(w, 1, reg, rpn("2"), 0, nullptr, 0);
        ENC_RECORD *r = enc_make_record(w);
        enc_work_free(w);
        // The record may be replaced, so only the returned pointer is used from here on.
        r = enc_add_relocs(r, 1, &ENC_CHECK_ONLY, rpn(c.expr), 0, 0);
        ASSERT_EQ(enc_reloc_count(r), 2) << c.expr;
        EXPECT_EQ(enc_reloc_field(r, 0)->width, 4);
        // The low word holds just the bits put as constants; the register value 2 was put as an
        // expression and appears only in the image and the chunk.
        EXPECT_EQ(enc_low_word(r), 0x1Au);
        EXPECT_STREQ(enc_hex_image(r), "021A") << c.expr;
        const ENC_CHUNK *k = enc_chunk_relocs(r, 0);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->bytes[6], 0x02) << c.expr;
        EXPECT_EQ(k->bytes[7], 0x1A) << c.expr;
        if (c.reloc) {
            ASSERT_NE(k->reloc, nullptr);
            // A width of 0 gives the mask 0: the expression stays in the chunk but can add no
            // bits.
            EXPR_N *want = rpn(c.reloc);
            EXPECT_EQ(i3e_test::expr_hex(k->reloc), i3e_test::expr_hex(want));
            exp_free(want);
        } else {
            EXPECT_EQ(k->reloc, nullptr) << c.expr;
        }
        enc_free_record(r);
    }
}

TEST(Encoder, FieldCheckExpression)
{
    static const FIELD_CHECK even = {1, {1, 0}, 0, {0, 0}};
    static const FIELD_CHECK range = {1, {0x0FFFC000, 0}, 0, {0, 0}};
    for (auto [check, code] : {std::pair{&even, 4}, std::pair{&range, 3}}) {
        EXPR_N *x = rpn("v:X:2");
        ENC_COND c{x, check};
        // The check works on the top of the expression stack; x stays with the condition and is
        // freed separately.
        exp_push_copy(x);
        enc_push_field_check(&c);
        EXPR_N *got = exp_pop();
        // This text only labels a failure; the comparison uses w.
        std::string want = "v:X:2 dupl " + std::to_string(check->mask[0]) + " & 0 != " + std::to_string(code) + " err";
        // numbers above 2^31 are written unsigned
        EXPR_N *w = rpn(check == &even ? "v:X:2 dupl 1 & 0 != 4 err" : "v:X:2 dupl 0x0FFFC000 & 0 != 3 err");
        EXPECT_EQ(i3e_test::expr_hex(got), i3e_test::expr_hex(w)) << want;
        exp_free(got);
        exp_free(w);
        exp_free(x);
    }
    // A value aligned to 4 needs no evenness check.
    EXPR_N *aligned = rpn("v:X:2 4 *");
    ENC_COND c{aligned, &even};
    // When the check is left out, nothing extra may stay on the stack, so popping the value must
    // restore this depth.
    int depth = exp_stack_depth();
    exp_push_copy(aligned);
    enc_push_field_check(&c);
    EXPR_N *got = exp_pop();
    EXPECT_EQ(exp_stack_depth(), depth);
    EXPECT_EQ(i3e_test::expr_hex(got), i3e_test::expr_hex(aligned));
    exp_free(got);
    exp_free(aligned);
}

TEST(Encoder, SubEncodingsAreCopiedWithTheirFields)
{
    // A 14-bit memory operand: register in 0-3, offset in 4-13; placed as
    // {4, 10, 28} and {10, 0, 12} into a 32-bit instruction; a field the
    // placement does not reach does not go with it.
    ENC_WORK *sub = enc_work_new(14, nullptr);
    // The placement reaches bits 0-13 of the sub-encoding; the last field starts at bit 20 and is
    // therefore left behind.
    const ENC_FIELD reg[] = {{4, 0, 0}}, off[] = {{10, 0, 4}}, beyond[] = {{2, 0, 20}};
    enc_put_const(sub, 1, reg, 5);
    enc_put_reloc(sub, 1, off, rpn("v:X:4"), 1, nullptr, 0);
    enc_put_reloc(sub, 1, beyond, rpn("v:Y:4"), 0, nullptr, 0);
    ENC_WORK *w = enc_work_new(32, nullptr);
    const ENC_FIELD place[] = {{4, 10, 28}, {10, 0, 12}};
    enc_copy_fields(w, 2, place, sub);
    EXPECT_EQ(sub->nfields, 0); // its expressions went over to w
    enc_work_free(sub);
    ENC_RECORD *r = enc_make_record(w);
    enc_work_free(w);
    EXPECT_EQ(enc_low_word(r), 5u << 12);
    ASSERT_EQ(enc_reloc_count(r), 2);
    // Offset bits 6-9 (sub-encoding bits 10-13) go to 28-31, bits 0-5 to 18-23.
    const ENC_RELOC *a = enc_reloc_field(r, 0), *b = enc_reloc_field(r, 1);
    EXPECT_EQ((int)a->width, 4);
    // The piece starts at sub-encoding bit 10 and the offset at bit 4, so it begins with offset
    // bit 10 - 4 = 6.
    EXPECT_EQ((int)a->src, 6);
    EXPECT_EQ((int)a->tgt, 28);
    EXPECT_EQ(a->check, 1);
    EXPECT_EQ((int)b->width, 6);
    EXPECT_EQ((int)b->src, 0);
    // Offset bit 0 is sub-encoding bit 4, and the second piece puts bit 0 at 12, hence 12 + 4 =
    // 16.
    EXPECT_EQ((int)b->tgt, 16);
    EXPECT_EQ(b->check, 0);
    // Both pieces share one expression object, so neither field owns a copy of its own.
    EXPECT_EQ(a->expr, b->expr);
    EXPR_N *want = rpn("v:X:4");
    EXPECT_EQ(i3e_test::expr_hex(a->expr), i3e_test::expr_hex(want));
    exp_free(want);
    enc_free_record(r);
}

} // namespace
