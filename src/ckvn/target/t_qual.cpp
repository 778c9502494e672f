// Function qualifiers, memories of objects, absolute placement and bit
// binding, extension keywords and the message line prefix.
#include <cstdio>
#include <string>

#include "declsup.h"
#include "fe_services.h"
#include "t_types.h"
#include "tree.h"

namespace {
// Indexed by the memory space value; entry 0 means no space and has no name.
const char* const kSpace[] = {nullptr, "_bit", "_rom", "_code", "_near", "_a0", "_a1", "_a8", "_a9", "_far"};
// Holds the text that tgt_memory_name returns, so a result is valid only until the next call and
// two names cannot be used in one message.
std::string g_memname;

void bug(int line) { er_report(MSG_BUG_FILE_LINE | ER_INTERNAL, "t_target", line); }
}  // namespace

const char* tgt_memory_name(uint32_t mw) {
  g_memname.clear();
  if (mw & MW_CIRC) g_memname = "_circ ";
  uint32_t s = mw & MW_SPACE;
  // Space 0 and values above 9 give "<unknown>". With the circular bit and space 4 the result is
  // "_circ _near".
  g_memname += (s >= 1 && s <= 9) ? kSpace[s] : "<unknown>";
  return g_memname.c_str();
}

uint32_t tgt_merge_memory(uint32_t a, uint32_t b) {
  // Zero means no memory was given, so the other one wins. If both are given the first is kept,
  // with a warning when they are equal and an error when they differ.
  if (!b) return a;
  if (!a) return b;
  if (a == b)
    er_report(MSG_DUPLICATE_TYPE_MODIFIER | ER_WARNING);
  else
    er_report(MSG_OBJECT_CANNOT_BOUND_MULTIPLE | ER_ERROR);
  return a;
}

// Bits 1 and 2 of fa_tflags mark interrupt functions, 4 _stackparm and 8 _syscallfunc. Returns 0
// only when an interrupt number is out of range and the qualifier is dropped.
int tgt_func_qualifier(FATTR* fa, int code, int32_t arg) {
  switch (code) {
    case 3:
    case 4: {
      uint32_t bit = code == 3 ? 0x4 : 0x8;
      if (fa->fa_tflags & bit) er_report(MSG_DUPLICATE_FUNCTION_QUALIFIER | ER_WARNING);
      fa->fa_tflags |= bit;
      if (code == 4) fa->fa_sysno = static_cast<uint32_t>(arg);
      return 1;
    }
    case 1:
    case 2:
      // A second interrupt qualifier is ignored, so the first kind and number stay in force.
      if (fa->fa_tflags & 3) {
        er_report(MSG_DUPLICATE_FUNCTION_QUALIFIER | ER_WARNING);
        return 1;
      }
      if (arg < 0 || arg > 255) {
        er_report(MSG_ILLEGAL_INTERRUPT_NUMBER_IGNORED | ER_WARNING, arg);
        return 0;
      }
      fa->fa_intno = static_cast<uint32_t>(arg);
      // The codes 1 and 2 are also the flag bits that are stored.
      fa->fa_tflags |= static_cast<uint32_t>(code);
      return 1;
    default:
      bug(724);
      return 1;
  }
}

void tgt_check_function_qualifiers(SYMENT* sym) {
  bool through_pointer = false;
  // Walks from the outermost declarator inwards, so through_pointer tells whether a pointer lies
  // outside the function being looked at.
  for (DNODE* d = sym->se_decl; d; d = d->d_inner) {
    if (d->d_kind == DK_PTR) through_pointer = true;
    if (d->d_kind != DK_FUNC || !d->d_value.fattr) continue;
    const FATTR* fa = d->d_value.fattr;
    if (fa->fa_tflags & 3) {
      bool params = false;
      for (DNODE* p = d->d_right; p; p = p->d_right) {
        if (p->d_kind == DK_ELLIPSIS) { params = true; break; }
        if (p->d_kind == DK_PARAM) {
          DNODE* pd = p->d_inner;
          // A plain void is the empty list "(void)" and does not count as a parameter, while void*
          // does, through its td_decl.
          if (!pd || tw_basic(pd->d_type.td_type) != BT_VOID || pd->d_type.td_decl) params = true;
        }
      }
      // Shifting by two drops the function level and leaves the derivation of the return type. For
      // a function returning void* the basic type is void but below is not zero, so it is refused.
      uint32_t below = d->d_type.td_decl >> 2;
      bool nonvoid = tw_basic(d->d_type.td_type) != BT_VOID || below != 0;
      if (params || nonvoid) er_report(MSG_INTERRUPT_FUNCTION_MUST_HAVE | ER_ERROR);
    }
    // A syscall function may be neither defined nor reached through a pointer. A definition that
    // merely contains such a pointer gets the pointer error alone.
    if (fa->fa_tflags & 0x8) {
      if ((sym->se_class & SC_DEFINED) && !through_pointer) er_report(MSG_FUNCTION_DEFINITION_NOT_ALLOWED | ER_ERROR, sym->se_name);
      if (through_pointer) er_report(MSG_POINTER_SYSCALLFUNC_FUNCTION_NOT | ER_ERROR, sym->se_name);
    }
  }
}

void tgt_check_call_target(DNODE*, DNODE* callee) {
  if (callee && callee->d_kind == DK_FUNC && callee->d_value.fattr &&
      (callee->d_value.fattr->fa_tflags & 3))
    er_report(MSG_CALLING_INTERRUPT_ROUTINE | ER_ERROR);
}

// Only the first difference is reported. Numbers are compared after the flags are known to agree,
// since they mean nothing without the qualifier.
void tgt_compare_func_attrs(const FATTR* a, const FATTR* b) {
  if ((a->fa_tflags & 3) != (b->fa_tflags & 3))
    er_report(MSG_CONFLICT_ATTRIBUTE | ER_ERROR, "_interrupt");
  else if ((a->fa_tflags & 4) != (b->fa_tflags & 4))
    er_report(MSG_CONFLICT_ATTRIBUTE | ER_ERROR, "_stackparm");
  else if ((a->fa_tflags & 3) && a->fa_intno != b->fa_intno)
    er_report(MSG_DIFFERENT_NUMBER | ER_ERROR, "_interrupt");
  else if ((a->fa_tflags & 8) != (b->fa_tflags & 8))
    er_report(MSG_CONFLICT_ATTRIBUTE | ER_ERROR, "_syscallfunc");
  else if ((a->fa_tflags & 8) && a->fa_sysno != b->fa_sysno)
    er_report(MSG_DIFFERENT_NUMBER | ER_ERROR, "_syscallfunc");
}

void tgt_check_function_memory(SYMENT* sym) {
  uint32_t s = sym->se_type.td_mem & MW_SPACE;
  if (s != MS_NONE && s != MS_ROM && s != MS_CODE)
    er_report(MSG_ILLEGAL_MEMORY_FUNCTION | ER_ERROR, tgt_memory_name(sym->se_type.td_mem));
}

// Reports the problems but returns 1 in every case. Passing a circular pointer to a plain one is
// tolerated for tCALL only; the other direction is an error for every operator.
int tgt_check_pointer_pass(int op, uint32_t lmem, const FATTR* lfa, uint32_t rmem, const FATTR* rfa) {
  bool lc = lmem & MW_CIRC, rc = rmem & MW_CIRC;
  if (!lc && rc && op != tCALL)
    er_report(MSG_ASSIGNMENT_CIRCULAR_OBJECT_CIRCULAR | ER_ERROR, "", "non-");
  else if (lc && !rc)
    er_report(MSG_ASSIGNMENT_CIRCULAR_OBJECT_CIRCULAR | ER_ERROR, "non-", "");
  if (lfa && rfa && ((lfa->fa_tflags ^ rfa->fa_tflags) & 4)) er_report(MSG_CONFLICT_ATTRIBUTE | ER_ERROR, "_stackparm");
  return 1;
}

void tif_check_member_circ(SYMENT* tag) {
  // The tag's member list names its members (through each declarator's
  // identifier node), in source order.
  for (DNODE* d = tag->se_decl; d; d = d->d_right) {
    DNODE* id = d;
    while (id && id->d_kind != DK_IDENT) id = id->d_inner;
    SYMENT* m = id ? id->d_value.sym : nullptr;
    // Members carry the tag's td_decl as their kind, which filters out names that belong to
    // something else.
    if (!m || m->se_kind < SK_MEMBER || m->se_kind != tag->se_type.td_decl) continue;
    if ((m->se_type.td_mem & MW_CIRC) && m->se_type.td_decl == 0) {
      // The circular bit is removed before the report, so the member counts as an ordinary object
      // from here on.
      m->se_type.td_mem &= ~MW_CIRC;
      er_report(MSG_ONLY_CIRC_POINTERS_AND | ER_ERROR, "struct/union member ", m->se_name);
    }
  }
}

int tgt_member_allowed(SYMENT*, SYMENT* member) {
  // A pointer member is accepted whatever memory it names.
  if ((member->se_type.td_decl & 3) == DL_PTR) return 1;
  uint32_t mem = member->se_type.td_mem;
  uint32_t b = tw_basic(member->se_type.td_type);
  // A nested structure is judged by the memory of its tag, not by that of the member.
  if ((b == BT_STRUCT || b == BT_UNION) && member->se_tag) mem = member->se_tag->se_type.td_mem;
  return (mem & MW_SPACE) != MS_BIT;
}

void tgt_check_auto_memory(SYMENT* sym) {
  // Memory that was only filled in by default is not the user's request and gets no warning.
  if (tgt_start_of_file || (sym->se_flags & SF_DEFMEM)) return;
  if (sym->se_type.td_mem & MW_SPACE) {
    er_report(MSG_CANNOT_HAVE_STORAGE_TYPE | ER_WARNING, "automatic/parameter");
    sym->se_type.td_mem &= ~MW_SPACE;
  }
}

uint32_t tgt_default_memory(SYMENT* sym) {
  int64_t size = dc_sizeof_quiet(sym);
  // An unknown size counts as 0, so it is tested like the smallest object.
  if (size < 0) size = 0;
  // With thresholds of 8 and 64, a size of 8 is near, 20 goes to _a0 and 65 is far. The near test
  // comes first and wins if the thresholds overlap.
  if (size <= tgt_near_threshold) return MS_NEAR;
  if (size > tgt_far_threshold) return MS_FAR;
  return MS_A0;
}

uint32_t tgt_default_memory_decl(SYMENT* sym) { return tgt_default_memory(sym); }

uint32_t tgt_memory_of_declarator(const DNODE* d, const TDESC* t, int direct) {
  if (d->d_kind == DK_FUNC) return MS_CODE;
  if (d->d_kind != DK_ARRAY && d->d_kind != DK_PTR) return 0;
  // Without direct access nothing is assumed about the distance, so the answer is far.
  if (!direct) return MS_FAR;
  int32_t size;
  if (d->d_kind == DK_PTR) {
    // A circular pointer takes 8 bytes, any other pointer 4.
    size = (t && (t->td_mem & MW_CIRC)) ? 8 : 4;
  } else if (tgt_near_threshold == 16384) {
    // An array is not measured here; its size is set to the threshold itself. A near threshold of
    // 16384 therefore makes it near, and otherwise a far threshold of 65536 puts it in _a0.
    size = 16384;
  } else if (tgt_far_threshold == 65536) {
    size = 65536;
  } else {
    return MS_FAR;
  }
  if (size <= tgt_near_threshold) return MS_NEAR;
  if (size > tgt_far_threshold) return MS_FAR;
  return MS_A0;
}

// Placements made so far: while there are none, no member can carry one
// and the member walk of tif_apply_at is skipped.
static int g_placements;

void tgt_at_address(SYMENT* sym, const char* ident, int32_t address) {
  if (ident) {
    er_report(MSG_REQUIRES_NUMERICAL_ADDRESS | ER_ERROR);
    return;
  }
  if (sym->se_level > 0 || (sym->se_type.td_decl & 3) == DL_FUNC) {
    er_report(MSG_ATBIT_ONLY_VALID_GLOBAL | ER_ERROR);
    return;
  }
  sym->se_value = address;
  sym->se_flags |= SF_ABSOLUTE;
  ++g_placements;
  // An absolute address makes the declaration a definition, so it can no longer be tentative.
  sym->se_class = static_cast<uint8_t>((sym->se_class & ~SC_TENTATIVE) | SC_DEFINED);
  // Other declarations of the same name get the same address. One that already has a different
  // address keeps it and causes an error.
  for (SYMENT* o = sy_next_same(sym, SK_IDENT); o; o = sy_next_same(o, SK_IDENT)) {
    if ((o->se_flags & SF_ABSOLUTE) && o->se_value != address) {
      er_report(MSG_INCOMPATIBLE_REDECLARATION | ER_ERROR, sym->se_name);
      continue;
    }
    o->se_value = address;
    o->se_flags |= SF_ABSOLUTE;
  }
}

SYMENT* tgt_lookup_at_object(SYMENT* obj, int report) {
  // Names are compared by pointer and the walk stops at the first different one, so entries of one
  // name must be adjacent in the list. A deleted entry is still usable if it has its local
  // variable record.
  for (SYMENT* e = obj; e && e->se_name == obj->se_name; e = e->se_next) {
    if (e->se_kind == SK_IDENT) return e;
    if (e->se_kind == SK_DELETED && e->se_lvar) return e;
  }
  if (report) {
    static const char* const kWhat[] = {"object", "label", "tag", "object", "string constant",
                                        "parameter", "cast", "float/double constant", "object",
                                        "inline function local"};
    // Kinds from SK_MEMBER upwards would run past the table, so they are named separately.
    const char* what = obj->se_kind >= SK_MEMBER ? "struct/union member" : kWhat[obj->se_kind];
    er_report(MSG_ATBIT_NOT_POSSIBLE | ER_ERROR, what, obj->se_name);
  }
  return nullptr;
}

void tgt_atbit(SYMENT* sym, SYMENT* obj, int, int32_t bit) {
  if (!obj) {
    er_report(MSG_ATBIT_ONLY_POSSIBLE_OBJECTS | ER_ERROR);
    return;
  }
  // A new entry with no older one of the same name behind it means the identifier was never
  // declared.
  if (obj->se_kind == SK_NEW && !(obj->se_next && obj->se_next->se_name == obj->se_name)) {
    er_report(MSG_IDENTIFIER_UNKNOWN | ER_ERROR, obj->se_name);
    return;
  }
  SYMENT* target = tgt_lookup_at_object(obj, 1);
  if (!target) return;
  if (bit < 0 || bit > 31) {
    er_report(MSG_BIT_POSITION_MUST_CONSTANT | ER_ERROR);
    return;
  }
  // Repeating the same binding is allowed; another object or another bit is a conflict and leaves
  // the first binding in place.
  if (sym->se_atobj && (sym->se_atobj != target || sym->se_value != bit)) {
    er_report(MSG_INCOMPATIBLE_REDECLARATION | ER_ERROR, sym->se_name);
    return;
  }
  if (target->se_lvar) target->se_lvar->lv_inasm |= 2;
  sym->se_atobj = target;
  // For a bound bit se_value is the bit number, while for an object placed with _at it is the
  // address.
  sym->se_value = bit;
}

// The memory class of an object placed with _at follows from its address:
// the whole space is replaced by _near or _far (the circular bit stays).
void tif_apply_at(SYMENT* sym, int context) {
  if (context != 2 && g_placements && sym->se_tag &&
      (tw_basic(sym->se_type.td_type) == BT_STRUCT || tw_basic(sym->se_type.td_type) == BT_UNION)) {
    for (SYMENT* m = sy_next(nullptr); m; m = sy_next(m)) {
      if (m->se_kind >= SK_MEMBER && m->se_kind == sym->se_tag->se_type.td_decl &&
          (m->se_flags & SF_ABSOLUTE)) {
        // Clearing the flag makes each misplaced member count as an error only once.
        m->se_flags &= ~SF_ABSOLUTE;
        er_report(MSG_ATBIT_ONLY_VALID_GLOBAL | ER_ERROR);
      }
    }
  }
  if (!(sym->se_flags & SF_ABSOLUTE)) return;
  if (context == 2 || context == 3) {
    sym->se_flags &= ~SF_ABSOLUTE;
    er_report(MSG_ATBIT_ONLY_VALID_GLOBAL | ER_ERROR);
    return;
  }
  // The top four address bits are ignored. 0xD0000100 leaves 256, which is below 16380 and so
  // near; 0xD0004000 leaves 16384 and is far.
  uint32_t off = static_cast<uint32_t>(sym->se_value) & 0x0fffffff;
  uint32_t space = off < 16380 ? MS_NEAR : MS_FAR;
  sym->se_type.td_mem = (sym->se_type.td_mem & ~MW_SPACE) | space;
  // The class has to be set again because the memory it is derived from has just changed.
  ty_set_class(&sym->se_type, (sym->se_type.td_decl & 3) == DL_PTR, sym->se_type.td_mem);
}

void tif_resolve_atbit(SYMENT* sym, int context) {
  SYMENT* obj = sym->se_atobj;
  if (!obj) return;
  if (context == 2 || context == 3) {
    sym->se_atobj = nullptr;
    er_report(MSG_ATBIT_ONLY_VALID_GLOBAL | ER_ERROR);
    return;
  }
  // Context 1 is the initialised case: the binding is dropped, since the bit is part of another
  // object.
  if (context == 1) {
    sym->se_atobj = nullptr;
    er_report(MSG_ATBIT_ONLY_ALLOWED_UNINITIALIZED | ER_ERROR);
    return;
  }
  if (tw_basic(sym->se_type.td_type) != BT_BIT || sym->se_type.td_decl) {
    er_report(MSG_ATBIT_ONLY_POSSIBLE_BIT | ER_ERROR);
    return;
  }
  // The lookup is silent here because tgt_atbit has already reported a name that cannot be used.
  SYMENT* t = tgt_lookup_at_object(obj, 0);
  if (!t) return;
  uint32_t mods = t->se_type.td_type & ~TW_BASIC;
  if (tw_basic(t->se_type.td_type) != BT_INT || t->se_type.td_decl || mods == TW_SHORT ||
      mods == TW_LONG || mods == TW_BITFIELD) {
    er_report(MSG_ATBIT_ONLY_POSSIBLE_INT | ER_ERROR);
    return;
  }
  // The object must itself have an absolute address.
  if (!(t->se_flags & SF_ABSOLUTE)) {
    er_report(MSG_ATBIT_ONLY_VALID_VARIABLES | ER_ERROR);
    return;
  }
  // The bit keeps its own tentative, defined and parameter marks and takes the rest of its class
  // from the object. An automatic bit becomes static, as it lives in the object's storage and not
  // on the stack.
  uint8_t own = sym->se_class & (SC_TENTATIVE | SC_DEFINED | SC_PARAM);
  uint8_t cls = sym->se_class & 7;
  if (cls == SC_AUTO || cls == SC_REGISTER)
    sym->se_class = static_cast<uint8_t>(SC_STATIC | own);
  else
    sym->se_class = static_cast<uint8_t>((t->se_class & ~(SC_TENTATIVE | SC_DEFINED | SC_PARAM)) | own);
  // The bit lies inside the object, so it must be reached through the same memory.
  sym->se_type.td_mem = t->se_type.td_mem;
  // The binding now names the entry that the lookup found, which may be a later one than obj.
  sym->se_atobj = t;
}
