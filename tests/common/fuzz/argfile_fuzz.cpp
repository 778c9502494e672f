// Fuzz target of the argument-file reader: any bytes are read as tokens
// without overrunning the token buffer; errors go to a handler that
// returns, as a program's own handler may.
#include "qlr.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static void fuzz_handler(int, const char *) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        qlr_argfile_set_handler(fuzz_handler, "fuzz");
        ready = true;
    }
    if (size == 0)
        return 0;
    FILE *fp = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (!fp)
        return 0;
    while (qlr_argfile_token(fp, "fuzz")) {
        size_t len = std::strlen(qlr_argfile_tokbuf);
        if (len > QLR_ARGFILE_MAXTOKEN)
            std::abort();
        // A token read back must survive quoting and reading again,
        // unless it holds characters the format cannot carry.
        if (!std::strpbrk(qlr_argfile_tokbuf, "\r\n") && len < 1000) {
            char *q = qlr_quote_arg(qlr_argfile_tokbuf);
            char *copy = strdup(qlr_argfile_tokbuf);
            FILE *again = fmemopen(q, std::strlen(q), "r");
            if (!qlr_argfile_token(again, "again") || std::strcmp(copy, qlr_argfile_tokbuf) != 0)
                std::abort();
            std::fclose(again);
            std::free(copy);
            std::free(q);
        }
    }
    std::fclose(fp);
    return 0;
}
