// Initialisers: placing the values of an initialiser into its object.
#pragma once
#include "ck_tree.h"
#include "syment.h"

// Starts the initialiser of `object` (after its declarator and '='); the
// object, or null when it cannot be initialised (nothing more is done then).
SYMENT* it_initializer(SYMENT* object);
void it_open_brace();
void it_close_brace();
// One initialiser expression; with `owned` the tree is freed here.
void it_item(TNODE* tree, int owned);
// A string literal used as an expression: 1 when its characters filled a
// char (or int) array of the initialiser, so that the literal's own item is
// dropped.
int it_string(SYMENT* str);
void it_finish();
// Forgets an initialiser left open when a file's parse ended (its records
// went with the pools).
void it_reset();
// An entry leaves the table: an initialiser of it left open is forgotten.
void it_forget_entry(const SYMENT* e);
// Drops the open initialiser (a syntax error ended its declaration).
void it_abandon();
// Test hook: when set, items go here instead of the target's data writer.
extern void (*it_emit_hook)(TNODE* value, SYMENT* element, SYMENT* object, int index);

// Target operations the initialiser relies on (the target's data writer).
void tif_init_item(TNODE* value, SYMENT* element, SYMENT* object, int index);
SYMENT* tif_string_symbol(SYMENT* object);
void tif_init_zeros(int32_t count);
void tif_init_end(SYMENT* object, SYMENT* other);
