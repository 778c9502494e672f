// Expression building: every operator node is made by ex_build, which
// resolves identifiers, applies decay, promotions, the usual arithmetic
// conversions and pointer scaling, and checks operand classes, lvalues and
// pointer pairs.  A type error yields the integer constant 1.
#include "expr.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "decl.h"
#include "declsup.h"
#include "deep.h"
#include "fe_services.h"
#include "fnode.h"
#include "fold.h"
#include "safer.h"
#include "t_types.h"
#include "tree.h"

// Turns an operator and its operands into a typed tree node, or into a simpler one where operators
// cancel out. A build first rewrites compound assignments and postfix steps, then resolves names
// and marks targets, decays arrays and functions, and types the node by its operator. The order
// matters: constant variables are replaced after targets are marked, and operand classes are read
// after decay. Operands may be changed or freed on the way, so a caller keeps just the returned
// pointer. Character arithmetic is widened late, when its context needs more than a character.
int fe_lvalue_casts = 1;
int fe_synth_protos = 1;
int fe_proto_warnings = 1;

namespace {
// Above zero while this code takes an address without a written '&'; address() then skips its
// lvalue and register checks for ordinary operands. It is a count because such builds can nest.
int g_implicit_addr;

// The values are tested as bit sets: an integer (7) passes the tests for 1, 2 and 4, a float (6)
// fails the one for 1, and a pointer (4) passes the one for 4 alone. An aggregate (8) and void (0)
// fail all three.
enum : int { OC_VOID = 0, OC_PTR = 4, OC_FLOAT = 6, OC_INT = 7, OC_AGGR = 8 };

// The low two bits of td_decl are the outermost declarator level and the next pair is the level
// inside it. Shifting right by two thus steps to the pointed-to, element or result type; zero
// means no level is left.
bool is_ptr(const TNODE* n) { return n && (n->t_type.td_decl & 3) == DL_PTR; }
bool is_array(const TNODE* n) { return n && (n->t_type.td_decl & 3) == DL_ARRAY; }
bool is_func(const TNODE* n) { return n && (n->t_type.td_decl & 3) == DL_FUNC; }
bool izero(const TNODE* n) { return n && n->t_op == tICON && n->t_value.ival == 0; }
bool leaf_sym(const TNODE* n) {
  return n->t_op == tNAME || n->t_op == tVARDEST || n->t_op == tIDENT || n->t_op == tNAME2 ||
         n->t_op == tNAME2DEST;
}
void free_node(TNODE* n) { mm_free(mm_current_pool, sizeof(TNODE), n); }

void plain(TNODE* n, uint32_t tw) {
  n->t_type.td_type = tw;
  n->t_type.td_mem = 0;
  n->t_type.td_decl = 0;
}

void take_types(TNODE* n, const TNODE* from) {
  n->t_type = from->t_type;
  n->t_value = from->t_value;
}

bool void_value(const TNODE* n) { return n && !n->t_type.td_decl && tw_basic(n->t_type.td_type) == BT_VOID; }

// Uses the bad-operand message when msg is 0, and frees the node together with its operands. The
// constant lets the enclosing expression be built on; callers must not touch the node or its
// operands afterwards.
TNODE* error_const(TNODE* node, int op, int msg) {
  // A void operand here is the value of a void function put to use (a void
  // pointer is not: it has a declarator level).
  if (node->t_left && (void_value(node->t_left) || void_value(node->t_right))) {
    sc_violation(79);
    if (op == tRETURN) sc_violation(83);
  }
  er_report((msg ? msg : MSG_BAD_OPERAND_TYPE) | ER_ERROR, ex_op_name(op));
  ex_free(node);
  return ex_new_const(1, 0, BT_INT);
}

TNODE* addr_of(TNODE* x, bool raise) {
  if (raise) ++g_implicit_addr;
  TNODE* a = ex_build(tADDR, x, nullptr);
  if (raise) --g_implicit_addr;
  return a;
}

// An array loses its array level before the address is taken, so int a[10] goes from array to int
// to pointer to int; a function keeps its level and becomes a pointer to function. With
// raise_for_array false, an array must still pass the checks of a written '&'.
TNODE* decay(TNODE* x, bool raise_for_array) {
  if (is_array(x)) {
    x->t_type.td_decl >>= 2;
    // the array level is replaced by the address's pointer level
    x = addr_of(x, raise_for_array);
  } else if (is_func(x)) {
    x = addr_of(x, true);
  }
  return x;
}

}  // namespace

// A power of two shares no bit with its predecessor: 8 & 7 is 0 and gives 3, while 6 & 5 is 4 and
// gives -1. Zero and negative values also give -1.
int32_t ex_log2(int32_t v) {
  if (v <= 0 || (v & (v - 1))) return -1;
  int32_t e = 0;
  while ((1 << e) != v) ++e;
  return e;
}

int sy_is_const_scalar(const SYMENT* s) {
  if (s->se_type.td_decl) return 0;
  if (s->se_class != (SC_DEFINED | SC_EXTERN) && s->se_class != (SC_DEFINED | SC_STATIC)) return 0;
  uint32_t w = s->se_type.td_type & 0x601f;
  return w == 0x4002 || w == 0x4003;
}

// Replaces a plain read of a constant variable by its value and frees the leaf, so the result must
// be used in place of the argument. A target already marked tVARDEST passes through unchanged.
TNODE* ex_subst_const_var(TNODE* leaf) {
  if (!leaf || leaf->t_op != tNAME || !leaf->t_value.sym || !sy_is_const_scalar(leaf->t_value.sym) ||
      leaf->t_type.td_decl)
    return leaf;
  SYMENT* s = leaf->t_value.sym;
  TNODE* k = ex_new_const(static_cast<int32_t>(s->se_constval), 0, s->se_type.td_type);
  free_node(leaf);
  return k;
}

// More than a query: an unresolved tIDENT is turned into tNAME here, with its symbol, type and use
// marks set. Later calls on the same node just classify it. A null operand gives OC_VOID.
int ex_operand_class(TNODE* n, int op) {
  if (!n) return OC_VOID;
  if (n->t_op == tIDENT) {
    SYMENT* e = n->t_value.sym;
    if (e->se_kind != SK_IDENT) {
      SYMENT* f = nullptr;
      for (SYMENT* s = e; s && s->se_name == e->se_name; s = s->se_next)
        if (s->se_kind == SK_IDENT) {
          f = s;
          break;
        }
      if (f) e = f;
    }
    if (e->se_kind != SK_IDENT) e = dc_implicit(e, op == tCALL);
    n->t_op = tNAME;
    n->t_value.sym = e;
    e->se_flags |= SF_USED;
    if (ex_inline_body) e->se_flags |= SF_INLINEREF;
    n->t_type.td_decl = e->se_type.td_decl;
    ex_set_ident_type(n);
    if (LVAR* lv = fn_local_of(e)) lv->lv_ref = 1;
    uint8_t cls = e->se_class & 7;
    if (e->se_level == 0 && (cls == SC_EXTERN || cls == SC_NONE) && std::strcmp(e->se_name, "errno") == 0)
      sc_violation(119);
  }
  uint32_t dw = n->t_type.td_decl & 3;
  // A function that has not decayed has no class bits, so it fails the operand tests; cast() makes
  // its own exception for it.
  if (dw == DL_FUNC) return OC_VOID;
  if (dw == DL_PTR) return OC_PTR;
  if (dw == DL_ARRAY) return OC_AGGR;
  uint32_t tw = n->t_type.td_type;
  // The target's own types take their class from the target.  `_sat` is a
  // qualifier of an integer type, not a type of its own: a _sat int stays
  // in the integer class, so that its arithmetic reaches the usual
  // conversions, where the target's rule keeps `_sat` on the result, and
  // the saturating instructions of the code generator.
  if (tw_basic(tw) >= 16 || (tw & TW_TQUAL & ~TW_SAT)) return static_cast<int>(tgt_ext_type_class(tw));
  switch (tw_basic(tw)) {
    case BT_VOID: return OC_VOID;
    case BT_FLOAT: case BT_DOUBLE: return OC_FLOAT;
    case BT_CHAR: case BT_INT: case BT_ENUM: case BT_BIT: return OC_INT;
    case 0: return (tw & (TW_SHORT | TW_LONG | TW_SIGNED | TW_UNSIGNED)) ? OC_INT : OC_AGGR;
    default: return OC_AGGR;
  }
}

// Works out the type word of an operation's result. Unary operators and shifts look at the left
// operand alone, so the count of a shift has no say in the type. Types with target bits go to the
// target's own rule.
uint32_t ex_arith_type(TNODE* n) {
  TNODE* l = n->t_left;
  TNODE* r = n->t_right;
  int op = n->t_op >= EX_COMPOUND ? n->t_op - EX_COMPOUND : n->t_op;
  bool unary = !r || op == tARG || op == tUMINUS || op == tUPLUS || op == tCOMPL || op == tNOT ||
               op == tCONV || op == tSHL || op == tSHR;
  if (!l) return BT_INT;
  auto reduce = [](uint32_t w) {
    if ((w & (TW_UNSIGNED | TW_SHORT)) == (TW_UNSIGNED | TW_SHORT)) w &= ~(TW_UNSIGNED | TW_SHORT);
    return w & ~0x1ea00u;
  };
  uint32_t a = reduce(l->t_type.td_type);
  uint32_t b = unary ? a : reduce(r->t_type.td_type);
  uint32_t ra = l->t_type.td_type, rb = unary ? ra : r->t_type.td_type;
  if (tw_basic(ra) >= 16 || tw_basic(rb) >= 16 || ((ra | rb) & TW_TQUAL)) return tgt_arith_result_type(n);
  // The first entry equal to either operand wins, so the order is the ranking; with no match the
  // result is BT_INT. Operands 0x403 and 0x1003 match at 0x403, yet their union 0x1403 is taken, a
  // type neither of them has.
  static const uint32_t kRank[] = {0x405, 5, 4, 0x1403, 0x403, 0x1003, 3, 12};
  uint32_t result = BT_INT;
  for (uint32_t k : kRank) {
    if (k == a || k == b) {
      result = k == 0x403 && (a | b) == 0x1403 ? 0x1403 : k;
      break;
    }
  }
  // An operand whose signedness the conversion turns round.  The type of a
  // node is asked for more than once while it is built and folded; the
  // node is reported once.
  if (((a ^ b) & TW_UNSIGNED) && sc_enabled(43)) {
    // A long result lifts both operands to long first, so that the comparison below sees a change
    // of signedness and not one of width.
    if (result & TW_LONG) {
      a |= TW_LONG;
      b |= TW_LONG;
    }
    static const TNODE* reported;
    static int reported_line;
    if ((result == (a ^ TW_UNSIGNED) || result == (b ^ TW_UNSIGNED)) &&
        (n != reported || fe_line != reported_line)) {
      reported = n;
      reported_line = fe_line;
      sc_violation(43);
    }
  }
  return result;
}

// Answers 0 for what is no lvalue, 1 for one that may not be written (const, or in ROM) and 2 for
// a modifiable one. Assignment insists on 2, while a written '&' is content with 1.
int ex_lvalue_kind(TNODE* n) {
  auto kind_of = [](const TDESC& t) { return (t.td_type & TW_CONST) || (t.td_mem & MW_SPACE) == MS_ROM ? 1 : 2; };
  switch (n->t_op) {
    case tNAME: case tVARDEST: case tNAME2: case tNAME2DEST: case tRETURN: {
      SYMENT* s = n->t_value.sym;
      if (!s) return 0;
      // A leading '-' is the mark build_member gives to members of a call's result, which are
      // values and not objects.
      if (n->t_op != tRETURN && s->se_kind == SK_IDENT && s->se_name[0] == '-') return 0;
      if (is_func(n)) return 0;
      return kind_of(ac_type_at(s, n->t_type.td_decl));
    }
    case tSTRING:
      return kind_of(n->t_value.sym->se_type);
    case tREF: case tLREF: case tCLREF: {
      SYMENT* s = n->t_value.sym;
      if (s && s->se_name[0] == '-') return 0;
      // The object reached has the qualifiers of the symbol's type at the
      // node's own word (the node's type words are those one level further).
      return kind_of(s ? ex_type_of_level(s, n->t_type.td_decl) : n->t_type);
    }
    case tCONV: {
      if (!fe_lvalue_casts) return 0;
      // A cast keeps its operand's kind if the declarators agree, the type words agree or the
      // operand is void, and the cast names no other memory. Nested casts are judged from the
      // inside out, and a mismatch is reported here.
      TNODE* x = n->t_left;
      if (!x || (x->t_op != tNAME && x->t_op != tVARDEST && x->t_op != tCONV)) return 0;
      int k = ex_lvalue_kind(x);
      if (!k) return 0;
      if (x->t_type.td_decl == n->t_type.td_decl &&
          (x->t_type.td_type == n->t_type.td_type || tw_basic(x->t_type.td_type) == BT_VOID) &&
          (n->t_type.td_mem == 0 || n->t_type.td_mem == x->t_type.td_mem))
        return k;
      std::string a = std::string(ex_type_text(x)) + ex_level_text(x->t_type.td_decl);
      std::string b = std::string(ex_type_text(n)) + ex_level_text(n->t_type.td_decl);
      er_report(MSG_CASTING_LVALUE_NOT_ALLOWED | ER_ERROR, a.c_str(), b.c_str());
      return 0;
    }
    default:
      return 0;
  }
}

// Walks down the pointer operands of a tree to the node that carries the pointer's own type and
// memory. For the difference of two pointers it starts with the operand whose pointer is larger,
// the left one on a tie.
TNODE* ex_pointer_base(TNODE* n) {
  if (n->t_op == tMINUS && is_ptr(n->t_left) && is_ptr(n->t_right)) {
    n = tgt_pointer_size(ex_memory_of(n->t_right)) > tgt_pointer_size(ex_memory_of(n->t_left)) ? n->t_right
                                                                                                  : n->t_left;
  }
  while (n && is_ptr(n)) {
    switch (n->t_op) {
      case tVARDEST: case tLREF: case tCREF: case tCLREF: case tINLINE: case tCOMMA: case tNAME: case tARG:
      case tICON: case tSTRING: case tADDR: case tREF: case tCONV: case tCOLON: case tQUEST: case tCALL:
      case tICALL:
        return n;
      default:
        break;
    }
    if ((n->t_op == tPLUS || n->t_op == tMINUS) && !is_ptr(n->t_left) && !is_ptr(n->t_right)) return n;
    TNODE* next = is_ptr(n->t_left) ? n->t_left : n->t_right;
    if (!next) {
      er_report(MSG_INVALID_NODE_POINTER_EXPRESSION | ER_INTERNAL);
      return n;
    }
    n = next;
  }
  return n;
}

// A pointer takes its memory from its base. The difference of two pointers is typed as an integer
// but still needs the memory of its operands, so it goes through the base as well.
uint32_t ex_memory_of(TNODE* n) {
  if (!n) return 0;
  if (!is_ptr(n) && !(n->t_op == tMINUS && is_ptr(n->t_left))) return n->t_type.td_mem;
  TNODE* b = ex_pointer_base(n);
  return b ? b->t_type.td_mem : 0;
}

// Makes the size of what p points at as a new constant node, which the caller owns. With no
// further level the size comes from the type word or the tag; otherwise dc_sizeof_type works it
// out, with the declarator chain if the symbol has one that reaches this level.
TNODE* ex_elem_size(TNODE* p) {
  TNODE probe = *p;
  probe.t_type.td_decl >>= 2;
  probe.t_left = probe.t_right = nullptr;
  TDESC t = probe.t_value.sym && probe.t_type.td_decl == 0 ? probe.t_type : probe.t_type;
  (void)t;
  int32_t size;
  {
    // Pointed-to type from the value symbol's declarator at that level.
    SYMENT* vs = p->t_value.sym;
    uint32_t level = p->t_type.td_decl >> 2;
    TDESC pt = p->t_type;
    pt.td_decl = level;
    const SYMENT* tag = vs ? vs->se_tag : nullptr;
    const DNODE* chain = nullptr;
    if (vs && vs->se_decl && level) {
      // The chain is read from the base type outwards: it must start at the
      // symbol's first level, not at the level of the pointed-to type.
      const DNODE* d = vs->se_decl;
      while (d && d->d_type.td_decl != level) d = d->d_inner;
      if (d) chain = vs->se_decl;
    }
    if (level && chain)
      size = dc_sizeof_type(pt, chain, tag, 0);
    else if (level == 0) {
      int32_t e = tw_basic(pt.td_type) ? ac_type_size(pt.td_type, pt.td_mem, pt.td_cw) : 0;
      // A negative size sends the question to the tag, whose value is taken as it is in bit memory
      // and as a count of bits elsewhere: 20 bits round up to (20 + 7) / 8 = 3 bytes. The sum is
      // done in 64 bits so that it cannot overflow.
      if (e < 0 && tag) e = (tag->se_type.td_mem & MW_SPACE) == MS_BIT ? tag->se_value : static_cast<int32_t>((int64_t{tag->se_value} + 7) / 8);
      if (e < 0) e = 0;
      size = e;
    } else {
      size = dc_sizeof_type(pt, nullptr, tag, 0);
    }
  }
  return ex_new_const(size, 0, BT_INT);
}

TNODE* ex_new_conv(TNODE* x, const TNODE* model) {
  TNODE* c = ex_new_node(tCONV, x, nullptr);
  c->t_type = model->t_type;
  c->t_value = model->t_value;
  return c;
}

// Looks at where the value comes from: the last operand of a comma, the old value of a postfix
// step. Names, constants, casts and references are left out, since ex_promote_char retypes
// operator nodes and not these.
int ex_needs_promotion(const TNODE* n) {
  if (!n || is_ptr(n) || n->t_type.td_decl || tw_basic(n->t_type.td_type) != BT_CHAR) return 0;
  while (n->t_op == tCOMMA && n->t_right) n = n->t_right;
  if (n->t_op == tPOST && n->t_left) n = n->t_left;
  return !(n->t_op == tNAME || n->t_op == tICON || n->t_op == tCONV || n->t_op == tREF);
}

// Retypes a character expression to int in place, going down through the operators that pass their
// operand's width on and stopping at a leaf, a cast or another operator. The node returned is the
// one passed in.
TNODE* ex_promote_char(TNODE* n) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return ex_promote_char(n); });
  if (!n) return n;
  bool both = false, left_only = false, right_only = false;
  switch (n->t_op) {
    case tPOST: case tUMINUS: case tUPLUS: case tCOMPL: left_only = true; break;
    case tNOT: left_only = true; break;
    // The left side of a comma or '?' does not feed the value, so its width is left alone.
    case tCOMMA: case tQUEST: right_only = true; break;
    case tMUL: case tPLUS: case tMINUS: case tSHL: case tAND: case tOR: case tXOR: case tANDAND: case tOROR:
    case tCOLON:
      both = true;
      break;
    default:
      return n;
  }
  if ((left_only || both) && n->t_left) ex_promote_char(n->t_left);
  if ((right_only || both) && n->t_right) ex_promote_char(n->t_right);
  if (n->t_op == tNOT) return n;
  if (!is_ptr(n) && n->t_type.td_decl == 0 && tw_basic(n->t_type.td_type) == BT_CHAR) {
    // TW_UNSIGNED goes too, so unsigned char becomes int and not unsigned int.
    n->t_type.td_type = (n->t_type.td_type & ~(TW_BASIC | TW_UNSIGNED)) | BT_INT;
    ty_set_class(&n->t_type, 0, n->t_type.td_mem);
  }
  return n;
}

TNODE* ex_promote_operand(TNODE* n) { return ex_needs_promotion(n) ? ex_promote_char(n) : n; }

namespace {
// An expression of integer constants alone ('-5', '1 + 2'): the folder
// makes it one constant and checks that the target holds it.
bool integer_constant(const TNODE* n) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return integer_constant(n); });
  if (!n->t_left) return n->t_op == tICON;
  return integer_constant(n->t_left) && (!n->t_right || integer_constant(n->t_right));
}
}  // namespace

// Compares sizes in bytes and reports a value wider than its target, such as 4 bytes stored into
// 2. A pointer against a plain value is not judged, nor is a size that is zero or negative.
void ex_check_narrowing(const TDESC& target, const TNODE* source) {
  if (!source || !sc_enabled(43) || integer_constant(source)) return;
  const TDESC& from = source->t_type;
  int64_t to_size, from_size;
  if (!target.td_decl && !from.td_decl) {
    to_size = ac_type_size(target.td_type, target.td_mem, target.td_cw);
    from_size = ac_type_size(from.td_type, from.td_mem, from.td_cw);
  } else if (target.td_decl && from.td_decl) {
    to_size = ac_pointer_size(target.td_mem);
    from_size = ac_pointer_size(from.td_mem);
  } else {
    return;
  }
  if (to_size > 0 && from_size > 0 && to_size < from_size) sc_violation(43);
}

// Answers 0 in all cases, so callers go on building after a mismatch. A nonzero assignment adds
// the check that no qualifier is dropped on the way to the left side.
int ex_check_pointer_pair(TNODE* n, int assignment) {
  TNODE* l = n->t_left;
  TNODE* r = n->t_right;
  bool lvoid = l->t_type.td_decl == DL_PTR && tw_basic(l->t_type.td_type) == BT_VOID;
  bool rvoid = r->t_type.td_decl == DL_PTR && tw_basic(r->t_type.td_type) == BT_VOID;
  uint32_t lmem = l->t_type.td_mem, rmem = r->t_type.td_mem;
  // A pointer to void matches any other, so just the memories are compared. A pointer to a pointer
  // to void has a second level and is not covered.
  if (lvoid || rvoid) {
    if (lmem != rmem) tgt_check_pointer_pass(n->t_op, lmem, nullptr, rmem, nullptr);
    return 0;
  }
  if (l->t_type.td_decl != r->t_type.td_decl) {
    uint32_t a = l->t_type.td_decl, b = r->t_type.td_decl;
    // Peels both declarators level by level, taking pointer and array as equal. If both run out
    // together the depth agrees and the pointers are merely incompatible; int ** against int *
    // leaves one level over and gets the other message.
    while (a && b) {
      uint32_t ca = a & 3, cb = b & 3;
      if (ca != cb && !((ca == DL_PTR && cb == DL_ARRAY) || (ca == DL_ARRAY && cb == DL_PTR))) break;
      a >>= 2;
      b >>= 2;
    }
    if (!a && !b)
      er_report(MSG_OPERANDS_INCOMPATIBLE_POINTER_VS | ER_WARNING, ex_op_name(n->t_op));
    else
      er_report(MSG_OPERANDS_HAVE_DIFFERENT_LEVEL | ER_WARNING, ex_op_name(n->t_op));
  }
  if (lmem != rmem) tgt_check_pointer_pass(n->t_op, lmem, nullptr, rmem, nullptr);
  uint32_t lt = l->t_type.td_type & ~0x1e800u, rt = r->t_type.td_type & ~0x1e800u;
  bool ok = lt == rt;
  uint32_t lb = tw_basic(lt);
  // Structures can have equal type words and different tags, so the tags decide, and they must be
  // the same symbol.
  if (ok && (lb == BT_STRUCT || lb == BT_UNION)) {
    const SYMENT* ltag = l->t_value.sym ? l->t_value.sym->se_tag : nullptr;
    const SYMENT* rtag = r->t_value.sym ? r->t_value.sym->se_tag : nullptr;
    ok = ltag == rtag;
  }
  if (ok && assignment && r->t_op != tSTRING) {
    // The source may have no qualifier the target lacks: const char * into char * leaves TW_CONST
    // in rq & ~lq and fails, the reverse leaves 0. A string literal is exempt.
    uint32_t lq = l->t_type.td_type & (TW_CONST | TW_VOLATILE);
    uint32_t rq = r->t_type.td_type & (TW_CONST | TW_VOLATILE);
    ok = (rq & ~lq) == 0;
  }
  if (ok && dc_prototype_conflict(l, r)) ok = false;
  if (ok) return 0;
  if (((l->t_type.td_decl >> 2) & 3) == DL_FUNC) sc_violation(105);
  er_report(MSG_OPERANDS_POINTERS_DIFFERENT_TYPES | ER_WARNING, ex_op_name(n->t_op));
  return 0;
}

// The class is set last because it depends on the finished type and, for a pointer, on the memory
// of its base. ex_build_node may hand back a node from deeper in the tree or a constant, and that
// one is classed.
TNODE* ex_build(int op, TNODE* left, TNODE* right) {
  TNODE* n = ex_build_node(op, left, right);
  if (n) ty_set_class(&n->t_type, is_ptr(n), ex_memory_of(n));
  return n;
}

namespace {
TNODE* build_member(TNODE* node);

TNODE* finish_call(TNODE* node);

// Pointer arithmetic written as such (not as indexing), p the pointer.
void pointer_arithmetic(const TNODE* p) {
  sc_violation(101);
  if (((p->t_type.td_decl >> 2) & 3) == DL_FUNC) sc_violation(104);
}

// Width in bits of a shifted operand.
uint32_t bit_width(const TNODE* x) {
  int32_t w = td_width(x->t_type);
  if (w <= 0) w = ac_type_size(x->t_type.td_type, x->t_type.td_mem, x->t_type.td_cw) * 8;
  return w > 0 ? static_cast<uint32_t>(w) : 32;
}

// The address of an automatic object stored in a variable that outlives it:
// the stored value is followed through the left operands of '+' and '-'.
void check_auto_address(const TNODE* target, const TNODE* value) {
  while (value && (value->t_op == tPLUS || value->t_op == tMINUS)) value = value->t_left;
  if (!value || value->t_op != tADDR || !value->t_value.sym || !target->t_value.sym) return;
  const SYMENT* obj = value->t_value.sym;
  // A greater level is an inner scope, which ends first and takes the object with it.
  if ((obj->se_class & 7) == SC_AUTO && obj->se_level > target->t_value.sym->se_level) sc_violation(106);
}

bool register_obj(const TNODE* x) {
  return x->t_value.sym && leaf_sym(x) && (x->t_value.sym->se_class & 7) == SC_REGISTER;
}

// A compound assignment x op= y: the operation x op y is built, and the
// node to build becomes the store of it into x (op, left and right are
// rewritten).  Answers the operation where it folded to a constant.
TNODE* compound_operands(int& op, TNODE*& left, TNODE*& right) {
  TNODE* target_for_op = left;
  // The operation goes through the full build first, so its operands are converted and pointer
  // steps scaled before the store is added: p += 2 with 4-byte elements becomes a store of p + 2 *
  // 4.
  TNODE* operation = ex_build(op - EX_COMPOUND, target_for_op, right);
  // A type error comes back as a constant as well; in both cases no store is built.
  if (operation->t_op == tICON) return operation;
  // The operation's left operand is the target as read.
  TNODE* t = operation->t_left;
  TNODE* copy;
  if (t && t->t_op == tREF) {
    // The address tree is shared, not copied: the operation's read and the store both hang on it,
    // and EF_REUSED marks it. Code that frees or rewrites this tree must allow for its two
    // parents.
    copy = ex_new_node(tCLREF, nullptr, t->t_left);
    copy->t_type = t->t_type;
    copy->t_value = t->t_value;
    copy->t_flags = t->t_flags;
    if (t->t_left) t->t_left->t_flags |= EF_REUSED;
  } else {
    while (t && t->t_op == tCONV && t->t_left && t->t_left->t_op != tNAME) t = t->t_left;
    copy = ex_copy(t);
  }
  op = (copy->t_op == tCONV || copy->t_op == tNAME2) ? tASSIGN : tCOMP;
  left = copy;
  right = operation;
  return nullptr;
}

// x++ and x--: x += 1 or x -= 1 under a tPOST node that yields x's old value.
TNODE* build_postfix(int op, TNODE* left) {
  TNODE* comp = ex_build(op == tPOSTINC ? tASG_PLUS : tASG_MINUS, left, ex_new_const(1, 0, BT_INT));
  if (comp->t_op == tICON) return comp;
  TNODE* operation = comp->t_right;
  TNODE* read = operation->t_left;
  TNODE* old;
  // A value read through a pointer is read once: that read becomes the old value, and a tCREF
  // pointing at it takes its place in the sum. Other operands are copied instead.
  if (read && read->t_op == tREF) {
    TNODE* cref = ex_new_node(tCREF, nullptr, read);
    cref->t_type = read->t_type;
    cref->t_value = read->t_value;
    read->t_flags |= EF_REUSED;
    operation->t_left = cref;
    old = read;
  } else {
    old = ex_copy(read);
  }
  TNODE* n = ex_new_node(tPOST, old, comp);
  take_types(n, old);
  return n;
}

// An operand without its unary '+'.
TNODE* without_uplus(TNODE* x) {
  if (x && x->t_op == tUPLUS) {
    TNODE* inner = x->t_left;
    free_node(x);
    return inner;
  }
  return x;
}

// The operands checked for their class, the target of an assignment or
// '&' marked as written, and constant variables replaced by their values.
void prepare_operands(int op, TNODE*& left, TNODE*& right) {
  // Resolved first, because the marking below looks for tNAME and would miss a tIDENT.
  if (left && left->t_op == tIDENT) ex_operand_class(left, op);
  bool assigns = op == tCOMP || op == tADDR || op == tASSIGN || op == tINIT || op == tAINIT || op == tRETURN;
  if (left && assigns) {
    // The mark goes on the object under any casts. It also shields a constant variable from being
    // replaced by its value, so that '&' and an assignment still see the object.
    TNODE* t = left;
    while (t->t_op == tCONV && t->t_left) t = t->t_left;
    if (t->t_op == tNAME) t->t_op = tVARDEST;
    else if (t->t_op == tREF) t->t_op = tLREF;
    else if (t->t_op == tNAME2) t->t_op = tNAME2DEST;
  }
  if (left && (left->t_op == tNAME || left->t_op == tREF || left->t_op == tCONV || left->t_op == tNAME2))
    left = ex_subst_const_var(left);
  // The right side of '.' is a member's name, and a call or argument node holds further arguments
  // there, so neither is resolved as an operand here.
  if (right && op != tDOT && op != tARG && op != tCALL) {
    ex_operand_class(right, op);
    right = ex_subst_const_var(right);
  }
}

// Arrays and functions decayed to pointers where the operator takes a
// value; a call of a built-in or inline function gets its own operator.
void convert_operands(int& op, TNODE*& left, TNODE*& right) {
  switch (op) {
    case tADDR:
      if (left->t_op == tVARDEST && fn_local_of(left->t_value.sym) && !is_func(left))
        fn_local_of(left->t_value.sym)->lv_addr = 1;
      break;
    case tTOP: case tDOT: case tAINIT:
      break;
    case tCALL:
      // A built-in or inline function called by name keeps its function type and does not become a
      // pointer; special_call drops one level for it where finish_call drops two.
      if (left->t_op == tNAME && is_func(left)) {
        uint8_t cls = left->t_value.sym->se_class;
        if (cls == SC_BUILTIN) {
          op = tICALL;
          break;
        }
        if ((cls & 7) == SC_INLINE) {
          op = tINLINE;
          break;
        }
      }
      [[fallthrough]];
    default:
      // The target stays undecayed so that assignment() sees it as it is, while an array on the
      // right decays with the checks of a written '&' in force.
      if (op == tCOMP || op == tASSIGN || op == tINIT || op == tRETURN) {
        if (right) right = decay(right, false);
        break;
      }
      if (left && op != tCONV) left = decay(left, true);
      else if (left && op == tCONV) left = decay(left, true);
      if (right && op != tCALL && op != tARG && op != tCONV) {
        if (is_func(right)) {
          right = addr_of(right, true);
        } else if (is_array(right)) {
          right->t_type.td_decl >>= 2;
          right = addr_of(right, false);
        }
        ex_operand_class(right, op);
      }
      break;
  }
}

// The operator node made, with its operands, their classes (1 integral,
// 2 arithmetic, 4 scalar) and whether a '+' came from indexing.
struct node_typing {
  TNODE* node;
  int op;
  // The operands as they were when the node was made. Promotions and casts are put into
  // node->t_left and node->t_right, so after those the two can differ.
  TNODE* left;
  TNODE* right;
  bool indexing;
  int lc;
  int rc;
  // These three are worked out from lc and rc when the struct is filled in, so they must stay
  // declared after them.
  bool arith = (lc & 2) && (rc & 2);
  bool integ = (lc & 1) && (rc & 1);
  bool scalar = (lc & 4) && (rc & 4);

  TNODE* fail(int msg = 0) const { return error_const(node, op, msg); }

  // '*' and its lvalue form: the object a pointer points at.
  TNODE* dereference() {
    if (!is_ptr(left)) return fail();
    // *&x collapses to x, and the two operator nodes are freed. A target mark is turned back to a
    // plain name because the object is now read; strings and symbols of array type keep the
    // operators.
    if (left->t_op == tADDR && left->t_left && left->t_left->t_op != tSTRING && left->t_left->t_op != tSTRING2 &&
        left->t_left->t_value.sym && (left->t_left->t_value.sym->se_type.td_decl & 3) != DL_ARRAY) {
      TNODE* x = left->t_left;
      free_node(left);
      free_node(node);
      if (x->t_op == tVARDEST) x->t_op = tNAME;
      if (leaf_sym(x)) ex_set_ident_type(x);
      return x;
    }
    node->t_type.td_decl = left->t_type.td_decl >> 2;
    node->t_value = left->t_value;
    if (node->t_value.sym)
      ex_set_ident_type(node);
    else
      node->t_type.td_type = left->t_type.td_type;
    return node;
  }

  // A call of a built-in or inline function.
  TNODE* special_call() {
    node->t_type = left->t_type;
    node->t_type.td_decl = left->t_type.td_decl >> 2;
    node->t_value = left->t_value;
    ex_check_call(node);
    ex_set_ident_type(node);
    return node;
  }

  // One argument of a call.
  TNODE* argument() {
    take_types(node, left);
    uint32_t b = tw_basic(left->t_type.td_type);
    if (!left->t_type.td_decl && (b == BT_STRUCT || b == BT_UNION) && left->t_value.sym &&
        left->t_value.sym->se_tag && left->t_value.sym->se_tag->se_type.td_decl == 0)
      er_report(MSG_INCOMPLETE_STRUCT_UNION_TYPE | ER_ERROR);
    return node;
  }

  // '&': the address of an lvalue or function.
  TNODE* address() {
    SYMENT* s = left->t_value.sym;
    bool special = s && leaf_sym(left) && ((s->se_class & 7) == SC_BUILTIN || (s->se_class & 7) == SC_INLINE) &&
                   is_func(left);
    // An address taken implicitly skips these tests, except that a built-in or inline function is
    // refused either way.
    if (g_implicit_addr == 0 || special) {
      int lk = ex_lvalue_kind(left);
      if (!lk && !is_func(left) && left->t_op != tLREF) return fail(MSG_REQUIRES_LVALUE_OR_FUNCTION);
      // Refused are bit-fields, single bits and register objects. An array in the middle of decay
      // has already lost a level, so its symbol's declared type is tested too.
      bool bad = (left->t_type.td_type & TW_BITFIELD) ||
                 (register_obj(left) && left->t_type.td_decl == s->se_type.td_decl) ||
                 (register_obj(left) && (s->se_type.td_decl & 3) == DL_ARRAY) || special ||
                 (tw_basic(left->t_type.td_type) == BT_BIT && !is_func(left) && !left->t_type.td_decl);
      if (bad) return fail(MSG_CANNOT_APPLIED_REGISTER_BIT);
    }
    // &*p is p itself: both operator nodes are freed and p gets the pointer level over the
    // object's type.
    if (left->t_op == tLREF) {
      TNODE* p = left->t_left;
      p->t_type.td_decl = left->t_type.td_decl * 4 + 3;
      free_node(left);
      free_node(node);
      return p;
    }
    if (s && (s->se_class & SC_PARAM) && s->se_owner)
      static_cast<SYMENT*>(s->se_owner)->se_flags |= 0x40;
    node->t_value = left->t_value;
    // Times 4 moves the present levels one pair up and the 3 puts a pointer in front: no
    // declarator (0) becomes 3, a pointer (3) becomes 15.
    node->t_type.td_decl = left->t_type.td_decl * 4 + 3;
    if (left->t_op == tCALL || left->t_op == tICALL) {
      node->t_type.td_type = left->t_type.td_type;
      node->t_type.td_mem = s ? tgt_default_memory(s) : 0;
    } else if (s) {
      ex_set_ident_type(node);
    } else {
      node->t_type.td_type = left->t_type.td_type;
      node->t_type.td_mem = left->t_type.td_mem;
    }
    return node;
  }

  // Unary '-' and '+'.
  TNODE* sign() {
    if (!(lc & 2)) return fail();
    node->t_type.td_type = ex_arith_type(node);
    node->t_type.td_mem = 0;
    node->t_type.td_decl = left->t_type.td_decl;
    if (op == tUPLUS) node->t_value = left->t_value;
    if (op == tUMINUS && (node->t_type.td_type & TW_UNSIGNED)) sc_violation(39);
    return node;
  }

  // '~'.
  TNODE* complement() {
    if (!(lc & 1)) return fail();
    node->t_type.td_type = ex_arith_type(node);
    node->t_type.td_mem = 0;
    node->t_type.td_decl = left->t_type.td_decl;
    if (!(node->t_type.td_type & TW_UNSIGNED)) sc_violation(37);
    return node;
  }

  // '!'.
  TNODE* logical_not() {
    if (!(lc & 4)) return fail();
    plain(node, tw_basic(left->t_type.td_type) == BT_BIT && !left->t_type.td_decl ? BT_BIT : BT_INT);
    ty_set_class(&node->t_type, 0, 0);
    return node;
  }

  // A cast.
  TNODE* cast() {
    ex_set_ident_type(node);
    if (is_func(node)) return fail(MSG_INVALID_CAST_FUNCTION);
    uint32_t tc = td_class(node->t_type);
    bool to_void = tw_basic(node->t_type.td_type) == BT_VOID && !node->t_type.td_decl;
    // A cast to void skips these checks. Otherwise nothing can be made from a void value, and an
    // aggregate is refused on both sides.
    if (tc && !to_void) {
      if (lc == OC_VOID && !is_func(left)) return fail(MSG_CANNOT_MAKE_SOMETHING_OUT);
      bool aggr_l = lc == OC_AGGR && !is_array(left);
      bool aggr_r = !node->t_type.td_decl && (tw_basic(node->t_type.td_type) == BT_STRUCT ||
                                              tw_basic(node->t_type.td_type) == BT_UNION);
      if (aggr_l || aggr_r) return fail(MSG_CANNOT_HAVE_AGGREGATE_TYPE);
    }
    // A cast to char, or to a pointer of one byte, does not need the upper part of its operand, so
    // character arithmetic under it is not widened.
    if ((!node->t_type.td_decl && tw_basic(node->t_type.td_type) != BT_CHAR) ||
        (is_ptr(node) && ac_pointer_size(node->t_type.td_mem) > 1))
      node->t_left = ex_promote_operand(node->t_left);
    if (node->t_left->t_type.td_type == node->t_type.td_type) sc_violation(44);
    if (node->t_left->t_type.td_decl != node->t_type.td_decl) sc_violation(45);
    return node;
  }

  // '*'.
  TNODE* multiply() {
    if (!arith) return fail();
    plain(node, ex_arith_type(node));
    // Operands are widened when the result is not char; a char result leaves them as they are
    // until an outer operator or store asks for more.
    if (tw_basic(node->t_type.td_type) != BT_CHAR) {
      node->t_left = ex_promote_operand(node->t_left);
      node->t_right = ex_promote_operand(node->t_right);
    }
    return node;
  }

  // '/' and '%'.
  TNODE* divide() {
    if (op == tMOD && !integ) return fail();
    if (!arith) return fail();
    // Widened even for a char result, because division needs the upper bits of its operands: (200
    // + 100) / 2 is 150, but 22 once the sum is cut to 8 bits.
    node->t_left = ex_promote_operand(node->t_left);
    node->t_right = ex_promote_operand(node->t_right);
    plain(node, ex_arith_type(node));
    return node;
  }

  // '+' and '-': pointer arithmetic scaled by the element size, the
  // difference of two pointers, or arithmetic.
  TNODE* add_subtract() {
    // The node itself becomes the difference in bytes, typed as the target's integer, and the
    // division by the element size is put on top. Size 1 needs none, size 8 becomes a shift by 3,
    // and size 6 is divided. The size constant is reused as count or divisor, or freed.
    if (op == tMINUS && is_ptr(left) && is_ptr(right)) {
      ex_check_pointer_pair(node, 0);
      TNODE* size = ex_elem_size(right);
      int32_t sz = size->t_value.ival;
      tgt_int_type(&node->t_type);
      node->t_type.td_decl = 0;
      if (sz == 1) {
        ex_free(size);
        return node;
      }
      int32_t e = ex_log2(sz);
      if (e > 1 || (e == 1)) {
        size->t_value.ival = e;
        TNODE* sh = ex_new_node(tSHR, node, size);
        sh->t_type = node->t_type;
        return sh;
      }
      TNODE* dv = ex_new_node(tDIV, node, size);
      dv->t_type = node->t_type;
      return dv;
    }
    if ((lc & 1) && is_ptr(right)) {
      // Reported, then built as a sum, so that the tree stays well formed.
      if (op == tMINUS) {
        er_report(MSG_MAY_NOT_SUBTRACT_POINTER | ER_ERROR);
        node->t_op = tPLUS;
      }
      // i + p with elements of 4 bytes becomes i * 4 + p. Building the product with ex_build gives
      // it the usual conversions; it is widened when the pointer has more than one byte.
      TNODE* prod = ex_build(tMUL, node->t_left, ex_elem_size(right));
      if (ac_pointer_size(right->t_type.td_mem) > 1) prod = ex_promote_operand(prod);
      node->t_left = prod;
      node->t_type = right->t_type;
      node->t_value = right->t_value;
      if (!indexing) pointer_arithmetic(right);
      return node;
    }
    if (is_ptr(left) && (rc & 1)) {
      TNODE* prod = ex_build(tMUL, node->t_right, ex_elem_size(left));
      if (ac_pointer_size(left->t_type.td_mem) > 1) prod = ex_promote_operand(prod);
      node->t_right = prod;
      // The sum takes the pointer's symbol as well as its type, so a further step can find the
      // element size again.
      node->t_type = left->t_type;
      node->t_value = left->t_value;
      if (!indexing) pointer_arithmetic(left);
      return node;
    }
    if (!arith) return fail();
    plain(node, ex_arith_type(node));
    if (tw_basic(node->t_type.td_type) != BT_CHAR) {
      node->t_left = ex_promote_operand(node->t_left);
      node->t_right = ex_promote_operand(node->t_right);
    }
    node->t_type.td_decl = left->t_type.td_decl + right->t_type.td_decl;
    return node;
  }

  // '<<' and '>>'.
  TNODE* shift() {
    // A left shift widens its operand, whose high bits would otherwise be lost. The result type
    // comes from this operand and not from the count.
    if (op == tSHL) node->t_left = ex_promote_operand(node->t_left);
    if (!(integ || tw_basic(left->t_type.td_type) >= 16)) return fail();
    plain(node, ex_arith_type(node));
    if (!(node->t_type.td_type & TW_UNSIGNED)) sc_violation(37);
    if (sc_enabled(38)) {
      // The count is folded so that a constant expression such as 8 + 8 is seen as 16, which is
      // out of range for a 16-bit operand where 15 is not.
      node->t_right = ex_fold(node->t_right);
      const TNODE* count = node->t_right;
      // A negative count is as far outside the width as a long one.
      if (count && count->t_op == tICON && static_cast<uint32_t>(count->t_value.ival) >= bit_width(node->t_left))
        sc_violation(38);
    }
    return node;
  }

  // '&', '|' and '^'.
  TNODE* bitwise() {
    if (!integ) return fail();
    plain(node, ex_arith_type(node));
    if (tw_basic(node->t_type.td_type) != BT_CHAR) {
      node->t_left = ex_promote_operand(node->t_left);
      node->t_right = ex_promote_operand(node->t_right);
    }
    if (!(node->t_type.td_type & TW_UNSIGNED)) sc_violation(37);
    return node;
  }

  // '&&' and '||'.
  TNODE* logical() {
    if (!scalar) return fail();
    plain(node, BT_INT);
    ty_set_class(&node->t_type, 0, 0);
    if (sc_enabled(33) && ex_has_side_effect(right)) sc_violation(33);
    if (!(left->t_flags & EF_PRIMARY) || !(right->t_flags & EF_PRIMARY)) sc_violation(34);
    return node;
  }

  // Comparisons: a pointer against a null constant ('==' and '!=' only),
  // two arithmetic operands, or two pointers.
  TNODE* compare() {
    // The constant 0 is wrapped in a cast to the pointer's type so that both sides compare alike;
    // another integer fails. With '<' and its like, a pointer against an integer reaches the
    // failure further down.
    if (op == tEQ || op == tNE) {
      if (is_ptr(left) && (rc & 1) && !is_ptr(right)) {
        if (!izero(right)) return fail();
        node->t_right = ex_new_conv(right, left);
        plain(node, BT_INT);
        ty_set_class(&node->t_type, 0, 0);
        return node;
      }
      if (is_ptr(right) && (lc & 1) && !is_ptr(left)) {
        if (!izero(left)) return fail();
        node->t_left = ex_new_conv(left, right);
        plain(node, BT_INT);
        ty_set_class(&node->t_type, 0, 0);
        return node;
      }
    }
    if (arith) {
      uint32_t at = ex_arith_type(node);
      uint32_t ab = tw_basic(at);
      if (ab == BT_FLOAT || ab == BT_DOUBLE) {
        // At most one operand is cast: for an int against a float the int side gets the float's
        // type.
        if (tw_basic(left->t_type.td_type) != ab)
          node->t_left = ex_new_conv(left, right);
        else if (tw_basic(right->t_type.td_type) != ab)
          node->t_right = ex_new_conv(right, left);
        if (op == tEQ || op == tNE) sc_violation(50);
      }
    } else if (is_ptr(left) && is_ptr(right)) {
      ex_check_pointer_pair(node, 0);
    } else {
      return fail();
    }
    if (is_ptr(node->t_left)) {
      plain(node, BT_INT);
    } else {
      node->t_left = ex_promote_operand(node->t_left);
      node->t_right = ex_promote_operand(node->t_right);
      // The type is asked for again after the widening, which may have changed the operands.
      plain(node, tw_basic(ex_arith_type(node)) == BT_BIT ? BT_BIT : BT_INT);
    }
    ty_set_class(&node->t_type, 0, 0);
    return node;
  }

  // '?': the condition; the value is the ':' node's.
  TNODE* condition() {
    if (!(lc & 4)) return fail();
    // right is the ':' node, already typed by arms(), so its symbol passes through to the result.
    take_types(node, right);
    node->t_left = ex_promote_operand(node->t_left);
    return node;
  }

  // ':': the two arms of a conditional brought to one type.
  TNODE* arms() {
    if (arith) {
      plain(node, ex_arith_type(node));
      if (tw_basic(node->t_type.td_type) != BT_CHAR) {
        node->t_left = ex_promote_operand(node->t_left);
        node->t_right = ex_promote_operand(node->t_right);
      }
      return node;
    }
    // A constant 0 opposite a pointer is cast to that pointer's type; other integers fail. Two
    // pointers give the type of the left one, even after a warning about the pair.
    if (is_ptr(left)) {
      if (izero(right) && !is_ptr(right)) {
        node->t_right = ex_new_conv(right, left);
        take_types(node, left);
        return node;
      }
      if (!is_ptr(right)) return fail();
      ex_check_pointer_pair(node, 0);
      take_types(node, left);
      return node;
    }
    if (is_ptr(right)) {
      if (!izero(left)) return fail();
      node->t_left = ex_new_conv(left, right);
      take_types(node, right);
      return node;
    }
    if (lc == OC_AGGR && rc == OC_AGGR) {
      SYMENT* a = left->t_value.sym ? left->t_value.sym->se_tag : nullptr;
      SYMENT* b = right->t_value.sym ? right->t_value.sym->se_tag : nullptr;
      if (!a || a != b) return fail(MSG_AGGREGATES_AROUND_DO_NOT);
      take_types(node, left);
      node->t_type.td_decl = 0;
      return node;
    }
    if (lc == OC_VOID && rc == OC_VOID) {
      plain(node, BT_VOID);
      return node;
    }
    return fail();
  }

  // Assignments, returns and initialisations: the checks of the value
  // (not for an aggregate initialiser), then the target's type.
  TNODE* assignment() {
    if (op != tAINIT) {
      if (op == tASSIGN && left->t_op == tVARDEST && right->t_type.td_decl) check_auto_address(left, right);
      // Initialisers and returns are not held to this, so a const object can be given its first
      // value.
      if ((op == tASSIGN || op == tCOMP) && ex_lvalue_kind(left) != 2) return fail(MSG_REQUIRES_MODIFIABLE_LVALUE);
      if (!arith) {
        if (is_ptr(left)) {
          if (izero(right) && !is_ptr(right)) {
            node->t_right = ex_new_conv(right, left);
          } else if (is_ptr(right)) {
            ex_check_pointer_pair(node, 1);
          } else {
            return fail(MSG_POINTER_MISMATCH);
          }
        } else if (lc == OC_AGGR && rc == OC_AGGR && !is_array(left) && !is_array(right)) {
          SYMENT* a = left->t_value.sym ? left->t_value.sym->se_tag : nullptr;
          SYMENT* b = right->t_value.sym ? right->t_value.sym->se_tag : nullptr;
          if (!a || a != b) return fail(MSG_AGGREGATES_AROUND_DO_NOT);
          if (a->se_type.td_decl == 0) er_report(MSG_INCOMPLETE_STRUCT_UNION_TYPE | ER_ERROR);
        } else {
          return fail();
        }
      }
      ex_check_narrowing(left->t_type, right);
    }
    node->t_type = left->t_type;
    node->t_type.td_type &= ~0x16800u;
    node->t_value = left->t_value;
    // A one-byte or bit target drops the upper part of the value, so character arithmetic on the
    // right can stay as it is. For other targets it is widened: an int set to the sum of two chars
    // must hold the carry.
    bool narrow_target = (!is_ptr(left) && left->t_type.td_decl == 0 &&
                          (tw_basic(left->t_type.td_type) == BT_CHAR || tw_basic(left->t_type.td_type) == BT_BIT)) ||
                         (is_ptr(left) && ac_pointer_size(left->t_type.td_mem) <= 1);
    if (!narrow_target) node->t_right = ex_promote_char(node->t_right);
    return node;
  }

  // The node's type, and the checks and conversions of its operator.
  TNODE* type_node() {
    // The node handed back need not be the one put in: some operators collapse, some add a node on
    // top, and a failure gives a constant.
    switch (op) {
      case tTOP:
        take_types(node, left);
        return node;
      case tREF:
      case tLREF:
        return dereference();
      case tPOST:
        take_types(node, left);
        return node;
      case tINLINE:
      case tICALL:
        return special_call();
      case tCOMMA:
        take_types(node, right);
        return node;
      case tARG:
        return argument();
      case tDOT:
        return build_member(node);
      case tADDR:
        return address();
      case tUMINUS:
      case tUPLUS:
        return sign();
      case tCOMPL:
        return complement();
      case tNOT:
        return logical_not();
      case tCONV:
        return cast();
      case tMUL:
        return multiply();
      case tMOD:
      case tDIV:
        return divide();
      case tMINUS:
      case tPLUS:
        return add_subtract();
      case tSHL:
      case tSHR:
        return shift();
      case tAND: case tOR: case tXOR:
        return bitwise();
      case tANDAND: case tOROR:
        return logical();
      case tEQ: case tNE: case tLT: case tLE: case tGT: case tGE:
        return compare();
      case tQUEST:
        return condition();
      case tCOLON:
        return arms();
      case tASSIGN: case tCOMP: case tRETURN: case tINIT: case tAINIT:
        return assignment();
      case tCALL:
        return finish_call(node);
      default:
        er_report(MSG_CANNOT_BUILD_OPERATOR_NODE | ER_INTERNAL, ex_op_name(op));
        return node;
    }
  }
};
}  // namespace

TNODE* ex_build_node(int op, TNODE* left, TNODE* right) {
  bool indexing = false;
  // Indexing is a '+' from here on; the flag keeps add_subtract from reporting it as written
  // pointer arithmetic.
  if (op == tINDEX) {
    op = tPLUS;
    indexing = true;
  }
  // A compound operator is rewritten into a store and goes on through the steps below with its new
  // operands; a postfix one is complete when build_postfix returns.
  if (op >= EX_COMPOUND) {
    if (TNODE* folded = compound_operands(op, left, right)) return folded;
  } else if (op == tPOSTINC || op == tPOSTDEC) {
    return build_postfix(op, left);
  }
  left = without_uplus(left);
  right = without_uplus(right);
  prepare_operands(op, left, right);
  convert_operands(op, left, right);
  TNODE* node;
  if (op == tCONV) {
    // The caller passes the target type as a ready node in right, which becomes the cast itself.
    node = right;
    node->t_left = left;
  } else {
    node = ex_new_node(op, left, right);
  }
  // Read after the conversions, so a decayed array or function counts as a pointer. A member name
  // after '.' is not an ordinary identifier and must not be resolved as one.
  const int lc = ex_operand_class(left, op);
  const int rc = right && op != tDOT ? ex_operand_class(right, op) : 0;
  node_typing typing{node, op, left, right, indexing, lc, rc};
  return typing.type_node();
}

namespace {
TNODE* finish_call(TNODE* node) {
  TNODE* left = node->t_left;
  node->t_value = left->t_value;
  // After decay a callee is a pointer to a function, so two levels have to match and the shift by
  // 4 removes both: for a function returning int it leaves 0.
  if (left->t_op != tICON && left->t_value.sym && is_ptr(left) && ((left->t_type.td_decl >> 2) & 3) == DL_FUNC) {
    node->t_type.td_decl = left->t_type.td_decl >> 4;
    ex_set_ident_type(node);
    ex_check_call(node);
    uint32_t b = tw_basic(node->t_type.td_type);
    if ((b == BT_STRUCT || b == BT_UNION) && !node->t_type.td_decl && node->t_value.sym->se_tag &&
        node->t_value.sym->se_tag->se_type.td_decl == 0)
      er_report(MSG_INCOMPLETE_STRUCT_UNION_TYPE | ER_ERROR);
    sc_check_called_function(node->t_value.sym->se_name);
    if (st_function && std::strcmp(st_function->se_name, node->t_value.sym->se_name) == 0) sc_violation(70);
    return node;
  }
  er_report(MSG_ILLEGAL_FUNCTION_CALL | ER_ERROR);
  // The arguments are detached before the node is freed, then handed to a call of another symbol,
  // so the expression is still a call after the error. The blank in the name keeps it apart from
  // identifiers in the source.
  TNODE* args = node->t_right;
  node->t_right = nullptr;
  ex_free(node);
  return ex_build(tCALL, ex_new_ident(sy_lookup("E 138")), args);
}

TNODE* build_member(TNODE* node) {
  TNODE* left = node->t_left;
  TNODE* mleaf = node->t_right;
  uint32_t b = tw_basic(left->t_type.td_type);
  SYMENT* ls = left->t_value.sym;
  if (left->t_type.td_decl || (b != BT_STRUCT && b != BT_UNION) || !ls) {
    er_report(MSG_LEFT_OPERAND_HAS_NOT | ER_ERROR, ex_op_name(tDOT));
    ex_free(node);
    return ex_new_const(1, 0, BT_INT);
  }
  SYMENT* tag = ls->se_tag;
  if (!tag || tag->se_type.td_decl == 0) {
    er_report(MSG_INCOMPLETE_STRUCT_UNION_TYPE | ER_ERROR);
    ex_free(node);
    return ex_new_const(1, 0, BT_INT);
  }
  SYMENT* m = mleaf->t_value.sym;
  // For a tag, td_decl holds the entry kind of its members; 0 was turned away above as an
  // incomplete type.
  uint16_t kind = static_cast<uint16_t>(tag->se_type.td_decl);
  if (m->se_kind != kind) {
    // The name may have led to another symbol of the same spelling, so the group is searched
    // forwards from it and then backwards for this kind. The walk back does not stop at a match
    // and so ends with the earliest one.
    SYMENT* f = nullptr;
    for (SYMENT* s = m; s && s->se_name == m->se_name; s = s->se_next)
      if (s->se_kind == kind) {
        f = s;
        break;
      }
    if (!f) {
      for (SYMENT* s = m->se_prev; s && s->se_name == m->se_name; s = s->se_prev)
        if (s->se_kind == kind) f = s;
    }
    if (!f) {
      er_report(MSG_RIGHT_SIDE_NOT_MEMBER | ER_ERROR, ex_op_name(tDOT));
      sc_violation(29);
      ex_free(node);
      return ex_new_const(1, 0, BT_INT);
    }
    m = f;
  }
  // Just the '.' node goes: left becomes the operand of the address and mleaf is turned into the
  // sum below.
  free_node(node);
  // The mark passes on from a member of a call's result to its own members, so f().a.b is no
  // lvalue either.
  std::string name = (left->t_op == tCALL || ls->se_name[0] == '-') ? "-" : "";
  bool dash = !name.empty();
  ++g_implicit_addr;
  TNODE* addr = ex_build(tADDR, left, nullptr);
  --g_implicit_addr;
  int32_t off = m->se_value;
  bool bitstruct = tw_basic(addr->t_type.td_type) == BT_STRUCT && (addr->t_type.td_mem & MW_SPACE) == MS_BIT;
  if (!bitstruct) {
    // Offsets are in bits: 24 becomes byte 3. A bit-field not of character type is read from an
    // even offset, so the same 24 gives 2. A structure in bit memory keeps its bit offset.
    off /= 8;
    if ((m->se_type.td_type & TW_BITFIELD) && tw_basic(m->se_type.td_type) != BT_CHAR) off &= ~1;
  }
  // The entry of a member takes the qualifiers of the object it is read
  // from as well as its own, so they are part of its name: a member of a
  // const object is no const member of every other object of the type.
  const uint32_t q = dash ? 0 : ls->se_type.td_type & ~TW_BASIC & (TW_CONST | TW_VOLATILE);
  const uint32_t mq = m->se_type.td_type | q;
  char buf[64];
  // The digits stand for const, volatile and restrict, followed by the memory word. A const member
  // x in memory 0 gets the name 1000x, or -1000x when it comes from a call.
  std::snprintf(buf, sizeof buf, "%d%d%d%d", (mq & TW_CONST) ? 1 : 0, (mq & TW_VOLATILE) ? 1 : 0,
                (m->se_type.td_type & TW_RESTRICT) ? 1 : 0, static_cast<int>(addr->t_type.td_mem));
  name += buf;
  name += m->se_name;
  SYMENT* first = sy_lookup(name.c_str());
  SYMENT* e = nullptr;
  SYMENT* gone = nullptr;
  for (SYMENT* s = first; s && s->se_name == first->se_name; s = s->se_next) {
    if (s->se_kind == kind && s->se_level == 2) {
      e = s;
      break;
    }
    if (!gone && s->se_kind == SK_DELETED && s->se_oldkind == kind) gone = s;
  }
  if (!e) {
    // The entry a closed scope left deleted is taken again: otherwise every
    // function adds one entry per member it names to this group for good.
    bool blank = first->se_kind == SK_NEW && !(first->se_next && first->se_next->se_name == first->se_name);
    // Taken in this order: a deleted entry, the blank one found by the lookup, or a new one added
    // to the group. It then gets level 2, which the search above looks for, so later accesses
    // share it.
    e = gone ? gone : blank ? first : sy_new_shadow(first, m->se_level, kind);
    sy_replace(e, m);
    sy_store_level(e, 2);
    if (!dash) {
      dc_set_memory(e, addr->t_type.td_mem, q);
    } else {
      dc_set_memory(e, tgt_default_memory(e), TW_CONST);
    }
  }
  // Set or cleared on each access, because a reused entry may still carry the flag from before. A
  // member inside an overlaid object counts as overlaid itself.
  if (tw_basic(ls->se_type.td_type) == BT_UNION || (ls->se_flags & SF_OVERLAY))
    e->se_flags |= SF_OVERLAY;
  else
    e->se_flags &= ~SF_OVERLAY;
  // The member leaf is reused as &s + offset, typed as a pointer to the member, and the final tREF
  // makes it *(&s + offset). The sum is not built with ex_build, which would scale the byte offset
  // by an element size.
  mleaf->t_op = tPLUS;
  mleaf->t_left = addr;
  mleaf->t_right = ex_new_const(off, 0, BT_INT);
  mleaf->t_value.sym = e;
  mleaf->t_type.td_decl = e->se_type.td_decl * 4 + 3;
  ex_set_ident_type(mleaf);
  return ex_build(tREF, mleaf, nullptr);
}
}  // namespace
