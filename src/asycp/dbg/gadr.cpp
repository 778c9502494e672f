// Address values of the debug-information library.
#include "dbg_host.h"
#include "libst.h"

namespace asycp {

// Handles target addresses whose high word must be 0; gadr_copy and gadr_diff pass their sources
// through gadr_check, which warns and clears a stray high word in the source itself.
void gadr_from_u32(gadr *dst, uint32_t value) {
    dst->low = value;
    dst->high = 0;
}

void gadr_zero(gadr *dst) {
    dst->low = 0;
    dst->high = 0;
}

void gadr_set_nil(gadr *dst) {
    dst->low = 0xFFFFFFFFu;
    dst->high = 0;
}

void gadr_check(gadr *adr) {
    if (adr->high != 0) {
        dbg_message(4, "gadr: invalid address format");
        adr->high = 0;
    }
}

void gadr_copy(gadr *dst, gadr *src) {
    gadr_check(src);
    dst->low = src->low;
    dst->high = src->high;
}

void gadr_diff(gadr *result, gadr *a, gadr *b) {
    gadr_check(a);
    gadr_check(b);
    // Wraps around: 0x10 minus 0x20 gives 0xFFFFFFF0.
    result->low = a->low - b->low;
    result->high = 0;
}

} // namespace asycp
