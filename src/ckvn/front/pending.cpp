// Entries of modules that are not part of the build yet (see neighbours.h).
// Each is a weak definition with no effect, so the module that brings the
// real entry overrides it; please delete the entry here when that happens.
#include "neighbours.h"
#include "er.h"

#define KVN_PENDING __attribute__((weak))

KVN_PENDING void sc_enable(int) {}
KVN_PENDING int sc_enabled(int) { return 0; }
KVN_PENDING void sc_violation(int) {}

KVN_PENDING void rg_init_registers() {}

KVN_PENDING void tif_module_begin(const char *) {}
KVN_PENDING void tif_inline_asm_init() {}
KVN_PENDING void tif_module_finish() {}
KVN_PENDING int tpragma_target(const char *) { return 0; }
KVN_PENDING void tpragma_bad(int code, const char *, int64_t) {
    if (code != 75)
        er_report(ER_INTERNAL | 507, "bad pragma", 0, "t_pragma");
}
KVN_PENDING void tpragma_init() {}
KVN_PENDING void inasm_write_line(const char *) {}
KVN_PENDING void dbginfo_module_begin(const char *) {}
KVN_PENDING void dbginfo_module_end() {}
KVN_PENDING void dbginfo_file_begin(const char *, int) {}
KVN_PENDING void dbginfo_file_end(int) {}
KVN_PENDING void dbginfo_line(int) {}
KVN_PENDING void bi_list(FILE *) {}
KVN_PENDING void tsect_rename(const char *) {}
KVN_PENDING void tgt_builtin_prototypes() {}
