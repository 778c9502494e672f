// Calls and function entries: arguments and parameters bound to parameter
// registers or to the stack by the target's parameter rules, and the type
// words those rules test.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "declsup.h"
#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "frame.h"
#include "ra_walk.h"
#include "rg_int.h"
#include "rg.h"
#include "rgutil.h"
#include "syment.h"
#include "t_regdef.h"
#include "tree.h"

namespace {

bool is_ptr(uint32_t decl) { return (decl & 3) == DL_PTR; }
bool is_aggr(uint32_t tw) { return tw_basic(tw) == BT_STRUCT || tw_basic(tw) == BT_UNION; }
bool is_wide(uint32_t tw) {
  return tw_basic(tw) == BT_DOUBLE || (tw_basic(tw) == BT_FRACT && (tw & TW_LONG));
}
bool p_aggr(uint32_t tw, uint32_t, uint32_t d) { return !is_ptr(d) && is_aggr(tw); }
bool p_scalar(uint32_t tw, uint32_t, uint32_t d) { return !is_ptr(d) && !is_aggr(tw) && !is_wide(tw); }
bool p_circ(uint32_t, uint32_t mw, uint32_t d) { return is_ptr(d) && (mw & MW_CIRC); }
bool p_ptr(uint32_t, uint32_t mw, uint32_t d) { return is_ptr(d) && !(mw & MW_CIRC); }
bool p_wide(uint32_t tw, uint32_t, uint32_t d) { return !is_ptr(d) && is_wide(tw); }

const uint8_t l_a4_7[] = {RD_A0 + 4, RD_A0 + 5, RD_A0 + 6, RD_A0 + 7, 0};
const uint8_t l_d4_7[] = {RD_D0 + 4, RD_D0 + 5, RD_D0 + 6, RD_D0 + 7, 0};
const uint8_t l_pairs[] = {RD_P0 + 2, RD_P0 + 3, 0};
const uint8_t l_e4_6[] = {RD_E0 + 2, RD_E0 + 3, 0};
const uint8_t l_vwxy[] = {'V', 'W', 'X', 'Y', 0};
const uint8_t l_none[] = {0};

rg_param_table default_table = {{
    {{p_aggr, l_a4_7, 0}},
    {{p_scalar, l_d4_7, 0}, {p_circ, l_pairs, 0}, {p_ptr, l_a4_7, 0}, {p_wide, l_e4_6, 0}, {p_aggr, l_vwxy, 0}},
}};
rg_param_table stack_table = {{
    {{p_aggr, l_none, 0}},
    {{p_scalar, l_none, 0}, {p_circ, l_none, 0}, {p_ptr, l_none, 0}, {p_wide, l_none, 0}, {p_aggr, l_none, 0}},
}};

SYMENT* callee_symbol(snode* call) {
  const TNODE* t = call->sn_opr < 128 ? static_cast<const TNODE*>(call->sn_src) : nullptr;
  const TNODE* c = t ? t->t_left : nullptr;
  while (c && c->t_op == tCONV) c = c->t_left;
  if (c && c->t_op == tADDR) c = c->t_left;
  return c && (c->t_op == tNAME || c->t_op == tVARDEST) ? c->t_value.sym : nullptr;
}

SYMENT* rg_param_symbol(snode* n, unsigned s) {
  const sn_slot* r = sn_rec(n, s);
  const workreg* w = r ? r->ss_wreg.get() : nullptr;
  SYMENT* sym = nullptr;
  if (w && w->wr_node && w->wr_node->tree && (w->wr_node->tree->t_op == tNAME || w->wr_node->tree->t_op == tVARDEST))
    sym = w->wr_node->tree->t_value.sym;
  else if (w && !w->wr_node)
    sym = static_cast<SYMENT*>(w->wr_tree);
  if (!sym) er_report(ER_INTERNAL | MSG_SYMBOL_NOT_FOUND_BACK);
  return sym;
}

int take_from(rg_param_rule* rule, regset* taken, const workreg* w) {
  for (;;) {
    const int e = rule->pr_regs[rule->pr_used++];
    if (e == 0) {
      --rule->pr_used;
      return 0;
    }
    if (e <= RD_VD) {
      if (!rs_intersects(&rg_member_sets[e], taken)) return e;
      continue;
    }
    regset cls = *rg_code_set(static_cast<uint32_t>(e));
    regset fit{};
    for (int r = 1; r <= RD_VD; ++r)
      if (rs_test(&cls, r)) {
        regset one = rs_of(r);
        if (!w || rg_class_fits_size(&one, 0, w->wr_bits, !(w->wr_flags & WR_SIGNED))) rs_set(&fit, r);
      }
    if (int r = rg_pick_reg(taken, &fit, nullptr)) return r;
  }
}

// Pass 0 of a call: a structure result that comes back through a hidden
// pointer takes the first register of its rule before any argument does
// (the call's emitter loads the result's address into it), and the
// arguments are bound around it as the callee's entry binds its parameters.
int result_pointer(snode* call, SYMENT* callee, rg_param_table* table, regset* taken) {
  const sn_slot* res = sn_rec(call, call->sn_res);
  const workreg* w = res ? res->ss_wreg.get() : nullptr;
  const TNODE* t = w && w->wr_node ? w->wr_node->tree : nullptr;
  if (!t || is_ptr(t->t_type.td_decl) || !is_aggr(t->t_type.td_type) ||
      !rg_result_by_pointer(callee, nullptr, t->t_value.sym ? t->t_value.sym->se_tag : nullptr, w->wr_bits))
    return 0;
  for (rg_param_rule& rule : table->pt_pass[0]) {
    if (!rule.pr_pred) break;
    if (!rule.pr_pred(t->t_type.td_type, t->t_type.td_mem, t->t_type.td_decl)) continue;
    const int r = take_from(&rule, taken, nullptr);
    if (r) rs_or(taken, taken, &rg_member_sets[r]);
    return r;
  }
  return 0;
}

void reserve_result_pointer(snode* call, SYMENT* callee, rg_param_table* table, regset* taken) {
  if (const int r = result_pointer(call, callee, table, taken)) rg_alloc_scratch(call, static_cast<uint32_t>(r), false);
}

// The words the rules test for a value: its type word, memory word and
// declarator word.
struct value_words {
  uint32_t tw, mw, dw;
};

value_words words_of(const sn_slot* rec) {
  const workreg* w = rec->ss_wreg;
  value_words v{rg_workreg_type(rec), 0, 0};
  if (w && w->wr_node && w->wr_node->tree) {
    v.mw = w->wr_node->tree->t_type.td_mem;
    v.dw = w->wr_node->tree->t_type.td_decl;
  } else if (const SYMENT* s = w && !w->wr_node ? static_cast<const SYMENT*>(w->wr_tree) : nullptr) {
    v.tw = s->se_type.td_type;
    v.mw = s->se_type.td_mem;
    v.dw = s->se_type.td_decl;
  }
  return v;
}

// A structure of two bytes aligned to one (a char and a bit-field in the
// byte after it) cannot be held in a data register: no halfword load or
// store may move it, so the register rows keep it in memory.  The tag is
// the value symbol's (a call's argument) or the parameter's own.
bool unaligned_halfword(const workreg* w) {
  if (!w || w->wr_bits != 16) return false;
  const SYMENT* s = nullptr;
  if (w->wr_node && w->wr_node->tree) s = w->wr_node->tree->t_value.sym;
  else if (!w->wr_node) s = static_cast<const SYMENT*>(w->wr_tree);
  const SYMENT* tag = s ? s->se_tag : nullptr;
  return tag && tag->se_align < 2;
}

// The register the rules of pass 1 give a value by value (the stack
// register when its rule's list is used up or no rule takes it).
int rule_register(rg_param_table* table, regset* taken, const value_words& v, const workreg* w, SYMENT* callee,
                  int stack) {
  if (!is_ptr(v.dw) && is_aggr(v.tw) && rg_struct_by_pointer(callee, nullptr, w ? w->wr_bits : 32)) return stack;
  if (!is_ptr(v.dw) && is_aggr(v.tw) && unaligned_halfword(w)) return stack;
  for (rg_param_rule& rule : table->pt_pass[1]) {
    if (!rule.pr_pred) break;
    if (rule.pr_pred(v.tw, v.mw, v.dw)) {
      const int r = take_from(&rule, taken, w);
      return r ? r : stack;
    }
  }
  return stack;
}

// The function declarator of a function: the first on its chain.
const DNODE* own_declarator(const SYMENT* fn) {
  for (const DNODE* d = fn ? fn->se_decl : nullptr; d; d = d->d_inner)
    if (d->d_kind == DK_FUNC) return d;
  return nullptr;
}

// The function declarator a call goes through: the callee's own, or for a
// call through an element of a table of pointers, a member or any other
// pointer expression, the declarator of the pointer's type whose result is
// the call's type (as the front end found it to check the arguments).
const DNODE* call_declarator(snode* call) {
  if (const SYMENT* fn = callee_symbol(call)) return own_declarator(fn);
  const TNODE* t = call->sn_opr < 128 ? static_cast<const TNODE*>(call->sn_src) : nullptr;
  if (!t || (t->t_op != tCALL && t->t_op != tICALL)) return nullptr;
  const TNODE* c = t->t_left;
  while (c && c->t_op == tCONV) c = c->t_left;
  if (!c || c->t_op == tICON || !t->t_value.sym) return nullptr;
  const DNODE* found = nullptr;
  for (const DNODE* d = t->t_value.sym->se_decl; d; d = d->d_inner)
    if (d->d_kind == DK_FUNC && (d->d_type.td_decl >> 2) == t->t_type.td_decl) found = d;
  return found;
}

// The number of named parameters that a variadic function takes in
// registers (its last named one goes on the stack with the arguments that
// follow it); unlimited for a function that is not variadic.
int fixed_count(const DNODE* d) {
  const FATTR* fa = d ? d->d_value.fattr : nullptr;
  if (fa && (fa->fa_flags & FA_PROTO)) {
    int count = 0;
    bool variadic = false;
    for (const DNODE* p = d->d_right; p; p = p->d_right) {
      if (p->d_kind == DK_ELLIPSIS) variadic = true;
      else ++count;
    }
    if (variadic) return count > 0 ? count - 1 : 0;
  }
  return 1 << 30;
}

int rg_bind_arg(snode* call, unsigned slot, int r, int k) {
  sn_slot* rec = sn_rec(call, slot);
  if (!rec) return 0;
  // A value read here for the last time in list order may still live on
  // after the call (carried round a loop to an earlier use): the next node
  // holds it then without writing it, and the call takes a copy as it does
  // of any value that lives on.
  const sn_slot* after = call->sn_succ ? sn_rec(call->sn_succ, slot) : nullptr;
  const bool lives_on = rec->ss_uses != 0 ||
                        (after && after->ss_wreg == rec->ss_wreg && rec->ss_wreg && !(after->ss_flags & SS_WRITE));
  if (lives_on && (r > RD_LAST_REAL || !rs_test(&rg_protocol_regs[k], r))) {
    rec->ss_reg_in = rec->ss_reg_out;
    slot = rg_split_before(slot, call, nullptr);
    rec = sn_rec(call, slot);
  }
  const regset one = rs_of(r);
  const rg_member m{slot, 0};
  if (rec->ss_uses == 0) {
    if (rec->ss_reg_in == r) return r;
    if (r == RD_PD || r == RD_PD2) {
      if (SYMENT* callee = callee_symbol(call)) {
        if (r == RD_PD2) callee->se_flags |= 0x8000;
        else callee->se_flags &= ~0x8000u;
      }
      // The argument is placed in the outgoing area at the call itself and
      // its move is written just before the call.  An exchange node of its
      // own there would let the transfer breaking route every other stack
      // argument through a spill slot.
      rec->ss_reg_in = 0;
      rg_place(slot, call, 1, r);
      rg_set_chosen(call, rg_position_of(call, slot), 0);
      rec->ss_flags &= static_cast<uint16_t>(~SS_CHOOSE);
    } else {
      rg_alloc_group(call, 2, &one, 1, &m);
    }
  } else {
    rg_alloc_group(call, 3, &one, 1, &m);
  }
  rec = sn_rec(call, slot);
  if (rec) rec->ss_flags &= static_cast<uint16_t>(~SS_CHOOSE);
  return rec ? rec->ss_reg_in : 0;
}

bool debug_node(const snode* n) { return n->sn_opr >= OPR_DBG_FILE && n->sn_opr <= OPR_DBG_LOCAL; }

// A copy of the entry's record for slot i at node x, the value standing in
// its entry register; the record before it gains the use.
void carry_record(const sn_slot* e, snode* x, snode* before, unsigned i) {
  sn_slot* c = rg_slot_fresh(x, i);
  {
    sn_local_change only(x);
    slot_copy(c, e);
    c->ss_flags = 0;
    c->ss_uses = 0;
    c->ss_reg_in = c->ss_reg_out;
  }
  sn_slot* b = sn_rec(before, i);
  b->ss_uses = ss_distance(b->ss_uses + 1u);
}

// A parameter that arrives in a register but lives in memory is stored to
// its frame area right after the entry and the debug nodes that follow it:
// an exchange node moves it from its register into the stack home.
void store_to_home(snode* entry, unsigned i) {
  sn_slot* rec = sn_rec(entry, i);
  const int home = rg_home_reg();
  if (rec->ss_uses == 0) {
    rec->ss_flags &= static_cast<uint16_t>(~SS_LAST);
    snode* before = entry;
    while (before->sn_succ && debug_node(before->sn_succ)) {
      carry_record(rec, before->sn_succ, before, i);
      before = before->sn_succ;
    }
    snode* reached = before->sn_succ;
    if (!reached || sn_rec(reached, i)) {
      reached = sn_insert_after(before);
      reached->sn_opr = OPR_NOP;
    }
    carry_record(rec, reached, before, i);
    snode* x = rg_insert_xchg(before, i);
    sn_rec(x, i)->ss_flags |= SS_CHOOSE;
    rg_place(i, x, 1, home);
    if (sn_slot* rx = sn_rec(x, i)) {
      rx->ss_flags = static_cast<uint16_t>((rx->ss_flags & ~SS_CHOOSE) | SS_FIXED | SS_LAST);
      rx->ss_uses = 0;
    }
    sn_drop(reached, i);
    return;
  }
  snode* before = entry;
  while (before->sn_succ && debug_node(before->sn_succ)) before = before->sn_succ;
  snode* x = rg_insert_xchg(before, i);
  sn_slot* rx = sn_rec(x, i);
  rx->ss_flags |= SS_CHOOSE;
  rg_place(i, x, 1, home);
  rx = sn_rec(x, i);
  rx->ss_flags = static_cast<uint16_t>((rx->ss_flags & ~SS_CHOOSE) | SS_FIXED);
}

// The entry's records are settled after each parameter is bound: all of
// them the first time, afterwards those marked since (the entry is
// watched while its parameters are bound).
class EntrySettling {
 public:
  explicit EntrySettling(snode* entry) : entry_(entry) { sn_watch_begin(entry); }
  ~EntrySettling() { sn_watch_end(); }
  EntrySettling(const EntrySettling&) = delete;
  EntrySettling& operator=(const EntrySettling&) = delete;
  void operator()() {
    const std::vector<unsigned>& marked = sn_watch_take();
    if (!settled_) {
      settled_ = true;
      rg_operands_placed(entry_, 3);
    } else {
      rg_operands_placed_at(entry_, 3, marked);
    }
  }

 private:
  snode* entry_;
  bool settled_ = false;
};

int rg_bind_param(snode* entry, unsigned slot, int r, EntrySettling& settle) {
  SYMENT* sym = rg_param_symbol(entry, slot);
  sn_slot* rec = sn_rec(entry, slot);
  if (!rec || r == 0) return 0;
  workreg* w = rec->ss_wreg;
  if (r == RD_DS || r == RD_SS) {
    const int32_t bytes = ((w ? w->wr_bits : 32) + 7) / 8;
    const int32_t off = frame_alloc_temp(bytes);
    if (sym) {
      sym->se_locoff = static_cast<uint32_t>(off);
      sym->se_locreg = static_cast<uint32_t>(r);
      sym->se_flags |= SF_MEMORY;
    }
    rg_place(slot, entry, 3, r);
    settle();
    if (w) {
      w->wr_frame = off;
      w->wr_flags = static_cast<uint16_t>((w->wr_flags & ~WR_HOME_MASK) | 0x2);
    }
    return r;
  }
  const regset one = rs_of(r);
  const rg_member m{slot, 0};
  rg_alloc_group(entry, 3, &one, 1, &m);
  settle();
  rec = sn_rec(entry, slot);
  const int used = rec ? rec->ss_reg_out : 0;
  if (sym && (sym->se_flags & SF_MEMORY)) {
    workreg* own = *reinterpret_cast<workreg**>(&sym->se_bregs);
    if (!own) {
      sym->se_flags &= ~SF_MEMORY;
    } else {
      const int32_t off = frame_alloc_local(dc_sizeof_checked(sym));
      sym->se_locoff = static_cast<uint32_t>(off);
      sym->se_locreg = static_cast<uint32_t>(rg_home_reg());
      for (workreg* x : {own, w})
        if (x) {
          x->wr_frame = off;
          x->wr_flags = static_cast<uint16_t>((x->wr_flags & ~WR_HOME_MASK) | 0x2);
        }
      store_to_home(entry, slot);
    }
  }
  return used;
}

void rg_bind_params(snode* n, bool call) {
  SYMENT* callee = call ? callee_symbol(n) : nullptr;
  rg_param_table* table = rg_param_rules(call ? callee : rg_function,
                                         call ? static_cast<TNODE*>(n->sn_src) : nullptr);
  const int stack = call ? (bh_stack_down() ? RD_PD : RD_PD2) : rg_home_reg();
  const int k = call ? rg_call_protocol(n) : 0;
  // A variadic function takes its last named parameter on the stack with
  // the arguments that follow it: its entry binds the parameters as its
  // callers place the arguments.
  const int fixed = fixed_count(call ? call_declarator(n) : own_declarator(rg_function));
  // The highest argument number at the call: the arguments that pass 2
  // stored in the outgoing area where they were computed are not at the
  // call, and leave gaps in the numbers.
  int last = 0;
  if (call)
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
      sn_slot* r = sn_rec(n, i);
      if (ss_touched(r) && !(r->ss_flags & SS_WRITE) && r->ss_aux) {
        r->ss_reg_in = 0;
        last = std::max<int>(last, r->ss_aux);
      }
    }
  regset taken = rg_stack_regs;
  for (auto& pass : table->pt_pass)
    for (rg_param_rule& rule : pass) rule.pr_used = 0;
  if (call) reserve_result_pointer(n, callee, table, &taken);
  // Pass 1 numbers the parameters downwards (the first declared one has the
  // highest home slot) after the hidden structure pointer in home slot 1:
  // position m is bound in declaration order, the hidden pointer first.
  unsigned top = 0;
  const bool hidden = !call && rg_retstruct_sym.se_bword == 1;
  if (!call)
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i))
      if (const sn_slot* r = sn_rec(n, i); r && r->ss_wreg && r->ss_wreg->wr_home_slot > top)
        top = r->ss_wreg->wr_home_slot;
  auto home_of = [&](int m) -> int {
    if (hidden) return m == 1 ? 1 : static_cast<int>(top) - (m - 2);
    return static_cast<int>(top) + 1 - m;
  };
  // The slot of each argument number at a call, found in one pass.
  std::vector<unsigned> by_number;
  if (call) {
    by_number.assign(static_cast<size_t>(last) + 1, 0);
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
      const sn_slot* r = sn_rec(n, i);
      if (ss_touched(r) && r->ss_aux && r->ss_aux <= last && !by_number[r->ss_aux]) by_number[r->ss_aux] = i;
    }
  }
  // At the entry, the lowest index holding each home slot, found in one
  // pass as well.  Binding a parameter makes no record of another one's
  // home slot at the entry (a copy of the parameter bound is of its own
  // home, which is not looked for again), so the table stands while the
  // parameters are bound; a record that left its index is looked for
  // again over the whole entry.
  std::vector<unsigned> by_home;
  if (!call) {
    by_home.assign(static_cast<size_t>(top) + 1, 0);
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
      const sn_slot* r = sn_rec(n, i);
      if (r->ss_wreg && r->ss_wreg->wr_home_slot <= top && !by_home[r->ss_wreg->wr_home_slot])
        by_home[r->ss_wreg->wr_home_slot] = i;
    }
  }
  auto holds_home = [&](unsigned i, int home) {
    const sn_slot* r = sn_rec(n, i);
    return r && r->ss_wreg && r->ss_wreg->wr_home_slot == home;
  };
  std::optional<EntrySettling> settle;
  if (!call) settle.emplace(n);
  for (int m = 1; call ? m <= last : true; ++m) {
    unsigned slot = 0;
    const int home = call ? 0 : home_of(m);
    if (!call && home < 1) break;
    if (call) {
      slot = by_number[static_cast<size_t>(m)];
    } else {
      slot = by_home[static_cast<size_t>(home)];
      if (slot && !holds_home(slot, home)) {
        slot = 0;
        for (unsigned i = sn_next(n, 0); i < n->sn_max && !slot; i = sn_next(n, i))
          if (holds_home(i, home)) slot = i;
      }
    }
    if (!slot) continue;
    sn_slot* rec = sn_rec(n, slot);
    if (call ? rec->ss_reg_in : rec->ss_reg_out) continue;
    const workreg* w = rec->ss_wreg;
    int r = 0;
    if (m > fixed + (!call && rg_retstruct_sym.se_bword == 1 ? 1 : 0)) r = stack;
    else if (!call && w && w->wr_bound) r = static_cast<int>(w->wr_bound);
    else r = rule_register(table, &taken, words_of(rec), w, callee, stack);
    if (r == stack && call && bh_tycon_hook(nullptr, callee)) {
      er_report(ER_ERROR | MSG_TOO_MANY_ARGUMENTS_PASS, callee ? callee->se_name : "");
      continue;
    }
    const int used = call ? rg_bind_arg(n, slot, r, k) : rg_bind_param(n, slot, r, *settle);
    if (used > 0 && used < 62) rs_or(&taken, &taken, &rg_member_sets[used]);
  }
}

}  // namespace

rg_param_table* rg_param_rules(SYMENT* function, TNODE* call) {
  SYMENT* fn = function;
  if (call) {
    const TNODE* c = call->t_left;
    while (c && c->t_op == tCONV) c = c->t_left;
    if (c && c->t_op == tADDR) c = c->t_left;
    fn = c && (c->t_op == tNAME || c->t_op == tVARDEST) ? c->t_value.sym : nullptr;
  }
  for (DNODE* d = fn ? fn->se_decl : nullptr; d; d = d->d_inner)
    if (d->d_kind == DK_FUNC && d->d_value.fattr && (d->d_value.fattr->fa_tflags & 4)) return &stack_table;
  return &default_table;
}

// Structure results of more than 64 bits come back through a hidden pointer;
// smaller ones in registers.
int rg_struct_by_pointer(SYMENT*, void*, int32_t bits) { return bits > 64; }

// A result of two bytes aligned to one (a char and a bit-field in the byte
// after it) comes back through the hidden pointer as well, into the buffer
// in the caller's frame, rather than in d2: a data register may hold no such
// structure (no halfword load or store may move it from or to an odd
// address, and the register rows keep it in memory), so d2 could be neither
// filled at the return nor emptied after the call.  Through the pointer the
// block copy moves it byte by byte, as it moves such an argument to the
// stack.
bool rg_result_by_pointer(SYMENT* fn, void* decl, const SYMENT* tag, int32_t bits) {
  return rg_struct_by_pointer(fn, decl, bits) || (bits == 16 && tag && tag->se_align < 2);
}

bool rg_stack_arg_offsets(snode* call, const std::vector<rg_arg_value>& args, std::vector<int32_t>* offsets) {
  SYMENT* callee = callee_symbol(call);
  rg_param_table* table = rg_param_rules(callee, static_cast<TNODE*>(call->sn_src));
  const int stack = bh_stack_down() ? RD_PD : RD_PD2;
  // A callee that takes its arguments only in registers reports those that
  // would go on the stack at the call; an upward stack and structures by
  // value (whose rules hand out register classes by size) stay with the
  // call's own binding as well.
  if (stack != RD_PD || bh_tycon_hook(nullptr, callee)) return false;
  std::vector<size_t> order(args.size());
  for (size_t k = 0; k < args.size(); ++k) {
    const sn_slot* rec = args[k].rec;
    if (!rec || !rec->ss_wreg) return false;
    const value_words v = words_of(rec);
    if (!is_ptr(v.dw) && is_aggr(v.tw)) return false;
    order[k] = k;
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return args[a].number < args[b].number; });
  for (size_t k = 1; k < order.size(); ++k)
    if (args[order[k]].number == args[order[k - 1]].number) return false;
  regset taken = rg_stack_regs;
  for (auto& pass : table->pt_pass)
    for (rg_param_rule& rule : pass) rule.pr_used = 0;
  result_pointer(call, callee, table, &taken);
  const int fixed = fixed_count(call_declarator(call));
  offsets->assign(args.size(), -1);
  // The frame's argument-build total runs on over the function's calls:
  // this call's arguments lie at its growth from here.
  const int32_t base = frame_arg_build(0);
  for (size_t k : order) {
    const sn_slot* rec = args[k].rec;
    const int r = args[k].number > fixed ? stack
                                         : rule_register(table, &taken, words_of(rec), rec->ss_wreg, callee, stack);
    if (r == stack) {
      const uint32_t at = static_cast<uint32_t>(frame_arg_build(gu_param_bytes(rec->ss_wreg->wr_bits)));
      (*offsets)[k] = static_cast<int32_t>(at - static_cast<uint32_t>(base));
    } else if (r > 0 && r < RD_REGS) {
      rs_or(&taken, &taken, &rg_member_sets[r]);
    }
  }
  return true;
}

bool rg_bind_stack_store(snode* n) {
  sn_slot* r = n->sn_opr == tASSIGN && n->sn_res ? sn_rec(n, n->sn_res) : nullptr;
  if (!r || !r->ss_wreg || !r->ss_wreg->wr_argoff) return false;
  r->ss_reg_out = RD_PD;
  r->ss_flags = static_cast<uint16_t>((r->ss_flags & ~SS_CHOOSE) | SS_FIXED);
  rg_set_chosen(n, 4, RD_PD);
  return true;
}

void rg_bind_call(snode* node) {
  rg_bind_params(node, true);
  rg_operands_placed(node, 3);
}

void rg_bind_entry(snode* node) { rg_bind_params(node, false); }

void rg_call_clobbers(snode* call) {
  const int k = rg_call_protocol(call);
  rs_or(&rg_used_protocol_regs, &rg_used_protocol_regs, &rg_protocol_regs[k]);
  rg_operands_placed(call, 3);
}

uint32_t rg_workreg_type(const sn_slot* rec) {
  const workreg* w = rec ? rec->ss_wreg.get() : nullptr;
  if (!w) return 0;
  uint32_t base = 0, decl = 0;
  if (w->wr_node && w->wr_node->tree) {
    base = w->wr_node->tree->t_type.td_type;
    decl = w->wr_node->tree->t_type.td_decl;
  } else if (!w->wr_node && w->wr_tree && w->wr_home_slot) {
    const SYMENT* s = static_cast<const SYMENT*>(w->wr_tree);
    base = s->se_type.td_type;
    decl = s->se_type.td_decl;
  }
  if ((rec->ss_flags & SS_ADDR) || (w->wr_flags & WR_CONVERTED)) {
    if (is_aggr(base) && !(rec->ss_flags & (SS_WRITE | SS_RESULT))) return 0;
    return base;
  }
  if ((decl & 3) == DL_PTR && w->wr_bits != 2)
    return w->wr_bits == 32 ? 0x1003 : w->wr_bits == 16 ? 0x1203 : 0x1403;
  uint32_t out = base;
  switch (tw_basic(base)) {
    case 2: case 3: case 4: case 5: case 10: case 12: case 16: {
      uint32_t sized = 0;
      switch (w->wr_bits) {
        case 32: sized = (w->wr_flags & WR_FIXED) ? 0x10u : 3u; break;
        case 16: sized = 0x203; break;
        case 8: sized = 2; break;
        case 2: sized = 3; break;
        case 64: sized = 5; break;
        case 1: sized = 0xc; break;
        default: break;
      }
      if (sized) {
        out = sized | (base & ~0x961fu);
        if (!(w->wr_flags & WR_SIGNED)) out |= TW_UNSIGNED;
      }
      if (w->wr_bitwidth) out |= TW_BITFIELD;
      break;
    }
    default: break;
  }
  return out;
}
