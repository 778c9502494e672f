// DWARF version 1 line and function information of plain -g: a .debug
// section with the compile unit, one entry per function and per label, and
// a .line section with the line table of .text.  Every piece is an
// ordinary statement run through the statement processor, so sizes,
// addresses and relocations follow the passes like source statements.
#include <cstring>

#include "asycp.h"
#include "debuginfo.h"
#include "genstmt.h"

namespace asycp {

namespace {

struct DwarfState {
    int32_t k = 0;  // functions
    int32_t n = 0;  // entries
    std::string open_fn;
    bool fn_open = false;
    uint32_t text_base = 0, cu_start = 0, line_start = 0;
    int line_sect = 0;  // the section .line
    int debug_sect = 0;  // the section .debug
    int entry_from = 0;  // the section an entry of .debug left
    // Measured in one pass, written in the next.
    uint32_t cu_end = 0, line_end = 0;
    bool warned = false;
    std::string prev_pass_name;
    size_t files_done = 0;  // source files of this pass ended so far
} g_dw;

uint32_t loc_of(int section) { return sect_st[size_t(section)].location; }
uint32_t here() { return loc_of(cur_section); }

std::string numbered(const char *prefix, int32_t v) { return prefix + std::to_string(v); }

// Plain data of the current debug section, written directly: a
// generated statement would only look its words up and measure them.
void put_direct(const uint8_t *bytes, int n) {
    sect_check_extent(uint64_t(n), nullptr);
    emit_bytes(bytes, n, nullptr, nullptr);
    sect_st[size_t(cur_section)].location += uint32_t(n);
}

void half(uint32_t v) {
    uint8_t b[2];
    put_value_bytes(b, int32_t(v), 2);
    put_direct(b, 2);
}

void strz(const std::string &text) {
    put_direct(reinterpret_cast<const uint8_t *>(text.c_str()), int(text.size()) + 1);
}
void word_name(const std::string &name) { gen_stmt_name(".word", name); }
void no_column() { gen_stmt_num2(".byte", 255, 255); }

// Generated switches leave the source's idea of the previous section as it
// was.
struct KeepPrevious {
    int saved = prev_section;
    ~KeepPrevious() { prev_section = saved; }
};

// The start of entry n in .debug: its label, its length and its tag.
// An entry goes into .debug and comes back to the section it left, as a
// ".section .debug" and ".previous" pair would, without their statements.
void entry_begin(uint32_t tag) {
    std::string ld = numbered("__dbg_LD", g_dw.n);
    g_dw.entry_from = cur_section;
    cur_section = g_dw.debug_sect;
    define_label_stmt(ld, false);
    gen_stmt_diff(".word", numbered("__dbg_LE", g_dw.n), ld);
    half(tag);
}

void entry_end() {
    define_label_stmt(numbered("__dbg_LE", g_dw.n), false);
    cur_section = g_dw.entry_from;
}

} // namespace

bool dwarf_on() { return opt.debug && !opt.dbg && !opt.dbo; }

void dwarf_pass_start(const char *first_source) {
    if (!dwarf_on())
        return;
    if (sdi_mode == 0)
        sdi_mode = 1;
    g_dw.files_done = 0;
    dwarf_file_begin(first_source);
}

void dwarf_file_begin(const char *source) {
    KeepPrevious keep;
    g_dw.k = 0;
    g_dw.n = 0;
    g_dw.fn_open = false;
    g_dw.open_fn.clear();
    gen_stmt_word(".text");
    g_dw.text_base = here();
    define_label_stmt("__dbg_LHI0", false);
    gen_stmt_word(".previous");

    gen_stmt_name(".section", ".debug");
    g_dw.debug_sect = cur_section;
    g_dw.cu_start = here();
    gen_stmt_num(".word", g_dw.cu_end - g_dw.cu_start);
    half(0x0011);
    half(0x0012);
    word_name("__dbg_LDE");
    half(0x0111);
    word_name("__dbg_LHI0");
    half(0x0121);
    word_name("__dbg_LTE");
    half(0x0038);
    gen_stmt_string(".strz", g_dw.prev_pass_name.empty() ? std::string(source) : g_dw.prev_pass_name);
    half(0x01B8);
    const char *cwd = gen_getcwd();
    gen_stmt_string(".strz", cwd ? cwd : "");
    half(0x0106);
    word_name("__dbg_LLB");
    g_dw.cu_end = here();
    gen_stmt_word(".previous");

    gen_stmt_name(".section", ".line");
    g_dw.line_sect = cur_section;
    g_dw.line_start = here();
    define_label_stmt("__dbg_LLB", false);
    gen_stmt_num(".word", g_dw.line_end - g_dw.line_start);
    word_name("__dbg_LHI0");
    gen_stmt_word(".previous");
}

void dwarf_proc_end() {
    if (!dwarf_on() || !g_dw.fn_open)
        return;
    // A function's end is a .text address, whatever section is current when
    // it is closed (.efunc after a switch, or the end of the file).
    if (cur_section != 0) {
        KeepPrevious keep;
        gen_stmt_word(".text");
        define_label_stmt(numbered("__dbg_LHI", g_dw.k), false);
        gen_stmt_word(".previous");
    } else {
        define_label_stmt(numbered("__dbg_LHI", g_dw.k), false);
    }
    g_dw.fn_open = false;
}

void dwarf_proc_begin(const char *name, int32_t line) {
    if (!dwarf_on() || !sect_is_text(cur_section))
        return;
    if (cur_section != 0) {
        if (!g_dw.warned) {
            g_dw.warned = true;
            diag_warning("ELF/DWARF debugging in assembler not supported for renamed .text "
                         "sections; skipping function debug output");
        }
        return;
    }
    KeepPrevious keep;
    dwarf_proc_end();
    g_dw.k++;
    g_dw.n++;
    std::string fn = name ? name : numbered("__dbg_fn", g_dw.k);
    if (!name)
        define_label_stmt(fn, false);
    entry_begin(0x0006);
    half(0x0012);
    word_name(numbered("__dbg_LD", g_dw.n + 1));
    half(0x0038);
    strz(fn);
    half(0x0111);
    word_name(numbered("__dbg_LHI", g_dw.k - 1));
    half(0x0121);
    word_name(numbered("__dbg_LHI", g_dw.k));
    entry_end();

    gen_stmt_name(".section", ".line");
    gen_stmt_num(".word", uint32_t(line));
    no_column();
    gen_stmt_diff(".word", numbered("__dbg_LHI", g_dw.k - 1), "__dbg_LHI0");
    gen_stmt_word(".previous");
    g_dw.open_fn = fn;
    g_dw.fn_open = true;
}

void dwarf_label(const char *name) {
    if (!dwarf_on() || gen_hasprefix(name, "__dbg_"))
        return;
    KeepPrevious keep;
    g_dw.n++;
    entry_begin(0x000A);
    half(0x0111);
    word_name(name);
    half(0x0038);
    strz(name);
    half(0x0012);
    word_name(numbered("__dbg_LD", g_dw.n + 1));
    entry_end();
}

void dwarf_line(int32_t line, uint32_t location) {
    if (!dwarf_on() || !sect_is_text(cur_section))
        return;
    KeepPrevious keep;
    if (!g_dw.fn_open)
        dwarf_proc_begin(nullptr, line);
    if (!dwarf_on())
        return;
    // A line entry is plain data of .line: the line, no column (255, 255)
    // and the offset from the start of .text, written there directly (one
    // follows every statement that produced bytes).
    struct Back {
        int saved = cur_section;
        ~Back() { cur_section = saved; }
    } back;
    cur_section = g_dw.line_sect;
    uint8_t entry[10];
    put_value_bytes(entry, int32_t(line), 4);
    entry[4] = 255;
    entry[5] = 255;
    put_value_bytes(entry + 6, int32_t(location - g_dw.text_base), 4);
    put_direct(entry, 10);
}

void dwarf_file_end() {
    if (!dwarf_on())
        return;
    KeepPrevious keep;
    dwarf_proc_end();
    // Several sources make one compile unit (it began once, before the
    // first): its end labels and line-table end follow the last source only.
    if (++g_dw.files_done < sources.size())
        return;
    gen_stmt_name(".section", ".debug");
    if (g_dw.n > 0) {
        define_label_stmt(numbered("__dbg_LD", g_dw.n + 1), false);
        gen_stmt_num(".word", 4);
    }
    define_label_stmt("__dbg_LDE", false);
    gen_stmt_word(".previous");
    gen_stmt_word(".text");
    define_label_stmt("__dbg_LTE", false);
    uint32_t text_end = here();
    gen_stmt_word(".previous");
    gen_stmt_name(".section", ".line");
    gen_stmt_num(".word", 0);
    no_column();
    gen_stmt_num(".word", text_end - g_dw.text_base);
    g_dw.line_end = here();
    gen_stmt_word(".previous");
    if (main_source_name)
        g_dw.prev_pass_name = main_source_name;
}

} // namespace asycp
