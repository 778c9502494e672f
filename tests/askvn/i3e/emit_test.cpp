// The emission pass and the data items, judged by a small reader of the
// object module's data part written here (not the writer's own code).
#include "asm.h"
#include "asm_output.h"
#include "cont.h"
#include "data_list.h"
#include "emit.h"
#include "expr.h"
#include "flow.h"
#include "ins.h"
#include "kvn_target.h"
#include "linemap.h"
#include "msg.h"
#include "sect.h"
#include "../context_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// ------------------------------------------------------------ the reader

struct Reader {
    // The module's bytes and the read position that all the decoding methods share and move.
    std::vector<uint8_t> b;
    size_t at = 0;

    // Past the end this gives 0, so a module cut short yields wrong text for the comparison
    // instead of a read outside the vector.
    uint8_t next() { return at < b.size() ? b[at++] : 0; }
    // A byte below 0x80 is the number itself. Otherwise its low four bits count the bytes that
    // follow, most significant first: 82 01 02 is 0x102.
    uint32_t number()
    {
        uint8_t c = next();
        if (c < 0x80)
            return c;
        uint32_t v = 0;
        for (int i = 0; i < (c & 0x0F); i++)
            v = v << 8 | next();
        return v;
    }
    std::string name()
    {
        uint32_t n = next();
        if (n == 0xDE)
            n = next();
        std::string s;
        for (uint32_t i = 0; i < n; i++)
            s += (char)next();
        return s;
    }
    static std::string hex(uint64_t v)
    {
        char t[24];
        std::snprintf(t, sizeof t, "%llX", (unsigned long long)v);
        return t;
    }
    // A postfix expression up to the next record byte (or LR item end).
    // In a load item, a number left over after a complete expression is the
    // item's size.
    std::string expr(std::string *size = nullptr)
    {
        // Counts the values a postfix evaluation would hold, which is how the end of a load item's
        // expression is told from its size. For "#AB000000 X7 #3FF & |" it runs 1, 2, 3, 2, 1.
        int depth = 0;
        static const std::map<uint8_t, const char *> ops = {
            {0x90, "<<"}, {0xA5, "+"}, {0xA6, "-"}, {0xB0, "&"}, {0xB1, "|"}, {0xAF, "!="}, {0x93, "dup"},
        };
        std::string out;
        // Stops in front of the ending byte without taking it, so the caller reads the next record
        // or the 0xBF itself.
        while (at < b.size() && b[at] < 0xE0 && b[at] != 0xBF) {
            uint8_t c = b[at];
            std::string tok;
            int before = depth;
            if (c < 0x80 || c <= 0x88 || c == 0x8F || (c >= 0xC1 && c <= 0xDA))
                depth++;
            else if (c != 0x93)
                depth--;
            if (c < 0x80) {
                tok = hex(next());
            } else if (c <= 0x88 || c == 0x8F) {
                next();
                uint64_t v = 0;
                for (int i = 0; i < (c == 0x8F ? 1 : c - 0x80); i++)
                    v = v << 8 | next();
                // The # marks a number written with a count byte, so the expected texts also check
                // which form the writer chose: 82 03 FF prints as #3FF, a plain 02 as 2.
                tok = "#" + hex(v);
            } else if (c >= 0xC1 && c <= 0xDA) {
                next();
                // The low five bits give the letter, counted from 1 for A: 0xD8 has 24 there,
                // which is X. The index follows as a number.
                tok = std::string(1, (char)('A' + (c & 0x1F) - 1)) + std::to_string(number());
            } else {
                next();
                auto it = ops.find(c);
                tok = it != ops.end() ? it->second : "op" + hex(c);
            }
            // A second value standing right before 0xBF has no operator to join it, so it is the
            // size. In "X3 #FF &" followed by 1, the depth goes from 1 to 2 at the 1, which is
            // kept out of the text.
            if (size && before == 1 && depth == 2 && at < b.size() && b[at] == 0xBF) {
                *size = tok;
                break;
            }
            out += out.empty() ? tok : " " + tok;
        }
        return out;
    }
    // Offsets of the eight parts from the header's assignments.
    std::vector<uint32_t> parts()
    {
        std::vector<uint32_t> w(8, 0);
        // Searches for the bytes of an assignment to W0 to W7 with a four-byte value. The bound on
        // i keeps the last byte read, i + 7, inside the module.
        for (size_t i = 0; i + 7 < b.size(); i++)
            if (b[i] == 0xE2 && b[i + 1] == 0xD7 && b[i + 2] < 8 && b[i + 3] == 0x84)
                w[b[i + 2]] = (uint32_t)b[i + 4] << 24 | b[i + 5] << 16 | b[i + 6] << 8 | b[i + 7];
        return w;
    }
    // The data part as text, one record per line.
    std::string data_part()
    {
        std::vector<uint32_t> w = parts();
        // Part 5 is the data part, so the cursor is moved straight there and whatever lies before
        // it is not decoded.
        at = w[5];
        // Empty parts keep the offset 0; the data part ends at the next
        // part that was written.
        size_t end = w[6] ? w[6] : w[7] ? w[7] : b.size();
        std::string out;
        while (at < end && at < b.size()) {
            uint8_t rec = next();
            switch (rec) {
            case 0xE5: out += "SB " + std::to_string(number()) + "\n"; break;
            case 0xE2: {
                uint8_t letter = next();
                // The same letter coding as in expr, here for the variable assigned to; expr then
                // reads the value up to the next record byte.
                std::string v = std::string(1, (char)('A' + (letter & 0x1F) - 1)) + std::to_string(number());
                out += "AS " + v + " = " + expr() + "\n";
                break;
            }
            case 0xED: {
                uint32_t n = number();
                out += "LD";
                for (uint32_t i = 0; i < n; i++) {
                    char t[4];
                    std::snprintf(t, sizeof t, " %02X", next());
                    out += t;
                }
                out += "\n";
                break;
            }
            case 0xE4:
                // One LR record can carry several items, each opened by 0xBE and closed by 0xBF,
                // and each gets a line of its own.
                while (at < b.size() && b[at] == 0xBE) {
                    next();
                    std::string size;
                    std::string e = expr(&size);
                    if (!size.empty())
                        size = " size " + size;
                    next();     // 0xBF
                    out += "LR " + e + size + "\n";
                }
                break;
            default: out += "?? " + hex(rec) + "\n"; at = b.size(); break;
            }
        }
        return out;
    }
};

// ----------------------------------------------------- the test fixture

struct FakeEnc {
    // Serves both as the instruction and as its encoding. The bytes are right-aligned in the
    // eight, so a 32-bit encoding fills the last four; 0xEE in the first byte marks an instruction
    // that has no encoding.
    int32_t bits;
    uint8_t bytes[8];
    bool reloc;
};

// Runs hand-made section items through the debug and module passes, with fake instruction services
// in place of the engine. A test defines sections, adds items in order of position, and calls run
// once to close the writers and get the data part as text.
struct Emit : AsmContextTest {
    std::map<MUFOM *, int32_t> align;
    // The service callbacks capture nothing, so they reach the running test's alignments through
    // this pointer.
    static Emit *self;

    void SetUp() override
    {
        self = this;
        sect_setup();
        emit_setup();
        open_context();
        ctx.msgs->abs_path = 0;
        // Clears what emit_setup installed, so that the pass sees just the callbacks set below. It
        // has to follow emit_setup.
        emit_services = EMIT_SERVICES{};
        // A label that was not entered in align reports 0. The count test keeps the lookup from
        // adding it.
        emit_services.label_alignment = [](MUFOM *r) { return self->align.count(r) ? self->align[r] : 0; };
        flow_services.label_align = [](void *r) {
            MUFOM *m = static_cast<MUFOM *>(r);
            return self->align.count(m) ? self->align[m] : 0;
        };
        emit_services.ins_size = [](void *r) {
            int32_t n = static_cast<FakeEnc *>(r)->bits / 8;
            return IVL{n, n};
        };
        // The flow side and the emission get the same size function, so the offsets both of them
        // work out agree.
        flow_services.instr_size = emit_services.ins_size;
        // Null here makes the pass write the instruction's size in zero bytes, as the test with
        // the 0xEE instruction expects.
        emit_services.ins_variant_encoding = [](void *r) -> void * {
            return static_cast<FakeEnc *>(r)->bytes[0] == 0xEE ? nullptr : r;
        };
        emit_services.enc_bits = [](void *e) { return static_cast<FakeEnc *>(e)->bits; };
        emit_services.enc_chunk_relocs = [](void *e, int32_t chunk, int32_t *bits, uint8_t bytes[8],
                                            EXPR_N **reloc) {
            // Chunk 0 carries the whole instruction; a later chunk reports no bits.
            FakeEnc *f = static_cast<FakeEnc *>(e);
            *bits = chunk == 0 ? f->bits : 0;
            std::memcpy(bytes, f->bytes, 8);
            *reloc = nullptr;
            if (f->reloc && chunk == 0) {
                // Builds X7 & 3FF on the expression stack; the pop hands the tree over and leaves
                // the stack level.
                exp_push_var('X', 7);
                exp_push_uint(0x3FF);
                exp_operator(EXPR_AND);
                *reloc = exp_pop();
            }
        };
    }
    void TearDown() override
    {
        // The items give their trees back through the services.
        sectab_reset();
        close_context();
        // The services are globals, so they are emptied for the next test, but only after the
        // reset above has used them.
        emit_services = EMIT_SERVICES{};
        flow_services = FLOW_SERVICES{};
        ins_emit_record = nullptr;
        ins_messages = nullptr;
    }

    int16_t section(const char *name, const char *letters)
    {
        int st;
        return sect_define(name, letters, &st, ctx.msgs);
    }
    // Adds size bytes of the word, most significant first and widened with zeros: size 6 with
    // 0x010203 gives 00 00 00 01 02 03.
    void raw(int16_t s, uint32_t pos, int32_t size, uint32_t word)
    {
        FLOW_ARGS a{};
        a.size = size;
        a.word = word;
        ASSERT_EQ(sect_emit_item(s, pos, 0, FK_RAW, &a), 0);
    }
    void item(int16_t s, uint32_t pos, int kind, void *ptr, int32_t offset = 0)
    {
        FLOW_ARGS a{};
        a.ptr = ptr;
        a.offset = offset;
        // An instruction item must bring its size range. The fakes have a fixed size, so both ends
        // are equal.
        if (kind == FK_INSTR) {
            int32_t n = static_cast<FakeEnc *>(ptr)->bits / 8;
            a.range = IVL{n, n};
        }
        ASSERT_EQ(sect_emit_item(s, pos, 0, kind, &a), 0);
    }
    void data(int16_t s, uint32_t pos, DATA_VAL *d)
    {
        FLOW_ARGS a{};
        a.ptr = d;
        // The range is worked out for address 0 wherever the item lands, so for an alignment it
        // need not be the number of bytes that the pass writes.
        a.range = emit_data_size_range(&ctx.target, s, d, IVL{0, 0}, 0);
        ASSERT_EQ(sect_emit_item(s, pos, 0, FK_DATA, &a), 0);
    }
    std::vector<uint8_t> module;    // the whole module of the last run
    // The object module's data part and the messages of the pass.
    std::string run(std::string *messages = nullptr)
    {
        // The writers are closed before either pass reads their items. Numbers start at 1, and a
        // number without a section is passed over.
        for (int16_t i = 1; i < sectab_count(); i++)
            if (SECTION *s = sect_get(i))
                flow_writer_close(s->writer, &ctx.target, i);
        FILE *f = std::tmpfile();
        emit_debug_pass(&ctx);
        emit_module(&ctx, f, 0);
        Reader r;
        std::rewind(f);
        // c is an int so that a byte of 0xFF is not taken for EOF.
        for (int c; (c = std::fgetc(f)) != EOF;)
            r.b.push_back((uint8_t)c);
        std::fclose(f);
        if (messages) {
            FILE *m = std::tmpfile();
            msg_flush_all(ctx.msgs, m);
            std::rewind(m);
            for (int c; (c = std::fgetc(m)) != EOF;)
                *messages += (char)c;
            std::fclose(m);
        }
        // Kept for tests that look at records outside the data part. Setting EMIT_DUMP in the
        // environment prints the same bytes in hex.
        module = r.b;
        if (std::getenv("EMIT_DUMP"))
            for (uint8_t c : r.b)
                std::fprintf(stderr, "%02X ", c);
        return r.data_part();
    }
};
Emit *Emit::self;

// The value is narrowed to 32 bits before the conversion, whatever the parameter's width.
EXPR_N *num(int64_t v)
{
    EXPR_N *n = exp_node_alloc();
    cnv_from_int((int32_t)v, n);
    return n;
}

EXPR_N *str(const char *s)
{
    EXPR_N *n = exp_node_alloc();
    expr_set_string(n, dstr_from_cstr(s));
    return n;
}

EXPR_N *flt(double v)
{
    EXPR_N *n = exp_node_alloc();
    expr_set_float(n, v);
    return n;
}

EXPR_N *var(int letter, uint32_t index)
{
    exp_push_var(letter, index);
    return exp_pop();
}

// Makes an item whose first field is a list of values. What second means depends on the kind; for
// the fractions of kind 10 it holds the format.
DATA_VAL *list(int kind, std::initializer_list<EXPR_N *> values, uintptr_t second = 0)
{
    DATA_VAL *d = dval_new();
    d->kind = kind;
    DATA_LIST *l = data_list_new(0);
    for (EXPR_N *v : values)
        data_list_add(l, v);
    d->first = l;
    d->second = second;
    return d;
}

// Makes an item whose first field is a single expression. second and third are plain integers wide
// enough for a pointer, so a replicate's fill expression is passed through a cast.
DATA_VAL *one(int kind, EXPR_N *e, uintptr_t second = 0, uintptr_t third = 0)
{
    DATA_VAL *d = dval_new();
    d->kind = kind;
    d->first = e;
    d->second = second;
    d->third = third;
    return d;
}

TEST_F(Emit, InterleavedSectionsStartOnceAndSwitch)
{
    // The positions 1, 2 and 3 alternate between the sections. Going back to section 1 needs a new
    // SB but no second AS, since P1 still stands where it was left.
    int16_t code = section("code", "CX");
    int16_t dat = section("dat", "DW");
    raw(code, 1, 2, 0x1234);
    raw(dat, 2, 1, 0xAB);
    raw(code, 3, 1, 0x56);
    EXPECT_EQ(run(), "SB 1\nAS P1 = R1\nLD 12 34\n"
                     "SB 2\nAS P2 = R2\nLD AB\n"
                     "SB 1\nLD 56\n");
}

TEST_F(Emit, LabelAlignmentPadsByKindOfSection)
{
    int16_t code = section("code", "CX");
    int16_t dat = section("dat", "DW");
    MUFOM l1{}, l2{};
    align[&l1] = 4;
    align[&l2] = 4;
    // Six bytes come before a label aligned to 4, so two bytes of padding are due. The code
    // section gets two zero bytes, while the data section just moves P2 on by 2.
    raw(code, 1, 6, 0x010203);
    item(code, 2, FK_LABEL, &l1);
    raw(code, 3, 1, 0x99);
    raw(dat, 4, 6, 0);
    item(dat, 5, FK_LABEL, &l2);
    raw(dat, 6, 1, 0x77);
    EXPECT_EQ(run(), "SB 1\nAS P1 = R1\nLD 00 00 00 01 02 03\nLD 00\nLD 00\nLD 99\n"
                     "SB 2\nAS P2 = R2\nLD 00 00 00 00 00 00\nAS P2 = P2 2 +\nLD 77\n");
    // A section must be aligned at least as strictly as the labels in it, or their padding would
    // mean nothing once the section is placed.
    EXPECT_GE(sectab_get(code)->align, 4u);
    EXPECT_GE(sectab_get(dat)->align, 4u);
}

TEST_F(Emit, OriginBackwardsWarnsAndMoves)
{
    int16_t code = section("code", "CX");
    raw(code, 1, 4, 0);
    // The origin goes from offset 4 back to 2. The pass warns and still sets P1 to R1 + 2; the
    // section's largest offset stays 4, although the last byte ends at 3.
    item(code, 2, FK_ORG, nullptr, 2);
    raw(code, 3, 1, 0x5A);
    std::string msgs;
    EXPECT_EQ(run(&msgs), "SB 1\nAS P1 = R1\nLD 00 00 00 00\nAS P1 = R1 2 +\nLD 5A\n");
    EXPECT_NE(msgs.find("W103"), std::string::npos) << msgs;
    EXPECT_EQ(sect_get(code)->largest, 4);
}

TEST_F(Emit, InstructionsWithRelocationAndWithoutEncoding)
{
    int16_t code = section("code", "CX");
    FakeEnc plain{32, {0, 0, 0, 0, 0x12, 0x34, 0x56, 0x78}, false};
    FakeEnc reloc{32, {0, 0, 0, 0, 0xAB, 0x00, 0x00, 0x00}, true};
    FakeEnc none{16, {0xEE}, false};
    item(code, 1, FK_INSTR, &plain);
    item(code, 2, FK_INSTR, &reloc);
    item(code, 3, FK_INSTR, &none);
    // The relocated instruction becomes an expression, its constant bits or-ed with the
    // relocation. The one without an encoding keeps its place as 16 bits of zeros.
    EXPECT_EQ(run(), "SB 1\nAS P1 = R1\nLD 12 34 56 78\n"
                     "LR #AB000000 X7 #3FF & |\n"
                     "LD 00\nLD 00\n");
}

TEST_F(Emit, EngineInstructionsAreWrittenAsEncoded)
{
    // Drops the fixture's fakes and installs the real engine, so this test covers the path from
    // statement text to bytes.
    emit_services = EMIT_SERVICES{};
    flow_services = FLOW_SERVICES{};
    emit_setup();
    ins_install();
    int16_t code = section("code", "CX");
    ASSERT_EQ(ins_assemble_statement("add16 d15,d3,d4", 0, 0, code, 1, 0, &ctx.target, nullptr, ctx.msgs), 1);
    ASSERT_EQ(ins_assemble_statement("abs d1,d2", 0, 0, code, 2, 0, &ctx.target, nullptr, ctx.msgs), 1);
    // The encoder's constant bits, most significant byte first.
    EXPECT_EQ(run(), "SB 1\nAS P1 = R1\nLD 43 1A\nLD 11 C0 20 0B\n");
    // A two-byte and a four-byte instruction.
    EXPECT_EQ(sect_get(code)->emit_offset, 6);
}

TEST_F(Emit, AssemblerLineModeDescribesCodeLines)
{
    int16_t code = section("code", "CX");
    int16_t dat = section("dat", "DW");
    for (int32_t g = 1; g <= 4; g++)
        linemap_add(ctx.linemap, g, 10 + g, "a.src");
    raw(code, 1, 2, 0x1234);
    raw(dat, 2, 1, 0xAB);
    raw(code, 3, 1, 0x56);
    raw(code, 4, 1, 0x57);
    ctx.debug_source_mode = 2;
    run();
    // Counts a byte pattern anywhere in the whole module, since line records lie outside the data
    // part.
    auto count = [&](std::vector<uint8_t> pat) {
        int n = 0;
        for (size_t i = 0; i + pat.size() <= module.size(); i++)
            n += std::equal(pat.begin(), pat.end(), module.begin() + (long)i);
        return n;
    };
    // One local block named after the section and the first position; its
    // first line entry twice, the data section's line none.
    EXPECT_EQ(count({0xF8, 0x06, 0x00, 0x07, 'c', 'o', 'd', 'e', '_', '_', '1'}), 1);
    EXPECT_EQ(count({0xE2, 0xC8, 11}), 2);
    EXPECT_EQ(count({0xE2, 0xC8, 12}), 0);
    EXPECT_EQ(count({0xE2, 0xC8, 14}), 1);
}

TEST_F(Emit, ByteAndWordLists)
{
    int16_t dat = section("dat", "DW");
    // Kind 4 keeps the low byte of a number, so 0x141 is written as 41. In kind 5 a lone character
    // is right-aligned, 00 41, while a longer string of odd length is filled at its end, 43 00.
    data(dat, 1, list(4, {str("AB"), num(0x141)}));
    data(dat, 2, list(5, {str("A")}));
    data(dat, 3, list(5, {str("ABC")}));
    data(dat, 4, list(6, {num(-2)}));
    data(dat, 5, list(4, {var('X', 3)}));
    data(dat, 6, list(4, {num(1), var('X', 4)}));
    EXPECT_EQ(run(), "SB 1\nAS P1 = R1\n"
                     "LD 41\nLD 42\nLD 41\n"
                     "LD 00 41\n"
                     "LD 41 42\nLD 43 00\n"
                     "LD FF FF FF FE\n"
                     "LR X3 #FF & size 1\n"
                     "LD 01\nLR X4 #FF & size 1\n");
    // The sum follows the items in order. A relocated byte counts by its size of 1, not by the
    // length of its expression.
    EXPECT_EQ(sect_get(dat)->emit_offset, 3 + 2 + 4 + 4 + 1 + 2);
}

TEST_F(Emit, FloatsFractionsAndSaturation)
{
    int16_t dat = section("dat", "DW");
    data(dat, 1, list(9, {num(1)}));
    data(dat, 2, list(8, {num(1)}));
    // In 16 bits without integer bits, 0.5 is 0.5 * 2^15 = 0x4000, and 1.5 does not fit, so it
    // becomes 7FFF with a warning.
    data(dat, 3, list(10, {flt(0.5), flt(1.5)}, 16));
    // The upper half of second gives one integer bit and the lower half the width of 8, so 1
    // becomes 1 * 2^6 = 0x40 and fits.
    data(dat, 4, list(10, {num(1)}, (uintptr_t)(1u << 16 | 8)));
    std::string msgs;
    EXPECT_EQ(run(&msgs), "SB 1\nAS P1 = R1\nLD 3F 80 00 00\nLD 3F F0 00 00 00 00 00 00\n"
                          "LD 40 00\nLD 7F FF\nLD 40\n");
    EXPECT_NE(msgs.find("W122"), std::string::npos) << msgs;
}

TEST_F(Emit, ReservationsAlignmentsAndReplicates)
{
    int16_t dat = section("dat", "DW");
    int16_t code = section("code", "CX");
    // Reserving 16 moves P1 by hex 10 and writes no bytes. The negative reservation after it adds
    // nothing.
    data(dat, 1, one(7, num(16)));
    data(dat, 2, one(7, num(-3)));
    data(dat, 3, one(11, num(3)));      // offset 16: no pad, W121 for 3 -> 4
    // Three copies of the fill value, each cut to its low byte: 0x1A5 gives A5.
    data(dat, 4, one(13, num(3), (uintptr_t)num(0x1A5)));
    // A replicate count that is a symbol writes nothing, so the nine zeros in section 2 come from
    // the next item, which has no fill value.
    data(code, 5, one(13, var('X', 9)));
    data(code, 6, one(13, num(9)));
    data(code, 7, one(12, num(8), 'r', 1));   // offset 9: pad 7, filled
    std::string msgs;
    EXPECT_EQ(run(&msgs), "SB 1\nAS P1 = R1\nAS P1 = P1 10 +\nLD A5\nLD A5\nLD A5\n"
                          "SB 2\nAS P2 = R2\n"
                          "LD 00\nLD 00\nLD 00\nLD 00\nLD 00\nLD 00\nLD 00\nLD 00\nLD 00\n"
                          "LD 00\nLD 00\nLD 00\nLD 00\nLD 00\nLD 00\nLD 00\n");
    EXPECT_NE(msgs.find("W121"), std::string::npos) << msgs;
    EXPECT_NE(msgs.find("E236"), std::string::npos) << msgs;
    // 16 reserved plus 3 replicated bytes; in the code section, 9 zeros plus 7 of padding.
    EXPECT_EQ(sect_get(dat)->emit_offset, 19);
    EXPECT_EQ(sect_get(code)->emit_offset, 16);
}

TEST(EmitSizes, RangesWhileAddressesAreOpen)
{
    // Each row gives an item, the range its address may lie in, whether sizes are final, and the
    // size range wanted. An empty range means that the size cannot be told yet: a reservation by a
    // symbol is empty while addresses are open and {0, 0} once final. With the address fixed at 5,
    // aligning to 3 is raised to 4 and pads 3 bytes, up to 8.
    TARGET_DESC t{};
    kvn_fill_target(&t);
    struct {
        DATA_VAL *d;
        IVL addr;
        int final;
        IVL want;
    } cases[] = {
        {list(4, {str("AB"), num(1)}), {0, 0}, 0, {3, 3}},
        {list(5, {str("ABC")}), {0, 0}, 0, {4, 4}},
        {list(5, {str("")}), {0, 0}, 0, {2, 2}},
        {list(6, {num(1), num(2)}), {0, 0}, 0, {8, 8}},
        {one(7, num(-3)), {0, 0}, 0, {0, 0}},
        {one(7, var('X', 1)), {0, 0}, 0, ivl_empty()},
        {one(7, var('X', 1)), {0, 0}, 1, {0, 0}},
        {list(10, {num(1), num(1)}, 24), {0, 0}, 0, {6, 6}},
        {one(11, num(3)), {5, 5}, 0, {3, 3}},
        {one(11, num(3)), {5, 9}, 0, {3, 4}},
        {one(11, num(3)), {5, 9}, 1, {3, 3}},
        {one(11, var('X', 1)), {0, 0}, 0, ivl_empty()},
        {one(13, var('X', 1)), {0, 0}, 0, {0, 0}},
        {one(14, nullptr), {0, 0}, 0, ivl_empty()},
    };
    // This test has no fixture, so it sets up the section and emission services itself and resets
    // the section table at the end.
    sect_setup();
    emit_setup();
    int st;
    int16_t s = sect_define("s", "DW", &st, nullptr);
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        IVL r = emit_data_size_range(&t, s, cases[i].d, cases[i].addr, cases[i].final);
        EXPECT_EQ(r.lo, cases[i].want.lo) << i;
        EXPECT_EQ(r.hi, cases[i].want.hi) << i;
        // The row owns its item, and the size query leaves it intact, so it is freed here once.
        dval_free(cases[i].d);
    }
    sectab_reset();
}

} // namespace
