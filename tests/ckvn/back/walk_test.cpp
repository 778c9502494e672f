// The conflict scan over hand-made nodes: a value live over a long run of
// if-statements, written in each body, whose scans follow the labels' links
// back to a register held near the start, and the note that later scans
// entering the same levels answer from while the records it read stand.
#include "ra_support.h"
#include "ra_walk.h"

namespace {

class WalkTest : public RaTest {
 protected:
  static constexpr int kIfs = 1500;
  static constexpr int kHeld = D(3);
  std::vector<snode*> v;

  // Node 0 defines the value of slot 1, the last node reads it; if-statement
  // i is a branch over a body that writes the value to the label after it.
  // Slot 2 holds kHeld at node 1 alone.
  void SetUp() override {
    RaTest::SetUp();
    v = chain(2 + 3 * kIfs + 1, 3);
    value(v, 1, 0, static_cast<int>(v.size()) - 1);
    for (int i = 0; i < kIfs; ++i) {
      snode* b = branch(i);
      snode* w = body(i);
      snode* l = label(i);
      b->sn_opr = OPR_BRANCH_FALSE;
      b->sn_links = rg_links_new(1);
      b->sn_links[0].lk_node = l;
      sn_rec(w, 1)->ss_flags = SS_WRITE | SS_RESULT;
      l->sn_opr = OPR_LABEL;
      l->sn_links = rg_links_new(2);
      rg_link_add(l, w);
      rg_link_add(l, b);
    }
    sn_slot* o = sn_make(v[1], 2);
    o->ss_reg_in = o->ss_reg_out = kHeld;
  }
  void TearDown() override {
    rg_scan_lists_clear();
    RaTest::TearDown();
  }
  snode* branch(int i) { return v[static_cast<size_t>(2 + 3 * i)]; }
  snode* body(int i) { return v[static_cast<size_t>(3 + 3 * i)]; }
  snode* label(int i) { return v[static_cast<size_t>(4 + 3 * i)]; }
  // Whether the mode-3 scan from node n leaves kHeld free.
  bool free_from(snode* n) {
    regset avoid{}, allowed = rs_of(kHeld);
    rg_range_conflicts(1, nullptr, 0, -1, n, 3, &avoid, &allowed);
    return rg_pick_reg(&avoid, &allowed, nullptr) == kHeld;
  }
};

// The first scan walks back to node 1 and notes its walk (long enough to
// be noted); the second enters a level the first noted and answers from
// the note.  A fixed register that
// stops the walk back between them and node 1 ends the note there: the
// third scan walks and finds the register free.
TEST_F(WalkTest, NoteAnswersOnlyWhileTheRecordsItReadStand) {
  EXPECT_FALSE(free_from(body(kIfs - 1)));
  EXPECT_FALSE(free_from(body(kIfs - 50)));
  sn_rec(branch(100), 1)->ss_reg_in = D(5);
  sn_rec(branch(100)->sn_pred, 1)->ss_reg_out = D(5);
  EXPECT_TRUE(free_from(body(kIfs - 60)));
  // Below the stop the walk reaches node 1 again.
  EXPECT_FALSE(free_from(body(90)));
}

}  // namespace
