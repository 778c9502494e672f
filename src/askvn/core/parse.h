// The LL(1) parser of the assembly language: the engine with its error
// recovery, the statement holders, the grammar rules for lines,
// directives and expressions, and the grammar's actions.
#ifndef ASKVN_PARSE_H
#define ASKVN_PARSE_H

#include "scan.h"

#include <cstdint>

struct DLIST;
struct PVEC;

// ---------------------------------------------------------------- engine

enum { LL_CLASSES = 139, LL_SETS = 14, LL_NEWLINE_CLASS = 110 };

enum {
    SET_LINE_START = 0,
    SET_LINE_END = 1,
    SET_AFTER_LABEL = 2,
    SET_DIRECTIVE = 3,
    SET_EXPR_START = 4,
    SET_BINARY_OP = 5,
    SET_FN_ARG = 6,
    SET_IDENT_STRING = 7,
    SET_IDENT_TCONTROL = 8,
    SET_GLOBAL_LOCAL = 9,
    SET_STRING_ANGLE = 10,
    SET_IDENT = 11,
    SET_DATA_ITEM = 12,
    SET_INT_STRING = 13
};

struct LL_STATE {
    int32_t ll_symb;
    int32_t ll_class;
    int32_t ll_tcount[LL_CLASSES];
    int32_t ll_scount[LL_SETS];
    int32_t ll_level;
    int32_t last_line;      // global line of the last syntax message
};

extern LL_STATE ll;

int ll_class_of(int32_t token);
bool ll_in_set(int set, int32_t token);
void ll_read(void);
void ll_error(int32_t token);
int ll_skip(void);
int ll_next_token(int32_t token);
void ll_message(int32_t n);
void ll_new_level(void);
void ll_old_level(void);
void ll_parse_input(void);
// The scanner the parser reads (the current scanner of the run).
SCANNER *ll_scanner(void);

// ---------------------------------------------------- statement holders

enum { ARG_SEPARATOR = 0, ARG_IDENT = 1, ARG_STRING = 2, ARG_EXPR = 3, ARG_NUMBER = 4,
       ARG_TOKEN = 5 };

struct DIR_ARG {
    int32_t kind;
    union {
        DSTR *text;
        void *expr;
        int32_t number;
        int32_t token;
    } value;
    DSTR *token_text;       // kind 5 with tokens 362 and 363
};

struct STMT_HOLDERS {
    DLIST *args;
    void *expr1;
    void *expr2;
    DSTR *text1;
    DSTR *text2;
    // The places of a data directive's list in order: an expression tree,
    // or null for an empty place; null when the list has none.
    PVEC *places;
};

extern STMT_HOLDERS stmt;

void stmt_clear(void);
DIR_ARG *dirarg_append(DLIST **list, int32_t kind);
void dirarg_free(DIR_ARG *arg);

// ------------------------------------------------------------- services

// The actions of directives and controls, which live in the directive,
// control, macro and conditional layers.  Each reads its operands from the
// statement holders; an empty entry drops them.
enum GRAMMAR_ACTION {
    ACT_DIR_GLOBAL, ACT_DIR_LOCAL, ACT_DIR_EXTERN, ACT_DIR_MSG, ACT_DIR_FAIL, ACT_DIR_WARN,
    ACT_DIR_RADIX, ACT_DIR_ORG, ACT_DIR_DEFSECT, ACT_DIR_SECT, ACT_DIR_END, ACT_DIR_SYMB,
    ACT_DIR_SAFERC, ACT_DIR_NAME, ACT_DIR_CALLS, ACT_DIR_ALIGN, ACT_DEFINE, ACT_UNDEF,
    ACT_DIR_INCLUDE_QUOTED, ACT_DIR_INCLUDE_ANGLE, ACT_PMACRO, ACT_ENDM, ACT_EXITM,
    ACT_MACRO_CALL, ACT_IF, ACT_ELIF, ACT_ELSE, ACT_ENDIF,
    ACT_CTL_LIST_ONOFF, ACT_CTL_LIST_FLAGS, ACT_CTL_PAGE, ACT_CTL_PRCTL, ACT_CTL_TITLE,
    ACT_CTL_STITLE, ACT_CTL_WARNING, ACT_CTL_OPTIMIZE, ACT_CTL_OBJECT, ACT_CTL_MODEL,
    ACT_CTL_CASE, ACT_CTL_DEBUG_ONOFF, ACT_CTL_DEBUG_FLAGS, ACT_CTL_IDENT,
    ACT_DIR_EQU, ACT_DIR_SET, ACT_MACRO,
    ACT_DIR_WORD, ACT_DIR_DW, ACT_DIR_DB, ACT_DIR_ASCIZ, ACT_DIR_FLOAT, ACT_DIR_DOUBLE,
    ACT_DIR_FRACT, ACT_DIR_DS, ACT_DUP, ACT_DUPA, ACT_DUPC, ACT_DUPF,
    ACT_COUNT
};

// Extra operands of some actions: the macro entry of a macro call, the
// token of $IDENT, the keyword row of a fraction directive.
struct ACT_EXTRA {
    void *macro;
    int32_t token;
    const KW_ROW *row;
};

typedef void (*grammar_action_fn)(DSTR *label, const ACT_EXTRA *extra);

struct PARSE_SERVICES {
    grammar_action_fn actions[ACT_COUNT];
    // The expression stack of the expression library.
    void (*exp_push_int)(int32_t value);
    void (*exp_push_ushort)(uint32_t value);
    void (*exp_push_value)(const TOKVAL *value);     // a copy of a token's value
    void (*exp_push_string)(DSTR *text);             // takes the text
    void (*exp_push_symbol)(void *symbol);
    void (*exp_operator)(int32_t code, int32_t operands);
    void (*exp_function)(int32_t code, int32_t count);
    void *(*exp_pop)(void);
    void (*exp_push)(void *tree);
    void (*exp_free)(void *tree);
    int32_t (*exp_depth)(void);
    const char *(*expr_fn_syntax)(int32_t code);
    // Symbols.
    void *(*lbl_define)(const char *name, int16_t section, int macro_local, uint32_t pos);
    void *(*lbl_reference)(const char *name, int16_t section, int32_t ext, uint32_t pos);
    int (*lbl_find_resolved)(const char *name);
    void *(*lbl_find)(const char *name);
    int (*sym_is_defined)(void *symbol);
    uint32_t (*sym_first_ref)(void *symbol);
    void (*sym_set_flags)(void *symbol, uint32_t flags);
    void (*sym_type_from_section)(void *symbol, int16_t section);
    void (*sym_rename)(void *symbol, const char *name);
    void (*sym_unlink)(void *symbol);
    void (*sym_assign_w)(void *symbol);
    // Macro preprocessor.
    int (*mac_is_generated)(const char *name);
    int (*mac_has_define)(const char *text);
    int (*mac_expanding)(void);
    int (*mac_has_arg)(void *expr);
    int32_t (*mac_arg_count)(void);
    // Listing.
    void (*lst_mark_label_def)(uint32_t pos, int32_t sub_line);
    void (*lst_mark_label_line)(uint32_t pos, int32_t sub_line);
    // Instruction engine.
    int (*ins_assemble_statement)(const char *text, int hardware_only, int group_open,
                                  int16_t section, uint32_t pos, int32_t sub_line,
                                  const TARGET_DESC *t, SCANNER *s, MSG_OBJ *msgs);
    // End of an included file (include items).
    void (*emit_include_end)(int at_end);
};

extern PARSE_SERVICES parse_services;

// What the source pass uses of the preprocessors, the include and symbol
// layers and the instruction engine; empty entries are layers that are not
// there (no preprocessor is made, nothing is included or checked).
struct SECTION;
struct DATA_VAL;
typedef int (*src_emission_hook)(ASM_CONTEXT *ctx, int16_t section, int kind, void *payload);

struct SRC_SERVICES {
    MACRO_PP *(*mac_create)(MSG_OBJ *msgs);
    void (*mac_define)(MACRO_PP *mp, DSTR *name, DSTR *value);
    void (*mac_undefine)(MACRO_PP *mp, DSTR *name);
    void (*mac_check_open_ifs)(MACRO_PP *mp);
    void (*mac_destroy)(MACRO_PP *mp);
    CPP_STATE *(*cpp_create)(ASM_CONTEXT *ctx, MSG_OBJ *msgs);
    void (*cpp_define)(CPP_STATE *cpp, const char *name, const char *value);
    void (*cpp_destroy)(CPP_STATE *cpp);
    void (*emit_include_begin)(DSTR *name);
    void (*dir_include_quoted)(DSTR *name);
    void (*lbl_module_end_check)(int labels_global, MSG_OBJ *msgs);
    void (*ins_choose_variants)(void *instr, const TARGET_DESC *t, SECTION *s, int32_t address,
                                int flag);
    // The target's emission hook (none for this target).
    src_emission_hook emission_hook;
};

extern SRC_SERVICES src_services;

int asm_parse_source(ASM_CONTEXT *ctx);
void asm_include_c_files(ASM_CONTEXT *ctx);
int sect_emit_instr(int16_t index, uint32_t pos, int32_t subline, void *instr);
int sect_emit_data(int16_t index, uint32_t pos, int32_t subline, DATA_VAL *data);

// ---------------------------------------------------------------- rules

void rule_input(void);
void rule_line(void);
void rule_instruction(DSTR *label);
void rule_statement(DSTR *label);
void rule_directive(void);
void rule_label_directive(DSTR *label);
void rule_data_directive(DSTR *label);
void *rule_expression(void);
void rule_expr_prec(int minimum);
void rule_primary(void);
void rule_fn_args(int32_t code);
int32_t rule_expr_list(void);
int prec(int unary, int32_t op, int right);
// Actions that push or pop expression trees report the change, so that an
// expression that pushed nothing is completed with 0.
void grammar_pushed(int32_t delta);

// -------------------------------------------------------------- actions

uint32_t cur_source_pos(void);
int32_t cur_subline(void);
const char *cur_line_text(int32_t *column);
TOKEN *tok_peek(int32_t depth);
int32_t act_peek_token(int32_t depth);

void act_define_label(DSTR *name);
void act_numeric_label(DSTR *name);
DSTR *act_label_ident(int32_t depth);
DSTR *act_label_number(int32_t depth);
DSTR *act_string_text(int32_t depth);
int32_t act_builtin_code(int32_t depth);
void act_instruction(DSTR *label);
void act_control(DSTR *label);
void act_number_leaf(int32_t depth);
void act_string_leaf(DSTR *text);
void act_symbol_leaf(int32_t depth);
void act_numlab_leaf(int32_t depth);
void act_location(void);
void act_function(int32_t code, int32_t count);
void act_mac_test(const TOKEN *t);
void act_def_test(const TOKEN *t);

// Messages at the current source position.
void act_error(int number, ...);
void act_warning(int number);

#endif
