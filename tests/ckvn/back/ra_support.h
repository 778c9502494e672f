// Test support of the register allocator: a fixture that builds the file's
// register sets, installs rows of its own in the pattern tables (restored
// afterwards) and makes small node lists with values in given slots.
#pragma once

#include <cstring>

#include "node_support.h"
#include "ra.h"
#include "rgutil.h"
#include "t_regdef.h"

inline constexpr int D(int k) { return RD_D0 + k; }
inline constexpr int A(int k) { return RD_A0 + k; }
inline constexpr int E(int k) { return RD_E0 + k / 2; }
inline constexpr uint32_t C(char c) { return static_cast<uint32_t>(c); }  // constraint code

// Writable group and class tables of the tests, read by the back end in
// place of the target's while a test runs.
inline uint16_t test_groups[256];
inline rd_class test_classes[RC_CODES];

class RaTest : public NodeListTest {
 protected:
  const rd_row* saved_table[RD_GROUPS][RD_VARIANTS];
  const uint16_t* saved_groups;
  const rd_class* saved_classes;

  void SetUp() override {
    std::memcpy(saved_table, rd_table, sizeof saved_table);
    saved_groups = rg_groups;
    saved_classes = rg_classes;
    for (uint16_t& g : test_groups) g = 0;
    rg_groups = test_groups;
    rg_classes = test_classes;
    rg_init_registers();
    for (unsigned c = 1; c < RC_CODES; ++c) test_classes[c] = rd_class{1, nullptr, {0, 0, 0}};
    test_classes[RC_OP1].rc_kind = test_classes[RC_OP2].rc_kind = test_classes[RC_OP3].rc_kind = RC_REFERS;
    for (char c : {'@', 'A', 'B', 'D'}) test_classes[C(c)].rc_kind = 3;
    test_classes[C('>')].rc_kind = 4;
    rg_pending_moves = 0;
    rs_clear(&rg_used_protocol_regs);
  }
  void TearDown() override {
    std::memcpy(rd_table, saved_table, sizeof saved_table);
    rg_groups = saved_groups;
    rg_classes = saved_classes;
    rg_queue_clear();
    NodeListTest::TearDown();
  }
  // Rows for operation `op` in group g, variant v.
  void install(int op, int g, int v, const rd_row* rows) {
    test_groups[op] = static_cast<uint16_t>(g);
    rd_table[g][v] = rows;
  }
};
