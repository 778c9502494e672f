// Symbol table: 211 buckets of appended chains; entries of one name form a
// contiguous group, newest (innermost) first.
#include <algorithm>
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
//
// Two more records follow the chains so that a block's end and a
// redeclaration need not walk the entries that earlier blocks left deleted
// (they stay until the end of the function): each group keeps its ordinary
// identifiers in chain order, and the entries of open scopes are listed per
// level.  Both rest on the order keys (se_gseq, se_pos) and on every change
// of a kind or a level going through the table.
struct SyWatch {
  template <class T>
  static void put(SyWatched<T>& f, T v) { f.v_ = v; }
};

namespace {
struct Group {
  SYMENT* first;
  std::vector<SYMENT*> idents;  // the SK_IDENT entries, in chain order
};
SYMENT* g_bucket[SY_BUCKETS];
SYMENT* g_tail[SY_BUCKETS];
int g_cursor;
// Entries given a level other than 0 since the function scope last closed
// (with those that kept one): the walks at a function's end visit these, not
// the buckets that also hold every file-scope name of their hash.
std::vector<SYMENT*> g_deep;
std::unordered_map<std::string_view, Group> g_index;
uint32_t g_group_seq;
// Entries that a scope end may have to handle, by the level they had when
// they were made or changed (a changed entry is listed again).
std::vector<std::vector<SYMENT*>> g_open;

SYMENT* group_head(SYMENT* e) {
  while (e->se_prev && e->se_prev->se_name == e->se_name) e = e->se_prev;
  return e;
}

// Before e leaves the table: when the index names e (the first of its
// group), it passes to the next entry of the group, or is dropped when e was
// the only one.
void index_forget(SYMENT* e) {
  auto it = g_index.find(std::string_view(e->se_name));
  if (it == g_index.end() || it->second.first != e) return;
  if (e->se_next && e->se_next->se_name == e->se_name)
    it->second.first = e->se_next;
  else if (e->se_prev && e->se_prev->se_name == e->se_name)
    it->second.first = e->se_prev;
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

Group* group_of(const SYMENT* e) {
  auto it = g_index.find(std::string_view(e->se_name));
  return it == g_index.end() ? nullptr : &it->second;
}

bool same_group(const SYMENT* a, const SYMENT* b) { return a && b && a->se_name == b->se_name; }

// Order keys within a group: spaced so that an entry placed between two
// others seldom needs the group renumbered.
constexpr int64_t kPosGap = int64_t{1} << 20;

// Gives e, just linked into its group, a key between its neighbours'.
void place(SYMENT* e) {
  SYMENT* prev = same_group(e->se_prev, e) ? e->se_prev : nullptr;
  SYMENT* next = same_group(e->se_next, e) ? e->se_next : nullptr;
  if (!prev && !next) {
    e->se_pos = 0;
  } else if (!prev) {
    e->se_pos = next->se_pos - kPosGap;
  } else if (!next) {
    e->se_pos = prev->se_pos + kPosGap;
  } else if (next->se_pos - prev->se_pos >= 2) {
    e->se_pos = prev->se_pos + (next->se_pos - prev->se_pos) / 2;
  } else {
    SYMENT* f = e;
    while (same_group(f->se_prev, f)) f = f->se_prev;
    int64_t pos = 0;
    for (; f && f->se_name == e->se_name; f = f->se_next, pos += kPosGap) f->se_pos = pos;
  }
}

bool by_pos(const SYMENT* a, const SYMENT* b) { return a->se_pos < b->se_pos; }

void ident_add(SYMENT* e) {
  Group* g = group_of(e);
  if (!g) return;
  auto at = std::lower_bound(g->idents.begin(), g->idents.end(), e, by_pos);
  if (at == g->idents.end() || *at != e) g->idents.insert(at, e);
}

void ident_drop(SYMENT* e) {
  Group* g = group_of(e);
  if (!g) return;
  auto at = std::lower_bound(g->idents.begin(), g->idents.end(), e, by_pos);
  if (at != g->idents.end() && *at == e) g->idents.erase(at);
}

bool open_kind(uint16_t kind) { return kind != SK_LABEL && kind != SK_DELETED && kind != SK_INLINE_LOCAL; }

void note_open(SYMENT* e) {
  int32_t level = e->se_level;
  if (level < 2 || !open_kind(e->se_kind)) return;
  size_t l = static_cast<size_t>(level);
  if (g_open.size() <= l) g_open.resize(l + 1);
  g_open[l].push_back(e);
}

// Every change of a kind of an entry of the table passes here.
void put_kind(SYMENT* e, uint16_t kind) {
  uint16_t old = e->se_kind;
  SyWatch::put(e->se_kind, kind);
  if (!g_live.count(e)) return;
  if (old == SK_IDENT && kind != SK_IDENT) ident_drop(e);
  if (old != SK_IDENT && kind == SK_IDENT) ident_add(e);
  note_open(e);
}

void put_level(SYMENT* e, int32_t level) {
  SyWatch::put(e->se_level, level);
  if (!g_live.count(e)) return;
  note_open(e);
  if (level != 0) g_deep.push_back(e);
}

// Links e in front of `before` (which is in bucket b), or at the end of b
// when `before` is null.
void link_before(SYMENT* e, SYMENT* before, int b) {
  e->se_bucket = static_cast<uint16_t>(b);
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

SYMENT* sy_group_head(const char* name) {
  auto it = g_index.find(std::string_view(name));
  return it == g_index.end() ? nullptr : group_head(it->second.first);
}

SYMENT* sy_lookup(const char* name) {
  auto it = g_index.find(std::string_view(name));
  if (it != g_index.end()) {
    return group_head(it->second.first);
  }
  int b = sy_hash(name) % SY_BUCKETS;
  SYMENT* e = new_entry();
  e->se_name = new_name(name);
  link_before(e, nullptr, b);
  // A new group goes at the end of its bucket: later groups have higher
  // numbers.
  e->se_gseq = ++g_group_seq;
  e->se_pos = 0;
  g_index.emplace(std::string_view(e->se_name), Group{e, {}});
  return e;
}

SYMENT* sy_find(const char* name, uint16_t kind) {
  SYMENT* first = sy_lookup(name);
  for (SYMENT* e = first; e && e->se_name == first->se_name; e = e->se_next)
    if (e->se_kind == kind) return e;
  return sy_new_shadow(first, 0, SK_NEW);
}

SYMENT* sy_next_same(SYMENT* e, uint16_t kind) {
  if (kind == SK_IDENT && g_live.count(e)) {
    Group* g = group_of(e);
    if (g) {
      auto at = std::upper_bound(g->idents.begin(), g->idents.end(), e, by_pos);
      return at == g->idents.end() ? nullptr : *at;
    }
  }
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

void sy_deep_entries(std::vector<SYMENT*>& out) {
  out.clear();
  // A listed entry may have been removed since (and its memory given to a
  // new entry): only entries of the table count.
  for (SYMENT* e : g_deep)
    if (g_live.count(e) && e->se_level != 0) out.push_back(e);
  std::sort(out.begin(), out.end(), sy_table_before);
  out.erase(std::unique(out.begin(), out.end()), out.end());
  g_deep = out;
}

SYMENT* sy_new_shadow(SYMENT* e, int32_t level, uint16_t kind) {
  SYMENT* n = new_entry();
  n->se_name = e->se_name;
  n->se_gseq = e->se_gseq;
  link_before(n, e, e->se_bucket);
  place(n);
  if (!n->se_prev || n->se_prev->se_name != n->se_name) g_index[std::string_view(n->se_name)].first = n;
  put_level(n, level);
  put_kind(n, kind);
  return n;
}

void sy_set_scope(SYMENT* e, int32_t level) {
  put_level(e, level);
  bool ident = e->se_kind == SK_IDENT && g_live.count(e);
  bool moved = false;
  while (e->se_next && e->se_next->se_name == e->se_name && e->se_next->se_level > level) {
    if (ident && !moved) ident_drop(e);
    moved = true;
    SYMENT* n = e->se_next;
    if (!e->se_prev || e->se_prev->se_name != e->se_name) g_index[std::string_view(e->se_name)].first = n;
    unlink(e);
    SYMENT* after = n->se_next;
    link_before(e, after, n->se_bucket);  // null: appended behind n, the last entry
    place(e);
  }
  if (ident && moved) ident_add(e);
}

void sy_mark_deleted(SYMENT* e) {
  if (e->se_kind != SK_DELETED) e->se_oldkind = e->se_kind;
  put_kind(e, SK_DELETED);
}

void sy_store_kind(SYMENT* e, uint16_t kind) { put_kind(e, kind); }

void sy_store_level(SYMENT* e, int32_t level) { put_level(e, level); }

bool sy_table_before(const SYMENT* a, const SYMENT* b) {
  if (a->se_bucket != b->se_bucket) return a->se_bucket < b->se_bucket;
  if (a->se_gseq != b->se_gseq) return a->se_gseq < b->se_gseq;
  return a->se_pos < b->se_pos;
}

void sy_take_open(int32_t level, std::vector<SYMENT*>& out) {
  out.clear();
  for (size_t l = static_cast<size_t>(std::max(level, 2)); l < g_open.size(); ++l) {
    // A listed entry may have been removed since (and its memory given to a
    // new entry): only entries of the table count, and a removed one is
    // not read.
    for (SYMENT* e : g_open[l])
      if (g_live.count(e) && e->se_level >= level && open_kind(e->se_kind)) out.push_back(e);
    g_open[l].clear();
  }
  std::sort(out.begin(), out.end(), sy_table_before);
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void sy_forget_open(int32_t level) {
  for (size_t l = static_cast<size_t>(std::max(level, 0)); l < g_open.size(); ++l) g_open[l].clear();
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
  if (e->se_kind == SK_IDENT) ident_drop(e);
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
  std::memcpy(static_cast<void*>(e), other, sizeof(SYMENT));
  e->se_next = keep.se_next;
  e->se_prev = keep.se_prev;
  e->se_name = keep.se_name;
  e->se_bucket = keep.se_bucket;
  e->se_gseq = keep.se_gseq;
  e->se_pos = keep.se_pos;
  // The kind and the level change through the table.
  SyWatch::put(e->se_kind, static_cast<uint16_t>(keep.se_kind));
  put_level(e, other->se_level);
  put_kind(e, other->se_kind);
  e->se_decl = dn_copy(other->se_decl);
  if (old_decl != other->se_decl) dn_free(old_decl);
}

SYMENT* sy_new_cast(int32_t level) {
  SYMENT* e = sy_lookup("$cast");
  if (e->se_kind == SK_NEW && !(e->se_next && e->se_next->se_name == e->se_name)) {
    put_kind(e, SK_CAST);
    put_level(e, level);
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
  g_open.clear();
  g_cursor = 0;
  g_deep.clear();
}
