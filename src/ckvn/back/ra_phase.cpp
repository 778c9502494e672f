// Pass 3: a pattern row for every node and a register for every value at
// every node, in six phases of increasing freedom, then homes for values
// left without a register, the pending-move iterations, the final rewrite
// and the saved registers.
#include "er.h"
#include "op_cse.h"
#include "ra_walk.h"
#include "rg.h"
#include "rg_int.h"
#include "rgutil.h"
#include "tree.h"

namespace {

// The class set of a row code; at an exchange node the value's own kind
// narrows it, since the node's rows take every register.
regset xchg_set(const snode* n, uint32_t code, int slot) {
  regset set = *rg_code_set(code);
  const sn_slot* r = n->sn_opr == OPR_REG_XCHG ? sn_rec(n, static_cast<unsigned>(slot)) : nullptr;
  if (r) rg_narrow_candidates(r->ss_wreg, &set);
  return set;
}

bool refers(uint32_t code) { return code >= RC_OP1 && code <= RC_OP3; }
bool void_only(uint32_t code) {
  if (code == RC_VOID) return true;
  regset s = *rg_code_set(code);
  if (!rs_test(&s, RC_VOID)) return false;
  rs_reset(&s, RC_VOID);
  return rs_empty(&s);
}
int part_of(const rd_row* r, int k) {
  return static_cast<int>(k == 1 ? rd_part_op1(r) : k == 2 ? rd_part_op2(r) : k == 3 ? rd_part_op3(r) : rd_part_res(r));
}
uint32_t code_of(const rd_row* r, int k) {
  return k == 1 ? r->rd_op1 : k == 2 ? r->rd_op2 : k == 3 ? r->rd_op3 : r->rd_res;
}
unsigned slot_of(const snode* n, int k) {
  return k == 1 ? n->sn_op1 : k == 2 ? n->sn_op2 : k == 3 ? n->sn_op3 : n->sn_res;
}
void settle(snode* n) { n->sn_flags |= SN_SETTLED; }
// The unit of a bit-field's update that n reads besides its operands and
// result (the store that inserts the new field into it).
bool unit_read(const snode* n, unsigned i, const int* s) {
  const sn_slot* r = sn_rec(n, i);
  if (!r || !(r->ss_flags & SS_READ) || (r->ss_flags & SS_WRITE)) return false;
  if (!r->ss_wreg || !(r->ss_wreg->wr_flags & WR_FIELD_UNIT)) return false;
  for (int k = 1; k <= 4; ++k)
    if (static_cast<unsigned>(s[k]) == i) return false;
  return true;
}

// Whether another value enters n in the real register slot i enters it in.
bool shares_entry_reg(const snode* n, unsigned i) {
  const sn_slot* r = sn_rec(n, i);
  const int reg = r ? r->ss_reg_in : 0;
  if (!ss_real_reg(reg)) return false;
  for (unsigned j = sn_next(n, 0); j < n->sn_max; j = sn_next(n, j)) {
    const sn_slot* o = sn_rec(n, j);
    if (j != i && o && o->ss_reg_in == reg && !rg_same_storage(o->ss_wreg, r->ss_wreg)) return true;
  }
  return false;
}
void clear(sn_slot* r, uint16_t f) {
  if (r) r->ss_flags &= static_cast<uint16_t>(~f);
}
bool dies(const sn_slot* r) { return r && r->ss_uses == 0; }

int phase_depth;

}  // namespace

int rg_call_protocol(snode* call) {
  if (!rg_call_protocol_cb || !call) return 0;
  void* tree = call->sn_opr < 128 ? call->sn_src : nullptr;
  int k = rg_call_protocol_cb(nullptr, tree);
  return k >= 0 && k < rg_protocol_count ? k : 0;
}

int rg_function_protocol() {
  if (!rg_call_protocol_cb) return 0;
  int k = rg_call_protocol_cb(rg_function, nullptr);
  return k >= 0 && k < rg_protocol_count ? k : 0;
}

void rg_alloc_scratch(snode* n, uint32_t code, bool altered) {
  const regset* set = rg_code_set(code);
  if (rs_none_allocatable(set)) return;
  // The index must be free at the neighbours too: a record of another
  // value there would let the walks of the placement take that value's
  // stretch for the scratch register's.
  unsigned i = 1;
  while (i < n->sn_max && (sn_rec(n, i) || (n->sn_pred && sn_rec(n->sn_pred, i)) || (n->sn_succ && sn_rec(n->sn_succ, i))))
    ++i;
  if (i >= n->sn_max) sn_grow(n, i);
  {
    // The new record takes part in the conflict scans at n alone: the
    // lists of the other nodes stand (each of a long function's scratch
    // registers made them all again for the next scan).
    sn_local_change only(n);
    sn_make(n, i);
    sn_rec(n, i)->ss_flags = static_cast<uint16_t>(SS_DEF | (altered ? SS_ALTERED : 0));
  }
  const rg_member m{i, 0};
  rg_alloc_group(n, 3, set, 1, &m);
  sn_slot* r = sn_rec(n, i);
  if (r && !r->ss_reg_in) r->ss_reg_in = r->ss_reg_out;
}

void rg_alloc_write_back(snode* n) {
  regset s{};
  for (int r : {RD_MEM, RD_DS, RD_SS, RD_IMM_A}) rs_set(&s, r);
  const rg_member m{n->sn_op1, 0};
  if (n->sn_op1 && sn_rec(n, n->sn_op1)) {
    rg_alloc_group(n, 1, &s, 1, &m);
    clear(sn_rec(n, n->sn_op1), SS_CHOOSE);
  }
}

namespace {

// The node that writes a loop's cached global back: its value takes one of
// the write-back registers.
int phase_write_back(snode* n, int p) {
  rg_alloc_write_back(n);
  sn_slot* r = sn_rec(n, n->sn_op1);
  if (r && (r->ss_flags & SS_PENDING_MOVE)) rg_resolve_move(n->sn_op1, n, p);
  settle(n);
  return 0;
}

// Whether n computes nothing (a loop marker, or an empty node that the
// translation of an expression left behind, such as a logical operator's
// join); such a node is settled here.
bool phase_idle(snode* n) {
  bool idle = n->sn_opr == OPR_EMPTY;
  for (unsigned i = 1; idle && i < n->sn_max; ++i) idle = !ss_touched(sn_rec(n, i));
  if (!idle && !(n->sn_opr >= OPR_LOOP_PRE && n->sn_opr <= OPR_END_MARK)) return false;
  // Nothing is moved at these nodes: a value whose register changes here
  // is moved where it is next used.
  for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) rg_clear_move(sn_rec(n, i));
  settle(n);
  return true;
}

// What a step answers when rg_phase goes on to the next step.
constexpr int GO_ON = -1;

// One node in one phase of pass 3, step by step.  For k = 1 to 3 the
// operands and for k = 4 the result: s[k] their slot, q[k] their row code,
// pt[k] the part of a register pair, pmode[k] the placement mode; due[k]
// whether the phase reaches the code's class, fits[k] whether the register
// held fits the row, placed[k] whether the value is settled at the node.
struct phase_state {
  snode* n;
  int p;
  int mode;
  const rd_row* row;
  sn_slot* c0;
  int pending = 0;
  int s[5]{}, pt[5]{}, pmode[5]{};
  uint32_t q[5]{};
  bool due[5]{}, placed[5]{}, fits[5]{};
  bool res_done = false;
  int start = 0;
  int counted = 0;

  // Operands 1 and 2 in two parts of one register, both moving after the
  // node, where either goes on in the part the other takes here: the
  // exchange puts each in the part it goes on in.  (The Korvane rows tie
  // operand 2 only to operand 1's whole register; the step serves row
  // tables that tie it to another part.)
  bool parts_cross_after(const sn_slot* a, const sn_slot* b, const regset* c1) const {
    const int pt1 = static_cast<int>(rd_part_op1(row)), pt2 = static_cast<int>(rd_part_op2(row));
    if (row->rd_op2 != RC_OP1 || pt1 == pt2 || !a || !b || !a->ss_reg_in || !b->ss_reg_in) return false;
    if (a->ss_reg_out == a->ss_reg_in || b->ss_reg_out == b->ss_reg_in) return false;
    // Part 0 is the register itself: an answer of 0 also means "in none".
    auto is_part = [c1](int r, int k) { return rg_part_index(r, c1) == k && (k != 0 || rs_test(c1, r)); };
    return is_part(a->ss_reg_out, pt2) || is_part(b->ss_reg_out, pt1);
  }

  // Neither operand has a register yet and the result's, if any, suits
  // both: the operand the result is not tied to comes first when its value
  // is referenced less often than the tied one's (unless it is a constant,
  // or the tied operand is the result's own storage), so that the result
  // takes the register of the less used value.  (No Korvane row that may exchange
  // its operands ties the result to one; the step serves tables that do.)
  bool lighter_operand_first(const sn_slot* a, const sn_slot* b, const sn_slot* res, const regset* c1,
                             const regset* c2) const {
    if (row->rd_res != RC_OP1 && row->rd_res != RC_OP2) return false;
    if ((a && a->ss_reg_in) || (b && b->ss_reg_in)) return false;
    const int rr = res ? res->ss_reg_out : 0;
    if (rr && !(rs_test(c1, rr) && rs_test(c2, rr))) return false;
    const sn_slot* tied = row->rd_res == RC_OP1 ? a : b;
    const sn_slot* other = row->rd_res == RC_OP1 ? b : a;
    const workreg* wt = tied ? tied->ss_wreg.get() : nullptr;
    const workreg* wo = other ? other->ss_wreg.get() : nullptr;
    if (!wt || !wo) return false;
    const TNODE* t = wo->wr_node ? wo->wr_node->tree : nullptr;
    if (t && t->t_op == tICON) return false;
    if (rg_same_storage(wt, res ? res->ss_wreg.get() : nullptr)) return false;
    return wo->wr_refs < wt->wr_refs;
  }

  // Operand exchange: the row's operands swapped where that saves a move.
  void exchange_operands() {
    if (!(row->rd_flags & RF_SWAP) || (n->sn_flags & (SN_ROW_COND | SN_SWAPPED))) return;
    sn_slot* a = sn_rec(n, n->sn_op1);
    sn_slot* b = sn_rec(n, n->sn_op2);
    const sn_slot* res = sn_rec(n, n->sn_res);
    const int r1 = a ? a->ss_reg_in : 0, r2 = b ? b->ss_reg_in : 0, rr = res ? res->ss_reg_out : 0;
    const regset* c1 = rg_code_set(row->rd_op1);
    const regset* c2 = rg_code_set(row->rd_op2);
    const bool only_exchanged = r1 && r2 && rs_test(c1, r2) && rs_test(c2, r1) && !(rs_test(c1, r1) && rs_test(c2, r2));
    const bool next_wb = n->sn_succ && n->sn_succ->sn_opr == OPR_WRITE_BACK;
    if (row->rd_res == RC_OP1 && (!a || a->ss_uses) && !next_wb && dies(b)) {
      rg_swap_operands(n, 0);
    } else if (row->rd_res == RC_OP2 && (!b || b->ss_uses) && !next_wb && dies(a)) {
      rg_swap_operands(n, 0);
    } else if (dies(a) && dies(b) && (row->rd_res == RC_OP1 || row->rd_res == RC_OP2) &&
               ((row->rd_res == RC_OP1 &&
                 ((rr && r1 && rr != r1 && !r2) || (rs_test(c1, r2) && !rs_test(c1, r1)) ||
                  (rs_test(c2, r1) && !rs_test(c1, r1) && !rs_test(c2, r2)) ||
                  (rs_test(c2, r1) && rr && rr != r1 && rr == r2))) ||
                (row->rd_res == RC_OP2 &&
                 ((rr && r2 && rr != r2 && !r1) || (rs_test(c2, r1) && !rs_test(c2, r2)) ||
                  (rs_test(c1, r2) && !rs_test(c2, r2) && !rs_test(c1, r1)) ||
                  (rs_test(c1, r2) && rr && rr != r2 && rr == r1))))) {
      sn_slot* keep = row->rd_res == RC_OP1 ? a : b;
      const uint8_t saved = keep->ss_reg_in;
      keep->ss_reg_in = 0;
      rg_swap_operands(n, 2);
      if (saved) keep->ss_reg_in = saved;
    } else if (!only_exchanged && rg_swap_fits(n)) {
      const uint16_t before = n->sn_op1;
      rg_swap_operands(n, 2);
      if (n->sn_op1 != before) n->sn_flags |= SN_SWAPPED;
    } else if (!only_exchanged && lighter_operand_first(a, b, res, c1, c2)) {
      rg_swap_operands(n, 2);
    } else if (!only_exchanged && parts_cross_after(a, b, c1)) {
      rg_swap_operands(n, 2);
    } else if (only_exchanged) {
      rg_swap_operands(n, 2);
    }
    row = rd_row_of(n);
  }

  // Bindings of calls and of the function entry (phase 1 walk only).
  void bind() {
    if (n->sn_opr == tCALL || n->sn_opr == tICALL || n->sn_opr == OPR_ENTRY) {
      if (p == 1 && mode == 1) {
        if (n->sn_opr == OPR_ENTRY) rg_bind_entry(n);
        else rg_bind_call(n);
        row = rd_row_of(n);
      } else if (p == 1) {
        ++pending;
      }
    }
  }

  // The slots, codes and parts of the row's operands and result.
  void read_row() {
    for (int k = 1; k <= 4; ++k) {
      s[k] = static_cast<int>(slot_of(n, k));
      q[k] = code_of(row, k);
      pt[k] = part_of(row, k);
      const uint32_t named = refers(q[k]) ? code_of(row, static_cast<int>(q[k] - RC_OP1) + 1) : q[k];
      due[k] = !s[k] || q[k] == 0 || rg_code_phase(named) <= p;
      placed[k] = !s[k] || !sn_rec(n, static_cast<unsigned>(s[k]));
      fits[k] = true;
      pmode[k] = 3;
    }
  }

  // An exchange node takes what its predecessor leaves.
  void take_predecessor() {
    if (n->sn_opr == OPR_REG_XCHG && s[1]) {
      sn_slot* r = sn_rec(n, static_cast<unsigned>(s[1]));
      const sn_slot* pr = n->sn_pred ? sn_rec(n->sn_pred, static_cast<unsigned>(s[1])) : nullptr;
      if (r && pr && pr->ss_reg_out && pr->ss_reg_out != r->ss_reg_in && r->ss_reg_out &&
          r->ss_reg_out != r->ss_reg_in && !(r->ss_flags & SS_FIXED)) {
        r->ss_reg_in = pr->ss_reg_out;
        c0->ss_reg_in = pr->ss_reg_out;
        rg_flag_move(r);
      }
    }
  }

  // Placement test of operands with a class of their own.
  int test_operands() {
    for (int k = 1; k <= 3; ++k) {
      if (!s[k] || refers(q[k])) continue;
      sn_slot* r = sn_rec(n, static_cast<unsigned>(s[k]));
      if (!r) continue;
      const sn_slot* pr = n->sn_pred ? sn_rec(n->sn_pred, static_cast<unsigned>(s[k])) : nullptr;
      const int cur = r->ss_reg_in;
      const int chosen = rg_chosen(n, k);
      const int want = chosen ? chosen : (pt[k] == 0 ? cur : 0);
      const int before = (r->ss_flags & SS_WRITE) || !pr ? 0 : pr->ss_reg_out;
      const int after = dies(r) ? 0 : r->ss_reg_out;
      fits[k] = want && rs_test(rg_code_set(q[k]), want) && rg_reg_part(want, pt[k]) == cur && cur && due[k];
      if (fits[k] && !(r->ss_flags & SS_WRITE) && (r->ss_flags & SS_ALTERED) && after == cur) rg_evict(static_cast<unsigned>(s[k]), n, 5, cur);
      pmode[k] = fits[k] || mode == 2 ? 1 : 3;
      placed[k] = fits[k] && (rg_pass_stage == 2 || before == cur || after == cur || (k == 1 && (r->ss_flags & SS_FIXED)));
      if (n->sn_opr == OPR_REG_XCHG && k == 1) {
        // A value that the node before leaves in the outgoing area (an
        // argument stored there ahead of its call) stays there up to the
        // call: no row reads it back from that area, so an exchange node
        // that would take it on to another place cannot.
        const bool outgoing = before == RD_PD || before == RD_PD2;
        if (after == before && before && (outgoing || !((r->ss_flags ^ (pr ? pr->ss_flags : 0)) & SS_CHANGES))) {
          if (mode != 2 && !(r->ss_flags & SS_FIXED) && (r->ss_flags & SS_CHOOSE)) {
            rg_queue_forget(n);
            sn_remove(n);
            return 0;
          }
          placed[k] = true;
        }
        if (!placed[k] && (!before || !after) && !(r->ss_flags & SS_FIXED)) {
          // A value that only passes the node is moved where it is next
          // used, as at any other node: a move flagged here (a placement
          // that reached past the node) would stay pending, no round
          // resolving it.
          for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i))
            if (sn_rec(n, i) && !ss_touched(sn_rec(n, i))) rg_clear_move(sn_rec(n, i));
          return 0;
        }
      }
      if (placed[k]) clear(r, SS_CHOOSE);
    }
    return GO_ON;
  }

  // Operands 2 and 3 that share the register of the operand they name.
  int test_shared_operands() {
    for (int k = 2; k <= 3; ++k) {
      if (!s[k] || !refers(q[k])) continue;
      const int j = static_cast<int>(q[k] - RC_OP1) + 1;
      if (j >= k) {
        er_report(ER_INTERNAL | MSG_WRONG_USAGE_RD_TABLE, k == 2 ? "tgOP2" : "tgOP3", rg_groups[n->sn_opr], n->sn_variant, n->sn_row);
        settle(n);
        return 0;
      }
      const sn_slot* rk = sn_rec(n, static_cast<unsigned>(s[k]));
      const sn_slot* rj = sn_rec(n, static_cast<unsigned>(s[j]));
      const int ck = rg_chosen(n, k), cj = rg_chosen(n, j);
      const bool ok = ck && ck == cj && rj && rk && rg_reg_part(cj, pt[j]) == rj->ss_reg_in &&
                      rg_reg_part(ck, pt[k]) == rk->ss_reg_in;
      placed[k] = ok;
      placed[j] = placed[j] && ok;
      due[k] = due[j];
    }
    return GO_ON;
  }

  // The result.
  int test_result() {
    res_done = !s[4];
    if (!s[4]) return GO_ON;
    sn_slot* r = sn_rec(n, static_cast<unsigned>(s[4]));
    if (!r) {
      placed[4] = true;
      return GO_ON;
    }
    const int res = (r->ss_flags & SS_ADDR) ? r->ss_reg_in : r->ss_reg_out;
    if (q[4] == 0) {
      er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "Illegal group", __LINE__, "back/ra_phase.cpp");
      settle(n);
      return 0;
    }
    if (!refers(q[4])) {
      const int chosen = rg_chosen(n, 4);
      const int want = chosen ? chosen : (pt[4] == 0 ? res : 0);
      if (res >= 52 && !chosen && res != rg_memory_pseudo_reg(nullptr, static_cast<unsigned>(s[4]), n)) {
        placed[4] = false;
        fits[4] = false;
      } else {
        fits[4] = want && rs_test(rg_code_set(q[4]), want) && rg_reg_part(want, pt[4]) == res && res && due[4];
        placed[4] = fits[4] && !(row->rd_flags & RF_ALT_RES && !(r->ss_flags & SS_WRITE));
      }
      if (void_only(q[4])) placed[4] = true;
    } else {
      const int j = static_cast<int>(q[4] - RC_OP1) + 1;
      const sn_slot* rj = sn_rec(n, static_cast<unsigned>(s[j]));
      const int cj = rg_chosen(n, j), cr = rg_chosen(n, 4);
      const bool ok = cr && cr == cj && rj && rg_reg_part(cj, pt[j]) == rj->ss_reg_in && rg_reg_part(cr, pt[4]) == res;
      placed[4] = ok;
      placed[j] = placed[j] && ok;
      due[4] = due[j];
    }
    if (placed[4] && (r->ss_flags & SS_WRITE)) {
      if ((r->ss_reg_out == RD_DS || r->ss_reg_out == RD_SS) && (r->ss_flags & SS_CHANGES)) placed[4] = false;
      else if (r->ss_flags & SS_CHANGES) rg_fix_changed(static_cast<unsigned>(s[4]), n);
    } else if (placed[4]) {
      clear(r, SS_CHOOSE);
    }
    res_done = placed[4];
    return GO_ON;
  }

  // Another row when a register chosen earlier no longer fits.
  int try_other_row() {
    bool misfit = false;
    for (int k = 1; k <= 3; ++k) {
      const sn_slot* r = s[k] ? sn_rec(n, static_cast<unsigned>(s[k])) : nullptr;
      if (r && due[k] && !refers(q[k]) && !placed[k] && r->ss_reg_in && !fits[k]) misfit = true;
    }
    if (s[4] && !placed[4] && due[4]) {
      const sn_slot* r = sn_rec(n, static_cast<unsigned>(s[4]));
      if (r && r->ss_reg_out && !fits[4]) misfit = true;
    }
    if (!misfit) return GO_ON;
    const int fresh = (n->sn_flags & SN_ROW_COND) ? SN_NO_ROW : rg_match_row(n, 1);
    // Each look again takes another row; eight row changes at one node are
    // enough.  Past them the node keeps its row, as where no other row
    // fits: the operands that do not fit it are placed below in its
    // classes, or the node stays unsettled.
    if (fresh != SN_NO_ROW && fresh != n->sn_row && phase_depth < 8) {
      n->sn_row = static_cast<uint8_t>(fresh);
      for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i))
        if (ss_scratch(sn_rec(n, i))) sn_drop(n, i);
      for (int k = 1; k <= 3; ++k)
        if (s[k] && ss_touched(sn_rec(n, static_cast<unsigned>(s[k])))) sn_rec(n, static_cast<unsigned>(s[k]))->ss_flags |= SS_CHOOSE;
      if (s[4] && sn_rec(n, static_cast<unsigned>(s[4])) && (sn_rec(n, static_cast<unsigned>(s[4]))->ss_flags & SS_ADDR))
        sn_rec(n, static_cast<unsigned>(s[4]))->ss_flags |= SS_CHOOSE;
      c0->ss_flags = 0;
      ++phase_depth;
      const int ans = rg_phase(n, p, mode);
      --phase_depth;
      return ans;
    }
    if (fresh == SN_NO_ROW)
      for (int k = 1; k <= 3; ++k) {
        sn_slot* r = s[k] ? sn_rec(n, static_cast<unsigned>(s[k])) : nullptr;
        if (r && due[k] && !placed[k] && r->ss_reg_in && !fits[k] && !refers(q[k])) {
          r->ss_reg_in = 0;
          rg_set_chosen(n, k, 0);
        }
      }
    return GO_ON;
  }

  // The lowest phase to work in; scratch registers of a lower phase than an
  // operand's class are chosen first.
  void lowest_phase() {
    start = p;
    for (int k = 1; k <= 4; ++k)
      if (s[k] && due[k] && !refers(q[k]) && q[k]) start = std::min(start, std::max(1, rg_code_phase(q[k])));
    int min_scratch = 99;
    for (int j = 0; j < 4 && row->rd_scratch[j]; ++j)
      if (!(c0->ss_flags & (1u << j))) {
        const int ph = std::max(1, rg_code_phase(row->rd_scratch[j]));
        start = std::min(start, ph);
        min_scratch = std::min(min_scratch, ph);
      }
    for (int k = 1; k <= 4; ++k) {
      sn_slot* r = s[k] ? sn_rec(n, static_cast<unsigned>(s[k])) : nullptr;
      if (!r || refers(q[k]) || !q[k] || min_scratch >= rg_code_phase(q[k]) || !placed[k]) continue;
      const int reg = k == 4 ? r->ss_reg_out : r->ss_reg_in;
      if (reg >= 1 && reg < 53) {
        r->ss_flags |= k == 4 && !(r->ss_flags & SS_ADDR) ? SS_CHANGES : SS_CHOOSE;
        placed[k] = false;
        pmode[k] = 3;
        rg_set_chosen(n, k, 0);
        if (k == 4) res_done = false;
      }
    }
  }

  void group_done(int k) {
    sn_slot* r = sn_rec(n, static_cast<unsigned>(s[k]));
    if (!r) return;
    if (k == 4 && (r->ss_flags & SS_WRITE)) {
      if (r->ss_flags & SS_CHANGES) rg_fix_changed(static_cast<unsigned>(s[k]), n);
    } else {
      clear(r, SS_CHOOSE);
    }
  }

  int op_mode(int k) {
    const sn_slot* r = sn_rec(n, static_cast<unsigned>(s[k]));
    const sn_slot* pr = n->sn_pred ? sn_rec(n->sn_pred, static_cast<unsigned>(s[k])) : nullptr;
    if (dies(r) && pr && pr->ss_reg_out) return 1;
    return pmode[k];
  }

  // The registers: from the lowest phase up to this one, the scratch
  // registers and the groups of operands and result that the row ties.
  void allocate() {
    int resmode = 3;
    for (int qp = start; qp <= p; ++qp) {
      for (int j = 0; j < 4 && row->rd_scratch[j]; ++j) {
        if (c0->ss_flags & (1u << j)) continue;
        if (std::max(1, rg_code_phase(row->rd_scratch[j])) <= qp) {
          rg_alloc_scratch(n, row->rd_scratch[j], row->rd_flags & RF_SCRATCH_ALT);
          c0->ss_flags |= static_cast<uint16_t>(1u << j);
        } else if (qp == p) {
          ++pending;
        }
      }
      if (s[1] && !placed[1] && rg_code_phase(q[1]) <= qp && q[2] != RC_OP1 && q[3] != RC_OP1) {
        if (q[4] == RC_OP1 && s[4]) {
          const rg_member m[2] = {{static_cast<unsigned>(s[1]), pt[1]}, {static_cast<unsigned>(s[4]), pt[4]}};
          rg_alloc_group(n, resmode, rg_code_set(q[1]), 2, m);
          group_done(4);
          res_done = placed[4] = true;
        } else {
          const rg_member m{static_cast<unsigned>(s[1]), pt[1]};
          const regset set = xchg_set(n, q[1], s[1]);
          rg_alloc_group(n, op_mode(1), &set, 1, &m);
        }
        group_done(1);
        placed[1] = true;
      }
      if (s[2] && !placed[2] && q[3] != RC_OP2) {
        if (q[2] == RC_OP1) {
          if (rg_code_phase(q[1]) <= qp) {
            rg_member m[3] = {{static_cast<unsigned>(s[1]), pt[1]}, {static_cast<unsigned>(s[2]), pt[2]}, {0, 0}};
            int cnt = 2;
            if (s[4] && !res_done && (q[4] == RC_OP1 || q[4] == RC_OP2)) m[cnt++] = {static_cast<unsigned>(s[4]), pt[4]};
            rg_alloc_group(n, cnt == 3 ? resmode : op_mode(1), rg_code_set(q[1]), cnt, m);
            group_done(1);
            group_done(2);
            placed[1] = placed[2] = true;
            if (cnt == 3) {
              group_done(4);
              res_done = placed[4] = true;
            }
          }
        } else if (!refers(q[2]) && rg_code_phase(q[2]) <= qp) {
          if (q[4] == RC_OP2 && s[4] && !res_done) {
            const rg_member m[2] = {{static_cast<unsigned>(s[2]), pt[2]}, {static_cast<unsigned>(s[4]), pt[4]}};
            rg_alloc_group(n, resmode, rg_code_set(q[2]), 2, m);
            group_done(4);
            res_done = placed[4] = true;
          } else {
            const rg_member m{static_cast<unsigned>(s[2]), pt[2]};
            rg_alloc_group(n, op_mode(2), rg_code_set(q[2]), 1, &m);
          }
          group_done(2);
          placed[2] = true;
        }
      }
      if (s[3] && !placed[3]) {
        int j = q[3] == RC_OP1 ? 1 : q[3] == RC_OP2 ? 2 : 3;
        const uint32_t cls = j == 3 ? q[3] : q[j];
        if (rg_code_phase(cls) <= qp) {
          rg_member m[3];
          int cnt = 0;
          if (j != 3) m[cnt++] = {static_cast<unsigned>(s[j]), pt[j]};
          m[cnt++] = {static_cast<unsigned>(s[3]), pt[3]};
          const uint32_t rq = j == 1 ? RC_OP1 : j == 2 ? RC_OP2 : RC_OP3;
          if (s[4] && !res_done && (q[4] == rq || q[4] == RC_OP3)) m[cnt++] = {static_cast<unsigned>(s[4]), pt[4]};
          rg_alloc_group(n, cnt > 1 && m[cnt - 1].slot == static_cast<unsigned>(s[4]) ? resmode : op_mode(3),
                         rg_code_set(cls), cnt, m);
          for (int i = 0; i < cnt; ++i)
            if (m[i].slot == static_cast<unsigned>(s[4])) {
              group_done(4);
              res_done = placed[4] = true;
            }
          group_done(3);
          placed[3] = true;
          if (j != 3) placed[j] = true;
        }
      }
      if (s[4] && !res_done && sn_rec(n, static_cast<unsigned>(s[4]))) {
        if (mode == 2) resmode = 0;
        if (refers(q[4])) {
          const int j = static_cast<int>(q[4] - RC_OP1) + 1;
          if (s[j] && rg_code_phase(q[j]) <= qp) {
            const rg_member m[2] = {{static_cast<unsigned>(s[j]), pt[j]}, {static_cast<unsigned>(s[4]), pt[4]}};
            rg_alloc_group(n, resmode, rg_code_set(q[j]), 2, m);
            group_done(j);
            group_done(4);
            placed[j] = true;
            res_done = placed[4] = true;
          }
        } else if (rg_code_phase(q[4]) <= qp) {
          if (!void_only(q[4])) {
            const rg_member m{static_cast<unsigned>(s[4]), pt[4]};
            const regset set = xchg_set(n, q[4], s[4]);
            rg_alloc_group(n, resmode, &set, 1, &m);
            group_done(4);
          }
          res_done = placed[4] = true;
        }
      }
    }
  }

  void pend(unsigned slot, bool count) {
    sn_slot* r = sn_rec(n, slot);
    if (!slot || !r || !(r->ss_flags & SS_PENDING_MOVE)) return;
    if (count) ++counted;
    else rg_resolve_move(slot, n, p);
  }

  // Counts, or resolves, the moves pending at the node.
  void pend_all(bool count) {
    pend(static_cast<unsigned>(s[1]), count);
    pend(static_cast<unsigned>(s[2]), count);
    pend(static_cast<unsigned>(s[3]), count);
    if (s[4] && !ss_writes(sn_rec(n, static_cast<unsigned>(s[4])))) pend(static_cast<unsigned>(s[4]), count);
    if (n->sn_flags & SN_ALL_SLOTS)
      for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i))
        if (ss_touched(sn_rec(n, i))) pend(i, count);
  }

  // Pending moves.
  void pending_moves() {
    pend_all(mode == 2);
    // A value that only passes the node is moved where it is next used.
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i))
      if (sn_rec(n, i) && !ss_touched(sn_rec(n, i))) rg_clear_move(sn_rec(n, i));

    // The unit that a bit-field's update loaded, which its store reads
    // besides its operands to insert the new field into, has no register of
    // the store's row: the store takes it where it enters, in a register or
    // in its frame slot.  A placement that moved it on the way (into its
    // spill slot, its register going to another value) leaves no move to be
    // made here, where it would be made into a register that another value
    // of the node may enter in; a move still pending keeps the node open.
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
      sn_slot* r = sn_rec(n, i);
      if (!unit_read(n, i, s) || !(r->ss_flags & SS_PENDING_MOVE) || !dies(r)) continue;
      const sn_slot* rp = n->sn_pred ? sn_rec(n->sn_pred, i) : nullptr;
      const uint8_t before = r->ss_reg_in;
      if (!rp || !rp->ss_reg_out) continue;
      r->ss_reg_in = rp->ss_reg_out;
      if (shares_entry_reg(n, i)) r->ss_reg_in = before;
      else rg_clear_move(r);
    }
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i))
      if (unit_read(n, i, s) && (sn_rec(n, i)->ss_flags & SS_PENDING_MOVE)) ++counted;
  }

  // Final test.  Resolving one operand's move may look at the node again
  // and give another operand, whose move was resolved before, a register
  // it has yet to be moved to: the node is settled only when no move is
  // left pending at it.
  int final_test() {
    if (mode != 2) pend_all(true);
    bool all = pending == 0 && counted == 0;
    for (int k = 1; k <= 4 && all; ++k) {
      if (!s[k]) continue;
      const sn_slot* r = sn_rec(n, static_cast<unsigned>(s[k]));
      if (!r) continue;
      const uint32_t named = refers(q[k]) ? code_of(row, static_cast<int>(q[k] - RC_OP1) + 1) : q[k];
      const bool d = q[k] == 0 || rg_code_phase(named) <= p;
      if (!placed[k] || !d) all = false;
      else if (k < 4 && !(k == 1 && (n->sn_flags & SN_ALL_SLOTS)) && !r->ss_reg_in) all = false;
      else if (k == 4 && !void_only(q[4]) && !((r->ss_flags & SS_WRITE) ? r->ss_reg_out : r->ss_reg_in)) all = false;
    }
    if (all) {
      settle(n);
      return 0;
    }
    return 1;
  }
};

}  // namespace

int rg_phase(snode* n, int p, int mode) {
  if (n->sn_opr == OPR_WRITE_BACK) return phase_write_back(n, p);
  if (n->sn_row == SN_NO_ROW) {
    n->sn_variant = static_cast<uint8_t>(rg_node_variant(n));
    n->sn_row = static_cast<uint8_t>(rg_match_row(n, 0));
  }
  if (phase_idle(n)) return 0;
  if (n->sn_row == SN_NO_ROW) {
    er_report(ER_INTERNAL | MSG_NO_REGISTER_DEFINITION_FOUND, n->sn_opr, n->sn_variant);
    settle(n);
    return 0;
  }
  phase_state f{n, p, mode, rd_row_of(n), sn_rec(n, 0)};
  f.exchange_operands();
  f.bind();
  f.read_row();
  f.take_predecessor();
  if (const int ans = f.test_operands(); ans != GO_ON) return ans;
  if (const int ans = f.test_shared_operands(); ans != GO_ON) return ans;
  if (const int ans = f.test_result(); ans != GO_ON) return ans;
  if (const int ans = f.try_other_row(); ans != GO_ON) return ans;
  f.lowest_phase();
  f.allocate();
  f.pending_moves();
  return f.final_test();
}

void rg_pass3(snode* first) {
  // Without the target's pattern tables there is nothing to choose from.
  if (!first || !rd_tables_present()) return;
  rg_queue_clear();
  rg_rechoose_reset();
  rg_pending_moves = 0;
  for (snode* n = first; n; n = n->sn_succ) {
    const bool store = rg_bind_stack_store(n);
    n->sn_variant = static_cast<uint8_t>(rg_node_variant(n));
    n->sn_row = static_cast<uint8_t>(rg_match_row(n, store ? 1 : 0));
  }
  for (snode* n = first; n; n = n->sn_succ)
    if (n->sn_opr == tCALL) rg_call_clobbers(n);
  const int k = rg_function_protocol();
  rs_or(&rg_used_protocol_regs, &rg_used_protocol_regs, &rg_protocol_regs[k]);
  rg_have_protocols = !rs_empty(&rg_used_protocol_regs);

  int bits = 0;
  bool quiet_before = false;
  for (int p = 1; p <= 6; ++p) {
    bits = rg_queue_run(p);
    for (snode* n = rg_first; n;) {
      snode* next = n->sn_succ;
      if (!(n->sn_flags & SN_SETTLED)) bits |= rg_phase(n, p, 1);
      n = next;
    }
    if (bits == 0 && rg_pending_moves == 0) {
      if (quiet_before) break;
      quiet_before = true;
    } else {
      quiet_before = false;
    }
    if (p == 1) rg_promote(rg_first);
  }
  if (bits) er_report(ER_INTERNAL | MSG_LOOP_REGISTER_ALLOCATION);
  rg_give_homes();
  rg_break_move_cycles();
  rg_pass_stage = 2;
  for (int it = 0; rg_pending_moves != 0 && it < 20; ++it) {
    for (snode* n = rg_first; n;) {
      snode* next = n->sn_succ;
      if (!(n->sn_flags & SN_SETTLED)) rg_phase(n, 6, 1);
      n = next;
    }
    for (int guard = 0; !rg_queue_empty(); ++guard) {
      if (guard == 1000) {
        er_report(ER_INTERNAL | MSG_LOOP_REGISTER_ALLOCATION);
        break;
      }
      rg_queue_run(6);
    }
    if (it == 19 && rg_pending_moves != 0) er_report(ER_INTERNAL | MSG_LOOP_REGISTER_ALLOCATION);
  }
  // The nodes that the homes and the last rounds reopened are looked at
  // again; a run takes out of the queue every node it settles.  A node still
  // queued after the runs is one that no run could settle (an operand
  // without its register, or a move pending at it): its code would be
  // written from what it holds, so the compile stops, as where the phases
  // end with nodes unsettled.
  for (int guard = 0; !rg_queue_empty() && guard < 64; ++guard) rg_queue_run(6);
  if (!rg_queue_empty()) er_report(ER_INTERNAL | MSG_LOOP_REGISTER_ALLOCATION);
  rg_queue_clear();
  rg_resolve_link_moves();
  rg_break_move_cycles();
  rg_final_rewrite();
  rg_pass_stage = 3;
  rg_saved_regs();
}
