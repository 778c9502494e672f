// Promotion of heavily used values: after phase 1 each candidate that pass 2
// marked gets, stretch by stretch, one register of the class that most of
// the stretch's nodes ask for, placed at the node of deepest loop nesting;
// moves that define the value from another value then offer that value the
// same register.
#include <vector>

#include "ra_walk.h"
#include "rg.h"
#include "rgutil.h"
#include "tree.h"

struct rg_promote_rec {
  rg_promote_rec* left;   // weights not below this one's
  rg_promote_rec* right;  // smaller weights
  unsigned slot;
  snode* node;
  int weight;
};

namespace {

struct tally_entry {
  uint32_t code;  // 91 for a merged entry
  int part, count;
  regset set;
};
constexpr uint32_t MERGED = 91;

uint32_t named_code(const rd_row* r, uint32_t code) {
  if (code == RC_OP1) return r->rd_op1;
  if (code == RC_OP2) return r->rd_op2;
  if (code == RC_OP3) return r->rd_op3;
  return code;
}

bool stretch_breaker(const snode* x) {
  return sn_is_label(x) || sn_is_jump(x) || x->sn_opr == OPR_SWITCH || x->sn_opr == OPR_LOOP_HEAD ||
         x->sn_opr == OPR_LOOP_END;
}

bool placed(const sn_slot* r) { return r && (r->ss_reg_in || r->ss_reg_out); }

// The code and part number the row gives slot i of x (operand 1, 2, 3 or
// the result, in that order); false when i is none of them.
bool row_code(const snode* x, const rd_row* row, unsigned i, uint32_t* code, int* part) {
  int pos = i == x->sn_op1 ? 1 : i == x->sn_op2 ? 2 : i == x->sn_op3 ? 3 : i == x->sn_res ? 4 : 0;
  if (!pos) return false;
  const uint32_t raw = pos == 1 ? row->rd_op1 : pos == 2 ? row->rd_op2 : pos == 3 ? row->rd_op3 : row->rd_res;
  *code = named_code(row, raw);
  *part = static_cast<int>(pos == 1 ? rd_part_op1(row) : pos == 2 ? rd_part_op2(row)
                           : pos == 3 ? rd_part_op3(row) : rd_part_res(row));
  return true;
}

void tally_add(std::vector<tally_entry>& tally, uint32_t code, int part) {
  for (tally_entry& e : tally)
    if (e.code == code && e.part == part) {
      ++e.count;
      return;
    }
  tally.push_back({code, part, 1, *rg_code_set(code)});
}

// Requests whose class sets meet (same part number) count as one.
void tally_merge(std::vector<tally_entry>& tally) {
  for (size_t j = 0; j < tally.size(); ++j)
    for (size_t k = j + 1; k < tally.size(); ++k) {
      if (!tally[k].count || tally[k].part != tally[j].part) continue;
      regset both{};
      rs_and(&both, &tally[j].set, rg_code_set(tally[k].code));
      if (rs_empty(&both)) continue;
      tally[j].code = MERGED;
      tally[j].set = both;
      tally[j].count += tally[k].count;
      tally[k].count = 0;
    }
}

int promote_depth;

// Moves and conversions of the stretch that define the value from another
// value: that value is offered the register the definition leaves i in.
void coalesce(unsigned i, const workreg* w, const std::vector<snode*>& defs) {
  for (auto it = defs.rbegin(); it != defs.rend(); ++it) {
    snode* D = *it;
    const sn_slot* rd = sn_rec(D, i);
    if (!rd || !(rd->ss_flags & SS_WRITE) || !rd->ss_reg_out) continue;
    if (D->sn_opr != tASSIGN && D->sn_opr != tCONV) continue;
    const unsigned o = D->sn_op1;
    const sn_slot* ro = o ? sn_rec(D, o) : nullptr;
    if (!ro || !ro->ss_wreg || ro->ss_wreg->wr_refs > 5) continue;
    const rd_row* row = rd_row_of(D);
    const int reg = rd->ss_reg_out;
    if (row && reg >= 1 && reg < 62 && rs_test(rg_code_set(row->rd_op1), reg)) {
      const regset one = rs_of(reg);
      const rg_member trial{o, -1};
      if (rg_alloc_group(D, 3, &one, 1, &trial) == 3) {
        const rg_member m{o, 0};
        rg_alloc_group(D, 3, &one, 1, &m);
      }
    }
    for (snode* x = D; x; x = x->sn_pred) {
      const sn_slot* rx = sn_rec(x, o);
      if (!rx || !rx->ss_wreg) break;
      if ((rx->ss_flags & SS_WRITE) && x->sn_res == o && x->sn_op1 == i) {
        const sn_slot* ri = sn_rec(x, i);
        // A chain of copies is offered the register eight deep at most (the
        // promotions call one another): a value past that is not promoted,
        // and the phases place it as they place every other value.
        if (ri && !ri->ss_reg_in && promote_depth < 8) rg_promote_value(i, x);
        break;
      }
      if (!rg_same_storage(rx->ss_wreg, w) || (rx->ss_flags & SS_WRITE)) break;
    }
  }
}

}  // namespace

int rg_promote_weight(unsigned i, snode* n) {
  const sn_slot* r = sn_rec(n, i);
  const workreg* w = r ? r->ss_wreg.get() : nullptr;
  if (!w || w->wr_refs < 6 || w->wr_reads < 3 || r->ss_reg_in || r->ss_reg_out) return 0;
  int lo = 1000, hi = 0;
  bool bonus = false;
  for (snode* x = n; x; x = x->sn_succ) {
    const sn_slot* rx = sn_rec(x, i);
    if (!rx || rx->ss_wreg != w) continue;
    if (ss_touched(rx)) {
      const int lc = sn_loop_count(x);
      lo = std::min(lo, lc);
      hi = std::max(hi, lc);
      if (rx->ss_flags & SS_LAST) break;
      if (rx->ss_flags & SS_BONUS) bonus = true;
    } else if (rx->ss_flags & SS_LAST) {
      break;
    }
  }
  const int weight = (hi - lo) * 1000 + w->wr_refs;
  return bonus ? weight * 4 : weight;
}

rg_promote_rec* rg_promote_insert(unsigned i, snode* n, rg_promote_rec* tree, int weight) {
  if (weight == 0) return tree;
  auto* rec = new rg_promote_rec{nullptr, nullptr, i, n, weight};
  if (!tree) return rec;
  // A walk, not a recursion: a long function inserts in weight order.
  for (rg_promote_rec* at = tree;;) {
    rg_promote_rec** next = weight >= at->weight ? &at->left : &at->right;
    if (!*next) {
      *next = rec;
      return tree;
    }
    at = *next;
  }
}

void rg_promote_walk(rg_promote_rec* tree) {
  // In order: left subtree (the heavier), the record, the right subtree;
  // each record is freed after its subtrees.
  std::vector<std::pair<rg_promote_rec*, bool>> stack;
  if (tree) stack.push_back({tree, false});
  while (!stack.empty()) {
    auto [rec, visited] = stack.back();
    stack.pop_back();
    if (visited) {
      rg_promote_value(rec->slot, rec->node);
      if (rec->right) stack.push_back({rec->right, false});
      continue;
    }
    stack.push_back({rec, true});
    if (rec->left) stack.push_back({rec->left, false});
  }
  // Freed once the walk is over: records are reached through their parents.
  std::vector<rg_promote_rec*> all;
  if (tree) all.push_back(tree);
  for (size_t k = 0; k < all.size(); ++k) {
    if (all[k]->left) all.push_back(all[k]->left);
    if (all[k]->right) all.push_back(all[k]->right);
  }
  for (rg_promote_rec* r : all) delete r;
}

void rg_promote_value(unsigned i, snode* S) {
  const sn_slot* rs = sn_rec(S, i);
  workreg* w = rs ? rs->ss_wreg.get() : nullptr;
  if (!w) return;
  ++promote_depth;
  snode* start = S;
  while (start) {
    // 1. Tally the stretch.
    int remaining = w->wr_reads;
    bool straight = true;
    snode* A = start;
    int deepest = -1;
    std::vector<tally_entry> tally;
    std::vector<snode*> defs;
    snode* x = start;
    bool range_end = false;
    for (; x; x = x->sn_succ) {
      if (stretch_breaker(x)) straight = false;
      const sn_slot* rx = sn_rec(x, i);
      if (!rx || rx->ss_wreg != w) continue;
      if (ss_touched(rx) && x->sn_opr != OPR_REG_XCHG) {
        if (rx->ss_flags & SS_WRITE) defs.push_back(x);
        if (remaining-- == 0) break;
        const rd_row* row = rd_row_of(x);
        if (!row) continue;
        if (rx->ss_reg_in && rx->ss_reg_out) break;
        if (x->sn_opr != tCALL && sn_loop_count(x) > deepest) {
          A = x;
          deepest = sn_loop_count(x);
        }
        uint32_t code;
        int part;
        if (!row_code(x, row, i, &code, &part)) continue;
        tally_add(tally, code, part);
        if (rx->ss_flags & SS_LAST) {
          range_end = true;
          break;
        }
      } else if (rx->ss_flags & SS_LAST) {
        range_end = true;
        break;
      } else if (straight && placed(rx)) {
        break;
      }
    }
    if (w->wr_reads - remaining < 3 && straight) {
      // 2. A short straight stretch between placed ones stays in memory.
      if (start != S && x && placed(sn_rec(x, i))) rg_place(i, A, 3, rg_memory_pseudo_reg(nullptr, i, A));
    } else {
      // 3. The winning class, merged requests counting as one.
      tally_merge(tally);
      tally_entry* win = nullptr;
      for (tally_entry& e : tally)
        if (!win || e.count > win->count) win = &e;
      sn_slot* ra = sn_rec(A, i);
      if (win && win->count > 0 && ra && !rs_none_allocatable(&win->set)) {
        const int p = ra->ss_reg_in && !(ra->ss_flags & SS_CHOOSE) ? ra->ss_reg_in : 0;
        // A value that enters the function in a register of the class
        // keeps that register when it can.
        const sn_slot* rf = sn_rec(rg_first, i);
        if (rf && rg_same_storage(rf->ss_wreg, w) && rf->ss_reg_out > 0 && rf->ss_reg_out < 62 &&
            rs_test(&win->set, rf->ss_reg_out)) {
          win->set = rg_member_sets[rf->ss_reg_out];
          win->code = MERGED;
        }
        const regset none{};
        const int r = rg_pick_reg(&none, &win->set, nullptr);
        regset taken = rs_of(r);
        const bool only = r && !rg_pick_reg(&taken, &win->set, nullptr);
        bool at_start = false;
        if (only) {
          for (unsigned j = 1; j < rg_first->sn_max; ++j) {
            const sn_slot* fj = sn_rec(rg_first, j);
            if (!fj || fj->ss_reg_out != r) continue;
            const sn_slot* sj = sn_rec(S, j);
            at_start = sj && sj->ss_reg_out == r && sj->ss_wreg && sj->ss_wreg->wr_reads <= 3;
            break;
          }
        }
        const rg_member m{i, win->part};
        snode* at = nullptr;
        if (at_start) {
          rg_alloc_group(S, 3, &win->set, 1, &m);
          at = S;
        } else {
          const rg_member trial{i, -1};
          if (rg_alloc_group(A, 3, &win->set, 1, &trial) == 3) {
            rg_alloc_group(A, 3, &win->set, 1, &m);
            at = A;
          }
        }
        if (at && placed(sn_rec(at, i))) {
          for (int pos = 1; pos <= 4; ++pos) rg_set_chosen(A, pos, 0);
          if (p) rg_phase(A, 1, 1);
          coalesce(i, w, defs);
        } else if (p) {
          ra->ss_flags &= static_cast<uint16_t>(~SS_CHOOSE);
        }
      }
    }
    // 4. The next stretch.
    if (!x || range_end) break;
    snode* next = nullptr;
    for (snode* y = x; y && !next; y = y->sn_succ) {
      const sn_slot* ry = sn_rec(y, i);
      if (!ry || ry->ss_wreg != w) continue;
      if ((ss_touched(ry) && !placed(ry)) || (ry->ss_flags & SS_LAST)) next = y;
    }
    if (!next || next == start || (sn_rec(next, i)->ss_flags & SS_LAST)) break;
    start = next;
  }
  --promote_depth;
}

void rg_promote(snode* first) {
  rg_promote_rec* tree = nullptr;
  for (snode* n = first; n; n = n->sn_succ)
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
      sn_slot* r = sn_rec(n, i);
      if (!r || !r->ss_wreg || !(r->ss_wreg->wr_bflags & WB_PROMOTE)) continue;
      r->ss_wreg->wr_bflags &= static_cast<uint8_t>(~WB_PROMOTE);
      tree = rg_promote_insert(i, n, tree, rg_promote_weight(i, n));
    }
  rg_promote_walk(tree);
}
