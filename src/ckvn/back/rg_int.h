// State shared by the modules of passes 1 and 2 (not used outside them).
#pragma once

#include <cstdint>

#include "ck_tree.h"

extern int rg_line;        // current source line of pass 1
extern int fe_line;        // the input's current line
extern int rg_addr_depth;  // address-of operators being translated

// Optimisation letter c (-Oc) is on.
bool rg_opt_c();
// The function pass 1 translates.
struct SYMENT;
extern SYMENT* rg_function;

// Support of the target and frame that the passes ask for.
int bh_stack_down();
void bh_code_section(int32_t label);
int32_t frame_alloc_local(int32_t bytes);
int rg_struct_by_pointer(SYMENT* fn, void* decl, int32_t bits);
// Whether a structure result of the tag and size comes back through the
// hidden pointer (a buffer in the caller's frame) rather than in registers.
bool rg_result_by_pointer(SYMENT* fn, void* decl, const SYMENT* tag, int32_t bits);
void cgedge_note(SYMENT* from, SYMENT* to, int32_t data = 0);
void rg_mark_memory_ops(TNODE* tree, int* result);

// Reuse of variable slot indexes (pass 1): the plan of the function's flow
// list, the note that pass 1 is done with a statement, and a free index for
// a variable met for the first time at node `at` (0 when none is free).
void rg_varslots_plan(struct FNODE* first);
void rg_varslots_passed(const struct FNODE* f);
unsigned rg_varslots_take(const struct snode* at, const struct SYMENT* s);
// Whether pass 1 has passed the last statement that names s (its index
// may belong to another variable by now).
bool rg_varslots_over(const struct SYMENT* s);
// Pass 1 is at statement f now.  Whether s may change (an assignment to it,
// or where `memory`, a call or a store through a pointer) between the
// statement that holds its read `read` and the one pass 1 is at, or in a
// loop that holds the latter and not the former (true for a read the plan
// did not see).
void rg_varslots_at(const struct FNODE* f);
bool rg_varslots_may_change(const TNODE* read, const struct SYMENT* s, bool memory);
// The loops and backward jumps whose stretch holds the statement pass 1 is
// at (INT_MAX for a statement the plan did not see).
int rg_varslots_loops_round();
void rg_varslots_reset();
// Pass 1 is over: the plan's memory goes, all but the idle parameters'
// indexes below, which pass 2 still asks about.
void rg_varslots_release();
// A parameter that no expression of the function names (nor its address,
// nor inline assembly): its value is defined at the entry and never read,
// so pass 1 carries its record no further than the entry.  Its index stays
// the parameter's through pass 1 and pass 2's binding of call arguments:
// the searches for a free index there pass it over, as they passed over
// the record that the parameter used to keep at every node (the index of
// an idle parameter with the entry value w, and whether index i is one).
bool rg_varslots_idle_param(const SYMENT* s, const struct LVAR* lv);
void rg_varslots_note_idle(unsigned i, const struct workreg* w);
bool rg_varslots_idle(unsigned i, const struct workreg* w);
bool rg_varslots_reserved(unsigned i);
// Before the value numbering: the locals that live in their frame homes
// because the function has more variables live at once than it keeps in
// registers (their reads and assignments are marked for the numbering),
// and whether s is one of them.
void rg_varslots_home(struct FNODE* first);
bool rg_varslots_homed(const struct SYMENT* s);
// The reads of homed variables that the entry may reach with no store,
// found before pass 1 (rg_homereads.cpp); pass 1 hands each read of a homed
// variable to rg_homed_read, which warns at the first such read of each.
void rg_homed_reads_plan(struct FNODE* first);
void rg_homed_read(const TNODE* t);
void rg_homed_reads_reset();
// Whether some way from the entry of the function whose flow list starts at
// first reaches statement f, an expression, a jump, a branch or a switch
// (worked out at the first question and kept until rg_homed_reads_reset;
// true for any other statement): a read in a statement that none reaches
// never runs, and has no message.  A read of s in an invariant hoisted to a
// loop's head counts as reached only where some reached statement of the
// loop names s: the hoisted value serves the loop's statements alone, and
// where none of those that read s runs, the assignments of s before the
// loop may be gone as dead stores.  So too a read of s in a statement that
// reads s only for the start of pointers that strength reduction made for a
// loop, where no other reached statement names those pointers: the start
// serves the loop's rounds, and where none runs (the loop kept only as the
// target of the jump into a merged return), the loop's own assignment of s
// is gone with it.  And that for the statement pass 1 is at (true where the
// plan saw none).
bool rg_statement_reached(const struct FNODE* first, const struct FNODE* f);
bool rg_read_reached(const struct FNODE* first, const struct FNODE* f, const struct SYMENT* s);
bool rg_varslots_reached(const struct SYMENT* s);
// Whether some way from the entry reaches a read of register variable s in
// statement f with no store of s on the way, found on the flow list as for
// the homed variables (true for a parameter, and where f has no read of s
// the walk sees).  The search for a read's definition walks the list of
// nodes pass 1 has made so far: where the optimiser laid a block out before
// the code that leads to it (the code before a loop moved to the target of
// the jump that enters it, after the loop's body), the search passes the
// block's label, which no jump names yet, into code that does not lead to
// it, and meets the entry with no definition while every way from the entry
// stores the variable first.  And that for the statement pass 1 is at.
bool rg_read_undefined(const struct FNODE* first, const struct FNODE* f, const struct SYMENT* s);
bool rg_varslots_undefined(const struct SYMENT* s);
// Whether some way from the entry reaches a read of register variable s
// with no store of s on the way, in any statement where the read counts as
// reached (above), found on the flow list as for rg_read_undefined (true
// for a parameter, and where the walk sees no read of s at all).  Pass 2
// asks it where it extends a value of s back to the entry: a read that
// pass 1 gave the undefined value of a label whose jumps were still to
// come, and pass 2 knows neither the read nor its statement.
bool rg_variable_undefined(const struct FNODE* first, const struct SYMENT* s);
bool rg_varslots_variable_undefined(const struct SYMENT* s);
// The number of reserved indexes below i.
unsigned rg_varslots_reserved_below(unsigned i);
// A symbol given a slot index or a work register by this function: the
// release clears those of the symbols noted, not of the whole table.
void rg_note_symbol(SYMENT* s);
