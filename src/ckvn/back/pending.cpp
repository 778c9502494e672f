// Entries of modules that are not part of the build yet.  Each is a weak
// definition, so the module that brings the real entry overrides it; please
// delete the entry here when that happens.
//
// The later phases of the back end (pattern rows, register assignment,
// emission) do nothing here: a function passes through them unchanged and
// no instruction is written for it.
#include <cstring>

#include "inode.h"
#include "mm.h"
#include "rg.h"

#define KVN_PENDING __attribute__((weak))

// ---- later phases of the back end

// ---- target and frame services that passes 1 and 2 ask for
#include "enod_pending.h"
#include "rg_int.h"
KVN_PENDING int rg_struct_by_pointer(SYMENT*, void*, int32_t bits) { return bits > 64; }
KVN_PENDING void tgt_position_hook(FNODE*) {}
KVN_PENDING void rg_mark_memory_ops(TNODE*, int*) {}

// ---- debug records and frame totals that the pseudo-instructions use.
#include "rg_pseudo.h"
KVN_PENDING int32_t frame_arg_area(int32_t) { return 0; }
KVN_PENDING int32_t frame_pos_bias() { return 1; }
KVN_PENDING int32_t frame_neg_bias() { return 0; }
KVN_PENDING int32_t frame_local_base() { return 0; }
