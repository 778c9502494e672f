// Tags, members, enumerators and casts; declarator typing, parameter lists,
// prototypes and implicit declarations.
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "decl.h"
#include "declsup.h"
#include "expr.h"
#include "fe_services.h"
#include "fnode.h"
#include "in.h"
#include "t_types.h"
#include "tree.h"
#include "safer.h"

namespace {
// Walks d_inner to the innermost node, which in a complete declarator chain is the name node
// (DK_IDENT or DK_NONAME). A null chain gives null, so callers test the result before reading it.
DNODE* last_node(DNODE* d) {
  while (d && d->d_inner) d = d->d_inner;
  return d;
}

// Entries of one name are neighbours in the table and share one name pointer, so comparing
// pointers is enough. The look is forward only: the answer covers the whole group just when e is
// its first entry, which is why callers go through group_first.
bool group_has_more(const SYMENT* e) { return e->se_next && e->se_next->se_name == e->se_name; }

SYMENT* group_first(SYMENT* e) {
  while (e->se_prev && e->se_prev->se_name == e->se_name) e = e->se_prev;
  return e;
}

// dc_param_list tests fa_flags right after this call without setting them first, so the record has
// to come back with its flags clear.
FATTR* new_fattr() {
  FATTR* f = static_cast<FATTR*>(mm_alloc(MM_MODULE, sizeof(FATTR), 1));
  return f;
}

// The copy is a counted allocation that includes the terminating zero. dc_param_list needs its own
// text because the symbol the name came from may be removed straight afterwards.
char* copy_name(const char* s) {
  size_t n = std::strlen(s) + 1;
  char* c = static_cast<char*>(mm_alloc_counted(MM_MODULE, static_cast<uint32_t>(n)));
  std::memcpy(c, s, n);
  return c;
}

int32_t tag_bits(const SYMENT* tag) { return tag ? tag->se_value : 0; }

// Appends a node to a tag's member list (source order).  The last node of
// the list being built is remembered, so long lists grow in constant time.
const SYMENT* g_list_tag;
DNODE* g_list_tail;

// The remembered tail is used just when it belongs to this tag. A nested body switches it to the
// inner tag, so the next member of the outer one walks the list from its head once and then the
// tail is right again. A tag with an empty list starts afresh whatever the tail holds.
void append_member_node(SYMENT* tag, DNODE* node) {
  if (!tag->se_decl) {
    tag->se_decl = node;
  } else {
    DNODE* t = (g_list_tag == tag && g_list_tail) ? g_list_tail : tag->se_decl;
    while (t->d_right) t = t->d_right;
    t->d_right = node;
  }
  g_list_tag = tag;
  g_list_tail = node;
}

// The members declared so far, by member kind and name (names are shared
// by the entries of one group): a member's duplicate is found without a walk
// over every entry of its name, which every structure of a file with
// thousands of one shape adds to.
struct MemberKey {
  // Compared and hashed as a pointer, not as text, so a key must be built from the name of a
  // symbol table entry.
  const char* name;
  uint16_t kind;
  bool operator==(const MemberKey& o) const { return name == o.name && kind == o.kind; }
};
struct MemberKeyHash {
  size_t operator()(const MemberKey& k) const { return std::hash<const char*>()(k.name) * 31 + k.kind; }
};
// A member that is withdrawn after its key was inserted must have the key erased as well, or a
// later correct declaration of that name in the same structure would be reported as a duplicate.
std::unordered_set<MemberKey, MemberKeyHash> g_members;

// Adds in 64 bits and stops at the ends of the 32-bit range, so an oversized structure stays at
// INT32_MAX instead of wrapping to a small or negative size.
int32_t add_bits(int64_t a, int64_t b) {
  int64_t r = a + b;
  return r > INT32_MAX ? INT32_MAX : r < INT32_MIN ? INT32_MIN : static_cast<int32_t>(r);
}
}  // namespace

// A negative kind empties the table and lets it shrink its buckets too. Otherwise just the keys of
// that kind go; erase returns the following iterator, so the loop must not step again after it.
void dc_forget_members(int kind) {
  if (kind < 0) {
    g_members.clear();
    g_members.rehash(0);
    return;
  }
  for (auto it = g_members.begin(); it != g_members.end();)
    it = it->kind == kind ? g_members.erase(it) : std::next(it);
}

// Makes the tag current for the declaration that follows, null included. After a body it also
// closes the type: while members are read the basic type is the open code, which dc_member tests
// and ac_type_size counts as 0 bytes, and the finished code is one lower, hence b - 1. Padding can
// be added only then.
void dc_tag_end(SYMENT* tag, int body) {
  dc_state.tag = tag;
  if (!tag) return;
  if (body) {
    uint32_t b = tw_basic(tag->se_type.td_type);
    if (b == BT_STTAG || b == BT_UNTAG || b == BT_TYPEDEF) tag->se_type.td_type = b - 1;
    b = tw_basic(tag->se_type.td_type);
    if (b == BT_STRUCT || b == BT_UNION) {
      // The padding to the structure's alignment may take its end past the
      // largest size (the layout stops there).
      int32_t end = tag->se_value;
      // Called without a member, this pads the tag's size itself. The size is compared before and
      // after, so a structure that reached INT32_MAX through a member, and was reported there, is
      // not reported again.
      tgt_member_alignment(tag, nullptr);
      if (end < INT32_MAX && tag->se_value == INT32_MAX) dc_check_size(int64_t{INT32_MAX} + 1);
      tif_check_member_circ(tag);
    }
  }
}

// Replaces an enum type by the integer type of the width that dc_enumerator left in the tag's
// se_value, keeping the other type bits. Enumerators 0 and 300 need 8 and 16 bits, so the tag
// holds 16 and the result is short int. Without a tag, or with any other width, the result is int.
TDESC dc_enum_int(TDESC t, SYMENT* tag) {
  if (tw_basic(t.td_type) != BT_ENUM) return t;
  int32_t w = tag ? tag->se_value : 32;
  uint32_t rest = t.td_type & ~TW_BASIC;
  if (w == 8)
    t.td_type = rest | BT_CHAR;
  else if (w == 16)
    t.td_type = rest | TW_SHORT | BT_INT;
  else
    t.td_type = rest | BT_INT;
  ty_set_class(&t, 0, t.td_mem);
  return t;
}

// Declares one member: types its declarator, enters the symbol, places it at the tag's current
// size and then grows that size. Sizes and offsets are in bits. `tag` is the structure being read,
// while dc_state.tag is the one named by the member's own specifiers; the two must not be mixed
// up.
void dc_member(DNODE* decl, TDESC triple, SYMENT* tag) {
  dc_number_levels(decl, 1);
  DNODE* bitf = decl && decl->d_kind == DK_BITFIELD ? decl : nullptr;
  DNODE* inner = bitf ? bitf->d_inner : decl;
  DNODE* typed = inner ? dc_type_declarator(inner, triple, 0) : nullptr;
  SYMENT* m = nullptr;
  bool in_union = tag && (tw_basic(tag->se_type.td_type) == BT_UNTAG || tw_basic(tag->se_type.td_type) == BT_UNION);
  // The tag's td_decl holds the member kind number of this structure rather than declarator
  // levels. Since the kind is part of the duplicate key, two structures can each have a member x
  // while a second x in one of them is found.
  uint16_t kind = tag ? static_cast<uint16_t>(tag->se_type.td_decl) : static_cast<uint16_t>(SK_MEMBER);
  if (typed && typed->d_kind == DK_IDENT) {
    SYMENT* e = group_first(typed->d_value.sym);
    // Tested before the symbol is touched, so a duplicate can be dropped by freeing its
    // declarator, with the tag's size and member list unchanged.
    if (g_members.count(MemberKey{e->se_name, kind})) {
      er_report(MSG_REDECLARED | ER_ERROR, e->se_name);
      if (bitf && bitf->d_right) {
        TNODE* w = reinterpret_cast<TNODE*>(bitf->d_right);
        ex_free(w);
        bitf->d_right = nullptr;
      }
      dn_free(decl);
      return;
    }
    // Outside blocks the member is stored at level 0 and outlives the function. Inside a block it
    // takes the block's level, so ac_scope_exit retires it together with its tag.
    int level = dc_state.level < 2 ? 0 : dc_state.level;
    // A name seen for the first time still has its one SK_NEW entry, which becomes the member. A
    // name already in use gets a further entry in its group.
    if (e->se_kind == SK_NEW && !group_has_more(e)) {
      m = e;
      sy_store_kind(m, kind);
      sy_store_level(m, level);
    } else {
      dc_check_namespace(e, SK_MEMBER);
      m = sy_new_shadow(e, level, kind);
    }
    g_members.insert(MemberKey{m->se_name, kind});
    typed->d_value.sym = m;
    // A member of the structure's own type by value would have no finite size. A pointer to it has
    // a declarator word other than 0 and passes. The null test keeps a missing tag on both sides
    // from counting as equal.
    if (!bitf && typed->d_type.td_decl == 0 && dc_state.tag && dc_state.tag == tag &&
        (tw_basic(triple.td_type) == BT_STRUCT || tw_basic(triple.td_type) == BT_UNION)) {
      er_report(MSG_RECURSIVE_STRUCT_UNION_DEFINITION | ER_ERROR);
      g_members.erase(MemberKey{m->se_name, kind});
      sy_store_kind(m, SK_DELETED);
      m->se_oldkind = kind;
      dn_free(decl);
      return;
    }
    // The tag from the member's specifiers, needed to size a struct or enum member, not the
    // structure that contains it.
    m->se_tag = dc_state.tag;
    m->se_decl = inner;
    m->se_type.td_type = triple.td_type;
    m->se_type.td_mem = triple.td_mem;
    m->se_type.td_decl = typed->d_type.td_decl;
    ty_set_class(&m->se_type, (m->se_type.td_decl & 3) == DL_PTR, m->se_type.td_mem);
  }
  int32_t size_bits = 0;
  if (!bitf) {
    if (!m) {
      dn_free(decl);
      return;
    }
    // Without an open tag (only after a syntax error) there is no layout.
    int32_t off = tag ? tgt_member_alignment(tag, m) : 0;
    // The bit offset from the start of the structure. Union members all start at 0, whatever the
    // alignment call returned.
    m->se_value = in_union ? 0 : off;
    if ((m->se_type.td_decl & 3) == DL_FUNC) er_report(MSG_ILLEGAL_STRUCT_UNION_MEMBER | ER_ERROR);
    int32_t size = dc_sizeof_checked(m);
    bool bitmem = (m->se_type.td_mem & MW_SPACE) == MS_BIT ||
                  (m->se_tag && (m->se_tag->se_type.td_mem & MW_SPACE) == MS_BIT &&
                   !m->se_type.td_decl);
    // Computes size * 8 as size * 7 + size so that add_bits can clamp it: 4 bytes give 28 + 4 = 32
    // bits, and 300000000 bytes give INT32_MAX instead of wrapping. A member in bit memory already
    // has its size in bits.
    size_bits = bitmem ? size : add_bits(int64_t{size} * 7, size);
    // A member, or the structure it ends, beyond the largest size is an
    // error, not a size cut to fit (an offset already at the largest size
    // was reported with the member that put it there).
    int64_t bytes = dc_sizeof_whole(m->se_type, m->se_decl, m->se_tag);
    int64_t start = in_union ? 0 : m->se_value;
    if (start < INT32_MAX) dc_check_size(start + (bitmem ? bytes : bytes * 8));
  } else {
    // A bit-field's name must sit directly under the bit-field node. In int *p : 3 a pointer node
    // comes between them, so the symbol and its duplicate key are taken back.
    if (typed && typed->d_kind == DK_IDENT && bitf->d_inner != typed) {
      er_report(MSG_ILLEGAL_BITFIELD_DECLARATOR | ER_ERROR);
      if (m) {
        g_members.erase(MemberKey{m->se_name, kind});
        sy_remove(m);
      }
      return;
    }
    TNODE* wexpr = bitf->d_value.tree;
    // A width that is not an integer constant counts as 1, so the layout can go on.
    int32_t width = wexpr && wexpr->t_op == tICON ? wexpr->t_value.ival : 1;
    uint32_t tw = triple.td_type;
    // 'unsigned int' and 'signed int' as written; a signed one holds at
    // least a sign and one bit.
    uint32_t written = tw & ~TW_CVR;
    bool plain_int = tw_basic(written) == BT_INT && !(written & (TW_SHORT | TW_LONG | TW_UNSIGNED));
    if (written != (BT_INT | TW_UNSIGNED) && !(plain_int && ((written & TW_SIGNED) || fe_plain_signed_seen)))
      sc_violation(111);
    if (plain_int && width == 1) sc_violation(112);
    int32_t off = in_union ? 0 : tag_bits(tag);
    // May change both the type and the offset. A nonzero result refuses the field, and a basic
    // type of BT_VOID afterwards says that the width does not fit. A negative width goes in as 33,
    // one more than the 32 dc_tree_bitfield accepts, rather than as a huge unsigned number.
    int refused = tgt_bitfield_layout(tag, &tw, static_cast<uint32_t>(width < 0 ? 33 : width), &off);
    if (refused) {
      er_report(MSG_ILLEGAL_STRUCT_UNION_MEMBER | ER_ERROR);
      tw = BT_INT;
    } else if (tw_basic(tw) == BT_VOID) {
      er_report(MSG_BITFIELD_SIZE_OUT_RANGE | ER_ERROR);
      width = 1;
      tw = BT_INT;
    }
    // The layout can skip bits to reach a new storage unit, so the running size first moves to the
    // field's offset and the width is added further down. A field of 5 bits moved from bit 12 to
    // bit 16 leaves the size at 21.
    if (!in_union && tag) tag->se_value = off;
    tw |= TW_BITFIELD;
    if (m) {
      if (width == 0) er_report(MSG_NAMED_BIT_FIELD_CANNOT | ER_ERROR, m->se_name);
      m->se_type.td_type = tw;
      m->se_type.td_mem = 0;
      ty_set_class(&m->se_type, 0, 0);
      m->se_value = in_union ? 0 : off;
      // dc_type_declarator filled these nodes with the type as written. They are rewritten so that
      // the chain agrees with the symbol, whose type the layout may have changed.
      for (DNODE* d = inner; d; d = d->d_inner) {
        d->d_type.td_type = tw;
        d->d_type.td_mem = 0;
        ty_set_class(&d->d_type, 0, 0);
      }
    }
    bitf->d_type.td_type = tw;
    bitf->d_type.td_mem = 0;
    ty_set_class(&bitf->d_type, 0, 0);
    if (wexpr) ex_free(wexpr);
    // From here the node carries the width as a number, which is where dc_tree_bitfield looks for
    // it when a tree does not hold the width itself.
    bitf->d_value.count = width;
    size_bits = width;
    if (m) {
      // The symbol's declarator has to start at the bit-field node, not below it, or the width
      // could no longer be found from the symbol.
      m->se_decl = decl;
    }
  }
  if (tag) {
    // A union is as large as its largest member, while a structure grows by each one. An unnamed
    // field counts here too, although it has no symbol.
    if (in_union) {
      if (size_bits > tag->se_value) tag->se_value = size_bits;
    } else {
      tag->se_value = add_bits(tag->se_value, size_bits);
    }
  }
  if (m) {
    if (!tgt_member_allowed(tag, m)) er_report(MSG_ILLEGAL_STRUCTURE_DEFINITION | ER_ERROR);
    // A plain object or a single pointer has no function level, so the parameter list pass is
    // needed for deeper declarators only.
    if (m->se_type.td_decl && m->se_type.td_decl != DL_PTR && dc_param_list(m)) tgt_check_function_qualifiers(m);
    // The symbol of an enum member takes the integer type of the enumeration's width. Its
    // declarator nodes keep the enum type.
    TDESC t = dc_enum_int(m->se_type, m->se_tag);
    m->se_type.td_type = t.td_type;
  }
  if (m && tag) {
    // member list: copies of the declarators in source order, linked through
    // d_right.  A function-pointer member's function node keeps its parameter
    // entries there; the copy drops them (the member's own declarator keeps
    // them), or the walks over the list would take them for members.
    DNODE* node = dn_copy(m->se_decl);
    if (node && node->d_kind == DK_FUNC) {
      dn_free(node->d_right);
      node->d_right = nullptr;
    }
    append_member_node(tag, node);
  } else if (bitf) {
    // An unnamed bit-field such as int : 4 leaves nothing but its width in the tag's size, so its
    // declarator can go.
    dn_free(decl);
  }
}

namespace {
// Enumerators of the enumeration being read with and without a value, and
// whether it has reported that only some of them are initialised.
int g_enum_with, g_enum_without;
bool g_enum_mixed;

// Must run before the enumerator is appended, because an empty member list is the sign that a new
// enumeration starts. Giving a value to the first enumerator alone is accepted: {A = 1, B, C}
// passes, while {A, B = 2} is mixed at B and {A = 1, B = 2, C} at C. One enumeration is reported
// once.
void count_enumerator_form(const SYMENT* tag, bool with_value) {
  if (!tag || !tag->se_decl) {
    g_enum_with = g_enum_without = 0;
    g_enum_mixed = false;
  }
  bool mixed = with_value ? g_enum_without > 0 : g_enum_with >= 2;
  ++(with_value ? g_enum_with : g_enum_without);
  if (mixed && !g_enum_mixed) {
    g_enum_mixed = true;
    sc_violation(32);
  }
}
}  // namespace

// Enters an enumerator as an ordinary identifier, so it collides with any SK_IDENT of the same
// name at the same scope level. A duplicate returns before its value is used, leaving dc_enum_next
// and the tag's width as they were.
void dc_enumerator(SYMENT* entry, TNODE* value) {
  SYMENT* tag = dc_state.tag;
  SYMENT* first = group_first(entry);
  SYMENT* e = nullptr;
  count_enumerator_form(tag, value != nullptr);
  if (first->se_kind != SK_NEW || group_has_more(first)) {
    dc_check_namespace(first, SK_IDENT);
    for (SYMENT* s = first; s && s->se_name == first->se_name; s = s->se_next)
      if (s->se_kind == SK_IDENT && s->se_level == dc_state.level) {
        er_report(MSG_REDECLARED | ER_ERROR, s->se_name);
        if (value) ex_free(value);
        return;
      }
    e = sy_new_shadow(first, dc_state.level, SK_IDENT);
  } else {
    e = first;
    sy_store_kind(e, SK_IDENT);
    sy_store_level(e, dc_state.level);
  }
  e->se_type.td_type = BT_ENUM;
  e->se_type.td_mem = 0;
  e->se_type.td_decl = 0;
  ty_set_class(&e->se_type, 0, 0);
  e->se_class = SC_DEFINED;
  e->se_tag = tag;
  if (value) {
    // An explicit value restarts the count and ends an overflow. An expression that is not an
    // integer constant counts as 1.
    dc_enum_next = value->t_op == tICON ? value->t_value.ival : 1;
    dc_enum_overflow = 0;
    ex_free(value);
  }
  // The flag is raised by the enumerator that holds INT32_MAX and warns about those after it. In
  // {A = 2147483647, B} A is accepted, while B is warned about and gets -2147483648.
  if (dc_enum_overflow) er_report(MSG_ENUMERATOR_VALUE_OUT_RANGE | ER_WARNING, e->se_name);
  if (dc_enum_next == INT32_MAX) dc_enum_overflow = 1;
  e->se_value = dc_enum_next;
  int32_t w = 32;
  if (!dc_intenum) {
    if (dc_enum_next >= -128 && dc_enum_next <= 127)
      w = 8;
    else if (dc_enum_next >= -32768 && dc_enum_next <= 32767)
      w = 16;
  }
  if (tag) {
    // The tag keeps the widest need so far. dc_enum_int turns this number into the type of the
    // enumeration's objects.
    if (w > tag->se_value) tag->se_value = w;
    DNODE* id = dn_new(DK_IDENT, nullptr, nullptr);
    id->d_value.sym = e;
    append_member_node(tag, id);
  }
  // Added as unsigned, because signed overflow at INT32_MAX would be undefined.
  dc_enum_next = static_cast<int32_t>(static_cast<uint32_t>(dc_enum_next) + 1u);
}

// Builds the tCONV node of a cast and a symbol to go with it. The node has room for just the type
// words; the declarator chain and tag stay reachable through the symbol, which is also how
// ac_sizeof_value measures sizeof of a type name.
TNODE* dc_make_cast(DNODE* decl, TDESC triple) {
  // A type name without a basic type, such as (unsigned) or (const), means int.
  if (!tw_basic(triple.td_type) && !(triple.td_type & (TW_SHORT | TW_LONG | TW_SIGNED | TW_UNSIGNED)))
    triple.td_type |= BT_INT;
  else if (!tw_basic(triple.td_type))
    triple.td_type |= BT_INT;
  triple = dc_enum_int(triple, dc_state.tag);
  TNODE* n = ex_new_node(tCONV, nullptr, nullptr);
  SYMENT* cs = sy_new_cast(dc_state.level);
  n->t_value.sym = cs;
  if (!decl) decl = dn_new(DK_NONAME, nullptr, nullptr);
  // Numbering from 2 leaves no node at level 1, the level at which dc_type_nodes takes an
  // identifier list for the parameters of a function being declared.
  dc_number_levels(decl, 2);
  cs->se_decl = decl;
  DNODE* typed = dc_type_declarator(decl, triple, 0);
  uint32_t dw = typed ? typed->d_type.td_decl : 0;
  if (typed) typed->d_value.sym = cs;
  n->t_type.td_type = triple.td_type;
  n->t_type.td_mem = triple.td_mem;
  n->t_type.td_decl = dw;
  ty_set_class(&n->t_type, (dw & 3) == DL_PTR, triple.td_mem);
  cs->se_type = n->t_type;
  cs->se_tag = dc_state.tag;
  if (dw && dw != DL_PTR && dc_param_list(cs)) tgt_check_function_qualifiers(cs);
  if (dw) sc_check_typedef_use(cs);
  return n;
}

// ------------------------------------------------------------ typing
namespace {
// Typedefs first used inside a struct or union body.  Their records wait for
// the end of the outermost body: a tag whose body is still being read would
// be described with only the members read so far.
std::vector<SYMENT*> g_member_typedefs;
}  // namespace

// The swap empties the list before any record is written, and does so with describe 0 as well. A
// typedef can be removed between its use and the end of the body, so each entry is checked to be
// live before it is described.
void dc_typedef_records(int describe) {
  std::vector<SYMENT*> pending;
  pending.swap(g_member_typedefs);
  if (describe)
    for (SYMENT* td : pending)
      if (sy_is_live(td)) dbginfo_symbol(td);
}

DNODE* dc_typedef_expand(DNODE* decl) {
  SYMENT* td = dc_state.tdef;
  if (!td) return decl;
  // The typedef's tag is current whether or not it brings declarator levels;
  // its debug record goes out before the first declaration that uses it.
  dc_state.tag = td->se_tag;
  // Inside a struct or union body the record waits for dc_typedef_records. A typedef that has an
  // owner is not queued.
  if (dc_in_members <= 0)
    dbginfo_symbol(td);
  else if (!td->se_owner)
    g_member_typedefs.push_back(td);
  if (!td->se_decl) return decl;
  // The declaration gets its own copy, since typing writes into the nodes and the typedef's chain
  // must stay fit for its next use.
  DNODE* copy = dn_copy(td->se_decl);
  if (dc_state.ovr_active) {
    // Qualifiers and memory written beside a typedef of pointer type belong to the pointer, not to
    // what it points to: with typedef char *P, const P is a constant pointer to char. They go into
    // the pointer node, where dc_type_nodes looks for what was written after the star.
    if (DNODE* p = dn_innermost_pointer(copy)) {
      p->d_type.td_type = (p->d_type.td_type & TW_BASIC & 0) | (dc_state.ovr_type & ~TW_BASIC);
      if (dc_state.ovr_mem) p->d_type.td_mem = dc_state.ovr_mem;
    }
  }
  // The declarator takes the place of the copy's name node.
  DNODE* parent = nullptr;
  DNODE* d = copy;
  while (d && d->d_kind != DK_IDENT && d->d_kind != DK_NONAME) {
    parent = d;
    d = d->d_inner;
  }
  // The typedef's chain was just a name node, so it adds no levels and the declarator stands as it
  // is.
  if (!parent) {
    dn_free(copy);
    if (decl) decl->d_tdnum = 1;
    return decl;
  }
  if (d) dn_free(d);
  // Hangs the new declarator where the typedef's name was. For typedef int *T and T a[3], the
  // copy's pointer node is followed by the array node and then by a: an array of pointers.
  parent->d_inner = decl;
  if (decl) decl->d_tdnum = 1;
  dc_state.tag = td->se_tag;
  return copy;
}

// Turns array and function parameters into pointers, at levels 1 and -1. The node directly over
// the name is the parameter's own level: for int a[3][4] the bound 3 goes and a pointer to an
// array of 4 remains. It changes the chain, so it must run after typedef expansion and before
// numbering and typing.
DNODE* dc_adjust_params(DNODE* decl) {
  if (dc_state.level != 1 && dc_state.level != -1) return decl;
  DNODE* before = nullptr;
  DNODE* parent = nullptr;
  for (DNODE* d = decl; d && d->d_kind != DK_IDENT && d->d_kind != DK_NONAME; d = d->d_inner) {
    parent = before;
    before = d;
  }
  if (!before) return decl;
  if (before->d_kind == DK_ARRAY) {
    before->d_kind = DK_PTR;
    before->d_value.count = 0;
  } else if (before->d_kind == DK_FUNC) {
    // A function has to stay as the target, so a pointer node is put between it and the name.
    DNODE* p = dn_new(DK_PTR, before->d_inner, nullptr);
    before->d_inner = p;
  }
  (void)parent;
  return decl;
}

// Numbers from the name outwards: with first = 1, a pointer over a function over a name gets 3, 2
// and 1. Parameter nodes take the number of their function, and their own declarators are numbered
// from there. At most 128 nodes of a chain are handled.
void dc_number_levels(DNODE* decl, uint32_t first) {
  DNODE* chain[128];
  int n = 0;
  for (DNODE* d = decl; d && n < 128; d = d->d_inner) chain[n++] = d;
  uint32_t level = first;
  for (int i = n - 1; i >= 0; --i, ++level) {
    chain[i]->d_level = level;
    if (chain[i]->d_kind == DK_FUNC)
      for (DNODE* p = chain[i]->d_right; p; p = p->d_right) {
        p->d_level = level;
        if (p->d_kind == DK_PARAM && p->d_inner) dc_number_levels(p->d_inner, level);
      }
  }
}

namespace {
// Makes the names in f(a, b) parameter entries at level 1, still without a type. In f(a, a) the
// second a finds the SK_PARAM entry of the first, is reported and loses its symbol, so users of
// the list must expect a null symbol.
void type_params_identlist(DNODE* fn) {
  for (DNODE* p = fn->d_right; p; p = p->d_right) {
    if (p->d_kind != DK_IDENT || !p->d_value.sym) continue;
    SYMENT* e = group_first(p->d_value.sym);
    SYMENT* found = nullptr;
    for (SYMENT* s = e; s && s->se_name == e->se_name; s = s->se_next)
      if (s->se_kind == SK_PARAM) found = s;
    if (e->se_kind == SK_NEW && !group_has_more(e)) {
      sy_store_kind(e, SK_PARAM);
      sy_store_level(e, 1);
      p->d_value.sym = e;
    } else if (found) {
      er_report(MSG_REDEFINED | ER_ERROR, e->se_name);
      p->d_value.sym = nullptr;
    } else {
      SYMENT* s = sy_new_shadow(e, 1, SK_PARAM);
      p->d_value.sym = s;
    }
  }
}

bool is_identlist(const DNODE* fn) { return fn->d_right && fn->d_right->d_kind == DK_IDENT; }

// Types every node of the chain from the top; returns the last node.
DNODE* dc_type_nodes(DNODE* decl, TDESC triple, int typedef_mode) {
  // cur is the type reached so far and word its declarator levels, two bits each with the newest
  // lowest. For int *a[3] the pointer node gets DL_PTR and the array node DL_PTR * 4 + DL_ARRAY.
  // Shifting a word right by 2 therefore gives the element, target or result level, which other
  // functions rely on.
  TDESC cur = triple;
  uint32_t word = 0;
  int prev = 0;  // kind of the previous derivation node
  DNODE* last = nullptr;
  for (DNODE* d = decl; d; d = d->d_inner) {
    last = d;
    switch (d->d_kind) {
      case DK_FUNC: {
        // The check takes a symbol, so a temporary one carries the memory word to it.
        if (cur.td_mem & MW_SPACE) {
          SYMENT probe{};
          probe.se_type.td_mem = cur.td_mem;
          tgt_check_function_memory(&probe);
        }
        // The chain runs from the base type towards the name, so the node before this one is what
        // the function returns.
        if (prev == DK_ARRAY || prev == DK_FUNC) er_report(MSG_FUNCTION_CANNOT_RETURN_ARRAYS | ER_ERROR);
        uint32_t mem = cur.td_mem ? cur.td_mem : tgt_memory_of_declarator(d, &cur, 0);
        word = word * 4 + DL_FUNC;
        // Qualifiers on the result type are dropped and the function itself is marked const.
        d->d_type.td_type = (cur.td_type & TW_BASIC) | TW_CONST | (cur.td_type & ~TW_BASIC & ~TW_CVR);
        d->d_type.td_mem = mem;
        d->d_type.td_decl = word;
        ty_set_class(&d->d_type, 0, mem);
        if (!d->d_value.fattr) d->d_value.fattr = new_fattr();
        if (is_identlist(d)) {
          // Names without types are accepted just for the function being declared outside a block.
          // Elsewhere the list is reported and detached, so that no later pass takes its names for
          // parameters.
          if (d->d_level == 1 && dc_state.level <= 1)
            type_params_identlist(d);
          else {
            er_report(MSG_ILLEGAL_TYPE_SPECIFIED | ER_ERROR);
            DNODE* l = d->d_right;
            d->d_right = nullptr;
            dn_free(l);
          }
        }
        cur = d->d_type;
        prev = DK_FUNC;
        break;
      }
      case DK_ARRAY: {
        if (prev == DK_FUNC) er_report(MSG_ARRAY_CANNOT_HOLD_FUNCTIONS | ER_ERROR);
        if (tw_basic(cur.td_type) == BT_BIT && word == 0) er_report(MSG_ARRAY_TYPE_BIT_NOT | ER_ERROR);
        uint32_t mem = cur.td_mem;
        if ((mem & MW_SPACE) == MS_ROM) cur.td_type |= TW_CONST;
        // word is 0 when the element is the base type itself, so void a[2] is an error while void
        // *a[2] passes. int takes the place of void so that the array still has a size.
        if (tw_basic(cur.td_type) == BT_VOID && word == 0) {
          er_report(MSG_ILLEGAL_TYPE_SPECIFIED | ER_ERROR);
          cur.td_type = (cur.td_type & ~TW_BASIC) | BT_INT;
        }
        word = word * 4 + DL_ARRAY;
        d->d_type.td_type = cur.td_type;
        if (!mem && !typedef_mode) {
          mem = tgt_memory_of_declarator(d, &cur, d->d_inner && (d->d_inner->d_kind == DK_IDENT));
          // Marks the name as having its memory by default. The loop passes through further array
          // levels and stops at a pointer or function, behind which the name is an object of
          // another kind.
          for (DNODE* x = d->d_inner; x && x->d_kind != DK_PTR && x->d_kind != DK_FUNC; x = x->d_inner)
            if (x->d_kind == DK_IDENT) x->d_memdef = 1;
        }
        d->d_type.td_mem = mem;
        d->d_type.td_decl = word;
        ty_set_class(&d->d_type, 0, mem);
        cur = d->d_type;
        prev = DK_ARRAY;
        break;
      }
      case DK_PTR: {
        // The pointer node's own triple holds what was written after '*'.
        uint32_t own_bits = d->d_type.td_type & ~TW_BASIC;
        uint32_t own_mem = d->d_type.td_mem;
        uint32_t b = tw_basic(cur.td_type);
        if ((b == BT_STRUCT || b == BT_UNION) && dc_state.tag &&
            (dc_state.tag->se_type.td_mem & MW_SPACE) == MS_BIT && word == 0) {
          er_report(MSG_POINTER_FORCED_BITADDRESSABLE_POINTER | ER_ERROR);
          cur.td_mem = 0;
        }
        if ((own_mem & MW_SPACE) == MS_ROM) own_bits |= TW_CONST;
        bool direct = d->d_inner && d->d_inner->d_kind == DK_IDENT;
        // A pointer returned by a function or held in an array takes its
        // memory from that node: no default here (a function returning a
        // pointer would otherwise be placed in the pointer's data memory).
        // Nor does a typedef's pointer take one: its copy takes the default
        // where a declaration uses it, as a variable, a result or an element.
        bool derived = d->d_inner && (d->d_inner->d_kind == DK_FUNC || d->d_inner->d_kind == DK_ARRAY);
        if (!own_mem && !derived && !typedef_mode) {
          own_mem = tgt_memory_of_declarator(d, &cur, direct);
          if (direct) d->d_inner->d_memdef = 1;
        }
        word = word * 4 + DL_PTR;
        // From the level below, a pointer's word takes the basic type only. The other bits are
        // those written after its star, so in const char *p the pointer node is not const.
        d->d_type.td_type = (cur.td_type & TW_BASIC) | own_bits;
        d->d_type.td_mem = own_mem;
        d->d_type.td_decl = word;
        ty_set_class(&d->d_type, 1, cur.td_mem);
        cur = d->d_type;
        prev = DK_PTR;
        break;
      }
      case DK_IDENT:
      case DK_NONAME: {
        if (d->d_inner) er_report(MSG_BUG_FILE_LINE | ER_INTERNAL, "c_decl", 1);
        if (d->d_kind == DK_IDENT && d->d_level > 1) d->d_kind = DK_IDENT;
        // Nothing but the base type was declared. void is then allowed for typedefs, unnamed
        // declarators and parameters; a variable of type void is reported and becomes int.
        if (word == 0) {
          cur = triple;
          if (tw_basic(cur.td_type) == BT_VOID && !typedef_mode && d->d_kind == DK_IDENT && dc_state.level != 1 &&
              (dc_state.cls & 7) != SC_TYPEDEF) {
            er_report(MSG_ILLEGAL_TYPE_SPECIFIED | ER_ERROR);
            cur.td_type = (cur.td_type & ~TW_BASIC) | BT_INT;
          }
        }
        d->d_type.td_type = cur.td_type;
        d->d_type.td_mem = cur.td_mem | (d->d_type.td_mem & 0);
        d->d_type.td_decl = word;
        ty_set_class(&d->d_type, (word & 3) == DL_PTR, triple.td_mem);
        break;
      }
      case DK_BITFIELD:
        break;
      default:
        er_report(MSG_BAD_DECLARATOR_TREE_NODE | ER_INTERNAL, "declarator");
        break;
    }
  }
  return last;
}

// restrict on the base type of a non-pointer declaration
void dc_check_restrict(DNODE* decl, TDESC triple, DNODE* last) {
  if ((triple.td_type & TW_RESTRICT) && !(decl && decl->d_kind == DK_PTR)) {
    er_report(MSG_DISCARDING_RESTRICT_NON_POINTER | ER_WARNING);
    if (last) last->d_type.td_type &= ~TW_RESTRICT;
  }
}
}  // namespace

DNODE* dc_type_declarator(DNODE* decl, TDESC triple, int typedef_mode) {
  // The last node holds the type of the whole declarator, so callers read the declared object's
  // levels from it. A null declarator gives null.
  DNODE* last = dc_type_nodes(decl, triple, typedef_mode);
  if (!typedef_mode) dc_check_restrict(decl, triple, last);
  return last;
}

// ------------------------------------------------------------ parameters
int dc_param_list(SYMENT* sym) {
  // The result says whether the declarator has a function level at all. On the way each such level
  // is marked as prototyped or not, and its parameter nodes are detached from the symbols they
  // were declared with.
  bool any = false;
  DNODE* own = nullptr;  // function node directly over the identifier
  for (DNODE* d = sym->se_decl; d; d = d->d_inner)
    if (d->d_kind == DK_FUNC && d->d_inner && (d->d_inner->d_kind == DK_IDENT || d->d_inner->d_kind == DK_NONAME))
      own = d;
  for (DNODE* d = sym->se_decl; d; d = d->d_inner) {
    if (d->d_kind != DK_FUNC) continue;
    any = true;
    FATTR* fa = d->d_value.fattr;
    if (!fa) fa = d->d_value.fattr = new_fattr();
    bool proto = d->d_right && d->d_right->d_kind != DK_IDENT;
    // Removing (void) below leaves an empty list, so FA_PROTO is then all that tells f(void) from
    // f(). A second pass over the same chain has to keep it.
    if (d->d_right == nullptr && (fa->fa_flags & FA_PROTO)) proto = true;
    if (proto)
      fa->fa_flags |= FA_PROTO;
    else
      fa->fa_flags &= ~FA_PROTO;
    if (!proto || !d->d_right) continue;
    // Only the list directly over the defined function's name has parameters that the body will
    // use; their symbols must survive.
    bool defining = d == own && (sym->se_class & SC_DEFINED);
    bool is_typedef = (sym->se_class & 7) == SC_TYPEDEF;
    int count = 0;
    for (DNODE* p = d->d_right; p; p = p->d_right) ++count;
    // pp points at the link that leads to the current node, so a node can be unlinked without
    // knowing the one before it.
    for (DNODE** pp = &d->d_right; *pp;) {
      DNODE* p = *pp;
      if (p->d_kind == DK_PARAM && tw_basic(p->d_type.td_type) == BT_VOID && p->d_type.td_decl == 0) {
        if (count > 1) er_report(MSG_VOID_SHOULD_ONLY_PARAMETER | ER_ERROR);
        if (!is_typedef) {
          *pp = p->d_right;
          p->d_right = nullptr;
          dn_free(p);
          continue;
        }
        break;
      }
      if (p->d_kind == DK_ELLIPSIS) {
        sc_violation(69);
        pp = &p->d_right;
        continue;
      }
      if (p->d_kind == DK_PARAM) {
        DNODE* id = last_node(p->d_inner);
        if (!id || (id->d_kind != DK_IDENT && id->d_kind != DK_NONAME)) {
          er_report(MSG_NO_TIDENT_PARAMETER_LIST | ER_INTERNAL, id ? id->d_kind : 0);
        } else if (id->d_kind == DK_IDENT) {
          SYMENT* ps = id->d_value.sym;
          if (is_typedef) {
            if (ps) {
              sy_store_kind(ps, SK_DELETED);
              sy_store_level(ps, 0);
            }
          } else {
            // The name node becomes unnamed and its symbol field now holds the parameter's tag,
            // which ex_check_args compares with the argument's. The text is copied first because
            // sy_remove may take the symbol away. The node's own symbol pointer is cleared for the
            // same reason.
            id->d_kind = DK_NONAME;
            if (ps) {
              id->d_name = copy_name(ps->se_name);
              id->d_value.sym = ps->se_tag;
              if (!defining) {
                p->d_value.sym = nullptr;
                if (ps->se_kind == SK_IDENT) sy_remove(ps);
              }
            }
          }
        }
      }
      pp = &p->d_right;
    }
  }
  return any;
}

// Builds the DK_PARAM node of one typed parameter. The typedef is expanded first so that an array
// or function type it brings is also turned into a pointer, and the levels are numbered once the
// chain is final.
DNODE* dc_param_decl(TDESC triple, DNODE* decl, int cls) {
  decl = dc_typedef_expand(decl);
  decl = dc_adjust_params(decl);
  dc_number_levels(decl, 1);
  DNODE* last = last_node(decl);
  if (last && last->d_kind == DK_NONAME) {
    // A lone unnamed void is left unnamed, so that dc_param_list can recognise the (void) list.
    bool plain_void = tw_basic(triple.td_type) == BT_VOID && last == decl;
    if (!plain_void) {
      char name[32];
      // A question mark cannot begin a C identifier, so the made-up name clashes with none in the
      // source, and dc_declare_params knows by it that a definition left the name out.
      std::snprintf(name, sizeof name, "?e_%d", ++dc_param_counter);
      last->d_kind = DK_IDENT;
      last->d_value.sym = sy_lookup(name);
    }
  }
  DNODE* p = dn_new(DK_PARAM, decl, nullptr);
  DNODE* typed = dc_type_declarator(decl, triple, 0);
  if (typed && typed->d_kind == DK_IDENT) {
    SYMENT* s = dc_declare(typed, decl, triple, cls, 0);
    if (s) {
      s->se_class |= SC_PARAM;
      p->d_value.sym = s;
      p->d_type = s->se_type;
      p->d_type.td_decl = typed->d_type.td_decl;
      // The node gets a copy because dc_param_list later rewrites the name node of this chain; the
      // symbol's own declarator must not change with it.
      p->d_inner = dn_copy(decl);
      // keep the symbol's own declarator; the copy's name node points back
      DNODE* cl = last_node(p->d_inner);
      if (cl) cl->d_value.sym = s;
    }
  } else {
    p->d_type = typed ? typed->d_type : triple;
    if (!typed) p->d_type = triple;
  }
  return p;
}

void dc_declare_params(DNODE* list, SYMENT* fn) {
  // Every parameter, the last one first: a fixed array of 256 dropped the
  // parameters beyond it, and the function then read the rest one place off.
  std::vector<DNODE*> order;
  for (DNODE* p = list; p; p = p->d_right) order.push_back(p);
  // Testing i before lowering it makes the loop end after index 0 without the unsigned counter
  // wrapping.
  for (size_t i = order.size(); i-- > 0;) {
    DNODE* p = order[i];
    if (p->d_kind == DK_PARAM && tw_basic(p->d_type.td_type) == BT_VOID && !p->d_type.td_decl) break;
    if (p->d_kind == DK_ELLIPSIS) continue;
    SYMENT* s = p->d_value.sym;
    // A name from an old-style list that is still SK_PARAM was given no declaration, so it is
    // typed and declared here as int.
    if (p->d_kind == DK_IDENT && s && s->se_kind == SK_PARAM) {
      // old-style parameter never declared: int
      TDESC t{};
      t.td_type = BT_INT;
      DNODE* id = dn_new(DK_IDENT, nullptr, nullptr);
      id->d_value.sym = s;
      dc_number_levels(id, 1);
      int saved = dc_state.level;
      // Level -1 holds just while this parameter is typed and declared, and dc_adjust_params
      // treats it like level 1. It must be put back before the next parameter.
      dc_state.level = -1;
      dc_type_declarator(id, t, 0);
      sc_violation(20);
      s = dc_declare(id, id, t, 0, 0);
      dc_state.level = saved;
      if (s) {
        s->se_class |= SC_PARAM;
        s->se_flags |= SF_DEFMEM;
        dc_set_memory(s, tgt_default_memory(s), 0);
      }
      p->d_value.sym = s;
    } else if (p->d_kind == DK_IDENT && s && s->se_kind != SK_PARAM) {
      // declared by the old-style declaration list: find its symbol
      SYMENT* f = group_first(s);
      // The list still names the entry the identifier had at first. The declared parameter is
      // another entry of the same group, known by its SC_PARAM bit.
      for (SYMENT* x = f; x && x->se_name == f->se_name; x = x->se_next)
        if (x->se_kind == SK_IDENT && (x->se_class & SC_PARAM)) {
          s = x;
          break;
        }
      p->d_value.sym = s;
    }
    // Reached, for example, by the second name of f(a, a), whose symbol was cleared when the
    // duplicate was reported.
    if (!s) {
      er_report(MSG_UNNAMED_FORMAL_PARAMETER | ER_ERROR);
      continue;
    }
    if (!(s->se_class & SC_PARAM)) er_report(MSG_MUST_HAVE_PARAMETER_ATTRIBUTE | ER_INTERNAL, s->se_name);
    s->se_class |= SC_DEFINED;
    s->se_owner = fn;
    if (s->se_name[0] == '?') er_report(MSG_PARAMETER_DECLARATION_MUST_INCLUDE | ER_ERROR);
    if (s->se_type.td_mem & MW_SPACE && !(s->se_flags & SF_DEFMEM)) {
      tgt_check_auto_memory(s);
    }
    // Runs after the check above, so tgt_check_auto_memory sees memory that was written in the
    // source and not a default filled in here.
    if (!(s->se_type.td_mem & MW_SPACE)) {
      dc_set_memory(s, tgt_default_memory(s), 0);
      s->se_flags |= SF_DEFMEM;
    }
    if (!ex_inline_body) tif_declare_symbol(s);
    fn_add_local(fn, s);
  }
}

// Records the current line and file as the place the parameter list was derived from. An earlier
// file name is freed first; without a current name the field stays null, which
// ex_note_prototype_origin prints as an empty string.
void dc_note_synthesis(FATTR* fa) {
  fa->fa_line = static_cast<uint32_t>(fe_line);
  // The file too: the note that quotes the place named no file.
  const char* name = in_current_name();
  if (fa->fa_file) mm_free_counted(MM_MODULE, fa->fa_file);
  fa->fa_file = nullptr;
  if (!name) return;
  size_t len = std::strlen(name) + 1;
  fa->fa_file = static_cast<char*>(mm_alloc_counted(MM_MODULE, static_cast<uint32_t>(len)));
  std::memcpy(fa->fa_file, name, len);
}

// Settles a function about to be defined against its earlier declarations. A definition without a
// prototype is marked FA_SYNTH, so ex_check_call compares later calls with its list but treats
// differences less strictly than for a declared prototype.
void dc_function_params(SYMENT* fn, DNODE* fnode) {
  FATTR* fa = fnode->d_value.fattr;
  SYMENT *visible, *remove;
  int failed;
  dc_redeclare(fn, &visible, &failed, &remove);
  if (remove && remove != fn) sy_remove(remove);
  if (fa && !(fa->fa_flags & (FA_PROTO | FA_SYNTH))) {
    fa->fa_flags |= FA_SYNTH;
    if (!fnode->d_right) sc_violation(76);
    dc_note_synthesis(fa);
    if (fe_proto_warnings && std::strcmp(fn->se_name, "main") != 0) er_report(MSG_NO_PROTOTYPE_FUNCTION | ER_WARNING, fn->se_name);
    sc_violation(71);
  }
  // Without a prototype, C callers pass float as double, so the parameter must be double too, in
  // the symbol and in each node of its declarator. In single-float mode it stays float.
  if (fa && (fa->fa_flags & FA_SYNTH) && !fe_single_float) {
    for (DNODE* p = fnode->d_right; p; p = p->d_right) {
      SYMENT* s = p->d_value.sym;
      if (s && tw_basic(s->se_type.td_type) == BT_FLOAT && !s->se_type.td_decl) {
        s->se_type.td_type = (s->se_type.td_type & ~TW_BASIC) | BT_DOUBLE;
        ty_set_class(&s->se_type, 0, s->se_type.td_mem);
        for (DNODE* d = s->se_decl; d; d = d->d_inner) {
          d->d_type.td_type = (d->d_type.td_type & ~TW_BASIC) | BT_DOUBLE;
          ty_set_class(&d->d_type, 0, d->d_type.td_mem);
        }
      }
    }
  }
}

// Walks both declarators in step and stops where their kinds differ. A list is copied only where
// the new declaration has none, so parameters written there win, and each declarator owns its
// list.
void dc_copy_prototype(DNODE* old_decl, DNODE* new_decl) {
  for (DNODE *a = old_decl, *b = new_decl; a && b && a->d_kind == b->d_kind; a = a->d_inner, b = b->d_inner) {
    if (a->d_kind != DK_FUNC) continue;
    if (!b->d_right && a->d_right) b->d_right = dn_copy(a->d_right);
    if (a->d_value.fattr && b->d_value.fattr)
      b->d_value.fattr->fa_flags |= a->d_value.fattr->fa_flags & (FA_PROTO | FA_SYNTH);
  }
}

int dc_prototype_conflict(TNODE* a, TNODE* b) {
  // The second level from the bottom must be a function, so this compares pointers to functions,
  // or other types derived directly from one. If either list is empty there is nothing to compare
  // and the result is 0.
  if (((a->t_type.td_decl >> 2) & 3) != DL_FUNC || ((b->t_type.td_decl >> 2) & 3) != DL_FUNC) return 0;
  if (!a->t_value.sym || !b->t_value.sym) return 0;
  DNODE* fa = nullptr;
  DNODE* fb = nullptr;
  for (DNODE* d = a->t_value.sym->se_decl; d; d = d->d_inner)
    if (d->d_kind == DK_FUNC) fa = d;
  for (DNODE* d = b->t_value.sym->se_decl; d; d = d->d_inner)
    if (d->d_kind == DK_FUNC) fb = d;
  if (!fa || !fb || !fa->d_right || !fb->d_right) return 0;
  return !dc_compatible(fa->d_right, fb->d_right, 0, 1, 1);
}

// Declares the name as int, or as a function returning int when it is called; just the object case
// is an error. The parser may be in the middle of another declaration, so its state is saved and
// restored around dc_declare.
SYMENT* dc_implicit(SYMENT* entry, int call) {
  SYMENT* first = group_first(entry);
  DNODE* id = dn_new(DK_IDENT, nullptr, nullptr);
  id->d_value.sym = first;
  DNODE* decl = id;
  if (call) {
    sc_violation(20);
    decl = dn_new(DK_FUNC, id, nullptr);
    decl->d_value.fattr = new_fattr();
  } else {
    er_report(MSG_UNDEFINED | ER_ERROR, first->se_name);
  }
  TDESC t{};
  t.td_type = BT_INT;
  ty_set_class(&t, 0, 0);
  dc_number_levels(decl, 1);
  DeclState saved = dc_state;
  dc_state.tag = nullptr;
  dc_state.tdef = nullptr;
  if (call) dc_state.level = 0;
  DNODE* typed = dc_type_declarator(decl, t, 0);
  SYMENT* s = dc_declare(typed, decl, t, 0, 0);
  // The declaration can have removed the typedef or tag the saved state names.
  if (saved.tdef && !sy_is_live(saved.tdef)) saved.tdef = nullptr;
  if (saved.tag && !sy_is_live(saved.tag)) saved.tag = nullptr;
  dc_state = saved;
  // The caller still gets a symbol when the declaration fails: the first entry of the name's
  // group.
  if (!s) {
    er_report(MSG_DECLARATION_SYNTHESIZER_FAILED | ER_INTERNAL);
    return first;
  }
  // An implicitly declared function belongs to file scope and must outlive the block with the
  // call. An undeclared object keeps the level dc_declare gave it.
  if (call) sy_store_level(s, 0);
  tif_declare_symbol(s);
  return s;
}

// ------------------------------------------------------------ calls
namespace {
void ex_note_prototype_origin(const FATTR* fa, int proto) {
  // Only a synthesised list has a place of origin to quote; for a declared prototype nothing is
  // printed.
  if (!proto && fa) er_report(MSG_PROTOTYPE_SYNTHESIZED_LINE | ER_INFO, static_cast<long>(fa->fa_line), fa->fa_file ? fa->fa_file : "");
}

// Overwrites the type of the argument node, not of the expression under it, so comparisons with
// the argument's old type must come first.
void ex_convert_arg(TNODE* a, const DNODE* p) {
  a->t_type.td_type = p->d_type.td_type;
  a->t_type.td_mem = p->d_type.td_mem;
  a->t_type.td_decl = p->d_type.td_decl;
  ty_set_class(&a->t_type, (a->t_type.td_decl & 3) == DL_PTR, a->t_type.td_mem);
}

void promote_arg(TNODE* a) {
  if (a->t_type.td_decl) return;
  a->t_type.td_type = dc_default_promote(a->t_type.td_type);
  ty_set_class(&a->t_type, 0, ex_memory_of(a));
}
}  // namespace

// Pairwise check of a call's arguments against a parameter list; proto is 1
// for a declared prototype, 0 for one synthesised from an earlier call.
void ex_check_args(TNODE* args, DNODE* params, const FATTR* fa, int builtin, int proto) {
  // Both lists start with the last parameter, so the ellipsis stands at the head and argument
  // numbers count down.
  bool variadic = params && params->d_kind == DK_ELLIPSIS;
  if (variadic) params = params->d_right;
  int np = 0, na = 0;
  for (DNODE* p = params; p; p = p->d_right) ++np;
  for (TNODE* a = args; a; a = a->t_right) ++na;
  TNODE* a = args;
  DNODE* p = params;
  if (na > np) {
    if (!variadic) {
      sc_violation(78);
      er_report(MSG_TOO_ACTUAL_PARAMETERS | ER_ERROR, "many");
      ex_note_prototype_origin(fa, proto);
    }
    // The surplus arguments are the first ones in the list. For f(int, ...) called with three
    // arguments, np is 1 and na 3: two are promoted, and the remaining one is matched with the int
    // as argument 1.
    for (int i = 0; i < na - np; ++i, a = a->t_right) promote_arg(a);
  } else if (na < np) {
    sc_violation(78);
    er_report(MSG_TOO_ACTUAL_PARAMETERS | ER_ERROR, "few");
    ex_note_prototype_origin(fa, proto);
    // The missing arguments are the last ones, so as many parameters are skipped at the head and
    // the rest still pair up correctly.
    for (int i = 0; i < np - na; ++i) p = p->d_right;
  }
  int argno = na < np ? na : np;
  for (; a && p; a = a->t_right, p = p->d_right, --argno) {
    if (p->d_kind != DK_PARAM) continue;
    TNODE* x = a->t_left;
    bool pp = (p->d_type.td_decl & 3) == DL_PTR, ap = (a->t_type.td_decl & 3) == DL_PTR;
    // A constant 0 is a null pointer here. The constant and the argument node both take the
    // pointer type, and the type checks are skipped.
    if (pp && x && x->t_op == tICON && x->t_value.ival == 0 && !ap) {
      x->t_type = a->t_type;
      ex_convert_arg(x, p);
      ex_convert_arg(a, p);
      continue;
    }
    uint32_t t1 = p->d_type.td_type, t2 = a->t_type.td_type;
    if (tw_basic(t2) == BT_ENUM) t2 = dc_enum_int(a->t_type, a->t_value.sym ? a->t_value.sym->se_tag : nullptr).td_type;
    if (pp && ap) {
      uint32_t pmem = p->d_inner ? dn_memory_at_level(p->d_inner, p->d_type.td_decl >> 2) : 0;
      uint32_t amem = a->t_value.sym ? ex_type_of_level(a->t_value.sym, a->t_type.td_decl >> 2).td_mem : 0;
      if (pmem != amem && !builtin) tgt_check_pointer_pass(tCALL, pmem, nullptr, amem, nullptr);
      bool pvoid = tw_basic(t1) == BT_VOID && p->d_type.td_decl == DL_PTR;
      bool avoid = tw_basic(t2) == BT_VOID && a->t_type.td_decl == DL_PTR;
      if (!pvoid && !avoid) {
        bool differ = (t1 & ~0x1e800u) != (t2 & ~0x1e800u);
        // An argument with const or volatile that the parameter lacks is reported only against a
        // declared prototype, and not for a string literal.
        bool quals = proto && ((t2 & ~t1) & (TW_CONST | TW_VOLATILE)) && !(x && x->t_op == tSTRING);
        if (differ || quals) {
          er_report(MSG_ARGUMENT_POINTERS_DIFFERENT_TYPES | ER_WARNING, argno);
          ex_note_prototype_origin(fa, proto);
        }
        if (p->d_type.td_decl == a->t_type.td_decl) ex_check_narrowing(p->d_type, x);
      }
    } else {
      int32_t s1 = tw_basic(t1) ? ac_type_size(t1, 0, 0) : 0;
      int32_t s2 = tw_basic(t2) ? ac_type_size(t2, 0, 0) : 0;
      if (p->d_type.td_decl != a->t_type.td_decl) {
        er_report(MSG_ARGUMENT_DIFFERENT_LEVELS_INDIRECTION | ER_WARNING, argno);
        if ((!a->t_type.td_decl && s2 == -1) || (!p->d_type.td_decl && s1 == -1)) er_report(MSG_ARGUMENT_STRUCT_UNION_MISMATCH | ER_ERROR, argno);
        ex_note_prototype_origin(fa, proto);
      } else if (static_cast<int64_t>(s1) * s2 < 0) {
        // ac_type_size gives -1 for a struct or union, so a negative product means one on just one
        // side: struct against int is -1 * 4 = -4. Two structures give 1 here and -2 as the sum
        // below, and then their tags are compared.
        er_report(MSG_ARGUMENT_STRUCT_UNION_MISMATCH | ER_ERROR, argno);
        ex_note_prototype_origin(fa, proto);
      } else {
        if (s1 + s2 < 0) {
          DNODE* end = last_node(p->d_inner);
          SYMENT* ptag = end ? end->d_value.sym : nullptr;
          SYMENT* atag = a->t_value.sym ? a->t_value.sym->se_tag : nullptr;
          if (ptag != atag) {
            er_report(MSG_ARGUMENT_STRUCT_UNION_TYPE | ER_WARNING, argno);
            ex_note_prototype_origin(fa, proto);
          }
        }
        // A synthesised list holds promoted types, so both sides are promoted before their basic
        // types are compared.
        if (!proto && !p->d_type.td_decl && !a->t_type.td_decl &&
            tw_basic(dc_default_promote(t1)) != tw_basic(dc_default_promote(t2))) {
          er_report(MSG_ARGUMENT_DIFFERENT_TYPES | ER_WARNING, argno);
          ex_note_prototype_origin(fa, proto);
        }
        ex_check_narrowing(p->d_type, x);
      }
    }
    ex_convert_arg(a, p);
  }
}

namespace {
// The parameter for argument a in front of the parameters of the rest.
DNODE* synth_param(TNODE* a, DNODE* rest) {
  DNODE* end = dn_new(DK_NONAME, nullptr, nullptr);
  SYMENT* as = a->t_left ? a->t_left->t_value.sym : nullptr;
  if (a->t_type.td_decl && as && (a->t_left->t_op == tNAME || a->t_left->t_op == tADDR)) {
    end->d_type = as->se_type;
  } else {
    end->d_type.td_type = a->t_type.td_type;
    end->d_type.td_mem = a->t_type.td_mem;
  }
  end->d_type.td_decl = a->t_type.td_decl;
  uint32_t b = tw_basic(end->d_type.td_type);
  // The tag goes into the name node, the place where ex_check_args looks for a parameter's tag.
  if ((b == BT_STRUCT || b == BT_UNION) && as) end->d_value.sym = as->se_tag;
  DNODE* chain = end;
  // one wrapping node per level, the outermost level first
  uint32_t levels[16];
  int n = 0;
  // levels[0] is the whole word, the argument's own level, and each later entry lies one level
  // nearer the base type. Wrapping in that order puts the base end at the head, the same layout
  // dc_type_nodes works on. A 32-bit word holds at most 16 levels.
  for (uint32_t w = a->t_type.td_decl; w && n < 16; w >>= 2) levels[n++] = w;
  for (int i = 0; i < n; ++i) {
    uint32_t code = levels[i] & 3;
    DNODE* d = dn_new(code == DL_FUNC ? DK_FUNC : code == DL_ARRAY ? DK_ARRAY : DK_PTR, nullptr, nullptr);
    d->d_type.td_decl = levels[i];
    if (as && (as->se_type.td_decl >> (2 * i)) != 0) {
      TDESC t = ex_type_of_level(as, levels[i] >> 2);
      d->d_type.td_type = t.td_type;
      d->d_type.td_mem = t.td_mem;
    } else {
      d->d_type.td_type = end->d_type.td_type;
    }
    if (code == DL_FUNC) {
      d->d_value.fattr = static_cast<FATTR*>(mm_alloc(MM_MODULE, sizeof(FATTR), 1));
    }
    // each further level lies nearer the base type
    d->d_inner = chain;
    chain = d;
  }
  DNODE* p = dn_new(DK_PARAM, chain, rest);
  p->d_type.td_type = a->t_type.td_type;
  p->d_type.td_mem = a->t_type.td_mem;
  p->d_type.td_decl = a->t_type.td_decl;
  ty_set_class(&p->d_type, (p->d_type.td_decl & 3) == DL_PTR, p->d_type.td_mem);
  return p;
}
}  // namespace

// A parameter list describing the arguments of a call, in the order of the
// argument list: made from the last argument to the first.
DNODE* ex_synth_prototype(TNODE* args) {
  std::vector<TNODE*> list;
  for (TNODE* a = args; a; a = a->t_right) list.push_back(a);
  DNODE* rest = nullptr;
  for (auto a = list.rbegin(); a != list.rend(); ++a) rest = synth_param(*a, rest);
  return rest;
}

void ex_check_call(TNODE* call) {
  SYMENT* callee = call->t_value.sym;
  if (!callee) return;
  DNODE* fnode = nullptr;
  DNODE* ident = nullptr;
  for (DNODE* d = callee->se_decl; d; d = d->d_inner) {
    // A function node's word without its lowest level is the result's word, so this finds the
    // function whose result has the levels of the call: for int *f() both are DL_PTR.
    if (d->d_kind == DK_FUNC && (d->d_type.td_decl >> 2) == call->t_type.td_decl) fnode = d;
    if (d->d_kind == DK_IDENT) ident = d;
  }
  if (!fnode) {
    er_report(MSG_INCONSISTENT_DECLARATOR_TREE | ER_INTERNAL);
    return;
  }
  FATTR* fa = fnode->d_value.fattr;
  TNODE* args = call->t_right;
  if (fa && (fa->fa_flags & FA_PROTO)) {
    // FA_PROTO with an empty list means (void), so any argument is an error.
    if (!fnode->d_right && args) {
      er_report(MSG_DECLARED_VOID_PARAMETER_LIST | ER_ERROR, ident && ident->d_value.sym ? ident->d_value.sym->se_name : "function pointer");
    } else {
      bool builtin = ident && ident->d_value.sym && ident->d_value.sym->se_class == SC_BUILTIN;
      ex_check_args(args, fnode->d_right, fa, builtin, 1);
    }
  } else {
    for (TNODE* a = args; a; a = a->t_right) promote_arg(a);
    if (fa && (fa->fa_flags & FA_SYNTH)) {
      if (fe_synth_protos) ex_check_args(args, fnode->d_right, fa, 0, 0);
    } else if (fa) {
      if (fe_synth_protos) {
        // The arguments were promoted above, so the list records promoted types. The next call
        // finds FA_SYNTH set and is checked against it.
        fnode->d_right = ex_synth_prototype(args);
        dc_note_synthesis(fa);
      }
      // Set even when no list is made, so the missing prototype is warned about at the first call
      // and not at each one.
      fa->fa_flags |= FA_SYNTH;
      if (fe_proto_warnings) {
        TNODE* f = call->t_left;
        bool direct = (f->t_op == tADDR && f->t_left && (f->t_left->t_op == tNAME || f->t_left->t_op == tVARDEST)) ||
                      call->t_op != tCALL;
        if (direct)
          er_report(MSG_NO_PROTOTYPE_FUNCTION | ER_WARNING, callee->se_name);
        else
          er_report(MSG_NO_PROTOTYPE_INDIRECT_FUNCTION | ER_WARNING);
      }
      sc_violation(71);
    }
  }
  for (TNODE* a = args; a; a = a->t_right) {
    TNODE* x = a->t_left;
    if (x && !x->t_type.td_decl && tw_basic(x->t_type.td_type) == BT_VOID) {
      sc_violation(80);
      er_report(MSG_VOID_FUNCTION_ARGUMENT | ER_ERROR);
    }
    // By now a checked argument has its parameter's type, so one passed to a char parameter stays
    // a char; arguments of other types have their operand promoted.
    if (tw_basic(a->t_type.td_type) != BT_CHAR) a->t_left = ex_promote_operand(a->t_left);
  }
}
