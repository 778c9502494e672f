// Data directives, symbols, sections, macros and conditionals: the bytes,
// symbols and relocations of small sources, built independently here.
#include <gtest/gtest.h>

#include "run_util.h"

using namespace asycp_test;

namespace {

// Builds the expected contents of a section.
struct Bytes {
    // Set this before the first append: u16() and u32() read it on each call, and bytes already in
    // b are not reordered.
    bool big = false;
    std::vector<uint8_t> b;
    Bytes &u8(uint32_t v) {
        b.push_back(uint8_t(v));
        return *this;
    }
    // Relies on u8() cutting its argument to eight bits. 0x1234 becomes 34 12, or 12 34 when big
    // is set.
    Bytes &u16(uint32_t v) {
        return big ? u8(v >> 8).u8(v) : u8(v).u8(v >> 8);
    }
    // Orders the halves here and leaves the bytes of each half to u16(): 0x01020304 becomes 04 03
    // 02 01, or 01 02 03 04 when big is set.
    Bytes &u32(uint32_t v) {
        return big ? u16(v >> 16).u16(v & 0xFFFF) : u16(v & 0xFFFF).u16(v >> 16);
    }
    // Adds no terminator, so a caller expecting one appends u8(0) itself.
    Bytes &str(const std::string &s) {
        for (char c : s)
            u8(uint8_t(c));
        return *this;
    }
    Bytes &zeros(size_t n) {
        b.insert(b.end(), n, 0);
        return *this;
    }
    // The outer remainder turns a gap of 4 into 0: a size of 5 gets three bytes, a size of 8 gets
    // none.
    Bytes &pad4() { return zeros((4 - b.size() % 4) % 4); }
};

// Returns the first match, or nullptr if there is none. The pointer refers into syms, so it must
// not outlive that vector or a change to it.
const Symbol *find(const std::vector<Symbol> &syms, const std::string &name) {
    for (const Symbol &s : syms)
        if (s.name == name)
            return &s;
    return nullptr;
}

TEST(Data, ItemsSpaceAlignAndStrings) {
    RunResult r = assemble("        .data\n"
                           "        .word   0x12345678, -1\n"
                           "        .hword  65535, -32768\n"
                           "        .byte   255, -128, 'A', '\\x41', '\\101'\n"
                           "        .string \"ab\", \"c\"\n"
                           "        .str    \"xy\"\n"
                           "        .byte   [3] 7, [2] 1+1\n"
                           "        .datab.b 2, 9\n"
                           "        .datab.h 2, 0x1234\n"
                           "        .align  6\n"
                           "        .align  8, 0x80\n"
                           "        .space  3\n"
                           "        .space\n"
                           "        .res.w  2\n"
                           "        . = . + 2\n"
                           "        .offset 0x40\n"
                           "        .hword  0x40\n"
                           "        .word   [2] (3)\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Bytes x;
    // A halfword takes values from both the signed and the unsigned range: 65535 and -32768 are
    // each accepted and stored as 0xFFFF and 0x8000.
    x.u32(0x12345678).u32(0xFFFFFFFF).u16(0xFFFF).u16(0x8000);
    // The character, hex and octal spellings of 'A' must all give 0x41. The doubled backslashes in
    // the source above leave the escapes for the assembler to read.
    x.u8(0xFF).u8(0x80).u8(0x41).u8(0x41).u8(0x41);
    x.str("abc").u8(0);                      // one terminator per statement
    // Unlike .string, .str puts no zero byte after its text.
    x.str("xy");
    // The bracketed number is a repeat count for the value after it, so [2] 1+1 is two bytes of 2,
    // the whole expression being repeated.
    x.u8(7).u8(7).u8(7).u8(2).u8(2);
    x.u8(9).u8(9).u16(0x1234).u16(0x1234);
    // 34 bytes precede this point, so two zeros bring the offset to 36. The boundary is not a
    // power of two, hence the remainder rather than a mask.
    size_t at = x.b.size();                  // align to a multiple of 6
    x.zeros((6 - at % 6) % 6);
    at = x.b.size();                         // then to 8 with a fill pattern
    // The fill value is laid down as a little-endian 32-bit pattern: from 36 to 40 the bytes are
    // 80 00 00 00.
    for (size_t i = 0; i < (8 - at % 8) % 8; i++)
        x.u8(i % 4 == 0 ? 0x80 : 0);
    // In source order: .space 3, a bare .space that counts as one byte, two halfwords from .res.w,
    // and the two bytes dot is moved by.
    x.zeros(3 + 1 + 4 + 2);
    // .offset goes to a position in the section, not forward by an amount: 50 bytes are there, so
    // 14 zeros follow. The items before it must stay within 0x40 bytes, or this unsigned
    // subtraction wraps.
    x.zeros(0x40 - x.b.size());
    x.u16(0x40);
    // The words start at 0x42, straight after the halfword, so .word inserts no alignment of its
    // own.
    x.u32(3).u32(3);
    // The section is filled up to a multiple of four at the end, here from 74 bytes to 76.
    x.pad4();
    Elf e(r.object);
    const Section *d = e.section(".data");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->data, x.b);
    EXPECT_TRUE(e.relocs(".rela.data").empty());
}

TEST(Data, BigEndianAndRelocations) {
    const char *src = "        .data\n"
                      "        .word   0x01020304\n"
                      "here:   .word   here + 4, ext, ext + 8\n"
                      "        .hword  %page(here), %text(code)\n"
                      "        .text\n"
                      "code::  nop\n";
    // Runs the same source through the four combinations of byte order and relocation format,
    // since the format decides where an addend is stored and the order how it is laid out.
    for (bool big : {false, true}) {
        for (bool rel : {false, true}) {
            std::vector<std::string> opts;
            if (big)
                opts.push_back("-b");
            if (rel)
                opts.push_back("-rel");
            RunResult r = assemble(src, opts);
            ASSERT_EQ(r.status, 0) << r.err;
            Elf e(r.object);
            EXPECT_EQ(e.big, big);
            Bytes x;
            x.big = big;
            // Without addends in the entries the field carries them.
            x.u32(0x01020304).u32(rel ? 8 : 0).u32(0).u32(8).u16(rel ? 4 : 0).u16(0);
            // Four words and two halfwords make 20 bytes, so this adds nothing unless an item is
            // added above.
            x.pad4();
            EXPECT_EQ(e.section(".data")->data, x.b) << big << rel;
            std::vector<Reloc> rl = e.relocs(rel ? ".rel.data" : ".rela.data");
            std::vector<Symbol> syms = e.symbols();
            ASSERT_EQ(rl.size(), 5u);
            // These positions in the symbol table are fixed by the test, and the two name checks
            // below catch a change in the table's order.
            const uint32_t data_sym = 3, text_sym = 2;
            EXPECT_EQ(syms[data_sym].name, ".data");
            EXPECT_EQ(syms[text_sym].name, ".text");
            // The label here is at offset 4, so here + 4 is written as the .data symbol with
            // addend 8, and %page(here) as the same symbol with addend 4. The label code is
            // likewise reached through .text, at offset 0. A sym of 0 marks a reference to ext.
            struct {
                uint32_t off, sym, type;
                int32_t addend;
            } want[] = {{4, data_sym, 2, 8}, {8, 0, 2, 0}, {12, 0, 2, 8}, {16, data_sym, 27, 4},
                        {18, text_sym, 29, 0}};
            for (size_t i = 0; i < 5; i++) {
                EXPECT_EQ(rl[i].offset, want[i].off);
                EXPECT_EQ(rl[i].type, want[i].type);
                // The index of ext is not fixed by the table, so the entry is followed to its
                // symbol and compared by name.
                if (want[i].sym)
                    EXPECT_EQ(rl[i].sym, want[i].sym);
                else
                    EXPECT_EQ(syms[rl[i].sym].name, "ext");
                // An entry in .rel.data has no addend field and is expected to read as 0. The
                // value is then checked through the section bytes above.
                EXPECT_EQ(rl[i].addend, rel ? 0 : want[i].addend);
            }
        }
    }
}

TEST(Data, SymbolsAndCommonStorage) {
    RunResult r = assemble("        .globl  k1, k2, k3, gl, ext\n"
                           "k1      .equ    5\n"
                           "k2      =       k1 * 3\n"
                           "        .set    k3, k2 - 1\n"
                           "        .lcomm  b6, 6\n"
                           "        .lcomm  b12, 12\n"
                           "        .lcomm  b16, 16\n"
                           "        .lcomm  b3, 3, 3\n"
                           "        .comm   cm, 4\n"
                           "        .comm   cm, 16, 8\n"
                           "        .sbss   sm, 8\n"
                           "        .weak   w\n"
                           "        .text\n"
                           "gl:     nop\n"
                           "w:      nop\n"
                           "loc::   nop\n"
                           "        .word   ext\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Elf e(r.object);
    std::vector<Symbol> s = e.symbols();
    // Hands back a blank Symbol when the name is missing, so the failure is recorded and the
    // remaining checks still run without dereferencing null.
    auto sym = [&](const char *n) {
        const Symbol *p = find(s, n);
        EXPECT_NE(p, nullptr) << n;
        return p ? *p : Symbol{};
    };
    EXPECT_EQ(sym("k1").value, 5u);
    // 0xFFF1 is ELF's SHN_ABS: an equate belongs to no section.
    EXPECT_EQ(sym("k1").shndx, 0xFFF1);
    // k2 is 5 * 3 and k3 is one less, so both .equ and = values can feed later definitions.
    EXPECT_EQ(sym("k2").value, 15u);
    EXPECT_EQ(sym("k3").value, 14u);
    // 0xFFF2 is SHN_COMMON. The two .comm lines for cm end in one symbol of size 16, and for a
    // common symbol ELF keeps the alignment, here 8, in the value field.
    EXPECT_EQ(sym("cm").shndx, 0xFFF2);
    EXPECT_EQ(sym("cm").size, 16u);
    EXPECT_EQ(sym("cm").value, 8u);
    EXPECT_EQ(sym("sm").shndx, 0xFF00);
    // The upper four bits of the info byte hold the ELF binding: 2 is weak, 1 is global. The
    // double colon alone makes loc global, with no .globl line.
    EXPECT_EQ(sym("w").info >> 4, 2);
    EXPECT_EQ(sym("gl").info >> 4, 1);
    EXPECT_EQ(sym("loc").info >> 4, 1);
    // Two nops of two bytes each come before loc.
    EXPECT_EQ(sym("loc").value, 4u);
    // Section index 0 marks a symbol that is referenced but not defined.
    EXPECT_EQ(sym("ext").shndx, 0);
    EXPECT_EQ(find(s, "b6"), nullptr);  // local storage has no symbol
    // Local common storage: 6 bytes on 2, 12 on 4, 16 on 8, 3 on 3.
    const Section *bss = e.section(".bss");
    ASSERT_NE(bss, nullptr);
    // Traced through: 6 bytes, up to 8, plus 12 is 20, up to 24, plus 16 is 40, up to 42 for the
    // alignment of 3, plus 3 is 45, and the end is rounded up to 48.
    EXPECT_EQ(bss->size, (((((0u + 6 + 3) / 4 * 4 + 12) + 7) / 8 * 8 + 16 + 2) / 3 * 3 + 3 + 3) / 4 * 4);
    // The section takes the strictest alignment among its items, which is that of the 16-byte one.
    EXPECT_EQ(bss->align, 8u);
}

TEST(Data, SectionsOrgAndTemporaryLabels) {
    RunResult r = assemble("        .section .rodata\n"
                           "ro:     .word 1\n"
                           "        .section xs, \"ax\"\n"
                           "        nop\n"
                           "        .section bs, \"awb\"\n"
                           "        .space 8\n"
                           "        .org 0x200\n"
                           "        .byte 1\n"
                           "        .org 0x200\n"
                           "        .byte 2\n"
                           "        .text\n"
                           "1:      nop\n"
                           "1:      jc 1b, cc_uc\n"
                           "        jc 1f, cc_uc\n"
                           "        jc 1b, cc_uc\n"
                           "1:      nop\n"
                           "        .previous\n"
                           "        .byte 3\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Elf e(r.object);
    const Section *ro = e.section(".rodata"), *xs = e.section("xs"), *bs = e.section("bs");
    // .org makes a section named after its address in eight hex digits. A second .org to the same
    // address continues that section, so byte 2 lands after byte 1 instead of over it.
    const Section *org = e.section("00000200"), *text = e.section(".text");
    ASSERT_TRUE(ro && xs && bs && org && text);
    // ELF flags: 0x2 is allocated, and 0x6 adds executable for "ax".
    EXPECT_EQ(ro->flags, 0x2u);
    EXPECT_EQ(xs->flags, 0x6u);
    EXPECT_EQ(xs->align, 4u);
    // Type 8 is SHT_NOBITS, chosen by the "b" attribute: the section has a size but no bytes in
    // the file.
    EXPECT_EQ(bs->type, 8u);
    EXPECT_EQ(bs->size, 8u);
    EXPECT_EQ(org->addr, 0x200u);
    EXPECT_EQ(org->data, (std::vector<uint8_t>{1, 2, 3, 0}));  // .previous returned here
    std::vector<uint16_t> w;
    // Joins byte pairs as little-endian instruction words. Testing i + 1 keeps an odd last byte
    // from being read past the end.
    for (size_t i = 0; i + 1 < text->data.size(); i += 2)
        w.push_back(uint16_t(text->data[i] | text->data[i + 1] << 8));
    ASSERT_GE(w.size(), 5u);
    // The low six bits hold the target minus the address of the next instruction, in words. The
    // jumps at words 1, 2 and 3 give 1 - 2 = -1 (0x3F), 4 - 3 = 1 and 1 - 4 = -3 (0x3D).
    EXPECT_EQ(w[1], 0xE400 | 0x3F);  // 1b on its own line: the label itself
    EXPECT_EQ(w[2], 0xE400 | 0x01);  // 1f: two words on
    EXPECT_EQ(w[3], 0xE400 | 0x3D);  // 1b: back to the second label
}

// A source that must fail to assemble, with text that must appear in its error output.
struct Bad {
    const char *src;
    const char *message;
};

TEST(Data, DefinitionErrors) {
    const Bad cases[] = {
        {"a: nop\na: nop\n", "t.s 2: multiply defined"},
        {"a .equ 1\na: nop\n", "t.s 1: .equ symbol may not be redefined"},
        {"r1 .equ 1\nr1 .equ 2\n", "t.s 2: .equ symbol may not be redefined"},
        {". = 5\n", "t.s 1: illegal assignment type change"},
        {" .space 4\n . = . - 2\n", "t.s 2: dot cannot decrease"},
        {" .comm x, 4, 3\n", "t.s 1: alignment must be a power of two"},
        {"x: nop\n .lcomm x, 4\n", "t.s 2: symbol previously defined"},
        {" .section s, \"aw\"\n .section s, \"ax\"\n", "t.s 2: illegal redefinition of section attributes"},
        {" .section s, \"awq\"\n", "t.s 1: unknown section attribute"},
        {" .section s,\n", "t.s 1: expected section attributes"},
        {" .section s \"aw\"\n", "t.s 1: expected comma"},
        {" .space -1\n", "t.s 1: negative .space count"},
        {" .space 8\n .offset 4\n", "t.s 2: .offset directive cannot decrease current offset"},
        {" .byte [-1] 0\n", "t.s 1: repeat count must not be negative"},
        {" .byte lab\n .data\nlab: .byte 0\n", "t.s 1: relocation macro illegal here"},
        {" .hword lab\nlab: nop\n", "t.s 1: relocation macro illegal here"},
        {" .word 1.5\n", "t.s 1: expected end of line"},
        {" .word 1+\"a\"\n", "t.s 1: type clash"},
        {"a: nop\nb: .word a + b\n", "t.s 2: type clash"},
        {" .byte 0f1.5\n", "t.s 1: float not allowed here"},
        {" .hword 0f1.5\n", "t.s 1: float not allowed here"},
        {" .double lab\nlab: nop\n", "t.s 1: relocation macro illegal here"},
        {" .include \"x.s\"\n", "t.s 1: Unable to open include file.  Exiting."},
        {" .bfunc 5\n", "t.s 1: .bfunc takes a name parameter"},
        {" .efunc\n", "t.s 1: .efunc takes a name parameter"},
        {" .atmp 1\n", "t.s 1: expected register expression"},
        {" .vers 1\n", "t.s 1: Newer version."},
        {" .vers later\n", "t.s 1: constant required"},
        {" .title 5\n", "t.s 1: syntax error"},
        {" .sbttl \"a\" 5\n", "t.s 1: expected end of line"},
        {" .list .word\n", "t.s 1: syntax error"},
        {" .nolist .macro .rept\n", "t.s 1: expected end of line"},
        {" .nogen 1\n", "t.s 1: expected end of line"},
        {" .packed 1\n", "t.s 1: syntax error"},
        {" .word 1 / 0\n", "t.s 1: division by 0"},
        {" .word 1 << 32\n", "t.s 1: overflow"},
        {" .word 4294967296\n", "t.s 1: overflow"},
        {" .dsect\n nop\n", "t.s 2: special section not closed"},
        {" .set x\n", "t.s 1: Invalid .set syntax"},
    };
    for (const Bad &c : cases) {
        RunResult r = assemble(c.src);
        EXPECT_EQ(r.status, 1) << c.src;
        // A failed run must leave no object behind, not even a partial one.
        EXPECT_TRUE(r.object.empty()) << c.src;
        // The added line feed ties the match to the end of the message, so extra text after the
        // expected wording fails the case.
        EXPECT_NE(r.err.find(std::string(c.message) + "\n"), std::string::npos) << c.src << r.err;
    }
}

TEST(Data, ExpressionsByPriority) {
    RunResult r = assemble(" .data\n"
                           " .word 1|2&3, 2+3<<1, 10-4-3, -2*3, 7/2, -7/2\n"
                           " .word 0x80000000/-1, 1 ROTR 1, 1 ROTL -1, -8 USHR 28, -8 >> 1\n"
                           " .word 3 UGT -1, 3 > -1, ~0, 'a' = 97, 2 != 2, ?c 5\n"
                           "x = 4\ny = x + 1\n .word y, (y), [y]\n"
                           "a: b: .word b - a, .\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Bytes x;
    // Values in source order. Shifts bind tighter than addition, so 2+3<<1 is 8, not 10;
    // subtraction groups from the left; -7/2 truncates to -3. 0x80000000/-1 wraps back to itself,
    // and ROTL by -1 equals ROTR by 1. UGT compares unsigned, so 3 UGT -1 is 0 while 3 > -1 is 1.
    for (uint32_t v : {3u, 8u, 3u, uint32_t(-6), 3u, uint32_t(-3), 0x80000000u, 0x80000000u,
                       0x80000000u, 0xFu, uint32_t(-4), 0u, 1u, 0xFFFFFFFFu, 1u, 0u, 1u, 5u, 5u,
                       5u, 0u, 0u})
        x.u32(v);
    Elf e(r.object);
    EXPECT_EQ(e.section(".data")->data, x.b);
    std::vector<Reloc> rl = e.relocs(".rela.data");
    // The difference b - a is within one section and settles to a constant, so it needs no entry.
    ASSERT_EQ(rl.size(), 1u);  // only "."
    // Dot is the address of its own item, not of the statement: 21 words precede it, giving 84 or
    // 0x54, while the statement starts at 0x50.
    EXPECT_EQ(rl[0].addend, 0x54);
}

TEST(Data, MacrosRepeatsAndConditionals) {
    RunResult r = assemble("        .macro  twice v, w\n"
                           "lab\\@:  .byte   v, w\n"
                           "        .hword  lab\\@ - start\n"
                           "        .endm\n"
                           "        .data\n"
                           "start:  twice   1, 2\n"
                           "        twice   (3+1), [5]\n"
                           "        .rept   3\n"
                           "        .byte   7\n"
                           "        .byte   8\n"
                           "        .endr\n"
                           "        .rept   0\n"
                           "        .byte   99\n"
                           "        .endm\n"
                           "        .if     0\n"
                           "        .byte   10\n"
                           "        .elseif 1\n"
                           "        .byte   11\n"
                           "        .else\n"
                           "        .byte   12\n"
                           "        .endif\n"
                           "        .if     1\n"
                           "        .byte   13\n"
                           "        .elseif undefined_name\n"
                           "        .endif\n"
                           "        .macro  early x\n"
                           "        .byte   x\n"
                           "        .exitm\n"
                           "        .byte   0xEE\n"
                           "        .endm\n"
                           "        early   14\n"
                           "        .macro  one p\n"
                           "        .byte   6\n"
                           "        .endm\n"
                           "        one     (1,2)\n"
                           "        .word   labM1, labM2\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Bytes x;
    // In each expansion \@ gives the label its own suffix, labM1 at offset 0 and labM2 at 4, and
    // the halfword stores that distance from start. Without the suffix the second call would
    // define the same label twice.
    x.u8(1).u8(2).u16(0);
    x.u8(4).u8(5).u16(4);
    // The .rept of 3 gives 7 and 8 three times and the .rept of 0 nothing. Then come 11 from
    // .elseif, 13 from a block whose later .elseif may name an undefined symbol, 14 from early,
    // cut short by .exitm, and 6 from one, whose (1,2) counts as a single argument.
    x.str("\x07\x08\x07\x08\x07\x08").u8(11).u8(13).u8(14).u8(6);
    // The fields stay zero because the offsets 0 and 4 are carried as addends in the entries
    // checked below.
    x.u32(0).u32(0);
    x.pad4();
    Elf e(r.object);
    const Section *d = e.section(".data");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->data, x.b);
    std::vector<Reloc> rl = e.relocs(".rela.data");
    ASSERT_EQ(rl.size(), 2u);
    EXPECT_EQ(rl[0].addend, 0);
    EXPECT_EQ(rl[1].addend, 4);

    const Bad errors[] = {
        {" .macro m a, b\n nop\n .endm\n m 1\n", "t.s 4: macro parameter mismatch"},
        {" .macro m a, b\n nop\n .endm\n m 1, 2, 3\n", "t.s 4: macro parameter mismatch"},
        {" .macro m\n nop\n .endm\n m 1\n", "t.s 4: macro parameter mismatch"},
        {" .macro m a\n nop\n .endm\n m (1\n", "t.s 4: mismatched () or [] in macro parameter list"},
        {" .macro a\n b\n .endm\n .macro b\n a\n .endm\n a\n", "recursive macro/rept loop"},
        {" .rept lab\n nop\n .endr\nlab: nop\n", "t.s 1: constant required"},
        {" .endm\n", "t.s 1: .endx must match .macro/.rept and begin the line"},
        {" .exitm\n", "t.s 1: .exitm must be invoked inside a macro"},
        {" .else\n", "t.s 1: unmatched conditional assembly directive"},
        {" .if 1\n nop\n", "unterminated .if"},
        {" .macro m\n nop\n", "unterminated macro or repeat"},
        {" .macro 5\n .endm\n", "t.s 1: expected macro name"},
    };
    for (const Bad &c : errors) {
        RunResult b = assemble(c.src);
        EXPECT_EQ(b.status, 1) << c.src;
        // Looser than in DefinitionErrors: no line feed is added, so the message may continue
        // after the expected text.
        EXPECT_NE(b.err.find(c.message), std::string::npos) << c.src << b.err;
    }
}

TEST(Data, SourceLines) {
    // The last line without a line feed is assembled; CR LF ends a line;
    // Ctrl-Z ends the file; the start-up macro does not shift line numbers.
    RunResult r = assemble(" .data\r\n .byte 1\r\n .byte 2");
    ASSERT_EQ(r.status, 0) << r.err;
    // The two trailing zeros are the fill to a multiple of four, not data from the source.
    EXPECT_EQ(Elf(r.object).section(".data")->data, (std::vector<uint8_t>{1, 2, 0, 0}));
    RunResult z = assemble(" .data\n .byte 1\x1a\n .byte 2\n");
    EXPECT_EQ(Elf(z.object).section(".data")->data, (std::vector<uint8_t>{1, 0, 0, 0}));
    RunResult l = assemble(" nop\n nop 1\n");
    EXPECT_NE(l.err.find("t.s 2: expected end of line"), std::string::npos) << l.err;
    // The start-up macro is there in every source.
    RunResult i = assemble(" .data\n .initr7 lab, lab, 3\nlab: .byte 0\n");
    // .initr7 is not defined in this source, so a clean run shows that the start-up macro supplied
    // it. Its two entries have the same types, 27 and 29, that %page and %text give in
    // BigEndianAndRelocations.
    ASSERT_EQ(i.status, 0) << i.err;
    std::vector<Reloc> rl = Elf(i.object).relocs(".rela.data");
    ASSERT_EQ(rl.size(), 2u);
    EXPECT_EQ(rl[0].type, 27u);
    EXPECT_EQ(rl[1].type, 29u);
    // A statement of more than 2032 token bytes is dropped and counted.
    std::string big = " .byte 0";
    // Makes one statement of 301 items, whose values and commas all count towards the limit.
    for (int k = 0; k < 300; k++)
        big += ",0";
    RunResult t = assemble(big + "\n nop\n");
    EXPECT_EQ(t.status, 1);
    EXPECT_NE(t.err.find("t.s 1: statement too complicated"), std::string::npos);
}

} // namespace

namespace {

// Floating data: IEEE singles and doubles, fractions, integers in float
// directives, and the byte order of -b.
TEST(Data, FloatingItems) {
    // Numbers in float directives are read as floating literals; an equate
    // keeps its integer value.
    const char *src = "n       = -2\n"
                      "m       = 7\n"
                      "        .data\n"
                      "        .float  1.5, n\n"
                      "        .single 0.1\n"
                      "        .double 0.1\n"
                      "        .double m\n"
                      "        .fract16 0.5, -0.5, 1.0\n"
                      "        .fract32 0.25, -3.0\n"
                      "        .word   0f2.5\n";
    for (bool big : {false, true}) {
        RunResult r = assemble(src, big ? std::vector<std::string>{"-b"} : std::vector<std::string>{});
        ASSERT_EQ(r.status, 0) << r.err;
        Bytes x;
        x.big = big;
        x.u32(0x3FC00000u).u32(uint32_t(-2));  // an integer item stays an integer
        // 0.1 has no exact binary form, so the last digit shows the rounding to nearest: ...CCCD
        // for the single and ...999A for the double.
        x.u32(0x3DCCCCCDu);
        // u32() orders bytes within a word only, so the order of the two halves of a double is
        // chosen here: low half first, or high half first with -b.
        if (big)
            x.u32(0x3FB99999u).u32(0x9999999Au);
        else
            x.u32(0x9999999Au).u32(0x3FB99999u);
        // m is an integer equate, so .double stores it as a 64-bit integer 7 and not as the
        // floating value 7.0.
        if (big)
            x.u32(0).u32(7);
        else
            x.u32(7).u32(0);
        // Fractions are scaled by 2 to the 15th: 0.5 becomes 0x4000 and -0.5 becomes 0xC000. 1.0
        // would need 0x8000, which is out of range, so it is held at the maximum 0x7FFF.
        x.u16(0x4000).u16(0xC000).u16(0x7FFF);
        // Here the scale is 2 to the 31st, so 0.25 is 0x20000000, and -3.0 is held at the minimum
        // 0x80000000.
        x.u32(0x20000000u).u32(0x80000000u);
        // The 0f prefix lets .word take a floating literal, stored as the single 2.5.
        x.u32(0x40200000u);
        // The items come to 46 bytes, so two zeros complete the last word.
        x.pad4();
        Elf e(r.object);
        const Section *d = e.section(".data");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->data, x.b) << (big ? "-b" : "little-endian");
    }
}

} // namespace
