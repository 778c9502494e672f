// The mangler's entry: declaration text in, link name out.
#include <cstring>

#include "cxmangle.h"
#include "dbg_host.h"

namespace asycp {

char *cx_mangle_decl(const char *text, char *buffer, char *end) {
    constexpr size_t kCopy = 4096;
    char copy[kCopy];
    size_t n = text ? std::strlen(text) : 0;
    if (n > kCopy)
        n = kCopy;
    std::memcpy(copy, text ? text : "", n);
    if (n < kCopy)
        copy[n] = '\0';
    copy[kCopy - 1] = '\0';

    cfnode *tree = copy[0] ? cfparsedecl(copy) : nullptr;

    char own[kCopy];
    char *start = buffer ? buffer : own;
    char *stop = buffer ? end : own + kCopy;
    if (stop <= start)
        return buffer; // no room even for the NUL
    char *out = start;
    if (tree) {
        // The limit lies 10 bytes before the end (never before the start).
        char *limit = stop - start > 10 ? stop - 10 : start;
        cfmangle(tree, &out, limit);
    }
    *out = '\0';
    cffreenode(tree);
    return buffer ? buffer : dbg_strdup(own);
}

} // namespace asycp
