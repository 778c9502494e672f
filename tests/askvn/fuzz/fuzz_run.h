// The askvn fuzz targets' shared set-up: the program's services once per
// process, the input written to a file of the process's own for the readers
// that open files by name, and a fresh run state for one input.
#ifndef ASKVN_FUZZ_RUN_H
#define ASKVN_FUZZ_RUN_H

#include "asm.h"
#include "asm_output.h"
#include "dir.h"
#include "kvn_target.h"
#include "msg.h"
#include "sect.h"
#include "sym.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace askvn_fuzz {

// The Korvane target and the section, output and directive services.
inline TARGET_DESC &services()
{
    static TARGET_DESC t;
    static bool ready = false;
    if (!ready) {
        kvn_fill_target(&t);
        sect_setup();
        emit_setup();
        dir_setup();
        ready = true;
    }
    return t;
}

// The input as a file (removed when the process ends); null when it cannot
// be written.
inline const char *input_file(const uint8_t *data, size_t size)
{
    static char path[] = "/tmp/askvn_fuzzXXXXXX";
    static bool made = false;
    if (!made) {
        int fd = mkstemp(path);
        if (fd < 0)
            std::abort();
        close(fd);
        std::atexit([] { unlink(path); });
        made = true;
    }
    FILE *f = std::fopen(path, "wb");
    if (!f)
        return nullptr;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path;
}

// One input's run: a fresh context made current, and on leaving its
// messages, the context and the run's symbols freed.
struct Run {
    ASM_CONTEXT ctx{};
    explicit Run(TARGET_DESC &t)
    {
        asm_context_init(&ctx, &t, "askvn");
        g_asm = &ctx;
    }
    ~Run()
    {
        msg_clear(ctx.msgs);
        asm_context_free(&ctx);
        sym_free_all();
        g_asm = nullptr;
    }
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;
};

} // namespace askvn_fuzz

#endif
