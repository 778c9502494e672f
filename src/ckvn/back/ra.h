// Pattern-row choice and register assignment (pass 3), the breach
// optimiser, the emission pass and the node helpers they share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "inode.h"
#include "rdtab.h"
#include "regset.h"

struct TNODE;
struct SYMENT;
struct DNODE;

// ---------------------------------------------------------------- row choice
int rg_match_row(snode* node, int mode);
int rg_test_par_check(int position, snode* node, const rd_row* row, unsigned slot);
bool rg_row_arity(const snode* node, const rd_row* row);
bool rg_row_alias_ok(unsigned s1, unsigned s2, unsigned s3, const rd_row* row);
bool rg_row_size_ok(unsigned slot, snode* node, const rd_row* row);
bool rg_row_update_ok(snode* node, const rd_row* row);
bool rg_row_regs_fit(snode* node, int r1, int r2, int r3, int rres, const rd_row* row, int mode,
                     bool* exchanged);
bool rg_part_in_set(int r, const regset* set, int k);
void rg_swap_operands(snode* node, int mode);
bool rg_swap_fits(snode* node);
// Class set of a constraint code (empty for 0 and 'O', 'P', 'Q').
const regset* rg_code_set(uint32_t code);
int rg_code_phase(uint32_t code);

// ---------------------------------------------------------------- type classes
int rg_node_variant(snode* node);
int rg_node_class(snode* node);
int rg_operand_class(unsigned slot, snode* node);
int rg_tree_class(const TNODE* t);
int rg_wreg_retyped(const workreg* w);
// The integer constant v as the work register holds it: a value converted to
// a bit-field's width (an assignment to the field) is v cut to that width.
int32_t rg_held_constant(const workreg* w, int32_t v);
// Slot the target's result-slot hook names for a node's type class.
extern unsigned (*rg_result_slot_hook)(const snode* node);

// ---------------------------------------------------------------- registers
int rg_pick_reg(const regset* avoid, const regset* cand, const regset* pref);
int rg_reg_part(int r, int k);
// Which part (1 to 14) r is of the first register of the set, in picker
// order, whose members hold it; 0 when r is 0, not real or not found.
int rg_part_index(int r, const regset* set);
bool rg_class_fits_size(const regset* set, int part, int32_t bits, int is_unsigned);
// Size class of a value of `bits` bits (index into the size sets).
int rg_size_class(int32_t bits);
const regset* rg_size_set(int32_t bits, int is_unsigned);
// Narrows candidate registers to those a value of its kind moves through.
void rg_narrow_candidates(const workreg* w, regset* cand);
extern regset rg_used_protocol_regs;
extern bool rg_have_protocols;

// ---------------------------------------------------------------- group allocation
struct rg_member {
  unsigned slot;
  int part;  // negative: shapes the allowed set only
};
int rg_alloc_group(snode* n, int level, const regset* allowed, int count, const rg_member* m);
// full_behind (when given): whether the scan was full before its walk
// turned forwards from n, on the stretch behind n alone; plain_ahead (when
// given): whether the walk's own level met no node touching the value past
// n going forwards (its look-ahead included) before it was done.
void rg_range_conflicts(unsigned s, const rg_member* group, int count, int written, snode* n, int mode,
                        regset* avoid, regset* allowed, bool* full_behind = nullptr,
                        bool* plain_ahead = nullptr);
void rg_place(unsigned s, snode* n, int mode, int r);
// Sets the entry (out false) or exit register of slot s at node x, keeping
// the conflict scan's list of x's records up to date.
void rg_set_reg_listed(snode* x, unsigned s, bool out, int r);
void rg_near_regs(unsigned s, snode* n, regset* pref);
void rg_operand_overlap(snode* n, unsigned o, regset* allowed, regset* avoid);
void rg_clear_marks(unsigned s, snode* n);

// ---------------------------------------------------------------- phases
extern int rg_pending_moves;
void rg_pass3(snode* first);
int rg_phase(snode* node, int phase, int mode);
void rg_queue_add(snode* node);
void rg_queue_forget(const snode* node);
bool rg_queue_empty();
int rg_queue_run(int phase);
void rg_queue_clear();
void rg_alloc_scratch(snode* node, uint32_t code, bool altered);
void rg_alloc_write_back(snode* node);

// ---------------------------------------------------------------- eviction and moves
void rg_evict_for_group(snode* n, const regset* allowed, int count, const rg_member* m,
                        const regset* pref);
int rg_evict_score(const unsigned* v, int nv, snode* n, int count, const rg_member* m,
                   const regset* pref, int r);
void rg_evict(unsigned s, snode* n, int mode, int r);
// Drops the eviction score's notes (the function's nodes are gone).
void rg_evict_notes_clear();
// An eviction may free a register that the group it was made for cannot
// take after all (the next attempt finds none): the victims would then be
// chosen a register again over their whole stretches, only to take back the
// one they had.  From rg_evict_keep_begin to rg_evict_keep_stop, each record
// and node mark that an eviction changes is kept as it was;
// rg_evict_take_back sets them so again, unless the eviction made a change
// that cannot be taken back (a node put in, a register placed), a kept
// record moved, or the registers the group took (regs) meet one that the
// eviction freed.  `inserted`: a node put in after the group's node since
// (its records of the values passing through are taken from its
// neighbours again).  Returns whether it took the eviction back.
void rg_evict_keep_begin();
void rg_evict_keep_stop();
void rg_evict_keep_drop();
// Ends an eviction that stands: its part after its node, left while it
// could still be taken back, is made.
void rg_evict_complete();
bool rg_evict_take_back(const int* regs, int count, snode* inserted);
void rg_operands_placed(snode* n, int mode);
// The same for a node whose records were all settled by it before: only the
// operands and the records at the indexes `marked` (marked since) are settled.
void rg_operands_placed_at(snode* n, int mode, const std::vector<unsigned>& marked);
void rg_fix_changed(unsigned s, snode* n);
void rg_mark_changed(unsigned s, snode* n);
unsigned rg_split_before(unsigned a, snode* n, snode* p);
unsigned sn_free_slot(snode* n);
void rg_resolve_move(unsigned s, snode* n, int phase);
// The registers that a move row of variant v takes a value into from
// register a (added to T); x allows rows with scratch registers or that
// alter their operand.
void rg_move_targets(unsigned s, snode* n, int a, regset* T, int v, bool x);
int rg_move_via(unsigned s, snode* n, int mode, int from, int to, int phase);
unsigned rg_move_via_temp(unsigned s, snode* n, int phase);
// Moves on the edges into labels where a value arrives in another register
// than the label takes it in (after the pending moves are resolved).
void rg_resolve_link_moves();

// ---------------------------------------------------------------- memory pseudo registers
int rg_memory_pseudo_reg(regset* allowed, unsigned s, snode* n);
int rg_frame_pseudo(unsigned s, snode* n);
int rg_memory_base(const workreg* w, const workreg** out, TNODE** leaf);
TNODE* rg_addr_leaf(TNODE* t);
int rg_home_reg();  // 54 for a downward frame, else 55

// ---------------------------------------------------------------- homes and spill slots
snode* rg_insert_xchg(snode* a, unsigned i);
void rg_give_homes();
void rg_break_move_cycles();
void rg_final_rewrite();
void rg_saved_regs();
int rg_free_reg_at(unsigned i, snode* n, regset* avoid, int mode);
int rg_saved_reg_root(int r, regset* visited, regset* cand);
// Spill areas: offset (bytes from the spill base) of a new area of `size`
// bytes in the list, and freeing of the k-th area in offset order (the
// area after it becomes the k-th).
struct rg_spill_list;
rg_spill_list* rg_spill_list_new();
void rg_spill_list_free(rg_spill_list* l);
int32_t rg_spill_take(rg_spill_list* l, int32_t size, unsigned slot, workreg* w);
void rg_spill_area_free(rg_spill_list* l, size_t k);

// ---------------------------------------------------------------- promotion
// The candidates sit in a tree sorted by weight (heaviest leftmost; of
// equal weights the later inserted first).
struct rg_promote_rec;
void rg_promote(snode* first);
int rg_promote_weight(unsigned i, snode* n);
rg_promote_rec* rg_promote_insert(unsigned i, snode* n, rg_promote_rec* tree, int weight);
void rg_promote_walk(rg_promote_rec* tree);
void rg_promote_value(unsigned i, snode* start);

// ---------------------------------------------------------------- calls and parameters
void rg_bind_call(snode* node);
// One argument of a call as pass 2 finds it: its number and its value's
// record at its argument node.
struct rg_arg_value {
  int number;
  const sn_slot* rec;
};
// The binding of a call made ahead from its arguments' values: the offset in
// the outgoing area of each argument that goes on the stack, -1 for one that
// takes a register.  False when only the call's own binding may place them.
bool rg_stack_arg_offsets(snode* call, const std::vector<rg_arg_value>& args, std::vector<int32_t>* offsets);
// A store of an argument into the outgoing area (made by pass 2): its
// result is placed there before the rows are chosen.  False for any other
// node.
bool rg_bind_stack_store(snode* n);
void rg_bind_entry(snode* node);
void rg_call_clobbers(snode* call);
uint32_t rg_workreg_type(const sn_slot* rec);
int rg_call_protocol(snode* call);
int rg_function_protocol();

// ---------------------------------------------------------------- emission
void rg_emit_nodes(snode* first);
void rg_emit_node(snode* node);
void rg_contents_set(int r, workreg* w);
bool rg_contents_holds(int r, const workreg* w);
void rg_contents_clear();
void rg_contents_drop(const workreg* w);
// Called for every move the emission pass needs (the target's move rows
// write it); tests may watch the moves here.
extern void (*rg_move_hook)(snode* tmpl, int from, int to);

// ---------------------------------------------------------------- helpers
unsigned gn_scratch_reg(snode* node, uint32_t code);
unsigned gn_scratch_reg_nth(snode* node, uint32_t code, unsigned* position);
// The move template of the emission pass: operand slot 1, result slot 2 and
// four scratch slots (a block copy takes four); `slots` has room for
// RG_MOVE_TEMPLATE_SLOTS records.
inline constexpr int RG_MOVE_TEMPLATE_SLOTS = 7;
void rg_make_move_template(snode* node, sn_slot** slots);
unsigned rg_copy_to_new_slot(unsigned v, snode* node, unsigned s);
void rg_propagate_reg(unsigned i, snode* node, int r);
// The node before which a transfer for the edges that leave node x goes:
// x itself; at a label whose one branch target is the node just before it,
// that node; at a branch on a 2-bit condition value, the node that computes
// the condition (back through moves of condition values).
snode* rg_transfer_site(snode* x);
int rg_target_has_loop_entry(snode* node, snode* from);
// Retries of a node's register phase that the move resolution makes before
// it moves a value (slot v at the node, in phase h).
void rg_retie_move(unsigned v, snode* node, int h);
void rg_swap_tied_operands(unsigned v, snode* node, int h);
void rg_rechoose_entry(unsigned v, snode* node, int h);
// Forgets the entry choices that failed (the function's nodes are new).
void rg_rechoose_reset();
// Every other value that enters the node in slot c's entry register moves,
// by a transfer node before the node, to the register in which it enters
// the following node.
void rg_split_shared_entry(snode* node, unsigned c);
int rg_mark_address_trees(TNODE* t, int* kind);
int32_t rg_address_offset(TNODE* t, TNODE** base, TNODE** constant);
// The constant offset of an address, its address-of node and its constant
// base (the split of a memory operand's address).
int32_t rg_address_parts(TNODE* address, TNODE** addr_of, TNODE** base);

// ---------------------------------------------------------------- breach optimiser
void br_optimize(snode* first);
uint32_t br_node_key(snode* node);
int br_pattern_of(uint32_t key);
int br_next_state(int state, int pattern);
void br_slot_table_resize(unsigned n);
void br_forget(unsigned slot, snode* node);
// Empties every chain that holds a record of the node (it is being removed).
void br_forget_node(const snode* node);
bool br_chain_empty(unsigned slot);
// Withdraws the value that node z holds at index d from z on: the records
// that only carry it are freed, up to the next node that reads or writes it.
void rg_drop_value(unsigned d, snode* z);

// Small helpers on register sets and slot records.
inline bool rs_empty(const regset* s) {
  for (uint8_t x : s->b)
    if (x) return false;
  return true;
}
inline regset rs_of(int r) {
  regset s{};
  if (r > 0 && r < 64) rs_set(&s, r);
  return s;
}
inline bool ss_scratch(const sn_slot* r) {
  return r && (r->ss_flags & SS_TOUCH) == (SS_WRITE | SS_RESULT) && !r->ss_wreg;
}
inline bool ss_touched(const sn_slot* r) { return r && (r->ss_flags & SS_TOUCH); }
inline bool ss_writes(const sn_slot* r) { return r && (r->ss_flags & SS_WRITE); }

// ---------------------------------------------------------------- parameter rules
// One rule: the values its predicate accepts take the registers of its list
// (register numbers, or class codes above 61) in order.
struct rg_param_rule {
  bool (*pr_pred)(uint32_t type_word, uint32_t mem_word, uint32_t decl_word);
  const uint8_t* pr_regs;  // zero-terminated
  int32_t pr_used;
};
struct rg_param_table {
  rg_param_rule pt_pass[2][5];  // pass 0: hidden structure pointer; pass 1: arguments
};
// The target's table for a function (or for the callee of a call).
rg_param_table* rg_param_rules(SYMENT* function, TNODE* call);

#include <string>
