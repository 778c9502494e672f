// The back end's driver and its first two passes: the per-function state of
// pass 1 and pass 2 and their entries.
#pragma once

#include <cstdint>

#include "inode.h"

struct FNODE;
struct TNODE;
struct SYMENT;
struct ENOD;
struct ENOD_USE;

// ---------------------------------------------------------------- driver
void rg_backend(FNODE* first);
snode* rg_passes(FNODE* first);
snode* rg_pass1(FNODE* first);
void rg_emit_pass(snode* first);
void rg_release_nodes(snode* first);

// Later phases (pattern rows and registers, emission, breach optimiser).
void rg_pass3(snode* first);
void rg_emit_nodes(snode* first);
void rg_debug_flush(snode* first);
void br_optimize(snode* first);
void br_forget(unsigned slot, snode* node);
// Empties every chain that holds a record of the node (it is being removed).
void br_forget_node(const snode* node);
void br_slot_table_resize(unsigned n);

// ---------------------------------------------------------------- pass 1 state
extern unsigned rg_next_slots;     // slot count of the next node opened
extern unsigned rg_var_slot_next;  // next own slot of a variable
extern uint32_t rg_depth;          // highest evaluation number met
// Above every evaluation number: the number of a value that stays wanted
// (the hidden structure-result pointer) and of a value still to be read.
inline constexpr uint32_t RG_LAST_NUMBER = 0xFFFFFFFFu;
extern unsigned rg_back_jumps;     // backward jumps since the current node opened
extern int rg_hoist_depth;
extern int rg_pick_rotation;       // rotation counter of the register picker
extern ENOD* rg_enod_chain;        // value nodes given a work register in pass 1
extern snode* rg_stmt_start;       // first node of the current statement

// Returned-structure pseudo variable (built per file).
extern SYMENT rg_retstruct_sym;
extern TNODE rg_retstruct_tree;
void rg_init_retstruct();

// ---------------------------------------------------------------- pass 1: statements
snode* rg_pass1_statements(FNODE* list, FNODE* loop);
int rg_loop_step(int state, FNODE* loop, snode** head, int32_t* label);
void rg_entry();
void rg_label(FNODE* f);
// The node whose records a label after a jump takes over when no jump to it
// is made yet (the top of a loop entered at its condition): the node before
// it, back over the loop's marks and debug nodes.
snode* rg_loop_entry_source(snode* label);
void rg_jump(FNODE* f);
void rg_branch(FNODE* f);
void rg_switch(FNODE* f);
// Every label node of pass 1 is told to the switch's search of its case labels.
void rg_label_made(snode* label);
snode* rg_find_label_back(int32_t label, snode* from, snode* jump);
snode* rg_find_jump_back(int32_t label, snode* from, snode* label_node);
void rg_args_calls_first(TNODE* call, bool number);
int rg_has_call(const TNODE* t);

// ---------------------------------------------------------------- pass 1: nodes and slots
void rg_open_node();
snode* rg_open_op(int opcode, FNODE* f);
// stored: for an assignment to a variable, the index of the value it
// stores (-1 when the caller names none).
unsigned rg_slot_alloc(unsigned extra, unsigned eval, TNODE* tree, int stored = -1);
void rg_carry_slots(snode* to, snode* from);
unsigned rg_pending_uses(const ENOD* e);
unsigned rg_slot_of_wreg(const workreg* w);
int rg_slot_stale(snode* node, snode* reader, unsigned i);
void rg_wreg_from_symbol(workreg* w, const SYMENT* s);
int rg_var_value(unsigned i, snode* n, SYMENT* s, int width);
// Moves the value held at slot i from node n onwards to a free index;
// returns the new index.
unsigned rg_slot_renumber(snode* n, unsigned i);
// Moves the records at index i of the nodes lo to hi to index j, with the
// operand indexes that name i; the nodes lose the mark SN_IN_PART that
// rg_slot_renumber gathers them with.
void rg_slot_move_stretch(snode* lo, snode* hi, unsigned i, unsigned j);
int rg_same_storage(const workreg* a, const workreg* b);
// Fresh record at slot i of a node (freeing what was there).
sn_slot* rg_slot_fresh(snode* n, unsigned i);

// ---------------------------------------------------------------- pass 1: expressions
snode* rg_pass1_expr(TNODE* a, int level, TNODE* parent, int mode);
void rg_mark_consumed(unsigned k, ENOD* v);
// A leaf, or a value with at most one user that has not read it yet.
bool rg_single_user(const ENOD* v);
// User lists of value nodes.  rg_users_copy appends the entries of v that
// still carry a number to target's list; rg_users_free drops v's list;
// rg_users_take makes the work register w describe v, and v inherits the
// waiting users of the value node w described before, so that the slot
// stays live until those users have read it as well.
void rg_users_copy(ENOD* v, ENOD* target);
void rg_users_free(ENOD* v);
void rg_users_take(workreg* w, ENOD* v);
void rg_defer_post(TNODE* t);
void rg_flush_post(int level);
int rg_tree_same(const TNODE* a, const TNODE* b);
snode* rg_logic_expr(TNODE* t, int level);
snode* rg_cond_expr(TNODE* t, int level);
unsigned rg_move_convert(unsigned s, unsigned d, TNODE* tree, int bits, int is_signed, int floating,
                         int fixed);
int rg_cond_kind(const TNODE* t);
// The move or conversion of slot s into slot d made at node n.
void rg_move_at(snode* n, unsigned s, unsigned d, TNODE* tree, int bits, int sg, int fl, int fx);
int rg_tree_bit_size(const TNODE* t);
int rg_tree_is_signed(const TNODE* t);

// ---------------------------------------------------------------- pass 2
void rg_pass2(snode* first);
void rg_storage_analysis();
void rg_count_refs();
void rg_lifetimes();
void rg_delete_node(snode* node);
// A node whose result lost its last use when a node after it was deleted:
// while rg_lifetimes runs it looks at the node again.
void rg_note_dead_definition(snode* node);
// Marks the last node of every value whose uses node deletions removed.
void rg_mark_last_nodes();
workreg* rg_scan_value(unsigned i, snode* n, int mode, workreg* w);
int rg_same_var(const workreg* a, const workreg* b);

#include <string>
