// The emission pass on hand-made nodes: the moves it asks the move rows
// for, their order, and what it remembers of the registers' contents.
#include <string>

#include "dump.h"
#include "ra_support.h"
#include "tree.h"

namespace {

std::string trace;
void note_move(snode*, int from, int to) { trace += rg_reg_name(from) + ">" + rg_reg_name(to) + " "; }
void emit_add(snode*) { trace += "add "; }
void emit_none(snode*) {}

constexpr uint32_t G = 'Z';
const rd_row move_rows[] = {{RF_LAST, G, 0, 0, G, {}, nullptr, nullptr}};
const rd_row add_rows[] = {{RF_LAST, G, G, 0, 0, {}, nullptr, emit_add}};
const rd_row bare_rows[] = {{RF_LAST, 0, 0, 0, 0, {}, nullptr, emit_none}};

class EmitTest : public RaTest {
 protected:
  void SetUp() override {
    RaTest::SetUp();
    rd_class_sets[G] = rd_class_sets['D'];
    rs_set(&rd_class_sets[G], RD_DS);
    install(OPR_MOVE, 39, 4, move_rows);
    install(82, 1, 0, add_rows);
    install(OPR_ENTRY, 17, 0, bare_rows);
    install(tCALL, 15, 0, bare_rows);
    trace.clear();
    rg_move_hook = note_move;
  }
  void TearDown() override {
    rg_move_hook = nullptr;
    RaTest::TearDown();
  }
  // Entry node defining slots 1 and 2 in registers r1 and r2, then the
  // given nodes; the last reads both as operands 1 and 2.
  std::vector<snode*> list(int count, int r1, int r2) {
    std::vector<snode*> v = chain(count, 3);
    value(v, 1, 0, count - 1);
    value(v, 2, 0, count - 1);
    v[0]->sn_opr = OPR_ENTRY;
    sn_rec(v[0], 1)->ss_reg_out = static_cast<uint8_t>(r1);
    sn_rec(v[0], 2)->ss_reg_out = static_cast<uint8_t>(r2);
    for (int k = 0; k < count; ++k) {
      v[k]->sn_row = 0;
      for (unsigned i = 1; i <= 2; ++i)
        if (k > 0) sn_rec(v[k], i)->ss_reg_in = sn_rec(v[k], i)->ss_reg_out = static_cast<uint8_t>(i == 1 ? r1 : r2);
    }
    snode* last = v.back();
    last->sn_opr = 82;
    last->sn_op1 = 1;
    last->sn_op2 = 2;
    return v;
  }
};

TEST_F(EmitTest, AMoveWhoseSourceAnotherOverwritesGoesFirst) {
  std::vector<snode*> v = list(2, D(2), D(3));
  sn_rec(v[1], 1)->ss_reg_in = static_cast<uint8_t>(D(5));
  sn_rec(v[1], 2)->ss_reg_in = static_cast<uint8_t>(D(2));
  rg_emit_nodes(v[0]);
  // The first value leaves the add in d2, which the add reads the second
  // from: it moves there after the add.
  EXPECT_EQ(trace, "d2>d5 d3>d2 add d5>d2 ");
}

TEST_F(EmitTest, ValuesAlreadyInPlaceAreNotMoved) {
  std::vector<snode*> v = list(2, D(2), D(3));
  rg_emit_nodes(v[0]);
  EXPECT_EQ(trace, "add ");
}

TEST_F(EmitTest, CallsForgetTheRegistersTheCalleeMayChange) {
  std::vector<snode*> v = list(3, D(8), D(2));
  v[1]->sn_opr = tCALL;
  rg_have_protocols = true;
  rg_emit_nodes(v[0]);
  const workreg* w1 = sn_rec(v[0], 1)->ss_wreg;
  const workreg* w2 = sn_rec(v[0], 2)->ss_wreg;
  EXPECT_TRUE(rg_contents_holds(D(8), w1));
  EXPECT_FALSE(rg_contents_holds(D(2), w2));
  rg_have_protocols = false;
  trace.clear();
  rg_emit_nodes(v[0]);
  EXPECT_FALSE(rg_contents_holds(D(8), w1)) << "without protocols a call forgets everything";
}

TEST_F(EmitTest, MemoryHomesCountAsHeldOnceStored) {
  workreg w{};
  EXPECT_TRUE(rg_contents_holds(0, &w));
  EXPECT_FALSE(rg_contents_holds(RD_DS, &w));
  w.wr_state = 1;
  EXPECT_TRUE(rg_contents_holds(RD_DS, &w));
  EXPECT_FALSE(rg_contents_holds(RD_PD, &w));
  EXPECT_TRUE(rg_contents_holds(RD_IMM_V, &w));
  rg_contents_clear();
  rg_contents_set(E(4), &w);
  EXPECT_TRUE(rg_contents_holds(D(5), &w)) << "a composite register sets its members";
  rg_contents_set(D(4), nullptr);
  EXPECT_FALSE(rg_contents_holds(E(4), &w));
}

}  // namespace
