// Register bookkeeping shared by the back end's passes: the per-file register
// sets, the register parent table and the walk over a function's registers.
#pragma once

#include <cstdint>

#include "regset.h"

constexpr int RG_MAX_PARENT = 4;
constexpr int RG_MAX_PROTOCOL = 2;
constexpr int RG_SIZE_CLASSES = 8;

extern regset rg_member_sets[62];
extern regset rg_call_clobbers_set[RG_MAX_PROTOCOL];
extern regset rg_protocol_regs[RG_MAX_PROTOCOL];
extern regset rg_pseudo_regs;
extern regset rg_size_first[RG_SIZE_CLASSES][2];
extern regset rg_size_second[RG_SIZE_CLASSES][2];
extern regset rg_stack_regs;
extern regset rg_used_regs;
extern regset rg_protocol_union;
extern int rg_protocol_count;
extern const int32_t rg_size_limits[RG_SIZE_CLASSES];

// Target callbacks of the back end (null when the target has none).
extern int (*rg_callee_saved_cb)(regset* set, int protocol);
extern int (*rg_call_protocol_cb)(void* function, void* call);
// Per-file reset of pass 1 (installed by the back end's first pass).
extern void (*rg_pass1_reset_hook)();

void rg_init_registers();
int rg_reg_ancestor(int reg, const regset* set);
int rg_reg_parent(int reg, int i);
int rg_next_used_reg(regset* visited, const regset* set);
