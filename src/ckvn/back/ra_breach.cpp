// The breach optimiser's recogniser: a table-driven automaton run along the
// value numbers (slot indexes) of the nodes that finds short chains of
// operations computing one value (multiply then add, constant add then load
// or store, small shift then pointer add, decrement copied into a loop
// counter, structure load then store) and picks the combined operation that
// could take the value over.
#include <vector>

#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "ra.h"
#include "t_out.h"
#include "tree.h"

int tgt_after_loop_branch(snode* branch);

void (*br_action_hook)(int action, snode* node0);

namespace {

constexpr uint32_t key(int op, int res, int op1, int op2 = 0, int tag = 0) {
  return static_cast<uint32_t>(op) | static_cast<uint32_t>(res) << 8 | static_cast<uint32_t>(op1) << 12 |
         static_cast<uint32_t>(op2) << 16 | static_cast<uint32_t>(tag) << 28;
}

const uint32_t patterns[21] = {
    0,
    key(84, 1, 1, 3),     key(76, 1, 1),        key(27, 2, 3),        key(27, 2, 1),
    key(27, 2, 1, 0, 1),  key(83, 1, 4, 1),     key(83, 1, 1, 3),     key(83, 1, 1, 1),
    key(79, 1, 1, 1),     key(82, 1, 4, 4),     key(82, 1, 4, 1),     key(82, 1, 1, 4),
    key(82, 1, 1, 3),     key(82, 1, 1, 1),     key(82, 1, 1, 1, 1),  key(82, 1, 1, 1, 2),
    key(75, 1, 2),        key(75, 1, 2, 3),     key(103, 1, 1),       key(103, 1, 1, 0, 1),
};

uint8_t hash_table[311];
bool hash_filled;
uint8_t states[27][21];
const uint8_t action_of[27] = {0, 0, 1, 0, 0, 2, 2, 3, 3, 4, 4, 5, 6, 7, 8, 0, 9, 10, 10, 0, 11, 12, 0, 13, 14, 0, 9};
const uint8_t pred_of[27] = {0, 0, 1, 0, 0, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 0, 8, 9, 9, 0, 10, 10, 0, 11, 11, 0, 11};

unsigned home(uint32_t k) { return ((k << 10) - k) % 311u; }

void fill() {
  for (int p = 1; p <= 20; ++p) {
    unsigned h = home(patterns[p]);
    while (hash_table[h]) {
      if (patterns[hash_table[h]] == patterns[p]) {
        er_report(ER_INTERNAL | 307, "encoding clash", 1032, "b_regopt");
        break;
      }
      h = (h + 1) % 311;
    }
    if (!hash_table[h]) hash_table[h] = static_cast<uint8_t>(p);
  }
  for (auto& row : states) {
    for (uint8_t& x : row) x = 0;
    row[1] = 19, row[7] = 1, row[9] = 3, row[13] = 15, row[17] = 22, row[18] = 25;
  }
  states[1][19] = 2;
  states[3][2] = 4, states[3][6] = 13, states[3][8] = 14, states[3][11] = 9, states[3][12] = 10;
  states[3][15] = 11, states[3][16] = 12;
  states[4][6] = 8, states[4][8] = 7, states[4][10] = 6, states[4][14] = 5;
  states[15][3] = 18, states[15][4] = 17, states[15][17] = 16;
  states[16][5] = 23, states[16][20] = 24, states[22][5] = 23, states[22][20] = 24;
  states[19][11] = 21, states[19][14] = 20;
  states[25][20] = 26;
  hash_filled = true;
}

struct br_record {
  int state;
  unsigned slot;
  snode* node;
  br_record* next;
  unsigned addr_slot;
  workreg* addr_wreg;
};

std::vector<br_record*> chains;
snode* chain_nodes[8];
int chain_count;

void free_all() {
  for (br_record*& head : chains) {
    while (head) {
      br_record* next = head->next;
      delete head;
      head = next;
    }
  }
}

bool bad_operand;

// Slot of operand p (0 the result) of chain node k.
unsigned op_slot(int k, int p) {
  if (k >= chain_count) {
    bad_operand = true;
    return 0;
  }
  const snode* n = chain_nodes[k];
  const unsigned s = p == 0 ? n->sn_res : p == 1 ? n->sn_op1 : p == 2 ? n->sn_op2 : n->sn_op3;
  const sn_slot* r = sn_rec(n, s);
  if (!s || !r || (!(r->ss_flags & SS_TOUCH) && n->sn_opr != OPR_END_MARK)) {
    bad_operand = true;
    return 0;
  }
  return s;
}
const workreg* op_wreg(int k, int p) {
  const unsigned s = op_slot(k, p);
  return s ? chain_nodes[k]->sn_slots[s]->ss_wreg : nullptr;
}
int op_class(int k, int p) {
  const unsigned s = op_slot(k, p);
  return s ? rg_operand_class(s, chain_nodes[k]) : -1;
}
int op_bits(int k, int p) {
  const workreg* w = op_wreg(k, p);
  return w ? w->wr_bits : 0;
}
int op_uses(int k, int p) {
  const workreg* w = op_wreg(k, p);
  return w ? w->wr_reads : 0;
}
bool op_value(int k, int p, int32_t* v) {
  const workreg* w = op_wreg(k, p);
  const TNODE* t = w && w->wr_node ? w->wr_node->tree : nullptr;
  if (!t || t->t_op != tICON) {
    bad_operand = true;
    return false;
  }
  *v = t->t_value.ival;
  return true;
}

bool fpu_on() { return false; }
bool mac_types() {
  const int c = op_class(0, 0);
  return (op_class(1, 1) == 10 && op_class(1, 2) == 10 && c == 11) || c == 4 || c == 5 || (c == 8 && fpu_on());
}

bool predicate(int p) {
  int32_t v = 0;
  switch (p) {
    case 1: {
      if (op_slot(0, 1) != op_slot(1, 0) || !op_value(1, 2, &v) || v != 1) return false;
      const snode* x = chain_nodes[0]->sn_succ;
      while (x && x->sn_opr == OPR_NOP) x = x->sn_succ;
      return x && x->sn_opr == OPR_BRANCH_TRUE && tgt_after_loop_branch(const_cast<snode*>(x));
    }
    case 2: return op_class(2, 1) == 10 && op_class(2, 2) == 10 && op_class(1, 0) == 12;
    case 3: return predicate(2) && op_slot(1, 0) == op_slot(0, 2);
    case 4: return op_class(1, 1) == 10 && op_class(1, 2) == 10 && op_class(0, 0) == 11;
    case 5: return op_uses(1, 0) == 2 && mac_types();
    case 6: return predicate(4) && op_slot(1, 0) == op_slot(0, 2);
    case 7: return mac_types() && op_slot(1, 0) == op_slot(0, 2);
    case 8:
      if (op_wreg(1, 0) != op_wreg(0, 1) || !op_value(1, 2, &v) || v < -32768 || v > 32767) return false;
      if ((v < -512 || v > 511) && op_bits(0, 0) != 32) return false;
      return op_class(1, 1) == 13 || op_class(1, 1) == 14;
    case 9:
      if (op_wreg(1, 0) != op_wreg(0, 0) || !op_value(1, 2, &v) || v < -32768 || v > 32767) return false;
      if ((v < -512 || v > 511) && (op_bits(0, 0) != 32 || op_class(0, 0) == 13)) return false;
      return op_class(1, 1) == 13 || (op_class(1, 1) == 14 && !tpragma_defect_flag(2));
    case 10:
      return op_wreg(0, 2) == op_wreg(1, 0) && op_value(1, 2, &v) && static_cast<uint32_t>(v) <= 3 &&
             op_class(0, 0) == 13 && op_class(0, 1) == 13;
    case 11: {
      if (op_slot(0, 1) != op_slot(1, 0) || op_bits(0, 1) <= 64) return false;
      const workreg* w = op_wreg(0, 1);
      const TNODE* t = w && w->wr_node ? w->wr_node->tree : nullptr;
      const uint32_t b = t ? (t->t_type.td_type & 0x961f) : 0;
      return (b == 6 || b == 8) && op_uses(1, 0) <= 2;
    }
    default: return true;
  }
}

void push(unsigned slot, int state, snode* n, unsigned addr_slot, workreg* addr_w, bool kill) {
  br_record*& head = chains[slot];
  if (kill && (!head || head->state == 0)) return;
  if (head && head->state == 0 && head->node == n && head->slot == slot && !head->addr_slot) {
    head->state = state;
    return;
  }
  head = new br_record{state, slot, n, head, addr_slot, addr_w};
}

void copy_segment(unsigned from, unsigned to) {
  std::vector<br_record> seg;
  bool other = false;
  for (br_record* r = chains[from]; r && r->state != 0; r = r->next) {
    if (r->slot != from) other = true;
    else if (other) break;
    seg.push_back(*r);
  }
  for (auto it = seg.rbegin(); it != seg.rend(); ++it) chains[to] = new br_record{it->state, it->slot, it->node, chains[to], it->addr_slot, it->addr_wreg};
}

void match_node(snode* n) {
  if (chains.size() < n->sn_max) br_slot_table_resize(n->sn_max);
  if (!n->sn_res) {
    if (n->sn_opr == OPR_SWITCH || sn_is_label(n) || (n->sn_opr == OPR_LOOP_HEAD && n->sn_label)) free_all();
    return;
  }
  if (n->sn_opr == tLREF) {
    // A store through a pointer ends the chains of loads through it.
    for (unsigned i = 1; i < chains.size() && i < n->sn_max; ++i) {
      if (i == n->sn_op1 || !n->sn_slots[i]) continue;
      for (br_record* r = chains[i]; r; r = r->next)
        if (r->addr_slot == n->sn_res) {
          push(i, 0, n, 0, nullptr, true);
          break;
        }
    }
  }
  const uint32_t k = br_node_key(n);
  if (k == 0) return;
  unsigned addr_slot = 0;
  workreg* addr_w = nullptr;
  if (n->sn_opr == tREF && n->sn_op1 && sn_rec(n, n->sn_op1)) {
    addr_slot = n->sn_op1;
    addr_w = n->sn_slots[n->sn_op1]->ss_wreg;
  }
  const sn_slot* rr = sn_rec(n, n->sn_res);
  auto first_state = [](unsigned s) { return s < chains.size() && chains[s] ? chains[s]->state : 0; };
  int sR = (rr && (rr->ss_flags & SS_WRITE)) ? 0 : first_state(n->sn_res);
  const unsigned ops[4] = {0, n->sn_op1, n->sn_op2, n->sn_op3};
  int sX[4] = {0, first_state(n->sn_op1), first_state(n->sn_op2), first_state(n->sn_op3)};
  bool hit[4] = {false, false, false, false}, history[4] = {false, false, false, false};
  int position = 0;
  for (int t = 1; t <= 3; ++t) {
    if (!ops[t]) continue;
    int pat = br_pattern_of(k | static_cast<uint32_t>(t) << 28);
    int ns = pat ? states[sX[t]][pat] : 0;
    if (ns) position = t;
    else {
      pat = br_pattern_of(k);
      ns = pat ? states[sX[t]][pat] : 0;
    }
    if (ns != sX[t] || ns != 0) {
      hit[t] = true;
      history[t] = ns != (pat ? states[0][pat] : 0);
      sX[t] = ns;
    }
  }
  bool hitR = false;
  {
    int pat = br_pattern_of(k | 4u << 28);
    int ns = pat ? states[sR][pat] : 0;
    if (ns) position = 4;
    else {
      pat = br_pattern_of(k);
      ns = pat ? states[sR][pat] : 0;
    }
    if (ns != sR || ns != 0) {
      hitR = true;
      sR = ns;
    }
  }
  const unsigned res = n->sn_res;
  if (hitR && !(rr && (rr->ss_flags & SS_WRITE)) && (position == 0 || position == 4)) {
    push(res, sR, n, addr_slot, addr_w, false);
  } else if (hit[1] && (sX[1] > 0 || (!hit[2] && !hit[3])) && (position == 0 || position == 1)) {
    if (sX[1] > 0 && history[1]) copy_segment(ops[1], res);
    push(res, sX[1], n, addr_slot, addr_w, false);
  } else if (hit[2] && (sX[2] > 0 || !hit[3]) && (position == 0 || position == 2)) {
    if (sX[2] > 0 && history[2]) copy_segment(ops[2], res);
    push(res, sX[2], n, addr_slot, addr_w, false);
  } else if (hit[3] && (position == 0 || position == 3)) {
    if (sX[3] > 0 && history[3]) copy_segment(ops[3], res);
    push(res, sX[3], n, addr_slot, addr_w, false);
  } else if (chains[res] && chains[res]->state > 0 && sR == 0) {
    push(res, 0, n, 0, nullptr, true);
  }
  const int state = chains[res] ? chains[res]->state : 0;
  if (state <= 0 || state >= 27 || !action_of[state]) return;
  chain_count = 0;
  for (br_record* r = chains[res]; r && chain_count < 8; r = r->next) chain_nodes[chain_count++] = r->node;
  bad_operand = false;
  const bool ok = pred_of[state] == 0 || predicate(pred_of[state]);
  if (bad_operand) {
    er_report(ER_INTERNAL | 306);
    return;
  }
  if (ok && br_action_hook) br_action_hook(action_of[state], chain_nodes[0]);
}

}  // namespace

int br_pattern_of(uint32_t k) {
  if (!hash_filled) fill();
  for (unsigned h = home(k);; h = (h + 1) % 311) {
    if (!hash_table[h]) return 0;
    if (patterns[hash_table[h]] == k) return hash_table[h];
  }
}

int br_next_state(int state, int pattern) {
  if (!hash_filled) fill();
  if (state < 0 || state >= 27 || pattern < 0 || pattern > 20) return 0;
  return states[state][pattern];
}

uint32_t br_node_key(snode* n) {
  if (n->sn_opr == OPR_NOP) return 0;
  auto code = [n](unsigned s) -> uint32_t {
    const sn_slot* r = sn_rec(n, s);
    if (!s || !r) return 0;
    if (r->ss_flags & SS_ADDR) return 2;
    const int m = rg_memory_pseudo_reg(nullptr, s, n);
    if (m == 59 || m == 58) {
      const workreg* w = r->ss_wreg;
      const TNODE* t = w && w->wr_node ? w->wr_node->tree : nullptr;
      return t && t->t_op == tICON ? 3 : 4;
    }
    return 1;
  };
  return n->sn_opr | code(n->sn_res) << 8 | code(n->sn_op1) << 12 | code(n->sn_op2) << 16 | code(n->sn_op3) << 20;
}

void br_slot_table_resize(unsigned n) {
  if (n == 0) {
    free_all();
    chains.clear();
    chains.shrink_to_fit();
    return;
  }
  size_t size = chains.empty() ? 20 : chains.size();
  while (size <= n) size *= 2;
  if (size > chains.size()) chains.resize(size, nullptr);
}

void br_forget(unsigned slot, snode*) {
  if (slot >= chains.size()) return;
  while (br_record* r = chains[slot]) {
    chains[slot] = r->next;
    delete r;
  }
}

void br_optimize(snode* first) {
  if (!rd_tables_present()) return;
  if (!hash_filled) fill();
  for (snode* n = first; n && n->sn_succ; n = n->sn_succ) match_node(n);
  free_all();
}
