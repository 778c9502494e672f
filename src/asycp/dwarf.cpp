// DWARF version 1 line and function information of plain -g: a .debug
// section with the compile unit, one entry per function and per label, and
// a .line section with the line table of .text.  The pieces made once per
// file are ordinary statements run through the statement processor, so
// sizes, addresses and relocations follow the passes like source
// statements.  The entries of labels and functions and the rows of the line
// table, one per label or statement, are written directly with the same
// bytes, relocations and label values.
#include <charconv>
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
    // The records of __dbg_LD%d and __dbg_LE%d by number, kept from the
    // look-up that first named each (labels_entered()).
    std::vector<SymEntry *> ld, le;
    // Otherwise the .debug location of each __dbg_LD%d by number, as last
    // defined: a sibling refers to the next entry with the value of the
    // previous pass, as a label would give it.
    std::vector<uint32_t> ld_at;
    SymEntry *word_dir = nullptr;  // the directive ".word", shown in messages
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

void strz(const char *text) {
    put_direct(reinterpret_cast<const uint8_t *>(text), int(std::strlen(text)) + 1);
}
void word_name(const std::string &name) { gen_stmt_name(".word", name); }
void no_column() { gen_stmt_num2(".byte", 255, 255); }

// Generated switches leave the source's idea of the previous section as it
// was.
struct KeepPrevious {
    int saved = prev_section;
    ~KeepPrevious() { prev_section = saved; }
};

// ---- Entries written directly ----
// Each step below does what its generated statement would: the same label
// values, bytes and relocations.  The labels __dbg_LD%d and __dbg_LE%d of
// the entries, two per label of the source, are made in the symbol table
// only where something can see them: a symbol listing lists them (with the
// lines that named them) and the look-up trace shows them.  Then each is
// looked up by name once, where it is first named, and kept by number, and
// later mentions and passes reuse the record.  Otherwise the entries keep
// their .debug locations by number and write the same words without the
// records, the larger part of the memory and time of -g.  Names that begin
// with "__dbg_" belong to the debug information: a source that names one of
// these labels itself finds it only in the first way.
bool labels_entered() { return opt.sym_list != 0 || trace_on('n'); }

// __dbg_LD%d or __dbg_LE%d (n) named where a statement would look it up
// under `mask`.  The look-up trace shows every mention.
SymEntry *numbered_sym(std::vector<SymEntry *> &kept, const char *prefix, int32_t n, uint32_t mask) {
    size_t i = size_t(n);
    if (i < kept.size() && kept[i] && !trace_on('n')) {
        sym_xref_add(kept[i]);
        return kept[i];
    }
    char name[32];
    size_t len = std::strlen(prefix);
    std::memcpy(name, prefix, len);
    len = size_t(std::to_chars(name + len, name + sizeof name, n).ptr - name);
    name[len] = '\0';
    SymEntry *s = sym_lookup(name, len, mask);
    if (!s)
        panic("debug label not made");
    if (i >= kept.size())
        kept.resize(i + 1, nullptr);
    kept[i] = s;
    return s;
}

SymEntry *entry_label(int32_t n, uint32_t mask) { return numbered_sym(g_dw.ld, "__dbg_LD", n, mask); }
SymEntry *end_label(int32_t n, uint32_t mask) { return numbered_sym(g_dw.le, "__dbg_LE", n, mask); }

// The label statement "s:" at the current location.
void define_at_here(SymEntry *s) {
    GenScope scope;
    Token toks[3] = {{TOK_SYM, {}}, {TOK_COLON, {}}, {TOK_END, {}}};
    toks[0].v.sym = s;
    cur_tokens = toks;
    dot_at_statement();
    define_label(s, toks);
}

// A 4-byte item of value e laid down as the data directive lays it down: a
// relocation where the value needs one (`at` for messages).
void word_value(const ExprValue &e, const Token *at) {
    int ty = e.type;
    if (!(ty == T_CONST || is_section_type(ty) || ty == T_UNDEF))
        diag_at_token("wrong type", at);
    uint32_t stored = ty == T_CONST ? e.w0 : 0;
    if (e.rel != R_ABS && pass == 1 && ty == T_UNDEF)
        add_relocation(0, e, 4, 6);
    else if (e.rel != R_ABS && add_relocation(0, e, 4, e.auxreloc == TOK_PAGE ? 266 : 6) && opt.rel)
        stored = e.w0;
    uint8_t bytes[4];
    put_value_bytes(bytes, int32_t(stored), 4);
    put_direct(bytes, 4);
}

// The statement ".word a" or ".word a - b" (b not null).
void word_of(SymEntry *a, SymEntry *b = nullptr) {
    GenScope scope;
    Token toks[5] = {{TOK_SYM, {}}, {TOK_SYM, {}}, {TOK_END, {}}, {TOK_END, {}}, {TOK_END, {}}};
    toks[0].v.sym = g_dw.word_dir;
    toks[1].v.sym = a;
    if (b) {
        toks[2].code = TOK_MINUS;
        toks[3].code = TOK_SYM;
        toks[3].v.sym = b;
    }
    cur_tokens = toks;
    dot_at_statement();
    const Token *t = toks + 1;
    ExprValue e = expr_parse(t);
    word_value(e, t);
}

// A word of a number, as a statement would lay it down.
void word_const(uint32_t v) {
    GenScope scope;
    uint8_t b[4];
    put_value_bytes(b, int32_t(v), 4);
    put_direct(b, 4);
}

// "__dbg_LD%d:" (n) at the current location of .debug, or its location kept.
void define_entry_label(int32_t n) {
    if (labels_entered()) {
        define_at_here(entry_label(n, KM_LABEL));
        return;
    }
    size_t i = size_t(n);
    if (i >= g_dw.ld_at.size())
        g_dw.ld_at.resize(i + 1);
    g_dw.ld_at[i] = here();
}

// The start of entry n in .debug: its label, its length (that of the
// entry's attributes, `size` bytes, and of its length and tag) and its tag.
// An entry goes into .debug and comes back to the section it left, as a
// ".section .debug" and ".previous" pair would, without their statements.
void entry_begin(uint32_t tag, uint32_t size) {
    g_dw.entry_from = cur_section;
    cur_section = g_dw.debug_sect;
    define_entry_label(g_dw.n);
    if (labels_entered()) {
        SymEntry *le = end_label(g_dw.n, KM_VALUE);
        word_of(le, entry_label(g_dw.n, KM_VALUE));
    } else {
        // Once both labels are defined the length is a number; in the first
        // sub-pass its word only takes its 4 bytes.
        word_const(4 + 2 + size);
    }
    half(tag);
}

// The sibling: the next entry, __dbg_LD%d (n + 1), not defined yet in this
// pass.
void sibling_word() {
    int32_t next = g_dw.n + 1;
    bool known = size_t(next) < g_dw.ld_at.size();
    if (labels_entered() || (pass == 2 && !known)) {
        // In pass 2 an entry that the last sub-pass did not make is named
        // as the statement would, and reported undefined.
        word_of(entry_label(next, KM_VALUE));
        return;
    }
    GenScope scope;
    ExprValue v = blank_value;  // a label not defined yet
    if (known) {
        v = ExprValue{};
        v.type = T_TEXT;
        v.w0 = g_dw.ld_at[size_t(next)];
        v.sect = v.rsect = g_dw.debug_sect;
        v.rel = R_SECT;
        v.flags = F_V1D;
    }
    word_value(v, nullptr);
}

void entry_end() {
    if (labels_entered())
        define_at_here(end_label(g_dw.n, KM_LABEL));
    cur_section = g_dw.entry_from;
}

// .word of a name looked up as the statement would.
void word_named(const std::string &name) {
    SymEntry *s = sym_lookup(name.c_str(), name.size(), KM_VALUE);
    if (!s)
        panic("debug label not made");
    word_of(s);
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
    if (!g_dw.word_dir)
        g_dw.word_dir = sym_find(".word", KM_OP);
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
    // Attributes: sibling, name, low and high address.
    entry_begin(0x0006, 6 + 2 + uint32_t(fn.size()) + 1 + 6 + 6);
    half(0x0012);
    sibling_word();
    half(0x0038);
    strz(fn.c_str());
    half(0x0111);
    word_named(numbered("__dbg_LHI", g_dw.k - 1));
    half(0x0121);
    word_named(numbered("__dbg_LHI", g_dw.k));
    entry_end();

    gen_stmt_name(".section", ".line");
    gen_stmt_num(".word", uint32_t(line));
    no_column();
    gen_stmt_diff(".word", numbered("__dbg_LHI", g_dw.k - 1), "__dbg_LHI0");
    gen_stmt_word(".previous");
    g_dw.open_fn = fn;
    g_dw.fn_open = true;
}

void dwarf_label(SymEntry *label) {
    if (!dwarf_on() || gen_hasprefix(label->name, "__dbg_"))
        return;
    KeepPrevious keep;
    g_dw.n++;
    // Attributes: low address, name, sibling.
    entry_begin(0x000A, 6 + 2 + uint32_t(std::strlen(label->name)) + 1 + 6);
    half(0x0111);
    // The statement ".word name" would find the label just defined: the
    // newest record of the name of a value kind.
    sym_xref_add(label);
    word_of(label);
    half(0x0038);
    strz(label->name);
    half(0x0012);
    sibling_word();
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
        define_entry_label(g_dw.n + 1);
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
