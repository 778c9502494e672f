// Directive and control actions: directive arguments, section, symbol,
// data, source-file and message directives, the controls, and the reader
// of the locator's map file.
#ifndef ASKVN_DIR_H
#define ASKVN_DIR_H

#include "parse.h"
#include "sym.h"

#include <cstdint>

struct DLIST;
struct DATA_LIST;
struct PVEC;
struct MSG_OBJ;

// What the directives need of the listing and the debug-information
// layer.  Empty entries do nothing (no listing, no debug records).
enum LST_MARK {
    LST_SECT, LST_SECT_SWITCH, LST_SDEF, LST_EQU, LST_CTRL, LST_HLL, LST_PAGE_BREAK
};
struct DIR_SERVICES {
    void (*lst_mark)(int mark);
    void (*lst_set_line_section)(int16_t index);
    void (*lst_set_on)(int on);
    // null, or the text of a refused geometry.
    const char *(*lst_set_geometry)(const int32_t values[5]);
    void (*lst_attach_text)(const DSTR *bytes);
    void (*lst_set_title)(const char *text);
    void (*lst_set_subtitle)(const char *text);
    // 0 when the text of a debug line was taken; the record goes into a
    // debug item.
    int (*hll_store_symb_text)(void **record, const char *text);
};
extern DIR_SERVICES dir_services;

// Fills the entries of the grammar, source-pass and section services that
// the directive and symbol layers own.  Called once per run.
void dir_setup(void);

// Arguments.
int kw_cmp(const char *text, const char *word);
// The arguments of a list in order (the list may be null).
int32_t dirarg_count(DLIST *list);
DIR_ARG *dirarg_nth(DLIST *list, int32_t n);
// The text of a token's kind for W104.
const char *dirarg_kind_text(int32_t kind);

// Section directives.
void dir_defsect(DLIST *args, EXPR_N **at);
void dir_sect(DLIST *args);
void dir_reset(void);
void dir_org(DLIST **args, EXPR_N **expr);

// Symbol directives.
void dir_global(DLIST *args);
void dir_local(DLIST *args);
void dir_extern(DLIST *args);
void dir_equ(const char *name, EXPR_N **value);
void dir_set(const char *name, EXPR_N **value);

// Data directives.
// The values of a data list's places (the list takes their trees), an
// empty place as 0; null for a list without places.
DATA_LIST *places_to_data_list(PVEC *places, int zero_end);
void dir_data(const char *label, int32_t kind, PVEC *places, int zero_end, uint32_t second,
              int32_t third);
void dir_ds(const char *label, EXPR_N **size);
void dir_align(EXPR_N **align);

// Source-file and message directives.
int inc_search_open(DSTR *paths, const char *name);
void dir_include_quoted(const char *name);
void dir_include_angle(const char *name);
void emit_include_begin(const char *path);
void emit_include_end(int at_end);
void dir_end(void);
void dir_name(const char *text);
void dir_radix(EXPR_N **expr);
DSTR *args_to_text(DLIST *args, int byte_mode);
void dir_msg(DLIST *args);
void dir_warn(DLIST *args);
void dir_fail(DLIST *args);
void dir_symb(void);
void dir_saferc(const char *text);
void dir_calls(DLIST *args);

// Controls.
void ctl_warning(DLIST *args);
void ctl_optimize(DLIST *args);
void ctl_object(const char *name);
void ctl_debug_onoff(const char *word);
void ctl_debug_flags(const char *text);
void ctl_case(const char *word);
void ctl_model(void);
void ctl_list_onoff(const char *word);
void ctl_list_flags(const char *text);
void ctl_ident(int32_t token);
void ctl_page(DLIST *args);
void ctl_prctl(DLIST *args);
void ctl_title(const char *text);
void ctl_stitle(const char *text);

// The locator's map file.
int map_read(const char *map_name, const char *module, MSG_OBJ *msgs, DSTR *error);

// Pushes the value of a number or string token on the expression stack.
void exp_push_tokval(const TOKVAL *v);

// Shared by the directive modules: the run's message collector, the
// current position and section, a folded number.
MSG_OBJ *dir_msgs(void);
uint32_t dir_pos(void);
void dir_mark(int mark);
const char *dir_keyword(int32_t token, const char *dflt);
// Folds a tree in place with the symbol values; 1 and the low 32 bits when
// it becomes a number.
int dir_fold_number(EXPR_N *tree, int32_t *value);

#endif
