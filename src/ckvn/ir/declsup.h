// Declaration support: sizes, specifier merging, string symbols, function
// attribute records, case values, scope exit and the declarator state stack.
#pragma once

#include "ck_tree.h"
#include "syment.h"

int32_t ac_type_size(uint32_t tw, uint32_t mw, uint32_t cw);
uint32_t ac_pointer_size(uint32_t mw);
int32_t ac_sizeof_value(TNODE* tree);
TDESC ac_type_at(SYMENT* sym, uint32_t dw);
TDESC ac_merge_specifiers(TDESC a, TDESC b);
TDESC ac_finish_specifiers(TDESC t, int typedef_mode);
SYMENT* ac_string_symbol(const char* text, uint32_t length, uint32_t tw);
// One character of a string's stored text (an escape is stored as a
// backslash and three octal digits): its value, sign-extended from a byte,
// and the text after it.
const char* ac_string_char(const char* text, int32_t* value);
// Elements of a stored text with its terminating zero.
uint32_t ac_string_elements(const char* text);
SYMENT* ac_concat_strings(SYMENT* first, uint32_t length, const char* text, uint32_t tw);
void ac_check_labels();
// Keeps the types of an old-style identifier list whose entries are going.
void ac_settle_identifier_lists(SYMENT* fn);
void ac_scope_exit();
void ac_push_decl_state();
void ac_forget_entry(const SYMENT* e);  // an entry leaves the table
void ac_pop_decl_state();
void ac_reset_decl_stack();
uint32_t* ac_new_fattr(FATTR* fa);
void ac_free_fattr(FATTR* fa);
FATTR* ac_copy_fattr(const FATTR* fa);
void ac_add_qualifier(FATTR* fa, int code, int32_t arg);
DNODE* ac_fctnode(SYMENT* sym, uint32_t level);
int32_t ac_case_value(int32_t value, uint32_t tw);
SYMENT* ac_at_symbol(DNODE* decl);

// Size in bytes of a symbol's object, reported when it has none.
int32_t dc_sizeof_checked(SYMENT* sym);
// The function attributes of a function symbol.
FATTR* dc_fct_attr(SYMENT* sym);
// Size in bytes of a symbol's object without reports (memory defaults).
int32_t dc_sizeof_quiet(SYMENT* sym);
// Size of a type given as TDESC plus its declarator chain (null: no levels).
int32_t dc_sizeof_type(const TDESC& t, const DNODE* chain, const SYMENT* tag, int report);
// The size in bytes without the cut to the largest object size (2147483647
// bytes; a structure's members are laid out in bits, so a structure ends at
// 2147483647 bits).
int64_t dc_sizeof_whole(const TDESC& t, const DNODE* chain, const SYMENT* tag);
// Reports a size beyond 2147483647 (the bytes of an object, or the bits of
// a structure's layout) as an object too large.
void dc_check_size(int64_t size);
// The bit-field an expression of bit-field type accesses: its width, and its
// bit position within the word that starts at the access's address (the
// member's byte offset is rounded down to even unless it is a char field).
// A tree's own bit-field word wins; 0 there takes both from its member
// symbol.  False for any other tree.
bool dc_tree_bitfield(const TNODE* t, uint32_t* width, uint32_t* pos);

// Options that the declarations read.
extern int fe_single_float;   // -F: double treated as float
extern int fe_plain_signed_seen;  // the last finished specifiers had 'signed'

// Declares one symbol to the target (alignment, placement checks).
void tif_declare_symbol(SYMENT* sym);
void tif_forget_symbol(const SYMENT* sym);  // an entry leaves the table
void tif_module_end(void* unused);

// The target's part in a function, an initialiser and the debug records
// the declarations write (blocks, symbols, the end of a function).
void tif_function_begin(SYMENT* fn);
void tif_init_end(SYMENT* object, SYMENT* other);
void dbginfo_block_open();
void dbginfo_block_close();
void dbginfo_block_decl(SYMENT* sym);
void dbginfo_function_end(SYMENT* fn);
void dbginfo_symbol(SYMENT* sym);
