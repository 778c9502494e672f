// The parser's token filter, semantic values and the state its actions
// keep between rules.
#pragma once

#include <cstdint>

#include "ck_tree.h"
#include "fnode.h"
#include "syment.h"

// One token as the lexer delivers it.
struct PS_TOKEN {
  int code;
  int32_t value;     // constant value, keyword value, string length, operator code or line
  uint32_t type;     // type word of a constant
  uint32_t memory;   // memory word of a type or qualifier keyword
  const char* text;  // identifier name or string text
  double fvalue;     // value of a floating constant
  int line;          // source line of the token
};

// Source of tokens (the lexer); returns the token code.
extern int (*ps_next_token)(PS_TOKEN* tok);

// Semantic value of every token and grammar symbol.
struct PVAL {
  int32_t i;   // line, code, small integer
  TDESC t;     // specifier triple
  TNODE* x;    // expression
  DNODE* d;    // declarator or list
  SYMENT* s;   // symbol
  int32_t save[5];  // labels and flags saved around loops and switches
  const char* txt;  // text of an identifier or string token
  double fv;        // value of a floating constant token
  uint32_t len;     // length of a string token
};

int yyparse();
int yylex();
void yyerror(const char* text);
// An entry leaves the table (a parameter scope closing after a syntax
// error) while the parser may hold it as its look-ahead token: the token
// takes its name's entry anew.
void ps_forget_entry(const SYMENT* e, const char* name);

// Parser state read by the token filter and the actions.
// Entries of the parser's stacks at most: statements nested more than 500
// deep fit (a braced `for` takes about a dozen entries a level).
constexpr int PS_MAX_DEPTH = 20000;

extern int ps_sizeof_depth;
extern int ps_prev_token;
extern int ps_member_depth;
extern int ps_in_builtins;
extern SYMENT* ps_function;        // function whose body is being read
extern int32_t ps_return_label;
extern int32_t ps_break_label;
extern int32_t ps_continue_label;
extern int ps_in_switch;
extern int ps_fall_through;
extern int ps_return_seen;
extern FNODE* ps_switch;
extern int ps_comma_allowed;
extern int ps_token_read;          // a source token has reached the parser

// Parses one translation unit (builtin prototypes first); the result of yyparse.
int ps_parse_file();
// Resets the parser's per-file state.
void ps_reset();
