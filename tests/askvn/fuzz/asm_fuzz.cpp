// Fuzz target: whole sources through the program's passes, from the source
// pass and the macro preprocessor to the size optimisation, the debug
// pass, the object module and the listing.  A fatal message ends one input
// (the exit hook leaves through an exception after asm_exit released the
// run), not the process.  The records that such an input's passes still
// held are not freed, so leaks are not looked for here (the preprocessor
// and statement targets look for them); every other fault is.
#include "fuzz_run.h"

#include <sanitizer/lsan_interface.h>

#include "cpp.h"
#include "fio.h"
#include "mpp.h"
#include "parse.h"

#include <string>
#include <vector>

namespace {

struct Stopped {};

[[noreturn]] void stop(int)
{
    throw Stopped{};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static std::vector<char *> args;
    static char no_leaks[] = "-detect_leaks=0";
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, no_leaks);
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *path = askvn_fuzz::begin_input(data, size, [] {
        asm_startup();
        askvn_fuzz::bound_preprocessors();
        asm_exit_hook = stop;
    });
    if (!path)
        return 0;
    TARGET_DESC &t = askvn_fuzz::services();
    std::string obj = std::string(path) + ".obj", lst = std::string(path) + ".lst";
    __lsan_disable();
    {
        askvn_fuzz::Run run(t);
        ASM_CONTEXT &ctx = run.ctx;
        // The messages go nowhere; the collector closes the stream.
        ctx.msgs->stream = std::fopen("/dev/null", "w");
        // The first byte chooses the preprocessor, the case mode, the
        // listing and the debug letters.
        ctx.pp_kind = data[0] & 1;
        if (data[0] & 2)
            ctx.run_flags &= ~(uint32_t)RF_CASE;
        if (data[0] & 4)
            ctx.list_level = 1;
        if (data[0] & 8)
            ctx.debug_letters |= DL_A | DL_L;
        dstr_assign(ctx.source_name, path);
        dstr_assign(ctx.object_name, obj.c_str());
        try {
            asm_passes(&ctx);
        } catch (const Stopped &) {
        }
    }
    __lsan_enable();
    fio_remove_all_temps();
    unlink(obj.c_str());
    unlink(lst.c_str());
    return 0;
}
