// Group allocation: one register for one to three operand slots of a node,
// free for each member's value over the stretch the decision covers, and
// carried along that stretch.
#include <initializer_list>

#include "er.h"
#include "ra_walk.h"
#include "rgutil.h"
#include "tree.h"

namespace {

bool is_copy(const snode* n) { return n->sn_opr == tASSIGN || n->sn_opr == tCONV; }

void add_real(regset* p, int r) {
  if (r >= 1 && r <= RD_LAST_REAL) rs_set(p, r);
}

bool may_live_home(const snode*, const sn_slot* r, int count) {
  return count == 1 && r && !ss_scratch(r) && r->ss_wreg && (r->ss_wreg->wr_flags & WR_COPY) && r->ss_uses != 0;
}

// The register an operand of n may not take because n's row alters it for
// the result (0 none): the whole register of the row's result class whose
// part the result's register is (the extended register of a division,
// quotient in one half and remainder in the other, the division's steps
// writing both while they read the divisor), else the result's register.
int altered_by_result(const snode* n) {
  const sn_slot* rr = n->sn_res ? sn_rec(n, n->sn_res) : nullptr;
  if (!rr || !(rr->ss_flags & SS_WRITE) || !(rr->ss_flags & SS_ALTERED) || !rr->ss_reg_out) return 0;
  const int out = rr->ss_reg_out;
  const rd_row* row = rd_row_of(n);
  const int k = row ? static_cast<int>(rd_part_res(row)) : 0;
  if (k < 1) return out;
  const regset* set = rg_code_set(row->rd_res);
  for (int R = 1; R <= RD_LAST_REAL; ++R)
    if (rs_test(set, R) && rg_reg_part(R, k) == out) return R;
  return out;
}

// The registers of A whose part k can hold a value of the size.
regset parts_fitting(const regset* A, int k, int32_t bits, int uns) {
  regset out{};
  const regset* ss = rg_size_set(bits, uns);
  for (int R = 1; R <= RD_VD; ++R) {
    if (!rs_test(A, R) || rs_test(&rg_stack_regs, R)) continue;
    int p = rg_reg_part(R, k);
    if (p && (rs_test(ss, p) || bits > 64)) rs_set(&out, R);
  }
  return out;
}

}  // namespace

void rg_range_conflicts(unsigned s, const rg_member* group, int count, int written, snode* n, int mode,
                        regset* avoid, regset* allowed, bool* full_behind, bool* plain_ahead) {
  if (!sn_rec(n, s)) return;
  regset left{};
  rs_andnot(&left, allowed, avoid);
  if (rs_empty(&left)) return;
  rg_walk_ctx c{};
  c.place = false;
  c.avoid = avoid;
  c.allowed = allowed;
  // Every allowed register already meets the avoid set: the choice finds
  // none whatever this stretch adds.
  if (rg_scan_full(&c)) return;
  c.group = group;
  c.count = count;
  c.written = written;
  c.part = 0;
  for (int k = 0; k < count; ++k)
    if (group && group[k].slot == s) c.part = group[k].part;
  rg_walk(s, n, mode, &c);
  if (full_behind) *full_behind = c.full_behind;
  if (plain_ahead) *plain_ahead = !c.touched_ahead;
  if (c.to_memory) {
    for (int r = 1; r <= RD_VD; ++r)
      if (r < RD_DS || r > RD_IMM_S) rs_set(avoid, r);
  }
}

void rg_place(unsigned s, snode* n, int mode, int r) {
  rg_walk_ctx c{};
  c.place = true;
  c.reg = r;
  rg_walk(s, n, mode, &c);
}

void rg_near_regs(unsigned s, snode* n, regset* pref) {
  const sn_slot* rn = sn_rec(n, s);
  if (!rn) return;
  if (!rn->ss_reg_in) {
    int labels = 0;
    for (snode* x = n->sn_pred; x && labels < 8; x = x->sn_pred) {
      const sn_slot* r = sn_rec(x, s);
      if (!r || x == n) break;
      if (sn_is_label(x)) ++labels;
      if (is_copy(x) && x->sn_op1 == s) add_real(pref, sn_rec(x, x->sn_res) ? sn_rec(x, x->sn_res)->ss_reg_out : 0);
      if (is_copy(x) && x->sn_res == s && x->sn_op1)
        add_real(pref, sn_rec(x, x->sn_op1) ? sn_rec(x, x->sn_op1)->ss_reg_in : 0);
      if (r->ss_reg_out || r->ss_reg_in) {
        add_real(pref, r->ss_reg_out ? r->ss_reg_out : r->ss_reg_in);
        break;
      }
      if (r->ss_flags & SS_WRITE) break;
    }
  }
  if (!rn->ss_reg_out) {
    int jumps = 0;
    for (snode* x = n->sn_succ; x && jumps < 8; x = x->sn_succ) {
      const sn_slot* r = sn_rec(x, s);
      if (!r || (r->ss_flags & SS_WRITE) || x->sn_opr == OPR_SWITCH) break;
      if (x->sn_opr == OPR_JUMP) ++jumps;
      if (is_copy(x) && x->sn_op1 == s) add_real(pref, sn_rec(x, x->sn_res) ? sn_rec(x, x->sn_res)->ss_reg_out : 0);
      if (r->ss_reg_in || r->ss_reg_out) {
        add_real(pref, r->ss_reg_in ? r->ss_reg_in : r->ss_reg_out);
        break;
      }
      if (ss_touched(r) && r->ss_uses == 0) break;
    }
  }
}

void rg_operand_overlap(snode* n, unsigned o, regset* allowed, regset* avoid) {
  sn_slot* r = o ? sn_rec(n, o) : nullptr;
  if (!r) return;
  if (r->ss_flags & SS_CHOOSE) {
    r->ss_reg_in = 0;
    return;
  }
  const int e = r->ss_reg_in;
  if (e < 1 || e > RD_LAST_REAL) return;
  for (int R = 1; R <= RD_VD; ++R)
    if (rs_test(allowed, R) && rs_test(&rg_member_sets[R], e)) rs_reset(allowed, R);
  rs_or(avoid, avoid, &rg_member_sets[e]);
}

namespace {
// Whether every register of `allowed` meets the set `held` (no allowed
// register is free of it), as a conflict scan finds itself full.
bool none_free(uint64_t held, const regset* allowed) {
  regset h;
  rs_put(&h, held);
  for (int r = 1; r <= RD_VD; ++r)
    if (rs_test(allowed, r) && !rs_intersects(&rg_member_sets[r], &h)) return false;
  return true;
}

// The conflict scans of one attempt of a group choice, by what decides
// their result: the member's slot, the mode, and the avoid and allowed sets
// they start from (the node and the group are the choice's own).  A scan
// adds to the avoid set alone.
class ScanMemo {
 public:
  void scan(unsigned s, const rg_member* group, int count, int written, snode* n, int mode, regset* avoid,
            regset* allowed) {
    const uint64_t from = rs_word(avoid), within = rs_word(allowed);
    // A value read for the last time at n has one stretch in modes 2 and
    // 3 (mode 3 goes on forwards from n only while the value lives past
    // it), and mode 2 only adds to what it finds: a mode-3 scan that left
    // no allowed register free answers the mode-2 scan too.
    const sn_slot* rn = sn_rec(n, s);
    const bool last_read = rn && ss_touched(rn) && !(rn->ss_flags & SS_WRITE) && rn->ss_uses == 0;
    // Mode 2 walks the stretch behind n as mode 3 does, and answers it in
    // the same order: a mode-3 scan that was full before it turned forwards
    // answers the mode-2 scan as well (a value read in every statement of a
    // long function took two walks back to its definition at each read).
    // At a node that writes the value, modes 0 and 3 have no stretch behind
    // it, and forwards they step alike (the links they follow are entered in
    // mode 3 by both) until their own level meets a node that touches the
    // value, where mode 0 stops: a mode-3 scan that left no allowed register
    // free before its own level met such a node answers the mode-0 scan too
    // (a value written in an if-statement that lives over a long function
    // took two walks over all of it at each such write).
    const bool writes = rn && (rn->ss_flags & SS_WRITE);
    for (int k = 0; k < used_; ++k) {
      const Entry& e = done_[k];
      if (e.slot != s || e.avoid != from || e.allowed != within) continue;
      if (e.mode == mode ||
          (mode == 2 && e.mode == 3 && (e.full_behind || (last_read && none_free(e.result, allowed)))) ||
          (mode == 0 && e.mode == 3 && writes && e.plain_ahead && none_free(e.result, allowed))) {
        rs_put(avoid, e.result);
        return;
      }
    }
    bool full_behind = false, plain_ahead = false;
    rg_range_conflicts(s, group, count, written, n, mode, avoid, allowed, &full_behind, &plain_ahead);
    if (used_ < kEntries) done_[used_++] = {s, mode, from, within, rs_word(avoid), full_behind, plain_ahead};
  }

 private:
  struct Entry {
    unsigned slot;
    int mode;
    uint64_t avoid;
    uint64_t allowed;
    uint64_t result;
    bool full_behind;
    bool plain_ahead;
  };
  // Five levels of up to three members; a scan beyond the table is made.
  static constexpr int kEntries = 15;
  Entry done_[kEntries];
  int used_ = 0;
};

// A register of `allowed` that no other value of node n holds when the node
// ends (a value read for the last time there has left its register), nor
// any scratch register of the node; the highest such, as the picker takes.
int dead_result_reg(const snode* n, unsigned s, const regset* allowed) {
  for (int R = RD_LAST_REAL; R >= 1; --R) {
    if (!rs_test(allowed, R)) continue;
    bool held = false;
    for (unsigned i = 1; i < n->sn_max && !held; ++i) {
      const sn_slot* o = sn_rec(n, i);
      if (!o || i == s) continue;
      const bool ends = ss_touched(o) && !(o->ss_flags & SS_WRITE) && o->ss_uses == 0 && !ss_scratch(o);
      for (int x : {static_cast<int>(o->ss_reg_out), ends ? 0 : static_cast<int>(o->ss_reg_in)})
        if (x >= 1 && x <= RD_LAST_REAL && !ends && rs_intersects(&rg_member_sets[x], &rg_member_sets[R])) held = true;
    }
    if (!held) return R;
  }
  return 0;
}
// Marks the members at n: a written member's value is changed there (with an
// exchange node in front where it may live in its home), the others are to
// be chosen.  Answers the index of the written member (-1 none) and counts
// the members of a negative part.
int mark_members(snode* n, const regset* A, int N, const rg_member* m, int* negative) {
  int written = -1;
  for (int k = 0; k < N; ++k) {
    if (m[k].part < 0) ++*negative;
    sn_slot* r = sn_rec(n, m[k].slot);
    if (!r) continue;
    if (r->ss_flags & SS_WRITE) {
      if (may_live_home(n, r, N)) {
        regset copy = *A;
        rg_memory_pseudo_reg(&copy, m[k].slot, n);
        const sn_slot* pr = n->sn_pred ? sn_rec(n->sn_pred, m[k].slot) : nullptr;
        if ((rs_test(&copy, RD_MEM) || rs_test(&copy, RD_IMM_V)) &&
            !(n->sn_pred && n->sn_pred->sn_opr == OPR_REG_XCHG && ss_touched(pr)))
          rg_insert_xchg(n, m[k].slot);
      }
      rg_mark_changed(m[k].slot, n);
      written = k;
    } else {
      r->ss_flags |= SS_CHOOSE;
    }
  }
  return written;
}

// The allowed set: A narrowed to the sizes of the first member, to the
// memory pseudo registers of each member, and to the outgoing area only
// for a value on its straight way to a call.  False where nothing is left.
bool allowed_set(snode* n, const regset* A, int N, const rg_member* m, bool all_negative, regset* out) {
  regset Ap = *A;
  for (int k = 0; k < N; ++k) {
    const sn_slot* r = sn_rec(n, m[k].slot);
    const workreg* w = r ? r->ss_wreg.get() : nullptr;
    const int32_t size = w ? w->wr_bits : 0;
    const int uns = !w || !(w->wr_flags & WR_SIGNED);
    if (k == 0) {
      if (size == 0) {
        regset u{};
        for (int j = 0; j < RG_SIZE_CLASSES; ++j) rs_or(&u, &u, &rg_size_first[j][uns]);
        rs_and(&Ap, &Ap, &u);
      } else if (m[k].part < 1) {
        rs_and(&Ap, &Ap, rg_size_set(size, uns));
      } else {
        Ap = parts_fitting(&Ap, m[k].part, size, uns);
      }
    }
    rg_memory_pseudo_reg(&Ap, m[k].slot, n);
    if (rs_test(&Ap, RD_PD) || rs_test(&Ap, RD_PD2)) {
      snode* callee = nullptr;
      for (snode* x = n; x; x = x->sn_succ) {
        const sn_slot* rx = sn_rec(x, m[k].slot);
        if (!rx) break;
        // Only a straight way to the call keeps the value for it alone: past
        // a jump, branch, switch or label another way may read it, and no
        // row reads a value back from the outgoing area.
        if (x != n && (sn_is_jump(x) || sn_is_label(x) || x->sn_opr == OPR_SWITCH)) break;
        if (ss_touched(rx) && rx->ss_uses == 0) {
          if ((x->sn_opr == tCALL || x->sn_opr == tICALL) && rx->ss_aux &&
              (rx->ss_reg_in == 0 || rx->ss_reg_in == RD_PD || rx->ss_reg_in == RD_PD2 || (rx->ss_flags & SS_CHOOSE)))
            callee = x;
          break;
        }
      }
      if (!callee) {
        regset rest = Ap;
        rs_reset(&rest, RD_PD);
        rs_reset(&rest, RD_PD2);
        if (!rs_empty(&rest)) Ap = rest;
        else if (rs_test(&Ap, RD_PD2)) rs_reset(&Ap, RD_PD);
      } else {
        rs_reset(&Ap, bh_stack_down() ? RD_PD2 : RD_PD);
      }
    }
    if (rs_empty(&Ap)) {
      if (!all_negative) er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "empty group", __LINE__, "back/ra_group.cpp");
      return false;
    }
  }
  *out = Ap;
  return true;
}

// One attempt: the levels from L down, each scanning the members' stretches
// for the registers free over them.  Answers the register picked (0 none,
// -1 where a written member meets a level that cannot place it) and leaves
// the level reached in *lev and the members' placement modes in modes.
int pick_over_levels(snode* n, int L, const regset& Ap, int N, const rg_member* m, int written, int* modes,
                     int* lev) {
  // The levels of one attempt often scan a member's stretch again in the
  // same mode from the same sets.  Nothing between the scans of an attempt
  // changes what a scan reads (the levels only clear registers of members'
  // records at n, which the scans of the group pass over, or of operand
  // records, which they clear alike before every scan), so such a scan
  // gives the sets it gave before; an eviction or exchange between
  // attempts starts the attempt's scans afresh.
  ScanMemo memo;
  for (*lev = L; *lev >= 0; --*lev) {
    if (L == 2 && *lev == 1) continue;
    regset avoid{}, A2 = Ap, pooled{};
    bool all_one = false;
    for (int k = 0; k < N; ++k) {
      const unsigned s = m[k].slot;
      sn_slot* rk = sn_rec(n, s);
      if (!rk) continue;
      const sn_slot* pk = n->sn_pred ? sn_rec(n->sn_pred, s) : nullptr;
      regset pref{};
      if (rk->ss_flags & SS_WRITE) {
        if (*lev >= 4) {
          er_report(ER_INTERNAL | MSG_WRONG_FUNCTION_CALL_LINE, __LINE__, "back/ra_group.cpp");
          return -1;
        }
        modes[k] = (*lev == 0 || *lev == 2 || may_live_home(n, rk, N)) ? 0 : 3;
        if (N == 1 && (rk->ss_flags & SS_ALTERED)) {
          rg_operand_overlap(n, n->sn_op1, &A2, &avoid);
          rg_operand_overlap(n, n->sn_op2, &A2, &avoid);
          rg_operand_overlap(n, n->sn_op3, &A2, &avoid);
        }
        if (is_copy(n) && n->sn_op1) {
          const sn_slot* o = sn_rec(n, n->sn_op1);
          const sn_slot* po = n->sn_pred ? sn_rec(n->sn_pred, n->sn_op1) : nullptr;
          if (o && o->ss_reg_in >= 1 && o->ss_reg_in <= RD_LAST_REAL &&
              ((po && po->ss_reg_out == o->ss_reg_in) || o->ss_reg_out == o->ss_reg_in))
            rs_set(&pref, o->ss_reg_in);
          const sn_slot* sk = n->sn_succ ? sn_rec(n->sn_succ, s) : nullptr;
          if (sk) add_real(&pref, sk->ss_reg_in);
        }
        if (!(rk->ss_reg_out >= 1 && rk->ss_reg_out <= RD_LAST_REAL)) {
          for (unsigned o : {n->sn_op1, n->sn_op2, n->sn_op3}) {
            const sn_slot* ro = o ? sn_rec(n, o) : nullptr;
            if (ro && ro->ss_uses == 0) add_real(&pref, ro->ss_reg_in);
          }
        } else {
          rs_set(&pref, rk->ss_reg_out);
        }
      } else {
        const sn_slot* rr = n->sn_res ? sn_rec(n, n->sn_res) : nullptr;
        // An operand may not be where the row's result goes when the row
        // alters that register: the whole of it where the result is one
        // part (a divisor in the other half of the division's extended
        // register was overwritten by its first step and read by the next).
        if (const int altered = N == 1 ? altered_by_result(n) : 0) {
          rs_andnot(&A2, &A2, &rg_member_sets[altered]);
          rs_or(&avoid, &avoid, &rg_member_sets[altered]);
        }
        if (written >= 0) modes[k] = *lev <= 1 ? 1 : 2;
        else modes[k] = *lev;
        if (N == 1 && (rk->ss_flags & SS_ALTERED) && (modes[k] == 1 || modes[k] == 2)) modes[k] = 1;
        if (pk && pk->ss_reg_out && pk->ss_reg_out == rk->ss_reg_out && pk->ss_reg_out == pk->ss_reg_in &&
            pk->ss_reg_out <= RD_LAST_REAL)
          all_one = true;
        if (rk->ss_reg_in > RD_LAST_REAL && (rk->ss_flags & SS_CHOOSE)) rk->ss_reg_in = 0;
        if (!pk || !pk->ss_reg_out) {
          if (rk->ss_reg_in >= 1 && rk->ss_reg_in <= RD_LAST_REAL && rk->ss_reg_in == rk->ss_reg_out)
            rs_set(&pref, rk->ss_reg_in);
        } else {
          add_real(&pref, pk->ss_reg_out);
        }
        if (rr && (is_copy(n) || rk->ss_uses == 0)) add_real(&pref, rr->ss_reg_out);
      }
      // A value already settled in one register round the node is only
      // looked at here; the written member still places its result, or it
      // would be left without a register.
      if (all_one)
        for (int j = 0; j < N; ++j)
          if (j != written) modes[j] = 1;
      rs_reset(&pref, 0);
      if (rs_empty(&pref) && rk->ss_wreg && rk->ss_wreg->wr_refs < 20) rg_near_regs(s, n, &pref);
      memo.scan(s, m, N, written, n, modes[k], &avoid, &A2);
      rs_or(&pooled, &pooled, &pref);
    }
    const int r = rg_pick_reg(&avoid, &A2, &pooled);
    if (r || L == 4) return r;
  }
  return 0;
}

}  // namespace

int rg_alloc_group(snode* n, int L, const regset* A, int N, const rg_member* m) {
  if (N < 1 || N > 3) {
    er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "nbr <= 3", __LINE__, "back/ra_group.cpp");
    return 0;
  }
  int negative = 0;
  const int written = mark_members(n, A, N, m, &negative);
  const bool all_negative = negative == N;

  // The allowed set.
  regset Ap{};
  if (!allowed_set(n, A, N, m, all_negative, &Ap)) return 0;

  // The choice.
  int r = 0, lev = L, modes[3] = {0, 0, 0};
  // An eviction of the first attempt for a written member is kept for
  // taking back while the second attempt may still find it in vain.
  bool kept = false, vain = false;
  snode* inserted = nullptr;
  for (int attempt = 0;; ++attempt) {
    r = pick_over_levels(n, L, Ap, N, m, written, modes, &lev);
    if (r < 0) return 0;
    if (r) break;
    if (kept && attempt == 1) vain = true;
    if (attempt >= 3) {
      if (kept) rg_evict_keep_drop();
      er_report(ER_INTERNAL | MSG_LOOP_REGISTER_ALLOCATION);
      return 0;
    }
    if (attempt == 1 && written >= 0 && !ss_scratch(sn_rec(n, m[0].slot))) {
      const sn_slot* wr = sn_rec(n, m[written].slot);
      // A result nobody reads needs its register only at the node: any
      // allowed register that no other value holds after the node will do.
      if (wr && wr->ss_uses == 0 && wr->ss_wreg && wr->ss_wreg->wr_reads <= 1 && N == 1 &&
          (r = dead_result_reg(n, m[written].slot, &Ap)) != 0)
        break;
      if (!wr || wr->ss_uses == 0) {
        if (kept) rg_evict_keep_drop();
        er_report(ER_INTERNAL | MSG_LOOP_REGISTER_ALLOCATION);
        return 0;
      }
      inserted = rg_insert_xchg(n, m[written].slot);
    } else {
      if (kept) {
        rg_evict_keep_drop();
        kept = false;
      }
      if (attempt == 1) {
        er_report(ER_INTERNAL | MSG_LOOP_REGISTER_ALLOCATION);
        return 0;
      }
      if (all_negative) return 0;
      regset pref{};
      // The eviction frees a register the operand may take: one of the
      // result's, which the next attempt refuses again, left it none.
      regset Ae = Ap;
      if (const int altered = N == 1 ? altered_by_result(n) : 0) rs_andnot(&Ae, &Ae, &rg_member_sets[altered]);
      kept = attempt == 0 && written >= 0 && rg_pass_stage != 2;
      if (kept) rg_evict_keep_begin();
      rg_evict_for_group(n, rs_empty(&Ae) ? &Ap : &Ae, N, m, &pref);
      if (kept) rg_evict_keep_stop();
    }
  }

  if (kept) {
    // The eviction left the next attempt without a register: where the
    // register taken now is none it freed, the victims keep theirs.  The
    // group takes all of that register at the node where a member names one
    // part of it: a division's steps write both halves of its extended
    // register while the remainder's slot names the high one, and a victim
    // given back the low half would be overwritten there.
    if (vain && !all_negative) rg_evict_take_back(&r, 1, inserted);
    else rg_evict_keep_drop();
  }
  if (all_negative) return lev;
  for (int k = 0; k < N; ++k) {
    if (m[k].part < 0) continue;
    const unsigned s = m[k].slot;
    const sn_slot* rk = sn_rec(n, s);
    const int reg = m[k].part ? rg_reg_part(r, m[k].part) : r;
    if (ss_touched(rk) && modes[k] != 4) rg_set_chosen(n, rg_position_of(n, s), r);
    rg_place(s, n, modes[k], reg);
  }
  return lev;
}
