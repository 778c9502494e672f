// Stores, register moves and block copies: assignments and value moves,
// the copies the register allocator inserts and stores through a pointer.
#include <algorithm>

#include "cg.h"
#include "rg.h"
#include "t_out.h"
#include "t_regdef.h"

namespace {

bool is_d(int r) { return r >= 1 && r <= 16; }
bool is_a(int r) { return r >= RD_A0 && r < RD_A0 + 16; }

bool indirect(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  return s && (s->ss_flags & SS_ADDR) && cg_reg(n, i) >= 1 && cg_reg(n, i) <= RD_LOWER;
}

bool frame_slot(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  return s && (s->ss_reg_out == RD_DS || s->ss_reg_out == RD_SS || s->ss_reg_in == RD_DS || s->ss_reg_in == RD_SS);
}

struct StoreForm {
  int store = I_dummy;
  int load = I_dummy;
};

StoreForm store_form(int w, int cls, bool short_ok) {
  StoreForm f;
  switch (w) {
    case 1:
    case 8: f.store = short_ok ? I_st16_b : I_st_b; f.load = I_ld_b; break;
    case 16:
      f.store = cls == 10 ? I_st_q : short_ok ? I_st16_h : I_st_h;
      f.load = short_ok ? I_ld16_h : I_ld_h;
      break;
    case 32:
    case 48: f.store = short_ok ? I_st16_w : I_st_w; f.load = short_ok ? I_ld16_w : I_ld_w; break;
    case 64: f.store = I_st_d; f.load = I_ld_d; break;
    default: break;
  }
  return f;
}

const TNODE* dest_tree(const snode* n) { return cg_tree(n, n->sn_res); }

}  // namespace

void pg_store_core(snode* n, unsigned src, bool short_ok, bool via_a) {
  unsigned dst = n->sn_res;
  int w = gc_access_bits(n, dst);
  int fw = cg_field_width(n, dst), fp = cg_field_pos(n, dst);
  if (fw && fp + fw <= 8 && w > 8) w = 8;
  else if (fw && fp + fw <= 16 && w > 16) w = 16;
  // An _sfract value lives in the high halfword of its register: it is
  // stored with st.q also where the destination's own type says otherwise
  // (a union member, whose place carries the union's type).
  int dcls = cg_slot_class(n, dst);
  if (w == 16 && dcls != 10 && cg_slot_class(n, src) == 10) dcls = 10;
  StoreForm f = store_form(w, dcls, short_ok);
  int value = cg_reg(n, src);
  unsigned vslot = src;
  if (w == 32 && cg_slot_class(n, src) == 10 && cg_slot_class(n, dst) == 11) {
    unsigned d = cg_scratch(n, '@');
    gc_instr(n, I_movh, "OC", d, 0xFFFF);
    gc_instr(n, I_and, "OOO", d, src, d);
    vslot = d;
    value = cg_reg(n, d);
  }
  if (fw) {
    const TNODE* t = dest_tree(n);
    const sn_slot* ds = sn_rec(n, dst);
    // st.t addresses its byte absolutely: never through an address register.
    bool absolute = t && (t->t_flags & 0x300) && ds && !(ds->ss_flags & SS_KEEP) && !indirect(n, dst) && !via_a;
    int32_t c = 0;
    if (fw == 1 && !tpragma_defect_flag(10) && absolute && cg_reg(n, src) == RD_IMM_V && cg_is_icon(n, src, &c) &&
        pt_res_plain_store(n)) {
      gc_instr(n, I_st_t, "roCC", fp / 8, fp % 8, c & 1);
      return;
    }
    unsigned d = cg_scratch(n, '@');
    int dr = cg_reg(n, d);
    // The unit that the field's read loaded, when the store is the update of
    // that read (f += e, f++): the field goes into that value, and the
    // object is not read again.  Kept in a frame slot over a call, the unit
    // is loaded from there.
    unsigned unit = 0;
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
      const sn_slot* r = sn_rec(n, i);
      if (i != src && (r->ss_flags & SS_READ) && r->ss_wreg && (r->ss_wreg->wr_flags & WR_FIELD_UNIT) &&
          r->ss_wreg->wr_bits >= w)
        unit = i;
    }
    const bool unit_in_reg = unit && is_d(cg_reg(n, unit));
    if (unit && !unit_in_reg) {
      const int bits = cg_bits(n, unit);
      gc_instr(n, bits == 8 ? I_ld_bu : bits == 16 ? I_ld_hu : I_ld_w, "RO", dr, unit);
    }
    // insert reads only the low fw bits of its source: a constant source is
    // written as those bits, so that it stays inside the unsigned immediate
    // field (a signed char -64 stored into a one-bit field gave #-64).
    auto insert_value = [&]() {
      int32_t k = 0;
      const bool imm = cg_reg(n, src) == RD_IMM_V && cg_is_icon(n, src, &k) && fw < 32;
      const int32_t bits = static_cast<int32_t>(static_cast<uint32_t>(k) & ((1u << (fw < 32 ? fw : 0)) - 1u));
      if (unit_in_reg && imm)
        gc_instr(n, I_insert, "ROCCC;O", dr, unit, bits, fp, fw, src);
      else if (unit_in_reg)
        gc_instr(n, I_insert, "ROOCC;O", dr, unit, src, fp, fw, src);
      else if (imm)
        gc_instr(n, I_insert, "RRCCC;O", dr, dr, bits, fp, fw, src);
      else
        gc_instr(n, I_insert, "RROCC;O", dr, dr, src, fp, fw, src);
    };
    if (via_a) {
      unsigned a = cg_scratch(n, 'A');
      gc_load_address(n, a, dst, dst);
      if (!unit) gc_instr(n, f.load, "RO'*C", dr, a, 0);
      insert_value();
      gc_instr(n, f.store, "O*CR", a, 0, dr);
    } else if (indirect(n, dst) && !n->sn_op2) {
      if (!unit) gc_instr(n, f.load, "Rr'C", dr, 0);
      insert_value();
      gc_instr(n, f.store, "rCR", 0, dr);
    } else if (indirect(n, dst)) {
      if (!unit) gc_instr(n, f.load, "Rr'2", dr);
      insert_value();
      gc_instr(n, f.store, "r2R", dr);
    } else {
      if (!unit) gc_instr(n, f.load, "Rr'", dr);
      insert_value();
      gc_instr(n, f.store, "rR", dr);
    }
    return;
  }
  (void)value;
  if (via_a) {
    unsigned a = cg_scratch(n, 'A');
    gc_load_address(n, a, dst, dst);
    if (w == 48) {
      gc_instr(n, f.store, "O'*COl", a, 0, vslot);
      gc_instr(n, I_st_h, "O*COh", a, 4, vslot);
    } else {
      gc_instr(n, f.store, "O*CO", a, 0, vslot);
    }
    return;
  }
  if (w == 48) {
    gc_instr(n, f.store, "rOl", vslot);
    gc_instr(n, I_st_h, "roOh", 4, vslot);
  } else if (indirect(n, dst) && n->sn_op2) {
    gc_instr(n, f.store, "r2O", vslot);
  } else if ((indirect(n, dst) && !frame_slot(n, dst)) || gu_node_operand(dst, n).kind == OK_INDIRECT) {
    // An address register names the place: its offset comes before the value.
    gc_instr(n, f.store, "rCO", 0, vslot);
  } else {
    gc_instr(n, f.store, "rO", vslot);
  }
}

void pg_store_entry(snode* n, unsigned src) {
  unsigned dst = n->sn_res;
  int32_t a = gu_node_operand(dst, n).value;
  int32_t s = gc_access_bits(n, dst) / 8;
  if (s <= 0) s = 1;
  if (s == 6) pg_store_core(n, src, true, true);
  else if (a == 0 || (cg_reg(n, src) == RD_D0 + 15 && a >= 0 && a < 16 * s && a % s == 0 && !cg_field_width(n, dst)))
    pg_store_core(n, src, true, false);
  else if ((a >= -512 && a < 512) || (s == 4 && a >= -0x8000 && a < 0x8000))
    pg_store_core(n, src, false, false);
  else
    pg_store_core(n, src, true, true);
}

void pg_store_op1(snode* n) { pg_store_entry(n, n->sn_op1); }
void pg_store_short(snode* n) { pg_store_core(n, n->sn_op1, true, false); }
void pg_store_plain(snode* n) { pg_store_core(n, n->sn_op1, false, false); }
void pg_store_disp(snode* n) { pg_store_core(n, n->sn_op1, false, false); }
void pg_store_via_a(snode* n) { pg_store_core(n, n->sn_op1, true, true); }

namespace {
int a_store(const snode* n) { return cg_bits(n, n->sn_op1) == 64 || gc_is_apair(n, n->sn_op1) ? I_st_da : I_st_a; }
}  // namespace

namespace {
// A pointer stored through itself (p->next = p): its one slot is the address
// and the value, and the value is named as the plain register.
bool stores_own_address(const snode* n) { return n->sn_op1 == n->sn_res; }
}  // namespace

void pg_store_a(snode* n) {
  if (indirect(n, n->sn_res) && stores_own_address(n)) gc_instr(n, a_store(n), "rCR", 0, cg_reg(n, n->sn_op1));
  else if (indirect(n, n->sn_res)) gc_instr(n, a_store(n), "rC1", 0);
  else gc_instr(n, a_store(n), "r1");
}
void pg_store_a16(snode* n) {
  if (indirect(n, n->sn_res) && stores_own_address(n)) gc_instr(n, I_st16_a, "rCR", 0, cg_reg(n, n->sn_op1));
  else if (indirect(n, n->sn_res)) gc_instr(n, I_st16_a, "rC1", 0);
  else gc_instr(n, I_st16_a, "r1");
}
void pg_store_a_disp(snode* n) {
  if (stores_own_address(n)) gc_instr(n, I_st_a, "r2R", cg_reg(n, n->sn_op1));
  else gc_instr(n, I_st_a, "r21");
}
void pg_store_a_far(snode* n) {
  unsigned a = cg_scratch(n, 'A');
  gc_load_address(n, a, n->sn_res, n->sn_res);
  gc_instr(n, a_store(n), "O*C1", a, 0);
}

// st.a and st.da reach a frame slot 512 bytes or more above sp only
// through an address register.
bool cg_store_a_far(const snode* n) { return gu_node_operand(n->sn_res, n).value >= 512; }

void pg_store_a_entry(snode* n) {
  int32_t a = gu_node_operand(n->sn_res, n).value;
  bool wide = cg_bits(n, n->sn_op1) == 64;
  // The short store with a displacement has a15 as its base, not as the
  // register stored (the assembler knows no other form): with a
  // displacement the long form is written.
  if (cg_store_a_far(n)) pg_store_a_far(n);
  else if (wide || a != 0) pg_store_a(n);
  else pg_store_a16(n);
}

// The entry forms of the address loads and stores name their scratch
// register only for a frame slot out of the instruction's reach; every
// other move row that lists a scratch register may name it.
bool bh_move_names_scratch(const snode* move) {
  const rd_row* r = rd_row_of(move);
  if (r && r->rd_emit == pg_store_a_entry) return cg_store_a_far(move);
  if (r && r->rd_emit == pg_load_a_entry) return cg_load_a_far(move);
  return true;
}

namespace {
SYMENT* bound_bit(const snode* n) {
  TNODE* leaf = nullptr;
  const sn_slot* s = sn_rec(n, n->sn_res);
  rg_memory_base(s ? s->ss_wreg.get() : nullptr, nullptr, &leaf);
  SYMENT* sym = leaf && (leaf->t_op == tNAME || leaf->t_op == tVARDEST) ? leaf->t_value.sym : nullptr;
  return sym && sym->se_atobj ? sym : nullptr;
}
}  // namespace

void pg_store_const_bit(snode* n) {
  int32_t c = gc_const_op1(n) & 1;
  if (SYMENT* b = bound_bit(n)) gc_instr(n, I_st_t, "SCC", b->se_atobj, b->se_value, c);
  else gc_instr(n, I_st_t, "rCC", 0, c);
}

void pg_store_bit(snode* n) {
  SYMENT* b = bound_bit(n);
  if (!b) {
    pg_store_plain(n);
    return;
  }
  int d = gn_scratch_reg(n, '@');
  gc_instr(n, I_ld_w, "RS", d, b->se_atobj);
  gc_instr(n, I_ins_t, "RR:1:", d, d, b->se_value, 0);
  gc_instr(n, I_st_w, "SR", b->se_atobj, d);
}

void pg_store_bit_far(snode* n) {
  SYMENT* b = bound_bit(n);
  if (!b) {
    pg_store_core(n, n->sn_op1, true, true);
    return;
  }
  unsigned p = 0;
  int a = gn_scratch_reg_nth(n, 'A', &p);
  p = 0;
  int d = gn_scratch_reg_nth(n, '@', &p);
  gc_instr(n, I_movh_a, "RSh#", a, b->se_atobj);
  gc_instr(n, I_lea, "RR*Sl", a, a, b->se_atobj);
  gc_instr(n, I_ld_w, "RR*", d, a);
  gc_instr(n, I_ins_t, "RR:1:", d, d, b->se_value, 0);
  gc_instr(n, I_st_w, "R*CR", a, 0, d);
}

void pg_move_bitfield(snode* n) {
  int w = cg_field_width(n, n->sn_op1);
  if (!w) {
    pg_move(n);
    return;
  }
  gc_instr(n, cg_signed(n, n->sn_op1) ? I_extr : I_extr_u, "r1CC", 0, w);
}

namespace {
void saturate(snode* n, int w2, bool uns) {
  bool same = cg_reg(n, n->sn_res) == cg_reg(n, n->sn_op1);
  int mn = I_ERROR;
  if (w2 == 8) mn = same ? (uns ? I_sat16_bu : I_sat16_b) : (uns ? I_sat_bu : I_sat_b);
  else if (w2 == 16) mn = same ? (uns ? I_sat16_hu : I_sat16_h) : (uns ? I_sat_hu : I_sat_h);
  if (mn == I_ERROR) gc_instr(n, I_ERROR, "");
  else if (same) gc_instr(n, mn, "r");
  else gc_instr(n, mn, "r1");
}
}  // namespace

void pg_saturate(snode* n) {
  saturate(n, cg_bits(n, n->sn_res), !cg_signed(n, n->sn_res));
}

void pg_move(snode* n) {
  int from = cg_reg(n, n->sn_op1), to = cg_reg(n, n->sn_res);
  int cls = n->sn_variant;
  if (cls == 10) {
    if (from != to) gc_instr(n, I_mov16, "r1");
    return;
  }
  if (cls == 11 && cg_slot_class(n, n->sn_op1) == 10) {
    if (from == to) {
      unsigned d = cg_scratch(n, '@');
      gc_instr(n, I_movh, "OC", d, 0xFFFF);
      gc_instr(n, I_and, "r1O", d);
    } else {
      gc_instr(n, I_movh, "rC", 0xFFFF);
      gc_instr(n, I_and, "r1r");
    }
    return;
  }
  int w1 = cg_bits(n, n->sn_op1), w2 = cg_bits(n, n->sn_res);
  bool s1 = cg_signed(n, n->sn_op1), s2 = cg_signed(n, n->sn_res);
  // The field out of the unit its read loaded (the store of the same update
  // inserts into that unit).
  const sn_slot* from_rec = sn_rec(n, n->sn_op1);
  if (from_rec && from_rec->ss_wreg && (from_rec->ss_wreg->wr_flags & WR_FIELD_UNIT) && cg_field_width(n, n->sn_res)) {
    gc_instr(n, s2 ? I_extr : I_extr_u, "r1CC", cg_field_pos(n, n->sn_res), cg_field_width(n, n->sn_res));
    return;
  }
  if (cg_sat(n) && w2 < w1 && w2 < 32) {
    pg_saturate(n);
    return;
  }
  // A narrower result, a change of signedness at one width, and a signed
  // value widened to a narrower-than-word unsigned type (a signed char -1
  // as an unsigned short is 0xffff) are extracted; other widenings keep
  // the register's extension.
  if (is_d(to) && (w2 < w1 || (w2 < 32 && s1 != s2 && (w2 == w1 || (s1 && w2 > w1))))) {
    if (is_a(from)) {
      gc_instr(n, I_mov16_d, "r1");
      gc_instr(n, s2 ? I_extr : I_extr_u, "rrCC", 0, w2);
    } else if (w2 == 1 && !cg_field_width(n, n->sn_res)) {
      gc_instr(n, I_ne, "r1C", 0);
    } else {
      gc_instr(n, s2 ? I_extr : I_extr_u, "r1CC", 0, w2);
    }
    return;
  }
  if (from == to) return;
  if (from == RD_DS || from == RD_SS) {
    pg_load_result(n);
    return;
  }
  cg_move_regs(n, to, from, w2 > 32 ? w2 : w1);
}

// ------------------------------------------------------------ block copies
void pg_block_copy(snode* n) {
  unsigned src = n->sn_op1, dst = n->sn_res;
  // The structure's size is that of the side not reached through its
  // address (an address slot has the address's size).  A structure stored
  // straight from memory to memory (a load and a store combined into one
  // node) has only the two addresses: the assignment it was made from gives
  // the size.
  auto through = [n](unsigned i) {
    const sn_slot* s = sn_rec(n, i);
    return s && (s->ss_flags & SS_ADDR);
  };
  int32_t bytes = cg_bits(n, through(src) ? dst : src) / 8;
  if (through(src) && through(dst) && n->sn_opr == tLREF && n->sn_src) {
    const TNODE* t = static_cast<const TNODE*>(n->sn_src);
    if (t->t_op == tASSIGN && t->t_left) t = t->t_left;
    bytes = rg_tree_bit_size(t) / 8;
  }
  if (bytes <= 0) return;
  out_opnd so = cg_mem_operand(n, src), dopd = gu_node_operand(dst, n);
  if (!indirect(n, src) && !indirect(n, dst) && so.kind == dopd.kind && so.value == dopd.value && so.sym == dopd.sym &&
      so.offset == dopd.offset)
    return;
  // Halfword and word accesses need an address aligned to two: a structure
  // of chars alone (alignment 1) is copied byte by byte.
  int unit = bytes % 4 == 0 ? 4 : bytes % 4 == 2 ? 2 : 1;
  if (std::max(cg_struct_align(n, src), cg_struct_align(n, dst)) == 1) unit = 1;
  int32_t k = bytes / unit;
  unsigned p = 0;
  int a1 = gn_scratch_reg_nth(n, 'A', &p);
  unsigned a1slot = p;
  int a2 = gn_scratch_reg_nth(n, 'A', &p);
  unsigned a2slot = p;
  int ctr = gn_scratch_reg_nth(n, 'A', &p);
  int d = gn_scratch_reg(n, '@');
  // Operand 2, when present, is a constant displacement of the address
  // reached through: the destination's in a store through a pointer, the
  // source's in a load through one.
  const unsigned displaced_slot = !n->sn_op2 ? 0 : n->sn_opr == tLREF ? dst : src;
  // Source and destination addresses.
  int sa = 0, da = 0;
  auto place = [&](unsigned slot, int scratch, unsigned scratch_slot) -> int {
    int r = cg_reg(n, slot);
    if (indirect(n, slot) && is_a(r)) {
      // The displacement is added first when the copy walks.
      const bool displaced = slot == displaced_slot && k > 1;
      // The two addresses are one value in one register (*p = *p): the
      // source walks it already, the destination walks a copy.
      const bool walked = slot == dst && r == sa && k > 1;
      if ((cg_dead(n, slot) || k == 1) && !displaced && !walked) return r;
      if (slot == displaced_slot) gc_instr(n, I_lea, "RR*2", scratch, r);
      else gc_instr(n, I_mov16_aa, "RR", scratch, r);
      return scratch;
    }
    const TNODE* t = cg_tree(n, slot);
    uint32_t m = t ? (t->t_type.td_mem & MW_SPACE) : 0;
    // A frame slot beyond the reach of a displacement is far as well.
    const out_opnd& o = slot == src ? so : dopd;
    bool far = m == MS_FAR || m == MS_CODE || (o.kind == OK_STACK && (o.value < -0x8000 || o.value >= 0x8000));
    if (k == 1 && !far) return 0;
    gc_load_address(n, scratch_slot, slot, slot);
    return scratch;
  };
  sa = place(src, a1, a1slot);
  da = place(dst, a2, a2slot);
  if (k > 1) {
    gc_load_const(nullptr, static_cast<unsigned>(ctr), k - 1);
    int32_t label = cg_new_label();
    gc_instr(nullptr, I_LABEL, "L", label);
    int ld = unit == 4 ? I_ld16_w : unit == 2 ? I_ld16_h : I_ld_b;
    int stm = unit == 4 ? I_st16_w : unit == 2 ? I_st16_h : I_st16_b;
    gc_instr(n, ld, "RR+C", d, sa, unit);
    gc_instr(n, stm, "R+CR", da, unit, d);
    gc_instr(n, I_loop16, "RL", ctr, label);
    return;
  }
  int ld = unit == 4 ? I_ld_w : unit == 2 ? I_ld_h : I_ld_b;
  int stm = unit == 4 ? I_st_w : unit == 2 ? I_st_h : I_st_b;
  if (sa && displaced_slot == src) gc_instr(n, ld, "RR*2", d, sa);
  else if (sa) gc_instr(n, ld, "RR*C", d, sa, 0);
  else cg_ins(ld).reg(d).op(so).emit(n);
  if (da && displaced_slot == dst) gc_instr(n, stm, "R*2R", da, d);
  else if (da) gc_instr(n, stm, "R*CR", da, 0, d);
  else cg_ins(stm).op(dopd).reg(d).emit(n);
}
