// Target type model and layout: sizes, classes, alignment, bit-field units,
// the valid keyword combinations and the arithmetic of fixed-point and
// packed types.
#include <algorithm>

#include "declsup.h"
#include "expr.h"
#include "fe_services.h"
#include "fold.h"
#include "t_types.h"
#include "tree.h"

int32_t tgt_align_pragma;
int tgt_single_fp;
int tgt_cor16;
int tgt_ext_keywords;
int tgt_start_of_file;
// Written by tsect_select_set and copied into each symbol that gets its alignment here.
uint32_t tgt_current_section;
uint32_t tgt_noclear;

namespace {
// The _sat bit (0x100) is outside the mask, so a saturating type has the size and class of the
// plain one.
constexpr uint32_t kFactMask = 0x961f;  // basic, short, long, unsigned, bit-field
}

// The size is in bytes. 0 means that this table does not settle it, which covers float, double,
// enum, structs and bit-field types, so a caller must not take 0 for an empty type.
uint32_t tgt_type_size(uint32_t tw) {
  switch (tw & kFactMask) {
    case BT_CHAR: case BT_BIT: case BT_CHAR | TW_UNSIGNED:
      return 1;
    case BT_INT: case BT_FRACT: case BT_PACKHW: case BT_PACKB: case BT_INT | TW_LONG:
    case BT_INT | TW_UNSIGNED: case BT_PACKHW | TW_UNSIGNED: case BT_PACKB | TW_UNSIGNED:
    case BT_INT | TW_LONG | TW_UNSIGNED:
      return 4;
    case BT_INT | TW_SHORT: case BT_FRACT | TW_SHORT: case BT_INT | TW_SHORT | TW_UNSIGNED:
      return 2;
    case BT_FRACT | TW_LONG:
      return 8;
    default:
      return 0;
  }
}

// Sign and bit-field marks are removed first, so one row serves all forms of a type. Unlike
// tgt_type_size it covers the floating types and enum, and _bit counts as 1 bit here but as 1 byte
// there.
uint32_t tgt_type_bits(uint32_t tw) {
  uint32_t w = tw & kFactMask & ~(TW_UNSIGNED | TW_BITFIELD);
  switch (w) {
    case BT_CHAR: return 8;
    case BT_INT | TW_SHORT: case BT_FRACT | TW_SHORT: return 16;
    case BT_INT: case BT_INT | TW_LONG: case BT_FLOAT: case BT_ENUM: case BT_FRACT:
    case BT_PACKHW: case BT_PACKB:
      return 32;
    case BT_DOUBLE: case BT_DOUBLE | TW_LONG: case BT_FRACT | TW_LONG: return 64;
    case BT_BIT: return 1;
    default: return 0;
  }
}

uint32_t tgt_type_class(uint32_t tw) {
  uint32_t w = tw & kFactMask;
  // A word without a basic type counts as int, and this test comes before the sign is looked at,
  // so the result is TC_INT even with the unsigned bit set.
  if ((w & TW_BASIC) == 0) return TC_INT;
  switch (w) {
    case BT_VOID: case BT_CHAR: case BT_INT: case BT_ENUM: case BT_TYPEDEF: case BT_PACKHW:
    case BT_PACKB: case BT_INT | TW_SHORT: case BT_INT | TW_LONG: case BT_TYPEDEF | TW_UNSIGNED:
    case BT_CHAR | TW_BITFIELD: case BT_INT | TW_BITFIELD: case BT_INT | TW_SHORT | TW_BITFIELD:
      return TC_INT;
    // Fixed-point types share the class of the floating types, while packed types are classed with
    // the integers by their sign.
    case BT_FLOAT: case BT_DOUBLE: case BT_FRACT: case BT_FRACT | TW_SHORT:
    case BT_DOUBLE | TW_LONG: case BT_FRACT | TW_LONG:
      return TC_FLOAT;
    case BT_STRUCT: case BT_UNION:
      return TC_AGGR;
    case BT_BIT: case BT_CHAR | TW_UNSIGNED: case BT_INT | TW_UNSIGNED:
    case BT_INT | TW_SHORT | TW_UNSIGNED: case BT_INT | TW_LONG | TW_UNSIGNED:
    case BT_PACKHW | TW_UNSIGNED: case BT_PACKB | TW_UNSIGNED:
    case BT_CHAR | TW_BITFIELD | TW_UNSIGNED: case BT_INT | TW_BITFIELD | TW_UNSIGNED:
    case BT_INT | TW_SHORT | TW_BITFIELD | TW_UNSIGNED:
      return TC_UINT;
    default:
      er_report(MSG_TYPE_CLASSIFICATION_FAILED | ER_INTERNAL);
      return 0;
  }
}

uint32_t tgt_pointer_size(uint32_t mw) {
  // Bit space has no pointer size, so 0 is returned before the _circ test; a _circ pointer takes
  // twice the room of a plain one.
  if ((mw & MW_SPACE) == MS_BIT) return 0;
  return (mw & MW_CIRC) ? 8 : 4;
}
uint32_t tgt_pointer_bits(uint32_t mw) { return (mw & MW_CIRC) ? 64 : 32; }
uint32_t tgt_pointer_type_code(uint32_t) { return TC_UINT; }

TDESC* tgt_int_type(TDESC* t) {
  t->td_type = BT_INT;
  t->td_mem = 0;
  ty_set_class(t, 0, 0);
  return t;
}

uint32_t tgt_register_bits(const TNODE*) { return 32; }
uint32_t tgt_word_bits(uint32_t) { return 32; }

void tgt_symbol_alignment(SYMENT* sym) {
  // An alignment that is already set is kept, and then the section and the noclear mark are not
  // recorded here either. This also makes repeated calls harmless.
  if (sym->se_align) return;
  int32_t p = tgt_align_pragma;
  uint32_t dw = sym->se_type.td_decl;
  int32_t a;
  // Only the outermost level is tested: a circular array needs 8 bytes, or 16 with tgt_cor16,
  // whatever its elements are.
  if ((dw & 3) == DL_ARRAY && (sym->se_type.td_mem & MW_CIRC)) {
    a = tgt_cor16 ? 16 : 8;
  } else {
    while ((dw & 3) == DL_ARRAY) dw >>= 2;
    // Each declarator level takes two bits with the outermost lowest, and the loop has shifted the
    // array levels out, so an array of pointers is aligned like one pointer.
    if ((dw & 3) == DL_PTR) {
      a = p ? static_cast<int32_t>(tgt_pointer_size(sym->se_type.td_mem)) : 4;
    } else {
      // The mask drops the unsigned and bit-field bits, so unsigned short takes the row of short.
      switch (sym->se_type.td_type & 0x61f) {
        case BT_CHAR:
          a = sym->se_kind == SK_STRING ? (p ? p : 2) : 1;
          break;
        case BT_BIT: a = 1; break;
        case BT_INT | TW_SHORT: a = 2; break;
        case BT_DOUBLE: case BT_DOUBLE | TW_LONG: case BT_FRACT | TW_LONG:
          a = p ? 8 : 4;
          break;
        case BT_STRUCT: case BT_UNION:
          if (sym->se_tag) {
            // A tag that has no alignment yet is closed first, so that a valid value can be read
            // from it. Through its members tgt_member_alignment calls back into this function.
            if (!sym->se_tag->se_align) tgt_member_alignment(sym->se_tag, nullptr);
            a = sym->se_tag->se_align;
          } else {
            a = 1;
          }
          break;
        default: a = p ? p : 2; break;
      }
    }
  }
  sym->se_align = static_cast<int16_t>(a);
  sym->se_section = tgt_current_section;
  sym->se_noclear = tgt_noclear;
}

namespace {
// Sizes are in bits and saturate at the largest 32-bit value.
int32_t round_up(int32_t bits, int32_t align_bytes) {
  if (align_bytes <= 0) return bits;
  // The sum is done in 64 bits so that it cannot overflow before the cut. With 40 bits and 4 bytes
  // the unit is 32 and the result 64.
  int64_t unit = 8 * int64_t{align_bytes};
  int64_t r = (int64_t{bits} + unit - 1) / unit * unit;
  return r > INT32_MAX ? INT32_MAX : static_cast<int32_t>(r);
}
}  // namespace

// tag->se_value is the running size in bits. With a member, the function raises the tag's
// alignment and returns the member's start; adding the member's own size is left to the caller.
// After one char (8 bits) a short starts at 16. With a null member it closes the tag and pads its
// end.
int32_t tgt_member_alignment(SYMENT* tag, SYMENT* member) {
  if (member) {
    tgt_symbol_alignment(member);
    int32_t a = member->se_align;
    if (a > tag->se_align) tag->se_align = static_cast<int16_t>(a);
    tag->se_value = round_up(tag->se_value, a);
    return tag->se_value;
  }
  // A tag of 16 bits or more is aligned to at least 2, and one whose size is a multiple of 64 bits
  // to at least 4; a size of 0 passes that test too. Both look at the size before padding, so 24
  // bits get alignment 2 and are then padded to 32.
  if (tag->se_value > 15 && tag->se_align < 2) tag->se_align = 2;
  if (tag->se_value % 64 == 0 && tag->se_align < 4) tag->se_align = 4;
  tag->se_value = round_up(tag->se_value, tag->se_align);
  return tag->se_value;
}

// Moves the offset to where the field can start and rewrites the type word to the smallest unit
// that holds it. Returns 1 for a type that cannot be a bit-field. A width above 32 returns 0
// instead, with the type set to BT_VOID and the offset unchanged, so the caller has to check both.
int tgt_bitfield_layout(SYMENT* tag, uint32_t* tw, uint32_t width, int32_t* offset) {
  uint32_t basic = tw_basic(*tw);
  uint32_t mods = *tw & (TW_SHORT | TW_LONG);
  if (basic == BT_ENUM) {
    er_report(MSG_ENUM_BITFIELD_TYPE_TREATED | ER_WARNING);
    *tw = (*tw & ~TW_BASIC) | BT_INT;
    basic = BT_INT;
  }
  if ((basic != BT_CHAR && basic != BT_INT) || mods) return 1;
  if (width > 32) {
    *tw = BT_VOID;
    return 0;
  }
  // Kept in 64 bits because rounding up near the largest offset would overflow 32.
  int64_t d = *offset;
  if (width == 0) {
    // A field of width 0 closes the current byte: offset 13 becomes 16, and 16 stays.
    d = (d + 7) / 8 * 8;
  } else if (static_cast<int64_t>(width) + d % 16 > 32) {
    // A field must fit in the 32 bits that begin at its 16-bit boundary. At offset 20, 4 bits are
    // used, so width 28 stays there and width 30 moves to 32.
    d = (d + 15) / 16 * 16;
  }
  // The cut value is a multiple of 16, so the offset stays on a unit boundary.
  if (d > INT32_MAX) d = INT32_MAX - INT32_MAX % 16;
  *offset = static_cast<int32_t>(d);
  uint32_t uns = *tw & TW_UNSIGNED;
  uint32_t keep = *tw & (TW_CVR | TW_SIGNED);
  // At offset 20 a 3-bit field ends within its byte and becomes char, a 6-bit field crosses the
  // byte but not the 16-bit unit and becomes short, and a 28-bit field becomes int.
  int64_t w = width;
  if (w + d % 8 <= 8)
    *tw = BT_CHAR | uns | keep;
  else if (w + d % 16 <= 16)
    *tw = BT_INT | TW_SHORT | uns | keep;
  else
    *tw = BT_INT | uns | keep;
  // An int unit also needs only 2 bytes, since the rule above measures fields from 16-bit
  // boundaries. The tag's alignment is raised here and never lowered.
  int16_t need = tw_basic(*tw) == BT_CHAR ? 1 : 2;
  if (tag && tag->se_align < need) tag->se_align = need;
  return 0;
}

int tgt_valid_type_combo(uint32_t tw) {
  static const uint32_t kCombos[] = {
      BT_TYPEDEF, TW_SAT, TW_SAT | BT_TYPEDEF, TW_SAT | TW_UNSIGNED,
      BT_FRACT, BT_FRACT | TW_LONG, BT_FRACT | TW_SHORT, TW_SAT | BT_FRACT,
      TW_SAT | BT_FRACT | TW_LONG, TW_SAT | BT_FRACT | TW_SHORT,
      TW_SIGNED | BT_PACKHW, BT_PACKHW, TW_UNSIGNED | BT_PACKHW, TW_SAT | BT_PACKHW,
      TW_SAT | TW_UNSIGNED | BT_PACKHW,
      TW_SIGNED | BT_PACKB, BT_PACKB, TW_UNSIGNED | BT_PACKB, TW_SAT | BT_PACKB,
      TW_SAT | TW_UNSIGNED | BT_PACKB,
      TW_SAT | BT_CHAR, TW_SAT | TW_SHORT, TW_SAT | TW_SHORT | BT_INT, TW_SAT | BT_INT,
      TW_SAT | TW_LONG, TW_SAT | TW_LONG | BT_INT,
      TW_SAT | TW_UNSIGNED | BT_CHAR, TW_SAT | TW_UNSIGNED | TW_SHORT,
      TW_SAT | TW_UNSIGNED | TW_SHORT | BT_INT, TW_SAT | TW_UNSIGNED | BT_INT,
      TW_SAT | TW_UNSIGNED | TW_LONG, TW_SAT | TW_UNSIGNED | TW_LONG | BT_INT,
  };
  // Apart from const, volatile and restrict the word must match a row exactly: _sat _fract is
  // listed, unsigned _fract is not.
  uint32_t w = tw & ~TW_CVR;
  return std::find(std::begin(kCombos), std::end(kCombos), w) != std::end(kCombos);
}

// The memory qualifiers are moved to a and cleared in b even when the types do not go together, so
// a second merge cannot count them twice. A result of 0 means an invalid combination.
uint32_t tgt_merge_declspec(TDESC* a, TDESC* b) {
  a->td_mem = tgt_merge_memory(a->td_mem, b->td_mem);
  b->td_mem = 0;
  uint32_t w = a->td_type | b->td_type;
  return tgt_valid_type_combo(w) ? w : 0;
}

namespace {
bool is_fixed(uint32_t w) { return tw_basic(w) == BT_FRACT; }
bool is_packed(uint32_t w) { return tw_basic(w) == BT_PACKHW || tw_basic(w) == BT_PACKB; }
bool is_shift(int op) { return op == tSHL || op == tSHR || op == tASG_SHL || op == tASG_SHR; }
// A compound assignment has the code of its plain operator plus EX_COMPOUND, so one set of tests
// serves both.
int plain_op(int op) { return op >= EX_COMPOUND ? op - EX_COMPOUND : op; }
// Relies on the comparison operators being numbered in one run from tLT to tNE.
bool is_compare(int op) { return op >= tLT && op <= tNE; }
}  // namespace

uint32_t tgt_arith_result_type(TNODE* n) {
  TNODE* ln = n->t_left;
  // A unary operator is treated as if its operand stood on both sides, so the rules below need no
  // special case.
  TNODE* rn = n->t_right ? n->t_right : n->t_left;
  int op = plain_op(n->t_op);
  uint32_t l = ln->t_type.td_type, r = rn->t_type.td_type;
  uint32_t sat = (l | r) & TW_SAT;
  // Drops everything that does not affect the result type and widens short to int. Char is left
  // alone until the fixed-point rules are done, where int_or_char still accepts it.
  auto reduce = [](uint32_t w) {
    w &= ~(TW_SAT | TW_SIGNED | TW_VOLATILE | TW_CONST | TW_BITFIELD | TW_RESTRICT);
    if ((w & ~TW_UNSIGNED) == (BT_INT | TW_SHORT)) w = BT_INT;
    return w;
  };
  l = reduce(l);
  r = reduce(r);
  // A floating constant takes the fixed-point type of the other side, so a _fract times 0.5 stays
  // _fract instead of becoming double.
  if (is_fixed(l) && rn->t_op == tFCON) r = l;
  if (is_fixed(r) && ln->t_op == tFCON) l = r;
  if (is_shift(op)) {
    if (is_packed(l) && is_packed(r)) {
      er_report(MSG_NO_CONVERSIONS_ALLOWED_PACKED | ER_ERROR);
      r = BT_INT;
    }
    // A shift count must be int or char of either sign; short has already become int. After the
    // error the count is replaced by the constant 1, so that the tree stays valid for later steps.
    if (r != BT_INT && (r & ~TW_UNSIGNED) != BT_INT && tw_basic(r) != BT_CHAR) {
      er_report(MSG_BAD_OPERAND_TYPE | ER_ERROR, ex_op_name(n->t_op));
      ex_free(n->t_right);
      n->t_right = ex_new_const(1, 0, BT_INT);
      r = BT_INT;
    }
  } else if (tw_basic(l) != tw_basic(r)) {
    // When the basic types differ, a packed operand decides for both sides, and _packhw comes
    // before _packb. Two operands of the same packed type keep their signs for the ranking below.
    if (tw_basic(l) == BT_PACKHW || tw_basic(r) == BT_PACKHW)
      l = r = BT_PACKHW;
    else if (tw_basic(l) == BT_PACKB || tw_basic(r) == BT_PACKB)
      l = r = BT_PACKB;
  }
  if (is_packed(l) && op == tDIV) er_report(MSG_PACKB_PACKHW_DIVISION_NOT | ER_ERROR);
  auto int_or_char = [](uint32_t w) { return tw_basic(w) == BT_INT || tw_basic(w) == BT_CHAR; };
  // Long fixed-point operands are kept out of the mixed rules and go to the ranking.
  bool lf = is_fixed(l) && !(l & TW_LONG), rf = is_fixed(r) && !(r & TW_LONG);
  if ((lf && int_or_char(r)) || (rf && int_or_char(l))) {
    uint32_t fx = lf ? l : r;
    uint32_t res;
    // With an int on the other side, a product or comparison keeps the fixed-point type. A
    // fixed-point value divided by an int gives _fract, and an int divided by a fixed-point value
    // gives int.
    if (op == tMUL || is_compare(op)) {
      res = fx;
    } else if (op == tDIV) {
      res = lf ? BT_FRACT : BT_INT;
    } else if (op == tPLUS || op == tMINUS) {
      er_report(MSG_CONVERSION_BETWEEN_FRACT_TYPES | ER_ERROR);
      res = BT_FRACT | TW_LONG;
    } else if (is_shift(op)) {
      if (lf) {
        res = l;
      } else {
        er_report(MSG_BAD_OPERAND_TYPE | ER_ERROR, ex_op_name(n->t_op));
        res = BT_FRACT | TW_LONG;
      }
    } else {
      res = BT_FRACT | TW_LONG;
    }
    return res | sat;
  }
  // The unsigned bit stays, so unsigned char becomes unsigned int.
  auto as_int = [](uint32_t w) {
    return tw_basic(w) == BT_CHAR ? (w & ~TW_BASIC & ~TW_SHORT) | BT_INT : w;
  };
  l = as_int(l);
  r = as_int(r);
  // The order is the rule: the first row equal to either operand is the result. An int with an
  // unsigned long gives unsigned long, and a _fract with a float gives float.
  static const uint32_t kRank[] = {
      BT_DOUBLE | TW_LONG, BT_DOUBLE, BT_FLOAT, BT_FRACT | TW_LONG, BT_PACKHW | TW_UNSIGNED,
      BT_PACKHW, BT_PACKB | TW_UNSIGNED, BT_PACKB, BT_INT | TW_LONG | TW_UNSIGNED,
      BT_INT | TW_LONG, BT_INT | TW_UNSIGNED, BT_INT, BT_BIT, BT_FRACT, BT_FRACT | TW_SHORT,
  };
  for (uint32_t k : kRank)
    if (k == l || k == r) return k | sat;
  return BT_INT;
}

uint32_t tgt_ext_type_class(uint32_t tw) {
  switch (tw_basic(tw)) {
    case BT_FRACT: return 6;
    case BT_PACKHW: case BT_PACKB: return 7;
    default: return 0;
  }
}

int tgt_fract_merge(TNODE* c, TNODE* p) {
  uint32_t cw = c->t_type.td_type, pw = p->t_type.td_type;
  // Basic codes below 16 are the ordinary C types; a pair of them without target qualifiers is
  // none of this function's business.
  if (tw_basic(cw) < 16 && tw_basic(pw) < 16 && !((cw | pw) & TW_TQUAL)) return 0;
  // Under a floating parent a fixed-point child is retyped to double in place, with its short and
  // long bits removed, and the checks below still run.
  if (is_fixed(cw) && (tw_basic(pw) == BT_FLOAT || tw_basic(pw) == BT_DOUBLE)) {
    c->t_type.td_type = (cw & ~(TW_BASIC | TW_SHORT | TW_LONG)) | BT_DOUBLE;
    ty_set_class(&c->t_type, 0, c->t_type.td_mem);
  }
  int op = plain_op(p->t_op);
  // An integer constant keeps its own type as a factor, divisor or shift count; this must be
  // tested before the packed case, which would retype it.
  if (c->t_op == tICON && (op == tMUL || op == tDIV || op == tSHL || op == tSHR)) return 1;
  if (is_packed(pw)) {
    c->t_type.td_type = pw;
    ty_set_class(&c->t_type, 0, c->t_type.td_mem);
    return 1;
  }
  return 0;
}

void tgt_type_name(std::string& text, uint32_t basic) {
  switch (basic) {
    case BT_FRACT: text += "_fract"; break;
    case BT_PACKHW: text += "_packhw"; break;
    case BT_PACKB: text += "_packb"; break;
    default: break;
  }
}

// One argument is tested for a type-word bit and a memory-word bit, so only qualifier bits may be
// passed: the _circ bit 0x10 is also the basic code of _fract.
void tgt_qualifier_name(std::string& text, uint32_t bits) {
  if (bits & TW_SAT) text += "_sat ";
  if (bits & MW_CIRC) text += "_circ ";
}

// Installed by tgt_init as the test for treating two values as one. Values that are not pointers
// must agree in everything but const.
int tgt_same_pointer_type(const TNODE* a, const TNODE* b) {
  bool ap = (a->t_type.td_decl & 3) == DL_PTR, bp = (b->t_type.td_decl & 3) == DL_PTR;
  if (!ap || !bp)
    return a->t_type.td_decl == 0 && b->t_type.td_decl == 0 &&
           (a->t_type.td_type & ~TW_CONST) == (b->t_type.td_type & ~TW_CONST);
  // Pointers of different widths (a _circ pointer and a plain one) never
  // hold the same value, whatever they point to.
  if (tgt_pointer_size(a->t_type.td_mem) != tgt_pointer_size(b->t_type.td_mem)) return 0;
  // A pointer whose target has no basic type matches any other pointer of the same width.
  if (tw_basic(a->t_type.td_type) == 0 || tw_basic(b->t_type.td_type) == 0) return 1;
  // The pointer level is taken off copies, so the nodes stay as they are. What is left is compared
  // by size only, so pointers to int and to unsigned int count as the same.
  TDESC ta = a->t_type, tb = b->t_type;
  ta.td_decl >>= 2;
  tb.td_decl >>= 2;
  return ac_type_size(ta.td_type, ta.td_mem, ta.td_cw) == ac_type_size(tb.td_type, tb.td_mem, tb.td_cw);
}

int tgt_same_constant(const TNODE* a, const TNODE* b) {
  // Only the kind of a and the declarators are tested; the values themselves are not compared
  // here.
  return a->t_op == tICON && a->t_type.td_decl == b->t_type.td_decl;
}

// Packed constants fold lane by lane.  The lanes of a signed saturating
// operation are sign-extended so that negative lanes clamp correctly
// (zero-extended lanes would saturate -1 + -1 to the positive limit).
TNODE* tgt_fold_packed(TNODE* op) {
  TNODE* l = op->t_left;
  TNODE* r = op->t_right;
  uint32_t lb = tw_basic(l->t_type.td_type);
  if (lb != BT_PACKHW && lb != BT_PACKB) return nullptr;
  if (l->t_op != tICON || (r && r->t_op != tICON)) return nullptr;
  int n = lb == BT_PACKHW ? 16 : 8;
  int lanes = 32 / n;
  uint32_t mask = (1u << n) - 1;
  bool sat = op->t_type.td_type & TW_SAT;
  bool uns = op->t_type.td_type & TW_UNSIGNED;
  bool sext = sat && !uns;
  uint32_t result = 0;
  for (int i = 0; i < lanes; ++i) {
    auto lane = [&](int32_t v) {
      // The shift is done on the unsigned value so that no sign bits move into the upper lanes.
      return cut_to_width(static_cast<int32_t>(static_cast<uint32_t>(v) >> (i * n)), n, sext);
    };
    // Each lane is folded as an ordinary int operation, which gives the exact sum or product
    // before it is cut. If one lane does not fold, the whole operation is given up; nothing has
    // been changed by then.
    TNODE* c = ex_new_node(op->t_op, ex_new_const(lane(l->t_value.ival), 0, BT_INT),
                           r ? ex_new_const(lane(r->t_value.ival), 0, BT_INT) : nullptr);
    c->t_type.td_type = BT_INT;
    ty_set_class(&c->t_type, 0, 0);
    c = ex_fold(c);
    if (c->t_op != tICON) {
      ex_free(c);
      return nullptr;
    }
    int64_t v = c->t_value.ival;
    ex_free(c);
    // With 8-bit lanes, 100 + 100 becomes 127 when signed, and 200 + 100 becomes 255 when
    // unsigned. Without saturation the mask below wraps the second sum to 44.
    if (sat) {
      int64_t lo = uns ? 0 : -(int64_t{1} << (n - 1));
      int64_t hi = uns ? (int64_t{1} << n) - 1 : (int64_t{1} << (n - 1)) - 1;
      v = std::clamp(v, lo, hi);
    }
    result |= (static_cast<uint32_t>(v) & mask) << (i * n);
  }
  TNODE* k = ex_new_const(static_cast<int32_t>(result), 0, lb);
  ex_free(op);
  return k;
}

int tgt_fold_assign_ok(const TNODE*) { return 1; }
// A symbol whose user is a parameter never shares storage.
int tgt_may_share_storage(const SYMENT*, const SYMENT* user) { return !(user->se_class & SC_PARAM); }
int tgt_unroll_factor(int32_t trips, int32_t) { return trips <= 3 ? 2 : 0; }
TNODE* tgt_split_conditional(TNODE* tree, int) {
  // The node returned is the conditional directly under a return and still belongs to the tree.
  // Inside an inline body nothing is split.
  if (ex_inline_body || !tree || tree->t_op != tRETURN) return nullptr;
  return tree->t_right && tree->t_right->t_op == tQUEST ? tree->t_right : nullptr;
}
