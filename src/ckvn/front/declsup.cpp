// Declaration support: type sizes, specifier merging and finishing, string
// symbols, function attribute records and case values.
#include "declsup.h"

#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "decl.h"
#include "fe_services.h"
#include "fnode.h"
#include "init.h"
#include "safer.h"
#include "t_types.h"
#include "tree.h"

int fe_single_float;
int fe_plain_signed_seen;

namespace {
uint32_t strip_cvr(uint32_t tw) { return tw & ~TW_CVR; }

// Words of the front end's own valid specifier combinations.
const uint32_t kFrontCombos[] = {
    BT_CHAR, BT_CHAR | TW_SIGNED, BT_CHAR | TW_UNSIGNED, TW_SHORT, TW_SHORT | TW_SIGNED,
    TW_SHORT | TW_UNSIGNED, TW_SHORT | TW_SIGNED | BT_INT, TW_SHORT | TW_UNSIGNED | BT_INT,
    TW_SHORT | BT_INT, TW_LONG, TW_LONG | TW_SIGNED, TW_LONG | TW_UNSIGNED,
    TW_LONG | TW_SIGNED | BT_INT, TW_LONG | TW_UNSIGNED | BT_INT, TW_LONG | BT_INT, BT_INT,
    BT_INT | TW_SIGNED, BT_INT | TW_UNSIGNED, BT_FLOAT, BT_DOUBLE, BT_DOUBLE | TW_LONG,
    TW_UNSIGNED, TW_SIGNED, BT_VOID, BT_STRUCT, BT_ENUM, BT_UNION, BT_TYPEDEF, BT_BIT,
};

bool front_combo(uint32_t tw) {
  uint32_t w = strip_cvr(tw);
  for (uint32_t c : kFrontCombos)
    if (c == w) return true;
  return false;
}
}  // namespace

int32_t ac_type_size(uint32_t tw, uint32_t, uint32_t) {
  uint32_t w = strip_cvr(tw);
  if (w & TW_BITFIELD) {
    uint32_t b = tw_basic(w);
    if (b == BT_CHAR || b == BT_INT || b == 0) return 0;
  }
  uint32_t b = tw_basic(w);
  uint32_t m = w & ~TW_BASIC;
  auto is = [&](uint32_t basic, std::initializer_list<uint32_t> mods) {
    if (b != basic) return false;
    for (uint32_t x : mods)
      if (x == m) return true;
    return false;
  };
  if (is(BT_CHAR, {0, TW_SIGNED, TW_UNSIGNED}) || w == BT_BIT) return 1;
  if (is(BT_INT, {TW_SHORT, TW_SHORT | TW_SIGNED, TW_SHORT | TW_UNSIGNED}) ||
      is(0, {TW_SHORT, TW_SHORT | TW_SIGNED, TW_SHORT | TW_UNSIGNED}))
    return 2;
  if (is(BT_INT, {0, TW_SIGNED, TW_UNSIGNED, TW_LONG, TW_LONG | TW_SIGNED, TW_LONG | TW_UNSIGNED}) ||
      is(0, {TW_SIGNED, TW_UNSIGNED, TW_LONG, TW_LONG | TW_SIGNED, TW_LONG | TW_UNSIGNED}) ||
      w == BT_FLOAT)
    return 4;
  if (w == BT_DOUBLE || w == (BT_DOUBLE | TW_LONG)) return 8;
  if (w == BT_VOID || w == BT_STTAG || w == BT_UNTAG) return 0;
  if (w == BT_STRUCT || w == BT_UNION || w == BT_ENUM) return -1;
  if (w == 0) {
    er_report(MSG_ILLEGAL_TYPE_SPECIFIED | ER_ERROR);
    return 1;
  }
  uint32_t s = tgt_type_size(w);
  if (s == 0) {
    er_report(MSG_CANNOT_ASSIGN_SIZE_OBJECT | ER_INTERNAL, w);
    return -1;
  }
  return static_cast<int32_t>(s);
}

uint32_t ac_pointer_size(uint32_t mw) {
  uint32_t s = tgt_pointer_size(mw);
  if (s == 0) {
    er_report(MSG_ILLEGAL_TARGET_MEMORY_POINTER | ER_ERROR, tgt_memory_name(mw));
    return 4;
  }
  return s;
}

namespace {
int32_t tag_bytes(const SYMENT* tag) {
  if (!tag) return 0;
  if ((tag->se_type.td_mem & MW_SPACE) == MS_BIT) return tag->se_value;
  return static_cast<int32_t>((int64_t{tag->se_value} + 7) / 8);
}

}  // namespace

// Skips the declarator nodes of a chain that stand for no level (parameter
// and bit-field wrappers) so that the walk matches the declarator word.

namespace {
// Size of the levels of declarator word dw, from the value's own level
// inward: an array level multiplies by its bound, the first pointer level
// ends the product with the pointer size, a function level makes it 0.
// The chain's derivation nodes run from the base type towards the value,
// so the value's own level is the last one.
int64_t level_size(uint32_t dw, const DNODE* chain, int64_t elem, uint32_t base_mem, bool* is_fn) {
  const DNODE* nodes[32];
  int n = 0;
  for (const DNODE* d = chain; d && n < 32; d = d->d_inner)
    if (d->d_kind == DK_FUNC || d->d_kind == DK_ARRAY || d->d_kind == DK_PTR) nodes[n++] = d;
  // the nodes that stand for the levels of dw are the last ones of the chain
  int levels = 0;
  for (uint32_t w = dw; w; w >>= 2) ++levels;
  // the levels of dw are the derivations nearest the base type; dw's lowest
  // level is the last of them
  int idx = levels - 1;
  int64_t product = 1;
  for (uint32_t w = dw; w; w >>= 2, --idx) {
    const DNODE* d = idx >= 0 && idx < n ? nodes[idx] : nullptr;
    switch (w & 3) {
      case DL_FUNC:
        if (is_fn) *is_fn = true;
        return 0;
      case DL_PTR: {
        // the memory pointed into decides the pointer's size
        uint32_t mem = idx - 1 >= 0 && idx - 1 < n ? nodes[idx - 1]->d_type.td_mem : base_mem;
        return product * ac_pointer_size(mem);
      }
      default:
        product *= d ? d->d_value.count : 0;
        // Past the largest size the product stays just above it: still too
        // large, and small enough to multiply.
        if (product > INT32_MAX) product = int64_t{INT32_MAX} + 1;
        break;
    }
  }
  return product * elem;
}

int32_t clamp32(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < 0 ? 0 : static_cast<int32_t>(v); }
}  // namespace

int64_t dc_sizeof_whole(const TDESC& t, const DNODE* chain, const SYMENT* tag) {
  uint32_t dw = t.td_decl;
  int32_t elem = 0;
  if ((dw & 3) != DL_PTR) {
    elem = tw_basic(t.td_type) ? ac_type_size(t.td_type, t.td_mem, t.td_cw) : 0;
    if (elem < 0) elem = tag_bytes(tag);
  }
  if (dw == 0) return elem;
  return level_size(dw, chain, elem, t.td_mem, nullptr);
}

int32_t dc_sizeof_type(const TDESC& t, const DNODE* chain, const SYMENT* tag, int) {
  return clamp32(dc_sizeof_whole(t, chain, tag));
}

void dc_check_size(int64_t size) {
  if (size > INT32_MAX) er_report(MSG_TEXT | ER_ERROR, "object too large");
}

bool dc_tree_bitfield(const TNODE* t, uint32_t* width, uint32_t* pos) {
  if (!t || !(t->t_type.td_type & TW_BITFIELD) || t->t_type.td_decl) return false;
  uint32_t w = t->t_bitpos >> 8 & 0xff, p = t->t_bitpos & 0xff;
  if (!w) {
    // Only a load or store through the member's address names the member.
    if (t->t_op != tREF && t->t_op != tLREF && t->t_op != tCREF && t->t_op != tCLREF) return false;
    const SYMENT* m = t->t_value.sym;
    if (!m) return false;
    for (const DNODE* d = m->se_decl; d && !w; d = d->d_inner)
      if (d->d_kind == DK_BITFIELD) w = static_cast<uint32_t>(d->d_value.count);
    p = static_cast<uint32_t>(m->se_value);
  }
  if (!w || w > 32) return false;
  *width = w;
  *pos = tw_basic(t->t_type.td_type) == BT_CHAR ? p % 8 : p % 16;
  return true;
}

int32_t dc_sizeof_quiet(SYMENT* sym) {
  if (sym->se_kind == SK_STRING) {
    const DNODE* d = sym->se_decl;
    int32_t n = d ? d->d_value.count : 0;
    return n * (tw_basic(sym->se_type.td_type) == BT_INT ? 4 : 1);
  }
  return dc_sizeof_type(sym->se_type, sym->se_decl, sym->se_tag, 0);
}

int32_t ac_sizeof_value(TNODE* tree) {
  TDESC t = tree->t_type;
  uint32_t dw = t.td_decl;
  const SYMENT* vs = tree->t_value.sym;
  const SYMENT* tag = nullptr;
  const DNODE* chain = nullptr;
  // A type name (sizeof '(' type ')') is its cast node: its symbol holds the tag.
  bool leaf = tree->t_op == tNAME || tree->t_op == tIDENT || tree->t_op == tVARDEST || tree->t_op == tSTRING ||
              tree->t_op == tCONV;
  if (vs && (leaf || tree->t_left)) {
    tag = vs->se_tag;
    // The symbol's chain down to the node of the tree's own level.
    if (vs->se_decl && dw) chain = vs->se_decl;
  }
  int32_t elem = tw_basic(t.td_type) ? ac_type_size(t.td_type, t.td_mem, t.td_cw) : 0;
  if (elem < 0) elem = tag_bytes(tag);
  if (dw == 0) {
    if (elem == 0) {
      er_report(MSG_CANNOT_TAKE_SIZEOF_BITFIELD | ER_ERROR);
      er_report(MSG_SIZEOF_ZERO_SIZED_OBJECT | ER_ERROR);
    }
    return elem;
  }
  if ((dw & 3) == DL_FUNC) er_report(MSG_CANNOT_TAKE_SIZEOF_FUNCTION | ER_ERROR);
  if (tree->t_op == tSTRING && vs && vs->se_decl) {
    int32_t n = vs->se_decl->d_value.count * elem;
    if (n == 0) er_report(MSG_SIZEOF_ZERO_SIZED_OBJECT | ER_ERROR);
    return n;
  }
  int32_t result = clamp32(level_size(dw, chain, elem, t.td_mem, nullptr));
  if (result == 0) er_report(MSG_SIZEOF_ZERO_SIZED_OBJECT | ER_ERROR);
  return result;
}

TDESC ac_type_at(SYMENT* sym, uint32_t dw) {
  TDESC t{};
  if (sym->se_kind == SK_LABEL || sym->se_kind == SK_PARAM) {
    er_report(MSG_ILLEGAL_STORAGE_REQUEST | ER_INTERNAL, sym->se_name);
    return t;
  }
  if (dw == 0 || sym->se_kind == SK_STRING) {
    t = sym->se_type;
    return t;
  }
  for (const DNODE* d = sym->se_decl; d; d = d->d_inner)
    if (d->d_type.td_decl == dw) return d->d_type;
  return t;
}

TDESC ac_merge_specifiers(TDESC a, TDESC b) {
  uint32_t tw = tgt_merge_declspec(&a, &b);
  uint32_t shared = a.td_type & b.td_type & ~(TW_BASIC | TW_SAT);
  if (shared & (TW_SHORT | TW_LONG | TW_SIGNED | TW_UNSIGNED | TW_VOLATILE | TW_CONST |
                TW_BITFIELD | TW_RESTRICT))
    er_report(MSG_DUPLICATE_TYPE_MODIFIER | ER_WARNING);
  if (tw_basic(a.td_type) && tw_basic(b.td_type)) er_report(MSG_DECLARATION_CONTAINS_MORE_THAN_ONE_BASIC | ER_ERROR);
  if (tw == 0) {
    tw = a.td_type | b.td_type;
    if (fe_single_float && strip_cvr(tw) == (BT_FLOAT | TW_LONG)) tw &= ~TW_LONG;
    // Qualifiers alone (const volatile after '*') are no type combination.
    if (strip_cvr(tw) != 0 && !front_combo(tw)) {
      er_report(MSG_TYPE_CLASH | ER_ERROR);
      tw = 0;
    }
  }
  TDESC r{};
  r.td_type = tw;
  r.td_mem = a.td_mem;
  r.td_cw = a.td_cw;
  ty_set_class(&r, 0, r.td_mem);
  return r;
}

uint32_t* ac_new_fattr(FATTR* fa) {
  if (fa->fa_flags & FA_QUALIFIED) er_report(MSG_FUNCTION_QUALIFIER_USED_NON | ER_WARNING);
  std::memset(fa, 0, sizeof *fa);
  return &fa->fa_tflags;
}

void ac_free_fattr(FATTR* fa) {
  if (fa->fa_file) mm_free_counted(MM_MODULE, fa->fa_file);
  mm_free(MM_MODULE, sizeof(FATTR), fa);
}

FATTR* ac_copy_fattr(const FATTR* fa) {
  FATTR* n = static_cast<FATTR*>(mm_alloc(MM_MODULE, sizeof(FATTR), 0));
  *n = *fa;
  if (fa->fa_file) {
    size_t len = std::strlen(fa->fa_file) + 1;
    n->fa_file = static_cast<char*>(mm_alloc_counted(MM_MODULE, static_cast<uint32_t>(len)));
    std::memcpy(n->fa_file, fa->fa_file, len);
  }
  return n;
}

void ac_add_qualifier(FATTR* fa, int code, int32_t arg) {
  if (tgt_func_qualifier(fa, code, arg)) fa->fa_flags |= FA_QUALIFIED;
}

DNODE* ac_fctnode(SYMENT* sym, uint32_t level) {
  for (DNODE* d = sym->se_decl; d; d = d->d_inner)
    if (d->d_kind == DK_FUNC && (d->d_type.td_decl >> 2) == level) return d;
  er_report(MSG_AC_FCTNODE_TFCT_NOT | ER_INTERNAL, sym->se_name);
  return nullptr;
}

int32_t ac_case_value(int32_t value, uint32_t tw) {
  uint32_t w = tw & ~(TW_CVR | TW_BITFIELD);
  int bits;
  bool uns;
  if (w == BT_CHAR || w == (BT_CHAR | TW_SIGNED)) {
    bits = 8;
    uns = false;
  } else if (w == (BT_CHAR | TW_UNSIGNED)) {
    bits = 8;
    uns = true;
  } else if (w == (BT_INT | TW_SHORT | TW_UNSIGNED)) {
    bits = 16;
    uns = true;
  } else {
    return value;
  }
  int64_t lo = uns ? 0 : -(int64_t{1} << (bits - 1));
  int64_t hi = uns ? (int64_t{1} << bits) - 1 : (int64_t{1} << (bits - 1)) - 1;
  if (value >= lo && value <= hi) return value;
  er_report(MSG_CONSTANT_EXPRESSION_OUT_VALID | ER_WARNING);
  return cut_to_width(value, bits, !uns);
}

const char* ac_string_char(const char* p, int32_t* value) {
  int32_t v;
  if (p[0] == '\\' && p[1] >= '0' && p[1] <= '7' && p[2] && p[3]) {
    v = (p[1] - '0') * 64 + (p[2] - '0') * 8 + (p[3] - '0');
    p += 4;
  } else {
    v = static_cast<uint8_t>(*p++);
  }
  *value = static_cast<signed char>(static_cast<uint8_t>(v));
  return p;
}

uint32_t ac_string_elements(const char* text) {
  uint32_t n = 1;
  int32_t v;
  for (const char* p = text; *p; ++n) p = ac_string_char(p, &v);
  return n;
}

SYMENT* ac_string_symbol(const char* text, uint32_t length, uint32_t tw) {
  tw = fe_const_in_code ? (tw | TW_CONST) : (tw & ~TW_CONST);
  SYMENT* first = sy_lookup(text);
  SYMENT* e = nullptr;
  for (SYMENT* s = first; s && s->se_name == first->se_name; s = s->se_next) {
    if (s->se_kind != SK_STRING || s->se_type.td_type != tw) continue;
    SYMENT probe = *s;
    if (tgt_default_memory(&probe) == s->se_type.td_mem) return s;
  }
  if (first->se_kind == SK_NEW && !(first->se_next && first->se_next->se_name == first->se_name)) {
    e = first;
    sy_store_kind(e, SK_STRING);
  } else {
    e = sy_new_shadow(first, 0, SK_STRING);
  }
  sy_store_level(e, 0);
  DNODE* name = dn_new(DK_NONAME, nullptr, nullptr);
  DNODE* arr = dn_new(DK_ARRAY, name, nullptr);
  arr->d_value.count = static_cast<int32_t>(length);
  e->se_type.td_type = tw;
  e->se_type.td_decl = DL_ARRAY;
  e->se_decl = arr;
  e->se_class = SC_TENTATIVE;
  name->d_value.sym = e;
  e->se_type.td_mem = tgt_default_memory(e);
  ty_set_class(&e->se_type, 0, e->se_type.td_mem);
  arr->d_type = e->se_type;
  name->d_type = e->se_type;
  name->d_type.td_decl = 0;
  return e;
}

SYMENT* ac_concat_strings(SYMENT* first, uint32_t length, const char* text, uint32_t tw) {
  if (tw_basic(first->se_type.td_type) != tw_basic(tw)) er_report(MSG_ADJACENT_STRINGS_HAVE_DIFFERENT | ER_WARNING);
  std::string joined = std::string(first->se_name) + text;
  if (joined.size() > 1500) {
    er_report(MSG_CONCATENATED_STRING_TOO_LONG | ER_ERROR);
    joined.resize(1500);
  }
  uint32_t bound = static_cast<uint32_t>(first->se_decl ? first->se_decl->d_value.count : 1);
  // A string constant that was never written is dropped when it becomes part
  // of a longer one, unless an earlier expression shares it (equal literals
  // share one symbol): removing it then would leave that tree pointing at a
  // freed entry.
  if (first->se_class == SC_TENTATIVE && !(first->se_flags & SF_STRREF)) sy_remove(first);
  return ac_string_symbol(joined.c_str(), bound + length - 1, tw);
}

TDESC ac_finish_specifiers(TDESC t, int typedef_mode) {
  if (tw_basic(t.td_type) == BT_TYPEDEF && dc_state.tdef) {
    SYMENT* td = dc_state.tdef;
    if (dn_innermost_pointer(td->se_decl)) {
      dc_state.ovr_type = t.td_type & ~TW_BASIC;
      dc_state.ovr_mem = t.td_mem;
      dc_state.ovr_active = (dc_state.ovr_type || dc_state.ovr_mem) ? 1 : 0;
      TDESC r = td->se_type;
      r.td_decl = 0;
      return r;
    }
    dc_state.ovr_active = 0;
    TDESC own = td->se_type;
    own.td_decl = 0;
    TDESC given = t;
    given.td_type &= ~TW_BASIC;
    if (!given.td_type && !given.td_mem) return own;
    // The typedef's basic type stands; the given bits are added.
    TDESC r = own;
    uint32_t shared = own.td_type & given.td_type & ~(TW_BASIC | TW_SAT);
    if (shared) er_report(MSG_DUPLICATE_TYPE_MODIFIER | ER_WARNING);
    r.td_type |= given.td_type;
    r.td_mem = tgt_merge_memory(own.td_mem, given.td_mem);
    ty_set_class(&r, 0, r.td_mem);
    return r;
  }
  if (!typedef_mode && tw_basic(t.td_type) == BT_CHAR && !(t.td_type & TW_SIGNED)) {
    if (!(t.td_type & TW_UNSIGNED)) sc_violation(14);
    if (fe_char_unsigned) t.td_type |= TW_UNSIGNED;
  }
  fe_plain_signed_seen = (t.td_type & TW_SIGNED) != 0;
  if (tw_basic(t.td_type) == BT_CHAR) t.td_type &= ~TW_SIGNED;
  ty_set_class(&t, 0, t.td_mem);
  return t;
}

SYMENT* ac_at_symbol(DNODE* decl) {
  DNODE* last = decl;
  while (last && last->d_inner) last = last->d_inner;
  if (!last) return nullptr;
  SYMENT* s = last->d_value.sym;
  if (!s) return nullptr;
  if (s->se_kind != SK_NEW) {
    SYMENT* first = s;
    while (first->se_prev && first->se_prev->se_name == first->se_name) first = first->se_prev;
    s = sy_new_shadow(first, 0, SK_NEW);
    last->d_value.sym = s;
  }
  s->se_class = static_cast<uint8_t>((s->se_class & ~SC_TENTATIVE) | SC_DEFINED);
  return s;
}

void ac_check_labels() {
  std::vector<SYMENT*> deep;
  sy_deep_entries(deep);
  for (SYMENT* e : deep) {
    if (e->se_kind != SK_LABEL) continue;
    if (e->se_class == 3) {
      er_report(MSG_LABEL_UNDEFINED | ER_ERROR, e->se_name);
      st_flow('l', nullptr, static_cast<int32_t>(e->se_number));
    } else if (e->se_class == SC_DEFINED) {
      er_report(MSG_LABEL_NOT_REFERENCED | ER_WARNING, e->se_name);
    }
  }
}

// The identifier list of an old-style definition names the parameter
// entries, which go with the function's scope; the list keeps their types so
// that a later declaration of the function is still compared with it.
void ac_settle_identifier_lists(SYMENT* fn) {
  for (DNODE* d = fn->se_decl; d; d = d->d_inner) {
    if (d->d_kind != DK_FUNC) continue;
    for (DNODE* p = d->d_right; p; p = p->d_right) {
      if (p->d_kind != DK_IDENT || !p->d_value.sym) continue;
      p->d_type = p->d_value.sym->se_type;
      p->d_value.sym = nullptr;
    }
  }
}

namespace {
// One entry at the end of scope `level` (2 or deeper).
void exit_entry(SYMENT* e, int level) {
  if (e->se_level < level) return;
  if (e->se_kind == SK_LABEL) return;
  if (e->se_kind == SK_TAG || e->se_kind >= SK_MEMBER) sy_store_level(e, 0);
  bool fn = (e->se_type.td_decl & 3) == DL_FUNC;
  uint8_t cls = e->se_class & 7;
  if (e->se_kind == SK_IDENT && (e->se_class == SC_EXTERN || ((cls == SC_NONE || cls == SC_STATIC) && fn))) {
    ac_settle_identifier_lists(e);  // its parameter entries go with this scope
    sy_set_scope(e, 0);
    SYMENT *visible, *remove;
    int failed;
    dc_redeclare(e, &visible, &failed, &remove);
    // The entry the check drops goes at the end of the function, the
    // moved one too: an 'extern int a;' in a block names the file-scope
    // 'int a;' and must not stay beside it as a second, undefined entry
    // (the module end would declare the object extern as well as global).
    if (remove) {
      sy_mark_deleted(remove);
      sy_store_level(remove, 1);
    }
    return;
  }
  if (e->se_kind == SK_TAG || e->se_kind >= SK_MEMBER) {
    if (e->se_kind != SK_DELETED) sy_mark_deleted(e);
    return;
  }
  if (e->se_kind == SK_INLINE_LOCAL || ex_inline_body) {
    sy_store_kind(e, SK_INLINE_LOCAL);
  } else if (e->se_kind != SK_DELETED && e->se_level > 0) {
    sy_mark_deleted(e);
  }
}
}  // namespace

void ac_scope_exit() {
  int level = dc_state.level;
  if (level >= 2 && !ex_inline_body) {
    // Labels, deleted entries and '_inline' locals are left as they are
    // (the entries earlier blocks of the function left deleted stay till its
    // end): only the entries the table lists for this level or deeper are
    // handled, in the table's order.
    std::vector<SYMENT*> open;
    sy_take_open(level, open);
    for (SYMENT* e : open) exit_entry(e, level);
    --dc_state.level;
    return;
  }
  // Groups whose entries all carry SF_USED already: this walk only removes
  // entries, so passing the flag on to such a group again changes nothing
  // (a name declared in thousands of blocks leaves thousands of deleted
  // entries, each of which would walk the whole group).
  std::unordered_set<const char*> used_groups;
  // Labels and every entry of the closing scope have levels above 0.
  std::vector<SYMENT*> deep;
  sy_deep_entries(deep);
  for (SYMENT* e : deep) {
    if (e->se_level < level) continue;
    if (level <= 1) {
      if (e->se_kind == SK_INLINE_LOCAL) continue;
      if (e->se_kind == SK_DELETED && (e->se_flags & SF_USED) && used_groups.insert(e->se_name).second) {
        SYMENT* f = e;
        while (f->se_prev && f->se_prev->se_name == f->se_name) f = f->se_prev;
        for (SYMENT* o = f; o && o->se_name == e->se_name; o = o->se_next) o->se_flags |= SF_USED;
      }
      if (e->se_kind == SK_FLOAT || e->se_kind == SK_STRING) continue;
      if (e->se_level == 0) continue;
      sy_remove(e);
      continue;
    }
    exit_entry(e, level);
  }
  sy_forget_open(level);
  --dc_state.level;
}

namespace {
DeclState g_decl_stack[32];
int g_decl_depth;
}  // namespace

// The stack holds 32 states; deeper pushes are counted and their pops
// restore nothing.
void ac_push_decl_state() {
  if (g_decl_depth >= 0 && g_decl_depth < 32) g_decl_stack[g_decl_depth] = dc_state;
  ++g_decl_depth;
}

void ac_pop_decl_state() {
  if (g_decl_depth > 0) --g_decl_depth;
  if (g_decl_depth < 32) dc_state = g_decl_stack[g_decl_depth];
}

void ac_reset_decl_stack() { g_decl_depth = 0; }

void ac_forget_entry(const SYMENT* e) {
  auto forget = [e](DeclState& st) {
    if (st.tdef == e) st.tdef = nullptr;
    if (st.tag == e) st.tag = nullptr;
  };
  forget(dc_state);
  for (int i = 0; i < g_decl_depth && i < 32; ++i) forget(g_decl_stack[i]);
  it_forget_entry(e);
}
