// Fuzz target: the reader of the locator's map file, over a module with a
// few public, external and local symbols and sections.
#include "asm.h"
#include "asm_output.h"
#include "dir.h"
#include "kvn_target.h"
#include "msg.h"
#include "sect.h"
#include "sym.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TARGET_DESC t;
    static ASM_CONTEXT ctx;
    static char path[] = "/tmp/askvn_map_fuzzXXXXXX";
    static bool ready = false;
    if (!ready) {
        kvn_fill_target(&t);
        sect_setup();
        emit_setup();
        dir_setup();
        asm_context_init(&ctx, &t, "askvn");
        g_asm = &ctx;
        int st = 0;
        sect_define("code", "XCY1", &st, ctx.msgs);
        sect_define("data", "WCY1", &st, ctx.msgs);
        lbl_declare_global("pub", ctx.msgs, 1);
        lbl_declare_extern("ext", ctx.msgs, 1);
        lbl_declare_local("loc", ctx.msgs, 1);
        int fd = mkstemp(path);
        if (fd < 0)
            std::abort();
        close(fd);
        std::atexit([] { unlink(path); });
        ready = true;
    }
    FILE *f = std::fopen(path, "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    DSTR *err = dstr_new(16);
    map_read(path, "m", ctx.msgs, err);
    dstr_free(err);
    msg_clear(ctx.msgs);
    return 0;
}
