// Operand range and alignment analysis: what is known of an expression's
// value while label addresses are only known as intervals.
#ifndef ASKVN_XR_H
#define ASKVN_XR_H

#include "rtval.h"

#include <cstdint>

struct EXPR_N;
struct DSTR;

enum { XR_NONE = 0, XR_ADDRESS = 1, XR_ABSOLUTE = 2 };

struct VALUE_RANGE {
    int32_t kind;
    int16_t cls;
    int16_t section;
    int32_t bounded;
    IVL ivl;        // offset interval (address) or value interval (absolute)
};

// What the analysis reads of a symbol behind a variable node.
enum { XS_NONE = 0, XS_SECTION_VAR = 1, XS_LABEL = 2, XS_VALUE = 3, XS_EXTERNAL = 4, XS_OTHER = 5 };

struct XR_SYMBOL {
    int32_t kind;
    int16_t section;
    int16_t cls;            // type class of an external symbol
    IVL ivl;                // a label's offset interval, an external's value interval
    EXPR_N **value;         // the slot of a symbol's value expression
    int32_t *busy;          // the symbol's busy mark
    const char *name;
    int32_t align;          // a label's alignment
    int32_t letter;         // 'R' or 'L' for a section variable
};

// The symbol and section layers fill these; empty entries know nothing.
struct XR_SERVICES {
    int (*symbol)(const EXPR_N *var, XR_SYMBOL *out);
    IVL (*section_range)(int16_t section);       // the section's address range
    IVL (*section_size)(int16_t section);        // its current size range
    int (*section_absolute)(int16_t section);
    EXPR_N *(*section_start)(int16_t section);   // its L variable's value
    int32_t (*section_align)(int16_t section);
    int16_t (*section_class)(int16_t section);
};
extern XR_SERVICES xr_services;

VALUE_RANGE xr_analyse(EXPR_N *e, int fold, DSTR *message);
IVL xr_range_interval(const VALUE_RANGE &r);
IVL xr_value_interval(EXPR_N *e, int fold);
int xr_in_range(EXPR_N *e, int32_t low, int32_t high, int fold);
int32_t xr_alignment(const EXPR_N *e);

#endif
