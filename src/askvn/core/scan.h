// The source scanner: source lines from the preprocessors or the files of
// the include stack, line counting and positions, and the tokenizer with
// its look-ahead ring of twenty tokens.
#ifndef ASKVN_SCAN_H
#define ASKVN_SCAN_H

#include "asm.h"
#include "kwtab.h"
#include "numlit.h"
#include "tokens.h"

#include <cstdint>
#include <cstdio>

struct STACK;
struct MSG_OBJ;


// Value of a number or string token.  Codes: 128 + n for an integral
// number of n significant bytes (bytes big-endian), 256 a real, 257 a
// string.  The expression library turns these into its value nodes.
enum { TV_REAL = 256, TV_STRING = 257 };

struct TOKVAL {
    int32_t code;
    unsigned char bytes[8];
    double real;
    DSTR *text;
};

struct TOKEN {
    int32_t tok;
    KW_ROW *row;
    TOKVAL *value;
    DSTR *text;
    void *macro;
    int32_t offset;
};

// The bytes of an include file read ahead of its lines.
struct READ_AHEAD;

struct INCLUDE_REC {
    FILE *stream;
    READ_AHEAD *ahead;      // made at the first line
    DSTR *name;
    int32_t lines;
    DSTR *msg_name;
    int32_t line_offset;
    DSTR *pragma_name;
    int32_t pragma_offset;
};

struct SRC_POS {
    DSTR *name;
    int32_t line;
    int32_t global;
};

enum : uint32_t {
    SF_END_SEEN = 1u << 0,
    SF_END_WARNED = 1u << 1,
    SF_CASE = 1u << 2,
    SF_ESCAPES = 1u << 3,
    SF_DOLLAR_NAMES = 1u << 4,
    SF_KEYWORDS = 1u << 5,
    SF_CONTINUATION = 1u << 6,
    SF_REALS = 1u << 7,
    SF_SEMI_COMMENT = 1u << 8,
    SF_LOGICAL_OPS = 1u << 9
};

enum { SCAN_RING = 20 };

// Counts the changes of what a word or number read from a given text
// depends on besides the scanner's flags: keyword tables, alphabets,
// number prefixes and radix, the macro names and their case rule.  A reader
// that keeps the outcome of reading a text keeps this count with it.
extern uint32_t scan_lex_epoch;

struct SCANNER {
    int32_t at_eof;
    int32_t subst_on;
    int32_t subst_blocked;
    uint32_t flags;
    int32_t start_chars[256];
    int32_t cont_chars[256];
    KWTAB *keywords;
    NUMCTX numbers;
    LINEMAP *line_map;
    CPP_STATE *cpp;
    MSG_OBJ *messages;
    LISTING *listing;
    INCLUDE_REC *include;
    STACK *include_stack;
    MACRO_PP *macros;
    DSTR *line;
    int32_t pos;
    int32_t line_count;
    int32_t sub_line;
    int32_t prev_token;
    int32_t ahead;
    int32_t head;
    TOKEN ring[SCAN_RING];
};

// What the scanner uses of the preprocessors, the listing, the line map and
// the target.  Each entry is filled by the layer that provides it; an empty
// entry means that layer is not there and the scanner passes the line or
// word through unchanged.
struct SCAN_SERVICES {
    // Macro preprocessor.
    int (*mac_expanding)(MACRO_PP *mp);
    int (*mac_reading_source)(MACRO_PP *mp);
    // The line with macro arguments substituted, or null when unchanged.
    const char *(*mac_subst_line)(MACRO_PP *mp, const char *line);
    // The next expanded line, or null when the expansion has none.
    const char *(*mac_next_line)(MACRO_PP *mp);
    // Non-zero when the line lies in a skipped conditional branch.
    int (*mac_line_filter)(MACRO_PP *mp, const char *line, int32_t global);
    // The replacement text of a DEFINE name, or null.
    const char *(*mac_find_define)(MACRO_PP *mp, const char *word);
    // The text with every DEFINE name substituted, or null when none was.
    const char *(*mac_subst_defines)(MACRO_PP *mp, const char *text);
    void *(*mac_find_macro)(MACRO_PP *mp, const char *word);
    void (*mac_include_push)(MACRO_PP *mp);
    void (*mac_include_pop)(MACRO_PP *mp);
    void (*mac_set_alphabets)(MACRO_PP *mp, const char *start, const char *cont);
    void (*mac_set_keywords)(MACRO_PP *mp, KWTAB *table);
    // C-style preprocessor.
    const char *(*cpp_get_line)(CPP_STATE *cpp);
    void (*cpp_attach)(CPP_STATE *cpp, SCANNER *s);
    // Line map and listing.
    void (*linemap_add)(LINEMAP *map, int32_t global, int32_t line, DSTR *name);
    void (*lst_new_line)(LISTING *l, int32_t global, int32_t sub_line, const char *text);
    void (*lst_mark_cond)(LISTING *l);
    void (*lst_end_input)(LISTING *l);
    // Target line and pragma hooks.
    void (*line_hook)(DSTR *line);
    void (*pragma_hook)(const char *text);
    // Whether the verbose option is on and whether list letter x is on.
    int (*verbose)(void);
    int (*list_cpp_lines)(void);
};

extern SCAN_SERVICES scan_services;

SCANNER *scan_create(FILE *stream, const char *name, const KW_TROW *base_rows,
                     const NUM_PREFIX *prefixes, int reals, CPP_STATE *cpp, MACRO_PP *macros,
                     MSG_OBJ *messages, LISTING *listing, LINEMAP *line_map);
int scan_free(SCANNER *s);
void scan_set_alphabets(SCANNER *s, const char *start, const char *cont);
void scan_set_case(SCANNER *s, int on);
void scan_set_keywords(SCANNER *s, int on);
void scan_set_escapes(SCANNER *s, int on);
void scan_set_continuation(SCANNER *s, int on);
void scan_set_radix(SCANNER *s, int32_t radix);
void scan_push_file(SCANNER *s, FILE *stream, const char *name);
// Whether the open file fp is one of the files being read (the current
// one or one that includes it): the same device and file number.
int scan_reading_file(const SCANNER *s, FILE *fp);
int scan_pop_file(SCANNER *s);
DSTR *scan_file_name(SCANNER *s);
void scan_position(SCANNER *s, SRC_POS *out);
const char *scan_read_line(SCANNER *s);
const char *scan_line_text(SCANNER *s, int substitute);
const char *scan_rest_of_line(SCANNER *s, int substitute);
void scan_skip_line(SCANNER *s);
// Applies a pending DEFINE substitution to the rest of the line.
void scan_flush_subst(SCANNER *s, int substitute);
// The next physical line of the current file (counted, without joining
// continuation lines), or null at its end.
const char *scan_read_physical(SCANNER *s);
// Counts a source line (text null for the end of a file).
void scan_count_line(SCANNER *s, const char *text);
int32_t scan_ident_len(const SCANNER *s, const char *text);
// The target's reserved words (removed, added, respelled) and alphabets.
void scan_configure(SCANNER *s, const TARGET_DESC *t);
// The target's escape and continuation settings.
void scan_configure_syntax(SCANNER *s, const TARGET_DESC *t);

// Tokenizer.
int32_t scan_lex(SCANNER *s, TOKEN *t, const char *text);
void scan_read_token(SCANNER *s, TOKEN *t);
int32_t scan_next_token(SCANNER *s);
TOKEN *tok_at(SCANNER *s, int32_t n);
int32_t scan_peek_token(SCANNER *s, int32_t n);
int tok_insert(SCANNER *s, int32_t token);
void tok_clear(TOKEN *t);
void scan_drop_lookahead(SCANNER *s);
const char *tok_name(int32_t number);
const char *tok_spelling(SCANNER *s, const TOKEN *t);
int is_kanji_lead(int c);
int scan_escape(SCANNER *s, const char *text, int32_t *position);
int32_t scan_number(SCANNER *s, const char *text, TOKEN *t);
TOKVAL *tokval_new(int32_t code);
void tokval_free(TOKVAL *v);
// The low 64 bits of an integral value.
uint64_t tokval_uint(const TOKVAL *v);

#endif
