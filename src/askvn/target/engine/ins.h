// The instruction engine: instruction records and their variants, the
// matcher that turns a statement into a record, and the size choice.
#ifndef ASKVN_INS_H
#define ASKVN_INS_H

#include "enc.h"
#include "ins_table.h"
#include "rtval.h"

#include <cstdint>

struct ASM_CONTEXT;
struct EXPR_N;
struct MSG_OBJ;
struct SCANNER;
struct SECTION;
struct TARGET_DESC;

// A variant's attribute lists in one block: list i holds count[i] rows
// from rows[start[i]] on (a condition that is found to hold leaves its
// list).  Rows of value type 11 are the variant's own copies, the others
// rows of the tables.
struct ATTR_LISTS {
    int32_t nlists;
    int32_t nrows;          // the rows the block was made for
    int32_t conds;          // condition rows left undecided (-1: not yet counted)
    int32_t *start;
    int32_t *count;
    ATTR_ROW **rows;
};

// A block for nlists lists of nrows rows in all; the caller fills start,
// count and rows.
ATTR_LISTS *attr_lists_new(int32_t nlists, int32_t nrows);
void attr_lists_free(ATTR_LISTS *l);

struct INS_PENDING;

// A variant whose form nothing can refuse may wait to be built until it is
// asked for (`pending` holds its match; enc and lists are null till then):
// the larger variants of a branch are nearly always dropped unbuilt.
struct INSTR_VARIANT {
    const INSTR_FORM *form;
    ENC_RECORD *enc;
    ATTR_LISTS *lists;      // null: the variant has none
    uint32_t flags;         // bits 0-7 cycles, 8-11 pipeline class, 12-15 alignment, VF_CALL
    INS_PENDING *pending;
};

// Builds a waiting variant from its match.
void ins_build_pending(INSTR_VARIANT *v);
// A variant's size in bits, built or not.
inline int32_t ins_variant_bits(const INSTR_VARIANT *v) { return v->pending ? v->form->size : enc_bits(v->enc); }

// The variant's mnemonic links (a call): its branch stubs are call stubs.
constexpr uint32_t VF_CALL = 0x10000;
// Numbers of the operands are opcode bits of the variant: it has no
// relocation left, yet its item stays an instruction for the CPU-defect
// patterns, as it would with the numbers placed at emission.
constexpr uint32_t VF_FOLDED = 0x20000;

// The variants of nearly every instruction fit the record itself; a
// record of more keeps them in a block of its own.
enum { INS_INLINE_VARIANTS = 2 };

// Kept till the object is written: the counts are narrow (a statement
// matches a few forms).
struct INSTR_REC {
    int32_t refs;
    int16_t nvariants;
    int16_t cap;
    IVL size;
    INSTR_VARIANT **variants;   // by increasing encoding size: `inline_variants` or the block
    INSTR_VARIANT *inline_variants[INS_INLINE_VARIANTS];
};

// Records.
INSTR_REC *ins_new_record(void);
void ins_release(INSTR_REC *r);
IVL ins_size_range(const INSTR_REC *r);
int32_t ins_align(const INSTR_REC *r);
int32_t ins_cycle_count(const INSTR_REC *r);
bool ins_is_simple(const INSTR_REC *r);
uint32_t ins_first_word(const INSTR_REC *r);
ENC_RECORD *ins_variant_encoding(const INSTR_REC *r, int32_t n);
// Sends the branches of the record's first variant whose target may lie out
// of reach to their stubs (once its size is final).
void ins_branch_stubs(INSTR_REC *r);
inline int32_t ins_variant_count(const INSTR_REC *r) { return r ? r->nvariants : 0; }
// Variant n, built.
inline INSTR_VARIANT *ins_variant(const INSTR_REC *r, int32_t n)
{
    if (!r || n < 0 || n >= r->nvariants)
        return nullptr;
    INSTR_VARIANT *v = r->variants[n];
    if (v->pending)
        ins_build_pending(v);
    return v;
}
void ins_add_variant_sorted(INSTR_REC *r, INSTR_VARIANT *v);
// Frees variant n and closes the gap.
void ins_drop_variant(INSTR_REC *r, int32_t n);
INSTR_VARIANT *ins_new_variant(void);
void ins_free_variant(INSTR_VARIANT *v);
int ins_eval_conditions(INSTR_VARIANT *v, const char **message);
// Attribute lookups in a record: list 0 of a variant holds the attributes
// of the instruction, list n those of its operand n.  The first row with
// the key in list 0 of the given variant (-1: of each variant from the
// first), or, for instr_find_opattr, in the given operand's list (-1: in
// lists 1, 2, ... of each variant searched); the out pointers (each may be
// null) receive the variant, operand and row index where it was found.
const ATTR_ROW *instr_find_attr(const INSTR_REC *r, int32_t variant, int32_t key,
                                int32_t *out_variant, int32_t *out_index);
const ATTR_ROW *instr_find_opattr(const INSTR_REC *r, int32_t variant, int32_t operand, int32_t key,
                                  int32_t *out_variant, int32_t *out_operand, int32_t *out_index);
EXPR_N *ins_operand_fixup(EXPR_N *operand, const OPND_ITEM *items, EXPR_N **check, int16_t section,
                          uint32_t pos);

// Matcher.
int ins_assemble_statement(const char *text, int hardware_only, int group_open, int16_t section, uint32_t pos,
                           int32_t sub_line, const TARGET_DESC *t, SCANNER *s, MSG_OBJ *msgs);
int32_t ins_lookup_mnemonic(const char *text, int32_t *row);
int32_t ins_mnemonic_len(const char *text);
int ins_mnemonic_equal(const char *name, const char *text, int32_t length);

// What the matcher does with a finished record: appends it to the section
// (the source pass's item writer by default).  Tests install their own.
extern int (*ins_emit_record)(int16_t section, uint32_t pos, int32_t sub_line, INSTR_REC *r);
// Resolves a name of an operand into an expression (null: unresolved).
extern EXPR_N *(*ins_name_expr)(const char *name, int32_t length, int16_t section, uint32_t pos);


// Size choice.  check: 0 in the source pass (no address is known yet), 1
// in the passes of the size optimisation, INS_CHECK_FAR in its far round,
// where a far branch may take the place of the 32-bit branch before it.
constexpr int INS_CHECK_FAR = 2;
int ins_choose_variants(INSTR_REC *r, const TARGET_DESC *t, SECTION *s, int32_t address, int check);
// Set by a pass in which a 32-bit branch could not reach and kept its far
// reserve for the far round.
extern bool ins_far_wanted;
int ins_check_fields(INSTR_VARIANT *v, SECTION *s, int32_t address, const TARGET_DESC *t, int check);

// The index of a section record (0 for none).
int16_t ins_section_index(const SECTION *s);

// The run's message collector (set by ins_install).
extern MSG_OBJ *ins_messages;

// The instruction-size optimisation pass.
void opt_run(ASM_CONTEXT *ctx);

// Fills the services that the core, the lists and the source pass call.
void ins_install(void);

#endif
