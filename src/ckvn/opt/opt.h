// The optimiser: the driver that rewrites a finished function's flow list
// under the -O letters, and the passes it runs.
#pragma once

#include <cstdint>

#include "fnode.h"

// ---------------------------------------------------------------- driver and flow clean-up
extern int8_t st_pass_stamp;
extern int32_t st_file_label_count;  // file-wide label counter (2 at each source file)
// -O word of the function being optimised (bit n = n-th letter of " acefilpstuvwyz").
uint32_t st_o_word();
// Test hook: sees the list right before it is handed to code generation.
extern void (*st_before_codegen_hook)(SYMENT* fn, FNODE* first);

void st_optimize(SYMENT* fn);
void st_optimize_entry(SYMENT* fn, FNODE* first);  // the parser's hook
void st_flow_optimize(FNODE* list);
void st_number_labels(FNODE* list);
int st_check_return(FNODE* list, SYMENT* fn);
void st_reset_use_counts(FNODE* list, SYMENT* fn);
void st_drop_useless_exprs(FNODE* list);
void st_drop_constant_blocks(FNODE* list);
void st_merge_cond_assign(FNODE* list);
void st_drop_dead_jumps(FNODE* list);
void st_move_range(FNODE* first, FNODE* last, FNODE* before, int8_t stamp);
int st_balanced_debug(FNODE* from, FNODE* to);
void st_tree_prepass(FNODE* list);
void st_tree_prepass2(FNODE* list);
void st_order_call_args(FNODE* list, bool number);

// A leaf of variable s (tNAME, or tVARDEST as a target) typed from it, and
// the plain assignment of a value to a target.
TNODE* st_var_leaf(SYMENT* s, int op);
TNODE* st_assign(TNODE* target, TNODE* value);

// Walks every statement tree of a list (inside 'b' and 'L' too).
template <class F>
void st_each_tree(FNODE* list, F&& f, bool with_h = false) {
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'b': case 'L': st_each_tree(n->f_target.node, f, with_h); break;
      case 'H': if (with_h && n->f_tree.tree) f(n); break;
      case 'e': case 'f': case 's': case 't': if (n->f_tree.tree) f(n); break;
      default: break;
    }
  }
}

// ---------------------------------------------------------------- loops
void st_find_loops(FNODE* list);
FNODE* st_make_loop(FNODE* first, FNODE* last);
int st_label_enters(FNODE* head, FNODE* label, FNODE* jump);
int32_t st_count_refs(FNODE* label, int32_t count, FNODE* from, FNODE* to);
void st_retarget(FNODE* from, FNODE* to, FNODE* old_label, FNODE* new_label);
int st_hoist_invariants(FNODE* list);

// ---------------------------------------------------------------- flow graph and tail merging
void fl_build(FNODE* list);
int fl_compare_sequence(FNODE* a, FNODE* b);
FNODE* fl_next(FNODE* n);
FNODE* fl_prev(FNODE* n);
FNODE* fl_insert_before(int op, FNODE* node);
void fl_move_ref(FNODE* j, FNODE* label);
int cm_tail_merge(FNODE* list);
int cm_tree_equal(const TNODE* a, const TNODE* b);

// ---------------------------------------------------------------- propagation
int cp_propagate(FNODE* list, SYMENT* fn, int first);

// ---------------------------------------------------------------- usage records and lifetimes
struct LFVAR {
  LFVAR* next;
  SYMENT* sym;
  int32_t count;
  int32_t first_call;
  uint16_t flags;
  uint16_t nest;
};
struct LFUSE {
  LFVAR* vars;
  uint16_t flags;
  uint16_t nest;
  int32_t seq;
  int32_t number;
  int32_t depth, start, end, trips, step;  // shape of a counted loop
};
enum : uint16_t {
  LF_CALL = 0x1, LF_NESTED = 0x2, LF_IN_LOOP = 0x4, LF_LOOP = 0x10, LF_LEAVES = 0x20, LF_COUNTED = 0x40,
  LF_GROUP = 0x80, LF_HWLOOP = 0x100, LF_UNROLLED = 0x200,
};
enum : uint16_t {
  LV_READ = 0x1, LV_READ_WRITE = 0x2, LV_WRITE_FIRST = 0x4, LV_OPENED = 0x10, LV_LAST = 0x20, LV_ACROSS_CALL = 0x40,
  LV_IN_ARGS = 0x80, LV_NO_SHARE = 0x100,
};
// The back end passes the list twice (the second is not read).
void lf_analyse(FNODE* list, FNODE* again);
LFUSE* lf_usage_record(FNODE* node, int stamp);
void lf_free(FNODE* list);
// The next number of the counter that numbers usage records.
int32_t lf_next_number();

// ---------------------------------------------------------------- loop passes
void loop_unroll_and_reduce(FNODE* list, SYMENT* fn, int depth);
void loop_mark_array_aliases(FNODE* list, int depth);
void gw_writeback(FNODE* list);

// ---------------------------------------------------------------- inline expansion
TNODE* st_expand_inlines(TNODE* x, int want);

// ---------------------------------------------------------------- neighbours
// Target and back-end entries the driver calls (placeholders until those
// modules bring them).
void tif_codegen_function(FNODE* first);
void tif_function_end(SYMENT* fn);
void tif_stack_alignment(SYMENT* fn);
int tif_label_tree(FNODE* node);
void tif_convert_tree(FNODE* node);
void tif_defer_loop_pass(FNODE* first, SYMENT* fn);
int tif_same_circ(const TNODE* a, const TNODE* b);
void frame_reset();
void rg_args_calls_first(TNODE* call, bool number);
// Before the trees are labelled: the address of a structure value that is
// no object (a call, conditional, assignment or comma) becomes the address
// of a frame temporary the value is stored into.
void rg_home_rvalues(FNODE* list, SYMENT* fn);
int sc_enabled(int rule);
void sc_violation(int rule);
