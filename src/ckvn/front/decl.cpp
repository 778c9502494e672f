// Declarations: the declaration synthesiser with its storage-class table,
// redeclaration checks, labels, the memory setter, sizes and the end-of-file
// walk.
//
// Declarator chains run along inner links from the derivation next to the
// base type down to the identifier or name node.  The node whose declarator
// word is W describes the object of that declarator: its type word holds the
// basic type and the qualifiers of that object, its memory word the space
// the object lives in.  A symbol's own type words describe the object of
// declarator 0 (the base object), so that a pointer's memory word is the
// space it points into.
#include "decl.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "declsup.h"
#include "expr.h"
#include "fe_services.h"
#include "fnode.h"
#include "safer.h"
#include "t_target.h"
#include "t_types.h"
#include "tree.h"

DeclState dc_state;
int dc_in_members;
int dc_type_seen;
int dc_member_kind_next = SK_MEMBER;
int dc_tag_counter;
int dc_param_counter;
int dc_intenum;
int fe_no_param_promotion = 1;
int32_t dc_enum_next;
int dc_enum_overflow;

namespace {
// Storage class bytes by level row (0, 1, 2+), function column, keyword 0..7.
const uint8_t kClassTable[3][2][8] = {
    {{0x11, 0x01, 0x12, 0x91, 0x04, 0x91, 0x81, 0x81}, {0x01, 0x01, 0x02, 0x81, 0x04, 0x81, 0x06, 0x07}},
    {{0x43, 0x81, 0x82, 0x83, 0x83, 0x45, 0x07, 0x07}, {0x83, 0x81, 0x82, 0x83, 0x83, 0x85, 0x83, 0x83}},
    {{0x23, 0x01, 0x12, 0x23, 0x04, 0x25, 0x83, 0x83}, {0x01, 0x01, 0x02, 0x81, 0x04, 0x81, 0x06, 0x81}},
};

bool has_kind(const SYMENT* e) { return e->se_kind != SK_NEW; }

bool group_has_more(const SYMENT* e) { return e->se_next && e->se_next->se_name == e->se_name; }

SYMENT* in_group(SYMENT* first, uint16_t kind) {
  for (SYMENT* s = first; s && s->se_name == first->se_name; s = s->se_next)
    if (s->se_kind == kind) return s;
  return nullptr;
}

bool is_defined(const SYMENT* s) { return s->se_class & SC_DEFINED; }
}  // namespace

FATTR* dc_fct_attr(SYMENT* sym) {
  DNODE* last = nullptr;
  for (DNODE* d = sym->se_decl; d && d->d_kind != DK_IDENT && d->d_kind != DK_NONAME; d = d->d_inner) last = d;
  return last && last->d_kind == DK_FUNC ? last->d_value.fattr : nullptr;
}

// One name for entries of different name spaces (label, tag, ordinary
// identifier; a member only against the others); naming a typedef so is
// also a reuse of the typedef's name.
void dc_check_namespace(SYMENT* sym, int kind) {
  if (!sc_enabled(12)) return;
  SYMENT* e = sym;
  while (e->se_prev && e->se_prev->se_name == e->se_name) e = e->se_prev;
  bool member = kind >= SK_MEMBER;
  for (; e && e->se_name == sym->se_name; e = e->se_next) {
    int k = e->se_kind;
    if (k == kind) continue;
    if (k == SK_LABEL || k == SK_TAG || k == SK_IDENT || (k >= SK_MEMBER && !member)) {
      sc_violation(12);
      if (k == SK_IDENT && (e->se_class & 7) == SC_TYPEDEF) sc_violation(17);
    }
  }
}

namespace {
// Parameter name kept on the name node of a prototype's parameter, or null
// for an unnamed one.
const char* param_name(const DNODE* p) {
  const DNODE* id = p->d_inner;
  while (id && id->d_inner) id = id->d_inner;
  if (!id || id->d_kind != DK_NONAME || !id->d_name || id->d_name[0] == '?') return nullptr;
  return id->d_name;
}

int pointer_levels(const DNODE* d) {
  int n = 0;
  for (; d; d = d->d_inner)
    if (d->d_kind == DK_PTR) ++n;
  return n;
}
}  // namespace

void dc_set_memory(SYMENT* sym, uint32_t mem, uint32_t bits) {
  // Nodes from the name towards the base type, stopping before a pointer.
  DNODE* chain[64];
  int n = 0;
  for (DNODE* d = sym->se_decl; d && n < 64; d = d->d_inner) chain[n++] = d;
  bool pointer_level = false;
  for (int i = n - 1; i >= 0; --i) {
    DNODE* d = chain[i];
    if (d->d_kind == DK_PTR) {
      pointer_level = true;
      break;
    }
    if (mem) d->d_type.td_mem = (d->d_type.td_mem & ~MW_SPACE) | (mem & MW_SPACE) | (mem & MW_CIRC);
    if (bits) d->d_type.td_type |= bits & ~TW_BASIC;
    ty_set_class(&d->d_type, 0, d->d_type.td_mem);
  }
  for (DNODE* d = sym->se_decl; d; d = d->d_inner)
    if (d->d_kind == DK_PTR) pointer_level = true;
  if (!pointer_level) {
    if (mem) sym->se_type.td_mem = mem;
    if (bits) sym->se_type.td_type |= bits & ~TW_BASIC;
  }
  ty_set_class(&sym->se_type, (sym->se_type.td_decl & 3) == DL_PTR, sym->se_type.td_mem);
}

int32_t dc_sizeof(SYMENT* sym, int report) {
  int32_t size;
  if (sym->se_tag && sym->se_tag->se_type.td_type == tw_basic(sym->se_type.td_type) + 1 &&
      (sym->se_type.td_decl & 3) != DL_PTR && sym->se_type.td_decl == 0) {
    if (report) er_report(MSG_RECURSIVE_STRUCT_UNION_DEFINITION | ER_ERROR);
    return 0;
  }
  size = dc_sizeof_quiet(sym);
  if (report && size == 0 && (sym->se_type.td_decl & 3) != DL_FUNC) er_report(MSG_OBJECT_HAS_ZERO_SIZE | ER_ERROR, sym->se_name);
  return size;
}

int32_t dc_sizeof_checked(SYMENT* sym) { return dc_sizeof(sym, 1); }

void dc_file_start() {
  tgt_builtin_prototypes();
  dc_tag_counter = 0;
  dc_member_kind_next = SK_MEMBER;
  dc_forget_members(-1);
  dc_state = DeclState{};
}

uint32_t dc_default_promote(uint32_t tw) {
  uint32_t b = tw_basic(tw);
  if (b == BT_CHAR || b == BT_BIT || ((b == BT_INT || b == 0) && (tw & TW_SHORT)))
    return (tw & ~(TW_BASIC | TW_SIGNED | TW_SHORT | TW_BITFIELD)) | BT_INT;
  if (b == BT_FLOAT && !fe_single_float) return (tw & ~TW_BASIC) | BT_DOUBLE;
  return tw;
}

// ------------------------------------------------------------ compatibility
int dc_compatible(DNODE* a, DNODE* b, int side, int strict, int quiet) {
  auto report = [&](int code) {
    if (!quiet) er_report(code);
  };
  for (; a || b; a = a ? a->d_inner : nullptr, b = b ? b->d_inner : nullptr) {
    if (a == b) return 1;
    if (!a || !b || a->d_kind != b->d_kind) {
      report(MSG_DIFFERENT_CONSTRUCTORS | ER_ERROR);
      return 0;
    }
    switch (a->d_kind) {
      case DK_FUNC: {
        FATTR* fa = a->d_value.fattr;
        FATTR* fb = b->d_value.fattr;
        if (fa && fb) tgt_compare_func_attrs(fa, fb);
        // An old-style definition brings its parameter list without a
        // prototype flag; it is compared (promoted when -A t is off) too.
        bool olda = fa && !(fa->fa_flags & (FA_PROTO | FA_SYNTH)) && a->d_right;
        bool oldb = fb && !(fb->fa_flags & (FA_PROTO | FA_SYNTH)) && b->d_right;
        bool la = (fa && (fa->fa_flags & (FA_PROTO | FA_SYNTH))) || olda;
        bool lb = (fb && (fb->fa_flags & (FA_PROTO | FA_SYNTH))) || oldb;
        if (la && lb) {
          DNODE* pa = a->d_right;
          DNODE* pb = b->d_right;
          bool ok = true;
          while (pa && pb) {
            // The identifier list of an old-style definition stands for
            // parameters of its symbols' types.
            auto param = [](DNODE* p, TDESC* t) {
              if (p->d_kind == DK_IDENT) {  // the entry, or its type once the entry is gone
                *t = sy_is_live(p->d_value.sym) ? p->d_value.sym->se_type : p->d_type;
                return static_cast<int>(DK_PARAM);
              }
              *t = p->d_type;
              return static_cast<int>(p->d_kind);
            };
            TDESC ta, tb;
            int ka = param(pa, &ta), kb = param(pb, &tb);
            if (ka != kb) {
              ok = false;
              break;
            }
            if (ka == DK_PARAM && !quiet && pa->d_kind == DK_PARAM && pb->d_kind == DK_PARAM) {
              const char* na = param_name(pa);
              const char* nb = param_name(pb);
              if (na && nb && std::strcmp(na, nb) != 0) sc_violation(74);
            }
            if (ka == DK_PARAM) {
              uint32_t wa = ta.td_type & ~TW_CVR, wb = tb.td_type & ~TW_CVR;
              if (!fe_no_param_promotion) {
                if (((fa->fa_flags & FA_SYNTH) || olda) && !ta.td_decl) wa = dc_default_promote(wa);
                if (((fb->fa_flags & FA_SYNTH) || oldb) && !tb.td_decl) wb = dc_default_promote(wb);
              }
              if (ta.td_decl != tb.td_decl || wa != wb) {
                if (!quiet) er_report(MSG_DIFFERENT_TYPES | ER_ERROR);
                ok = false;
                break;
              }
            }
            pa = pa->d_right;
            pb = pb->d_right;
          }
          if (ok && (pa || pb)) ok = false;
          if (!ok) {
            report(MSG_PARAMETER_LIST_DOES_NOT | ER_INFO);
            return 0;
          }
        } else if (la != lb) {
          DNODE* list = la ? a->d_right : b->d_right;
          if (list && list->d_kind == DK_ELLIPSIS) {
            report(MSG_INCOMPATIBLE_OLD_STYLE_PROTOTYPE | ER_ERROR);
            return 0;
          }
        }
        break;
      }
      case DK_ARRAY:
        if (a->d_value.count && b->d_value.count && a->d_value.count != b->d_value.count) {
          report(MSG_DIFFERENT_ARRAY_SIZES | ER_ERROR);
          return 0;
        }
        [[fallthrough]];
      case DK_PTR: case DK_IDENT: case DK_PARAM: case DK_NONAME: {
        if (a->d_type.td_decl != b->d_type.td_decl) {
          report(MSG_DIFFERENT_CONSTRUCTORS | ER_ERROR);
          return 0;
        }
        uint32_t wa = a->d_type.td_type, wb = b->d_type.td_type;
        if (!a->d_type.td_decl) {
          if (side == 1) wa = dc_default_promote(wa);
          if (side == 2) wb = dc_default_promote(wb);
        }
        if (!strict) {
          wa &= ~TW_CVR;
          wb &= ~TW_CVR;
        }
        if (wa != wb || (strict && a->d_type.td_mem != b->d_type.td_mem && a->d_kind != DK_IDENT)) {
          report(MSG_DIFFERENT_TYPES | ER_ERROR);
          return 0;
        }
        break;
      }
      default:
        break;
    }
  }
  return 1;
}

// ------------------------------------------------------------ redeclaration
void dc_redeclare(SYMENT* nw, SYMENT** visible, int* failed, SYMENT** remove) {
  *visible = nw;
  *failed = 0;
  *remove = nullptr;
  bool fn = (nw->se_type.td_decl & 3) == DL_FUNC;
  // The ordinary identifiers behind the new one in its group, in order (the
  // table keeps them apart from the entries that closed blocks left deleted).
  for (SYMENT* old = sy_next_same(nw, SK_IDENT); old; old = sy_next_same(old, SK_IDENT)) {
    if (old->se_kind != SK_IDENT) continue;
    if (!fn && old->se_level != nw->se_level) continue;
    int err = 0, warn = 0;
    uint8_t nc = nw->se_class & SC_MASK, oc = old->se_class & SC_MASK;
    if ((is_defined(nw) && is_defined(old) && (nw->se_class & 7) != SC_TYPEDEF) ||
        ((nc & 7) == SC_TYPEDEF && (oc & 7) == SC_TYPEDEF)) {
      err = MSG_REDEFINED;
    } else if (nw->se_class & SC_PARAM) {
      continue;
    } else {
      FATTR* ofa = dc_fct_attr(old);
      FATTR* nfa = dc_fct_attr(nw);
      if (ofa && nfa && (ofa->fa_flags & FA_SYNTH) && (nfa->fa_flags & FA_PROTO)) {
        nfa->fa_flags &= ~FA_PROTO;
        warn = MSG_PROTOTYPE_AFTER_FORWARD_CALL;
      } else if ((nc & 7) != (oc & 7) && !(old->se_class == SC_EXTERN && (nc & 7) == SC_STATIC) &&
                 !(nw->se_class == SC_EXTERN && (oc & 7) == SC_STATIC) &&
                 !(old->se_class == SC_BUILTIN && !is_defined(nw)) &&
                 !((nc & 7) == SC_EXTERN && (oc & 7) == SC_EXTERN)) {
        warn = MSG_REDECLARED_DIFFERENT_LINKAGE;
      } else if ((nw->se_flags & SF_DEFMEM) && (old->se_flags & SF_DEFMEM) &&
                 tw_basic(nw->se_type.td_type) == tw_basic(old->se_type.td_type)) {
        dc_set_memory(nw, old->se_type.td_mem, 0);
      }
    }
    if (!err) {
      bool types = nw->se_type.td_type != old->se_type.td_type ||
                   ((nw->se_type.td_mem != old->se_type.td_mem) && !((nw->se_flags | old->se_flags) & SF_DEFMEM));
      if (types || !dc_compatible(old->se_decl, nw->se_decl, 0, 1, 0) || nw->se_tag != old->se_tag) {
        err = MSG_INCOMPATIBLE_REDECLARATION;
        sc_violation(fn && is_defined(nw) != is_defined(old) ? 72 : 26);
      }
    }
    if (err) {
      er_report(err | ER_ERROR, nw->se_name);
      *failed = 1;
    } else if (warn) {
      er_report(warn | ER_WARNING, nw->se_name);
    }
    bool old_array_unbounded = false, new_array_bounded = false;
    {
      DNODE* od = old->se_decl;
      DNODE* nd = nw->se_decl;
      if (od && nd && od->d_kind == DK_ARRAY && nd->d_kind == DK_ARRAY) {
        old_array_unbounded = od->d_value.count == 0;
        new_array_bounded = nd->d_value.count != 0;
      }
    }
    FATTR* ofa = dc_fct_attr(old);
    FATTR* nfa = dc_fct_attr(nw);
    bool old_strong = (old->se_class & (SC_TENTATIVE | SC_DEFINED)) || (ofa && (ofa->fa_flags & FA_PROTO)) ||
                      (old->se_class & 7) == SC_BUILTIN || old->se_level < nw->se_level;
    // A parameter always stays: the parameter node of its function's
    // declarator names the entry, and the start of the body completes it
    // there.  Only an old-style declaration of a name that is not a formal
    // parameter (reported as such) meets one before the body starts.
    bool old_param = (old->se_class & SC_PARAM) != 0;
    if (old_param || (!is_defined(nw) && old_strong && !(old_array_unbounded && new_array_bounded))) {
      *visible = old;
      if (ofa && nfa && !(ofa->fa_flags & FA_SYNTH) && (nfa->fa_flags & FA_SYNTH)) {
        ofa->fa_flags |= FA_SYNTH;
        ofa->fa_line = nfa->fa_line;
      }
      old->se_flags |= nw->se_flags & SF_USED;
      if (!*failed) *remove = nw;
    } else {
      if (ofa && nfa && (ofa->fa_flags & FA_PROTO) && !(nfa->fa_flags & FA_PROTO) && !is_defined(old)) {
        dc_copy_prototype(old->se_decl, nw->se_decl);
        nfa->fa_flags |= FA_PROTO;
      }
      if (ofa && nfa && !(nfa->fa_flags & FA_SYNTH) && (ofa->fa_flags & FA_SYNTH)) {
        nfa->fa_flags |= FA_SYNTH;
        nfa->fa_line = ofa->fa_line;
      }
      nw->se_flags |= old->se_flags & SF_USED;
      if (!*failed) *remove = old;
    }
    return;
  }
}

// ------------------------------------------------------------ declare
SYMENT* dc_declare(DNODE* node, DNODE* tree, TDESC triple, int cls, uint32_t flags) {
  if (!node || node->d_kind != DK_IDENT) return nullptr;
  if (sc_enabled(102) && pointer_levels(tree) > 2) sc_violation(102);
  SYMENT* entry = node->d_value.sym;
  int level = dc_state.level;
  if (level == -1) {
    SYMENT* p = in_group(entry, SK_PARAM);
    if (p) {
      sy_store_kind(p, SK_NEW);
      entry = p;
      level = 1;
    } else {
      er_report(MSG_NOT_FORMAL_PARAMETER | ER_ERROR, entry->se_name);
      level = 2;
    }
  }
  SYMENT* sym;
  if (has_kind(entry) && entry->se_kind != SK_NEW) {
    dc_check_namespace(entry, SK_IDENT);
    SYMENT* first = entry;
    while (first->se_prev && first->se_prev->se_name == first->se_name) first = first->se_prev;
    sym = sy_new_shadow(first, level, SK_IDENT);
    node->d_value.sym = sym;
  } else {
    sym = entry;
    sy_store_kind(sym, SK_IDENT);
    sy_store_level(sym, level);
  }
  int keyword = cls & 7;
  if (keyword != SC_TYPEDEF && tw_basic(triple.td_type) == BT_ENUM) triple = dc_enum_int(triple, dc_state.tag);
  sym->se_type.td_type = triple.td_type;
  sym->se_type.td_mem = triple.td_mem;
  sym->se_type.td_decl = node->d_type.td_decl;
  ty_set_class(&sym->se_type, (sym->se_type.td_decl & 3) == DL_PTR, sym->se_type.td_mem);
  if (node->d_memdef) {
    sym->se_flags |= SF_DEFMEM;
    node->d_memdef = 0;
  }
  sym->se_decl = tree;
  sym->se_tag = dc_state.tag;
  bool fn = (sym->se_type.td_decl & 3) == DL_FUNC;
  int row = level <= 0 ? 0 : level == 1 ? 1 : 2;
  uint8_t byte = kClassTable[row][fn ? 1 : 0][keyword];
  if (byte & SC_BAD) {
    if (sym->se_name[0] == '?')
      er_report(MSG_CANNOT_HAVE_STORAGE_TYPE | ER_WARNING, "parameter");
    else
      er_report(MSG_BAD_STORAGE_CLASS | ER_ERROR, sym->se_name);
    byte &= ~SC_BAD;
    // An object in a parameter declaration list stays a parameter: with the
    // class keyword's own byte it would end the run at the parameter check.
    if (row == 1 && !fn) byte = kClassTable[1][0][0];
    if (!byte) er_report(MSG_DO_NOT_KNOW_WHAT | ER_INTERNAL);
  }
  sym->se_class = byte;
  if (sym->se_level == 1) sy_store_level(sym, 2);
  if (cls & 0x20) {
    if (!fn || ((byte & 7) != SC_TYPEDEF && (byte & 7) != SC_BUILTIN)) {
      sym->se_class = static_cast<uint8_t>((sym->se_class & ~(SC_TENTATIVE | SC_PARAM)) | SC_DEFINED);
    } else {
      er_report(MSG_BAD_STORAGE_CLASS | ER_ERROR, sym->se_name);
      sym->se_class = 0x21;
    }
  }
  uint32_t b = tw_basic(sym->se_type.td_type);
  if ((b == BT_STRUCT || b == BT_UNION) && sym->se_tag && sym->se_tag->se_type.td_mem) {
    if (sym->se_type.td_mem && sym->se_type.td_mem != sym->se_tag->se_type.td_mem && !(sym->se_flags & SF_DEFMEM))
      er_report(MSG_STRUCTURE_CONTAINING_BIT_TYPE | ER_ERROR);
    dc_set_memory(sym, sym->se_tag->se_type.td_mem, 0);
  }
  bool had_fn = false;
  uint32_t dw = sym->se_type.td_decl;
  if ((dw & 3) == DL_ARRAY) dc_check_size(dc_sizeof_whole(sym->se_type, sym->se_decl, sym->se_tag));
  if (dw != 0 && dw != DL_PTR) had_fn = dc_param_list(sym);
  // A memory the declarator chose by default (an array or pointer level) is
  // not written: the object's own size decides it below.
  uint32_t written = (sym->se_flags & SF_DEFMEM) ? 0 : node->d_type.td_mem & MW_SPACE;
  switch (sym->se_class & 7) {
    case SC_AUTO:
      if (written && !(sym->se_class & SC_PARAM)) {
        tgt_check_auto_memory(sym);
      } else if (!written && !(sym->se_class & SC_PARAM)) {
        dc_set_memory(sym, tgt_default_memory(sym), 0);
      }
      break;
    case SC_REGISTER:
      if (written && !(sym->se_flags & SF_DEFMEM)) er_report(MSG_CANNOT_HAVE_STORAGE_TYPE | ER_WARNING, "register");
      dc_set_memory(sym, tgt_default_memory_decl(sym), 0);
      sc_violation(28);
      break;
    case SC_EXTERN: case SC_STATIC: case SC_TYPEDEF:
      if (written == MS_ROM) dc_set_memory(sym, 0, TW_CONST);
      if (!written && (sym->se_class & 7) != SC_TYPEDEF && !fn) {
        dc_set_memory(sym, tgt_default_memory(sym), 0);
        sym->se_flags |= SF_DEFMEM;
      }
      break;
    default:
      break;
  }
  sym->se_spec = flags;
  // The entries of the name that the new one meets are looked at before a
  // redeclaration drops one of them: 'extern int x; static int x;' keeps
  // only the second, and the two linkages would not be seen side by side.
  // The walk is made only for these rules: a name declared in many blocks
  // of one function keeps an entry per block till the function ends.
  int hides = 0;
  bool two_linkages = false;
  bool look = sc_enabled(17) || sc_enabled(21) || sc_enabled(24);
  for (SYMENT* o = look ? sym->se_next : nullptr; o && o->se_name == sym->se_name; o = o->se_next) {
    if (o->se_kind != SK_IDENT) continue;
    if (!hides && is_defined(sym) && o->se_level < sym->se_level) hides = (o->se_class & 7) == SC_TYPEDEF ? 2 : 1;
    uint8_t a = sym->se_class & 7, b = o->se_class & 7;
    if ((a == SC_STATIC && b == SC_EXTERN) || (a == SC_EXTERN && b == SC_STATIC)) two_linkages = true;
  }
  if (!(fn && (cls & 0x20))) {
    SYMENT *visible, *remove;
    int failed;
    dc_redeclare(sym, &visible, &failed, &remove);
    if (remove) {
      if (remove == sym) {
        node->d_value.sym = nullptr;
        sym->se_decl = nullptr;  // the caller's tree stays with the caller
        sy_remove(sym);
        sym = visible;
      } else {
        sy_remove(remove);
      }
    }
    if (failed) return nullptr;
  }
  if (had_fn) tgt_check_function_qualifiers(sym);
  if (hides) sc_violation(21);
  if (hides == 2) sc_violation(17);
  if (two_linkages) sc_violation(24);
  sc_check_typedef_use(sym);
  return sym;
}

// ------------------------------------------------------------ labels
SYMENT* dc_label(SYMENT* entry, int bits) {
  SYMENT* lab;
  if (entry->se_kind == SK_NEW && !group_has_more(entry) && !(entry->se_prev && entry->se_prev->se_name == entry->se_name)) {
    lab = entry;
    sy_store_kind(lab, SK_LABEL);
    sy_store_level(lab, 2);
    lab->se_class = 0;
    lab->se_number = static_cast<uint32_t>(++st_label_count);
  } else {
    SYMENT* first = entry;
    while (first->se_prev && first->se_prev->se_name == first->se_name) first = first->se_prev;
    lab = in_group(first, SK_LABEL);
    if (!lab) {
      dc_check_namespace(entry, SK_LABEL);
      lab = sy_new_shadow(first, 2, SK_LABEL);
      lab->se_number = static_cast<uint32_t>(++st_label_count);
    }
  }
  if ((bits & SC_DEFINED) && (lab->se_class & SC_DEFINED)) {
    er_report(MSG_LABEL_MULTIPLE_DEFINED | ER_ERROR, lab->se_name);
    return nullptr;
  }
  lab->se_class = static_cast<uint8_t>(lab->se_class | bits);
  return lab;
}

// ------------------------------------------------------------ end of file
void dc_file_end() {
  for (SYMENT* e = sy_next(nullptr), *nx; e; e = nx) {
    nx = sy_next(e);
    if (e->se_kind == SK_DELETED) {
      if (e->se_flags & SF_USED) {
        for (SYMENT* p = e->se_prev; p && p->se_name == e->se_name; p = p->se_prev)
          if (p->se_kind == SK_IDENT) p->se_flags |= SF_USED;
        e->se_flags &= ~SF_USED;
      }
      continue;
    }
    if (e->se_level != 0 || e->se_kind != SK_IDENT) continue;
    bool fn = (e->se_type.td_decl & 3) == DL_FUNC;
    if ((e->se_class & 7) == SC_STATIC) {
      if (fn) {
        if (!(e->se_flags & SF_USED)) {
          er_report(MSG_STATIC_FUNCTION_NOT_USED | ER_WARNING, e->se_name);
        } else if (!is_defined(e)) {
          er_report(MSG_MISSING_STATIC_FUNCTION_DEFINITION | ER_ERROR, e->se_name);
          e->se_class = SC_STATIC | SC_DEFINED;
        }
      } else if (e->se_name[0] != '$' && !(e->se_flags & SF_USED)) {
        er_report(MSG_STATIC_VARIABLE_NOT_USED | ER_WARNING, e->se_name);
        continue;
      } else if (e->se_name[0] != '$') {
        sc_check_static_scope(e);
      }
    }
    if (e->se_class & SC_TENTATIVE) {
      e->se_class = static_cast<uint8_t>((e->se_class & ~SC_TENTATIVE) | SC_DEFINED);
      tif_declare_symbol(e);
    }
  }
}

// ------------------------------------------------------------ tags
namespace {
// Tags whose body has started (the only place a tag becomes "being
// defined"); those whose body has ended, or that left the table, are
// dropped on the way.
std::vector<SYMENT*> g_defining;
}  // namespace

// The tag whose body is being read: of the tags being defined, the one with
// the highest member kind number (the innermost), the first in table order
// on a tie.  The list stands for a walk of the whole table per member.
SYMENT* dc_defining_tag() {
  SYMENT* tag = nullptr;
  size_t keep = 0;
  for (SYMENT* e : g_defining) {
    if (!sy_is_live(e) || e->se_kind != SK_TAG) continue;
    uint32_t b = tw_basic(e->se_type.td_type);
    if (b != BT_STTAG && b != BT_UNTAG) continue;
    g_defining[keep++] = e;
    if (!tag || e->se_type.td_decl > tag->se_type.td_decl ||
        (e->se_type.td_decl == tag->se_type.td_decl && sy_table_before(e, tag)))
      tag = e;
  }
  g_defining.resize(keep);
  return tag;
}

SYMENT* dc_tag(SYMENT* entry, TDESC type, int defining) {
  int level = dc_state.level < 2 ? 0 : dc_state.level;
  if (!entry) {
    char name[32];
    std::snprintf(name, sizeof name, "T$%d", ++dc_tag_counter);
    entry = sy_lookup(name);
  } else {
    while (entry->se_prev && entry->se_prev->se_name == entry->se_name) entry = entry->se_prev;
  }
  uint32_t basic = tw_basic(type.td_type);
  SYMENT* tag = in_group(entry, SK_TAG);
  if (!tag && entry->se_kind == SK_NEW && !group_has_more(entry)) {
    tag = entry;
    sy_store_kind(tag, SK_TAG);
    sy_store_level(tag, level);
    tag->se_type.td_type = basic;
    tag->se_type.td_mem = type.td_mem;
  } else if (!tag || (defining && tag->se_level != level)) {
    dc_check_namespace(entry, SK_TAG);
    tag = sy_new_shadow(entry, level, SK_TAG);
    tag->se_type.td_type = basic;
    tag->se_type.td_mem = type.td_mem;
  } else if (defining && tag->se_decl) {
    er_report(MSG_INCOMPATIBLE_REDECLARATION | ER_ERROR, tag->se_name);
    tag = sy_new_shadow(entry, level, SK_TAG);
    tag->se_type.td_type = basic;
    tag->se_type.td_mem = type.td_mem;
  }
  uint32_t tb = tw_basic(tag->se_type.td_type);
  uint32_t kind_of_tag = (tb == BT_STTAG || tb == BT_UNTAG || tb == BT_TYPEDEF) ? tb - 1 : tb;
  if (kind_of_tag != basic) er_report(MSG_INCOMPATIBLE_REDECLARATION | ER_ERROR, tag->se_name);
  if (defining && !tag->se_decl && tag->se_type.td_decl == 0) {
    // Member kinds are 16-bit: a file has at most 65526 structure and union
    // bodies, and the last kind serves each one beyond, after the message
    // (its members start anew, so that they are not taken for duplicates).
    if (dc_member_kind_next > UINT16_MAX) {
      er_report(MSG_TEXT | ER_ERROR, "too many struct/union definitions");
      dc_member_kind_next = UINT16_MAX;
      dc_forget_members(UINT16_MAX);
    }
    tag->se_type.td_decl = static_cast<uint32_t>(dc_member_kind_next++);
    tag->se_type.td_type = basic + 1;
    g_defining.push_back(tag);
    tag->se_type.td_mem = type.td_mem;
    tag->se_value = 0;
    tag->se_align = 0;
  }
  dc_enum_next = 0;
  dc_enum_overflow = 0;
  dc_state.tag = basic == BT_ENUM ? tag : nullptr;
  return tag;
}
