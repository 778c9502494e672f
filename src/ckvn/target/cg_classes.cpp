// The catalogue of operand constraint codes: the first assignment phase of
// each code, the operand ties, and the class tests that look at the
// operand's type and memory form.
#include "cg.h"
#include "op_cse.h"
#include "opt.h"
#include "t_out.h"
#include "t_regdef.h"

namespace {

int ok(bool b) { return b ? 2 : 0; }
int cls(snode* n, unsigned i) { return cg_slot_class(n, i); }
bool address_operand(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  return s && (s->ss_flags & SS_ADDR);
}
int pseudo_reg(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  if (!s) return 0;
  return i == n->sn_res ? s->ss_reg_out : s->ss_reg_in;
}

// A structure or union value goes through a register only when one load
// and one store of the register's width move it whole: 1, 2 or 4 bytes in
// a data register, 8 in an extended register, aligned for that access.
// A 6-byte one (a short and an int) travels in an extended register as a
// parameter, so it may sit there too: it is stored as a word and a
// halfword.  Any other one (3 bytes, 12, or a word of chars) stays in
// memory and the rows of the block copy move it.
bool struct_fits(const snode* n, unsigned i, int32_t bytes) {
  const int32_t size = cg_bits(n, i) / 8;
  if (size != bytes && !(bytes == 4 && (size == 1 || size == 2)) && !(bytes == 8 && size == 6)) return false;
  return size == 1 || cg_struct_align(n, i) >= 2;
}
int t_data(unsigned i, snode* n) {
  int c = cls(n, i);
  return ok(c != 9 && c != 13 && (c != 15 || struct_fits(n, i, 4)));
}
int t_addr(unsigned i, snode* n) { return ok(cls(n, i) == 13); }
int t_ext(unsigned i, snode* n) {
  int c = cls(n, i);
  return ok(c != 8 && c != 13 && c != 14 && (c != 15 || struct_fits(n, i, 8)));
}
int t_pair(unsigned i, snode* n) { int c = cls(n, i); return ok(c == 13 || c == 14); }
int t_fract(unsigned i, snode* n) { int c = cls(n, i); return ok(c >= 10 && c <= 12); }

// Memory form of an operand: 4 near (small data counts as near), 9 far, 0 other.
int memory_form(unsigned i, snode* n) {
  const sn_slot* s = sn_rec(n, i);
  if (!s || (s->ss_flags & SS_ADDR) || pseudo_reg(n, i) != RD_MEM) return -1;
  TNODE* leaf = nullptr;
  int kind = rg_memory_base(s->ss_wreg, nullptr, &leaf);
  if (kind == MB_STATIC && leaf && leaf->t_value.sym) {
    int m = static_cast<int>(tif_outer_memory(leaf->t_value.sym) & MW_SPACE);
    return m >= 4 && m <= 8 ? 4 : m;
  }
  // A constant address (a write-back to it has no tree of its own): near
  // when it lies in the first 16 KB of its segment.
  if (kind == MB_CONST && leaf && leaf->t_op == tICON)
    return (static_cast<uint32_t>(leaf->t_value.ival) & 0x0FFFC000u) ? 9 : 4;
  const TNODE* t = cg_tree(n, i);
  const TNODE* a = nullptr;
  if (t && (t->t_op == tREF || t->t_op == tLREF)) a = t->t_left;
  else if (t && t->t_op == tCREF) a = t->t_right;
  if (a && a->t_op == tICON) return (static_cast<uint32_t>(a->t_value.ival) & 0x0FFFC000u) ? 9 : 4;
  return 0;
}
int t_near(unsigned i, snode* n) { return ok(memory_form(i, n) == 4); }
int t_far(unsigned i, snode* n) { return ok(memory_form(i, n) == 9); }

bool has_value(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  return s && s->ss_wreg && s->ss_wreg->wr_node;
}
int t_imm_any(unsigned i, snode* n) {
  int r = pseudo_reg(n, i);
  return ok(!address_operand(n, i) && has_value(n, i) && r >= RD_IMM_A && r <= RD_IMM_S);
}
int t_imm_value(unsigned i, snode* n) {
  return ok(!address_operand(n, i) && has_value(n, i) && pseudo_reg(n, i) == RD_IMM_V);
}
int t_stack(unsigned i, snode* n) { return ok(!address_operand(n, i) && pseudo_reg(n, i) == RD_DS); }
int t_any(unsigned, snode*) { return 2; }
int t_float(unsigned i, snode* n) {
  const sn_slot* s = sn_rec(n, i);
  const workreg* w = s ? s->ss_wreg.get() : nullptr;
  const TNODE* t = cg_tree(n, i);
  return ok(w && w->wr_node && (w->wr_flags & WR_FLOAT) && t && (t->t_type.td_decl & 3) != DL_PTR);
}

struct ClassTable {
  rd_class rows[91];
  ClassTable() : rows() {
    rows[0].rc_kind = 0x100;
    for (int c = 1; c < 62; ++c) rows[c].rc_kind = 1;
    auto set = [&](char code, uint16_t kind, int (*test)(unsigned, snode*)) {
      rows[rd_code(code)].rc_kind = kind;
      rows[rd_code(code)].rc_test = test;
    };
    set('>', 4, nullptr);
    set('?', 5, nullptr);
    set('@', 3, t_data);
    set('A', 3, t_addr);
    set('B', 3, t_ext);
    set('C', 2, t_pair);
    set('D', 3, t_fract);
    set('E', 2, t_fract);
    set('F', 2, t_near);
    set('G', 2, t_far);
    set('H', 2, t_imm_any);
    set('I', 2, t_imm_value);
    set('J', 2, nullptr);
    set('K', 5, nullptr);
    set('L', 5, t_stack);
    set('M', 1, t_any);
    set('N', 1, t_float);
    set('O', 0x100, nullptr);
    set('P', 0x100, nullptr);
    set('Q', 0x100, nullptr);
    for (char c = 'R'; c <= 'Z'; ++c) set(c, 1, nullptr);
  }
} table;

}  // namespace

const rd_class* const rd_classes = table.rows;
