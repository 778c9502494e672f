// Instruction nodes: allocation, growth, insertion and removal.
#include "inode.h"

#include <cstring>

#include "er.h"
#include "mm.h"

snode* rg_first;
snode* rg_current;
snode* rg_last;
snode* rg_tail;
int rg_pass_stage;
uint32_t sn_layout_epoch = 1;

namespace {
// Slot indexes and a node's slot count are 16 bits: a function that needs
// more values than that (tens of thousands of parameters) stops with an
// internal check instead of wrapping an index.
void check_slot_count(unsigned n) {
  if (n > 0xFFFF) er_report(ER_INTERNAL | 307, "slot table overflow", __LINE__, "inode");
}

sn_slot** new_slot_array(unsigned n) {
  check_slot_count(n);
  return static_cast<sn_slot**>(mm_alloc(MM_FUNCTION, n * sizeof(sn_slot*), 1));
}

void free_links(snode* node) {
  if (!node->sn_links) return;
  mm_free(MM_FUNCTION, static_cast<size_t>(node->sn_links[0].lk_value) * sizeof(snode_link),
          node->sn_links);
  node->sn_links = nullptr;
}
}  // namespace

snode* sn_new(int n) {
  if (n < 1) n = 1;
  auto* node = static_cast<snode*>(mm_alloc(MM_FUNCTION, sizeof(snode), 1));
  node->sn_max = static_cast<uint16_t>(n);
  node->sn_slots = new_slot_array(static_cast<unsigned>(n));
  slot_new(&node->sn_slots[0]);
  node->sn_row = SN_NO_ROW;
  return node;
}

void sn_attach(snode* node, sn_slot** cells, sn_slot* recs, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    recs[i] = sn_slot{};
    cells[i] = &recs[i];
  }
  node->sn_slots = cells;
  node->sn_max = static_cast<uint16_t>(count);
}

sn_slot* sn_make(snode* n, unsigned i) {
  slot_new(&n->sn_slots[i]);
  return n->sn_slots[i];
}

void sn_drop(snode* n, unsigned i) {
  if (i < n->sn_max) slot_free(&n->sn_slots[i]);
}

// Index j's own record, if any, is overwritten, not freed: the move hands
// the index over whole.
void sn_move(snode* n, unsigned i, unsigned j) {
  n->sn_slots[j] = n->sn_slots[i];
  n->sn_slots[i] = nullptr;
}

void sn_grow(snode* node, unsigned i) {
  if (i < node->sn_max) return;
  sn_slot** slots = new_slot_array(i + 1);
  std::memcpy(slots, node->sn_slots, node->sn_max * sizeof(sn_slot*));
  mm_free(MM_FUNCTION, node->sn_max * sizeof(sn_slot*), node->sn_slots);
  node->sn_slots = slots;
  node->sn_max = static_cast<uint16_t>(i + 1);
}

snode_link* rg_links_new(int n) {
  if (n < 1) n = 1;
  auto* t = static_cast<snode_link*>(mm_alloc(MM_FUNCTION, static_cast<size_t>(n) * sizeof(snode_link), 1));
  t[0].lk_value = n;
  return t;
}

int rg_link_add(snode* label, snode* from) {
  snode_link* t = label->sn_links;
  if (!t || t[0].lk_label >= t[0].lk_value) return 0;
  t[t[0].lk_label].lk_node = from;
  t[0].lk_label++;
  return 1;
}

snode* sn_insert_after(snode* node) {
  snode* m = sn_new(node->sn_max);
  snode* succ = node->sn_succ;
  m->sn_pred = node;
  m->sn_succ = succ;
  node->sn_succ = m;
  if (succ) succ->sn_pred = m;
  m->sn_line = node->sn_line;
  m->sn_slots[0]->ss_uses = sn_loop_count(node);
  if (node->sn_opr == OPR_LOOP_COUNT && succ) m->sn_label = succ->sn_label;
  if (!succ) return m;
  // Values live across the gap: the same work register on both sides, not
  // a fresh definition at the successor.
  sn_local_change only(m);
  for (unsigned i = 1; i < node->sn_max; i++) {
    sn_slot* a = node->sn_slots[i];
    sn_slot* b = sn_rec(succ, i);
    if (!a || !b || !a->ss_wreg || a->ss_wreg != b->ss_wreg) continue;
    if ((b->ss_flags & SS_WRITE) && !(b->ss_flags & SS_READ)) continue;
    slot_new(&m->sn_slots[i]);
    sn_slot* r = m->sn_slots[i];
    slot_copy(r, b);
    r->ss_flags &= static_cast<uint16_t>(~(SS_TOUCH | SS_PENDING_MOVE | SS_LAST));
    r->ss_reg_in = r->ss_reg_out = a->ss_reg_out;
    r->ss_aux = 0;
    if (rg_pass_stage > 0) r->ss_uses = ss_distance(b->ss_uses + 1u);
  }
  return m;
}

void sn_free(snode* node) {
  for (unsigned i = 1; i < node->sn_max; i++) slot_free(&node->sn_slots[i]);
  slot_free(&node->sn_slots[0]);
  free_links(node);
  mm_free(MM_FUNCTION, node->sn_max * sizeof(sn_slot*), node->sn_slots);
  mm_free(MM_FUNCTION, sizeof(snode), node);
}

void sn_remove(snode* node) {
  for (unsigned i = 1; i < node->sn_max; i++) {
    if (!node->sn_slots[i]) continue;
    if (rg_pass_stage > 0) {
      // The earlier nodes counted this node as a use: lower their distances
      // back along the range until a count already fits.
      unsigned before = 0;
      for (snode* p = node->sn_pred; p; p = p->sn_pred) {
        sn_slot* r = sn_rec(p, i);
        if (!r) break;
        unsigned old = r->ss_uses;
        if (old <= before) break;
        r->ss_uses--;
        before = old;
        if (r->ss_flags & SS_WRITE) break;
      }
    }
    slot_free(&node->sn_slots[i]);
  }
  if (rg_first == node) rg_first = node->sn_succ;
  if (rg_current == node) rg_current = node->sn_pred;
  if (rg_last == node) rg_last = node->sn_pred;
  if (rg_tail == node) rg_tail = node->sn_pred;
  if (node->sn_pred) node->sn_pred->sn_succ = node->sn_succ;
  if (node->sn_succ) node->sn_succ->sn_pred = node->sn_pred;
  sn_free(node);
}
