// Pass 2: call arguments are bound to their calls, every value's live range
// is trimmed after its last use and extended back to its definition with
// the distance to the last use in every record, variables that live in
// memory get write-back nodes, and (below) moves get their final operation
// and dead nodes are removed.
#include <algorithm>
#include <cassert>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "deep.h"
#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "ra.h"
#include "rg.h"
#include "rg_int.h"
#include "syment.h"

namespace {
std::vector<unsigned> to_count;  // indexes made during the scan, still to count
snode* scan_stop;                // node of the current scan's last use (none: no touch found)
// Changes the count of an index makes to the list besides its distances,
// reads and last marks: a count that made none has left its index as a
// second count would leave it.
unsigned long scan_changes;
// Of those, the records dropped past a value's last touch and the records
// made afresh for a value: a value carried round a loop loses its stretch
// through the loop's body at the start of each count of its index and gets
// it back when its reads at the loop's top are counted.
unsigned long scan_remade;

bool touches(const sn_slot* r) { return r && (r->ss_flags & SS_TOUCH); }

bool is_var_op(int op) { return op == tNAME || op == tVARDEST; }

const SYMENT* var_of(const workreg* w) {
  if (!w || !w->wr_node || !is_var_op(w->wr_node->op) || !w->wr_node->tree) return nullptr;
  return w->wr_node->tree->t_value.sym;
}

bool is_call(const snode* n) { return n->sn_opr == tCALL || n->sn_opr == tICALL; }

// Whether the value's size and kind differ from its origin's declared type.
bool rg_wreg_differs(const workreg* w, const TNODE* t) {
  if (!t) return false;
  if (w->wr_bits != rg_tree_bit_size(t)) return true;
  return ((w->wr_flags & WR_SIGNED) != 0) != (rg_tree_is_signed(t) != 0);
}

// The nodes holding each value at the slot index being counted, so that the
// records of values merged away are rewritten without a walk over the whole
// list (flush_forwards).  Every record made at the index while it is counted
// is entered; an entry whose record has since been freed, moved away or given
// another value is only skipped.
// Most indexes see no merge: their holders are only noted in order, and
// sorted into the table by work register when the first rewrite asks.
struct Holders {
  unsigned slot = 0;
  bool active = false;
  bool sorted = false;
  std::vector<std::pair<const workreg*, snode*>> noted;
  std::unordered_map<const workreg*, std::vector<snode*>> at;

  void clear() {
    noted.clear();
    at.clear();
    sorted = false;
  }
  std::unordered_map<const workreg*, std::vector<snode*>>& table() {
    if (!sorted) {
      for (const auto& [w, n] : noted) at[w].push_back(n);
      noted.clear();
      sorted = true;
    }
    return at;
  }
} holders;

void rg_value_enter(unsigned i, snode* n) {
  if (!holders.active || i != holders.slot) return;
  const sn_slot* r = sn_rec(n, i);
  if (!r || !r->ss_wreg) return;
  if (holders.sorted) holders.at[r->ss_wreg].push_back(n);
  else holders.noted.emplace_back(r->ss_wreg, n);
}

// Values merged while an index is counted.  A merge leaves the records of
// the value that goes as they are: that value is marked forwarded to the one
// it went into, and its records at the index are read as that one's (rec),
// until the walk that closes the count rewrites each of them once.  A chain
// of merges (a variable's value met again and again at labels jumped to from
// further down) so costs one rewrite per record rather than one rewrite of
// the whole group per merge.  Each forwarded value is held until the count
// ends.
struct Forwards {
  std::unordered_map<const workreg*, workreg*> to;
  std::vector<workreg*> gone;
} forwards;

bool forwarded(const workreg* w) { return w && (w->wr_bflags & WB_FORWARDED); }

// The value a forwarded value went into, at the end of its chain of merges.
workreg* resolve(workreg* w) {
  workreg* root = w;
  while (forwarded(root)) root = forwards.to[root];
  while (w != root) {
    workreg*& next = forwards.to[w];
    w = next;
    next = root;
  }
  return root;
}

// Record of slot i at node n, holding the value its value went into when
// that was merged during the count of i.
sn_slot* rec(snode* n, unsigned i) {
  sn_slot* r = sn_rec(n, i);
  if (r && forwarded(r->ss_wreg) && holders.active && i == holders.slot) {
    wreg_assign(&r->ss_wreg, resolve(r->ss_wreg));
    rg_value_enter(i, n);
  }
  return r;
}

// Rewrites every record at i that still holds a forwarded value: before the
// records of a value are moved to another index as a whole, which finds
// them by their work register.
void flush_forwards(unsigned i) {
  if (forwards.gone.empty()) return;
  auto& table = holders.table();
  for (workreg* m : forwards.gone) {
    auto it = table.find(m);
    if (it == table.end()) continue;
    std::vector<snode*> nodes = std::move(it->second);
    table.erase(it);
    for (snode* n : nodes) rec(n, i);
  }
}

// The count of an index is over and no record holds a forwarded value.
void end_forwards() {
  for (workreg*& m : forwards.gone) {
    m->wr_bflags &= static_cast<uint8_t>(~WB_FORWARDED);
    wreg_release(&m);
  }
  forwards.gone.clear();
  forwards.to.clear();
}

// The nodes that hold a record at index i, first to last (the index of
// records is open while the live ranges are counted).
void note_holders(unsigned i) {
  sn_read_ahead ahead(i, false);
  for (snode* n = sn_index_next(i, rg_first); n; n = sn_index_next(i, n->sn_succ)) {
    ahead.at(n);
    rg_value_enter(i, n);
  }
}

void start_holders(unsigned i) {
  holders.clear();
  holders.slot = i;
  holders.active = true;
  note_holders(i);
}

// Nodes whose scanned mark the count of the current index set.
std::vector<snode*> scanned;

void set_scanned(snode* n) {
  if (!(n->sn_flags & SN_SCANNED)) scanned.push_back(n);
  n->sn_flags |= SN_SCANNED;
}

// The tree of a value that memory must be given: a store, or a value of a
// variable kept in memory, as produced; null for any other value.
TNODE* stored_origin(const workreg* w) {
  TNODE* origin = w->wr_node ? w->wr_node->tree : nullptr;
  if (origin && (w->wr_flags & WR_CONVERTED)) origin = origin->t_left ? origin->t_left : origin->t_right;
  if (!origin || !(w->wr_flags & WR_PRODUCED)) return nullptr;
  if (origin->t_op == tLREF || origin->t_op == tCLREF) return origin;
  if (!is_var_op(origin->t_op)) return nullptr;
  const SYMENT* s = origin->t_value.sym;
  const uint8_t cls = s ? (s->se_class & 0x0f) : 0;
  return s && (cls == SC_EXTERN || cls == SC_STATIC || (s->se_flags & SF_MEMORY)) ? origin : nullptr;
}

// The write-back of a variable value that was last touched at node t.
void write_back(unsigned i, snode* t, workreg* w) {
  if (rg_pass_stage != 0 || !w->wr_node || t->sn_opr == OPR_WRITE_BACK) return;
  const sn_slot* rt = rec(t, i);
  if (t->sn_opr == tASSIGN && (t->sn_flags & SN_ALLOC_COPY) && rt && (rt->ss_flags & SS_WRITE)) return;
  TNODE* origin = stored_origin(w);
  if (!origin) return;
  const bool store = origin->t_op == tLREF || origin->t_op == tCLREF;
  if ((w->wr_flags & WR_COPY) && origin->t_op != tVARDEST && !store) return;
  if (rg_wreg_differs(w, origin)) return;
  // A last touch that reads the value and makes a result of its own may
  // make it in the value's register (a conversion in place): the value is
  // written back before it, while its register still holds it.
  const sn_slot* res = t->sn_res ? rec(t, t->sn_res) : nullptr;
  const bool makes_result = rt && !(rt->ss_flags & SS_WRITE) && t->sn_res != i && res && (res->ss_flags & SS_WRITE);
  bool after = !(is_call(t) || t->sn_opr == OPR_SWITCH || t->sn_opr == OPR_BRANCH_TRUE ||
                 t->sn_opr == OPR_BRANCH_FALSE || (t->sn_opr >= tLT && t->sn_opr <= tNE) || makes_result);
  snode* at = t;
  if (!after) {
    snode* p = t->sn_pred;
    while (p && rec(p, i) && rec(p, i)->ss_wreg == w && !(rec(p, i)->ss_flags & SS_WRITE)) p = p->sn_pred;
    at = p && rec(p, i) && rec(p, i)->ss_wreg == w ? p : t->sn_pred;
  }
  // The variable's memory must hold the value before any node that may
  // read it there: a call, a load through an address, a builtin or a load
  // of the variable itself (g = (l = p) reads l back from memory before
  // the value of l = p is read for the last time; a global or static is
  // read from memory at every optimisation level, a local at -O0).  Where
  // one lies between the definition and the last touch, the write-back
  // follows the definition.
  snode* def = t;
  for (;;) {
    const sn_slot* r = rec(def, i);
    if (r && r->ss_wreg == w && (r->ss_flags & SS_WRITE)) break;
    const sn_slot* q = def->sn_pred ? rec(def->sn_pred, i) : nullptr;
    if (!q || q->ss_wreg != w) {
      def = nullptr;
      break;
    }
    def = def->sn_pred;
  }
  if (def && def != at)
    for (snode* x = def->sn_succ; x && x != at->sn_succ; x = x->sn_succ)
      if (is_call(x) || x->sn_opr == tREF || (x->sn_opr >= OPR_BUILTIN && x->sn_opr <= OPR_ASM_CLAIM) ||
          (!store && x->sn_opr == tNAME && rec(x, x->sn_res) &&
           var_of(rec(x, x->sn_res)->ss_wreg) == origin->t_value.sym)) {
        at = def;
        break;
      }
  scan_changes++;
  if (at->sn_succ) rec(at->sn_succ, i);
  snode* wb = sn_insert_after(at);
  wb->sn_opr = OPR_WRITE_BACK;
  wb->sn_op1 = static_cast<uint16_t>(i);
  sn_slot* r = rg_slot_fresh(wb, i);
  wreg_assign(&r->ss_wreg, w);
  r->ss_flags = SS_READ;
  rg_value_enter(i, wb);
}

// Two work registers that turn out to hold the same variable value: every
// record of the slot that holds the first holds the survivor from now on.
void rg_value_merge(unsigned i, workreg* gone, workreg* survivor) {
  scan_changes++;
  workreg* hold = wreg_ref(gone);
  // A parameter's value keeps its home slot and the register it arrives
  // in, so that the entry still binds it.
  if (gone->wr_home_slot && !survivor->wr_home_slot) {
    survivor->wr_home_slot = gone->wr_home_slot;
    survivor->wr_bound = gone->wr_bound;
  }
  if (holders.active && holders.slot == i) {
    // During the count of i: the records follow when read (rec).
    gone->wr_bflags |= WB_FORWARDED;
    forwards.to[gone] = survivor;
    forwards.gone.push_back(hold);
    return;
  }
  for (snode* n = rg_first; n; n = n->sn_succ) {
    sn_slot* r = sn_rec(n, i);
    if (r && r->ss_wreg == gone) wreg_assign(&r->ss_wreg, survivor);
  }
  wreg_release(&hold);
}

// Two values of one variable that meet at a join.  A parameter's value
// from the entry has no value node (its home slot names the parameter) and
// is its variable's as well: in g = k ? (a = (p = 5)) : b; return p; the
// read of p that the assignment to a made is carried to the join, and the
// path through the other arm brings p's entry value there.
bool joins_var(const workreg* a, const workreg* b) {
  if (rg_same_var(a, b)) return true;
  auto sym = [](const workreg* w) -> const SYMENT* {
    if (const SYMENT* s = var_of(w)) return s;
    return w && !w->wr_node && w->wr_home_slot ? static_cast<const SYMENT*>(w->wr_tree) : nullptr;
  };
  const SYMENT* s = sym(a);
  if (!s || s != sym(b) || (a->wr_node && b->wr_node)) return false;
  const uint16_t kind = WR_SIGNED | WR_CONVERTED | WR_FLOAT | WR_FIXED;
  return a->wr_bits == b->wr_bits && a->wr_bitpos == b->wr_bitpos && a->wr_bitwidth == b->wr_bitwidth &&
         (a->wr_flags & kind) == (b->wr_flags & kind);
}

// Mode 1: gives every node from n back to the value's definition a record
// of w at i with the distance to the last use and the touches after it.  At
// a label the walk goes on from each jump to it in turn: a value read after
// thousands of if-statements is extended that deep, all the way back, or it
// would lose its register somewhere on the way with no move to restore it.
void extend(unsigned i, snode* n, workreg* w, unsigned dist, unsigned later) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { extend(i, n, w, dist, later); });
  for (snode* q = n; q; q = q->sn_pred) {
    sn_slot* r = rec(q, i);
    // A node that an earlier scan of this index visited for another value
    // is passed (that value moves away below): a value carried round a
    // loop lives through the loop's body back to its end.  The walk stops
    // where this value was extended already.
    // There the value reaches this walk's read past q: where q's record
    // still has the distance 0 of a last use (q was the last read of an
    // earlier walk, a read in a loop's body of a value carried round the
    // loop), it takes the distance to this read, or pass 3 would take the
    // value's register for free after q while it is still held round the
    // loop.
    if ((q->sn_flags & SN_SCANNED) && r && r->ss_wreg == w) {
      if (r->ss_uses == 0 && touches(r)) {
        scan_changes++;
        r->ss_uses = ss_distance(dist);
        r->ss_xchg = ss_distance(later);
      }
      break;
    }
    snode* wb = nullptr;
    if (r && r->ss_wreg != w) {
      if (joins_var(r->ss_wreg, w)) {
        // The variable's other value reaches w's reads along this path, and
        // q, where its records end, is its last touch on it.  Where that
        // value must reach memory and w need not (w was loaded: a load of
        // the variable on the way reads memory), its write-back stays
        // where its own count would have put it; merged, it had none.
        workreg* other = r->ss_wreg;
        if (touches(r) && stored_origin(other) && !stored_origin(w)) {
          const snode* next = q->sn_succ;
          write_back(i, q, other);
          if (q->sn_succ != next && q->sn_succ->sn_opr == OPR_WRITE_BACK) wb = q->sn_succ;
        }
        rg_value_merge(i, other, w);
        r = rec(q, i);
      } else if (r->ss_wreg) {
        scan_changes++;
        flush_forwards(i);
        unsigned j = rg_slot_renumber(q, i);
        if (j != i) to_count.push_back(j);
        r = nullptr;
      }
    }
    if (!r) {
      scan_changes++;
      scan_remade++;
      r = rg_slot_fresh(q, i);
      wreg_assign(&r->ss_wreg, w);
      rg_value_enter(i, q);
    }
    r->ss_uses = ss_distance(dist++);
    r->ss_xchg = ss_distance(later);
    if (wb) {
      // The walk came from past the write-back: it reads w no later.
      sn_slot* b = rec(wb, i);
      b->ss_uses = r->ss_uses;
      b->ss_xchg = r->ss_xchg;
      set_scanned(wb);
    }
    if (touches(r)) later++;
    set_scanned(q);
    if (r->ss_flags & SS_WRITE) break;
    if (sn_is_label(q) && q->sn_links) {
      for (int k = 0; k < q->sn_links[0].lk_label; k++)
        if (snode* from = q->sn_links[k].lk_node) extend(i, from, w, dist, later);
      break;
    }
    if (!q->sn_pred) {
      // The value is undefined on some path.  No message where the flow
      // list shows no read of the variable, among those that count as
      // reached, that the entry reaches with no store on the way: the read
      // took the undefined value pass 1 made at a label whose jumps were
      // still to come, and on the way from the entry the source assigned
      // the variable where the optimiser found the store dead (the start
      // of a pointer for a loop that no way enters reads it).
      const SYMENT* s = var_of(w);
      if (s && (s->se_class & 0x0f) != SC_EXTERN && (s->se_class & 0x0f) != SC_STATIC &&
          rg_varslots_variable_undefined(s))
        er_report(ER_WARNING | MSG_VARIABLE_POSSIBLY_UNINITIALIZED_BACK, s->se_name);
      scan_changes++;
      if (q->sn_succ) rec(q->sn_succ, i);
      snode* def = sn_insert_after(q);
      sn_drop(q, i);
      sn_slot* d = rg_slot_fresh(def, i);
      wreg_assign(&d->ss_wreg, w);
      d->ss_flags = SS_WRITE;
      d->ss_uses = ss_distance(dist);
      rg_value_enter(i, def);
      set_scanned(def);
      // A variable's value, or the value the search for a variable's value
      // made where none reaches (no node, no home slot: code that never
      // runs, such as a read after a loop whose every round returns), is
      // left undefined; a constant node would have no tree to load.
      if (s || (!w->wr_node && !w->wr_home_slot)) {
        def->sn_opr = OPR_NOP;
      } else {
        def->sn_opr = tICON;
        def->sn_res = static_cast<uint16_t>(i);
      }
      break;
    }
  }
}

// Whether node p jumps to a label that holds w at index i.
bool jumps_with(const snode* p, unsigned i, const workreg* w) {
  if (!p->sn_links) return false;
  auto holds = [i, w](const snode* l) {
    const sn_slot* x = l ? sn_rec(const_cast<snode*>(l), i) : nullptr;
    return x && x->ss_wreg == w;
  };
  if (p->sn_opr == OPR_SWITCH) {
    for (int k = 0; k < p->sn_links[0].lk_value; k++)
      if (holds(p->sn_links[k].lk_node)) return true;
    return false;
  }
  return sn_is_jump(p) && holds(p->sn_links[0].lk_node);
}

// Mode 2: the use of slot i at node n goes away.
void remove_use(unsigned i, snode* n) {
  sn_slot* r = rec(n, i);
  if (!r || !r->ss_wreg) return;
  workreg* w = r->ss_wreg;
  bool last = r->ss_uses == 0;
  if (touches(r)) {
    r->ss_flags &= static_cast<uint16_t>(~SS_TOUCH);
    if (w->wr_reads > 0) w->wr_reads--;
  }
  if (!last) return;
  // The value still lives past n (a walk that extended it back from a later
  // read stopped at n, scanned before, and left n's distance as it was):
  // the use that went was not the last, and the records before n stay.
  if (!sn_is_jump(n) && n->sn_opr != OPR_SWITCH && n->sn_succ) {
    const sn_slot* after = rec(n->sn_succ, i);
    if (after && after->ss_wreg == w && !(after->ss_flags & SS_WRITE)) {
      unsigned d = after->ss_uses + 1u, later = after->ss_xchg;
      for (snode* p = n; p; p = p->sn_pred) {
        sn_slot* x = rec(p, i);
        if (!x || x->ss_wreg != w) break;
        x->ss_uses = ss_distance(d++);
        x->ss_xchg = ss_distance(later);
        if (touches(x)) later++;
        if ((x->ss_flags & SS_WRITE) || sn_is_label(p)) break;
      }
      return;
    }
  }
  // Free the records back to the use before, which becomes the last one.
  // When that is the definition, reached on a straight stretch (no value
  // can flow from there along another path), nothing reads the value any
  // more.
  bool straight = true;
  for (snode* p = n->sn_pred; p; p = p->sn_pred) {
    sn_slot* q = rec(p, i);
    if (!q || q->ss_wreg != w) break;
    // A jump whose label still holds the value carries it on to reads past
    // the label: the value lives up to the jump (the use that went was the
    // last one only on the path that falls through).
    if (jumps_with(p, i, w)) return;
    if (touches(q)) {
      if ((q->ss_flags & SS_WRITE) && straight) rg_note_dead_definition(p);
      unsigned d = 0;
      for (snode* m = p; m; m = m->sn_pred) {
        sn_slot* x = rec(m, i);
        if (!x || x->ss_wreg != w) break;
        x->ss_uses = ss_distance(d++);
        if (x->ss_flags & SS_WRITE) break;
      }
      q->ss_flags |= SS_LAST;
      return;
    }
    scan_changes++;
    sn_drop(p, i);
    const int op = p->sn_opr;
    if ((op >= OPR_BRANCH_TRUE && op <= OPR_SWITCH) || sn_is_label(p) ||
        ((op == OPR_LOOP_HEAD || op == OPR_LOOP_END) && p->sn_label))
      straight = false;
  }
}
}  // namespace

int rg_same_var(const workreg* a, const workreg* b) {
  if (int s = rg_same_storage(a, b)) return s;
  const SYMENT* sa = var_of(a);
  if (!sa || sa != var_of(b)) return 0;
  const uint16_t kind = WR_SIGNED | WR_CONVERTED | WR_FLOAT | WR_FIXED;
  if (a->wr_bits != b->wr_bits || a->wr_bitpos != b->wr_bitpos || a->wr_bitwidth != b->wr_bitwidth) return 0;
  return (a->wr_flags & kind) == (b->wr_flags & kind) ? 4 : 0;
}

namespace {
// The one jump into label p that brings w at index i, where nothing falls
// into p with a record of it and w must reach memory; else null.
snode* jumped_from(const snode* p, unsigned i, const workreg* w) {
  if (p->sn_opr != OPR_LABEL_JUMPED || !p->sn_links || (p->sn_pred && rec(p->sn_pred, i))) return nullptr;
  if (!stored_origin(w)) return nullptr;
  snode* from = nullptr;
  const int filled = p->sn_links[0].lk_label;
  for (int k = 0; k < filled; k++) {
    snode* j = p->sn_links[k].lk_node;
    const sn_slot* r = j ? rec(j, i) : nullptr;
    if (!r || !rg_same_var(r->ss_wreg, w)) continue;
    if (from) return nullptr;
    from = j;
  }
  return from;
}
}  // namespace

workreg* rg_scan_value(unsigned i, snode* n, int mode, workreg* w) {
  if (mode == 2) {
    remove_use(i, n);
    return w;
  }
  if (mode == 1) {
    extend(i, n, w, 0, 0);
    return w;
  }
  for (snode* p = n; p; p = p->sn_pred) {
    sn_slot* r = rec(p, i);
    if (!r || !rg_same_var(r->ss_wreg, w) || (p->sn_flags & SN_SCANNED)) break;
    if (!touches(r)) {
      scan_changes++;
      scan_remade++;
      sn_drop(p, i);
      // A label that only jumps reach, after code that does not fall into
      // it (an endless loop): the value came from the one jump that holds
      // it, and its last touch lies before that jump, where its write-back
      // goes.
      if (snode* j = jumped_from(p, i, w)) p = j->sn_succ;
      continue;
    }
    workreg* own = r->ss_wreg;
    // A write-back placed right after p is the value's last use, even when
    // the write-back of another value already follows p ((g = g - 1) | (a =
    // b) writes both back after the |).  Placed before p, p stays the last
    // use.
    const snode* next = p->sn_succ;
    write_back(i, p, own);
    snode* last = p;
    if (p->sn_succ != next && p->sn_succ->sn_opr == OPR_WRITE_BACK && rec(p->sn_succ, i) &&
        rec(p->sn_succ, i)->ss_wreg == own)
      last = p->sn_succ;
    scan_stop = last;
    extend(i, last, own, 0, 0);
    return own;
  }
  return w;
}

// ---------------------------------------------------------------- arguments and calls

namespace {
// The index of the copy that a value passed twice to one call takes: free
// at the call and at the node before it (the copy is made between them),
// and not the index of an argument of the call still to be carried to it.
// The lowest such index, so that the indexes of a function stay as few as
// its values live at once, however many calls it makes.
unsigned copy_index(const snode* call, const std::vector<unsigned>& pending) {
  for (unsigned s = 1;; ++s) {
    if (sn_rec(call, s) || (call->sn_pred && sn_rec(call->sn_pred, s)) || !br_chain_empty(s) ||
        rg_varslots_reserved(s))
      continue;
    if (std::find(pending.begin(), pending.end(), s) == pending.end()) return s;
  }
}

// The argument nodes from n up to their call that go on the stack: the
// offset of each in the outgoing area, in list order (-1 for an argument
// that takes a register).  Empty when the call places them itself.
std::vector<int32_t> plan_stack_stores(snode* n, snode* call) {
  std::vector<int32_t> offsets;
  if (call->sn_opr != tCALL) return offsets;
  std::vector<rg_arg_value> args;
  int position = 0;
  for (snode* m = n; m != call; m = m->sn_succ) {
    if (m->sn_opr != tARG) continue;
    ++position;
    const auto* tree = static_cast<const TNODE*>(m->sn_src);
    const uint32_t number = tree ? tree->t_spare : 0;
    args.push_back({number > 0 ? static_cast<int>(number) : position, m->sn_op1 ? sn_rec(m, m->sn_op1) : nullptr});
  }
  if (!rg_stack_arg_offsets(call, args, &offsets)) offsets.clear();
  return offsets;
}

// Argument node n becomes the store of its value v into the outgoing area
// at the offset: a move into a fresh index that dies there, which pass 3
// places in the area.
void make_stack_store(snode* n, unsigned v, workreg* w, int32_t offset) {
  unsigned t = 1;
  while (t < n->sn_max && (sn_rec(n, t) || rg_varslots_reserved(t))) ++t;
  sn_slot* r = rg_slot_fresh(n, t);
  workreg* x = nullptr;
  wreg_new(&x);
  wreg_copy(x, w);
  x->wr_argoff = offset + 1;
  // The store is not a definition of the value's variable (no write-back),
  // and a value read out of a bit-field is stored as the whole word it was
  // read into.
  x->wr_flags &= static_cast<uint16_t>(~WR_PRODUCED);
  x->wr_bitwidth = x->wr_bitpos = 0;
  // So is the value of a store into a bit-field (p("%d", s.f = v), where
  // nothing converts it to int), cut to the field's width and extended in
  // its register: as a field's width alone its size named no type to store.
  if (w->wr_bitwidth && w->wr_bitwidth == w->wr_bits && w->wr_bits < 32) x->wr_bits = 32;
  // A comparison's value (2 bits) is passed as the int 0 or 1 it holds in
  // its register: the store is that of a signed word (as a condition class
  // it matched no store into the outgoing area, and the value was lost).
  if (x->wr_bits == 2) {
    x->wr_bits = 32;
    x->wr_flags |= WR_SIGNED;
  }
  // An integer argument narrower in its register than its type is stored
  // as its type: the value of *pi = c is the char c's register, extended
  // there, and p("%d", *pi = c) stored one byte of the int.
  const auto* arg = static_cast<const TNODE*>(n->sn_src);
  const uint32_t bt = arg ? tw_basic(arg->t_type.td_type) : 0;
  if (arg && arg->t_op == tARG && !arg->t_type.td_decl && (bt == BT_CHAR || bt == BT_INT || bt == BT_ENUM) &&
      !(x->wr_flags & (WR_FLOAT | WR_FIXED)) && (rg_tree_bit_size(arg) > x->wr_bits || w->wr_bitwidth)) {
    x->wr_bits = rg_tree_bit_size(arg);
    if (rg_tree_is_signed(arg))
      x->wr_flags |= WR_SIGNED;
    else
      x->wr_flags &= static_cast<uint16_t>(~WR_SIGNED);
    // The store's width is read from the stored word's tree: a field's
    // value (p("%d", *pi = s.f)) named the byte that holds the field.
    if (arg->t_enod) {
      x->wr_node = arg->t_enod;
      x->wr_tree = const_cast<TNODE*>(arg);
    }
  }
  wreg_hand_over(&r->ss_wreg, x);
  r->ss_flags = SS_DEF;
  r->ss_uses = 0;
  n->sn_opr = tASSIGN;
  n->sn_op1 = static_cast<uint16_t>(v);
  n->sn_op2 = n->sn_op3 = 0;
  n->sn_res = static_cast<uint16_t>(t);
}
}  // namespace

void rg_storage_analysis() {
  unsigned position = 0;
  unsigned fslot = 0;
  bool first_of_call = true;
  int builtin_ops = 0;
  std::vector<unsigned> passed;   // indexes already read as arguments of the current call
  std::vector<unsigned> pending;  // indexes of the argument nodes of the current call
  snode* call = nullptr;          // the call of the current sequence
  std::vector<int32_t> stores;    // per argument node of the sequence: its offset on the stack, or -1
  size_t seq = 0;                 // argument nodes of the sequence met so far
  // The first argument of a call sequence marks the call: the address of
  // the function is remembered and the call's operands are cleared.
  auto begin_sequence = [&](const snode* n) {
    fslot = call->sn_op1;
    call->sn_op1 = call->sn_op2 = call->sn_op3 = 0;
    first_of_call = false;
    position = 0;
    builtin_ops = 0;
    passed.clear();
    pending.clear();
    for (const snode* m = n; m != call; m = m->sn_succ)
      if (m->sn_opr == tARG && m->sn_op1) pending.push_back(m->sn_op1);
  };
  for (snode* n = rg_first; n;) {
    snode* next = n->sn_succ;
    if (n->sn_opr == tARG) {
      unsigned v = n->sn_op1;
      // Dissolve the links from this argument node to the next ones.
      unsigned s = n->sn_res;
      if (s) {
        n->sn_res = 0;
        sn_drop(n, s);
        for (snode* m = n->sn_succ; m && s; m = m->sn_succ) {
          sn_slot* r = sn_rec(m, s);
          if (touches(r)) {
            sn_drop(m, s);
            if (m->sn_op2 == s) m->sn_op2 = 0;
            if (m->sn_opr != tARG) break;
            unsigned s2 = m->sn_res;
            m->sn_res = 0;
            if (s2) sn_drop(m, s2);
            s = s2;
          } else if (r) {
            sn_drop(m, s);
          }
        }
      }
      // No call lies between the argument nodes of one call: the main walk
      // would have met it and started the next call's sequence.
      if (first_of_call) {
        call = n->sn_succ;
        while (call && !is_call(call)) call = call->sn_succ;
        assert(call != nullptr && "storan_p != NULL");
        stores = plan_stack_stores(n, call);
        seq = 0;
      }
      sn_slot* ar = sn_rec(n, v);
      workreg* w = ar ? ar->ss_wreg.get() : nullptr;
      uint16_t uses = ar ? ar->ss_uses : 0;
      const int32_t offset = seq < stores.size() ? stores[seq] : -1;
      ++seq;
      if (v && w && offset >= 0) {
        // An argument that goes on the stack is stored in the outgoing area
        // here, where it is computed, instead of being carried to the call.
        if (first_of_call) begin_sequence(n);
        position++;
        make_stack_store(n, v, w, offset);
        n = next;
        continue;
      }
      if (v && w) {
        // A value in the way of the variable that owns the index is joined
        // to the variable's other values there by the index alone (a loop's
        // variable read at the top and assigned in the body): moved aside,
        // it would leave the body's assignment at the old index and the
        // loop's top would read the value from before the loop.  The
        // argument moves instead.
        for (snode* m = n->sn_succ;; m = m->sn_succ) {
          const sn_slot* r = sn_rec(m, v);
          if (r && r->ss_wreg && r->ss_wreg != w && var_of(r->ss_wreg) && var_of(r->ss_wreg)->se_bword == v &&
              ((r->ss_flags & SS_WRITE) || !rg_same_var(r->ss_wreg, w))) {
            v = rg_slot_renumber(n, v);
            break;
          }
          if (m == call) break;
        }
        for (snode* m = n->sn_succ;; m = m->sn_succ) {
          sn_slot* r = sn_rec(m, v);
          if (r && r->ss_wreg != w && r->ss_wreg) {
            // The argument's variable goes on past its read under another
            // work register, defined nowhere on the way (the records that a
            // read after a join gave this path, where the other path assigns
            // the variable): one value of the variable, so the two merge.
            // Moved aside, that value would have no definition on the path
            // through this call.
            if (!(r->ss_flags & SS_WRITE) && rg_same_var(r->ss_wreg, w)) {
              rg_value_merge(v, r->ss_wreg, w);
            } else {
              rg_slot_renumber(m, v);
              r = nullptr;
            }
          }
          if (!r) r = rg_slot_fresh(m, v);
          if (r->ss_wreg != w) wreg_assign(&r->ss_wreg, w);
          if (m != call) r->ss_uses = uses;
          if (m == call) break;
        }
      }
      if (first_of_call) begin_sequence(n);
      position++;
      if (v && w) {
        // A value passed twice to one call (f(&a.x, &a.y) with both at one
        // address) is one record of the call, which names one argument: the
        // second argument gets a copy at another index, made just before
        // the call.
        if (std::find(passed.begin(), passed.end(), v) != passed.end())
          v = rg_copy_to_new_slot(v, call, copy_index(call, pending));
        passed.push_back(v);
        sn_slot* r = sn_rec(call, v);
        r->ss_flags |= SS_READ;
        const auto* tree = static_cast<const TNODE*>(n->sn_src);
        uint32_t number = tree ? tree->t_spare : 0;
        r->ss_aux = static_cast<uint16_t>(number > 0 ? number : position);
        if (call->sn_opr == tICALL && builtin_ops < 3) {
          uint16_t* ops[] = {&call->sn_op1, &call->sn_op2, &call->sn_op3};
          *ops[builtin_ops++] = static_cast<uint16_t>(v);
        }
      }
      rg_delete_node(n);
      n = next;
      continue;
    }
    if (n->sn_opr == tCALL) {
      const auto* tree = static_cast<const TNODE*>(n->sn_src);
      if (tree && tree->t_left && tree->t_left->t_op == tADDR && tree->t_left->t_left)
        cgedge_note(rg_function, tree->t_left->t_left->t_value.sym);
      else if (!first_of_call)
        n->sn_op1 = static_cast<uint16_t>(fslot);
      n->sn_flags |= SN_ALL_SLOTS;
      first_of_call = true;
    } else if (n->sn_opr == tICALL) {
      // A builtin call: the remembered slot (or operand 1 when the call has
      // no argument) holds the builtin's value, which the operation does
      // not read; the node takes the builtin's class as its operation.
      unsigned value = fslot;
      if (first_of_call) {
        value = n->sn_op1;
        n->sn_op1 = n->sn_op2 = n->sn_op3 = 0;
        position = 0;
      }
      const auto* tree = static_cast<const TNODE*>(n->sn_src);
      const TNODE* f = tree ? tree->t_left : nullptr;
      while (f && (f->t_op == tCONV || f->t_op == tADDR)) f = f->t_left;
      const SYMENT* sym = f && (f->t_op == tNAME || f->t_op == tVARDEST) ? f->t_value.sym : nullptr;
      if (sym && sym->se_value >= OPR_BUILTIN && sym->se_value <= OPR_ASM_CLAIM)
        n->sn_opr = static_cast<uint8_t>(sym->se_value);
      if (sn_slot* r = sn_rec(n, value); r && value != n->sn_op1 && value != n->sn_op2 && value != n->sn_op3)
        r->ss_flags &= static_cast<uint16_t>(~SS_READ);
      if (position >= 4) {
        n->sn_flags |= SN_ALL_SLOTS;
      } else {
        for (unsigned v : {n->sn_op1, n->sn_op2, n->sn_op3})
          if (sn_slot* r = sn_rec(n, v)) r->ss_aux = 0;
      }
      first_of_call = true;
    }
    n = next;
  }
}

namespace {
// One record met by the count of index i from the end of the list.
void count_record(unsigned i, snode* n, sn_slot* r, std::set<const workreg*>& counted) {
  if (counted.count(r->ss_wreg)) {
    // Another stretch of a value already counted: the reads at the top
    // of a loop before the value is assigned again in the loop.  What
    // follows its last read is dead; the reads reach back to the
    // definitions round the loop.
    if (!touches(r)) {
      scan_changes++;
      scan_remade++;
      sn_drop(n, i);
      return;
    }
    extend(i, n, r->ss_wreg, 0, 0);
    return;
  }
  workreg* w = wreg_ref(r->ss_wreg);
  scan_stop = nullptr;
  workreg* own = rg_scan_value(i, n, 0, w);
  // A stretch that the scan found no touch on (records carried past the
  // value's last touch to a label that only a loop's backward jump reaches:
  // l = g--; for (s.f = 1; s.f >= 0; s.f -= 1) ...) counts nothing.  The
  // value's last touch lies in a stretch further up, which is counted as
  // its first and gets the write-back; taken as a stretch round a loop, it
  // was only extended, and a store's value never reached memory.
  if (scan_stop) {
    counted.insert(w);
    counted.insert(own);
  }
  wreg_release(&w);
}

// The records of one index along the list, taken before a count and held
// against the records after it.  One image serves every function, and
// keeps its room.
class IndexImage {
 public:
  void take(unsigned i) {
    recs_.clear();
    recs_.reserve(nodes_);
    for (const snode* n = rg_first; n; n = n->sn_succ) {
      const sn_slot* r = sn_rec(n, i);
      recs_.emplace_back(r != nullptr, r ? *r : sn_slot{});
    }
  }
  // The nodes of the list, to make room for at once.
  void expect(size_t nodes) { nodes_ = nodes; }
  bool same(unsigned i) const {
    size_t t = 0;
    for (const snode* n = rg_first; n; n = n->sn_succ, t++) {
      if (t == recs_.size()) return false;
      const sn_slot* r = sn_rec(n, i);
      const auto& [had, a] = recs_[t];
      if (!r || !had) {
        if (r || had) return false;
        continue;
      }
      if (r->ss_flags != a.ss_flags || r->ss_reg_in != a.ss_reg_in || r->ss_reg_out != a.ss_reg_out ||
          r->ss_uses != a.ss_uses || r->ss_xchg != a.ss_xchg || r->ss_aux != a.ss_aux ||
          r->ss_index != a.ss_index || r->ss_wreg != a.ss_wreg)
        return false;
    }
    return t == recs_.size();
  }

 private:
  std::vector<std::pair<bool, sn_slot>> recs_;
  size_t nodes_ = 0;
} image;
}  // namespace

// ---------------------------------------------------------------- live ranges
void rg_count_refs() {
  unsigned M = 0;
  size_t nodes = 0;
  for (snode* n = rg_first; n; n = n->sn_succ, ++nodes) M = std::max<unsigned>(M, n->sn_max);
  image.expect(nodes);
  to_count.clear();
  // Each index's count walks only the nodes that hold a record of it (the
  // index of records passes the rest); what the count did to every node
  // (the third operand cleared, the scanned marks cleared) is done once
  // here and on the nodes marked.  Nothing in the count reads a third operand.
  sn_index_open();
  scanned.clear();
  for (snode* n = rg_first; n; n = n->sn_succ) {
    if (n->sn_flags & SN_SCANNED) scanned.push_back(n);
    if (M > 1 && n->sn_opr != OPR_MADD && n->sn_opr != OPR_MSUB && !(n->sn_opr >= 140 && n->sn_opr <= 161))
      n->sn_op3 = 0;
  }
  std::vector<unsigned> work;
  for (unsigned i = 1; i < M; i++) work.push_back(i);
  // Each index takes two walks over the list: its count, from the end, and
  // one from the start that closes the index (its last records and reads)
  // while it gathers the holders of the next index.
  std::unordered_map<const workreg*, sn_slot*> last;
  bool settled = false;  // the last count made no change
  for (size_t k = 0; k < work.size() || !to_count.empty(); k++) {
    if (k >= work.size()) {
      // The indexes that values moved to while the last round was counted,
      // each once: a count takes in every value the index holds by then,
      // however many came over.  Two indexes that the temporaries of a long
      // loop body moved between, one value at a time, asked each for a count
      // per value, every one a walk over all of its holders.
      std::unordered_set<unsigned> queued;
      for (unsigned j : to_count)
        if (queued.insert(j).second) work.push_back(j);
      to_count.clear();
    }
    unsigned i = work[k];
    // Each value moved to an index asks for its count once more: one count
    // of a stretch of such requests is enough when it changed nothing (a
    // count that changes nothing leaves the index as it found it), however
    // many values of the function came over.
    if (k > 0 && work[k - 1] == i && settled) continue;
    if (!holders.active || holders.slot != i) start_holders(i);
    const unsigned long changes = scan_changes;
    const unsigned long remade = scan_remade;
    // A count that only dropped records and made them again may still have
    // left the index as it found it; where another count of the index
    // follows, the records are held to tell.
    const bool again = k + 1 < work.size() ? work[k + 1] == i : !to_count.empty() && to_count.front() == i;
    if (again) image.take(i);
    std::set<const workreg*> counted;
    // A variable's definition that no later record reaches may still be
    // read round a loop, at its top, further up the list: those reads reach
    // back to it across the loop's jump and take it as their own value.  So
    // the definitions wait until every read is counted, and one that no read
    // has reached by then is dead.
    std::vector<snode*> unread;
    sn_read_ahead back(i, true);
    for (snode* n = sn_index_prev(i, rg_last); n; n = sn_index_prev(i, n->sn_pred)) {
      back.at(n);
      sn_slot* r = rec(n, i);
      if (!r || !r->ss_wreg || (n->sn_flags & SN_SCANNED)) continue;
      if ((r->ss_flags & (SS_WRITE | SS_READ)) == SS_WRITE && var_of(r->ss_wreg)) {
        unread.push_back(n);
        continue;
      }
      count_record(i, n, r, counted);
    }
    for (snode* n : unread) {
      sn_slot* r = rec(n, i);
      if (!r || !r->ss_wreg || (n->sn_flags & SN_SCANNED)) continue;
      count_record(i, n, r, counted);
    }
    // Every value's last record is marked and its reads are counted; the
    // next index's holders are gathered on the way (this walk changes no
    // record of another index).
    const bool more = k + 1 < work.size() || !to_count.empty();
    holders.clear();
    if (more) holders.slot = k + 1 < work.size() ? work[k + 1] : to_count.front();
    last.clear();
    const bool merged = !forwards.gone.empty();
    for (snode* n : scanned) n->sn_flags &= static_cast<uint16_t>(~SN_SCANNED);
    scanned.clear();
    sn_read_ahead ahead(i, false);
    for (snode* n = sn_index_next(i, rg_first); n; n = sn_index_next(i, n->sn_succ)) {
      ahead.at(n);
      sn_slot* r = sn_rec(n, i);
      if (merged && r && forwarded(r->ss_wreg)) wreg_assign(&r->ss_wreg, resolve(r->ss_wreg));
      if (!r || !r->ss_wreg) continue;
      auto [at, first] = last.try_emplace(r->ss_wreg, r);
      if (first) r->ss_wreg->wr_reads = 0;
      else at->second = r;
      if (touches(r)) r->ss_wreg->wr_reads++;
    }
    if (more) note_holders(holders.slot);
    if (merged) end_forwards();
    // A value's last record ends its range; the value, counted, is a
    // candidate for promotion to one register (ra_promote.cpp).
    for (auto& [w, r] : last) {
      r->ss_flags |= SS_LAST;
      r->ss_wreg->wr_bflags |= WB_PROMOTE;
    }
    settled = scan_changes == changes ||
              (again && scan_changes - changes == scan_remade - remade && image.same(i));
  }
  holders.active = false;
  holders.clear();
  sn_index_close();
  rg_pass_stage = 1;
}

void rg_pass2(snode* first) {
  (void)first;
  rg_stmt_start = nullptr;  // pass 1's statements are over
  rg_storage_analysis();
  rg_count_refs();
  rg_lifetimes();
  rg_mark_last_nodes();
  br_optimize(rg_first);
  rg_mark_last_nodes();
}
