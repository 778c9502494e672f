// The emission pass: the object module and the listing from the sections'
// item lists, with the data-list items and the alignment pads.
#ifndef ASKVN_EMIT_H
#define ASKVN_EMIT_H

#include "i3e.h"
#include "rtval.h"

#include <cstdint>
#include <cstdio>

struct ASM_CONTEXT;
struct TARGET_DESC;
struct SECTION;
struct FLOW_WALKER;
struct DATA_VAL;
struct MSG_OBJ;
struct LISTING;
struct HLL_STATE;
struct CG_TABLE;

// What the pass needs of the symbol layer and the instruction engine.
// Each layer fills its entries when it starts; an empty entry answers
// "none" (no value, no alignment, no encoding).
struct EMIT_SERVICES {
    // The symbol layer: the value expression slot of a record (null when
    // the record has none), its definition position, the section and
    // offset of a label, the label's alignment.
    EXPR_N **(*value_slot)(MUFOM *rec);
    uint32_t (*def_pos)(MUFOM *rec);
    int (*label_place)(MUFOM *rec, int16_t *section, uint32_t *offset);
    int32_t (*label_alignment)(MUFOM *rec);
    // The being-evaluated mark of a symbol.
    int (*is_busy)(MUFOM *rec);
    void (*set_busy)(MUFOM *rec, int on);
    // The instruction engine: the record's pending conditions (0 all
    // hold, else the failing condition's text in *text), its alignment,
    // its size range and the encoding of variant 0 (null when none).
    int (*ins_eval_conditions)(void *rec, const char **text);
    int32_t (*ins_alignment)(void *rec);
    IVL (*ins_size)(void *rec);
    void *(*ins_variant_encoding)(void *rec);
    void (*ins_release)(void *rec);
    // An encoding: its size in bits, its chunks of 64 bits (bit count, the
    // 8 constant bytes, a relocation expression or null that the caller
    // owns) and its hexadecimal image ('r' in relocatable nibbles).
    int32_t (*enc_bits)(void *enc);
    void (*enc_chunk_relocs)(void *enc, int32_t chunk, int32_t *bits, uint8_t bytes[8], EXPR_N **reloc);
    const char *(*enc_hex_image)(void *enc);
    // Operand range analysis: 1 when the tree's value surely lies inside
    // [low, high].
    int (*xr_in_range)(EXPR_N *tree, int32_t low, int32_t high);
    // The value interval of a tree while addresses are not final; 0 when
    // none can be given.
    int (*xr_value_interval)(EXPR_N *tree, IVL *out);
};
extern EMIT_SERVICES emit_services;

// Flags of SECTION.flags owned by this pass.
// Bits 0-15 belong to the directives and the target (0x100 is the
// target's non-code mark).
enum : uint32_t { SECT_F_STARTED = 1u << 16, SECT_F_SIZES_FINAL = 1u << 17 };

void emit_module(ASM_CONTEXT *ctx, FILE *writer, uint32_t flags);
void emit_object_head(ASM_CONTEXT *ctx, FILE *writer);
void emit_object_tail(ASM_CONTEXT *ctx, FILE *writer);
int emit_section_start(SECTION *s, FILE *writer, LISTING *l);
int32_t emit_item(const TARGET_DESC *t, SECTION *s, FLOW_WALKER *w, FILE *writer, MSG_OBJ *msgs, DSTR *msgbuf,
                  LISTING *l);
void emit_instruction(const TARGET_DESC *t, SECTION *s, void *enc, int32_t cycles, int32_t total, FILE *writer,
                      DSTR *msgbuf, LISTING *l);
void emit_reloc_item(SECTION *s, uint32_t units, const EXPR_N *expr, FILE *writer);
int32_t emit_align_pad(SECTION *s, int32_t alignment);
int64_t emit_section_address(SECTION *s);
IVL emit_align_pad_range(const TARGET_DESC *t, SECTION *s, int32_t alignment, IVL addr, int final);
// A pad of n MAUs: zero MAUs in an executable section, else skipped.
void emit_pad(SECTION *s, int32_t n, int fill, FILE *writer, LISTING *l);
EXPR_N *emit_section_base_expr(MUFOM *rec);
EXPR_N *emit_public_value_expr(MUFOM *rec);
// Keeps the first error text in the buffer: a warning never replaces one.
void emit_prefer_error(DSTR *buf, DSTR *text);

// Data-list items.
int32_t emit_data_list(const TARGET_DESC *t, SECTION *s, DATA_VAL *d, FILE *writer, MSG_OBJ *msgs, DSTR *msgbuf,
                       LISTING *l);
IVL emit_data_size_range(const TARGET_DESC *t, int16_t section, DATA_VAL *d, IVL addr, int final);
// How the size of a data item comes about (FLOW_SIZE_*): a space or an
// alignment by an expression not yet a number still folds it.
int emit_data_size_form(const DATA_VAL *d);
// The bytes of a data item that are known when it is written (the item
// lists' data_bytes service).
int32_t emit_data_bytes(const TARGET_DESC *t, int16_t section, const DATA_VAL *d, uint8_t *out, int32_t cap,
                        int32_t *chunk);

#endif
