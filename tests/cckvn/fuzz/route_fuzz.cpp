// Fuzz target: any sequence of words (CCKVNOPT and command line) through the
// option router, the input classification and the phases, with tool
// statuses taken from the input as well.  Runs in a scratch directory.
#include "cckvn.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

static char fuzz_dir[] = "/tmp/cckvn_fuzz_XXXXXX";

static void fuzz_cleanup(void)
{
    rmdir(fuzz_dir);
}

static void fuzz_setup(void)
{
    static bool done = false;
    if (done)
        return;
    char *dir = fuzz_dir;
    if (!mkdtemp(dir) || chdir(dir) != 0)
        std::abort();
    std::atexit(fuzz_cleanup);
    setenv("TMPDIR", dir, 1);
    setenv("CCKVNBIN", "/kit/bin", 1);
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
    done = true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz_setup();
    if (size == 0)
        return 0;
    // First byte: which word ends the CCKVNOPT part; the rest: words
    // separated by newlines, the last line the tool statuses.
    const size_t env_words = data[0] % 4;
    std::vector<std::string> lines(1);
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else if (data[i] != '\0')
            lines.back() += static_cast<char>(data[i]);
    }
    std::string statuses = lines.back();
    lines.pop_back();

    std::string env;
    std::vector<char *> argv{const_cast<char *>("cckvn")};
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i < env_words)
            env += lines[i] + " ";
        else
            argv.push_back(lines[i].data());
    }
    setenv("CCKVNOPT", env.c_str(), 1);

    cc_state st;
    size_t step = 0;
    st.runner = [&](cc_state &, const cc_list &) {
        if (statuses.empty())
            return 0;
        int s = static_cast<unsigned char>(statuses[step++ % statuses.size()]) % 5;
        return s == 4 ? 256 : s;
    };
    try {
        cc_word_init(st, "CCKVNOPT", static_cast<int>(argv.size()), argv.data());
        cc_read_inputs(st);
        st.argfile = cc_temp_name(st, ".arg");
        cc_run_phases(st);
    } catch (const cc_exit_request &) {
    }
    cc_exit(st, 0);
    return 0;
}
