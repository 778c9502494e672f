// The breach optimiser's recogniser: a table-driven automaton run along the
// value numbers (slot indexes) of the nodes that finds short chains of
// operations computing one value (multiply then add, constant add then load
// or store, small shift then pointer add, decrement copied into a loop
// counter, structure load then store) and picks the combined operation that
// takes the value over: the actions build that operation as a new node after
// the chain's last node, carry its operands' values to it and retire the
// nodes it supersedes.
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "ra.h"
#include "rg.h"
#include "t_regdef.h"
#include "t_target.h"
#include "tree.h"

int tgt_after_loop_branch(snode* branch);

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
        er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "encoding clash", 1032, "b_regopt");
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

// The chains that received a record since they were last emptied (an index
// may appear more than once), so that clearing every chain at a label costs
// what was pushed, not the size of the table.
std::vector<unsigned> filled;

// How many records of chain i carry the address slot a, keyed i << 32 | a:
// a store through a pointer asks every value it carries whether its chain
// holds a load through the stored-to address, and walking the chains for
// that would grow with the function.
std::unordered_map<uint64_t, unsigned> loads_through;

// The chains that were given a record of each node.  A segment copied from
// an operand's chain puts a node's records into chains other than its own
// indexes: when the node goes, those chains go too, or a later match would
// read the freed node.
std::unordered_map<const snode*, std::vector<unsigned>> chains_of;

uint64_t load_key(unsigned chain, unsigned addr_slot) { return static_cast<uint64_t>(chain) << 32 | addr_slot; }

void link(unsigned chain, const br_record& r) {
  if (!chains[chain]) filled.push_back(chain);
  chains[chain] = new br_record{r.state, r.slot, r.node, chains[chain], r.addr_slot, r.addr_wreg};
  chains_of[r.node].push_back(chain);
  if (r.addr_slot) ++loads_through[load_key(chain, r.addr_slot)];
}

// Takes the record *at points to (a link of chain `chain`) off the chain.
br_record* unlink_record(unsigned chain, br_record** at) {
  br_record* r = *at;
  *at = r->next;
  r->next = nullptr;
  if (r->addr_slot) {
    auto it = loads_through.find(load_key(chain, r->addr_slot));
    if (it != loads_through.end() && --it->second == 0) loads_through.erase(it);
  }
  return r;
}

void clear_chain(unsigned chain) {
  while (chains[chain]) delete unlink_record(chain, &chains[chain]);
}

bool loads_through_addr(unsigned chain, unsigned addr_slot) {
  return loads_through.count(load_key(chain, addr_slot)) != 0;
}

void free_all() {
  for (unsigned i : filled)
    if (i < chains.size()) clear_chain(i);
  filled.clear();
  loads_through.clear();
  chains_of.clear();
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
  return s ? sn_rec(chain_nodes[k], s)->ss_wreg.get() : nullptr;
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
  *v = rg_held_constant(w, t->t_value.ival);
  return true;
}

bool fpu_on() { return tgt_fpu != 0; }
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
  br_record* head = chains[slot];
  if (kill && (!head || head->state == 0)) return;
  if (head && head->state == 0 && head->node == n && head->slot == slot && !head->addr_slot) {
    head->state = state;
    return;
  }
  link(slot, br_record{state, slot, n, nullptr, addr_slot, addr_w});
}

// A chain is read only from its front: the matcher takes the nodes of its
// first eight records, and a copied segment is the front of the operand's
// chain.  The first k records of a segment depend only on the first k of
// the chain it comes from, so keeping at most SEGMENT_KEPT records of each
// segment leaves the first SEGMENT_KEPT records of every chain as they
// would be with whole segments; whole segments grow with every copy along a
// straight run of code, and copying them made the run's cost quadratic.
constexpr size_t SEGMENT_KEPT = 16;
static_assert(SEGMENT_KEPT >= sizeof(chain_nodes) / sizeof(chain_nodes[0]), "the matcher reads past kept records");

void copy_segment(unsigned from, unsigned to) {
  br_record seg[SEGMENT_KEPT];
  size_t count = 0;
  bool other = false;
  for (br_record* r = chains[from]; r && r->state != 0 && count < SEGMENT_KEPT; r = r->next) {
    if (r->slot != from) other = true;
    else if (other) break;
    seg[count++] = *r;
  }
  while (count > 0) link(to, seg[--count]);
}

// ---------------------------------------------------------------- actions

// The rewrite queue: new nodes made by the actions, matched in turn after
// the node whose action made them.
constexpr unsigned QUEUE = 10;
snode* queue[QUEUE];
unsigned q_write, q_read;

// An operand of a new node: its kind (0 absent, 2 an address, any other a
// plain operand), the chain node it comes from and its position there
// (0 the result).
struct br_opnd {
  int kind, node, pos;
};
constexpr br_opnd NONE{0, 0, 0};

workreg* wreg_at(const snode* n, unsigned d) {
  const sn_slot* r = sn_rec(n, d);
  return r ? r->ss_wreg.get() : nullptr;
}

// Two work registers hold the same value: the general test, or two reads
// of one symbol of the same shape.
bool same_value(const workreg* a, const workreg* b) {
  if (rg_same_storage(a, b)) return true;
  if (!a || !b || !a->wr_node || !b->wr_node) return false;
  constexpr uint16_t shape = WR_SIGNED | WR_CONVERTED | WR_FLOAT | WR_FIXED;
  if (a->wr_bits != b->wr_bits || a->wr_bitwidth != b->wr_bitwidth || a->wr_bitpos != b->wr_bitpos ||
      a->wr_space != b->wr_space || (a->wr_flags & shape) != (b->wr_flags & shape))
    return false;
  const TNODE* ta = a->wr_node->tree;
  const TNODE* tb = b->wr_node->tree;
  auto symbol = [](const TNODE* t) { return t && (t->t_op == tNAME || t->t_op == tVARDEST) ? t->t_value.sym : nullptr; };
  return symbol(ta) && symbol(ta) == symbol(tb);
}

// The value at index d moved to index j from node z on: the records of
// chain d that were made for it (their node holds, at j, the work register
// z holds there) go to the front of chain j, each with the copied records
// of other indexes that follow it, in their order.
void follow_value(unsigned d, unsigned j, const snode* z) {
  if (d >= chains.size() || !chains[d]) return;
  if (j >= chains.size()) br_slot_table_resize(j);
  const sn_slot* rz = sn_rec(z, j);
  const workreg* w = rz ? rz->ss_wreg.get() : nullptr;
  if (!w) return;
  std::vector<br_record*> moved;
  br_record** at = &chains[d];
  while (*at) {
    const br_record* r = *at;
    const sn_slot* rn = sn_rec(r->node, j);
    if (r->slot != d || !rn || rn->ss_wreg != w) {
      at = &(*at)->next;
      continue;
    }
    moved.push_back(unlink_record(d, at));
    moved.back()->slot = j;
    while (*at && (*at)->slot != d) moved.push_back(unlink_record(d, at));
  }
  for (size_t k = moved.size(); k-- > 0;) {
    link(j, *moved[k]);
    delete moved[k];
  }
}

// Carries the value of index d from node p into its successor z: z gets a
// record of it, sharing p's work register.
void carry_into(unsigned d, const snode* p, snode* z) {
  if (sn_rec(z, d)) return;
  sn_grow(z, d);
  sn_make(z, d);
  wreg_assign(&sn_rec(z, d)->ss_wreg, wreg_at(p, d));
}

unsigned copy_value(unsigned d, snode* at);

// Makes the value that chain node n holds in slot d reach the new node x,
// which comes later in the list; answers the index at which x has it.
// `ended` tells whether the value's range ended (flag 0x4000) where it now
// goes on to x.
unsigned reach(unsigned d, snode* n, snode* x, bool* ended) {
  const workreg* w = wreg_at(n, d);
  *ended = false;
  // The value goes on, at its own index, while it stays live: while the
  // following node carries it and does not define it anew.  (A variable's
  // record may say that its value dies at the last read of a statement, use
  // count 0, while the following nodes still carry it: it lives on there.)
  snode* y = n;
  while (y != x) {
    const sn_slot* r = sn_rec(y, d);
    const sn_slot* f = sn_rec(y->sn_succ, d);
    if (!r || !f || ss_writes(f) || f->ss_wreg != r->ss_wreg) break;
    y = y->sn_succ;
  }
  if (sn_slot* ry = y != x ? sn_rec(y, d) : nullptr) {
    *ended = ry->ss_flags & SS_LAST;
    ry->ss_flags &= static_cast<uint16_t>(~SS_LAST);
  }
  // From there to x, a node that has index d holds either the value again
  // (a variable read anew, or defined anew): then a copy of the value made
  // just before n goes to x instead; or another value, which moves to a
  // fresh index.  Every node passed carries the value on.
  bool copied = false;
  for (snode* z = y; z != x;) {
    snode* p = z;
    z = z->sn_succ;
    if (!z) {
      er_report(ER_INTERNAL | MSG_ERROR_BREACH_PATTERN_MATCH);
      return d;
    }
    if (z == x) break;
    if (const sn_slot* rz = sn_rec(z, d)) {
      if (!copied && sn_rec(n, d) && same_value(rz->ss_wreg, w)) {
        sn_slot* rp = sn_rec(p, d);
        if ((!rp || !ss_touched(rp)) && p->sn_opr != OPR_END_MARK) rg_drop_value(d, z);
        else if (*ended && rp) rp->ss_flags |= SS_LAST;
        d = copy_value(d, n);
        copied = *ended = true;
        z = n;
        continue;
      }
      follow_value(d, rg_slot_renumber(z, d), z);
    }
    carry_into(d, p, z);
  }
  carry_into(d, x->sn_pred, x);
  return d;
}

// Counts the distances to the last use of the value x holds in slot d again,
// from x back to node `from`; further back only the records that still say
// the value dies there (distance 0) are corrected, so that the cost stays
// with the nodes an action touched.  Distances further back may then fall
// short by the few nodes an action added, which only weighs choices.
void recount(unsigned d, snode* x, const snode* from) {
  const workreg* w = wreg_at(x, d);
  const sn_slot* after = x->sn_succ ? sn_rec(x->sn_succ, d) : nullptr;
  const bool lives_on = after && after->ss_wreg == w && !(after->ss_flags & SS_WRITE);
  unsigned dist = lives_on ? after->ss_uses + 1u : 0u;
  bool passed = false;
  for (snode* y = x; y; y = y->sn_pred) {
    sn_slot* r = sn_rec(y, d);
    if (!r || r->ss_wreg != w || (passed && r->ss_uses != 0)) break;
    r->ss_uses = ss_distance(dist);
    ++dist;
    if (!lives_on) r->ss_flags &= static_cast<uint16_t>(~SS_LAST);
    if (r->ss_flags & SS_WRITE) break;
    passed = passed || y == from;
  }
  if (!lives_on) sn_rec(x, d)->ss_flags |= SS_LAST;
}

// The move that rg_copy_to_new_slot put before x (or before the empty node
// just before x) to copy a value to index m.
snode* copy_move(snode* x, unsigned m) {
  snode* c = x->sn_pred;
  if (c && c->sn_res != m && c->sn_pred) c = c->sn_pred;
  return c;
}

// A copy of value d made by a move just before node `at` (rg_copy_to_new_slot)
// for a later reader: the move reads d there, and the copy has two readers
// (the move that makes it and the reader).
unsigned copy_value(unsigned d, snode* at) {
  workreg* src = wreg_at(at, d);
  const unsigned m = rg_copy_to_new_slot(d, at, 0);
  snode* c = copy_move(at, m);
  c->sn_src = at->sn_src;
  sn_rec(c, d)->ss_uses = 1;
  sn_rec(c, m)->ss_wreg->wr_reads = 2;
  src->wr_reads++;
  return m;
}

// An earlier operand of x already reads value d, which x is to read again:
// a move just before x copies the value to a fresh index, which that
// earlier operand then reads.
void split_earlier(unsigned d, snode* x) {
  const unsigned m = copy_value(d, x);
  sn_slot* rd = sn_rec(x, d);
  sn_slot* rm = sn_rec(x, m);
  rm->ss_uses = 0;
  rm->ss_flags = static_cast<uint16_t>((rd->ss_flags & SS_TOUCH) | SS_LAST);
  rd->ss_flags &= static_cast<uint16_t>(~SS_TOUCH);
  for (uint16_t* op : {&x->sn_op1, &x->sn_op2, &x->sn_op3})
    if (*op == d) *op = static_cast<uint16_t>(m);
}

// Builds operand `o` of the new node x as its operand `target` (1 to 3) or
// its result (0).
void br_build_operand(snode* x, const br_opnd& o, int target) {
  if (!o.kind) return;
  snode* n0 = chain_nodes[0];
  snode* from = chain_nodes[o.node];
  unsigned d = op_slot(o.node, o.pos);
  uint16_t* field = target == 0 ? &x->sn_res : target == 1 ? &x->sn_op1 : target == 2 ? &x->sn_op2 : &x->sn_op3;
  if (target != 0 || o.kind == 2) {
    const sn_slot* rx = sn_rec(x, d);
    if (target != 0 && ss_touched(rx) && same_value(rx->ss_wreg, wreg_at(from, d))) split_earlier(d, x);
    bool ended = false;
    d = reach(d, from, x, &ended);
    recount(d, x, from);
    sn_slot* r = sn_rec(x, d);
    r->ss_wreg->wr_reads++;
    if (target == 0) r->ss_flags |= SS_WRITE_ADDR;
    else r->ss_flags |= static_cast<uint16_t>(o.kind == 2 ? SS_READ_ADDR : SS_READ);
    if (ended) r->ss_flags |= SS_LAST;
    *field = static_cast<uint16_t>(d);
    return;
  }
  // A plain result: the new node defines the value in place of node 0.
  // Where nothing carried the value to the new node (node 0's result is
  // never used), the new node takes it, and the end of the value's range
  // moves onto it from the node before.
  sn_slot* old = sn_rec(n0, d);
  sn_grow(x, d);
  if (!sn_rec(x, d)) {
    sn_make(x, d);
    wreg_assign(&sn_rec(x, d)->ss_wreg, old->ss_wreg);
    if (sn_slot* before = sn_rec(x->sn_pred, d)) {
      sn_rec(x, d)->ss_flags = before->ss_flags & SS_LAST;
      before->ss_flags &= static_cast<uint16_t>(~SS_LAST);
    }
  }
  // A copy that an operand put just before the new node (split_earlier)
  // took node 0's result as carried over it: the value is defined at the
  // new node now, and nothing holds it before there.
  for (snode* y = x->sn_pred; y && y != n0; y = y->sn_pred) {
    const sn_slot* ry = sn_rec(y, d);
    if (!ry || ry->ss_wreg != old->ss_wreg || ss_touched(ry)) break;
    br_forget(d, y);
    sn_drop(y, d);
  }
  // Role bits 0xE, as a move's result has them: defined here.
  sn_slot* r = sn_rec(x, d);
  r->ss_flags =
      static_cast<uint16_t>((r->ss_flags & SS_LAST) | (old->ss_flags & ~(SS_LAST | SS_TOUCH)) | SS_DEF | SS_READ);
  *field = static_cast<uint16_t>(d);
  br_forget(d, n0);
  sn_drop(n0, d);
  n0->sn_res = 0;
}

// The new node of an action, after chain node 0.
snode* br_new_node(int op, const br_opnd& res, const br_opnd& o1, const br_opnd& o2, const br_opnd& o3) {
  snode* n0 = chain_nodes[0];
  snode* x = sn_insert_after(n0);
  x->sn_opr = static_cast<uint8_t>(op);
  x->sn_src = n0->sn_src;
  queue[q_write] = x;
  q_write = (q_write + 1) % QUEUE;
  if (q_write == q_read) er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "buffer overflow", 1152, "b_regopt");
  br_build_operand(x, o1, 1);
  br_build_operand(x, o2, 2);
  br_build_operand(x, o3, 3);
  br_build_operand(x, res, 0);
  return x;
}

// Whether nothing reads the value node n writes.  An argument stored in
// the outgoing area is read by its call, which holds no record of it.
bool dead(const snode* n) {
  const sn_slot* r = sn_rec(n, n->sn_res);
  return n->sn_res && r && (r->ss_flags & SS_WRITE) && r->ss_uses == 0 && !(r->ss_wreg && r->ss_wreg->wr_argoff);
}

// Chains may hold records of a node only at the slot indexes it holds:
// those are freed before the node goes.
void retire(snode* n) {
  for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i))
    if (sn_rec(n, i)) br_forget(i, n);
  rg_delete_node(n);
}

// Node 0 is superseded by the new node; earlier chain nodes whose values
// nothing reads any more go with it.
void retire_chain() {
  snode* gone[8];
  int count = 0;
  gone[count++] = chain_nodes[0];
  retire(chain_nodes[0]);
  for (int k = 1; k < chain_count; ++k) {
    snode* n = chain_nodes[k];
    bool seen = false;
    for (int j = 0; j < count; ++j) seen = seen || gone[j] == n;
    if (seen || !dead(n)) continue;
    const int op = n->sn_opr;
    if (op != tMUL && op != tPLUS && op != tMINUS && op != tSHL && op != tCONV && op != tREF && op != tASSIGN) continue;
    gone[count++] = n;
    retire(n);
  }
}

// Whether memory may change between chain node 1 and node 0 (a store or a
// call between them): a load cannot then be moved down to node 0.
bool memory_changes_between() {
  for (const snode* x = chain_nodes[1]->sn_succ; x && x != chain_nodes[0]; x = x->sn_succ)
    if (x->sn_opr == tLREF || x->sn_opr == tCLREF || x->sn_opr == tCALL || x->sn_opr == tICALL ||
        x->sn_opr == OPR_WRITE_BACK || (x->sn_opr >= OPR_BUILTIN && x->sn_opr <= OPR_ASM_CLAIM))
      return true;
  return false;
}

bool class_is(int c, std::initializer_list<int> set) {
  for (int x : set)
    if (c == x) return true;
  return false;
}

// The node of an action: checks that its operands can reach it, then
// builds it and retires what it supersedes.
// An operand a pattern expects is missing: the chain was matched wrongly.
bool missing() {
  if (bad_operand) er_report(ER_INTERNAL | MSG_ERROR_BREACH_PATTERN_MATCH);
  return bad_operand;
}

snode* combine(int op, const br_opnd& res, const br_opnd& o1, const br_opnd& o2, const br_opnd& o3) {
  snode* n0 = chain_nodes[0];
  unsigned res_slot = 0;
  if (res.kind && res.kind != 2) {
    res_slot = op_slot(res.node, res.pos);
    if (missing()) return nullptr;
    const sn_slot* r = sn_rec(n0, res_slot);
    if (!r || !(r->ss_flags & SS_WRITE)) return nullptr;
  }
  for (const br_opnd* o : {&o1, &o2, &o3, &res}) {
    if (!o->kind || (o == &res && res.kind != 2)) continue;
    const unsigned d = op_slot(o->node, o->pos);
    if (missing()) return nullptr;
    // Node 0 reads a value at the index its own result takes (the index
    // is free again there): the new node, which reads it after node 0,
    // would find the result there.
    if (o->node == 0 && d == res_slot) return nullptr;
  }
  snode* x = br_new_node(op, res, o1, o2, o3);
  retire_chain();
  // The retired nodes' uses are gone from the distances.
  for (unsigned d : {x->sn_op1, x->sn_op2, x->sn_op3, res.kind == 2 ? x->sn_res : uint16_t{0}})
    if (d && sn_rec(x, d)) recount(d, x, x);
  return x;
}

void run_action(int action) {
  auto wide = [] { return class_is(op_class(0, 0), {8, 4, 5}); };
  auto same2 = [] { return op_slot(1, 0) == op_slot(0, 2); };
  switch (action) {
    case 1:
      // The decrement of a hardware-loop counter: the loop instruction
      // counts, so the counter keeps its value.
      if (snode* x = combine(tASSIGN, {1, 0, 0}, {1, 1, 1}, NONE, NONE)) {
        sn_slot* r = sn_rec(x, x->sn_res);
        r->ss_flags |= SS_BONUS;
        r->ss_wreg->wr_state |= WR_LOOP_COUNTED;
      }
      break;
    case 2: combine(OPR_MADD, {1, 0, 0}, {1, 2, 1}, {1, 2, 2}, {1, 0, same2() ? 1 : 2}); break;
    case 3: combine(OPR_MSUB, {1, 0, 0}, {1, 2, 1}, {1, 2, 2}, {1, 0, 1}); break;
    case 4: combine(OPR_MADD, {1, 0, 0}, {1, 1, 1}, {1, 1, 2}, {1, 0, same2() ? 1 : 2}); break;
    case 5:
      if (wide()) combine(OPR_MADD, {1, 0, 0}, {1, 0, 2}, {1, 1, 1}, {1, 1, 2});
      else combine(OPR_MADD, {1, 0, 0}, {1, 1, 1}, {1, 1, 2}, {1, 0, 2});
      break;
    case 6:
      if (wide()) combine(OPR_MADD, {1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {1, 1, 2});
      else combine(OPR_MADD, {1, 0, 0}, {1, 1, 1}, {1, 1, 2}, {1, 0, 1});
      break;
    case 7: combine(OPR_MSUB, {1, 0, 0}, {1, 1, 1}, {1, 1, 2}, {1, 0, 1}); break;
    case 8:
      if (op_class(0, 0) == 11) combine(OPR_MSUB, {1, 0, 0}, {1, 1, 1}, {1, 1, 2}, {1, 0, 1});
      else combine(OPR_MSUB, {1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {1, 1, 2});
      break;
    case 9:
      if (chain_nodes[1]->sn_opr == tREF && memory_changes_between()) break;
      combine(tREF, {1, 0, 0}, {2, 1, 1}, {3, 1, 2}, NONE);
      break;
    case 10: combine(tLREF, {2, 1, 1}, {1, 0, 1}, {3, 1, 2}, NONE); break;
    case 11: combine(OPR_SCALED_ADD, {1, 0, 0}, {1, 0, 1}, {1, 1, 1}, {3, 1, 2}); break;
    case 12: combine(OPR_SCALED_ADD, {1, 0, 0}, {4, 0, 1}, {1, 1, 1}, {3, 1, 2}); break;
    case 13:
      if (memory_changes_between()) break;
      combine(tLREF, {2, 0, 0}, {2, 1, 1}, NONE, NONE);
      break;
    case 14:
      if (memory_changes_between()) break;
      combine(tREF, {1, 0, 0}, {2, 1, 1}, NONE, NONE);
      break;
    default: break;
  }
}

void br_match_node(snode* n) {
  if (chains.size() < n->sn_max) br_slot_table_resize(n->sn_max);
  if (!n->sn_res) {
    if (n->sn_opr == OPR_SWITCH || sn_is_label(n) || (n->sn_opr == OPR_LOOP_HEAD && n->sn_label)) free_all();
    return;
  }
  if (n->sn_opr == tLREF) {
    // A store through a pointer ends the chains of loads through it.
    for (unsigned i = 1; i < chains.size() && i < n->sn_max; ++i)
      if (i != n->sn_op1 && sn_rec(n, i) && loads_through_addr(i, n->sn_res)) push(i, 0, n, 0, nullptr, true);
  }
  const uint32_t k = br_node_key(n);
  if (k == 0) return;
  unsigned addr_slot = 0;
  workreg* addr_w = nullptr;
  if (n->sn_opr == tREF && n->sn_op1 && sn_rec(n, n->sn_op1)) {
    addr_slot = n->sn_op1;
    addr_w = sn_rec(n, n->sn_op1)->ss_wreg;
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
    int ns = br_next_state(sX[t], pat);
    if (ns) position = t;
    else {
      pat = br_pattern_of(k);
      ns = br_next_state(sX[t], pat);
    }
    if (ns != sX[t] || ns != 0) {
      hit[t] = true;
      history[t] = ns != br_next_state(0, pat);
      sX[t] = ns;
    }
  }
  bool hitR = false;
  {
    int pat = br_pattern_of(k | 4u << 28);
    int ns = br_next_state(sR, pat);
    if (ns) position = 4;
    else {
      pat = br_pattern_of(k);
      ns = br_next_state(sR, pat);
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
    er_report(ER_INTERNAL | MSG_ERROR_BREACH_PATTERN_MATCH);
    return;
  }
  if (!ok) return;
  const unsigned mark = q_write;
  run_action(action_of[state]);
  // The new nodes are matched in turn, after the node that made them.
  if (q_read != mark) q_read = mark;
  while (q_read != q_write) {
    snode* x = queue[q_read];
    q_read = (q_read + 1) % QUEUE;
    br_match_node(x);
  }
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
    if (m == RD_IMM_V || m == RD_IMM_A) {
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
  if (slot < chains.size()) clear_chain(slot);
}

void br_forget_node(const snode* node) {
  auto it = chains_of.find(node);
  if (it == chains_of.end()) return;
  const std::vector<unsigned> held = std::move(it->second);
  chains_of.erase(it);
  for (unsigned chain : held)
    if (chain < chains.size()) clear_chain(chain);
}

// The records from z on that only carry the value z holds at index d, up
// to the next node that reads or writes it, are freed.
void rg_drop_value(unsigned d, snode* z) {
  const workreg* w = wreg_at(z, d);
  for (snode* x = z; x; x = x->sn_succ) {
    const sn_slot* r = sn_rec(x, d);
    if (!r || r->ss_wreg != w || ss_touched(r)) break;
    sn_drop(x, d);
  }
}

bool br_chain_empty(unsigned slot) { return slot >= chains.size() || !chains[slot]; }

void br_optimize(snode* first) {
  if (!rd_tables_present()) return;
  if (!hash_filled) {
    fill();
    q_write = q_read = 0;
  }
  // An action retires the node it matched at (and earlier ones), never a
  // later one: the walk goes on at the node that followed it.
  for (snode* n = first; n && n->sn_succ;) {
    snode* next = n->sn_succ;
    br_match_node(n);
    n = next;
  }
  free_all();
}
