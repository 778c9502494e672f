// Test support for the front-end units: a recording message sink and the
// pools, standing in for the driver's services.
#pragma once

#include <string>
#include <vector>

struct Reported {
  int code;       // number with severity bits
  std::string a;  // first argument when it is a text
  int line;       // source line at the report
};

extern std::vector<Reported> g_reported;
// Numbers (without severity) reported since the last clear, in order.
std::vector<int> reported_numbers();
void reset_front_end();  // empties the symbol table, pools and reports
// Switches every Safer C rule off, as at the start of a run (the compiler
// never does during one).
void safer_rules_off();

struct TNODE;
struct FNODE;
struct SYMENT;
// Expression tree in prefix form with the dump names of the operators:
// leaves are symbol names, integer values and floating-constant images.
std::string dump_tree(const TNODE* t);
// The flow list from st_first, one node a line.
std::string dump_flow(const FNODE* first);
// A file-scope object of the given type word (and declarator word).
SYMENT* test_object(const char* name, unsigned tw, unsigned dw = 0);

// Parses a C text (the builtin part is empty) with a small tokenizer of the
// tests; returns yyparse's result.  Each finished function's flow list is
// appended to g_flows (one entry per function, named "name:\n<flow>").
int parse_text(const char* text);
extern std::vector<std::string> g_flows;
// Called with every finished function's flow list after it is recorded.
extern void (*g_flow_hook)(SYMENT* fn, FNODE* first);
// With on, the following parses run the optimiser with the given -O word on
// every function; g_flows then holds the lists as handed to code generation.
void parse_optimised(bool on, unsigned o_word);
// Every symbol of the table in bucket order with its kind, level, class byte
// and type text, one a line.
std::string dump_symbols();
// "line:number" of every recorded message, in order.
std::string reported_lines();
