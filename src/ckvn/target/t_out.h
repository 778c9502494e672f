// The Korvane target's output side: the module and function hooks, the
// assembly text writer's lists and label lines, sections, data output,
// run-time helpers, target pragmas and the debug records.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "ck_tree.h"
#include "declsup.h"
#include "syment.h"
#include "t_target.h"

struct FNODE;

// ------------------------------------------------------------ target interface
extern std::string tif_module_name;   // lower-cased module name
extern SYMENT* tif_current_function;  // function whose body is compiled
extern FNODE* tif_pending_loop;       // flow list waiting for the loop rewrite

FILE* tif_out();  // the ".src" stream, or null while none is open
void tif_module_begin(const char* source_name);
void tif_module_finish();
void tif_inline_asm_init();
void tif_stack_alignment(SYMENT* fn);
void tif_defer_loop_pass(FNODE* first, SYMENT* fn);
void tif_codegen_function(FNODE* first);
void tif_function_end(SYMENT* fn);
void tif_function_head();
void tif_function_section();
const char* tif_asm_name(SYMENT* sym);
// Prefix ("" or "_"); *name gets the C name, or null when the label number
// (*number) names the symbol.
const char* tif_asm_name_parts(SYMENT* sym, const char** name, uint32_t* number);
SYMENT* tif_numbered_symbol(uint32_t n);
FATTR* tif_function_attributes(SYMENT* sym);
int tif_is_pool_entry(const SYMENT* sym);
int tif_is_enum_constant(const SYMENT* sym);
// Memory word of a symbol at its outermost declarator level.
uint32_t tif_outer_memory(const SYMENT* sym);

// ------------------------------------------------------------ assembly writer
// Mnemonics by the index an instruction record carries; the instruction
// names are checked against the assembler's list by the test suite.
constexpr int32_t GC_MNEMONIC_COUNT = 405;
extern const char* const gc_mnemonics[GC_MNEMONIC_COUNT];
// The name of mnemonic m; "???" for an index outside the table.
inline const char* gc_mnemonic_name(int32_t m) {
  return gc_mnemonics[m >= 0 && m < GC_MNEMONIC_COUNT ? m : 0];
}
extern const char* const gc_reg_asm[62];
extern const char* const gc_reg_names[62];
enum { MN_LABEL = 393, MN_SYMBOL = 394, MN_PSEUDO_FIRST = 395, MN_ERROR = 401 };

void em_label(const char* name, int may_share_line);
void em_local_label(uint32_t n);
const char* em_reg_name(int n);
int em_reg_by_name(const char* text);
void em_note_extern(SYMENT* sym, const char* prefix, const char* name, uint32_t mem);
void em_note_global(SYMENT* sym);
void em_note_small_data(int base);  // 0..3 for a0, a1, a8, a9
void em_global_directives();
void em_extern_directives();
void em_calls_directives();
void em_module_reset();

// ------------------------------------------------------------ run-time helpers
extern const char* const rt_helper_names[65];
const char* rt_helper_name(int n);
void rt_helper_externs();

// ------------------------------------------------------------ sections
enum {
  TS_CODE = 1, TS_DATA = 2, TS_FARDATA = 3, TS_ABSDATA = 4, TS_ROM = 5, TS_FARROM = 6,
  TS_ABSROM = 7, TS_BSS = 8, TS_FARBSS = 9, TS_ABSBSS = 10, TS_NOCLEAR = 11,
  TS_FARNOCLEAR = 12, TS_ABSNOCLEAR = 13, TS_INTVEC = 14, TS_A0DATA = 15, TS_A0BSS = 23,
  TS_A0NOCLEAR = 27, TS_KINDS = 31,
};
void tsect_init(const char* module_name);
void tsect_rename(const char* name);
void tsect_switch(int kind, int set, int64_t address);
const char* tsect_name(int kind, int set);
void tsect_next_part(int kind, int set);
int tsect_pragma();
void tsect_select_set(int set);
int tsect_current_set();
void tsect_free();

// ------------------------------------------------------------ data output
void data_flush();
void data_item(int type, const char* text);
void data_byte(uint32_t v);
void data_half(uint32_t v);
void data_word(uint32_t v);
void data_char(int c);
void data_hex_words(const char* hex);
void data_address(const char* name, int32_t offset);
void data_difference(const char* a, const char* b);
void data_string(const char* text);
void data_begin_object(int kind, int set, uint32_t address);
void data_align(int32_t n);
void data_label(SYMENT* sym, int32_t align);
void data_close_section(int kind, int set);
void data_close_module();
void data_space(SYMENT* sym, int kind);
void data_reset_module();
// Fixed-point image of a floating constant's hexadecimal image: format 0
// _accum (16 digits), 1 _fract (8), 2 _sfract (4).
std::string fcon_to_fixed(const char* image, int format);
void tif_init_item(TNODE* value, SYMENT* element, SYMENT* object, int index);
void tif_init_zeros(int32_t count);
SYMENT* tif_string_symbol(SYMENT* object);
void tif_define_uninitialised(SYMENT* sym);
void tif_write_string_entry(SYMENT* sym);
void tif_write_float_entry(SYMENT* sym);
void tif_write_accum_entry(SYMENT* sym);
int tif_data_kind(SYMENT* sym);
uint32_t tif_accum_label(SYMENT* pool_entry);  // 0 when none

// ------------------------------------------------------------ pragmas
void tpragma_init();
int tpragma_target(const char* name);
void tpragma_opt_push(const char* option);
int tpragma_opt_pop();
void tpragma_free_stacks();
void tpragma_check_kind(int kind);
void tpragma_bad(int code, const char* text, int64_t value);
extern int32_t tpragma_enum_int;  // enumerations int-sized
extern int32_t tpragma_spare;

// ------------------------------------------------------------ debug records
void symbout_tool();
void symbout_file(const char* name);
void symbout_endf();
void symbout_line(int32_t line);
void symbout_bgnb();
void symbout_endb();
void symbout_fun(SYMENT* fn, int32_t type_number, int32_t frame_size);
void symbout_efun();
void symbout_soff(int32_t a, int32_t b);
void symbout_alab(SYMENT* sym, int32_t type_number);
void symbout_iden(SYMENT* sym, int kind, int32_t type_number, int lifetime);
void symbout_ltim(SYMENT* sym, int kind);
std::string dbg_location(SYMENT* sym, int kind, int lifetime);
std::string dbg_storage(SYMENT* sym, int kind, int lifetime);
int dbg_register_number(int reg);
extern int32_t dbg_frame_extra;  // extra area of the current frame (prologue)
extern int32_t dbg_frame_size;   // frame size of the current function

void cgedge_note(SYMENT* caller, SYMENT* callee, int32_t data);
int cgedge_next(SYMENT** caller, SYMENT** callee);
void cgedge_reset();

void dbginfo_module_begin(const char* name);
void dbginfo_file_begin(const char* name, int level);
void dbginfo_file_end(int level);
void dbginfo_line(int line);
void dbginfo_exec_soff(intptr_t offset, intptr_t mode);
void dbginfo_exec_dlabel(intptr_t kind, intptr_t line);
void dbginfo_exec_dgoto(SYMENT* sym);
void dbginfo_exec_local(SYMENT* sym);
int32_t symbout_type_number(SYMENT* sym);
int32_t dbginfo_next_type_number();

// ------------------------------------------------------------ tree pre-passes
int tif_label_tree(FNODE* f);
void tif_convert_tree(FNODE* f);
int tif_same_circ(const TNODE* a, const TNODE* b);
extern void (*tif_loop_rewrite_hook)(FNODE* first);
