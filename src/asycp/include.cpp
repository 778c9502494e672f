// Include files: the stack of files being read, the search directories, the
// loop and depth checks, and whether the current line comes from an
// included file.
#include <cstring>

#include "asycp.h"
#include "outputs.h"

namespace asycp {

// Switches reading to an included file and back again. incl_push saves the includer's input, name
// and line position in a frame on g_stack before installing the new file, and incl_pop restores
// them, so the two must be paired. Files are opened only when reads_from_disk says so; otherwise
// only the names and line numbers change.
const char *incl_marker_main = nullptr;

namespace {

struct InclFrame {
    InputFile input;
    const char *msg_file;
    int32_t line_offset;
    int32_t line_no;
};

constexpr int kMaxDepth = 30;
constexpr size_t kMaxDirs = 100;

std::vector<InclFrame> g_stack;
std::vector<const char *> g_dirs;

// Push and pop both ask this, so the answer must stay the same between them, or the saved input
// would not be restored.
bool reads_from_disk() { return !line_store_on || subpass == 1; }

} // namespace

int incl_depth() { return int(g_stack.size()); }

void incl_add_dir(const char *dir) {
    if (g_dirs.size() >= kMaxDirs) {
        diag_warning(strprintf("Too many include file search directories.  Ignoring %s.", dir).c_str());
        return;
    }
    g_dirs.push_back(pool_strcpy(dir, std::strlen(dir)));
}

void incl_push(const char *name) {
    if (g_stack.size() >= size_t(kMaxDepth))
        diag_abort("too many nested .include files");
    // The names compared are those of the including files, as written.
    for (const InclFrame &f : g_stack)
        if (f.msg_file && std::strcmp(f.msg_file, name) == 0)
            diag_abort("infinite .include loop");
    InclFrame frame{InputFile{}, msg_file, line_offset, line_no};
    // Moved out before open_source is tried, so that the includer's input is kept in the frame.
    if (reads_from_disk())
        frame.input = std::move(current_input());
    g_stack.push_back(std::move(frame));
    if (reads_from_disk()) {
        std::string opened;
        // The name as written is tried first, then the directories in the order they were added;
        // the first that opens wins. Absolute paths skip the directories.
        if (open_source(name, false)) {
            opened = name;
        } else if (!gen_is_abspath(name)) {
            for (const char *dir : g_dirs) {
                char *joined = gen_path_resolve(dir, name);
                bool ok = open_source(joined, false);
                if (ok)
                    opened = joined;
                gen_free(joined);
                if (ok)
                    break;
            }
        }
        if (opened.empty()) {
            // The including file stays the one being read.
            current_input() = std::move(g_stack.back().input);
            g_stack.pop_back();
            diag_stop("Unable to open include file.  Exiting.");
            throw AbandonStatement{};
        }
        out_note_input(opened.c_str(), "include");
        // Limited to pass 1 so that later passes do not add the same names again.
        if (dep_requested() && pass == 1)
            dep_add_name(opened.c_str());
    }
    msg_file = pool_strcpy(name, std::strlen(name));
    line_offset = 0;
    line_no = 0;
}

void incl_pop() {
    if (g_stack.empty())
        panic("include file stack underflow");
    // f refers into the stack, so pop_back has to come after its last use.
    InclFrame &f = g_stack.back();
    if (reads_from_disk())
        current_input() = std::move(f.input);
    msg_file = f.msg_file;
    line_offset = f.line_offset;
    line_no = f.line_no;
    g_stack.pop_back();
}

bool incl_active() {
    if (!g_stack.empty())
        return true;
    // With an empty stack, a current name that differs from the marker still counts as included.
    return incl_marker_main && msg_file && std::strcmp(incl_marker_main, msg_file) != 0;
}

// Drops the frames without restoring the file name or line position, unlike incl_pop.
void incl_reset() {
    g_stack.clear();
    incl_marker_main = nullptr;
}

} // namespace asycp
