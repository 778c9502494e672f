// Hand-made instruction nodes for the emitter tests: slots with registers
// and work registers carrying expression trees, a row chooser that applies
// the rows' operand codes and predicates, and the captured assembly text.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "../units/support.h"
#include "cg.h"
#include "drv.h"
#include "op_cse.h"
#include "opt.h"
#include "frame.h"
#include "mm.h"
#include "regset.h"
#include "rgutil.h"
#include "t_out.h"
#include "t_pipe.h"
#include "t_regdef.h"
#include "t_target.h"
#include "tree.h"

namespace cgt {

inline int d(int k) { return RD_D0 + k; }
inline int a(int k) { return RD_A0 + k; }
inline int e(int k) { return RD_E0 + k / 2; }
inline int p(int k) { return RD_P0 + k / 2; }

struct Capture {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = nullptr;
  Capture() {
    ckvn_test_setup();
    sy_clear_table();
    tif_current_function = nullptr;
    f = open_memstream(&buf, &len);
    drv_output = f;
    data_reset_module();
    rg_init_registers();
    ph_reset();
  }
  ~Capture() {
    std::fclose(f);
    if (drv_output == f) drv_output = nullptr;
    std::free(buf);
  }
  // Everything written so far, kept.
  std::string text() {
    std::fflush(f);
    return std::string(buf, len);
  }
  // The instruction lines written so far, then forgotten.
  std::string take() {
    ph_flush();
    std::fflush(f);
    std::string s(buf, len);
    std::rewind(f);
    std::fflush(f);
    len = 0;
    if (buf) buf[0] = 0;
    return s;
  }
};

inline std::deque<ENOD>& enods() {
  static std::deque<ENOD> store;
  return store;
}

inline TNODE* typed(TNODE* t, uint32_t tw, uint32_t decl = 0, uint32_t mem = 0) {
  t->t_type = TDESC{tw, mem, 0, decl};
  return t;
}

inline TNODE* icon(int32_t v, uint32_t tw = BT_INT) { return typed(ex_new_const(v, 0, tw), tw); }

inline TNODE* var(const char* name, uint32_t tw = BT_INT, int cls = SC_STATIC, uint32_t mem = MS_NEAR) {
  SYMENT* s = sy_lookup(name);
  sy_store_kind(s, SK_IDENT);
  s->se_class = static_cast<uint8_t>(cls | SC_DEFINED);
  s->se_type = TDESC{tw, mem, 0, 0};
  TNODE* n = ex_new_node(tNAME, nullptr, nullptr);
  n->t_value.sym = s;
  n->t_type = s->se_type;
  return n;
}

// A node under construction.
struct Node {
  snode* n;
  explicit Node(snode* existing) : n(existing) {}
  Node(int opr, int variant) {
    n = sn_new(1);
    n->sn_opr = static_cast<uint8_t>(opr);
    n->sn_variant = static_cast<uint8_t>(variant);
  }
  // A slot entering in register `in` and left in `out`, carrying a value of
  // `bits` with the given tree.
  unsigned slot(int in, int out, TNODE* tree = nullptr, int bits = 32, bool sign = true, uint16_t flags = SS_READ) {
    unsigned i = n->sn_max;
    sn_grow(n, i);
    sn_make(n, i);
    sn_slot* s = sn_rec(n, i);
    s->ss_reg_in = static_cast<uint8_t>(in);
    s->ss_reg_out = static_cast<uint8_t>(out);
    s->ss_flags = flags;
    s->ss_uses = 1;
    wreg_new(&s->ss_wreg);
    workreg* w = s->ss_wreg;
    w->wr_bits = bits;
    if (sign) w->wr_flags |= WR_SIGNED;
    if (tree) {
      enods().emplace_back();
      ENOD* v = &enods().back();
      *v = ENOD{};
      v->tree = tree;
      v->op = tree->t_op;
      w->wr_node = v;
    }
    return i;
  }
  Node& op1(int reg, TNODE* t = nullptr, int bits = 32, bool sign = true) {
    n->sn_op1 = static_cast<uint16_t>(slot(reg, reg, t, bits, sign));
    return *this;
  }
  Node& op2(int reg, TNODE* t = nullptr, int bits = 32, bool sign = true) {
    n->sn_op2 = static_cast<uint16_t>(slot(reg, reg, t, bits, sign));
    return *this;
  }
  Node& op3(int reg, TNODE* t = nullptr, int bits = 32, bool sign = true) {
    n->sn_op3 = static_cast<uint16_t>(slot(reg, reg, t, bits, sign));
    return *this;
  }
  Node& imm2(int32_t v, uint32_t tw = BT_INT) { return op2(RD_IMM_V, icon(v, tw)); }
  Node& res(int reg, TNODE* t = nullptr, int bits = 32, bool sign = true, int in = 0) {
    n->sn_res = static_cast<uint16_t>(slot(in, reg, t, bits, sign, SS_DEF));
    return *this;
  }
  // A scratch-register slot reserving register r, as the allocator leaves
  // it: the register is the slot's entry register.
  Node& scratch(int r) {
    unsigned i = n->sn_max;
    sn_grow(n, i);
    sn_make(n, i);
    sn_rec(n, i)->ss_reg_in = static_cast<uint8_t>(r);
    sn_rec(n, i)->ss_flags = SS_DEF;
    return *this;
  }
  sn_slot* at(unsigned i) { return sn_rec(n, i); }
  workreg* w(unsigned i) { return sn_rec(n, i)->ss_wreg; }
};

// Links b after a in program order.
inline void link(snode* a, snode* b) {
  a->sn_succ = b;
  b->sn_pred = a;
}

inline bool code_fits(uint32_t code, const snode* n, unsigned slot, bool result) {
  if (!code) return true;
  const sn_slot* s = sn_rec(n, slot);
  int r = result && !(s->ss_flags & SS_ADDR) ? s->ss_reg_out : s->ss_reg_in;
  if (code == 'O') return r == sn_rec(n, n->sn_op1)->ss_reg_in;
  if (code == 'P') return r == sn_rec(n, n->sn_op2)->ss_reg_in;
  if (code == 'Q') return r == sn_rec(n, n->sn_op3)->ss_reg_in;
  if (code < 62) return r == static_cast<int>(code);
  if (!rs_in_class(r, static_cast<int>(code))) return false;
  const rd_class& k = rd_classes[code];
  return !k.rc_test || k.rc_test(slot, const_cast<snode*>(n)) != 0;
}

// The first row whose operand codes and predicate accept the node, as the
// allocator would choose it for registers already given (255 for none).
inline int choose(snode* n) {
  const rd_row* list = rd_table[rd_groups[n->sn_opr]][n->sn_variant];
  if (!list) return 255;
  for (int i = 0;; ++i) {
    const rd_row& r = list[i];
    bool arity = (r.rd_op1 != 0) == (n->sn_op1 != 0) && (r.rd_op2 != 0) == (n->sn_op2 != 0) &&
                 (r.rd_op3 != 0) == (n->sn_op3 != 0) && (r.rd_res != 0) == (n->sn_res != 0);
    if (arity && code_fits(r.rd_op1, n, n->sn_op1, false) && code_fits(r.rd_op2, n, n->sn_op2, false) &&
        code_fits(r.rd_op3, n, n->sn_op3, false) && code_fits(r.rd_res, n, n->sn_res, true) &&
        (!r.rd_pred || r.rd_pred(n)) && r.rd_emit)
      return i;
    if (r.rd_flags & RF_LAST) return 255;
  }
}

// Chooses the row and calls its emitter; false when no row applies.
inline bool emit(snode* n) {
  int row = choose(n);
  if (row == 255) return false;
  n->sn_row = static_cast<uint8_t>(row);
  rd_row_of(n)->rd_emit(n);
  return true;
}

}  // namespace cgt
