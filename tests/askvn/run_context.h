// The assembler's run state for a test or a fuzz target: the Korvane target
// filled and a fresh context on it made current, then freed.
#ifndef ASKVN_TEST_RUN_CONTEXT_H
#define ASKVN_TEST_RUN_CONTEXT_H

#include "asm.h"
#include "i3e.h"
#include "kvn_target.h"
#include "sym.h"

#include <cstdlib>

// With `target_init`, the target's own start of a run follows, as the
// program does it once the options are read.
inline void run_context_open(ASM_CONTEXT *ctx, TARGET_DESC *t, bool target_init = false)
{
    kvn_fill_target(t);
    asm_context_init(ctx, t, "askvn");
    if (target_init)
        ctx->target.init_hook(ctx);
    g_asm = ctx;
}

inline void run_context_close(ASM_CONTEXT *ctx)
{
    asm_context_free(ctx);
    g_asm = nullptr;
}

// Releases every symbol and empties the name tables, so that the next
// run in the same process starts afresh.  The program runs once and
// leaves this to the exit.
inline void sym_free_all(void)
{
    for (int letter = 'A'; letter <= 'Z'; letter++)
        mufom_foreach(letter, [](MUFOM *rec, void *) {
            sym_release(rec);
            // A name taken out of the name hash (SET, aliases) is still
            // the record's own.
            if (rec->name && mf_find_name(rec->name) != rec) {
                std::free(rec->name);
                rec->name = nullptr;
            }
            return 1;
        }, nullptr);
    mf_reset();
}

#endif
