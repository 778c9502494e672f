// Constructors and walkers of expression and declarator trees, the class
// and width bytes, and the local-variable list of a function.
#pragma once

#include "ck_tree.h"
#include "deep.h"
#include "syment.h"

TNODE* ex_new_node(int op, TNODE* left, TNODE* right);
TNODE* ex_new_ident(SYMENT* sym);
TNODE* ex_new_const(int32_t value, int floating, uint32_t tw);
// Floating constant leaf of a host value (stands for the working value).
TNODE* ex_new_fconst(double value, uint32_t tw);
TNODE* ex_new_string(SYMENT* str);
DNODE* dn_new(int kind, DNODE* inner, DNODE* right);
int ex_equal(const TNODE* a, const TNODE* b);
TNODE* ex_copy(const TNODE* t);
// Makes x a ',' of left and right in place; a ',' takes its type and value
// from its right operand (a structure value is sized through the value
// symbol its node carries).
TNODE* ex_become_comma(TNODE* x, TNODE* left, TNODE* right);
DNODE* dn_copy(const DNODE* d);
void ex_free(TNODE* t);
// Whether a node of tree t (a shared address once, through its owner) is one
// that `is` accepts.
template <typename F>
bool ex_any_node(const TNODE* t, const F& is) {
  if (dp_low()) [[unlikely]] return dp_deeper([&] { return ex_any_node(t, is); });
  if (!t) return false;
  if (is(t)) return true;
  return ex_any_node(t->t_left, is) || (t->t_op != tCREF && t->t_op != tCLREF && ex_any_node(t->t_right, is));
}
void dn_free(DNODE* d);
const char* ex_op_name(int code);
const char* ex_op_dump_name(int code);
TDESC ex_type_of_level(const SYMENT* sym, uint32_t level);
// Whether a value of declarator word decl reached through sym is volatile:
// the qualifiers of its own level (a pointer's, written after its '*', are on
// its declarator node), or those of the level below it, which the optimiser
// has always honoured.
bool ex_volatile_value(const SYMENT* sym, uint32_t decl);
// Whether the object sym names is volatile by its own qualification: a
// scalar's, a pointer's own (int * volatile p; not volatile int *p, whose
// reads of p itself are plain), an array's elements'.  This decides where a
// variable lives and whether each read and write of it is made.
bool ex_volatile_object(const SYMENT* sym);
uint32_t dn_memory_at_level(const DNODE* d, uint32_t level);
void ex_set_ident_type(TNODE* n);
void ty_set_class(TDESC* td, int pointer, uint32_t mem);
DNODE* dn_innermost_pointer(DNODE* chain);
void fn_add_local(SYMENT* fn, SYMENT* var);
void fn_clear_locals(SYMENT* fn);
// The variable's local record of the current function, or null: records of an
// ended function are gone with its pool even where the symbol outlives it.
LVAR* fn_local_of(const SYMENT* var);
void fn_check_locals(SYMENT* fn);

// Floating-constant symbols (symbol table).
SYMENT* sy_float_constant(double value, uint32_t tw);
// The same by the image name: 8 hex digits (float) or 16 (double), high word first.
SYMENT* sy_float_named(const char* name, uint32_t tw);
double sy_float_value(const SYMENT* fsym);  // value of a floating-constant symbol's image

// Plain char is unsigned (-u), constants in code memory (-c), static data
// being initialised: options and state read by the constructors.
extern int fe_char_unsigned;
extern int fe_const_in_code;
extern int fe_in_static_init;
extern int ex_inline_body;  // an _inline body is being compiled

// Type texts.
const char* ex_type_text(const TNODE* n);
const char* ty_word_text(uint32_t tw, uint32_t mw);
const char* ex_level_text(uint32_t dw);
