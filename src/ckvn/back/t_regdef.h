// The Korvane register description: numbering, composite registers, type
// classes, constraint-code sets, register sets by value size and the
// callee-saved register protocols.
#pragma once

#include <cstdint>

#include "regset.h"

// Registers 1 to RD_LAST_REAL are real; RD_PSEUDO to RD_VD stand for
// memory, immediates and the void register.
enum : int {
  RD_LAST_REAL = 51,
  RD_NONE = 0, RD_D0 = 1, RD_A0 = 17, RD_A10 = 27, RD_E0 = 33, RD_P0 = 41, RD_SP = 49,
  RD_COND = 50, RD_LOWER = 51, RD_PSEUDO = 52, RD_MEM = 53, RD_DS = 54, RD_SS = 55,
  RD_PD = 56, RD_PD2 = 57, RD_IMM_A = 58, RD_IMM_V = 59, RD_IMM_S = 60, RD_VD = 61,
  RD_REGS = 62, RD_CODES = 91,
};

// Constraint codes are written as characters: code = character - '>' + 62.
constexpr int rd_code(char c) { return c - '>' + 62; }

int rd_type_class(uint32_t tw);
int rd_pointer_class(uint32_t mw);
void rd_build_register_members(regset* members);
void rd_build_class_sets(regset* classes);
// Installs rd_result_slot as the back end's result-slot hook.
void rd_regs_for_size(regset* first, regset* second, int32_t bits);
// The slot whose value decides a node's type class (its row variant); it
// also makes the node's line the line of the messages.
struct snode;
unsigned rd_result_slot(const snode* node);

// Callee-saved registers of protocol k; answers 1 when another protocol
// follows.
int tgt_callee_saved(regset* set, int k);
// Calling protocol of a function (or of the callee of a call node): the
// interrupt kind of its attribute record.
int tgt_call_protocol(void* function, void* call);
// Bytes an argument of that size takes in the outgoing area.
int32_t gu_param_bytes(int32_t bits);

// Back-end hooks of the target.
void bh_code_section(int32_t label);
int bh_stack_down();
int bh_tycon_hook(void* unused, void* callee);
int bh_rotate_regs();
// Whether the emitter of a move's row (the emission pass's move template)
// will name the scratch registers the row lists.
bool bh_move_names_scratch(const snode* move);
// Steps a branch's hardware-loop counter in its register by step (the
// emission stores a counter into its memory home before the loop
// instruction counts it).
void tgt_loop_counter_step(snode* n, int step);
