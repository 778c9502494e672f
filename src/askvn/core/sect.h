// Sections: the section table, the assembler's part of a section record,
// activation, definition and switching, the all-sections walk, the checks
// after the source pass and the section summary.
#ifndef ASKVN_SECT_H
#define ASKVN_SECT_H

#include "flow.h"
#include "i3e.h"

#include <cstdint>
#include <cstdio>

struct ASM_CONTEXT;
struct ASM_ACTIVE;
struct MSG_OBJ;
struct TARGET_DESC;
struct DSTR;

enum : uint32_t { SECT_ABSOLUTE = 1u << 0 };

// A section record of the object library's section table (SECT_LIB: name,
// page size, alignment, attribute words, index, MAU size) followed by the
// assembler's part.  The pseudo section (index -1) is made apart from the
// table; its index field holds 0xFFFF (read it through sect_index).
struct SECTION : SECT_LIB {
    uint32_t attr;          // bit (letter - 'A') for each attribute letter
    DSTR *letters;
    uint32_t flags;
    int32_t dir_word;
    int32_t dir_words[2];
    FLOW flow;
    FLOW_WRITER *writer;
    FLOW_WALKER *walker;
    int32_t opt_word;
    IVL opt_range;
    int32_t emit_offset;
    int32_t emit_word;
    int32_t largest;
    int32_t cycles;
    void *spare;
    IVL limit;
    char *join_name;
    char *overlay_name;
    int32_t spare_words[4];
};

// The section records live in the object writer's section name table
// (i3e.h: records numbered from 1; sectab_count is the bound of every loop,
// sectab_reset frees every record).
inline int16_t sect_index(const SECTION *s) { return s ? (int16_t)s->index : 0; }
bool sect_has_attr(const SECTION *s, char letter);
// The alignment an ALIGN value pads to: the smallest power of two that is
// at least the value, and at least 2.
uint32_t sect_align_of(int64_t value);
// Pads in code are written out as zero units: an ALIGN above this many
// units in an executable section is refused (E293), so that a few bytes of
// source cannot make a gigabyte of object.
enum { SECT_CODE_ALIGN_MAX = 0x10000 };
bool sect_align_refused(int64_t value, bool executable);

// What sections need of the symbol layer, the expression library, the
// scanner and the listing; empty entries answer "none".
struct SECT_SERVICES {
    // Creates the variable of that letter for the index; 1 when a P
    // variable already carried a value.
    int (*var_create)(char letter, int16_t index);
    // 0 and the value when the variable folds to a constant, 1 when it does
    // not, -1 when there is no such variable.
    int (*var_value)(char letter, int16_t index, int32_t *value);
    const char *(*var_text)(char letter, int16_t index);
    void *(*var_expr)(char letter, int16_t index);
    uint32_t (*cur_source_pos)(void);
    const char *(*directive_text)(void);
    void (*listing_section)(int16_t index);
};
extern SECT_SERVICES sect_services;

void sect_setup(void);
SECTION *sect_get(int16_t index);
// The pseudo section (index -1); sect_free_pseudo frees it (the table
// frees the others).
SECTION *sect_new(void);
void sect_free_pseudo(SECTION *s);
void sect_init(SECTION *s);
void sect_release(SECTION *s);
void sect_require_active(ASM_ACTIVE *active, MSG_OBJ *msgs, void *listing, uint32_t pos);
bool sect_is_active(const ASM_ACTIVE *active);
int16_t sect_define(const char *name, const char *letters, int *status, MSG_OBJ *msgs);
void sect_switch(int16_t index);
int32_t sect_mau_bytes(int16_t index, const TARGET_DESC *t);
int32_t sect_mau_bits(int16_t index, const TARGET_DESC *t);
bool sect_in_variant_group(int16_t index);
IVL sect_size_range(IVL end);
void *sect_low_expr(int16_t index, char letter);
// Appends one item to a section's list at a position.
int sect_emit_item(int16_t index, uint32_t pos, int32_t subline, int kind, const FLOW_ARGS *args);

struct SECT_MERGE;
SECT_MERGE *sect_merge_begin(int16_t first, int16_t count, const TARGET_DESC *t);
int sect_merge_next(SECT_MERGE *m, int16_t *index, FLOW_WALKER **walker, const TARGET_DESC *t);
int sect_merge_end(SECT_MERGE *m);

void sect_check_orgs(MSG_OBJ *msgs);
void sect_check_pages(ASM_CONTEXT *ctx);
void sect_expand_names(void);
void sect_print_summary(const TARGET_DESC *t, FILE *out);

#endif
