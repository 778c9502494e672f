// Memory pseudo registers: which of them suits a value (its own address, a
// frame slot, an outgoing argument slot, an address or value constant),
// which frame pseudo register a spilled value takes, and the class of the
// memory operand behind a work register.
#include <initializer_list>

#include "op_cse.h"
#include "opt.h"
#include "ra.h"
#include "rg.h"
#include "rgutil.h"
#include "syment.h"
#include "t_regdef.h"
#include "tree.h"

namespace {

bool is_const(const TNODE* t) { return t && (t->t_op == tICON || t->t_op == tFCON || t->t_op == 69); }
bool is_sym(const TNODE* t) { return t && (t->t_op == tNAME || t->t_op == tVARDEST); }
bool is_load(int op) { return op == tREF || op == tLREF || op == tCREF || op == tCLREF; }

const TNODE* skip_conv(const TNODE* t) {
  while (t && t->t_op == tCONV && (t->t_flags & 0x300) && t->t_left) t = t->t_left;
  return t;
}

void drop(regset* s, std::initializer_list<int> regs) {
  for (int r : regs) rs_reset(s, r);
}

bool static_sym(const SYMENT* s) {
  const unsigned sc = s->se_class & 0x0f;
  return sc == SC_EXTERN || sc == SC_STATIC;
}

// A move between two records of the same variable, an allocator copy not
// after a write-back, or a copy through a temporary: these keep a value in
// a register rather than in its own memory.
bool keeps_register(const snode* n, unsigned s, int r) {
  if (n->sn_opr == tASSIGN && n->sn_op1 && n->sn_res) {
    const sn_slot* a = sn_rec(n, n->sn_op1);
    const sn_slot* b = sn_rec(n, n->sn_res);
    if (a && b && rg_same_storage(a->ss_wreg, b->ss_wreg) >= 3) return true;
  }
  if ((n->sn_flags & SN_ALLOC_COPY) && !(n->sn_pred && n->sn_pred->sn_opr == OPR_WRITE_BACK) && r != RD_IMM_V)
    return true;
  (void)s;
  return (n->sn_flags & SN_TEMP_COPY) != 0;
}

}  // namespace

int rg_home_reg() { return bh_stack_down() ? RD_DS : RD_SS; }

// The target's narrowing of the registers a value may be given on its way
// to or from a memory home: an address travels in an address register,
// every other value in data registers (extended ones above 32 bits), since
// only those moves have rows.  Memory pseudo registers stay; a set without
// a register of the kind stays whole.
void rg_narrow_candidates(const workreg* w, regset* cand) {
  if (!w) return;
  const TNODE* t = w->wr_node ? w->wr_node->tree : nullptr;
  const SYMENT* s = !t && w->wr_tree && w->wr_home_slot ? static_cast<const SYMENT*>(w->wr_tree) : nullptr;
  const uint32_t decl = t ? t->t_type.td_decl : s ? s->se_type.td_decl : 0;
  const uint32_t code = (decl & 3) == DL_PTR && w->wr_bits == 32 ? 'A' : w->wr_bits > 32 ? 'B' : '@';
  regset narrowed{}, pseudo{};
  rs_and(&narrowed, cand, rg_code_set(code));
  if (rs_empty(&narrowed)) return;
  rs_and(&pseudo, cand, &rg_pseudo_regs);
  rs_or(cand, &narrowed, &pseudo);
}

TNODE* rg_addr_leaf(TNODE* t) {
  if (!t) return nullptr;
  const ENOD* v = t->t_enod;
  const TNODE* x = v && v->tree ? v->tree : t;
  if (x->t_op == tCALL && x->t_left && x->t_left->t_op == tADDR) return rg_addr_leaf(x->t_left);
  if (x->t_op == tADDR && x->t_left &&
      (x->t_left->t_op == tVARDEST || x->t_left->t_op == tNAME || x->t_left->t_op == tSTRING))
    return x->t_left;
  if (is_sym(x)) return const_cast<TNODE*>(x);
  const TNODE* y = x;
  if (is_load(y->t_op)) y = (y->t_op == tCREF || y->t_op == tCLREF) ? y->t_right : y->t_left;
  y = skip_conv(y);
  while (y && y->t_op == tCONV) y = y->t_left;
  if (!y) return nullptr;
  if (y->t_op == tADDR && y->t_left && (is_sym(y->t_left) || y->t_left->t_op == tSTRING))
    return y->t_left;
  if (y->t_op == tPLUS && (t->t_flags & 0x300)) {
    for (const TNODE* side : {y->t_left, y->t_right}) {
      while (side && side->t_op == tCONV) side = side->t_left;
      if (side && side->t_op == tADDR && side->t_left) return side->t_left;
    }
  }
  return nullptr;
}

// The answer's record: a copy of the work register whose wr_offset is the
// constant offset of the access (an element or member of the base symbol)
// and, for a variable kept in memory, whose wr_frame is the variable's.
// The next call overwrites it.
namespace {
workreg memory_base_record;
}  // namespace

int rg_memory_base(const workreg* w, const workreg** out, TNODE** leaf) {
  if (out) *out = w;
  if (leaf) *leaf = nullptr;
  if (!w || !w->wr_node || !w->wr_node->tree) return 2;
  TNODE* t = w->wr_node->tree;
  if ((t->t_op == tCLREF || t->t_op == tCREF) && t->t_right) t = t->t_right;
  TNODE* L = nullptr;
  if (t->t_flags & 0x300) {
    // A constant address: an object's address plus a constant, or a number.
    TNODE* addr = nullptr;
    TNODE* base = nullptr;
    rg_address_parts(t, &addr, &base);
    const TNODE* obj = addr ? addr->t_left : nullptr;
    if (obj && (is_sym(obj) || obj->t_op == tSTRING)) {
      L = addr->t_left;
    } else if (!addr && base && base->t_op == tICON) {
      if (leaf) *leaf = base;
      return 3;
    } else {
      L = rg_addr_leaf(t);
    }
  } else {
    L = rg_addr_leaf(t);
  }
  if (leaf) *leaf = L;
  if (!L || !is_sym(L)) return 2;
  const int op = w->wr_node->op;
  const bool memref = is_load(op) || op == tCALL || op == tICALL || op == tNAME || op == tVARDEST;
  const SYMENT* s = L->t_value.sym;
  if (!s) return 2;
  const int cls = static_sym(s) ? (memref ? 0 : 2) : (s->se_flags & SF_MEMORY) && memref ? 1 : 2;
  if (out && cls != 2) {
    memory_base_record = *w;
    if (t->t_flags & 0x300) memory_base_record.wr_offset = rg_address_offset(t, nullptr, nullptr);
    if (cls == 1) memory_base_record.wr_frame = static_cast<int32_t>(s->se_locoff);
    *out = &memory_base_record;
  }
  return cls;
}

int rg_memory_pseudo_reg(regset* S, unsigned s, snode* n) {
  const int F = rg_home_reg(), Fx = F == RD_DS ? RD_SS : RD_DS;
  regset all{};
  for (int r = 1; r <= RD_VD; ++r) rs_set(&all, r);
  if (!S) S = &all;
  else {
    regset rest = *S;
    drop(&rest, {RD_DS, RD_SS});
    if (rs_none_allocatable(&rest)) {
      rs_reset(S, Fx);
      return F;
    }
  }
  const sn_slot* rec = sn_rec(n, s);
  const workreg* w = rec ? rec->ss_wreg.get() : nullptr;
  if (!w || !w->wr_node) {
    drop(S, {RD_IMM_V, RD_IMM_S, RD_IMM_A, RD_MEM, Fx});
    return F;
  }
  const TNODE* t = skip_conv(w->wr_node->tree);
  const bool writes = rec->ss_flags & SS_WRITE;
  if (rs_test(S, RD_IMM_V)) {
    if (is_const(t)) {
      const int r = writes ? rec->ss_reg_out : rec->ss_reg_in;
      const bool own = writes || (n->sn_flags & SN_ALLOC_COPY) || n->sn_opr == OPR_WRITE_BACK;
      if (!(w->wr_flags & WR_COPY) || (own && !keeps_register(n, s, r))) {
        drop(S, {RD_DS, RD_SS, RD_IMM_A, RD_IMM_S, RD_MEM});
        return RD_IMM_V;
      }
      drop(S, {RD_MEM, RD_IMM_A, RD_IMM_S, Fx});
      return F;
    }
    rs_reset(S, RD_IMM_V);
  }
  if (!rs_test(S, RD_DS) && !rs_test(S, RD_SS) && !rs_test(S, RD_IMM_S) && !rs_test(S, RD_MEM) &&
      !rs_test(S, RD_IMM_A))
    return 0;
  TNODE* L = nullptr;
  const int cls = rg_memory_base(w, nullptr, &L);
  switch (cls) {
    case 0: {
      const SYMENT* sym = L ? L->t_value.sym : nullptr;
      const bool function = sym && (sym->se_type.td_decl & 3) == DL_FUNC;
      const bool own = (writes || n->sn_opr == OPR_WRITE_BACK) && !keeps_register(n, s, 0);
      if (!function && (!(w->wr_flags & WR_COPY) || own)) {
        drop(S, {RD_DS, RD_SS, RD_IMM_S, RD_IMM_A});
        return RD_MEM;
      }
      break;
    }
    case 2:
      if (t && (t->t_flags & 0x300) && !is_load(t->t_op) && L && L->t_op != tICON) {
        const SYMENT* sym = is_sym(L) ? L->t_value.sym : nullptr;
        if (!sym || static_sym(sym)) {
          drop(S, {RD_DS, RD_SS, RD_MEM, RD_IMM_S});
          return RD_IMM_A;
        }
        drop(S, {RD_DS, RD_SS, RD_MEM});
        if (F == RD_DS) {
          rs_reset(S, RD_IMM_A);
          return RD_IMM_S;
        }
        rs_reset(S, RD_IMM_S);
        return RD_IMM_A;
      }
      break;
    case 3:
      if (t && is_load(t->t_op)) {
        drop(S, {RD_DS, RD_SS, RD_IMM_S, RD_IMM_A});
        return RD_MEM;
      }
      drop(S, {RD_DS, RD_SS, RD_MEM, RD_IMM_S});
      return RD_IMM_A;
    default: break;
  }
  drop(S, {RD_MEM, RD_IMM_A, RD_IMM_S, Fx});
  return F;
}

namespace {
bool outgoing(int r) { return r == RD_PD || r == RD_PD2; }

// Whether call x passes arguments in the outgoing area: values the call
// itself places there, or stores pass 2 made there where the arguments were
// computed (after the call before it).  Its callee may write those
// parameters too.
bool passes_on_stack(const snode* x) {
  for (unsigned k = sn_next(x, 0); k < x->sn_max; k = sn_next(x, k))
    if (const sn_slot* r = sn_rec(x, k); r && (outgoing(r->ss_reg_in) || outgoing(r->ss_reg_out))) return true;
  for (const snode* p = x->sn_pred; p && p->sn_opr != tCALL && p->sn_opr != tICALL; p = p->sn_pred)
    if (const sn_slot* r = p->sn_res ? sn_rec(p, p->sn_res) : nullptr; r && r->ss_wreg && r->ss_wreg->wr_argoff)
      return true;
  return false;
}
}  // namespace

int rg_frame_pseudo(unsigned s, snode* n) {
  // A call that passes arguments on the stack, met while the value would
  // wait in the outgoing area for a later call, would find its own
  // arguments overwritten (the area's offsets serve every call) or its
  // callee overwrite the value.  The value's own call is where the forward
  // walk finds its placement, before it asks.
  auto other_call = [](const snode* x) {
    return (x->sn_opr == tCALL || x->sn_opr == tICALL) && passes_on_stack(x);
  };
  auto other_into_pd = [&](const snode* x) {
    if (x->sn_opr == OPR_REG_XCHG && x->sn_op1 != s) {
      const sn_slot* r = sn_rec(x, x->sn_op1);
      if (r && r->ss_reg_out == RD_PD) return true;
    }
    if ((x->sn_flags & SN_TEMP_COPY) && x->sn_res) {
      const sn_slot* r = sn_rec(x, x->sn_res);
      if (r && r->ss_reg_out == RD_PD) return true;
    }
    return false;
  };
  // Whether the value's stretch up to n meets either.  Asked only where the
  // value goes on to the outgoing area: a value that lives long and waits
  // in its home would walk back its whole life at each of its nodes.
  auto noted_before = [&] {
    for (snode* x = n; x; x = x->sn_pred) {
      const sn_slot* r = sn_rec(x, s);
      if (other_into_pd(x) || other_call(x)) return true;
      if (!r || (r->ss_flags & SS_WRITE) || sn_is_jump(x) || x->sn_opr == OPR_SWITCH || sn_is_label(x)) break;
    }
    return false;
  };
  bool noted = false;
  for (snode* x = n; x; x = x->sn_succ) {
    const sn_slot* r = sn_rec(x, s);
    if (other_into_pd(x)) noted = true;
    if (!r) break;
    const int reg = x != n && r->ss_reg_in ? r->ss_reg_in : r->ss_reg_out;
    if (reg) {
      if ((reg == RD_PD || reg == RD_PD2) && !noted && !noted_before()) return reg;
      break;
    }
    if (other_call(x)) noted = true;
    if ((ss_touched(r) && r->ss_uses == 0) || sn_is_jump(x) || x->sn_opr == OPR_SWITCH ||
        (x->sn_opr == OPR_LOOP_END && x->sn_label))
      break;
  }
  return rg_home_reg();
}
