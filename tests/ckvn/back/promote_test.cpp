// Promotion of heavily used values: the weight of a candidate, and the
// register a promoted value keeps over a whole stretch of its range.
#include "ra_support.h"

namespace {

class PromoteWeight : public NodeListTest {
 protected:
  // A value in slot 1 over nodes 0..7, read at the nodes given, with the
  // loop counts given per node.
  workreg* loop_value(std::vector<snode*>& v, std::initializer_list<int> reads, std::vector<int> loops) {
    workreg* w = value(v, 1, 0, 7);
    for (int k : reads) sn_rec(v[k], 1)->ss_flags |= SS_READ;
    w->wr_reads = static_cast<int32_t>(reads.size()) + 1;
    for (size_t k = 0; k < loops.size(); ++k) sn_rec(v[k], 0)->ss_uses = static_cast<uint16_t>(loops[k]);
    return w;
  }
};

TEST_F(PromoteWeight, RefsTouchesAndPlacementQualify) {
  struct Row {
    const char* what;
    int refs_cut;     // records removed from the end (refs below 6)
    int reads;        // touch count
    int reg_in;       // already in a register where found
    int weight;
  } rows[] = {
      {"eight records, three touches", 0, 3, 0, 8},
      {"five records", 3, 3, 0, 0},
      {"two touches", 0, 2, 0, 0},
      {"already in a register", 0, 3, D(4), 0},
  };
  for (const Row& r : rows) {
    std::vector<snode*> v = chain(8, 2);
    workreg* w = loop_value(v, {3, 7}, {});
    w->wr_reads = r.reads;
    for (int k = 0; k < r.refs_cut; ++k) sn_drop(v[7 - k], 1);
    sn_rec(v[0], 1)->ss_reg_in = static_cast<uint8_t>(r.reg_in);
    EXPECT_EQ(rg_promote_weight(1, v[0]), r.weight) << r.what;
    TearDown();
  }
}

TEST_F(PromoteWeight, LoopSpanOutweighsReferencesAndTheBonusQuadruples) {
  std::vector<snode*> v = chain(8, 2);
  loop_value(v, {3, 7}, {0, 0, 0, 2, 2, 2, 2, 2});
  // Touches at loop counts 0 (the definition) and 2: 2000 plus 8 records.
  EXPECT_EQ(rg_promote_weight(1, v[0]), 2008);
  sn_rec(v[3], 1)->ss_flags |= SS_BONUS;
  EXPECT_EQ(rg_promote_weight(1, v[0]), 4 * 2008);
  // The bit on the record that ends the range is not looked at.
  sn_rec(v[3], 1)->ss_flags &= static_cast<uint16_t>(~SS_BONUS);
  sn_rec(v[7], 1)->ss_flags |= SS_BONUS;
  EXPECT_EQ(rg_promote_weight(1, v[0]), 2008);
}

}  // namespace
