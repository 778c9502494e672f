// Declarations: the declaration synthesiser, redeclarations, labels, tags,
// members, enumerators, casts, declarator typing and parameters, and the
// parser's declaration state.
#pragma once

#include "ck_tree.h"
#include "syment.h"

// Parser declaration state.
struct DeclState {
  int cls;              // class keyword code (+0x20 while an initialised declarator is declared)
  SYMENT* tdef;         // typedef named in the specifiers
  uint32_t ovr_type;    // typedef override: type bits
  uint32_t ovr_mem;     //                   memory word
  int ovr_active;
  SYMENT* tag;          // current tag
  int level;            // scope level
  FATTR collector;      // function qualifiers being collected
  TDESC specs;          // finished specifiers of the declaration being read
};
extern DeclState dc_state;
extern int dc_in_members;       // a struct member declaration is being read
extern int dc_type_seen;        // a type specifier was seen in the current declaration
extern int dc_member_kind_next; // next member kind number
SYMENT* dc_defining_tag();  // the tag whose body is being read, or null
extern int dc_tag_counter;      // generated tag names
extern int dc_param_counter;    // "?e_" counter (whole run)
extern int dc_intenum;          // pragma intenum in force
extern int fe_no_param_promotion;  // -A letter t
extern int32_t dc_enum_next;      // next enumerator value
extern int dc_enum_overflow;

SYMENT* dc_declare(DNODE* node, DNODE* tree, TDESC triple, int cls, uint32_t flags);
void dc_redeclare(SYMENT* nw, SYMENT** visible, int* failed, SYMENT** remove);
int dc_compatible(DNODE* a, DNODE* b, int side, int strict, int quiet);
void dc_check_namespace(SYMENT* sym, int kind);
SYMENT* dc_label(SYMENT* entry, int bits);
void dc_set_memory(SYMENT* sym, uint32_t mem, uint32_t bits);
int32_t dc_sizeof(SYMENT* sym, int report);
void dc_file_start();
// Forgets the members of one member kind, or (kind -1) all, at a file's start.
void dc_forget_members(int kind);
void dc_file_end();

SYMENT* dc_tag(SYMENT* entry, TDESC type, int defining);
void dc_tag_end(SYMENT* tag, int body);
void dc_member(DNODE* decl, TDESC triple, SYMENT* tag);
void dc_enumerator(SYMENT* entry, TNODE* value);
TDESC dc_enum_int(TDESC t, SYMENT* tag);
TNODE* dc_make_cast(DNODE* decl, TDESC triple);

DNODE* dc_typedef_expand(DNODE* decl);
// Writes the debug records of the typedefs first used inside struct or union
// bodies (called when the outermost body ends); with `describe` 0 they are
// forgotten (a declaration abandoned by an error).
void dc_typedef_records(int describe);
DNODE* dc_adjust_params(DNODE* decl);
void dc_number_levels(DNODE* decl, uint32_t first);
DNODE* dc_type_declarator(DNODE* decl, TDESC triple, int typedef_mode);
int dc_param_list(SYMENT* sym);
DNODE* dc_param_decl(TDESC triple, DNODE* decl, int cls);
void dc_declare_params(DNODE* list, SYMENT* fn);
void dc_function_params(SYMENT* fn, DNODE* fnode);
void dc_note_synthesis(FATTR* fa);
void dc_copy_prototype(DNODE* old_decl, DNODE* new_decl);
uint32_t dc_default_promote(uint32_t tw);
int dc_prototype_conflict(TNODE* a, TNODE* b);

// Implicit declaration of an undeclared name (int object, or function
// returning int when called); returns the new symbol.
SYMENT* dc_implicit(SYMENT* entry, int call);
