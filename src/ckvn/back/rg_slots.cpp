// Pass 1: opening nodes, choosing and freeing slot indexes, carrying the
// live slots from node to node, and making a register variable's value
// available in its slot.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "declsup.h"
#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "rg.h"
#include "rg_int.h"
#include "syment.h"
#include "tree.h"

unsigned rg_next_slots = 1;
unsigned rg_var_slot_next = 1;
uint32_t rg_depth;
unsigned rg_back_jumps;

namespace {
void set_loop_count(snode* n, int v) { sn_rec(n, 0)->ss_uses = static_cast<uint16_t>(v < 0 ? 0 : v); }

bool is_var_enod(const ENOD* e) { return e && (e->op == tNAME || e->op == tVARDEST); }
SYMENT* enod_sym(const ENOD* e) { return e && e->tree ? e->tree->t_value.sym : nullptr; }

// A local of this function kept in its frame home: a read loads it and an
// assignment stores it, so a value read from it or stored into it is a
// temporary like any other and takes a free index, not an index that the
// local holds for its whole life (a function of thousands of such locals,
// each holding one, made every node as wide as all of them).
bool memory_local(const SYMENT* s) {
  if (!s || (s->se_class & SC_PARAM)) return false;
  const uint8_t cls = s->se_class & 0x0f;
  if (cls != SC_AUTO && cls != SC_REGISTER) return false;
  return (s->se_flags & SF_MEMORY) != 0;
}

// A read of s loads it from memory each time (a global or static, a
// volatile, a local kept in its frame): no index holds its value from one
// read to the next, and a read after a call or a store through a pointer
// may find another value there.
bool read_from_memory(const SYMENT* s) {
  const uint8_t cls = s->se_class & 0x0f;
  if (cls != SC_AUTO && cls != SC_REGISTER) return true;
  if (ex_volatile_object(s)) return true;
  return (s->se_flags & SF_MEMORY) != 0;
}

// The value e read from a variable may differ from s's value at the read
// pass 1 translates now (see rg_varslots_may_change).  A volatile variable
// may change at any time, and one that a bit variable is placed on changes
// with that bit's assignments.
bool may_change(const ENOD* e, const SYMENT* s) {
  if (enod_sym(e) != s || !e->tree) return true;
  const LVAR* lv = s->se_lvar;
  if ((lv && lv->lv_inasm) || ex_volatile_object(s)) return true;
  return rg_varslots_may_change(e->tree, s, read_from_memory(s));
}

// The record at i holds a value of symbol s (a read or target of s, or the
// home-slot value of parameter s).
bool holds_var(const sn_slot* r, const SYMENT* s) {
  if (!r || !r->ss_wreg) return false;
  const workreg* w = r->ss_wreg;
  if (w->wr_node) return is_var_enod(w->wr_node) && enod_sym(w->wr_node) == s;
  return w->wr_home_slot && w->wr_tree == s;
}
// A value is still to be read while a user of it is not translated yet (0)
// or is being translated now (-1): the assignment g = g of a volatile g
// reads the value that its own store would otherwise overwrite in place.
bool read_later(const ENOD* e) {
  for (const ENOD_USE* u = e->use_list; u; u = u->next)
    if (u->user_number && u->user && (u->user->be_state == 0 || u->user->be_state == -1)) return true;
  return false;
}

bool holds(const snode* n, unsigned i, const workreg* w) {
  const sn_slot* r = n ? sn_rec(n, i) : nullptr;
  return r && r->ss_wreg == w;
}

// Whether label x, after a jump, took its records from the node before the
// loop it opens (rg_label): the top of a loop entered by a jump to its
// condition, whose one way in is the loop's backward jump, made after it
// or not yet.  Such a top stands a loop deeper than the node before it.  A
// label whose jump lies before it took that jump's records instead, and
// the code before the label, which ends in a jump elsewhere, does not lead
// to it.
bool opens_loop_after_entry_jump(const snode* x) {
  if (x->sn_opr != OPR_LABEL_JUMPED) return false;
  if (!x->sn_links || x->sn_links[0].lk_label == 0) return true;
  return x->sn_pred && sn_loop_count(x) > sn_loop_count(x->sn_pred);
}

// The node that read the value at index i of node c from its variable
// (the node made for the read's tree, e), walking back over the records
// that hold the value (null where they stop first), whether the walk
// left the loop that c lies in, and whether it passed a label, a branch,
// a jump or a switch (c may then lie on some of the paths from the read
// only).  A label whose node before holds no record of the value is
// passed to a jump or branch to it that holds one (the label after the
// first arm of an if, taken from the branch before that arm), and so is a
// label whose node before jumps away: that node does not lead to it (the
// label after a loop whose body ends in a return is reached by the jump
// past the loop, and a read in the body, which that path never runs, is
// not the read the label's value comes from).
snode* read_of(snode* c, unsigned i, const ENOD* e, bool* outside, bool* branched = nullptr) {
  const workreg* w = sn_rec(c, i)->ss_wreg;
  const unsigned depth = sn_loop_count(c);
  *outside = false;
  if (branched) *branched = false;
  if (!e || !e->tree) return nullptr;
  // The labels passed: the walk that meets one again went round a loop (the
  // top of a loop entered by a jump to its condition leads, by the loop's
  // backward branch, to the condition's label and down the body to the top
  // again).  It then goes back to the last label passed that another way
  // holding the value reaches (the jump into the loop), and takes that way;
  // with none left it stops.
  struct Way {
    snode* node;
    bool outside;
  };
  std::unordered_set<const snode*> crossed;
  std::vector<Way> others;
  for (snode* x = c; x;) {
    const sn_slot* r = sn_rec(x, i);
    if (!r || r->ss_wreg != w) return nullptr;
    if (sn_loop_count(x) < depth) *outside = true;
    if (x != c && x->sn_src == e->tree) return x;
    if (r->ss_flags & SS_WRITE) return nullptr;
    const bool label = sn_is_label(x);
    if (branched && x != c && (label || sn_is_jump(x) || x->sn_opr == OPR_SWITCH)) *branched = true;
    // The top of a loop entered by a jump to its condition has its records
    // from the node before the loop (rg_label): the walk goes on there.
    snode* p = x->sn_pred;
    if (p && !sn_rec(p, i) && opens_loop_after_entry_jump(x)) p = rg_loop_entry_source(x);
    const bool jumps_away = p && p == x->sn_pred && (p->sn_opr == OPR_JUMP || p->sn_opr == OPR_SWITCH);
    if (label && x->sn_links) {
      if (!crossed.insert(x).second) {
        if (others.empty()) return nullptr;
        x = others.back().node;
        *outside = others.back().outside;
        others.pop_back();
        continue;
      }
      if (!holds(p, i, w) || jumps_away) {
        for (int k = 0; k < x->sn_links[0].lk_label; k++)
          if (holds(x->sn_links[k].lk_node, i, w)) {
            p = x->sn_links[k].lk_node;
            break;
          }
      }
      for (int k = 0; k < x->sn_links[0].lk_label; k++) {
        snode* l = x->sn_links[k].lk_node;
        if (l != p && holds(l, i, w)) others.push_back({l, *outside});
      }
    }
    x = p;
  }
  return nullptr;
}

// Node mv copies the value w of the variable's record old from index i
// (record from) to index j: returns the copy's work register.
workreg* copy_value(snode* mv, sn_slot* from, const sn_slot* old, unsigned i, unsigned j) {
  workreg* w = old->ss_wreg;
  ENOD* e = w->wr_node;
  from->ss_flags = static_cast<uint16_t>((from->ss_flags | SS_READ) & ~(SS_KEEP | SS_HANDON));
  from->ss_uses++;
  mv->sn_op1 = static_cast<uint16_t>(i);
  sn_slot* to = rg_slot_fresh(mv, j);
  to->ss_flags = static_cast<uint16_t>(SS_DEF | (old->ss_flags & SS_KEEP));
  wreg_new(&to->ss_wreg);
  workreg* copy = to->ss_wreg;
  copy->wr_node = e;
  copy->wr_tree = e->tree;
  copy->wr_bits = w->wr_bits;
  copy->wr_flags = static_cast<uint16_t>(w->wr_flags & (WR_SIGNED | WR_FLOAT | WR_FIXED));
  copy->wr_bitwidth = w->wr_bitwidth;
  copy->wr_bitpos = w->wr_bitpos;
  mv->sn_res = static_cast<uint16_t>(j);
  return copy;
}

// The value node e of w is found at the copy from now on.
void hand_value_to_copy(ENOD* e, const workreg* w, workreg* copy, unsigned i, unsigned j) {
  if (e->be_wreg == w) wreg_assign(&e->be_wreg, copy);
  if (e->be_state == static_cast<int32_t>(i)) e->be_state = static_cast<int32_t>(j);
  if (e->be_slot == i) e->be_slot = static_cast<uint16_t>(j);
}

// keep_old_value where c lies in a loop and the read d of the value before
// it: a copy made at c would be made again in every round, of the
// variable's value that the round before assigned (p = g; a loop assigning
// g; return p returned the last g).  So where a path from d to a reader of
// the value may bypass c.  The copy follows the read instead, and the new
// index holds it from there to c.  (A read in the same round as c on a
// straight stretch to it is copied at c: the variable's value at the read
// may be the one the round before assigned, which the copy then takes.)
void keep_after_read(snode* c, snode* d, unsigned i) {
  sn_slot* old = sn_rec(c, i);
  workreg* w = old->ss_wreg;
  ENOD* e = w->wr_node;
  // An index above the variables' that is free over the whole stretch.
  unsigned j = rg_var_slot_next + 1;
  for (snode* x = d;; x = x->sn_succ) {
    j = std::max<unsigned>(j, x->sn_max);
    if (x == c) break;
  }
  rg_next_slots = std::max(rg_next_slots, j + 1);
  snode* mv = sn_insert_after(d);
  mv->sn_opr = tASSIGN;
  mv->sn_src = e->tree;
  sn_slot* from = sn_rec(mv, i);
  if (!from) from = rg_slot_fresh(mv, i);
  wreg_assign(&from->ss_wreg, w);
  workreg* copy = copy_value(mv, from, old, i, j);
  // Wherever the variable's index holds the value (a loop entered by a
  // jump to its condition carries it through the condition without
  // records), the new index holds the copy, and a node there that reads
  // the value reads the copy: round the loop the variable's index holds
  // the value the round before assigned, and a read of the value in the
  // loop may come before the node that made the copy needed (a loop
  // entered by a jump to its test, its body before the test that reads
  // the variable again; s += p before g = ... in the loop's body).
  constexpr uint16_t kRead = SS_READ | SS_ADDR | SS_HANDON;
  for (snode* x = mv->sn_succ;; x = x->sn_succ) {
    sn_slot* at = sn_rec(x, i);
    if (at && at->ss_wreg == w) {
      sn_slot* r = rg_slot_fresh(x, j);
      slot_copy(r, sn_rec(mv, j));
      r->ss_flags &= static_cast<uint16_t>(~(SS_TOUCH | SS_PENDING_MOVE));
      r->ss_aux = 0;
      at = sn_rec(x, i);
      bool reads = false;
      for (uint16_t* op : {&x->sn_op1, &x->sn_op2, &x->sn_op3})
        if (*op == i) {
          *op = static_cast<uint16_t>(j);
          reads = true;
        }
      if (reads) {
        r->ss_flags |= static_cast<uint16_t>(at->ss_flags & kRead);
        r->ss_uses = at->ss_uses;
        r->ss_aux = at->ss_aux;
        at->ss_flags &= static_cast<uint16_t>(~kRead);
        at->ss_aux = 0;
      }
    }
    if (x == c) break;
  }
  hand_value_to_copy(e, w, copy, i, j);
}

// The variable at index i of node c is about to be assigned while a value
// read from it is still to be read: a node after c copies that value to
// index j, where its later readers find it.  The variable's own index keeps
// its whole stretch: moving the stretch instead would move the variable's
// value at the top of a loop away from the index that the loop's backward
// jump carries the new value in.  Returns the copying node (c where the
// copy follows the value's read).
snode* keep_old_value(snode* c, unsigned i, unsigned j) {
  sn_slot* old = sn_rec(c, i);
  workreg* w = old->ss_wreg;
  ENOD* e = w->wr_node;
  // Where c may lie on only some of the paths from the read to the value's
  // later readers (an arm of an if or a case of a switch, the readers in
  // the other arm or after the join, or past a jump between the read and
  // c to a label after c), a copy made at c would stand on those paths
  // alone: a reader on another would find at the copy's index a value
  // that nothing put there (g39 = g9; if (p) g9 = 5; else g37 = g39, where
  // g39's read is g9's value), or none at all.  The copy then follows the
  // read, which every path to a reader passes.
  bool outside = false, branched = false;
  if (snode* d = read_of(c, i, e, &outside, &branched); d && (outside || branched)) {
    keep_after_read(c, d, i);
    return c;
  }
  rg_next_slots = std::max({rg_next_slots, j + 1, static_cast<unsigned>(c->sn_max)});
  rg_open_node();
  snode* mv = rg_current;
  mv->sn_opr = tASSIGN;
  mv->sn_src = e->tree;
  sn_slot* from = sn_rec(mv, i);
  workreg* copy = copy_value(mv, from, old, i, j);
  hand_value_to_copy(e, w, copy, i, j);
  return mv;
}
}  // namespace

sn_slot* rg_slot_fresh(snode* n, unsigned i) {
  sn_grow(n, i);
  sn_make(n, i);
  return sn_rec(n, i);
}

void rg_open_node() {
  snode* cur = rg_current;
  bool reused = false;
  while (cur) {
    bool in_use = cur->sn_opr || cur->sn_op3;
    if (!in_use) {
      reused = true;
      break;
    }
    if (!cur->sn_succ) break;
    cur = cur->sn_succ;
  }
  snode* n;
  if (reused) {
    n = cur;
    n->sn_op1 = n->sn_op2 = n->sn_op3 = n->sn_res = 0;
    if (rg_next_slots > 1) sn_grow(n, rg_next_slots - 1);
    if (n->sn_pred) set_loop_count(n, sn_loop_count(n->sn_pred));
  } else {
    n = sn_new(static_cast<int>(rg_next_slots));
    snode* prev = rg_tail;
    n->sn_pred = prev;
    if (prev)
      prev->sn_succ = n;
    else
      rg_first = n;
    rg_tail = n;
    if (rg_current) set_loop_count(n, sn_loop_count(rg_current));
    if (prev && prev->sn_opr != OPR_JUMP && prev->sn_opr != OPR_SWITCH) rg_carry_slots(n, prev);
  }
  set_loop_count(n, static_cast<int>(sn_loop_count(n)) - static_cast<int>(rg_back_jumps));
  rg_back_jumps = 0;
  n->sn_line = rg_line;
  rg_current = n;
}

snode* rg_open_op(int opcode, FNODE* f) {
  rg_slot_alloc(0, 0, nullptr);
  rg_open_node();
  rg_current->sn_opr = static_cast<uint8_t>(opcode);
  rg_current->sn_src = f;
  if (opcode == OPR_EXIT) rg_current->sn_line = fe_line;
  return rg_current;
}

// The value node counts the entries of its user list that still carry a
// number, so that the answer takes no walk over a list that grows with
// every statement reading the value.
unsigned rg_pending_uses(const ENOD* e) { return e->pending_users ? RG_LAST_NUMBER : 0; }

unsigned rg_slot_alloc(unsigned extra, unsigned eval, TNODE* tree, int stored) {
  if (eval > rg_depth) rg_depth = eval;
  snode* c = rg_current;
  if (!c) {
    rg_next_slots = extra + 1;
    return 1;
  }
  // An index is free when no value stands at it and it is not reserved
  // for an idle parameter, or when the value standing at it is read no
  // more and is let go here.  The records alone are walked (the free
  // indexes are counted, not visited): a function of thousands of
  // parameters would otherwise have every index tested at every node.
  const unsigned max = c->sn_max;
  unsigned held = 0, held_reserved = 0, freed_reserved = 0, freed_above = 0;
  for (unsigned i = sn_next(c, 0); i < max; i = sn_next(c, i)) {
    sn_slot* r = sn_rec(c, i);
    if (!r->ss_wreg) continue;
    ENOD* e = r->ss_wreg->wr_node;
    if (e && rg_pending_uses(e) < rg_depth && !(r->ss_flags & SS_KEEP)) {
      if (c->sn_succ && i < c->sn_succ->sn_max) sn_drop(c->sn_succ, i);
      if (!(r->ss_flags & SS_TOUCH)) {
        sn_drop(c, i);
        if (rg_varslots_reserved(i)) ++freed_reserved;
        if (i > rg_var_slot_next && !freed_above) freed_above = i;
        continue;
      }
    }
    ++held;
    if (rg_varslots_reserved(i)) ++held_reserved;
  }
  const unsigned nfree = max - 1 - held - rg_varslots_reserved_below(max) + rg_varslots_reserved(0) +
                         held_reserved + freed_reserved;
  // A free index at or below rg_var_slot_next belongs to a variable that is
  // not live here: a value put there would have to move as soon as the
  // variable is assigned again, and each such move costs a fresh index for
  // the whole stretch of the value.  A new index is cheaper.
  unsigned above = 0;
  const unsigned scan_end = freed_above ? freed_above : max;
  for (unsigned i = rg_var_slot_next + 1; i < scan_end && !above; ++i) {
    const sn_slot* r = sn_rec(c, i);
    if ((!r || !r->ss_wreg) && !rg_varslots_reserved(i)) above = i;
  }
  if (!above) above = freed_above;
  unsigned chosen = above ? above : c->sn_max;
  ENOD* n = tree ? tree->t_enod : nullptr;
  if (n && is_var_enod(n) && !memory_local(tree->t_value.sym)) {
    SYMENT* s = tree->t_value.sym;
    unsigned idx;
    if (s->se_bword) {
      idx = n->be_slot ? n->be_slot : s->se_bword;
    } else {
      // A variable met for the first time takes the next index that no
      // value holds here: taking an occupied one would move that value
      // (and a long-lived one to a fresh index over its whole stretch).
      // An index given up by a variable whose life is over comes first.
      idx = rg_varslots_take(c, s);
      if (!idx) {
        idx = rg_var_slot_next;
        while (idx < c->sn_max && sn_rec(c, idx) && sn_rec(c, idx)->ss_wreg) ++idx;
        rg_var_slot_next = idx + 1;
      }
      s->se_bword = idx;
      rg_note_symbol(s);
    }
    sn_slot* r = sn_rec(c, idx);
    if (r && r->ss_wreg) {
      const workreg* w = r->ss_wreg;
      ENOD* on = w->wr_node;
      bool var_or_home = is_var_enod(on) || (!on && w->wr_home_slot);
      bool allowed = rg_opt_c() || (rg_addr_depth && (s->se_class & SC_PARAM));
      bool same = (!on && w->wr_home_slot) || (on && enod_sym(on) == s) ||
                  (on && is_var_enod(on) && enod_sym(on)->se_bword == n->be_slot && n->be_slot);
      // An assignment to the variable while an older value of it is still to
      // be read by an expression not met yet (x = g; g = 5; return x; where
      // x reads g's value): the old value moves to another index instead of
      // being overwritten.  So does a new read of a variable read from
      // memory, made because something the read cannot see may have changed
      // it (x = g; f(); y = g; return x + y, where f assigns g): the new
      // value takes the index.  Only where the older value lives at the
      // index: a copy of it made aside before (keep_after_read) already
      // keeps it, and a copy made here, at a loop's label, would copy the
      // value the loop brings round.  (A new read of a variable that an
      // index holds takes the value there over with its readers:
      // rg_users_take.)
      const bool new_read = tree->t_op == tNAME && !n->be_wreg && read_from_memory(s) && on && on->be_wreg == w;
      bool older = (tree->t_op == tVARDEST || new_read) && on && on != n && read_later(on);
      // A read of the variable in a loop, of another value than one read
      // from it before the loop and still to be read (p = g; while (g <
      // 20) g = next(g) * 2; return p): the index holds the variable's
      // value round the loop, the one the round before assigned, so the
      // value read first is copied aside right after its read, as for an
      // assignment.  A hand-on mark does not hold it back: a read takes
      // no operand from the index, and the mark a loop's invariant reads
      // leave before the loop hands the value to nothing.  Only where the
      // variable may change from the first read on round the loop: else
      // the two reads give one value (the value numbering tells a read in
      // a loop from one before it all the same), and the new read takes
      // the index over with the first one's readers.
      bool outside = false;
      const bool reread = tree->t_op == tNAME && on && on != n && sn_loop_count(c) && read_later(on) &&
                          read_of(c, idx, on, &outside) && outside && may_change(on, s);
      // A value the assignment itself is about to read (handed on at idx)
      // moves with its whole stretch, as the operand index it is read at
      // moves with it.  A hand-on mark left by a read whose value went
      // elsewhere (p = (q > (e, p)) stores q > ..., not p) does not count
      // when the assignment names the index it stores from: moving the
      // variable's whole stretch would leave its value at the entry and at
      // every label before the assignment at another index, and a later
      // read on a path that bypasses the assignment would find it nowhere.
      const bool handed = (r->ss_flags & SS_HANDON) && (stored < 0 || static_cast<unsigned>(stored) == idx);
      // An assignment that stores the very value its variable's index holds
      // (g = $g; ... $g = g after propagation) changes nothing there: the
      // older value is the one stored, and its later readers find it where
      // they would.  Moving that value's stretch would move it from where it
      // was made on, an assignment in a loop among them, away from the index
      // at which the loop's top reads the variable: the backward jump would
      // carry the new value at the other index and the loop never see it.
      const bool unchanged = tree->t_op == tVARDEST && stored >= 0 && static_cast<unsigned>(stored) == idx;
      if (((older && !handed) || reread) && var_or_home && allowed && same) {
        c = keep_old_value(c, idx, above ? above : c->sn_max);
      } else if (!(var_or_home && allowed && same) || (older && !unchanged)) {
        rg_slot_renumber(c, idx);
        if (!n->be_slot) idx = s->se_bword;
      }
    }
    chosen = idx;
  }
  unsigned next = c->sn_max + extra;
  next = next > nfree ? next - nfree : 0;
  rg_next_slots = std::max({next, chosen + 1, static_cast<unsigned>(c->sn_max)});
  return chosen;
}

int rg_same_storage(const workreg* a, const workreg* b) {
  if (!a || !b) return 0;
  if (a == b) return 1;
  if (a->wr_node && a->wr_node == b->wr_node) return 2;
  if (!a->wr_node && !b->wr_node && a->wr_home_slot && a->wr_home_slot == b->wr_home_slot &&
      a->wr_tree == b->wr_tree)
    return 3;
  return 0;
}

int rg_slot_stale(snode* node, snode* reader, unsigned i) {
  sn_slot* r = sn_rec(node, i);
  ENOD* e = r && r->ss_wreg ? r->ss_wreg->wr_node : nullptr;
  if (e) {
    sn_slot* rj = sn_rec(node, e->be_slot);
    if (rj && rj->ss_wreg && rj->ss_wreg->wr_node == e) return 0;
  }
  return !reader || reader->sn_opr == OPR_LABEL_JUMPED || reader == node->sn_succ;
}

namespace {
// A jump brings a variable's value at the variable's own index to a label
// that the path falling into it reaches with no record there, because that
// path assigned the variable and nothing read the new value yet (if (c) g
// = r; with g cached in a register: the assignment's value is not carried
// past it).  The jump's value is not the variable's value at the label
// then; a later read of the variable searches back along both paths and
// finds the assignment.  The walk goes back from the label to the first
// record at the index, at most to the jump.
bool assigned_on_falling_path(const snode* to, const snode* from, unsigned i, const SYMENT* s, const workreg* w) {
  snode* p = to->sn_pred;
  if (!p || !to->sn_links || to->sn_links[0].lk_node != p || p == from) return false;
  if (sn_rec(p, i)) return false;
  for (snode* x = p->sn_pred; x && x != from; x = x->sn_pred) {
    const sn_slot* r = sn_rec(x, i);
    if (!r || !r->ss_wreg) {
      if (sn_is_label(x) || sn_is_jump(x) || x->sn_opr == OPR_SWITCH) return false;
      continue;
    }
    return (r->ss_flags & SS_WRITE) && r->ss_wreg != w && holds_var(r, s);
  }
  return false;
}
}  // namespace

void rg_carry_slots(snode* to, snode* from) {
  for (unsigned i = sn_next(from, 0); i < from->sn_max; i = sn_next(from, i)) {
    sn_slot* r = sn_rec(from, i);
    workreg* w = r->ss_wreg;
    ENOD* e = w ? w->wr_node : nullptr;
    bool carry = (r->ss_flags & SS_KEEP) || !w || !e || rg_pending_uses(e) >= rg_depth;
    if (!carry || (!e && rg_varslots_idle(i, w))) continue;
    // A variable whose life is over arrives at a label from a jump with
    // nothing left to read it: its value ends at the jump.  Carried in, it
    // would sit at an index that a variable first met after its end may
    // own on other paths; that variable's next read after the label would
    // move the dead value aside over its whole stretch, a write of it
    // inside a loop among them, away from the index at which the loop's
    // backward jump carries the variable.  This holds for every jump into
    // the label, the first one too: a label reached by jumps alone (one
    // jump, or the top of a loop entered by a jump to its condition, takes
    // its records from that jump) would carry the value on to every label
    // after it.  The path that falls into a label carries it on as before.
    const bool jumped = sn_is_jump(from) || from->sn_opr == OPR_SWITCH;
    if (sn_is_label(to) && to->sn_links && (to->sn_links[0].lk_node != from || jumped) && is_var_enod(e) &&
        rg_varslots_over(enod_sym(e)) && !rg_pending_uses(e))
      continue;
    if (jumped && sn_is_label(to) && is_var_enod(e) && enod_sym(e)->se_bword == i &&
        assigned_on_falling_path(to, from, i, enod_sym(e), w))
      continue;
    if (is_var_enod(e) && e->be_slot) {
      if (to->sn_opr == OPR_LABEL && to->sn_links && to->sn_links[0].lk_node != from) {
        if (e->be_slot == i) e->be_slot = 0;
      } else if (e->be_slot != i && enod_sym(e)->se_bword == i && !rg_slot_stale(from, to, i)) {
        continue;
      }
    }
    unsigned at = i;
    sn_slot* t = sn_rec(to, i);
    if (t && t->ss_wreg) {
      workreg* tw = t->ss_wreg;
      if (rg_same_storage(tw, w)) continue;
      // A parameter's value from the entry is its variable's as well (it
      // has no value node), on either side: k ? 7 : (p = 5) and k ? (p =
      // 5) : 7 join p's two values.
      bool same_var = (is_var_enod(tw->wr_node) && holds_var(r, enod_sym(tw->wr_node))) ||
                      (is_var_enod(e) && holds_var(t, enod_sym(e)));
      if (!same_var) {
        ENOD* te = tw->wr_node;
        if (is_var_enod(te) && enod_sym(te)->se_bword == i) {
          // A variable whose life is over (its index went to the label's
          // own variable) arrives with nothing left to read it: its value
          // ends at the jump.  Moving it aside would move its whole
          // stretch, a write of it inside a loop among them, away from the
          // index at which the loop's backward jump carries the variable.
          if (is_var_enod(e) && rg_varslots_over(enod_sym(e)) && !rg_pending_uses(e))
            continue;
          // The label's own variable keeps the index; the value that
          // arrives moves aside (it keeps a record at its new index).
          at = rg_slot_renumber(from, i);
          t = rg_slot_fresh(to, at);
        } else {
          rg_slot_renumber(to, i);
          t = rg_slot_fresh(to, i);
        }
      }
    } else {
      t = rg_slot_fresh(to, i);
    }
    slot_copy(t, sn_rec(from, at));
    t->ss_flags &= static_cast<uint16_t>(~(SS_TOUCH | SS_PENDING_MOVE));
    t->ss_aux = 0;
  }
}

unsigned rg_slot_of_wreg(const workreg* w) {
  snode* c = rg_current;
  if (!c || !w) return 0;
  for (unsigned i = sn_next(c, 0); i < c->sn_max; i = sn_next(c, i))
    if (sn_rec(c, i)->ss_wreg == w) return i;
  return 0;
}

void rg_slot_move_stretch(snode* lo, snode* hi, unsigned i, unsigned j) {
  for (snode* m = lo;; m = m->sn_succ) {
    m->sn_flags &= static_cast<uint16_t>(~SN_IN_PART);
    sn_grow(m, j);
    sn_move(m, i, j);
    ++sn_layout_epoch;
    for (uint16_t* op : {&m->sn_op1, &m->sn_op2, &m->sn_op3, &m->sn_res})
      if (*op == i) *op = static_cast<uint16_t>(j);
    if (m == hi) break;
  }
}

// Moves the value at slot i of node n to a new index along its whole range
// in the list built so far (the nodes that share its work register), with
// the operand indexes of those nodes.  The range is every stretch of the
// list holding the value that a jump joins to another: a value defined on
// both paths into a label (a logical operator's result) lies in two
// stretches, and both must keep one index.
unsigned rg_slot_renumber(snode* n, unsigned i) {
  sn_slot* r = sn_rec(n, i);
  if (!r || !r->ss_wreg) return i;
  workreg* w = r->ss_wreg;
  // The values that the range carries at the index.  A read of a variable
  // at a label gives its value records back along every path to the
  // assignments that reach it (var_fill_back): where the last one on a
  // path is read by nothing else, the value goes on from it at the
  // variable's index under the read's work register (if (c) g = r; with g
  // kept in a register: the jump brings the value assigned before the if).
  // That assignment's record and the stretch after it hold one contents:
  // they move together, as either alone would take nothing into the new
  // index or leave the contents behind.  Not where the value going on is
  // one the index held before the assignment (a loop's variable carried
  // round to the loop's top): that value's stretches are its own.
  std::vector<const workreg*> values{w};
  auto holds = [i, &values](const snode* m) {
    const sn_slot* x = m ? sn_rec(const_cast<snode*>(m), i) : nullptr;
    return x && x->ss_wreg && std::find(values.begin(), values.end(), x->ss_wreg) != values.end();
  };
  auto rec = [i](const snode* m) { return m ? sn_rec(const_cast<snode*>(m), i) : nullptr; };
  // An assignment to the variable at node d whose value nothing reads, d
  // falling into the next node, which holds another value of the same
  // variable at the index without writing it (no label: a label's records
  // come from its links).
  auto goes_on_after = [i, &rec](const snode* d) {
    const sn_slot* x = rec(d);
    const sn_slot* y = d ? rec(d->sn_succ) : nullptr;
    if (!x || !y || !x->ss_wreg || !y->ss_wreg || x->ss_wreg == y->ss_wreg) return false;
    if (!(x->ss_flags & SS_WRITE) || x->ss_uses != 0 || (y->ss_flags & SS_WRITE) || sn_is_label(d->sn_succ)) return false;
    if (d->sn_opr == OPR_JUMP || d->sn_opr == OPR_SWITCH || d->sn_op1 == i || d->sn_op2 == i || d->sn_op3 == i)
      return false;
    const ENOD* a = x->ss_wreg->wr_node;
    const ENOD* b = y->ss_wreg->wr_node;
    if (!is_var_enod(a) || !is_var_enod(b) || !enod_sym(a) || enod_sym(a) != enod_sym(b)) return false;
    const sn_slot* before = rec(d->sn_pred);
    return !(before && before->ss_wreg == y->ss_wreg);
  };
  auto join = [&values](const sn_slot* x) {
    if (std::find(values.begin(), values.end(), x->ss_wreg) == values.end()) values.push_back(x->ss_wreg);
  };
  std::vector<std::pair<snode*, snode*>> parts;
  // The nodes of the parts found carry SN_IN_PART until the range is
  // whole: a node so marked lies in a part already found (the parts are
  // whole runs of nodes holding the value).  A stretch across a condition
  // of thousands of terms is reached again from the links of each of its
  // thousands of labels; each would otherwise walk back to the start of
  // its part and be looked for among all the parts.
  //
  // A part is walked once as it is found, and its records are moved in
  // one more walk: the walk that finds it marks its nodes, notes the
  // largest slot count among them, keeps the nodes that carry links and
  // tells whether the first index the search for a free one tries is free
  // there.  A range of tens of thousands of nodes (a value live across a
  // whole function of calls) is read twice instead of six times.
  const unsigned first_try = rg_var_slot_next == i ? rg_var_slot_next + 1 : rg_var_slot_next;
  bool first_free = true;
  unsigned top = 0;
  auto visit = [&first_free, &top, first_try](snode* m) {
    m->sn_flags |= SN_IN_PART;
    top = std::max<unsigned>(top, m->sn_max);
    if (first_free && first_try < m->sn_max && sn_rec(m, first_try)) first_free = false;
  };
  std::vector<snode*> linked;  // the part's nodes with links, in list order
  std::vector<snode*> todo{n};
  for (bool whole = false;;) {
    while (!todo.empty()) {
      snode* x = todo.back();
      todo.pop_back();
      if (!holds(x) || (x->sn_flags & SN_IN_PART)) continue;
      linked.clear();
      visit(x);
      snode* lo = x;
      while (holds(lo->sn_pred)) {
        lo = lo->sn_pred;
        visit(lo);
        if (lo->sn_links) linked.push_back(lo);
      }
      std::reverse(linked.begin(), linked.end());
      if (x->sn_links) linked.push_back(x);
      snode* hi = x;
      while (holds(hi->sn_succ)) {
        hi = hi->sn_succ;
        visit(hi);
        if (hi->sn_links) linked.push_back(hi);
      }
      parts.emplace_back(lo, hi);
      if (lo->sn_pred && goes_on_after(lo->sn_pred)) {
        join(rec(lo->sn_pred));
        todo.push_back(lo->sn_pred);
      }
      if (goes_on_after(hi)) {
        join(rec(hi->sn_succ));
        todo.push_back(hi->sn_succ);
      }
      // The top of a loop whose backward jump is not made yet has its
      // records from the node before the loop (rg_label): that stretch is
      // joined to this one, or a value read in the loop body would leave
      // its stretch before the loop at the old index, and every such loop
      // would add one more index that carries the value to the end of the
      // function.
      if (lo->sn_opr == OPR_LABEL_JUMPED && lo->sn_links && lo->sn_links[0].lk_label == 0)
        todo.push_back(rg_loop_entry_source(lo));
      for (snode* m : linked) {
        if (sn_is_label(m)) {
          for (int k = 0; k < m->sn_links[0].lk_label; k++) todo.push_back(m->sn_links[k].lk_node);
        } else if (sn_is_jump(m)) {
          todo.push_back(m->sn_links[0].lk_node);
        } else if (m->sn_opr == OPR_SWITCH) {
          for (int k = 0; k < m->sn_links[0].lk_value; k++) todo.push_back(m->sn_links[k].lk_node);
        }
      }
    }
    // Pass 1 gives a label its records only from the node that falls into
    // it: a loop entered by a jump to its condition, where nothing falls
    // into the condition's label, carries the value through the condition
    // without records, and its stretch before the loop ends at a jump to a
    // label that does not hold it.  Every record of the value at the index
    // moves with it then (a walk of the whole list, only for such a gap).
    auto gap = [&holds](const std::pair<snode*, snode*>& p) {
      const snode* hi = p.second;
      return hi->sn_opr == OPR_JUMP && hi->sn_links && !holds(hi->sn_links[0].lk_node);
    };
    if (whole || std::none_of(parts.begin(), parts.end(), gap)) break;
    whole = true;
    for (snode* m = rg_first; m; m = m->sn_succ)
      if (holds(m) && !holds(m->sn_pred)) todo.push_back(m);
  }
  top = std::max(top, rg_var_slot_next);
  // In pass 1 the value takes the lowest index above the variables' that
  // is free over its whole range, so that the index space stays as small
  // as the number of values live at once; later passes count every index
  // they hand out anew and take a fresh one.  The first index tried was
  // looked at as the parts were found; the others, tried only when it is
  // held somewhere, take a walk each.
  unsigned j = top;
  if (rg_pass_stage == 0) {
    unsigned k = rg_var_slot_next;
    if (first_try < top) {
      if (first_free)
        j = first_try;
      else
        k = first_try + 1;
    }
    for (; k < top && j == top; ++k) {
      if (k == i) continue;
      bool free = true;
      for (auto [lo, hi] : parts)
        for (snode* m = lo; free; m = m->sn_succ) {
          if (k < m->sn_max && sn_rec(m, k)) free = false;
          if (m == hi) break;
        }
      if (free) j = k;
    }
  }
  for (auto [lo, hi] : parts) rg_slot_move_stretch(lo, hi, i, j);
  for (const workreg* v : values) {
    ENOD* e = v->wr_node;
    if (!e) continue;
    if (e->be_state == static_cast<int32_t>(i)) e->be_state = static_cast<int32_t>(j);
    if (e->be_slot == i) e->be_slot = static_cast<uint16_t>(j);
  }
  if (rg_next_slots <= j) rg_next_slots = j + 1;
  return j;
}

void rg_wreg_from_symbol(workreg* w, const SYMENT* s) {
  const TDESC& t = s->se_type;
  uint32_t bt = tw_basic(t.td_type);
  bool ptr = (t.td_decl & 3) == DL_PTR;
  if (t.td_decl || bt == BT_STRUCT || bt == BT_UNION)
    w->wr_bits = 8 * dc_sizeof_quiet(const_cast<SYMENT*>(s));
  else
    w->wr_bits = td_width(t);
  w->wr_flags &= static_cast<uint16_t>(~(WR_SIGNED | WR_FLOAT | WR_FIXED));
  if (!ptr && !(t.td_type & TW_UNSIGNED)) w->wr_flags |= WR_SIGNED;
  if (!ptr && (bt == BT_FLOAT || bt == BT_DOUBLE)) w->wr_flags |= WR_FLOAT;
  if (!ptr && bt == BT_FRACT) w->wr_flags |= WR_FIXED;
}

namespace {
struct VarSearch {
  SYMENT* s;
  int width;
  bool undefined;   // the definition found is "no value here"
  bool warned;
};

// Nearest definition of the variable at slot i, walking back from n.  A
// label whose first way in is a jump takes its value from that jump, and
// the walk goes on from the jump.  Met a second time, such a label closes
// a loop with no definition in it (the top of a loop entered by a jump to
// its test, whose one jump so far is the backward one): the walk goes on
// before that label, where the jump that enters the loop lies, and from
// there in the order of the list, following no further label, to the
// nearest record at i.  Following labels on from there can reach the
// entry with no record at i where the paths hold the variable at another
// index, and "no definition" would give the variable a new, empty value
// (a loop's counter was then tested undecremented).
workreg* rg_var_def_back(unsigned i, snode* n, VarSearch& vs, snode* stop) {
  std::unordered_set<const snode*> followed;
  bool follow = true;
  for (snode* p = n->sn_pred; p; p = p->sn_pred) {
    if (p == stop) return nullptr;
    sn_slot* r = sn_rec(p, i);
    if (r && r->ss_wreg) {
      workreg* w = r->ss_wreg;
      if (!w->wr_node && !w->wr_home_slot) {
        vs.undefined = true;
        return w;
      }
      if (w->wr_home_slot && !w->wr_node && w->wr_tree == vs.s) return w;
      if (is_var_enod(w->wr_node) && enod_sym(w->wr_node) == vs.s &&
          (vs.width == 0 || w->wr_bits == vs.width))
        return w;
      return nullptr;
    }
    // At a label the walk goes on from its first way in: the node before
    // it when that falls in, else a jump to it.  A label after a jump or a
    // return is not reached from the node before it: up the list the walk
    // would search code that never leads to the read and miss a definition
    // that reaches it only through the jumps (if (a) { k = c; if (c = 0)
    // ...; } else return 1; return k;), and the read was given a value of
    // its own with no source.
    if (follow && sn_is_label(p) && p->sn_links && p->sn_links[0].lk_label >= 1 && p->sn_links[0].lk_node &&
        p->sn_links[0].lk_node != p->sn_pred) {
      if (followed.insert(p).second) {
        stop = nullptr;
        p = p->sn_links[0].lk_node->sn_succ;
      } else {
        follow = false;
      }
    }
  }
  return nullptr;
}

bool stops_walk(const sn_slot* r, const VarSearch& vs, const workreg* found) {
  if (!r || !r->ss_wreg) return false;
  if (r->ss_wreg == found) return true;
  if (holds_var(r, vs.s)) return true;
  if (!r->ss_wreg->wr_node && r->ss_wreg->wr_home_slot) return true;
  return vs.undefined && !r->ss_wreg->wr_node && !r->ss_wreg->wr_home_slot;
}

// Whether the walk of var_fill_back for w, going back into the loop that
// ends at node end, meets at index i the value of another variable than
// vs.s whose life is over before it would stop: the index went to vs.s
// after that life, and the loop carries the other variable round at it.
// The loop is the run of nodes before end nested deeper than end; the scan
// goes no further back than the walk would.
bool loop_holds_ended(snode* end, unsigned i, const workreg* w, const VarSearch& vs) {
  const uint16_t outer = sn_loop_count(end);
  for (snode* q = end->sn_pred; q && sn_loop_count(q) > outer; q = q->sn_pred) {
    const sn_slot* r = sn_rec(q, i);
    if (stops_walk(r, vs, w)) return false;
    const ENOD* e = r && r->ss_wreg ? r->ss_wreg->wr_node : nullptr;
    if (e && is_var_enod(e) && enod_sym(e) != vs.s && rg_varslots_over(enod_sym(e))) return true;
  }
  return false;
}

// The paths still to walk for var_fill_back: those by which the read may be
// reached, and those that came through code that never runs.
struct FillPaths {
  std::vector<snode*> reached;
  std::vector<snode*> unreached;
};

// Gives every node from n back to the definition a record of w at i, and
// hands the paths into a label it passes on to *paths (the last first, so
// that they are walked in their order).  Returns 0 when a definition was
// reached, 1 when the walk passed the first node of the list, 2 when it
// ended at a label and -1 when it ended with no definition.  The walk is on
// a path that came through code that never runs when unreached is set.
int var_fill_walk(unsigned i, snode* n, workreg* w, VarSearch& vs, FillPaths* paths, bool unreached) {
  std::vector<snode*>& next = unreached ? paths->unreached : paths->reached;
  for (snode* p = n; p; p = p->sn_pred) {
    sn_slot* r = sn_rec(p, i);
    if (stops_walk(r, vs, w)) {
      // The path brings another value of the variable (an arm of an if
      // assigned it, and nothing read that value before the join): the
      // nodes given w on the way back hold that value instead, which the
      // join then moves into w's place.  Filled with w, they would carry a
      // value that this path never made (if (c) k = 0; else p = 0; ... k
      // read a register nothing had written).
      if (r->ss_wreg != w && holds_var(r, vs.s))
        for (snode* q = p; q != n;) {
          q = q->sn_succ;
          if (sn_slot* f = sn_rec(q, i); f && f->ss_wreg == w) wreg_assign(&f->ss_wreg, r->ss_wreg);
        }
      return 0;
    }
    if (p->sn_opr == OPR_LOOP_END && (!r || !r->ss_wreg) && loop_holds_ended(p, i, w, vs)) {
      // The index went to this variable after the life of one that the
      // loop before carries round at it: no definition reaches the read
      // through the loop, and the value is defined (undefined) right after
      // it.  Carried back into the loop, it would move the other
      // variable's values there aside stretch by stretch, a write of it
      // among them, away from the index at which the loop's backward jump
      // carries that variable (a pointer stepped in a loop then never
      // stepped).  No message: the source gives such a read a value on
      // every path; what reaches it through the loop is a read the
      // optimiser left on a path to code that never runs (the preheader of
      // a dead loop), and the value there is never used.
      snode* def = sn_insert_after(p);
      def->sn_opr = OPR_NOP;
      sn_drop(def, i);
      sn_slot* d = rg_slot_fresh(def, i);
      wreg_assign(&d->ss_wreg, w);
      d->ss_flags = SS_WRITE;
      return 0;
    }
    if (r && r->ss_wreg) rg_slot_renumber(p, i);
    sn_slot* f = rg_slot_fresh(p, i);
    wreg_assign(&f->ss_wreg, w);
    f->ss_uses = 1;
    if (sn_is_label(p) && p->sn_links) {
      const int filled = p->sn_links[0].lk_label;
      // A label that only backward jumps reach, none of them made yet (the
      // top of a loop whose test follows its body): the value comes round
      // the loop from before the jump that enters it, as the backward
      // search found it; pass 2 carries it over the backward jumps.  So
      // too where the test has more than one way back to the top (while
      // (i < n && (a || b)) i++;): such a label is a plain label, not one
      // of a single jump, and has no ways in yet either.
      // A plain label after a jump that no jump names at all (the end of a
      // loop whose every round returns, or that never ends) starts code
      // that never runs: the walk goes on before it as past such a loop's
      // top, but no way from the entry to the read lies there.  That path
      // is walked after the others: walked first, it would give the nodes
      // that it shares with them the record, and they would stop there.
      if (filled == 0 && !unreached && p->sn_opr == OPR_LABEL && p->sn_links[0].lk_value <= 1 && p->sn_pred) {
        paths->unreached.push_back(p->sn_pred);
        return 2;
      }
      if (filled == 0) continue;
      for (int k = filled; k-- > 0;)
        if (snode* from = p->sn_links[k].lk_node) next.push_back(from);
      return 2;
    }
    if (!p->sn_pred) {
      // No definition on this path: the value is defined (undefined)
      // right after the entry.  No message where the path came through
      // code that never runs (a variable set before a loop whose every
      // round returns and read after it was "possibly uninitialized"),
      // nor for a read that no path from the entry reaches, nor where every
      // way from the entry to the read stores the variable first (the
      // path came past a label of a block laid out before the code that
      // leads to it, which pass 1 has not translated yet).
      if (!vs.warned && !unreached) {
        if (rg_varslots_reached(vs.s) && rg_varslots_undefined(vs.s)) er_report(ER_WARNING | MSG_VARIABLE_POSSIBLY_UNINITIALIZED_BACK, vs.s->se_name);
        vs.warned = true;
      }
      snode* nop = sn_insert_after(p);
      sn_drop(p, i);
      sn_slot* d = rg_slot_fresh(nop, i);
      wreg_assign(&d->ss_wreg, w);
      d->ss_flags = SS_WRITE;
      nop->sn_opr = OPR_NOP;
      return 1;
    }
  }
  return -1;
}

// Gives every node from n back to the definition, over every path into
// each label passed, a record of w at i.  Returns 0 when a definition was
// reached, -1 when every path failed, and 1 when the walk passed the
// first node of the list.  The paths are walked from a list of their own,
// as many and as deep as the labels make them (past 64 labels deep they
// were left out, and kept no record of the value they bring): a path that
// comes back to a node already given the record stops there, so the walks
// together cross each node once.
int var_fill_back(unsigned i, snode* n, workreg* w, VarSearch& vs) {
  FillPaths paths;
  const int first = var_fill_walk(i, n, w, vs, &paths, false);
  if (first != 2) return first;
  int result = -1;
  for (;;) {
    const bool unreached = paths.reached.empty();
    std::vector<snode*>& from_list = unreached ? paths.unreached : paths.reached;
    if (from_list.empty()) break;
    snode* from = from_list.back();
    from_list.pop_back();
    const int got = var_fill_walk(i, from, w, vs, &paths, unreached);
    if (got == 0 || got == 1) result = 0;
  }
  return result;
}
}  // namespace

int rg_var_value(unsigned i, snode* n, SYMENT* s, int width) {
  if (read_from_memory(s)) return -1;
  LVAR* lv = s->se_lvar;
  if (!rg_opt_c() && !(lv && lv->lv_inasm)) return holds_var(sn_rec(n, i), s) ? static_cast<int>(i) : -1;
  if (holds_var(sn_rec(n, i), s)) return static_cast<int>(i);
  VarSearch vs{s, width, false, false};
  workreg* w = rg_var_def_back(i, n, vs, nullptr);
  workreg* fresh = nullptr;
  if (!w) {
    if (s->se_reg) return -1;
    for (snode* q = n->sn_succ; q && !w; q = q->sn_succ) {
      sn_slot* r = sn_rec(q, i);
      if (r && r->ss_wreg && holds_var(r, s)) w = r->ss_wreg;
    }
    if (!w) {
      // Define the variable (undefined value) at the nearest label that
      // still waits for a jump.
      snode* at = nullptr;
      for (snode* p = n; p && !at; p = p->sn_pred) {
        if (p->sn_opr == OPR_LABEL_JUMPED && p->sn_links && p->sn_links[0].lk_label == 0) at = p;
        if ((p->sn_opr == OPR_LABEL || (p->sn_opr == OPR_LOOP_HEAD && p->sn_links)) && p->sn_links &&
            p->sn_links[0].lk_label < p->sn_links[0].lk_value)
          at = p;
      }
      if (at) {
        if (sn_rec(at, i) && sn_rec(at, i)->ss_wreg) rg_slot_renumber(at, i);
        sn_slot* f = rg_slot_fresh(at, i);
        wreg_new(&f->ss_wreg);
        rg_wreg_from_symbol(f->ss_wreg, s);
        f->ss_uses = 1;
        fresh = f->ss_wreg;
        w = fresh;
        vs.undefined = true;
        if (at == n) return 0;
      }
    }
  }
  workreg* hold = w ? wreg_ref(w) : nullptr;
  if (!hold) {
    // No definition reaches the read on the way back to the entry.
    wreg_new(&hold);
    rg_wreg_from_symbol(hold, s);
    vs.undefined = true;
  }
  int got = var_fill_back(i, n, hold, vs);
  wreg_release(&hold);
  // Straight back to the entry without a definition: the read itself has
  // no value.
  return got == 0 ? 0 : -1;
}
