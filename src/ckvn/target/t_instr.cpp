// The instruction builder: one instruction from a mnemonic and an operand
// format, and the small services the pattern emitters share.
#include <cstdarg>
#include <cstring>
#include <string>

#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "inode.h"
#include "t_instr.h"
#include "t_out.h"
#include "t_pipe.h"
#include "cg.h"

// Turns a mnemonic index and a format string into an out_instr and hands it on with a reference
// slot and a node. gc_instr reads the format from left to right: operand letters append, modifier
// letters change the operand appended last, and variable arguments are taken in the same order.
// pass_on gives the result to gc_sink when one is set and otherwise to the extension tracker, so a
// sink sees instructions before the tracker can hold or drop them. The register helpers and
// gc_load_const share one numbering, with address registers at 17 to 32 and their pairs at 41 to
// 48.
int (*gc_sink)(const out_instr* in, int ref_slot, snode* node) = nullptr;

namespace {

int pass_on(const out_instr* in, int ref_slot, snode* node) {
  if (gc_sink) return gc_sink(in, ref_slot, node);
  return tpipe_track_state(in, ref_slot, node);
}

// Register the slot holds for this node: the entry register of an operand
// slot, the assigned register of the result slot.
int slot_register(const snode* n, unsigned i) { return cg_reg(n, i); }


snode* step(snode* n, bool forward) {
  // Moves at least one node and then past register exchanges, so the format letters < and > land
  // on a node that is not an exchange, or on null.
  do {
    n = n ? (forward ? n->sn_succ : n->sn_pred) : nullptr;
  } while (n && n->sn_opr == OPR_REG_XCHG);
  return n;
}

}  // namespace

int gc_emit(snode* node, const out_instr* in, int ref_slot) { return pass_on(in, ref_slot, node); }

int32_t gc_const_for_type(int32_t v, uint32_t tw) {
  uint32_t b = tw & TW_BASIC;
  uint32_t u = static_cast<uint32_t>(v);
  // The sign of v decides, not bit 7: 0x1c8 becomes 0xc8, which is 200 and not -56, while -300
  // becomes -44.
  if (b == BT_CHAR) return static_cast<int32_t>(v >= 0 ? (u & 0xff) : (u | 0xffffff00u));
  if (b == BT_INT && (tw & TW_SHORT)) return static_cast<int32_t>(v >= 0 ? (u & 0xffff) : (u | 0xffff0000u));
  return v;
}

int gc_log2(uint32_t v) {
  if (v == 0 || (v & (v - 1))) return -1;
  int b = 0;
  while (v >>= 1) ++b;
  return b;
}

// A pair number stands for two neighbouring registers: 33 for 1 and 2, 40 for 15 and 16, 41 for 17
// and 18. Numbers outside 33 to 48 give 0.
int gc_pair_low(int n) { return n >= 33 && n <= 48 ? 2 * n - 65 : 0; }
int gc_pair_high(int n) { return n >= 33 && n <= 48 ? 2 * n - 64 : 0; }
int gc_is_areg(const snode* n, unsigned i) {
  int r = slot_register(n, i);
  return r >= 17 && r <= 32;
}
int gc_is_apair(const snode* n, unsigned i) {
  int r = slot_register(n, i);
  return r >= 41 && r <= 48;
}

uint32_t gc_fcon_bits(const SYMENT* fcon, int type_class) {
  std::string img;
  if (type_class == 8) img = fcon->se_name;
  else if (type_class == 10) img = fcon_to_fixed(fcon->se_name, 2);
  else if (type_class == 11) img = fcon_to_fixed(fcon->se_name, 1);
  else {
    er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_TARGET, "unexpected tFCON type", 41, "t_gcommon");
    return 0;
  }
  uint32_t v = 0;
  // Eight hex digits fill the 32-bit result, so the rest of a longer image is ignored. A shorter
  // one ends up in the low bits: 4000 gives 0x4000.
  for (char c : img.substr(0, 8)) {
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 0;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  return v;
}

int gc_instr(snode* node, int mnemonic, const char* format, ...) {
  out_instr in;
  oi_clear(&in, mnemonic);
  va_list ap;
  va_start(ap, format);
  int count = 0;
  int ref_slot = -1;
  bool next_is_ref = false;
  auto add = [&](const out_opnd& o) {
    // Operands beyond the fifth are dropped without a report.
    if (count < 5) in.op[count++] = o;
  };
  auto last = [&]() -> out_opnd* { return count ? &in.op[count - 1] : nullptr; };
  auto slot_operand = [&](unsigned i) {
    // After ';' the slot is named as the reference and no operand is added. Otherwise the first
    // slot with ss_wreg set is taken, and ref_slot stays -1 if there is none.
    if (next_is_ref) {
      ref_slot = static_cast<int>(i);
      next_is_ref = false;
      return;
    }
    add(node ? gu_node_operand(i, node) : gu_reg_operand(0));
    const sn_slot* s = sn_rec(node, i);
    if (ref_slot < 0 && s && s->ss_wreg) ref_slot = static_cast<int>(i);
  };
  for (const char* p = format; *p; ++p) {
    out_opnd* l = last();
    switch (*p) {
      case '0':
        if (next_is_ref) {
          ref_slot = 0;
          next_is_ref = false;
        } else if (node) {
          add(gu_node_operand(0, node));
        }
        break;
      case '1': slot_operand(node ? node->sn_op1 : 0); break;
      case '2': slot_operand(node ? node->sn_op2 : 0); break;
      case '3': slot_operand(node ? node->sn_op3 : 0); break;
      case 'r': slot_operand(node ? node->sn_res : 0); break;
      case 'O': slot_operand(va_arg(ap, unsigned)); break;
      case 'R': add(out_opnd{OK_REG, 0, va_arg(ap, int), 0, OF_BITPOS, nullptr}); break;
      case 'C': add(out_opnd{OK_CONST, 0, va_arg(ap, int32_t), 0, OF_BITPOS | OF_IMM, nullptr}); break;
      case 'X': add(out_opnd{OK_CONST, 0, va_arg(ap, int32_t), 0, OF_BITPOS | OF_IMM | OF_HEX, nullptr}); break;
      case 'S': {
        SYMENT* s = va_arg(ap, SYMENT*);
        add(out_opnd{OK_SYMBOL, s ? tif_outer_memory(s) : 0, 0, 0, OF_BITPOS, s});
        break;
      }
      case 'L': add(out_opnd{OK_LABEL, 0, va_arg(ap, int32_t), 0, OF_BITPOS, nullptr}); break;
      case ';': next_is_ref = true; break;
      case '*': if (l) l->kind = OK_INDIRECT; break;
      case 'c': if (l) l->kind = OK_CIRC; break;
      case '+': if (l) l->kind = OK_POSTINC; break;
      case '-': if (l) l->kind = OK_PREDEC; break;
      case '!':
        if (l) {
          l->kind = OK_HELPER;
          // With C! the argument is a helper number; C has marked its operand immediate, which has
          // to be undone.
          l->flags &= ~OF_IMM;
        }
        break;
      case '#': if (l) l->flags |= OF_IMM; break;
      case '_': if (l) l->flags &= ~OF_IMM; break;
      case 'l': if (l) l->flags |= OF_LOW; break;
      case 'h': if (l) l->flags |= OF_HIGH; break;
      case 'x': if (l) l->flags |= OF_MARK; break;
      case '\'': if (l) l->flags &= ~OF_LAST; break;
      case '.': {
        // Fetched even if there is no operand to change, or later letters would read the wrong
        // arguments.
        int32_t n = va_arg(ap, int32_t);
        if (l) {
          // Scales the offset by 8 and adds n: 3 with n = 5 gives 29. Unsigned arithmetic wraps
          // where signed overflow would be undefined.
          l->offset = static_cast<int32_t>(static_cast<uint32_t>(l->offset) * 8u + static_cast<uint32_t>(n));
          l->flags |= OF_SCALED;
        }
        break;
      }
      case ':': {
        int32_t n = va_arg(ap, int32_t);
        if (!l) break;
        // The field starts as all ones for no position, so it is emptied before bits are or-ed in.
        // A register takes n itself; elsewhere n = 13 adds 1 to the offset and leaves bit 5.
        l->flags &= ~OF_BITPOS;
        if (l->kind != OK_REG) {
          l->offset = static_cast<int32_t>(static_cast<uint32_t>(l->offset) + static_cast<uint32_t>(n >> 3));
          l->flags |= static_cast<uint32_t>(n & 7);
        } else {
          l->flags |= static_cast<uint32_t>(n) & OF_BITPOS;
        }
        break;
      }
      case 'o': {
        int32_t n = va_arg(ap, int32_t);
        if (l) l->offset = static_cast<int32_t>(static_cast<uint32_t>(l->offset) + static_cast<uint32_t>(n));
        break;
      }
      case 'M': {
        int32_t n = va_arg(ap, int32_t);
        if (l) l->flags = (l->flags & ~OF_SUFFIX) | ((static_cast<uint32_t>(n) & 7u) << OF_SUFFIX_SHIFT);
        break;
      }
      case '<': node = step(node, false); break;
      case '>': node = step(node, true); break;
      default:
        er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_TARGET, "bad format in gc_instr", 691, "t_gcommon");
        break;
    }
  }
  va_end(ap);
  return pass_on(&in, ref_slot, node);
}

void gc_load_const(snode* node, unsigned reg_or_slot, int32_t value) {
  int reg = node ? slot_register(node, reg_or_slot) : static_cast<int>(reg_or_slot);
  uint32_t v = static_cast<uint32_t>(value);
  // Without a node reg_or_slot is a register number, and one outside 1 to 16 is treated as an
  // address register.
  bool areg = node ? (reg >= 17 && reg <= 32) || (reg >= 41 && reg <= 48) : !(reg >= 1 && reg <= 16);
  // Formats with a node name the result slot as the reference slot.
  if (areg) {
    if (value >= 0 && value <= 15) {
      if (node) gc_instr(node, 224, ";rOC", reg_or_slot, value);
      else gc_instr(nullptr, 224, "RC", reg, value);
      return;
    }
    // One instruction is enough when bits 14 to 27 are zero, as in 0x80001234.
    if ((v & 0x0FFFC000u) == 0) {
      if (node) gc_instr(node, 170, ";rOC_", reg_or_slot, value);
      else gc_instr(nullptr, 170, "RC_", reg, value);
      return;
    }
    // The low half is added as a signed number, so hi is rounded up to make up for it: 0x12349000
    // gives hi 0x1235 and lo -0x7000. For -4 the sum wraps, so hi is 0 and lo is -4.
    int32_t hi = static_cast<int32_t>(((v + 0x8000u) >> 16) & 0xffffu);
    int32_t lo = static_cast<int16_t>(v & 0xffffu);
    if (hi != 0) {
      if (node) gc_instr(node, 228, ";rOX", reg_or_slot, hi);
      else gc_instr(nullptr, 228, "RX", reg, hi);
    } else {
      if (node) gc_instr(node, 224, ";rOC", reg_or_slot, 0);
      else gc_instr(nullptr, 224, "RC", reg, 0);
    }
    if (lo != 0) {
      if (node) gc_instr(node, 170, ";rOO*X_", reg_or_slot, reg_or_slot, lo);
      else gc_instr(nullptr, 170, "RR*X_", reg, reg, lo);
    }
    return;
  }
  // Without a node the data register is named directly.
  auto one = [&](int mn, bool hex, int32_t v) {
    if (node) gc_instr(node, mn, hex ? ";rOX" : ";rOC", reg_or_slot, v);
    else gc_instr(nullptr, mn, hex ? "RX" : "RC", reg, v);
  };
  if (node && node->sn_variant == 10) {
    one(227, true, value);
  } else if (value >= -8 && value <= 7) {
    one(223, false, value);
  } else if (value >= 0 && value <= 255 && reg == 16) {
    // Constants from 8 to 255 get this form for register 16 alone; 200 in another data register
    // goes on to the next range.
    one(223, false, value);
  } else if (value >= -32768 && value <= 32767) {
    one(218, false, value);
  } else if (value >= 32768 && value <= 65535) {
    one(222, false, value);
  } else {
    int32_t high = static_cast<int32_t>(v >> 16);
    if (v & 0xffffu) {
      // No rounding here, as this half is taken unsigned: 0x12349000 goes out as 0x9000, then
      // 0x1234. The low half comes first because the second instruction reads the register it
      // extends.
      one(222, true, static_cast<int32_t>(v & 0xffffu));
      if (node) gc_instr(node, 20, ";rOOX", reg_or_slot, reg_or_slot, high);
      else gc_instr(nullptr, 20, "RRX", reg, reg, high);
    } else {
      one(227, true, high);
    }
  }
}
