// The symbol file side (-dbg): the tables of the ".dbg" file, filled in
// pass 2 from the labels, procedures and code lines of each source file,
// and the begin-of-file and end-of-file labels that tie the file to the
// object (defined in every pass).
#include <cstring>
#include <string>
#include <vector>

#include "asycp.h"
#include "dbg/dbgfile.h"
#include "dbg/dbg_host.h"
#include "dbg/libst.h"
#include "debuginfo.h"
#include "genstmt.h"

namespace asycp {

// Collects the symbols, strings, procedures and line entries of a source file in g_tab during pass
// 2 and writes them out when the file ends. dbg_file_begin has to come first, because it makes the
// entries with index 0 that later code relies on. A label goes to dbg_label_add, and a global one
// in a text section then goes to dbg_proc_begin, which turns the fresh label symbol into a
// procedure. The begin and end labels are defined whatever the pass, so their code stands before
// or outside the tests for pass 2. While dbgLabelGuard is above zero, a label opens no procedure.
int dbgLabelGuard = 0;

namespace {

dbg_tables g_tab;
// Offsets into the string pool, by byte sum modulo 512: "ab" and "ba" both sum to 195 and share a
// bucket. Offsets stay good when the pool grows and moves, which pointers would not.
std::vector<std::vector<uint32_t>> g_chains(512);
char *g_bof_label = nullptr;
int g_bof_section = 0;
int32_t g_last_line = -1;
// Index of the file's own symbol, kept so that dbg_file_end can link it with its end symbol.
int32_t g_file_sym = 0;
bool g_defining_eof = false;

// A counter and not a flag, so holds can nest. The destructor also releases the hold when
// define_label_stmt throws.
struct Guard {
    Guard() { dbgLabelGuard++; }
    ~Guard() { dbgLabelGuard--; }
};

enum : uint32_t { ST_NIL = 0, ST_LABEL = 5, ST_PROC = 6, ST_END = 8, ST_FILE = 11 };
enum : uint32_t { SC_NIL = 0, SC_TEXT = 1 };

uint32_t here() { return sect_st[size_t(cur_section)].location; }

std::string object_base() {
    const std::string &named = opt.dbg_name.empty() ? object_name : opt.dbg_name;
    char *b = gen_replace_ext(named.c_str(), nullptr);
    std::string r = b ? b : "";
    gen_free(b);
    return r;
}

// Grows a table, reporting a failure like the allocation hook would.
template <class T> void push(std::vector<T> &v, const T &item) {
    try {
        // Capacity goes 64, 128, 256 and so on, reserved before the item is added.
        if (v.size() == v.capacity())
            v.reserve(v.capacity() ? v.capacity() * 2 : 64);
        v.push_back(item);
    } catch (const std::bad_alloc &) {
        // A full table of 64 four-byte words reports 512 bytes here. panic throws, so a caller
        // never goes on with the item missing.
        panic(strprintf("Out of memory allocating %d bytes", int32_t((v.capacity() * 2) * sizeof(T))).c_str());
    }
}

// Returns the offset of the text in the pool, adding it with its terminator if it is new; equal
// names normally share one offset, which dbg_proc_begin uses to compare names cheaply.
uint32_t dbg_string_add(const char *text) {
    uint32_t sum = 0;
    for (const char *p = text; *p; p++)
        sum += static_cast<unsigned char>(*p);
    std::vector<uint32_t> &chain = g_chains[sum % 512];
    // Offset 0 never matches, so a text equal to the pool's first one gets an entry of its own.
    for (uint32_t off : chain)
        if (off != 0 && std::strcmp(&g_tab.pool[off], text) == 0)
            return off;
    uint32_t off = uint32_t(g_tab.pool.size());
    size_t n = std::strlen(text) + 1;
    // The spare 16384 bytes keep a run of short names from moving the pool each time.
    if (g_tab.pool.capacity() < g_tab.pool.size() + n)
        g_tab.pool.reserve(g_tab.pool.size() + n + 16384);
    g_tab.pool.insert(g_tab.pool.end(), text, text + n);
    chain.push_back(off);
    return off;
}

int32_t dbg_sym_add(uint32_t iss, int32_t value, uint32_t st, uint32_t sc, int32_t index) {
    push(g_tab.syms, dbg_symr{iss, value, dbg_sym_type(st, sc), index});
    return int32_t(g_tab.syms.size() - 1);
}

int32_t dbg_aux_add(uint32_t word) {
    push(g_tab.aux, word);
    return int32_t(g_tab.aux.size() - 1);
}

// Language Assembly, basic type "Int", the qualifier in bits 17-19.
void dbg_type_add(uint32_t qualifier) { dbg_aux_add(7u << 3 | 6u << 6 | (qualifier & 7u) << 17); }

// Makes the begin label at the first label or procedure in a text section, then does nothing until
// dbg_reset_bof forgets it.
void bof_step() {
    // The end-of-file label passes through the label handler too; it does
    // not make a begin-of-file label at the end of a file without one.
    if (g_bof_label || g_defining_eof || !sect_is_text(cur_section))
        return;
    g_bof_section = cur_section;
    // Set before the label is defined: the definition comes back through the label handler to this
    // function, which must then find the label and return.
    g_bof_label = dbg_file_label('b', object_base().c_str(), gen_getcwd());
    // Held so that the label does not open a procedure of its own.
    Guard g;
    define_label_stmt(g_bof_label, true);
}

const char *source_name() {
    if (!opt.source_name.empty())
        return opt.source_name.c_str();
    return msg_file ? msg_file : "";
}

} // namespace

void dbg_reset_bof() {
    dbg_free(g_bof_label);
    g_bof_label = nullptr;
}

void dbg_file_begin() {
    if (pass != 2)
        return;
    g_tab.fdr = dbg_fdr{};
    dbg_string_add("");
    // Takes index 0, so that a 0 in word 0 of the descriptor can mean that no label has been seen
    // yet.
    dbg_sym_add(0, -1, ST_NIL, SC_NIL, 0);
    int32_t *w = g_tab.fdr.word;
    w[4] = 1;
    w[12] = -1;
    w[9] = int32_t(dbg_string_add(source_name()));
    w[10] = int32_t(dbg_string_add(gen_basename(msg_file ? msg_file : "")));
    g_file_sym = dbg_sym_add(uint32_t(w[9]), 0, ST_FILE, SC_TEXT, 0);
    dbg_aux_add(0);
    dbg_type_add(0);
}

void dbg_label_add(const char *name) {
    Guard g;
    // Stands before the pass test because the begin label has to be defined in every pass.
    bof_step();
    if (pass != 2 || !sect_is_text(cur_section))
        return;
    int32_t i = dbg_sym_add(dbg_string_add(name), int32_t(here()), ST_LABEL, SC_TEXT, 0);
    if (g_tab.fdr.word[0] == 0)
        g_tab.fdr.word[0] = i;
}

// Closes the newest procedure by linking three entries. With the procedure at symbol 3 and its end
// symbol at 7, the end symbol's index is 3, a new auxiliary word holds 8, and symbol 3's index is
// the place of that word.
void dbg_proc_end() {
    if (pass != 2 || !sect_is_text(cur_section) || g_tab.pdrs.empty())
        return;
    dbg_pdr &p = g_tab.pdrs.back();
    // The line range is half open: 10 entries before the procedure and 4 inside give 10 and 14.
    p.ilineEnd = int32_t(g_tab.lines.size());
    int32_t end = dbg_sym_add(0, int32_t(here()), ST_END, SC_TEXT, p.isymBegin);
    g_tab.pdrs.back().isymEnd = end;
    int32_t aux = dbg_aux_add(uint32_t(end + 1));
    g_tab.syms[size_t(g_tab.pdrs.back().isymBegin)].index = aux;
    dbg_type_add(2);
}

void dbg_proc_begin(const char *name, int mode, int32_t) {
    if (dbgLabelGuard > 0)
        return;
    bof_step();
    if (pass != 2 || !sect_is_text(cur_section))
        return;
    const char *recorded = (opt.cg_underscore && name[0] == '_') ? name + 1 : name;
    uint32_t iss = dbg_string_add(recorded);
    // Closing the previous procedure puts its end symbol after a label just added for this name,
    // which is why the label may be second to last below.
    dbg_proc_end();
    push(g_tab.pfrs, dbg_pfr{iss, 0});
    // A label of the same name just before becomes the procedure.
    if (!g_tab.syms.empty()) {
        const dbg_symr &last = g_tab.syms.back();
        // The label was stored with its underscore, so for "_foo" recorded as "foo" the text one
        // byte further on is compared. The bound keeps that read inside the pool.
        bool same = last.iss == iss ||
                    (last.iss + 1 < g_tab.pool.size() && std::strcmp(&g_tab.pool[last.iss + 1], recorded) == 0);
        if (same) {
            g_tab.syms.pop_back();
        } else if (dbg_sym_st(last) == ST_END && g_tab.syms.size() >= 2 && !g_tab.pdrs.empty() &&
                   std::strcmp(&g_tab.pool[g_tab.syms[g_tab.syms.size() - 2].iss], name) == 0) {
            // Takes the label out from under the end symbol of the closed procedure. With the
            // label at 7 and the end at 8, the end moves to 7, so isymEnd drops from 8 to 7 and
            // the auxiliary word from 9 to 8.
            dbg_pdr &closed = g_tab.pdrs.back();
            int32_t aux_index = g_tab.syms[size_t(closed.isymBegin)].index;
            if (aux_index >= 0 && size_t(aux_index) < g_tab.aux.size())
                g_tab.aux[size_t(aux_index)]--;
            closed.isymEnd--;
            g_tab.syms[g_tab.syms.size() - 2] = last;
            g_tab.syms.pop_back();
        }
    }
    dbg_pdr p{};
    // Read before the symbol is added, so it equals the index that dbg_sym_add returns next.
    p.isymBegin = int32_t(g_tab.syms.size());
    p.isymBegin2 = dbg_sym_add(iss, int32_t(here()), ST_PROC, SC_TEXT, 0);
    p.ilineBegin = int32_t(g_tab.lines.size());
    p.mode = uint32_t(mode) & 0xFFFFu;
    p.zero = 0;
    p.last = -1;
    push(g_tab.pdrs, p);
}

void dbg_line_add(int32_t line, uint32_t address) {
    // A repeated line number adds nothing, so a source line with several instructions keeps its
    // first address.
    if (pass != 2 || !sect_is_text(cur_section) || line == g_last_line)
        return;
    g_last_line = line;
    // Inside a procedure, addresses are stored relative to its start: 0x118 in a procedure at
    // 0x100 becomes 0x18.
    int32_t base = g_tab.pdrs.empty() ? g_tab.syms.empty() ? -1 : g_tab.syms[0].value
                                      : g_tab.syms[size_t(g_tab.pdrs.back().isymBegin)].value;
    push(g_tab.lines, dbg_liner{line, int32_t(address - uint32_t(base))});
}

void dbg_file_end() {
    int saved = cur_section;
    // A file may end in a data section; the end label then goes to the section that holds the
    // begin label.
    if (!sect_is_text(cur_section))
        cur_section = g_bof_section;
    {
        Guard g;
        char *eof = dbg_file_label('e', object_base().c_str(), gen_getcwd());
        g_defining_eof = true;
        try {
            define_label_stmt(eof, true);
        } catch (...) {
            // The flag, the name and the section are put back before the exception goes on, or
            // later labels would make no begin label.
            g_defining_eof = false;
            dbg_free(eof);
            cur_section = saved;
            throw;
        }
        g_defining_eof = false;
        dbg_free(eof);
    }
    if (pass == 2) {
        int32_t *w = g_tab.fdr.word;
        // Taken before the closing symbols are added, so it is the index of the first of them.
        w[1] = int32_t(g_tab.syms.size());
        dbg_proc_end();
        int32_t end = dbg_sym_add(0, int32_t(here()), ST_END, SC_TEXT, g_file_sym);
        g_tab.syms[size_t(g_file_sym)].index = end + 1;
        // Counted only after the last symbol and auxiliary word are in; an earlier count would
        // leave them out of the header.
        uint32_t nproc = uint32_t(g_tab.pdrs.size()), nsym = uint32_t(g_tab.syms.size());
        uint32_t naux = uint32_t(g_tab.aux.size()), nline = uint32_t(g_tab.lines.size());
        w[3] = int32_t(nproc);
        w[5] = int32_t(nsym);
        w[7] = int32_t(naux);
        w[8] = int32_t(nline);
        dbg_hdr &h = g_tab.hdr;
        h.ipdMax = nproc;
        h.isymMax = nsym;
        h.iauxMax = naux;
        h.ilineMax = nline;
        h.magic = 1;
        h.vstamp = uint16_t(0x108 << 7);
        h.secMax = 0;
        h.fBigEndian = opt.big_endian ? 1 : 0;
        h.fExclIncl = 0;
        h.ifdMax = 1;
        h.issMax = uint32_t(g_tab.pool.size());
        h.isymGl = h.isymGlMax = nsym;
        h.fDbg = 1;
        h.revision = 10;
        const std::string &named = opt.dbg_name.empty() ? object_name : opt.dbg_name;
        char *file = gen_replace_ext(named.c_str(), "dbg");
        // A symbol file that cannot be written fails the run like any
        // other output.
        if (!dbg_write_file(nullptr, file, &g_tab)) {
            gen_syserror("Error writing %s", file);
            error_count++;
        }
        gen_free(file);
    }
    cur_section = saved;
}

} // namespace asycp
