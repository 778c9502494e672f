// Fuzz target: the number reader and the conversions of floating constants
// to their single and double images.
#include "../units/support.h"

#include "er.h"
#include "lx.h"
#include "mc.h"
#include "mm.h"
#include "mp.h"

#include <cstdint>
#include <cstdio>
#include <string>

// Scans the input bytes as source text and, for each floating constant among the first 100 tokens,
// makes both images and runs three arithmetic operations on the value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static FILE *sink = std::fopen("/dev/null", "w");
    std::string text(reinterpret_cast<const char *>(data), size);
    for (char &c : text)
        if (c == 0)
            c = ' ';
    text += " ";
    try {
        ckvn_test_setup();
        er_stream = sink;
        ckvn_test_input(text);
        for (int n = 0; n < 100; n++) {
            int t = lx_scan();
            if (t == LX_EOF)
                break;
            if (t == LX_FLOAT) {
                uint8_t d[8], f[4];
                mp_to_double(&mp_accum, d);
                mp_to_float(&mp_accum, f);
                // Copies, so the arithmetic leaves mp_accum as the scanner set it; both operands
                // start equal.
                MPFLOAT a = mp_accum, b = mp_accum;
                mp_arith('*', &a, &b);
                mp_arith('/', &a, &b);
                mp_arith('-', &a, &b);
            }
        }
    } catch (CkvnExit &) {
    }
    // Reached after a CkvnExit too, since one process runs many inputs and each must start without
    // the last one's state.
    mc_free_all();
    mm_reset_pool(MM_MODULE);
    return 0;
}
