// Running totals of a function's stack frame: locals, temporaries, outgoing
// arguments, the arguments of the call being built and saved registers.
#pragma once
#include <cstdint>

void frame_reset();
int32_t frame_alloc_local(int32_t size);
int32_t frame_locals_size();
int32_t frame_set_local_base();
int32_t frame_local_base();
int32_t frame_alloc_temp(int32_t size);
int32_t frame_arg_area(int32_t size);
int32_t frame_arg_build(int32_t size);
void frame_add_saved(int32_t size);
int32_t frame_soff_adjust();
int32_t frame_saved_adjust();
int32_t frame_pos_bias();
int32_t frame_neg_bias();
