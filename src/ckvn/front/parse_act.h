// Rule actions of the grammar.
#pragma once

#include "parse.h"

// Translation unit and external declarations.
void act_begin_builtins();
void act_end_builtins();
void act_empty_program();
void act_unit_end();
void act_declaration_error();
void act_implicit_specifiers(PVAL* v);

// Function definitions.
void act_function_start(DNODE* decl, TDESC* specs);
void act_body_start();
void act_scope_exit();
void act_defer_pragmas();
void act_function_end();

// Declarations and specifiers.
void act_specifiers_start();
// The specifiers come back through the PVAL, which the rule owns and passes in, so nothing is
// returned.
void act_finish_specifiers(PVAL* v);
void act_merge(PVAL* a, PVAL* b);
void act_class(int cls);
void act_empty_triple(PVAL* v);
void act_typedef_name(PVAL* v, SYMENT* td);
void act_no_declarator(TDESC* specs);
void act_declarator_part_end();
void act_set_type_seen();
SYMENT* act_tag_define(SYMENT* name, TDESC* kw);
void act_tag_body_end(PVAL* v, SYMENT* tag);
void act_tag_ref(PVAL* v, SYMENT* name, TDESC* kw, int is_struct);
void act_struct_body(int start);
void act_enum_body(int start);
void act_func_qualifier(int code, int32_t arg);
void act_qualifier_list(int code, DNODE* list);
void act_member_specifiers_start();
void act_member_specifiers_end(PVAL* v);
void act_member(DNODE* decl, TDESC* specs);
void act_member_declaration_end();
DNODE* act_bitfield(DNODE* decl, TNODE* width);
void act_enumerator(SYMENT* name, TNODE* value);

// Declarators.
DNODE* act_ident_node(SYMENT* s);
DNODE* act_name_node();
DNODE* act_pointer(TDESC* quals, DNODE* inner);
DNODE* act_hang_pointer(DNODE* ptr, DNODE* d);
// The size arrives here as a plain number, so a size expression has to go through act_array_size
// first.
DNODE* act_array_node(DNODE* d, int32_t size);
DNODE* act_function_node(DNODE* d, DNODE* params, int reset);
int32_t act_array_size(TNODE* x);
// Gives back a number like act_array_size does, so the rule still has a size to build the array
// node with.
int32_t act_bad_array_size(TNODE* a, TNODE* b);
void act_at(DNODE* d, SYMENT* name, TNODE* addr);
void act_atbit(DNODE* d, SYMENT* obj, TNODE* addr, TNODE* bit);
void act_push_state();
void act_pop_state();
void act_parameters_start();
void act_parameters_end(const DNODE* list);
DNODE* act_ellipsis(DNODE* list);
void act_parameter_error();
void act_after_parameter();
// The returned list is the one to keep; a rule that goes on using the list it passed in may lose
// the new parameter.
DNODE* act_link_param(DNODE* list, DNODE* p);
DNODE* act_param_decl(TDESC* specs, DNODE* decl);
DNODE* act_ident_list(DNODE* list, SYMENT* s);
void act_init_declarator(DNODE* decl);
void act_initializer_start(DNODE* decl);
void act_initializer_item(TNODE* x);
void act_brace_start();
void act_brace_end();
void act_initialized_end();
DNODE* act_const_list(DNODE* list, TNODE* x);

// Statements.
void act_block_start();
void act_block_end();
void act_after_statement(int code);
int act_empty_statement();
int act_expression_statement(TNODE* x);
int act_break();
int act_continue();
int act_return(TNODE* x);
int act_goto(SYMENT* s);
// An if is split into steps because its branches are parsed between them; only this first step
// sees the condition tree.
int act_if_start(TNODE* cond);
int act_if_then_end(int f, int code);
int act_if_end(int e);
int act_if_else_end(int e, int code);
void act_statement_error();
// Both halves of a while take the condition, so the rule must still hold the tree when the body
// has been parsed.
void act_while_start(PVAL* v, TNODE* cond, int lparen_line);
void act_while_end(PVAL* v, TNODE* cond, int rparen_line, int body_code);
void act_do_start(PVAL* v);
void act_do_body_end(int code);
// The condition comes only here, because in the source it stands after the body.
void act_do_end(PVAL* v, TNODE* cond);
// The init part is needed only at the start and the next part only at the end, as it runs after
// the body although it is written before it. The condition goes to both.
void act_for_start(PVAL* v, TNODE* init, TNODE* cond, int semi_line);
void act_for_end(PVAL* v, TNODE* cond, TNODE* next, int semi2_line, int rparen_line, int body_code);
void act_switch_start(PVAL* v, TNODE* value);
void act_switch_end(PVAL* v, int body_code);
void act_label(SYMENT* s);
void act_case(TNODE* x);
void act_default();
int act_semicolon_inserted();

// Expressions.
TNODE* act_build(int op, TNODE* l, TNODE* r);
TNODE* act_fold(TNODE* x);
TNODE* act_constant_expression(TNODE* x);
TNODE* act_assignment_expr(TNODE* x);
TNODE* act_float_const(PVAL* v);
TNODE* act_int_const(PVAL* v);
TNODE* act_ident(SYMENT* s);
TNODE* act_string_expr(SYMENT* s);
SYMENT* act_string(SYMENT* first, PVAL* tok, int wide);
TNODE* act_call(TNODE* f, TNODE* args);
TNODE* act_conditional(TNODE* c, TNODE* a, TNODE* b);
TNODE* act_unary_minus(TNODE* x);
// Takes no tree, so it can run at the minus sign, before the operand has been parsed;
// act_unary_minus gets the finished operand.
void act_minus_start();
TNODE* act_member_access(TNODE* s, SYMENT* m);
TNODE* act_deref(TNODE* x);
TNODE* act_address(TNODE* x);
TNODE* act_one();
TNODE* act_sizeof_expr(TNODE* x);
// The type form of sizeof also takes a tree: act_type_name is the action that makes one from
// specifiers and a declarator.
TNODE* act_sizeof_type(TNODE* cast);
TNODE* act_type_name(TDESC* specs, DNODE* decl);

// Error-recovery reset of the engine (yyerrok) from an action.
extern int ps_want_errok;
