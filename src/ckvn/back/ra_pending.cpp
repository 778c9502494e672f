// Pattern tables of the target, empty until the target's own tables are in
// the build (each is a weak definition that the target's overrides; delete
// an entry here when that happens).  Without tables the back end stops after
// pass 2.
#include "rdtab.h"

#define KVN_PENDING __attribute__((weak))

KVN_PENDING const rd_row* rd_table[RD_GROUPS][RD_VARIANTS] = {};
KVN_PENDING uint16_t rd_groups[256] = {};
KVN_PENDING rd_class rd_classes[RC_CODES] = {};

// Register phases of pass 3 (not in the build yet).
#include "ra.h"
KVN_PENDING int rg_phase(snode*, int, int) { return 0; }

// The target's test of a branch on a hardware-loop counter (not in the build
// yet): no branch is one.
KVN_PENDING int tgt_after_loop_branch(snode*) { return 0; }
