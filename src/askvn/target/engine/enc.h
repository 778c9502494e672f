// The instruction encoder: a work buffer that collects opcode bits,
// relocatable fields and field checks while a form is matched, the compact
// encoding record of one instruction variant, and what the emission pass
// asks of a record (64-bit chunks with their relocation, the hex image).
#ifndef ASKVN_ENC_H
#define ASKVN_ENC_H

#include "ins_table.h"

#include <cstdint>

struct EXPR_N;

enum { ENC_WORDS = 8, ENC_MAX_FIELDS = 50, ENC_MAX_CONDS = 32, ENC_MAX_BITS = 256 };

struct ENC_RELOC {
    EXPR_N *expr;
    int32_t value;
    uint8_t check;
    uint8_t width;
    uint8_t src;
    uint8_t tgt;
};

struct ENC_COND {
    EXPR_N *expr;
    const FIELD_CHECK *check;
};

struct ENC_WORK {
    int32_t bits;
    int32_t nfields;
    int32_t nconds;
    uint32_t words[ENC_WORDS];      // most significant first
    ENC_RELOC fields[ENC_MAX_FIELDS];
    ENC_COND conds[ENC_MAX_CONDS];
    ENC_WORK *next_free;
};

// One allocation: the header, the opcode words (most significant first),
// then, from the next multiple of 8 bytes, the fields and the distinct
// condition pairs (found by their counts: a record of a branch is kept till
// the object is written, and pointers to its parts would double its size).
struct ENC_RECORD {
    uint16_t bits;
    uint8_t nfields;
    uint8_t nconds;
    uint32_t words[];
};

struct ENC_CHUNK {
    int32_t bits;
    EXPR_N *reloc;
    uint8_t bytes[8];       // most significant first, right-aligned
};

// A triplet that places no bits (its source bit is beyond a value's 32):
// a field through it takes its expression into the emitted chunk only so
// that the expression's range check is made there.
inline constexpr ENC_FIELD ENC_CHECK_ONLY = {1, 32, 0};

void enc_pools_init(void);
// Sends the record's PC-relative branches whose target may lie out of reach
// to their stub labels (with the stub prefix; call: the branch links).
void enc_branch_stubs(ENC_RECORD *r, const char *prefix, int call);
ENC_WORK *enc_work_new(int32_t bits, const uint32_t *initial);
void enc_work_free(ENC_WORK *w);
void enc_put_const(ENC_WORK *w, int32_t count, const ENC_FIELD *f, uint32_t value);
void enc_put_reloc(ENC_WORK *w, int32_t count, const ENC_FIELD *f, EXPR_N *expr, int check,
                   const FIELD_CHECK *fc, int32_t value);
// Places a number expression through the triplets as opcode bits (freeing
// it) when the field check fc (null: none) holds for it; false, with
// nothing done, for any other expression.
bool enc_put_number(ENC_WORK *w, int32_t count, const ENC_FIELD *f, EXPR_N *expr, const FIELD_CHECK *fc);
// Places a sub-encoding through the triplets into w: its bits, and its
// fields and conditions clipped to the bits placed.  The sub-encoding is
// taken from its work buffer, not from a record made of it first: its
// expressions go over to w (those not placed are freed) and `from` keeps
// its bits only.
void enc_copy_fields(ENC_WORK *w, int32_t count, const ENC_FIELD *f, ENC_WORK *from);
ENC_RECORD *enc_make_record(const ENC_WORK *w);
// A record of opcode bits only (words most significant first).
ENC_RECORD *enc_plain_record(int32_t bits, const uint32_t *words);
ENC_RECORD *enc_add_relocs(ENC_RECORD *r, int32_t count, const ENC_FIELD *f, EXPR_N *expr, int32_t value,
                           int check);
void enc_free_record(ENC_RECORD *r);

int32_t enc_record_size(const ENC_RECORD *r);
int32_t enc_bits(const ENC_RECORD *r);
int32_t enc_reloc_count(const ENC_RECORD *r);
int32_t enc_cond_count(const ENC_RECORD *r);
const ENC_RELOC *enc_reloc_field(const ENC_RECORD *r, int32_t i);
const ENC_COND *enc_cond(const ENC_RECORD *r, int32_t i);
// The first (least significant) 32 opcode bits.
uint32_t enc_low_word(const ENC_RECORD *r);

const ENC_CHUNK *enc_chunk_relocs(const ENC_RECORD *r, int32_t n);
void enc_push_field_check(const ENC_COND *c);
const char *enc_hex_image(const ENC_RECORD *r);
char enc_hex_digit(int v);

// Reports E241 at the assembling stage (set by the assembler).
extern void (*enc_report_e241)(void);

#endif
