// The macro preprocessor: DEFINE symbols, conditional assembly, MACRO and
// DUP definitions with their expansions, argument substitution and the
// directive actions that drive them.
#ifndef ASKVN_MPP_H
#define ASKVN_MPP_H

#include "asm.h"
#include "i3e.h"
#include "kwtab.h"
#include "util.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct MSG_OBJ;

// Token numbers of the macro language's keywords.
enum {
    MK_EMPTY = 256, MK_OTHER = 63, MK_NAME = 262,
    MK_COMMENT = 295, MK_DEFINE = 339, MK_UNDEF = 340, MK_MACRO = 342, MK_PMACRO = 343,
    MK_ENDM = 344, MK_EXITM = 345, MK_DUP = 346, MK_DUPA = 347, MK_DUPC = 348, MK_DUPF = 349,
    MK_IF = 351, MK_ELIF = 352, MK_ELSE = 353, MK_ENDIF = 354
};

// A recorded body: its lines, the last being the ENDM line, then the end
// marker (closed set).
struct MAC_BODY {
    std::vector<std::string> lines;
    bool closed = false;
};

struct MAC_DEF {
    std::string name;
    std::vector<std::string> formals;
    MAC_BODY body;
};

enum { DUP_PLAIN = 0, DUP_A = 1, DUP_C = 2, DUP_F = 3 };

struct DUP_REC {
    int kind = DUP_PLAIN;
    MAC_BODY body;
    int32_t count = 0;                  // DUP
    std::string formal;                 // DUPA, DUPC, DUPF
    std::vector<std::string> values;    // DUPA, consumed from the front
    size_t next_value = 0;
    std::string rest;                   // DUPC, consumed from the front
    int32_t current = 0, end = 0, step = 0;     // DUPF
};

struct ARG_PAIR {
    const std::string *formal;          // shared with the definition, or none
    std::string actual;
};

struct MAC_EXP {
    int32_t number = 0;
    bool is_dup = false;
    int32_t include_depth = 0;
    int32_t if_count = 0;
    const MAC_BODY *body = nullptr;     // shared (the DUP's own for a DUP)
    size_t cursor = 0;
    std::vector<ARG_PAIR> pairs;
    int32_t formals = 0, actuals = 0;
    DUP_REC *dup = nullptr;             // owned
    MAC_DEF *keep = nullptr;            // a purged definition still expanding
};

struct IF_SAVE {
    uint32_t flags;
    uint32_t if_pos;
    bool has_pos;
};

enum : uint32_t { MS_ASSEMBLE = 1u << 0, MS_TAKEN = 1u << 1 };

struct MAC_DEFINE {
    std::string name;
    std::string value;
};

struct MACRO_PP {
    // Names are filed under their upper-case fold; the compare follows the
    // case mode.
    std::unordered_multimap<std::string, MAC_DEFINE> defines;
    // One bit of mac_name_bit for every name ever filed in `defines`: the
    // lexer's lookup of a word whose bit is clear skips the fold and hash.
    uint64_t define_bits = 0;
    std::unordered_multimap<std::string, MAC_DEF *> macros;
    // One bit of mac_macro_bit for every name ever filed in `macros`: the
    // lexer asks about every word it reads, and nearly all are no macro.
    uint64_t macro_bits[16] = {};
    std::unordered_multimap<std::string, std::string> local_labels;
    int case_mode = 1;
    int def_depth = 0;
    MAC_DEF *defining = nullptr;
    DUP_REC *dup_defining = nullptr;
    bool dup_dropped = false;           // a DUPF without range: body read, kept nowhere
    std::vector<MAC_EXP *> expansions;
    int32_t counter = 0;
    std::vector<IF_SAVE> ifs;
    uint32_t state = MS_ASSEMBLE;
    uint32_t if_pos = 0;
    bool has_if_pos = false;
    MSG_OBJ *msgs = nullptr;
    KWTAB *keywords = nullptr;
    bool start[256] = {};
    bool cont[256] = {};
    // Limits for the fuzz harness: expansions a run may start (negative: no
    // limit; the assembler itself has none beyond the nesting limit), and a
    // nesting limit that ends the assembly unless the harness has taken
    // the fatal message over.
    int64_t start_budget = -1;
    size_t nest_limit = 1000;
    void (*nest_fatal)(MACRO_PP *mp) = nullptr;
    // Result buffers handed to the scanner.
    std::string out_line, out_subst, out_define;
};

// State, DEFINE symbols, classification and evaluation.
MACRO_PP *mac_create(MSG_OBJ *msgs);
void mac_destroy(MACRO_PP *mp);
void mac_set_alphabets(MACRO_PP *mp, const char *start, const char *cont);
void mac_set_keywords(MACRO_PP *mp, KWTAB *table);
void mac_set_case(MACRO_PP *mp, int mode);
void mac_define(MACRO_PP *mp, const std::string &name, const std::string &value);
void mac_undefine(MACRO_PP *mp, const std::string &name);
const std::string *mac_find_define(MACRO_PP *mp, const std::string &name);
// False when nothing was replaced.
// The text is read up to its size; the character there must be a 0.
bool mac_subst_defines(MACRO_PP *mp, std::string_view text, std::string &out);
void mac_define_line(MACRO_PP *mp, const std::string &line, std::string &out);
int32_t mac_classify(MACRO_PP *mp, const char *line);
int32_t mac_ident_len(const MACRO_PP *mp, const char *text);
int mac_eval(EXPR_N *expr, int32_t *value, int strings);
MUFOM *mac_find_symbol(const char *name, int32_t len = -1);
bool mac_names_equal(const MACRO_PP *mp, const std::string &a, const std::string &b);
std::string mac_fold(const std::string &name);
// A bit of a 64-bit filter from a name's length and folded first letter.
inline uint64_t mac_name_bit(const char *name, size_t len)
{
    return uint64_t(1) << ((len * 31 + (size_t)txt_upper((unsigned char)name[0])) & 63);
}

// A bit of 1024 for a name by its length and its first and last
// characters (folded).
inline uint32_t mac_macro_bit(const char *name, size_t len)
{
    if (len == 0)
        return 0;
    return (uint32_t)((len * 131 + (size_t)txt_upper((unsigned char)name[0]) * 31 +
                       (size_t)txt_upper((unsigned char)name[len - 1])) & 1023);
}

// False when no macro name can be spelt so: the lookup is not needed.
inline bool mac_macro_may_exist(const MACRO_PP *mp, const char *name, size_t len)
{
    uint32_t b = mac_macro_bit(name, len);
    return (mp->macro_bits[b >> 6] >> (b & 63)) & 1;
}

// False when no DEFINE name can be spelt so: the lookup is not needed.
inline bool mac_define_may_exist(const MACRO_PP *mp, const char *name, size_t len)
{
    return (mp->define_bits & mac_name_bit(name, len)) != 0;
}
// A keyword's text as the target spells it.
const char *mac_kw(MACRO_PP *mp, int32_t token, const char *dflt);
// Messages at the current source position, or at a given one.
void mac_msg(MACRO_PP *mp, int letter, int number, ...);
void mac_msg_at(MACRO_PP *mp, uint32_t pos, int letter, int number, ...);

// Conditional assembly.
void mac_if(MACRO_PP *mp, uint32_t pos, EXPR_N *expr);
void mac_elif(MACRO_PP *mp, uint32_t pos, EXPR_N *expr);
void mac_else(MACRO_PP *mp, uint32_t pos);
void mac_endif(MACRO_PP *mp, uint32_t pos);
int mac_line_filter(MACRO_PP *mp, uint32_t pos, const char *line);
int mac_outer_active(const MACRO_PP *mp);
void mac_check_open_ifs(MACRO_PP *mp);

// Definitions and expansions.
void mac_begin_macro(MACRO_PP *mp, const std::string &name, std::vector<std::string> formals);
void mac_dup_setup(MACRO_PP *mp, EXPR_N *count);
void mac_dupa_setup(MACRO_PP *mp, const std::string &formal, std::vector<std::string> values);
void mac_dupc_setup(MACRO_PP *mp, const std::string &formal, const std::string &text);
void mac_dupf_setup(MACRO_PP *mp, const std::string &formal, EXPR_N *start, EXPR_N *end,
                    EXPR_N *step);
int mac_defining(const MACRO_PP *mp);
// Ends the definition being recorded, however deep it is nested.
void mac_close_definition(MACRO_PP *mp);
// True when the expansion has delivered the last line of its body (or is
// over): a definition that began inside it ends there.
bool mac_body_read(const MACRO_PP *mp, const MAC_EXP *e);
void mac_record_line(MACRO_PP *mp, const char *line);
void mac_call(MACRO_PP *mp, MAC_DEF *def, std::vector<std::string> actuals);
int mac_start_dup(MACRO_PP *mp);
// The next expanded line, or none when no expansion is active.
const char *mac_next_line(MACRO_PP *mp);
const char *mac_subst_line(MACRO_PP *mp, const char *line);
int mac_end_expansion(MACRO_PP *mp, int exit_flag);
int mac_expanding(const MACRO_PP *mp);
int mac_reading_source(const MACRO_PP *mp);
void mac_include_push(MACRO_PP *mp);
void mac_include_pop(MACRO_PP *mp);
MAC_DEF *mac_find_macro(MACRO_PP *mp, const std::string &name);
void mac_purge(MACRO_PP *mp, const std::string &name);
int mac_fn_arg(MACRO_PP *mp, EXPR_N *expr);
int32_t mac_fn_cnt(const MACRO_PP *mp);
// False when no further expansion may start.
bool mac_check_nesting(MACRO_PP *mp);
void mac_add_local_label(MACRO_PP *mp, const std::string &name);
int mac_is_local_label(MACRO_PP *mp, const std::string &name);

// Argument lists and substitution.
std::string mac_subst_args(MACRO_PP *mp, const MAC_EXP *e, const std::string &line);
const std::string *mac_find_formal(const std::vector<ARG_PAIR> &pairs, const std::string &name,
                                   const MACRO_PP *mp);
std::string mac_local_label_name(const MAC_EXP *e, const std::string &name);
std::vector<std::string> mac_split_args(MACRO_PP *mp, const char *text);

// Directive actions and the wiring into the scanner, parser and source
// pass.
void act_record_body(const char *name);
void mac_setup(void);

#endif
