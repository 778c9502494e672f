// Span-dependent displacement sizes: the bit vector that carries each
// .disp/.pcdisp size chosen in pass 1 to pass 2, in the order the items occur.
#include <cstdlib>
#include <cstring>

#include "asycp.h"

namespace asycp {

size_t sdi_index = 0;

namespace {
uint8_t *g_bits = nullptr;
size_t g_size = 0;
} // namespace

void sdi_bits_init() {
    if (g_bits)
        return;
    g_bits = static_cast<uint8_t *>(std::calloc(10000, 1));
    g_size = g_bits ? 10000 : 0;
}

void sdi_bit_set(int bit) {
    size_t byte = sdi_index / 8;
    if (byte >= g_size) {
        size_t size = g_size ? g_size : 10000;
        while (byte >= size)
            size *= 2;
        auto *grown = static_cast<uint8_t *>(std::malloc(size));
        if (!grown)
            diag_abort("out of memory");
        if (g_size)
            std::memcpy(grown, g_bits, g_size);
        // The added bytes are not read before they are written; they are
        // cleared anyway so that nothing reads indeterminate memory.
        std::memset(grown + g_size, 0, size - g_size);
        std::free(g_bits);
        g_bits = grown;
        g_size = size;
    }
    uint8_t m = uint8_t(1u << (sdi_index % 8));
    g_bits[byte] = uint8_t(bit ? (g_bits[byte] | m) : (g_bits[byte] & ~m));
}

int sdi_bit_get() {
    size_t byte = sdi_index / 8;
    return byte < g_size ? (g_bits[byte] >> (sdi_index % 8)) & 1 : 0;
}

} // namespace asycp
