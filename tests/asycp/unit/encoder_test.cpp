// YCP instruction encodings: every row with every operand kind, computed
// here from the format table, the worked encodings, and the operand errors.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <sstream>

#include "run_util.h"
#include "ycp_tables.h"

using namespace asycp_test;

namespace {

// The .text section as 16-bit words, put together from bytes without regard to the byte order of
// the object. A missing section gives an empty list, and an odd last byte is dropped.
std::vector<uint16_t> text_words(const RunResult &r) {
    Elf e(r.object);
    std::vector<uint16_t> w;
    const Section *t = e.section(".text");
    if (!t)
        return w;
    for (size_t i = 0; i + 1 < t->data.size(); i += 2)
        w.push_back(uint16_t(t->data[i] | t->data[i + 1] << 8));  // always low byte first
    return w;
}

// Replaces width bits of word from bit low upwards. The value is cut to the width, so negative
// distances can be passed in two's complement: field(0x7800, 6, 3, 1) gives 0x7840. The width must
// be below 32 for the shift to be defined.
uint16_t field(uint16_t word, int low, int width, uint32_t value) {
    uint32_t mask = ((1u << width) - 1u) << low;
    return uint16_t((word & ~mask) | ((value << low) & mask));
}

// These words are written out by hand and so do not depend on the format tables that
// EveryRowAndOperandKind uses. The two set.f words show the split size field: no size means word
// and sets bit 9 (0xAEC5), hword sets bit 5 instead (0xACE5).
TEST(Encoder, WorkedEncodings) {
    RunResult r = assemble("        nop\n"
                           "        copy dst+, src-, cnc=1, cnt0=3, size=hword\n"
                           "        ld.p r1, r2, cc_z\n"
                           "        set.f r3, 5\n"
                           "        set.f r3, 5, hword\n"
                           "        chkb r2, 7, SET\n"
                           "        exit ec=1, st=0, int=1, ep=0, cc_uc\n"
                           "back:   nop\n"
                           "        nop\n"
                           "        nop\n"
                           "        jc back, cc_nz\n"
                           "        debug eda=1, sdb=0, dac=1, rta=0, cc_uc\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<uint16_t> expect = {0x0000, 0x0B2D, 0x7251, 0xAEC5, 0xACE5, 0x9CA7, 0x1280,
                                    0x0000, 0x0000, 0x0000, 0xE4BC, 0xFC0A};
    std::vector<uint16_t> got = text_words(r);
    // Cuts off any fill at the end. A result that is too short gets zeros, and still fails because
    // the last expected word is not 0.
    got.resize(expect.size());
    EXPECT_EQ(got, expect);
    // "jc" to a target 8 bytes before the branch gives D = -5.
    RunResult j = assemble("t: nop\n nop\n nop\n nop\n jc t, cc_nz\n");
    ASSERT_EQ(j.status, 0) << j.err;
    // The distance is -8 bytes, or -4 words, less 1 is -5, which is 0x3B in six bits. With cc_nz,
    // 2 << 6, this makes 0xE400 + 0x80 + 0x3B.
    EXPECT_EQ(text_words(j)[4], 0xE4BB);
    // Instruction words stay least significant byte first with -b.
    RunResult big = assemble(" ld.p r1, r2, cc_z\n ldl.iu r1, 0x1234\n", {"-b"});
    ASSERT_EQ(big.status, 0) << big.err;
    Elf e(big.object);
    // Proves that -b took effect; otherwise the byte check below would pass for a little-endian
    // object too.
    ASSERT_TRUE(e.big);
    // Three words, the constant 0x1234 among them, and then two zero bytes that round 6 up to 8.
    EXPECT_EQ(e.section(".text")->data, (std::vector<uint8_t>{0x51, 0x72, 0x40, 0x90, 0x34, 0x12, 0, 0}));
}

// One operand per kind, in a form that the kind accepts, and its field value.
struct Operand {
    std::string text;
    uint32_t value;
};

// Picks the text by serial, so that successive calls go through the spellings and values of a
// kind. The value is returned unplaced; the caller puts it in its field. Kinds 18 to 20 depend on
// the location or fill a second word, so the caller makes them itself.
Operand pick(int kind, int format, int serial) {
    // The index in this list is the condition code, so the order matters. Upper and lower case are
    // mixed on purpose, here and in the lists below.
    static const char *cc[] = {"cc_uc", "cc_z", "CC_NZ", "cc_V", "cc_c", "cc_ugt", "cc_slt", "cc_sgt"};
    static const char *dst[] = {"dst", "dst+", "DST-"};
    static const char *src[] = {"SRC", "src+", "src-"};
    static const char *cnc[] = {"cnc=0", "CNC=1", "cnc=2"};
    static const char *bit[] = {"CLR", "SET", "c", "S"};
    static const char *one[] = {"ec", "st", "int", "ep", "eda", "sdb", "dac", "rta"};
    static const char *size[] = {"size=byte", "HWORD", "word", "size=32", "16", "8"};
    // Goes with size entry by entry: byte is 0, hword 1 and word 2, whether given by name or by
    // number of bits.
    static const uint32_t sizev[] = {0, 1, 2, 2, 1, 0};
    int k = serial;
    switch (kind) {
    case 0: {
        // Format 17 is given r1 to r6 only. OperandErrors shows r0 and r7 being refused in complex
        // math instructions.
        int reg = format == 17 ? 1 + k % 6 : k % 8;
        return {(k % 3 ? "r" : "R") + std::to_string(reg), uint32_t(reg)};
    }
    case 1: return {dst[k % 3], uint32_t(k % 3)};
    case 2: return {src[k % 3], uint32_t(k % 3)};
    case 3: return {cnc[k % 3], uint32_t(k % 3)};
    case 4: return {(k % 2 ? "cnt0=" : "CNT0=") + std::to_string(k % 8), uint32_t(k % 8)};
    case 5:
        if (format == 4)  // a 3-bit field
            return {cc[k % 8], uint32_t(k % 8)};
        // Elsewhere the field has four bits, so numbers up to 15 fit. Odd serials give a number
        // and even ones a keyword: 9 gives "9", 10 gives "CC_NZ" with value 2.
        return k % 2 ? Operand{std::to_string(k % 16), uint32_t(k % 16)} : Operand{cc[k % 8], uint32_t(k % 8)};
    case 6: return {bit[k % 4], uint32_t(k % 4 == 1 || k % 4 == 3)};
    case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14:
        return {std::string(one[kind - 7]) + "=" + std::to_string(k % 2), uint32_t(k % 2)};
    // 7 has no common factor with 32, nor 13 with 64 below, so successive serials reach the whole
    // range instead of a part of it.
    case 15: return {std::to_string((k * 7) % 32), uint32_t((k * 7) % 32)};
    case 16: return {std::to_string((k * 13) % 64), uint32_t((k * 13) % 64)};
    // Both kinds have the same text and value. They differ only in where the caller places the
    // bits.
    case 21: case 22: return {size[k % 6], sizev[k % 6]};
    default: return {"?", 0};
    }
}

// Writes one source and, in step with it, the words it should give. loc follows the byte location
// of the next instruction and must stay exact, since the branch distances are computed from it.
TEST(Encoder, EveryRowAndOperandKind) {
    std::ostringstream src;
    std::vector<uint16_t> expect;
    uint32_t loc = 0;
    src << "start:\n";
    // Never reset, so the operands move on from round to round rather than starting over with the
    // same values.
    int serial = 0;
    for (int round = 0; round < 3; round++) {
        for (const asycp::InsnRow &row : asycp::kInsnRows) {
            // The row with opcode 0xFC00 has its format depend on the CPU: CpuVariants assembles
            // debug with fewer operands for another one.
            int format = row.opcode == 0xFC00 ? 19 : row.format;  // the default CPU
            const asycp::FormatRow &f = asycp::kFormats[format];
            uint16_t w0 = uint16_t(row.opcode);
            uint16_t w1 = 0;
            bool second = false;
            std::string name = row.name;
            if (round == 2)  // mnemonics are found in any case
                for (char &ch : name)
                    ch = char(std::toupper(static_cast<unsigned char>(ch)));
            std::string line = "  " + name;
            for (int i = 0; i < f.count; i++) {
                const asycp::OperandDesc &d = f.ops[i];
                std::string text;
                uint32_t value = 0;
                serial++;
                if (d.kind == 18 || d.kind == 19) {
                    // Target: the start of the file for jl, the previous
                    // instruction for jc (a 6-bit reach).
                    uint32_t target = d.kind == 19 ? 0 : (loc >= 2 ? loc - 2 : 0);
                    text = d.kind == 19 ? "start" : "L" + std::to_string(loc - 2);
                    // The label is defined just ahead of the instruction, where "." is still loc.
                    // Its name contains the location, which keeps it unique in the source.
                    if (d.kind == 18)
                        src << "L" << loc - 2 << " = . - 2\n";
                    // Signed, as the targets lie behind the branch.
                    int32_t dist = int32_t(target) - int32_t(loc);
                    // The field counts words from the one after the branch. For jc the distance is
                    // -2 bytes, so -1 - 1 = -2, or 0x3E in six bits; jl at location 100 gives -50
                    // - 1 = -51, or 0x3CD in ten.
                    value = uint32_t((dist >> 1) - 1) & (d.kind == 18 ? 0x3Fu : 0x3FFu);
                } else if (d.kind == 20) {
                    second = true;
                    // This opcode takes a code address, not a constant, so its second word stays 0
                    // and the address goes into the relocation checked at the end.
                    if (row.opcode == 0xE800) {
                        text = "start";
                        value = 0;  // filled by the relocation
                    } else {
                        // The multiplication spreads the small serial numbers over the 16 bits of
                        // the word, so that both bytes get varied values.
                        uint32_t c = (uint32_t(serial) * 2654435761u) & 0xFFFF;
                        text = std::to_string(c);
                        value = c;
                    }
                } else {
                    Operand o = pick(d.kind, format, serial);
                    text = o.text;
                    value = o.value;
                }
                line += (i ? ", " : " ") + text;
                // Kind 20 fills the second word. Kind 22 is split, its low bit going to bit 5 and
                // its high bit to bit 9; the rest are contiguous fields described by the table.
                if (d.kind == 20)
                    w1 = uint16_t(value);
                else if (d.kind == 22)
                    w0 = field(field(w0, 5, 1, value & 1), 9, 1, value >> 1);
                else
                    w0 = field(w0, d.low, d.width, value);
            }
            // The line is kept apart until its operands are done, because a label definition for
            // jc must come out before it.
            src << line << "\n";
            expect.push_back(w0);
            loc += 2;
            if (second) {
                expect.push_back(w1);
                loc += 2;
            }
        }
    }
    RunResult r = assemble(src.str());
    ASSERT_EQ(r.status, 0) << r.err << src.str();
    std::vector<uint16_t> got = text_words(r);
    // The section is rounded to 4 bytes with the fill word 0.
    ASSERT_EQ(got.size(), (expect.size() + 1) / 2 * 2);
    if (got.size() > expect.size()) {
        EXPECT_EQ(got.back(), 0);
    }
    for (size_t i = 0; i < expect.size(); i++)
        EXPECT_EQ(got[i], expect[i]) << "word " << i;
    // Every jc.a records relocation 29 against .text at the second word.
    Elf e(r.object);
    std::vector<Reloc> rel = e.relocs(".rela.text");
    // One jc.a in each of the three rounds. The jl and jc targets are in the same section and
    // leave no relocation.
    ASSERT_EQ(rel.size(), 3u);
    for (const Reloc &x : rel)
        EXPECT_EQ(x.type, 29u);
}

struct ErrorCase {
    const char *line;
    const char *message;
};

// All the faulty lines go through a single run, so this also checks that the assembler carries on
// after each kind of error.
TEST(Encoder, OperandErrors) {
    // Several cases sit just past a limit: 32 and 64 for the two constant ranges, and 16 for the
    // condition of jc. cc_n and r7+1 both have the value 8, one too many for a 3-bit field.
    const ErrorCase cases[] = {
        {"add r1, 5, cc_z", "expected register"},
        {"dinit r0, r1", "illegal register in complex math instruction"},
        {"mstep.u r2, r7", "illegal register in complex math instruction"},
        {"copy src, src, cnc=0, cnt0=0, byte", "invalid operand"},
        {"copy 3, src, cnc=0, cnt0=0, byte", "invalid operand"},
        {"copy r1, src, cnc=0, cnt0=0, byte", "expected constant"},
        {"copy dst, src, cnc=0, 8, byte", "invalid operand"},
        {"jc .+2, 16", "invalid operand"},
        {"chkb r1, 3, 2", "invalid operand"},
        {"chkb r1, 3, r2", "expected 0 or 1"},
        {"exit 2, st=0, int=0, ep=0, cc_uc", "invalid operand"},
        {"exit st=0, st=0, int=0, ep=0, cc_uc", "invalid operand"},
        {"shr r1, 32", "constant must be in [0,31]"},
        {"shr r1, r2", "expected constant"},
        {"ld.i r1, 64", "constant must be in [0,63]"},
        {"ld.f r1, r2, 4", "size must be byte, hword, or word"},
        {"st.if r1, 3, r2", "size must be byte, hword, or word"},
        {"ldl.iu r1, 70000", "constant out of range"},
        {"ldl.il r1, -1", "constant out of range"},
        {"ldl.il r1, here", "inappropriate relocation type"},
        {"nop 1", "expected end of line"},
        {"add r1, r2", "expected ','"},
        {"ld.f r1, r2,", "syntax error"},
        {"add r1, r2, cc_n", "range error: immediate value 8 does not fit in 3 bits"},
        {"mov r7+1, r1, 0", "range error: immediate value 8 does not fit in 3 bits"},
        {"chkb r2[7[ SET", "syntax error"},
        {"chkb r2] 7, SET", "syntax error"},
        {"add r1[r2], 0", "syntax error"},
        {"jc.a 0x100, cc_uc", "jc.a destination must be a code address"},
    };
    std::string src = "here: nop\n";
    for (const ErrorCase &c : cases)
        src += std::string("  ") + c.line + "\n";
    RunResult r = assemble(src);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.object.empty());
    int line = 2;
    for (const ErrorCase &c : cases) {
        // The message is matched together with its line number and newline, so an error on a
        // neighbouring line or with extra text after it does not count. The order of the cases
        // sets the numbers.
        std::string want = "t.s " + std::to_string(line++) + ": " + c.message + "\n";
        EXPECT_NE(r.err.find(want), std::string::npos) << c.line << "\n" << r.err;
    }
}

TEST(Encoder, AcceptedForms) {
    // A number stands for a keyword of its range; brackets stand for commas.
    RunResult r = assemble("  ld.p r1, r2, 1\n  ld.p r1, r2, cc_z\n"
                           "  chkb r2[7], SET\n  chkb r2[7] SET\n  chkb r2[7, SET\n"
                           "  ld.f r1, r2\n  st.if r1, 3\n  jc .+2, cc_n\n"
                           "  MOV R1, r2, 0\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<uint16_t> w = text_words(r);
    // Nine instructions of one word each, rounded up to 4 bytes.
    ASSERT_EQ(w.size(), 10u);
    // The target .+2 is the next instruction, so the distance field is 0 and only the condition
    // shows.
    EXPECT_EQ(w[7], 0xE400 | 8 << 6);  // cc_n fits the 4-bit field of jc
    EXPECT_EQ(w[0], w[1]);
    EXPECT_EQ(w[2], 0x9CA7);
    EXPECT_EQ(w[3], 0x9CA7);
    EXPECT_EQ(w[4], 0x9CA7);
    EXPECT_EQ(w[5], 0x3200 | 1 << 6 | 2 << 3 | 2);           // size word
    EXPECT_EQ(w[6], 0xB800 | 1 << 6 | 3 | 1 << 9);            // size word, split
    EXPECT_EQ(w[8], 0x7800 | 1 << 6 | 2 << 3);
}

// The distance field is (target - branch) / 2 - 1. For jc it runs from -32 to 31: with 62 bytes
// between, the target is at 64 and 32 - 1 = 31 just fits, while 64 bytes give 32. Backwards, -62
// bytes give -32, stored as 0x20. For jl the upper limit is 511.
TEST(Encoder, BranchReach) {
    struct Case {
        const char *src;
        bool ok;
        // Used only when ok is set.
        uint16_t word;
    } cases[] = {
        {" jc t, cc_uc\n .space 62\nt: nop\n", true, uint16_t(0xE400 | 31)},
        {" jc t, cc_uc\n .space 64\nt: nop\n", false, 0},
        {"t: .space 62\n jc t, cc_uc\n", true, uint16_t(0xE400 | 0x20)},
        {" jl t\n .space 1022\nt: nop\n", true, uint16_t(0xE000 | 511)},
        {" jl t\n .space 1024\nt: nop\n", false, 0},
    };
    for (const Case &c : cases) {
        RunResult r = assemble(c.src);
        if (!c.ok) {
            EXPECT_NE(r.err.find("cannot branch this far"), std::string::npos) << c.src;
            continue;
        }
        ASSERT_EQ(r.status, 0) << c.src << r.err;
        Elf e(r.object);
        const Section *t = e.section(".text");
        // rfind with position 0 tests for a prefix. A source that begins with the branch has it at
        // 0; the one that begins with the label has it after the 62 bytes of space.
        size_t at = std::string(c.src).rfind(" jc", 0) == 0 || std::string(c.src).rfind(" jl", 0) == 0
                        ? 0 : 62;
        ASSERT_TRUE(t && t->data.size() >= at + 2);
        EXPECT_EQ(uint16_t(t->data[at] | t->data[at + 1] << 8), c.word) << c.src;
    }
}

TEST(Encoder, CpuVariants) {
    RunResult old = assemble(" debug eda=1, sdb=0, cc_uc\n xch.f r1, r2\n dinit r1, r2\n",
                             {"-cpu=kq52bx"});
    ASSERT_EQ(old.status, 0) << old.err;
    // Only the eda bit is set. The two messages below are warnings, so the run succeeds and still
    // has an object to look at.
    EXPECT_EQ(text_words(old)[0], 0xFC02);
    EXPECT_NE(old.err.find("t.s 2: warning:  XCH.F is not implemented in this hardware"), std::string::npos);
    EXPECT_NE(old.err.find("t.s 3: warning:  YCP2 insts are not supported in this hardware"), std::string::npos);
    RunResult def = assemble(" debug eda=1, sdb=0, cc_uc\n");
    EXPECT_EQ(def.status, 1);  // five operands with the default CPU
    RunResult undef = assemble(" jc nowhere, cc_uc\n");
    EXPECT_NE(undef.err.find("t.s 1: invalid branch destination"), std::string::npos) << undef.err;
    RunResult other = assemble(" .data\nd: .word 0\n .text\n jc d, cc_uc\n");
    EXPECT_NE(other.err.find("t.s 4: branch destination in another section"), std::string::npos)
        << other.err;
    // One byte leaves the location odd, which an instruction does not accept.
    RunResult odd = assemble(" .byte 1\n nop\n");
    EXPECT_NE(odd.err.find("t.s 2: instruction not 16-bit aligned"), std::string::npos);
    // The same kind of exchange instructions that other CPUs warn about must pass without any
    // output here.
    RunResult quiet = assemble(" xch.f r1, r2\n xch.pi r1, 3\n", {"-cpu=kq7m41"});
    EXPECT_EQ(quiet.err, "");
    RunResult last = assemble(" xch.pi r1, 3\n", {"-cpu=faldad", "-cpu=kq8403"});
    EXPECT_NE(last.err.find("XCH.PI is not implemented in this hardware"), std::string::npos);
}

} // namespace
