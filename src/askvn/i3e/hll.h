// The debug part of the object module: the HLL debug pass over the items
// (.symb records and assembler-line blocks) and the two-pass writer that
// counts the part first and then fills a gap of exactly that size.
#ifndef ASKVN_HLL_H
#define ASKVN_HLL_H

#include "i3e.h"
#include "rtval.h"

#include <cstdint>
#include <cstdio>

struct ASM_CONTEXT;
struct LINEMAP;

struct HLL_STATE {
    int32_t mode;               // 0 none, 1 .symb records, 2 assembler lines, 3 automatic
    int32_t local;              // 0 none, 1 local symbols, 2 automatic
    int16_t current_section;
    int32_t last_line;
    LINEMAP *linemap;
    int32_t symb_count;
};

// The payload of a debug item: the directive's text and the address
// expression it describes (made on first use).
struct HLL_SYMB {
    DSTR *text;
    EXPR_N *expr;
};

HLL_STATE *hll_create(LINEMAP *linemap);
void hll_destroy(HLL_STATE *state);
int hll_store_symb_text(HLL_STATE *state, HLL_SYMB *item, const char *text);
void hll_free_symb_item(HLL_SYMB *item);
void hll_set_source_name(const char *name);
void hll_begin(HLL_STATE *state, int32_t mode, int32_t local);
void hll_walk_sections(ASM_CONTEXT *ctx);
void hll_end(HLL_STATE *state);
void hll_begin_output(HLL_STATE *state, FILE *object);
void hll_end_output(HLL_STATE *state);
const char *hll_tool_string(void);
void hll_sanitize_ident(DSTR *name);
int hll_section_info(int16_t index, uint32_t *size, int32_t *kind);
// Assembler-line mode: the line blocks and line entries for one item.
void hll_emit_line(HLL_STATE *state, int kind, struct FLOW_ITEM *item, int64_t pos, int16_t section,
                   int32_t address);
// The next character of the current record text (0 at its end).
int hll_next_char(void);
// Pushes the value of a symbol for a record's expression: 0 and nothing for
// a local name without value.
int hll_push_symbol_value(MUFOM *sym);
// Ends the run with the fatal debug-information message and its detail.
void hll_debug_fatal(const char *text);

// The writer of the debug records.
const char *symb_read(void);
void symb_pass_begin(FILE *object, int32_t level, int32_t local);
void symb_pass_end(void);
void symb_set_module_name(const char *text);
const char *symb_tool_text(void);
void symb_set_tool_type(int32_t n);
// The input of symb_read: the current text and address expression.
void symb_set_input(const char *text, const EXPR_N *address);

#endif
