// The listing: recording line records, the page layout and the printing
// sequence.
#include "lst.h"

#include "asm.h"
#include "emit.h"
#include "fio.h"
#include "linemap.h"
#include "mmi.h"
#include "msg.h"
#include "sect.h"

#include "qlr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

// ------------------------------------------------------------ recording

static uint64_t info_key(int32_t line, int32_t sub)
{
    return (uint64_t)(uint32_t)line << 32 | (uint32_t)sub;
}

// Clears the per-line state for the next line, both while recording and while printing. LL_END
// survives, so that once the end is reached later resets do not hide it; lst_begin_output clears
// it by hand. The nesting flags are derived again from the depth counters. The line number and the
// section are left as they were, so callers set them when they need other values.
static void line_reset(LISTING *l, LIST_LINE *ln, int with_code)
{
    l->code_on_line = l->code_added = l->inserted = 0;
    uint32_t keep = ln->flags & LL_END;
    ln->flags = keep;
    if (l->macro_exp_depth > 0)
        ln->flags |= LL_IN_EXP;
    if (l->macro_def_depth > 0)
        ln->flags |= LL_IN_DEF;
    if (l->struct_exp_depth > 0)
        ln->flags |= LL_STRUCT;
    ln->sub_line = 0;
    ln->cycles = ln->cycle_total = 0;
    ln->address = ln->end_address = 0;
    ln->page_break = 0;
    // These point at the listing's own title strings and are not owned by the line, so they are
    // dropped without being freed. Non-null means that this line sets a title, even an empty one.
    ln->title = ln->subtitle = nullptr;
    dstr_reset(ln->source);
    dstr_reset(ln->attached);
    if (with_code)
        dstr_reset(ln->code);
}

LISTING *lst_create(const TARGET_DESC *target, MSG_OBJ *messages, LINEMAP *linemap)
{
    LISTING *l = new LISTING{};
    // With this bit set the values of EQU lines are hidden, as lst_hides_equ_values reports, so
    // the listing starts without them.
    l->options = LO_EQU_VALUES;
    l->wrap = 1;
    l->list_on = 1;
    l->list_name = dstr_new(20);
    l->messages = messages;
    l->target = target;
    l->addr_header = target && target->address_header ? target->address_header : "ADDR";
    l->comment = target && target->location_char ? nullptr : nullptr;
    l->comment = ";";
    l->line_info = new std::unordered_map<uint64_t, LINE_INFO *>();
    l->title = dstr_new(20);
    l->subtitle = dstr_new(20);
    l->width = 132;
    l->length = 66;
    l->tab = 8;
    l->linemap = linemap;
    // Until the first lst_new_line there is no line to write, and flush_line tests for this value.
    // Marks made before then stay in the flags and go to the first line.
    l->line.line = LST_NO_LINE;
    l->line.source = dstr_new(80);
    l->line.code = dstr_new(40);
    l->line.attached = dstr_new(8);
    return l;
}

// Closes the work file before removing it by name, and clears both fields so that lst_close
// followed by lst_destroy does the work once.
static void close_work(LISTING *l)
{
    if (l->work_stream) {
        std::fclose(l->work_stream);
        l->work_stream = nullptr;
    }
    if (l->work_name) {
        fio_remove_temp(l->work_name);
        std::free(l->work_name);
        l->work_name = nullptr;
    }
}

void lst_destroy(LISTING *l)
{
    if (!l)
        return;
    close_work(l);
    // A listing that was not finished is not put into place.
    if (l->list_stream && l->list_stream != stdout)
        fio_discard(&l->list_stream);
    // The map owns the records that lst_find_line_info allocated, and they go back to mmi_free
    // with the same size they were allocated with.
    for (auto &e : *l->line_info)
        mmi_free(e.second, sizeof(LINE_INFO));
    delete l->line_info;
    dstr_free(l->list_name);
    dstr_free(l->title);
    dstr_free(l->subtitle);
    dstr_free(l->line.source);
    dstr_free(l->line.code);
    dstr_free(l->line.attached);
    delete l;
}

// Serves as the callback of fio_open_temp, which passes only a name, so the message object comes
// from the global assembler state instead of a listing.
static void work_failed(const char *name)
{
    msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 403, " temporary", name ? name : "");
}

// Starts recording: line records go to a temporary work file, and the listing file itself is
// opened later by lst_begin_output. A missing or empty name is stored as "-", which that function
// takes as standard output. Opening a listing that is already open reports message 409 and leaves
// it as it was.
void lst_open(LISTING *l, const char *name)
{
    if (!l)
        return;
    if (l->open) {
        msg_fatal(l->messages, nullptr, 409);
        return;
    }
    dstr_assign(l->list_name, name && *name ? name : "-");
    l->open = 1;
    l->work_stream = fio_open_temp(&l->work_name, &l->work_name_owned, work_failed);
    if (!l->work_stream)
        work_failed(l->work_name);
}

// Only the lowest bit of the value counts, so 1 sets the option and 2 clears it. For the bits that
// lst_line_visible tests against a line's flags, setting the option hides those lines; bits such
// as LO_CYCLES and LO_CODE_SPACING switch something on instead.
static void set_option(LISTING *l, uint32_t bit, int on)
{
    if (!l)
        return;
    if (on & 1)
        l->options |= bit;
    else
        l->options &= ~bit;
}

void lst_set_equ(LISTING *l, int on) { set_option(l, LO_EQU, on); }
void lst_set_equ_values(LISTING *l, int on) { set_option(l, LO_EQU_VALUES, on); }
void lst_set_hll(LISTING *l, int on) { set_option(l, LO_HLL, on); }
void lst_set_sect(LISTING *l, int on) { set_option(l, LO_SECT, on); }
void lst_set_sdef(LISTING *l, int on) { set_option(l, LO_SDEF, on); }
void lst_set_cpp(LISTING *l, int on) { set_option(l, LO_CPP, on); }
void lst_set_empty(LISTING *l, int on) { set_option(l, LO_EMPTY, on); }
void lst_set_ctrl(LISTING *l, int on) { set_option(l, LO_CTRL, on); }
void lst_set_cond(LISTING *l, int on) { set_option(l, LO_COND, on); }
void lst_set_macro_exp(LISTING *l, int on) { set_option(l, LO_MACRO_EXP, on); }
void lst_set_macro_def(LISTING *l, int on) { set_option(l, LO_MACRO_DEF, on); }
void lst_set_struct_expansion(LISTING *l, int on) { set_option(l, LO_STRUCT, on); }
void lst_set_gen_expansion(LISTING *l, int on) { set_option(l, LO_GEN_EXP, on); }
void lst_set_gen_instruction(LISTING *l, int on) { set_option(l, LO_GEN_INSTR, on); }
void lst_set_code_spacing(LISTING *l, int on) { set_option(l, LO_CODE_SPACING, on); }
// Any nonzero value is turned into 1 here, since set_option by itself would read an even value as
// off.
void lst_set_summary(LISTING *l, int on) { set_option(l, LO_SUMMARY, on ? 1 : 0); }

// The argument is inverted: nonzero turns wrapping off, and lst_print_line then drops the part of
// a source line that does not fit the page width.
void lst_set_wrap(LISTING *l, int remove)
{
    if (l)
        l->wrap = remove ? 0 : 1;
}

// Hiding leaves LO_CYCLES set once it has been turned on. The column therefore keeps its place on
// the page, and the lines recorded while cycles are off show blanks in it because flush_line does
// not give them LL_CYCLES.
void lst_set_cycles(LISTING *l, int hide)
{
    if (!l)
        return;
    if (hide == 0) {
        l->options |= LO_CYCLES;
        l->cycles_on = 1;
    } else {
        l->cycles_on = 0;
    }
}

void lst_set_on(LISTING *l, int on)
{
    if (l)
        l->list_on = on != 0;
}

// A leave without a matching enter is ignored, so the depth does not go below zero and a later
// enter still counts as the first level.
static void level(int32_t *depth, int enter)
{
    if (enter)
        ++*depth;
    else if (*depth > 0)
        --*depth;
}

// line_reset gives LL_IN_DEF only to lines that begin after the depth has changed, so the line
// that opens the definition is flagged here. The line that closes it was begun inside and keeps
// its flag.
void lst_macro_def_level(LISTING *l, int enter)
{
    if (!l)
        return;
    level(&l->macro_def_depth, enter);
    if (enter)
        l->line.flags |= LL_IN_DEF;
}

// The calling line gets LL_EXP_START rather than LL_IN_EXP; the lines after it pick up LL_IN_EXP
// from the depth when they are reset.
void lst_macro_exp_level(LISTING *l, int enter)
{
    if (!l)
        return;
    level(&l->macro_exp_depth, enter);
    if (enter)
        l->line.flags |= LL_EXP_START;
}

// The flag lands on the line being recorded, so a mark has to come after the lst_new_line of its
// line and before the next one, which writes the line out and clears its flags.
static void mark(LISTING *l, uint32_t flag)
{
    if (l)
        l->line.flags |= flag;
}

void lst_mark_equ(LISTING *l) { mark(l, LL_EQU); }
void lst_mark_macro_end(LISTING *l) { mark(l, LL_EXP_END); }
void lst_mark_sdef(LISTING *l) { mark(l, LL_SDEF); }
void lst_mark_hll(LISTING *l) { mark(l, LL_HLL); }
void lst_mark_sect_switch(LISTING *l) { mark(l, LL_SECT_SWITCH); }
void lst_mark_sect(LISTING *l) { mark(l, LL_SECT); }
void lst_mark_ctrl(LISTING *l) { mark(l, LL_CTRL); }
void lst_mark_cond(LISTING *l) { mark(l, LL_COND); }

// Finds the record of a line, or makes one if asked. A new one takes a snapshot of the macro and
// structure expansion options as they stand at that moment; read_record puts them back when the
// line is printed, which lets these two options change from line to line of the source.
LINE_INFO *lst_find_line_info(LISTING *l, int32_t line, int32_t sub_line, int create)
{
    if (!l)
        return nullptr;
    auto it = l->line_info->find(info_key(line, sub_line));
    if (it != l->line_info->end())
        return it->second;
    if (!create)
        return nullptr;
    LINE_INFO *e = static_cast<LINE_INFO *>(mmi_calloc(sizeof(LINE_INFO)));
    // No record in the work file yet. Marking a label or an instruction can create the entry
    // before its line is flushed, and flush_line fills the position in later.
    e->position = -1;
    e->line = line;
    e->sub_line = sub_line;
    if (l->options & LO_MACRO_EXP)
        e->flags |= LI_EXP_HIDDEN;
    if (l->options & LO_STRUCT)
        e->flags |= LI_STRUCT_HIDDEN;
    (*l->line_info)[info_key(line, sub_line)] = e;
    // The highest line seen lets advance tell a gap in the numbering from the end of the input.
    l->last_recorded = std::max(l->last_recorded, line);
    return e;
}

// Notes that the line holds an instruction. While printing, advance does not print such a line
// when it merely passes over it. The listing must be open, since the entry is created on demand.
void lst_mark_instruction_line(LISTING *l, int32_t line, int32_t sub_line)
{
    if (l && l->open)
        lst_find_line_info(l, line, sub_line, 1)->flags |= LI_INSTR;
}

void lst_mark_label_def(LISTING *l, int32_t line, int32_t sub_line)
{
    if (l && l->open)
        lst_find_line_info(l, line, sub_line, 1)->flags |= LI_LABEL;
}

// Writes the most significant byte first, the order get_u32 reads, whatever the byte order of the
// host.
static void put_u32(FILE *f, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        std::fputc((int)(v >> s) & 0xFF, f);
}

// The length goes ahead of the text, so the text may hold bytes equal to the record codes without
// ending the record early. A negative length is written as 0.
static void put_text(FILE *f, DSTR *t)
{
    int32_t n = std::max<int32_t>(0, dstr_len(t));
    put_u32(f, (uint32_t)n);
    if (n)
        std::fwrite(dstr_cstr(t), 1, (size_t)n, f);
}

// Flag codes of a record, in the order they are written.
static const struct {
    // These share one range of values with the field codes of write_record. read_record searches
    // this table first, so a flag code must not equal 3, 4, 5, 19 to 23, 27 or 28; a clash would
    // make it skip the field's data and lose its place in the record.
    uint8_t code;
    uint32_t flag;
} k_flag_codes[] = {
    {2, LL_LISTED}, {24, LL_CYCLES}, {9, LL_STRUCT}, {6, LL_EXP_START}, {7, LL_IN_EXP}, {8, LL_IN_DEF},
    {10, LL_EXP_END}, {13, LL_EQU}, {11, LL_SECT_SWITCH}, {12, LL_SECT}, {14, LL_HLL}, {15, LL_SDEF},
    {16, LL_CPP}, {17, LL_CTRL}, {18, LL_COND}, {26, LL_GEN_EXP}, {25, LL_GEN_INSTR},
};

static void write_record(LISTING *l)
{
    FILE *f = l->work_stream;
    const LIST_LINE &ln = l->line;
    if (!f)
        return;
    // An end marker is the single byte 0. read_record accepts only 1 as the start of a record, so
    // it takes this as the end.
    if (ln.flags & LL_END) {
        std::fputc(0, f);
        return;
    }
    std::fputc(1, f);
    for (auto &fc : k_flag_codes)
        if (ln.flags & fc.flag)
            std::fputc(fc.code, f);
    std::fputc(19, f);
    put_u32(f, (uint32_t)ln.section);
    std::fputc(4, f);
    put_u32(f, (uint32_t)ln.line);
    if (ln.sub_line != 0) {
        std::fputc(5, f);
        put_u32(f, (uint32_t)ln.sub_line);
    }
    std::fputc(3, f);
    put_text(f, ln.source);
    if (ln.page_break)
        std::fputc(22, f);
    if (ln.title) {
        std::fputc(20, f);
        put_text(f, ln.title);
    }
    if (ln.subtitle) {
        std::fputc(21, f);
        put_text(f, ln.subtitle);
    }
    if (dstr_len(ln.attached) > 0) {
        std::fputc(23, f);
        put_text(f, ln.attached);
    }
    std::fputc(28, f);
}

// Writes out the line that was being collected. The two switches are sampled here, so the state
// they have when the line ends is what counts for the whole line. Nothing happens before the first
// line or while the listing is closed.
static void flush_line(LISTING *l)
{
    if (l->line.line == LST_NO_LINE || !l->open)
        return;
    if (l->list_on)
        l->line.flags |= LL_LISTED;
    if (l->cycles_on)
        l->line.flags |= LL_CYCLES;
    LINE_INFO *e = lst_find_line_info(l, l->line.line, l->line.sub_line, 1);
    // The offset has to be taken before write_record moves the stream, as read_record seeks to it
    // and expects the starting 1 there.
    if (l->work_stream)
        e->position = (int32_t)std::ftell(l->work_stream);
    write_record(l);
    line_reset(l, &l->line, 1);
}

// Completes the previous line and starts collecting the next, so a line reaches the work file only
// when its successor arrives or lst_end_input is called. Missing text becomes an empty line.
void lst_new_line(LISTING *l, int32_t line, int32_t sub_line, const char *text)
{
    if (!l)
        return;
    flush_line(l);
    if (!l->open)
        return;
    l->line.line = line;
    l->line.sub_line = sub_line;
    dstr_assign(l->line.source, text ? text : "\n");
    int32_t n = dstr_len(l->line.source);
    // Bytes of value 2 at the end are cut, so "nop\n\2\2" is stored as "nop\n". Those inside the
    // text stay and are skipped by lst_print_line.
    while (n > 0 && dstr_cstr(l->line.source)[n - 1] == 2)
        n--;
    dstr_set_len(l->line.source, n);
}

void lst_set_line_section(LISTING *l, int32_t index)
{
    if (l && l->open)
        l->line.section = index;
}

void lst_mark_page_break(LISTING *l)
{
    if (l)
        l->line.page_break = 1;
}

// The text goes into the listing's title, and the line's pointer marks that it is to be written
// with this line's record. A second call on the same line replaces the first.
void lst_set_title(LISTING *l, const char *text)
{
    if (!l)
        return;
    dstr_assign(l->title, text ? text : "");
    l->line.title = l->title;
}

void lst_set_subtitle(LISTING *l, const char *text)
{
    if (!l)
        return;
    dstr_assign(l->subtitle, text ? text : "");
    l->line.subtitle = l->subtitle;
}

// Replaces anything attached to the line before; null just clears it. When the line is printed,
// these bytes go to the listing in place of the normal layout, with the escapes that
// lst_print_line undoes.
void lst_attach_text(LISTING *l, const DSTR *bytes)
{
    if (!l)
        return;
    dstr_reset(l->line.attached);
    if (bytes)
        dstr_append_dstr(l->line.attached, bytes);
}

void lst_end_input(LISTING *l)
{
    if (!l || (l->line.flags & LL_END))
        return;
    // The last line must be flushed before LL_END is set, because write_record writes only a 0 for
    // a line that carries that flag. The flag also makes a second call return at once.
    flush_line(l);
    l->line.flags |= LL_END;
    if (l->open && l->work_stream)
        std::fputc(0, l->work_stream);
}

// ---------------------------------------------------------- page layout

namespace {

// Column widths of the page. The address column is as wide as its heading, and the code and line
// columns fall back to 8 and 4 without a usable width from the target. The cycles column is 7
// wide, the length of its heading with the blank, or absent. lst_page_header and lst_print_line
// both build on these, so headings and contents line up.
int32_t col_A(const LISTING *l) { return (int32_t)std::strlen(l->addr_header); }
int32_t col_K(const LISTING *l) { return l->target && l->target->code_column_width > 0 ? l->target->code_column_width : 8; }
int32_t col_N(const LISTING *l) { return l->target && l->target->line_column_width > 0 ? l->target->line_column_width : 4; }
int32_t col_Y(const LISTING *l) { return (l->options & LO_CYCLES) ? 7 : 0; }

// Without a formatter the address gets at least four hex digits: 0x1F gives "001F", while 0x12345
// keeps its five digits and pushes the rest of the line one column to the right.
std::string address_text(const LISTING *l, uint32_t a)
{
    if (l->target && l->target->address_formatter)
        return l->target->address_formatter(a);
    char b[16];
    std::snprintf(b, sizeof b, "%4.4lX", (unsigned long)a);
    return b;
}

std::string blanks(int32_t n)
{
    return std::string((size_t)std::max(0, n), ' ');
}

// Left-aligned in exactly n columns.
std::string field(const std::string &s, int32_t n)
{
    // Longer text is cut as well: "12345" in 4 columns becomes "1234". A negative width counts as
    // 0.
    std::string r = s.substr(0, (size_t)std::max(0, n));
    r.resize((size_t)std::max(0, n), ' ');
    return r;
}

void write_raw(LISTING *l, const std::string &s)
{
    if (l->list_stream)
        std::fwrite(s.data(), 1, s.size(), l->list_stream);
}

} // namespace

// Checks the new page measures together and stores them only when they all fit each other, so a
// refused call leaves the old layout whole. Returns null on success, otherwise the text of the
// complaint.
const char *lst_set_geometry(LISTING *l, int32_t width, int32_t length, int32_t top, int32_t bottom, int32_t left)
{
    if (!l)
        return nullptr;
    // -1 keeps the current value. The argument is narrowed to 16 bits first, so 65535 keeps it
    // too.
    auto pick = [](int32_t v, int32_t cur) { int16_t s = (int16_t)v; return s == -1 ? cur : (int32_t)s; };
    int32_t W = pick(width, l->width), P = pick(length, l->length), T = pick(top, l->top);
    int32_t B = pick(bottom, l->bottom), L = pick(left, l->left);
    // A length of 0 stands for a page without end; otherwise 10 is the shortest accepted. With a
    // length of 66, top and bottom margins may take 56 lines together.
    if (P != 0 && P < 10)
        return "page length must be larger than 10 lines";
    if (W < 40)
        return "page width must be larger than 40 columns";
    if (P != 0 && T + B > P - 10)
        return "top and/or bottom margin too large for page length (at least 10 lines available)";
    if (L > W - 40)
        return "left margin too large for page width (at least 40 columns available)";
    l->width = W;
    l->length = P;
    l->top = T;
    l->bottom = B;
    l->left = L;
    return nullptr;
}

// Adds an instruction image given as hex digits. For a target with order 'L' the units are put in
// reverse: two 16-bit units "1234ABCD" become "ABCD1234". With code spacing on, byte 2 is put
// between the units as well as at the end, where lst_print_line sets a blank. Cycles add up, since
// several items can share one line.
void lst_add_code_hex(LISTING *l, int32_t units, int32_t bits_per_unit, const char *hex, int32_t cycles,
                      int32_t total)
{
    if (!l || !l->open)
        return;
    std::string img = hex ? hex : "";
    // Hex digits taken for one unit: 8 bits give 23 / 8 = 2, 12 bits give 31 / 8 = 3 and 16 bits
    // give 39 / 8 = 4.
    int32_t g = std::max(1, (2 * bits_per_unit + 7) / 8);
    if (units > 0 && l->target && l->target->address_order == 'L') {
        std::string rev;
        for (int32_t u = units - 1; u >= 0; u--)
            if ((size_t)(u * g) < img.size())
                rev += img.substr((size_t)(u * g), (size_t)g);
        img = rev;
    }
    int32_t per = std::max(1, bits_per_unit / 4);
    std::string out;
    for (size_t i = 0; i < img.size(); i++) {
        out += img[i];
        if ((l->options & LO_CODE_SPACING) && (int32_t)((i + 1) % (size_t)per) == 0 && i + 1 < img.size())
            out += '\2';
    }
    out += '\2';
    dstr_append(l->line.code, out.c_str());
    l->code_added = 1;
    l->line.cycles += cycles;
    l->line.cycle_total += total;
}

// Adds data units as hex, each closed by byte 2, or by byte 3 if its value is relocatable. With
// order 'L' the units are reversed but the bytes inside one keep their order: 16-bit units from 01
// 02 03 04 come out as 0304, then 0102. A single bit is shown as one digit, and missing data as
// zeros.
void lst_add_units(LISTING *l, int order, int32_t count, int32_t bits_per_unit, const uint8_t *data, int reloc,
                   int32_t cycles, int32_t total)
{
    if (!l || !l->open)
        return;
    std::string out;
    char end = reloc ? '\3' : '\2';
    if (bits_per_unit == 1) {
        char b[4];
        std::snprintf(b, sizeof b, "%1.1X", data ? (unsigned)(data[0] & 0xF) : 0u);
        out += b;
        out += end;
    } else {
        int32_t ub = std::max(1, (bits_per_unit + 7) / 8);
        uint8_t copy[128] = {};
        // The count is held to what the 128-byte copy can take, 64 units of 16 bits for example;
        // units past that do not appear in the listing. A negative count gives none.
        int32_t n = std::min<int32_t>(128 / ub, std::max(0, count));
        if (data)
            std::memcpy(copy, data, (size_t)(n * ub));
        for (int32_t k = 0; k < n; k++) {
            int32_t u = order == 'L' ? n - 1 - k : k;
            for (int32_t i = 0; i < ub; i++) {
                char b[4];
                std::snprintf(b, sizeof b, "%2.2X", (unsigned)copy[u * ub + i]);
                out += data ? b : "00";
            }
            out += end;
        }
    }
    dstr_append(l->line.code, out.c_str());
    l->code_added = 1;
    l->line.cycles += cycles;
    l->line.cycle_total += total;
}

// A target without a stated order, or no target, counts as 'L'.
static int byte_order(const LISTING *l)
{
    return l->target && l->target->address_order ? l->target->address_order : 'L';
}

void lst_add_data(LISTING *l, int32_t count, int32_t bits, const uint8_t *data, int32_t cycles, int32_t total)
{
    if (l)
        lst_add_units(l, byte_order(l), count, bits, data, 0, cycles, total);
}

void lst_add_reloc_data(LISTING *l, int32_t count, int32_t bits, const uint8_t *data, int32_t cycles,
                        int32_t total)
{
    if (l)
        lst_add_units(l, byte_order(l), count, bits, data, 1, cycles, total);
}

// Up to 7 repeats are written out one by one. From 8 on, the pattern appears once, followed by a
// text entry: byte 0x41 repeated 3 times gives 41 41 41, and repeated 8 times it gives 41 and then
// REPEATS. The byte 1 in front is what makes lst_print_line set the word on a line of its own.
static void add_fill(LISTING *l, int32_t count_units, int32_t bits, const uint8_t *data, int32_t repeats,
                     int reloc)
{
    if (!l || !l->open)
        return;
    if (repeats >= 8) {
        lst_add_units(l, byte_order(l), count_units, bits, data, reloc, 0, 0);
        dstr_append(l->line.code, "\1REPEATS");
        return;
    }
    for (int32_t i = 0; i < repeats; i++)
        lst_add_units(l, byte_order(l), count_units, bits, data, reloc, 0, 0);
}

void lst_add_fill(LISTING *l, int32_t count_units, int32_t bits, const uint8_t *data, int32_t repeats)
{
    add_fill(l, count_units, bits, data, repeats, 0);
}

void lst_add_reloc_fill(LISTING *l, int32_t count_units, int32_t bits, const uint8_t *data, int32_t repeats)
{
    add_fill(l, count_units, bits, data, repeats, 1);
}

// The leading newline ends the code column of the first print line at once, so that line shows
// only the address, and RESERVED follows beside the bar on the next one. A space of one unit or
// less adds no entry.
void lst_add_reserved(LISTING *l, int32_t units)
{
    if (!l || !l->open || units <= 1)
        return;
    dstr_append(l->line.code, "\n\1RESERVED");
}

// The bytes 1, 2, 3 and 10 in the text steer the code column, as they do in the code added by the
// other functions.
void lst_append_code_text(LISTING *l, const char *text)
{
    if (l && l->open)
        dstr_append(l->line.code, text);
}

// With no listing the answer is yes, so a caller has no reason to produce values.
int lst_hides_equ_values(const LISTING *l)
{
    return !l || (l->options & LO_EQU_VALUES) != 0;
}

// Starts a page. The form feed is left out before the first page. That page shows the title and
// the path of the source file; later pages show the subtitle and a blank line instead.
void lst_page_header(LISTING *l)
{
    if (!l || !l->list_stream)
        return;
    int32_t W = l->width, L = l->left;
    std::string s;
    if (l->page_number != 0)
        s += '\f';
    l->page_number++;
    l->page_lines = 0;
    for (int32_t i = 0; i < l->top; i++)
        s += '\n';
    std::string banner = qlr_banner();
    s += blanks(L);
    // A banner that is cut to the page width gets a newline here; one that fits is written just as
    // it comes.
    if ((int32_t)banner.size() > W - L) {
        s += banner.substr(0, (size_t)std::max(0, W - L));
        s += '\n';
    } else {
        s += banner;
    }
    DSTR *head = l->page_number == 1 ? l->title : l->subtitle;
    char page[32];
    std::snprintf(page, sizeof page, "Page %3d\n", (int)l->page_number);
    // The 9 is the blank plus "Page " and three digits, so at width 132 with no left margin the
    // heading gets 123 columns and the line ends exactly at the margin.
    s += blanks(L) + field(dstr_cstr(head), W - L - 9) + " " + page;
    if (l->page_number == 1) {
        DSTR *name = nullptr;
        std::string file = "source.asm";
        if (linemap_lookup(l->linemap, 1, nullptr, &name) && name) {
            char *abs = qlr_path_from_cwd(dstr_cstr(name));
            file = abs ? abs : dstr_cstr(name);
            std::free(abs);
        }
        size_t piece = (size_t)std::max(1, W - L);
        // Long paths are folded: 200 characters at width 132 give lines of 132 and 68. The test
        // for 0 lets an empty name still take up its line.
        for (size_t at = 0; at < file.size() || at == 0; at += piece) {
            s += blanks(L) + file.substr(at, piece) + "\n";
            if (file.empty())
                break;
        }
    } else {
        s += '\n';
    }
    s += blanks(L) + l->addr_header + " " + field("CODE", col_K(l)) + " ";
    if (col_Y(l))
        s += "CYCLES ";
    s += field("LINE", col_N(l)) + " SOURCELINE\n";
    // Written directly, since lst_output_lines may itself call for a page header.
    write_raw(l, s);
    // Counting the newlines covers the top margin and a folded path, so the room left on the page
    // comes out right.
    l->page_lines = (int32_t)std::count(s.begin(), s.end(), '\n');
}

// Counts lines just written and starts a page when the count has passed the usable length. With n
// = 0 it only tests, which print_messages uses before each message.
void lst_page_advance(LISTING *l, int32_t n)
{
    if (!l)
        return;
    l->page_lines += n;
    if (l->length != 0 && l->page_lines > l->length - l->bottom)
        lst_page_header(l);
}

// Writes text that holds n newlines. A piece of up to 3 lines that would overrun the page moves
// whole to the next one: with 65 of 66 lines used and no bottom margin, 3 more start a new page.
// Longer pieces are written character by character, and a page break may fall after one of their
// newlines. A wrong n upsets the page count.
void lst_output_lines(LISTING *l, int32_t n, const char *text)
{
    if (!l || !l->list_stream)
        return;
    int32_t P = l->length;
    if (P != 0 && l->page_lines + n > P - l->bottom && n < 4)
        lst_page_header(l);
    if (P != 0 && l->page_lines + n > P - l->bottom) {
        for (const char *p = text; *p; p++) {
            std::fputc((unsigned char)*p, l->list_stream);
            if (*p == '\n')
                lst_page_advance(l, 1);
        }
        return;
    }
    std::fputs(text, l->list_stream);
    lst_page_advance(l, n);
}

// Decides whether a line is laid out on the page. The order of the tests matters: a line with a
// message is shown even when listing was off or its class is hidden, so that the message has its
// source beside it. A line with attached text is not laid out, as that text takes its place.
int lst_line_visible(LISTING *l, const LIST_LINE *ln)
{
    if (l->messages && msg_exists_at(l->messages, (uint32_t)ln->line))
        return 1;
    if (!(ln->flags & LL_LISTED))
        return 0;
    if (l->inserted && dstr_len(ln->code) <= 0)
        return 0;
    uint32_t o = l->options, f = ln->flags;
    if (f & LL_EXP_END)
        return (o & LO_MACRO_DEF) && (f & LL_IN_DEF);
    if (((o & LO_EQU) && (f & LL_EQU)) || ((o & LO_HLL) && (f & LL_HLL)) || ((o & LO_SDEF) && (f & LL_SDEF)) ||
        ((o & LO_CPP) && (f & LL_CPP)) || ((o & LO_SECT) && (f & LL_SECT)) ||
        ((o & LO_EMPTY) && dstr_len(ln->source) == 1) || ((o & LO_CTRL) && (f & LL_CTRL)) ||
        ((o & LO_COND) && (f & LL_COND)) || ((o & LO_MACRO_EXP) && (f & LL_IN_EXP)) ||
        ((o & LO_MACRO_DEF) && (f & LL_IN_DEF)) || ln->page_break || ((o & LO_GEN_EXP) && (f & LL_GEN_EXP)) ||
        ((o & LO_STRUCT) && (f & LL_STRUCT)))
        return 0;
    return dstr_len(ln->attached) > 0 ? 0 : 1;
}

// Section index 0, an unknown section and a negative address all give 0.
static uint32_t section_address(int32_t index)
{
    SECTION *s = index != 0 ? sect_get((int16_t)index) : nullptr;
    if (!s)
        return 0;
    int64_t a = emit_section_address(s);
    return a < 0 ? 0 : (uint32_t)a;
}

void lst_print_line(LISTING *l, LIST_LINE *ln)
{
    if (!l || (ln->flags & LL_END) || ln->line == 0)
        return;
    int32_t page_before = l->page_number;
    if ((ln->flags & LL_LISTED) && dstr_len(ln->attached) > 0 && l->list_stream) {
        const uint8_t *a = reinterpret_cast<const uint8_t *>(dstr_cstr(ln->attached));
        int32_t n = dstr_len(ln->attached);
        for (int32_t i = 0; i < n; i++) {
            // In attached text FF FF stands for one FF and FF 80 for a zero byte, so 41 FF 80 42
            // is written as 41 00 42. FF before another value is written unchanged.
            if (a[i] == 0xFF && i + 1 < n && (a[i + 1] == 0xFF || a[i + 1] == 0x80)) {
                std::fputc(a[i + 1] == 0xFF ? 0xFF : 0, l->list_stream);
                i++;
            } else {
                std::fputc(a[i], l->list_stream);
            }
        }
    }
    if (lst_line_visible(l, ln)) {
        const int32_t A = col_A(l), K = col_K(l), N = col_N(l), Y = col_Y(l), L = l->left, W = l->width;
        const std::string code(dstr_cstr(ln->code), (size_t)std::max(0, dstr_len(ln->code)));
        const std::string src(dstr_cstr(ln->source), (size_t)std::max(0, dstr_len(ln->source)));
        const bool has_text_entry = code.find('\1') != std::string::npos;
        const bool equ_cols = (ln->flags & LL_EQU) && !(l->options & LO_EQU_VALUES);
        // Hex digits in one addressable unit, and the most that go into one group: units of 2
        // bytes give 4 digits.
        const int32_t digits = 2 * std::max(1, l->target && l->target->mau_bytes > 0 ? l->target->mau_bytes : 1);
        size_t ci = 0, si = 0;
        std::string out;
        int32_t lines = 0;
        for (bool first = true;; first = false) {
            // Address column.
            out += blanks(L);
            bool equ_here = first && equ_cols;
            if (equ_here) {
                // The value of an EQU has no address, so it spreads over the address and code
                // columns together. All of its code counts as used, and whatever does not fit is
                // cut.
                std::string v = "  " + code;
                out += field(v, A + 1 + K);
                ci = code.size();
            } else if (first) {
                if (!code.empty() || (ln->flags & LL_SECT_SWITCH) || l->code_on_line)
                    out += address_text(l, ln->address) + " ";
                else
                    out += blanks(A + 1);
            } else if (has_text_entry) {
                // The bar's column is A wide: the text entry's line starts
                // the CODE column one column left of the others.
                out += field(blanks(A / 2) + "|", A);
            } else {
                out += blanks(A + 1);
            }
            // Code column.
            if (!equ_here) {
                std::string col;
                // A text entry takes a line of its own and runs to the next control byte. Anything
                // behind it is dropped by moving the cursor to the end.
                if (ci < code.size() && code[ci] == '\1') {
                    size_t e = ci + 1;
                    while (e < code.size() && (unsigned char)code[e] >= 32)
                        e++;
                    col = code.substr(ci + 1, e - ci - 1);
                    ci = code.size();
                } else if (ci < code.size()) {
                    // The width of the first group on this line, used to stop before a group that
                    // would not fit. With 8 columns and one-byte units, four groups fit without
                    // spacing; with spacing each takes 3, and after two the test 6 + 3 > 8 ends
                    // the line.
                    int32_t gw = -1;
                    while (ci < code.size()) {
                        size_t start = col.size();
                        int32_t copied = 0;
                        while (ci < code.size() && code[ci] != 1 && code[ci] != 2 && code[ci] != 3 &&
                               code[ci] != 10 && copied < digits) {
                            col += code[ci++];
                            copied++;
                        }
                        if (ci < code.size() && (code[ci] == 2 || code[ci] == 3)) {
                            // Byte 3 marks a relocatable value, so the digits just copied are
                            // replaced by r's: 41 shows as rr.
                            if (code[ci] == 3)
                                for (size_t i = start; i < col.size(); i++)
                                    col[i] = 'r';
                            ci++;
                            if ((l->options & LO_CODE_SPACING) && (int32_t)col.size() < K)
                                col += ' ';
                        }
                        if (gw < 0)
                            gw = (int32_t)(col.size() - start);
                        if (ci < code.size() && code[ci] == 10) {
                            ci++;
                            break;
                        }
                        // A control byte here, such as the 1 that opens a text entry, is left for
                        // the next print line.
                        if (ci >= code.size() || (unsigned char)code[ci] <= 32 || (int32_t)col.size() + gw > K)
                            break;
                    }
                }
                out += field(col, K);
            }
            // Cycles column.
            if (Y) {
                if (first && (ln->flags & LL_CYCLES) && ln->cycles != 0) {
                    char b[32];
                    // The total is taken modulo 10000 to stay within its four places: 3 cycles
                    // with a total of 12345 print as " 3 2345", exactly 7 wide.
                    std::snprintf(b, sizeof b, "%2d %4ld", (int)ln->cycles, (long)(ln->cycle_total % 10000));
                    out += field(b, 7);
                } else {
                    out += blanks(7);
                }
            }
            // Line column.
            if (first) {
                char b[64];
                int32_t fl = 0;
                // Held to 32 so that the number and its blank fit the buffer whatever width the
                // target asks for.
                int w = (int)std::clamp<int32_t>(N, 0, 32);
                if (ln->line <= 0) {
                    std::snprintf(b, sizeof b, "%*s ", w, "+");
                } else if (linemap_lookup(l->linemap, ln->line, &fl, nullptr)) {
                    // Lines from an expansion show a plus sign before the number, which is then
                    // the line within the file that the line map gives: 12 in 4 columns prints as
                    // " +12".
                    bool gen = (ln->flags & (LL_GEN_EXP | LL_IN_EXP | LL_STRUCT)) != 0;
                    if (gen)
                        std::snprintf(b, sizeof b, "%+*ld ", w, (long)fl);
                    else
                        std::snprintf(b, sizeof b, "%*ld ", w, (long)fl);
                } else {
                    std::snprintf(b, sizeof b, "%*ld ", w, (long)ln->line);
                }
                out += b;
            } else {
                out += blanks(N);
            }
            // Source.
            int32_t scol = 0;
            // An expanded line is shown behind the comment sign. The prefix counts as source
            // columns, so tabs and the room test take it into account.
            if (first && (ln->flags & (LL_IN_EXP | LL_STRUCT))) {
                std::string c = std::string(l->comment) + " ";
                out += c;
                scol += (int32_t)c.size();
            }
            // With A = 4, K = 8, N = 4, no cycles and no left margin, a width of 132 lets
            // characters through while scol is at most 106.
            auto room = [&]() { return scol + A + K + Y + N + L + 10 <= W; };
            while (si < src.size() && room()) {
                char c = src[si];
                if (c == '\n') {
                    si++;
                    break;
                }
                si++;
                if (c == 2)
                    continue;
                // A tab moves to the next multiple of the tab width and gives at least one blank:
                // from column 3 to 8, and from 8 to 16. The tab width must not be 0.
                if (c == '\t') {
                    out += ' ';
                    scol++;
                    while (scol % l->tab != 0) {
                        out += ' ';
                        scol++;
                    }
                    continue;
                }
                out += c;
                scol++;
            }
            // The rest of a source line that ends here is only its newline.
            if (si < src.size() && src[si] == '\n' && si + 1 == src.size())
                si++;
            out += '\n';
            lines++;
            // Code left over is continued even with wrapping off; only the source may be cut
            // short.
            if (ci < code.size())
                continue;
            if (l->wrap && si < src.size())
                continue;
            break;
        }
        if (has_text_entry) {
            // A text entry closes with the last address it covers, the section's address less one.
            // The address is asked for again here because ln->address holds the start of the line.
            uint32_t a = section_address(ln->section);
            out += address_text(l, a ? a - 1 : 0) + "\n";
            lines++;
        }
        lst_output_lines(l, lines, out.c_str());
    }
    if (ln->subtitle)
        dstr_assign(l->subtitle, dstr_cstr(ln->subtitle));
    if (ln->title)
        dstr_assign(l->title, dstr_cstr(ln->title));
    ln->title = ln->subtitle = nullptr;
    // A requested page break is skipped if printing the line has already started a page, which
    // avoids a page with little or nothing on it.
    if (ln->page_break && (ln->flags & LL_LISTED) && l->page_number == page_before)
        lst_page_header(l);
}

// --------------------------------------------------- printing sequence

static void list_failed(const char *name)
{
    msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 403, "", name ? name : "");
}

static void print_messages(LISTING *l, int32_t position, int all);

// Turns from recording to printing. A line still being collected would be lost in the reset below,
// so lst_end_input has to be called first; it also writes the end marker.
void lst_begin_output(LISTING *l)
{
    if (!l || !l->open)
        return;
    // The same stream is read from now on, and the buffered records have to be written out before
    // that.
    if (l->work_stream)
        std::fflush(l->work_stream);
    const char *name = dstr_cstr(l->list_name);
    if (std::strcmp(name, "-") == 0)
        l->list_stream = stdout;
    else
        l->list_stream = fio_open_list(name, list_failed);
    if (!l->list_stream) {
        list_failed(name);
        return;
    }
    line_reset(l, &l->line, 1);
    l->line.line = 0;
    l->line.flags &= ~LL_END;
    // Set past the end of the page, so the first output begins page 1 with its header. For a
    // length of 0 no page starts by count.
    l->page_lines = l->length != 0 ? l->length + 1 : 0;
    l->page_number = 0;
    l->message_limit = 0;
    print_messages(l, 0, 0);
}

static uint32_t get_u32(FILE *f)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; i++) {
        int c = std::fgetc(f);
        v = v << 8 | (uint32_t)(c == EOF ? 0 : c);
    }
    return v;
}

static void get_text(FILE *f, DSTR *into)
{
    uint32_t n = get_u32(f);
    // The end of the file stops the loop, so a damaged length cannot keep it running. The bytes
    // are appended, which is why read_record resets each string first.
    for (uint32_t i = 0; i < n; i++) {
        int c = std::fgetc(f);
        if (c == EOF)
            break;
        dstr_putc(into, (char)c);
    }
}

// Reads the record of a line back into the current line. The flags are added to those present and
// absent fields keep their values, so callers run line_reset beforehand. A record that is missing,
// cannot be reached or lacks its closing 28 sets LL_END, which makes the printing loops stop
// there.
static void read_record(LISTING *l, const LINE_INFO *e)
{
    FILE *f = l->work_stream;
    LIST_LINE &ln = l->line;
    bool complete = false;
    // One buffer shared by all listings and kept for the life of the program.
    static DSTR *scratch;
    if (!scratch)
        scratch = dstr_new(16);
    if (f && e->position >= 0 && std::fseek(f, e->position, SEEK_SET) == 0 && std::fgetc(f) == 1) {
        for (;;) {
            int c = std::fgetc(f);
            if (c == 28) {
                complete = true;
                break;
            }
            bool known = false;
            for (auto &fc : k_flag_codes)
                if (c == fc.code) {
                    ln.flags |= fc.flag;
                    known = true;
                }
            // Code 27 carries no data and is passed over.
            if (known || c == 27)
                continue;
            switch (c) {
            case 19: ln.section = (int32_t)get_u32(f); continue;
            case 4: ln.line = (int32_t)get_u32(f); continue;
            case 5: ln.sub_line = (int32_t)get_u32(f); continue;
            case 3: dstr_reset(ln.source); get_text(f, ln.source); continue;
            case 22: ln.page_break = 1; continue;
            case 20:
                dstr_reset(scratch);
                get_text(f, scratch);
                // The listing's title changes as soon as the record is read, so a header started
                // while this line is printed already uses it.
                dstr_assign(l->title, dstr_cstr(scratch));
                ln.title = l->title;
                continue;
            case 21:
                dstr_reset(scratch);
                get_text(f, scratch);
                dstr_assign(l->subtitle, dstr_cstr(scratch));
                ln.subtitle = l->subtitle;
                continue;
            case 23: dstr_reset(ln.attached); get_text(f, ln.attached); continue;
            default: break;
            }
            break;
        }
    }
    if (!complete) {
        ln.flags |= LL_END;
    } else {
        ln.address = section_address(ln.section);
    }
    // Brings back the two options saved when the line's entry was created. The other options are
    // not kept per line and apply with their latest value.
    if (e->flags & LI_EXP_HIDDEN)
        l->options |= LO_MACRO_EXP;
    else
        l->options &= ~LO_MACRO_EXP;
    if (e->flags & LI_STRUCT_HIDDEN)
        l->options |= LO_STRUCT;
    else
        l->options &= ~LO_STRUCT;
}

// Prints the messages from a position up to the current line or, with all set, those from
// message_limit to the end. The page is tested before each message so that a full page is turned
// first, and each message counts as one line.
static void print_messages(LISTING *l, int32_t position, int all)
{
    MSG_OBJ *m = l->messages;
    if (!m || !l->list_stream)
        return;
    if (all) {
        for (MSG_REC *r = msg_first_from(m, (uint32_t)l->message_limit); r; r = msg_next(m, r)) {
            lst_page_advance(l, 0);
            msg_print(m, l->list_stream, r);
            lst_page_advance(l, 1);
        }
        // Nothing lies past this limit, so another call for the rest starts at the highest line
        // number.
        l->message_limit = INT32_MAX;
        return;
    }
    int printed = 0;
    for (MSG_REC *r = msg_first_from(m, (uint32_t)position); r && (int32_t)r->key <= l->line.line;
         r = msg_next(m, r)) {
        lst_page_advance(l, 0);
        msg_print(m, l->list_stream, r);
        lst_page_advance(l, 1);
        printed = 1;
    }
    if (printed && l->message_limit <= l->line.line)
        l->message_limit = l->line.line + 1;
}

// Overwrites the first word and its colon with blanks in place, so the rest of the line keeps its
// column: "loop: nop" becomes six blanks and "nop". The length does not change.
static void blank_label(DSTR *src)
{
    char *p = src->data;
    int32_t n = dstr_len(src), i = 0;
    while (i < n && (p[i] == ' ' || p[i] == '\t'))
        i++;
    while (i < n && p[i] != ' ' && p[i] != '\t' && p[i] != ':' && p[i] != '\n')
        p[i++] = ' ';
    if (i < n && p[i] == ':')
        p[i] = ' ';
}

// Keeps only the first word with its colon: "loop: nop\n" becomes "loop:\n".
static void cut_after_label(DSTR *src)
{
    const char *p = dstr_cstr(src);
    int32_t n = dstr_len(src), i = 0;
    while (i < n && (p[i] == ' ' || p[i] == '\t'))
        i++;
    while (i < n && p[i] != ' ' && p[i] != '\t' && p[i] != ':' && p[i] != '\n')
        i++;
    if (i < n && p[i] == ':')
        i++;
    dstr_set_len(src, i);
    dstr_putc(src, '\n');
}

// Prints the current line, and its messages if asked. A source line can come up several times when
// its code is interleaved with that of others, so its entry remembers what has been shown: later
// rounds with more code print a "continuation of line" note, and rounds without code print
// nothing. An inserted line has no such memory and needs code to appear.
static void print_current(LISTING *l, int with_messages)
{
    LIST_LINE &ln = l->line;
    bool print = true, gen = false;
    LINE_INFO *e = nullptr;
    if (!l->inserted) {
        e = lst_find_line_info(l, ln.line, ln.sub_line, 0);
        if (e) {
            gen = (e->flags & LI_WITH_CODE) && (ln.flags & LL_GEN_INSTR) && (l->options & LO_GEN_INSTR);
            if (gen)
                e->flags = (e->flags & ~LI_WITH_CODE) | LI_CONTINUED;
            if ((e->flags & LI_WITH_CODE) && !l->code_on_line)
                blank_label(ln.source);
            // Without added code a continued line is not printed in the normal way, so the
            // shortened text is seen only when gen is set.
            if ((e->flags & LI_CONTINUED) && !l->code_added)
                cut_after_label(ln.source);
            if ((e->flags & LI_GEN_INSTR) && (e->flags & (LI_WITH_CODE | LI_CONTINUED))) {
                print = false;
            } else if (e->flags & LI_CONTINUED) {
                if (l->code_added) {
                    std::string s = std::string(l->comment) + " continuation of line ";
                    int32_t fl;
                    DSTR *name = nullptr;
                    if (linemap_lookup(l->linemap, ln.line, &fl, &name)) {
                        char b[120];
                        // The name is limited to 60 characters to fit the buffer along with the
                        // number.
                        std::snprintf(b, sizeof b, "%ld (%.60s)", (long)fl, name ? dstr_cstr(name) : "");
                        s += b;
                    }
                    s += "\n";
                    dstr_assign(ln.source, s.c_str());
                } else {
                    print = false;
                }
            }
            // Set after the tests above, so they affect the next printing of this line and not the
            // present one.
            if (l->code_added)
                e->flags |= LI_CONTINUED;
            if (l->code_on_line)
                e->flags |= LI_WITH_CODE;
        }
    } else {
        print = l->code_added != 0;
    }
    if (print || gen) {
        if (e && !gen && !(l->options & LO_GEN_EXP) && (e->flags & LI_GEN_EXP) && !(l->options & LO_GEN_INSTR)) {
            size_t cl = std::strlen(l->comment);
            // The line is turned into a comment only if it does not begin as one already.
            if (std::strncmp(dstr_cstr(ln.source), l->comment, cl) != 0) {
                std::string s = std::string(l->comment) + dstr_cstr(ln.source);
                dstr_assign(ln.source, s.c_str());
            }
        }
        uint32_t saved = ln.flags;
        if (gen)
            ln.flags &= ~LL_GEN_INSTR;
        lst_print_line(l, &ln);
        if (gen)
            ln.flags = saved;
    }
    if (with_messages) {
        LINE_INFO *e0 = lst_find_line_info(l, ln.line, 0, 0);
        if (!e0 || !(e0->flags & LI_MESSAGES)) {
            print_messages(l, ln.line, 0);
            if (e0)
                e0->flags |= LI_MESSAGES;
        }
    }
}

static void set_address(LISTING *l, int32_t section)
{
    l->line.address = section_address(section);
}

static void advance(LISTING *l, int32_t line, int32_t sub_line)
{
    LIST_LINE &ln = l->line;
    bool ran = false;
    while (l->cursor < line && !(ln.flags & LL_END)) {
        ran = true;
        l->cursor++;
        line_reset(l, &ln, 1);
        ln.line = l->cursor;
        LINE_INFO *e = lst_find_line_info(l, l->cursor, 0, 0);
        if (e) {
            read_record(l, e);
            bool keep = l->cursor == line || (e->flags & (LI_INSTR | LI_LABEL | LI_GEN_INSTR | LI_GEN_EXP)) ||
                        (ln.flags & LL_END);
            if (!keep)
                print_current(l, 1);
        } else if (l->cursor < l->last_recorded) {
            // A number without a record below the highest one recorded is a gap: it stays unlisted
            // and the walk goes on. Past that number the input is over.
            ln.flags &= ~LL_LISTED;
        } else {
            ln.flags |= LL_END;
        }
    }
    if (ran && sub_line == 0)
        return;
    line_reset(l, &ln, 1);
    ln.line = line;
    ln.sub_line = sub_line;
    LINE_INFO *e = lst_find_line_info(l, line, sub_line, 0);
    if (e)
        read_record(l, e);
    else if (line < l->last_recorded)
        ln.flags &= ~LL_LISTED;
}

// Makes a current line for an instruction that has no source line. It takes over LL_LISTED from
// the line before, so it shows only where listing was on. The cursor stays put, and the source
// goes on from the same place afterwards.
static void insert_line(LISTING *l, int32_t line, int32_t section)
{
    LIST_LINE &ln = l->line;
    uint32_t listed = ln.flags & LL_LISTED;
    line_reset(l, &ln, 1);
    ln.flags |= listed;
    ln.line = line;
    LINE_INFO *e = lst_find_line_info(l, line, 0, 0);
    if (e) {
        read_record(l, e);
    } else {
        std::string s = std::string("\t") + l->comment + " (inserted instruction)\n";
        dstr_assign(ln.source, s.c_str());
    }
    l->inserted = 1;
    // Set after read_record, which may have put the recorded section and its address in place.
    ln.section = section;
    set_address(l, section);
}

// Handles an item that belongs to a sub-line of a group. When the group changes, the old line is
// finished and the new group line loaded; that line is then printed ahead of the sub-line, without
// its messages.
static void step_group(LISTING *l, int32_t line, int with_code, int32_t group_line, int32_t sub_line,
                       int32_t section)
{
    if (group_line != l->group_line) {
        print_current(l, 1);
        advance(l, group_line, 0);
        l->group_line = group_line;
    }
    print_current(l, 0);
    if (line > 0)
        advance(l, line, sub_line);
    else
        insert_line(l, line, section);
    if (with_code) {
        set_address(l, section);
        l->code_on_line = 1;
    }
}

// Makes the line of the next item current. The line is held back rather than printed, so that the
// lst_add functions called afterwards can still add code to it; it goes out when a later item
// moves to another line. LST_NO_LINE prints everything up to the end of the input.
void lst_emit_item(LISTING *l, int32_t line, int with_code, int32_t group_line, int32_t sub_line, int32_t section)
{
    if (!l || !l->open || !l->list_stream)
        return;
    if (line == LST_NO_LINE) {
        while (!(l->line.flags & LL_END)) {
            print_current(l, 1);
            advance(l, l->cursor + 1, 0);
        }
        return;
    }
    if (group_line >= 0 && sub_line != 0) {
        step_group(l, line, with_code, group_line, sub_line, section);
    } else if (line <= 0) {
        print_current(l, 1);
        insert_line(l, line, section);
    } else if (line != l->line.line) {
        print_current(l, 1);
        advance(l, line, 0);
        if (with_code)
            l->code_on_line = 1;
    } else if (with_code) {
        // Further code for the line already held: nothing is printed, only the address is taken
        // anew from the item's section.
        set_address(l, section);
        l->code_on_line = 1;
    }
}

// Finishes the listing: the remaining lines, then the messages not yet printed, the target's
// trailer and the summary, and last the closing of the files. If lst_begin_output did not open a
// listing, only the work file is removed.
void lst_close(LISTING *l)
{
    if (!l || !l->open)
        return;
    if (l->list_stream) {
        lst_emit_item(l, LST_NO_LINE, 0, -1, 0, 0);
        print_messages(l, 0, 1);
        const char *trailer = l->target ? l->target->trailer : nullptr;
        if (trailer && l->messages) {
            char b[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
            // The trailer is a format string that takes two ints, the errors first and then the
            // warnings. Text past 511 characters is cut.
            std::snprintf(b, sizeof b, trailer, (int)l->messages->errors, (int)l->messages->warnings);
#pragma GCC diagnostic pop
            std::string s = std::string("\n") + b + "\n";
            write_raw(l, s);
        }
        if ((l->options & LO_SUMMARY) && l->summary_in_list) {
            std::fputc('\n', l->list_stream);
            sect_print_summary(l->target, l->list_stream);
        }
        // Standard output belongs to the whole program, so it is flushed but left open.
        if (l->list_stream == stdout)
            std::fflush(stdout);
        else
            fio_close(&l->list_stream, 1);
        l->list_stream = nullptr;
    }
    close_work(l);
    l->open = 0;
}
