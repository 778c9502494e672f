// Pattern tables, the slot and value queries the predicates and emitters
// share, constants of operands, scratch-register lookups and helper calls.
#include <cstdarg>

#include "cg.h"
#include "declsup.h"
#include "op_cse.h"
#include "er.h"
#include "fnode.h"
#include "opt.h"
#include "ra.h"
#include "regset.h"
#include "t_out.h"
#include "t_regdef.h"

#include "cg_rows.inc"

const rd_row* rd_table[52][17];

namespace {
// The static lists are copied into the table once; group 51 stays for the
// inline-assembly rows made at run time.
struct TableInit {
  TableInit() {
    for (int g = 0; g < 52; ++g)
      for (int c = 0; c < 17; ++c) rd_table[g][c] = rd_static_table[g][c];
  }
} table_init;
}  // namespace

void rd_emit_none(snode*) {}

int cg_reg(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  if (!s || i == 0) return 0;
  // A register-indirect slot is read for its address even when the node
  // writes through it.
  return i == n->sn_res && !(s->ss_flags & SS_ADDR) ? s->ss_reg_out : s->ss_reg_in;
}

int cg_res_pair(const snode* n) {
  const int r = cg_reg(n, n->sn_res);
  if (r >= RD_D0 && r < RD_D0 + 16) return RD_E0 + (r - RD_D0) / 2;
  return r;
}

namespace {
const workreg* wreg_of(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  return s && i ? s->ss_wreg.get() : nullptr;
}
const SYMENT* sym_of(const workreg* w) {
  return w && !w->wr_node ? static_cast<const SYMENT*>(w->wr_tree) : nullptr;
}
}  // namespace

TNODE* cg_tree(const snode* n, unsigned i) {
  const workreg* w = wreg_of(n, i);
  if (!w || !w->wr_node) return nullptr;
  TNODE* t = w->wr_node->tree;
  if (t && (w->wr_flags & WR_CONVERTED)) t = t->t_left ? t->t_left : t->t_right;
  return t;
}

namespace {
const TDESC* tdesc_of(const snode* n, unsigned i) {
  if (const TNODE* t = cg_tree(n, i)) return &t->t_type;
  if (const SYMENT* s = sym_of(wreg_of(n, i))) return &s->se_type;
  return nullptr;
}
}  // namespace

uint32_t cg_slot_type(const snode* n, unsigned i) {
  const TDESC* t = tdesc_of(n, i);
  return t ? t->td_type : 0;
}

int cg_slot_class(const snode* n, unsigned i) {
  const TDESC* t = tdesc_of(n, i);
  if (!t) return 4;
  if ((t->td_decl & 3) == DL_PTR || (t->td_decl & 3) == DL_ARRAY) return rd_pointer_class(t->td_mem);
  return rd_type_class(t->td_type);
}

uint32_t cg_type(const snode* n) {
  if (n->sn_res && (cg_tree(n, n->sn_res) || sym_of(wreg_of(n, n->sn_res)))) return cg_slot_type(n, n->sn_res);
  return n->sn_op1 ? cg_slot_type(n, n->sn_op1) : 0;
}

bool cg_sat(const snode* n) { return (cg_type(n) & TW_SAT) != 0; }
bool cg_unsigned(const snode* n) { return (cg_type(n) & TW_UNSIGNED) != 0; }

int cg_bits(const snode* n, unsigned i) {
  const workreg* w = wreg_of(n, i);
  return w ? w->wr_bits : 32;
}

int32_t cg_struct_align(const snode* n, unsigned i) {
  // The value's tree names its tag; a parameter's value has only its symbol.
  const TNODE* t = cg_tree(n, i);
  const SYMENT* s = t ? t->t_value.sym : sym_of(wreg_of(n, i));
  const SYMENT* tag = s ? s->se_tag : nullptr;
  return tag && tag->se_align > 0 ? tag->se_align : 0;
}

bool cg_signed(const snode* n, unsigned i) {
  const workreg* w = wreg_of(n, i);
  return w && (w->wr_flags & WR_SIGNED);
}

namespace {
// The bit-field that a load or store through a pointer accesses: the
// register-indirect slot carries the address, the expression the node was
// made from (an assignment's target) the member.
bool indirect_field(const snode* n, unsigned i, uint32_t* width, uint32_t* pos) {
  const sn_slot* s = sn_rec(n, i);
  if (!s || !(s->ss_flags & SS_ADDR) || (n->sn_opr != tLREF && n->sn_opr != tREF) || !n->sn_src) return false;
  const TNODE* x = static_cast<const TNODE*>(n->sn_src);
  if (!(x->t_type.td_type & TW_BITFIELD)) return false;
  if (x->t_op != tREF && x->t_op != tLREF && x->t_left) x = x->t_left;
  return dc_tree_bitfield(x, width, pos);
}
}  // namespace

int cg_field_pos(const snode* n, unsigned i) {
  uint32_t width = 0, pos = 0;
  if (indirect_field(n, i, &width, &pos)) return static_cast<int>(pos);
  const workreg* w = wreg_of(n, i);
  return w ? w->wr_bitpos : 0;
}

namespace {
// A slot kept in a frame slot or the outgoing-argument area, on either side
// of its node.
bool framed(const sn_slot* s) {
  auto frame = [](int r) { return r >= RD_DS && r <= RD_PD2; };
  return s && (frame(s->ss_reg_in) || frame(s->ss_reg_out));
}
}  // namespace

int cg_field_width(const snode* n, unsigned i) {
  // A field of 32 bits starts its word (the layout never lets a field pass
  // 32 bits from a half-word boundary): it is loaded, stored and converted as
  // that word, with no extract or insert, whose width field ends at 31.
  auto part = [](uint32_t width) { return width < 32 ? static_cast<int>(width) : 0; };
  uint32_t width = 0, pos = 0;
  if (indirect_field(n, i, &width, &pos)) return part(width);
  // A bit-field's value in a frame slot or the outgoing-argument area is the
  // whole word it was read into, not a field.
  if (framed(sn_rec(n, i))) return 0;
  const workreg* w = wreg_of(n, i);
  return w ? part(w->wr_bitwidth) : 0;
}

bool cg_dead(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  if (!s) return true;
  if (s->ss_uses != 0) return false;
  // A value carried round a loop reads last at its final use in the body,
  // and its records go on past that use to the loop's backward jump: it
  // lives on in its register while the next node holds it.
  const sn_slot* t = n->sn_succ ? sn_rec(n->sn_succ, i) : nullptr;
  return !t || t->ss_wreg != s->ss_wreg || ((t->ss_flags & SS_WRITE) && !(t->ss_flags & SS_READ));
}

bool cg_is_icon(const snode* n, unsigned i, int32_t* value) {
  const TNODE* t = cg_tree(n, i);
  if (!t || t->t_op != tICON) return false;
  if (value) *value = rg_held_constant(wreg_of(n, i), t->t_value.ival);
  return true;
}

int32_t gc_const_of(const snode* n, unsigned i) {
  const TNODE* t = cg_tree(n, i);
  if (!t) return 0;
  if (t->t_op == tICON) return rg_held_constant(wreg_of(n, i), t->t_value.ival);
  if (t->t_op == tFCON && t->t_value.sym) return static_cast<int32_t>(gc_fcon_bits(t->t_value.sym, n->sn_variant));
  return 0;
}
int32_t gc_const_op1(const snode* n) { return gc_const_of(n, n->sn_op1); }
int32_t gc_const_op2(const snode* n) { return gc_const_of(n, n->sn_op2); }
int32_t gc_const_op3(const snode* n) { return gc_const_of(n, n->sn_op3); }

namespace {
// A bit-field is read and written in its storage unit: a char field in its
// byte, which may lie at any address; a short field in its halfword; an int
// field in the word at the even byte below it.  A short field may be the
// last two bytes of its structure, so a word there could reach past the
// object's end; an int field reaches past the halfword it starts in, and
// the structure (2-aligned) then holds the whole word.
int32_t field_access_bits(uint32_t type_word) {
  if (tw_basic(type_word) == BT_CHAR) return 8;
  return (type_word & TW_SHORT) ? 16 : 32;
}
}  // namespace

int32_t gc_access_bits(const snode* n, unsigned i) {
  const TDESC* t = tdesc_of(n, i);
  const workreg* w = wreg_of(n, i);
  const sn_slot* s = sn_rec(n, i);
  if (s && (s->ss_flags & SS_ADDR) && (n->sn_opr == tLREF || n->sn_opr == tREF) && n->sn_src) {
    // A load or store through a pointer accesses an object of the type of
    // the expression it was made from; the pointer's own type may be that of
    // a whole structure whose member is accessed at a displacement.
    const TNODE* x = static_cast<const TNODE*>(n->sn_src);
    const TDESC& xt = x->t_type;
    if ((xt.td_decl & 3) == DL_PTR) return 32;
    if (xt.td_type & TW_BITFIELD) return field_access_bits(xt.td_type);
    if (xt.td_decl == 0) {
      const uint32_t basic = xt.td_type & TW_BASIC;
      if (basic == BT_BIT) return 1;
      const SYMENT* tag = x->t_value.sym ? x->t_value.sym->se_tag : nullptr;
      const int32_t bytes = basic == BT_STRUCT || basic == BT_UNION
                                ? (tag ? dc_sizeof_type(xt, nullptr, tag, 0) : 0)
                                : ac_type_size(xt.td_type, xt.td_mem, xt.td_cw);
      if (bytes > 0) return bytes * 8;
    }
  }
  if (t && s && (s->ss_flags & SS_ADDR) && (t->td_decl & 3) == DL_PTR) {
    // A register-indirect slot carries the pointer: the access is the
    // object it points to.
    const uint32_t inner = t->td_decl >> 2;
    if ((inner & 3) == DL_PTR) return 32;
    if (inner == 0 && !(t->td_type & TW_BITFIELD)) {
      if ((t->td_type & TW_BASIC) == BT_BIT) return 1;
      // A member reached through its structure's or union's address: the
      // access is as wide as the value moved (a double stored into a union).
      const uint32_t bt = t->td_type & TW_BASIC;
      if (bt == BT_STRUCT || bt == BT_UNION) {
        const unsigned v = i == n->sn_res ? n->sn_op1 : n->sn_res;
        const workreg* vw = v && v != i ? wreg_of(n, v) : nullptr;
        if (vw && vw->wr_bits > 0 && vw->wr_bits <= 64) return vw->wr_bits;
      }
      const int32_t bytes = ac_type_size(t->td_type, t->td_mem, t->td_cw);
      if (bytes > 0 && bytes <= 8) return bytes * 8;
    }
  }
  if (t && (t->td_decl & 3) == DL_PTR) return 32;
  if (t && (t->td_type & TW_BITFIELD)) return field_access_bits(t->td_type);
  if (t && (t->td_type & TW_BASIC) == BT_BIT) return 1;
  // A comparison's value (2 bits) is a whole word, 0 or 1, in its data
  // register, and so in the frame slot it is spilled to across a call.
  if (!w || w->wr_bits == 2) return 32;
  // So is a value cut to a bit-field's width that no load or store moves
  // (9 bits, say): in a frame slot or the outgoing-argument area it is the
  // word it was extracted into (see cg_field_width).
  const bool odd = w->wr_bits < 32 && w->wr_bits != 1 && w->wr_bits != 8 && w->wr_bits != 16;
  if (odd && framed(s)) return 32;
  // In the memory of the variable it was assigned to (x = (g = v) with x a
  // bit-field: the value, cut to the field's width, is g's value), the
  // access is the variable's own width.
  if (odd && t && t->td_decl == 0 && !(t->td_type & TW_BITFIELD)) {
    const int32_t bytes = ac_type_size(t->td_type, t->td_mem, t->td_cw);
    if (bytes == 1 || bytes == 2 || bytes == 4) return bytes * 8;
  }
  return w->wr_bits;
}

// The flow labels take their final numbers from the file-wide counter, and
// so do the target's own: the function's counter starts again in every
// function and would name a label twice in one module.
int32_t cg_new_label() { return ++st_file_label_count; }

// ------------------------------------------------------------ scratch registers
namespace {
bool scratch_slot(const sn_slot* s) { return s && (s->ss_flags & SS_TOUCH) == SS_DEF && !s->ss_wreg; }
}  // namespace

unsigned gu_scratch_slot(const snode* n, int code, unsigned start) {
  for (unsigned i = start + 1; i < n->sn_max; ++i) {
    const sn_slot* s = sn_rec(n, i);
    if (scratch_slot(s) && rs_in_class(s->ss_reg_in, code)) return i;
  }
  er_report(ER_INTERNAL | MSG_SCRATCH_REGISTER_NOT_AVAILABLE);
  return 0;
}

// ------------------------------------------------------------ run-time helpers
int rt_call_helper(int n) { return gc_instr(nullptr, I_callg, "C!", n); }
int rt_jump_helper(int n) { return gc_instr(nullptr, I_jg, "C!", n); }
