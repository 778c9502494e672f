// Resolution of a pending move at a node, where a value arrives in one
// register and must be in another: the registers a move row reaches from a
// register, a move through an intermediate register at an exchange node,
// a copy through a temporary, the simplifications tried first, and the
// moves on the edges into labels.
#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "er.h"
#include "ra_walk.h"
#include "rg.h"
#include "tree.h"

namespace {

// The move probe: a move node (operation 139) whose operand and result
// records carry the value, standing beside the node being resolved.
snode probe_node;
sn_slot* probe_slots[RG_MOVE_TEMPLATE_SLOTS];
bool probe_made;

snode* move_probe(unsigned s, snode* n, int from) {
  if (!probe_made) {
    rg_make_move_template(&probe_node, probe_slots);
    probe_made = true;
  }
  const sn_slot* rn = sn_rec(n, s);
  workreg* w = rn ? rn->ss_wreg.get() : nullptr;
  // The probe borrows the work register: it is no record of the list.
  probe_slots[1]->ss_wreg = probe_slots[2]->ss_wreg = w;
  probe_slots[1]->ss_flags = SS_READ;
  probe_slots[2]->ss_flags = SS_WRITE | SS_READ | SS_RESULT;
  probe_slots[1]->ss_reg_in = static_cast<uint8_t>(from);
  probe_slots[1]->ss_reg_out = probe_slots[2]->ss_reg_in = probe_slots[2]->ss_reg_out = 0;
  for (int k = 3; k < RG_MOVE_TEMPLATE_SLOTS; ++k) probe_slots[k]->ss_reg_in = probe_slots[k]->ss_reg_out = 0;
  probe_node.sn_pred = probe_node.sn_succ = n;
  probe_node.sn_line = n->sn_line;
  probe_node.sn_flags = 0;
  probe_node.sn_row = SN_NO_ROW;
  probe_node.sn_variant = static_cast<uint8_t>(w ? rg_node_variant(&probe_node) : 0);
  return &probe_node;
}

void probe_done() { probe_slots[1]->ss_wreg = probe_slots[2]->ss_wreg = nullptr; }

uint32_t named(const rd_row* r, uint32_t code) {
  if (code == RC_OP1) return r->rd_op1;
  if (code == RC_OP2) return r->rd_op2;
  if (code == RC_OP3) return r->rd_op3;
  return code;
}

bool in_code(int r, uint32_t code, int part) {
  const regset* set = rg_code_set(code);
  return rs_test(set, r) || rg_part_in_set(r, set, part);
}

bool rg_row_has_scratch(const rd_row* row) {
  for (uint32_t code : row->rd_scratch) {
    if (!code) break;
    if (!rs_none_allocatable(rg_code_set(code))) return true;
  }
  return false;
}

// The move rows of the probe's variant whose class tests accept the probe,
// one call of `take` each.
template <class F>
void each_move_row(snode* probe, F take) {
  const unsigned g = rg_groups[OPR_MOVE];
  if (!g || g >= RD_GROUPS || probe->sn_variant >= RD_VARIANTS) return;
  const rd_row* list = rd_table[g][probe->sn_variant];
  if (!list) return;
  for (int k = 0; k < SN_NO_ROW; ++k) {
    const rd_row* row = &list[k];
    probe->sn_row = static_cast<uint8_t>(k);
    if (rg_test_par_check(1, probe, row, 1) && rg_test_par_check(4, probe, row, 2)) take(row);
    if (row->rd_flags & RF_LAST) break;
  }
  probe->sn_row = SN_NO_ROW;
}

void settle_xchg(snode* x, unsigned s, int reg) {
  if (sn_slot* r = sn_rec(x, s)) {
    r->ss_reg_in = r->ss_reg_out = static_cast<uint8_t>(reg);
    r->ss_flags &= static_cast<uint16_t>(~(SS_CHOOSE | SS_CHANGES));
    rg_clear_move(r);
  }
  x->sn_flags |= SN_SETTLED;
}

// A free real register of the value's size at the exchange node x before
// n, for a move whose direct form no row has.
int free_between(unsigned s, snode* x, snode* n, int a, int b) {
  regset avoid{};
  for (snode* y : {x, n})
    for (unsigned j = sn_next(y, 0); j < y->sn_max; j = sn_next(y, j)) {
      const sn_slot* o = sn_rec(y, j);
      if (!o || j == s) continue;
      for (int r : {static_cast<int>(o->ss_reg_in), static_cast<int>(o->ss_reg_out)})
        if (r >= 1 && r <= RD_LAST_REAL) rs_or(&avoid, &avoid, &rg_member_sets[r]);
    }
  for (int r : {a, b})
    if (r >= 1 && r <= RD_LAST_REAL) rs_or(&avoid, &avoid, &rg_member_sets[r]);
  rs_or(&avoid, &avoid, &rg_pseudo_regs);
  const sn_slot* rn = sn_rec(n, s);
  const workreg* w = rn ? rn->ss_wreg.get() : nullptr;
  regset via = *rg_size_set(w ? w->wr_bits : 32, !w || !(w->wr_flags & WR_SIGNED));
  rg_narrow_candidates(w, &via);
  return rg_pick_reg(&avoid, &via, nullptr);
}

}  // namespace

void rg_move_targets(unsigned s, snode* n, int a, regset* T, int v, bool x) {
  sn_slot* rn = sn_rec(n, s);
  const uint16_t saved = rn ? rn->ss_flags : 0;
  if (rn) rn->ss_flags &= static_cast<uint16_t>(~SS_ADDR);
  snode* probe = move_probe(s, n, a);
  probe->sn_variant = static_cast<uint8_t>(v);
  each_move_row(probe, [&](const rd_row* row) {
    if (!rg_test_par_check(0, probe, row, 0)) return;
    if (!x && (rg_row_has_scratch(row) || (row->rd_flags & RF_ALT_OP1))) return;
    if (!in_code(a, row->rd_op1, static_cast<int>(rd_part_op1(row)))) return;
    rs_or(T, T, rg_code_set(named(row, row->rd_res)));
  });
  probe_done();
  if (rn) rn->ss_flags = saved;
}

namespace {

// The intermediate registers for a move of s from a to b at n: registers
// that a move row reaches from a (scratch rows allowed) and from which a
// row reaches b, of the value's size, outside a and b.
regset via_set(unsigned s, snode* n, int a, int b) {
  regset T{};
  sn_slot* rn = sn_rec(n, s);
  if (!rn) return T;
  const sn_slot* rp = n->sn_pred ? sn_rec(n->sn_pred, s) : nullptr;
  const workreg* w = rp && rp->ss_wreg ? rp->ss_wreg : rn->ss_wreg;
  const int32_t bits = w ? w->wr_bits : 32;
  const int uns = !w || !(w->wr_flags & WR_SIGNED);
  const uint16_t saved = rn->ss_flags;
  rn->ss_flags &= static_cast<uint16_t>(~SS_ADDR);
  snode* probe = move_probe(s, n, a);
  const int v = probe->sn_variant;
  regset S{};
  each_move_row(probe, [&](const rd_row* row) {
    if (rs_test(rg_code_set(named(row, row->rd_res)), b)) rs_or(&S, &S, rg_code_set(row->rd_op1));
  });
  probe_done();
  rn->ss_flags = saved;
  rg_move_targets(s, n, a, &T, v, true);
  rs_and(&T, &T, &S);
  for (int r : {a, b})
    if (r >= 1 && r <= RD_VD) rs_andnot(&T, &T, &rg_member_sets[r]);
  for (int r = 1; r <= RD_VD; ++r) {
    if (!rs_test(&T, r)) continue;
    const regset one = rs_of(r);
    if (!rg_class_fits_size(&one, 0, bits, uns)) rs_reset(&T, r);
  }
  return T;
}

}  // namespace

int rg_move_via(unsigned s, snode* n, int m, int a, int b, int h) {
  sn_slot* rn = sn_rec(n, s);
  if (!rn) return 1;
  if (m != 4) rn->ss_reg_in = 0;
  regset T = via_set(s, n, a, b);
  if (!rs_none_allocatable(&T)) {
    const rg_member mem{s, 0};
    rg_alloc_group(n, m, &T, 1, &mem);
    rg_resolve_move(s, n, h);
  }
  const sn_slot* after = sn_rec(n, s);
  return after && ss_touched(after) ? 0 : 1;
}

namespace {

// A copy node (operation 103, copy through a temporary) inserted after a,
// reading slot `from` in register `in` and writing slot `to` into `out`.
snode* temp_copy(snode* a, unsigned from, int in, unsigned to, int out, uint16_t choose, unsigned size) {
  snode* c = sn_insert_after(a);
  sn_local_change only(c);
  c->sn_opr = tASSIGN;
  c->sn_flags |= SN_TEMP_COPY;
  sn_grow(c, size);
  if (!sn_rec(c, from)) sn_make(c, from);
  if (!sn_rec(c, to)) sn_make(c, to);
  sn_slot* cf = sn_rec(c, from);
  cf->ss_flags = static_cast<uint16_t>((cf->ss_flags & ~(SS_TOUCH | SS_PENDING_MOVE | SS_LAST)) | SS_READ);
  cf->ss_reg_in = cf->ss_reg_out = static_cast<uint8_t>(in);
  sn_slot* ct = sn_rec(c, to);
  ct->ss_flags = static_cast<uint16_t>(SS_DEF | choose);
  ct->ss_reg_in = 0;
  ct->ss_reg_out = static_cast<uint8_t>(out);
  ct->ss_aux = 0;
  c->sn_op1 = static_cast<uint16_t>(from);
  c->sn_res = static_cast<uint16_t>(to);
  return c;
}

}  // namespace

unsigned rg_move_via_temp(unsigned s, snode* n, int) {
  sn_slot* rn = sn_rec(n, s);
  if (!rn || !n->sn_pred) return 0;
  sn_slot* rp = sn_rec(n->sn_pred, s);
  // 1. An exchange node that keeps the value in one pseudo register takes
  //    it where it comes from.
  if (n->sn_opr == OPR_REG_XCHG && rn->ss_reg_in == rn->ss_reg_out && rn->ss_reg_in > RD_LAST_REAL && rp)
    rn->ss_reg_in = rp->ss_reg_out;
  // 2. Another value of the same storage in a real register overlapping the
  //    entry register at the predecessor leaves it first.  Any other value
  //    that stands there and lives on into n leaves it for its memory place
  //    before the copies: they write the entry register (and with two
  //    copies the exit register) before n, where such a value would only
  //    leave it at n (a value kept across a call moves there to a saved
  //    register, an argument to its own).
  snode* p = n->sn_pred;
  const int P0 = rp ? rp->ss_reg_out : 0;
  const bool back_to_exit = rn->ss_uses != 0 && rn->ss_reg_out != P0;
  auto overlaps_copies = [&](int r) {
    return r >= 1 && r <= RD_LAST_REAL &&
           (rg_real_overlap(r, rn->ss_reg_in) || (back_to_exit && rg_real_overlap(r, rn->ss_reg_out)));
  };
  for (unsigned j = sn_next(p, 0); j < p->sn_max; j = sn_next(p, j)) {
    const sn_slot* o = sn_rec(p, j);
    if (!o || j == s || !o->ss_wreg || !rn->ss_wreg) continue;
    if (rg_same_storage(o->ss_wreg, rn->ss_wreg)) {
      if (o->ss_reg_out >= 1 && o->ss_reg_out <= RD_LAST_REAL && rg_real_overlap(o->ss_reg_out, rn->ss_reg_in)) {
        snode* x = rg_insert_xchg(p, j);
        rg_operands_placed(x, 3);
      }
      continue;
    }
    sn_slot* on = sn_rec(n, j);
    const bool passes = on && on->ss_wreg == o->ss_wreg && !((on->ss_flags & SS_WRITE) && !(on->ss_flags & SS_READ));
    if (!passes || !overlaps_copies(o->ss_reg_out)) continue;
    snode* x = rg_insert_xchg(p, j);
    sn_slot* rx = sn_rec(x, j);
    const int mem = rg_memory_pseudo_reg(nullptr, j, n);
    if (rx) {
      rx->ss_reg_in = rx->ss_reg_out = static_cast<uint8_t>(mem);
      rg_flag_move(rx);
    }
    rg_flag_move(sn_rec(n, j));
    x->sn_flags &= static_cast<uint16_t>(~SN_SETTLED);
    rn = sn_rec(n, s);
  }
  p = n->sn_pred;
  rp = sn_rec(p, s);
  const int P = rp ? rp->ss_reg_out : 0;
  const int I = rn->ss_reg_in;
  const int O = rn->ss_reg_out;
  // 3. The kind of copy: the value dies at n (1), leaves n where it left
  //    the predecessor (2), or leaves n in a third register (3: a copy into
  //    the temporary and one back into the value, which then stays where
  //    it leaves n).  The temporary and the value are both live at n in
  //    kind 3, so their registers there must not overlap.
  const int kind = rn->ss_uses == 0 ? 1 : O == P ? 2 : 3;
  if (kind == 3 && (!O || rg_real_overlap(I, O))) return 0;
  const unsigned t = sn_free_slot(n);
  rn = sn_rec(n, s);
  workreg* w = nullptr;
  wreg_new(&w);
  if (rn->ss_wreg) wreg_copy(w, rn->ss_wreg);
  w->wr_reads = kind == 3 ? 2 : 1;
  if (n->sn_opr == OPR_WRITE_BACK) w->wr_flags &= static_cast<uint16_t>(~WR_COPY);
  w->wr_flags &= static_cast<uint16_t>(~WR_HOME_MASK);
  const uint16_t choose = rn->ss_flags & (SS_CHOOSE | SS_CHANGES);
  const unsigned size = t > s ? t : s;
  // n's record at t takes the value's role there, in the register the
  // value was to enter n in.
  sn_grow(n, t);
  sn_make(n, t);
  sn_slot* nt = sn_rec(n, t);
  {
    sn_local_change only(n);
    slot_copy(nt, rn);
    nt->ss_flags = static_cast<uint16_t>((rn->ss_flags & ~(SS_PENDING_MOVE | SS_VISITED)) | SS_LAST);
    nt->ss_uses = 0;
    nt->ss_reg_out = 0;
  }
  wreg_assign(&nt->ss_wreg, w);
  // The copies: t = s; with kind 3 also s = t, so that the value stands
  // where it leaves n.
  snode* c1 = temp_copy(p, s, P, t, I, choose, size);
  sn_rec(c1, t)->ss_uses = 1;
  wreg_assign(&sn_rec(c1, t)->ss_wreg, w);
  sn_rec(c1, s)->ss_uses = kind == 1 ? 0 : ss_distance(rn->ss_uses + (kind == 3 ? 2u : 1u));
  snode* c2 = nullptr;
  if (kind == 3) {
    c2 = temp_copy(c1, t, I, s, O, choose, size);
    sn_slot* c2t = sn_rec(c2, t);
    c2t->ss_uses = 1;
    sn_slot* c2s = sn_rec(c2, s);
    wreg_assign(&c2s->ss_wreg, rn->ss_wreg);
    c2s->ss_uses = ss_distance(rn->ss_uses + 1u);
    c2s->ss_flags &= static_cast<uint16_t>(~SS_CHOOSE);
  }
  wreg_release(&w);
  // 4.-5. s no longer takes part in n: it dies at the copy, or passes n in
  //    the register it leaves n in.
  if (!(kind == 2 && I == O)) {
    rn->ss_flags &= static_cast<uint16_t>(~(SS_TOUCH | SS_PENDING_MOVE | SS_ALTERED));
    rg_clear_move(rn);
    rn->ss_aux = 0;
    for (uint16_t* op : {&n->sn_op1, &n->sn_op2, &n->sn_op3, &n->sn_res})
      if (*op == s) *op = static_cast<uint16_t>(t);
  }
  if (kind == 1) {
    if (rn->ss_wreg && rn->ss_wreg->wr_reads > 0) rn->ss_wreg->wr_reads--;
    sn_drop(n, s);
  } else {
    rn->ss_reg_in = rn->ss_reg_out;
  }
  // 7. The copies' rows, and another look at them and at n.
  for (snode* c : {c1, c2}) {
    if (!c) continue;
    c->sn_variant = static_cast<uint8_t>(rg_node_variant(c));
    const int row = rg_match_row(c, 0);
    if (row == SN_NO_ROW) return 0;
    c->sn_row = static_cast<uint8_t>(row);
  }
  n->sn_flags &= static_cast<uint16_t>(~SN_SETTLED);
  for (snode* c : {c1, c2})
    if (c) rg_queue_add(c);
  rg_queue_add(n);
  return t;
}

// ---------------------------------------------------------------- resolution

namespace {

// Nested resolutions: a restart, or a move through an intermediate
// register at the node itself, resolves the node again.
int resolve_depth;

bool home_register(int r) { return r == RD_MEM || r == RD_DS || r == RD_SS; }

// The value of s enters n in I and leaves it in O: an exchange node after
// n where no row takes it from I to O or the registers conflict, or a
// copy through a temporary where only a row with scratch registers does.
// True when the resolution of s at n is over.
bool resolve_exit(unsigned s, snode* n, int h) {
  sn_slot* rn = sn_rec(n, s);
  if (!rn) return true;
  const sn_slot* rp = n->sn_pred ? sn_rec(n->sn_pred, s) : nullptr;
  const int P = rp ? rp->ss_reg_out : 0;
  const int I = rn->ss_reg_in;
  const bool live = rn->ss_uses != 0;
  // The exit register of a value that dies at n is not looked at.
  const int O = live ? rn->ss_reg_out : 0;
  // 3. The conflicts: the value leaves n in a register overlapping the one
  //    it enters in (X1), or enters n in a register overlapping the one it
  //    comes from and leaves in (X2).
  const bool X1 = live && I && O && I != O && rg_real_overlap(I, O);
  const bool X2 = live && I && P == O && O != I && rg_real_overlap(P, I);
  // 4. Nothing to do where the value leaves n as it came or as it entered,
  //    or an exchange node before n already brings it into O.
  int mode = 1;
  const bool brought = n->sn_pred && n->sn_pred->sn_opr == OPR_REG_XCHG && rp && rp->ss_reg_out == O;
  if (P == O || I == O || !I || !O || brought) {
    mode = 3;
    if (!(X1 || X2) || !O) return false;
  }
  // As on the way in, a move out to the value's own memory home stays
  // with the emission pass.
  if (!X1 && !X2 && (home_register(I) || home_register(O))) return false;
  // 5. The registers a row takes the value to from I.
  snode* probe = move_probe(s, n, I);
  const int v = probe->sn_variant;
  probe_done();
  regset T{};
  rg_move_targets(s, n, I, &T, v, false);
  bool scratch_only = false;
  if (!rs_test(&T, O) || X1 || X2) {
    if (rs_test(&T, O)) mode = 3;
    if (!X1 && !X2) {
      regset Tx = T;
      rg_move_targets(s, n, I, &Tx, v, true);
      scratch_only = !rs_test(&T, O) && rs_test(&Tx, O);
      T = Tx;
    }
    if (!rs_test(&T, O) || X1 || X2) {
      // Without a conflict and without a row through an intermediate
      // register, the emission pass writes the move with the class's own
      // register move (as on the way in).
      if (!X1 && !X2) {
        const regset via = via_set(s, n, I, O);
        if (rs_none_allocatable(&via)) return false;
      }
      snode* x = rg_insert_xchg(n, s);
      sn_slot* rx = sn_rec(x, s);
      rn = sn_rec(n, s);
      if (!rx || !rn) return true;
      if (mode == 1) rx->ss_reg_in = rn->ss_reg_out = 0;
      if (X1 && n->sn_opr != OPR_REG_XCHG) {
        // The value leaves n in a register of O's that I does not
        // overlap, or in memory; the exchange node takes it on to O.  The
        // placement starts at n's exit (mode 5): a placement in mode 1
        // stops at the entry of a node that reads the value.
        rn->ss_reg_out = 0;
        int r = 0;
        if (rs_test(&T, O)) {
          regset avoid{};
          for (int k = 1; k <= RD_VD; ++k) rs_set(&avoid, k);
          rs_andnot(&avoid, &avoid, &rg_member_sets[O]);
          rs_or(&avoid, &avoid, &rg_member_sets[I]);
          r = rg_free_reg_at(s, n, &avoid, mode);
        }
        if (!r) {
          r = rg_frame_pseudo(s, n);
          if (r != RD_PD && r != RD_PD2) r = rg_memory_pseudo_reg(nullptr, s, n);
        }
        rg_place(s, n, 5, r);
      } else if (!X1) {
        if (mode == 1 ? rg_move_via(s, n, 4, I, O, h) : rg_move_via(s, x, mode, I, O, h)) return true;
      }
      rn = sn_rec(n, s);
      rx = sn_rec(x, s);
      if (!rn) return true;
      if (mode == 1 && rx) {
        rn->ss_reg_out = rx->ss_reg_in;
        rg_resolve_move(s, n, h);
        return true;
      }
      rn->ss_flags &= static_cast<uint16_t>(~SS_CHANGES);
      rg_operands_placed(x, 3);
      return false;
    }
  }
  // 6. O is reached only by a row with scratch registers: through a
  //    temporary, whose copies get their rows and scratch registers from
  //    the phases.
  if (scratch_only && !X1 && !X2) {
    rg_clear_move(rn);
    if (rg_move_via_temp(s, n, h)) return true;
  }
  return false;
}

}  // namespace

namespace {

// Whether a value other than slot s's enters n in the real register s
// enters it in.
bool shares_entry(unsigned s, const snode* n) {
  const sn_slot* rn = sn_rec(n, s);
  const int r = rn ? rn->ss_reg_in : 0;
  if (r < 1 || r > RD_LAST_REAL) return false;
  for (unsigned j = sn_next(n, 0); j < n->sn_max; j = sn_next(n, j)) {
    const sn_slot* o = sn_rec(n, j);
    if (j != s && o && o->ss_reg_in == r && !rg_same_storage(o->ss_wreg, rn->ss_wreg)) return true;
  }
  return false;
}

}  // namespace

void rg_resolve_move(unsigned s, snode* n, int h) {
  sn_slot* rn = sn_rec(n, s);
  if (!rn) return;
  if (rn->ss_flags & SS_WRITE) {
    rg_clear_move(rn);
    return;
  }
  rg_retie_move(s, n, h);
  rg_swap_tied_operands(s, n, h);
  rg_rechoose_entry(s, n, h);
  // The value is to enter n in a register in which another value enters n
  // too: moving it there would overwrite the other, which goes instead to
  // where it is taken next.  (The move resolution is where a register
  // choice meets the other values of the node; no other place chooses.)
  if (shares_entry(s, n)) rg_split_shared_entry(n, s);
  rn = sn_rec(n, s);
  if (!rn || !(rn->ss_flags & SS_PENDING_MOVE)) return;
  for (int round = 0; round < 3 && n->sn_pred; ++round) {
    const sn_slot* rp = sn_rec(n->sn_pred, s);
    const int P = rp ? rp->ss_reg_out : 0;
    const int I = rn->ss_reg_in;
    if (!P || !I || P == I || I == RC_VOID) break;
    // A move into or out of the value's own memory home (its variable's
    // frame area or static storage, or its spill slot) is left to the
    // emission pass, which writes the load or store with a free scratch
    // register where the frame offset needs one: a copy through a
    // temporary would give the temporary a spill slot of its own, and the
    // store would miss the home.  Every other move, and a move between two
    // memory places, is resolved here.
    const bool memory_pair = P >= RD_MEM && P <= RD_PD2 && I >= RD_MEM && I <= RD_PD2;
    auto home = [](int r) { return r == RD_MEM || r == RD_DS || r == RD_SS; };
    if (!memory_pair && (home(P) || home(I))) break;
    snode* probe = move_probe(s, n, P);
    const int v = probe->sn_variant;
    probe_done();
    regset T{};
    rg_move_targets(s, n, P, &T, v, false);
    if (rs_test(&T, I)) break;
    regset Tx{};
    rg_move_targets(s, n, P, &Tx, v, true);
    if (rs_test(&Tx, I)) {
      // An aggregate wider than a register pair has no temporary: its
      // block copy is written with the move, scratch registers and all.
      if (rn->ss_wreg && rn->ss_wreg->wr_bits > 64) break;
      // Reachable only with a row's scratch registers: through a
      // temporary when the value's shape allows one.
      const bool pending = rn->ss_flags & SS_PENDING_MOVE;
      rg_clear_move(rn);
      if (rg_move_via_temp(s, n, h)) return;
      if (pending && (rn = sn_rec(n, s)) != nullptr) rg_flag_move(rn);
      break;
    }
    // No row moves the value from P to I: an intermediate register at an
    // exchange node before n.  Where no row leads through one either (a
    // condition bit into a data register), the emission pass writes the
    // move with the class's own register move.
    if (!memory_pair) {
      const regset via = via_set(s, n, P, I);
      if (rs_none_allocatable(&via)) break;
    }
    snode* x = rg_insert_xchg(n->sn_pred, s);
    sn_slot* rx = sn_rec(x, s);
    if (!rx) break;
    rx->ss_reg_in = rx->ss_reg_out = 0;
    rg_move_via(s, x, 0, P, I, h);
    rx = sn_rec(x, s);
    if (rx && (!rx->ss_reg_in || rx->ss_reg_in == P || rx->ss_reg_in == I)) {
      // No intermediate found through the rows: a free register of the
      // value's size.
      const int t = free_between(s, x, n, P, I);
      if (!t) break;
      rs_set(&rg_used_regs, t);
      settle_xchg(x, s, t);
      rx->ss_reg_in = static_cast<uint8_t>(P);
      break;
    }
    if (rx) {
      rg_operands_placed(x, 3);
      if (!rx->ss_reg_out) rx->ss_reg_out = rx->ss_reg_in;
      x->sn_flags |= SN_SETTLED;
    }
    rn = sn_rec(n, s);
    if (!rn) return;
  }
  // The exit's resolution may resolve the move again at n or at the
  // exchange node it makes, which may resolve it again: a third nesting is
  // not entered.  The move then stays pending, the node is looked at again
  // by the rounds of pass 3 at their own depth, and a move that never
  // settles stops the compile there.  Cleared, it would leave the exit's
  // conflict (a register overlapping the one the value enters in) to the
  // emission pass, which does not see it.
  if (resolve_depth >= 3) return;
  ++resolve_depth;
  const bool over = resolve_exit(s, n, h);
  --resolve_depth;
  if (over) return;
  // 7. The move is resolved (or left to the emission pass).
  if ((rn = sn_rec(n, s)) != nullptr && n->sn_opr != OPR_NOP) rg_clear_move(rn);
}

namespace {

// Whether a slot of x other than s holds a register overlapping r where
// x starts or ends.  A frame home is the value's own: another value in its
// own frame home does not take it.  Nor does a constant that is made again
// where it is read (an immediate, an address): it stands in no register,
// and each value of that kind is its own constant.
bool other_holds(snode* x, unsigned s, int r) {
  if (r == RD_DS || r == RD_SS || (r >= RD_IMM_A && r <= RD_IMM_S)) return false;
  for (unsigned j = sn_next(x, 0); j < x->sn_max; j = sn_next(x, j)) {
    const sn_slot* o = sn_rec(x, j);
    if (!o || j == s) continue;
    if (rg_real_overlap(o->ss_reg_in, r) || rg_real_overlap(o->ss_reg_out, r)) return true;
  }
  return false;
}

// Whether a transfer node before the jump or branch x can bring the value
// of slot s into want, so that x leaves it there.  Before a branch nothing
// else may hold the register, and a branch on the value itself reads it in
// the register the spread gives it: a frame home is no operand of a branch.
// A branch on a condition that the nodes before it compute is written with
// that comparison (a compare-and-jump): the transfer goes before the
// comparison, which the value must pass untouched.  The comparison may
// read the value, where it takes it in the label's register already and
// only leaves it elsewhere (spilled at its exit): it then keeps it there up
// to the branch, and the path past the branch moves it on.
bool fits_before(unsigned s, snode* x, int want, unsigned cleared = 0) {
  const sn_slot* rx = sn_rec(x, s);
  if (!rx || other_holds(x, s, want) || !x->sn_pred) return false;
  if (ss_touched(rx) && want >= RD_PSEUDO) return false;
  const int have = rx->ss_reg_out;
  snode* at = rg_transfer_site(x);
  // The transfer goes right after the node before at: a value that node
  // leaves in want and that at reads from elsewhere (a constant that a
  // helper call takes as its argument, moved there before the call) is
  // still in want when the transfer loads this one; but for the value that
  // an exchange node moves out of want ahead of the transfer (cleared).
  const snode* p = ss_real_reg(want) ? at->sn_pred : nullptr;
  for (unsigned j = p ? sn_next(p, 0) : 0; p && j < p->sn_max; j = sn_next(p, j)) {
    const sn_slot* o = sn_rec(p, j);
    const sn_slot* oa = sn_rec(at, j);
    const bool remade = oa && oa->ss_reg_in >= RD_IMM_A && oa->ss_reg_in <= RD_IMM_S;
    if (o && oa && j != s && j != cleared && oa->ss_wreg == o->ss_wreg && !ss_writes(oa) && !remade &&
        rg_real_overlap(o->ss_reg_out, want))
      return false;
  }
  for (snode* c = at; c != x; c = c->sn_succ) {
    const sn_slot* rc = sn_rec(c, s);
    if (!rc || other_holds(c, s, want)) return false;
    const bool reads_there = c == at && want < RD_PSEUDO && rc->ss_reg_in == want && !ss_writes(rc);
    if (!reads_there && (ss_touched(rc) || rc->ss_reg_out != have)) return false;
  }
  return true;
}

// The transfer that fits_before allowed: the label's register spreads from
// the transfer over the nodes up to the jump (rg_propagate_reg).  The path
// that falls through past a branch takes the value where it had it: the
// move before the branch is a copy, so that register still holds it.  A
// transfer node there, which the value enters and leaves in the label's
// register, ends the spread on that side (it emits nothing).
void place_before(unsigned s, snode* x, int want) {
  snode* at = rg_transfer_site(x);
  settle_xchg(rg_insert_xchg(at->sn_pred, s), s, want);
  if (x->sn_opr != OPR_JUMP && sn_rec(x->sn_succ, s)) settle_xchg(rg_insert_xchg(x, s), s, want);
  rg_propagate_reg(s, at, want);
}

// Whether the jump, branch or switch x, which leaves the value of slot s
// in a register, leaves it in its frame home as well, the place a label
// takes it in: on every way back from x the value was taken from that home
// into a register, and no node on the way wrote it (moves from one
// register into another, as a comparison that takes the value in one
// register and leaves it in another, write no home); or the value entered
// the function in that home and no node writes it.  The load is a copy, so
// the home still holds the value and the edge needs no move.  The walk
// back goes through labels along each of their ways in (a value reloaded
// once after a join and kept in a register over the ternaries and nested
// switches after it), and through the head of a counted loop along the
// loop's back edge too: a node that it meets again adds no new way.
// A value that enters the function in its frame home (a parameter passed
// on the stack) and that no node writes keeps it there throughout.
std::vector<char> kept_in_home;

// The nodes that the walk back from c goes on to: every way into a label,
// the node before the head of a counted loop and the loop's end, else the
// node before c.
void ways_back(snode* c, std::vector<snode*>& out) {
  if (sn_is_label(c)) {
    rg_links_of(c, out);
    return;
  }
  if (c->sn_pred) out.push_back(c->sn_pred);
  if (c->sn_opr == OPR_LOOP_HEAD && c->sn_label) rg_links_of(c, out);
}

std::vector<snode*> home_walk, home_ways;
std::unordered_set<const snode*> home_seen;

bool home_still_holds(unsigned s, const snode* x, int home) {
  if (home != RD_DS && home != RD_SS) return false;
  const sn_slot* rx = sn_rec(x, s);
  const int have = rx ? static_cast<int>(rx->ss_reg_out) : 0;
  if (!have || have == home) return false;
  if (s < kept_in_home.size() && kept_in_home[s] == home) return true;
  home_walk.assign(1, const_cast<snode*>(x));
  home_seen.clear();
  home_seen.insert(x);
  while (!home_walk.empty()) {
    snode* c = home_walk.back();
    home_walk.pop_back();
    const sn_slot* rc = sn_rec(c, s);
    if (!rc || ss_writes(rc) || !ss_real_reg(rc->ss_reg_in)) return false;
    home_ways.clear();
    ways_back(c, home_ways);
    if (home_ways.empty()) return false;
    for (snode* p : home_ways) {
      const sn_slot* rp = sn_rec(p, s);
      if (!rp) return false;
      if (rp->ss_reg_out == home) continue;
      if (!ss_real_reg(rp->ss_reg_out)) return false;
      if (home_seen.insert(p).second) home_walk.push_back(p);
    }
  }
  return true;
}

// Where the label takes the value of slot s in its frame home and the jump
// or branch x leaves it in a real register that x or the comparison x is
// written with reads (so no transfer node can take it out of that register
// before x), a store into the home before the comparison gives the label
// its value and keeps the register: the nodes from there up to x leave the
// value in registers (a comparison may take it in one and leave it in
// another), so the emission writes the store and reads on from the
// register (home_still_holds then finds the home written).  False where a
// node on the way writes the value or moves it out of the registers.
bool store_fits(unsigned s, snode* x, int home) {
  if (home != RD_DS && home != RD_SS) return false;
  const sn_slot* rx = sn_rec(x, s);
  const int have = rx ? static_cast<int>(rx->ss_reg_out) : 0;
  if (!ss_real_reg(have) || !x->sn_pred) return false;
  snode* at = rg_transfer_site(x);
  const sn_slot* rp = sn_rec(at->sn_pred, s);
  if (!rp || !ss_real_reg(rp->ss_reg_out)) return false;
  int cur = rp->ss_reg_out;
  for (snode* c = at;; c = c->sn_succ) {
    const sn_slot* rc = sn_rec(c, s);
    if (!rc || ss_writes(rc) || sn_is_label(c) || rc->ss_reg_in != cur || !ss_real_reg(rc->ss_reg_out)) return false;
    cur = rc->ss_reg_out;
    if (c == x) break;
  }
  return true;
}

bool store_before(unsigned s, snode* x, int home) {
  if (!store_fits(s, x, home)) return false;
  settle_xchg(rg_insert_xchg(rg_transfer_site(x)->sn_pred, s), s, home);
  return true;
}

// The branch x leaves the value of slot s elsewhere than the label l takes
// it, in the real register want, and another value holds want from the
// comparison that x is written with (or from x itself, a branch on a
// register) up to x: no transfer before the comparison can bring s there
// (fits_before).  Where that other value is no more than read there (the
// comparison's operand, which may die there or be spilled at its exit),
// and l does not take it, an exchange node before the comparison moves it
// into a register free from there up to x and at l, which the comparison's
// row takes it in, and an exchange node after x takes it back into want on
// the path that falls through: want is then free for the transfer of s.
// True when the transfer now fits.
bool clear_for_transfer(unsigned s, snode* x, snode* l, int want) {
  if (!ss_real_reg(want) || !sn_is_jump(x) || x->sn_opr == OPR_JUMP) return false;
  snode* c = rg_transfer_site(x);
  if (!c->sn_pred || c->sn_row == SN_NO_ROW) return false;
  unsigned o = 0;
  for (unsigned j = sn_next(c, 0); j < c->sn_max; j = sn_next(c, j)) {
    const sn_slot* r = sn_rec(c, j);
    if (!r || j == s || (!rg_real_overlap(r->ss_reg_in, want) && !rg_real_overlap(r->ss_reg_out, want))) continue;
    if (o || r->ss_reg_in != want || ss_writes(r) || (r->ss_flags & SS_ADDR)) return false;
    o = j;
  }
  const sn_slot* rp = o ? sn_rec(c->sn_pred, o) : nullptr;
  if (!rp || !rp->ss_reg_out || sn_rec(l, o)) return false;
  // The value's records from the comparison up to x: each either keeps it
  // in want untouched (after the comparison) or holds it nowhere near.
  auto clear = [&](const sn_slot* r) { return !rg_real_overlap(r->ss_reg_in, want) && !rg_real_overlap(r->ss_reg_out, want); };
  for (snode* y = c; y != x;) {
    y = y->sn_succ;
    const sn_slot* r = sn_rec(y, o);
    if (r && !clear(r) && (ss_touched(r) || r->ss_reg_in != want || r->ss_reg_out != want)) return false;
    for (unsigned j = sn_next(y, 0); j < y->sn_max; j = sn_next(y, j)) {
      const sn_slot* q = sn_rec(y, j);
      if (q && j != s && j != o && !clear(q)) return false;
    }
  }
  const sn_slot* rc = sn_rec(c, o);
  const int pos = ss_touched(rc) ? rg_position_of(c, o) : 0;
  if (ss_touched(rc) && (pos < 1 || pos > 3 || (rg_chosen(c, pos) && rg_chosen(c, pos) != want))) return false;
  // A register that no value holds from the node before the comparison up
  // to the node after x nor at l, where the value comes from first.
  regset avoid{};
  auto hold = [&](const snode* y) {
    for (unsigned j = sn_next(y, 0); j < y->sn_max; j = sn_next(y, j)) {
      const sn_slot* q = sn_rec(y, j);
      if (!q || (j == o && y == c->sn_pred)) continue;
      for (int r : {static_cast<int>(q->ss_reg_in), static_cast<int>(q->ss_reg_out)})
        if (ss_real_reg(r)) rs_or(&avoid, &avoid, &rg_member_sets[r]);
    }
  };
  hold(l);
  for (snode* y = c->sn_pred;; y = y->sn_succ) {
    hold(y);
    if (y == x) break;
  }
  if (x->sn_succ) hold(x->sn_succ);
  for (int k = 1; k <= 4; ++k)
    if (k != pos && ss_real_reg(rg_chosen(c, k))) rs_or(&avoid, &avoid, &rg_member_sets[rg_chosen(c, k)]);
  rs_or(&avoid, &avoid, &rg_member_sets[want]);
  rs_or(&avoid, &avoid, &rg_pseudo_regs);
  const workreg* w = rc->ss_wreg;
  regset cand = *rg_size_set(w ? w->wr_bits : 32, !w || !(w->wr_flags & WR_SIGNED));
  rg_narrow_candidates(w, &cand);
  const regset pref = rs_of(rp->ss_reg_out);
  const int r = rg_pick_reg(&avoid, &cand, &pref);
  if (!ss_real_reg(r)) return false;
  // The records move to r, the comparison's choice with them; its row must
  // take the value there, and the transfer of s must then fit.
  std::vector<snode*> moved;
  for (snode* y = c;; y = y->sn_succ) {
    sn_slot* q = sn_rec(y, o);
    if (q && q->ss_reg_in == want) {
      q->ss_reg_in = static_cast<uint8_t>(r);
      if (q->ss_reg_out == want) q->ss_reg_out = static_cast<uint8_t>(r);
      moved.push_back(y);
    }
    if (y == x) break;
  }
  const uint16_t flags = c->sn_flags;
  const int chosen = pos ? rg_chosen(c, pos) : 0;
  if (chosen) rg_set_chosen(c, pos, r);
  const bool row_takes = !pos || rg_match_row(c, 1) == c->sn_row;
  c->sn_flags = flags;
  if (!row_takes || !fits_before(s, x, want, o)) {
    for (snode* y : moved) {
      sn_slot* q = sn_rec(y, o);
      if (q->ss_reg_out == r) q->ss_reg_out = static_cast<uint8_t>(want);
      q->ss_reg_in = static_cast<uint8_t>(want);
    }
    if (chosen) rg_set_chosen(c, pos, chosen);
    return false;
  }
  rs_set(&rg_used_regs, r);
  if (rp->ss_reg_out == want) settle_xchg(rg_insert_xchg(c->sn_pred, o), o, r);
  const sn_slot* rn = x->sn_succ ? sn_rec(x->sn_succ, o) : nullptr;
  if (rn && !ss_writes(rn) && rn->ss_reg_in == want) settle_xchg(rg_insert_xchg(x, o), o, want);
  return true;
}

// The branch x leaves the value of slot s elsewhere than the label takes
// it, in the real register want, and the comparison that x is written with
// reads the value itself in another register: no transfer before the
// comparison can bring it into want past the comparison (fits_before takes
// only a comparison that reads it in want).  Where no other value holds
// want there and the comparison's row takes the value in want, the
// comparison now reads it there, and the transfer fits.
bool read_in_label_reg(unsigned s, snode* x, int want) {
  if (!ss_real_reg(want) || !sn_is_jump(x) || x->sn_opr == OPR_JUMP) return false;
  snode* c = rg_transfer_site(x);
  if (c == x || !c->sn_pred || c->sn_row == SN_NO_ROW) return false;
  sn_slot* rc = sn_rec(c, s);
  if (!rc || !ss_touched(rc) || ss_writes(rc) || (rc->ss_flags & SS_ADDR) || !ss_real_reg(rc->ss_reg_in) ||
      rc->ss_reg_in == want || other_holds(c, s, want))
    return false;
  const int pos = rg_position_of(c, s);
  const int was = rc->ss_reg_in;
  const int chosen = pos >= 1 && pos <= 3 ? rg_chosen(c, pos) : -1;
  if (chosen < 0 || (chosen && chosen != was)) return false;
  const uint16_t flags = c->sn_flags;
  rc->ss_reg_in = static_cast<uint8_t>(want);
  if (chosen) rg_set_chosen(c, pos, want);
  const bool row_takes = rg_match_row(c, 1) == c->sn_row;
  c->sn_flags = flags;
  if (row_takes && fits_before(s, x, want)) return true;
  rc = sn_rec(c, s);
  rc->ss_reg_in = static_cast<uint8_t>(was);
  if (chosen) rg_set_chosen(c, pos, chosen);
  return false;
}

// The branch x leaves the value of slot s elsewhere than the label l takes
// it, in the real register want, and another value, which l does not take,
// enters x elsewhere and leaves it in want: its move is written before the
// branch, on both edges, and no transfer before x can bring s into want.
// Where that value may stay in the register it enters x in over x and the
// node after x takes it in want, an exchange node after x makes its move on
// the path that falls through alone: want is then free at x for the
// transfer of s.  True when the transfer now fits.
bool move_on_after_branch(unsigned s, snode* x, snode* l, int want) {
  if (!ss_real_reg(want) || !sn_is_jump(x) || x->sn_opr == OPR_JUMP || !x->sn_succ) return false;
  unsigned o = 0;
  for (unsigned j = sn_next(x, 0); j < x->sn_max; j = sn_next(x, j)) {
    const sn_slot* r = sn_rec(x, j);
    if (!r || j == s || (!rg_real_overlap(r->ss_reg_in, want) && !rg_real_overlap(r->ss_reg_out, want))) continue;
    if (o || ss_writes(r) || (r->ss_flags & SS_ADDR) || r->ss_reg_out != want || !ss_real_reg(r->ss_reg_in) ||
        rg_real_overlap(r->ss_reg_in, want))
      return false;
    o = j;
  }
  if (!o || sn_rec(l, o)) return false;
  sn_slot* ro = sn_rec(x, o);
  const int in = ro->ss_reg_in;
  const sn_slot* rn = sn_rec(x->sn_succ, o);
  if (!rn || ss_writes(rn) || rn->ss_reg_in != want) return false;
  for (unsigned j = sn_next(x, 0); j < x->sn_max; j = sn_next(x, j)) {
    const sn_slot* q = sn_rec(x, j);
    if (q && j != o && rg_real_overlap(q->ss_reg_out, in)) return false;
  }
  ro->ss_reg_out = static_cast<uint8_t>(in);
  if (!fits_before(s, x, want)) {
    ro->ss_reg_out = static_cast<uint8_t>(want);
    return false;
  }
  // The transfer's own exchange node after x goes in right after x, ahead
  // of this one: s leaves want on that path before o enters it.
  settle_xchg(rg_insert_xchg(x, o), o, want);
  return true;
}

// The value of slot s leaves x (a jump, a branch or the node before a
// label) in another register than the label l takes it in.  Where x falls
// through into l, an exchange node after x brings it there; before a jump
// or a branch, a transfer node (place_before), where one fits and the label
// keeps the value in that one register (the spread reaches the label's own
// edges only through a register it does not have yet).  False when no move
// could be placed on the edge.
bool mend_edge(unsigned s, snode* x, snode* l, bool after) {
  sn_slot* rx = sn_rec(x, s);
  const sn_slot* rl = sn_rec(l, s);
  if (!rx || !rl || (rl->ss_flags & SS_WRITE)) return true;
  const int want = rl->ss_reg_in;
  const int have = rx->ss_reg_out;
  if (!want || !have || want == have) return true;
  if (!after && home_still_holds(s, x, want)) return true;
  if (after) {
    // A place that is no real register is the value's own: its memory, or
    // a constant made again where it is read (the address of a static
    // object or of a frame slot).  Other values the label takes in such
    // places share the pseudo register but not the place, and the move
    // disturbs none of them; a move into a constant emits nothing, as the
    // emission starts each value at a label where the label takes it.  A
    // real register that another value holds at the label cannot take this
    // one too: left where it is, the value would reach the label elsewhere
    // than the label takes it, so the compile stops.
    if (want < RD_PSEUDO && other_holds(l, s, want)) {
      er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "value falls into a label elsewhere than it takes it", __LINE__, "back/ra_move.cpp");
      return false;
    }
    settle_xchg(rg_insert_xchg(x, s), s, want);
    return true;
  }
  if (rl->ss_reg_out != want || !fits_before(s, x, want)) return false;
  place_before(s, x, want);
  return true;
}

bool jumps_to(const snode* x) { return sn_is_jump(x) || x->sn_opr == OPR_SWITCH; }

// The node right before the label l where x, a way into l, falls into it:
// x itself, or the last of the exchange nodes already placed after x for
// other values that the label takes in other registers (the label's link
// still names x).  A move for one more value goes after those, from the
// register the node before the label hands the value on in.  Null where x
// does not fall into l.
snode* falls_into(snode* x, const snode* l) {
  if (jumps_to(x)) return nullptr;
  for (snode* p = x; p; p = p->sn_succ) {
    if (p->sn_succ == l) return p;
    if (p != x && p->sn_opr != OPR_REG_XCHG) return nullptr;
  }
  return nullptr;
}

// A switch leaves each value where it had it on every one of its edges.
// Where two switches (or a switch and a jump that takes no move) leave a
// value in different places at one label, no place that the jumps already
// leave it in fits every edge, and the label's own place is reached only by
// moving the value before a switch: every other label of that switch then
// takes it there too.  That label takes it in h, with an exchange node
// after it back to the place it had; a jump to it brings the value there
// by a transfer node, and the path falling into it by an exchange node.
// Where another switch reaches such a label with the value elsewhere than
// h (nested switches whose cases fall into the outer switch's next case, or
// that end where the outer one ends), that switch moves the value to h
// too, and its own labels take it there: a chain of a few switches at most.

// The switches that move the value to h before them and the labels, other
// than the label being mended, that take it there; scratch space for the
// links of a label and the targets of a switch.
struct switch_plan {
  std::vector<snode*> switches, labels, links, targets;
  bool moves(const snode* y) const { return std::find(switches.begin(), switches.end(), y) != switches.end(); }
};
constexpr size_t PLAN_SWITCHES = 8;

// Whether a target t of a switch of the plan can take the value of slot s
// in h; a switch reaching t with the value elsewhere joins the plan.
bool target_can_take(unsigned s, snode* t, int h, switch_plan& plan) {
  const sn_slot* rt = sn_rec(t, s);
  if (!rt || (rt->ss_flags & SS_WRITE) || (rt->ss_reg_in == h && rt->ss_reg_out == h)) return true;
  if (ss_touched(rt) || !rt->ss_reg_in || rt->ss_reg_in != rt->ss_reg_out || other_holds(t, s, h)) return false;
  plan.links.clear();
  rg_links_of(t, plan.links);
  for (snode* y : plan.links) {
    if (plan.moves(y)) continue;
    const sn_slot* ry = sn_rec(y, s);
    if (!ry || !ry->ss_reg_out) return false;
    if (!jumps_to(y)) {
      const sn_slot* rp = t->sn_pred ? sn_rec(t->sn_pred, s) : nullptr;
      if (!rp || !rp->ss_reg_out) return false;
    } else if (ry->ss_reg_out != h) {
      if (y->sn_opr != OPR_SWITCH) {
        if (!fits_before(s, y, h)) return false;
      } else {
        if (plan.switches.size() >= PLAN_SWITCHES) return false;
        plan.switches.push_back(y);
      }
    }
  }
  return true;
}

// The label t takes the value in h (target_can_take allowed it).
void target_take(unsigned s, snode* t, int h, switch_plan& plan) {
  sn_slot* rt = sn_rec(t, s);
  if (!rt || (rt->ss_flags & SS_WRITE) || (rt->ss_reg_in == h && rt->ss_reg_out == h)) return;
  const int had = rt->ss_reg_in;
  plan.links.clear();
  rg_links_of(t, plan.links);
  bool falls = false;
  for (snode* y : plan.links) falls = falls || !jumps_to(y);
  const sn_slot* rp = falls ? sn_rec(t->sn_pred, s) : nullptr;
  if (rp && rp->ss_reg_out != h) settle_xchg(rg_insert_xchg(t->sn_pred, s), s, h);
  rt = sn_rec(t, s);
  rt->ss_reg_in = rt->ss_reg_out = static_cast<uint8_t>(h);
  for (snode* y : plan.links)
    if (!plan.moves(y) && jumps_to(y) && sn_rec(y, s)->ss_reg_out != h) place_before(s, y, h);
  settle_xchg(rg_insert_xchg(t, s), s, had);
}

// Whether the value of slot s, which the switch sw leaves elsewhere than
// in h, can be brought to h before it: a transfer node fits there and
// before every other switch of the plan, and every other label of those
// switches can take it in h.
bool switch_can_move(unsigned s, snode* sw, const snode* l, int h, switch_plan& plan) {
  plan.switches.assign(1, sw);
  plan.labels.clear();
  for (size_t i = 0; i < plan.switches.size(); ++i) {
    snode* y = plan.switches[i];
    if (!fits_before(s, y, h)) return false;
    plan.targets.clear();
    rg_links_of(y, plan.targets);
    for (snode* t : plan.targets) {
      if (t == l || std::find(plan.labels.begin(), plan.labels.end(), t) != plan.labels.end()) continue;
      if (!target_can_take(s, t, h, plan)) return false;
      plan.labels.push_back(t);
    }
  }
  return true;
}

// The move switch_can_move allows: the labels first take the value in h,
// so that the spread from each transfer node stops at every label.
void switch_move(unsigned s, snode* sw, const snode* l, int h, switch_plan& plan) {
  if (!switch_can_move(s, sw, l, h, plan)) return;
  for (snode* t : plan.labels) target_take(s, t, h, plan);
  for (snode* y : plan.switches) {
    snode* at = rg_transfer_site(y);
    settle_xchg(rg_insert_xchg(at->sn_pred, s), s, h);
    rg_propagate_reg(s, at, h);
  }
}

// The label l, which a switch reaches, takes the value of slot s in a
// place that every jump and switch can bring it into: its own place first,
// then those the edges leave it in.  Only a label that an edge cannot
// otherwise reach with the value where the label takes it comes here: a
// switch that leaves the value elsewhere, or a jump or branch that leaves
// it elsewhere with no transfer node fitting before it and no store into
// the frame home (its comparison holds the label's register with another
// value, while a switch leaves this one there: the label then takes it
// where the branch leaves it, and a transfer before the switch brings it
// there).  False when no place fits.
bool mend_by_switch_move(unsigned s, snode* l, snode* const* from, int k) {
  sn_slot* rl = sn_rec(l, s);
  if (!rl || ss_touched(rl) || !rl->ss_reg_in || rl->ss_reg_in != rl->ss_reg_out) return false;
  const int want = rl->ss_reg_in;
  bool stuck = false, switched = false;
  for (int e = 0; e < k; ++e) {
    snode* x = from[e];
    const sn_slot* re = sn_rec(x, s);
    if (!re || !re->ss_reg_out) return false;
    switched = switched || x->sn_opr == OPR_SWITCH;
    if (!jumps_to(x) || re->ss_reg_out == want || home_still_holds(s, x, want)) continue;
    stuck = stuck || x->sn_opr == OPR_SWITCH || (!fits_before(s, x, want) && !store_fits(s, x, want));
  }
  if (!stuck || !switched) return false;
  bool falls = false;
  for (int e = 0; e < k; ++e) falls = falls || !jumps_to(from[e]);
  snode* p = falls ? l->sn_pred : nullptr;
  const sn_slot* rp = p ? sn_rec(p, s) : nullptr;
  if (falls && (!rp || !rp->ss_reg_out)) return false;
  switch_plan plan;
  auto fits = [&](int h) {
    if (h != want && other_holds(l, s, h)) return false;
    for (int f = 0; f < k; ++f) {
      snode* x = from[f];
      if (!jumps_to(x) || sn_rec(x, s)->ss_reg_out == h) continue;
      if (x->sn_opr == OPR_SWITCH ? !switch_can_move(s, x, l, h, plan) : !fits_before(s, x, h)) return false;
    }
    return true;
  };
  int have = fits(want) ? want : 0;
  for (int e = 0; e < k && !have; ++e) {
    const int h = sn_rec(from[e], s)->ss_reg_out;
    if (h != want && fits(h)) have = h;
  }
  if (!have) return false;
  if (rp && rp->ss_reg_out != have) settle_xchg(rg_insert_xchg(p, s), s, have);
  rl->ss_reg_in = rl->ss_reg_out = static_cast<uint8_t>(have);
  for (int e = 0; e < k; ++e) {
    snode* x = from[e];
    if (!jumps_to(x) || sn_rec(x, s)->ss_reg_out == have) continue;
    if (x->sn_opr == OPR_SWITCH)
      switch_move(s, x, l, have, plan);
    else
      place_before(s, x, have);
  }
  if (have != want) settle_xchg(rg_insert_xchg(l, s), s, want);
  return true;
}

// Where the edges into a label cannot take a move into the register the
// label has (a switch, or a branch whose comparison reads the value, or a
// branch on a register that another value holds there: a value reloaded
// for the comparison into the register the label takes this one in), the
// label takes the value where one of the jumps leaves it, every other jump
// brings it there with a transfer node before it (place_before: a switch
// takes none), and an exchange node after the label brings it to the
// register the label had.  The path that falls into the label from the
// node before it, which may leave the value elsewhere, takes an exchange
// node of its own before the label into that place.  The jumps' places are
// tried in turn (a spill slot that another jump can store into where the
// register is another value's there), then, where none fits every jump,
// the data registers.
void mend_at_label(unsigned s, snode* l, snode* const* from, int k) {
  sn_slot* rl = sn_rec(l, s);
  if (!rl || ss_touched(rl) || !rl->ss_reg_in || rl->ss_reg_in != rl->ss_reg_out) return;
  const int want = rl->ss_reg_in;
  bool falls = false;
  for (int e = 0; e < k; ++e) {
    const sn_slot* re = sn_rec(from[e], s);
    if (!re || !re->ss_reg_out) return;
    if (!jumps_to(from[e])) falls = true;
  }
  snode* p = falls ? l->sn_pred : nullptr;
  const sn_slot* rp = p ? sn_rec(p, s) : nullptr;
  if (falls && (!rp || !rp->ss_reg_out)) return;
  auto fits_every_jump = [&](int h) {
    if (h == want || other_holds(l, s, h)) return false;
    for (int f = 0; f < k; ++f) {
      if (!jumps_to(from[f]) || sn_rec(from[f], s)->ss_reg_out == h) continue;
      if (from[f]->sn_opr == OPR_SWITCH || !fits_before(s, from[f], h)) return false;
    }
    return true;
  };
  int have = 0;
  for (int e = 0; e < k && !have; ++e)
    if (jumps_to(from[e]) && fits_every_jump(sn_rec(from[e], s)->ss_reg_out)) have = sn_rec(from[e], s)->ss_reg_out;
  // No jump's place fits every other jump (one leaves the value in its home
  // with another value in the label's register before it, another branches
  // on it in the label's register): a data register that every jump can
  // bring it into, for a value the label takes in one.
  for (int h = RD_D0; h < RD_D0 + 16 && !have && want >= RD_D0 && want < RD_D0 + 16; ++h)
    if (fits_every_jump(h)) have = h;
  // Last, the value's frame home, where a jump leaves it there and another
  // value holds the label's register at that jump: a jump that leaves it in
  // a register it keeps up to the jump stores it there before it and reads
  // on from the register (store_before), any other takes a transfer node,
  // and an exchange node after the label takes it back.
  // A switch takes a transfer node before it where every other label of
  // the switch can take the value in the home too (switch_can_move).  A
  // jump or switch whose value was loaded from the home on every way to it
  // leaves the home holding it and takes nothing (stores 2).
  std::vector<char> stores;
  switch_plan plan;
  for (int e = 0; e < k && !have; ++e) {
    const int h = jumps_to(from[e]) ? sn_rec(from[e], s)->ss_reg_out : 0;
    if ((h != RD_DS && h != RD_SS) || h == want) continue;
    stores.assign(static_cast<size_t>(k), 0);
    bool every = true;
    for (int f = 0; f < k && every; ++f) {
      snode* x = from[f];
      if (!jumps_to(x) || sn_rec(x, s)->ss_reg_out == h) continue;
      if (home_still_holds(s, x, h)) {
        stores[f] = 2;
      } else if (x->sn_opr == OPR_SWITCH) {
        every = switch_can_move(s, x, l, h, plan);
      } else {
        stores[f] = store_fits(s, x, h) ? 1 : 0;
        every = stores[f] || fits_before(s, x, h);
      }
    }
    if (every) have = h;
  }
  if (!have) {
    mend_by_switch_move(s, l, from, k);
    return;
  }
  if (rp && rp->ss_reg_out != have) settle_xchg(rg_insert_xchg(p, s), s, have);
  rl->ss_reg_in = rl->ss_reg_out = static_cast<uint8_t>(have);
  for (int e = 0; e < k; ++e) {
    if (!jumps_to(from[e]) || sn_rec(from[e], s)->ss_reg_out == have) continue;
    if (!stores.empty() && stores[e] == 2)
      continue;
    else if (from[e]->sn_opr == OPR_SWITCH)
      switch_move(s, from[e], l, have, plan);
    else if (!stores.empty() && stores[e])
      store_before(s, from[e], have);
    else
      place_before(s, from[e], have);
  }
  settle_xchg(rg_insert_xchg(l, s), s, want);
}

// A switch leaves a value where it had it before the switch, on every one
// of its edges, and no edge of a switch takes a move.  Where every label of
// the switch takes the value in one place and the switch has it elsewhere
// (a value spilled before the switch and taken in its register by every
// case), a transfer node before the switch brings it there once.  Left to
// the labels, each would take it where the switch leaves it; a label that
// another switch or a branch on the value also reaches, leaving it where
// the label had it, could then take it in no one place.
void switch_to_labels(snode* x, std::vector<snode*>& targets) {
  targets.clear();
  rg_links_of(x, targets);
  if (targets.empty()) return;
  for (unsigned s = sn_next(x, 0); s < x->sn_max; s = sn_next(x, s)) {
    const sn_slot* rx = sn_rec(x, s);
    if (!rx || ss_touched(rx) || !rx->ss_reg_out) continue;
    const sn_slot* r0 = sn_rec(targets[0], s);
    const int want = r0 ? r0->ss_reg_in : 0;
    if (!want || want == rx->ss_reg_out) continue;
    bool same = true;
    for (const snode* l : targets) {
      const sn_slot* rl = sn_rec(l, s);
      same = same && rl && !(rl->ss_flags & SS_WRITE) && !ss_touched(rl) && rl->ss_reg_in == want &&
             rl->ss_reg_out == want;
    }
    if (!same || !fits_before(s, x, want)) continue;
    snode* at = rg_transfer_site(x);
    settle_xchg(rg_insert_xchg(at->sn_pred, s), s, want);
    rg_propagate_reg(s, at, want);
  }
}

}  // namespace

void rg_resolve_link_moves() {
  std::vector<snode*> links;
  kept_in_home.clear();
  for (const snode* n = rg_first; n; n = n->sn_succ)
    for (unsigned s = sn_next(n, 0); s < n->sn_max; s = sn_next(n, s)) {
      const sn_slot* r = sn_rec(n, s);
      if (!r) continue;
      if (s >= kept_in_home.size()) kept_in_home.resize(s + 1, 0);
      if (n->sn_opr == OPR_ENTRY && (r->ss_reg_out == RD_DS || r->ss_reg_out == RD_SS))
        kept_in_home[s] = static_cast<char>(r->ss_reg_out);
      else if (ss_writes(r) || n->sn_opr == OPR_ENTRY)
        kept_in_home[s] = -1;
    }
  for (snode* x = rg_first; x; x = x->sn_succ)
    if (x->sn_opr == OPR_SWITCH) switch_to_labels(x, links);
  for (snode* l = rg_first; l; l = l->sn_succ) {
    if (!sn_is_label(l)) continue;
    links.clear();
    rg_links_of(l, links);
    snode* const* from = links.data();
    const int k = static_cast<int>(links.size());
    const bool switched = std::any_of(from, from + k, [](const snode* x) { return x->sn_opr == OPR_SWITCH; });
    for (unsigned s = sn_next(l, 0); s < l->sn_max; s = sn_next(l, s)) {
      if (!sn_rec(l, s)) continue;
      if (switched) mend_at_label(s, l, from, k);
      for (int e = 0; e < k; ++e) {
        snode* x = from[e];
        if (snode* p = falls_into(x, l)) {
          mend_edge(s, p, l, true);
        } else if (sn_is_jump(x) && !mend_edge(s, x, l, false)) {
          mend_at_label(s, l, from, k);
          // Where the label still takes the value in its frame home, the
          // jump stores it there; where it takes it in a register that the
          // comparison of the branch holds another value in, that value
          // moves out of the way (clear_for_transfer) for a transfer; where
          // the comparison reads the value itself in another register, it
          // reads it in the label's (read_in_label_reg).
          const sn_slot* rl = sn_rec(l, s);
          const sn_slot* rx = sn_rec(x, s);
          if (rl && rx && rl->ss_reg_in != rx->ss_reg_out && !home_still_holds(s, x, rl->ss_reg_in) &&
              !store_before(s, x, rl->ss_reg_in) && rl->ss_reg_out == rl->ss_reg_in &&
              (clear_for_transfer(s, x, l, rl->ss_reg_in) || read_in_label_reg(s, x, rl->ss_reg_in) ||
               move_on_after_branch(s, x, l, rl->ss_reg_in)))
            place_before(s, x, rl->ss_reg_in);
        }
      }
    }
  }
  // Every jump now leaves each value where its label takes it: a jump that
  // leaves one elsewhere, with no move on its edge, would bring the label
  // another value's contents.
  for (snode* l = rg_first; l; l = l->sn_succ) {
    if (!sn_is_label(l)) continue;
    links.clear();
    rg_links_of(l, links);
    for (unsigned s = sn_next(l, 0); s < l->sn_max; s = sn_next(l, s)) {
      const sn_slot* rl = sn_rec(l, s);
      if (!rl || (rl->ss_flags & SS_WRITE) || !rl->ss_reg_in) continue;
      for (const snode* x : links) {
        const sn_slot* rx = jumps_to(x) ? sn_rec(x, s) : nullptr;
        if (rx && rx->ss_reg_out && rx->ss_reg_out != rl->ss_reg_in && !home_still_holds(s, x, rl->ss_reg_in))
          er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "jump leaves a value elsewhere than its label takes it", __LINE__, "back/ra_move.cpp");
      }
    }
  }
}
