// The askvn fuzz targets' shared set-up: the program's services once per
// process, the input written to a file of the process's own for the readers
// that open files by name, and a fresh run state for one input.
#ifndef ASKVN_FUZZ_RUN_H
#define ASKVN_FUZZ_RUN_H

#include "asm.h"
#include "asm_output.h"
#include "cpp.h"
#include "dir.h"
#include "kvn_target.h"
#include "mpp.h"
#include "msg.h"
#include "parse.h"
#include "sect.h"
#include "sym.h"
#include "../run_context.h"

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
// The input is src.asm in a folder of its own, so that an input can name
// itself (an include loop).
inline const char *input_file(const uint8_t *data, size_t size)
{
    static char dir[] = "/tmp/askvn_fuzzXXXXXX";
    static char path[sizeof dir + 8];
    static bool made = false;
    if (!made) {
        if (!mkdtemp(dir))
            std::abort();
        std::snprintf(path, sizeof path, "%s/src.asm", dir);
        std::atexit([] {
            unlink(path);
            rmdir(dir);
        });
        made = true;
    }
    FILE *f = std::fopen(path, "wb");
    if (!f)
        return nullptr;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path;
}

namespace bounded {
inline MACRO_PP *(*real_mac_create)(MSG_OBJ *);
inline CPP_STATE *(*real_cpp_create)(ASM_CONTEXT *, MSG_OBJ *);

inline void nest_stop(MACRO_PP *) {}

inline MACRO_PP *mac_create(MSG_OBJ *msgs)
{
    MACRO_PP *mp = real_mac_create(msgs);
    mp->start_budget = 300;
    mp->nest_limit = 50;
    mp->nest_fatal = nest_stop;
    return mp;
}

inline CPP_STATE *cpp_create(ASM_CONTEXT *ctx, MSG_OBJ *msgs)
{
    CPP_STATE *c = real_cpp_create(ctx, msgs);
    c->push_budget = 1 << 16;
    c->include = nullptr;
    return c;
}
} // namespace bounded

// Once, after the preprocessors' entries are set: expansions bounded so
// that a short input cannot ask for billions of lines, and no directive
// that opens files by name or ends the run.
inline void bound_preprocessors()
{
    grammar_action_fn *a = parse_services.actions;
    a[ACT_DIR_INCLUDE_QUOTED] = nullptr;
    a[ACT_DIR_INCLUDE_ANGLE] = nullptr;
    a[ACT_DIR_FAIL] = nullptr;
    src_services.dir_include_quoted = nullptr;
    bounded::real_mac_create = src_services.mac_create;
    bounded::real_cpp_create = src_services.cpp_create;
    src_services.mac_create = bounded::mac_create;
    src_services.cpp_create = bounded::cpp_create;
}

// The opening of every target's input: the services, the target's own
// set-up once per process (`once`), and the input after its first byte as
// a file; null when the input is empty or cannot be written.
inline const char *begin_input(const uint8_t *data, size_t size, void (*once)())
{
    services();
    static bool ready = false;
    if (!ready) {
        once();
        ready = true;
    }
    if (size == 0)
        return nullptr;
    return input_file(data + 1, size - 1);
}

// One input's run: the target's state of a fresh run and a fresh context
// made current, and on leaving its messages, the context and the run's
// symbols freed.
struct Run {
    ASM_CONTEXT ctx{};
    explicit Run(TARGET_DESC &t)
    {
        run_context_open(&ctx, &t);
    }
    ~Run()
    {
        msg_clear(ctx.msgs);
        run_context_close(&ctx);
        sym_free_all();
    }
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;
};

} // namespace askvn_fuzz

#endif
