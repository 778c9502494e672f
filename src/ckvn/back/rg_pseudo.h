// Pseudo-instructions: debug records, file changes, pragmas and the FAIL
// line travel between a function's instructions through the target's
// peephole ring and are carried out when they leave the pipeline.
#pragma once

#include "frame.h"

#include <cstdint>

struct snode;
struct SYMENT;

enum : int32_t {
  PSEUDO_SOFF = 395,
  PSEUDO_DLABEL = 396,
  PSEUDO_FILE = 397,
  PSEUDO_LOCAL = 398,
  PSEUDO_DGOTO = 399,
  PSEUDO_PRAGMA = 400,
  PSEUDO_ERROR = 401,
};

// The image of one pseudo-instruction (seven words).
struct out_pseudo {
  int32_t kind;
  intptr_t arg1;   // SOFF offset, DLABEL kind, FILE record, LOCAL/DGOTO symbol, PRAGMA text, ERROR number
  intptr_t arg2;
  intptr_t arg3;
  intptr_t arg4;
  int32_t flags;   // bit 0: LOCAL opens (1) or closes (0)
  int32_t mode;    // LOCAL: 0 declaration record, 1 lifetime record
};

// One open location of a variable.
struct dbg_locrec {
  dbg_locrec* next;
  SYMENT* symbol;
  int32_t value;
  int32_t offset;
  int32_t moved;
  int32_t slot;
  int32_t code;
  int32_t depth;
  // Kept by the location table: the link that points at the record, its
  // place in its list (lower first), the table it is listed in, and the
  // links of the records that share its location.
  dbg_locrec** pprev;
  int64_t order;
  uint32_t table_gen;
  dbg_locrec* same_next;
  dbg_locrec** same_prev;
};

void rg_pseudo_soff(int mode, int32_t offset);
void rg_pseudo_scope(int kind, void* object, int32_t line);
void rg_pseudo_file(void* record, int value);
void rg_pseudo_pragma(int code, const char* text, int64_t arg);
void rg_pseudo_error(int number);
void rg_pseudo_local(SYMENT* sym, int mode, int code, int32_t value, int32_t offset, int flag);
int rg_pseudo_exec(const out_pseudo* image);

void rg_debug_var_location(snode* node);
void rg_debug_lifetimes(snode* node);
void rg_debug_close_all();
int32_t rg_frame_offset(int32_t offset);
int rg_debug_fixed_home(const SYMENT* sym, int code);
void rg_debug_open(unsigned slot, SYMENT* sym, int code, int32_t value, int32_t offset);
void rg_debug_detach(unsigned slot);
void rg_debug_close_at(int code, int32_t value, int32_t offset);

// Where the builders put their images and how they drain the ring: the
// peephole ring's entries (tests look at the images here).
extern void (*rg_pseudo_append)(const out_pseudo* image);
extern void (*rg_pseudo_flush)();

// Services of the target that the pseudo-instructions use.
void ph_append_pseudo(const out_pseudo* image);
void ph_flush();
void dbginfo_exec_soff(intptr_t a, intptr_t b);
void dbginfo_exec_dlabel(intptr_t kind, intptr_t line);
void dbginfo_exec_local(SYMENT* sym);
void dbginfo_symbol(SYMENT* sym);
void dbginfo_exec_dgoto(SYMENT* sym);
// Whether two register numbers share a part (their member sets meet).
int rg_regs_overlap(int a, int b);
// Whether the callee of a call node preserves a register.
int rg_call_preserves(snode* call, int reg);
