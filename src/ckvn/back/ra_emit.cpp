// The emission pass: one walk over the node list that brings every operand
// into the register its row expects through the target's move rows, calls
// each node's emitter, and keeps a table of what each register holds so
// that a move is made only when the value is not already there.
#include <utility>
#include <vector>

#include "er.h"
#include "t_regdef.h"
#include "ra_walk.h"
#include "rg.h"
#include "rg_pseudo.h"
#include "rgutil.h"
#include "tree.h"

void (*rg_move_hook)(snode* tmpl, int from, int to);

namespace {

// The register contents.  A table of its own rather than a word of the
// class records: it holds work-register addresses.
const workreg* contents[52];
bool skipping;

snode tmpl_node;
sn_slot* tmpl_slots[RG_MOVE_TEMPLATE_SLOTS];
bool tmpl_made;
// The class code of the scratch register that the last move_between found
// no register for (0 when it failed otherwise), and the registers lent to
// the next move for its scratch.
uint32_t missing_scratch;
regset lent;
// The registers that hold lent registers' values over a move.
regset parked;


void record(unsigned i, snode* n, int r) {
  int chosen = r;
  if (n->sn_opr == OPR_NOP) {
    unsigned d = 0;
    for (unsigned k = 1; k < n->sn_max && !d; ++k)
      if (ss_writes(sn_rec(n, k))) d = k;
    if (!d) return;
    i = d;
    chosen = sn_rec(n, d)->ss_reg_out;
  }
  if (i == 0) return;
  sn_slot* rec = sn_rec(n, i);
  if (!rec) return;
  workreg* w = rec->ss_wreg;
  if (!w) {
    if (chosen >= 1 && chosen <= RD_LAST_REAL) rg_contents_set(chosen, nullptr);
    return;
  }
  if (rec->ss_flags & SS_WRITE) {
    const sn_slot* o = n->sn_op1 ? sn_rec(n, n->sn_op1) : nullptr;
    if ((n->sn_flags & SN_TEMP_COPY) && o && o->ss_wreg) {
      w->wr_state = o->ss_wreg->wr_state;
    } else {
      w->wr_state &= static_cast<uint8_t>(~3u);
      rg_contents_drop(w);
      w->wr_curreg = 0;
    }
    // A value just loaded is in the memory it came from; so is a load's
    // result (a bit-field extracted from its unit at a constant address),
    // which the allocator may leave there and read again.
    if ((!(rec->ss_flags & SS_RESULT) || n->sn_opr == tREF) && rg_memory_pseudo_reg(nullptr, i, n) == RD_MEM)
      w->wr_state |= 2;
    if (sn_rec(n, 0)->ss_aux) chosen = sn_rec(n, 0)->ss_aux;
    // A result in one part of the register chosen for it (the remainder in
    // the high half of a division's e register): the other parts hold
    // something else.
    const rd_row* row = i == n->sn_res ? rd_row_of(n) : nullptr;
    if (row && rd_part_res(row) && chosen >= 1 && chosen <= RD_LAST_REAL) {
      rg_contents_set(chosen, nullptr);
      chosen = rg_reg_part(chosen, static_cast<int>(rd_part_res(row)));
    }
  }
  if (sn_is_label(n) || n->sn_opr == OPR_ENTRY) {
    w->wr_state &= static_cast<uint8_t>(~3u);
    w->wr_curreg = 0;
  }
  if ((rec->ss_flags & SS_ALTERED) && !(rec->ss_flags & SS_WRITE)) rg_contents_drop(w);
  if (chosen == RD_MEM) w->wr_state |= 2;
  if (chosen == RD_DS || chosen == RD_SS) w->wr_state |= 1;
  if (chosen != r) {
    if (r >= 1 && r <= RD_LAST_REAL) rg_contents_set(r, nullptr);
    rg_contents_set(chosen, w);
  } else if (chosen != w->wr_curreg) {
    rg_contents_set(chosen, w);
  }
  w->wr_curreg = chosen;
}

// The registers that values moving through one at the current node went
// through, by slot: each holds its value from the move into it before the
// node to the move out of it after the node.
std::vector<std::pair<unsigned, int>> vias;

// Registers that a value holds where a move is written before n.  A value
// that n only reads from memory, that dies there and whose move into that
// memory (an argument stored to the stack) has been written already holds
// its old register no longer.  Nor do the node before n's scratch registers
// and the registers of the values it read for the last time: its code is
// written by then.  Where the register is wanted only for the length of
// one move (a move's scratch), n's own scratch registers are free as well:
// n's code writes over them, so nothing lives in them before or after it.
// A register a value passes through over n is taken on both sides of it.
// Given own_scratch, n's own scratch registers go there instead of into
// the result (a move's scratch may take them).
regset busy_at(const snode* n, int src, int dst, regset* own_scratch = nullptr) {
  regset busy = rs_of(src);
  rs_or(&busy, &busy, &rg_member_sets[dst > 0 && dst < RD_REGS ? dst : 0]);
  rs_or(&busy, &busy, &rg_stack_regs);
  auto moved_out = [n](unsigned i) {
    const sn_slot* o = sn_rec(n, i);
    return o && o->ss_wreg && !(o->ss_flags & SS_WRITE) && o->ss_uses == 0 && o->ss_reg_in >= RD_PSEUDO &&
           o->ss_wreg->wr_curreg == o->ss_reg_in;
  };
  auto ended_before = [n](const snode* p, unsigned i) {
    const sn_slot* o = sn_rec(p, i);
    if (ss_scratch(o)) return true;
    if (!o->ss_wreg || !(o->ss_flags & SS_READ) || (o->ss_flags & SS_WRITE) || o->ss_uses != 0) return false;
    for (unsigned j = sn_next(n, 0); j < n->sn_max; j = sn_next(n, j))
      if (const sn_slot* here = sn_rec(n, j); here && here->ss_wreg == o->ss_wreg) return false;
    return true;
  };
  for (const snode* x : {static_cast<const snode*>(n->sn_pred), n})
    for (unsigned i = x ? sn_next(x, 0) : 0; x && i < x->sn_max; i = sn_next(x, i))
      if (const sn_slot* o = sn_rec(x, i); o && !moved_out(i) && !(x != n && ended_before(x, i))) {
        regset* into = x == n && own_scratch && ss_scratch(o) ? own_scratch : &busy;
        for (int reg : {static_cast<int>(o->ss_reg_in), static_cast<int>(o->ss_reg_out)})
          if (reg >= 1 && reg <= RD_LAST_REAL) rs_or(into, into, &rg_member_sets[reg]);
      }
  for (const auto& [slot, via] : vias) rs_or(&busy, &busy, &rg_member_sets[via]);
  return busy;
}

// One move of vw's value from src to dst before n through the move rows;
// false when no row moves it or no register is free for its scratch
// (missing_scratch tells the class).
bool move_between(workreg* vw, int src, int dst, snode* n) {
  missing_scratch = 0;
  tmpl_slots[1]->ss_wreg = vw;
  tmpl_slots[2]->ss_wreg = vw;
  tmpl_slots[1]->ss_reg_in = tmpl_slots[1]->ss_reg_out = static_cast<uint8_t>(src);
  tmpl_slots[2]->ss_reg_in = tmpl_slots[2]->ss_reg_out = static_cast<uint8_t>(dst);
  for (sn_slot* r : tmpl_slots) r->ss_flags &= static_cast<uint16_t>(~SS_ALTERED);
  tmpl_node.sn_pred = tmpl_node.sn_succ = n;
  sn_rec(&tmpl_node, 0)->ss_reg_in = sn_rec(&tmpl_node, 0)->ss_reg_out = 0;
  sn_rec(&tmpl_node, 0)->ss_aux = sn_rec(&tmpl_node, 0)->ss_xchg = 0;
  tmpl_node.sn_flags = 0;
  tmpl_node.sn_row = SN_NO_ROW;
  tmpl_node.sn_variant = static_cast<uint8_t>(rg_node_class(&tmpl_node));
  // A bit-field's value read out of its field is a whole word in its
  // register; in a frame slot or the outgoing-argument area it stays one
  // (only its own field takes the bit-field rows).  So does a comparison's
  // value (0 or 1), or a value cut to a field's width, that a call sends to
  // a spill slot: the slot holds the register's image.  A constant of such
  // a value (the value an assignment to a field gives, made again where it
  // is used) is loaded as that word too.
  auto frame = [](int r) { return r >= RD_DS && r <= RD_PD2; };
  auto constant = [](int r) { return r >= RD_IMM_A && r <= RD_IMM_S; };
  auto real = [](int r) { return r >= 1 && r <= RD_LAST_REAL; };
  // A value of the class that is cut to no field (a comparison's 0 or 1)
  // moves between registers as the plain word it is: the class's register
  // row asks for a scratch register, which the extract of a field's value
  // does not use, and which an exchange among busy registers may not have.
  if (tmpl_node.sn_variant == 6 && vw && vw->wr_bits > 0 && vw->wr_bits <= 32 &&
      (frame(src) || frame(dst) || constant(src) || (real(src) && real(dst) && !vw->wr_bitwidth)))
    tmpl_node.sn_variant = (vw->wr_flags & WR_SIGNED) ? 4 : 5;
  // The registers of both ends are known: the row must fit them (a move
  // into memory is a store, not a register move).
  int row = rg_match_row(&tmpl_node, 2);
  // A register pair that no move row names (a value of a data class in an
  // address register): the first row of the class moves it register to
  // register.
  if (row == SN_NO_ROW && src >= 1 && src <= RD_LAST_REAL && dst >= 1 && dst <= RD_LAST_REAL) row = rg_match_row(&tmpl_node, 0);
  if (row == SN_NO_ROW) return false;
  tmpl_node.sn_row = static_cast<uint8_t>(row);
  tmpl_node.sn_line = n->sn_line;
  // Scratch registers of the row (a store into far memory needs an address
  // register): registers that no value holds at the node.
  if (const rd_row* r = rd_row_of(&tmpl_node)) {
    // Failing that, a register that n itself uses for scratch (a helper
    // call's argument registers).
    regset own_scratch{};
    regset busy_move = busy_at(n, src, dst, &own_scratch);
    regset busy = busy_move;
    rs_or(&busy, &busy, &own_scratch);
    rs_or(&busy, &busy, &parked);
    rs_or(&busy_move, &busy_move, &parked);
    regset lendable = lent;
    // Only registers the allocator may hand out: never the return address
    // nor the small-data base registers (a0, a1, a8, a9), which hold the
    // system's addresses and which the scheduler does not track.
    regset allowed = *rg_size_set(32, 0);
    rs_or(&allowed, &allowed, rg_size_set(64, 0));
    bool listed = true;
    for (int j = 0; j < RG_MOVE_TEMPLATE_SLOTS - 3; ++j) {
      sn_slot* t = tmpl_slots[3 + j];
      t->ss_reg_in = t->ss_reg_out = 0;
      const uint32_t code = j < 4 ? r->rd_scratch[j] : 0;
      listed = listed && code;
      if (!listed) continue;
      regset cand{};
      rs_and(&cand, rg_code_set(code), &allowed);
      int pick = rg_pick_reg(&busy, &cand, nullptr);
      if (pick < 1 || pick > RD_LAST_REAL) pick = rg_pick_reg(&busy_move, &cand, nullptr);
      // Where every one is taken, a row whose emitter names its scratch
      // only for a distant operand (a frame slot out of an address store's
      // reach) does without it when the operand is near.
      if ((pick < 1 || pick > RD_LAST_REAL) && !bh_move_names_scratch(&tmpl_node)) continue;
      // The rows of a bit-field's move list name a data scratch, which only
      // the store into the field's unit writes: the extract between
      // registers and the load of the field write their destination alone
      // (and the load of a far field an address register), so where every
      // other data register holds a value, the destination stands in.
      if ((pick < 1 || pick > RD_LAST_REAL) && tmpl_node.sn_variant == 6 && real(dst) && rs_test(rg_code_set(code), dst))
        pick = dst;
      // A register lent for the move (its value kept elsewhere meanwhile).
      if (pick < 1 || pick > RD_LAST_REAL)
        for (int b = 1; b <= RD_LAST_REAL; ++b)
          if (rs_test(&lendable, b) && rs_test(&cand, b)) {
            rs_reset(&lendable, b);
            pick = b;
            break;
          }
      if (pick < 1 || pick > RD_LAST_REAL) {
        missing_scratch = code;
        return false;
      }
      t->ss_reg_in = t->ss_reg_out = static_cast<uint8_t>(pick);
      rs_or(&busy, &busy, &rg_member_sets[pick]);
      rs_or(&busy_move, &busy_move, &rg_member_sets[pick]);
      rs_set(&rg_used_regs, pick);
      // The move writes over it: a value whose copy it still held (one
      // stored to its spill slot before) is reloaded where it is read next.
      rg_contents_set(pick, nullptr);
    }
  }
  if (rg_move_hook) rg_move_hook(&tmpl_node, src, dst);
  if (const rd_row* r = rd_row_of(&tmpl_node); r && r->rd_emit) r->rd_emit(&tmpl_node);
  return true;
}

// A move to or from memory whose row wants a scratch register of a class
// none of whose registers is free (an address store to a frame slot out of
// st.a's reach, or the copy loop of a structure argument from a global into
// the outgoing-argument area, while every address register holds a value):
// one of them is lent to it, its value kept in a free data register over
// the move and put back after it.  Only the registers the allocator hands
// out are lent; a frame slot or an argument slot is reached from sp and a
// global through its symbol or a base register that is never lent, so the
// move reads no other register that could be the one lent.
bool lend_move(workreg* w, int src, int dst, snode* n, uint32_t code) {
  auto frame = [](int r) { return r >= RD_MEM && r <= RD_PD2; };
  if (!frame(src) && !frame(dst)) return false;
  regset own_scratch{};
  regset busy = busy_at(n, src, dst, &own_scratch);
  regset own = rs_of(src);
  rs_or(&own, &own, &rg_member_sets[dst > 0 && dst < RD_REGS ? dst : 0]);
  rs_or(&own, &own, &rg_stack_regs);
  regset store{};
  rs_and(&store, rg_code_set(static_cast<uint32_t>(rd_code('@'))), rg_size_set(32, 0));
  struct loan {
    int b, k;
    workreg* held;
  };
  std::vector<loan> loans;
  bool moved = false;
  // One register more is lent for each scratch that the move still finds
  // none for (a structure's copy loop names two or three).
  while (code && !moved) {
    regset cand{};
    rs_and(&cand, rg_code_set(code), rg_size_set(32, 0));
    int b = RD_LAST_REAL;
    workreg* held = nullptr;
    // A word that is in b alone (not a half of a pair's value) is lent.
    for (; b >= 1; --b) {
      held = const_cast<workreg*>(contents[b]);
      if (rs_test(&cand, b) && !rs_intersects(&rg_member_sets[b], &own) && held && held->wr_curreg == b &&
          held->wr_bits <= 32)
        break;
    }
    if (b < 1) break;
    const int k = rg_pick_reg(&busy, &store, nullptr);
    if (k < 1 || k > RD_LAST_REAL || !move_between(held, b, k, n)) break;
    rs_set(&rg_used_regs, k);
    rs_or(&busy, &busy, &rg_member_sets[k]);
    rs_or(&own, &own, &rg_member_sets[b]);
    rs_set(&parked, k);
    rs_set(&lent, b);
    loans.push_back({b, k, held});
    moved = move_between(w, src, dst, n);
    code = missing_scratch;
  }
  lent = regset{};
  for (auto l = loans.rbegin(); l != loans.rend(); ++l) {
    if (!move_between(l->held, l->k, l->b, n)) er_report(ER_INTERNAL | MSG_NO_REGISTER_DEFINITION_FOUND, n->sn_opr, n->sn_variant);
    rs_reset(&parked, l->k);
    rg_contents_set(l->k, nullptr);
    rg_contents_set(l->b, l->held);
  }
  return moved;
}

void emit_move(unsigned s, int from, snode* n) {
  if (!tmpl_made) {
    rg_make_move_template(&tmpl_node, tmpl_slots);
    tmpl_made = true;
  }
  const sn_slot* rec = sn_rec(n, s);
  const int src = from ? from : rec->ss_reg_in;
  const int dst = from ? rec->ss_reg_in : rec->ss_reg_out;
  if (move_between(rec->ss_wreg, src, dst, n)) return;
  if (missing_scratch && lend_move(rec->ss_wreg, src, dst, n, missing_scratch)) return;
  // A constant into memory or onto the stack (an argument of a variadic
  // call), or a value between memory and a register that no load or store
  // of its class names (a float kept in an address register), goes through
  // a free register of its class.
  auto real = [](int r) { return r >= 1 && r <= RD_LAST_REAL; };
  auto memory = [](int r) { return r >= RD_MEM && r <= RD_PD2; };
  const bool constant = src >= RD_IMM_A && src <= RD_IMM_S;
  if ((memory(dst) && (constant || real(src))) || (memory(src) && real(dst))) {
    const int cls = tmpl_node.sn_variant == 13 ? rd_code('A') : tmpl_node.sn_variant == 9 ? rd_code('B') : rd_code('@');
    regset busy = busy_at(n, src, dst);
    // Only registers the allocator may give a value of this size: never the
    // return address or the system's global address registers.
    const workreg* w = rec->ss_wreg;
    regset via_set{};
    rs_and(&via_set, rg_code_set(static_cast<uint32_t>(cls)), rg_size_set(w ? w->wr_bits : 32, 0));
    const int via = rg_pick_reg(&busy, &via_set, nullptr);
    if (via >= 1 && via <= RD_LAST_REAL) {
      rs_set(&rg_used_regs, via);
      rg_contents_set(via, nullptr);
      if (move_between(rec->ss_wreg, src, via, n) && move_between(rec->ss_wreg, via, dst, n)) return;
    }
  }
  er_report(ER_INTERNAL | MSG_NO_REGISTER_DEFINITION_FOUND, n->sn_opr, n->sn_variant);
}

bool conflicts(int a, int b);

// Where a value that the node reads and that leaves it in another register
// moves there: before the node, except where another operand of the node is
// read from that register (a reload of k into d1 for the node, then the
// value moved on from d8 into d1 before it, made the node read that value
// for k).  Then it moves after the node, or, where the node writes over the
// register it reads the value from (a result made in its first operand's
// register), through a register free at the node: into it before the node,
// out of it after.
enum class Place { kBefore, kAfter, kVia };

Place move_place(const snode* n, unsigned s, const sn_slot* rec) {
  const int from = rec->ss_reg_in, to = rec->ss_reg_out;
  if (from < 1 || from > RD_LAST_REAL || to < 1 || to > RD_LAST_REAL || n->sn_opr == tCALL || n->sn_opr == tICALL) return Place::kBefore;
  bool taken = false, overwritten = false;
  for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
    const sn_slot* o = sn_rec(n, i);
    if (i == s || !o) continue;
    if (ss_writes(o)) {
      overwritten = overwritten || conflicts(o->ss_reg_in, from) || conflicts(o->ss_reg_out, from);
    } else if (o->ss_wreg && ss_touched(o) && conflicts(o->ss_reg_in, to)) {
      taken = true;
    }
  }
  if (!taken) return Place::kBefore;
  return overwritten ? Place::kVia : Place::kAfter;
}

// Whether moving the value of slot s into its leaving register before the
// node takes the register that another operand, holding another value, is
// read from.
bool move_clobbers(const snode* n, unsigned s, const sn_slot* rec) {
  for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
    const sn_slot* o = sn_rec(n, i);
    if (i == s || !o || ss_writes(o) || !o->ss_wreg || o->ss_wreg == rec->ss_wreg) continue;
    if (ss_touched(o) && conflicts(o->ss_reg_in, rec->ss_reg_out)) return true;
  }
  return false;
}

// The move of a value through a free register: its first half before the
// node (false where no register of the value's class is free at the node),
// its second half after it.
bool move_via(unsigned s, snode* n, int phase) {
  const sn_slot* rec = sn_rec(n, s);
  const int from = rec->ss_reg_in, to = rec->ss_reg_out;
  if (phase == 1) {
    for (auto it = vias.begin(); it != vias.end(); ++it)
      if (it->first == s) {
        const int via = it->second;
        vias.erase(it);
        if (!move_between(rec->ss_wreg, via, to, n)) er_report(ER_INTERNAL | MSG_NO_REGISTER_DEFINITION_FOUND, n->sn_opr, n->sn_variant);
        rg_contents_set(via, nullptr);
        return true;
      }
    return false;
  }
  regset busy = busy_at(n, from, to);
  regset cand{};
  for (char code : {'@', 'A', 'B', 'C'})
    if (rs_test(rg_code_set(static_cast<uint32_t>(rd_code(code))), from)) cand = *rg_code_set(static_cast<uint32_t>(rd_code(code)));
  const workreg* w = rec->ss_wreg;
  rs_and(&cand, &cand, rg_size_set(w ? w->wr_bits : 32, 0));
  const int via = rg_pick_reg(&busy, &cand, nullptr);
  if (via < 1 || via > RD_LAST_REAL || !move_between(rec->ss_wreg, from, via, n)) return false;
  rs_set(&rg_used_regs, via);
  rg_contents_set(via, nullptr);
  vias.emplace_back(s, via);
  return true;
}

// Whether the value of w at slot s of n is still there on a way out of n:
// at the node after it or at the label it jumps to.
bool flows_on(snode* n, unsigned s, const workreg* w) {
  std::vector<snode*> next;
  if (n->sn_succ) next.push_back(n->sn_succ);
  rg_links_of(n, next);
  for (const snode* y : next)
    if (const sn_slot* r = sn_rec(y, s); r && r->ss_wreg == w) return true;
  return false;
}

void slot_move(unsigned s, snode* n, int phase) {
  sn_slot* rec = sn_rec(n, s);
  if (!rec || (rec->ss_flags & SS_WRITE) || !rec->ss_wreg) return;
  workreg* w = rec->ss_wreg;
  const int c = w->wr_curreg;
  if (c && c != rec->ss_reg_in && phase == 0) {
    // A constant whose register a node in between changed is made again
    // in the register the node reads it from, not copied from there.
    const bool remake = c <= RD_LAST_REAL && !rg_contents_holds(c, w) && rg_memory_pseudo_reg(nullptr, s, n) == RD_IMM_V;
    if (!rg_contents_holds(rec->ss_reg_in, w)) emit_move(s, remake ? RD_IMM_V : c, n);
    record(s, n, rec->ss_reg_in);
  } else if (c && c == rec->ss_reg_in && c <= RD_LAST_REAL && phase == 0 && !rg_contents_holds(c, w) &&
             rg_memory_pseudo_reg(nullptr, s, n) == RD_IMM_V) {
    // A constant whose register a node in between changed (a helper
    // call's scratch registers) is made again there.
    emit_move(s, RD_IMM_V, n);
    record(s, n, c);
  }
  // A condition that a branch reads and that no node after it has is not
  // moved on: its exit register is the place of the next value at its
  // slot, and no move row takes a condition into a register.
  const bool ends = rec->ss_reg_in == RD_COND && !flows_on(n, s, w);
  const int a = ends ? 0 : rec->ss_reg_out;
  if (a && a != rec->ss_reg_in && a != w->wr_curreg) {
    Place place = (rec->ss_flags & SS_RESULT) ? Place::kAfter : move_place(n, s, rec);
    if (place == Place::kVia) {
      if ((phase == 1 || !rg_contents_holds(a, w)) && move_via(s, n, phase)) return;
      // No register is free: moved before the node, the value would take
      // the register another operand is read from (the allocator chose that
      // operand's register without counting this move).  Wrong code is never
      // emitted for it: the compile stops here.
      if (phase == 0 && !rg_contents_holds(a, w) && move_clobbers(n, s, rec))
        er_report(ER_INTERNAL | MSG_NO_REGISTER_DEFINITION_FOUND, n->sn_opr, n->sn_variant);
      place = Place::kBefore;
    }
    const bool after = place != Place::kBefore;
    if ((phase == 0 && !after) || (phase == 1 && after))
      if (!rg_contents_holds(a, w)) emit_move(s, 0, n);
  }
}

bool conflicts(int a, int b) {
  if (a < 0 || b < 0 || a > RD_VD || b > RD_VD) return false;
  return rs_intersects(&rg_member_sets[a], &rg_member_sets[b]);
}

void order_moves(snode* n, int phase) {
  if (phase == 0) vias.clear();
  std::vector<unsigned> list;
  const bool all = n->sn_opr == OPR_END_MARK;
  for (unsigned s = sn_next(n, 0); s < n->sn_max; s = sn_next(n, s)) {
    const sn_slot* r = sn_rec(n, s);
    if (!r || (r->ss_flags & SS_WRITE) || !r->ss_wreg) continue;
    const int b = r->ss_wreg->wr_curreg;
    // A value that the node does not touch but that pass 3 placed in
    // another register from here on than the one it is in (a parameter
    // kept across calls in a saved register) moves there now: the next
    // label would take it to be there.
    // So does one that left the node before in its memory home and that
    // pass 3 placed in a register from here on (it went there at an
    // exchange node made to clear its register for the copy of another
    // value, and comes back at the node that the copy is for).
    const bool to_home = r->ss_reg_in == RD_MEM || r->ss_reg_in == RD_DS || r->ss_reg_in == RD_SS;
    const bool from_home = b == RD_MEM || b == RD_DS || b == RD_SS;
    const sn_slot* before = n->sn_pred ? sn_rec(n->sn_pred, s) : nullptr;
    const bool leaves_home = before && before->ss_wreg == r->ss_wreg && before->ss_reg_out == b;
    const bool placed_away = ((b >= 1 && b <= RD_LAST_REAL && ((r->ss_reg_in >= 1 && r->ss_reg_in <= RD_LAST_REAL) || to_home)) ||
                              (from_home && r->ss_reg_in >= 1 && r->ss_reg_in <= RD_LAST_REAL && leaves_home)) &&
                             b != r->ss_reg_in;
    // A value that the node does not touch but that leaves it in another
    // register than it enters it in (an exchange node made for another
    // value carries it along) moves at the node as well.
    const bool changes_here = r->ss_reg_in && r->ss_reg_out && r->ss_reg_in != r->ss_reg_out;
    if (!(all || ss_touched(r) || placed_away || changes_here)) continue;
    size_t at = list.size();
    if (b < RD_PSEUDO)
      for (size_t k = 0; k < list.size(); ++k) {
        const sn_slot* e = sn_rec(n, list[k]);
        if ((b == 0 && (e->ss_reg_in == 0 || e->ss_reg_out == 0)) ||
            (b && (conflicts(e->ss_reg_in, b) || conflicts(e->ss_reg_out, b)))) {
          at = k;
          break;
        }
      }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), s);
    size_t me = at;
    for (size_t k = at + 1; k < list.size(); ++k) {
      const sn_slot* e = sn_rec(n, list[k]);
      const int cur = e->ss_wreg ? e->ss_wreg->wr_curreg : 0;
      if (cur >= 1 && cur <= RD_LAST_REAL && (conflicts(cur, r->ss_reg_in) || conflicts(cur, r->ss_reg_out))) {
        const unsigned moved = list[k];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(me), moved);
        ++me;
      }
    }
  }
  for (unsigned s : list) slot_move(s, n, phase);
}

}  // namespace

void rg_contents_set(int r, workreg* w) {
  if (r < 1 || r > RD_LAST_REAL) return;
  for (int m = 0; m < RD_PSEUDO; ++m)
    if (rs_test(&rg_member_sets[r], m)) contents[m] = w;
}

bool rg_contents_holds(int r, const workreg* w) {
  if (r == 0) return true;
  if (r <= RD_LAST_REAL) {
    for (int m = 1; m < RD_PSEUDO; ++m)
      if (rs_test(&rg_member_sets[r], m) && contents[m] != w) return false;
    return true;
  }
  if (r == RD_MEM) return w && (w->wr_state & 2);
  if (r == RD_DS || r == RD_SS) return w && (w->wr_state & 1);
  if (r == RD_PD || r == RD_PD2) return false;
  return true;
}

void rg_contents_clear() {
  for (const workreg*& c : contents) c = nullptr;
}

void rg_contents_drop(const workreg* w) {
  for (const workreg*& c : contents)
    if (c == w) c = nullptr;
}

void rg_make_move_template(snode* node, sn_slot** slots) {
  static sn_slot recs[RG_MOVE_TEMPLATE_SLOTS];
  *node = snode{};
  node->sn_opr = OPR_MOVE;
  sn_attach(node, slots, recs, RG_MOVE_TEMPLATE_SLOTS);
  ++sn_layout_epoch;
  // Slots 3 to 6 are the scratch registers of the move's row.
  for (int i = 3; i < RG_MOVE_TEMPLATE_SLOTS; ++i) slots[i]->ss_flags = SS_DEF;
  slots[1]->ss_flags = SS_READ;
  slots[2]->ss_flags = SS_WRITE | SS_READ | SS_RESULT;
  slots[2]->ss_uses = 1;
  node->sn_op1 = 1;
  node->sn_res = 2;
  node->sn_row = SN_NO_ROW;
}

namespace {

// A branch on a hardware-loop counter whose decrement the loop instruction
// does (the breach optimiser folded it), where the counter leaves the branch
// in its memory home: the move that stores it there comes before the loop
// instruction counts.
bool counted_into_memory(const snode* n) {
  if (n->sn_opr != OPR_BRANCH_TRUE || !n->sn_op1) return false;
  const sn_slot* o = sn_rec(n, n->sn_op1);
  return o && o->ss_wreg && (o->ss_wreg->wr_state & WR_LOOP_COUNTED) && ss_real_reg(o->ss_reg_in) &&
         o->ss_wreg->wr_curreg == o->ss_reg_in && o->ss_reg_out && !ss_real_reg(o->ss_reg_out);
}

}  // namespace

void rg_emit_node(snode* n) {
  if (n->sn_opr == OPR_END_MARK) {
    skipping = !skipping;
    return;
  }
  if (n->sn_opr == tASSIGN && n->sn_op1 && n->sn_res) {
    const sn_slot* o = sn_rec(n, n->sn_op1);
    const sn_slot* r = sn_rec(n, n->sn_res);
    if (o && r && o->ss_wreg && r->ss_wreg && r->ss_wreg->wr_bits != 2 &&
        rg_operand_class(n->sn_op1, n) == rg_operand_class(n->sn_res, n) && o->ss_reg_in == r->ss_reg_out) {
      const int reg = o->ss_reg_in;
      if (reg >= 1 && reg < RD_PSEUDO) return;
      if (reg == RD_DS && o->ss_wreg->wr_frame == r->ss_wreg->wr_frame && o->ss_wreg->wr_space == r->ss_wreg->wr_space)
        return;
      if (reg == RD_MEM && o->ss_wreg->wr_space == r->ss_wreg->wr_space && rg_same_storage(o->ss_wreg, r->ss_wreg))
        return;
    }
  }
  if (skipping) return;
  if (const rd_row* row = rd_row_of(n); row && row->rd_emit) row->rd_emit(n);
}

void rg_emit_nodes(snode* first) {
  if (!first || !rd_tables_present()) return;
  rg_contents_clear();
  for (snode* n = first; n; n = n->sn_succ) {
    er_statement_line = n->sn_line;
    if (sn_is_label(n) || n->sn_opr == OPR_ENTRY || n->sn_opr == OPR_END_MARK) {
      rg_contents_clear();
      for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i))
        if (sn_rec(n, i)) record(i, n, sn_rec(n, i)->ss_reg_out);
    }
    // The home takes the counter one down, as the register holds it once
    // the loop instruction has counted.
    const bool counted_home = counted_into_memory(n);
    if (counted_home) tgt_loop_counter_step(n, -1);
    order_moves(n, 0);
    if (counted_home) tgt_loop_counter_step(n, 1);
    rg_emit_node(n);
    order_moves(n, 1);
    if (n->sn_res && sn_rec(n, n->sn_res)) record(n->sn_res, n, sn_rec(n, n->sn_res)->ss_reg_out);
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
      sn_slot* r = sn_rec(n, i);
      if (!r) continue;
      if (ss_scratch(r)) {
        const int reg = r->ss_reg_out ? r->ss_reg_out : r->ss_reg_in;
        if (reg >= 1 && reg <= RD_LAST_REAL) rg_contents_set(reg, nullptr);
        continue;
      }
      if (r->ss_flags & SS_WRITE) continue;
      if (r->ss_reg_in && r->ss_reg_out && r->ss_reg_in != r->ss_reg_out) record(i, n, r->ss_reg_out);
    }
    if (n->sn_opr == tCALL) {
      if (!rg_have_protocols) {
        rg_contents_clear();
      } else {
        const int k = rg_call_protocol(n);
        for (int r = 1; r < RD_PSEUDO; ++r)
          if (rs_test(&rg_call_clobbers_set[k], r)) contents[r] = nullptr;
      }
    }
    rg_debug_lifetimes(n);
  }
  er_statement_line = 0;
}

int rg_regs_overlap(int a, int b) { return conflicts(a, b) ? 1 : 0; }

int rg_call_preserves(snode* call, int reg) {
  const int k = rg_call_protocol(call);
  return reg >= 1 && reg <= RD_LAST_REAL && rs_test(&rg_protocol_regs[k], reg) ? 1 : 0;
}

// The function's debug locations are closed and their table released: both
// live in the function's pool, so none may outlive the function.
void rg_debug_flush(snode*) { rg_debug_close_all(); }
