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

// The eviction score's walk back from a victim's record to the value's
// definition, with the note a long walk leaves: after each kind of change
// to the records it read (or next to them), later walks from nodes ahead
// of, at and behind the noted one count what a plain walk counts.
class EvictScoreTest : public RaTest {
 protected:
  static constexpr int kNodes = 120;
  static constexpr int kReg = D(5);
  std::vector<snode*> v;

  // Slot 1 lives from node 5 (no write: the walk ends where the records
  // do) to the end, open in kReg here and there on the way.
  void SetUp() override {
    RaTest::SetUp();
    v = chain(kNodes, 3);
    value(v, 1, 5, kNodes - 1);
    for (int k = 5; k < kNodes; ++k) {
      sn_slot* r = sn_rec(v[k], 1);
      r->ss_flags = 0;
      if (k % 3 == 0) {
        r->ss_reg_in = kReg;
        r->ss_flags |= SS_CHOOSE;
      }
      if (k % 5 == 0) {
        r->ss_reg_out = kReg;
        r->ss_flags |= SS_CHANGES;
      }
    }
  }
  void TearDown() override {
    rg_evict_notes_clear();
    RaTest::TearDown();
  }
  int score(snode* n) {
    const unsigned victim = 1;
    const rg_member member{2, 0};
    return rg_evict_score(&victim, 1, n, 1, &member, nullptr, kReg);
  }
  static int plain(snode* n) {
    int a = 0;
    for (snode* x = n; x; x = x->sn_pred) {
      const sn_slot* r = sn_rec(x, 1);
      if (!r) break;
      a += (r->ss_reg_in == kReg && (r->ss_flags & SS_CHOOSE)) + (r->ss_reg_out == kReg && (r->ss_flags & SS_CHANGES));
      if (r->ss_flags & SS_WRITE) break;
    }
    return a;
  }
};

TEST_F(EvictScoreTest, NotedWalkCountsAsAPlainWalkAfterAnyChange) {
  struct Row {
    const char* change;
    void (*apply)(std::vector<snode*>& v);
  } rows[] = {
      {"none", [](auto&) {}},
      {"choice opened near the definition", [](auto& v) { sn_rec(v[7], 1)->ss_flags |= SS_CHOOSE; }},
      {"exit register gone", [](auto& v) { sn_rec(v[40], 1)->ss_reg_out = 0; }},
      {"entry register set", [](auto& v) { sn_rec(v[41], 1)->ss_reg_in = kReg; }},
      {"write on the way", [](auto& v) { sn_rec(v[60], 1)->ss_flags |= SS_WRITE; }},
      {"record dropped", [](auto& v) { sn_drop(v[30], 1); }},
      {"node between two", [](auto& v) { sn_rec(sn_insert_after(v[50]), 1)->ss_flags = SS_CHOOSE; }},
      {"record made before the first",
       [](auto& v) {
         sn_slot* r = sn_make(v[4], 1);
         r->ss_reg_in = kReg;
         r->ss_flags = SS_CHOOSE;
       }},
      {"first node removed", [](auto& v) { sn_remove(v[5]); }},
      {"gap before the first closed",
       [](auto& v) {
         sn_slot* r = sn_make(v[3], 1);
         r->ss_reg_in = kReg;
         r->ss_flags = SS_CHOOSE;
         sn_remove(v[4]);
       }},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(score(v[100]), plain(v[100])) << row.change;
    row.apply(v);
    for (int k : {110, 100, 80, 101})
      EXPECT_EQ(score(v[static_cast<size_t>(k)]), plain(v[static_cast<size_t>(k)])) << row.change << " at " << k;
    TearDown();
    SetUp();
  }
}

// An eviction made for a group whose next attempt finds no register all
// the same is taken back: the victim's records and the nodes' settled marks
// stand as they were, a node put in after the group's node since takes the
// victim's record from its neighbours as they are again, and the eviction
// stands where the group took a register it freed or what it changed cannot
// be set back.
class EvictTakeBackTest : public RaTest {
 protected:
  static constexpr int kNodes = 30;
  static constexpr int kReg = D(5);
  static constexpr int kAt = 15;  // the group's node
  std::vector<snode*> v;
  struct Was {
    uint16_t flags;
    uint8_t in;
    uint8_t out;
    uint16_t node_flags;
  };
  std::vector<Was> was;

  // Slot 1 is written at node 2 and read at nodes 10, 20 and 28 (the
  // last), placed in kReg all the way; a label at node 8 ends the
  // eviction's walk back.  Every node is settled.
  void SetUp() override {
    RaTest::SetUp();
    v = chain(kNodes, 3);
    value(v, 1, 2, kNodes - 2);
    for (int k = 2; k <= kNodes - 2; ++k) {
      sn_slot* r = sn_rec(v[k], 1);
      if (k == 10 || k == 20) r->ss_flags |= SS_READ;
      r->ss_flags |= SS_CHANGES;
      r->ss_reg_in = k == 2 ? 0 : kReg;
      r->ss_reg_out = k == kNodes - 2 ? 0 : kReg;
    }
    v[8]->sn_opr = OPR_LABEL;
    for (snode* x : v) x->sn_flags |= SN_SETTLED;
    was.clear();
    for (snode* x : v) {
      const sn_slot* r = sn_rec(x, 1);
      was.push_back(r ? Was{r->ss_flags, r->ss_reg_in, r->ss_reg_out, x->sn_flags} : Was{0, 0, 0, x->sn_flags});
    }
  }
  void evict() {
    rg_evict_keep_begin();
    rg_evict(1, v[kAt], 3, kReg);
    rg_evict_keep_stop();
  }
  bool as_it_was(int k) const {
    const sn_slot* r = sn_rec(v[static_cast<size_t>(k)], 1);
    const Was& w = was[static_cast<size_t>(k)];
    return r->ss_flags == w.flags && r->ss_reg_in == w.in && r->ss_reg_out == w.out &&
           v[static_cast<size_t>(k)]->sn_flags == w.node_flags;
  }
};

TEST_F(EvictTakeBackTest, VainEvictionLeavesTheRecordsAsTheyWere) {
  evict();
  ASSERT_EQ(sn_rec(v[kAt], 1)->ss_reg_out, 0);
  ASSERT_EQ(sn_rec(v[20], 1)->ss_reg_in, 0);
  ASSERT_EQ(sn_rec(v[9], 1)->ss_reg_in, 0);
  snode* put = sn_insert_after(v[kAt]);  // as the group's exchange node is
  const int took[] = {D(7)};
  EXPECT_TRUE(rg_evict_take_back(took, 1, put));
  for (int k = 2; k <= kNodes - 2; ++k) EXPECT_TRUE(as_it_was(k)) << "node " << k;
  const sn_slot* r = sn_rec(put, 1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->ss_reg_in, kReg);
  EXPECT_EQ(r->ss_reg_out, kReg);
  EXPECT_EQ(r->ss_flags & SS_CHANGES, SS_CHANGES);
  EXPECT_EQ(r->ss_flags & SS_CHOOSE, 0);
}

TEST_F(EvictTakeBackTest, EvictionStandsWhereItCannotBeTakenBack) {
  struct Row {
    const char* why;
    int took;
    void (*before)(std::vector<snode*>& v);  // before the eviction
    void (*after)(std::vector<snode*>& v);   // between it and the take-back
  } rows[] = {
      {"the group took the register freed", kReg, [](auto&) {}, [](auto&) {}},
      {"the group took a pair over it", E(4), [](auto&) {}, [](auto&) {}},
      {"a record it changed is gone", D(7), [](auto&) {}, [](auto& v) { sn_drop(v[20], 1); }},
      // No label on the way back: the walk meets the definition's fixed
      // exit, and puts an exchange node after it.
      {"it put a node in", D(7),
       [](auto& v) {
         v[8]->sn_opr = OPR_NOP;
         sn_rec(v[2], 1)->ss_flags &= static_cast<uint16_t>(~SS_CHANGES);
       },
       [](auto&) {}},
  };
  for (const Row& row : rows) {
    row.before(v);
    evict();
    row.after(v);
    EXPECT_FALSE(rg_evict_take_back(&row.took, 1, nullptr)) << row.why;
    EXPECT_EQ(sn_rec(v[kAt], 1)->ss_reg_out, 0) << row.why;
    EXPECT_EQ(sn_rec(v[10], 1)->ss_reg_in, 0) << row.why;
    TearDown();
    SetUp();
  }
}

// An eviction for a group that may still be taken back clears the victim's
// register past the group's node only as far as a member of the group
// lives: that is all the next attempt's scans read.  The rest is cleared
// once the eviction stands, and never where it is taken back.
TEST_F(EvictTakeBackTest, EvictionClearsPastTheGroupOnlyOnceItStands) {
  for (const bool stands : {true, false}) {
    value(v, 2, kAt, kAt + 5);  // the group's member, written at its node
    const regset allowed = rs_of(kReg);
    const rg_member member{2, 0};
    rg_evict_keep_begin();
    rg_evict_for_group(v[kAt], &allowed, 1, &member, nullptr);
    rg_evict_keep_stop();
    EXPECT_EQ(sn_rec(v[kAt + 5], 1)->ss_reg_in, 0) << stands;
    EXPECT_EQ(sn_rec(v[kAt + 6], 1)->ss_reg_in, kReg) << stands;
    if (stands) {
      rg_evict_keep_drop();
      for (int k = kAt + 1; k <= kNodes - 2; ++k) EXPECT_EQ(sn_rec(v[k], 1)->ss_reg_in, 0) << "node " << k;
    } else {
      const int took[] = {D(7)};
      EXPECT_TRUE(rg_evict_take_back(took, 1, nullptr));
      for (int k = 2; k <= kNodes - 2; ++k) EXPECT_TRUE(as_it_was(k)) << "node " << k;
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
