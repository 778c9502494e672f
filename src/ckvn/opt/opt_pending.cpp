// Entries of the target and the back end that the optimisation driver
// calls.  Until those modules bring them, each is a weak definition here;
// the module that brings the real entry overrides it (please delete the
// entry here then).
#include "opt.h"

#define OPT_PENDING __attribute__((weak))

void rg_backend(FNODE* first);

// Code generation of one function: the back end over its final list.
OPT_PENDING void tif_codegen_function(FNODE* first) { rg_backend(first); }
OPT_PENDING void tif_function_end(SYMENT*) {}
OPT_PENDING void tif_stack_alignment(SYMENT*) {}
OPT_PENDING int tif_label_tree(FNODE*) { return 0; }
OPT_PENDING void tif_convert_tree(FNODE*) {}
OPT_PENDING void tif_defer_loop_pass(FNODE*, SYMENT*) {}
OPT_PENDING int tif_same_circ(const TNODE* a, const TNODE* b) {
  return ((a->t_type.td_mem ^ b->t_type.td_mem) & MW_CIRC) == 0;
}
OPT_PENDING void frame_reset() {}
OPT_PENDING void sc_note_static_use(TNODE*, int) {}
