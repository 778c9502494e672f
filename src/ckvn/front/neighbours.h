// Entries of the compiler's other modules that the driver, the input layer,
// the preprocessor and the lexer call.  Every one of them belongs to a module
// of its own (statement lists, symbol table, parser, Safer C checks, the
// target's writers and debug records, the back end).
#pragma once
#include <cstdint>
#include <cstdio>

// Statement lists, parser, declarations, symbol table (in the tree).
extern int st_in_function;
void st_note_error();
void *st_pragma(int code, const char *text, int64_t argument);
void st_include_record(void *record, int value);
int yyparse();
extern int ps_token_read;  // a source token has reached the parser
void dc_file_start();
void sy_clear_table();

// Front-end settings that follow the options of each file (defined by the
// declaration, expression and type modules; set by drv_compile_file).
extern int fe_char_unsigned;      // -u
extern int fe_const_in_code;      // -c
extern int fe_synth_protos;       // prototypes from old-style calls (-K clears)
extern int fe_proto_warnings;     // W091/W092 (-K clears)
extern int fe_single_float;       // -F
extern int fe_no_param_promotion; // -A letter t
extern int fe_lvalue_casts;       // -A letter v
extern int tgt_single_fp;         // -F
extern int tgt_ext_keywords;      // -A letter k

// Safer C rule checks.
void sc_enable(int rule);
int sc_enabled(int rule);
void sc_violation(int rule);

// Back end.
void rg_pseudo_error(int number);

// Target: module, pragmas, inline assembly, debug records, intrinsics.
void tif_module_begin(const char *base);
void tif_inline_asm_init();
void tif_module_finish();
int tpragma_target(const char *name);
void tpragma_bad(int code, const char *text, int64_t value);
void tpragma_init();
void inasm_write_line(const char *line);
void dbginfo_module_begin(const char *name);
void dbginfo_file_begin(const char *name, int level);
void dbginfo_file_end(int level);
void dbginfo_line(int line);
void bi_list(FILE *stream);
void tsect_rename(const char *name);
