// Fuzz target over the texts that reach the assembler from outside besides
// the source: decimal literal text, view-path style paths and debug source
// root lists.
#include <cstddef>
#include <cstdint>
#include <string>

#include "asycp.h"
#include "deps.h"
#include "xfloat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    std::string z = text.c_str();  // up to the first NUL, as the callers hand it
    asycp::xfloat x;
    asycp::float_from_text(z.c_str(), x);
    uint32_t d[2];
    asycp::xf_to_double(x, d);
    asycp::xf_to_single(x);
    asycp::xf_to_fract32(x);
    std::string path = z;
    asycp::V_compath(path);
    asycp::dbg_source_roots_set(z.c_str());
    std::string rel;
    int root;
    asycp::dbg_source_relpath(z.c_str(), rel, root);
    return 0;
}
