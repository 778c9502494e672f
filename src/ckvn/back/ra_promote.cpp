// Promotion of heavily used values: after phase 1 each candidate that pass 2
// marked gets, stretch by stretch, one register of the class that most of
// the stretch's nodes ask for, placed at the node of deepest loop nesting.
#include <vector>

#include "ra_walk.h"
#include "tree.h"

namespace {

struct candidate {
  unsigned slot;
  snode* node;
  int weight;
};

struct tally_entry {
  uint32_t code;  // 91 for a merged entry
  int part, count;
  regset set;
};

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

}  // namespace

int rg_promote_weight(unsigned i, snode* n) {
  const sn_slot* r = sn_rec(n, i);
  const workreg* w = r ? r->ss_wreg : nullptr;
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
  int weight = (hi - lo) * 1000 + w->wr_refs;
  return bonus ? weight * 4 : weight;
}

static void promote_value(unsigned i, snode* S) {
  const sn_slot* rs = sn_rec(S, i);
  workreg* w = rs ? rs->ss_wreg : nullptr;
  if (!w) return;
  int remaining = w->wr_reads;
  bool straight = true;
  snode* A = S;
  int deepest = -1;
  std::vector<tally_entry> tally;
  snode* x = S;
  for (; x; x = x->sn_succ) {
    if (stretch_breaker(x)) straight = false;
    const sn_slot* rx = sn_rec(x, i);
    if (!rx || rx->ss_wreg != w) continue;
    if (ss_touched(rx) && x->sn_opr != OPR_REG_XCHG) {
      if (remaining-- == 0) break;
      const rd_row* row = rd_row_of(x);
      if (!row) continue;
      if (rx->ss_reg_in && rx->ss_reg_out) break;
      if (x->sn_opr != tCALL && sn_loop_count(x) > deepest) {
        A = x;
        deepest = sn_loop_count(x);
      }
      int pos = i == x->sn_op1 ? 1 : i == x->sn_op2 ? 2 : i == x->sn_op3 ? 3 : i == x->sn_res ? 4 : 0;
      if (pos) {
        const uint32_t raw = pos == 1 ? row->rd_op1 : pos == 2 ? row->rd_op2 : pos == 3 ? row->rd_op3 : row->rd_res;
        const uint32_t code = named_code(row, raw);
        const int part = static_cast<int>(pos == 1 ? rd_part_op1(row) : pos == 2 ? rd_part_op2(row)
                                          : pos == 3 ? rd_part_op3(row) : rd_part_res(row));
        bool found = false;
        for (tally_entry& e : tally)
          if (e.code == code && e.part == part) {
            ++e.count;
            found = true;
          }
        if (!found) tally.push_back({code, part, 1, *rg_code_set(code)});
      }
      if (rx->ss_flags & SS_LAST) break;
    } else if ((rx->ss_flags & SS_LAST) || (straight && (rx->ss_reg_in || rx->ss_reg_out))) {
      break;
    }
  }
  if (w->wr_reads - remaining < 3 && straight) return;
  for (size_t j = 0; j < tally.size(); ++j)
    for (size_t k = j + 1; k < tally.size(); ++k) {
      if (!tally[k].count || tally[k].part != tally[j].part) continue;
      regset both{};
      rs_and(&both, &tally[j].set, rg_code_set(tally[k].code));
      if (rs_empty(&both)) continue;
      tally[j].code = 91;
      tally[j].set = both;
      tally[j].count += tally[k].count;
      tally[k].count = 0;
    }
  const tally_entry* win = nullptr;
  for (const tally_entry& e : tally)
    if (!win || e.count > win->count) win = &e;
  if (!win || win->count <= 0 || rs_none_allocatable(&win->set)) return;
  sn_slot* ra = sn_rec(A, i);
  if (!ra) return;
  const int p = ra->ss_reg_in && !(ra->ss_flags & SS_CHOOSE) ? ra->ss_reg_in : 0;
  const rg_member trial{i, -1};
  if (rg_alloc_group(A, 3, &win->set, 1, &trial) == 3) {
    const rg_member m{i, win->part};
    rg_alloc_group(A, 3, &win->set, 1, &m);
    for (int pos = 1; pos <= 4; ++pos) rg_set_chosen(A, pos, 0);
    if (p) rg_phase(A, 1, 1);
  } else if (p) {
    ra->ss_flags &= static_cast<uint16_t>(~SS_CHOOSE);
  }
}

void rg_promote(snode* first) {
  std::vector<candidate> list;
  for (snode* n = first; n; n = n->sn_succ)
    for (unsigned i = 1; i < n->sn_max; ++i) {
      sn_slot* r = n->sn_slots[i];
      if (!r || !r->ss_wreg || !(r->ss_wreg->wr_bflags & WB_PROMOTE)) continue;
      r->ss_wreg->wr_bflags &= static_cast<uint8_t>(~WB_PROMOTE);
      const int weight = rg_promote_weight(i, n);
      if (weight == 0) continue;
      // Heaviest first; of equal weights the later found goes first.
      auto at = list.begin();
      while (at != list.end() && at->weight > weight) ++at;
      list.insert(at, candidate{i, n, weight});
    }
  for (const candidate& c : list) promote_value(c.slot, c.node);
}
