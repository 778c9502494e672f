// The operand expression parser: expressions inside a text (instruction
// operands, preprocessor conditions) as a tree, its conversion to an
// assembler expression, and list comprehensions.
#ifndef ASKVN_XP_H
#define ASKVN_XP_H

#include "i3e.h"
#include "rtval.h"
#include "scan.h"

#include <cstdint>

enum { XP_OPERATOR = 1, XP_GROUP = 2, XP_LEAF = 3, XP_COND = 4, XP_CALL = 5 };
enum { XP_LEFT = 0, XP_RIGHT = 1 };

struct XP_NODE {
    int32_t kind;
    int32_t pos;            // offset in the text
    int32_t code;           // operator node code or function code
    int32_t prec;
    int32_t assoc;
    XP_NODE *a;             // left operand, enclosed node, condition
    XP_NODE *b;             // right operand (none for a unary operator), value if true
    XP_NODE *c;             // value if false
    TOKEN *tok;             // leaf
    PVEC *args;             // call: nodes, or raw tokens for @MAC and @DEF
};

enum { XPL_INVALID = 0, XPL_ENUM = 1, XPL_RANGE = 2, XPL_BUILDER = 3 };

struct XP_LIST;
struct XP_GEN {
    DSTR *name;
    XP_LIST *list;
};

struct XP_LIST {
    int32_t kind;
    PVEC *elems;            // enumeration: XP_NODE
    XP_NODE *start;         // range
    XP_NODE *second;
    XP_NODE *end;
    XP_NODE *elem;          // builder
    PVEC *gens;             // builder: XP_GEN
};

typedef EXPR_N *(*xp_name_fn)(const char *name, void *arg);

// The error position is 1 + the offset of the first error in the text (0
// when there is none).
XP_NODE *xp_parse(const char *text, int32_t *used, int32_t *error_pos, DSTR *error, SCANNER *s);
EXPR_N *xp_to_i3e(const XP_NODE *tree, xp_name_fn names, void *arg);
void xp_free(XP_NODE *tree);

XP_LIST *xp_parse_list(const char *text, int32_t *used, int32_t *error_pos, DSTR *error,
                       SCANNER *s);
PVEC *xp_eval_list(const XP_LIST *list, DSTR *error, xp_name_fn names, void *arg);
void xp_list_free(XP_LIST *list);

#endif
