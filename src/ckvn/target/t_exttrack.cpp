// The extension tracker: sign and zero extensions of data registers that
// change nothing are dropped, and an in-place extension is held back until
// a later instruction may depend on the bits it would change.
#include <cstring>

#include "drv.h"
#include "er.h"
#include "inode.h"
#include "t_out.h"
#include "t_pipe.h"

namespace {

// Tracks, for data registers 1 to 16, which bits may be one, and drops extensions that would
// change nothing. Instructions enter through tpipe_track_state and leave through gu_commit, while
// an in-place extension waits in its register's slot. The masks err towards ones, since a bit
// wrongly taken as zero would drop an extension the program needs. A register is settled before
// its mask is read or replaced by an instruction, because the mask describes it as it was before
// the held extension.
struct Slot {
  bool held;
  out_instr instr;
  int ref_slot;
  snode* node;
  uint32_t maybe_one;
};

Slot slots[17];  // by register number 1..16
bool initialised;

const char* name_of(int32_t m) { return gc_mnemonic_name(m); }
bool is(const out_instr& in, const char* name) { return std::strcmp(name_of(in.mnemonic), name) == 0; }
bool data_op(const out_instr& in, int i) {
  return in.op[i].kind == OK_REG && in.op[i].value >= 1 && in.op[i].value <= 16;
}
bool const_op(const out_instr& in, int i) { return in.op[i].kind == OK_CONST; }
uint32_t cval(const out_instr& in, int i) {
  return static_cast<uint32_t>(in.op[i].value) + static_cast<uint32_t>(in.op[i].offset);
}

// Whether extension `ext` changes a register whose bits may be one as in mask.
bool needed(const out_instr& ext, uint32_t mask) {
  int32_t w = static_cast<int32_t>(cval(ext, 3));
  if (w <= 0) return true;
  if (w >= 32) return false;
  // A sign extension copies bit w - 1 upwards, so that bit has to be zero too: with w = 8, mask
  // 0xff lets extr.u go (0xff >> 8 is 0) but not extr (0xff >> 7 is 1).
  if (is(ext, "extr")) return (mask >> (w - 1)) != 0;
  return (mask >> w) != 0;
}

void settle(int r) {
  Slot& s = slots[r];
  if (!s.held) return;
  s.held = false;
  if (!needed(s.instr, s.maybe_one)) return;
  gu_commit(&s.instr, s.ref_slot, s.node);
  int32_t w = static_cast<int32_t>(cval(s.instr, 3));
  if (w <= 0 || w >= 32) {
    s.maybe_one = ~0u;
    return;
  }
  bool sign_may_be_one = is(s.instr, "extr") && ((s.maybe_one >> (w - 1)) & 1);
  // Copies of a set sign bit can fill the whole register; otherwise the low w bits remain
  // possible, 0xff for w = 8.
  s.maybe_one = sign_may_be_one ? ~0u : ((1u << w) - 1);
}

void settle_all() {
  for (int r = 1; r <= 16; ++r) settle(r);
}

void forget_all() {
  for (int r = 1; r <= 16; ++r) slots[r].maybe_one = ~0u;
}

uint32_t shifted(uint32_t mask, int32_t by) {
  if (by <= -32 || by >= 32) return 0;
  // A right shift brings in zeros, so a shift by -24 turns ~0u into 0xff.
  return by < 0 ? mask >> -by : mask << by;
}

}  // namespace


int tpipe_track_state(const out_instr* src, int ref_slot, snode* node) {
  if (!(drv_o_word & O_Y)) return gu_commit(src, ref_slot, node);
  if (!initialised) {
    initialised = true;
    for (Slot& s : slots) s = Slot{false, {}, 0, nullptr, ~0u};
  }
  const out_instr& in = *src;
  int32_t x0 = in.op[0].value, x1 = in.op[1].value;
  bool d0 = data_op(in, 0), d1 = data_op(in, 1);
  if ((is(in, "extr") || is(in, "extr.u")) && d0 && d1 && const_op(in, 2) && const_op(in, 3) && x0 == x1 &&
      cval(in, 2) == 0) {
    // An earlier extension goes out first and narrows the mask: after a held extr.u of width 8,
    // one of width 16 sees 0xff and is dropped.
    settle(x0);
    Slot& s = slots[x0];
    if (needed(in, s.maybe_one)) {
      s.held = true;
      // Copied because gc_instr builds its record on the stack and the slot outlives that call.
      s.instr = in;
      s.ref_slot = ref_slot;
      s.node = node;
    }
    return 0;
  }
  if (is(in, "and") && d0 && d1 && const_op(in, 2)) {
    settle(x0);
    settle(x1);
    slots[x0].maybe_one = slots[x1].maybe_one & cval(in, 2);
  } else if (is(in, "and16") && d0 && d1) {
    settle(x0);
    settle(x1);
    slots[x0].maybe_one &= slots[x1].maybe_one;
  } else if (is(in, "or") && d0 && d1 && const_op(in, 2)) {
    settle(x0);
    settle(x1);
    slots[x0].maybe_one = slots[x1].maybe_one | cval(in, 2);
  } else if (is(in, "or16") && d0 && d1) {
    settle(x0);
    settle(x1);
    slots[x0].maybe_one |= slots[x1].maybe_one;
  } else if (is(in, "sh") && d0 && d1 && const_op(in, 2)) {
    settle(x0);
    settle(x1);
    slots[x0].maybe_one = shifted(slots[x1].maybe_one, static_cast<int32_t>(cval(in, 2)));
  } else if (is(in, "sh16") && d0 && const_op(in, 1)) {
    settle(x0);
    slots[x0].maybe_one = shifted(slots[x0].maybe_one, static_cast<int32_t>(cval(in, 1)));
  } else if (is(in, "ret") || is(in, "ret16")) {
    for (int r = 1; r <= 8; ++r) settle(r);
    // At a return, held extensions of registers 9 to 16 are discarded, those of 1 to 8 written.
    for (int r = 9; r <= 16; ++r) slots[r].held = false;
    forget_all();
  } else if (is(in, "add") || is(in, "add16") || is(in, "mov") || is(in, "mov16") || is(in, "mul") ||
             is(in, "sub") || is(in, "sub16") || is(in, "extr") || is(in, "extr.u") || is(in, "and") ||
             is(in, "and16") || is(in, "or") || is(in, "or16") || is(in, "sh") || is(in, "sh16")) {
    for (int i = 0; i < 5; ++i)
      if (data_op(in, i)) settle(in.op[i].value);
    if (d0) slots[x0].maybe_one = ~0u;
  } else {
    // A mnemonic not listed above may touch registers its operands do not show, so nothing stays
    // held and no mask survives.
    settle_all();
    forget_all();
  }
  return gu_commit(src, ref_slot, node);
}

void tpipe_ext_release() {
  if (!initialised) return;
  forget_all();
  settle_all();
}
