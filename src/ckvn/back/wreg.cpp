// Work registers and operand slot records: creation, counted sharing,
// copying and release.  Both live in the function pool.
#include <cstring>

#include "inode.h"
#include "mm.h"
#include "ra.h"

namespace {

workreg* new_wreg() { return static_cast<workreg*>(mm_alloc(MM_FUNCTION, sizeof(workreg), 1)); }

// A cell is a plain pointer or a record's named cell (ss_wreg_cell).
template <class Cell>
void release_cell(Cell* cell) {
  if (workreg* w = *cell) {
    *cell = nullptr;
    if (--w->wr_refs <= 0) mm_free(MM_FUNCTION, sizeof(workreg), w);
  }
}

// The new register is counted before the old one is released, so assigning
// a cell the register it already holds keeps it alive.
template <class Cell>
void assign_cell(Cell* cell, workreg* w) {
  if (w) w->wr_refs++;
  release_cell(cell);
  *cell = w;
}

}  // namespace

void wreg_new(workreg** cell) { assign_cell(cell, new_wreg()); }
void wreg_assign(workreg** cell, workreg* w) { assign_cell(cell, w); }
workreg** wreg_release(workreg** cell) {
  if (cell) release_cell(cell);
  return cell;
}
void wreg_new(ss_wreg_cell* cell) { assign_cell(cell, new_wreg()); }
void wreg_assign(ss_wreg_cell* cell, workreg* w) { assign_cell(cell, w); }
void wreg_release(ss_wreg_cell* cell) { release_cell(cell); }

workreg* wreg_ref(workreg* w) {
  if (w) w->wr_refs++;
  return w;
}

void wreg_copy(workreg* dst, const workreg* src) {
  if (!dst || !src || dst == src) return;
  int32_t refs = dst->wr_refs;
  std::memcpy(dst, src, sizeof(workreg));
  dst->wr_refs = refs;
}

void wreg_hand_over(ss_wreg_cell* cell, workreg* w) {
  if (cell) wreg_assign(cell, w);
  workreg* held = w;
  wreg_release(&held);
}

void slot_free(sn_slot** cell) {
  if (!cell || !*cell) return;
  sn_note_touch(*cell);
  // The count of pending moves is the number of live records that carry
  // the bit: a record that dies with it (a removed exchange node, a
  // dropped scratch register) takes its count along.
  if ((*cell)->ss_flags & SS_PENDING_MOVE) --rg_pending_moves;
  wreg_release(&(*cell)->ss_wreg);
  mm_free(MM_FUNCTION, sizeof(sn_slot), *cell);
  *cell = nullptr;
}

void slot_new(sn_slot** cell) {
  // A new record is empty: it takes no part in a conflict scan yet.
  slot_free(cell);
  *cell = static_cast<sn_slot*>(mm_alloc(MM_FUNCTION, sizeof(sn_slot), 1));
}

void slot_copy(sn_slot* dst, const sn_slot* src) {
  if (!dst || !src || dst == src) return;
  workreg* w = src->ss_wreg;
  dst->ss_flags = src->ss_flags;
  dst->ss_reg_in = src->ss_reg_in;
  dst->ss_reg_out = src->ss_reg_out;
  dst->ss_uses = src->ss_uses;
  dst->ss_xchg = src->ss_xchg;
  dst->ss_aux = src->ss_aux;
  wreg_assign(&dst->ss_wreg, w);
}
