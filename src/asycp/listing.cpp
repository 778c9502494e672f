// The listing: which statements are listed, page headers and breaks, the
// first-page block, the table of contents of .sbttl, the listing
// directives, the line of each statement, and the symbol table at the end.
#include <algorithm>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

#include "debuginfo.h"
#include "listing.h"
#include "outputs.h"

namespace asycp {

// Decides which statements are listed and prints them to stdout with page headings, a table of
// contents and a symbol table. list_pass_start resets the switches for a pass; list_decide then
// fixes, per statement, whether it is shown and what line number and text it carries, and
// list_line prints it with its bytes and location. The listing and title directives change the
// shared level, flags and headings in between. Page breaks hang on one line counter, g_page_lines:
// list_page_check starts a page once it is high enough, so other code forces a break by raising
// it.
bool list_this_stmt = false;
// Cleared by list_decide for each statement. When set, list_line leaves the byte columns blank and
// still prints the location column.
bool list_assignment = false;
// Text waiting to be printed below the current line; list_line writes it and empties the buffer.
// list_message_buf works the same way and comes after it.
std::string list_marker_buf;
std::string list_message_buf;

namespace {

// Listing is on while this is above zero. The directives set it to 1 or 0 and do not count, so one
// .list undoes several turn-offs.
int32_t g_level = 1;
// A set bit allows one class of lines, such as 0x40 for included files. Bit 0x400 selects the full
// page headings with dates and host details.
uint32_t g_flags = 0xFFFFFFFFu;
// Good for one line: list_line consumes it, and list_decide clears what is left for the next
// statement.
bool g_skip_line = false;

// The statement being listed as it was read: an .include switches the file
// before its own line is written.
int32_t g_stmt_line = 0;
bool g_stmt_included = false;
const char *g_stmt_text = nullptr;

uint16_t g_page = 0;
// Lines used on the current page, headings included. It is the sole measure for page breaks, so
// code that prints a row adds to it.
int64_t g_page_lines = 0;
std::string g_title, g_subtitle;
std::string g_run_date;
bool g_run_date_made = false;
bool g_command_printed = false;
// The result of the last list_file_info call, kept so that the file is not queried again for each
// page.
std::string g_info_file, g_shown_name, g_file_date;
bool g_info_set = false;

// A subtitle found in pass 1. list_title looks it up in pass 2 by file and by the unshifted
// line_no, without line_offset.
struct TocEntry {
    int32_t line;
    std::string file;
    std::string text;
};
std::vector<TocEntry> g_toc;
bool g_toc_started = false;


// Above page_length - 6 for usual page lengths, so the next list_page_check starts a new page.
constexpr int64_t kForcePage = 10000;

// The names are cut out of one string by offset: weekday 2 starts at character 6, "Tue". Returns
// an empty text if the time cannot be converted.
std::string date_text(time_t t) {
    struct tm tm_buf;
    struct tm *tm = localtime_r(&t, &tm_buf);
    if (!tm)
        return "";
    char buf[64];
    // The 24-character form: weekday, month, day, time and year.
    std::snprintf(buf, sizeof buf, "%.3s %.3s%3d %.2d:%.2d:%.2d %d",
                  &"SunMonTueWedThuFriSat"[3 * (tm->tm_wday % 7)],
                  &"JanFebMarAprMayJunJulAugSepOctNovDec"[3 * (tm->tm_mon % 12)], tm->tm_mday,
                  tm->tm_hour, tm->tm_min, tm->tm_sec, 1900 + tm->tm_year);
    return buf;
}

void out(const char *text) { std::fputs(text, stdout); }

void trim_right(std::string &s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
}

void first_page_block(const char *file) {
    // Done at most once per run. Rows are filled up to column 80, and later rows are indented by
    // 16 to stand under the first word.
    if ((g_flags & 0x400) && !g_command_printed) {
        g_command_printed = true;
        size_t col = 0;
        bool any = false;
        size_t i = 0;
        const std::string &cl = command_line_text;
        while (i < cl.size()) {
            size_t e = cl.find(' ', i);
            if (e == std::string::npos)
                e = cl.size();
            std::string word = cl.substr(i, e - i);
            i = e + 1;
            if (!any) {
                std::printf("Command Line:   %s", word.c_str());
                // col counts the characters already in the row; the label takes 16 of them.
                col = word.size() + 16;
                any = true;
            } else if (col + word.size() <= 80) {
                std::printf(" %s", word.c_str());
                col += word.size() + 1;
            } else {
                std::printf("\n                %s", word.c_str());
                col = word.size() + 16;
                g_page_lines++;
            }
        }
        if (any)
            out("\n");
    }
    g_page_lines++;
    // The extra line appears when the file being listed differs from the first source given.
    if (!sources.empty() && sources.front() != file) {
        std::printf("Original File:  %s\n", file);
        g_page_lines++;
    }
    for (const std::string &s : sources) {
        std::printf("Source File:    %s\n", s.c_str());
        g_page_lines++;
    }
    // The lines below depend on the host, the directory or the version stamps, and belong to the
    // full heading.
    if (!(g_flags & 0x400))
        return;
    const char *cwd = gen_getcwd();
    std::printf("Directory:      %s\n", cwd ? cwd : "");
    std::printf("Host OS:        %s\n", gen_host_os());
    std::printf("Version:        %s\n", version_string.c_str());
    g_page_lines += 3;
    if (const char *product = vstamp_product(3)) {
        std::string p = product;
        trim_right(p);
        std::printf("Release:        %s\n", p.c_str());
        g_page_lines++;
    }
    if (const char *customer = vstamp_customer(3)) {
        std::string c = customer;
        trim_right(c);
        std::printf("Custom Stamp:   %s\n", c.c_str());
        g_page_lines++;
    }
    if (int64_t r = vstamp_date(0)) {
        std::printf("Revision Date:  %s\n", date_text(time_t(r)).c_str());
        g_page_lines++;
    }
    if (int64_t r = vstamp_date(6)) {
        std::printf("Release Date:   %s\n", date_text(time_t(r)).c_str());
        g_page_lines++;
    }
}

// A null result means that the type is not listed. list_symbols filters on it, so the names it
// prints later are not null.
const char *xref_type_name(int type) {
    switch (type) {
    case T_CONST: return "const";
    case T_FLOAT: return "float";
    case T_TEXT: return "text";
    case T_DATA: return "data";
    case T_BSS: return "bss";
    case T_MACRO: return "macro";
    default: return nullptr;
    }
}

} // namespace

bool listing_requested() { return opt.listing; }

// The first bytes that the statement being listed writes into its own
// section.
std::vector<uint8_t> list_capture;
bool list_capturing = false;
int list_capture_section = -1;

// Runs before a pass so that switches changed in the previous one do not carry over.
void list_pass_start() {
    g_level = 1;
    g_flags = opt.list_defaults;
}

// Enough to start a new page for page lengths up to 105, since the test is 100 > page_length - 6.
void list_pass2_page() { g_page_lines = 100; }

// Can turn listing off but not on, so the order of several calls for one statement does not
// matter.
void list_narrow(uint32_t flag) {
    if (!(g_flags & flag))
        list_this_stmt = false;
}

// Starts from the global switch, then each context the line is in may veto it. A macro line inside
// an included file needs both 0x4 and 0x40. st may be null; the line then counts as a non-macro
// one.
void list_decide(const Stmt *st) {
    g_skip_line = false;
    g_stmt_line = line_no + line_offset;
    g_stmt_included = incl_active();
    // Keeps a pointer and not a copy, so the line's text must stay alive until list_line has
    // printed it.
    g_stmt_text = lex_line_start;
    list_assignment = false;
    list_this_stmt = opt.listing && g_level > 0;
    if (macrodef)
        list_narrow(0x100);
    if (incl_active())
        list_narrow(0x40);
    if (msl > 0)
        list_narrow(st && st->macro ? 0x4 : 0x2);
    if (cond.skip_depth)
        list_narrow(0x1);
}

void list_file_info(const char *file) {
    // A null name is treated as empty. g_info_set tells a stored empty name from the state before
    // the first call.
    if (g_info_set && g_info_file == (file ? file : ""))
        return;
    g_info_set = true;
    g_info_file = file ? file : "";
    g_shown_name = gen_basename(g_info_file.c_str());
    g_file_date.clear();
    struct stat st;
    if ((g_flags & 0x400) && gen_stat(g_info_file.c_str(), &st) == 0)
        g_file_date = date_text(st.st_mtime);
}

void list_page_check(const char *file) {
    // Six lines are held back: with page_length 66 a page starts once more than 60 are used. A
    // length of zero or less turns paging off, and with it the headings and the first-page block.
    if (!list_this_stmt || opt.page_length <= 0 || g_page_lines <= int64_t(opt.page_length) - 6)
        return;
    // Taken once, so all pages show the same run time.
    if (!g_run_date_made) {
        g_run_date_made = true;
        if (g_flags & 0x400)
            g_run_date = date_text(std::time(nullptr));
    }
    list_file_info(file);
    // The name chosen by option replaces that of the main source alone; other files keep their
    // own.
    if (!opt.listname.empty() && file && main_source_name && std::strcmp(file, main_source_name) == 0)
        g_shown_name = opt.listname;
    g_page++;
    // Widths and precisions are both given so that a long title is cut and does not shift the
    // columns. The counter restarts at the size of the heading, 3 or 1, which list_title relies on
    // to recognize a fresh page.
    if (g_flags & 0x400) {
        out("\f\n");
        std::printf("%-35.35s%-25.25s          Page %d\n", g_title.c_str(), g_run_date.c_str(), g_page);
        std::printf("%-35.34s%-25.25s  %14s\n", g_subtitle.c_str(), g_file_date.c_str(),
                    g_shown_name.c_str());
        g_page_lines = 3;
    } else {
        g_page_lines = 1;
    }
    if (g_page == 1)
        first_page_block(file ? file : "");
}

// The blank goes on the side that faces the bytes: after the location in big-endian listings,
// before it in little-endian ones. With count 0, eight blanks keep the columns aligned.
void list_location(int32_t count) {
    if (!opt.big_endian)
        out(" ");
    if (count != 0)
        std::printf("%08x", sect_st[size_t(cur_section)].location);
    else
        out("        ");
    if (opt.big_endian)
        out(" ");
}

// `have` is how many bytes the buffer holds: a reservation in a no-bits
// section (or any statement that advances the location without writing)
// holds fewer than its size n, and the bytes it did not write show blank.
void list_line(const uint8_t *b, int32_t n, int32_t have) {
    // Tested before the page check, so a suppressed line neither uses up room nor starts a page.
    if (g_skip_line) {
        g_skip_line = false;
        return;
    }
    list_page_check(main_source_name);
    g_page_lines++;
    bool bss = cur_section == 2;
    uint32_t loc = sect_st[size_t(cur_section)].location;
    if (list_assignment) {
        if (opt.big_endian)
            list_location(n);
        // Sixteen blanks, the width of eight bytes at two digits each.
        out("                ");
        if (!opt.big_endian)
            list_location(n);
    } else {
        // A byte is shown if it lies within the statement and was really written; otherwise two
        // blanks hold its place.
        auto byte = [&](int i) {
            if (i < n && i < have && !bss)
                std::printf("%02x", b[i]);
            else
                out("  ");
        };
        if (opt.big_endian) {
            list_location(n);
            for (int i = 0; i < 8; i++)
                byte(i);
        } else {
            // Printed from the highest address down, so a little-endian value reads as a number:
            // the bytes 78 56 34 12 appear as 12345678 after eight blanks.
            for (int i = 7; i >= 0; i--)
                byte(i);
            list_location(n);
        }
    }
    std::printf(" %4d", g_stmt_line);
    if (g_stmt_included)
        out("*");
    std::printf("%s%s\n", "\t", g_stmt_text ? g_stmt_text : "");
    if (bss)
        return;
    if (!list_assignment && (g_flags & 0x8)) {
        // The first eight bytes are on the main line. A statement of 20 bytes adds rows at offsets
        // 8 and 16, the second half empty; nothing is shown from offset 256 on.
        for (int32_t off = 8; off < n && off < have && off < 256; off += 8) {
            auto byte = [&](int32_t i) {
                if (i < n && i < have && i < 256)
                    std::printf("%02x", b[i]);
                else
                    out("  ");
            };
            if (opt.big_endian) {
                std::printf("%08x ", loc + uint32_t(off));
                for (int32_t i = off; i < off + 8; i++)
                    byte(i);
            } else {
                for (int32_t i = off + 7; i >= off; i--)
                    byte(i);
                std::printf(" %08x", loc + uint32_t(off));
            }
            out("\n");
        }
    }
    if (!list_marker_buf.empty()) {
        std::printf("\t\t\t\t\t%s", list_marker_buf.c_str());
        g_page_lines++;
        list_marker_buf.clear();
    }
    if (!list_message_buf.empty()) {
        out(list_message_buf.c_str());
        g_page_lines++;
        list_message_buf.clear();
    }
}

namespace {

// Returns -1 for a token that is not a directive symbol; flag_of_directive turns that into 0,
// which list_control reports as a syntax error.
int directive_code(const Token *t) {
    if (t->code != TOK_SYM || t->v.sym->val.type != T_DIRECTIVE)
        return -1;
    return int(t->v.sym->val.w0);
}

uint32_t flag_of_directive(int code) {
    switch (code) {
    case 20: return 0x20;   // .list
    case 22: return 0x8;    // .over
    case 33: return 0x4;    // .macro
    case 38: return 0x2;    // .rept
    case 40: return 0x1;    // .if
    case 52: return 0x40;   // .include
    case 149: return 0x100; // .macrodef
    default: return 0;
    }
}

} // namespace

void list_control(int code, const Token *t) {
    // The directive's own line is judged by the flags in force before it changes them.
    list_narrow(0x20);
    // These two codes switch the same bit as naming .macro would, and take no operand.
    if (code == 36 || code == 37) {
        if (code == 36)
            g_flags |= 0x4;
        else
            g_flags &= ~0x4u;
        if (t->code != TOK_END)
            diag_eol(t);
        return;
    }
    if (t->code == TOK_END) {
        if (code == 20) {
            g_level = 1;
        } else if (code == 21) {
            g_level = 0;
            // list_decide has already accepted this line, so the skip flag is what keeps it out of
            // the pass 2 listing.
            if (pass == 2)
                g_skip_line = true;
        } else if (code == 53) {
            debug_off();
        }
        return;
    }
    // Each operand changes one bit: code 20 with directives 22 and 40 sets 0x8 and 0x1. The other
    // codes clear the bits. A comma must stand between operands.
    while (t->code != TOK_END) {
        uint32_t flag = flag_of_directive(directive_code(t));
        if (!flag)
            diag_at_token("syntax error", t);
        if (code == 20)
            g_flags |= flag;
        else
            g_flags &= ~flag;
        t++;
        if (t->code == TOK_COMMA) {
            t++;
            continue;
        }
        if (t->code != TOK_END)
            diag_eol(t);
    }
}

void list_title(int code, const Token *t) {
    // With this option the headings left by pass 1 stay in use.
    if (opt.titlefix && pass == 2)
        return;
    std::string text;
    if (t->code != TOK_END) {
        if (t->code != TOK_STRING)
            diag_at_token("syntax error", t);
        text.assign(t->v.str->text, t->v.str->len);
        if (t[1].code != TOK_END)
            diag_eol(t + 1);
    }
    bool is_title = code == 25;
    if (is_title) {
        g_title = text;
        if (pass == 2) {
            // A page that holds nothing but its heading is not thrown away; the next break uses
            // the new title.
            if (g_page_lines > ((g_flags & 0x400) ? 3 : 1))
                g_page_lines = kForcePage;
            // A subtitle on the very next line is taken over early, so that the page started by
            // this title already carries it.
            for (const TocEntry &e : g_toc)
                if (main_source_name && e.file == main_source_name && e.line == line_no + 1)
                    g_subtitle = e.text;
        }
    }
    // Contents rows are printed during pass 1 as the directives are met, ahead of the pass 2
    // listing. The first one forces a page of its own.
    if (pass == 1 && subpass == 1 && list_this_stmt && !text.empty() && !opt.titlefix) {
        if (!g_toc_started) {
            g_toc_started = true;
            g_page_lines = kForcePage;
        }
        g_subtitle = "Table of Contents";
        list_page_check(main_source_name);
        if (is_title) {
            out("\n");
            g_page_lines++;
        }
        std::string row = ". . . . . . . . . . . . . . . . . . . . . . .";
        // The text is laid over a row of dots, so a short entry is followed by a dotted line up to
        // the number. Copying stops at 44 characters.
        std::memcpy(row.data(), text.data(), std::min<size_t>(text.size(), 44));
        std::printf("\t  %-44s %4d   %-.64s\n", row.c_str(), line_no + line_offset,
                    main_source_name ? main_source_name : "");
        g_page_lines++;
        // A title is set off by blank lines; subtitles are stored for the lookup in pass 2.
        if (is_title) {
            out("\n");
            g_page_lines++;
        } else {
            g_toc.push_back({line_no, main_source_name ? main_source_name : "", text});
        }
    }
    // Done last, because the contents branch uses g_subtitle for its own heading.
    if (!is_title)
        g_subtitle = text;
}

void list_page_directive() {
    if (pass == 2 && list_this_stmt) {
        // The directive's own line is replaced by the form feed, and the raised counter brings the
        // heading with the next listed line.
        out("\f");
        g_page_lines = kForcePage;
        g_skip_line = true;
    }
}

void vers_check(const Token *t) {
    // Keeps the start of the expression, so that both messages point there.
    const Token *at = t;
    ExprValue v = expr_parse(t);
    if (v.type != T_CONST || !(v.flags & F_V1D))
        diag_at_token("constant required", at);
    // The comparison is signed: 2 and above pass, while 1, 0 and values with the top bit set are
    // reported.
    if (int32_t(v.w0) < 2)
        diag_at_token("Newer version.", at);
}

// opt.sym_list selects the output: 0 prints nothing, 1 the names alone, 2 the names with their
// references.
void list_symbols() {
    if (opt.sym_list == 0)
        return;
    g_page_lines = 100000;
    g_subtitle.clear();
    g_title = opt.sym_list == 2 ? "SYMBOL TABLE CROSS REFERENCE" : "SYMBOL TABLE";
    // Without this list_page_check would return at once if the last statement was not listed.
    list_this_stmt = true;
    list_page_check(main_source_name);
    // Every listable symbol is collected; the collection grows as needed.
    std::vector<SymEntry *> syms;
    // The callback has no captures and gets the vector through ctx. Symbols without references or
    // with an unlisted type are left out.
    sym_for_each(
        [](SymEntry *s, void *ctx) {
            if (s->xref && xref_type_name(s->val.type))
                static_cast<std::vector<SymEntry *> *>(ctx)->push_back(s);
        },
        &syms);
    // Sorted by byte value, so in ASCII capitals come before small letters, whatever order the
    // symbol table was walked in.
    std::sort(syms.begin(), syms.end(),
              [](const SymEntry *a, const SymEntry *b) { return std::strcmp(a->name, b->name) < 0; });
    if (opt.sym_list == 1) {
        for (SymEntry *s : syms) {
            list_page_check(main_source_name);
            std::printf("%s\n", s->name);
            g_page_lines++;
        }
        return;
    }
    for (SymEntry *s : syms) {
        if (s == dot_sym)
            continue;
        std::printf("%-14.14s %-5.5s ", s->name, xref_type_name(s->val.type));
        // Name and type with their blanks take 14 + 1 + 5 + 1 = 21 columns, so the next one is 22.
        // A value of 1 marks a further file of the same symbol, which is indented by those 21.
        int col = 22;
        for (const XrefFile &f : *s->xref) {
            if (col == 1)
                out("                     ");
            std::string name = strprintf("%-.20s:", f.file);
            // Padded to a multiple of 7, the width of one line number entry, so the numbers stand
            // in columns: "a.s:" gets three blanks.
            while (name.size() % 7)
                name += ' ';
            out(name.c_str());
            for (int32_t line : f.lines) {
                // The star marks the line where the symbol is defined, so both file and line have
                // to match.
                bool def = s->def_file && std::strcmp(s->def_file, f.file) == 0 && s->def_line == line;
                std::printf(" %5.5s%s", std::to_string(line).c_str(), def ? "*" : " ");
                col += 7;
                // From column 22, the eighth number brings col to 78 and ends the row. The next
                // starts after 17 blanks, at column 18.
                if (col >= 80 - 7) {
                    out("\n                 ");
                    g_page_lines++;
                    col = 18;
                }
            }
            out("\n");
            g_page_lines++;
            col = 1;
        }
    }
}

// Should run before anything is listed, since the output functions here write to stdout and this
// points it at the file. The default name is the object name with the extension lst.
void open_listing() {
    if (!opt.list_to_file)
        return;
    std::string name = opt.listing_name;
    if (name.empty()) {
        char *n = gen_replace_ext(object_name.c_str(), "lst");
        // Copied into the string first, because the returned buffer is freed right after.
        name = n;
        gen_free(n);
    }
    // The listing goes into place at the end of the run, or is dropped when
    // nothing was written to it (outputs.cpp).
    if (!out_reopen_stdout(name.c_str())) {
        std::perror(name.c_str());
        asycp_exit(1);
    }
}

} // namespace asycp
