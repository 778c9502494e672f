// The assembler's run state for a test or a fuzz target: the Korvane target
// filled and a fresh context on it made current, then freed.
#ifndef ASKVN_TEST_RUN_CONTEXT_H
#define ASKVN_TEST_RUN_CONTEXT_H

#include "asm.h"
#include "kvn_target.h"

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

#endif
