// Source input: include stack, physical lines, trigraphs, line splicing,
// -H files, -Em dependencies, the -s source merge and the front end's
// pragma actions.
#include "in.h"
#include "drv.h"
#include "er.h"
#include "fnode.h"
#include "mm.h"
#include "neighbours.h"
#include "pp.h"
#include "t_target.h"

#include <cctype>
#include <cstring>
#include <string>
#include <sys/stat.h>

// Feeds the compiler source text from a stack of open files, where entry 0 holds the main file's
// names and the entries being read start at 1. in_push_file and in_pop_file change the stack, and
// in_next_line reads from its top, slipping in made-up lines such as extra #include lines and #
// marks. Pushes, pops and line hooks also drive merge_to, which reads the main file a second time
// through its own stream and writes its lines as comments. in_close_all unwinds what is left.
IN_ENTRY in_stack[IN_MAX_DEPTH + 1];
int in_depth;
int32_t in_total_lines;
int in_splice;
int32_t in_splices;
int in_prefix_text;
int in_directive;
int in_listinc;

namespace {

char *line_buf;
size_t line_size;
// Set only while in_set_line calls in_push_file, to tell a #line entry from a real file: no
// dependency line is written, and an older #line entry on top is popped first.
bool line_entry_push;
int new_file;
DRV_LIST *extra_cursor;

// Source merge (-s).
struct MERGE {
    char *name;
    int32_t copied;
    int32_t resume;
    FILE *stream;
};
MERGE merge_stack[IN_MAX_DEPTH + 1];
int merge_level;
int merge_state;
int merge_copy;
char *merge_buf;
size_t merge_size;

// #pragma asm state.
int64_t asm_position;
int asm_saved_state;
int asm_saved_merge;

void merge_to(int32_t line);

// Judges by size and modification time alone, so two different files that agree in both count as
// the same one; a missing file or no default directory gives false.
bool same_file_in_default_dir(const char *name, const char *base) {
    const char *dir = pp_default_include_dir();
    if (!dir || !*dir)
        return false;
    std::string cand = std::string(dir) + drv_base_name(base ? base : name);
    struct stat a, b;
    if (stat(cand.c_str(), &a) != 0 || stat(name, &b) != 0)
        return false;
    return a.st_size == b.st_size && a.st_mtime == b.st_mtime;
}

} // namespace

int in_current_line() { return in_stack[in_depth].line; }
const char *in_current_name() { return in_stack[in_depth].display; }

int in_line_marks() {
    int n = 0;
    for (const char *p = line_buf; p && *p; ++p)
        if (!std::isspace(static_cast<unsigned char>(*p)))
            ++n;
    return n;
}

// Drops the buffer pointers without freeing them; buffers still in use are released by
// in_close_all, which has to come first.
void in_reset() {
    in_depth = 0;
    in_stack[0] = IN_ENTRY{};
    in_total_lines = 0;
    in_splice = 0;
    in_splices = 0;
    in_prefix_text = 0;
    in_directive = 0;
    new_file = 0;
    extra_cursor = nullptr;
    line_buf = nullptr;
    line_size = 0;
    merge_level = 0;
    merge_state = 0;
    merge_copy = 0;
    merge_buf = nullptr;
    merge_size = 0;
}

void in_close_all() {
    // Popping comes before the buffers go, since leaving the main file can still run merge_to,
    // which reads into merge_buf.
    while (in_depth > 0)
        in_pop_file();
    if (line_buf)
        mm_free_counted(MM_MODULE, line_buf);
    if (merge_buf)
        mm_free_counted(MM_MODULE, merge_buf);
    line_buf = merge_buf = nullptr;
    line_size = merge_size = 0;
}

// Copies all size bytes of the old buffer, so new_size may not be smaller; the old buffer is freed
// and the caller must take the returned pointer.
char *in_grow_buffer(char *buffer, size_t size, size_t new_size) {
    auto *n = static_cast<char *>(mm_alloc_counted(MM_MODULE, new_size));
    if (buffer) {
        std::memcpy(n, buffer, size);
        mm_free_counted(MM_MODULE, buffer);
    }
    return n;
}

// Hands back one line that ends in a newline even if the file's last line has none; null means no
// character was left to read.
char *in_read_line(FILE *stream, char **buffer, size_t *size) {
    if (!*buffer) {
        *size = 1000;
        *buffer = in_grow_buffer(nullptr, 0, *size);
    }
    size_t n = 0;
    int c;
    bool any = false;
    while ((c = getc_unlocked(stream)) != EOF) {
        any = true;
        // Leaves room for this character, a newline added later and the closing zero: with 1000
        // bytes the buffer doubles when n reaches 998.
        if (n + 2 >= *size) {
            *buffer = in_grow_buffer(*buffer, *size, *size * 2);
            *size *= 2;
        }
        if (c == 26) { // Ctrl-Z ends the file
            // Moving to the end makes the next call see end of file. The Ctrl-Z itself has set
            // any, so alone on a line it still gives an empty line.
            std::fseek(stream, 0, SEEK_END);
            break;
        }
        (*buffer)[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    if (!any)
        return nullptr;
    if (n == 0 || (*buffer)[n - 1] != '\n')
        (*buffer)[n++] = '\n';
    if (n >= 2 && (*buffer)[n - 2] == '\r') {
        (*buffer)[n - 2] = '\n';
        n--;
    }
    (*buffer)[n] = 0;
    return *buffer;
}

// Made-up lines come before file text, and at depth 0 the result is an empty string. A line that
// ended in a backslash comes back without its newline and with in_splice set, so the next call
// delivers its continuation.
const char *in_next_line() {
    for (;;) {
        // Inside a directive the join is handed over as text of its own; clearing in_splice lets
        // the following call read on.
        if (in_splice && in_directive) {
            in_splice = 0;
            return "\\\n";
        }
        if (in_depth == 1) {
            if (in_prefix_text) {
                in_prefix_text = 0;
                in_total_lines = 0;
                return ".\n";
            }
            if (extra_cursor) {
                std::string l = std::string("#include \"") + extra_cursor->text + "\"\n";
                extra_cursor = extra_cursor->next;
                if (line_size < l.size() + 1) {
                    line_buf = in_grow_buffer(line_buf, line_size, l.size() + 1000);
                    line_size = l.size() + 1000;
                }
                std::memcpy(line_buf, l.c_str(), l.size() + 1);
                return line_buf;
            }
        }
        if (in_depth == 0)
            return "";
        if (new_file) {
            new_file = 0;
            return "#\n";
        }
        IN_ENTRY &e = in_stack[in_depth];
        char *l = in_read_line(e.stream, &line_buf, &line_size);
        if (!l) {
            // A splice on the last line has nothing to join, so a newline ends that line first and
            // the pop waits for the next call.
            if (in_splice) {
                in_splice = 0;
                return "\n";
            }
            in_pop_file();
            return "\n#\n";
        }
        in_total_lines++;
        // Line numbers end at 2147483647 (#line starts no higher): a file
        // that goes on past it is told so once, and its lines keep that
        // number.
        if (e.line == INT32_MAX) {
            if (!e.line_capped)
                er_report(ER_ERROR | MSG_TEXT, "line number out of range");
            e.line_capped = 1;
        } else {
            e.line++;
        }
        if (e.lines_read != INT32_MAX)
            e.lines_read++;
        // Trigraphs.
        for (char *p = l; (p = std::strstr(p, "??")) != nullptr;) {
            static const char from[] = "=(/)'<!>-";
            static const char to[] = "#[\\]^{|}~";
            const char *k = p[2] ? std::strchr(from, p[2]) : nullptr;
            if (!k) {
                p++;
                continue;
            }
            *p = to[k - from];
            std::memmove(p + 1, p + 3, std::strlen(p + 3) + 1);
            er_report(ER_WARNING | MSG_TRIGRAPH_SEQUENCE_REPLACED);
            sc_violation(7);
            p++;
        }
        in_splice = 0;
        size_t n = std::strlen(l);
        if (n >= 2 && l[n - 2] == '\\' && l[n - 1] == '\n') {
            l[n - 2] = 0;
            n -= 2;
            in_splices++;
            in_splice = 1;
        }
        if (in_splice && n == 0)
            continue;
        return l;
    }
}

int in_push_file(const char *name, const char *base, FILE *stream) {
    if (!stream) {
        stream = std::fopen(name, "rb");
        if (!stream)
            return 0;
    }
    // A #line entry with a file name is replaced by the next one; an
    // #include inside it stacks on top, so that the #line name and numbering
    // come back after the included file.
    if (line_entry_push && in_depth > 0 && in_stack[in_depth].shares_stream)
        in_pop_file();
    if ((drv_e_word & E_M) && drv_output && !line_entry_push)
        std::fprintf(drv_output, DRV_DEPEND_FORMAT, drv_dep_base ? drv_dep_base : "", name);
    if (in_depth >= IN_MAX_DEPTH) {
        std::fclose(stream);
        er_report(ER_FATAL | MSG_FILE_STACK_OVERFLOW);
    }
    if (in_depth == 0) {
        // Entry 0 borrows the caller's strings instead of copying them, and merge_to later uses
        // its base, so they must outlive the whole read.
        in_stack[0].base = const_cast<char *>(base);
        in_stack[0].name = const_cast<char *>(name);
        in_stack[0].display = const_cast<char *>(name);
        merge_state = drv_merge_source;
        if (!(drv_e_word != 0))
            in_prefix_text = 1;
        extra_cursor = drv_extra_includes;
    } else {
        in_line_hook(in_stack[in_depth].lines_read, 0);
    }
    in_file_change(mm_strdup(name), 1);
    IN_ENTRY &e = in_stack[++in_depth];
    e = IN_ENTRY{};
    e.stream = stream;
    e.base = mm_strdup(base);
    e.name = mm_strdup(name);
    e.display = mm_strdup(name);
    e.from_default_dir = same_file_in_default_dir(name, base);
    new_file = 1;
    return 1;
}

void in_pop_file() {
    if (in_depth == 0)
        return;
    IN_ENTRY &e = in_stack[in_depth];
    if (!e.shares_stream && e.stream)
        std::fclose(e.stream);
    in_line_hook(e.lines_read, 0);
    in_file_change(e.name, 0);
    mm_free_counted(MM_MODULE, e.base);
    int32_t lines = e.lines_read, line = e.line;
    e = IN_ENTRY{};
    in_depth--;
    if (in_depth == 0) {
        in_stack[0].lines_read = lines;
        in_stack[0].line = line;
    }
}

// The next line read gets line + 1, as in_next_line counts before it returns. With a new name, an
// entry on the same stream is pushed; otherwise only the numbers change.
void in_set_line(int32_t line, const char *name) {
    if (in_depth == 0)
        return;
    if (name && std::strcmp(name, in_stack[in_depth].name) != 0) {
        line_entry_push = true;
        in_push_file(name, name, in_stack[in_depth].stream);
        line_entry_push = false;
        // Set after the push, so that in_push_file tests the former top entry; in_pop_file then
        // leaves the stream open for the entry below.
        in_stack[in_depth].shares_stream = 1;
    }
    in_stack[in_depth].line = line;
    in_stack[in_depth].lines_read = line;
    in_stack[in_depth].line_capped = 0;
}

// Within a function the change is only recorded, and merge_level stays as it was. Otherwise
// entering takes over name, and leaving frees the stored one.
void in_file_change(const char *name, int entering) {
    if (st_in_function) {
        st_include_record(const_cast<char *>(name), entering);
        return;
    }
    if (entering) {
        merge_level++;
        if (merge_level == 1)
            dbginfo_module_begin(name);
        dbginfo_file_begin(name, merge_level);
        if (merge_level > IN_MAX_DEPTH)
            er_report(ER_FATAL | MSG_FILE_STACK_OVERFLOW);
        merge_stack[merge_level] = MERGE{const_cast<char *>(name), 0, 0, nullptr};
        return;
    }
    if (merge_level <= 0)
        return;
    if (merge_level == 1 && drv_merge_source)
        merge_to(-1);
    if (merge_stack[merge_level].stream)
        std::fclose(merge_stack[merge_level].stream);
    dbginfo_file_end(merge_level);
    mm_free_counted(MM_MODULE, merge_stack[merge_level].name);
    merge_stack[merge_level] = MERGE{};
    merge_level--;
}

void in_line_hook(int32_t line, int kind) {
    if (drv_merge_source && (kind == 1 || !st_in_function))
        merge_to(line);
    if (drv_g_word && kind == 1)
        dbginfo_line(line);
}

namespace {

void merge_to(int32_t line) {
    if (merge_level != 1)
        return;
    MERGE &m = merge_stack[1];
    if (merge_state == 0) {
        if (!st_in_function)
            drv_merge_source = 0;
        merge_copy = 0;
        m.resume = line;
        return;
    }
    if (!m.stream) {
        m.stream = std::fopen(m.name, "rb");
        if (!m.stream)
            er_report(ER_FATAL | MSG_CANNOT_OPEN, m.name);
    }
    while (line < 0 || m.copied < line) {
        const char *text = in_read_line(m.stream, &merge_buf, &merge_size);
        std::string t;
        if (!text) {
            t = "---- \n";
        } else {
            t = text;
            // A blank after a final backslash keeps the text from ending in a line splice in the
            // output.
            if (t.size() >= 2 && t[t.size() - 2] == '\\')
                t.insert(t.size() - 1, " ");
        }
        m.copied++;
        if (m.copied == m.resume)
            merge_copy = 1;
        if (m.copied == line || merge_copy)
            tif_source_comment(in_stack[0].base, m.copied, t.c_str());
        if (!text && line < 0)
            break;
    }
    merge_copy = 1;
}

} // namespace

// For codes 3 and 4 value is a file position; for code 5 it is the number of lines to copy from
// there.
void in_pragma_action(int code, const char *text, int64_t value) {
    switch (code) {
    case 1:
        merge_state = 1;
        break;
    case 2:
        merge_state = 0;
        break;
    case 3:
    case 4:
        asm_position = value;
        asm_saved_state = merge_state;
        // merge_to clears drv_merge_source when called outside a function with merge_state 0, so
        // both are saved here and put back by code 5.
        asm_saved_merge = drv_merge_source;
        merge_state = 0;
        break;
    case 5: {
        merge_state = asm_saved_state;
        drv_merge_source = asm_saved_merge;
        if (drv_e_word != 0)
            break;
        FILE *f = std::fopen(text ? text : "", "rb");
        if (!f)
            er_report(ER_FATAL | MSG_CANNOT_OPEN, text ? text : "");
        std::fseek(f, static_cast<long>(asm_position), SEEK_SET);
        char *buf = nullptr;
        size_t size = 0;
        for (int64_t i = 0; i < value; i++) {
            const char *l = in_read_line(f, &buf, &size);
            if (!l)
                break;
            inasm_write_line(l);
        }
        if (buf)
            mm_free_counted(MM_MODULE, buf);
        std::fclose(f);
        break;
    }
    default:
        if (code >= 64)
            tpragma_bad(code, text, value);
        break;
    }
}
