// The pattern lists and emitters, driven with hand-made instruction nodes.
#include <gtest/gtest.h>

#include <functional>

#include "cg_support.h"
#include "er.h"
#include "fnode.h"
#include "opt.h"

using namespace cgt;

namespace {

// The pointer type goes on the name node alone: var has already given the symbol plain int, and
// typed replaces just the node's t_type.
TNODE* ptr(const char* name) { return typed(var(name), BT_INT, DL_PTR); }

// The message number count_messages looks for. A test sets it and zeroes counted before the code
// that should report, and puts er_listener back to null afterwards.
int counted_code;
int counted;
// Compares the low ten bits of the code, so numbers up to 1023 are matched whatever the higher
// bits hold. Other messages pass uncounted.
int count_messages(int code, va_list) {
  if ((code & 0x3ff) == counted_code) ++counted;
  return 1;
}

// One node and the text its emitter must write. The node comes from a function because run has to
// set up a new Capture first, and because a builder may switch on tgt_fpu or drv_o_word for its
// own case.
struct Case {
  const char* what;
  std::function<snode*()> build;
  const char* expect;  // null: no row applies
};

void run(const std::vector<Case>& cases) {
  for (const Case& k : cases) {
    // Builders turn these on for single cases, so they go back to zero before each one; otherwise
    // a case for the floating-point unit could change the row chosen for a later helper case.
    tgt_fpu = 0;
    drv_o_word = 0;
    // Has to come before k.build(): the constructor clears the symbol table and resets the
    // registers, so a node built earlier would hold names from the old table.
    Capture c;
    snode* n = k.build();
    bool ok = emit(n);
    if (!k.expect) {
      // A null expectation means that choose returned 255, having found no list or passed the row
      // marked RF_LAST without a match.
      EXPECT_FALSE(ok) << k.what;
      continue;
    }
    EXPECT_TRUE(ok) << k.what;
    // take flushes what is still pending before it reads. An empty expected string, as for x*1 in
    // place, still needs a row that accepts the node.
    EXPECT_EQ(c.take(), k.expect) << k.what;
  }
  tgt_fpu = 0;
  drv_o_word = 0;
}

// Builds a two-operand node whose result tree is made from the same operand trees. The three slots
// are 32 bits wide and signed whatever tw says, so cases that depend on width or need scratch
// registers build their Node by hand. The variant picks the row list and is not worked out from
// tw: the caller keeps the two in step, as with 4 for int and 5 for unsigned.
snode* binop(int op, int variant, int res, int r1, TNODE* t1, int r2, TNODE* t2, uint32_t tw = BT_INT,
             uint32_t decl = 0) {
  Node b(op, variant);
  b.op1(r1, t1).op2(r2, t2).res(res, typed(ex_new_node(op, t1, t2), tw, decl));
  return b.n;
}

// Here the variant does follow from tw, through rd_type_class. The constant stays a plain int even
// when tw carries TW_SAT.
snode* addc(int res, int r1, int32_t c, uint32_t tw = BT_INT) {
  return binop(tPLUS, rd_type_class(tw), res, r1, var("x", tw), RD_IMM_V, icon(c), tw);
}

}  // namespace

// The constant decides the form. add16 takes four signed bits, -8 to 7, so 5 fits and 8 goes to
// addi. x-8 is emitted as adding -8, which fits, while x-(-8) adds 8 and does not. addih adds its
// constant shifted left by 16, so 0x10000 becomes #1; 0x12345 and 40000 have a nonzero lower half
// and exceed sixteen signed bits, and no row takes them. rsub has nine signed bits, up to 255, so
// 100 passes and 1000 does not.
TEST(Codegen, AdditionAndSubtraction) {
  run({
      {"x+5 in place", [] { return addc(d(2), d(2), 5); }, "\tadd16\td2,#5\n"},
      {"x+8 in place", [] { return addc(d(2), d(2), 8); }, "\taddi\td2,d2,#8\n"},
      {"x+0x10000", [] { return addc(d(2), d(3), 0x10000); }, "\taddih\td2,d3,#1\n"},
      {"x+0x12345 needs a register", [] { return addc(d(2), d(3), 0x12345); }, nullptr},
      {"_sat x+3", [] { return addc(d(2), d(3), 3, BT_INT | TW_SAT); }, "\tadds\td2,d3,#3\n"},
      {"_sat unsigned x+y",
       [] { return binop(tPLUS, 5, d(2), d(3), var("x"), d(4), var("y"), BT_INT | TW_SAT | TW_UNSIGNED); },
       "\tadds.u\td2,d3,d4\n"},
      {"x+y into y", [] { return binop(tPLUS, 4, d(4), d(3), var("x"), d(4), var("y")); }, "\tadd16\td4,d3\n"},
      {"x-8 in place", [] { return binop(tMINUS, 4, d(2), d(2), var("x"), RD_IMM_V, icon(8)); }, "\tadd16\td2,#-8\n"},
      {"x-(-8) in place", [] { return binop(tMINUS, 4, d(2), d(2), var("x"), RD_IMM_V, icon(-8)); },
       "\taddi\td2,d2,#8\n"},
      {"100-x", [] { return binop(tMINUS, 4, d(2), RD_IMM_V, icon(100), d(3), var("x")); }, "\trsub\td2,d3,#100\n"},
      {"1000-x needs a register", [] { return binop(tMINUS, 4, d(2), RD_IMM_V, icon(1000), d(3), var("x")); },
       nullptr},
      {"p+4 in place",
       [] { return binop(tPLUS, 13, a(2), a(2), ptr("p"), RD_IMM_V, icon(4), BT_INT, DL_PTR); }, "\tadd16.a\ta2,#4\n"},
      {"p+0x20000", [] { return binop(tPLUS, 13, a(2), a(3), ptr("p"), RD_IMM_V, icon(0x20000), BT_INT, DL_PTR); },
       "\taddih.a\ta2,a3,#2\n"},
      {"p+40000 needs a register", [] { return binop(tPLUS, 13, a(2), a(3), ptr("p"), RD_IMM_V, icon(40000), BT_INT, DL_PTR); },
       nullptr},
      {"p+i", [] { return binop(tPLUS, 13, a(2), a(3), ptr("p"), d(4), var("i"), BT_INT, DL_PTR); }, "\taddsc.a\ta2,a3,d4,#0\n"},
      {"float a+b helper",
       [] {
         // The callg text names no registers, so their places in d4, d5 and d2 matter to the row
         // match and not to the comparison. binop adds no scratch slots, hence the hand-built
         // node.
         Node b(tPLUS, 8);
         b.op1(d(4), var("f", BT_FLOAT)).op2(d(5), var("g", BT_FLOAT)).res(d(2), var("h", BT_FLOAT)).scratch(RD_LOWER);
         return b.n;
       },
       "\tcallg\t__f_add\n"},
      {"float a+b with the unit",
       [] {
         // Set inside the builder because run clears it just before. emit chooses the row after
         // the build, so the same variant 8 now gives add.f instead of the helper call.
         tgt_fpu = 1;
         return binop(tPLUS, 8, d(2), d(3), var("f", BT_FLOAT), d(4), var("g", BT_FLOAT), BT_FLOAT);
       },
       "\tadd.f\td2,d3,d4\n"},
      {"_accum _sat a+b",
       [] {
         // With TW_LONG the value fills a register pair: e(2) is d2 and d3, low word first. addx
         // adds the low words and sets the carry that addc takes into the high words, so the two
         // instructions cannot change places.
         uint32_t t = BT_FRACT | TW_LONG | TW_SAT;
         return binop(tPLUS, 12, e(2), e(4), var("a", t), e(6), var("b", t), t);
       },
       "\taddx\td2,d4,d6\n\taddc\td3,d5,d7\n"},
  });
}

// Each emission must report its message exactly once. 506 comes from a row that accepts the node
// but writes ERROR in place of an instruction; 527 comes with the sum whose text the addition test
// already compares, so it is not read again here.
TEST(Codegen, PackedAndAccumMessages) {
  er_listener = count_messages;
  counted_code = 506;
  counted = 0;
  {
    Capture c;
    uint32_t t = BT_PACKB | TW_SAT;
    snode* n = binop(tPLUS, 7, d(2), d(3), var("a", t), d(4), var("b", t), t);
    ASSERT_TRUE(emit(n));
    EXPECT_EQ(c.take(), "\tERROR\n");
  }
  EXPECT_EQ(counted, 1);
  // Both are set again because counted still holds the 1 from the first emission.
  counted_code = 527;
  counted = 0;
  {
    Capture c;
    uint32_t t = BT_FRACT | TW_LONG | TW_SAT;
    emit(binop(tPLUS, 12, e(2), e(4), var("a", t), e(6), var("b", t), t));
  }
  EXPECT_EQ(counted, 1);
  er_listener = nullptr;
}

// Multiplying by a power of two becomes a left shift: 8 is 2 to the third, so #3, in the 16-bit
// form when source and result share a register. A factor of 1 is a shift by nothing and leaves a
// move, or no code at all in place. mul has nine signed bits for its constant, so 100 fits and
// 1000 does not.
TEST(Codegen, MultiplicationAndDivision) {
  // Signed division rounds towards zero but sha rounds down, so a negative x first gets the
  // divisor less one added. For x/8 the shift by -31 gives all ones or zero and extr.u keeps three
  // bits: x = -9 gets 7, becoming -2, and -2 shifted right by three is -1. For x/2 the amount
  // added is the sign bit itself. Unsigned division is a plain sh, and u%16 keeps the low four
  // bits.
  run({
      {"x*8 in place", [] { return binop(tMUL, 4, d(2), d(2), var("x"), RD_IMM_V, icon(8)); }, "\tsha16\td2,#3\n"},
      {"x*8 elsewhere", [] { return binop(tMUL, 4, d(2), d(3), var("x"), RD_IMM_V, icon(8)); },
       "\tsha\td2,d3,#3\n"},
      {"_sat x*8", [] { return binop(tMUL, 4, d(2), d(2), var("x"), RD_IMM_V, icon(8), BT_INT | TW_SAT); },
       "\tshas\td2,d2,#3\n"},
      {"x*1 elsewhere", [] { return binop(tMUL, 4, d(2), d(3), var("x"), RD_IMM_V, icon(1)); }, "\tmov16\td2,d3\n"},
      {"x*1 in place", [] { return binop(tMUL, 4, d(2), d(2), var("x"), RD_IMM_V, icon(1)); }, ""},
      {"x*100", [] { return binop(tMUL, 4, d(2), d(3), var("x"), RD_IMM_V, icon(100)); }, "\tmul\td2,d3,#100\n"},
      {"x*1000 needs a register", [] { return binop(tMUL, 4, d(2), d(3), var("x"), RD_IMM_V, icon(1000)); }, nullptr},
      {"short*short",
       [] {
         // The slots are 16 bits wide, which binop cannot give, and the product is taken from the
         // lower halves d3l and d4l.
         uint32_t s = BT_INT | TW_SHORT;
         Node b(tMUL, 4);
         b.op1(d(3), var("a", s), 16).op2(d(4), var("b", s), 16).res(d(2), typed(ex_new_node(tMUL, nullptr, nullptr), s), 16);
         return b.n;
       },
       "\tmul.q\td2,d3l,d4l,#0\n"},
      {"_packhw times 4,4",
       [] { return binop(tMUL, 7, d(2), d(3), var("v", BT_PACKHW), RD_IMM_V, icon(0x40004), BT_PACKHW); },
       "\tsha.h\td2,d3,#2\n"},
      {"_packhw times 4,8 is no shift",
       [] {
         // The two halves are 8 and 4, which would need shifts of 3 and 2, but sha.h shifts both
         // by one count. In the case before, 0x40004 holds 4 twice and becomes #2.
         Node b(tMUL, 7);
         b.op1(d(3), var("v", BT_PACKHW)).imm2(0x80004).res(d(2), typed(ex_new_node(tMUL, nullptr, nullptr), BT_PACKHW));
         return b.n;
       },
       nullptr},
      {"x/8 elsewhere", [] { return binop(tDIV, 4, d(2), d(3), var("x"), RD_IMM_V, icon(8)); },
       "\tsha\td2,d3,#-31\n\textr.u\td2,d2,#0,#3\n\tadd16\td2,d3\n\tsha16\td2,#-3\n"},
      {"x/2 elsewhere", [] { return binop(tDIV, 4, d(2), d(3), var("x"), RD_IMM_V, icon(2)); },
       "\textr.u\td2,d3,#31,#1\n\tadd16\td2,d3\n\tsha16\td2,#-1\n"},
      {"x/0x80000000 is no shift",
       [] {
         // INT32_MIN has a single bit set, like a power of two, but as a signed divisor it is
         // negative, so the shift sequence would give the wrong sign. O_S and the pair e2 match
         // the unrolled division below, where the divisor is in a register.
         drv_o_word = O_S;
         Node b(tDIV, 4);
         b.op1(d(3), var("x")).imm2(INT32_MIN).res(e(2), typed(ex_new_node(tDIV, nullptr, nullptr), BT_INT));
         return b.n;
       },
       nullptr},
      {"u/512", [] { return binop(tDIV, 5, d(2), d(3), var("u", BT_INT | TW_UNSIGNED), RD_IMM_V, icon(512), BT_INT | TW_UNSIGNED); },
       "\tsh\td2,d3,#-9\n"},
      {"u/256 in place", [] { return binop(tDIV, 5, d(2), d(2), var("u", BT_INT | TW_UNSIGNED), RD_IMM_V, icon(256), BT_INT | TW_UNSIGNED); },
       "\tsh16\td2,#-8\n"},
      {"u%16 in d15", [] { return binop(tMOD, 5, d(15), d(15), var("u", BT_INT | TW_UNSIGNED), RD_IMM_V, icon(16), BT_INT | TW_UNSIGNED); },
       "\tand16\td15,#15\n"},
      {"u%16 elsewhere", [] { return binop(tMOD, 5, d(2), d(3), var("u", BT_INT | TW_UNSIGNED), RD_IMM_V, icon(16), BT_INT | TW_UNSIGNED); },
       "\textr.u\td2,d3,#0,#4\n"},
      {"x%8",
       [] {
         // Take x = -9. ins.t copies the sign into bit 3 of d0, giving 8, and extr.u takes the low
         // three bits, 7. csub subtracts d0 when the remainder is not zero: 7 - 8 = -1. For x = -8
         // the low bits are 0 and stay 0. The scratch slot supplies d0.
         Node b(tMOD, 4);
         b.op1(d(3), var("x")).imm2(8).res(d(2), typed(ex_new_node(tMOD, nullptr, nullptr), BT_INT)).scratch(d(0));
         return b.n;
       },
       "\tmov16\td0,#0\n\tins.t\td0,d0:3,d3:31\n\textr.u\td2,d3,#0,#3\n\tcsub\td2,d2,d2,d0\n"},
      {"x/y unrolled",
       [] {
         // Each dvstep yields eight quotient bits, so 32 bits need four of them, and dvadj then
         // corrects the signed result. The quotient ends in d2 and the remainder in d3.
         drv_o_word = O_S;
         return binop(tDIV, 4, e(2), d(3), var("x"), d(4), var("y"));
       },
       "\tdvinit\te2,d3,d4\n\tdvstep\te2,e2,d4\n\tdvstep\te2,e2,d4\n\tdvstep\te2,e2,d4\n\tdvstep\te2,e2,d4\n"
       "\tdvadj\te2,e2,d4\n"},
  });
  // The allocator may name the result by the half of the pair that holds the
  // value: the steps still work on the whole pair.
  Capture c;
  drv_o_word = O_S;
  // Called directly, so choose and the operand codes play no part. d7 is the upper half of e6,
  // where the remainder ends up, and the emitter has to get from it to the pair.
  pg_div_unrolled(binop(tMOD, 4, d(7), d(3), var("x"), d(4), var("y")));
  EXPECT_EQ(c.take(),
            "\tdvinit\te6,d3,d4\n\tdvstep\te6,e6,d4\n\tdvstep\te6,e6,d4\n\tdvstep\te6,e6,d4\n\tdvstep\te6,e6,d4\n"
            "\tdvadj\te6,e6,d4\n");
  drv_o_word = 0;
  // d6 names the same pair by its lower half, which holds the quotient.
  snode* n = binop(tDIV, 5, d(6), d(3), var("x"), d(4), var("y"));
  Node{n}.scratch(a(15));
  pg_div_loop_unsigned(n);
  std::string text = c.take();
  // The first line and one step are compared and the rest of the loop is left open. Without a
  // newline, find returns npos, npos + 1 is 0, and the empty string fails the comparison.
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "\tdvinit.u e6,d3,d4\n");
  EXPECT_NE(text.find("\tdvstep.u e6,e6,d4\n"), std::string::npos) << text;
}

TEST(Codegen, StructureCopies) {
  // y = x for near structures of 12, 6 and 4 bytes (a struct's type class
  // is 15; both stay in memory).
  struct Row {
    int bytes;
    const char* loop;  // the copy's load and store (the 16-bit forms step by their width)
  };
  // The size sets the width of each access: 12 divides by four and is copied in words, 6 does not
  // and is copied in halfwords.
  const Row rows[] = {{12, "\tld16.w\td0,[a2+]\n\tst16.w\t[a3+],d0\n"},
                      {6, "\tld16.h\td0,[a2+]\n\tst16.h\t[a3+],d0\n"}};
  for (const Row& r : rows) {
    Capture c;
    Node b(tASSIGN, 15);
    b.op1(RD_MEM, var("x", BT_STRUCT), r.bytes * 8).res(RD_MEM, var("y", BT_STRUCT), r.bytes * 8);
    // The expected text uses these in the order given here: a2 reads, a3 writes, d0 carries the
    // data and a4 counts the loop.
    b.scratch(a(2)).scratch(a(3)).scratch(d(0)).scratch(a(4));
    pg_block_copy(b.n);
    std::string text = c.take();
    EXPECT_NE(text.find(r.loop), std::string::npos) << r.bytes << text;
    EXPECT_NE(text.find("loop16\ta4,"), std::string::npos) << r.bytes << text;
  }
  // Four bytes fit one register, so the copy is one load and one store by name. The pointers and
  // the counter are reserved as before but do not appear in the text.
  Capture c;
  Node b(tASSIGN, 15);
  b.op1(RD_MEM, var("x", BT_STRUCT), 32).res(RD_MEM, var("y", BT_STRUCT), 32);
  b.scratch(a(2)).scratch(a(3)).scratch(d(0)).scratch(a(4));
  pg_block_copy(b.n);
  EXPECT_EQ(c.take(), "\tld.w\td0,x\n\tst.w\ty,d0\n");
}

namespace {
// The one-operand counterpart of binop, with the same 32-bit signed slots and a variant chosen by
// the caller.
snode* unop(int op, int variant, int res, int r1, TNODE* t1, uint32_t tw = BT_INT) {
  Node b(op, variant);
  b.op1(r1, t1).res(res, typed(ex_new_node(op, t1, nullptr), tw));
  return b.n;
}
const uint32_t U = BT_INT | TW_UNSIGNED;
}  // namespace

// Shifts take a signed count, positive to the left and negative to the right, so u>>3 is #-3; sha
// keeps the sign and sh fills with zeros. The 16-bit forms need one register for source and result
// and a count of four signed bits, so 3 fits and 9 does not. and has nine unsigned bits, which
// makes 0x1FF its largest mask. On _bit values addition is or, subtraction is exclusive or, and
// multiplication is and.
TEST(Codegen, ShiftsBitwiseAndUnary) {
  // The two !p cases differ in the node's type alone: as an int it is turned down although it sits
  // in a2, as a pointer it gives eqz.a. xnor with zero inverts each bit, which makes it ~x.
  run({
      {"x<<3 in place", [] { return binop(tSHL, 4, d(2), d(2), var("x"), RD_IMM_V, icon(3)); }, "\tsha16\td2,#3\n"},
      {"x<<9", [] { return binop(tSHL, 4, d(2), d(2), var("x"), RD_IMM_V, icon(9)); }, "\tsha\td2,d2,#9\n"},
      {"u>>3 in place", [] { return binop(tSHR, 5, d(2), d(2), var("u", U), RD_IMM_V, icon(3), U); }, "\tsh16\td2,#-3\n"},
      {"u>>3 elsewhere", [] { return binop(tSHR, 5, d(2), d(3), var("u", U), RD_IMM_V, icon(3), U); },
       "\tsh\td2,d3,#-3\n"},
      {"x>>n elsewhere",
       [] {
         // A right shift by a variable needs the negated count. d4 still belongs to n, so 0 - n
         // goes into the scratch register d0 and sha reads it from there.
         Node b(tSHR, 4);
         b.op1(d(3), var("x")).op2(d(4), var("n")).res(d(2), typed(ex_new_node(tSHR, nullptr, nullptr), BT_INT)).scratch(d(0));
         return b.n;
       },
       "\trsub\td0,d4,#0\n\tsha\td2,d3,d0\n"},
      {"x>>n into n",
       [] {
         // Here the result overwrites n anyway, so the count is negated in its own register and
         // the reserved d0 does not appear.
         Node b(tSHR, 4);
         b.op1(d(3), var("x")).op2(d(2), var("n")).res(d(2), typed(ex_new_node(tSHR, nullptr, nullptr), BT_INT)).scratch(d(0));
         return b.n;
       },
       "\trsub16\td2,#0\n\tsha\td2,d3,d2\n"},
      {"_sat x<<2", [] { return binop(tSHL, 4, d(2), d(3), var("x"), RD_IMM_V, icon(2), BT_INT | TW_SAT); },
       "\tshas\td2,d3,#2\n"},
      {"x&0x1FF", [] { return binop(tAND, 4, d(2), d(3), var("x"), RD_IMM_V, icon(0x1FF)); }, "\tand\td2,d3,#511\n"},
      {"x&0x200 needs a register", [] { return binop(tAND, 4, d(2), d(3), var("x"), RD_IMM_V, icon(0x200)); }, nullptr},
      {"x|y into y", [] { return binop(tOR, 4, d(4), d(3), var("x"), d(4), var("y")); }, "\tor16\td4,d3\n"},
      {"_bit a+b", [] { return binop(tPLUS, 16, d(2), d(3), var("a", BT_BIT), d(4), var("b", BT_BIT), BT_BIT); },
       "\tor.t\td2,d3:0,d4:0\n"},
      {"_bit a-b", [] { return binop(tMINUS, 16, d(2), d(3), var("a", BT_BIT), d(4), var("b", BT_BIT), BT_BIT); },
       "\txor.t\td2,d3:0,d4:0\n"},
      {"_bit a*b", [] { return binop(tMUL, 16, d(2), d(3), var("a", BT_BIT), d(4), var("b", BT_BIT), BT_BIT); },
       "\tand.t\td2,d3:0,d4:0\n"},
      {"-x in place", [] { return unop(tUMINUS, 4, d(2), d(2), var("x")); }, "\trsub16\td2,#0\n"},
      {"~x", [] { return unop(tCOMPL, 4, d(2), d(3), var("x")); }, "\txnor\td2,d3,#0\n"},
      {"!p", [] { return unop(tNOT, 13, d(2), a(2), var("p")); }, nullptr},
      {"!p of a pointer",
       [] { return unop(tNOT, 13, d(2), a(2), typed(var("p"), BT_INT, DL_PTR)); }, "\teqz.a\td2,a2\n"},
      {"!d of a double", [] { return unop(tNOT, 9, d(2), e(4), var("g", BT_DOUBLE)); }, "\teq\td2,d5,#0\n"},
      {"-f with the unit",
       [] {
         // Negation flips the sign bit without any arithmetic: insn.t copies d3 with bit 31
         // replaced by its own inverse, so 0 becomes minus 0.
         tgt_fpu = 1;
         Node b(tUMINUS, 8);
         b.op1(d(3), var("f", BT_FLOAT)).res(d(2), typed(ex_new_node(tUMINUS, nullptr, nullptr), BT_FLOAT)).scratch(d(0));
         return b.n;
       },
       "\tinsn.t\td2,d3:31,d3:31\n"},
  });
  // Negating a _bit has a row, so emit returns true, but the emitter writes nothing and reports
  // 555 once. It stands outside the table because run counts no messages.
  er_listener = count_messages;
  counted_code = 555;
  counted = 0;
  {
    Capture c;
    EXPECT_TRUE(emit(unop(tUMINUS, 16, d(2), d(3), var("a", BT_BIT), BT_BIT)));
    EXPECT_EQ(c.take(), "");
  }
  EXPECT_EQ(counted, 1);
  er_listener = nullptr;
}

namespace {
// A comparison followed by a branch on its result.
snode* cmp_branch(int op, int branch, int r1, int r2, TNODE* t2, uint32_t tw = BT_INT, int variant = 4) {
  Node c(op, variant);
  c.op1(r1, var("x", tw)).op2(r2, t2);
  // The result goes to RD_COND instead of a register. run emits the comparison node alone, yet the
  // expected jump carries the branch's condition and label, so the emitter works for both nodes at
  // once.
  c.res(RD_COND, typed(ex_new_node(op, nullptr, nullptr), BT_INT));
  Node b(branch, 0);
  b.n->sn_label = 7;
  // The condition first gets whatever slot number is next in the branch. It is then moved to the
  // number it has in the comparison, so that both nodes know it by the same one; sn_grow has to
  // make that number available before the move.
  unsigned s = b.slot(RD_COND, RD_COND, nullptr, 2, false, SS_READ | SS_LAST);
  sn_grow(b.n, c.n->sn_res);
  sn_move(b.n, s, c.n->sn_res);
  b.n->sn_op1 = c.n->sn_res;
  // The comparison finds its branch through this link, so it must be in place before the node is
  // emitted.
  link(c.n, b.n);
  return c.n;
}
}  // namespace

// The jumps on order are less and greater-or-equal, so other relations are turned round: x<=6
// becomes x<7, u>3 becomes u>=4, and a>b swaps its operands to b<a. A branch on false takes the
// opposite jump. The signed jump's constant has four bits, so x<=7 would need 8 and gets no row.
// Results kept in a register follow the same pattern: x>3 is ge with 4.
TEST(Codegen, ComparisonsAndBranches) {
  run({
      {"x<5 branch if true", [] { return cmp_branch(tLT, OPR_BRANCH_TRUE, d(2), RD_IMM_V, icon(5)); },
       "\tjlt\td2,#5,_7\n"},
      {"x<5 branch if false", [] { return cmp_branch(tLT, OPR_BRANCH_FALSE, d(2), RD_IMM_V, icon(5)); },
       "\tjge\td2,#5,_7\n"},
      {"x<=7 needs a register", [] { return cmp_branch(tLE, OPR_BRANCH_TRUE, d(2), RD_IMM_V, icon(7)); }, nullptr},
      {"x<=6 branch", [] { return cmp_branch(tLE, OPR_BRANCH_TRUE, d(2), RD_IMM_V, icon(6)); }, "\tjlt\td2,#7,_7\n"},
      {"a>=b branch if false", [] { return cmp_branch(tGE, OPR_BRANCH_FALSE, d(2), d(3), var("b")); },
       "\tjlt\td2,d3,_7\n"},
      {"a>b branch if true", [] { return cmp_branch(tGT, OPR_BRANCH_TRUE, d(2), d(3), var("b")); }, "\tjlt\td3,d2,_7\n"},
      {"u>3 branch unsigned", [] { return cmp_branch(tGT, OPR_BRANCH_TRUE, d(2), RD_IMM_V, icon(3), U, 5); },
       "\tjge.u\td2,#4,_7\n"},
      {"x==3 branch if false", [] { return cmp_branch(tEQ, OPR_BRANCH_FALSE, d(2), RD_IMM_V, icon(3)); },
       "\tjne\td2,#3,_7\n"},
      {"x!=y branch if false", [] { return cmp_branch(tNE, OPR_BRANCH_FALSE, d(2), d(3), var("y")); },
       "\tjeq\td2,d3,_7\n"},
      {"u>3 into a register", [] { return binop(tGT, 5, d(2), d(3), var("u", U), RD_IMM_V, icon(3), U); },
       "\tge.u\td2,d3,#4\n"},
      {"x<3 into d15", [] { return binop(tLT, 4, d(15), d(3), var("x"), RD_IMM_V, icon(3)); }, "\tlt16\td15,d3,#3\n"},
      {"x>3 into d15", [] { return binop(tGT, 4, d(15), d(3), var("x"), RD_IMM_V, icon(3)); }, "\tge\td15,d3,#4\n"},
      {"x<=y into a register", [] { return binop(tLE, 4, d(2), d(3), var("x"), d(4), var("y")); },
       "\tge\td2,d4,d3\n"},
      {"float a<b with the unit",
       [] {
         // cmp.f sets a bit for each outcome: bit 0 less, bit 1 equal, bit 2 greater, bit 3
         // unordered. Masking with 1 asks for less, and ne turns what is left into 0 or 1.
         tgt_fpu = 1;
         return binop(tLT, 8, d(2), d(3), var("f", BT_FLOAT), d(4), var("g", BT_FLOAT));
       },
       "\tcmp.f\td2,d3,d4\n\tand\td2,d2,#0x1\n\tne\td2,d2,#0x0\n"},
      {"float a!=b with the unit",
       [] {
         // 0xd is less, greater and unordered together, 1 + 4 + 8, so a NaN operand counts as
         // unequal.
         tgt_fpu = 1;
         return binop(tNE, 8, d(2), d(3), var("f", BT_FLOAT), d(4), var("g", BT_FLOAT));
       },
       "\tcmp.f\td2,d3,d4\n\tand\td2,d2,#0xd\n\tne\td2,d2,#0x0\n"},
      {"if (p)",
       [] {
         Node b(OPR_BRANCH_TRUE, 0);
         b.n->sn_label = 3;
         b.op1(a(2), typed(var("p"), BT_INT, DL_PTR));
         return b.n;
       },
       "\tjnz.a\ta2,_3\n"},
      {"if (loop counter), its decrement taken into the loop instruction",
       [] {
         Node b(OPR_BRANCH_TRUE, 0);
         b.n->sn_label = 3;
         b.op1(a(2), typed(var("__#L1"), BT_CHAR, DL_PTR));
         // This bit is the one difference from the next case. Without it the emitter adds 1 to the
         // counter before the loop instruction, which takes one off itself.
         b.w(b.n->sn_op1)->wr_state |= 0x10;
         return b.n;
       },
       "\tloop\ta2,_3\n"},
      // The decrement came before as a node of its own: the loop goes on
      // while the value one up is not zero.
      {"if (loop counter), decremented before",
       [] {
         Node b(OPR_BRANCH_TRUE, 0);
         b.n->sn_label = 3;
         b.op1(a(2), typed(var("__#L1"), BT_CHAR, DL_PTR));
         return b.n;
       },
       "\tadd16.a\ta2,#1\n\tloop\ta2,_3\n"},
      {"if (!x)",
       [] {
         Node b(OPR_BRANCH_FALSE, 0);
         b.n->sn_label = 3;
         b.op1(d(2), var("x"));
         return b.n;
       },
       "\tjeq\td2,#0,_3\n"},
      {"if (double)",
       [] {
         // The value is 64 bits wide in the pair e4, and the jump tests its upper word d5.
         Node b(OPR_BRANCH_TRUE, 0);
         b.n->sn_label = 3;
         b.op1(e(4), var("g", BT_DOUBLE), 64);
         return b.n;
       },
       "\tjne\td5,#0,_3\n"},
  });
}

TEST(Codegen, Conversions) {
  // The variant is the type class of the target, and the widths are passed separately because
  // binop and unop fix them at 32. It returns the Node, not the bare snode, so that helper cases
  // can still add a scratch slot before taking n.
  auto cv = [](int variant, int res, uint32_t rt, int rb, int r1, TNODE* t1, int b1) {
    Node b(tCONV, variant);
    // The source's work register is signed as its variable is.
    b.op1(r1, t1, b1, !(t1->t_type.td_type & TW_UNSIGNED));
    b.res(res, typed(ex_new_node(tCONV, t1, nullptr), rt), rb, !(rt & TW_UNSIGNED));
    return b;
  };
  // sat16.b clamps where extr wraps: 300 becomes 127 by the first and 44 by the second. An _accum
  // has 46 fraction bits, 14 of them in the upper word, so an int goes there shifted left by 14
  // with a zero lower word, and comes back by a shift of -14. The _fract to int row writes ERROR,
  // but it is a row, so emit still returns true.
  run({
      {"(char) float with the unit",
       [&] {
         tgt_fpu = 1;
         return cv(0, d(2), BT_CHAR, 8, d(3), var("f", BT_FLOAT), 32).n;
       },
       "\tftoi\td2,d3\n\tsat16.b\td2\n"},
      {"(char) float helper", [&] { return cv(0, d(2), BT_CHAR, 8, d(4), var("f", BT_FLOAT), 32).scratch(RD_LOWER).n; },
       "\tcallg\t__f_ftoc\n"},
      {"(unsigned short) double",
       [&] { return cv(3, d(2), BT_INT | TW_SHORT | TW_UNSIGNED, 16, e(4), var("g", BT_DOUBLE), 64).scratch(RD_LOWER).n; },
       "\tcallg\t__d_dtous\n"},
      {"(float) unsigned with the unit",
       [&] {
         tgt_fpu = 1;
         return cv(8, d(2), BT_FLOAT, 32, d(3), var("u", U), 32).n;
       },
       "\tutof\td2,d3\n"},
      {"(_accum) int", [&] { return cv(12, e(2), BT_FRACT | TW_LONG, 64, d(4), var("i"), 32).n; },
       "\tsha\td3,d4,#14\n\tmov16\td2,#0\n"},
      {"(_sat char) _accum",
       [&] { return cv(0, d(2), BT_CHAR | TW_SAT, 8, e(4), var("k", BT_FRACT | TW_LONG), 64).n; },
       "\tsha\td2,d5,#-14\n\tsat.b\td2\n"},
      {"(int) _fract", [&] { return cv(4, d(2), BT_INT, 32, d(3), var("q", BT_FRACT), 32).n; }, "\tERROR\n"},
      {"(char) int", [&] { return cv(0, d(2), BT_CHAR, 8, d(2), var("i"), 32).n; }, "\textr\td2,d2,#0,#8\n"},
      {"(unsigned char) int", [&] { return cv(1, d(2), BT_CHAR | TW_UNSIGNED, 8, d(2), var("i"), 32).n; },
       "\textr.u\td2,d2,#0,#8\n"},
  });
}

TEST(Codegen, Calls) {
  run({
      {"f() unused",
       [] {
         Node b(tCALL, 4);
         TNODE* f = var("f");
         // With no operand slot, the tree is where the call target is found: tCALL over tADDR over
         // the name f.
         TNODE* call = typed(ex_new_node(tCALL, typed(ex_new_node(tADDR, f, nullptr), BT_INT), nullptr), BT_INT);
         b.res(61, call);
         return b.n;
       },
       "\tcallg\tf\n"},
      {"(*fp)() returning a pointer",
       [] {
         // An indirect call has its target in a register, the first operand, so the result tree
         // can do without children. a2 may serve as the result too, since the target is read
         // before the returned value arrives.
         Node b(tCALL, 13);
         b.op1(a(2), ptr("fp"));
         b.res(a(2), typed(ex_new_node(tICALL, nullptr, nullptr), BT_INT, DL_PTR));
         return b.n;
       },
       "\tcalli\ta2\n"},
  });
}

namespace {
// A variable of `bits` living in a frame slot at displacement disp (an
// incoming parameter position, so the offset is the displacement itself).
// An automatic variable that lives in its frame home.
TNODE* local(const char* name, uint32_t tw) {
  TNODE* t = var(name, tw, SC_AUTO);
  t->t_value.sym->se_flags |= SF_MEMORY;
  return t;
}
// Needs a slot that was given a tree, since it writes through wr_node. With wr_frame at -1 the
// offset is counted from the end of the frame, as the Operands test shows. That is why the callers
// set final_frame_size to 0 first: disp is then the displacement printed.
void frame_at(workreg* w, int32_t disp) {
  w->wr_frame = -1;
  w->wr_offset = disp;
  w->wr_node->tree->t_value.sym->se_locoff = static_cast<uint32_t>(-1);
}
// The result slot enters as RD_DS and leaves in dst, so one slot describes both the memory read
// and the register written. a4 is there for displacements the load itself cannot hold.
snode* load_local(int dst, uint32_t tw, int bits, bool sign, int32_t disp) {
  final_frame_size = 0;
  Node b(tNAME, rd_type_class(tw));
  b.res(dst, local("v", tw), bits, sign, RD_DS).scratch(a(4));
  frame_at(b.w(b.n->sn_res), disp);
  return b.n;
}
snode* store_local(int src, uint32_t tw, int bits, bool sign, int32_t disp) {
  final_frame_size = 0;
  Node b(tASSIGN, rd_type_class(tw));
  b.op1(src, var("x", tw), bits, sign).res(RD_DS, local("v", tw), bits, sign).scratch(a(4));
  frame_at(b.w(b.n->sn_res), disp);
  return b.n;
}
// b2 and s2 are the width and sign of the target, b1 and s1 those of the source. Together with tw
// they decide between a plain copy, an extraction and a clamp.
snode* move(int dst, uint32_t tw, int b2, bool s2, int src, int b1, bool s1, uint32_t tw1 = BT_INT) {
  Node b(tASSIGN, rd_type_class(tw));
  b.op1(src, var("x", tw1), b1, s1).res(dst, var("r", tw), b2, s2).scratch(d(0)).scratch(a(4));
  return b.n;
}
const uint32_t UC = BT_CHAR | TW_UNSIGNED;
// A store of `src` through the pointer in a4, as the allocator leaves it: the
// pointer is read, nothing is written to a register.
snode* store_through(int src, uint32_t tw, int bits, int32_t disp = 0, bool with_disp = false) {
  Node b(tLREF, rd_type_class(tw));
  b.op1(src, var("x", tw), bits);
  // With with_disp set, even a displacement of 0 becomes an operand. choose compares which
  // operands are present, so that case reaches another row than the plain store and expects st.w.
  if (with_disp) b.imm2(disp);
  b.n->sn_res = static_cast<uint16_t>(b.slot(a(4), 0, ptr("p"), 32, false, SS_WRITE_ADDR));
  // ptr gives the pointer a base type of int. Overwriting td_type keeps DL_PTR and sets the type
  // pointed to, from which the store gets its width: a 32-bit source with BT_CHAR is still st16.b.
  sn_rec(b.n, b.n->sn_res)->ss_wreg->wr_node->tree->t_type.td_type = tw;
  return b.n;
}
}  // namespace

// Displacements on the stack get the 16-bit forms when the register is d15, so the int at 40 is
// ld16.w into d15 but ld.w into d3. ld.w has room for 600; the halfword load has ten signed bits,
// at most 511, so the address goes into a4 first. A narrower target is cut with extr or extr.u,
// clamped with sat.b for _sat, and compared with zero for _bit, so that 2 becomes 1 and not 0.
TEST(Codegen, LoadsStoresAndMoves) {
  run({
      {"unsigned char at [sp]0", [] { return load_local(d(2), UC, 8, false, 0); }, "\tld16.bu\td2,[sp]\n"},
      {"unsigned char at [sp]12", [] { return load_local(d(2), UC, 8, false, 12); }, "\tld.bu\td2,[sp]12\n"},
      {"unsigned char at [sp]12 into d15", [] { return load_local(d(15), UC, 8, false, 12); },
       "\tld16.bu\td15,[sp]12\n"},
      {"signed char at [sp]12", [] { return load_local(d(2), BT_CHAR, 8, true, 12); }, "\tld.b\td2,[sp]12\n"},
      {"int at 40 into d15", [] { return load_local(d(15), BT_INT, 32, true, 40); }, "\tld16.w\td15,[sp]40\n"},
      {"int at 40 into d3", [] { return load_local(d(3), BT_INT, 32, true, 40); }, "\tld.w\td3,[sp]40\n"},
      {"int at 600", [] { return load_local(d(3), BT_INT, 32, true, 600); }, "\tld.w\td3,[sp]600\n"},
      {"short at 600 through a4", [] { return load_local(d(3), BT_INT | TW_SHORT, 16, true, 600); },
       "\tlea\ta4,[sp]600\n\tld16.h\td3,[a4]\n"},
      {"int to [sp]8 from d15", [] { return store_local(d(15), BT_INT, 32, true, 8); }, "\tst16.w\t[sp]8,d15\n"},
      {"int to [sp]8 from d3", [] { return store_local(d(3), BT_INT, 32, true, 8); }, "\tst.w\t[sp]8,d3\n"},
      {"int into a char register", [] { return move(d(2), BT_CHAR, 8, true, d(3), 32, true); },
       "\textr\td2,d3,#0,#8\n"},
      {"int into an unsigned char register", [] { return move(d(2), UC, 8, false, d(3), 32, true); },
       "\textr.u\td2,d3,#0,#8\n"},
      {"int into a _sat char register", [] { return move(d(2), BT_CHAR | TW_SAT, 8, true, d(3), 32, true); },
       "\tsat.b\td2,d3\n"},
      {"int into the same _sat char register", [] { return move(d(2), BT_CHAR | TW_SAT, 8, true, d(2), 32, true); },
       "\tsat16.b\td2\n"},
      {"int into a _bit register", [] { return move(d(2), BT_BIT, 1, false, d(3), 32, true); }, "\tne\td2,d3,#0\n"},
      {"int register copy", [] { return move(d(2), BT_INT, 32, true, d(3), 32, true); }, "\tmov16\td2,d3\n"},
      // The address of an object into an address register: the node's value
      // is its own expression, whatever its result slot was read from.
      {"address of a near array",
       [] {
         Node b(tADDR, 13);
         TNODE* arr = var("arr");
         b.res(a(7), typed(ex_new_node(tADDR, arr, nullptr), BT_INT, DL_PTR));
         return b.n;
       },
       "\tlea\ta7,arr\n"},
      {"address of a far array",
       [] {
         Node b(tADDR, 13);
         // MS_FAR is what separates this from the near array: the address is put together in a7 in
         // two steps, the upper part before the lower.
         TNODE* arr = var("farr", BT_INT, SC_STATIC, MS_FAR);
         b.res(a(7), typed(ex_new_node(tADDR, arr, nullptr), BT_INT, DL_PTR));
         return b.n;
       },
       "\tmovh.a\ta7,#@his(farr)\n\tlea\ta7,[a7]@los(farr)\n"},
      // Stores through a pointer take the width of the object pointed to.
      {"char through a4", [] { return store_through(d(4), BT_CHAR, 32); }, "\tst16.b\t[a4],d4\n"},
      {"short through a4 at 6", [] { return store_through(d(4), BT_INT | TW_SHORT, 32, 6, true); },
       "\tst.h\t[a4]6,d4\n"},
      {"int through a4", [] { return store_through(d(15), BT_INT, 32); }, "\tst16.w\t[a4],d15\n"},
      {"int through a4 at 0", [] { return store_through(d(5), BT_INT, 32, 0, true); }, "\tst.w\t[a4],d5\n"},
      {"double through a4 at 8", [] { return store_through(e(4), BT_DOUBLE, 64, 8, true); },
       "\tst.d\t[a4]8,e4\n"},
  });
}

namespace {
// A function symbol and an exit after its entry.
snode* entry_with_frame(int32_t locals) {
  // Drops the frame of the previous row before the new locals are added; with zero locals nothing
  // is allocated.
  frame_reset();
  if (locals) frame_alloc_local(locals);
  SYMENT* fn = sy_lookup("fn");
  sy_store_kind(fn, SK_IDENT);
  fn->se_class = SC_STATIC | SC_DEFINED;
  fn->se_type = TDESC{BT_INT, 0, 0, DL_FUNC};
  // Capture's constructor sets this to null, so the function can be made current only once the
  // Capture exists.
  tif_current_function = fn;
  Node b(OPR_ENTRY, 0);
  return b.n;
}
// Keeps the lines that start with a tab followed by anything but a dot, which drops labels and
// directives. The size test makes line[1] valid to read.
std::string instructions(const std::string& text) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // On a last line without a newline end is npos; substr then limits the count to what remains,
    // and the break below ends the loop.
    std::string line = text.substr(at, end - at);
    if (line.size() > 1 && line[0] == '\t' && line[1] != '.') out += line + "\n";
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return out;
}
}  // namespace

TEST(Codegen, FunctionEntryAndExit) {
  struct Frame {
    int32_t locals;
    bool cor16;
    const char* expect;
    int32_t final_size;
  };
  const Frame frames[] = {
      {0, false, "\tret16\n", 0},
      {12, false, "\tsub16.a\tsp,#16\n\tret16\n", 16},
      {20, true, "\tsub16.a\tsp,#32\n\tret16\n", 32},
      {256, false, "\tlea\tsp,[sp]-256\n\tret16\n", 256},
      {0x8000, false, "\tlea\tsp,[sp]-32768\n\tret16\n", 0x8000},
      {0x8004, false, "\tmov\td2,#-8194\n\taddsc.a\tsp,sp,d2,#2\n\tret16\n", 0x8008},
  };
  for (const Frame& f : frames) {
    Capture c;
    if (f.cor16) ckvn_test_pragma("KV112_COR16");
    snode* n = entry_with_frame(f.locals);
    pg_entry(n);
    Node x(OPR_EXIT, 0);
    pg_exit(x.n);
    EXPECT_EQ(instructions(c.take()), f.expect) << f.locals;
    EXPECT_EQ(final_frame_size, f.final_size) << f.locals;
    ckvn_test_pragma_reset();
  }
}

TEST(Codegen, Operands) {
  // The constant is cut to the width of its type and read with its sign: 300 - 256 is 44, while -1
  // stays as it is.
  EXPECT_EQ(gu_const_operand(300, BT_CHAR).value, 44);
  EXPECT_EQ(gu_const_operand(-1, BT_CHAR).value, -1);
  EXPECT_EQ(gu_const_operand(70000, BT_INT).value, 70000);
  workreg w{};
  out_area_size = 8;
  frame_pad_size = 0;
  frame_reset();
  frame_alloc_local(16);
  w.wr_frame = 3;
  EXPECT_EQ(gu_stack_offset(&w), 20);
  final_frame_size = 32;
  // With -1 the offset is taken from the end of the frame: 0 + 32 is the first byte above it.
  w.wr_frame = -1;
  EXPECT_EQ(gu_stack_offset(&w), 32);
  out_area_size = 0;
  final_frame_size = 0;
  frame_reset();
}

namespace {
// Link 0 is no case: it holds the number of entries, itself included, and the default label 99.
// The cases follow in the order given with labels from 11 up, so {3, 1, 2} sends 3 to _11, 1 to
// _12 and 2 to _13.
snode* switch_node(int reg, std::initializer_list<int32_t> values, bool jumptab_scratch = false) {
  Node b(OPR_SWITCH, 4);
  b.op1(reg, var("k"));
  if (jumptab_scratch) b.scratch(a(2)).scratch(d(0));
  int count = static_cast<int>(values.size()) + 1;
  b.n->sn_links = rg_links_new(count);
  b.n->sn_links[0].lk_value = count;
  b.n->sn_links[0].lk_label = 99;
  int k = 1;
  for (int32_t v : values) {
    b.n->sn_links[k].lk_value = v;
    b.n->sn_links[k].lk_label = 10 + k;
    ++k;
  }
  return b.n;
}
}  // namespace

TEST(Codegen, Switches) {
  {
    Capture c;
    sw_pragma_reset();
    // The comparisons come out in order of value, not in the order given, and each value keeps its
    // own label.
    ASSERT_TRUE(emit(switch_node(d(15), {3, 1, 2})));
    EXPECT_EQ(instructions(c.take()),
              "\tjeq\td15,#1,_12\t\t\t; case 1\n\tjeq\td15,#2,_13\t\t\t; case 2\n\tjeq\td15,#3,_11\t\t\t; case 3\n"
              "\tj\t_99\t\t\t\t; default\n");
  }
  {
    Capture c;
    // 100 to 102 do not fit the four signed bits of jeq, so 102 is subtracted first and the cases
    // are compared as -2, -1 and 0.
    ASSERT_TRUE(emit(switch_node(d(15), {100, 101, 102})));
    EXPECT_EQ(instructions(c.take()),
              "\taddi\td15,d15,#-102\n\tjeq\td15,#-2,_11\t\t\t; case 100\n\tjeq\td15,#-1,_12\t\t\t; case 101\n"
              "\tjeq\td15,#0,_13\t\t\t; case 102\n\tj\t_99\t\t\t\t; default\n");
  }
  {
    Capture c;
    // Twelve values four apart go through a table. dextr of d2 with itself by 30 rotates right by
    // two, so 8 becomes 2, while 9 becomes 0x40000002. min.u then turns whatever lies outside 0 to
    // 11 into 12, so one step catches values between the cases, beyond them and below zero.
    snode* n = switch_node(d(2), {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}, true);
    ASSERT_TRUE(emit(n));
    std::string text = c.take();
    EXPECT_NE(text.find("\tdextr\td2,d2,d2,#30\n\tmin.u\td2,d2,#12\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\tji\ta2\n"), std::string::npos) << text;
  }
  {
    // Tables of two functions of one module get labels of their own, after
    // the flow labels the module has numbered so far.
    Capture c;
    st_file_label_count = 500;
    std::vector<std::string> labels;
    for (int fn = 0; fn < 2; ++fn) {
      // Goes back to the same value for each function, so a table label taken from it would
      // repeat. The expected _501 and _502 follow st_file_label_count instead.
      st_label_count = 10000;
      ASSERT_TRUE(emit(switch_node(d(2), {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44}, true)));
      std::string text = c.take();
      size_t at = text.find("@his(");
      ASSERT_NE(at, std::string::npos) << text;
      // Skips the five characters of "@his(" and takes the text up to the closing parenthesis.
      labels.push_back(text.substr(at + 5, text.find(')', at) - at - 5));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"_501", "_502"}));
  }
  er_listener = count_messages;
  counted_code = 543;
  counted = 0;
  sw_pragma("restore");
  EXPECT_EQ(counted, 1);
  counted_code = 544;
  counted = 0;
  sw_pragma("fast");
  EXPECT_EQ(counted, 1);
  er_listener = nullptr;
  sw_pragma_reset();
}

namespace {
// Intrinsics can share an operation number, as _extractbyte3 and __initpackb_bb share 141, so the
// name matters too and is reached through the call tree. Just the result slot is made here;
// callers add the operands.
snode* builtin(int op, int variant, const char* name, int res, uint32_t rt) {
  Node b(op, variant);
  TNODE* f = var(name, rt, SC_EXTERN);
  TNODE* call = typed(ex_new_node(tCALL, typed(ex_new_node(tADDR, f, nullptr), BT_INT), nullptr), rt);
  b.res(res, call);
  return b.n;
}
}  // namespace

TEST(Codegen, Intrinsics) {
  run({
      {"_extractbyte3",
       [] {
         snode* n = builtin(141, 0, "_extractbyte3", d(2), BT_CHAR);
         n->sn_op1 = static_cast<uint16_t>(Node{n}.slot(d(3), d(3), var("p", BT_PACKB)));
         // builtin makes the result 32 bits wide, so the char width is set by hand. Byte 3 is
         // counted from one and therefore starts at bit 16.
         sn_rec(n, n->sn_res)->ss_wreg->wr_bits = 8;
         return n;
       },
       "\textr\td2,d3,#16,#8\n"},
      {"__insert",
       [] {
         snode* n = builtin(148, 4, "__insert", d(2), BT_INT);
         Node w{n};
         n->sn_op1 = static_cast<uint16_t>(w.slot(d(3), d(3), var("x")));
         n->sn_op2 = static_cast<uint16_t>(w.slot(d(4), d(4), var("y")));
         // The last argument packs the field: position 4 in its upper half and width 6 in its
         // lower half, printed as #4,#6.
         n->sn_op3 = static_cast<uint16_t>(w.slot(RD_IMM_V, RD_IMM_V, icon(0x40006)));
         return n;
       },
       "\tinsert\td2,d3,d4,#4,#6\n"},
      {"_mfcr constant",
       [] {
         snode* n = builtin(144, 4, "_mfcr", d(2), BT_INT);
         n->sn_op1 = static_cast<uint16_t>(Node{n}.slot(RD_IMM_V, RD_IMM_V, icon(0xFE00)));
         return n;
       },
       "\tmfcr\td2,#65024\n"},
      {"__initpackb_bb(1, 2)",
       [] {
         // Two constants are merged into one: 1 + (2 << 8) is 0x201.
         snode* n = builtin(141, 4, "__initpackb_bb", d(2), BT_INT);
         Node w{n};
         n->sn_op1 = static_cast<uint16_t>(w.slot(RD_IMM_V, RD_IMM_V, icon(1)));
         n->sn_op2 = static_cast<uint16_t>(w.slot(RD_IMM_V, RD_IMM_V, icon(2)));
         return n;
       },
       "\tmov.u\td2,#0x201\n"},
  });
  // A register number that is not constant still gives an mfcr, but reports 560 once.
  er_listener = count_messages;
  counted_code = 560;
  counted = 0;
  {
    Capture c;
    snode* n = builtin(144, 4, "_mfcr", d(2), BT_INT);
    n->sn_op1 = static_cast<uint16_t>(Node{n}.slot(d(3), d(3), var("r")));
    ASSERT_TRUE(emit(n));
    EXPECT_EQ(c.take(), "\tmfcr\td2,d3\n");
  }
  EXPECT_EQ(counted, 1);
  er_listener = nullptr;
  {
    Capture c;
    snode* n = builtin(146, 7, "_insertbyte2", d(2), BT_PACKB);
    Node w{n};
    n->sn_op1 = static_cast<uint16_t>(w.slot(d(3), d(3), var("p", BT_PACKB)));
    // 0x1FF is cut to eight bits and printed as 0xff; byte 2 starts at bit 8.
    n->sn_op2 = static_cast<uint16_t>(w.slot(RD_IMM_V, RD_IMM_V, icon(0x1FF), 8));
    bi_emit(n);
    EXPECT_EQ(c.take(), "\tinsert\td2,d3,#0xff,#8,#8\n");
  }
  char* text = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&text, &len);
  bi_list(f);
  std::fclose(f);
  std::string listing(text, len);
  std::free(text);
  EXPECT_EQ(listing.substr(0, listing.find('\n') + 1), "void             _enable       ( void );\n");
  // __insert stays out of the listing although bi_prototypes declares it below.
  EXPECT_EQ(listing.find("__insert"), std::string::npos);
  EXPECT_NE(listing.find("int              _insert       ( int,int,int,int );\n"), std::string::npos) << listing;
  // Declaring the intrinsics tags each symbol with its operation.
  Capture c;
  bi_prototypes();
  EXPECT_EQ(sy_lookup("_enable")->se_value, 140);
  EXPECT_EQ(sy_lookup("__insert")->se_value, 148);
  EXPECT_EQ(sy_lookup("__initpackb_bb")->se_value, 141);
  ckvn_test_setup();
}

namespace {
// Makes a new node for an existing symbol. The loop names i in several trees, and with a node for
// each place a change to one tree leaves the others alone.
TNODE* leaf_copy(SYMENT* s, int op) {
  TNODE* n = ex_new_node(op, nullptr, nullptr);
  n->t_value.sym = s;
  n->t_type = s->se_type;
  return n;
}

struct Loop {
  FNODE* init;
  FNODE* test;
  TNODE* start;
};

// Links the nodes in list order and returns the first. The list must not be empty, since its first
// element is read, and f_next of the last node is left as it was.
FNODE* chain(std::initializer_list<FNODE*> nodes) {
  FNODE* prev = nullptr;
  for (FNODE* f : nodes) {
    f->f_prev = prev;
    if (prev) prev->f_next = f;
    prev = f;
  }
  return *nodes.begin();
}

// A statement's expression under its tTOP root, as the front end keeps it.
TNODE* top(TNODE* tree) { return typed(ex_new_node(tTOP, tree, nullptr), tree->t_type.td_type); }

// f_target.node leads to the first statement of a block and f_tree.node to the last; with a single
// statement both are the same node.
FNODE* block_of(TNODE* tree) {
  FNODE* b = st_new_node('b');
  FNODE* e = st_new_node('e');
  e->f_tree.tree = top(tree);
  b->f_target.node = e;
  b->f_tree.node = e;
  return b;
}

// for (i = a; i REL limit; i += step) x = x + 1; with an optional jump out
// of the body.
Loop counted_loop(uint32_t tw, int32_t a, int rel, int32_t limit, int32_t step, bool jump_out = false) {
  SYMENT* fn = sy_lookup("lf");
  sy_store_kind(fn, SK_IDENT);
  tif_current_function = fn;
  fn_clear_locals(fn);
  TNODE* iv = var("i", tw, SC_AUTO);
  SYMENT* i = iv->t_value.sym;
  fn_add_local(fn, i);
  auto dest = [&] { return typed(leaf_copy(i, tVARDEST), tw); };
  TNODE* start = typed(ex_new_node(tASSIGN, dest(), icon(a, tw)), tw);
  FNODE* init = block_of(start);
  FNODE* head = st_new_node('l');
  head->f_label = 50;
  FNODE* body = st_new_node('e');
  TNODE* x = var("x");
  body->f_tree.tree = top(typed(ex_new_node(tCOMP, x, typed(ex_new_node(tPLUS, var("x"), icon(1)), BT_INT)), BT_INT));
  // A negative step is written as a subtraction of its size, so -2 becomes i - 2.
  int sop = step < 0 ? tMINUS : tPLUS;
  int32_t mag = step < 0 ? -step : step;
  FNODE* incr = block_of(
      typed(ex_new_node(tCOMP, dest(), typed(ex_new_node(sop, typed(leaf_copy(i, tNAME), tw), icon(mag)), tw)), tw));
  FNODE* test = st_new_node('t');
  test->f_tree.tree = top(typed(ex_new_node(rel, typed(leaf_copy(i, tNAME), tw), icon(limit)), BT_INT));
  test->f_target.node = head;
  // Built in each case but chained in only for jump_out. Its label is not part of the loop's
  // chain, so the jump leaves the loop.
  FNODE* out = st_new_node('j');
  FNODE* far = st_new_node('l');
  far->f_label = 77;
  out->f_target.node = far;
  FNODE* loop = st_new_node('L');
  loop->f_target.node = jump_out ? chain({head, body, out, incr, test}) : chain({head, body, incr, test});
  loop->f_tree.node = test;
  // lr_rewrite is handed init alone, so the loop has to be reachable as the statement after it.
  chain({init, loop});
  return {init, test, start};
}
}  // namespace

TEST(Codegen, HardwareLoops) {
  struct Row {
    const char* what;
    uint32_t tw;
    int32_t a;
    int rel;
    int32_t limit, step;
    bool jump_out;
    bool rewritten;
    int32_t start_after, count;
  };
  // The counter starts one below the number of passes: ten passes give 9, and 10, 8, 6, 4, 2 are
  // five passes and give 4. The index is no longer stepped, so its start becomes its value after
  // the loop, 10 or 0. Three loops stay as they are: 0, 3, 6, 9, 12 steps over 10, a signed char
  // ends at 127 and cannot reach 200, and a jump out may leave before the count has run down.
  const Row rows[] = {
      {"i=0; i<10; i++", BT_INT, 0, tLT, 10, 1, false, true, 10, 9},
      {"i=10; i>0; i-=2", BT_INT, 10, tGT, 0, -2, false, true, 0, 4},
      {"i=10; i!=0; i-=2", BT_INT, 10, tNE, 0, -2, false, true, 0, 4},
      {"i=0; i!=10; i+=3", BT_INT, 0, tNE, 10, 3, false, false, 0, 0},
      {"char c=0; c<200", BT_CHAR, 0, tLT, 200, 1, false, false, 0, 0},
      {"jump out of the body", BT_INT, 0, tLT, 10, 1, true, false, 0, 0},
  };
  for (const Row& r : rows) {
    Capture c;
    drv_o_word = O_V | O_C;
    Loop l = counted_loop(r.tw, r.a, r.rel, r.limit, r.step, r.jump_out);
    lr_rewrite(l.init);
    ASSERT_EQ(l.test->f_tree.tree->t_op, tTOP) << r.what;
    TNODE* t = l.test->f_tree.tree->t_left;
    if (!r.rewritten) {
      EXPECT_NE(t->t_op, tNAME) << r.what;
      continue;
    }
    ASSERT_EQ(t->t_op, tNAME) << r.what;
    EXPECT_STREQ(t->t_value.sym->se_name, "__#L1") << r.what;
    EXPECT_EQ(l.start->t_right->t_value.ival, r.start_after) << r.what;
    // The initial statement is now a comma expression that also sets the counter; the constant
    // sits one node below the right side of that assignment.
    TNODE* all = l.init->f_target.node->f_tree.tree->t_left;
    ASSERT_EQ(all->t_op, tCOMMA) << r.what;
    EXPECT_EQ(all->t_right->t_right->t_left->t_value.ival, r.count) << r.what;
    // The counter's decrement is the statement right before the test (where
    // the breach optimiser finds it), and the index's step is gone.
    FNODE* dec = l.test->f_prev;
    ASSERT_EQ(dec->f_op, 'b') << r.what;
    TNODE* down = dec->f_target.node->f_tree.tree->t_left;
    ASSERT_EQ(down->t_op, tCOMP) << r.what;
    EXPECT_EQ(down->t_left->t_value.sym, t->t_value.sym) << r.what;
    EXPECT_EQ(dec->f_prev->f_target.node->f_tree.tree->t_left->t_op, tICON) << r.what;
  }
  {
    // The loop of the first row again, with the options off: the test must still be the
    // comparison.
    Capture c;
    drv_o_word = 0;
    Loop l = counted_loop(BT_INT, 0, tLT, 10, 1);
    lr_rewrite(l.init);
    EXPECT_EQ(l.test->f_tree.tree->t_left->t_op, tLT);
  }
  tif_current_function = nullptr;
}
