// Fuzz target: one C source file compiled as the program compiles each file
// of its command line (drv_compile_next): preprocessor, parser, optimiser,
// back end and the assembly text.  The first byte chooses the optimisation:
// the default, or none (-O0).
#include "../units/support.h"

#include "driver.h"
#include "er.h"
#include "fnode.h"
#include "mm.h"
#include "parse.h"
#include "rg.h"
#include "syment.h"
#include "t_target.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
std::string g_dir;
FILE* g_sink;

// After a fatal message the file's own clean-up did not run (the program
// itself ends there): the back end's node list of the function goes first.
void after_exit() {
    rg_release_nodes(rg_first);
    if (drv_output && drv_output != stdout)
        std::fclose(drv_output);
    drv_output = nullptr;
    if (ps_function)
        st_end_function(ps_function);
    ps_function = nullptr;
    st_begin_function(nullptr);
    drv_release_file();
    sy_clear_table();
    for (int p = 0; p < 3; ++p)
        mm_reset_pool(p);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    char pattern[] = "/tmp/ckvn-fuzz-compile-XXXXXX";
    if (!mkdtemp(pattern))
        return 0;
    g_dir = pattern;
    g_sink = std::fopen("/dev/null", "w");
    // What drv_main sets up before its first file (its signal handlers
    // stay out: the sanitizers report crashes here).
    ckvn_test_setup();
    er_stream = g_sink;
    drv_run_defaults();
    tgt_init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1 || g_dir.empty())
        return 0;
    const std::string source = g_dir + "/f.c", output = g_dir + "/f.src";
    if (FILE *f = std::fopen(source.c_str(), "wb")) {
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    } else {
        return 0;
    }
    // The arguments are consumed as they are read: fresh copies each time.
    std::vector<std::string> args = {"ckvn", "-w", "-o", output, source};
    if (data[0] & 1)
        args.insert(args.begin() + 1, "-O0");
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    try {
        drv_compile_next(static_cast<int>(args.size()), argv.data());
    } catch (CkvnExit &) {
        after_exit();
    }
    er_stream = g_sink;
    return 0;
}
