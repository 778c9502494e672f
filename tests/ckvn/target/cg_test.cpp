// The pattern lists and emitters, driven with hand-made instruction nodes.
#include <gtest/gtest.h>

#include <functional>

#include "cg_support.h"
#include "er.h"

using namespace cgt;

namespace {

TNODE* ptr(const char* name) { return typed(var(name), BT_INT, DL_PTR); }

int counted_code;
int counted;
int count_messages(int code, va_list) {
  if ((code & 0x3ff) == counted_code) ++counted;
  return 1;
}

struct Case {
  const char* what;
  std::function<snode*()> build;
  const char* expect;  // null: no row applies
};

void run(const std::vector<Case>& cases) {
  for (const Case& k : cases) {
    tgt_fpu = 0;
    drv_o_word = 0;
    Capture c;
    snode* n = k.build();
    bool ok = emit(n);
    if (!k.expect) {
      EXPECT_FALSE(ok) << k.what;
      continue;
    }
    EXPECT_TRUE(ok) << k.what;
    EXPECT_EQ(c.take(), k.expect) << k.what;
  }
  tgt_fpu = 0;
  drv_o_word = 0;
}

snode* binop(int op, int variant, int res, int r1, TNODE* t1, int r2, TNODE* t2, uint32_t tw = BT_INT,
             uint32_t decl = 0) {
  Node b(op, variant);
  b.op1(r1, t1).op2(r2, t2).res(res, typed(ex_new_node(op, t1, t2), tw, decl));
  return b.n;
}

snode* addc(int res, int r1, int32_t c, uint32_t tw = BT_INT) {
  return binop(tPLUS, rd_type_class(tw), res, r1, var("x", tw), RD_IMM_V, icon(c), tw);
}

}  // namespace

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
         Node b(tPLUS, 8);
         b.op1(d(4), var("f", BT_FLOAT)).op2(d(5), var("g", BT_FLOAT)).res(d(2), var("h", BT_FLOAT)).scratch(RD_LOWER);
         return b.n;
       },
       "\tcallg\t__f_add\n"},
      {"float a+b with the unit",
       [] {
         tgt_fpu = 1;
         return binop(tPLUS, 8, d(2), d(3), var("f", BT_FLOAT), d(4), var("g", BT_FLOAT), BT_FLOAT);
       },
       "\tadd.f\td2,d3,d4\n"},
      {"_accum _sat a+b",
       [] {
         uint32_t t = BT_FRACT | TW_LONG | TW_SAT;
         return binop(tPLUS, 12, e(2), e(4), var("a", t), e(6), var("b", t), t);
       },
       "\taddx\td2,d4,d6\n\taddc\td3,d5,d7\n"},
  });
}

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

TEST(Codegen, MultiplicationAndDivision) {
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
         Node b(tMOD, 4);
         b.op1(d(3), var("x")).imm2(8).res(d(2), typed(ex_new_node(tMOD, nullptr, nullptr), BT_INT)).scratch(d(0));
         return b.n;
       },
       "\tmov16\td0,#0\n\tins.t\td0,d0:3,d3:31\n\textr.u\td2,d3,#0,#3\n\tcsub\td2,d2,d2,d0\n"},
      {"x/y unrolled",
       [] {
         drv_o_word = O_S;
         return binop(tDIV, 4, e(2), d(3), var("x"), d(4), var("y"));
       },
       "\tdvinit\te2,d3,d4\n\tdvstep\te2,e2,d4\n\tdvstep\te2,e2,d4\n\tdvstep\te2,e2,d4\n\tdvstep\te2,e2,d4\n"
       "\tdvadj\te2,e2,d4\n"},
  });
}

namespace {
snode* unop(int op, int variant, int res, int r1, TNODE* t1, uint32_t tw = BT_INT) {
  Node b(op, variant);
  b.op1(r1, t1).res(res, typed(ex_new_node(op, t1, nullptr), tw));
  return b.n;
}
const uint32_t U = BT_INT | TW_UNSIGNED;
}  // namespace

TEST(Codegen, ShiftsBitwiseAndUnary) {
  run({
      {"x<<3 in place", [] { return binop(tSHL, 4, d(2), d(2), var("x"), RD_IMM_V, icon(3)); }, "\tsha16\td2,#3\n"},
      {"x<<9", [] { return binop(tSHL, 4, d(2), d(2), var("x"), RD_IMM_V, icon(9)); }, "\tsha\td2,d2,#9\n"},
      {"u>>3 in place", [] { return binop(tSHR, 5, d(2), d(2), var("u", U), RD_IMM_V, icon(3), U); }, "\tsh16\td2,#-3\n"},
      {"u>>3 elsewhere", [] { return binop(tSHR, 5, d(2), d(3), var("u", U), RD_IMM_V, icon(3), U); },
       "\tsh\td2,d3,#-3\n"},
      {"x>>n elsewhere",
       [] {
         Node b(tSHR, 4);
         b.op1(d(3), var("x")).op2(d(4), var("n")).res(d(2), typed(ex_new_node(tSHR, nullptr, nullptr), BT_INT)).scratch(d(0));
         return b.n;
       },
       "\trsub\td0,d4,#0\n\tsha\td2,d3,d0\n"},
      {"x>>n into n",
       [] {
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
         tgt_fpu = 1;
         Node b(tUMINUS, 8);
         b.op1(d(3), var("f", BT_FLOAT)).res(d(2), typed(ex_new_node(tUMINUS, nullptr, nullptr), BT_FLOAT)).scratch(d(0));
         return b.n;
       },
       "\tinsn.t\td2,d3:31,d3:31\n"},
  });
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
  c.res(RD_COND, typed(ex_new_node(op, nullptr, nullptr), BT_INT));
  Node b(branch, 0);
  b.n->sn_label = 7;
  unsigned s = b.slot(RD_COND, RD_COND, nullptr, 2, false, SS_READ | SS_LAST);
  sn_grow(b.n, c.n->sn_res);
  b.n->sn_slots[c.n->sn_res] = b.n->sn_slots[s];
  b.n->sn_slots[s] = nullptr;
  b.n->sn_op1 = c.n->sn_res;
  link(c.n, b.n);
  return c.n;
}
}  // namespace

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
         tgt_fpu = 1;
         return binop(tLT, 8, d(2), d(3), var("f", BT_FLOAT), d(4), var("g", BT_FLOAT));
       },
       "\tcmp.f\td2,d3,d4\n\tand\td2,d2,#0x1\n\tne\td2,d2,#0x0\n"},
      {"float a!=b with the unit",
       [] {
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
      {"if (loop counter)",
       [] {
         Node b(OPR_BRANCH_TRUE, 0);
         b.n->sn_label = 3;
         b.op1(a(2), typed(var("__#L1"), BT_CHAR, DL_PTR));
         return b.n;
       },
       "\tloop\ta2,_3\n"},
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
         Node b(OPR_BRANCH_TRUE, 0);
         b.n->sn_label = 3;
         b.op1(e(4), var("g", BT_DOUBLE), 64);
         return b.n;
       },
       "\tjne\td5,#0,_3\n"},
  });
}

TEST(Codegen, Conversions) {
  auto cv = [](int variant, int res, uint32_t rt, int rb, int r1, TNODE* t1, int b1) {
    Node b(tCONV, variant);
    b.op1(r1, t1, b1).res(res, typed(ex_new_node(tCONV, t1, nullptr), rt), rb, !(rt & TW_UNSIGNED));
    return b;
  };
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
         TNODE* call = typed(ex_new_node(tCALL, typed(ex_new_node(tADDR, f, nullptr), BT_INT), nullptr), BT_INT);
         b.res(61, call);
         return b.n;
       },
       "\tcallg\tf\n"},
      {"(*fp)() returning a pointer",
       [] {
         Node b(tCALL, 13);
         b.op1(a(2), ptr("fp"));
         b.res(a(2), typed(ex_new_node(tICALL, nullptr, nullptr), BT_INT, DL_PTR));
         return b.n;
       },
       "\tcalli\ta2\n"},
  });
}
