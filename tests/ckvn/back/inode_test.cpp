// Instruction nodes: allocation and growth of slot arrays, insertion and
// removal in the list, the use-count repair of a removal, link tables, and
// the sharing of work registers between slot records.
#include <set>

#include "node_support.h"

namespace {
class NodeTest : public NodeListTest {
 protected:
  std::vector<int> uses(unsigned i) {
    std::vector<int> u;
    for (snode* n = rg_first; n; n = n->sn_succ) u.push_back(sn_rec(n, i) ? sn_rec(n, i)->ss_uses : -1);
    return u;
  }
};

TEST_F(NodeTest, NewNodeHasOnlyItsControlSlot) {
  for (int n : {-5, 0, 1}) {
    snode* s = sn_new(n);
    EXPECT_EQ(s->sn_max, 1);
    ASSERT_NE(sn_rec(s, 0), nullptr);
    EXPECT_EQ(sn_rec(s, 0)->ss_reg_in, 0);
    EXPECT_EQ(s->sn_row, SN_NO_ROW);
    EXPECT_EQ(s->sn_pred, nullptr);
    EXPECT_EQ(s->sn_opr, OPR_EMPTY);
  }
  EXPECT_EQ(sn_new(4)->sn_max, 4);
}

TEST_F(NodeTest, GrowKeepsRecordsAndAddsExactlyWhatIsAsked) {
  snode* s = sn_new(3);
  sn_make(s, 2);
  sn_slot* r = sn_rec(s, 2);
  sn_grow(s, 1);
  EXPECT_EQ(s->sn_max, 3);
  sn_grow(s, 3);
  EXPECT_EQ(s->sn_max, 4);
  EXPECT_EQ(sn_rec(s, 2), r);
  EXPECT_EQ(sn_rec(s, 3), nullptr);
  sn_grow(s, 9);
  EXPECT_EQ(s->sn_max, 10);
  EXPECT_EQ(sn_rec(s, 10), nullptr);
}

TEST_F(NodeTest, RemovingTheEndsOfAList) {
  auto v = chain(3, 1);
  sn_remove(v[0]);
  EXPECT_EQ(rg_first, v[1]);
  EXPECT_EQ(v[1]->sn_pred, nullptr);
  sn_remove(v[2]);
  EXPECT_EQ(v[1]->sn_succ, nullptr);
  EXPECT_EQ(rg_last, v[1]);
  EXPECT_EQ(rg_tail, v[1]);
}

TEST_F(NodeTest, RemovalRepairsTheDistancesOfTheRangeOnlyAfterCounting) {
  struct Row {
    int stage;
    int removed;
    std::vector<int> expect;  // uses at the nodes left, -1 no record
  } rows[] = {
      // Value defined at node 1 and last used at node 5 (distances 4..0).
      {1, 5, {-1, 3, 2, 1, 0, -1}},     // the last use goes: the one before becomes it
      {1, 3, {-1, 3, 2, 1, 0, -1}},     // a node in the middle: the earlier ones close up
      {0, 3, {-1, 4, 3, 1, 0, -1}},     // before counting nothing is repaired
  };
  for (const Row& row : rows) {
    auto v = chain(7, 2);
    workreg* w = value(v, 1, 1, 5);
    int refs = w->wr_refs;
    rg_pass_stage = row.stage;
    sn_remove(v[row.removed]);
    EXPECT_EQ(uses(1), row.expect) << "removed " << row.removed << " stage " << row.stage;
    EXPECT_EQ(w->wr_refs, refs - 1);
    TearDown();
  }
}

TEST_F(NodeTest, InsertAfterCarriesOnlyValuesLiveAcrossTheGap) {
  auto v = chain(3, 4);
  sn_rec(v[0], 0)->ss_uses = 2;  // inside a loop
  workreg* live = value(v, 1, 0, 2);
  value(v, 2, 0, 0);               // dies at node 0
  value(v, 3, 1, 2);               // defined at node 1
  snode* m = sn_insert_after(v[0]);
  EXPECT_EQ(v[0]->sn_succ, m);
  EXPECT_EQ(v[1]->sn_pred, m);
  EXPECT_EQ(m->sn_line, v[0]->sn_line);
  EXPECT_EQ(sn_loop_count(m), 2);
  ASSERT_NE(sn_rec(m, 1), nullptr);
  EXPECT_EQ(sn_rec(m, 1)->ss_wreg, live);
  EXPECT_EQ(sn_rec(m, 1)->ss_flags & SS_TOUCH, 0);
  EXPECT_EQ(sn_rec(m, 2), nullptr);
  EXPECT_EQ(sn_rec(m, 3), nullptr);
}

TEST_F(NodeTest, LoopCountNodeGivesTheInsertedNodeItsSuccessorsLabel) {
  auto v = chain(2, 1);
  v[0]->sn_opr = OPR_LOOP_COUNT;
  v[1]->sn_label = 10007;
  EXPECT_EQ(sn_insert_after(v[0])->sn_label, 10007);
}

TEST_F(NodeTest, LabelLinksFillInOrderUpToTheTableSize) {
  auto v = chain(3, 1);
  v[2]->sn_opr = OPR_LABEL;
  v[2]->sn_links = rg_links_new(2);
  EXPECT_EQ(v[2]->sn_links[0].lk_value, 2);
  EXPECT_EQ(rg_link_add(v[2], v[1]), 1);
  EXPECT_EQ(rg_link_add(v[2], v[0]), 1);
  EXPECT_EQ(rg_link_add(v[2], v[0]), 0);
  EXPECT_EQ(v[2]->sn_links[0].lk_label, 2);
  EXPECT_EQ(v[2]->sn_links[0].lk_node, v[1]);
  EXPECT_EQ(v[2]->sn_links[1].lk_node, v[0]);
}

TEST_F(NodeTest, SlotRecordsShareCountedWorkRegisters) {
  sn_slot* a = nullptr;
  sn_slot* b = nullptr;
  slot_new(&a);
  slot_new(&b);
  wreg_new(&a->ss_wreg);
  a->ss_flags = SS_DEF;
  a->ss_uses = 3;
  slot_copy(b, a);
  EXPECT_EQ(b->ss_wreg, a->ss_wreg);
  EXPECT_EQ(a->ss_wreg->wr_refs, 2);
  EXPECT_EQ(b->ss_flags, SS_DEF);
  EXPECT_EQ(b->ss_uses, 3);
  workreg* w = a->ss_wreg;
  slot_free(&a);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(w->wr_refs, 1);
  workreg other{};
  other.wr_refs = 3;
  wreg_copy(&other, w);
  EXPECT_EQ(other.wr_refs, 3);
  slot_free(&b);
}
}  // namespace

namespace {
std::vector<unsigned> walk(const snode* n) {
  std::vector<unsigned> at;
  for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) at.push_back(i);
  return at;
}
}  // namespace

// The walk over a node's records meets exactly the indexes that hold one,
// through records made, dropped and moved on a node that starts with one
// page and grows to many (its cells' marks are made when it grows), and a
// read of any index finds the record there or none, whichever page it asks.
TEST_F(NodeTest, WalkMeetsExactlyTheRecordsThroughMakesDropsMovesAndGrowth) {
  snode* s = sn_new(20);
  std::set<unsigned> held;
  uint32_t seed = 12345;
  auto next = [&](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % bound;
  };
  for (int step = 0; step < 4000; ++step) {
    if (step % 500 == 250) sn_grow(s, s->sn_max + 300);
    const unsigned i = 1 + next(s->sn_max - 1), j = 1 + next(s->sn_max - 1);
    switch (next(3)) {
      case 0:
        sn_make(s, i);
        held.insert(i);
        break;
      case 1:
        sn_drop(s, i);
        held.erase(i);
        break;
      default:
        // A move hands index j over whole, and leaves i empty.
        sn_move(s, i, j);
        if (held.count(i)) held.insert(j);
        else held.erase(j);
        held.erase(i);
        if (i == j) held.erase(i);
        break;
    }
    if (step % 97 == 0) {
      ASSERT_EQ(walk(s), std::vector<unsigned>(held.begin(), held.end())) << "step " << step;
      // Reads by index, from the last index down (pages out of walk order).
      for (unsigned k = s->sn_max + 40; k-- > 1;)
        ASSERT_EQ(sn_rec(s, k) != nullptr, held.count(k) != 0) << "step " << step << " index " << k;
    }
  }
  EXPECT_EQ(walk(s), std::vector<unsigned>(held.begin(), held.end()));
  for (unsigned i : held) EXPECT_EQ(sn_rec(s, i)->ss_index, i);
  // A directory of this many pages is too large for the pool and goes back
  // to the heap only when its node is freed.
  sn_free(s);
}

// Records far apart, their pages made from the highest number down (so the
// directory looks pages up in its table, and each page made goes in before
// all the others), then one page filled cell by cell out of order and
// emptied again: every index reads its own record or none, and the walk
// meets them in order.
TEST_F(NodeTest, FarRecordsMadeOutOfOrderAreFoundAtTheirIndexes) {
  snode* s = sn_new(SN_PAGE * 1800);
  std::set<unsigned> held;
  auto check = [&](const char* stage) {
    ASSERT_EQ(walk(s), std::vector<unsigned>(held.begin(), held.end())) << stage;
    for (unsigned k = 1; k < s->sn_max; ++k) {
      sn_slot* r = sn_rec(s, k);
      ASSERT_EQ(r != nullptr, held.count(k) != 0) << stage << ", index " << k;
      if (r) {
        ASSERT_EQ(r->ss_index, k) << stage;
      }
    }
  };
  for (unsigned p = 1795; p >= 5; p -= 7) {
    sn_make(s, p * SN_PAGE + p % SN_PAGE);
    held.insert(p * SN_PAGE + p % SN_PAGE);
  }
  check("far records");
  const unsigned base = 12 * SN_PAGE;
  for (unsigned k = 0; k < SN_PAGE; ++k) {
    const unsigned i = base + (k * 13) % SN_PAGE;
    sn_make(s, i);
    held.insert(i);
  }
  check("one page full");
  for (unsigned k = 0; k < SN_PAGE; k += 3) {
    sn_drop(s, base + k);
    held.erase(base + k);
  }
  sn_move(s, base + 1, base + 3);
  held.erase(base + 1);
  held.insert(base + 3);
  check("page emptied in part");
  sn_free(s);
}

// A node of one page keeps only the cells its slot count needs: growing it
// an index at a time moves them to larger blocks, and past one page into a
// directory, with every record where it stood.
TEST_F(NodeTest, GrowingAnIndexAtATimeKeepsEveryRecordAtItsIndex) {
  snode* s = sn_new(1);
  std::vector<sn_slot*> made{sn_rec(s, 0)};
  for (unsigned i = 1; i < 3 * SN_PAGE; ++i) {
    sn_grow(s, i);
    made.push_back(i % 3 ? sn_make(s, i) : nullptr);
    for (unsigned k = 0; k <= i; ++k) ASSERT_EQ(sn_rec(s, k), made[k]) << "grown to " << i << ", index " << k;
  }
  std::vector<unsigned> held;
  for (unsigned k = 1; k < made.size(); ++k)
    if (made[k]) held.push_back(k);
  EXPECT_EQ(walk(s), held);
  sn_free(s);
}

// While a node is watched, the indexes of its records that get a choice or
// change mark, or are moved to, are noted once each; another node's are not.
TEST_F(NodeTest, WatchNotesTheMarkedIndexesOfTheWatchedNodeOnly) {
  snode* a = sn_new(80);
  snode* b = sn_new(80);
  for (unsigned i : {3u, 40u, 70u}) {
    sn_make(a, i);
    sn_make(b, i);
  }
  sn_watch_begin(a);
  sn_rec(a, 70)->ss_flags |= SS_CHANGES;
  sn_rec(a, 3)->ss_flags |= SS_CHOOSE;
  sn_rec(a, 3)->ss_flags |= SS_CHOOSE;
  sn_rec(a, 40)->ss_flags |= SS_READ;
  sn_rec(b, 40)->ss_flags |= SS_CHOOSE;
  EXPECT_EQ(sn_watch_take(), (std::vector<unsigned>{3, 70}));
  EXPECT_TRUE(sn_watch_take().empty());
  sn_move(a, 40, 50);
  EXPECT_EQ(sn_watch_take(), (std::vector<unsigned>{50}));
  sn_watch_end();
  sn_rec(a, 50)->ss_flags |= SS_CHOOSE;
  sn_watch_begin(a);
  EXPECT_TRUE(sn_watch_take().empty());
  sn_watch_end();
}

// A note stamps the records its walk read, in the walk's order, and the
// stamps from sn_notes[i].lo on stand: every way a stamped record can
// change, a node put between two stamped records, or a record made where a
// walk from a stamped one stopped for want of one (the node next to it, or
// a node one of its links leads to) ends the stamps up to that record's; a
// write that changes nothing, a change elsewhere, a node put next to only
// one stamped record or a record of an older note ends none.
TEST_F(NodeTest, NoteStampsEndUpToAnyChangedRecordOrANodeBetweenTwo) {
  constexpr uint32_t number = 7;
  // The records of index 1 at v[1], v[2] and v[3] have the stamps 7, 8, 9:
  // `ends` is how many of them end.
  struct Row {
    const char* change;
    uint32_t ends;
    void (*apply)(std::vector<snode*>& v);
  } rows[] = {
      {"flag set", 2, [](auto& v) { sn_rec(v[2], 1)->ss_flags |= SS_CHOOSE; }},
      {"flag cleared", 3, [](auto& v) { sn_rec(v[3], 1)->ss_flags ^= SS_READ; }},
      {"same flags", 0, [](auto& v) { sn_rec(v[2], 1)->ss_flags |= 0; }},
      {"entry register", 2, [](auto& v) { sn_rec(v[2], 1)->ss_reg_in = 5; }},
      {"exit register", 1, [](auto& v) { sn_rec(v[1], 1)->ss_reg_out = 60; }},
      {"quiet register", 3, [](auto& v) { sn_rec(v[3], 1)->ss_reg_out.set_quiet(9); }},
      {"same register", 0, [](auto& v) { sn_rec(v[2], 1)->ss_reg_in = 0; }},
      {"record dropped", 2, [](auto& v) { sn_drop(v[2], 1); }},
      {"record moved away", 2, [](auto& v) { sn_move(v[2], 1, 2); }},
      {"record moved onto", 2, [](auto& v) { sn_move(v[2], 2, 1); }},
      {"record made anew", 3, [](auto& v) { sn_make(v[3], 1); }},
      {"node removed", 1, [](auto& v) { sn_remove(v[1]); }},
      {"node between two", 3, [](auto& v) { sn_insert_after(v[2]); }},
      {"node after the last", 0, [](auto& v) { sn_insert_after(v[3]); }},
      {"node before the first", 0, [](auto& v) { sn_insert_after(v[0]); }},
      {"record outside", 0, [](auto& v) { sn_rec(v[4], 1)->ss_flags |= SS_CHOOSE; }},
      {"another index", 0, [](auto& v) { sn_rec(v[2], 2)->ss_reg_in = 5; }},
      {"record made next to the last", 3,
       [](auto& v) {
         sn_drop(v[4], 1);
         sn_make(v[4], 1);
       }},
      {"record moved next to the first", 1,
       [](auto& v) {
         sn_drop(v[0], 1);
         sn_move(v[0], 2, 1);
       }},
      {"record made where a link leads", 2,
       [](auto& v) {
         // v[5], a label that the node v[2] jumps to.
         v[5]->sn_opr = OPR_LABEL;
         v[5]->sn_links = rg_links_new(2);
         rg_link_add(v[5], v[2]);
         sn_drop(v[5], 1);
         sn_make(v[5], 1);
       }},
  };
  for (const Row& row : rows) {
    auto v = chain(6, 3);
    value(v, 1, 0, 5);
    value(v, 2, 0, 5);
    sn_rec(v[3], 1)->ss_flags = SS_READ;
    for (int k = 1; k <= 3; ++k) sn_rec(v[k], 1)->ss_note = number + static_cast<uint32_t>(k) - 1;
    sn_notes.assign(3, sn_note_span{0, 0});
    sn_notes[1] = {number, number + 3};
    row.apply(v);
    EXPECT_EQ(sn_notes[1].lo, number + row.ends) << row.change;
    EXPECT_EQ(sn_notes[1].hi, number + 3) << row.change;
    TearDown();
  }
  // A record left from an earlier note of its index ends nothing.
  auto v = chain(3, 2);
  value(v, 1, 0, 2);
  sn_rec(v[1], 1)->ss_note = number - 1;
  sn_notes.assign(2, sn_note_span{0, 0});
  sn_notes[1] = {number, number + 1};
  sn_rec(v[1], 1)->ss_reg_in = 3;
  EXPECT_EQ(sn_notes[1].lo, number);
  EXPECT_EQ(sn_rec(v[1], 1)->ss_note, 0u);
  sn_notes.clear();
}
