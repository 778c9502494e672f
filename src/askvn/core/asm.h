// The assembler's run state (ASM_CONTEXT), the target description record
// (TARGET_DESC) that the target layer fills, the driver and the options.
#ifndef ASKVN_ASM_H
#define ASKVN_ASM_H

#include "rtval.h"

#include <cstdint>
#include <cstdio>

struct DLIST;
struct MSG_OBJ;
struct SECTION;
struct ASM_CONTEXT;
struct SCANNER;
struct LINEMAP;
struct LISTING;
struct HLL_STATE;
struct CG_TABLE;
struct MACRO_PP;
struct CPP_STATE;
struct MUFOM;

// A keyword row of the target: {text, token, class, value, extra}.
struct KW_TROW {
    const char *text;
    int32_t token;
    int32_t cls;
    int32_t value;
    int32_t extra;
};

// A keyword respelling: the old text (any letter case) becomes the new one.
struct KW_RENAME {
    const char *old_text;
    const char *new_text;
};

// A radix marker of numbers: prefix and/or suffix text, flags (non-zero in
// every row; 0 ends a table) and the radix.
struct NUM_PREFIX {
    const char *prefix;
    const char *suffix;
    int32_t np_flags;
    int32_t np_radix;
};

typedef void (*tgt_ctx_hook)(ASM_CONTEXT *ctx);
typedef int (*tgt_option_hook)(ASM_CONTEXT *ctx, const char *word, const char *next,
                               int32_t pos, MSG_OBJ *msgs);
typedef int (*tgt_option_arg_hook)(const char *word);
typedef int (*tgt_model_hook)(ASM_CONTEXT *ctx, const char *word, uint32_t pos, MSG_OBJ *msgs);
typedef void (*tgt_control_hook)(void *parser, const char *line);
typedef int (*tgt_name_hook)(const char *name);
typedef int (*tgt_sect_attr_hook)(void *unused, DSTR *letters, const char *const *words,
                                  const int32_t *values, uint32_t pos, MSG_OBJ *msgs);
typedef int (*tgt_sect_create_hook)(int32_t index);
typedef void (*tgt_sect_switch_hook)(int32_t index);
typedef int (*tgt_symbol_attr_hook)(MUFOM *sym, const char *const *words, const int32_t *values,
                                    uint32_t pos, MSG_OBJ *msgs);
typedef int (*tgt_operator_hook)(int mode, int32_t code, void *arg);
typedef const char *(*tgt_address_fmt)(uint32_t address);
typedef const char *(*tgt_text_hook)(int letter, int number);
typedef void (*tgt_printer_hook)(FILE *out, const char *program, const char *file, int32_t line,
                                 const char *text);
typedef void (*tgt_generic_hook)(void);

// The target description.  All fields start as zero or null; a null text,
// table or hook means "none" and the core uses its own default.
struct TARGET_DESC {
    const char *target_name;
    const char *program_name;
    const char *include_var;
    const char *predef_symbol;
    const char *lc_prefix;
    const char *const *src_exts;
    const char *err_ext;
    const char *list_ext;
    const char *map_ext;
    const char *obj_ext;
    const char *const *withdrawn_keywords;
    const KW_RENAME *keyword_renames;
    const KW_TROW *keyword_rows;
    int32_t replace_keywords;
    tgt_control_hook control_hook;
    tgt_name_hook undefined_symbol_hook;
    int32_t expr_test;
    int32_t abs_section;
    const char *usage_summary;
    const char *usage_format;
    tgt_option_arg_hook option_arg_hook;
    tgt_option_hook option_hook;
    tgt_generic_hook optimize_hook;
    tgt_sect_attr_hook sect_attr_hook;
    tgt_sect_create_hook sect_create_hook;
    tgt_sect_switch_hook sect_switch_hook;
    tgt_symbol_attr_hook symbol_attr_hook;
    tgt_model_hook model_hook;
    char address_order;
    int32_t mau_bits;
    int32_t mau_bytes;
    int32_t maus_per_address;
    int32_t half_size;
    int32_t word_size;
    int32_t short_frac_bits;
    int32_t long_frac_bits;
    int32_t object_mau_bits;
    int32_t pcrel_width;
    int32_t inpage_size;
    int32_t default_instr_unit;
    tgt_generic_hook variant_hook;
    const char *default_section;
    const char *default_section_attrs;
    const NUM_PREFIX *number_prefixes;
    int32_t leading_point_numbers;
    int32_t blank_skipping;
    int32_t string_escapes;
    int32_t no_line_joining;
    const char *ident_start;
    const char *ident_chars;
    tgt_generic_hook continuation_hook;
    const char *address_header;
    tgt_address_fmt address_formatter;
    int32_t code_column_width;
    int32_t line_column_width;
    int32_t grouped_code;
    tgt_generic_hook pcrel_hook;
    tgt_operator_hook operator_hook;
    tgt_ctx_hook init_hook;
    tgt_ctx_hook pre_parse_hook;
    tgt_ctx_hook parse_hook;
    tgt_ctx_hook post_pass_hook;
    tgt_generic_hook statement_hook;
    tgt_generic_hook line_hook;
    tgt_generic_hook marker_line_hook;
    tgt_generic_hook emission_hook;
    tgt_generic_hook optimiser_hook;
    tgt_generic_hook pipeline_hooks[4];
    tgt_generic_hook debug_hook;
    tgt_text_hook message_text_hook;
    tgt_printer_hook message_printer;
    char location_char;
    const char *trailer;
    int32_t debug_block_value;
    int32_t extern_redefinition;
    char struct_separator;
    int32_t list_nesting_mode;
    int32_t reference_flag;
};

// A -D pair.
struct ASM_DEFINE {
    DSTR *name;
    DSTR *value;
};

// Run flags.
enum : uint32_t {
    RF_VERBOSE = 1u << 0,
    RF_CASE = 1u << 1,
    RF_CASE_GIVEN = 1u << 2,
    RF_SUMMARY_CONSOLE = 1u << 3,
    RF_SUMMARY_LIST = 1u << 4,
    RF_NOWARN = (1u << 5) | (1u << 6),
    RF_PIPE_WARN = 1u << 7,
    RF_FLUSH_WARN = 1u << 8,
    RF_REMOVE_OBJ = 1u << 9,
    RF_ERROR_FILE = 1u << 10,
    RF_LABELS_GLOBAL = 1u << 12,
    RF_I_GIVEN = 1u << 13
};

// List and optimisation flags.
enum : uint32_t {
    LF_L_GIVEN = 1u << 0,
    LF_MAP_INPUT = 1u << 1,
    LF_C = 1u << 2,
    LF_L = 1u << 3,
    LF_N = 1u << 4,
    LF_S = 1u << 5,
    LF_E = 1u << 6,
    LF_D = 1u << 7,
    LF_Q = 1u << 8,
    LF_V = 1u << 9,
    LF_P = 1u << 12,
    LF_M = 1u << 13,
    LF_X = 1u << 14,
    LF_W = 1u << 15,
    LF_Y = 1u << 17,
    LF_TARGET_SPACING = 1u << 22,
    LF_U = 1u << 23,
    LF_G = 1u << 24,
    LF_I = 1u << 25,
    LF_OPT_A = 1u << 26,
    LF_OPT_B = 1u << 27,
    LF_OPT_JUMPS = 1u << 28,
    LF_OPT_H_GIVEN = 1u << 29,
    LF_OPT_HARDWARE = 1u << 30,
    LF_OPT_SPEED = 1u << 31
};

enum : uint32_t { PF_PIPELINE = 1u << 0, PF_SCANNER = 1u << 5 };
enum : uint32_t { MF_GENERATED = 1u << 0, MF_OBJECT = 1u << 1, MF_O_GIVEN = 1u << 2, MF_J_GIVEN = 1u << 3 };
enum : uint32_t { DL_A = 1u << 0, DL_H = 1u << 1, DL_L = 1u << 2, DL_S = 1u << 3 };

struct ASM_ACTIVE {
    SECTION *pseudo;
    int16_t current;
};

struct ASM_CONTEXT {
    const char *program_path;
    DSTR *program_name;
    DSTR *module_name;
    DSTR *source_name;
    DSTR *object_name;
    DSTR *error_name;
    DSTR *list_name;
    DSTR *map_name;
    DSTR *include_path;
    FILE *object_stream;
    uint32_t run_flags;
    int32_t list_level;
    uint32_t list_flags;
    uint32_t pipe_flags;
    uint32_t mode_flags;
    int32_t jump_mode;
    uint32_t pp_flags;
    int32_t pp_kind;
    uint32_t debug_letters;
    int32_t debug_source_mode;
    int32_t debug_local_mode;
    uint32_t debug_flags;
    DLIST *defines;
    DLIST *cfiles;
    int32_t label_counter;
    int32_t last_stmt_line;
    SCANNER *cur_scanner;
    SCANNER *gen_scanner;
    SCANNER *src_scanner;
    LINEMAP *linemap;
    MACRO_PP *macro_pp;
    CPP_STATE *cpp;
    MSG_OBJ *msgs;
    LISTING *listing;
    HLL_STATE *hll;
    CG_TABLE *callgraph;
    ASM_ACTIVE active;
    int32_t symbol_count;
    int32_t end_seen;
    TARGET_DESC target;
};

// The run state of the current run.
extern ASM_CONTEXT *g_asm;

// Driver.
int asm_main(TARGET_DESC *target, int argc, char **argv);
// Ends the process; a call made while it runs (a fatal message during the
// exit, a second interrupt) returns at once.
void asm_exit(int code);
void asm_startup(void);
void asm_context_init(ASM_CONTEXT *ctx, const TARGET_DESC *target, const char *program_path);
void asm_context_free(ASM_CONTEXT *ctx);
void asm_signon(ASM_CONTEXT *ctx, int *argc, char ***argv);
void asm_passes(ASM_CONTEXT *ctx);
void asm_fatal_cb(int number);
void asm_alloc_failed(int code);
void asm_interrupt(int sig);
// Acts on a pending interrupt: "*** Interrupt" and status 2.
void asm_poll_interrupt(void);
void asm_usage_cb(FILE *out);
void asm_argfile_error(int code, const char *name);
void asm_predefine(ASM_CONTEXT *ctx, const char *name, const char *text, int32_t number);
void asm_env_include(const char *var, DSTR *paths);
void asm_default_include(ASM_CONTEXT *ctx);
// Opens the object file (fatal 403 on failure) and closes it (fatal 405 on
// a write error).  A run that ends in between removes the file.
void asm_open_object(ASM_CONTEXT *ctx);
void asm_close_object(ASM_CONTEXT *ctx);
// The hook run by asm_exit for the current source pass state (scanner
// input); none until a source pass is running.
extern void (*asm_exit_source_hook)(void);
// Called by asm_exit after the run's state is released, in place of ending
// the process, when set (a harness that runs many sources in one process
// installs it; it must not return).
extern void (*asm_exit_hook)(int code);

// Options.
int asm_options(ASM_CONTEXT *ctx, int argc, char **argv);
int asm_option(ASM_CONTEXT *ctx, const char *word, const char *next);
int asm_set_input(ASM_CONTEXT *ctx, const char *name);
int asm_option_target(ASM_CONTEXT *ctx, const char *word, const char *next, int32_t pos);
int asm_list_letters(ASM_CONTEXT *ctx, const char *text, int32_t start, uint32_t srcpos);
int asm_debug_letters(ASM_CONTEXT *ctx, const char *text, int32_t start, uint32_t srcpos);
void asm_set_case(ASM_CONTEXT *ctx, int sensitive);
void asm_list_flags_apply(ASM_CONTEXT *ctx);
void asm_derive_name(DSTR *buf, const char *path, const char *ext);
int asm_file_ext_differs(const char *name, const char *ext);
void asm_usage(const char *program, const char *format, FILE *out);
void asm_option_summary(const char *program, const char *format, const char *summary, FILE *out);

#endif
