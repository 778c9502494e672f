// Node helpers of the allocator: the marking of address arithmetic in
// expression trees, the constant displacement of an address expression,
// branch targets that lead into a loop entry, and the copy of a value into
// a new slot index before a node.
#include <initializer_list>
#include <set>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "deep.h"
#include "op_cse.h"
#include "opt.h"
#include "ra_walk.h"
#include "rg.h"
#include "tree.h"

namespace {

constexpr uint32_t MARK = 0x300, MARK_INT = 0x100, MARK_ADDR = 0x200;

TNODE* value_of(TNODE* t) { return t && t->t_enod && t->t_enod->tree ? t->t_enod->tree : t; }
bool is_pointer(const TNODE* t) { return (t->t_type.td_decl & 3) == DL_PTR; }
void set_mark(TNODE* t, uint32_t m) { t->t_flags = (t->t_flags & ~MARK) | m; }

void clear_cast_heads(TNODE* t) {
  for (TNODE* c : {t->t_left, t->t_right})
    for (; c && c->t_op == tCONV; c = c->t_left) c->t_flags &= ~MARK;
}

int32_t offset_of(TNODE* t, TNODE** base, TNODE** cst, bool ptr_sym) {
  if (!t) return 0;
  TNODE* v = value_of(t);
  switch (v->t_op) {
    case tLREF: case tREF: case tCONV: case tPLUS:
      if (!v->t_left) return 0;
      return static_cast<int32_t>(static_cast<uint32_t>(offset_of(v->t_left, base, cst, false)) +
                                  static_cast<uint32_t>(offset_of(v->t_right, base, cst, false)));
    case tMINUS:
      if (!v->t_left) return 0;
      return static_cast<int32_t>(static_cast<uint32_t>(offset_of(v->t_left, base, cst, false)) -
                                  static_cast<uint32_t>(offset_of(v->t_right, base, cst, false)));
    case tICON:
      if ((v->t_flags & MARK_ADDR) || ptr_sym) {
        if (base) *base = v;
        return 0;
      }
      if (cst) *cst = v;
      return v->t_value.ival;
    case tFCON: case tSTRING:
      if (cst) *cst = v;
      return 0;
    case tADDR:
      if (base) *base = v;
      return 0;
    default:
      return 0;
  }
}

// The linked nodes the searches below are going through, each search's
// own at the end (read by index: the searches nest and the stack grows).
std::vector<snode*> link_stack;

// Whether a node that the links reach from node (the first step not to
// from) enters a loop.  Every node the links join is looked at once (the
// nodes seen are kept), so the search costs the links it crosses, however
// far they reach, and needs no stack of its own.
bool loop_entry_from(snode* node, snode* from) {
  if (!node->sn_links) return false;
  static std::unordered_set<const snode*> seen;
  seen.insert(node);
  const size_t base = link_stack.size();
  rg_links_of(node, link_stack);
  const size_t first_end = link_stack.size();
  bool found = false;
  for (size_t k = base; k < link_stack.size() && !found; ++k) {
    snode* t = link_stack[k];
    if ((k < first_end && t == from) || !seen.insert(t).second) continue;
    found = (t->sn_flags & 0x300) != 0;
    if (!found) rg_links_of(t, link_stack);
  }
  for (size_t k = base; k < link_stack.size(); ++k) seen.erase(link_stack[k]);
  seen.erase(node);
  link_stack.resize(base);
  return found;
}

}  // namespace

int32_t rg_address_offset(TNODE* t, TNODE** base, TNODE** constant) {
  if (base) *base = nullptr;
  if (constant) *constant = nullptr;
  return offset_of(t, base, constant, t && t->t_op == tNAME && is_pointer(t));
}

// Kinds: 0 none, 1 an integer value, 2 an address.  A leaf or an operator
// without a rule of its own answers 0, so that a dereference is marked only
// when its whole address is constant: an object's address plus a constant
// (0x200) or an integer constant (0x100).  The address of a parameter is no
// constant: the parameter may arrive in a register.
int rg_mark_address_trees(TNODE* T, int* kind) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return rg_mark_address_trees(T, kind); });
  if (!T) {
    if (kind) *kind = 0;
    return 0;
  }
  int lk = 0, rk = 1;
  if (T->t_left) rg_mark_address_trees(T->t_left, &lk);
  if (T->t_right && T->t_op != tICON && T->t_op != tFCON && T->t_op != tSTRING && T->t_op != tNAME &&
      T->t_op != tVARDEST)
    rg_mark_address_trees(T->t_right, &rk);
  if (!kind) return 0;
  TNODE* V = value_of(T);
  int answer = 0;
  bool as_add = false;
  switch (T->t_op) {
    case tLREF: case tCREF: case tCLREF: case tREF:
      if ((lk && rk) || (V != T && (V->t_flags & MARK))) {
        if (T->t_left && T->t_left->t_op == tICON && lk == 2) set_mark(T->t_left, MARK_ADDR);
        set_mark(T, (V != T && (V->t_flags & MARK)) ? (V->t_flags & MARK) : lk + rk == 3 ? MARK_ADDR : MARK_INT);
      } else {
        set_mark(T, 0);
      }
      *kind = 0;
      return 0;
    case tICON: case tFCON: case tSTRING:
      answer = is_pointer(T) ? 2 : 1;
      break;
    case tADDR: {
      const TNODE* l = T->t_left;
      if (l && (l->t_op == tNAME || l->t_op == tVARDEST) && l->t_value.sym && (l->t_value.sym->se_class & SC_PARAM)) {
        set_mark(T, 0);
        *kind = 0;
        return 0;
      }
      if (l) set_mark(T, MARK_ADDR);
      *kind = 2;
      return 2;
    }
    case tCONV: {
      TNODE* base = nullptr;
      rg_address_offset(T->t_left, &base, nullptr);
      if (lk == 2 && base && td_width(base->t_type) != td_width(T->t_type)) {
        for (TNODE* c = T; c && c->t_op == tCONV; c = c->t_left) c->t_flags &= ~MARK;
      } else {
        as_add = true;
      }
      break;
    }
    case tPLUS:
      as_add = true;
      break;
    default:
      break;
  }
  if (as_add) {
    if (V != T && (V->t_flags & MARK)) {
      set_mark(T, V->t_flags & MARK);
      answer = static_cast<int>((V->t_flags & MARK) >> 8);
    } else if (lk && rk) {
      set_mark(T, lk + rk == 3 ? MARK_ADDR : 0);
      answer = lk + rk == 3 ? 2 : 1;
    } else {
      set_mark(T, 0);
    }
  }
  if (!(T->t_flags & MARK)) clear_cast_heads(T);
  if (V != T) {
    if (V->t_flags & MARK) answer = static_cast<int>((V->t_flags & MARK) >> 8);
    else clear_cast_heads(V);
  }
  *kind = answer;
  return answer;
}

int rg_target_has_loop_entry(snode* node, snode* from) { return loop_entry_from(node, from) ? 1 : 0; }

// A copy of value v made by a move just before the node, at index s (0:
// the lowest index the node does not use and no breach chain holds).  The
// move and the node share the copy's work register; answers the index.
unsigned rg_copy_to_new_slot(unsigned v, snode* node, unsigned s) {
  // Another value at s moves aside from the node on.
  const sn_slot* rs = s ? sn_rec(node, s) : nullptr;
  const sn_slot* rn = sn_rec(node, v);
  if (rs && rn && s != v && !rg_same_storage(rs->ss_wreg, rn->ss_wreg)) rg_slot_renumber(node, s);
  // An empty node just before that carries v as its operand 3 (a value
  // kept for a later reader) takes the copy too.
  snode* at = node;
  snode* also = nullptr;
  if (node->sn_pred && node->sn_pred->sn_opr == OPR_EMPTY && node->sn_pred->sn_op3 == v) {
    at = node->sn_pred;
    also = node;
  }
  if (s == 0) {
    s = 1;
    while (s < at->sn_max && (sn_rec(at, s) || (also && s < also->sn_max && sn_rec(also, s)) || !br_chain_empty(s)))
      ++s;
  }
  const sn_slot* rv = sn_rec(at, v);
  if (!rv || !rv->ss_wreg || !at->sn_pred) return 0;
  // An earlier node of the statement that keeps v as its operand 3 without
  // reading it there (a carrier of the value) hands the copy on instead.
  // Such a carrier is looked for only while pass 1 translates a statement:
  // pass 2 clears operand 3 of the nodes as it counts references, and the
  // walk, without the statement's start to end it, would run along the
  // value's whole range.
  if (!also && rg_stmt_start)
    for (snode* x = at->sn_pred; x; x = x->sn_pred) {
      const sn_slot* rx = sn_rec(x, v);
      if (!rx || rx->ss_wreg != rv->ss_wreg || (rx->ss_flags & SS_WRITE) || x == rg_stmt_start) break;
      if (x->sn_op3 == v && x->sn_opr != OPR_MADD && x->sn_opr != OPR_MSUB && !ss_touched(rx)) {
        x->sn_op3 = static_cast<uint16_t>(s);
        break;
      }
    }
  workreg* src = rv->ss_wreg;
  snode* mv = sn_insert_after(at->sn_pred);
  mv->sn_opr = tASSIGN;
  mv->sn_flags |= SN_ALLOC_COPY;
  mv->sn_line = at->sn_line;
  mv->sn_src = at->sn_src;
  workreg* w = nullptr;
  wreg_new(&w);
  wreg_copy(w, src);
  for (snode* x : {mv, at, also}) {
    if (!x) continue;
    sn_slot* r = rg_slot_fresh(x, s);
    wreg_assign(&r->ss_wreg, w);
    r->ss_uses = 1;
  }
  wreg_release(&w);
  sn_slot* a = sn_rec(mv, v) ? sn_rec(mv, v) : rg_slot_fresh(mv, v);
  wreg_assign(&a->ss_wreg, src);
  a->ss_flags = static_cast<uint16_t>((a->ss_flags & ~SS_TOUCH) | SS_READ);
  mv->sn_op1 = static_cast<uint16_t>(v);
  mv->sn_res = static_cast<uint16_t>(s);
  sn_rec(mv, s)->ss_flags = SS_DEF;
  if (also) at->sn_op3 = static_cast<uint16_t>(s);
  return s;
}

namespace {

bool branch_like(const snode* x) {
  const int op = x->sn_opr;
  return (op >= OPR_BRANCH_TRUE && op <= OPR_SWITCH) || sn_is_label(x) ||
         ((op == OPR_LOOP_HEAD || op == OPR_LOOP_END) && x->sn_label);
}
bool loop_entry(const snode* x) { return (x->sn_flags & 0x300) && x->sn_opr != OPR_END_MARK; }

// One spread of a register choice (a call of rg_propagate_reg): its node,
// the register, and where it stands.  A spread that reaches a branch-like
// node spreads to the node's targets one after another, each a level of
// its own above it, and goes on where it stood when they are done; the
// levels are kept on a stack of their own, so the number of labels a
// choice spreads across does not bound the spread (a target that already
// takes the register is not entered again).
enum class Spread : uint8_t { start, node_links, back_from, back, back_links, forth_from, forth, forth_links };

struct SpreadLevel {
  snode* node;
  sn_slot* rec;
  int r;
  Spread at;
  bool by_exit;     // targets are compared on their exits (the node's own) or entries
  snode* x;         // the node the walk stands at
  size_t link_from; // the targets: link_stack[link_from, link_end), from link_at on still to do
  size_t link_at;
  size_t link_end;
};

std::vector<SpreadLevel> spread_levels;

// Level w goes on to the targets of x (stage `then` reads them).
void targets_of(SpreadLevel& w, snode* x, bool by_exit, Spread then) {
  w.link_from = w.link_at = link_stack.size();
  rg_links_of(x, link_stack);
  w.link_end = link_stack.size();
  w.by_exit = by_exit;
  w.at = then;
}

}  // namespace

snode* rg_transfer_site(snode* x) {
  if (sn_is_label(x)) return x->sn_pred && rg_first_link(x) == x->sn_pred && x->sn_pred->sn_pred ? x->sn_pred : x;
  // The branch is written with the comparison that computes its condition
  // (a compare-and-jump): the transfer goes before the comparison.
  unsigned c = x->sn_op1;
  snode* at = x;
  while (at->sn_pred && c) {
    const sn_slot* rc = sn_rec(at, c);
    const sn_slot* rp = sn_rec(at->sn_pred, c);
    if (!rc || !rc->ss_wreg || rc->ss_wreg->wr_bits != 2 || !ss_writes(rp)) break;
    at = at->sn_pred;
    c = at->sn_opr == tASSIGN ? at->sn_op1 : 0;
  }
  return at->sn_pred ? at : x;
}

void rg_propagate_reg(unsigned i, snode* node, int r) {
  std::vector<SpreadLevel>& levels = spread_levels;
  const size_t bottom = levels.size();
  auto enter = [&](snode* n, int reg) { levels.push_back(SpreadLevel{n, nullptr, reg, Spread::start, false, nullptr, 0, 0, 0}); };
  enter(node, r);
  while (levels.size() > bottom) {
    // The level above is entered last: w is not used after it.
    SpreadLevel& w = levels.back();
    const int reg = w.r;
    const bool real = reg >= 1 && reg <= RD_LAST_REAL;
    switch (w.at) {
      case Spread::start: {
        w.rec = sn_rec(w.node, i);
        if (!w.rec) {
          levels.pop_back();
          break;
        }
        w.rec->ss_reg_in = w.rec->ss_reg_out = static_cast<uint8_t>(reg);
        w.rec->ss_flags &= static_cast<uint16_t>(~(SS_CHOOSE | SS_CHANGES));
        if (branch_like(w.node))
          targets_of(w, w.node, true, Spread::node_links);
        else
          w.at = Spread::back_from;
        break;
      }
      case Spread::node_links:
      case Spread::back_links:
      case Spread::forth_links: {
        if (w.link_at < w.link_end) {
          snode* y = link_stack[w.link_at++];
          const sn_slot* ry = sn_rec(y, i);
          if (ry && (w.by_exit ? ry->ss_reg_out : ry->ss_reg_in) != reg) enter(y, reg);
          break;
        }
        link_stack.resize(w.link_from);
        if (w.at == Spread::node_links) {
          w.at = Spread::back_from;
        } else if (w.at == Spread::back_links) {
          const bool stop = sn_is_label(w.x) || w.x->sn_opr == OPR_END_MARK;
          w.x = w.x->sn_pred;
          w.at = stop ? Spread::forth_from : Spread::back;
        } else {
          const bool stop = w.x->sn_opr == OPR_JUMP || w.x->sn_opr == OPR_SWITCH || w.x->sn_opr == OPR_END_MARK;
          w.x = w.x->sn_succ;
          if (stop) levels.pop_back(); else w.at = Spread::forth;
        }
        break;
      }
      case Spread::back_from: {
        const snode* p = w.node->sn_pred;
        const bool back = !loop_entry(w.node) && !(w.rec->ss_flags & SS_WRITE) && p && p->sn_opr != OPR_JUMP &&
                          p->sn_opr != OPR_SWITCH;
        w.x = w.node->sn_pred;
        w.at = back ? Spread::back : Spread::forth_from;
        break;
      }
      case Spread::back: {
        snode* x = w.x;
        sn_slot* rx = x ? sn_rec(x, i) : nullptr;
        if (!rx || rx->ss_reg_out == reg || loop_entry(x)) {
          w.at = Spread::forth_from;
          break;
        }
        if (real && rg_target_has_loop_entry(x, nullptr)) {
          w.at = Spread::forth_from;
          snode* t = rg_insert_xchg(x, i);
          enter(t, rg_memory_pseudo_reg(nullptr, i, t));
          break;
        }
        if (rx->ss_flags & SS_WRITE) {
          rg_insert_xchg(x, i);
          if (!rx->ss_reg_out) {
            rx->ss_reg_out = static_cast<uint8_t>(reg);
            rx->ss_flags |= SS_CHANGES;
          }
          w.at = Spread::forth_from;
          break;
        }
        rx->ss_reg_out = static_cast<uint8_t>(reg);
        rx->ss_flags &= static_cast<uint16_t>(~SS_CHANGES);
        if (ss_touched(rx) && x->sn_opr != OPR_END_MARK) {
          w.at = Spread::forth_from;
          break;
        }
        rx->ss_reg_in = static_cast<uint8_t>(reg);
        rx->ss_flags &= static_cast<uint16_t>(~SS_CHOOSE);
        if (branch_like(x)) {
          targets_of(w, x, false, Spread::back_links);
        } else if (sn_is_label(x) || x->sn_opr == OPR_END_MARK) {
          w.at = Spread::forth_from;
        } else {
          w.x = x->sn_pred;
        }
        break;
      }
      case Spread::forth_from: {
        if (w.rec->ss_uses != 0 && w.node->sn_opr != OPR_JUMP && w.node->sn_opr != OPR_SWITCH) {
          w.x = w.node->sn_succ;
          w.at = Spread::forth;
        } else {
          levels.pop_back();
        }
        break;
      }
      case Spread::forth: {
        snode* x = w.x;
        sn_slot* rx = x ? sn_rec(x, i) : nullptr;
        if (!rx || rx->ss_reg_in == reg || loop_entry(x)) {
          levels.pop_back();
          break;
        }
        if (real && x->sn_pred && rg_target_has_loop_entry(x, nullptr)) {
          // The nodes from the transfer's place up to x keep the register x
          // takes the value in.
          snode* at = rg_transfer_site(x);
          const uint8_t keep = rx->ss_reg_in;
          for (snode* y = at; y != x; y = y->sn_succ)
            if (sn_slot* ry = sn_rec(y, i)) ry->ss_reg_in = ry->ss_reg_out = keep;
          levels.pop_back();
          snode* t = rg_insert_xchg(at->sn_pred, i);
          enter(t, rg_memory_pseudo_reg(nullptr, i, t));
          break;
        }
        rx->ss_reg_in = static_cast<uint8_t>(reg);
        rx->ss_flags &= static_cast<uint16_t>(~SS_CHOOSE);
        if (ss_touched(rx) && x->sn_opr != OPR_END_MARK) {
          levels.pop_back();
          break;
        }
        rx->ss_reg_out = static_cast<uint8_t>(reg);
        rx->ss_flags &= static_cast<uint16_t>(~SS_CHANGES);
        if (branch_like(x)) {
          targets_of(w, x, false, Spread::forth_links);
        } else if (x->sn_opr == OPR_JUMP || x->sn_opr == OPR_SWITCH || x->sn_opr == OPR_END_MARK) {
          levels.pop_back();
        } else {
          w.x = x->sn_succ;
        }
        break;
      }
    }
  }
}

// ---------------------------------------------------------------- phase retries
// Tried by the move resolution before it moves a value: each answers a
// pending move of slot v at a node by choosing registers so that no move
// is needed, then looks at the node again (register phase `h`, re-run
// mode 2).

namespace {

// The node is looked at again with the registers just changed.  A re-run
// that resolves a move itself (a write-back node does) tries no retry of
// its own: the retries do not nest.
bool rerunning;
void rerun(snode* n, int h) {
  n->sn_flags &= static_cast<uint16_t>(~SN_SETTLED);
  rerunning = true;
  rg_phase(n, h, 2);
  rerunning = false;
}

uint32_t row_code(const rd_row* row, int k) {
  return k == 1 ? row->rd_op1 : k == 2 ? row->rd_op2 : k == 3 ? row->rd_op3 : row->rd_res;
}
unsigned part_of(const rd_row* row, int k) {
  return k == 1 ? rd_part_op1(row) : k == 2 ? rd_part_op2(row) : k == 3 ? rd_part_op3(row) : rd_part_res(row);
}

// Register r fits position k of the node's row (its own class, or the class
// of the operand that the position shares a register with).
bool fits_position(const snode* n, int k, int r) {
  const rd_row* row = rd_row_of(n);
  if (!row || k < 1 || k > 4 || r <= 0) return false;
  uint32_t code = row_code(row, k);
  if (code >= RC_OP1 && code <= RC_OP3) code = row_code(row, static_cast<int>(code - RC_OP1) + 1);
  const regset* set = rg_code_set(code);
  return rs_test(set, r) || rg_part_in_set(r, set, static_cast<int>(part_of(row, k)));
}

// Clears slot 0's choice for position k and for the positions that the row
// ties to it (a position coded 'O', 'P' or 'Q' naming k, or named by k).
void clear_ties(snode* n, int k) {
  rg_set_chosen(n, k, 0);
  const rd_row* row = rd_row_of(n);
  if (!row) return;
  for (int j = 1; j <= 4; ++j) {
    const uint32_t code = row_code(row, j);
    if (code < RC_OP1 || code > RC_OP3) continue;
    const int named = static_cast<int>(code - RC_OP1) + 1;
    if (named == k || (j == k && named >= 1)) {
      rg_set_chosen(n, j, 0);
      rg_set_chosen(n, named, 0);
    }
  }
}

// Whether a slot of n other than v enters n in a register overlapping r or
// keeps one as its exit register, or n makes its result in a register
// overlapping r: the whole register chosen for it where the result is one
// part (a division's extended register, both halves written by its steps,
// the remainder's slot naming the high half alone).
bool other_takes(const snode* n, unsigned v, int r) {
  for (unsigned j = sn_next(n, 0); j < n->sn_max; j = sn_next(n, j)) {
    const sn_slot* o = sn_rec(n, j);
    if (!o || j == v) continue;
    if (rg_real_overlap(o->ss_reg_in, r) || rg_real_overlap(o->ss_reg_out, r)) return true;
  }
  const sn_slot* res = n->sn_res && n->sn_res != v ? sn_rec(n, n->sn_res) : nullptr;
  return res && (res->ss_flags & SS_WRITE) && rg_real_overlap(rg_chosen(n, 4), r);
}

}  // namespace

// The second copy of a pair through a temporary brings the value back to
// the register it left the node before in: the first copy reads it there.
void rg_retie_move(unsigned v, snode* n, int h) {
  snode* f = n->sn_succ;
  snode* p = n->sn_pred;
  if (rerunning || !f || !p || !(n->sn_flags & SN_TEMP_COPY) || !(f->sn_flags & SN_TEMP_COPY)) return;
  const unsigned t = n->sn_res;
  if (n->sn_op1 != v || !t || f->sn_res != v || f->sn_op1 != t) return;
  const sn_slot* ft = sn_rec(f, t);
  sn_slot* rn = sn_rec(n, v);
  const sn_slot* rp = sn_rec(p, v);
  const sn_slot* rf = sn_rec(f, v);
  if (!ft || ft->ss_uses != 0 || !rn || !rp || !rf || !rp->ss_reg_out || rp->ss_reg_out != rf->ss_reg_out) return;
  if (rn->ss_reg_in == rp->ss_reg_out || !fits_position(n, 1, rp->ss_reg_out)) return;
  rg_set_chosen(n, 1, 0);
  const rd_row* row = rd_row_of(n);
  if (row && row->rd_res == RC_OP1) rg_set_chosen(n, 4, 0);
  rn->ss_reg_in = rp->ss_reg_out;
  rerun(n, h);
}

// The operand that a row ties to the result arrives in another register
// than the result's, where a move would bring it: when the row may take
// the operands the other way round, the other operand, which has to be
// moved anyway, is moved into the result's register instead.
void rg_swap_tied_operands(unsigned v, snode* n, int h) {
  const rd_row* row = rd_row_of(n);
  snode* p = n->sn_pred;
  if (rerunning || !row || !p || !(row->rd_flags & RF_SWAP) || (row->rd_res != RC_OP1 && row->rd_res != RC_OP2))
    return;
  const int tied = row->rd_res == RC_OP1 ? 1 : 2;
  if (v != (tied == 1 ? n->sn_op1 : n->sn_op2)) return;
  const unsigned o = tied == 1 ? n->sn_op2 : n->sn_op1;
  sn_slot* rv = sn_rec(n, v);
  sn_slot* ro = o ? sn_rec(n, o) : nullptr;
  const sn_slot* pv = sn_rec(p, v);
  const sn_slot* po = o ? sn_rec(p, o) : nullptr;
  const sn_slot* res = sn_rec(n, n->sn_res);
  if (!rv || !ro || o == v || !pv || !res) return;
  const int e = rv->ss_reg_in;
  if (!e || e == pv->ss_reg_out || res->ss_reg_out != e) return;
  if (po && po->ss_reg_out && ro->ss_reg_in == po->ss_reg_out) return;
  const uint8_t old_row = n->sn_row;
  std::swap(n->sn_op1, n->sn_op2);
  if (rg_match_row(n, 0) != old_row) {
    std::swap(n->sn_op1, n->sn_op2);
    n->sn_row = old_row;
    return;
  }
  n->sn_row = old_row;
  ro->ss_reg_in = static_cast<uint8_t>(e);
  rv->ss_reg_in = 0;
  rg_set_chosen(n, 1, 0);
  rg_set_chosen(n, 2, 0);
  rg_set_chosen(n, 4, 0);
  rerun(n, h);
}

namespace {

// An entry choice whose rerun chose the node's own register again.  The
// rerun placed the value over its stretch once more, and that placement
// may reach a read of the value further on and flag a move there, whose
// own entry choice, failing in turn, places the value back and flags this
// node (a value made in one register and read in a second by a row that
// makes its result in the operand's register, then after a label in a
// third by another such row).  The rounds after the homes look at every
// node with a move pending until none is left: made again from the same
// registers, the two choices would undo each other for ever.  There a
// choice that failed is not made again from the same registers, and the
// move is made instead.
using FailedChoice = std::tuple<const snode*, unsigned, int, int>;
std::set<FailedChoice> failed_choices;

bool failed_before(const snode* n, unsigned v, int c, int e) {
  return rg_pass_stage == 2 && failed_choices.count({n, v, c, e}) != 0;
}

// After the rerun: the choice failed where the register it chose (r) is not
// the one it wanted (want).
void note_choice(const snode* n, unsigned v, int c, int e, int r, int want) {
  if (rg_pass_stage == 2 && r != want) failed_choices.insert({n, v, c, e});
}

}  // namespace

void rg_rechoose_reset() { failed_choices.clear(); }

// The value enters the node in another register than the one it leaves
// the node before in: the entry, or the register the node before leaves it
// in, is chosen again so that they agree.
void rg_rechoose_entry(unsigned v, snode* n, int h) {
  snode* p = n->sn_pred;
  if (rerunning || !p || n->sn_opr == tCALL) return;
  sn_slot* rn = sn_rec(n, v);
  sn_slot* rp = sn_rec(p, v);
  if (!rn || !rp) return;
  const int c = rp->ss_reg_out, e = rn->ss_reg_in;
  if (!c || !e || c == e || failed_before(n, v, c, e)) return;
  const int k = rg_position_of(n, v);
  // An exchange node that takes a value from a register into its memory
  // home is there to store it (the variable is read from memory later):
  // like a write-back node, it keeps its entry.
  if (n->sn_opr == OPR_REG_XCHG && c <= RD_LAST_REAL && (e == RD_MEM || e == RD_DS || e == RD_SS)) return;
  const uint8_t exit = rn->ss_reg_out;
  if (!exit && e > RD_LAST_REAL && c <= RD_LAST_REAL && n->sn_opr != OPR_WRITE_BACK && !other_takes(n, v, c))
    rn->ss_reg_out = static_cast<uint8_t>(c);
  // The value stays in c where it leaves the node there or dies there, and
  // c fits the node's row (a value in memory is read in place).
  if ((rn->ss_reg_out == c || rn->ss_uses == 0) && k >= 1 && k <= 3 && fits_position(n, k, c) &&
      !other_takes(n, v, c)) {
    rn->ss_reg_in = static_cast<uint8_t>(c);
    clear_ties(n, k);
    rerun(n, h);
    if ((rn = sn_rec(n, v)) != nullptr) note_choice(n, v, c, e, rn->ss_reg_in, c);
    return;
  }
  rn->ss_reg_out = exit;
  if (p->sn_opr == tNAME && c > RD_LAST_REAL) return;
  // The node before takes e for the value when nothing else holds e over
  // the value's stretch from there: the stretch runs from that node's exit
  // to this node's entry, so no other value may hold e at either.
  const int kp = rg_position_of(p, v);
  if (!ss_touched(rp) || kp < 1 || !fits_position(p, kp, e) || other_takes(p, v, e)) return;
  for (unsigned j = sn_next(n, 0); j < n->sn_max; j = sn_next(n, j))
    if (j != v && sn_rec(n, j) && rg_real_overlap(sn_rec(n, j)->ss_reg_in, e)) return;
  rp->ss_reg_out = static_cast<uint8_t>(e);
  if (!(rp->ss_flags & SS_WRITE)) rg_flag_move(rp);
  clear_ties(p, kp);
  rerun(p, h);
  if ((rp = sn_rec(p, v)) != nullptr) note_choice(n, v, c, e, rp->ss_reg_out, e);
}

// Two values enter the node in one register: every value other than c's
// that enters there goes, by a transfer node just before the node, to the
// register in which it enters the following node, and keeps that register
// at the node.
void rg_split_shared_entry(snode* n, unsigned c) {
  const sn_slot* rc = sn_rec(n, c);
  if (!rc || !rc->ss_reg_in || !n->sn_pred) return;
  const int r = rc->ss_reg_in;
  for (unsigned j = sn_next(n, 0); j < n->sn_max; j = sn_next(n, j)) {
    sn_slot* rj = sn_rec(n, j);
    if (j == c || !rj || rj->ss_reg_in != r) continue;
    const sn_slot* rf = sn_rec(n->sn_succ, j);
    const uint8_t e = rf ? rf->ss_reg_in : 0;
    // Where the other value enters the following node in r as well, a
    // transfer to it before the node would still overwrite c's value
    // there (a parameter stored to its frame slot at the entry, and the
    // next parameter wanted in its register after the store): it stays
    // where it leaves the node before until the node is past, when nothing
    // else takes that register at the node and nothing leaves the node in
    // r.
    bool r_left = false;
    for (unsigned k = sn_next(n, 0); k < n->sn_max; k = sn_next(n, k))
      if (k != j && sn_rec(n, k) && rg_real_overlap(sn_rec(n, k)->ss_reg_out, e)) r_left = true;
    if (rg_real_overlap(e, r) && !r_left) {
      const sn_slot* rp = sn_rec(n->sn_pred, j);
      const int q = rp ? rp->ss_reg_out : 0;
      bool free = q >= 1 && q <= RD_LAST_REAL && !rg_real_overlap(q, r);
      for (unsigned k = sn_next(n, 0); free && k < n->sn_max; k = sn_next(n, k)) {
        const sn_slot* o = sn_rec(n, k);
        if (k != j && o && (rg_real_overlap(o->ss_reg_in, q) || rg_real_overlap(o->ss_reg_out, q))) free = false;
      }
      if (free) {
        rj->ss_reg_in = rj->ss_reg_out = static_cast<uint8_t>(q);
        rj->ss_flags &= static_cast<uint16_t>(~(SS_CHOOSE | SS_CHANGES));
        rg_clear_move(rj);
        continue;
      }
      // Where q is taken at the node as well (two parameters that change
      // registers with each other after the entry), a transfer into r
      // before the node would overwrite c's value while c still holds r:
      // the other value waits in its memory place over the node and is
      // loaded into r after it, where c has left r.
      if (q >= 1 && q <= RD_LAST_REAL && n->sn_succ && rf) {
        const int mem = rg_memory_pseudo_reg(nullptr, j, n);
        snode* t = rg_insert_xchg(n->sn_pred, j);
        for (sn_slot* x : {sn_rec(t, j), rj}) {
          x->ss_reg_in = x->ss_reg_out = static_cast<uint8_t>(mem);
          x->ss_flags &= static_cast<uint16_t>(~(SS_CHOOSE | SS_CHANGES));
        }
        rg_flag_move(sn_rec(t, j));
        rg_clear_move(rj);
        rg_flag_move(sn_rec(n->sn_succ, j));
        t->sn_flags &= static_cast<uint16_t>(~SN_SETTLED);
        n->sn_succ->sn_flags &= static_cast<uint16_t>(~SN_SETTLED);
        continue;
      }
    }
    snode* t = rg_insert_xchg(n->sn_pred, j);
    for (sn_slot* x : {sn_rec(t, j), rj}) {
      x->ss_reg_in = x->ss_reg_out = e;
      x->ss_flags &= static_cast<uint16_t>(~(SS_CHOOSE | SS_CHANGES));
    }
    rg_clear_move(sn_rec(t, j));
    t->sn_flags |= SN_SETTLED;
  }
}
