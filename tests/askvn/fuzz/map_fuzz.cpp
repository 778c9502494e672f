// Fuzz target: the reader of the locator's map file, over a module with a
// few public, external and local symbols and sections.
#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One module for every input: the map file is read against it.
    static ASM_CONTEXT ctx;
    static bool ready = false;
    if (!ready) {
        run_context_open(&ctx, &askvn_fuzz::services());
        int st = 0;
        sect_define("code", "XCY1", &st, ctx.msgs);
        sect_define("data", "WCY1", &st, ctx.msgs);
        lbl_declare_global("pub", ctx.msgs, 1);
        lbl_declare_extern("ext", ctx.msgs, 1);
        lbl_declare_local("loc", ctx.msgs, 1);
        ready = true;
    }
    const char *path = askvn_fuzz::input_file(data, size);
    if (!path)
        return 0;
    DSTR *err = dstr_new(16);
    map_read(path, "m", ctx.msgs, err);
    dstr_free(err);
    msg_clear(ctx.msgs);
    return 0;
}
