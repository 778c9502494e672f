// Intrinsic functions: the table of prototypes with the operation each call
// becomes and the instruction it writes, the emitter of those operations,
// the declarations fed to the compiler's input and the -builtin listing.
#include <cstdio>
#include <cstring>
#include <string>

#include "cg.h"
#include "drv.h"
#include "er.h"
#include "frame.h"
#include "mc.h"
#include "syment.h"
#include "t_out.h"
#include "t_regdef.h"

// Turns a call to an intrinsic into instructions and supplies the text that declares those
// intrinsics to the compiler. One table drives everything: bi_prototypes pushes its rows as
// declarations and stores each row's operation number in the symbol, while bi_list prints the rows
// for the user. During code generation bi_emit gets the called name from the node's call tree,
// finds the row with bi_find and switches on the row's mnemonic, not on its operation. Operations
// 141, 144 and 148 pick between variants that share a mnemonic. The format string is usually
// passed on as it stands, but some cases read its first character as a number.
struct bi_row {
  const char* result;
  const char* name;
  const char* params;
  int operation;
  int mnemonic;
  const char* format;
};

namespace {

// The last row must have a null name, since bi_find, bi_prototypes and bi_list stop only there.
const bi_row bi_table[] = {
#include "cg_bi_table.inc"
};

// The small _inline functions built on the intrinsics, in table order.
const char* const inline_sources[] = {
    "_inline char _getbyte1(_packb* _p) { return ((char*)_p)[0]; }\n",
    "_inline char _getbyte2(_packb* _p) { return ((char*)_p)[1]; }\n",
    "_inline char _getbyte3(_packb* _p) { return ((char*)_p)[2]; }\n",
    "_inline char _getbyte4(_packb* _p) { return ((char*)_p)[3]; }\n",
    "_inline short _gethw1(_packhw* _p) { return ((short*)_p)[0]; }\n",
    "_inline short _gethw2(_packhw* _p) { return ((short*)_p)[1]; }\n",
    "_inline void _setbyte1(_packb* _p, char _c) { ((char*)_p)[0] = _c; }\n",
    "_inline void _setbyte2(_packb* _p, char _c) { ((char*)_p)[1] = _c; }\n",
    "_inline void _setbyte3(_packb* _p, char _c) { ((char*)_p)[2] = _c; }\n",
    "_inline void _setbyte4(_packb* _p, char _c) { ((char*)_p)[3] = _c; }\n",
    "_inline void _sethw1(_packhw* _p, short _s) { ((short*)_p)[0] = _s; }\n",
    "_inline void _sethw2(_packhw* _p, short _s) { ((short*)_p)[1] = _s; }\n",
    "_inline _packb _initpackb(int _a, int _b, int _c, int _d)\n"
    "{ return __initpackb_hh(__initpackb_bb(_a, _b), __initpackb_bb(_c, _d)); }\n",
    "_inline _sfract _shasfracts(_sfract _f, int _c) { return _f << _c; }\n",
    "_inline _fract _shafracts(_fract _f, int _c) { return _f << _c; }\n",
    "_inline _accum _shaaccum(_accum _f, int _c) { return _f << _c; }\n",
    "_inline _fract _getfract(_accum _a) { return (_fract)_a; }\n",
    "_inline int _insert(int old, int new, int pos, int width)\n"
    "{ return __insert(old, new, (pos << 16) | width); }\n",
    "_inline int _ins(int old, int oldbit, int new, int newbit)\n"
    "{ return __ins(old, new, (oldbit << 16) | newbit); }\n",
    "_inline int _insn(int old, int oldbit, int new, int newbit)\n"
    "{ return __insn(old, new, (oldbit << 16) | newbit); }\n",
};

// The result's tree is preferred; the node's source tree serves when the result has none or it is
// not a call. Null means that neither is a call.
const TNODE* call_tree(const snode* n) {
  const TNODE* t = cg_tree(n, n->sn_res);
  if (t && (t->t_op == tCALL || t->t_op == tICALL)) return t;
  t = static_cast<const TNODE*>(n->sn_src);
  return t && (t->t_op == tCALL || t->t_op == tICALL) ? t : nullptr;
}

const char* called_name(const snode* n) {
  const SYMENT* s = bi_called_symbol(n);
  return s ? s->se_name : nullptr;
}

// Slot number 0 means the operand is absent, which counts as not immediate.
bool immediate(const snode* n, unsigned i) { return i && cg_reg(n, i) == RD_IMM_V; }

}  // namespace

// Looks through one address-of node above the function name. A call through a computed address has
// no symbol and gives null.
const SYMENT* bi_called_symbol(const snode* n) {
  const TNODE* t = call_tree(n);
  const TNODE* f = t ? t->t_left : nullptr;
  if (f && f->t_op == tADDR) f = f->t_left;
  return f && (f->t_op == tNAME || f->t_op == tVARDEST) ? f->t_value.sym : nullptr;
}

// Compares names one by one, so the first of two equal names wins. A call without a name skips the
// loop and ends in the same internal error as an unknown name; callers must then expect null.
const bi_row* bi_find(const snode* n) {
  const char* name = called_name(n);
  for (const bi_row* r = bi_table; name && r->name; ++r)
    if (std::strcmp(r->name, name) == 0) return r;
  er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_TARGET, "builtin not found", 120, "t_gbuiltin");
  return nullptr;
}

void bi_emit(snode* n) {
  const bi_row* row = bi_find(n);
  if (!row) return;
  // A leading digit 1 to 4 is a lane counted from the low end; other formats count as lane 1. Lane
  // 3 of a byte type gives position 8 * (3 - 1) = 16 and width 8.
  int lane = row->format[0] >= '1' && row->format[0] <= '4' ? row->format[0] - '0' : 1;
  switch (row->mnemonic) {
    case I_extr:
      if (row->operation == 141) {
        int w = cg_bits(n, n->sn_res) == 16 ? 16 : 8;
        gc_instr(n, I_extr, "r1CC", w * (lane - 1), w);
      } else {
        gc_instr(n, I_extr, "r123");
      }
      return;
    case I_extr_u: gc_instr(n, I_extr_u, "r123"); return;
    case I_ins_t:
    case I_insn_t: {
      // Operand 3 holds two bit numbers, as _ins and _insn pack them: the upper half belongs to
      // operand 1, the lower half to operand 2. Bits 5 and 3 arrive as 0x50003.
      uint32_t c = static_cast<uint32_t>(gc_const_op3(n));
      gc_instr(n, row->mnemonic, "r1:2:", static_cast<int32_t>(c >> 16), static_cast<int32_t>(c & 0xffff));
      return;
    }
    case I_insert:
      if (row->operation == 148) {
        // _insert packs position and width the same way: position 8 and width 4 arrive as 0x80004.
        uint32_t c = static_cast<uint32_t>(gc_const_op3(n));
        gc_instr(n, I_insert, "r12CC", static_cast<int32_t>(c >> 16), static_cast<int32_t>(c & 31));
      } else {
        int w = cg_bits(n, n->sn_op2) == 16 ? 16 : 8;
        if (immediate(n, n->sn_op2)) {
          // The constant is cut to the lane's width, so -1 becomes 0xff for a byte and 0xffff for
          // a halfword.
          int32_t v = static_cast<int32_t>(static_cast<uint32_t>(gc_const_op2(n)) & ((1u << w) - 1));
          gc_instr(n, I_insert, "r1XCC", v, w * (lane - 1), w);
        } else {
          gc_instr(n, I_insert, "r12CC", w * (lane - 1), w);
        }
      }
      return;
    case I_mov: {
      int pr = cg_reg(n, n->sn_res);
      // The low register of the result pair takes operand 1; the high one takes operand 2 in its
      // upper half and operand 3 in its lower half. Constants 1 and 0x20 give 0x10020.
      if (cg_reg(n, n->sn_op1) != cg_low(pr)) gc_instr(n, I_mov_aa, "rl1");
      if (immediate(n, n->sn_op2) && immediate(n, n->sn_op3)) {
        uint32_t v = (static_cast<uint32_t>(gc_const_op2(n)) << 16) + static_cast<uint32_t>(gc_const_op3(n));
        gc_load_const(nullptr, static_cast<unsigned>(cg_high(pr)), static_cast<int32_t>(v));
      } else {
        // The halves are joined in operand 3's own register, so its old value is lost.
        gc_instr(n, I_insert, "332CC", 16, 16);
        gc_instr(n, I_mov_a, "rh3");
      }
      return;
    }
    case I_mov_u: {
      // Here the digit selects the element width, not a lane. Operand 1 is the lowest element:
      // byte constants 0x12 and 0x34 give 0x3412.
      int k = row->format[0] == '1' ? 8 : 16;
      bool i1 = immediate(n, n->sn_op1), i2 = immediate(n, n->sn_op2);
      uint32_t c1 = static_cast<uint32_t>(gc_const_op1(n)), c2 = static_cast<uint32_t>(gc_const_op2(n));
      if (i1 && i2) {
        if (k == 8) gc_instr(n, I_mov_u, "rX", static_cast<int32_t>(((c2 << 8) | (c1 & 0xff)) & 0xffff));
        else gc_load_const(n, n->sn_res, static_cast<int32_t>((c2 << 16) | (c1 & 0xffff)));
      } else if (!i1) {
        gc_instr(n, I_insert, "r12CC", k, k);
      } else {
        gc_instr(n, I_insert, "r21CC", 0, k);
      }
      return;
    }
    case I_mov16:
      if (cg_reg(n, n->sn_res) != cg_reg(n, n->sn_op1)) gc_instr(n, I_mov16, "r1");
      return;
    case I_mul:
      if (row->operation == 144) {
        // The full 64-bit product goes to a scratch pair, and dextr takes 32 bits of it, operand 3
        // places below the top. A count of 16 yields bits 47 to 16.
        int x = gn_scratch_reg(n, 'B');
        gc_instr(n, I_mul, "R12;r", x);
        gc_instr(n, I_dextr, "rRR3", cg_high(x), cg_low(x));
      } else {
        int e = cg_reg(n, n->sn_res);
        int lo = cg_low(e) ? cg_low(e) : e, hi = cg_high(e) ? cg_high(e) : e;
        gc_instr(n, I_mul, "R12", e);
        // Doubles the product and keeps its upper word. The saturating shift comes first: it turns
        // 0x40000000, from 0x80000000 squared, into 0x7fffffff and otherwise clears bit 0. That
        // lets or.t and the final or bring in bit 31 of the low word as the new bit 0.
        gc_instr(n, I_shas, "RRC", hi, hi, 1);
        gc_instr(n, I_or_t, "RR:R:", lo, lo, 31, hi, 0);
        gc_instr(n, I_or, "RRR", lo, lo, hi);
      }
      return;
    case I_LABEL: {
      int32_t c = static_cast<int32_t>(static_cast<uint32_t>(final_frame_size) -
                                       (static_cast<uint32_t>(frame_alloc_temp(0)) + 1u));
      // lea takes a signed 16-bit offset, so an offset outside 0 to 0x7fff is loaded into the
      // result register first and the stack pointer added.
      if (c >= 0 && c < 0x8000) {
        gc_instr(n, I_lea, "rR*C", RD_SP, c);
      } else {
        gc_load_const(n, n->sn_res, c);
        gc_instr(n, I_add_a, "rRr", RD_SP);
      }
      return;
    }
    case I_NONE: return;
    default: gc_instr(n, row->mnemonic, row->format); return;
  }
}

// The error does not end the work: the instructions are still written through bi_emit, which looks
// the row up again.
void bi_emit_const_args(snode* n) {
  const bi_row* row = bi_find(n);
  er_report(ER_ERROR | MSG_BUILTIN_FUNCTION_REQUIRES_CONSTANT, row ? row->name : "");
  bi_emit(n);
}

// Without the A_K flag only names starting with two underscores are declared, and the inline
// functions are left out. With it, the inline sources are pushed last to first and before the
// prototypes, so a last-in, first-out input reads the prototypes first and then the functions in
// table order.
void bi_prototypes() {
  bool all = (drv_a_word & A_K) != 0;
  if (all)
    for (size_t i = sizeof inline_sources / sizeof inline_sources[0]; i-- > 0;) mc_push_copy(inline_sources[i]);
  for (const bi_row* r = bi_table; r->name; ++r) {
    if (!all && std::strncmp(r->name, "__", 2) != 0) continue;
    std::string text = std::string("builtin ") + r->result + "\t" + r->name + " ( " + r->params + " );\n";
    mc_push_copy(text.c_str());
    sy_lookup(r->name)->se_value = r->operation;
  }
}

// Names with two underscores are not listed. The inline functions have no row, so their line is
// cut out of the source text.
void bi_list(FILE* out) {
  for (const bi_row* r = bi_table; r->name; ++r)
    if (std::strncmp(r->name, "__", 2) != 0) std::fprintf(out, "%-16s %-13s ( %s );\n", r->result, r->name, r->params);
  for (const char* src : inline_sources) {
    std::string s(src, std::min<size_t>(std::strlen(src), 200));
    if (s.compare(0, 8, "_inline ") != 0) continue;
    size_t open = s.find('('), close = s.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    // The result type ends at the first blank after "_inline ", so it must be a single word;
    // "unsigned int" would put "int" into the name.
    size_t blank = s.find(' ', 8);
    if (blank == std::string::npos || blank > open) continue;
    std::string type = s.substr(8, blank - 8), name = s.substr(blank + 1, open - blank - 1);
    std::fprintf(out, "%-16s %-13s ", type.c_str(), name.c_str());
    std::string params = s.substr(open + 1, close - open - 1);
    size_t start = 0;
    bool first = true;
    while (start <= params.size()) {
      size_t comma = params.find(',', start);
      std::string p = params.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      size_t b = p.find_first_not_of(' ');
      p = b == std::string::npos ? "" : p.substr(b);
      // Dropping the last word removes the parameter's name: "_packb* _p" is listed as "_packb*".
      // A parameter without a blank is kept whole.
      size_t last = p.rfind(' ');
      std::string t = last == std::string::npos ? p : p.substr(0, last);
      std::fprintf(out, "%s%s", first ? "( " : ",", t.c_str());
      first = false;
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    std::fprintf(out, " );\n");
  }
}
