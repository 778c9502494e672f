// Entries of modules that are not part of the build yet (see neighbours.h).
// Each is a weak definition with no effect, so the module that brings the
// real entry overrides it; please delete the entry here when that happens.
#include "neighbours.h"
#include "er.h"

#define KVN_PENDING __attribute__((weak))

KVN_PENDING void rg_init_registers() {}

KVN_PENDING void tgt_builtin_prototypes() {}
