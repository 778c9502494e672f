// The listing: line records written to a work file while the source is
// read, then printed in line order with addresses, code and messages while
// the emission pass walks the items.
#ifndef ASKVN_LST_H
#define ASKVN_LST_H

#include "rtval.h"

#include <cstdint>
#include <cstdio>
#include <unordered_map>

// Holds the state of a listing and declares the calls that fill and print it. lst_create makes the
// LISTING that the other functions here take as their first argument, so it has to come first. The
// lst_new_line, lst_mark_ and title calls describe lines as they are read; the lst_add_ calls and
// lst_append_code_text supply the code side later, and lst_emit_item drives the printing sequence.
// The two stages refer to a line by its line and sub-line numbers, so both must use the same pair
// for it.
struct MSG_OBJ;
struct TARGET_DESC;
struct LINEMAP;

// Listing option flags: a set bit hides the lines named, except where said.
enum : uint32_t {
    // Each option has a bit of its own, so one 32-bit word holds any combination. A new option
    // must take an unused bit, the next being 0x20000.
    LO_EQU = 0x1, LO_EQU_VALUES = 0x2, LO_HLL = 0x4, LO_SECT = 0x8, LO_SDEF = 0x10, LO_CPP = 0x20,
    LO_EMPTY = 0x40, LO_CTRL = 0x80, LO_COND = 0x100, LO_MACRO_EXP = 0x200, LO_MACRO_DEF = 0x400,
    LO_STRUCT = 0x800, LO_GEN_EXP = 0x1000, LO_GEN_INSTR = 0x2000, LO_SUMMARY = 0x4000,
    LO_CODE_SPACING = 0x8000, LO_CYCLES = 0x10000,
};

// Line flags.
enum : uint32_t {
    // These values do not line up with the LO_ bits: LL_EQU is 0x80, which among the options is
    // LO_CTRL. A line's flags therefore cannot be masked directly with the option word; each kind
    // has to be paired with its option by name.
    LL_END = 0x1, LL_LISTED = 0x2, LL_CYCLES = 0x4, LL_EXP_START = 0x8, LL_IN_EXP = 0x10, LL_IN_DEF = 0x20,
    LL_EXP_END = 0x40, LL_EQU = 0x80, LL_SECT_SWITCH = 0x100, LL_SECT = 0x200, LL_HLL = 0x400, LL_SDEF = 0x800,
    LL_CPP = 0x1000, LL_CTRL = 0x2000, LL_COND = 0x4000, LL_GEN_INSTR = 0x8000, LL_GEN_EXP = 0x20000,
    LL_STRUCT = 0x40000,
};

// Line-info flags.
enum : uint32_t {
    // A third numbering, separate from the LL_ bits: LI_GEN_INSTR is 0x20, while LL_GEN_INSTR is
    // 0x8000. An instruction line that also has a label can carry both marks, 0x1 | 0x2 = 0x3.
    LI_INSTR = 0x1, LI_LABEL = 0x2, LI_EXP_HIDDEN = 0x8, LI_STRUCT_HIDDEN = 0x10, LI_GEN_INSTR = 0x20,
    LI_GEN_EXP = 0x40, LI_CONTINUED = 0x100, LI_WITH_CODE = 0x200, LI_MESSAGES = 0x400,
};

// The lowest 32-bit value, so zero and small negative numbers stay distinct from it. Compare it
// for equality only: negating it or subtracting one from it overflows int32_t.
enum : int32_t { LST_NO_LINE = INT32_MIN };

// The texts are held by pointer, so a plain struct copy shares the strings with the original
// instead of duplicating them.
struct LIST_LINE {
    uint32_t flags;
    int32_t section;
    int32_t line;
    int32_t sub_line;
    DSTR *source;
    DSTR *code;
    int32_t cycles;
    int32_t cycle_total;
    uint32_t address;
    uint32_t end_address;
    int page_break;
    DSTR *title;            // a title given on this line, or null
    DSTR *subtitle;
    DSTR *attached;
};

// Repeats the line and sub-line numbers that form its key in the table, so an entry can be
// identified without its key.
struct LINE_INFO {
    int32_t position;
    int32_t line;
    int32_t sub_line;
    uint32_t flags;
};

struct LISTING {
    int open;
    uint32_t options;
    int wrap;
    int list_on;
    int cycles_on;
    DSTR *list_name;
    FILE *list_stream;
    char *work_name;
    uint32_t work_name_owned;
    FILE *work_stream;
    MSG_OBJ *messages;
    const TARGET_DESC *target;
    const char *addr_header;
    const char *comment;
    // The line-info table, keyed by (line, sub-line).
    std::unordered_map<uint64_t, LINE_INFO *> *line_info;
    int32_t cursor, last_recorded, group_line, code_on_line, code_added, inserted;
    DSTR *title;
    DSTR *subtitle;
    int32_t width, length, top, bottom, left;
    int32_t tab;
    int32_t page_lines, page_number;
    int32_t macro_def_depth, macro_exp_depth, struct_exp_depth;
    int32_t message_limit;
    LINEMAP *linemap;
    // Embedded by value, so this one record lives exactly as long as the listing and is reused
    // from line to line.
    LIST_LINE line;
    int summary_in_list;    // -tl: the section summary goes to the list file
};

LISTING *lst_create(const TARGET_DESC *target, MSG_OBJ *messages, LINEMAP *linemap);
void lst_destroy(LISTING *l);
void lst_open(LISTING *l, const char *name);

void lst_set_equ(LISTING *l, int on);
void lst_set_equ_values(LISTING *l, int on);
void lst_set_hll(LISTING *l, int on);
void lst_set_sect(LISTING *l, int on);
void lst_set_sdef(LISTING *l, int on);
void lst_set_cpp(LISTING *l, int on);
void lst_set_empty(LISTING *l, int on);
void lst_set_ctrl(LISTING *l, int on);
void lst_set_cond(LISTING *l, int on);
void lst_set_macro_exp(LISTING *l, int on);
void lst_set_macro_def(LISTING *l, int on);
void lst_set_struct_expansion(LISTING *l, int on);
void lst_set_gen_expansion(LISTING *l, int on);
void lst_set_gen_instruction(LISTING *l, int on);
void lst_set_code_spacing(LISTING *l, int on);
void lst_set_summary(LISTING *l, int on);
void lst_set_wrap(LISTING *l, int remove);
// The argument is named hide, where most setters here take on, so check its sense before passing
// an option's value through.
void lst_set_cycles(LISTING *l, int hide);
void lst_set_on(LISTING *l, int on);

void lst_macro_def_level(LISTING *l, int enter);
void lst_macro_exp_level(LISTING *l, int enter);
void lst_mark_equ(LISTING *l);
void lst_mark_macro_end(LISTING *l);
void lst_mark_sdef(LISTING *l);
void lst_mark_hll(LISTING *l);
void lst_mark_sect_switch(LISTING *l);
void lst_mark_sect(LISTING *l);
void lst_mark_ctrl(LISTING *l);
void lst_mark_cond(LISTING *l);
void lst_mark_instruction_line(LISTING *l, int32_t line, int32_t sub_line);
void lst_mark_label_def(LISTING *l, int32_t line, int32_t sub_line);
// The text is a plain C string and ends at its first zero byte; only lst_attach_text takes a DSTR
// for bytes that may include zeros.
void lst_new_line(LISTING *l, int32_t line, int32_t sub_line, const char *text);
void lst_set_line_section(LISTING *l, int32_t index);
void lst_mark_page_break(LISTING *l);
void lst_set_title(LISTING *l, const char *text);
void lst_set_subtitle(LISTING *l, const char *text);
// Replaces the text attached to the current line; a byte text, which may
// hold zero bytes ($PRCTL codes).
void lst_attach_text(LISTING *l, const DSTR *bytes);
void lst_end_input(LISTING *l);
// The table stores pointers, so growing it does not move the entries themselves.
LINE_INFO *lst_find_line_info(LISTING *l, int32_t line, int32_t sub_line, int create);

// Page layout.
const char *lst_set_geometry(LISTING *l, int32_t width, int32_t length, int32_t top, int32_t bottom, int32_t left);
// Two units of 32 bits make 64 bits, or 16 hex digits. Text in the form enc_hex_image produces can
// also have an r where a digit is relocatable.
void lst_add_code_hex(LISTING *l, int32_t units, int32_t bits_per_unit, const char *hex, int32_t cycles,
                      int32_t total);
// No byte length is passed, so data must cover count times bits_per_unit: 3 units of 16 bits are
// 48 bits, or 6 bytes.
void lst_add_units(LISTING *l, int order, int32_t count, int32_t bits_per_unit, const uint8_t *data, int reloc,
                   int32_t cycles, int32_t total);
void lst_add_data(LISTING *l, int32_t count, int32_t bits_per_unit, const uint8_t *data, int32_t cycles,
                  int32_t total);
void lst_add_reloc_data(LISTING *l, int32_t count, int32_t bits_per_unit, const uint8_t *data, int32_t cycles,
                        int32_t total);
void lst_add_fill(LISTING *l, int32_t count_units, int32_t bits_per_unit, const uint8_t *data, int32_t repeats);
void lst_add_reloc_fill(LISTING *l, int32_t count_units, int32_t bits_per_unit, const uint8_t *data,
                        int32_t repeats);
// Takes neither data nor a unit width, since reserved space has no contents to show.
void lst_add_reserved(LISTING *l, int32_t units);
// Text for the code column of the current line (an equate's value).
void lst_append_code_text(LISTING *l, const char *text);
int lst_hides_equ_values(const LISTING *l);
void lst_begin_output(LISTING *l);
void lst_print_line(LISTING *l, LIST_LINE *line);
int lst_line_visible(LISTING *l, const LIST_LINE *line);
void lst_page_header(LISTING *l);
void lst_page_advance(LISTING *l, int32_t n);
void lst_output_lines(LISTING *l, int32_t n, const char *text);
void lst_close(LISTING *l);

// Printing sequence.
void lst_emit_item(LISTING *l, int32_t line, int with_code, int32_t group_line, int32_t sub_line, int32_t section);

#endif
