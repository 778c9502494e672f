// Initialisers: the values of an initialiser are placed into the object on a
// shape tree built from its declarator.  Static objects are written item by
// item through the target; an automatic aggregate gets a read-only image and
// one copy statement; automatic scalars get assignment statements.
#include "init.h"

#include <cstring>

#include "decl.h"
#include "declsup.h"
#include "expr.h"
#include "fe_services.h"
#include "fnode.h"
#include "fold.h"
#include "safer.h"
#include "t_types.h"
#include "tree.h"

// Steps a cursor through an initialiser and sends out its values in memory order. it_initializer
// checks the object, builds the shape tree and sets the shared state g; it_open_brace and
// it_close_brace move g.level, it_item places one value at g.position, and it_finish adds the
// image copy where one is needed and frees the tree. There is one g, so one initialiser is open at
// a time. When it_string returns 1, the characters are stored already and the next it_item only
// drops the string. If it_emit_hook is set, it gets the items instead of the target.
void (*it_emit_hook)(TNODE*, SYMENT*, SYMENT*, int);

namespace {
// An array level has one child that stands for all its elements; a struct's members hang on next,
// and a union has its first member alone.
struct ISHAPE {
  ISHAPE* child;
  ISHAPE* parent;
  ISHAPE* next;
  DNODE* decl;  // array level: its array node; otherwise the identifier node
  // Values finished at this node; below an array level it is the index of the element to be filled
  // next, which it_position_offset turns into bytes.
  int32_t count;
  int32_t bitoff;
  bool array;   // an array level
};

struct State {
  SYMENT* object = nullptr;
  SYMENT* image = nullptr;
  ISHAPE* root = nullptr;
  // Node the innermost open brace stands at, while position is where the next value goes; the two
  // differ, for one, where inner braces are left out.
  ISHAPE* level = nullptr;
  ISHAPE* position = nullptr;
  // Braces opened around something without parts, as in int x = {1}; advance does not move on
  // until they close.
  int32_t extra = 0;
  int32_t depth = 0;
  // Bytes sent out so far; the distance to the next value's offset is what it_item fills with
  // zeros.
  int32_t written = 0;
  int32_t items = 0;
  // Bit offset in the struct that bit 0 of bitbuf stands for, or -1 when no bit-fields are being
  // packed.
  int32_t bitpos = -1;
  uint32_t bitbuf = 0;
  bool data = false;
  bool by_expression = false;
  bool rule31 = false;
  bool string_taken = false;
  bool overflow = false;  // E143 given for an item past the end of the object
} g;

SYMENT g_char_desc;  // descriptor of zero and bit-field bytes

SYMENT* char_descriptor() {
  g_char_desc.se_type = TDESC{};
  g_char_desc.se_type.td_type = BT_CHAR;
  sy_store_kind(&g_char_desc, SK_IDENT);
  g_char_desc.se_name = const_cast<char*>("$char");
  ty_set_class(&g_char_desc.se_type, 0, 0);
  return &g_char_desc;
}

// A declarator word holds one level in each two bits, outermost lowest, so dw >> 2 is the type one
// level further in.
uint32_t own(uint32_t dw) { return dw & 3; }
// A register array, struct or union lives in memory like an automatic one
// and is initialised the same way: from a read-only image by one copy.
bool automatic(const SYMENT* s) {
  uint32_t c = s->se_class & SC_MASK;
  return c == SC_AUTO || c == SC_REGISTER;
}
bool tag_sized(uint32_t tw) {
  uint32_t b = tw_basic(tw);
  return b == BT_STRUCT || b == BT_UNION || b == BT_ENUM;
}
SYMENT* sym_of(const ISHAPE* n) {
  for (; n; n = n->child)
    if (!n->array) return n->decl ? n->decl->d_value.sym : nullptr;
  return nullptr;
}
ISHAPE* first_leaf(ISHAPE* n) {
  while (n && n->child) n = n->child;
  return n;
}
// A count of 0 marks an array without a written size; it_close_brace later stores the number of
// elements found.
bool unknown_count(const ISHAPE* a) { return a && a->array && a->decl->d_value.count == 0; }
bool room_after(const ISHAPE* a, int32_t filled) {
  return a && a->array && (a->decl->d_value.count == 0 || a->decl->d_value.count > filled);
}

ISHAPE* new_shape(ISHAPE* parent, DNODE* decl, bool array) {
  auto* n = static_cast<ISHAPE*>(mm_alloc(MM_MODULE, sizeof(ISHAPE), 1));
  n->parent = parent;
  n->decl = decl;
  n->array = array;
  return n;
}

void free_shape(ISHAPE* n) {
  while (n) {
    ISHAPE* next = n->next;
    free_shape(n->child);
    mm_free(MM_MODULE, sizeof(ISHAPE), n);
    n = next;
  }
}

DNODE* ident_below(DNODE* d) {
  while (d && d->d_kind != DK_IDENT && d->d_kind != DK_NONAME) d = d->d_inner;
  return d;
}

// The shape of the object or member whose identifier node is `id` and whose
// declarator word is dw: its array levels, outermost first, found by the
// words of the array nodes (the node whose word is W describes that level).
ISHAPE* it_shape(DNODE* id, uint32_t dw, ISHAPE* parent, bool* failed);

// Takes off one array level per call. For int a[2][3] the node whose word equals dw gives [2], dw
// >> 2 then finds [3], and the call after that makes the leaf.
ISHAPE* shape_levels(DNODE* chain, DNODE* id, uint32_t dw, ISHAPE* parent, bool* failed) {
  if (own(dw) == DL_ARRAY) {
    DNODE* node = nullptr;
    for (DNODE* d = chain; d; d = d->d_inner)
      if (d->d_kind == DK_ARRAY && d->d_type.td_decl == dw) node = d;
    if (node) {
      ISHAPE* a = new_shape(parent, node, true);
      a->child = shape_levels(chain, id, dw >> 2, a, failed);
      if (!a->child) {
        mm_free(MM_MODULE, sizeof(ISHAPE), a);
        return nullptr;
      }
      return a;
    }
  }
  SYMENT* s = id->d_value.sym;
  ISHAPE* n = new_shape(parent, id, false);
  // Pointers and functions end the shape, so a pointer to a struct is one value and not its
  // members.
  if (own(dw) == DL_PTR || own(dw) == DL_FUNC || !s) return n;
  uint32_t b = tw_basic(s->se_type.td_type);
  if (tag_sized(s->se_type.td_type) && (!s->se_tag || s->se_tag->se_value == 0)) {
    er_report(MSG_ILLEGAL_STRUCTURE_DEFINITION | ER_ERROR);
    *failed = true;
    return n;
  }
  if (b == BT_STRUCT || b == BT_UNION) {
    ISHAPE** link = &n->child;
    for (DNODE* m = s->se_tag->se_decl; m; m = m->d_right) {
      DNODE* mid = ident_below(m);
      if (!mid || !mid->d_value.sym) continue;
      ISHAPE* c = it_shape(mid, mid->d_value.sym->se_type.td_decl, n, failed);
      if (!c) continue;
      *link = c;
      link = &c->next;
      if (b == BT_UNION) break;
    }
  }
  return n;
}

ISHAPE* it_shape(DNODE* id, uint32_t dw, ISHAPE* parent, bool* failed) {
  SYMENT* s = id->d_value.sym;
  DNODE* chain = s && s->se_decl ? s->se_decl : id;
  return shape_levels(chain, id, dw, parent, failed);
}

void it_bit_offsets(ISHAPE* n, int32_t base) {
  for (; n; n = n->next) {
    SYMENT* s = n->array ? nullptr : n->decl->d_value.sym;
    if (s && s->se_kind >= SK_MEMBER) n->bitoff = base + s->se_value;
    if (n->array) {
      // the levels of an array member carry the member's offset
      SYMENT* m = sym_of(n);
      if (m && m->se_kind >= SK_MEMBER) n->bitoff = base + m->se_value;
      // Passes base and not n->bitoff, since the node below belongs to the same member and adds
      // its offset again: with base 0, a member at bit 32 would otherwise end up at 64.
      it_bit_offsets(n->child, base);
    } else {
      it_bit_offsets(n->child, n->bitoff);
    }
  }
}

int32_t elem_bytes(const ISHAPE* leafish) {
  // size of one element at a non-array node
  SYMENT* s = sym_of(leafish);
  if (!s) return 0;
  uint32_t dw = s->se_type.td_decl;
  while (own(dw) == DL_ARRAY) dw >>= 2;
  if (own(dw) == DL_PTR) return static_cast<int32_t>(ac_pointer_size(ex_type_of_level(s, dw >> 2).td_mem));
  int32_t size = ac_type_size(s->se_type.td_type, s->se_type.td_mem, s->se_type.td_cw);
  // A negative size means a tag type, whose size in bits is rounded up: 20 bits give (20 + 7) / 8
  // = 3 bytes.
  if (size < 0) size = s->se_tag ? static_cast<int32_t>((int64_t{s->se_tag->se_value} + 7) / 8) : 0;
  return size;
}

// Bytes covered by n with its inner array levels; an unknown count makes it 0, and the result
// stops at INT32_MAX instead of overflowing.
int32_t it_item_size(const ISHAPE* n) {
  int64_t size = 1;
  for (; n && n->array; n = n->child) size *= n->decl->d_value.count;
  size *= n ? elem_bytes(n) : 0;
  return size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
}

// Adds count times size for each array step above. In int a[2][3] with 2-byte int, row count 1 and
// leaf count 2 give 2 * 2 + 1 * 6 = 10.
int32_t it_position_offset(const ISHAPE* n) {
  int64_t off = n->bitoff / 8;
  for (const ISHAPE* a = n; a; a = a->parent)
    if (a->count && a->parent && a->parent->array) off += int64_t{a->count} * it_item_size(a);
  return off > INT32_MAX ? INT32_MAX : static_cast<int32_t>(off);
}

int32_t it_member_bit(const ISHAPE* n) {
  SYMENT* s = sym_of(n);
  return s ? s->se_value : 0;
}

bool past_end() {
  for (const ISHAPE* a = g.root; a && a->array; a = a->child)
    if (a->decl->d_value.count == 0) return false;
  int32_t size = it_item_size(g.root);
  return size > 0 && it_position_offset(g.position) >= size;
}

void it_emit(TNODE* value, SYMENT* desc) {
  int n = g.items++;
  // The target finds the image of an automatic object by its number; a
  // register object's items are handed to it as the image's own.
  SYMENT* object = g.image && (g.object->se_class & SC_MASK) == SC_REGISTER ? g.image : g.object;
  if (it_emit_hook)
    it_emit_hook(value, desc, object, n);
  else
    tif_init_item(value, desc, object, n);
}

// A long run goes to the target as one reservation after its first byte:
// `char big[400000000] = {1};` wrote a byte item each.
constexpr int32_t kZeroRun = 4096;

// The zero leaf lives for one fill only: an initialiser abandoned by a
// syntax error never reaches it_finish, and a leaf kept until then could
// outlive its pool.
void it_zero_fill(int32_t n) {
  TNODE* zero = ex_new_const(0, 0, BT_CHAR);
  int32_t items = it_emit_hook || n < kZeroRun ? n : 1;
  for (int32_t i = 0; i < items; ++i) it_emit(zero, char_descriptor());
  ex_free(zero);
  if (items < n) tif_init_zeros(n - items);
}

void emit_byte(uint32_t v) {
  TNODE* k = ex_new_const(static_cast<int32_t>(v & 0xff), 0, BT_CHAR);
  it_emit(k, char_descriptor());
  ex_free(k);
}

// Returns 0 for an acceptable constant and 1 after reporting an error. It may replace *ref, so
// callers have to read their pointer again.
int it_check_address(TNODE** ref) {
  TNODE* t = *ref;
  switch (t->t_op) {
    case tADDR: {
      SYMENT* s = t->t_left ? t->t_left->t_value.sym : t->t_value.sym;
      if (s && (s->se_class & 7) == SC_AUTO) {
        er_report(MSG_ADDRESS_AUTOMATIC_NOT_CONSTANT | ER_ERROR);
        return 1;
      }
      return 0;
    }
    case tICON: case tFCON:
      return 0;
    case tCONV: {
      if (!t->t_left) break;
      int r = it_check_address(&t->t_left);
      TNODE* x = t->t_left;
      x->t_type = t->t_type;
      *ref = x;
      // Detached first, because the operand now stands in place of the conversion and must outlive
      // it.
      t->t_left = nullptr;
      ex_free(t);
      return r;
    }
    case tPLUS: case tMINUS:
      if (!t->t_left || !t->t_right) break;
      if (it_check_address(&t->t_left)) return 1;
      return it_check_address(&t->t_right);
    default:
      break;
  }
  er_report((t->t_type.td_decl ? MSG_NOT_ADDRESS_CONSTANT : MSG_NOT_ARITHMETIC_CONSTANT) | ER_ERROR);
  return 1;
}

bool is_bitfield_member(const ISHAPE* n) {
  SYMENT* s = n && !n->array ? n->decl->d_value.sym : nullptr;
  return s && (s->se_type.td_type & TW_BITFIELD);
}

int32_t member_width(const ISHAPE* n) {
  SYMENT* s = n->decl->d_value.sym;
  return s && s->se_decl && s->se_decl->d_kind == DK_BITFIELD ? s->se_decl->d_value.count : 0;
}

// Collects neighbouring bit-fields in bitbuf and sends a byte once no later field shares it. With
// 3, 5 and 4 bits at 0, 3 and 8, the values 5, 2 and 1 give 5 | 2 << 3 = 21, then 1.
void pack_bits(const TNODE* value) {
  int32_t b = it_member_bit(g.position);
  int32_t w = member_width(g.position);
  if (g.bitpos < 0) {
    g.bitpos = b & ~7;
    g.bitbuf = 0;
  }
  uint32_t v = static_cast<uint32_t>(value->t_value.ival);
  if (w < 32) v &= (1u << w) - 1;
  if (b - g.bitpos < 32) g.bitbuf |= v << (b - g.bitpos);
  ISHAPE* next = g.position->next;
  if (!next || it_member_bit(next) - g.bitpos >= 8) {
    // Up to the next member's byte if there is one, otherwise until the field's own last bit is
    // out.
    while (next ? it_member_bit(next) - g.bitpos >= 8 : b + w - g.bitpos > 0) {
      emit_byte(g.bitbuf);
      g.bitbuf >>= 8;
      g.bitpos += 8;
      ++g.written;
    }
  }
  if (!next || !is_bitfield_member(next)) g.bitpos = -1;
}

// Moves position on after a value: to the next element, else the next member, else up until a
// parent has room. For int a[2][3] the third value clears the leaf's count, raises the row's to 1
// and returns to the leaf.
void advance() {
  ISHAPE* S = g.position;
  ++g.position->count;
  if (room_after(g.position->parent, g.position->count)) return;
  if (g.extra) return;
  if (g.position->next) {
    if (g.level == g.position) g.level = g.position->next;
    g.position = first_leaf(g.position->next);
    S->count = 0;
    return;
  }
  while (!g.position->next && g.position->parent) {
    if (room_after(g.position->parent, g.position->count)) {
      S->count = 0;
      break;
    }
    // Does not climb out of the open brace; it_close_brace does that, and one more value is
    // reported by it_item.
    if (g.position == g.level) break;
    g.position->count = 0;
    g.position = g.position->parent;
    ++g.position->count;
    S->count = 0;
  }
  if (g.position->next) {
    if (g.level == g.position) g.level = g.position->next;
    g.position->count = 0;
    g.position = first_leaf(g.position->next);
    S->count = 0;
  } else {
    g.position = first_leaf(g.position);
  }
}

}  // namespace

SYMENT* it_initializer(SYMENT* object) {
  // An initialiser left open by a syntax error is dropped here.
  if (g.root) free_shape(g.root);
  g.root = nullptr;
  uint32_t dw = object->se_type.td_decl;
  if (dc_state.level == -1 || own(dw) == DL_FUNC || !(object->se_class & SC_DEFINED)) {
    er_report(MSG_CANNOT_INITIALIZE | ER_ERROR, object->se_name);
    return nullptr;
  }
  DNODE* id = ident_below(object->se_decl);
  if (!id || id->d_kind != DK_IDENT) return nullptr;
  g.object = object;
  g.image = nullptr;
  if (automatic(object) &&
      (own(dw) == DL_ARRAY || (dw == 0 && ac_type_size(object->se_type.td_type, 0, 0) < 0))) {
    // The target's image starts out naming the object's declarator chain; it
    // gets a chain of its own, since both symbols free theirs when removed.
    g.image = tif_string_symbol(object);
    if (g.image->se_decl == object->se_decl) g.image->se_decl = dn_copy(object->se_decl);
  }
  g.items = g.written = g.depth = 0;
  // Bit-field bytes an abandoned initialiser left half packed are not this one's.
  g.bitpos = -1;
  g.bitbuf = 0;
  bool failed = false;
  g.root = it_shape(id, dw, nullptr, &failed);
  if (g.root) it_bit_offsets(g.root, 0);
  if (failed && g.root) {
    free_shape(g.root);
    g.root = nullptr;
  }
  if (!g.root) return nullptr;
  g.level = g.root;
  g.position = first_leaf(g.root);
  g.extra = 0;
  g.by_expression = g.rule31 = g.string_taken = g.overflow = false;
  uint32_t b = tw_basic(object->se_type.td_type);
  int cls = object->se_class & 7;
  // False leads it_item to build an assignment; arrays and structs are sent as data even when
  // automatic, since their values go into the image.
  g.data = !((cls == SC_AUTO || cls == SC_REGISTER) && !g.root->array &&
             ((b != BT_STRUCT && b != BT_UNION) || own(dw) == DL_PTR));
  return object;
}

// Overwrites the state without freeing the shape tree, unlike it_abandon.
void it_reset() {
  g = State{};
}

void it_abandon() {
  if (g.root) free_shape(g.root);
  g.root = nullptr;
  g.by_expression = g.data = g.string_taken = false;
}

void it_forget_entry(const SYMENT* e) {
  // The shape tree is made of the object's declarator chain.
  if (g.object != e) return;
  it_abandon();
  g.object = g.image = nullptr;
}

void it_open_brace() {
  if (!g.root) return;
  // A scalar has nothing inside, so the brace is only counted and it_close_brace takes it off
  // again.
  if (!g.level->child) {
    ++g.extra;
    return;
  }
  ++g.depth;
  if (g.level == g.position) g.position = first_leaf(g.position);
  // Picks the ancestor of position just below the old level: with int a[2][3], the first brace
  // moves level to the row, the second to the element.
  ISHAPE* n = g.position;
  while (n->parent && n->parent != g.level) n = n->parent;
  g.level = n;
}

// With owned set the tree is used up here; with 0 the data path leaves it to the caller, as
// it_string needs for the one constant it reuses.
void it_item(TNODE* tree, int owned) {
  if (!g.root) {
    if (owned) ex_free(tree);
    return;
  }
  if (g.string_taken) {
    g.string_taken = false;
    TNODE* f = ex_fold(tree);
    if (f && f->t_op == tSTRING && f->t_value.sym && (f->t_value.sym->se_class & SC_TENTATIVE) &&
        !(f->t_value.sym->se_flags & SF_STRREF))
      sy_remove(f->t_value.sym);
    if (owned) ex_free(f);
    return;
  }
  uint32_t b = tw_basic(g.object->se_type.td_type);
  if (g.position != g.level && g.level == g.root && !g.root->array &&
      automatic(g.object) && (b == BT_STRUCT || b == BT_UNION)) {
    // One expression for a whole automatic struct: position goes to the root and the value is
    // assigned, and by_expression keeps it_finish from adding an image copy.
    g.position = g.root;
    g.data = false;
    g.by_expression = true;
  }
  if (g.position != g.level && g.level == g.root) {
    er_report(MSG_REQUIRES_ENCLOSING_CURLY_BRACES | ER_ERROR);
    if (owned) ex_free(tree);
    return;
  }
  // A count that is already set means this place was used, as for the 2 in int x = {1, 2}; only an
  // array with room may go on.
  if (g.level->count && (!g.level->parent || !room_after(g.level->parent, g.level->count))) {
    er_report(MSG_TOO_MANY_INITIALIZERS | ER_ERROR);
    if (owned) ex_free(tree);
    return;
  }
  if (g.position != g.level && !g.rule31) {
    sc_violation(31);
    g.rule31 = true;
  }
  SYMENT* s = g.position->decl->d_value.sym;
  if (g.position->array) s = sym_of(g.position);
  TNODE* leaf = ex_new_ident(s);
  leaf->t_op = tVARDEST;
  uint32_t sdw = s ? s->se_type.td_decl : 0;
  if (!g.data) {
    leaf->t_type.td_decl = sdw;
    ex_set_ident_type(leaf);
    TNODE* t = ex_fold(ex_build(tINIT, leaf, tree));
    if (t && t->t_left) {
      if (sy_is_const_scalar(g.object) && t->t_right && t->t_right->t_op == tICON)
        g.object->se_constval = static_cast<uint32_t>(t->t_right->t_value.ival);
      t->t_type.td_type = t->t_left->t_type.td_type & ~(TW_CONST | TW_VOLATILE | TW_RESTRICT);
      t->t_type.td_decl = t->t_left->t_type.td_decl;
      t->t_type.td_mem = t->t_left->t_type.td_mem;
      st_flow('e', t, 0);
    } else if (t) {
      ex_free(t);
    }
    advance();
    return;
  }
  while (own(sdw) == DL_ARRAY) sdw >>= 2;
  leaf->t_type.td_decl = sdw;
  ex_set_ident_type(leaf);
  fe_in_static_init = 1;
  TNODE* t = ex_fold(ex_build(tINIT, leaf, tree));
  fe_in_static_init = 0;
  if (!t || !t->t_right || it_check_address(&t->t_right)) {
    er_report(MSG_INITIALIZER | ER_INFO, s ? s->se_name : g.object->se_name);
  } else if (past_end()) {
    // An item past the end of an object of known size (a brace list beyond
    // the last row) is dropped: it would be written outside the object.
    if (!g.overflow) er_report(MSG_TOO_MANY_INITIALIZERS | ER_ERROR);
    g.overflow = true;
  } else {
    // Bytes skipped by padding or short rows. For int a[2][3] = {{1}, {2}} with 2-byte int, the 2
    // belongs at offset 6 with 2 bytes written, so 4 zeros go out first.
    int32_t gap = it_position_offset(g.position) - g.written;
    if (gap > 0 && !(t->t_left && (t->t_left->t_type.td_type & TW_BITFIELD) && g.bitpos >= 0)) {
      it_zero_fill(gap);
      g.written += gap;
    }
    if (sy_is_const_scalar(g.object) && t->t_right->t_op == tICON)
      g.object->se_constval = static_cast<uint32_t>(t->t_right->t_value.ival);
    if (t->t_left && (t->t_left->t_type.td_type & TW_BITFIELD)) {
      pack_bits(t->t_right);
    } else {
      it_emit(t->t_right, s);
      g.written += it_item_size(g.position);
    }
  }
  if (t) {
    if (t->t_right && owned) {
      if (t->t_right->t_op == tFCON && (t->t_right->t_value.sym->se_class & SC_TENTATIVE))
        sy_remove(t->t_right->t_value.sym);
      ex_free(t->t_right);
    }
    t->t_right = nullptr;
    ex_free(t);
  }
  // Also reached after an error, so the values that follow keep their places.
  advance();
}

// Ends a brace in three steps: it settles the counts of what was filled, moves position up to the
// brace's level, and then moves level out to its parent. Bytes left out are mostly not written
// here but show up as a gap at the next value, or at the outermost brace.
void it_close_brace() {
  if (!g.root) return;
  if (g.extra) {
    --g.extra;
    // advance stood still inside these braces, so the step to the next struct member is made now.
    if (!g.extra && g.position->count && g.position->parent && !g.position->parent->array &&
        g.position->next) {
      if (g.level == g.position) g.level = g.position->next;
      g.position->count = 0;
      g.position = first_leaf(g.position->next);
    }
    return;
  }
  if (g.position->parent) {
    while (g.position->parent && g.position->parent->child == g.position && g.position->count == 0 &&
           g.position != g.level && !unknown_count(g.position->parent))
      g.position = g.position->parent;
    // For int a[] = {1, 2, 3} the leaf's count of 3 becomes the array's size, written into the
    // declarator itself.
    if (unknown_count(g.position->parent)) g.position->parent->decl->d_value.count = g.position->count;
    ISHAPE* T = g.position;
    while (T->count == 0 && T != g.level && T->parent && T->parent->array) T = T->parent;
    ISHAPE* lp = g.level->parent;
    if (lp && lp->array && lp->decl->d_value.count) {
      int32_t n = lp->decl->d_value.count;
      if ((g.level != T && T->count && n <= g.level->count) || (g.level == T && n < g.level->count)) {
        if (!g.overflow) er_report(MSG_TOO_MANY_INITIALIZERS | ER_ERROR);
        g.overflow = true;
      }
    } else if (lp && lp->parent && !lp->parent->array && lp->count) {
      er_report(MSG_TOO_MANY_INITIALIZERS | ER_ERROR);
    }
    if (g.position->parent && g.position->parent->array &&
        g.position->parent->decl->d_value.count != g.position->count)
      g.position->count = g.position->parent->decl->d_value.count;
    // Bit-fields left without a value: the part-filled byte goes out and the remaining bit-field
    // members are stepped over, to be filled with zeros like other gaps.
    if (g.bitpos >= 0) {
      emit_byte(g.bitbuf);
      g.bitpos += 8;
      ++g.written;
      while (g.position->next && is_bitfield_member(g.position->next)) {
        g.position->count = 0;
        if (g.level == g.position) g.level = g.position->next;
        g.position = g.position->next;
      }
      ++g.position->count;
      g.bitpos = -1;
    }
    for (int guard = 0; guard < 1 << 20; ++guard) {
      if ((g.position == g.level || (g.position->parent == g.level && !g.level->array)) && !g.position->next) {
        if (g.position != g.level) {
          g.position->count = 0;
          g.position = g.position->parent;
          ++g.position->count;
        }
        break;
      }
      while (g.position->next) {
        if (g.level == g.position) g.level = g.position->next;
        g.position->count = 0;
        g.position = g.position->next;
        g.position->count = 1;
      }
      if (g.position != g.level && g.position->parent && g.position->parent->array) {
        g.position->count = 0;
        g.position = g.position->parent;
        ++g.position->count;
      }
      if (g.position != g.level && g.position->parent != g.level && g.position->parent) {
        g.position->count = 0;
        g.position = g.position->parent;
        ++g.position->count;
        if (g.position->parent && g.position->parent->array && g.position->parent->decl->d_value.count)
          g.position->count = g.position->parent->decl->d_value.count;
      } else if (g.position == g.level || g.position->parent == g.level) {
        continue;
      } else {
        break;
      }
    }
  }
  if (g.level->parent) {
    if (unknown_count(g.level->parent)) g.level->parent->decl->d_value.count = g.level->count;
    g.position->count = 0;
    g.level = g.level->parent;
    if (g.level->next) {
      g.level = g.level->next;
      g.position = first_leaf(g.level);
    } else {
      ++g.level->count;
      g.position = g.level;
      if (room_after(g.level->parent, g.level->count)) g.position = first_leaf(g.position);
    }
  }
  if (--g.depth == 0) {
    g.bitpos = -1;
    // Runs at the outermost brace, when an open array size is known: char c[8] = {1, 2} has 2
    // bytes written and gets 6 zeros.
    int32_t size = dc_sizeof_checked(g.object);
    if (size - g.written > 0) {
      it_zero_fill(size - g.written);
      g.written = size;
    }
  }
}

// Returns 1 when the string fills a character array in place, and 0 when it is kept as an object
// of its own, as for a char * element.
int it_string(SYMENT* str) {
  if (g.root && g.position != g.root && g.position->parent && g.position->parent->array && !g.position->array) {
    SYMENT* ps = g.position->decl->d_value.sym;
    uint32_t want = ps ? tw_basic(ps->se_type.td_type) : 0;
    uint32_t sdw = ps ? ps->se_type.td_decl : 0;
    while (own(sdw) == DL_ARRAY) sdw >>= 2;
    if (sdw == 0 && want && want == tw_basic(str->se_type.td_type)) {
      ISHAPE* saved_level = g.level;
      ISHAPE* saved_position = g.position;
      bool opened = false;
      while (g.position != g.level && g.level->child) {
        int32_t d = g.depth;
        it_open_brace();
        // These braces are only implied, so depth, which counts written ones, is put back.
        g.depth = d;
        opened = true;
        if (g.level == g.position) break;
      }
      TNODE* k = ex_new_const(0, 0, str->se_type.td_type & TW_BASIC);
      k->t_type.td_mem = str->se_type.td_mem;
      ty_set_class(&k->t_type, 0, k->t_type.td_mem);
      ISHAPE* arr = g.position->parent;
      for (const char* p = str->se_name; *p;) {
        int32_t v;
        p = ac_string_char(p, &v);
        k->t_value.ival = v;
        it_item(k, 0);
      }
      arr = g.position->parent;
      // The closing zero is stored only if it fits: char s[3] = "abc" gets none, char s[4] and
      // char s[] do.
      if (arr && arr->array && room_after(arr, g.position->count)) {
        k->t_value.ival = 0;
        it_item(k, 0);
      }
      ex_free(k);
      if (opened) {
        // it_close_brace lowers depth, so it is raised first. For char s[8] = "ab" it falls back
        // to 0, and the 5 bytes after the terminator are zeroed.
        ++g.depth;
        it_close_brace();
        // Closes the outer levels this string has completed as well: full arrays, structs at their
        // last member, and unions.
        while (g.position->parent &&
               ((g.position->parent->array && g.position->parent->decl->d_value.count == g.position->count) ||
                (!g.position->parent->array && g.position->parent->child && !g.position->next &&
                 g.position->count) ||
                (!g.position->parent->array && sym_of(g.position->parent) &&
                 tw_basic(sym_of(g.position->parent)->se_type.td_type) == BT_UNION))) {
          if (saved_level == g.position && !saved_level->next) break;
          ++g.depth;
          it_close_brace();
        }
        if (saved_position->parent && saved_position->parent != saved_level && saved_level->next != g.level)
          g.level = saved_level;
      }
      g.string_taken = true;
      return 1;
    }
  }
  if (str->se_class & SC_TENTATIVE) {
    str->se_class = SC_DEFINED;
    str->se_number = tif_next_data_label();
    tif_declare_symbol(str);
  }
  return 0;
}

// Adds the statement that copies the image into an automatic aggregate, then drops the tree. It
// belongs after the last brace, when the element counts are final.
void it_finish() {
  if (g.root) {
    SYMENT* s = sym_of(g.root);
    uint32_t b = s ? tw_basic(s->se_type.td_type) : 0;
    if (!g.by_expression && s && automatic(s) && g.image &&
        (g.root->array || ((b == BT_STRUCT || b == BT_UNION) && own(s->se_type.td_decl) != DL_PTR))) {
      // a fresh copy: the element count of an array without a size is known now
      dn_free(g.image->se_decl);
      g.image->se_decl = dn_copy(s->se_decl);
      g.image->se_type.td_decl = s->se_type.td_decl;
      if (g.image->se_decl && !(g.image->se_decl->d_type.td_mem & 0xf))
        dc_set_memory(g.image, tgt_default_memory(g.image), 0);
      TNODE* img = ex_new_ident(g.image);
      img->t_op = tNAME;
      img->t_type = g.image->se_type;
      img->t_type.td_decl = s->se_type.td_decl;
      TNODE* obj = ex_new_ident(s);
      obj->t_op = tVARDEST;
      obj->t_type.td_decl = s->se_type.td_decl;
      ex_set_ident_type(obj);
      st_flow('e', ex_build(tAINIT, obj, img), 0);
    }
    free_shape(g.root);
    g.root = nullptr;
  }
  g.by_expression = g.data = false;
}
