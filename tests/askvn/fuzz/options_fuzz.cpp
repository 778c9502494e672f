// Fuzz target: command lines through the option parser and input lines
// through the long-line reader.
#include "fio.h"
#include "msg.h"
#include "../run_context.h"

#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TARGET_DESC t;
    // The words of the command line are the NUL-separated pieces.  What
    // ends the run by design is left out: -? and -V, and a second input
    // file (every word is made an option; one source comes last).
    std::vector<std::string> words{"askvn"};
    std::string cur;
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0) {
            words.push_back(cur);
            cur.clear();
        } else {
            cur += (char)data[i];
        }
    }
    words.push_back(cur);
    words.push_back("a.asm");
    std::vector<char *> argv;
    for (size_t i = 0; i < words.size(); i++) {
        std::string &w = words[i];
        if (i > 0 && i + 1 < words.size() && (w.empty() || w[0] != '-'))
            w.insert(0, "-");
        if (w.size() >= 2 && w[0] == '-' && (w[1] == '?' || w[1] == 'V'))
            w[1] = 'v';
        argv.push_back(w.data());
    }
    ASM_CONTEXT ctx;
    run_context_open(&ctx, &t);
    FILE *sink = std::fopen("/dev/null", "w");
    ctx.msgs->stream = sink;
    asm_options(&ctx, (int)argv.size(), argv.data());
    ctx.msgs->stream = nullptr;
    run_context_close(&ctx);
    std::fclose(sink);

    FILE *f = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (f) {
        while (char *line = fio_read_line(&f))
            (void)line;
        std::fclose(f);
    }
    return 0;
}
