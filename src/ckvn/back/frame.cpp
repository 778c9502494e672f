// Frame totals.  The Korvane frame grows downward, so only the downward
// offsets are handed out.  Sums wrap in 32 bits instead of overflowing.
#include "frame.h"

#include "t_target.h"

namespace {
int32_t locals, local_base, temps, args, arg_build, saved;

int32_t add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t round_up(int32_t n) {
  uint32_t b = static_cast<uint32_t>(tif_stack_align > 0 ? tif_stack_align : 4);
  return static_cast<int32_t>((static_cast<uint32_t>(n) + b - 1) & ~(b - 1));
}
}  // namespace

void frame_reset() { locals = local_base = temps = args = arg_build = saved = 0; }

int32_t frame_alloc_local(int32_t size) {
  locals = add(locals, round_up(size));
  return add(locals, -1);
}

int32_t frame_locals_size() { return locals; }

int32_t frame_set_local_base() {
  local_base = locals;
  return local_base;
}

int32_t frame_local_base() { return local_base; }

int32_t frame_alloc_temp(int32_t size) {
  int32_t old = temps;
  temps = add(temps, round_up(size));
  return ~old;
}

int32_t frame_arg_area(int32_t size) {
  args = add(args, size);
  return args;
}

int32_t frame_arg_build(int32_t size) {
  int32_t old = arg_build;
  arg_build = add(arg_build, size);
  return old;
}

void frame_add_saved(int32_t size) { saved = add(saved, size); }

int32_t frame_soff_adjust() { return 1; }

int32_t frame_saved_adjust() { return saved != 0 ? add(saved, -1) : 0; }

// The biases of frame offsets for a downward frame: a positive offset (a
// local) moves up by one past the frame base, a negative one (a temporary)
// down past the saved registers.
int32_t frame_pos_bias() { return frame_soff_adjust(); }
int32_t frame_neg_bias() { return frame_saved_adjust(); }
