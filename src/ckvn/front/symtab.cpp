// Symbol table: 211 buckets of appended chains; entries of one name form a
// contiguous group, newest (innermost) first.
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "ck_tree.h"
#include "declsup.h"
#include "fe_services.h"
#include "parse.h"
#include "syment.h"
#include "tree.h"

// Lookups go through an index from name to the first entry of its group,
// so that long bucket chains (large files) and large groups (thousands of
// casts) cost no string comparisons and no walks; the chains themselves,
// their order and the walks stay as they are.
namespace {
SYMENT* g_bucket[SY_BUCKETS];
SYMENT* g_tail[SY_BUCKETS];
int g_cursor;
// Buckets that may hold entries of a level above 0: every bucket a name is
// looked up or entered in since the last settle (an entry only gets a deeper
// level after its name was looked up).  The scope walks visit only these.
bool g_dirty[SY_BUCKETS];
int g_dirty_cursor;
std::unordered_map<std::string_view, SYMENT*> g_index;

SYMENT* group_head(SYMENT* e) {
  while (e->se_prev && e->se_prev->se_name == e->se_name) e = e->se_prev;
  return e;
}

// Before e leaves the table: when the index names e (the first of its
// group), it passes to the next entry of the group, or is dropped when e was
// the only one.
void index_forget(SYMENT* e) {
  auto it = g_index.find(std::string_view(e->se_name));
  if (it == g_index.end() || it->second != e) return;
  if (e->se_next && e->se_next->se_name == e->se_name)
    it->second = e->se_next;
  else if (e->se_prev && e->se_prev->se_name == e->se_name)
    it->second = e->se_prev;
  else
    g_index.erase(it);
}

// Entries of the table that have not been removed: declarator nodes of
// old-style identifier lists may name parameter entries that went with a
// scope, and are only read through while their entry is still here.
std::unordered_set<const SYMENT*> g_live;

// Names near or above the largest pooled size would be heap blocks, which
// the release of the module pool does not free: they are taken from the heap
// pool, kept here and freed when the table is cleared (or with their entry).
std::unordered_set<char*> g_heap_names;
constexpr size_t kHeapName = 256;

char* new_name(const char* name) {
  size_t n = std::strlen(name) + 1;
  bool heap = n >= kHeapName;
  char* c = static_cast<char*>(mm_alloc_counted(heap ? MM_HEAP : MM_MODULE, static_cast<uint32_t>(n)));
  std::memcpy(c, name, n);
  if (heap) g_heap_names.insert(c);
  return c;
}

void free_name(char* name) {
  mm_free_counted(g_heap_names.erase(name) ? MM_HEAP : MM_MODULE, name);
}

SYMENT* new_entry() {
  SYMENT* e = static_cast<SYMENT*>(mm_alloc(MM_MODULE, sizeof(SYMENT), 1));
  g_live.insert(e);
  return e;
}

// Links e in front of `before` (which is in bucket b), or at the end of b
// when `before` is null.
void link_before(SYMENT* e, SYMENT* before, int b) {
  e->se_bucket = static_cast<uint16_t>(b);
  g_dirty[b] = true;
  if (before) {
    e->se_next = before;
    e->se_prev = before->se_prev;
    if (before->se_prev)
      before->se_prev->se_next = e;
    else
      g_bucket[b] = e;
    before->se_prev = e;
    return;
  }
  SYMENT* last = g_tail[b];
  e->se_next = nullptr;
  e->se_prev = last;
  if (last)
    last->se_next = e;
  else
    g_bucket[b] = e;
  g_tail[b] = e;
}

void unlink(SYMENT* e) {
  if (e->se_prev)
    e->se_prev->se_next = e->se_next;
  else
    g_bucket[e->se_bucket] = e->se_next;
  if (e->se_next)
    e->se_next->se_prev = e->se_prev;
  else
    g_tail[e->se_bucket] = e->se_prev;
  e->se_next = e->se_prev = nullptr;
}
}  // namespace

uint16_t sy_hash(const char* name) {
  uint16_t acc = 0;
  for (const char* p = name; *p; ++p) {
    int c = static_cast<signed char>(*p);
    acc = static_cast<uint16_t>(acc * 16 + c);
    uint16_t g = acc & 0xF000;
    if (g) acc = static_cast<uint16_t>(acc ^ (g >> 12) ^ g);
  }
  return acc;
}

SYMENT* sy_bucket_head(int bucket) { return g_bucket[bucket]; }

SYMENT* sy_lookup(const char* name) {
  auto it = g_index.find(std::string_view(name));
  if (it != g_index.end()) {
    g_dirty[it->second->se_bucket] = true;
    return group_head(it->second);
  }
  int b = sy_hash(name) % SY_BUCKETS;
  SYMENT* e = new_entry();
  e->se_name = new_name(name);
  link_before(e, nullptr, b);
  g_index.emplace(std::string_view(e->se_name), e);
  return e;
}

SYMENT* sy_find(const char* name, uint16_t kind) {
  SYMENT* first = sy_lookup(name);
  for (SYMENT* e = first; e && e->se_name == first->se_name; e = e->se_next)
    if (e->se_kind == kind) return e;
  return sy_new_shadow(first, 0, SK_NEW);
}

SYMENT* sy_next_same(SYMENT* e, uint16_t kind) {
  for (SYMENT* n = e->se_next; n && n->se_name == e->se_name; n = n->se_next)
    if (n->se_kind == kind) return n;
  return nullptr;
}

SYMENT* sy_next(SYMENT* e) {
  SYMENT* r;
  if (!e) {
    g_cursor = 0;
    r = g_bucket[0];
  } else {
    r = e->se_next;
  }
  while (!r && g_cursor < SY_BUCKETS - 1) r = g_bucket[++g_cursor];
  return r;
}

SYMENT* sy_next_deep(SYMENT* e) {
  SYMENT* r;
  if (!e) {
    g_dirty_cursor = -1;
    r = nullptr;
  } else {
    r = e->se_next;
  }
  while (!r && g_dirty_cursor < SY_BUCKETS - 1) {
    ++g_dirty_cursor;
    if (g_dirty[g_dirty_cursor]) r = g_bucket[g_dirty_cursor];
  }
  return r;
}

void sy_settle_deep() {
  for (int b = 0; b < SY_BUCKETS; ++b) {
    if (!g_dirty[b]) continue;
    bool deep = false;
    for (SYMENT* e = g_bucket[b]; e && !deep; e = e->se_next) deep = e->se_level != 0;
    g_dirty[b] = deep;
  }
}

SYMENT* sy_new_shadow(SYMENT* e, int32_t level, uint16_t kind) {
  SYMENT* n = new_entry();
  n->se_name = e->se_name;
  n->se_level = level;
  n->se_kind = kind;
  link_before(n, e, e->se_bucket);
  if (!n->se_prev || n->se_prev->se_name != n->se_name) g_index[std::string_view(n->se_name)] = n;
  return n;
}

void sy_set_scope(SYMENT* e, int32_t level) {
  e->se_level = level;
  while (e->se_next && e->se_next->se_name == e->se_name && e->se_next->se_level > level) {
    SYMENT* n = e->se_next;
    if (!e->se_prev || e->se_prev->se_name != e->se_name) g_index[std::string_view(e->se_name)] = n;
    unlink(e);
    SYMENT* after = n->se_next;
    link_before(e, after, n->se_bucket);  // null: appended behind n, the last entry
  }
}

void sy_mark_deleted(SYMENT* e) {
  if (e->se_kind != SK_DELETED) e->se_oldkind = e->se_kind;
  e->se_kind = SK_DELETED;
}

void sy_remove(SYMENT* e) {
  if (e->se_flags & SF_INLINEREF) {
    sy_mark_deleted(e);
    return;
  }
  // After a syntax error the declaration state and the target's pending
  // static can still name the entry that a redeclaration or a scope exit
  // removes here.
  ac_forget_entry(e);
  tif_forget_symbol(e);
  SYMENT* prev = e->se_prev;
  SYMENT* next = e->se_next;
  bool shared = (next && next->se_name == e->se_name) || (prev && prev->se_name == e->se_name);
  index_forget(e);
  unlink(e);
  ps_forget_entry(e, e->se_name);
  dn_free(e->se_decl);
  if (!shared) free_name(e->se_name);
  g_live.erase(e);
  mm_free(MM_MODULE, sizeof(SYMENT), e);
}

void sy_replace(SYMENT* e, const SYMENT* other) {
  SYMENT keep = *e;
  DNODE* old_decl = e->se_decl;
  *e = *other;
  e->se_next = keep.se_next;
  e->se_prev = keep.se_prev;
  e->se_name = keep.se_name;
  e->se_bucket = keep.se_bucket;
  e->se_decl = dn_copy(other->se_decl);
  if (old_decl != other->se_decl) dn_free(old_decl);
}

SYMENT* sy_new_cast(int32_t level) {
  SYMENT* e = sy_lookup("$cast");
  if (e->se_kind == SK_NEW && !(e->se_next && e->se_next->se_name == e->se_name)) {
    e->se_kind = SK_CAST;
    e->se_level = level;
    return e;
  }
  return sy_new_shadow(e, level, SK_CAST);
}

void sy_set_type(SYMENT* e, uint32_t tw, uint32_t mw, uint32_t cw, DNODE* decl, uint32_t dw,
                 SYMENT* tag, int32_t value) {
  e->se_type.td_type = tw;
  e->se_type.td_mem = mw;
  e->se_type.td_cw = cw;
  e->se_type.td_decl = dw;
  e->se_decl = decl;
  e->se_tag = tag;
  e->se_value = value;
  for (DNODE* d = decl; d; d = d->d_inner) {
    if (d->d_kind == DK_IDENT || d->d_kind == DK_NONAME) {
      d->d_value.sym = e;
      break;
    }
  }
}

bool sy_is_live(const SYMENT* e) { return e && g_live.count(e) != 0; }

void sy_clear_table() {
  for (char* name : g_heap_names) mm_free_counted(MM_HEAP, name);
  g_heap_names.clear();
  g_live.clear();
  for (auto& b : g_bucket) b = nullptr;
  for (auto& t : g_tail) t = nullptr;
  g_index.clear();
  g_cursor = 0;
  for (auto& d : g_dirty) d = false;
}
