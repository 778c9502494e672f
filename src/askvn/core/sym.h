// Assembler symbols: the assembler's part of a variable record, the
// declarations, definitions and references of labels, equates and SET
// symbols, and the classification of every symbol at the end of a module.
#ifndef ASKVN_SYM_H
#define ASKVN_SYM_H

#include "i3e.h"
#include "rtval.h"

#include <cstdint>

struct DLIST;
struct MSG_OBJ;

// Symbol flags.
constexpr uint32_t SYM_BUSY = 0x1;
constexpr uint32_t SYM_ALIAS = 0x2;
constexpr uint32_t SYM_CODE = 0x4;
constexpr uint32_t SYM_DATA = 0x8;
constexpr uint32_t SYM_EXTERN = 0x10;
constexpr uint32_t SYM_GLOBAL = 0x20;
constexpr uint32_t SYM_LOCAL = 0x40;
constexpr uint32_t SYM_DEFINED = 0x80;
constexpr uint32_t SYM_USED = 0x100;
constexpr uint32_t SYM_EQUATE = 0x200;
constexpr uint32_t SYM_MUST_DEFINE = 0x400;
constexpr uint32_t SYM_DUP_REPORTED = 0x800;
constexpr uint32_t SYM_SCOPE_REPORTED = 0x1000;
// The assembler's own name (given before the source is read).
constexpr uint32_t SYM_PREDEFINED = 0x2000;
constexpr uint32_t SYM_REACH_LIMITED = 0x4000;
constexpr uint32_t SYM_SCOPE = SYM_EXTERN | SYM_GLOBAL | SYM_LOCAL;
// The SET mark shares its bit with the must-define mark.
constexpr uint32_t SYM_SET = SYM_MUST_DEFINE;

// Bits of the writer's attribute word of a record.
constexpr int16_t SYMW_UNTYPED = 0x10;
constexpr int16_t SYMW_LOCAL = 0x20;

// A symbol record: the library's record and the assembler's part.
struct ASM_SYM {
    MUFOM m;
    uint32_t type;
    uint32_t flags;
    int16_t ref_section;
    int32_t group;
    ASM_SYM *alias;
    int32_t align_a;
    int32_t align_b;
    uint32_t first_ref;
    uint32_t def_pos;
    uint32_t decl_pos;
    int16_t section;
    PVEC *attrs;
    PVEC *pending;
    EXPR_N *value;
    IVL range;
    IVL addr;
    int32_t offset;
    uint32_t walk_serial;
    // The range analysis's mark of a value being analysed.
    int32_t busy_mark;
};

inline ASM_SYM *sym_of(MUFOM *m) { return reinterpret_cast<ASM_SYM *>(m); }

// Registers the record size and hooks with the variable tables and the
// expression layer's node kinds and callbacks.  Called once per run.
void sym_setup(void);
// Fills the instruction engine's name and range-analysis entries.
void sym_engine_setup(void);
// A section's type class: 1 code, 2 data.
uint32_t sym_section_class(int16_t section);

void sym_init(MUFOM *rec);
void sym_release(MUFOM *rec);
void sym_delete(ASM_SYM *s);
// Releases every record of every letter (a fresh table for another run in
// the same process).
IVL sym_addr_range(const ASM_SYM *s);
void sym_msg_pos_push(const ASM_SYM *s, MSG_OBJ *msgs);
void sym_msg_pos_pop(const ASM_SYM *s, MSG_OBJ *msgs);
bool sym_is_busy(const ASM_SYM *s);
void sym_set_busy(ASM_SYM *s, int on);
void sym_set_label_values(int16_t section);
void sym_set_type(ASM_SYM *s, uint32_t cls, int32_t mau_bits);
void sym_type_from_section(ASM_SYM *s, int16_t section);
void sym_untyped(ASM_SYM *s);
uint32_t sym_type_class(const ASM_SYM *s);
void sym_type_from_value(ASM_SYM *s);
// An equate whose value folds to a number takes the number, so that a
// chain of equates is folded once, not again at every use.  Returns
// whether the value is a number now.
bool sym_fold_equate(ASM_SYM *s);
// The same for every equate, the ones a value refers to first, without
// recursion: a chain of equates defined before the ones they use (a
// forward chain) is folded from its far end.
void sym_fold_equates(void);
int32_t sym_alignment(const ASM_SYM *s);
int32_t sym_alignment_a(const ASM_SYM *s);
int32_t sym_alignment_b(const ASM_SYM *s);
EXPR_N *sym_branch_stub(const char *prefix, int call, EXPR_N *target, int16_t section);
// Replaces a symbol's value (the old one is freed).
void sym_set_value(ASM_SYM *s, EXPR_N *value);
// The value callback of the folder: a symbol's value expression, none
// while the value refers back to the symbol itself.
EXPR_N *sym_value_cb(MUFOM *rec);

// The range analysis of the instruction engine, used to type equates:
// kind 1 section-relative (section, class), 2 absolute.  Empty: every
// value is taken as absolute.
struct XR_RANGE {
    int32_t kind;
    int16_t section;
    uint32_t cls;
};
extern int (*sym_range_analysis)(EXPR_N *tree, XR_RANGE *out);

// Labels and scopes.
ASM_SYM *lbl_find(const char *name);
ASM_SYM *lbl_find_resolved(const char *name);
int label_is_real(const char *name);
ASM_SYM *lbl_define(const char *name, int16_t section, int local, MSG_OBJ *msgs, uint32_t pos);
ASM_SYM *lbl_reference(const char *name, int16_t section, int reach_limited, uint32_t pos);
ASM_SYM *lbl_declare_local(const char *name, MSG_OBJ *msgs, uint32_t pos);
ASM_SYM *lbl_declare_global(const char *name, MSG_OBJ *msgs, uint32_t pos);
ASM_SYM *lbl_declare_extern(const char *name, MSG_OBJ *msgs, uint32_t pos);

// End of the module.
void lbl_module_end_check(int labels_global, MSG_OBJ *msgs);
int lbl_resolve_undefined(ASM_SYM *s, int mode, MSG_OBJ *msgs);
int lbl_assign_object_class(ASM_SYM *s, void *data);
void lbl_drop_reserved(MSG_OBJ *msgs);

#endif
