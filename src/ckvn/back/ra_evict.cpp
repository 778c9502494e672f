// Eviction of the values that hold a register, settling and reopening of a
// node's operands and of whole ranges, and splits of a range.
#include <algorithm>
#include <climits>
#include <deque>
#include <utility>
#include <vector>

#include "er.h"
#include "ra_walk.h"
#include "rgutil.h"
#include "tree.h"

namespace {

bool overlaps(int a, int b) { return rg_real_overlap(a, b); }

// What an eviction changed, kept while a group's choice may still take it
// back (see rg_evict_keep_begin): each record as it was before its first
// change, and each node's settled mark.
struct KeptRecord {
  snode* x;
  unsigned i;
  sn_slot* r;
  uint16_t flags;
  uint8_t in;
  uint8_t out;
};
struct KeptNode {
  snode* x;
  uint16_t flags;
};
std::vector<KeptRecord> kept_records;
std::vector<KeptNode> kept_nodes;
bool keeping = false;     // changes are being entered
bool kept_whole = false;  // every change of the eviction is entered (none that cannot be taken back)

void keep(snode* x, unsigned i) {
  if (!keeping) return;
  if (sn_slot* r = sn_rec(x, i)) kept_records.push_back({x, i, r, r->ss_flags, r->ss_reg_in, r->ss_reg_out});
}

// A change that is not entered (a node put in, a register placed).
void keep_lost() {
  if (keeping) kept_whole = false;
}

void reopen(snode* x) {
  if (keeping) kept_nodes.push_back({x, x->sn_flags});
  x->sn_flags &= static_cast<uint16_t>(~SN_SETTLED);
}

// Whether rx is an argument that the call x reads in the register its
// binding gave it (a real register: the outgoing area is placed apart).
bool bound_argument(const snode* x, const sn_slot* rx) {
  return (x->sn_opr == tCALL || x->sn_opr == tICALL) && rx->ss_aux && ss_touched(rx) && rx->ss_uses == 0 &&
         !(rx->ss_flags & SS_WRITE) && !(rx->ss_flags & SS_CHOOSE) && ss_real_reg(rx->ss_reg_in);
}

// Whether s is the address the call n is made through.
bool called_through(const snode* n, unsigned s) {
  return (n->sn_opr == tCALL || n->sn_opr == tICALL) && n->sn_op1 && n->sn_op1 == s;
}

// Whether a node after n in the list holds the value at index s of n: it
// is read on another way from before n (the other arm of an if), or
// carried round a loop.
bool held_after(snode* n, unsigned s) {
  const sn_slot* rn = sn_rec(n, s);
  const workreg* w = rn ? rn->ss_wreg.get() : nullptr;
  if (!w) return false;
  for (snode* x = n->sn_succ; x; x = x->sn_succ)
    if (const sn_slot* rx = sn_rec(x, s); rx && rx->ss_wreg == w) return true;
  return false;
}

// The slots of n that hold the register r (victims), at most 15.
int victims_of(snode* n, int r, bool skip_entry_of_first, unsigned first, unsigned* v, bool* scratch,
               bool* forbid) {
  int k = 0;
  *scratch = *forbid = false;
  for (unsigned j = 1; j < n->sn_max && k < 15; ++j) {
    const sn_slot* rj = sn_rec(n, j);
    if (!rj) continue;
    bool in = overlaps(rj->ss_reg_in, r) && !(skip_entry_of_first && j == first);
    if (!in && !overlaps(rj->ss_reg_out, r)) continue;
    if (ss_scratch(rj)) *scratch = true;
    if (rj->ss_wreg && (rj->ss_wreg->wr_bflags & WB_NO_VICTIM)) *forbid = true;
    v[k++] = j;
  }
  return k;
}

void rg_evict_victims(const unsigned* v, int nv, snode* n, int r, int kind) {
  for (int i = 0; i < nv; ++i) {
    const unsigned s = v[i];
    sn_slot* rv = sn_rec(n, s);
    if (!rv) continue;
    keep(n, s);
    keep(n, 0);
    int mode = rg_pass_stage == 2 ? 4 : 3;
    const int pos = rg_position_of(n, s);
    if (ss_touched(rv)) {
      if ((rv->ss_flags & SS_WRITE) && kind != 1) {
        if (rv->ss_reg_out == r) rg_mark_changed(s, n);
        mode = 5;
      } else if (kind == 2 && (rv->ss_flags & SS_ADDR)) {
        rv->ss_flags |= SS_CHOOSE;
      } else if (kind == 1 && rv->ss_reg_in == r) {
        rv->ss_flags |= SS_CHOOSE;
      } else if (kind == 0) {
        if (rv->ss_reg_in == r && rv->ss_reg_out == r) mode = 5;
        else if (overlaps(rv->ss_reg_in, r) || rg_chosen(n, pos) == r) rv->ss_flags |= SS_CHOOSE;
        else if (!(rv->ss_flags & SS_ADDR)) mode = 5;
      }
      rg_set_chosen(n, pos, 0);
    }
    rg_evict(s, n, mode, r);
    if (rg_pass_stage == 2) {
      keep_lost();
      // The victim goes elsewhere at n: the register it gave up is the one
      // the eviction freed, which its own choice here would take again.
      regset avoid = rg_member_sets[r];
      int to = rg_free_reg_at(s, n, &avoid, mode);
      if (!to) {
        int f = rg_frame_pseudo(s, n);
        to = (f == RD_PD || f == RD_PD2) ? f : rg_memory_pseudo_reg(nullptr, s, n);
      }
      if (to) rg_place(s, n, mode, to);
    }
  }
}

int evict_depth;

// The eviction that may be taken back, while its part after its node waits
// (see clear_forward).
const rg_member* defer_members = nullptr;
int defer_count = 0;
snode* defer_node = nullptr;
unsigned defer_slot = 0;
struct Deferred {
  unsigned s = 0;
  snode* from = nullptr;
  int r = 0;
} deferred;

bool member_lives_at(snode* x) {
  for (int k = 0; k < defer_count; ++k)
    if (sn_rec(x, defer_members[k].slot)) return true;
  return false;
}

// The part of an eviction after its node: the register is cleared from
// the value's records from x on, up to its last read, its next write or
// the next jump.  An eviction that may still be taken back (one victim,
// see rg_evict_keep_begin) stops where no member of the group lives (past
// the node after the group's), and returns that node: the next attempt's
// scans, which walk the members' records, read nothing further, and a
// victim live to the end of a long function was cleared to its end and set
// again at every such eviction.  rg_evict_complete goes on from there once
// the eviction stands.
snode* clear_forward(unsigned s, snode* x, int r, bool may_defer) {
  snode* const first = x;
  for (; x; x = x->sn_succ) {
    if (may_defer && x != first && !member_lives_at(x)) return x;
    sn_slot* rx = sn_rec(x, s);
    if (!rx || (rx->ss_flags & SS_WRITE) || (rx->ss_flags & SS_VISITED)) break;
    keep(x, s);
    // An argument read by a call enters it in the register the call bound
    // it to, which no later choice at the call gives again: the value is
    // moved there at the call from wherever the nodes before leave it.
    if (bound_argument(x, rx)) break;
    bool hit = false;
    if (overlaps(rx->ss_reg_in, r)) {
      rx->ss_reg_in = 0;
      rx->ss_flags |= SS_CHOOSE;
      hit = true;
    }
    if (ss_touched(rx) && rx->ss_uses == 0) {
      if (hit) {
        reopen(x);
        rg_queue_add(x);
      }
      break;
    }
    if (overlaps(rx->ss_reg_out, r)) {
      rx->ss_reg_out = 0;
      rx->ss_flags |= SS_CHANGES;
      hit = true;
    }
    if (hit) {
      reopen(x);
      if (ss_touched(rx)) rg_queue_add(x);
    }
    if (x->sn_opr == OPR_JUMP || x->sn_opr == OPR_SWITCH) break;
  }
  return nullptr;
}


// Notes of walks back to a value's definition.  A value live over a whole
// long function (a parameter read in every loop) is a victim again at each
// loop, and the score's walk back to its definition counted every record
// of it from the function's head on.  A walk of at least NOTE_FROM records
// notes, for each record it read, the count from that record back to the
// walk's end, under a stamp of that record: stamps grow with the distance
// from the walk's start.  Any change to a stamped record (its flags or
// registers, the record freed or moved, a node put between two of them or
// a record made next to one) ends its stamp (sn_note_end), and with it the
// counts of the records in front of it, which read it; the counts behind
// it stand.  A later walk for the same register that meets a record whose
// count stands takes that count and stops; what it read up to there is
// noted in front of it.  The walk's end: a write, which its stamp watches,
// or a node before which the value has no record, which is looked at again.
struct EvictNote {
  int r = 0;
  snode* end = nullptr;  // the last node read, where no write ended the walk
  std::deque<std::pair<uint32_t, int>> counts;  // by stamp, the standing ones
};
constexpr size_t NOTE_FROM = 32;
std::vector<EvictNote> evict_notes;
uint32_t evict_stamps_left = UINT32_MAX;  // stamps below it are fresh
struct Stepped {
  sn_slot* rx;
  int k;
};
std::vector<Stepped> evict_stepped;

std::deque<std::pair<uint32_t, int>>::iterator count_of(std::deque<std::pair<uint32_t, int>>& c, uint32_t t) {
  const auto it = std::lower_bound(c.begin(), c.end(), std::make_pair(t, INT_MIN));
  return it != c.end() && it->first == t ? it : c.end();
}

// A stamp that ended and still stood ends the counts in front of it too.
void read_ended() {
  for (const auto& [i, t] : sn_evict_ended) {
    if (i >= evict_notes.size()) continue;
    auto& c = evict_notes[i].counts;
    const auto it = count_of(c, t);
    if (it != c.end()) c.erase(c.begin(), it + 1);
  }
  sn_evict_ended.clear();
}

int open_in(const sn_slot* rx, int r) {
  return (rx->ss_reg_in == r && (rx->ss_flags & SS_CHOOSE)) + (rx->ss_reg_out == r && (rx->ss_flags & SS_CHANGES));
}

// The records open in register r from n's back to the value's definition.
int open_behind(snode* n, unsigned s, int r) {
  read_ended();
  if (s >= sn_evict_notes.size()) sn_evict_notes.resize(s + 1, sn_note_span{0, 0});
  if (s >= evict_notes.size()) evict_notes.resize(s + 1);
  EvictNote& e = evict_notes[s];
  const bool stands =
      e.r == r && !e.counts.empty() && (!e.end || !e.end->sn_pred || !sn_rec(e.end->sn_pred, s));
  evict_stepped.clear();
  int tail = 0;
  bool met = false, wrote = false;
  snode* last = nullptr;
  for (snode* x = n; x; x = x->sn_pred) {
    sn_slot* rx = sn_rec(x, s);
    if (!rx) break;
    if (stands && rx->ss_note >= SN_EVICT_STAMPS) {
      const auto it = count_of(e.counts, rx->ss_note);
      if (it != e.counts.end()) {
        tail = it->second;
        met = true;
        break;
      }
    }
    evict_stepped.push_back({rx, open_in(rx, r)});
    last = x;
    if (rx->ss_flags & SS_WRITE) {
      wrote = true;
      break;
    }
  }
  int a = tail;
  for (const Stepped& k : evict_stepped) a += k.k;
  const size_t m = evict_stepped.size();
  if ((!met && m < NOTE_FROM) || m >= evict_stamps_left - SN_EVICT_STAMPS) return a;
  // Stamps in the walk's order, below every stamp given before.
  const uint32_t base = evict_stamps_left - static_cast<uint32_t>(m);
  sn_note_span& sp = sn_evict_notes[s];
  if (!met) {
    e.counts.clear();
    e.r = r;
    e.end = wrote ? nullptr : last;
    sp.hi = evict_stamps_left;
  }
  int behind = tail;
  for (size_t k = m; k-- > 0;) {
    sn_slot* rx = evict_stepped[k].rx;
    behind += evict_stepped[k].k;
    if (rx->ss_note && rx->ss_note < SN_EVICT_STAMPS) sn_note_end(rx);
    rx->ss_note = base + static_cast<uint32_t>(k);
    e.counts.emplace_front(rx->ss_note, behind);
  }
  sp.lo = base;
  evict_stamps_left = base;
  return a;
}

}  // namespace

void rg_evict_notes_clear() {
  for (EvictNote& e : evict_notes) {
    e.counts.clear();
    e.r = 0;
    e.end = nullptr;
  }
  std::fill(sn_evict_notes.begin(), sn_evict_notes.end(), sn_note_span{0, 0});
  sn_evict_ended.clear();
}

void rg_evict_keep_begin() {
  rg_evict_complete();
  kept_records.clear();
  kept_nodes.clear();
  keeping = true;
  kept_whole = true;
}

void rg_evict_keep_stop() { keeping = false; }

void rg_evict_complete() {
  defer_members = nullptr;
  defer_count = 0;
  defer_node = nullptr;
  if (const Deferred d = deferred; d.from) {
    deferred = Deferred{};
    clear_forward(d.s, d.from, d.r, false);
  }
}

void rg_evict_keep_drop() {
  keeping = false;
  rg_evict_complete();
  kept_whole = false;
  kept_records.clear();
  kept_nodes.clear();
}

bool rg_evict_take_back(const int* regs, int count, snode* inserted) {
  const bool whole = kept_whole && !keeping;
  keeping = false;
  kept_whole = false;
  bool ok = whole;
  for (const KeptRecord& k : kept_records) {
    if (!ok) break;
    // The record is still where the eviction found it.
    if (sn_rec(k.x, k.i) != k.r) ok = false;
    // A register the eviction freed, and the group took after all.
    for (const int was : {static_cast<int>(k.in), static_cast<int>(k.out)})
      if (k.i != 0 && ss_real_reg(static_cast<uint8_t>(was)))
        for (int j = 0; j < count; ++j)
          if (rg_real_overlap(was, regs[j])) ok = false;
  }
  if (ok) {
    // The first entry of a record holds it as it was before the eviction.
    for (size_t j = kept_records.size(); j-- > 0;) {
      const KeptRecord& k = kept_records[j];
      sn_slot* r = k.r;
      const bool pending = k.flags & SS_PENDING_MOVE;
      r->ss_flags = static_cast<uint16_t>((k.flags & ~SS_PENDING_MOVE) | (r->ss_flags & SS_PENDING_MOVE));
      if (pending) rg_flag_move(r);
      else rg_clear_move(r);
      if (k.i == 0) {
        r->ss_reg_in.set_quiet(k.in);
        r->ss_reg_out.set_quiet(k.out);
      } else {
        rg_set_reg_listed(k.x, k.i, false, k.in);
        rg_set_reg_listed(k.x, k.i, true, k.out);
      }
    }
    for (size_t j = kept_nodes.size(); j-- > 0;)
      kept_nodes[j].x->sn_flags = static_cast<uint16_t>((kept_nodes[j].x->sn_flags & ~SN_SETTLED) |
                                                        (kept_nodes[j].flags & SN_SETTLED));
    // A node put in after the group's node since took the records of the
    // values that pass through it from its neighbours as the eviction had
    // left them: they are taken again from the neighbours as they are now.
    if (inserted && inserted->sn_succ)
      for (const KeptRecord& k : kept_records) {
        if (k.i == 0 || k.x != inserted->sn_pred) continue;
        sn_slot* a = sn_rec(k.x, k.i);
        sn_slot* b = sn_rec(inserted->sn_succ, k.i);
        sn_slot* r = sn_rec(inserted, k.i);
        if (!a || !b || !r || inserted->sn_op1 == k.i) continue;
        r->ss_flags = static_cast<uint16_t>((b->ss_flags & ~(SS_TOUCH | SS_PENDING_MOVE | SS_LAST)) |
                                            (r->ss_flags & SS_PENDING_MOVE));
        rg_clear_move(r);
        rg_set_reg_listed(inserted, k.i, false, a->ss_reg_out);
        rg_set_reg_listed(inserted, k.i, true, a->ss_reg_out);
      }
  }
  kept_records.clear();
  kept_nodes.clear();
  if (ok) {
    // What the eviction left for later is not done: its records stand.
    deferred = Deferred{};
    defer_members = nullptr;
    defer_count = 0;
    defer_node = nullptr;
  } else {
    rg_evict_complete();
  }
  return ok;
}

unsigned sn_free_slot(snode* n) {
  for (unsigned i = 1; i < n->sn_max; ++i)
    if (!sn_rec(n, i)) return i;
  const unsigned i = n->sn_max;
  sn_grow(n, i);
  return i;
}

int rg_evict_score(const unsigned* v, int nv, snode* n, int count, const rg_member* m, const regset* pref,
                   int r) {
  int a = 0;
  for (int i = 0; i < nv && i < 15; ++i) {
    const sn_slot* rv = sn_rec(n, v[i]);
    if (!rv) continue;
    if (ss_touched(rv)) {
      if (rv->ss_flags & SS_WRITE) {
        if (rv->ss_flags & SS_CHANGES) return -899;
        return rv->ss_reg_out ? -900 : -899;
      }
      if (overlaps(rv->ss_reg_in, r)) {
        for (int k = 0; k < count; ++k)
          if (m[k].slot == v[i]) return 1000;
        if (rv->ss_flags & SS_CHOOSE) return -899;
        return rv->ss_reg_in ? -900 : -899;
      }
    }
    if (count > 0) a += open_behind(n, v[i], r);
    if (pref && rs_test(pref, r)) a += 10;
    if (n->sn_succ && n->sn_succ->sn_opr == OPR_REG_XCHG && ss_touched(sn_rec(n->sn_succ, v[i]))) a += 5;
  }
  return a - 20 * (nv - 1);
}

void rg_evict_for_group(snode* n, const regset* A, int N, const rg_member* m, const regset* pref) {
  if (N > 3) {
    er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "nbr <= 3", __LINE__, "back/ra_evict.cpp");
    return;
  }
  const rd_row* row = rd_row_of(n);
  const bool scratch_ok = row && (row->rd_flags & RF_SCRATCH_ALT);
  const sn_slot* first = sn_rec(n, m[0].slot);
  const bool skip_entry = N == 1 && first && (first->ss_flags & SS_WRITE) && !ss_scratch(first);
  int best = -1000, best_reg = 0, best_n = 0;
  unsigned best_v[15];
  regset tried{};
  for (;;) {
    int r = rg_pick_reg(&tried, A, A);
    if (!r) break;
    rs_set(&tried, r);
    if (r > RD_LAST_REAL) continue;
    unsigned v[15];
    bool has_scratch, forbid;
    const int nv = victims_of(n, r, skip_entry, m[0].slot, v, &has_scratch, &forbid);
    if (has_scratch && !scratch_ok) continue;
    if (nv) {
      const int score = rg_evict_score(v, nv, n, N, m, pref, r);
      if (score > best && !forbid) {
        best = score;
        best_reg = r;
        best_n = nv;
        for (int i = 0; i < nv; ++i) best_v[i] = v[i];
      }
      continue;
    }
    bool busy = false;
    for (int pos = 1; pos <= 4; ++pos) {
      unsigned s = pos == 1 ? n->sn_op1 : pos == 2 ? n->sn_op2 : pos == 3 ? n->sn_op3 : n->sn_res;
      const sn_slot* rs = sn_rec(n, s);
      int used = rg_chosen(n, pos);
      if (!used && rs) used = pos == 4 ? rs->ss_reg_out : rs->ss_reg_in;
      if (s && overlaps(used, r)) busy = true;
    }
    if (busy) continue;
    keep_lost();
    for (int k = 0; k < N; ++k) {
      const sn_slot* rk = sn_rec(n, m[k].slot);
      if (!rk || rk->ss_uses) rg_insert_xchg(n, m[k].slot);
    }
    return;
  }
  if (best_reg) {
    if (keeping && best_n == 1) {
      defer_members = m;
      defer_count = N;
      defer_node = n;
      defer_slot = best_v[0];
    }
    const int kind = ss_scratch(first) ? 1 : N == 1 ? 2 : 0;
    rg_evict_victims(best_v, best_n, n, best_reg, kind);
  }
}

void rg_evict(unsigned s, snode* n, int m, int r) {
  sn_slot* rn = sn_rec(n, s);
  if (!rn || (rn->ss_flags & SS_VISITED)) return;
  keep(n, s);
  ++evict_depth;
  if (m != 5) {
    // A fixed exit register (a parameter where it arrives, a result where
    // its row leaves it) of a value that lives on after n stays: an exchange
    // node after the definition takes the value on from there.  So does the
    // arrival register of a pointer that the call n is made through, read
    // there for the last time: an argument of the call takes its register
    // (a4), and the pointer, chosen again from the entry on, would be taken
    // from a register that nothing fills.  So does the arrival register of
    // a parameter read at n for the last time in the list that a node after
    // n still holds (a double that a run-time routine reads in the
    // registers it arrives in, on one arm of an if, and that the other arm
    // returns): nothing binds the entry again.
    snode* fixed_at = nullptr;
    int fixed_reg = 0;
    for (snode* x = n; x; x = x->sn_pred) {
      sn_slot* rx = sn_rec(x, s);
      if (!rx) break;
      if (x != n && (rx->ss_flags & SS_VISITED)) break;
      if (x != n) keep(x, s);
      if (overlaps(rx->ss_reg_out, r)) {
        const bool kept =
            rn->ss_uses || (x->sn_opr == OPR_ENTRY && (called_through(n, s) || held_after(n, s)));
        if (x != n && kept && (rx->ss_flags & SS_WRITE) && !(rx->ss_flags & SS_CHANGES) && rx->ss_reg_out <= RD_LAST_REAL) {
          fixed_at = x;
          fixed_reg = rx->ss_reg_out;
        } else {
          rx->ss_reg_out = 0;
          rx->ss_flags |= SS_CHANGES;
          reopen(x);
        }
      }
      if (rx->ss_flags & SS_WRITE) {
        if (x != n && (x->sn_opr == tASSIGN || x->sn_opr == tCONV) && x->sn_op1) {
          const sn_slot* o = sn_rec(x, x->sn_op1);
          if (o && o->ss_wreg && o->ss_wreg->wr_refs < 6) {
            const int saved = evict_depth;
            evict_depth = 0;
            rg_evict(x->sn_op1, x, 3, r);
            evict_depth = saved;
          }
        }
        break;
      }
      if (overlaps(rx->ss_reg_in, r)) {
        rx->ss_reg_in = 0;
        rx->ss_flags |= SS_CHOOSE;
        reopen(x);
        if (x != n && ss_touched(rx)) rg_queue_add(x);
      }
      if (x != n && ss_touched(rx) && (m == 4 || !(rx->ss_flags & SS_CHOOSE))) break;
      if (sn_is_label(x) && x != n) break;
    }
    if (fixed_at) {
      keep_lost();
      snode* xn = rg_insert_xchg(fixed_at, s);
      if (sn_slot* rx = sn_rec(xn, s)) {
        rx->ss_reg_in = static_cast<uint8_t>(fixed_reg);
        rx->ss_reg_out = 0;
        rx->ss_flags |= SS_CHANGES;
      }
      reopen(xn);
      rg_queue_add(xn);
    }
  }
  {
    const bool may_defer = defer_members && s == defer_slot && n == defer_node && !deferred.from;
    if (snode* at = clear_forward(s, n->sn_succ, r, may_defer)) deferred = {s, at, r};
  }
  if (m == 5 && overlaps(rn->ss_reg_out, r)) {
    rn->ss_reg_out = 0;
    rn->ss_flags |= SS_CHANGES;
  }
  reopen(n);
  --evict_depth;
}

namespace {
// Settles the record at index s of n once its operands are placed.
void settle(snode* n, int m, unsigned s, bool call) {
  sn_slot* r = sn_rec(n, s);
  if (!s || !r) return;
  if (ss_scratch(r)) {
    r->ss_flags &= static_cast<uint16_t>(~(SS_CHOOSE | SS_CHANGES));
    return;
  }
  if ((r->ss_flags & SS_WRITE) || call) {
    if (m == 3 && (r->ss_flags & SS_CHANGES)) rg_fix_changed(s, n);
    if (!(r->ss_flags & SS_WRITE)) r->ss_flags &= static_cast<uint16_t>(~SS_CHOOSE);
  } else {
    r->ss_flags &= static_cast<uint16_t>(~SS_CHOOSE);
  }
}
}  // namespace

void rg_operands_placed(snode* n, int m) {
  settle(n, m, n->sn_op1, false);
  settle(n, m, n->sn_op2, false);
  settle(n, m, n->sn_res, false);
  const bool call = n->sn_opr == tCALL || n->sn_opr == tICALL;
  if (!n->sn_op1 || call)
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i))
      if (i != n->sn_op1 && i != n->sn_op2 && i != n->sn_res && ss_touched(sn_rec(n, i))) settle(n, m, i, call);
}

// Settling a record leaves nothing for a second settling to do, and each
// record's settling reads and changes that record's index alone: after
// a full settling, only the records marked since need it again.
void rg_operands_placed_at(snode* n, int m, const std::vector<unsigned>& marked) {
  settle(n, m, n->sn_op1, false);
  settle(n, m, n->sn_op2, false);
  settle(n, m, n->sn_res, false);
  const bool call = n->sn_opr == tCALL || n->sn_opr == tICALL;
  if (!n->sn_op1 || call)
    for (unsigned i : marked)
      if (i != 0 && i != n->sn_op1 && i != n->sn_op2 && i != n->sn_res && ss_touched(sn_rec(n, i))) settle(n, m, i, call);
}

void rg_fix_changed(unsigned s, snode* n) {
  for (snode* x = n; x; x = x->sn_pred) {
    sn_slot* rx = sn_rec(x, s);
    if (!rx) break;
    rx->ss_flags &= static_cast<uint16_t>(~SS_CHANGES);
    if (!ss_touched(rx) || (rx->ss_flags & SS_WRITE)) rx->ss_flags &= static_cast<uint16_t>(~SS_CHOOSE);
    if (rx->ss_flags & SS_WRITE) break;
    if (x != n && ss_touched(rx)) break;
  }
  for (snode* x = n->sn_succ; x; x = x->sn_succ) {
    sn_slot* rx = sn_rec(x, s);
    if (!rx || (rx->ss_flags & SS_WRITE)) break;
    if (ss_touched(rx)) break;
    rx->ss_flags &= static_cast<uint16_t>(~(SS_CHANGES | SS_CHOOSE));
  }
}

void rg_mark_changed(unsigned s, snode* n) {
  for (snode* x = n->sn_pred; x; x = x->sn_pred) {
    sn_slot* rx = sn_rec(x, s);
    if (!rx || !rx->ss_reg_out || (rx->ss_flags & SS_CHANGES)) break;
    keep(x, s);
    rx->ss_flags |= SS_CHANGES;
    if (ss_touched(rx)) break;
    if (!(rx->ss_flags & SS_WRITE)) rx->ss_flags |= SS_CHOOSE;
  }
  sn_slot* rn = sn_rec(n, s);
  keep(n, s);
  if (rn) rn->ss_flags |= SS_CHANGES;
  for (snode* x = n->sn_succ; x; x = x->sn_succ) {
    sn_slot* rx = sn_rec(x, s);
    if (!rx || (rx->ss_flags & SS_WRITE)) break;
    if ((rx->ss_flags & SS_CHOOSE) && (rx->ss_flags & SS_CHANGES)) break;
    keep(x, s);
    // An entry register already settled at the next use (a bound argument)
    // stays: the value is moved into it there.
    if (ss_touched(rx) && rx->ss_reg_in && !(rx->ss_flags & SS_CHOOSE)) break;
    rx->ss_flags |= SS_CHOOSE;
    if (ss_touched(rx)) break;
    rx->ss_flags |= SS_CHANGES;
  }
}

unsigned rg_split_before(unsigned a, snode* n, snode* p) {
  if (!p) p = n->sn_pred;
  const unsigned i = sn_free_slot(n);
  snode* c = sn_insert_after(p);
  c->sn_opr = tASSIGN;
  c->sn_flags |= SN_ALLOC_COPY;
  sn_grow(c, i > a ? i : a);
  sn_slot* ra = sn_rec(n, a);
  workreg* w = nullptr;
  wreg_new(&w);
  if (ra && ra->ss_wreg) wreg_copy(w, ra->ss_wreg);
  w->wr_reads = 2;
  w->wr_bound = 0;
  // The copy's records.
  if (!sn_rec(c, a)) sn_make(c, a);
  if (ra && !sn_rec(c, a)->ss_wreg) wreg_assign(&sn_rec(c, a)->ss_wreg, ra->ss_wreg);
  sn_rec(c, a)->ss_flags |= SS_READ;
  if (!sn_rec(c, i)) sn_make(c, i);
  wreg_assign(&sn_rec(c, i)->ss_wreg, w);
  sn_rec(c, i)->ss_flags = SS_DEF;
  sn_rec(c, i)->ss_uses = 1;
  c->sn_op1 = static_cast<uint16_t>(a);
  c->sn_res = static_cast<uint16_t>(i);
  for (snode* x = c->sn_succ; x && x != n; x = x->sn_succ) {
    sn_grow(x, i);
    if (!sn_rec(x, i)) sn_make(x, i);
    wreg_assign(&sn_rec(x, i)->ss_wreg, w);
    sn_rec(x, i)->ss_uses = 1;
  }
  sn_grow(n, i);
  if (!sn_rec(n, i)) sn_make(n, i);
  sn_slot* ri = sn_rec(n, i);
  wreg_assign(&ri->ss_wreg, w);
  ri->ss_flags = SS_READ | SS_LAST;
  ri->ss_uses = rg_pass_stage >= 1 ? 0 : 2;
  if (ra) {
    ri->ss_aux = ra->ss_aux;
    ra->ss_aux = 0;
    ra->ss_flags &= static_cast<uint16_t>(~SS_TOUCH);
  }
  if (n->sn_op1 == a) n->sn_op1 = static_cast<uint16_t>(i);
  if (n->sn_op2 == a) n->sn_op2 = static_cast<uint16_t>(i);
  if (n->sn_op3 == a) n->sn_op3 = static_cast<uint16_t>(i);
  wreg_release(&w);
  c->sn_variant = static_cast<uint8_t>(rg_node_variant(c));
  c->sn_row = static_cast<uint8_t>(rg_match_row(c, 0));
  return i;
}
