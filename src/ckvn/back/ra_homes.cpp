// Exchange nodes, homes for values that end pass 3 without a register, the
// breaking of overlapping register transfers at one node, the final rewrite
// that gives spilled values frame locations (shared between values that are
// never in memory together) and collects the registers used, and the set of
// registers the function must save.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "declsup.h"
#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "frame.h"
#include "ra_walk.h"
#include "rg.h"
#include "rgutil.h"
#include "syment.h"
#include "t_target.h"
#include "t_regdef.h"
#include "tree.h"

// ---------------------------------------------------------------- spill areas
struct rg_spill_area {
  int32_t offset, size;
  unsigned slot;
  workreg* wreg;
  // A home lent from one value to the next stays taken to the end of the
  // function: a value of the lending slot written again later (the jump
  // back of a loop) still stands there.
  bool lent = false;
};
struct rg_spill_list {
  std::vector<rg_spill_area> areas;  // in offset order
};

rg_spill_list* rg_spill_list_new() { return new rg_spill_list; }
void rg_spill_list_free(rg_spill_list* l) { delete l; }

int32_t rg_spill_take(rg_spill_list* l, int32_t size, unsigned slot, workreg* w) {
  // The smallest gap before an area that is large enough (the first on
  // ties); else after the last area.
  size_t best = l->areas.size();
  int32_t best_gap = 0, best_off = 0, prev_end = 0;
  for (size_t i = 0; i < l->areas.size(); ++i) {
    const int32_t gap = l->areas[i].offset - prev_end;
    if (gap >= size && (best == l->areas.size() || gap < best_gap)) {
      best = i;
      best_gap = gap;
      best_off = prev_end;
    }
    prev_end = l->areas[i].offset + l->areas[i].size;
  }
  if (best == l->areas.size()) best_off = prev_end;
  l->areas.insert(l->areas.begin() + static_cast<std::ptrdiff_t>(best), rg_spill_area{best_off, size, slot, w, false});
  return best_off;
}

void rg_spill_area_free(rg_spill_list* l, size_t k) {
  l->areas.erase(l->areas.begin() + static_cast<std::ptrdiff_t>(k));
}

namespace {

bool real(int r) { return r >= 1 && r <= RD_LAST_REAL; }

void add_used(int r) {
  if (r >= 1 && r <= RD_VD) rs_or(&rg_used_regs, &rg_used_regs, &rg_member_sets[r]);
}

unsigned home_state(const workreg* w) { return (w->wr_flags & WR_HOME_MASK) >> 1; }
void set_home_state(workreg* w, unsigned st) {
  w->wr_flags = static_cast<uint16_t>((w->wr_flags & ~WR_HOME_MASK) | ((st & 3) << 1));
}

// A piece of the value's range starts at n.
bool range_starts(snode* n, unsigned i) {
  const sn_slot* r = sn_rec(n, i);
  if (!r) return false;
  if (r->ss_flags & SS_WRITE) return true;
  const sn_slot* p = n->sn_pred ? sn_rec(n->sn_pred, i) : nullptr;
  if (!p) return true;
  return sn_is_label(n) && !ss_scratch(p) && p->ss_wreg != r->ss_wreg;
}

// The record's value has no register at the end of n though it lives on.
bool lives_on(const sn_slot* r) { return r->ss_uses != 0 || !ss_touched(r); }

struct transfer {
  int from, to, after;
  unsigned slot;
};

void rg_move_list_add(std::vector<transfer>& list, unsigned i, snode* n) {
  const sn_slot* r = sn_rec(n, i);
  const sn_slot* p = n->sn_pred ? sn_rec(n->sn_pred, i) : nullptr;
  if (!r) return;
  const int F = p ? p->ss_reg_out : 0, T = r->ss_reg_in;
  const int A = ss_touched(r) && r->ss_uses == 0 ? 0 : r->ss_reg_out;
  if (F == T && (F == A || A == 0)) return;
  auto overlap = [](int a, int b) { return a > 0 && b > 0 && rs_intersects(&rg_member_sets[a], &rg_member_sets[b]); };
  size_t at = list.size();
  if (real(F))
    for (size_t k = 0; k < list.size(); ++k)
      if (overlap(list[k].to, F) || overlap(list[k].after, F)) {
        at = k;
        break;
      }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), transfer{F, T, A, i});
  // Transfers that read what the new one writes go before it.
  size_t front = at;
  for (size_t k = at + 1; k < list.size(); ++k) {
    transfer t = list[k];
    if (real(t.from) && (overlap(t.from, T) || overlap(t.from, A))) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(front), t);
    }
  }
}

// ---- home lending

unsigned operand(const snode* n, int k) { return k == 1 ? n->sn_op1 : k == 2 ? n->sn_op2 : k == 3 ? n->sn_op3 : 0; }

bool frame_home(int r) { return r == RD_DS || r == RD_SS; }

// A variable's own home (state 1) is lent only to a value of the same
// variable: any other value stored there would overwrite the variable.
bool may_take(const workreg* w, const workreg* wj) {
  const unsigned sj = home_state(wj);
  return sj == 3 || (sj == 1 && rg_same_storage(w, wj) >= 2);
}

// The node where the value of slot i (w) dies names w as the operand of
// its own result code, and that result is slot j: the value flows back
// into j's slot there.
bool dies_into(snode* n, unsigned i, const workreg* w, unsigned j) {
  for (snode* x = n->sn_succ; x; x = x->sn_succ) {
    const sn_slot* r = sn_rec(x, i);
    if (!r || r->ss_wreg != w) return false;
    if (!ss_touched(r) || r->ss_uses != 0) continue;
    const rd_row* row = rd_row_of(x);
    if (!row || row->rd_res < RC_OP1 || row->rd_res > RC_OP3) return false;
    return operand(x, static_cast<int>(row->rd_res - RC_OP1) + 1) == i && x->sn_res == j;
  }
  return false;
}

// The operand of n that lends its home to the value that starts at n in
// slot i (w), or 0.
unsigned home_lender(snode* n, unsigned i, workreg* w) {
  const sn_slot* r = sn_rec(n, i);
  const unsigned st = home_state(w);
  // The result shares its home with the operand its row writes it over
  // (unless it has a home of its own, a variable's).
  const rd_row* row = rd_row_of(n);
  if (row && st != 1 && i == n->sn_res && ss_writes(r) && row->rd_res >= RC_OP1 && row->rd_res <= RC_OP3) {
    const int k = static_cast<int>(row->rd_res - RC_OP1) + 1;
    unsigned j = operand(n, k);
    if (k <= 2) {
      const unsigned other = operand(n, 3 - k);
      const sn_slot* ro = other ? sn_rec(n, other) : nullptr;
      if (ro && ro->ss_wreg && rg_same_storage(ro->ss_wreg, w)) j = other;
    }
    const sn_slot* rj = j && j != i ? sn_rec(n, j) : nullptr;
    workreg* wj = rj ? rj->ss_wreg.get() : nullptr;
    if (wj && wj != w && may_take(w, wj)) {
      if (frame_home(rj->ss_reg_in) && r->ss_reg_out == rj->ss_reg_in && rj->ss_uses == 0) return j;
      if (st == 2 && home_state(wj) == 3 && w->wr_reads == 2 && dies_into(n, i, w, j)) return j;
    }
  }
  if (st != 2 && st != 3) return 0;
  // An operand of the same storage that dies here, when the value of i
  // holds that storage up to where it flows back into the operand's slot.
  for (int k = 1; k <= 3; ++k) {
    const unsigned j = operand(n, k);
    const sn_slot* rj = j && j != i ? sn_rec(n, j) : nullptr;
    workreg* wj = rj ? rj->ss_wreg.get() : nullptr;
    if (!wj || wj == w || rj->ss_uses != 0 || !rg_same_storage(wj, w)) continue;
    const unsigned sj = home_state(wj);
    if (sj != 2 && sj != 3) continue;
    if (sj != 3) return 0;
    for (snode* x = n->sn_succ; x; x = x->sn_succ) {
      const sn_slot* ri = sn_rec(x, i);
      const sn_slot* rjx = sn_rec(x, j);
      if (ri && rjx && rjx->ss_wreg && rg_same_storage(rjx->ss_wreg, w))
        return ss_writes(rjx) && ri->ss_uses == 0 && ri->ss_wreg && rg_same_storage(ri->ss_wreg, w) ? j : 0;
      if (!ri || !ri->ss_wreg || !rg_same_storage(ri->ss_wreg, w)) return 0;
    }
    return 0;
  }
  return 0;
}

}  // namespace

snode* rg_insert_xchg(snode* a, unsigned i) {
  snode* n = sn_insert_after(a);
  sn_grow(n, i);
  n->sn_opr = OPR_REG_XCHG;
  n->sn_op1 = static_cast<uint16_t>(i);
  n->sn_res = static_cast<uint16_t>(i);  // read and given on in another register
  if (!sn_rec(n, i)) {
    sn_make(n, i);
    if (const sn_slot* ra = sn_rec(a, i)) {
      wreg_assign(&sn_rec(n, i)->ss_wreg, ra->ss_wreg);
      sn_rec(n, i)->ss_uses = ra->ss_uses ? ra->ss_uses : 1;
    }
  }
  sn_slot* r = sn_rec(n, i);
  {
    sn_local_change only(n);
    r->ss_flags |= SS_READ;
    if (r->ss_wreg) r->ss_wreg->wr_reads++;
    const sn_slot* rs = n->sn_succ ? sn_rec(n->sn_succ, i) : nullptr;
    if (rs && (rs->ss_flags & SS_CHANGES)) r->ss_flags |= SS_CHOOSE | SS_CHANGES;
    else r->ss_flags &= static_cast<uint16_t>(~(SS_CHOOSE | SS_CHANGES));
    r->ss_reg_in = r->ss_reg_out = rs ? rs->ss_reg_in : 0;
    if (rs && (rs->ss_flags & SS_PENDING_MOVE)) rg_flag_move(r);
  }
  for (snode* x = a; x; x = x->sn_pred) {
    sn_slot* rx = sn_rec(x, i);
    if (!rx) break;
    rx->ss_xchg++;
    if (rx->ss_flags & SS_WRITE) break;
  }
  n->sn_variant = static_cast<uint8_t>(rg_node_variant(n));
  n->sn_row = static_cast<uint8_t>(rg_match_row(n, 0));
  return n;
}

int rg_free_reg_at(unsigned i, snode* n, regset* avoid, int mode) {
  const sn_slot* r = sn_rec(n, i);
  const workreg* w = r ? r->ss_wreg.get() : nullptr;
  const int32_t bits = w ? w->wr_bits : 32;
  if (bits > 64) return 0;
  regset cand = *rg_size_set(bits, 0);
  rs_andnot(&cand, &cand, &rg_pseudo_regs);
  rg_narrow_candidates(w, &cand);
  regset pref{};
  rg_near_regs(i, n, &pref);
  rg_range_conflicts(i, nullptr, 0, -1, n, mode, avoid, &cand);
  return rg_pick_reg(avoid, &cand, &pref);
}

void rg_give_homes() {
  for (snode* n = rg_first; n; n = n->sn_succ) {
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
      sn_slot* r = sn_rec(n, i);
      if (!r || ((r->ss_flags & SS_WRITE) && r->ss_uses == 0 && ss_touched(r))) continue;
      if (ss_scratch(r)) continue;
      bool done = false;
      if (!r->ss_reg_out && lives_on(r) && n->sn_succ) {
        const sn_slot* rs = sn_rec(n->sn_succ, i);
        const sn_slot* rp = n->sn_pred ? sn_rec(n->sn_pred, i) : nullptr;
        // A value that the node reads and whose register its row alters
        // cannot leave the node in the register it entered in, and a
        // placement from the node itself stops there.  Where the next node
        // is an exchange node without an entry register for the value (one
        // that brings it back into its register for a later read), that
        // node has nothing to take the value from until the node leaves it
        // somewhere: the home is placed from the exchange node, backwards
        // into the node's exit (the later read took what the row had left
        // in the register).  A constant is made again where it is read
        // next, and needs no home.
        const bool refill = r->ss_reg_in && rs && !rs->ss_reg_in && !(r->ss_flags & SS_WRITE) &&
                            (r->ss_flags & SS_ALTERED) && n->sn_succ->sn_opr == OPR_REG_XCHG &&
                            rg_memory_pseudo_reg(nullptr, i, n) != RD_IMM_V;
        if (refill) {
          snode* x = n->sn_succ;
          regset avoid{};
          int reg = rg_free_reg_at(i, x, &avoid, 3);
          if (!reg) {
            const int f = rg_frame_pseudo(i, x);
            reg = (f == RD_PD || f == RD_PD2) ? f : rg_memory_pseudo_reg(nullptr, i, x);
          }
          rg_place(i, x, 3, reg);
          done = true;
        } else if (r->ss_reg_in && rs && rs->ss_reg_in && !(r->ss_flags & SS_WRITE) && (r->ss_flags & SS_ALTERED)) {
          snode* x = rg_insert_xchg(n, i);
          if (sn_slot* rx = sn_rec(x, i)) rx->ss_reg_in = rx->ss_reg_out = 0;
          done = true;
        } else if (n->sn_opr == OPR_REG_XCHG && r->ss_wreg && !(r->ss_wreg->wr_flags & WR_COPY) &&
                   !r->ss_reg_in && rp && rp->ss_reg_out > RD_LAST_REAL) {
          rg_place(i, n, 3, rp->ss_reg_out);
          done = true;
        } else {
          const int mode = r->ss_reg_in ? 5 : 3;
          int reg = 0;
          if (r->ss_reg_in < RD_PSEUDO) {
            regset avoid{};
            reg = rg_free_reg_at(i, n, &avoid, mode);
          }
          if (!reg) {
            const int f = rg_frame_pseudo(i, n);
            reg = (f == RD_PD || f == RD_PD2) ? f : rg_memory_pseudo_reg(nullptr, i, n);
          }
          rg_place(i, n, mode, reg);
        }
      }
      if (done) continue;
      if (!r->ss_reg_in && !(r->ss_flags & SS_WRITE) && ss_touched(r)) {
        if (n->sn_opr == OPR_REG_XCHG) {
          rg_phase(n, 5, 1);
        } else {
          er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "sn_opr == OPR_REG_XCHG", __LINE__, "back/ra_homes.cpp");
          return;
        }
      }
    }
  }
}

void rg_break_move_cycles() {
  for (snode* n = rg_first; n; n = n->sn_succ) {
    if (!n->sn_pred) continue;
    std::vector<transfer> list;
    // The operands go first; `seen` holds those added (at most four), so
    // that the walk over every value below skips them.
    std::vector<unsigned> seen;
    auto add = [&](unsigned i) {
      if (std::find(seen.begin(), seen.end(), i) != seen.end()) return;
      seen.push_back(i);
      rg_move_list_add(list, i, n);
    };
    const bool all = (n->sn_flags & SN_ALL_SLOTS) != 0;
    if (all) {
      for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i))
        if (ss_touched(sn_rec(n, i)) && !(sn_rec(n, i)->ss_flags & SS_WRITE)) rg_move_list_add(list, i, n);
    } else if (n->sn_op1) {
      add(n->sn_op1);
      if (n->sn_op2 && n->sn_op2 != n->sn_op1) {
        add(n->sn_op2);
        if (n->sn_op3) add(n->sn_op3);
      }
      const sn_slot* rr = sn_rec(n, n->sn_res);
      if (n->sn_res && rr && !(rr->ss_flags & SS_WRITE)) add(n->sn_res);
    }
    // The emission moves at the node every value that enters it in another
    // register than the one it left the node before in, whether the node
    // reads it or not (a value kept across a call moves to a saved register
    // there while the arguments move to theirs): those transfers overlap
    // the node's own as much.
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
      const sn_slot* r = sn_rec(n, i);
      if (!r || (r->ss_flags & SS_WRITE) || (all && ss_touched(r))) continue;
      if (std::find(seen.begin(), seen.end(), i) == seen.end()) rg_move_list_add(list, i, n);
    }
    for (size_t t = 0; t < list.size(); ++t)
      for (size_t e = 0; e < t; ++e) {
        const int src = list[t].from;
        if (!real(src)) continue;
        const bool hit = (list[e].to > 0 && rs_intersects(&rg_member_sets[src], &rg_member_sets[list[e].to])) ||
                         (list[e].after > 0 && rs_intersects(&rg_member_sets[src], &rg_member_sets[list[e].after]));
        if (!hit) continue;
        const unsigned slot = list[t].after < 52 ? list[e].slot : list[t].slot;
        snode* x = rg_insert_xchg(n->sn_pred, slot);
        sn_slot* rx = sn_rec(x, slot);
        const int mem = rg_memory_pseudo_reg(nullptr, slot, n);
        if (rx) {
          rx->ss_reg_in = rx->ss_reg_out = static_cast<uint8_t>(mem);
          rg_flag_move(rx);
        }
        rg_flag_move(sn_rec(n, slot));
        x->sn_flags &= static_cast<uint16_t>(~SN_SETTLED);
        n->sn_flags &= static_cast<uint16_t>(~SN_SETTLED);
        list[t].from = mem;  // routed through memory now
      }
  }
}

namespace {
// The registers that node n's code uses.
void note_used_regs(snode* n) {
  for (int pos = 1; pos <= 4; ++pos) add_used(rg_chosen(n, pos));
  if (n->sn_opr == tCALL) {
    const int k = rg_call_protocol(n);
    add_used(0);
    rs_or(&rg_used_regs, &rg_used_regs, &rg_call_clobbers_set[k < 0 || k >= RG_MAX_PROTOCOL ? 0 : k]);
  }
  if (n->sn_opr == OPR_ENTRY) return;
  for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
    const sn_slot* r = sn_rec(n, i);
    if (!ss_touched(r)) continue;
    const sn_slot* p = n->sn_pred ? sn_rec(n->sn_pred, i) : nullptr;
    const int before = p ? p->ss_reg_out : 0;
    if (ss_scratch(r)) add_used(r->ss_reg_out ? r->ss_reg_out : r->ss_reg_in);
    else if (r->ss_flags & SS_WRITE) {
      const sn_slot* o = n->sn_op1 ? sn_rec(n, n->sn_op1) : nullptr;
      if (!(n->sn_opr == tASSIGN && o && o->ss_reg_in == r->ss_reg_out)) add_used(r->ss_reg_out);
    } else {
      if (r->ss_reg_in != before) add_used(r->ss_reg_in);
      if (r->ss_uses && r->ss_reg_out != before) add_used(r->ss_reg_out);
    }
  }
}

// The runs in memory of each value whose range starts at n, from n on:
// the records from the first node where the value is in memory on are
// marked to keep it there, and each record of a value without a home of
// its own counts the nodes to the end of its stretch of equal marks.
void mark_memory_runs(snode* n, int home) {
  for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
    sn_slot* r = sn_rec(n, i);
    if (!r || ss_scratch(r) || !r->ss_wreg || (r->ss_flags & SS_VISITED) || !range_starts(n, i)) continue;
    workreg* w = r->ss_wreg;
    if (home_state(w) != 0) continue;
    bool in_memory = false, any = false, variable = false;
    snode* stop = n;
    sn_read_ahead ahead(i, false);
    for (snode* x = n; x; x = x->sn_succ) {
      ahead.at(x);
      sn_slot* rx = sn_rec(x, i);
      if (!rx) break;
      const int same = rg_same_storage(w, rx->ss_wreg);
      if (!same || ((w->wr_flags ^ rx->ss_wreg->wr_flags) & WR_COPY)) break;
      if (same > 1 && w->wr_node && w->wr_node->tree &&
          (w->wr_node->tree->t_op == tNAME || w->wr_node->tree->t_op == tVARDEST))
        variable = true;
      if (rx->ss_reg_in == home || rx->ss_reg_out == home) in_memory = true;
      if (in_memory) rx->ss_flags |= SS_KEEP;
      else rx->ss_flags &= static_cast<uint16_t>(~SS_KEEP);
      rx->ss_flags |= SS_VISITED;
      any |= in_memory;
      stop = x;
      if (rx->ss_flags & SS_LAST) break;
      if (!x->sn_succ) break;
    }
    if (any) {
      const SYMENT* sym = variable ? w->wr_node->tree->t_value.sym : nullptr;
      if (sym) {
        auto* s = const_cast<SYMENT*>(sym);
        if (!(s->se_flags & SF_MEMORY)) {
          s->se_locoff = static_cast<uint32_t>(frame_alloc_local(dc_sizeof_checked(s)));
          s->se_locreg = static_cast<uint32_t>(home);
          s->se_flags |= SF_MEMORY;
        }
        w->wr_frame = static_cast<int32_t>(s->se_locoff);
        set_home_state(w, 1);
      } else {
        set_home_state(w, 2);
      }
    }
    if (home_state(w) != 1) {
      // Run numbers: nodes to the end of each stretch of equal memory bits.
      int run = 0;
      int prev = -1;
      sn_read_ahead back(i, true);
      for (snode* x = stop;; x = x->sn_pred) {
        back.at(x);
        sn_slot* rx = sn_rec(x, i);
        if (!rx) break;
        const int bit = (rx->ss_flags & SS_KEEP) ? 1 : 0;
        run = bit == prev ? run + 1 : 0;
        prev = bit;
        rx->ss_xchg = static_cast<uint16_t>(run);
        if (x == n) break;
      }
    }
  }
}
}  // namespace

void rg_final_rewrite() {
  const int home = rg_home_reg();
  rs_clear(&rg_used_regs);
  // A work register can hold several pieces of range (a variable spilled in
  // two loops); only the first piece is marked by mark_memory_runs.  Its
  // spill area must outlive the end of that piece when a later piece comes
  // back to memory, or another value takes the area in between: each work
  // register's last node in memory, by list position, bounds when its area
  // may be freed.
  std::unordered_map<const workreg*, uint32_t> last_in_memory;
  // The used registers, the runs of each value in memory, and the last node
  // each value is in memory at, in one walk over the list: the runs marked
  // from a node reach no node before it, so a node passed has its marks for
  // good.  A function of thousands of statements holds its records in more
  // memory than the caches do, and every walk over them reads it all again.
  uint32_t seq = 0;
  for (snode* n = rg_first; n; n = n->sn_succ, ++seq) {
    note_used_regs(n);
    mark_memory_runs(n, home);
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
      sn_slot* r = sn_rec(n, i);
      if (!r) continue;
      r->ss_flags &= static_cast<uint16_t>(~SS_VISITED);
      if (r->ss_wreg && !ss_scratch(r) &&
          ((r->ss_flags & SS_KEEP) || r->ss_reg_in == home || r->ss_reg_out == home))
        last_in_memory[r->ss_wreg] = seq;
    }
  }

  // Spill slots.
  const int32_t base = frame_locals_size();
  const int32_t align = tif_stack_align > 0 ? tif_stack_align : 4;
  rg_spill_list* list = rg_spill_list_new();
  int32_t largest_end = 0;
  seq = 0;
  for (snode* n = rg_first; n; n = n->sn_succ, ++seq) {
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
      sn_slot* r = sn_rec(n, i);
      if (!r || ss_scratch(r) || !r->ss_wreg || !range_starts(n, i)) continue;
      workreg* w = r->ss_wreg;
      const unsigned j = home_lender(n, i, w);
      if (j) {
        // The operand passes its home on; its spill area goes with it.
        const workreg* wj = sn_rec(n, j)->ss_wreg;
        w->wr_frame = wj->wr_frame;
        w->wr_offset = wj->wr_offset;
        set_home_state(w, home_state(wj));
        for (rg_spill_area& a : list->areas)
          if (a.wreg == wj) {
            a.slot = i;
            a.wreg = w;
            a.lent = true;
          }
      }
      const unsigned st = home_state(w);
      if (st == 2) {
        TNODE* leaf = nullptr;
        const workreg* at = w;
        const int cls = rg_memory_base(w, &at, &leaf);
        const SYMENT* sym = leaf && (leaf->t_op == tNAME || leaf->t_op == tVARDEST) ? leaf->t_value.sym : nullptr;
        // The home is the element or member the value was loaded from; not
        // for a bit-field's value, a whole word in its register that a move
        // into the frame stores as such: stored over the field's unit it
        // would overwrite the fields beside it.  It takes a spill slot.
        if (cls == 1 && sym && !(w->wr_flags & WR_COPY) && !w->wr_bitwidth) {
          w->wr_frame = static_cast<int32_t>(sym->se_locoff);
          w->wr_offset = at->wr_offset;
          set_home_state(w, 1);
        } else {
          const int32_t bytes = (w->wr_bits + 7) / 8;
          const int32_t size = (bytes + align - 1) / align * align;
          const int32_t taken = size > 0 ? size : align;
          const int32_t off = rg_spill_take(list, taken, i, w);
          w->wr_frame = off + base + (bh_stack_down() ? taken - 1 : 0);
          if (off + taken > largest_end) largest_end = off + taken;
          set_home_state(w, 3);
        }
      }
      // The marks of the pass are cleared up to the value's next write,
      // where a range starts that this loop clears from when it gets there
      // (one variable's writes share a work register that lives to its last
      // use: walking on to that use from every write costs the square).
      for (snode* x = n; x; x = x->sn_succ) {
        sn_slot* rx = sn_rec(x, i);
        if (!rx || rx->ss_wreg != w || (x != n && (rx->ss_flags & SS_WRITE))) break;
        if (!(rx->ss_flags & SS_WRITE)) rx->ss_flags &= static_cast<uint16_t>(~(SS_CHOOSE | SS_CHANGES | SS_VISITED));
        if (rx->ss_flags & SS_LAST) break;
      }
    }
    // Areas whose value leaves memory after n, for the last time, are free again.
    for (size_t k = 0; k < list->areas.size();) {
      const rg_spill_area& a = list->areas[k];
      const sn_slot* r = sn_rec(n, a.slot);
      const auto at = last_in_memory.find(a.wreg);
      const bool known = at != last_in_memory.end();
      const bool run_ends = r && r->ss_wreg == a.wreg && (r->ss_flags & SS_KEEP) && r->ss_xchg == 0;
      if (!a.lent && ((run_ends && (!known || seq >= at->second)) || (known && seq > at->second))) {
        rg_spill_area_free(list, k);
        continue;
      }
      ++k;
    }
  }
  rg_spill_list_free(list);
  // The spill areas join the frame's local area, above the locals.
  if (largest_end) frame_alloc_local(largest_end);
  for (snode* n = rg_first; n; n = n->sn_succ)
    n->sn_flags &= static_cast<uint16_t>(~(SN_SETTLED | SN_ALLOC_COPY | SN_ROW_COND | SN_DELETING | SN_SCANNED));
}

int rg_saved_reg_root(int r, regset* visited, regset* cand) {
  if (!rs_test(visited, r)) {
    rs_set(visited, r);
    int answer = r;
    for (int k = 0; k < RG_MAX_PARENT; ++k) {
      const int p = rg_reg_parent(r, k);
      if (!p) continue;
      for (int m = RD_VD; m >= 1; --m)
        if (m != p && rs_test(&rg_member_sets[p], m) && rs_test(cand, m) && !rs_test(visited, m))
          rg_saved_reg_root(m, visited, cand);
      bool all = true;
      for (int m = 1; m <= RD_VD; ++m)
        if (m != p && rs_test(&rg_member_sets[p], m) && !rs_test(cand, m)) all = false;
      if (all) {
        rs_set(cand, p);
        answer = rg_saved_reg_root(p, visited, cand);
      }
    }
    return answer;
  }
  int answer = r;
  for (bool climbed = true; climbed;) {
    climbed = false;
    for (int k = 0; k < RG_MAX_PARENT; ++k) {
      const int p = rg_reg_parent(answer, k);
      if (p && rs_test(cand, p)) {
        answer = p;
        climbed = true;
        break;
      }
    }
  }
  return answer;
}

void rg_saved_regs() {
  const int k = rg_function_protocol();
  regset cand = rg_used_regs;
  rs_andnot(&cand, &cand, &rg_pseudo_regs);
  rs_andnot(&cand, &cand, &rg_call_clobbers_set[k < 0 || k >= RG_MAX_PROTOCOL ? 0 : k]);
  rs_clear(&rg_used_regs);
  regset visited{};
  for (;;) {
    int r = rg_pick_reg(&rg_used_regs, &cand, nullptr);
    if (!r) break;
    r = rg_saved_reg_root(r, &visited, &cand);
    rs_andnot(&cand, &cand, &rg_member_sets[r]);
    rs_set(&rg_used_regs, r);
  }
}
