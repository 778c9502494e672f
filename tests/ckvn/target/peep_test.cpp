// The output pipeline of a function body: instruction sequences in and out
// of the peephole ring, the scheduler's ordering, the loop workaround and
// the extension tracker.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "../units/support.h"
#include "drv.h"
#include "fnode.h"
#include "inode.h"
#include "opt.h"
#include "t_out.h"
#include "cg.h"
#include "t_pipe.h"

namespace {

struct Capture {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = nullptr;
  uint32_t saved_o = 0;
  Capture(uint32_t o_on, uint32_t o_off) {
    ckvn_test_setup();
    f = open_memstream(&buf, &len);
    drv_output = f;
    saved_o = drv_o_word;
    drv_o_word = (drv_o_word | o_on) & ~o_off;
    ph_init_automaton();
    ph_reset();
    tpipe_reset();
  }
  ~Capture() {
    drv_o_word = saved_o;
    ckvn_test_pragma_reset();
    std::fclose(f);
    if (drv_output == f) drv_output = nullptr;
    std::free(buf);
  }
  // The written lines, tabs turned into single blanks, joined by " ; ".
  std::string text() {
    std::fflush(f);
    std::string all(buf, len), out, line;
    std::istringstream in(all);
    while (std::getline(in, line)) {
      size_t s = line.find_first_not_of('\t');
      line = s == std::string::npos ? "" : line.substr(s);
      for (char& c : line)
        if (c == '\t') c = ' ';
      if (!out.empty()) out += " ; ";
      out += line;
    }
    return out;
  }
};

// Label statements and nodes that carry a label's use count.
std::deque<FNODE> label_statements;
std::deque<snode> label_nodes;

snode* label_node(int32_t number, uint32_t uses) {
  FNODE& f = label_statements.emplace_back();
  std::memset(&f, 0, sizeof f);
  f.f_op = 'l';
  f.f_label = number;
  f.f_target.count = uses;
  snode& n = label_nodes.emplace_back();
  std::memset(&n, 0, sizeof n);
  n.sn_opr = OPR_LABEL;
  n.sn_src = &f;
  return &n;
}

// The node of an instruction whose first operand is read for the last
// time there.
struct LastRead {
  snode node;
  sn_slot recs[2];
  sn_slot* cells[2];
};
std::deque<LastRead> last_reads;

snode* last_read_node() {
  LastRead& x = last_reads.emplace_back();
  x = LastRead{};
  sn_attach(&x.node, x.cells, x.recs, 2);
  x.recs[1].ss_flags = SS_READ;   // ss_uses 0: no later use
  x.node.sn_op1 = 1;
  return &x.node;
}

// One operand from its text: d2, a4, e2 (registers; '!' after the name:
// the value dies here), #5 or 5 (constants), [a2], [a2+c], [a2+], [a2-],
// [+a2], [-a2] (the constant after a bracket is its own operand), [sp]8
// ([sp]8! a frame slot whose value is read for the last time), _7 (local
// label), @3 (helper); ":n" a bit number, "~" the dummy mark.
void operand(out_instr& in, int& i, std::string t) {
  out_opnd& o = in.op[i++];
  o.flags = OF_BITPOS;
  if (!t.empty() && t.back() == '~') {
    o.flags |= OF_MARK;
    t.pop_back();
  }
  if (size_t colon = t.find(':'); colon != std::string::npos) {
    o.flags = (o.flags & ~OF_BITPOS) | (static_cast<uint32_t>(std::atoi(t.c_str() + colon + 1)) & OF_BITPOS);
    t.resize(colon);
  }
  auto reg_of = [&](std::string r) {
    if (!r.empty() && r.back() == '!') {
      o.flags |= OF_LAST;
      r.pop_back();
    }
    return em_reg_by_name(r.c_str());
  };
  if (t.rfind("[sp]", 0) == 0) {
    if (t.back() == '!') t.pop_back();
    o.kind = OK_STACK;
    o.value = std::atoi(t.c_str() + 4);
  } else if (t[0] == '[') {
    std::string body = t.substr(1, t.find(']') - 1);
    std::string rest = t.substr(t.find(']') + 1);
    if (body[0] == '+') o.kind = OK_PREINC, body.erase(0, 1);
    else if (body[0] == '-') o.kind = OK_PREDEC, body.erase(0, 1);
    else if (body.size() > 2 && body.substr(body.size() - 2) == "+c") o.kind = OK_CIRC, body.resize(body.size() - 2);
    else if (body.back() == '+') o.kind = OK_POSTINC, body.pop_back();
    else if (body.back() == '-') o.kind = OK_POSTDEC, body.pop_back();
    else o.kind = OK_INDIRECT;
    o.value = reg_of(body);
    out_opnd& c = in.op[i++];
    c = out_opnd{OK_CONST, 0, std::atoi(rest.c_str()), 0, OF_BITPOS, nullptr};
  } else if (t[0] == '#' || t[0] == '-' || std::isdigit(static_cast<unsigned char>(t[0]))) {
    o.kind = OK_CONST;
    if (t[0] == '#') o.flags |= OF_IMM, t.erase(0, 1);
    o.value = std::atoi(t.c_str());
  } else if (t[0] == '_') {
    o.kind = OK_LABEL;
    o.value = std::atoi(t.c_str() + 1);
  } else if (t[0] == '@') {
    o.kind = OK_HELPER;
    o.value = std::atoi(t.c_str() + 1);
  } else {
    o.kind = OK_REG;
    o.value = reg_of(t);
  }
}

// An instruction from "mnemonic op,op,..."; "_7:" is a local label and
// "_7:=2" one whose label has 2 uses.
out_instr parse(const std::string& text, snode** node) {
  out_instr in;
  oi_clear(&in, 0);
  *node = nullptr;
  if (text[0] == '_') {
    in.mnemonic = MN_LABEL;
    in.op[0] = out_opnd{OK_LABEL, 0, std::atoi(text.c_str() + 1), 0, OF_BITPOS, nullptr};
    if (size_t eq = text.find('='); eq != std::string::npos)
      *node = label_node(in.op[0].value, static_cast<uint32_t>(std::atoi(text.c_str() + eq + 1)));
    return in;
  }
  size_t sp = text.find(' ');
  in.mnemonic = ph_mn(text.substr(0, sp).c_str());
  EXPECT_NE(in.mnemonic, 0) << text;
  if (sp == std::string::npos) return in;
  std::stringstream ops(text.substr(sp + 1));
  std::string t;
  int i = 0;
  while (std::getline(ops, t, ',') && i < 5) {
    if (t.rfind("[sp]", 0) == 0 && t.back() == '!') *node = last_read_node();
    operand(in, i, t);
  }
  return in;
}

std::vector<std::string> split(const std::string& seq) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < seq.size()) {
    size_t semi = seq.find(" ; ", at);
    out.push_back(seq.substr(at, semi == std::string::npos ? std::string::npos : semi - at));
    if (semi == std::string::npos) break;
    at = semi + 3;
  }
  return out;
}

// Appends each instruction of a sequence to the ring.
void append_all(const std::string& seq) {
  for (const std::string& s : split(seq)) {
    snode* node;
    out_instr in = parse(s, &node);
    ph_append_instr(&in, "", 0, node);
  }
}

// Runs a sequence through the ring (scheduler off) and returns the text.
std::string through_ring(const std::string& seq, uint32_t o_on = O_Y, uint32_t o_off = O_Z) {
  Capture c(o_on, o_off);
  append_all(seq);
  ph_flush();
  return c.text();
}

struct Case {
  const char* in;
  const char* out;
};

}  // namespace

// Runs first: no function has begun, so the ring takes no pseudo-instruction
// (nothing is left for a flush to write); once one has, it takes the same.
TEST(PeepholeRing, PseudoBeforeAnyFunctionIsIgnored) {
  out_pseudo p{};
  p.kind = PSEUDO_ERROR;
  p.arg1 = 7;
  char* buf = nullptr;
  size_t len = 0;
  drv_output = open_memstream(&buf, &len);
  ph_append_pseudo(&p);
  ph_flush();
  std::fclose(drv_output);
  drv_output = nullptr;
  EXPECT_EQ(std::string(buf, len), "");
  std::free(buf);
  Capture c(O_Y, O_Z);
  ph_append_pseudo(&p);
  ph_flush();
  EXPECT_EQ(c.text(), "FAIL 'COMPILER ERROR: 007'");
}

TEST(PeepholeRing, AutomatonOfTheRuleSet) {
  EXPECT_EQ(ph_init_automaton(), 621);
  out_instr in;
  oi_clear(&in, ph_mn("lea"));
  ph_entry e{};
  e.status = PH_INSTR;
  e.instr = in;
  e.instr.op[0].kind = OK_REG;
  e.instr.op[1].kind = OK_STACK;
  EXPECT_NE(ph_symbol_index(ph_entry_symbol(&e)), 0);  // lea R,S
  e.instr.op[1].kind = OK_SYMBOL;
  EXPECT_EQ(ph_symbol_index(ph_entry_symbol(&e)), 0);  // lea R,G is not in any pattern
}

TEST(PeepholeRing, CommentRule) {
  char buf[41];
  const std::string c38(38, 'x'), c39(39, 'y'), c45(45, 'z');
  ph_copy_comment(buf, c38.c_str());
  EXPECT_EQ(std::string(buf), c38);
  ph_copy_comment(buf, c39.c_str());
  EXPECT_EQ(std::string(buf), c39 + " ");
  ph_copy_comment(buf, c45.c_str());
  EXPECT_EQ(std::string(buf), std::string(39, 'z') + " ");
}

TEST(PeepholeRing, RulesRewriteSequences) {
  const Case cases[] = {
      // compares and bit tests
      {"eq d2,d3,#0 ; eq d2,d2,#0", "ne d2,d3,#0"},
      {"and d2,d4,#8 ; jeq d2!,#0,_5", "jz.t d4:3,_5"},
      {"and d2,d4,#8 ; jeq d2,#0,_5", "and d2,d4,#8 ; jeq d2,#0,_5"},
      {"and d2,d4,#6 ; jeq d2!,#0,_5", "and d2,d4,#6 ; jeq d2,#0,_5"},
      {"ne d2,d2,#0 ; jeq d2!,#0,_5", "jeq d2,#0,_5"},
      {"eqz.a d2,a4 ; eq d2,d2,#0", "nez.a d2,a4"},
      {"and d2,d4,#8 ; eq d2,d2,#0", "nand.t d2,d4:3,d4:3"},
      {"nand.t d2,d4:3,d4:3 ; eq d2,d2,#0", "and.t d2,d4:3,d4:3"},
      {"and.t d2,d4:3,d4:3 ; jne d2!,#0,_5", "jnz.t d4:3,_5"},
      {"and.t d2,d2:3,d2:3 ; ne d2,d2,#0", "and.t d2,d2:3,d2:3"},
      // a one-bit extract tested: the load before it stays
      {"ld.bu d7,[a2]8 ; extr.u d7,d7,#1,#1 ; jeq d7!,#1,_5", "ld.bu d7,[a2]8 ; jnz.t d7:1,_5"},
      {"ld.bu d7,[a2]8 ; extr.u d7,d7,#3,#1 ; jne d7!,#1,_5", "ld.bu d7,[a2]8 ; jz.t d7:3,_5"},
      // a rule that looks at the entry before its pattern
      {"lt d5,d6,d7 ; jeq d5!,#0,_9 ; lt d2,d3,#4 ; jeq d2!,#0,_9", "lt d5,d6,d7 ; and.lt d5,d3,#4 ; jeq d5,#0,_9"},
      {"lt d5,d6,d7 ; jeq d5,#0,_9 ; lt d2,d3,#4 ; jeq d2!,#0,_9",
       "lt d5,d6,d7 ; jeq d5,#0,_9 ; lt d2,d3,#4 ; jeq d2,#0,_9"},
      {"add d5,d6,d7 ; jeq d5,#0,_9 ; lt d2,d3,#4 ; jeq d2!,#0,_9",
       "add d5,d6,d7 ; jeq d5,#0,_9 ; lt d2,d3,#4 ; jeq d2,#0,_9"},
      {"jeq d5,#0,_9 ; lt d2,d3,#4 ; jeq d2!,#0,_9", "jeq d5,#0,_9 ; lt d2,d3,#4 ; jeq d2,#0,_9"},
      // address folding
      {"lea a2,[a3]20 ; ld16.w d2,[a2!]0", "ld.w d2,[a3]20"},
      {"lea a2,[a3]20 ; ld16.h d2,[a2!]0", "ld.h d2,[a3]20"},
      {"lea a2,[a3]600 ; ld16.h d2,[a2!]0", "lea a2,[a3]600 ; ld16.h d2,[a2]"},
      {"lea a2,[a3]8 ; st16.w [a2!]0,d4", "st.w [a3]8,d4"},
      {"lea a2,[a3]8 ; st16.a [a2!]0,a2", "lea a2,[a3]8 ; st16.a [a2],a2"},
      {"add16.a a2,#4 ; ld.b d2,[a2!]0", "ld.b d2,[a2]4"},
      {"add16.a a2,#4 ; st16.b [a2!]0,d4", "st.b [a2]4,d4"},
      {"lea a2,[a3]8 ; lea a2,[a2]4", "lea a2,[a3]12"},
      {"lea a2,[a3]8 ; add16.a a2,#4", "lea a2,[a3]12"},
      // an address step moves in front of an unrelated instruction
      {"mul16 d2,d3 ; add16.a a4,#2", "add16.a a4,#2 ; mul16 d2,d3"},
      // short forms
      {"ld.w d15,[a4]8", "ld16.w d15,[a4]8"},
      {"ld.w d2,[a4]8", "ld.w d2,[a4]8"},
      {"ld.w d15,[a4]6", "ld.w d15,[a4]6"},
      {"st.b [a4]3,d15", "st16.b [a4]3,d15"},
      {"st.b [a15]3,d2", "st16.b [a15]3,d2"},  // any data register through a15
      {"ld.w d2,[a15]8", "ld16.w d2,[a15]8"},
      {"ld.w d2,[a15]6", "ld.w d2,[a15]6"},   // a word's offset is a multiple of 4
      {"ld.a a2,[a15]8", "ld16.a a2,[a15]8"},
      {"ld.a a15,[a4]8", "ld16.a a15,[a4]8"},
      {"st.a [a4]8,a15", "st16.a [a4]8,a15"},
      // post- and pre-increment
      {"ld16.bu d2,[a4]0 ; add16.a a4,#1", "ld16.bu d2,[a4+]"},
      {"ld16.bu d2,[a4]0 ; add16.a a4,#-1", "ld.bu d2,[a4-]1"},
      {"ld16.bu d2,[a4]0 ; add16.a a5,#1", "add16.a a5,#1 ; ld16.bu d2,[a4]"},
      {"ld16.bu d2,[a4]0 ; add16.a a4,#2", "ld16.bu d2,[a4] ; add16.a a4,#2"},
      {"add16.a a4,#-2 ; ld16.h d2,[a4]0", "ld.h d2,[-a4]2"},
      {"add16.a a4,#4 ; st16.w [a4]0,d3", "st.w [+a4]4,d3"},
      // arithmetic
      {"add16.a a4,#3 ; add16.a a4,#5", "lea a4,[a4]8"},
      {"add16.a a4,#3 ; add16.a a4,#-3", ""},
      {"add16.a a4,#3 ; add16.a a4,#2", "add16.a a4,#5"},
      {"mul d2,d3,d4 ; add16 d5,d2!", "madd d5,d5,d3,d4"},
      {"mul d2,d3,d4 ; add16 d5,d2", "mul d2,d3,d4 ; add16 d5,d2"},
      {"mul d2,d3,d4 ; add16 d2,d6", "madd d2,d6,d3,d4"},
      {"mul d2,d3,d4 ; add16 d2,d2!", "mul d2,d3,d4 ; add16 d2,d2"},
      {"addi d15,d15,#5", "add16 d15,d15,#5"},
      {"rsub d2,d3,#5 ; rsub16 d2,#0", "addi d2,d3,#-5"},
      {"mov.u d3,#22136 ; mov.u d4,#4660 ; insert d2,d3!,d4!,#16,#16", "mov.u d2,#22136 ; addih d2,d2,#4660"},
      {"addi d2,d2,#5", "addi d2,d2,#5"},
      // extracts and shifts
      {"extr d2,d2,#0,#16 ; and d3,d2!,#255", "and d3,d2,#255"},
      {"extr d2,d2,#0,#8 ; and d3,d2!,#511", "extr d2,d2,#0,#8 ; and d3,d2,#511"},
      {"sh d2,d3,#-4 ; and d2,d2,#255", "extr.u d2,d3,#4,#8"},
      {"sh d2,d3,#4 ; and d2,d2,#255", "sh d2,d3,#4 ; and d2,d2,#255"},
      {"extr d2,d3,#4,#16 ; extr d2,d2,#0,#8", "extr d2,d3,#4,#8"},
      {"extr.u d2,d3,#4,#8 ; extr d2,d2,#0,#16", "extr.u d2,d3,#4,#8"},
      {"extr d2,d3,#4,#8 ; extr d5,d2,#0,#8", "extr d2,d3,#4,#8 ; mov16 d5,d2"},
      {"and.t d2,d3:1,d3:1 ; extr d2,d2,#0,#8", "and.t d2,d3:1,d3:1"},
      {"and.t d2,d3:1,d3:1 ; extr d2,d2,#0,#1", "and.t d2,d3:1,d3:1 ; extr d2,d2,#0,#1"},
      {"sha d2,d3,#-4 ; extr d2,d2,#0,#30", "extr d2,d3,#4,#28"},
      {"sh16 d2,#-3 ; extr.u d2,d2,#0,#8", "extr.u d2,d2,#3,#8"},
      // two shifts change places, then a mask and a shift become an insert
      {"and d2,d3,#255 ; sh d5,d6,#-2 ; sh d2,d2,#4", "mov16 d2,#0 ; insert d2,d2,d3,#4,#8 ; sh d5,d6,#-2"},
      {"mov16 d2,#0 ; insert d2,d2,d3,#8,#8 ; extr.u d4,d3,#0,#8 ; or16 d2,d4!",
       "extr.u d2,d3,#0,#8 ; insert d2,d2,d3,#8,#8"},
      {"mov16 d2,#1 ; insert d2,d2,d3,#8,#8 ; extr.u d4,d3,#0,#8 ; or16 d2,d4!",
       "mov16 d2,#1 ; insert d2,d2,d3,#8,#8 ; extr.u d4,d3,#0,#8 ; or16 d2,d4"},
      // branch chains
      {"jne d2,#0,_5 ; j _6 ; _5:=1", "jeq d2,#0,_6"},
      {"jne d2,#0,_5 ; j _6 ; _5:=2", "jeq d2,#0,_6 ; _5:"},
      {"jge d2,#0,_5 ; rsub16 d2,#0 ; _5:=2", "abs d2,d2"},
      {"lt d5,d6,d7 ; jne d5!,#0,_9 ; lt d2,d3,#4 ; jeq d2!,#0,_8 ; _9:=1", "lt d5,d6,d7 ; or.lt d5,d3,#4 ; jeq d5,#0,_8"},
      // a diamond into a select
      {"jlt d2,d3,_5 ; mov16 d4,d6 ; j _6 ; _5:=1 ; mov16 d4,d7 ; _6:=2", "lt d4,d2,d3 ; sel d4,d4,d7,d6"},
      {"jlt d2,d3,_5 ; mov16 d4,d6 ; j _6 ; _5:=2 ; mov16 d4,d7 ; _6:=2",
       "jlt d2,d3,_5 ; mov16 d4,d6 ; j _6 ; _5: ; mov16 d4,d7 ; _6:"},
      {"jlt d2,d3,_5 ; mov16 d4,d4 ; j _6 ; _5:=1 ; mov16 d4,d7 ; _6:=2",
       "jlt d2,d3,_5 ; mov16 d4,d4 ; j _6 ; _5: ; mov16 d4,d7 ; _6:"},
      {"jlt d2,d3,_5 ; mov16 d4,d6 ; ret16 ; _5:=1 ; mov16 d4,d7 ; _6:=1 ; ret16", "lt d4,d2,d3 ; sel d4,d4,d7,d6 ; ret16"},
      {"mov16 d4,d6 ; jlt d2,d4,_5 ; ret16 ; _5:=1 ; mov16 d4,d7 ; _6:=1 ; ret16", "lt d4,d2,d6 ; sel d4,d4,d7,d6 ; ret16"},
      {"jeq d2,#3,_5 ; mov16 d4,#1 ; ret16 ; _5:=1 ; mov16 d4,#0 ; _6:=1 ; ret16", "ne d4,d2,#3 ; _6: ; ret16"},
      // minimum and conditional moves
      {"lt d2,d3,d4 ; sel d5,d2!,d3,d4", "min d5,d3,d4"},
      {"lt d2,d3,d4 ; sel d5,d2!,d4,d3", "max d5,d3,d4"},
      {"lt d2,d3,#10 ; sel d5,d2!,d3,#10", "min d5,d3,#10"},
      {"ge d2,d3,#10 ; sel d5,d2!,d3,#9", "max d5,d3,#9"},
      {"ge d2,d3,#10 ; sel d5,d2!,d3,#10", "ge d2,d3,#10 ; sel d5,d2,d3,#10"},
      {"jeq d15,#0,_5 ; mov16 d2,#3 ; _5:=1", "cmov16 d2,d15,#3"},
      // a second branch of the condition still jumps to the label: it stays
      {"jne d4,#2,_5 ; add16 d3,#1 ; jne d2,#0,_5 ; mov16 d14,#1 ; _5:=2",
       "jne d4,#2,_5 ; add16 d3,#1 ; sel d14,d2,d14,#1 ; _5:"},
      {"jeq d15,#0,_5 ; add16 d2,#2 ; _5:=1", "cadd16 d2,d15,#2"},
      {"jeq d3,#0,_5 ; mov16 d2,#3 ; _5:=1", "seln d2,d3,d2,#3"},
      {"jne d3,#0,_5 ; mov16 d2,d4 ; _5:=1", "sel d2,d3,d2,d4"},
      {"jz.t d3!:2,_5 ; mov16 d2,d4 ; _5:=1", "extr.u d3,d3,#2,#1 ; seln d2,d3,d2,d4"},
      {"jz.t d3!:2,_5 ; add16 d2,#1 ; _5:=1", "extr.u d3,d3,#2,#1 ; cadd d2,d3,d2,#1"},
      {"jz.t d2!:2,_5 ; add16 d2,#1 ; _5:=1", "jz.t d2:2,_5 ; add16 d2,#1 ; _5:"},
      // two copy loops through a stack temporary become one when the
      // second reads the temporary for the last time
      {"lea a4,[sp]8 ; mov16.a a5,#3 ; _1:=1 ; ld16.w d2,[a2+]4 ; st16.w [a4+]4,d2 ; loop16 a5,_1 ; "
       "lea a6,[sp]8! ; mov16.a a7,#3 ; _2:=1 ; ld16.w d3,[a6+]4 ; st16.w [a3+]4,d3 ; loop16 a7,_2",
       "mov16.a a7,#3 ; _2: ; ld16.w d3,[a2+] ; st16.w [a3+],d3 ; loop16 a7,_2"},
      {"lea a4,[sp]8 ; mov16.a a5,#3 ; _1:=1 ; ld16.w d2,[a2+]4 ; st16.w [a4+]4,d2 ; loop16 a5,_1 ; "
       "lea a6,[sp]8 ; mov16.a a7,#3 ; _2:=1 ; ld16.w d3,[a6+]4 ; st16.w [a3+]4,d3 ; loop16 a7,_2",
       "lea a4,[sp]8 ; mov16.a a5,#3 ; _1: ; ld16.w d2,[a2+] ; st16.w [a4+],d2 ; loop16 a5,_1 ; "
       "lea a6,[sp]8 ; mov16.a a7,#3 ; _2: ; ld16.w d3,[a6+] ; st16.w [a3+],d3 ; loop16 a7,_2"},
      {"lea a4,[sp]8 ; mov16.a a5,#3 ; _1:=1 ; ld16.w d2,[a2+]4 ; st16.w [a4+]4,d2 ; loop16 a5,_1 ; "
       "lea a6,[sp]12 ; mov16.a a7,#3 ; _2:=1 ; ld16.w d3,[a6+]4 ; st16.w [a3+]4,d3 ; loop16 a7,_2",
       "lea a4,[sp]8 ; mov16.a a5,#3 ; _1: ; ld16.w d2,[a2+] ; st16.w [a4+],d2 ; loop16 a5,_1 ; "
       "lea a6,[sp]12 ; mov16.a a7,#3 ; _2: ; ld16.w d3,[a6+] ; st16.w [a3+],d3 ; loop16 a7,_2"},
      // reloads
      {"movh.a a2,#4 ; st.w [a3]0,d2 ; movh.a a2,#4", "movh.a a2,#4 ; st.w [a3],d2"},
      {"movh.a a2,#4 ; st.w [a3]0,d2 ; movh.a a2,#5", "movh.a a2,#4 ; st.w [a3],d2 ; movh.a a2,#5"},
  };
  for (const Case& k : cases) EXPECT_EQ(through_ring(k.in), k.out) << k.in;
}

TEST(PeepholeRing, SwitchesOfRules) {
  // Calls before a return become jumps only with tail calls on.
  EXPECT_EQ(through_ring("calli a2 ; ret16", O_Y | O_T, O_Z), "ji a2");
  EXPECT_EQ(through_ring("calli a2 ; ret16", O_Y, O_Z | O_T), "calli a2 ; ret16");
  // The circular store takes the dummy load's step unless KV112_COR10 is on.
  const char* circ = "st.w [c4+c]0,d4 ; ld.w d9~,[c4+c]4";
  EXPECT_EQ(through_ring(circ), "st.w [a4/a5+c]4,d4");
  {
    Capture c(O_Y, O_Z);
    ckvn_test_pragma("KV112_COR10");
    append_all(circ);
    ph_flush();
    EXPECT_EQ(c.text(), "st.w [a4/a5+c]0,d4 ; ld.w d9,[a4/a5+c]4");
  }
  // Without peephole optimisation nothing is rewritten.
  EXPECT_EQ(through_ring("eq d2,d3,#0 ; eq d2,d2,#0", 0, O_Y | O_Z), "eq d2,d3,#0 ; eq d2,d2,#0");
}

TEST(PeepholeRing, PseudoInstructionsBetweenPatternEntries) {
  SYMENT v{};
  v.se_name = const_cast<char*>("v");
  sy_store_kind(&v, SK_IDENT);
  for (int32_t kind : {PSEUDO_LOCAL, PSEUDO_DLABEL}) {
    Capture c(O_Y, O_Z);
    append_all("eq d2,d3,#0");
    out_pseudo p{};
    p.kind = kind;
    p.arg1 = kind == PSEUDO_LOCAL ? reinterpret_cast<intptr_t>(&v) : 1;
    ph_append_pseudo(&p);
    append_all("eq d2,d2,#0");
    ph_flush();
    // LOCAL is passed over by the matcher; a scope label breaks the match.
    EXPECT_EQ(c.text(), kind == PSEUDO_LOCAL ? "ne d2,d3,#0" : "eq d2,d3,#0 ; eq d2,d2,#0") << kind;
  }
}

TEST(PeepholeRing, RingHoldsSixtyThreeEntries) {
  Capture c(O_Y, O_Z);
  snode* node;
  out_instr in = parse("mov d2,#1", &node);
  for (int i = 0; i < 63; ++i) ph_append_instr(&in, "", 0, nullptr);
  EXPECT_EQ(c.text(), "");
  ph_append_instr(&in, "", 0, nullptr);
  EXPECT_EQ(c.text(), "mov d2,#1");
  // The other 63 were waiting in the ring.
  ph_flush();
  std::string all = "mov d2,#1";
  for (int i = 0; i < 63; ++i) all += " ; mov d2,#1";
  EXPECT_EQ(c.text(), all);
}

TEST(PeepholeRing, OffWritesEachEntryAtOnce) {
  Capture c(0, O_Y | O_Z);
  snode* node;
  out_instr in = parse("mov d2,#1", &node);
  ph_append_instr(&in, "", 0, nullptr);
  EXPECT_EQ(c.text(), "mov d2,#1");
  ph_append_instr(&in, "", 0, nullptr);
  EXPECT_EQ(c.text(), "mov d2,#1 ; mov d2,#1");
  // Nothing stayed behind in the ring for the flush.
  ph_flush();
  EXPECT_EQ(c.text(), "mov d2,#1 ; mov d2,#1");
}

TEST(Scheduler, Orderings) {
  const Case cases[] = {
      // a data instruction is followed by an independent memory access
      {"add d1,d1,d2 ; add d4,d5,d6 ; ld.w d7,[a2]0", "add d1,d1,d2 ; ld.w d7,[a2] ; add d4,d5,d6"},
      // ... but not by one that depends on the instruction it would pass
      {"add d1,d1,d2 ; add d4,d5,d6 ; ld.w d4,[a2]0", "add d1,d1,d2 ; add d4,d5,d6 ; ld.w d4,[a2]"},
      // a memory access is preceded by an independent data instruction
      {"ld.w d7,[a2]0 ; ld.w d8,[a3]0 ; add d4,d5,d6", "add d4,d5,d6 ; ld.w d7,[a2] ; ld.w d8,[a3]"},
      // a load does not pass a store
      {"add d1,d1,d2 ; add d4,d4,d2 ; st.w [a3]0,d4 ; ld.w d5,[a4]0",
       "add d1,d1,d2 ; add d4,d4,d2 ; st.w [a3],d4 ; ld.w d5,[a4]"},
      {"st.w [a3]0,d4 ; add d4,d4,d2 ; ld.w d5,[a4]0 ; add d6,d6,d2",
       "add d6,d6,d2 ; st.w [a3],d4 ; add d4,d4,d2 ; ld.w d5,[a4]"},
      // the stack pointer and a10 share their bit; a8 makes no dependence
      {"add d1,d1,d2 ; mov.a a10,d4 ; ld.w d7,[sp]4", "mov.a a10,d4 ; add d1,d1,d2 ; ld.w d7,[sp]4"},
      {"add d1,d1,d2 ; mov.a a8,d4 ; ld.w d7,[sp]4", "add d1,d1,d2 ; ld.w d7,[sp]4 ; mov.a a8,d4"},
      // after a call the next step first looks for a data instruction alone
      {"callg @3 ; add d1,d1,d2 ; ld.w d7,[a2]0 ; add d4,d5,d6",
       "callg __f_mul ; add d1,d1,d2 ; add d4,d5,d6 ; ld.w d7,[a2]"},
      {"j _3 ; add d1,d1,d2 ; ld.w d7,[a2]0 ; add d4,d5,d6", "j _3 ; add d1,d1,d2 ; ld.w d7,[a2] ; add d4,d5,d6"},
      // a jump writes out the window first
      {"ld.w d7,[a2]0 ; j _4 ; add d4,d5,d6", "ld.w d7,[a2] ; j _4 ; add d4,d5,d6"},
  };
  for (const Case& k : cases) EXPECT_EQ(through_ring(k.in, O_Y | O_Z, 0), k.out) << k.in;
}

TEST(Scheduler, MovedInstructionHasNoLineMarker) {
  Capture c(O_Y | O_Z, 0);
  uint32_t saved_g = drv_g_word;
  drv_g_word = G_ANY;
  int32_t line = 905;
  for (const char* s : {"add d1,d1,d2", "add d4,d5,d6", "ld.w d7,[a2]0"}) {
    snode* node;
    out_instr in = parse(s, &node);
    ph_append_instr(&in, "", line++, node);
  }
  ph_flush();
  drv_g_word = saved_g;
  EXPECT_EQ(c.text(), ".symb LINE, 905 ; add d1,d1,d2 ; ld.w d7,[a2] ; .symb LINE, 906 ; add d4,d5,d6");
}

TEST(LoopWorkaround, IsyncBehindTheLoopLabel) {
  const char* seq = "_5: ; add d1,d1,d2 ; loop a2,_5";
  EXPECT_EQ(through_ring(seq, 0, O_Y | O_Z), "_5: ; add d1,d1,d2 ; loop a2,_5");
  {
    Capture c(0, O_Y | O_Z);
    ckvn_test_pragma("KV113_CPU5");
    st_file_label_count = 40;
    append_all(seq);
    EXPECT_EQ(c.text(), "");  // held until the function ends
    ph_flush();
    EXPECT_EQ(c.text(), "_5: ; isync     ; KV113_CPU5 ; _41: ; add d1,d1,d2 ; loop a2,_41");
  }
  for (const char* s : {"loop a2,_5 ; _5:", "_5: ; loopu _5"}) {
    Capture c(0, O_Y | O_Z);
    ckvn_test_pragma("KV113_CPU5");
    append_all(s);
    ph_flush();
    EXPECT_EQ(c.text(), s);
  }
}

TEST(ExtensionTracker, HeldAndDroppedExtensions) {
  const Case cases[] = {
      // the mask shows the zero extension changes nothing
      {"and d2,d2,#255 ; extr.u d2,d2,#0,#8 ; add d3,d2,d4", "and d2,d2,#255 ; add d3,d2,d4"},
      // a sign extension is held until the register is read
      {"extr d2,d2,#0,#8 ; mov d5,#1 ; add d3,d2,d4", "mov d5,#1 ; extr d2,d2,#0,#8 ; add d3,d2,d4"},
      // ... or a label comes
      {"extr d2,d2,#0,#8 ; _3:", "extr d2,d2,#0,#8 ; _3:"},
      // at a return the extension of d9 is dropped, that of d2 written
      {"extr d9,d9,#0,#8 ; extr d2,d2,#0,#8 ; ret16", "extr d2,d2,#0,#8 ; ret16"},
      // a written zero extension makes the wider sign extension useless
      {"extr.u d2,d2,#0,#8 ; extr d2,d2,#0,#16 ; add d3,d2,d4", "extr.u d2,d2,#0,#8 ; add d3,d2,d4"},
      // an overwrite writes the held extension first
      {"extr d2,d2,#0,#8 ; mov d2,#1", "extr d2,d2,#0,#8 ; mov d2,#1"},
  };
  for (const Case& k : cases) {
    Capture c(O_Y, O_Z);
    tpipe_ext_release();
    for (const std::string& s : split(k.in)) {
      snode* node;
      out_instr in = parse(s, &node);
      tpipe_track_state(&in, 0, node);
    }
    tpipe_ext_release();
    ph_flush();
    EXPECT_EQ(c.text(), k.out) << k.in;
  }
  {
    // A pragma node writes what is held before its pragma.
    Capture c(O_Y, O_Z);
    tpipe_ext_release();
    snode* node;
    out_instr in = parse("extr d2,d2,#0,#8", &node);
    tpipe_track_state(&in, 0, node);
    EXPECT_EQ(c.text(), "");
    FNODE f{};
    f.f_op = 'p';
    f.f_sub = 7;
    f.f_target.ptr = const_cast<char*>("");
    snode* pragma = sn_new(1);
    pragma->sn_opr = OPR_PRAGMA;
    pragma->sn_src = &f;
    pg_debug_pseudo(pragma);
    ph_flush();
    EXPECT_EQ(c.text(), "extr d2,d2,#0,#8");
  }
  // Without peephole optimisation nothing is held.
  Capture c(0, O_Y | O_Z);
  snode* node;
  out_instr in = parse("extr d2,d2,#0,#8", &node);
  tpipe_track_state(&in, 0, nullptr);
  EXPECT_EQ(c.text(), "extr d2,d2,#0,#8");
}

// ------------------------------------------------------------ inline assembly
#include <cstdarg>

#include <tuple>

#include "er.h"
#include "in.h"
#include "mc.h"
#include "syment.h"
#include "tree.h"

namespace {

std::vector<std::string> pushed;
std::vector<int> messages;
int note_message(int code, va_list) {
  messages.push_back(code & 0x3ff);
  return 1;
}

// Runs a pragma handler over the rest of a pragma line; the pushed texts in
// the order the input reads them.
std::string pragma_texts(void (*handler)(), const std::string& line) {
  pushed.clear();
  inasm_push = [](const char* t) { pushed.insert(pushed.begin(), t); };
  in_directive = 1;
  ckvn_test_input(line + "\n");
  handler();
  in_directive = 0;
  inasm_push = mc_push_copy;
  std::string all;
  for (const std::string& p : pushed) all += p;
  return all;
}

void start_asm() { inasm_pragma_asm("#pragma asm"); }

SYMENT* char_variable(const char* name) {
  SYMENT* s = sy_find(name, SK_IDENT);
  sy_store_kind(s, SK_IDENT);
  s->se_type.td_type = BT_CHAR;
  return s;
}

}  // namespace

TEST(InlineAssembly, BindingsBecomeDeclarationsAndStatements) {
  ckvn_test_setup();
  char_variable("x");
  char_variable("y");
  EXPECT_EQ(pragma_texts(start_asm, " d4 = x, d%0"),
            "\n{\nint __tmp_0 = __get_dx();\nint __tmp_d4 = __nop_d4(__char2int(x));\n#pragma asm\n");
  EXPECT_EQ(pragma_texts(inasm_pragma_endasm, " (y = d4)"),
            "\n#pragma endasm\ny = __int2char(__nop_d4(__tmp_d4));\n__nop_dx(__tmp_0);\n}\n#pragma nop\n");
  // Registers in register order, address and pair types, an int needs no
  // conversion.
  SYMENT* n = sy_find("n", SK_IDENT);
  sy_store_kind(n, SK_IDENT);
  n->se_type.td_type = BT_INT;
  EXPECT_EQ(pragma_texts(start_asm, " a4, d2 = n, e%1"),
            "\n{\ndouble __tmp_1 = __get_ex();\nint __tmp_d2 = __nop_d2((n));\nvoid * __tmp_a4 = __get_a4();\n"
            "#pragma asm\n");
  sy_clear_table();
}

TEST(InlineAssembly, PragmaMessages) {
  struct {
    const char* asm_line;
    const char* end_line;
    std::vector<int> codes;
  } cases[] = {
      {" a10", "", {562}},
      {" c8", "", {562}},
      {" d%12", "", {563}},
      {" d4, d4", "", {564}},
      {" d%3, d%3", "", {564}},
      {" q%1", "", {565}},
      {" d4 = 5", "", {565}},
      {" d4", " v = d5", {566}},
      {" d%0", " v = a%0", {567}},
      {" d4", " v = d4, w = d4", {568}},
      {" d4", " v d4", {569}},
  };
  for (const auto& k : cases) {
    ckvn_test_setup();
    messages.clear();
    er_listener = note_message;
    pragma_texts(start_asm, k.asm_line);
    if (*k.end_line) pragma_texts(inasm_pragma_endasm, k.end_line);
    er_listener = nullptr;
    EXPECT_EQ(messages, k.codes) << k.asm_line << " /" << k.end_line;
    sy_clear_table();
  }
  // A syntax error pushes the braces and the pragma without declarations.
  ckvn_test_setup();
  er_listener = note_message;
  EXPECT_EQ(pragma_texts(start_asm, " d4, q"), "\n{\n#pragma asm\n");
  EXPECT_EQ(pragma_texts(inasm_pragma_endasm, " 7"), "\n#pragma endasm\n}\n#pragma nop\n");
  er_listener = nullptr;
  sy_clear_table();
}

TEST(InlineAssembly, ScratchRegistersInBlockLines) {
  // pragma node -> reference node (two slots in use) -> two claims
  snode* pragma = sn_new(1);
  snode* ref = sn_new(3);
  snode* claim0 = sn_new(2);
  snode* claim1 = sn_new(2);
  pragma->sn_opr = OPR_PRAGMA;
  pragma->sn_succ = ref;
  ref->sn_succ = claim0;
  claim0->sn_succ = claim1;
  sn_make(ref, 1);
  sn_make(ref, 2);
  SYMENT t0{}, t1{};
  t0.se_name = const_cast<char*>("__tmp_0");
  t1.se_name = const_cast<char*>("__tmp_1");
  TNODE leaf0{}, leaf1{}, call0{}, call1{};
  leaf0.t_op = leaf1.t_op = 26;
  leaf0.t_value.sym = &t0;
  leaf1.t_value.sym = &t1;
  call0.t_op = call1.t_op = 106;
  call0.t_right = &leaf0;
  call1.t_right = &leaf1;
  for (auto [n, call, reg] : {std::tuple{claim0, &call0, 3}, std::tuple{claim1, &call1, 35}}) {
    n->sn_opr = OPR_ASM_CLAIM;
    n->sn_src = call;
    n->sn_op1 = 1;
    sn_make(n, 1)->ss_reg_in = static_cast<uint8_t>(reg);
  }
  // The block's pragma node hands the claims on when it is emitted.
  FNODE asm_pragma{};
  asm_pragma.f_op = 'p';
  asm_pragma.f_sub = 3;
  asm_pragma.f_target.ptr = const_cast<char*>("");
  pragma->sn_src = &asm_pragma;
  pg_debug_pseudo(pragma);
  EXPECT_EQ(inasm_scratch_reg[0], 3);
  EXPECT_EQ(inasm_scratch_reg[1], 35);

  Capture c(0, 0);
  inasm_write_line("\tmov\t%0,%H1\t; %0 stays\n");
  inasm_write_line("\tmov\t%L1,%h1,%Hx,%1\n");
  inasm_write_line("\t.byte\t'%0',\"%1\",%%,0%\n");
  inasm_write_line("\tmov\t%0x1,%01\n");
  EXPECT_EQ(c.text(), "mov d2,d5 ; %0 stays ; mov d4,d5,%Hx,e4 ; .byte '%0',\"%1\",%,0% ; mov e4,e4");

  // More claims than the reference node has slots: message 519 (internal).
  sn_drop(ref, 2);
  messages.clear();
  er_listener = note_message;
  inasm_scratch_regs(pragma);
  er_listener = nullptr;
  EXPECT_EQ(messages, std::vector<int>{519});
}
