// Flow nodes: the statement list of one function, and its builder.
#pragma once

#include <cstdint>

#include "ck_tree.h"
#include "syment.h"

struct FNODE {
  FNODE* f_next;
  FNODE* f_prev;
  FNODE* f_side;
  int32_t f_line;
  uint8_t f_op;
  int8_t f_sub;
  int32_t f_label;
  union {
    FNODE* node;     // 'j' 'f' 't' 'c' 'd': label; 'b' 'L': first of sub-list; 's': case list
    uint32_t count;  // 'l': reference count
    SYMENT* sym;     // 'o'
    void* ptr;       // 'i' include record, 'p' text
  } f_target;
  union {
    TNODE* tree;     // 'e' 'f' 't' 's' 'H'
    FNODE* node;     // 'b' 'L': last of sub-list
    int32_t value;   // 'c'
    void* ptr;       // 'd' debug object, 'l' available set
    int64_t arg;     // 'p' argument
  } f_tree;
  uint32_t f_flags;
  void* f_wb;
  void* f_use;
  int32_t f_count_label;
  FNODE* f_parent;
  FNODE* f_refs;
  int32_t f_seq;
};

extern FNODE* st_first;
extern FNODE* st_last;
extern FNODE* st_current;
extern FNODE* st_removed_labels;
extern int32_t st_label_count;
extern int st_in_function;
extern int st_reachable;
extern int st_unreached_count;
extern SYMENT* st_function;
extern int st_error_pending;
extern int st_function_has_errors;
extern int st_code_seen;
extern int st_endasm_seen;
extern int st_inline_body;
extern int st_function_count;
extern int32_t st_line_override;
extern int fe_line;          // current source line of the input
extern int st_opt_entry_copy;  // -O letter l: loops enter through a copy of their test
extern int st_opt_entry_fold;  // -O letter f: entry values from preceding constant stores

void st_begin_function(SYMENT* fn);
void st_end_function(SYMENT* fn);
FNODE* st_new_node(int op);
FNODE* st_label(int32_t n, int fresh);
FNODE* st_resolve_label(FNODE* label, int drop);
void st_append(int op, TNODE* tree, int32_t n);
void st_flow(int op, TNODE* tree, int32_t n);
void st_branch_expr(TNODE* x, int32_t t, int32_t f);
void st_if_else(TNODE* c, TNODE* a, TNODE* b);
TNODE* st_discard_value(TNODE* x);
FNODE* st_switch(FNODE* s, TNODE* value, int32_t brk);
void st_case(FNODE* s, int32_t v);
void st_default(FNODE* s);
TNODE* st_loop_entry_test(TNODE* cond);
void st_unref_label(int32_t n);
void st_mark_tail();
void st_find_pragma_after_mark();
void st_defer_pragmas();
void st_note_error();
void st_include_record(void* record, int value);
void st_line_record(int32_t kind, void* object);
void st_object_record(SYMENT* sym);
void* st_pragma(int code, const char* text, int64_t arg);
// The input layer's side of those records: a change of source file and a
// pragma's action on the merged source, called as they happen outside a
// function and replayed at their place in a function's code.
void in_file_change(const char* name, int entering);
void in_pragma_action(int code, const char* text, int64_t value);
void st_add_expr_after(FNODE* node, TNODE* x);
// An expression statement right in front of node, in the list of block
// (the 'b' node whose list holds node).
void st_add_expr_before(FNODE* node, FNODE* block, TNODE* x);
FNODE* st_remove(FNODE* node, FNODE* parent);
FNODE* st_last_record();
TNODE* st_entry_value(FNODE* last, TNODE* cond);

// Marker tree for st_flow('l', ...): place the label only when referenced.
TNODE* st_label_marker();

// Entry of the optimiser for a finished function body; the parser calls it
// when set (null until the optimiser is installed).
extern void (*st_optimize_hook)(SYMENT* fn, FNODE* first);
