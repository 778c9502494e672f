// Pseudo-instructions: the images the builders hand to the peephole ring,
// their execution, and the table of open variable locations.  The ring is
// stood in for here, so that the images and their order can be read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drv.h"
#include "fnode.h"
#include "inode.h"
#include "mm.h"
#include "rg_pseudo.h"
#include "rgutil.h"
#include "syment.h"

namespace {
std::vector<out_pseudo> g_ring;  // images appended, in order
std::vector<std::string> g_events;
}  // namespace

namespace {
void ring(const out_pseudo* p) { g_ring.push_back(*p); }
void drain() { g_events.push_back("flush after " + std::to_string(g_ring.size())); }

class Pseudo : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ring.clear();
    g_events.clear();
    rg_pseudo_append = ring;
    rg_pseudo_flush = drain;
  }
  void TearDown() override {
    rg_debug_close_all();
    mm_reset_pool(MM_FUNCTION);
  }
  SYMENT var(const char* name, uint8_t cls, int level = 2) {
    SYMENT s{};
    s.se_name = const_cast<char*>(name);
    s.se_class = cls;
    sy_store_level(&s, level);
    return s;
  }
  // LOCAL images as "mode code flag" texts.
  std::vector<std::string> locals() {
    std::vector<std::string> v;
    for (const out_pseudo& p : g_ring)
      if (p.kind == PSEUDO_LOCAL)
        v.push_back(std::to_string(p.mode) + " " + std::to_string(p.arg2) + " " + std::to_string(p.flags));
    return v;
  }
};

TEST_F(Pseudo, ErrorLineHasThreeDigitsAndTheFailDirective) {
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  FILE* saved = drv_output;
  drv_output = out;
  for (int n : {123, 7}) {
    out_pseudo p{};
    p.kind = PSEUDO_ERROR;
    p.arg1 = n;
    EXPECT_EQ(rg_pseudo_exec(&p), 1);
  }
  out_pseudo other{};
  other.kind = 394;
  EXPECT_EQ(rg_pseudo_exec(&other), 0);
  drv_output = saved;
  std::fclose(out);
  EXPECT_EQ(std::string(text), "\tFAIL\t'COMPILER ERROR: 123'\n\tFAIL\t'COMPILER ERROR: 007'\n");
  std::free(text);
  // The builder keeps only the number.
  rg_pseudo_error(0x1000 | 57);
  ASSERT_EQ(g_ring.size(), 1u);
  EXPECT_EQ(g_ring[0].kind, PSEUDO_ERROR);
  EXPECT_EQ(g_ring[0].arg1, 57);
}

TEST_F(Pseudo, LocalExecutionLendsTheWordsToTheSymbolOnlyWhileItRuns) {
  SYMENT s = var("v", SC_AUTO | SC_DEFINED);
  s.se_locclass = 12;
  rg_pseudo_local(&s, 1, 54, 3, -8, 1);
  rg_pseudo_local(&s, 0, 53, 0, 0, 0);
  ASSERT_EQ(g_ring.size(), 2u);
  for (const out_pseudo& p : g_ring) EXPECT_EQ(rg_pseudo_exec(&p), 1);
  EXPECT_EQ(s.se_locclass, 12u);
  EXPECT_EQ(s.se_locreg, 0u);
  EXPECT_EQ(s.se_locoff, 0u);
  // The optimiser's temporaries get no records.
  SYMENT t = var("__#P1", SC_AUTO | SC_DEFINED);
  rg_pseudo_local(&t, 1, 3, 0, 0, 1);
  EXPECT_EQ(g_ring.size(), 2u);
}

TEST_F(Pseudo, AsmPragmasDrainTheRingRightAfterTheirEntry) {
  rg_pseudo_pragma(3, "asm", 0);
  rg_pseudo_pragma(7, "other", 0);
  rg_pseudo_pragma(4, "asm_noflush", 0);
  EXPECT_EQ(g_events, (std::vector<std::string>{"flush after 1", "flush after 3"}));
}

// Records at slots past the table's first size move with it as it grows:
// each stays in its slot's list; a detached list goes in front of the
// ended records, and the function's end closes those alone.
TEST_F(Pseudo, LocationTableKeepsItsRecordsAsItGrows) {
  SYMENT a = var("a", SC_AUTO | SC_DEFINED);
  SYMENT b = var("b", SC_AUTO | SC_DEFINED);
  SYMENT c = var("c", SC_AUTO | SC_DEFINED);
  rg_debug_open(19, &a, 3, 0, 0);
  rg_debug_open(20, &b, 4, 0, 0);
  rg_debug_open(100, &c, 5, 0, 0);
  rg_debug_detach(19);
  rg_debug_detach(100);
  g_ring.clear();
  rg_debug_close_all();
  EXPECT_EQ(locals(), (std::vector<std::string>{"1 5 0", "1 3 0"}));
  for (const SYMENT* s : {&a, &b, &c}) EXPECT_EQ(s->se_dbgrec, nullptr);
}

TEST_F(Pseudo, OpenAndCloseRecordsOfARegisterVariable) {
  SYMENT s = var("v", SC_AUTO | SC_DEFINED);
  rg_debug_open(4, &s, 3, 99, 99);       // a register: value and offset are 0
  ASSERT_NE(s.se_dbgrec, nullptr);
  rg_debug_open(5, &s, 54, 2, -4);       // opening again closes the first
  EXPECT_EQ(locals(), (std::vector<std::string>{"1 3 1", "1 3 0", "1 54 1"}));
  EXPECT_EQ(g_ring[2].arg3, 2);
  EXPECT_EQ(g_ring[2].arg4, -4);
  // The slot ends: the record waits in list 0 and is closed at the end.
  rg_debug_detach(5);
  g_ring.clear();
  rg_debug_close_all();
  EXPECT_EQ(locals(), (std::vector<std::string>{"1 54 0"}));
  EXPECT_EQ(s.se_dbgrec, nullptr);
}

TEST_F(Pseudo, StaticsAndExternsHaveFixedHomes) {
  SYMENT st = var("s", SC_STATIC | SC_DEFINED);
  SYMENT ex = var("e", SC_EXTERN);
  SYMENT au = var("a", SC_AUTO | SC_DEFINED);
  EXPECT_TRUE(rg_debug_fixed_home(&st, 3));
  EXPECT_TRUE(rg_debug_fixed_home(&ex, 3));
  EXPECT_FALSE(rg_debug_fixed_home(&au, 3));
  for (int code : {53, 56, 57}) EXPECT_TRUE(rg_debug_fixed_home(&au, code));
  au.se_locclass = 55;
  EXPECT_TRUE(rg_debug_fixed_home(&au, 3));
  // A block-scope static named by a flow record: one declaration record of
  // its own memory, no lifetime records.
  FNODE f{};
  f.f_op = 'o';
  f.f_target.sym = &st;
  snode* n = sn_new(1);
  n->sn_opr = OPR_DBG_LOCAL;
  n->sn_src = &f;
  rg_debug_var_location(n);
  EXPECT_EQ(locals(), (std::vector<std::string>{"0 53 0"}));
}

TEST_F(Pseudo, ScopeEndClosesTheRecordsOfItsDepth) {
  SYMENT outer = var("o", SC_AUTO | SC_DEFINED, 3);
  SYMENT inner = var("i", SC_AUTO | SC_DEFINED, 4);
  rg_pseudo_scope(1, nullptr, 10);
  rg_pseudo_scope(1, nullptr, 11);
  rg_debug_open(1, &outer, 3, 0, 0);
  rg_debug_open(2, &inner, 4, 0, 0);
  g_ring.clear();
  rg_pseudo_scope(2, nullptr, 12);
  EXPECT_EQ(locals(), (std::vector<std::string>{"1 4 0"}));
  ASSERT_EQ(g_ring.size(), 2u);
  EXPECT_EQ(g_ring[1].kind, PSEUDO_DLABEL);
  EXPECT_EQ(g_ring[1].arg1, 2);
  EXPECT_EQ(g_ring[1].arg2, 12);
  EXPECT_TRUE(inner.se_flags & SF_DBGDONE);
  EXPECT_FALSE(outer.se_flags & SF_DBGDONE);
  // The outer scope's end closes the records of depth 1.
  rg_pseudo_scope(2, nullptr, 13);
  EXPECT_TRUE(outer.se_flags & SF_DBGDONE);
}
// A close at one place ends the records there and no others: those already
// ended (list 0) first, then the slots' lists whose first record is at that
// place, by slot; a record at another offset or of another value stays.
TEST_F(Pseudo, CloseAtEndsTheRecordsOfOnePlaceInListOrder) {
  rg_init_registers();
  SYMENT a = var("a", SC_AUTO | SC_DEFINED), b = var("b", SC_AUTO | SC_DEFINED);
  SYMENT c = var("c", SC_AUTO | SC_DEFINED), d = var("d", SC_AUTO | SC_DEFINED);
  SYMENT e = var("e", SC_AUTO | SC_DEFINED), f = var("f", SC_AUTO | SC_DEFINED);
  rg_debug_open(7, &a, 54, 1, -8);
  rg_debug_open(3, &b, 54, 1, -8);
  rg_debug_open(5, &c, 54, 1, -12);
  rg_debug_open(9, &d, 54, 1, -8);
  rg_debug_detach(9);
  rg_debug_open(2, &e, 4, 0, 0);
  rg_debug_open(11, &f, 54, 2, -8);
  auto closed = [] {
    std::vector<std::string> v;
    for (const out_pseudo& p : g_ring)
      if (p.kind == PSEUDO_LOCAL && p.flags == 0) v.push_back(reinterpret_cast<SYMENT*>(p.arg1)->se_name);
    g_ring.clear();
    return v;
  };
  closed();
  rg_debug_close_at(54, 1, -8);
  EXPECT_EQ(closed(), (std::vector<std::string>{"d", "b", "a"}));
  rg_debug_close_at(54, 1, -8);
  EXPECT_TRUE(closed().empty());
  rg_debug_close_at(54, 1, -16);
  EXPECT_TRUE(closed().empty());
  rg_debug_close_at(4, 0, 0);
  EXPECT_EQ(closed(), (std::vector<std::string>{"e"}));
  // An ended record is found at its offset again once its slot is reused.
  rg_debug_detach(5);
  rg_debug_open(5, &a, 54, 1, -12);
  rg_debug_close_at(54, 1, -12);
  EXPECT_EQ(closed(), (std::vector<std::string>{"c", "a"}));
  EXPECT_NE(f.se_dbgrec, nullptr);
  EXPECT_EQ(c.se_dbgrec, nullptr);
}
}  // namespace
