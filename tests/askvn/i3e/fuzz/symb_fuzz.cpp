// Runs the reader of the compiler's debug records over arbitrary lines, in
// a counting pass and a writing pass, as the assembler does.
#include "asm_output.h"
#include "hll.h"
#include "sect.h"
#include "../../run_context.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

ASM_CONTEXT *setup()
{
    static TARGET_DESC t{};
    static ASM_CONTEXT ctx{};
    sect_setup();
    emit_setup();
    run_context_open(&ctx, &t);
    return &ctx;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ASM_CONTEXT *ctx = setup();
    (void)ctx;
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size && lines.size() < 64; i++) {
        if (data[i] == '\n')
            lines.emplace_back();
        else if (data[i] != 0)
            lines.back() += (char)data[i];
    }
    FILE *obj = std::tmpfile();
    if (!obj)
        return 0;
    // Each input is a module of its own: a fresh writer.
    hll_destroy(nullptr);
    for (int pass = 0; pass < 2; pass++) {
        symb_pass_begin(pass ? obj : nullptr, 3, 0);
        for (const std::string &l : lines) {
            symb_set_input(l.c_str(), nullptr);
            symb_read();
        }
        // A record that needs more bytes in the writing pass ends the run
        // with a phasing error; the reader itself must keep both equal.
        symb_pass_end();
    }
    std::fclose(obj);
    return 0;
}
