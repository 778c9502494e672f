// The walk over the stretch of a value's range that a placement covers,
// shared by the placement itself and by the conflict scan so that both
// always cover the same stretch.
#pragma once

#include <vector>

#include "ra.h"
#include "rgutil.h"
#include "t_regdef.h"

struct rg_walk_ctx {
  bool place;             // change records (placement) or collect conflicts (scan)
  int reg;                // register placed
  regset* avoid;          // scan: registers other values hold on the stretch
  const rg_member* group; // scan: the group being allocated (its members share)
  int count;
  int written;            // scan: index of the group's written member, or -1
  int part;               // scan: part of s in the group
  snode* origin;
  bool to_memory;         // scan: the value can only live in memory
  bool changed;
  // Scan: the allowed set of the choice the scan serves.  Once every
  // register of it meets the avoid set, no register can be picked whatever
  // the rest of the stretch holds, and the scan stops (full).
  const regset* allowed;
  int open_from;          // registers below this one are known to be blocked
  bool full;
  // Scan: full already when the walk's own level left the stretch behind
  // its first node (what it answered by then was asked there).
  bool full_behind;
  // Scan: the walk's own level (its look-ahead too) met a node that touches
  // the value past its first node, going forwards.
  bool touched_ahead;
};

// Whether every register of the scan's allowed set meets its avoid set
// (the avoid set only grows during a choice, so the answer is kept).
bool rg_scan_full(rg_walk_ctx* c);

void rg_walk(unsigned s, snode* n, int mode, rg_walk_ctx* c);
// Drops the conflict scan's per-node lists (the function's nodes are gone).
void rg_scan_lists_clear();
// Two real or pseudo registers that share a member (0 and 62 up share none).
inline bool rg_real_overlap(int a, int b) {
  if (a <= 0 || b <= 0 || a > 61 || b > 61) return false;
  return rs_intersects(&rg_member_sets[a], &rg_member_sets[b]);
}
// Appends the linked nodes of a branch, jump, switch, label or numbered loop
// node to out: every one, however many jumps reach a label or cases a
// switch has.
void rg_links_of(snode* x, std::vector<snode*>& out);
// The first linked node of x (null: none).
snode* rg_first_link(snode* x);
bool rg_is_link_node(const snode* x, bool forward);
// The operand position (1 to 3, 4 the result, 0 none) of slot s at node n.
int rg_position_of(const snode* n, unsigned s);
uint16_t* rg_chosen_cell(snode* n, int position, uint16_t* scratch);
int rg_chosen(const snode* n, int position);
void rg_set_chosen(snode* n, int position, int r);
// Sets the pending-move bit on a record (counting it when new).
void rg_flag_move(sn_slot* r);
void rg_clear_move(sn_slot* r);
