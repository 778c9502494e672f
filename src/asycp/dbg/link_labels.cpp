// Link labels: the global labels that tie the debug side files to the
// object, and the escaping that lets any file name or directory become part
// of a label name.
#include <cstdio>
#include <cstring>
#include <string>

#include "dbg_host.h"
#include "libst.h"

namespace asycp {

namespace {

// Compares character codes directly, so the result does not depend on the locale, and bytes above
// 127 are not plain.
bool plain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string escaped(const char *text, char separator) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Reading bytes as unsigned keeps the hex index between 0 and 15 for bytes above 127.
    for (const unsigned char *s = reinterpret_cast<const unsigned char *>(text); *s; ++s) {
        if (plain(*s)) {
            out += char(*s);
        } else {
            out += separator;
            out += hex[*s >> 4];
            out += hex[*s & 15];
        }
    }
    return out;
}

} // namespace

// dst needs room for the worst case, three characters for each byte of text plus the terminator.
void STDbg_NameEscape(char *dst, const char *text, char separator) {
    std::string e = escaped(text, separator);
    std::memcpy(dst, e.c_str(), e.size() + 1);
}

// With a null dst this only measures. The length returned leaves out the terminator, so the buffer
// needs one byte more.
uint32_t dbg_name_escape(const char *text, char *dst) {
    std::string e = escaped(text, STDBG_LABEL_SEPARATOR);
    if (dst)
        std::memcpy(dst, e.c_str(), e.size() + 1);
    return uint32_t(e.size());
}

namespace {

// The escaped text as a string, through the library's escaping.
std::string escape_text(const char *text, char separator) {
    std::string buf(3 * std::strlen(text) + 1, '\0');
    STDbg_NameEscape(buf.data(), text, separator);
    buf.resize(std::strlen(buf.c_str()));
    return buf;
}

// The symbol-file side's escaping, measured first.
std::string escape_label_text(const char *text) {
    std::string buf(dbg_name_escape(text, nullptr) + 1, '\0');
    dbg_name_escape(text, buf.data());
    buf.pop_back();
    return buf;
}

} // namespace

// With begin set, a.o, /t, stamp 16, counter 2 and $ this gives
// $$bof$a$2Eo$$$2Ft$$00000010$$00000002.
char *STDbg_LinkLabelMake(int begin, const char *objectBase, const char *directory,
                          uint32_t timeStamp, uint32_t counter, char separator) {
    if (!objectBase || !directory)
        return nullptr;
    std::string sep2(2, separator);
    // Eight hex digits and a terminator hold any 32-bit value.
    char stamp[9], count[9];
    std::snprintf(stamp, sizeof stamp, "%08x", timeStamp);
    std::snprintf(count, sizeof count, "%08x", counter);
    std::string s = sep2 + (begin ? "b" : "e") + "of" + separator +
                    escape_text(objectBase, separator) + sep2 + escape_text(directory, separator) +
                    sep2 + stamp + sep2 + count;
    return dbg_strdup(s.c_str());
}

// The label goes in unescaped; only the object name is escaped. main and a.o with $ give
// main$$a$2Eo$.
char *STDbg_LabelLinkName(const char *objectBase, const char *label, char separator) {
    if (!objectBase || !label)
        return nullptr;
    std::string s = std::string(label) + std::string(2, separator) +
                    escape_text(objectBase, separator) + separator;
    return dbg_strdup(s.c_str());
}

// Unlike STDbg_LinkLabelMake, takes null names as empty text, puts a single separator between the
// names and adds no stamp or counter.
char *dbg_file_label(char kind, const char *objectBase, const char *directory) {
    const char sep = STDBG_LABEL_SEPARATOR;
    std::string s = std::string(2, sep) + kind + "of" + sep +
                    escape_label_text(objectBase ? objectBase : "") + sep +
                    escape_label_text(directory ? directory : "");
    return dbg_strdup(s.c_str());
}

} // namespace asycp
