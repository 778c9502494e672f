// Fuzz target of the name mangler: any declaration text must give a
// NUL-terminated link name inside the caller's buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cxmangle.h"
#include "dbg_host.h"

namespace {
int quiet(unsigned, const char *, va_list) { return 0; }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    asycp::dbg_hooks.message = quiet;
    std::string text(reinterpret_cast<const char *>(data), size);
    text = text.c_str(); // up to the first NUL
    char buf[2048 + 16];
    std::memset(buf + 2048, 0x5A, 16);
    asycp::cx_mangle_decl(text.c_str(), buf, buf + 2048);
    size_t n = std::strlen(buf);
    if (n > 2037)
        std::abort();
    for (int i = 0; i < 16; ++i)
        if (static_cast<unsigned char>(buf[2048 + i]) != 0x5A)
            std::abort();
    return 0;
}
