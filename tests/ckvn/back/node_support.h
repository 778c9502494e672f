// Test support of the back end's instruction nodes: a fixture that makes
// small node lists with values in given slots and forgets the list and the
// function's pool after every test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "inode.h"
#include "mm.h"

class NodeListTest : public ::testing::Test {
 protected:
  void TearDown() override {
    rg_first = rg_current = rg_last = rg_tail = nullptr;
    rg_pass_stage = 0;
    mm_reset_pool(MM_FUNCTION);
  }
  // A list of n no-operation nodes of `slots` slots each, linked in order.
  std::vector<snode*> chain(int n, int slots) {
    std::vector<snode*> v;
    for (int k = 0; k < n; k++) {
      snode* s = sn_new(slots);
      s->sn_opr = OPR_NOP;
      s->sn_line = 100 + k;
      if (!v.empty()) {
        v.back()->sn_succ = s;
        s->sn_pred = v.back();
      }
      v.push_back(s);
    }
    rg_first = v.front();
    rg_last = rg_tail = v.back();
    return v;
  }
  // Node n becomes operation opr reading op1 and op2 (0: none) and writing
  // res (0: none).
  static void operation(snode* n, int opr, unsigned op1, unsigned op2, unsigned res) {
    n->sn_opr = static_cast<uint8_t>(opr);
    n->sn_op1 = static_cast<uint16_t>(op1);
    n->sn_op2 = static_cast<uint16_t>(op2);
    n->sn_res = static_cast<uint16_t>(res);
    for (unsigned i : {op1, op2})
      if (i && i < n->sn_max && sn_rec(n, i)) sn_rec(n, i)->ss_flags |= SS_READ;
  }
  // One value in slot i, defined at node def and last read at node last,
  // sharing one work register, with pass-2 distances (0 at the last node).
  workreg* value(std::vector<snode*>& v, unsigned i, int def, int last, int bits = 32, bool sg = true) {
    workreg* w = nullptr;
    wreg_new(&w);
    w->wr_bits = bits;
    w->wr_flags = sg ? WR_SIGNED : 0;
    for (int k = def; k <= last; k++) {
      sn_make(v[k], i);
      sn_slot* r = sn_rec(v[k], i);
      wreg_assign(&r->ss_wreg, w);
      r->ss_uses = static_cast<uint16_t>(last - k);
      if (k == def) r->ss_flags = SS_DEF;
      if (k == last && k != def) r->ss_flags = SS_READ;
    }
    if (last > def) sn_rec(v[last], i)->ss_flags |= SS_LAST;
    wreg_release(&w);
    return sn_rec(v[def], i)->ss_wreg;
  }
};
