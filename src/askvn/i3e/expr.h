// The assembler's expression layer on top of the object-module library:
// its own node kinds (floating-point and string constants, the operators
// of the source syntax, the checking nodes and the built-in @-functions),
// their evaluation inside the folder, lowering to plain object-module
// operators, and the text form of expressions for messages.
#ifndef ASKVN_EXPR_H
#define ASKVN_EXPR_H

#include "i3e.h"

struct DSTR;

// The assembler's node: a library node and three more words.
struct EXPR_USR {
    EXPR_N n;
    uint32_t w[3];
};

enum : uint16_t {
    EXPR_FLOAT = 256,
    EXPR_STRING = 257,
    EXPR_LINE = 262,
    EXPR_PCREL = 356,
    EXPR_RANGE_ERR = 358,
    EXPR_RANGE_WARN = 359,
    // Operators of the source syntax.
    XOP_LOR = 360, XOP_LAND, XOP_EQ, XOP_NE, XOP_GE, XOP_GT, XOP_LE, XOP_LT, XOP_BOR, XOP_BXOR, XOP_BAND,
    XOP_SHL, XOP_SHR, XOP_ADD, XOP_SUB, XOP_MUL, XOP_DIV, XOP_MOD, XOP_PLUS, XOP_NEG, XOP_NOT, XOP_LNOT,
    // The @-functions.
    FN_ABS = 382, FN_ACS, FN_ASN, FN_AT2, FN_ATN, FN_CEL, FN_COH, FN_COS, FN_FLR, FN_L10, FN_LOG, FN_MAX,
    FN_MIN, FN_POW, FN_RND, FN_SGN, FN_SIN, FN_SNH, FN_SQT, FN_TAN, FN_TNH, FN_XPN, FN_CVF, FN_CVI, FN_CVS,
    FN_FLD, FN_FRC, FN_LFR, FN_LNG, FN_RVB, FN_LEN, FN_POS, FN_SCP, FN_LST, FN_ARG, FN_CNT, FN_MAC, FN_MXP,
    FN_DEF, FN_DSP, FN_OWN, FN_SUB, FN_CAT, FN_OFS, FN_SIZ,
    XOP_TARGET_FIRST = 427,
};

// What the expression layer needs of the assembler around it.  Empty
// entries answer "none"; the numbers are the Korvane target's.
struct EXPR_ENV {
    // Reports a message of the assembling stage: letter 'E', 'W' or 'F',
    // its number and its text.  A fatal message ends the run in the
    // assembler; when the hook returns, evaluation gives up on the node.
    void (*report)(int letter, int number, const char *text);
    // The keyword text of a function code, or null.
    const char *(*keyword)(int code);
    // The target's operator hook: mode 0 text (into buf), 3 lower, 4
    // evaluate; answers as the evaluation results.
    int (*target_op)(int mode, EXPR_N *node, DSTR *buf);
    // The value expression of a symbol record (for the text form), or null.
    EXPR_N *(*record_value)(MUFOM *rec);
    int bits_per_mau;
    int word_size;
    int half_size;
    int bytes_per_mau;
    const char *hex_prefix;
    const char *hex_suffix;
};
extern EXPR_ENV expr_env;

// The current symbol-value callback of the evaluation (null: symbols have
// no value).
extern exp_value_fn expr_value_fn;

void expr_register_usr(void);
int expr_evaluate(EXPR_N *e, int size_class, int lower);
// The default symbol-value callback: the symbol's folded value expression
// (E253 and none for a symbol whose value depends on itself).
EXPR_N *expr_symbol_value(MUFOM *sym);
int expr_lower(EXPR_N *e);
// A variable of a label placed at R + n, folded in place as exp_fold with
// expr_symbol_value folds it: it becomes R + n (a public label's variable
// keeps its name).  False, and the tree untouched, for anything else.
bool expr_fold_label(EXPR_N *x);
int expr_lower_node(EXPR_N *e);
int expr_usr_eval(EXPR_N *node, exp_value_fn value, const MF_TABLES *tables);
int expr_eval_fn(EXPR_N *node, exp_value_fn value);
int expr_call_handler(EXPR_N *node, exp_value_fn value);
int expr_usr_is_oprnd(const EXPR_N *node);
void expr_usr_free(EXPR_N *node);
void expr_usr_copy(EXPR_N *copy, const EXPR_N *source);

int expr_arg_count(const EXPR_N *node);
EXPR_N *expr_arg(const EXPR_N *node, int i);
int expr_args_check(EXPR_N *node, int mode);

int expr_to_number(EXPR_N *node);
int expr_to_float(EXPR_N *node);
void expr_string_to_number(EXPR_N *node);
void expr_set_float(EXPR_N *node, double v);
// Makes the node a string node owning the text.
void expr_set_string(EXPR_N *node, DSTR *text);
bool expr_is_const(const EXPR_N *node);
bool expr_is_nonzero(const EXPR_N *node);
void expr_free_args(EXPR_N *node);
double expr_float_of(const EXPR_N *node);
DSTR *expr_string_of(const EXPR_N *node);

void expr_push_pcrel(EXPR_N *operand, int16_t section, int16_t offset, int16_t width);
void expr_push_range_error(EXPR_N *operand, int32_t low, int32_t high, uint32_t pos);
void expr_push_range_warning(EXPR_N *operand, int32_t low, int32_t high, uint32_t pos);
void expr_bad_arg_types(EXPR_N *node);

// The handler table of the codes 356..426 (entry = code - 356).
typedef int (*expr_fn_handler)(EXPR_N *node);
extern const expr_fn_handler expr_fn_table[71];

const char *expr_fn_syntax(int code);
DSTR *expr_to_text(const EXPR_N *e, int flag);
DSTR *expr_print(const EXPR_N *e, DSTR *buf, int flag);

// Message reporting with printf formatting (used by the handlers).
void expr_report(int letter, int number, const char *fmt, ...) __attribute__((format(printf, 3, 4)));

#endif
