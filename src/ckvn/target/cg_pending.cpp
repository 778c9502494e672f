// Entries of the register allocator that the emitters use and that are not
// part of the build yet.  Each is weak, so the allocator's own entry
// overrides it; delete the entry here when that happens.
#include "cg.h"
#include "enod_pending.h"
#include "er.h"
#include "regset.h"

#define CG_PENDING __attribute__((weak))

CG_PENDING int gn_scratch_reg_nth(const snode* n, int code, unsigned* position) {
  for (unsigned i = *position + 1; i < n->sn_max; ++i) {
    const sn_slot* s = n->sn_slots[i];
    if (s && (s->ss_flags & SS_TOUCH) == SS_DEF && !s->ss_wreg && rs_in_class(s->ss_reg_in, code)) {
      *position = i;
      return s->ss_reg_in;
    }
  }
  er_report(ER_INTERNAL | 301);
  return 0;
}

CG_PENDING int gn_scratch_reg(const snode* n, int code) {
  unsigned p = 0;
  return gn_scratch_reg_nth(n, code, &p);
}

// The home of a memory operand, read from the value's expression: a symbol
// of storage class auto or register is a local home, any other symbol a
// static one, a dereference of an integer constant a constant address.
CG_PENDING int rg_memory_base(const workreg* w, workreg** copy, TNODE** leaf) {
  if (copy) *copy = nullptr;
  if (leaf) *leaf = nullptr;
  if (!w) return MB_OTHER;
  if (!w->wr_node) {
    SYMENT* s = static_cast<SYMENT*>(w->wr_tree);
    if (!s) return MB_OTHER;
    int c = s->se_class & 0x0f;
    return c == SC_AUTO || c == SC_REGISTER ? MB_LOCAL : MB_STATIC;
  }
  TNODE* t = w->wr_node->tree;
  if (t && (w->wr_flags & WR_CONVERTED)) t = t->t_left ? t->t_left : t->t_right;
  if (!t) return MB_OTHER;
  if (t->t_op == tNAME || t->t_op == tVARDEST) {
    if (leaf) *leaf = t;
    int c = t->t_value.sym ? (t->t_value.sym->se_class & 0x0f) : 0;
    return c == SC_AUTO || c == SC_REGISTER ? MB_LOCAL : MB_STATIC;
  }
  if (t->t_op == tREF || t->t_op == tLREF) {
    TNODE* a = t->t_left;
    if (a && a->t_op == tICON) {
      if (leaf) *leaf = a;
      return MB_CONST;
    }
  }
  return MB_OTHER;
}
