// Expression building (operator nodes with their checks and conversions),
// operand classes and call checking.
#pragma once

#include "ck_tree.h"
#include "syment.h"

TNODE* ex_build(int op, TNODE* left, TNODE* right);
TNODE* ex_build_node(int op, TNODE* left, TNODE* right);

int ex_operand_class(TNODE* n, int op);
uint32_t ex_arith_type(TNODE* n);
int ex_lvalue_kind(TNODE* n);
int ex_check_pointer_pair(TNODE* n, int assignment);
uint32_t ex_memory_of(TNODE* n);
TNODE* ex_pointer_base(TNODE* n);
TNODE* ex_elem_size(TNODE* ptr);
TNODE* ex_new_conv(TNODE* operand, const TNODE* model);
TNODE* ex_promote_operand(TNODE* n);
TNODE* ex_promote_char(TNODE* n);
int ex_needs_promotion(const TNODE* n);
int sy_is_const_scalar(const SYMENT* s);
TNODE* ex_subst_const_var(TNODE* leaf);
int32_t ex_log2(int32_t v);
void ex_check_narrowing(const TDESC& target, const TNODE* source);

void ex_check_call(TNODE* call);

// Options of the expression checks.
extern int fe_lvalue_casts;   // -A letter v
extern int fe_synth_protos;   // synthesis of prototypes from calls (-K clears)
extern int fe_proto_warnings; // W091/W092 (-K clears)
