// Loads, constants and addresses: the value of a leaf, a load through a
// pointer and the load rows of the move groups.  The load is chosen by
// access width, signedness and displacement; far objects and large
// displacements go through an address register.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cg.h"
#include "er.h"
#include "t_out.h"
#include "t_regdef.h"

namespace {

bool assignment(const snode* n) {
  switch (n->sn_opr) {
    case 26: case 44: case 103: case 104: case 105: case OPR_MOVE: return true;
    default: return false;
  }
}

bool indirect(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  return s && (s->ss_flags & SS_ADDR) && cg_reg(n, i) >= 1 && cg_reg(n, i) <= RD_LOWER;
}

// An integer-constant node whose value has no constant tree: pass 2 defines
// a value that no definition reaches on some path back to the entry by such
// a node after the entry, and the value's tree is then the expression that
// defines it on the other paths (a common value computed only in code that
// never falls into the read).  Any value will do on that path.
bool undefined_value(const snode* n, unsigned dst) {
  const TNODE* t = cg_tree(n, n->sn_res);
  if (!t || t->t_op == tICON || t->t_op == tCLREF || t->t_op == tLREF || t->t_op == tREF) return false;
  const sn_slot* s = sn_rec(n, n->sn_res);
  const int r = cg_reg(n, dst);
  return s && !n->sn_op1 && s->ss_reg_in == 0 && r >= 1 && r <= 48;
}

// Parses the first digits of a hexadecimal image.
uint32_t hex_part(const std::string& img, size_t from, size_t count) {
  uint32_t v = 0;
  for (size_t i = from; i < from + count && i < img.size(); ++i) {
    char c = img[i];
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 0;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  return v;
}


bool near_memory(const SYMENT* s) {
  uint32_t m = tif_outer_memory(s) & MW_SPACE;
  return m != MS_FAR && m != MS_CODE;
}

int load_mnemonic(const snode* n, unsigned mem, bool short_ok) {
  int w = gc_access_bits(n, mem);
  // A field's halfword is extracted after the load, which takes the field's
  // own sign: the halfword loads signed, as the short form and the
  // read-modify-write of a store load it.
  bool sign = cg_signed(n, mem) || (w == 16 && cg_field_width(n, mem) != 0);
  switch (w) {
    case 1:
    case 8: return sign ? I_ld_b : short_ok ? I_ld16_bu : I_ld_bu;
    case 16:
      if (cg_slot_class(n, mem) == 10) return I_ld_q;
      return sign ? (short_ok ? I_ld16_h : I_ld_h) : I_ld_hu;
    case 32: return short_ok ? I_ld16_w : I_ld_w;
    case 64: return I_ld_d;
    default: return I_dummy;
  }
}

void pg_load_fconst(snode* n, unsigned dst, SYMENT* s) {
  if (!s) return;
  std::string img = s->se_name ? s->se_name : "";
  int r = cg_reg(n, dst);
  if (n->sn_variant == 8 || img.size() <= 8) {
    gc_load_const(n, dst, static_cast<int32_t>(hex_part(img, 0, 8)));
    return;
  }
  bool tail = img.find_first_not_of('0', 4) != std::string::npos;
  if (near_memory(s) && tail) {
    s->se_flags |= SF_USED;
    gc_instr(n, I_ld_d, "OS", dst, s);
    return;
  }
  gc_load_const(nullptr, cg_high(r), static_cast<int32_t>(hex_part(img, 0, 8)));
  gc_load_const(nullptr, cg_low(r), static_cast<int32_t>(hex_part(img, 8, 8)));
}

void pg_load_fract_const(snode* n, unsigned dst, SYMENT* s) {
  if (!s) return;
  int cls = n->sn_variant;
  int r = cg_reg(n, dst);
  if (cls == 12) {
    std::string img = fcon_to_fixed(s->se_name, 0);
    bool hi = hex_part(img, 0, 4) != 0, lo = hex_part(img, 8, 8) != 0;
    if (near_memory(s) && (hi || lo)) {
      if (!s->se_tlabel) s->se_tlabel = static_cast<uint16_t>(cg_new_label());
      gc_instr(n, I_ld_d, "OL", dst, static_cast<int32_t>(s->se_tlabel));
      return;
    }
    gc_load_const(nullptr, cg_high(r), static_cast<int32_t>(hex_part(img, 0, 8)));
    gc_load_const(nullptr, cg_low(r), static_cast<int32_t>(hex_part(img, 8, 8)));
    return;
  }
  // An _sfract image is its four digits: the constant loader places them in
  // the upper halfword (movh) for that type class.
  std::string img = fcon_to_fixed(s->se_name, cls == 10 ? 2 : 1);
  gc_load_const(n, dst, static_cast<int32_t>(hex_part(img, 0, 8)));
}

// The value of a constant or address leaf into a register.
void load_leaf(snode* n, unsigned dst, unsigned leaf_slot) {
  const TNODE* t = cg_tree(n, leaf_slot);
  if (t && t->t_op == tFCON) {
    uint32_t b = t->t_type.td_type & TW_BASIC;
    if (b == BT_FRACT) pg_load_fract_const(n, dst, t->t_value.sym);
    else pg_load_fconst(n, dst, t->t_value.sym);
    return;
  }
  // A leaf node's value is its own expression (slot 0): its result slot
  // names only where the value goes.
  gc_load_address(n, dst, leaf_slot == n->sn_res ? 0 : leaf_slot, leaf_slot);
}

}  // namespace

out_opnd cg_mem_operand(const snode* n, unsigned i) {
  if (!i) return gu_node_operand(0, n);
  // A destination in memory is written to; every other slot is read.
  const sn_slot* s = sn_rec(n, i);
  bool written = i == n->sn_res && s && s->ss_reg_out >= RD_PSEUDO;
  return gu_slot_operand(i, n, !written);
}

unsigned cg_scratch(const snode* n, int code) { return gu_scratch_slot(n, code, 0); }

void cg_move_regs(snode* n, int to, int from, int bits) {
  if (to == from || !to || !from) return;
  auto one = [&](int t, int f) {
    bool td = t >= 1 && t <= 16, fd = f >= 1 && f <= 16;
    int mn = td ? (fd ? I_mov16 : I_mov16_d) : (fd ? I_mov16_a : I_mov16_aa);
    gc_instr(n, mn, "RR", t, f);
  };
  if (bits > 32 && cg_low(to) && cg_low(from)) {
    one(cg_low(to), cg_low(from));
    one(cg_high(to), cg_high(from));
  } else {
    one(cg_low(to) ? cg_low(to) : to, cg_low(from) ? cg_low(from) : from);
  }
}

// ------------------------------------------------------------ address loader
void gc_load_address(snode* n, unsigned dst, unsigned src, unsigned expr) {
  const TNODE* t = cg_tree(n, expr);
  if (t && t->t_op == tCLREF && t->t_right) t = t->t_right;
  if (t && (t->t_op == tLREF || t->t_op == tREF) && t->t_left) t = t->t_left;
  // A value in a frame place (a spill slot, or an argument in the outgoing
  // area) is addressed there, whatever its tree: a constant argument's
  // tree is the constant, not its address.
  const sn_slot* at = sn_rec(n, src);
  const bool framed = at && ((at->ss_reg_in >= RD_DS && at->ss_reg_in <= RD_PD2) ||
                             (at->ss_reg_out >= RD_DS && at->ss_reg_out <= RD_PD2));
  if (t && t->t_op == tICON && !framed) {
    gc_load_const(n, dst, t == cg_tree(n, expr) ? gc_const_of(n, expr) : t->t_value.ival);
    return;
  }
  out_opnd o = cg_mem_operand(n, src);
  int r = cg_reg(n, dst);
  if (o.kind == OK_STACK && (o.value < -32768 || o.value > 32767)) {
    uint32_t v = static_cast<uint32_t>(o.value);
    int32_t hi = static_cast<int32_t>(((v + 0x8000u) >> 16) & 0xffffu);
    int32_t lo = static_cast<int16_t>(v & 0xffffu);
    out_opnd d = gu_const_operand(lo, 0);
    d.flags &= ~OF_IMM;
    cg_ins(I_lea).reg(r).reg(RD_SP).kind(OK_INDIRECT).op(d).emit(n, static_cast<int>(dst));
    gc_instr(n, I_addih_a, ";rOOC", dst, dst, hi);
    return;
  }
  if (r >= 1 && r <= 16) {
    out_opnd h = o, l = o;
    h.flags |= OF_HIGH | OF_IMM;
    l.flags |= OF_LOW | OF_IMM;
    cg_ins(I_movh).reg(r).op(h).emit(n, static_cast<int>(dst));
    cg_ins(I_addi).reg(r).reg(r).op(l).emit(n, static_cast<int>(dst));
    return;
  }
  int a = cg_low(r) ? cg_low(r) : r;
  uint32_t space = o.kind == OK_SYMBOL ? (o.mem & MW_SPACE) : 0;
  // A routine's code memory is its function declarator's, not its result
  // type's: its address takes the two-part form wherever the code lies.
  if (o.kind == OK_SYMBOL && o.sym && (tif_outer_memory(o.sym) & MW_SPACE) == MS_CODE) space = MS_CODE;
  bool far = (o.kind == OK_SYMBOL && (space == MS_FAR || space == MS_CODE)) ||
             (o.kind == OK_NUMBER && (static_cast<uint32_t>(o.value) & 0x0FFFC000u));
  if (far) {
    out_opnd h = o, l = o;
    h.flags = (h.flags | OF_HIGH | OF_IMM) & ~OF_LAST;
    l.flags = (l.flags | OF_LOW) & ~(OF_IMM | OF_LAST);
    cg_ins(I_movh_a).reg(a).op(h).emit(n, static_cast<int>(dst));
    cg_ins(I_lea).reg(a).reg(a).kind(OK_INDIRECT).op(l).emit(n, static_cast<int>(dst));
    return;
  }
  o.flags &= ~OF_IMM;
  cg_ins(I_lea).reg(a).op(o).emit(n, static_cast<int>(dst));
}

namespace {
// Offset of a slot's frame object: the slot's own stack location, or for a
// slot that holds the object's address in a register (an address-of result)
// the location of the object its expression names.
int32_t stack_slot_offset(const snode* n, unsigned slot) {
  out_opnd o = gu_node_operand(slot, n);
  if (o.kind != OK_STACK) o = gu_leaf_operand(slot, n);
  return o.value;
}
}  // namespace

void gc_stack_address(snode* n, unsigned slot, int reg) {
  int32_t off = stack_slot_offset(n, slot);
  if (static_cast<uint32_t>(off) < 0x8000u) {
    gc_instr(n, I_lea, "RR*C", reg, RD_SP, off);
  } else {
    gc_load_const(nullptr, static_cast<unsigned>(reg), off);
    gc_instr(n, I_add_a, "RRR", reg, RD_SP, reg);
  }
}

// The result receives the address of operand 1's frame slot.
void pg_stack_address(snode* n) { gc_stack_address(n, n->sn_op1 ? n->sn_op1 : n->sn_res, cg_reg(n, n->sn_res)); }

// The same into a data register by way of the address scratch register.
void pg_stack_address_d(snode* n) {
  int a = gn_scratch_reg(n, 'A');
  gc_stack_address(n, n->sn_op1, a);
  gc_instr(n, I_mov16_d, "rR", a);
}

// ------------------------------------------------------------ the load
namespace {
// Six bytes (a structure of a short and an int, or an _accum) into a
// register pair: the word into the low register and the halfword after it
// into the high one, as the store writes them.  One eight-byte load would
// read two bytes past the object: another object's, or beyond the end of
// its memory when the object is the last one there.
void load_six(snode* n, unsigned dst, unsigned src, unsigned mem, bool via_a) {
  if (via_a) {
    unsigned a = cg_scratch(n, 'A');
    gc_load_address(n, a, src, mem);
    gc_instr(n, I_ld_w, "OlO'*C", dst, a, 0);
    gc_instr(n, I_ld_h, "OhO*C", dst, a, 4);
    return;
  }
  out_opnd low = gu_node_operand(dst, n), high = low;
  low.flags |= OF_LOW;
  high.flags |= OF_HIGH;
  if (!indirect(n, n->sn_op1)) {
    out_opnd word = cg_mem_operand(n, src), half = word;
    word.flags &= ~OF_LAST;
    if (half.kind == OK_STACK) half.value += 4;
    else half.offset += 4;
    cg_ins(I_ld_w).op(low).op(word).emit(n);
    cg_ins(I_ld_h).op(high).op(half).emit(n);
    return;
  }
  out_opnd base = gu_node_operand(n->sn_op1, n), last = base;
  base.flags &= ~OF_LAST;
  out_opnd disp = n->sn_op2 ? gu_node_operand(n->sn_op2, n) : gu_const_operand(0, 0);
  if (disp.kind != OK_CONST) {
    er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_TARGET, "six-byte load with a displacement that is not a constant", 300, "t_gload");
    return;
  }
  out_opnd disp4 = disp;
  disp4.value += 4;
  cg_ins(I_ld_w).op(low).op(base).op(disp).emit(n);
  cg_ins(I_ld_h).op(high).op(last).op(disp4).emit(n);
}
}  // namespace

void pg_load_core(snode* n, unsigned dst, bool short_ok, bool via_a) {
  if (n->sn_opr == tICON) {
    if (undefined_value(n, dst)) {
      gc_load_const(n, dst, 0);
      return;
    }
    gc_load_address(n, dst, n->sn_res, n->sn_res);
    return;
  }
  if (n->sn_opr == tFCON) {
    load_leaf(n, dst, n->sn_res);
    return;
  }
  unsigned mem = assignment(n) ? n->sn_op1 : n->sn_res;
  unsigned src = n->sn_op1 ? n->sn_op1 : 0;
  if (gc_access_bits(n, mem) == 48) {
    load_six(n, dst, src, mem, via_a);
    return;
  }
  int mn = load_mnemonic(n, mem, short_ok);
  if (via_a) {
    unsigned a = cg_scratch(n, 'A');
    gc_load_address(n, a, src, mem);
    gc_instr(n, mn, "OO*C", dst, a, 0);
  } else if (!indirect(n, n->sn_op1)) {
    cg_ins(mn).op(gu_node_operand(dst, n)).op(cg_mem_operand(n, src)).emit(n);
  } else if (n->sn_op2) {
    gc_instr(n, mn, "O12", dst);
  } else {
    gc_instr(n, mn, "O1C", dst, 0);
  }
  int width = cg_field_width(n, mem);
  if (width) gc_instr(n, cg_signed(n, mem) ? I_extr : I_extr_u, "rrCC", cg_field_pos(n, mem), width);
  // An assignment of a value kept in memory (a parameter that arrives on
  // the stack, a value in its frame place) to a narrower variable converts
  // what it loaded, as the move between registers does: short s = lu; with
  // lu a stack parameter loaded the whole word into s's register.
  // A reload of a value from its spill slot moves one value: nothing to
  // convert.
  const sn_slot* from = sn_rec(n, mem);
  const sn_slot* to = sn_rec(n, dst);
  if (assignment(n) && dst == n->sn_res && from && to && from->ss_wreg != to->ss_wreg && n->sn_variant != 10 &&
      n->sn_variant != 11) {
    const int w1 = width ? width : cg_bits(n, mem);
    const int w2 = cg_bits(n, dst);
    const bool s1 = cg_signed(n, mem), s2 = cg_signed(n, dst);
    const int r = cg_reg(n, dst);
    if (r >= 1 && r <= 16 && w1 <= 32 && (w2 < w1 || (w2 < 32 && s1 != s2 && (w2 == w1 || (s1 && w2 > w1))))) {
      if (w2 == 1 && !cg_field_width(n, dst)) gc_instr(n, I_ne, "rrC", 0);
      else gc_instr(n, s2 ? I_extr : I_extr_u, "rrCC", 0, w2);
    }
  }
}

void pg_load_entry(snode* n, unsigned dst) {
  unsigned mem = assignment(n) ? n->sn_op1 : n->sn_res;
  int32_t a = cg_mem_operand(n, n->sn_op1 ? n->sn_op1 : 0).value;
  int32_t s = gc_access_bits(n, mem) / 8;
  if (s <= 0) s = 1;
  const out_opnd o = cg_mem_operand(n, n->sn_op1 ? n->sn_op1 : 0);
  const int r = cg_reg(n, dst);
  if (s == 6 && o.kind == OK_STACK && cg_low(r) && cg_high(r)) {
    // Six bytes in the frame (a structure of a short and an int, or an
    // _accum) into a register pair: a word and the halfword after it, each
    // at its own offset from the stack pointer while both offsets fit a
    // displacement, else from the address formed in the address register.
    if (o.value >= -0x8000 && o.value < 0x8000 - 4) {
      out_opnd high = o;
      high.value += 4;
      cg_ins(I_ld_w).reg(cg_low(r)).op(o).emit(n, static_cast<int>(dst));
      cg_ins(I_ld_h).reg(cg_high(r)).op(high).emit(n, static_cast<int>(dst));
    } else {
      const unsigned a = cg_scratch(n, 'A');
      gc_load_address(n, a, n->sn_op1 ? n->sn_op1 : 0, mem);
      gc_instr(n, I_ld_w, "RO*C", cg_low(r), a, 0);
      gc_instr(n, I_ld_h, "RO*C", cg_high(r), a, 4);
    }
  } else if (s == 6) {
    pg_load_core(n, dst, true, true);
  } else if (a == 0 || (cg_reg(n, dst) == RD_D0 + 15 && a >= 0 && a < 16 * s && a % s == 0)) {
    pg_load_core(n, dst, true, false);
  } else if ((a >= -512 && a < 512) || (s == 4 && a < 0x8000 && a >= -0x8000)) {
    pg_load_core(n, dst, false, false);
  } else {
    pg_load_core(n, dst, true, true);
  }
}

void pg_load_result(snode* n) { pg_load_entry(n, n->sn_res); }
void pg_load_short(snode* n) { pg_load_core(n, n->sn_res, true, false); }
void pg_load_plain(snode* n) { pg_load_core(n, n->sn_res, false, false); }
void pg_load_via_a(snode* n) { pg_load_core(n, n->sn_res, true, true); }
void pg_load_disp(snode* n) { pg_load_core(n, n->sn_res, false, false); }
void pg_load_leaf(snode* n) { load_leaf(n, n->sn_res, n->sn_res); }
void pg_load_const_op1(snode* n) { load_leaf(n, n->sn_res, n->sn_op1); }

namespace {
int a_mnemonic(const snode* n) { return cg_bits(n, n->sn_res) == 64 || gc_is_apair(n, n->sn_res) ? I_ld_da : I_ld_a; }
unsigned a_mem(const snode* n) { return n->sn_op1 ? n->sn_op1 : 0; }
}  // namespace

void pg_load_a(snode* n) {
  if (indirect(n, n->sn_op1)) gc_instr(n, a_mnemonic(n), "r1C", 0);
  else cg_ins(a_mnemonic(n)).op(gu_node_operand(n->sn_res, n)).op(cg_mem_operand(n, a_mem(n))).emit(n);
}

void pg_load_a16(snode* n) {
  if (indirect(n, n->sn_op1)) gc_instr(n, I_ld16_a, "r1C", 0);
  else cg_ins(I_ld16_a).op(gu_node_operand(n->sn_res, n)).op(cg_mem_operand(n, a_mem(n))).emit(n);
}

void pg_load_a_disp(snode* n) { gc_instr(n, I_ld_a, "r12"); }

void pg_load_a_far(snode* n) {
  unsigned a = cg_scratch(n, 'A');
  unsigned mem = assignment(n) ? n->sn_op1 : n->sn_res;
  gc_load_address(n, a, n->sn_op1 ? n->sn_op1 : 0, mem);
  gc_instr(n, a_mnemonic(n), "rO*C", a, 0);
}

// ld.da has only the 10-bit displacement; ld.a has a 16-bit one too.
// Beyond it the slot is reached through an address register.
bool cg_load_a_far(const snode* n) {
  int32_t a = cg_mem_operand(n, n->sn_op1 ? n->sn_op1 : 0).value;
  const int32_t reach = cg_bits(n, n->sn_res) == 64 ? 512 : 0x8000;
  return a >= reach || a < -reach;
}

void pg_load_a_entry(snode* n) {
  int32_t a = cg_mem_operand(n, n->sn_op1 ? n->sn_op1 : 0).value;
  bool wide = cg_bits(n, n->sn_res) == 64;
  // The short load with a displacement has a15 as its base, not as the
  // register loaded (the assembler knows no other form): with a
  // displacement the long form is written.
  if (cg_load_a_far(n)) pg_load_a_far(n);
  else if (wide || a != 0) pg_load_a(n);
  else pg_load_a16(n);
}

namespace {
SYMENT* bound_bit(const snode* n, unsigned i) {
  TNODE* leaf = nullptr;
  const sn_slot* s = sn_rec(n, i);
  rg_memory_base(s ? s->ss_wreg.get() : nullptr, nullptr, &leaf);
  SYMENT* sym = leaf && (leaf->t_op == tNAME || leaf->t_op == tVARDEST) ? leaf->t_value.sym : nullptr;
  return sym && sym->se_atobj ? sym : nullptr;
}
}  // namespace

void pg_load_bit(snode* n) {
  unsigned mem = assignment(n) ? n->sn_op1 : n->sn_res;
  SYMENT* b = bound_bit(n, mem);
  if (!b) {
    pg_load_plain(n);
    return;
  }
  gc_instr(n, I_ld_w, "rS", b->se_atobj);
  gc_instr(n, I_extr_u, "rrCC", b->se_value, 1);
}

void pg_load_bit_far(snode* n) {
  unsigned mem = assignment(n) ? n->sn_op1 : n->sn_res;
  SYMENT* b = bound_bit(n, mem);
  if (!b) {
    pg_load_core(n, n->sn_res, true, true);
    return;
  }
  int a = gn_scratch_reg(n, 'A');
  gc_instr(n, I_movh_a, "RSh#", a, b->se_atobj);
  gc_instr(n, I_lea, "RR*Sl", a, a, b->se_atobj);
  gc_instr(n, I_ld_w, "rR*", a);
  gc_instr(n, I_extr_u, "rrCC", b->se_value, 1);
}

void pg_struct_result_member(snode* n) {
  int src = cg_reg(n, n->sn_op1), dst = cg_reg(n, n->sn_res);
  const TNODE* t = cg_tree(n, n->sn_res);
  int e = t ? static_cast<int>(t->t_offset) * 8 : 0;
  int d = cg_bits(n, n->sn_res);
  if (t && (t->t_type.td_type & TW_BITFIELD)) {
    e += static_cast<int>(t->t_bitpos & 0xff);
    d = static_cast<int>((t->t_bitpos >> 8) & 0xff);
  }
  if (cg_low(src)) {
    if (cg_low(dst)) {
      cg_move_regs(n, dst, src, 64);
      return;
    }
    if (e >= 32) {
      src = cg_high(src);
      e -= 32;
    } else if (d + e > 32) {
      gc_instr(n, I_dextr, "RRRC", dst, cg_high(src), cg_low(src), 32 - e);
      e = 0;
      src = dst;
    } else {
      src = cg_low(src);
    }
  }
  if (d >= 32) {
    cg_move_regs(n, dst, src, 32);
    return;
  }
  gc_instr(n, cg_signed(n, n->sn_res) ? I_extr : I_extr_u, "RRCC", dst, src, e, d);
}

void pg_circ_from_address(snode* n) {
  int r = cg_reg(n, n->sn_res);
  const TNODE* t = cg_tree(n, n->sn_op1);
  int32_t size = 0;
  if (t && t->t_op == tICON) {
    gc_load_const(nullptr, static_cast<unsigned>(cg_high(r)), static_cast<int32_t>(static_cast<uint32_t>(cg_bits(n, n->sn_res) / 8) << 16));
    gc_load_const(nullptr, static_cast<unsigned>(cg_low(r)), 0);
    return;
  }
  int32_t offset = 0;
  const TNODE* obj = t;
  if (obj && obj->t_op == tPLUS && obj->t_right && obj->t_right->t_op == tICON) {
    offset = obj->t_right->t_value.ival;
    obj = obj->t_left;
  }
  if (obj && obj->t_op == tADDR && obj->t_left && obj->t_left->t_value.sym) size = obj->t_left->t_value.sym->se_value;
  cg_ins(I_lea).reg(cg_low(r)).op(cg_mem_operand(n, n->sn_op1)).emit(n);
  gc_load_const(nullptr, static_cast<unsigned>(cg_high(r)),
                static_cast<int32_t>((static_cast<uint32_t>(size) << 16) + static_cast<uint32_t>(offset)));
}
