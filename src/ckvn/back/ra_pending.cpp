// The pattern tables as the back end reads them, and the switch of pass 3.
#include "rdtab.h"

#define KVN_PENDING __attribute__((weak))

const uint16_t* rg_groups = rd_groups;
const rd_class* rg_classes = rd_classes;
// Off until the target's rows have been tried on whole programs: then the
// back end's pass 3, breach recogniser and emission run for every function.
bool rg_alloc_enabled = false;

// Register phases of pass 3 (not in the build yet).
#include "ra.h"
KVN_PENDING int rg_phase(snode*, int, int) { return 0; }

// The target's test of a branch on a hardware-loop counter (not in the build
// yet): no branch is one.
KVN_PENDING int tgt_after_loop_branch(snode*) { return 0; }
