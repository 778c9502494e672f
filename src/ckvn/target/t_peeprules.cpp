// The peephole rule set: the conditions that a matched sequence must meet
// and the rewrites that replace it.  Entry numbers count back from the
// newest entry of the match; e.o is operand o of entry e.
#include <cstdint>

#include "drv.h"
#include "t_out.h"
#include "t_pipe.h"

namespace {

constexpr int32_t D15 = 16, A15 = 32;

bool same(int e, int o, int f, int p) { return ph_same(e, o, f, p) != 0; }
bool dies(int e, int o) { return ph_dies(e, o) != 0; }
int32_t val(int e, int o) { return ph_const(e, o); }
int32_t reg(int e, int o) { return ph_reg(e, o); }
int bit(int e, int o) { return ph_bit(e, o); }
bool ph_step_ok(int e, int o) {
  int32_t x = ph_const(e, o);
  return x == -4 || x == -2 || x == -1 || x == 1 || x == 2 || x == 4;
}
bool within(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }
bool plus_minus(int32_t v, int32_t size) { return v == size || v == -size; }
// A multiple of s from 0 to 15*s.
bool short_offset(int32_t v, int32_t s) { return v >= 0 && v <= 15 * s && v % s == 0; }
int log2_of(int64_t v) { return v > 0 && v <= 0xffffffffLL ? gc_log2(static_cast<uint32_t>(v)) : -1; }
int64_t sum(int32_t a, int32_t b) { return static_cast<int64_t>(a) + b; }
bool is_compare(int e) {
  int32_t m = ph_mnemonic(e);
  return m != 0 && (m == ph_mn("lt") || m == ph_mn("lt.u") || m == ph_mn("ge") || m == ph_mn("ge.u"));
}
bool is_reg(int e, int o) { return ph_kind(e, o) == OK_REG; }
// Whether operand o of entry e is a register other than the one in f.p.
bool other_reg(int e, int o, int f, int p) { return !is_reg(e, o) || !same(e, o, f, p); }

bool cond4() { return same(0, 1, 1, 0) && dies(0, 1) && val(0, 2) == 0; }
// The stored value must not be the address that the lea made.
bool cond6() { return same(0, 0, 1, 0) && dies(0, 0) && val(0, 1) == 0 && !same(0, 2, 1, 0); }

bool load_post(int32_t size) { return !same(0, 0, 1, 0) && val(1, 2) == 0 && plus_minus(val(0, 1), size); }
bool store_post(int32_t size) { return !same(0, 0, 1, 2) && val(1, 1) == 0 && plus_minus(val(0, 1), size); }
bool load_pre(int32_t size) {
  return same(1, 0, 0, 1) && !same(1, 0, 0, 0) && val(0, 2) == 0 && plus_minus(val(1, 1), size);
}
bool store_pre(int32_t size) {
  return same(1, 0, 0, 0) && !same(1, 0, 0, 2) && val(0, 1) == 0 && plus_minus(val(1, 1), size);
}
bool circ_store(int32_t size) {
  return same(0, 1, 1, 0) && val(1, 1) == 0 && plus_minus(val(0, 2), size) && ph_dummy(0, 0) &&
         !tpragma_defect_flag(2);
}
bool cond29() { return same(0, 0, 1, 0) && same(1, 0, 1, 1) && val(0, 1) == 0 && val(1, 2) == 0 && dies(0, 0); }
bool cond_min(int32_t adjust) {
  return same(1, 0, 0, 1) && (dies(0, 1) || same(0, 0, 0, 1)) && same(1, 1, 0, 2) &&
         sum(val(0, 3), adjust) == val(1, 2);
}
bool cond_reload(int k) { return val(0, 1) == val(k, 1) && same(0, 0, k, 0); }
// The moves of a select diamond must not read the register that the
// compare overwrites.
bool select_sources_ok(int dest_e, int m1_e, int m2_e) {
  return other_reg(m1_e, 1, dest_e, 0) && other_reg(m2_e, 1, dest_e, 0);
}

}  // namespace

int ph_condition(int c) {
  switch (c) {
    case 1: return same(0, 0, 1, 0) && same(0, 0, 0, 1) && val(0, 2) == 0 && val(1, 2) == 0;
    case 2: {
      // The extract must work in place and the mask must stay below its width.
      if (!(same(1, 0, 0, 1) && dies(0, 1) && val(1, 2) == 0 && val(1, 3) >= 8)) return 0;
      if (!same(1, 0, 1, 1)) return 0;
      int32_t w = val(1, 3);
      uint32_t m = static_cast<uint32_t>(val(0, 2));
      return w >= 32 || (m >> w) == 0;
    }
    case 3: return log2_of(static_cast<uint32_t>(val(1, 2))) >= 0 && val(0, 1) == 0 && same(0, 0, 1, 0) && dies(0, 0);
    case 4: return cond4();
    case 5: return cond4() && within(val(1, 2), -512, 511);
    case 6: return cond6();
    case 7: return cond6() && within(val(1, 2), -512, 511);
    // The short forms with a displacement: a data value in d15 through any
    // address register or any data value through a15; an address value in
    // a15, or any address value through a15.
    case 8: return (reg(0, 0) == D15 || reg(0, 1) == A15) && short_offset(val(0, 2), 1);
    case 9: return (reg(0, 0) == D15 || reg(0, 1) == A15) && short_offset(val(0, 2), 2);
    case 10: return (reg(0, 0) == D15 || reg(0, 1) == A15) && short_offset(val(0, 2), 4);
    case 11: return (reg(0, 0) == A15 || reg(0, 1) == A15) && short_offset(val(0, 2), 4);
    case 12: return (reg(0, 2) == D15 || reg(0, 0) == A15) && short_offset(val(0, 1), 1);
    case 13: return (reg(0, 2) == D15 || reg(0, 0) == A15) && short_offset(val(0, 1), 2);
    case 14: return (reg(0, 2) == D15 || reg(0, 0) == A15) && short_offset(val(0, 1), 4);
    case 15: return (reg(0, 2) == A15 || reg(0, 0) == A15) && short_offset(val(0, 1), 4);
    case 16: return load_post(1);
    case 17: return load_post(2);
    case 18: return load_post(4);
    case 19: return store_post(1);
    case 20: return store_post(2);
    case 21: return store_post(4);
    case 22: return load_pre(1);
    case 23: return load_pre(2);
    case 24: return load_pre(4);
    case 25: return store_pre(1);
    case 26: return store_pre(2);
    case 27: return store_pre(4);
    case 28: return same(0, 0, 1, 0) && same(0, 0, 0, 1) && val(0, 2) == 0;
    case 29:
    case 30: return cond29();
    case 31:
      // Two address steps add up within the 16-bit offset of a lea.
      if (ph_mnemonic(0) == ph_mn("add16.a") && !within(sum(val(0, 1), val(1, 1)), -32768, 32767)) return 0;
      // An add that reads the product twice cannot become one accumulation.
      if (ph_mnemonic(0) == ph_mn("add16") && same(0, 1, 1, 0)) return 0;
      return same(0, 0, 1, 0);
    case 32: return same(0, 0, 2, 2);
    case 33:
      return log2_of(static_cast<uint32_t>(val(1, 2))) >= 0 && same(0, 0, 1, 0) && same(0, 0, 0, 1) && val(0, 2) == 0;
    case 34: return same(0, 0, 0, 1) && same(0, 0, 1, 0) && within(sum(val(0, 2), val(1, 2)), -32768, 32767);
    case 35: return same(0, 0, 1, 0) && within(sum(val(1, 2), val(0, 1)), -32768, 32767);
    // Two block copies through one frame slot become one copy only when the
    // second copy is the slot's last read: a value copied on to a variable
    // may be read again from the slot (struct s t = *p; *p = g; *q = t;).
    case 36:
      return same(0, 0, 4, 0) && same(7, 0, 11, 0) && same(1, 0, 5, 0) && same(2, 1, 6, 0) && same(8, 0, 12, 0) &&
             ph_kind(6, 1) == OK_STACK && ph_same_slot(6, 1, 12, 1) && ph_source_dies(6);
    case 37:
      return same(0, 0, 4, 0) && same(6, 0, 10, 0) && same(2, 1, 5, 0) && same(7, 0, 11, 0) &&
             ph_kind(5, 1) == OK_STACK && ph_same_slot(5, 1, 11, 1) && ph_source_dies(5);
    case 38: return same(0, 1, 1, 0) && dies(0, 1) && !same(0, 0, 1, 0);
    case 39: return ph_step_ok(0, 1);
    case 40: return !same(0, 0, 1, 0) && !same(0, 0, 1, 2) && ph_step_ok(0, 1);
    case 41: return !same(0, 0, 1, 1) && ph_step_ok(0, 1);
    case 42: return !same(0, 0, 1, 1) && !same(0, 0, 1, 0) && ph_step_ok(0, 1);
    case 43: return !same(0, 0, 1, 0) && ph_step_ok(0, 1);
    case 44: return !same(0, 0, 1, 1) && ph_step_ok(0, 1);
    case 45: return (drv_o_word & O_T) != 0;
    case 46: return reg(0, 0) == D15 && within(val(0, 2), -8, 7);
    case 47:
      // The first jump must test the boolean that the compare before it
      // made, and that boolean, which the rewrite changes, must not be read
      // after the jump.
      return same(0, 2, 2, 2) && same(0, 0, 1, 0) && (same(0, 0, 2, 0) || dies(0, 0)) && val(0, 1) == 0 &&
             val(2, 1) == 0 && is_compare(3) && same(3, 0, 2, 0) && (dies(2, 0) || same(0, 0, 2, 0));
    case 48:
      return same(0, 0, 3, 2) && same(1, 0, 2, 0) && (same(1, 0, 3, 0) || dies(1, 0)) && val(1, 1) == 0 &&
             val(3, 1) == 0 && is_compare(4) && same(4, 0, 3, 0) && (dies(3, 0) || same(1, 0, 3, 0));
    case 49: return same(0, 0, 0, 1) && same(0, 1, 1, 0) && val(0, 2) == 0;
    case 50: return same(2, 0, 1, 0) && val(2, 1) == 0 && val(1, 1) == 0 && same(0, 0, 2, 2);
    case 51: return same(0, 1, 1, 0) && same(0, 0, 0, 1) && val(0, 2) == 0 && within(val(1, 2), -31, -1);
    case 52: return same(0, 1, 1, 0) && same(0, 0, 0, 1) && val(0, 2) == 0 && within(val(1, 1), -31, -1);
    case 53: return same(0, 1, 1, 0) && val(0, 2) == 0 && val(0, 3) == val(1, 3);
    case 54:
      return same(5, 2, 2, 0) && same(3, 0, 0, 0) && same(4, 0, 1, 0) && ph_label_uses(2) == 1 &&
             select_sources_ok(4, 4, 1);
    case 55:
      return same(6, 2, 3, 0) && same(5, 0, 2, 0) && ph_label_uses(3) == 1 && select_sources_ok(5, 5, 2);
    case 56:
      // The jump compares against the register that the first move set.
      return same(5, 2, 3, 0) && is_reg(5, 1) && same(5, 1, 6, 0) && same(6, 0, 2, 0) &&
             ph_label_uses(3) == 1 && select_sources_ok(6, 6, 2);
    case 57:
      return same(1, 0, 0, 1) && (dies(0, 1) || same(0, 0, 0, 1)) &&
             ((same(1, 1, 0, 2) && same(1, 2, 0, 3)) || (same(1, 1, 0, 3) && same(1, 2, 0, 2)));
    case 58: return cond_min(0);
    case 59: return cond_min(1);
    case 60: return circ_store(1);
    case 61: return circ_store(2);
    case 62: return circ_store(4);
    case 63: return circ_store(8);
    case 64: return same(2, 0, 5, 0) && val(2, 1) == 0 && val(5, 1) == 1 && same(6, 2, 3, 0);
    case 65: return reg(2, 0) == D15 && val(2, 1) == 0 && same(2, 2, 0, 0);
    case 66:
    case 67:
      return val(0, 1) == (c == 66 ? 0 : 1) && val(1, 3) == 1 && same(1, 0, 1, 1) && same(0, 0, 1, 0) && dies(0, 0);
    case 68:
      // The tested register becomes 0 or 1: the move must neither write nor
      // read it.
      return same(2, 1, 0, 0) && dies(2, 0) && !same(1, 0, 2, 0) && other_reg(1, 1, 2, 0);
    case 69: return val(2, 1) == 0 && same(2, 2, 0, 0);
    case 70:
      return same(0, 1, 2, 0) && same(0, 2, 1, 0) && val(0, 3) == 16 && val(0, 4) == 16 && dies(0, 1) && dies(0, 2);
    case 71: return same(0, 0, 1, 0) && same(1, 0, 2, 0) && same(0, 1, 2, 1);
    case 72: return same(0, 0, 1, 0) && same(1, 0, 2, 0) && same(2, 0, 3, 0) && same(0, 1, 3, 1);
    case 73:
      return !same(0, 0, 1, 0) && !same(0, 0, 1, 1) && same(0, 0, 2, 0) && val(0, 2) >= 1 && val(1, 2) < 0 &&
             !same(0, 1, 1, 0);
    case 74: {
      if (!(log2_of(static_cast<int64_t>(static_cast<uint32_t>(val(0, 2))) + 1) >= 0 && same(0, 0, 0, 1) &&
            same(0, 0, 1, 0)))
        return 0;
      // A right shift whose field lies within the word.
      int32_t s = val(1, 2);
      int w = log2_of(static_cast<int64_t>(static_cast<uint32_t>(val(0, 2))) + 1);
      return s <= 0 && -static_cast<int64_t>(s) + w <= 32;
    }
    case 75: {
      if (!(log2_of(static_cast<int64_t>(static_cast<uint32_t>(val(1, 2))) + 1) >= 0 && same(0, 0, 0, 1) &&
            same(0, 0, 1, 0)))
        return 0;
      // A left shift of a field that fits; the source must survive the clear.
      int w = log2_of(static_cast<int64_t>(static_cast<uint32_t>(val(1, 2))) + 1);
      return val(0, 2) >= 0 && val(0, 2) + w <= 32 && !same(1, 1, 1, 0);
    }
    case 76: {
      if (!(same(2, 0, 2, 1) && same(0, 0, 2, 0) && same(2, 0, 3, 0) && same(1, 1, 2, 2) && same(0, 1, 1, 0) &&
            val(2, 3) >= val(1, 2) && dies(0, 1)))
        return 0;
      // The constant must lie inside the inserted field and the extract
      // below it; the extract must not overwrite what the insert reads.
      int32_t pos = val(2, 3), w = val(2, 4);
      if (pos < 0 || w <= 0 || pos + w > 32) return 0;
      uint64_t field = ((w >= 32 ? 0xffffffffULL : ((1ULL << w) - 1)) << pos) & 0xffffffffULL;
      uint32_t k = static_cast<uint32_t>(val(3, 1));
      return (k & ~static_cast<uint32_t>(field)) == 0 && val(1, 3) <= pos && !same(2, 2, 0, 0);
    }
    case 77:
      // The truth value 0 or 1 survives a sign extension only when it is
      // at least two bits wide.
      return same(0, 0, 1, 0) && same(1, 1, 1, 2) && val(0, 2) == 0 && bit(1, 2) == bit(1, 1) &&
             bit(1, 1) < val(0, 3) && val(0, 3) >= 2;
    case 78: return val(0, 1) == 0 && same(0, 0, 1, 0) && same(1, 1, 1, 2) && bit(1, 2) == bit(1, 1) && dies(0, 0);
    case 79:
      return val(0, 2) == 0 && same(0, 0, 1, 0) && same(1, 0, 1, 1) && same(1, 1, 1, 2) && bit(1, 2) == bit(1, 1);
    case 80: return cond_reload(2);
    case 81: return cond_reload(3);
    case 82: return cond_reload(4);
    default: return 0;
  }
}

namespace {

void mn(const char* text) { ph_set_mnemonic(ph_mn(text)); }

// Folds an address step into a load or store: post-increment or moving the
// step in front of the access.
void post_step(int addr_op, const char* long_form) {
  bool own_base = same(0, 0, 1, addr_op);
  int32_t stepv = val(0, 1);
  ph_delete(2);
  if (own_base) {
    ph_new_instr(1, nullptr);
    if (stepv > 0) {
      ph_set_kind(addr_op, OK_POSTINC);
    } else {
      mn(long_form);
      ph_set_kind(addr_op, OK_POSTDEC);
    }
    ph_set_value(addr_op + 1, stepv > 0 ? stepv : -stepv);
  } else {
    ph_new_instr(0, nullptr);
    ph_new_instr(1, nullptr);
  }
}

void pre_step(int addr_op, const char* long_form) {
  int32_t stepv = val(1, 1);
  ph_delete(2);
  ph_new_instr(0, nullptr);
  mn(long_form);
  ph_set_kind(addr_op, stepv > 0 ? OK_PREINC : OK_PREDEC);
  ph_set_value(addr_op + 1, stepv > 0 ? stepv : -stepv);
}

// Turns the tested bit of a bit-test jump's register into 0 or 1.
void extract_step() {
  ph_new_instr(2, "2.0 2.0 2.0 2.0");
  mn("extr.u");
  int b = ph_get_bit(1);
  for (int i = 0; i < 4; ++i) ph_set_bit(i, -1);
  ph_set_kind(2, OK_CONST);
  ph_set_kind(3, OK_CONST);
  ph_set_value(2, b);
  ph_set_value(3, 1);
  ph_set_imm(2, 1);
  ph_set_imm(3, 1);
}

void keep_label_if(bool keep, int e) {
  if (keep) ph_new_instr(e, nullptr);
}

const char* const select_compare[8] = {"lt", "ge", "ge", "lt", "lt.u", "ge.u", "ge.u", "lt.u"};

}  // namespace

namespace {

// Loads and stores: an address made by a lea or an add folded into the
// access, the short forms, address steps folded into post- and
// pre-increment addressing, and a load of what was just stored.
bool rewrite_memory(int r) {
  switch (r) {
    case 5: case 6: case 7: case 8: case 9: {
      static const char* const m[] = {"ld.w", "ld.a", "ld.b", "ld.bu", "ld.h"};
      ph_delete(2);
      ph_new_instr(0, "0.0 1.1 1.2");
      mn(m[r - 5]);
      return true;
    }
    case 10: case 11: case 12: {
      static const char* const m[] = {"ld.b", "ld.bu", "ld.h"};
      ph_delete(2);
      ph_new_instr(0, "0.0 0.1 1.1");
      mn(m[r - 10]);
      return true;
    }
    case 13: case 14: case 15: case 16: {
      static const char* const m[] = {"st.w", "st.b", "st.h", "st.a"};
      ph_delete(2);
      ph_new_instr(0, "1.1 1.2 0.2");
      mn(m[r - 13]);
      return true;
    }
    case 17: case 18: case 19: {
      static const char* const m[] = {"st.b", "st.h", "st.a"};
      ph_delete(2);
      ph_new_instr(0, "0.0 1.1 0.2");
      mn(m[r - 17]);
      return true;
    }
    case 20: case 21: case 22: case 23: case 24: case 25: case 26: case 27: {
      static const char* const m[] = {"ld16.bu", "ld16.h", "ld16.w", "ld16.a", "st16.b", "st16.h", "st16.w", "st16.a"};
      ph_delete(1);
      ph_new_instr(0, nullptr);
      mn(m[r - 20]);
      return true;
    }
    case 28: case 29: case 30: case 31: case 32: case 33: {
      static const char* const m[] = {"ld.b", "ld.bu", "ld.h", "ld.w", "ld.a", "ld.q"};
      post_step(1, m[r - 28]);
      return true;
    }
    case 34: case 35: case 36: case 37: case 38: {
      static const char* const m[] = {"st.b", "st.h", "st.w", "st.a", "st.q"};
      post_step(0, m[r - 34]);
      return true;
    }
    case 39: case 40: case 41: case 42: case 43: {
      static const char* const m[] = {"ld.b", "ld.bu", "ld.h", "ld.w", "ld.a"};
      pre_step(1, m[r - 39]);
      return true;
    }
    case 44: case 45: case 46: case 47: {
      static const char* const m[] = {"st.b", "st.h", "st.w", "st.a"};
      pre_step(0, m[r - 44]);
      return true;
    }
    case 119:
      ph_delete(2);
      ph_new_instr(1, "1.0 0.2 1.2");
      return true;
    default:
      return false;
  }
}

// Jumps: a test of one bit or a compare folded into the jump, a jump over
// a jump turned round, and a call just before a return made a jump.
bool rewrite_branch(int r) {
  switch (r) {
    case 3:
    case 4: {
      int b = log2_of(static_cast<uint32_t>(val(1, 2)));
      ph_delete(2);
      ph_new_instr(0, "1.1 0.2");
      mn(r == 3 ? "jz.t" : "jnz.t");
      ph_set_bit(0, b);
      return true;
    }
    case 49:
      ph_delete(2);
      ph_new_instr(0, nullptr);
      mn("jne");
      return true;
    case 51:
    case 52: {
      bool keep = ph_label_uses(0) > 1;
      ph_delete(3);
      ph_new_instr(2, "2.0 2.1 1.0");
      mn(r == 51 ? "jeq" : "jne");
      keep_label_if(keep, 0);
      return true;
    }
    case 70:
    case 71:
      ph_delete(2);
      ph_new_instr(1, nullptr);
      mn(r == 70 ? "jg" : "ji");
      return true;
    case 128:
    case 129: {
      // A one-bit extract tested against 0 or 1: a jump on the bit itself.
      int b = val(1, 2);
      ph_delete(2);
      ph_new_instr(0, "0.0 0.2");
      mn(r == 128 ? "jnz.t" : "jz.t");
      ph_set_bit(0, b);
      return true;
    }
    case 149:
    case 150:
      ph_delete(2);
      ph_new_instr(0, "1.1 0.2");
      mn(r == 149 ? "jnz.t" : "jz.t");
      return true;
    default:
      return false;
  }
}

// Compare results: a compare folded into the instruction that tests its
// result, accumulated compares and bit operations, abs.
bool rewrite_compare(int r) {
  switch (r) {
    case 1:
      ph_delete(2);
      ph_new_instr(1, nullptr);
      mn("ne");
      return true;
    case 48:
      ph_delete(2);
      ph_new_instr(1, nullptr);
      mn("nez.a");
      return true;
    case 53: {
      int h = log2_of(static_cast<uint32_t>(val(1, 2)));
      ph_delete(2);
      ph_new_instr(0, "1.0 1.1 1.1");
      mn("nand.t");
      ph_set_bit(1, h);
      ph_set_bit(2, h);
      return true;
    }
    case 54:
      ph_delete(2);
      ph_new_instr(1, nullptr);
      mn("and.t");
      return true;
    case 73: case 74: case 75: case 76: {
      static const char* const m[] = {"and.lt", "and.ge", "and.lt.u", "and.ge.u"};
      ph_delete(3);
      ph_new_instr(1, "2.0 1.1 1.2");
      mn(m[r - 73]);
      ph_new_instr(0, "2.0 0.1 0.2");
      ph_drop_label_use(2);
      return true;
    }
    case 77: case 78: case 79: case 80: {
      static const char* const m[] = {"or.lt", "or.ge", "or.lt.u", "or.ge.u"};
      bool keep = ph_label_uses(0) > 2;
      ph_delete(4);
      ph_new_instr(2, "3.0 2.1 2.2");
      mn(m[r - 77]);
      ph_new_instr(1, "3.0 1.1 1.2");
      keep_label_if(keep, 0);
      return true;
    }
    case 83: {
      bool keep = ph_label_uses(0) > 2;
      ph_delete(3);
      ph_new_instr(1, "1.0 1.0");
      mn("abs");
      keep_label_if(keep, 0);
      return true;
    }
    default:
      return false;
  }
}

// Arithmetic: constants added up, multiply-accumulate, bit fields and
// shifts, min and max.
bool rewrite_arith(int r) {
  switch (r) {
    case 50: {
      int32_t k = val(1, 2);
      ph_delete(2);
      ph_new_instr(1, nullptr);
      mn("addi");
      ph_set_value(2, static_cast<int32_t>(0u - static_cast<uint32_t>(k)));
      return true;
    }
    case 55:
    case 56: {
      int32_t s = r == 55 ? val(0, 2) + val(1, 2) : val(1, 2) + val(0, 1);
      ph_delete(2);
      ph_new_instr(1, nullptr);
      ph_set_value(2, s);
      return true;
    }
    case 57: {
      int64_t s = sum(val(0, 1), val(1, 1));
      ph_delete(2);
      if (s < -8 || s > 7) {
        ph_new_instr(0, "0.0 0.0 0.1");
        mn("lea");
        ph_set_kind(1, OK_INDIRECT);
        ph_set_value(2, static_cast<int32_t>(s));
      } else if (s != 0) {
        ph_new_instr(0, nullptr);
        ph_set_value(1, static_cast<int32_t>(s));
      }
      return true;
    }
    case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68: {
      static const char* const t[] = {"0.0 0.0 1.0 1.1", "0.0 0.0 1.0 1.1", "0.0 0.0 1.1 1.2",
                                      "0.0 0.0 1.1 1.2", "0.0 0.0 1.1 1.2 1.3", "0.0 0.0 1.1 1.2 1.3",
                                      "0.0 0.1 1.1 1.2", "0.0 0.1 1.1 1.2 1.3", "0.0 0.1 1.0 1.1"};
      static const char* const m[] = {"madd", "msub", "madd", "msub", "madd.q", "msub.q", "madd", "madd.q", "madd"};
      ph_delete(2);
      ph_new_instr(1, t[r - 60]);
      mn(m[r - 60]);
      return true;
    }
    case 72:
      ph_delete(1);
      ph_new_instr(0, nullptr);
      mn("add16");
      return true;
    case 81: {
      bool narrower = val(0, 3) < val(1, 3);
      ph_delete(2);
      ph_new_instr(0, narrower ? "0.0 1.1 1.2 0.3" : "0.0 1.1 1.2 1.3");
      return true;
    }
    case 82: {
      bool wider = val(0, 3) > val(1, 3);
      ph_delete(2);
      if (wider) ph_new_instr(1, "0.0 1.1 1.2 1.3");
      else ph_new_instr(0, "0.0 1.1 1.2 0.3");
      return true;
    }
    case 84:
    case 85: {
      int32_t shift = r == 84 ? val(1, 2) : val(1, 1);
      int64_t width = val(0, 3);
      ph_delete(2);
      ph_new_instr(0, r == 84 ? "0.0 1.1 1.2 0.3" : "0.0 0.1 1.1 0.3");
      ph_set_value(2, -shift);
      if (width - shift > 32) ph_set_value(3, shift + 32);
      return true;
    }
    case 86:
      ph_delete(1);
      ph_new_instr(0, "0.0 0.1");
      mn("mov16");
      return true;
    case 111: case 112: case 113: case 114: {
      static const char* const first[] = {"min", "min.u", "max", "max.u"};
      static const char* const second[] = {"max", "max.u", "min", "min.u"};
      bool direct = same(1, 1, 0, 2);
      ph_delete(2);
      ph_new_instr(0, "0.0 1.1 1.2");
      mn(direct ? first[r - 111] : second[r - 111]);
      return true;
    }
    case 115: case 116: case 117: case 118: {
      static const char* const m[] = {"min", "min.u", "max", "max.u"};
      ph_delete(2);
      ph_new_instr(0, "0.0 0.2 0.3");
      mn(m[r - 115]);
      return true;
    }
    case 142:
      ph_delete(3);
      ph_new_instr(2, "0.0 2.1");
      ph_new_instr(1, "0.0 0.0 1.1");
      mn("addih");
      return true;
    case 145: {
      int32_t shift = val(1, 2);
      int w = log2_of(static_cast<int64_t>(static_cast<uint32_t>(val(0, 2))) + 1);
      ph_delete(2);
      ph_new_instr(0, "0.0 1.1 1.2 0.2");
      mn("extr.u");
      ph_set_value(2, -shift);
      ph_set_value(3, w);
      return true;
    }
    case 146: {
      int32_t pos = val(0, 2);
      int w = log2_of(static_cast<int64_t>(static_cast<uint32_t>(val(1, 2))) + 1);
      ph_delete(2);
      ph_new_instr(0, "0.0 0.2");
      mn("mov16");
      ph_set_value(1, 0);
      ph_new_instr(1, "0.0 0.1 1.1 0.2 1.2");
      mn("insert");
      ph_set_value(3, pos);
      ph_set_value(4, w);
      return true;
    }
    case 147:
      ph_delete(4);
      ph_new_instr(1, "0.0 1.1 1.2 1.3");
      ph_new_instr(2, nullptr);
      return true;
    default:
      return false;
  }
}

// Select diamonds: a compare-and-jump over two moves becomes a compare and
// a sel, or the compare alone where the moves set 0 and 1.
bool rewrite_select(int r) {
  switch (r) {
    case 87: case 88: case 89: case 90: case 91: case 92: case 93: case 94: {
      bool keep = ph_label_uses(0) > 2;
      ph_delete(6);
      ph_new_instr(5, "4.0 5.0 5.1");
      mn(select_compare[r - 87]);
      ph_new_instr(5, (r - 87) % 2 == 0 ? "4.0 4.0 1.1 4.1" : "4.0 4.0 4.1 1.1");
      mn("sel");
      keep_label_if(keep, 0);
      return true;
    }
    case 95: case 96: case 97: case 98: case 99: case 100: case 101: case 102: {
      bool keep = ph_label_uses(1) > 1;
      ph_delete(7);
      ph_new_instr(6, "5.0 6.0 6.1");
      mn(select_compare[r - 95]);
      ph_new_instr(6, (r - 95) % 2 == 0 ? "5.0 5.0 2.1 5.1" : "5.0 5.0 5.1 2.1");
      mn("sel");
      keep_label_if(keep, 1);
      ph_new_instr(0, nullptr);
      return true;
    }
    case 103: case 104: case 105: case 106: case 107: case 108: case 109: case 110: {
      // The jump compared against the first move's register: the compare
      // takes the moved value in its place.
      bool keep = ph_label_uses(1) > 1;
      bool x_is_dest = is_reg(5, 0) && same(5, 0, 6, 0);
      ph_delete(7);
      ph_new_instr(5, x_is_dest ? "6.0 6.1 6.1" : "6.0 5.0 6.1");
      mn(select_compare[r - 103]);
      ph_new_instr(5, (r - 103) % 2 == 0 ? "6.0 6.0 2.1 6.1" : "6.0 6.0 6.1 2.1");
      mn("sel");
      keep_label_if(keep, 1);
      ph_new_instr(0, nullptr);
      return true;
    }
    case 120: case 121: case 122: case 123: case 124: case 125: {
      static const char* const m[] = {"ne", "eq", "ge", "lt", "ge.u", "lt.u"};
      bool keep = ph_label_uses(3) > 1;
      ph_delete(7);
      ph_new_instr(6, "2.0 6.0 6.1");
      mn(m[r - 120]);
      ph_new_instr(1, nullptr);
      ph_new_instr(0, nullptr);
      if (keep) {
        ph_new_instr(3, nullptr);
        ph_new_instr(2, nullptr);
        ph_new_instr(0, nullptr);
      }
      return true;
    }
    default:
      return false;
  }
}

// Conditional moves and adds: a jump over one move or add becomes a
// conditional one (a bit test first extracts the bit).
bool rewrite_cmov(int r) {
  if (r < 126 || r > 141 || r == 128 || r == 129) return false;
  bool keep = ph_label_uses(0) > 2;
  bool d15 = reg(2, 0) == D15;
  ph_delete(3);
  switch (r) {
    case 126:
    case 127:
      ph_new_instr(1, "1.0 2.0 1.1");
      mn(r == 126 ? "cmov16" : "cmovn16");
      break;
    case 130:
    case 132:
      extract_step();
      if (d15) {
        ph_new_instr(1, "1.0 2.0 1.1");
        mn(r == 130 ? "cadd16" : "caddn16");
      } else {
        ph_new_instr(1, "1.0 2.0 1.0 1.1");
        mn(r == 130 ? "cadd" : "caddn");
      }
      ph_set_bit(1, -1);
      break;
    case 131:
    case 133:
      extract_step();
      ph_new_instr(1, "1.0 2.0 1.0 1.1");
      mn(r == 131 ? "cadd" : "caddn");
      ph_set_bit(1, -1);
      break;
    case 134:
    case 136:
      if (d15) {
        ph_new_instr(1, "1.0 2.0 1.1");
        mn(r == 134 ? "cadd16" : "caddn16");
      } else {
        ph_new_instr(1, "1.0 2.0 1.0 1.1");
        mn(r == 134 ? "cadd" : "caddn");
      }
      break;
    case 135:
    case 137:
      ph_new_instr(1, "1.0 2.0 1.0 1.1");
      mn(r == 135 ? "cadd" : "caddn");
      break;
    case 138:
    case 139:
      // After the extract the register is 1 when the bit was set: a jz.t
      // skipped the move on 0, so the move happens on 1 (seln keeps d
      // on 0); a jnz.t the other way round.
      extract_step();
      ph_new_instr(1, "1.0 2.0 1.0 1.1");
      mn(r == 138 ? "seln" : "sel");
      ph_set_bit(1, -1);
      break;
    case 140:
    case 141:
      ph_new_instr(1, "1.0 2.0 1.0 1.1");
      mn(r == 140 ? "seln" : "sel");
      break;
    default:
      break;
  }
  keep_label_if(keep, 0);
  return true;
}

// Sequences merged, dropped or reordered: two block copies through one
// frame slot become one, a repeated load or a dead result is dropped, an
// address step moves ahead of the instruction before it.
bool rewrite_sequence(int r) {
  switch (r) {
    case 2:
    case 151:
      ph_delete(2);
      ph_new_instr(r == 2 ? 0 : 1, nullptr);
      return true;
    case 58:
      ph_delete(13);
      ph_new_instr(5, "12.0 5.1 5.2");
      ph_new_instr(4, "11.0 4.1");
      ph_new_instr(3, nullptr);
      ph_new_instr(2, "2.0 9.1 9.2");
      ph_new_instr(1, "8.0 1.1 1.2");
      ph_new_instr(0, "7.0 0.1");
      return true;
    case 59:
      ph_delete(12);
      ph_new_instr(4, nullptr);
      ph_new_instr(3, nullptr);
      ph_new_instr(2, "2.0 8.1 8.2");
      ph_new_instr(1, nullptr);
      ph_new_instr(0, nullptr);
      return true;
    case 69:
    case 144:
      ph_delete(2);
      ph_new_instr(0, nullptr);
      ph_new_instr(1, nullptr);
      return true;
    case 143:
    case 148:
      ph_delete(1);
      return true;
    default:
      return false;
  }
}

}  // namespace

void ph_rewrite(int r) {
  for (bool (*family)(int) : {rewrite_memory, rewrite_branch, rewrite_compare, rewrite_arith, rewrite_select,
                               rewrite_cmov, rewrite_sequence})
    if (family(r)) return;
}
