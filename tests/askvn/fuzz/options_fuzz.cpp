// Fuzz target: command lines through the option parser and input lines
// through the long-line reader.
#include "asm.h"
#include "fio.h"
#include "kvn_target.h"
#include "msg.h"

#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    static TARGET_DESC t;
    if (!ready) {
        kvn_fill_target(&t);
        ready = true;
    }
    // The words of the command line are the NUL-separated pieces; the
    // option that would end the run (-? and -V) is left out.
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
    std::vector<char *> argv;
    for (std::string &w : words) {
        if (w.size() >= 2 && w[0] == '-' && (w[1] == '?' || w[1] == 'V'))
            w[1] = 'v';
        argv.push_back(w.data());
    }
    ASM_CONTEXT ctx;
    asm_context_init(&ctx, &t, "askvn");
    g_asm = &ctx;
    FILE *sink = std::fopen("/dev/null", "w");
    ctx.msgs->stream = sink;
    asm_options(&ctx, (int)argv.size(), argv.data());
    ctx.msgs->stream = nullptr;
    asm_context_free(&ctx);
    g_asm = nullptr;
    std::fclose(sink);

    FILE *f = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (f) {
        while (char *line = fio_read_line(&f))
            (void)line;
        std::fclose(f);
    }
    return 0;
}
