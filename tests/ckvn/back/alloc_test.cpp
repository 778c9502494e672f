// Pass 3 on small C functions, with a table of general rows: the developer
// dump after the register assignment ("op rRow | slot:entry>exit", '*' a
// scratch register, '^' in its memory home; then the spill slots and the
// saved registers), and a check that no two live values share a register.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "back_support.h"
#include "dump.h"
#include "er.h"
#include "frame.h"
#include "parse_support.h"
#include "ra_support.h"
#include "rg.h"

namespace {

constexpr uint32_t G = 'Z';  // data registers and the condition register
rd_row general[16];
int internal_messages;
int (*outer_listener)(int code, va_list args);

bool overlap(int a, int b) {
  return a >= 1 && a <= 51 && b >= 1 && b <= 51 && rs_intersects(&rg_member_sets[a], &rg_member_sets[b]);
}

// Two different values in overlapping real registers at a node's start or
// end, or a live value without any register.
std::string clashes(snode* first) {
  std::string out;
  int pos = 0;
  for (snode* n = first; n; n = n->sn_succ, ++pos) {
    for (unsigned i = 1; i < n->sn_max; ++i) {
      const sn_slot* a = sn_rec(n, i);
      if (!a || !a->ss_wreg) continue;
      const bool a_in = !(a->ss_flags & SS_WRITE);
      const bool a_out = !(ss_touched(a) && a->ss_uses == 0);
      if (a_in && !a->ss_reg_in) out += " node" + std::to_string(pos) + ":" + std::to_string(i) + " no entry";
      for (unsigned j = i + 1; j < n->sn_max; ++j) {
        const sn_slot* b = sn_rec(n, j);
        if (!b || !b->ss_wreg || b->ss_wreg == a->ss_wreg) continue;
        const bool b_in = !(b->ss_flags & SS_WRITE);
        const bool b_out = !(ss_touched(b) && b->ss_uses == 0);
        if ((a_in && b_in && overlap(a->ss_reg_in, b->ss_reg_in)) ||
            (a_out && b_out && overlap(a->ss_reg_out, b->ss_reg_out)))
          out += " node" + std::to_string(pos) + ":" + std::to_string(i) + "/" + std::to_string(j);
      }
    }
  }
  return out;
}

std::string after_pass3(snode* first) {
  rg_pass3(first);
  const std::string c = clashes(first);
  return rg_dump_alloc(first) + (c.empty() ? "" : "clash:" + c + "\n") +
         "locals: " + std::to_string(frame_locals_size()) + "\n";
}

class AllocTest : public RaTest {
 protected:
  void SetUp() override {
    RaTest::SetUp();
    // Each test is a file of its own: no frame left from the one before.
    frame_reset();
    for (int k = 0; k < 16; ++k)
      general[k] = rd_row{0, k & 1 ? G : 0, k & 2 ? G : 0, k & 4 ? G : 0, k & 8 ? G : 0, {}, nullptr, nullptr};
    general[15].rd_flags |= RF_LAST;
    for (int op = 1; op < 256; ++op)
      if (op < OPR_LOOP_PRE || op > OPR_END_MARK) test_groups[op] = 9;
    for (int v = 0; v < RD_VARIANTS; ++v) rd_table[9][v] = general;
    test_classes[G].rc_kind = 3;
    rd_class_sets[G] = rd_class_sets['D'];
    rs_set(&rd_class_sets[G], RD_COND);
    g_back_after = after_pass3;
    internal_messages = 0;
    outer_listener = er_listener;
    er_listener = [](int code, va_list args) {
      if (code & ER_INTERNAL) {
        ++internal_messages;
        if (getenv("RA_TRACE")) {
          va_list c;
          va_copy(c, args);
          int a1 = va_arg(c, int), a2 = va_arg(c, int);
          fprintf(stderr, "internal %d %d %d\n", code & 0x3ff, a1, a2);
          va_end(c);
        }
      }
      return outer_listener ? outer_listener(code, args) : 1;
    };
  }
  void TearDown() override {
    er_listener = outer_listener;
    g_back_after = nullptr;
    reset_front_end();
    RaTest::TearDown();
  }
  std::string alloc(const std::string& text, const char* fn = "t") {
    back_compile(text.c_str());
    const BackDump* d = back_of(fn);
    return d ? d->after : "<none>";
  }
  static std::string line_of(const std::string& dump, const std::string& start, int nth = 0) {
    std::istringstream in(dump);
    for (std::string l; std::getline(in, l);)
      if (l.rfind(start, 0) == 0 && nth-- == 0) return l;
    return "";
  }
};

TEST_F(AllocTest, ParametersArriveInTheirRegisters) {
  // Pass 1 numbers the parameters from the top down (a is slot 3); they
  // bind in declaration order: the first scalar in d4, the next in d5, the
  // first pointer in a4.
  const std::string d = alloc("int t(int a, int b, int *p) { return a + b + *p; }");
  EXPECT_EQ(line_of(d, "128 "), "128 r0 | 1:->a4 2:->d5 3:->d4");
  EXPECT_EQ(line_of(d, "saved:"), "saved:");
  EXPECT_EQ(d.find("clash"), std::string::npos) << d;
  EXPECT_EQ(internal_messages, 0);
}

TEST_F(AllocTest, ValueAcrossACallLivesInACalleeSavedRegister) {
  const std::string d = alloc("int h(int); int t(int a) { int x = h(a); return x + a; }");
  // a goes to the callee in d4 and lives on in a register the callee keeps.
  const std::string call = line_of(d, "106 ");
  EXPECT_NE(call.find(":d4>-"), std::string::npos) << d;
  EXPECT_NE(call.find("1:d14>d14"), std::string::npos) << d;
  EXPECT_EQ(line_of(d, "saved:"), "saved: d14");
  EXPECT_EQ(d.find("clash"), std::string::npos) << d;
  EXPECT_EQ(internal_messages, 0);
}

TEST_F(AllocTest, PressureSpillsIntoSharedFrameSlots) {
  // 40 values live at once: more than the registers of the size class.
  std::string text = "int t(int *p) { int a0 = p[0]";
  for (int k = 1; k < 40; ++k) text += ", a" + std::to_string(k) + " = p[" + std::to_string(k) + "]";
  text += "; return a0";
  for (int k = 1; k < 40; ++k) text += " + a" + std::to_string(k);
  text += "; }";
  const std::string d = alloc(text);
  EXPECT_EQ(internal_messages, 0) << "the pending moves settle within 20 iterations";
  EXPECT_EQ(d.find("clash"), std::string::npos) << d;
  // Each spilled value has its own four bytes; the downward frame names the
  // last byte of each.
  const std::string spill = line_of(d, "spill:");
  ASSERT_FALSE(spill.empty()) << d;
  EXPECT_EQ(spill.rfind("spill: 3 7 11 ", 0), 0u) << spill;
  // The spill areas take room in the frame's local area: the last byte of
  // the highest one lies inside it.
  std::istringstream slots(spill.substr(6));
  int highest = -1;
  for (int pos; slots >> pos;) highest = std::max(highest, pos);
  const std::string locals = line_of(d, "locals:");
  ASSERT_FALSE(locals.empty()) << d;
  EXPECT_GT(std::stoi(locals.substr(7)), highest) << d;
  EXPECT_NE(line_of(d, "saved:").find("e8"), std::string::npos) << "both halves used: the pair is saved";
}

TEST_F(AllocTest, LoopsAndBranchesKeepValuesApart) {
  const std::string d = alloc(
      "int t(int n, int *p) { int s = 0, i; for (i = 0; i < n; i++) { if (p[i] > 0) s += p[i]; else s -= 1; } "
      "return s; }");
  EXPECT_EQ(internal_messages, 0);
  EXPECT_EQ(d.find("clash"), std::string::npos) << d;
}

}  // namespace
