// The target's answers to the front end: type model and layout, memories,
// qualifiers, placement and the target's messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "ck_tree.h"
#include "syment.h"

// Type model and layout.
uint32_t tgt_type_size(uint32_t tw);
uint32_t tgt_type_bits(uint32_t tw);
uint32_t tgt_type_class(uint32_t tw);
uint32_t tgt_pointer_size(uint32_t mw);
uint32_t tgt_pointer_bits(uint32_t mw);
uint32_t tgt_pointer_type_code(uint32_t mw);
TDESC* tgt_int_type(TDESC* t);
uint32_t tgt_register_bits(const TNODE* n);
uint32_t tgt_word_bits(uint32_t bytes);
void tgt_symbol_alignment(SYMENT* sym);
int32_t tgt_member_alignment(SYMENT* tag, SYMENT* member);
// Bit-field layout: *tw the declared type word (replaced by the unit type),
// *offset the field's bit offset (moved when the field must start anew).
// Returns 0 when the target handled the type, 1 when it is not the target's.
int tgt_bitfield_layout(SYMENT* tag, uint32_t* tw, uint32_t width, int32_t* offset);
uint32_t tgt_merge_declspec(TDESC* a, TDESC* b);
int tgt_valid_type_combo(uint32_t tw);
uint32_t tgt_arith_result_type(TNODE* op);
uint32_t tgt_ext_type_class(uint32_t tw);
int tgt_fract_merge(TNODE* c, TNODE* parent);
void tgt_type_name(std::string& text, uint32_t basic);
void tgt_qualifier_name(std::string& text, uint32_t bits);
int tgt_same_pointer_type(const TNODE* a, const TNODE* b);
int tgt_same_constant(const TNODE* a, const TNODE* b);
TNODE* tgt_fold_packed(TNODE* op);
int tgt_fold_assign_ok(const TNODE* n);
int tgt_may_share_storage(const SYMENT* lender, const SYMENT* user);
int tgt_unroll_factor(int32_t trips, int32_t ops);
TNODE* tgt_split_conditional(TNODE* tree, int counter);

// Settings of the layout (align pragma, -N/-Z thresholds, -F mode, defect 5).
extern int32_t tgt_align_pragma;       // 0 = not given
extern int32_t tgt_near_threshold;     // -N, default 8 (set by the target's options)
extern int32_t tgt_far_threshold;      // -Z, default 0
extern int tgt_single_fp;              // -F
extern int tgt_cor16;                  // 16-byte circular workaround
extern int tgt_ext_keywords;           // -A letter k
extern int tgt_start_of_file;          // builtin prototypes being read
extern uint32_t tgt_current_section;   // current section-name set
extern uint32_t tgt_noclear;           // noclear/clear setting

// Memories and qualifiers.
const char* tgt_memory_name(uint32_t mw);
uint32_t tgt_merge_memory(uint32_t a, uint32_t b);
int tgt_func_qualifier(FATTR* fa, int code, int32_t arg);
void tgt_check_function_qualifiers(SYMENT* sym);
void tgt_check_call_target(DNODE* caller, DNODE* callee);
void tgt_compare_func_attrs(const FATTR* a, const FATTR* b);
void tgt_check_function_memory(SYMENT* sym);
int tgt_check_pointer_pass(int op, uint32_t lmem, const FATTR* lfa, uint32_t rmem, const FATTR* rfa);
int tgt_member_allowed(SYMENT* tag, SYMENT* member);
void tgt_check_auto_memory(SYMENT* sym);
uint32_t tgt_default_memory(SYMENT* sym);
uint32_t tgt_default_memory_decl(SYMENT* sym);
uint32_t tgt_memory_of_declarator(const DNODE* d, const TDESC* t, int direct);
void tgt_at_address(SYMENT* sym, const char* ident, int32_t address);
void tgt_atbit(SYMENT* sym, SYMENT* obj, int unused, int32_t bit);
SYMENT* tgt_lookup_at_object(SYMENT* obj, int report);
void tif_apply_at(SYMENT* sym, int context);
void tif_resolve_atbit(SYMENT* sym, int context);
void tif_check_member_circ(SYMENT* tag);

// Object size in bytes for memory defaults (declaration support).
int32_t dc_sizeof_quiet(SYMENT* sym);
// The next number of a data label ("_n", a constant or a block static):
// drawn from the file-wide label counter that numbers the code labels too,
// so that no two labels of a module share a name.
uint32_t tif_next_data_label();
