// Debug source roots and the dependency file: the roots under which file
// names are written relative, and the writer of the sorted list of include
// files that an assembly read.
#include <ctime>
#include <cstring>
#include <string>
#include <vector>

#include "asycp.h"
#include "deps.h"
#include "outputs.h"
#include "viewpath.h"

namespace asycp {

// Turns file names into names relative to a list of source roots, and writes the dependency file.
// Names gather through dep_add_name until dep_write opens the file, passes them to dep_file_add,
// which sorts them, and closes it; the closing step is what prints them. One dependency stream is
// active at a time, held in g_dep_stream, and names offered for another stream are ignored.
bool dbg_use_vp_root = false;

namespace {

constexpr size_t kMaxRoots = 128;
constexpr size_t kMaxRootLength = 1023;

std::vector<std::string> g_roots;

FILE *g_dep_stream = nullptr;
std::vector<std::string> g_dep_list;  // sorted, no duplicates

// The include files entered in pass 1 of the current source file.
std::vector<std::string> g_dep_names;

bool is_sep(char c) { return c == '/' || c == '\\'; }

} // namespace

// Replaces the roots and returns their number; a null or empty list returns 0 and keeps the old
// ones. "C:/src;/home/a/" gives "C:/src" and "/home/a". Roots beyond kMaxRoots are ignored and
// overlong ones are cut.
int dbg_source_roots_set(const char *list) {
    if (!list || !*list)
        return 0;
    g_roots.clear();
    std::string text = list;
    size_t i = 0;
    while (i < text.size() && g_roots.size() < kMaxRoots) {
        size_t start = i;
        const char *p = text.c_str() + i;
        // Steps over a drive prefix, whose colon would otherwise split "C:/src" into "C" and
        // "/src".
        if (gen_isalnum(static_cast<unsigned char>(p[0])) && p[1] == ':' && is_sep(p[2]))
            i += 3;
        while (i < text.size() && text[i] != ':' && text[i] != ';' && text[i] != ',')
            i++;
        std::string root = text.substr(start, i - start);
        // Stops at one character, so the root "/" survives.
        while (root.size() > 1 && is_sep(root.back()))
            root.pop_back();
        if (root.size() > kMaxRootLength)
            root.resize(kMaxRootLength);
        g_roots.push_back(root);
        if (i < text.size())
            i++;
    }
    return int(g_roots.size());
}

bool dbg_root_match(const std::string &root, const std::string &name, std::string &rel) {
    return path_below(root, name, "/\\", rel);
}

bool dbg_source_relpath(const char *name, std::string &rel, int &root) {
    root = -1;
    if (!name)
        return false;
    if (dbg_use_vp_root && vp_is_active()) {
        // The view path replaces the root list entirely, and root is 0 even when the result is
        // false, so callers must test the result first.
        root = 0;
        return vp_relpath(name, rel);
    }
    if (g_roots.empty())
        return false;
    std::string full = name;
    if (!gen_is_abspath(name)) {
        char *j = gen_path_join(gen_getcwd(), name);
        full = j ? j : name;
        gen_free(j);
    }
    // The first match in list order wins: a file below both /a and /a/b belongs to whichever was
    // listed first.
    for (size_t k = 0; k < g_roots.size(); k++) {
        if (dbg_root_match(g_roots[k], full, rel)) {
            root = int(k);
            return true;
        }
    }
    return false;
}

// Writes the high byte first on any host: 2 becomes 00 00 00 02.
int dep_put_be32(uint32_t value, FILE *stream) {
    for (int shift = 24; shift >= 0; shift -= 8)
        if (std::fputc(int((value >> shift) & 0xFF), stream) == EOF)
            return -1;
    return 0;
}

FILE *dep_file_create(const char *name) {
    FILE *f = out_open(name, "wb", "dependency");
    g_dep_stream = nullptr;
    g_dep_list.clear();
    if (!f)
        return nullptr;
    if (dep_put_be32(2, f) != 0 || dep_put_be32(uint32_t(std::time(nullptr)), f) != 0 ||
        std::fputs("-\n*include*\n", f) == EOF) {
        // The stream is closed: nobody else would close it.
        out_close(f);
        return nullptr;
    }
    // Set only once the header is written, so that after a failure no stream counts as active.
    g_dep_stream = f;
    return f;
}

// Adds no header and does not read the names already in the file, so a name can occur again from
// an earlier run of names.
FILE *dep_file_append(const char *name) {
    g_dep_list.clear();
    g_dep_stream = gen_fopen(name, "ab");
    return g_dep_stream;
}

void dep_file_add(FILE *stream, const char *name) {
    if (!stream || stream != g_dep_stream)
        return;
    // Stops at the first greater name and inserts before it: "b.h" goes between "a.h" and "c.h".
    // An equal name ends the search with nothing added.
    auto it = g_dep_list.begin();
    for (; it != g_dep_list.end(); ++it) {
        int c = std::strcmp(it->c_str(), name);
        if (c == 0)
            return;
        if (c > 0)
            break;
    }
    g_dep_list.insert(it, name);
}

void dep_file_line(FILE *stream, const char *name) {
    std::string rel;
    int root;
    if (dbg_source_relpath(name, rel, root)) {
        if (root > 9)
            gen_warning("Unexpected source root #%d. Maximum of 10 roots currently supported\n", root);
        // The root is written as one character, which is a digit only for 0 to 9; hence the
        // warning above.
        std::fprintf(stream, "$sourceroot#%c\\%s", char('0' + root), rel.c_str());
    } else {
        std::fputs(name, stream);
    }
    std::fputc('\n', stream);
}

int dep_file_close(FILE *stream) {
    // Printing waits until here because only now is the sorted order final. A null stream gives
    // -1.
    if (stream && stream == g_dep_stream) {
        for (const std::string &n : g_dep_list)
            dep_file_line(stream, n.c_str());
        g_dep_list.clear();
    }
    if (stream == g_dep_stream)
        g_dep_stream = nullptr;
    return stream ? out_close(stream) : -1;
}

bool dep_requested() { return !opt.inf_name.empty(); }

void dep_add_name(const char *name) { g_dep_names.emplace_back(name); }

void dep_write(bool append) {
    const char *file = opt.inf_name.c_str();
    FILE *f = append ? dep_file_append(file) : dep_file_create(file);
    if (!f) {
        // Dropped on failure as well, or the names would turn up in the list of the next source
        // file.
        g_dep_names.clear();
        diag_stop(strprintf("Can't create builder information file: %s", file).c_str());
        return;
    }
    for (const std::string &n : g_dep_names)
        dep_file_add(f, n.c_str());
    g_dep_names.clear();
    // Buffered output may fail only when the stream is closed, so this result counts as much as
    // the opening.
    if (dep_file_close(f) != 0)
        diag_stop(strprintf("Can't create builder information file: %s", file).c_str());
}

} // namespace asycp
