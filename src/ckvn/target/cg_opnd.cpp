// Operands of the instructions the emitters build: registers, constants,
// labels, symbols, absolute addresses, frame slots, outgoing parameter
// slots and register-indirect forms, and the frame offsets of stack operands.
#include <cstdio>
#include <string>

#include "cg.h"
#include "drv.h"
#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "frame.h"
#include "ra.h"
#include "t_out.h"
#include "t_pipe.h"
#include "t_regdef.h"

namespace {

std::string pending_comment;
bool comment_set = false;

void check(bool ok, const char* text, int line) {
  if (!ok) er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_TARGET, text, line, "t_genutl");
}

out_opnd blank(int32_t kind) { return out_opnd{kind, 0, 0, 0, OF_BITPOS, nullptr}; }

bool pointer_typed(const TNODE* t) { return t && (t->t_type.td_decl & 3) == DL_PTR; }

const workreg* wreg_of(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  return s && i ? s->ss_wreg.get() : nullptr;
}

bool writes(const snode* n, unsigned i) {
  const sn_slot* s = sn_rec(n, i);
  return i == n->sn_res || (s && (s->ss_flags & SS_WRITE));
}

int storage(const SYMENT* s) { return s ? s->se_class & 0x0f : 0; }

bool local_class(const SYMENT* s) { return storage(s) == SC_AUTO || storage(s) == SC_REGISTER; }

// Memory word of the object a pointer-typed tree points to.
uint32_t pointee_memory(const TNODE* t) { return t ? t->t_type.td_mem : 0; }

}  // namespace

out_opnd gu_const_operand(int32_t value, uint32_t tw, bool pointer) {
  out_opnd o = blank(OK_CONST);
  o.value = pointer ? value : gc_const_for_type(value, tw);
  o.flags |= OF_IMM;
  return o;
}

out_opnd gu_fconst_operand(const SYMENT* sym, int type_class) {
  out_opnd o = blank(OK_CONST);
  o.value = static_cast<int32_t>(gc_fcon_bits(sym, type_class));
  o.flags |= OF_IMM | OF_HEX | OF_FBITS;
  return o;
}

out_opnd gu_reg_operand(int r) {
  out_opnd o = blank(OK_REG);
  o.value = r;
  return o;
}

out_opnd gu_symbol_operand(SYMENT* sym) {
  out_opnd o = blank(OK_SYMBOL);
  o.sym = sym;
  o.mem = sym ? sym->se_type.td_mem : 0;
  return o;
}

out_opnd gu_label_operand(int32_t n) {
  out_opnd o = blank(OK_LABEL);
  o.value = n;
  return o;
}

void gu_set_comment(const char* text) {
  pending_comment = text ? text : "";
  comment_set = true;
}

const char* gu_take_comment(const snode* n, int ref_slot) {
  static std::string text;
  if (comment_set) {
    text = pending_comment;
    comment_set = false;
    return text.c_str();
  }
  text.clear();
  if (!drv_merge_source || !n || ref_slot <= 0) return "";
  const TNODE* t = cg_tree(n, static_cast<unsigned>(ref_slot));
  while (t && t->t_op == tCONV && t->t_left) t = t->t_left;
  if (!t) return "";
  char buf[64];
  if ((t->t_op == tNAME || t->t_op == tVARDEST) && t->t_value.sym && t->t_value.sym->se_name) {
    text = t->t_value.sym->se_name;
  } else if (t->t_op == tICON) {
    std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(t->t_value.ival));
    text = buf;
  } else if (t->t_op == tFCON && t->t_value.sym && t->t_value.sym->se_name) {
    std::snprintf(buf, sizeof buf, "0x%.16s", t->t_value.sym->se_name);
    text = buf;
  }
  return text.c_str();
}

// Hands an instruction to the peephole ring with its comment and the
// node's source line.
int gu_commit(const out_instr* in, int ref_slot, snode* node) {
  ph_append_instr(in, gu_take_comment(node, ref_slot), node && node->sn_line ? node->sn_line : er_statement_line,
                  node);
  return 0;
}

namespace {
// Incoming stack parameters (negative positions) lie above the whole frame;
// locals are counted downward from the top of the unpadded local area,
// which lies above the outgoing-argument area.
int32_t frame_position_offset(int32_t pos, int32_t d) {
  if (pos < 0) return final_frame_size + (-pos - 1) + d;
  return out_area_size + frame_locals_size() - frame_pad_size - pos - 1 + d;
}
}  // namespace

// A value in a frame area of its own is reached at its memory operand's
// offset into that area; a spill slot holds the whole value.
int32_t gu_stack_offset(const workreg* w) {
  if (!w) return 0;
  const bool spilled = (w->wr_flags & WR_HOME_MASK) == WR_HOME_MASK;
  return frame_position_offset(w->wr_frame, spilled ? 0 : w->wr_offset);
}

namespace {
// The frame slot of a local or parameter that lives in memory, at a
// displacement into it; a work register's own frame position stands in for
// a symbol that has no frame area.
out_opnd symbol_stack_operand(const SYMENT* s, int32_t disp, const workreg* w) {
  if (!s || !(s->se_flags & SF_MEMORY)) {
    out_opnd o = gu_stack_operand(w);
    if (!w) o.value += disp;
    return o;
  }
  out_opnd o = blank(OK_STACK);
  o.value = frame_position_offset(static_cast<int32_t>(s->se_locoff), disp);
  return o;
}
}  // namespace

out_opnd gu_stack_operand(const workreg* w) {
  out_opnd o = blank(OK_STACK);
  o.value = gu_stack_offset(w);
  return o;
}

out_opnd gu_memory_operand(const workreg* w) {
  TNODE* leaf = nullptr;
  // The base's record carries the access's offset into the symbol (an
  // element or member of it).
  const workreg* at = w;
  int kind = rg_memory_base(w, &at, &leaf);
  if (kind == MB_STATIC && leaf && leaf->t_value.sym) {
    out_opnd o = gu_symbol_operand(leaf->t_value.sym);
    o.offset = at->wr_offset;
    return o;
  }
  if (kind == MB_CONST && leaf) {
    out_opnd o = blank(OK_NUMBER);
    o.value = static_cast<int32_t>(static_cast<uint32_t>(leaf->t_value.ival) + static_cast<uint32_t>(at->wr_offset));
    o.mem = pointee_memory(leaf);
    return o;
  }
  // A local that lives in memory is read and written at its symbol's own
  // frame area.  A spill slot that the loaded value was given holds a copy
  // for its later reads (a call or a store between the load and a read may
  // change the variable); those reads name the slot through their frame
  // register, while the load itself still reads the variable.
  if (kind == MB_LOCAL && leaf && leaf->t_value.sym) {
    out_opnd o = blank(OK_STACK);
    o.value = frame_position_offset(static_cast<int32_t>(leaf->t_value.sym->se_locoff), at->wr_offset);
    return o;
  }
  return gu_stack_operand(w);
}

out_opnd gu_address_operand(TNODE* t, int32_t disp, const workreg* w) {
  out_opnd o = blank(OK_CONST);
  if (t && t->t_op == tSTRING && t->t_value.sym) {
    o = gu_symbol_operand(t->t_value.sym);
    o.flags |= OF_PLUS1;
  } else if (t && (t->t_op == tNAME || t->t_op == tVARDEST) && t->t_value.sym) {
    SYMENT* s = t->t_value.sym;
    if (local_class(s)) {
      s->se_flags |= SF_USED;
      o = symbol_stack_operand(s, disp, w);
      disp = 0;
    } else {
      o = gu_symbol_operand(s);
      o.flags |= OF_PLUS1;
    }
  } else if (t && t->t_op == tICON) {
    o.value = t->t_value.ival;
    o.flags |= OF_IMM;
  }
  o.offset = static_cast<int32_t>(static_cast<uint32_t>(o.offset) + static_cast<uint32_t>(disp));
  return o;
}


out_opnd gu_leaf_operand(unsigned i, const snode* n) {
  TNODE* t = cg_tree(n, i);
  const workreg* w = wreg_of(n, i);
  if (!t) return w ? gu_memory_operand(w) : gu_const_operand(0, 0);
  switch (t->t_op) {
    case tICON:
    case 69:
      return gu_const_operand(rg_held_constant(w, t->t_value.ival), t->t_type.td_type, pointer_typed(t));
    case tFCON: {
      uint32_t tw = t->t_type.td_type & 0x61f;
      int cls = tw == BT_FLOAT ? 8 : tw == BT_FRACT ? 11 : tw == (BT_FRACT | TW_SHORT) ? 10 : -1;
      check(cls >= 0, "bad tFCON", 201);
      return gu_fconst_operand(t->t_value.sym, cls < 0 ? 8 : cls);
    }
    case tSTRING:
      check(false, "0", 210);
      return gu_const_operand(0, 0);
    case tADDR:
      return gu_address_operand(t->t_left, w ? w->wr_offset : 0, w);
    default:
      break;
  }
  // An address constant: an object's address plus a constant, kept as an
  // immediate (#s, #a) instead of in a register.
  if ((t->t_flags & 0x300) && (t->t_op == tPLUS || t->t_op == tMINUS)) {
    TNODE* base = nullptr;
    const int32_t off = rg_address_offset(t, &base, nullptr);
    if (base && base->t_op == tADDR) return gu_address_operand(base->t_left, off, nullptr);
  }
  uint32_t decl = t->t_type.td_decl & 3;
  if ((decl == DL_ARRAY || decl == DL_FUNC) && t->t_op != tREF && t->t_op != tLREF) {
    if ((t->t_op == tNAME || t->t_op == tVARDEST) && t->t_value.sym) {
      SYMENT* s = t->t_value.sym;
      s->se_flags |= SF_USED;
      if (local_class(s)) return symbol_stack_operand(s, w ? w->wr_offset : 0, w);
      out_opnd o = gu_symbol_operand(s);
      o.flags |= OF_PLUS1;
      o.offset = w ? w->wr_offset : 0;
      return o;
    }
  }
  return w ? gu_memory_operand(w) : gu_const_operand(0, 0);
}

out_opnd gu_slot_operand(unsigned i, const snode* n, bool input) {
  const sn_slot* s = sn_rec(n, i);
  if (!s) return gu_reg_operand(0);
  bool indirect = (s->ss_flags & SS_ADDR) != 0;
  // A scratch slot (no work register) holds its register as the entry one,
  // as the scratch lookups read it.
  int r = (input || indirect || !s->ss_wreg) ? s->ss_reg_in : s->ss_reg_out;
  const workreg* w = s->ss_wreg;
  if (r >= 1 && r <= RD_LOWER) {
    out_opnd o = gu_reg_operand(r);
    if (indirect) {
      o.kind = r >= RD_P0 && r < RD_P0 + 8 ? OK_CIRC : OK_INDIRECT;
      const TNODE* t = cg_tree(n, i);
      o.mem = t ? t->t_type.td_mem : 0;
    }
    if ((s->ss_flags & SS_LAST) && n->sn_opr != OPR_SWITCH && n->sn_opr != 198) o.flags |= OF_LAST;
    return o;
  }
  switch (r) {
    case RD_MEM:
      return gu_memory_operand(w);
    case RD_DS:
    case RD_SS: {
      out_opnd o = gu_stack_operand(w);
      if (n->sn_opr == tREF && i == n->sn_op1 && n->sn_op2) o.value += gc_const_op2(n);
      return o;
    }
    case RD_PD:
    case RD_PD2: {
      out_opnd o = blank(OK_STACK);
      o.value = gu_param_offset(i, n);
      return o;
    }
    case RD_IMM_A: {
      const TNODE* t = cg_tree(n, i);
      if (t && (t->t_op == tREF || t->t_op == tLREF) && t->t_left && t->t_left->t_op == tICON) {
        out_opnd o = blank(OK_NUMBER);
        o.value = static_cast<int32_t>(static_cast<uint32_t>(t->t_left->t_value.ival) +
                                       static_cast<uint32_t>(w ? w->wr_offset : 0));
        o.mem = t->t_left->t_type.td_mem;
        return o;
      }
      return gu_leaf_operand(i, n);
    }
    case RD_IMM_V:
    case RD_IMM_S:
      return input ? gu_leaf_operand(i, n) : gu_const_operand(0, 0);
    default:
      check(false, "static stack", 320);
      return gu_reg_operand(0);
  }
}

out_opnd gu_node_operand(unsigned i, const snode* n) {
  if (i == 0) {
    if (sn_is_jump(n) || sn_is_label(n)) return gu_label_operand(n->sn_label);
    return gu_leaf_operand(n->sn_res, n);
  }
  return gu_slot_operand(i, n, !writes(n, i));
}

namespace {
bool pd_slot(const sn_slot* s) {
  return s && (s->ss_reg_in == RD_PD || s->ss_reg_out == RD_PD || s->ss_reg_in == RD_PD2 || s->ss_reg_out == RD_PD2);
}
int32_t param_bytes(const sn_slot* s) { return gu_param_bytes(s->ss_wreg ? s->ss_wreg->wr_bits : 32); }
}  // namespace

int32_t gu_param_bytes(int32_t bits) {
  int32_t bytes = (bits + 7) / 8;
  int32_t a = tif_stack_align > 0 ? tif_stack_align : 4;
  return (bytes + a - 1) / a * a;
}

int32_t gu_param_offset(unsigned i, const snode* n) {
  // The call that takes the value: the next one with an argument of the same
  // work register (a move is written from a template node whose slot
  // numbers are not the call's).
  const sn_slot* mine = sn_rec(n, i);
  // An argument stored where it was computed knows its place.
  if (mine && mine->ss_wreg && mine->ss_wreg->wr_argoff) return mine->ss_wreg->wr_argoff - 1;
  // The value may reach the call as a copy: where the move into the
  // argument's place went through a temporary (rg_move_via_temp), the call
  // reads the copy, and the value's own stores into that place are stores
  // of the argument.
  const snode* call = nullptr;
  unsigned number = 0;
  const workreg* value = mine ? mine->ss_wreg.get() : nullptr;
  const workreg* copy = nullptr;
  for (const snode* x = n; x && value && !number; x = x->sn_succ) {
    if ((x->sn_flags & SN_TEMP_COPY) && x->sn_op1 && x->sn_res && x != n) {
      const sn_slot* from = sn_rec(x, x->sn_op1);
      const sn_slot* to = sn_rec(x, x->sn_res);
      if (from && to && (from->ss_wreg == value || (copy && from->ss_wreg == copy))) copy = to->ss_wreg;
    }
    if (x->sn_opr != tCALL && x->sn_opr != tICALL) continue;
    for (unsigned k = sn_next(x, 0); k < x->sn_max; k = sn_next(x, k)) {
      const sn_slot* s = sn_rec(x, k);
      if (s && s->ss_wreg && (s->ss_wreg == value || s->ss_wreg == copy) && s->ss_aux) {
        call = x;
        number = s->ss_aux;
        break;
      }
    }
  }
  check(number != 0, "parameter not found", 420);
  if (!number) return 0;
  int32_t off = 0;
  for (unsigned k = sn_next(call, 0); k < call->sn_max; k = sn_next(call, k)) {
    const sn_slot* s = sn_rec(call, k);
    if (pd_slot(s) && s->ss_aux && s->ss_aux < number) off += param_bytes(s);
  }
  return off;
}

int32_t gu_stack_args_size(const snode* call) {
  int32_t total = 0;
  for (unsigned k = sn_next(call, 0); k < call->sn_max; k = sn_next(call, k))
    if (pd_slot(sn_rec(call, k))) total += param_bytes(sn_rec(call, k));
  return total;
}
