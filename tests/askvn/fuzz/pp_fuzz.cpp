// Fuzz target: a whole source pass through one of the two preprocessors
// (the first byte chooses), with every directive action except those that
// open files or end the run.  Expansions are bounded so that a short input
// cannot ask for billions of lines.
#include "cpp.h"
#include "fuzz_run.h"
#include "mpp.h"
#include "parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *path = askvn_fuzz::begin_input(data, size, [] {
        mac_setup();
        cpp_setup();
        askvn_fuzz::bound_preprocessors();
    });
    if (!path)
        return 0;
    TARGET_DESC &t = askvn_fuzz::services();

    askvn_fuzz::Run run(t);
    ASM_CONTEXT &ctx = run.ctx;
    ctx.pp_kind = data[0] & 1;
    if (data[0] & 2)
        ctx.run_flags &= ~(uint32_t)RF_CASE;
    dstr_assign(ctx.source_name, path);
    asm_parse_source(&ctx);
    return 0;
}
