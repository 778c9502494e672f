// Fuzz target: the preprocessor and the lexer on one source file held in
// memory.  The first byte chooses -E output or the token stream, and a few
// -E letters; #include directives are kept, never followed.
#include "../units/support.h"

#include "drv.h"
#include "er.h"
#include "in.h"
#include "lx.h"
#include "mc.h"
#include "mm.h"
#include "pp.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1)
        return 0;
    static FILE *sink = std::fopen("/dev/null", "w");
    uint8_t mode = data[0];
    std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    ckvn_test_setup();
    er_stream = sink;
    drv_output = sink;
    drv_e_word = E_ANY | E_I;
    if (mode & 1)
        drv_e_word |= E_X;
    if (mode & 2)
        drv_e_word |= E_C;
    drv_multiline = (mode & 4) ? 2 : 0;
    drv_a_word = (mode & 8) ? 0 : drv_a_word;
    bool tokens = mode & 16;
    if (tokens)
        drv_e_word = E_I; // compile path: no output, #include still kept
    FILE *in = fmemopen(text.data(), text.size(), "rb");
    if (!in)
        return 0;
    try {
        in_push_file("fuzz.c", "fuzz.c", in);
        mc_push_text("\n");
        if (tokens) {
            for (int n = 0; n < 1000000 && lx_token() != LX_EOF; n++) {
            }
        } else {
            lx_preprocess();
        }
        pp_end_of_file();
    } catch (CkvnExit &) {
    }
    mc_free_all();
    in_close_all();
    drv_output = nullptr;
    drv_e_word = 0;
    mm_reset_pool(MM_MODULE);
    return 0;
}
