// Units of the target's writer, data output, register sets and frame totals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cg_support.h"
#include "drv.h"
#include "er.h"
#include "frame.h"
#include "inode.h"
#include "mm.h"
#include "regset.h"
#include "rgutil.h"
#include "t_regdef.h"
#include "tree.h"
#include "fnode.h"
#include "t_instr.h"
#include "t_out.h"

namespace {
// 1 when register n is in the class and no other assignable register is.
int rs_only_in_class(int n, int code) {
  // The bit is removed from a copy, so the class table itself stays unchanged.
  regset copy = rd_class_sets[code];
  if (!rs_test(&copy, n)) return 0;
  rs_reset(&copy, n);
  return rs_none_allocatable(&copy);
}


// Captures what the target writes to the assembly stream.
using cgt::Capture;

int warnings_502;
// The low ten bits of the code are the message number; the bits above are masked off before the
// comparison. Tests zero the counter themselves.
int count_502(int code, va_list) {
  if ((code & 0x3ff) == 502) ++warnings_502;
  return 1;
}

// Register numbers start at 1 for d0, so 3 prints as d2; 17 is a0, 33 is e0 and 41 is the pair
// a0/a1. A full OF_BITPOS field means that no bit number is written.
out_opnd reg(int r, uint32_t flags = 0) { return {OK_REG, 0, r, 0, OF_BITPOS | flags, nullptr}; }
// The default flag gives an immediate with '#'. After a memory operand the '#' is not written:
// con(8) behind [a2+] prints as a plain 8.
out_opnd con(int32_t v, uint32_t flags = OF_IMM) { return {OK_CONST, 0, v, 0, OF_BITPOS | flags, nullptr}; }

// The capture has to exist before the line is written. Operands missing from the list keep the
// state that oi_clear gave them.
std::string line_of(int mnemonic, std::initializer_list<out_opnd> ops, const char* comment = "") {
  Capture c;
  out_instr in;
  oi_clear(&in, mnemonic);
  int i = 0;
  for (const out_opnd& o : ops) in.op[i++] = o;
  em_instr_line(&in, comment);
  return c.text();
}

// Linear search by name over the 405 table entries; -1 when the name is not there.
int mnemonic(const char* name) {
  for (int i = 0; i < 405; ++i)
    if (std::string(gc_mnemonics[i]) == name) return i;
  return -1;
}

}  // namespace

TEST(Writer, InstructionLines) {
  // These two checks pin positions in the mnemonic table, because the lines below use bare
  // numbers. An entry inserted further up would shift them.
  EXPECT_EQ(mnemonic("mov"), 218);
  EXPECT_EQ(mnemonic("maddsums.h"), 201);
  EXPECT_EQ(line_of(218, {reg(3), con(5)}), "\tmov\td2,#5\n");
  // A mnemonic of ten characters runs past the tab stop, so a single space separates it from the
  // operands.
  EXPECT_EQ(line_of(201, {reg(35), reg(34)}), "\tmaddsums.h e4,e2\n");
  // ld.w d0,[a2]4 ; a following constant 0 disappears, except after +c
  EXPECT_EQ(line_of(162, {reg(1), {OK_INDIRECT, 0, 19, 0, OF_BITPOS, nullptr}, con(4, 0)}), "\tld.w\td0,[a2]4\n");
  EXPECT_EQ(line_of(162, {reg(1), {OK_INDIRECT, 0, 19, 0, OF_BITPOS, nullptr}, con(0)}), "\tld.w\td0,[a2]\n");
  EXPECT_EQ(line_of(162, {reg(1), {OK_CIRC, 0, 43, 0, OF_BITPOS, nullptr}, con(0)}), "\tld.w\td0,[a4/a5+c]0\n");
  // an auto-increment step: implied by a short form, written after a long one
  EXPECT_EQ(line_of(166, {reg(1), {OK_POSTINC, 0, 19, 0, OF_BITPOS, nullptr}, con(4)}), "\tld16.w\td0,[a2+]\n");
  EXPECT_EQ(line_of(162, {reg(1), {OK_POSTINC, 0, 19, 0, OF_BITPOS, nullptr}, con(8)}), "\tld.w\td0,[a2+]8\n");
  // halves of an extended register, register suffixes, hex constants
  EXPECT_EQ(line_of(218, {reg(35, OF_LOW), reg(35, OF_HIGH)}), "\tmov\td4,d5\n");  // e4
  // Suffix number 3 is written as ul. The constant 0 stays in the line because it follows a
  // register and not a memory operand.
  EXPECT_EQ(line_of(218, {reg(5), reg(4, 3u << OF_SUFFIX_SHIFT), con(0)}), "\tmov\td4,d3ul,#0\n");
  EXPECT_EQ(line_of(227, {reg(2), con(0x1235, OF_IMM | OF_HEX)}), "\tmovh\td1,#0x1235\n");
  EXPECT_EQ(line_of(170, {reg(18), {OK_STACK, 0, 12, 0, OF_BITPOS, nullptr}}), "\tlea\ta1,[sp]12\n");
  // The operand value is an index into the runtime helper names, the same 3 that rt_helper_name
  // takes further down.
  EXPECT_EQ(line_of(60, {{OK_HELPER, 0, 3, 0, OF_BITPOS, nullptr}}), "\tcallg\t__f_mul\n");
  out_opnd bit = reg(3);
  // The field has to be cleared first: reg() fills it with ones, and an OR with 5 alone would
  // change nothing.
  bit.flags = (bit.flags & ~OF_BITPOS) | 5;
  EXPECT_EQ(line_of(218, {bit}), "\tmov\td2:5\n");
  // A kind the writer does not know still yields a line, with the kind's number shown in place of
  // the operand.
  EXPECT_EQ(line_of(218, {{14, 0, 0, 0, OF_BITPOS, nullptr}}), "\tmov\t<14?>\n");
}

// Tabs are 8 wide. In the first case the operands start at column 16 and end at 21, so four tabs
// lead over 24, 32 and 40 to 48.
TEST(Writer, CommentColumn) {
  // after a short instruction the comment starts one tab stop after column 40
  EXPECT_EQ(line_of(218, {reg(3), con(5)}, "x"), "\tmov\td2,#5\t\t\t\t; x\n");
  // operands reaching column 45: the next tab stop after them
  std::string ops = line_of(218, {{OK_NUMBER, 0, 1000000000, 0, OF_BITPOS, nullptr},
                                  {OK_NUMBER, 0, 1000000000, 0, OF_BITPOS, nullptr},
                                  {OK_NUMBER, 0, 1000000000, 0, OF_BITPOS, nullptr}}, "x");
  // Three ten-digit numbers and two commas make 32 characters, which end at column 48; one tab
  // then puts the comment at 56.
  EXPECT_EQ(ops, "\tmov\t1000000000,1000000000,1000000000\t; x\n");
}

TEST(Writer, DefectLines) {
  Capture c;
  out_instr label, ret, ld;
  oi_clear(&label, MN_LABEL);
  label.op[0] = {OK_LABEL, 0, 7, 0, OF_BITPOS, nullptr};
  oi_clear(&ret, mnemonic("ret"));
  oi_clear(&ld, mnemonic("ld.w"));
  ld.op[0] = reg(1);
  ld.op[1] = {OK_INDIRECT, 0, 19, 0, OF_BITPOS, nullptr};
  ckvn_test_pragma("KV113_CPU11");  // ret among the first two instructions
  ckvn_test_pragma("KV112_COR4");   // memory loads after a label
  // Which ret counts as early depends on state kept between entries, so that state is restarted
  // before the first one.
  em_defect_reset();
  em_entry(&ret, "");
  em_entry(&label, "");
  em_entry(&ld, "");
  em_entry(&ret, "");  // third instruction: no nop
  em_entry(&ret, "");
  ckvn_test_pragma_reset();
  // The first ret gets its nop for standing at the start, the load gets one for following the
  // label, and the last two rets get none.
  EXPECT_EQ(c.text(), "\tnop\n\tret\n_7:\n\tnop\n\tld.w\td0,[a2]\n\tret\n\tret\n");
}

TEST(Writer, ExternGlobalAndHelperLists) {
  Capture c;
  em_module_reset();
  // The order of these calls is not the order of the output: zeta is noted first but declared
  // after circ. The second note of alpha adds no second line.
  em_note_extern(nullptr, "", "zeta", MS_CODE);
  em_note_extern(nullptr, "_", "12", MS_A0);
  em_note_extern(nullptr, "", "alpha", MS_NEAR);
  em_note_extern(nullptr, "", "alpha", MS_NEAR);
  // The circular qualifier changes the directive: circ is declared without the (DATA,ABS18) that
  // plain near alpha gets.
  em_note_extern(nullptr, "", "circ", MS_NEAR | MW_CIRC);
  em_note_small_data(0);
  // Helpers come out by number, not by order of use: 3 (__f_mul) precedes 20 (__d_add), and asking
  // twice for 20 declares it once.
  rt_helper_name(20);
  rt_helper_name(3);
  rt_helper_name(20);
  em_global_directives();
  // Also writes the helper declarations and clears their marks, which is why the separate call at
  // the end adds nothing.
  em_extern_directives();
  EXPECT_EQ(c.text(),
            "\t.extern\t_lc_gb_a0\n"
            "\t.extern\t(DATA,ABS18) alpha\n"
            "\t.extern\tcirc\n"
            "\t.extern\t(CODE) zeta\n"
            "\t.extern\t(DATA) _12\n"
            "\t.extern\t(CODE) __f_mul\n"
            "\t.extern\t(CODE) __d_add\n");
  const std::string once = c.text();
  rt_helper_externs();  // the marks were cleared: nothing more to declare
  EXPECT_EQ(c.text(), once);
}

TEST(Data, LinesSplitWithin59Characters) {
  Capture c;
  // Twelve values of four characters and eleven commas make exactly 59 characters, so they still
  // fit on one line.
  for (int i = 0; i < 12; ++i) data_byte(static_cast<uint32_t>(i));
  // A word needs another directive than the pending bytes, so it closes their line and opens its
  // own.
  data_word(0xdeadbeef);
  // The last line is held back in case more values can join it; without the flush it would be
  // missing from the captured text.
  data_flush();
  EXPECT_EQ(c.text(),
            "\t.byte\t0x00,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0a,0x0b\n"
            "\t.word\t0xdeadbeef\n");
}

TEST(Data, LineOfThirteenBytesSplits) {
  Capture d;
  // The thirteenth byte would take the line from 59 to 64 characters, so it starts a new one.
  for (int i = 0; i < 13; ++i) data_byte(static_cast<uint32_t>(i));
  data_flush();
  EXPECT_EQ(d.text(),
            "\t.byte\t0x00,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0a,0x0b\n"
            "\t.byte\t0x0c\n");
}

TEST(Data, StringsAndImages) {
  Capture c;
  // The argument is source text with its escapes still in it: the octal escape becomes 0x0a.
  // Quotes and control characters leave the .ascii string as .byte values, and a closing zero is
  // added.
  data_string("a\"b\\012");
  // Sixteen digits make two words with the low one first, so 1.0 as a double is written as
  // 0x00000000,0x3ff00000.
  data_hex_words("3ff0000000000000");
  data_flush();
  EXPECT_EQ(c.text(),
            "\t.ascii\t\"a\"\n\t.byte\t0x22\n\t.ascii\t\"b\"\n\t.byte\t0x0a,0x00\n"
            "\t.word\t0x00000000,0x3ff00000\n");
}

TEST(Data, FixedPointImages) {
  struct Case {
    // The image is the IEEE bit pattern in hex, eight digits for single and sixteen for double
    // precision. Format 0 gives 64 bits, 1 gives 32 and 2 gives 16.
    const char* image;
    int format;
    // Compared as text, so letter case counts, including the mixed case of the saturated 64-bit
    // value.
    const char* digits;
    // Number of 502 messages expected. The range is that of two's complement: 1.0 saturates with a
    // warning, while -1.0 is exactly 80000000.
    int warns;
  } cases[] = {
      {"3f800000", 1, "7FFFFFFF", 1},           // 1.0 _fract saturates
      {"bf800000", 1, "80000000", 0},           // -1.0 fits exactly
      {"3f000000", 1, "40000000", 0},           // 0.5
      {"3fe0000000000000", 2, "4000", 0},       // 0.5 _sfract
      {"bfd0000000000000", 1, "E0000000", 0},   // -0.25
      {"00000000", 1, "00000000", 0},
      {"3ff8000000000000", 0, "0000600000000000", 0},  // 1.5 _accum: binary point at bit 46
      {"40f0000000000000", 0, "4000000000000000", 0},  // 65536 fits: 17 integer bits
      {"4100000000000000", 0, "7FFFFFFFFFFFffff", 1},  // 131072 saturates
      {"c100000000000000", 0, "8000000000000000", 0},  // -131072 fits
  };
  ckvn_test_setup();
  er_listener = count_502;
  for (const Case& k : cases) {
    // Zeroed for each case, so that a warning is charged to the image that caused it.
    warnings_502 = 0;
    EXPECT_EQ(fcon_to_fixed(k.image, k.format), k.digits) << k.image;
    EXPECT_EQ(warnings_502, k.warns) << k.image;
  }
  er_listener = nullptr;
}

TEST(Data, AlignmentCountsBytes) {
  Capture c;
  tsect_init("m");
  data_begin_object(TS_DATA, 0, 0);
  data_align(8);  // fresh section: count 0, but an 8-alignment is written once
  // Nothing is written here, because the position is already a multiple of 8.
  data_align(8);
  // One byte moves the count to 1, so the following 2-alignment has to be written.
  data_byte(1);
  data_align(2);
  // Closing the module pads the open section to 4, which gives the last .align of the expected
  // text.
  data_close_module();
  tsect_free();
  EXPECT_EQ(c.text(),
            "\t.sdecl\t\"data.m\",DATA,INIT,ABS18\n\t.sect\t\"data.m\"\n\t.align\t4\n"
            "\t.align\t8\n\t.byte\t0x01\n\t.align\t2\n\t.align\t4\n");
}

TEST(Sections, NamesSwitchesAndParts) {
  Capture c;
  tsect_init("m");
  tsect_switch(TS_CODE, 0, 0);
  // A switch to the section already open writes nothing.
  tsect_switch(TS_CODE, 0, 0);
  tsect_switch(TS_DATA, 0, 0);
  // The code section was declared before, so returning to it takes a .sect line without .sdecl or
  // .align.
  tsect_switch(TS_CODE, 0, 0);
  // Writes nothing by itself; the next switch to this kind opens a new section, data.m.1.
  tsect_next_part(TS_DATA, 0);
  tsect_switch(TS_DATA, 0, 0);
  // For absolute sections the third argument is the address. 0xd0001000 lies in the first 16 KB of
  // its segment, which 18-bit absolute addressing reaches, hence ABS18; 0xd0008000 does not.
  // Repeating the same address writes nothing.
  tsect_switch(TS_ABSBSS, 0, 0xD0001000);
  tsect_switch(TS_ABSBSS, 0, 0xD0001000);
  tsect_switch(TS_ABSBSS, 0, 0xD0008000);
  tsect_switch(TS_A0DATA, 0, 0);
  // Here the third argument is the vector number, written with two digits. The section gets no
  // .align line.
  tsect_switch(TS_INTVEC, 0, 5);
  // While a vector section is open, a request for code writes no directive, so the code stays in
  // the vector. The switch with -1 is silent as well.
  tsect_switch(TS_CODE, 0, 0);
  tsect_switch(TS_INTVEC, 0, -1);
  tsect_free();
  EXPECT_EQ(c.text(),
            "\t.sdecl\t\"code.m\",CODE\n\t.sect\t\"code.m\"\n\t.align\t4\n"
            "\t.sdecl\t\"data.m\",DATA,INIT,ABS18\n\t.sect\t\"data.m\"\n\t.align\t4\n"
            "\t.sect\t\"code.m\"\n"
            "\t.sdecl\t\"data.m.1\",DATA,INIT,ABS18\n\t.sect\t\"data.m.1\"\n\t.align\t4\n"
            "\t.org\t0xd0001000,DATA,CLEAR,ABS18\n"
            "\t.org\t0xd0008000,DATA,CLEAR\n"
            "\t.sdecl\t\"a0data@a0\",DATA,INIT,JOIN\n\t.sect\t\"a0data@a0\"\n\t.align\t4\n"
            "\t.sdecl\t\"intvec.05\",CODE\n\t.sect\t\"intvec.05\"\n");
}

TEST(RegisterSets, Operations) {
  regset a{}, b{};
  rs_set(&a, 63);
  EXPECT_EQ(rs_test(&a, 63), 1);
  // Register n is bit n % 8 of byte n / 8, so 63 is the top bit of byte 7.
  EXPECT_EQ(a.b[7], 0x80);
  rs_reset(&a, 63);
  EXPECT_EQ(rs_test(&a, 63), 0);
  rs_set(&a, 3);
  rs_set(&a, 40);
  rs_set(&b, 40);
  EXPECT_EQ(rs_intersects(&a, &b), 1);
  regset c;
  // First set without the second: {3,40} minus {40} leaves {3}.
  rs_andnot(&c, &a, &b);
  EXPECT_EQ(rs_test(&c, 3), 1);
  EXPECT_EQ(rs_test(&c, 40), 0);
  // The destination may also be an operand, which this call and the next rely on.
  rs_or(&c, &c, &b);
  EXPECT_EQ(rs_test(&c, 40), 1);
  rs_and(&c, &c, &b);
  EXPECT_EQ(rs_test(&c, 3), 0);
  // With the same set in all three places the result has to be empty, as the byte comparison below
  // confirms.
  rs_andnot(&a, &a, &a);
  regset empty{};
  EXPECT_EQ(rs_intersects(&a, &a), 0);
  EXPECT_EQ(std::memcmp(&a, &empty, sizeof a), 0);
}

TEST(RegisterSets, AllocatableAndClasses) {
  // Both tables are global and read by other tests, so they are saved here and put back at the
  // end.
  regset saved = rs_allocatable;
  regset saved_class = rd_class_sets[70];
  rs_clear(&rs_allocatable);
  for (int n = 1; n <= 60; ++n) rs_set(&rs_allocatable, n);
  regset s{};
  rs_set(&s, 61);
  // Numbers 0 and 61 lie outside the 1 to 60 just made allocatable, so a set holding just these
  // counts as empty.
  rs_set(&s, 0);
  EXPECT_EQ(rs_none_allocatable(&s), 1);
  rs_set(&s, 60);
  EXPECT_EQ(rs_none_allocatable(&s), 0);
  rs_clear(&rd_class_sets[70]);
  rs_set(&rd_class_sets[70], 5);
  // 61 is in the class but not allocatable, so 5 is still the sole usable member until 6 joins
  // below.
  rs_set(&rd_class_sets[70], 61);
  EXPECT_EQ(rs_in_class(5, 70), 1);
  EXPECT_EQ(rs_only_in_class(5, 70), 1);
  EXPECT_EQ(rs_only_in_class(6, 70), 0);
  rs_set(&rd_class_sets[70], 6);
  EXPECT_EQ(rs_only_in_class(5, 70), 0);
  rs_allocatable = saved;
  rd_class_sets[70] = saved_class;
}

TEST(Frame, Totals) {
  int saved = tif_stack_align;
  tif_stack_align = 8;
  frame_reset();
  // Each size is rounded up to the alignment of 8, and the result is the offset of the last byte
  // taken: 1 takes 8 and gives 7, 4 gives 15, and 12 takes 16 and gives 31.
  EXPECT_EQ(frame_alloc_local(1), 7);
  EXPECT_EQ(frame_alloc_local(4), 15);
  EXPECT_EQ(frame_alloc_local(12), 31);
  EXPECT_EQ(frame_locals_size(), 32);
  // Size 0 takes no space and returns the same offset again.
  EXPECT_EQ(frame_alloc_local(0), 31);
  EXPECT_EQ(frame_locals_size(), 32);
  EXPECT_EQ(frame_set_local_base(), 32);
  tif_stack_align = 4;
  // Temporaries count downwards, and the result is the position before the new one is taken. With
  // alignment 4, 6 takes 8 and moves -1 to -9; 2 takes 4 and moves it to -13.
  EXPECT_EQ(frame_alloc_temp(6), -1);
  EXPECT_EQ(frame_alloc_temp(2), -9);
  EXPECT_EQ(frame_alloc_temp(0), -13);
  // Argument bytes add up without rounding: 3, then 3 + 5 = 8.
  EXPECT_EQ(frame_arg_area(3), 3);
  EXPECT_EQ(frame_arg_area(5), 8);
  frame_add_saved(16);
  // One less than the 16 saved bytes; with nothing saved it is 0 and not -1, as checked after the
  // reset.
  EXPECT_EQ(frame_saved_adjust(), 15);
  frame_reset();
  EXPECT_EQ(frame_saved_adjust(), 0);
  // Returns the offset at which the argument starts, so the first is at 0 and the next at 8.
  EXPECT_EQ(frame_arg_build(8), 0);
  EXPECT_EQ(frame_arg_build(4), 8);
  EXPECT_EQ(frame_local_base(), 0);
  tif_stack_align = saved;
}


TEST(Registers, ClassesAndSizes) {
  EXPECT_EQ(rd_type_class(BT_INT | TW_SHORT | TW_UNSIGNED | TW_CONST | TW_VOLATILE), 3);
  EXPECT_EQ(rd_type_class(BT_CHAR | TW_SIGNED), 0);
  EXPECT_EQ(rd_type_class(BT_FRACT | TW_LONG), 12);
  EXPECT_EQ(rd_pointer_class(MS_NEAR | MW_CIRC), 14);
  // Has to run before the class and size sets are read.
  rg_init_registers();
  // 'Z' holds the pseudo registers 52 to 60 but not 61
  EXPECT_EQ(rs_test(&rd_class_sets['Z'], 52), 1);
  EXPECT_EQ(rs_test(&rd_class_sets['Z'], 60), 1);
  EXPECT_EQ(rs_test(&rd_class_sets['Z'], 61), 0);
  // The table is indexed by register number as well as by class letter: the entry for a4 contains
  // a4 itself.
  EXPECT_EQ(rs_test(&rd_class_sets[RD_A0 + 4], RD_A0 + 4), 1);
  // 32-bit values: data and address registers and cond, but never sp's a10
  regset* s32 = &rg_size_first[5][0];
  EXPECT_EQ(rs_test(s32, RD_D0 + 15), 1);
  EXPECT_EQ(rs_test(s32, RD_COND), 1);
  EXPECT_EQ(rs_test(&rg_size_second[5][0], RD_COND), 0);
  EXPECT_EQ(rs_test(s32, RD_A10), 0);
  EXPECT_EQ(rs_test(s32, RD_MEM), 1);
  EXPECT_EQ(rs_test(&rg_size_second[5][1], RD_MEM), 0);
  // callee-saved protocols: d8-d14 (not d15) saved by protocol 0
  EXPECT_EQ(rg_protocol_count, 2);
  EXPECT_EQ(rs_test(&rg_call_clobbers_set[0], RD_D0 + 8), 0);
  EXPECT_EQ(rs_test(&rg_call_clobbers_set[0], RD_D0 + 15), 1);
  // Protocol 1 is the other way round: d3 survives a call and d8 does not.
  EXPECT_EQ(rs_test(&rg_call_clobbers_set[1], RD_D0 + 3), 0);
  EXPECT_EQ(rs_test(&rg_call_clobbers_set[1], RD_D0 + 8), 1);
}

TEST(Registers, ParentsAndAncestors) {
  rg_init_registers();
  EXPECT_NE(rg_reg_parent(RD_A10, 0), 0);
  EXPECT_NE(rg_reg_parent(RD_A10, 1), 0);
  // Parents are numbered from 0, and an index past the last one gives 0. So a10 has two parents
  // and d8 has one.
  EXPECT_EQ(rg_reg_parent(RD_A10, 2), 0);
  EXPECT_NE(rg_reg_parent(RD_D0, 1), 0);
  // Pairs are numbered by half their low register, so d8 belongs to e8, which is RD_E0 + 4.
  EXPECT_EQ(rg_reg_parent(RD_D0 + 8, 0), RD_E0 + 4);
  EXPECT_EQ(rg_reg_parent(RD_D0 + 8, 1), 0);
  EXPECT_EQ(rg_reg_parent(RD_D0, 9), 0);
  regset e2{}, lower{}, a2{};
  rs_set(&e2, RD_E0 + 1);
  rs_set(&lower, RD_LOWER);
  rs_set(&a2, RD_A0 + 2);
  // The result is the enclosing register that lies in the given set: the pair e2 or the lower
  // context, depending on the set. Nothing in the last set contains d2, which gives 0.
  EXPECT_EQ(rg_reg_ancestor(RD_D0 + 2, &e2), RD_E0 + 1);
  EXPECT_EQ(rg_reg_ancestor(RD_D0 + 2, &lower), RD_LOWER);
  EXPECT_EQ(rg_reg_ancestor(RD_D0 + 2, &a2), 0);
}

TEST(Registers, UsedRegisterWalkSplitsAndReplays) {
  rg_init_registers();
  // e4 used, asked over the lower context: e4 splits into d4 and d5
  rs_set(&rg_used_regs, RD_E0 + 2);
  // d9 lies outside the lower context, so it adds nothing to the answers.
  rs_set(&rg_used_regs, RD_D0 + 9);
  regset visited{};
  std::vector<int> first, second;
  // Register numbers start at 1, so 0 can end the walk. The visited set carries the progress
  // between calls and has to start empty.
  for (int r; (r = rg_next_used_reg(&visited, &rd_class_sets[RD_LOWER])) != 0;) first.push_back(r);
  regset v2{};
  for (int r; (r = rg_next_used_reg(&v2, &rd_class_sets[RD_LOWER])) != 0;) second.push_back(r);
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(first.size(), 1u);  // d4 and d5 both lie in lower: one answer
  EXPECT_EQ(first[0], RD_LOWER);
  std::vector<int> reversed(first.rbegin(), first.rend());
  // The second walk replays what the first recorded, last entry first.
  EXPECT_EQ(second, reversed);
  // a recording walk again afterwards: nothing left to record
  regset v3{};
  EXPECT_EQ(rg_next_used_reg(&v3, nullptr), 0);
}

TEST(Registers, PseudoRegisterInCalleeProtocolIsInternal) {
  ckvn_test_setup();
  auto saved = rg_callee_saved_cb;
  // A callee cannot preserve the memory pseudo register, so a hook that claims it has to end the
  // run.
  rg_callee_saved_cb = [](regset* s, int) {
    rs_set(s, RD_MEM);
    return 0;
  };
  EXPECT_THROW(rg_init_registers(), CkvnExit);
  // Reached even if the check fails, since EXPECT_THROW does not leave the test; otherwise later
  // tests would call the lambda.
  rg_callee_saved_cb = saved;
}

TEST(WorkRegisters, CountsAndSharing) {
  ckvn_test_setup();
  workreg* w = nullptr;
  wreg_new(&w);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->wr_refs, 1);
  wreg_ref(w);
  wreg_ref(w);
  workreg src{};
  src.wr_bits = 32;
  // Deliberately different from the target's count, so that a copied count would show.
  src.wr_refs = 9;
  wreg_copy(w, &src);  // keeps its own count
  EXPECT_EQ(w->wr_refs, 3);
  EXPECT_EQ(w->wr_bits, 32);
  workreg* cell = nullptr;
  // Storing the pointer in a cell takes a share of its own, which raises the count from 3 to 4.
  wreg_assign(&cell, w);
  EXPECT_EQ(w->wr_refs, 4);
  wreg_assign(&cell, w);  // the same register again stays counted once
  EXPECT_EQ(w->wr_refs, 4);
  // With no receiver this simply gives up one share: 4 becomes 3.
  wreg_hand_over(nullptr, w);
  EXPECT_EQ(w->wr_refs, 3);

  sn_slot *a = nullptr, *b = nullptr;
  slot_new(&a);
  slot_new(&b);
  a->ss_flags = 0x14;
  a->ss_reg_in = 5;
  wreg_assign(&a->ss_wreg, w);
  // The copy shares the work register instead of duplicating it. Slot a raised the count to 4, and
  // b now makes it 5.
  slot_copy(b, a);
  EXPECT_EQ(b->ss_wreg, w);
  EXPECT_EQ(b->ss_flags, 0x14);
  EXPECT_EQ(b->ss_reg_in, 5);
  EXPECT_EQ(w->wr_refs, 5);
  // Drops the slot's share and clears the caller's pointer, which is what makes the second call
  // harmless.
  slot_free(&a);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(w->wr_refs, 4);
  slot_free(&a);  // an empty cell: nothing
  workreg* last = nullptr;
  wreg_new(&last);
  wreg_hand_over(nullptr, last);  // count 1: freed (seen by the sanitizer build)
  slot_free(&b);
  mm_reset_pool(MM_FUNCTION);
}

namespace {
// A file-scope definition of the given type made by hand.
SYMENT* object(const char* name, uint32_t tw, uint32_t decl, uint32_t mem, int32_t count = 0) {
  SYMENT* s = sy_lookup(name);
  sy_store_kind(s, SK_IDENT);
  s->se_class = SC_EXTERN | SC_DEFINED;
  sy_store_level(s, 0);
  s->se_type = TDESC{tw, mem, 0, decl};
  ty_set_class(&s->se_type, 0, mem);
  // Arrays also need a declarator tree, an array node with the element count above an identifier
  // node. Scalars and pointers are described by the type alone.
  if (decl == DL_ARRAY) {
    DNODE* id = dn_new(DK_IDENT, nullptr, nullptr);
    id->d_value.sym = s;
    DNODE* arr = dn_new(DK_ARRAY, id, nullptr);
    arr->d_value.count = count;
    arr->d_type = s->se_type;
    s->se_decl = arr;
  }
  return s;
}

TNODE* icon(int32_t v) { return ex_new_const(v, 0, BT_INT); }
}  // namespace

TEST(Data, InitialisedObjects) {
  Capture c;
  sy_clear_table();
  // The module name without its extension becomes the suffix of the section names, as in data.m.
  tif_module_begin("m.c");
  SYMENT* a = object("a", BT_INT, DL_ARRAY, MS_NEAR, 3);
  for (int i = 0; i < 3; ++i) tif_init_item(icon(i + 1), a, a, i);
  tif_init_end(a, nullptr);
  // Const and far together select the ROM section; -2 is written as the 16-bit value 0xfffe.
  SYMENT* h = object("h", BT_INT | TW_SHORT | TW_CONST, 0, MS_FAR);
  tif_init_item(icon(-2), h, h, 0);
  tif_init_end(h, nullptr);
  SYMENT* p = object("p", BT_INT, DL_PTR, MS_NEAR);
  // The address of a plus a constant is left to the assembler as a+8; the 8 is a byte offset and
  // is not scaled by the element size.
  TNODE* addr = ex_new_node(tPLUS, ex_new_node(tADDR, ex_new_ident(a), nullptr), icon(8));
  tif_init_item(addr, p, p, 0);
  tif_init_end(p, nullptr);
  SYMENT* bad = object("bad", BT_INT, 0, MS_NEAR);
  er_listener = count_502;  // keeps the run going; E175 is only counted as a message
  // An unfolded product is not accepted as an initial value, although both operands are constants.
  tif_init_item(ex_new_node(tMUL, icon(2), icon(3)), bad, bad, 0);
  er_listener = nullptr;
  tif_init_end(bad, nullptr);
  // Writes out the pending line, so the text must not be taken before this call.
  data_close_module();
  std::string t = c.text();
  EXPECT_NE(t.find("\t.sdecl\t\"data.m\",DATA,INIT,ABS18\n\t.sect\t\"data.m\"\n\t.align\t4\n"
                   "a:\t.word\t0x00000001,0x00000002,0x00000003\n"),
            std::string::npos) << t;
  EXPECT_NE(t.find("\t.sdecl\t\"farrom.m\",ROMDATA\n\t.sect\t\"farrom.m\"\n\t.align\t4\nh:\t.half\t0xfffe\n"),
            std::string::npos) << t;
  EXPECT_NE(t.find("p:\t.word\ta+8\n"), std::string::npos) << t;
  EXPECT_NE(t.find("\nbad:"), std::string::npos) << t;  // the label stays, no value follows
  sy_clear_table();
}

namespace {
// Makes a name node for a local int variable at level 2. The symbol is looked up by name, so equal
// names share one symbol.
TNODE* leaf(const char* name, uint32_t tw = BT_INT) {
  SYMENT* s = sy_lookup(name);
  sy_store_kind(s, SK_IDENT);
  s->se_class = SC_AUTO;
  sy_store_level(s, 2);
  s->se_type = TDESC{tw, 0, 0, 0};
  ty_set_class(&s->se_type, 0, 0);
  TNODE* n = ex_new_node(tNAME, nullptr, nullptr);
  n->t_value.sym = s;
  n->t_type = s->se_type;
  return n;
}
// The result type is set by hand and does not follow from the operands: int unless the caller says
// otherwise.
TNODE* binary(int op, TNODE* l, TNODE* r, uint32_t tw = BT_INT) {
  TNODE* n = ex_new_node(op, l, r);
  n->t_type = TDESC{tw, 0, 0, 0};
  ty_set_class(&n->t_type, 0, 0);
  return n;
}
// Wraps a tree in an otherwise zeroed flow node of kind 'e', the form in which the passes below
// take it.
FNODE statement(TNODE* t) {
  FNODE f{};
  f.f_op = 'e';
  f.f_tree.tree = t;
  return f;
}
}  // namespace

TEST(PrePasses, RegisterNeedAndTruthValues) {
  ckvn_test_setup();
  FNODE f1 = statement(binary(tPLUS, leaf("b"), leaf("c")));
  EXPECT_EQ(tif_label_tree(&f1), 1);
  FNODE f2 = statement(binary(tPLUS, binary(tMUL, leaf("a"), leaf("b")), binary(tMUL, leaf("c"), leaf("d"))));
  // Each product needs one register, and the first result must be held while the second is
  // computed: 1 + 1 = 2.
  EXPECT_EQ(tif_label_tree(&f2), 2);
  TNODE* less = binary(tLT, leaf("x"), leaf("y"));
  TNODE* both = binary(tANDAND, leaf("x"), less);
  FNODE f3 = statement(both);
  // Called for its side effect: the tree is rewritten in place.
  tif_label_tree(&f3);
  // The plain operand x is wrapped in two NOTs, which turn it into 0 or 1. The comparison already
  // yields such a value, so that node stays as it was. ASSERTs guard the pointer steps that
  // follow.
  ASSERT_EQ(both->t_left->t_op, tNOT);
  ASSERT_EQ(both->t_left->t_left->t_op, tNOT);
  EXPECT_EQ(both->t_left->t_left->t_left->t_op, tNAME);
  EXPECT_EQ(both->t_right, less);
  sy_clear_table();
}

TEST(PrePasses, ConversionsAndHints) {
  ckvn_test_setup();
  uint32_t saved = drv_o_word;
  TNODE* mul = binary(tMUL, leaf("i"), ex_new_const(8, 0, BT_INT));
  FNODE f1 = statement(mul);
  drv_o_word = O_C;
  tif_convert_tree(&f1);
  // The node itself is changed, so the old pointer now shows the shift: times 8 becomes a shift by
  // 3.
  EXPECT_EQ(mul->t_op, tSHL);
  // The shift count may sit below a conversion node, so the value is taken one level down if there
  // is one.
  EXPECT_EQ(mul->t_right->t_left ? mul->t_right->t_left->t_value.ival : mul->t_right->t_value.ival, 3);
  struct Case {
    int32_t value;
    bool hint;
  } cases[] = {{600, false}, {300, true}, {-1, false}};
  // 300 fits the nine bits 0 to 511 of an unsigned compare immediate, 600 does not, and -1 is
  // 0xffffffff when taken as unsigned.
  for (const Case& k : cases) {
    TNODE* con = ex_new_const(k.value, 0, BT_INT | TW_UNSIGNED);
    TNODE* cmp = binary(tLT, leaf("u", BT_INT | TW_UNSIGNED), con);
    FNODE f = statement(cmp);
    tif_convert_tree(&f);
    TNODE* c = cmp->t_right;
    while (c->t_op == tCONV) c = c->t_left;
    EXPECT_EQ((c->t_flags & 0x8) != 0, k.hint) << k.value;
  }
  drv_o_word = 0;
  TNODE* plain = binary(tPLUS, leaf("b"), leaf("c"));
  FNODE f2 = statement(plain);
  tif_convert_tree(&f2);
  // The mask picks out the flag bits under test. With no options set, the sum and its left operand
  // both end up with 0x2.
  EXPECT_EQ(plain->t_flags & 0x30f, 0x2u);
  EXPECT_EQ(plain->t_left->t_flags & 0x30f, 0x2u);
  drv_o_word = saved;
  sy_clear_table();
}

namespace {
// A node whose result slot 1 and operand slots 2 and 3 sit in the given registers.
snode* node_with(int res, int op1, int op2) {
  // Four slots for three operands: slot 0 is left unmade and the first entry of regs is just
  // padding.
  snode* n = sn_new(4);
  int regs[] = {0, res, op1, op2};
  for (unsigned i = 1; i < 4; ++i) {
    sn_make(n, i);
    sn_rec(n, i)->ss_reg_in = static_cast<uint8_t>(regs[i]);
    sn_rec(n, i)->ss_reg_out = static_cast<uint8_t>(regs[i]);
  }
  n->sn_res = 1;
  n->sn_op1 = 2;
  n->sn_op2 = 3;
  return n;
}
int internal_checks;
// Counts internal errors. With this listener installed the run goes on after one instead of ending
// in CkvnExit.
int count_internal(int code, va_list) {
  if (code & ER_INTERNAL) ++internal_checks;
  return 1;
}
}  // namespace

TEST(Builder, FormatsAndConstants) {
  Capture c;
  // The builder's output as built, without the optimising pipeline.
  gc_sink = [](const out_instr* in, int, snode*) {
    em_entry(in, "");
    return 0;
  };
  snode* n = node_with(RD_D0 + 4, RD_D0 + 2, RD_D0 + 3);
  // The letters are worked through from left to right and draw on the extra arguments in that
  // order: R takes d5, M the suffix 3 for the operand before it, and C the constant 0. The digits
  // 1 and 2 name operand slots of the node.
  gc_instr(n, 218, "R12MC", RD_D0 + 5, 3, 0);
  // An operand marked by ';' is left out of the written line, so just d2 remains.
  gc_instr(n, 218, ";r1");
  internal_checks = 0;
  er_listener = count_internal;
  // The unknown letter Q is reported once and skipped; the line still comes out as d4,d2.
  gc_instr(n, 218, "rQ1");
  er_listener = nullptr;
  EXPECT_EQ(internal_checks, 1);
  // lea sign-extends the low half, and 0x8000 counts as -32768. The high half is therefore raised
  // by one: 0x12350000 - 0x8000 = 0x12348000.
  gc_load_const(nullptr, RD_A0 + 2, 0x12348000);
  gc_load_const(nullptr, RD_A0 + 2, 7);
  gc_load_const(nullptr, RD_A0 + 2, 0x3000);
  // With a node the second argument is a slot number; with a null node, as above, it is the
  // register itself.
  snode* d15 = node_with(RD_D0 + 15, 0, 0);
  snode* d2 = node_with(RD_D0 + 2, 0, 0);
  // The short move with an 8-bit constant exists just for d15, so the same 200 takes the long form
  // in d2.
  gc_load_const(d15, 1, 200);
  gc_load_const(d2, 1, 200);
  // 40000 is above 32767, the limit of the sign-extending mov, so the zero-extending mov.u is
  // used. A value with an empty low half needs just movh, and a general one takes mov.u followed
  // by addih.
  gc_load_const(d2, 1, 40000);
  gc_load_const(d2, 1, 0x00010000);
  gc_load_const(d2, 1, 0x12345678);
  gc_load_const(d2, 1, -3);
  EXPECT_EQ(c.text(),
            "\tmov\td5,d2,d3ul,#0\n"
            "\tmov\td2\n"
            "\tmov\td4,d2\n"
            "\tmovh.a\ta2,#0x1235\n\tlea\ta2,[a2]0xffff8000\n"
            "\tmov16.a\ta2,#7\n"
            "\tlea\ta2,12288\n"
            "\tmov16\td15,#200\n"
            "\tmov\td2,#200\n"
            "\tmov.u\td2,#40000\n"
            "\tmovh\td2,#0x1\n"
            "\tmov.u\td2,#0x5678\n\taddih\td2,d2,#0x1234\n"
            "\tmov16\td2,#-3\n");
  gc_sink = nullptr;
  // -1 means that the value is not a power of two, zero included.
  EXPECT_EQ(gc_log2(0), -1);
  EXPECT_EQ(gc_log2(6), -1);
  EXPECT_EQ(gc_log2(64), 6);
  // A negative value comes back unchanged, even for an unsigned type. Positive ones are cut to the
  // width without sign extension: 0x1ff becomes 0xff and 0x18000 becomes 0x8000.
  EXPECT_EQ(gc_const_for_type(-1, BT_CHAR | TW_UNSIGNED), -1);
  EXPECT_EQ(gc_const_for_type(0x1ff, BT_CHAR), 0xff);
  EXPECT_EQ(gc_const_for_type(0x18000, BT_INT | TW_SHORT), 0x8000);
  // Pair n covers registers 2n and 2n + 1: the low half of pair 2 is d4, and the high half of
  // address pair 1 is a3.
  EXPECT_EQ(gc_pair_low(RD_E0 + 2), RD_D0 + 4);
  EXPECT_EQ(gc_pair_high(RD_P0 + 1), RD_A0 + 3);
  mm_reset_pool(MM_FUNCTION);
}
