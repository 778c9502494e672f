// Instruction nodes: allocation, growth, insertion and removal.
#include "inode.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "er.h"
#include "mm.h"

snode* rg_first;
snode* rg_current;
snode* rg_last;
snode* rg_tail;
int rg_pass_stage;
uint32_t sn_layout_epoch = 1;
snode* sn_watched;
std::vector<sn_note_span> sn_notes;
std::vector<sn_note_span> sn_evict_notes;
std::vector<std::pair<unsigned, uint32_t>> sn_evict_ended;

void sn_note_end(sn_slot* r) {
  const unsigned i = r->ss_index;
  if (r->ss_note < SN_EVICT_STAMPS) {
    if (i < sn_notes.size()) {
      sn_note_span& e = sn_notes[i];
      if (r->ss_note >= e.lo && r->ss_note < e.hi) e.lo = r->ss_note + 1;
    }
  } else if (i < sn_evict_notes.size() && r->ss_note >= sn_evict_notes[i].lo && r->ss_note < sn_evict_notes[i].hi) {
    sn_evict_ended.emplace_back(i, r->ss_note);
  }
  r->ss_note = 0;
}

namespace {
// A record comes to index i at node n where there was none: a walk that
// stepped from a neighbour of n, or followed a link of n, stopped there and
// now goes on.  The stamps of those records end.
[[gnu::noinline]] void note_record_made(snode* n, unsigned i) {
  if (sn_rec(n, i)) return;
  auto touch = [i](snode* x) {
    if (!x) return;
    if (sn_slot* r = sn_rec(x, i)) sn_note_touch(r);
  };
  touch(n->sn_pred);
  touch(n->sn_succ);
  const snode_link* t = n->sn_links;
  if (!t) return;
  const int k = sn_is_label(n) ? t[0].lk_label : n->sn_opr == OPR_SWITCH ? t[0].lk_value : 1;
  for (int j = 0; j < k; ++j) touch(t[j].lk_node);
}
}  // namespace

namespace {
// ---- the watch
std::vector<unsigned> watch_notes, watch_taken;

void watch_move(const snode* n, unsigned j) {
  if (n == sn_watched) watch_notes.push_back(j);
}

// ---- the index of records
constexpr unsigned RUN_NODES = 64;
bool index_open = false;
std::vector<snode*> run_first, run_last;   // by run number (entry 0 unused)
std::vector<std::vector<uint64_t>> run_marks;  // by slot index: bit per run

void mark(const snode* n, unsigned i) {
  if (!index_open || !n->sn_run) return;
  if (i >= run_marks.size()) run_marks.resize(i + 1);
  std::vector<uint64_t>& m = run_marks[i];
  const unsigned r = n->sn_run;
  if (r / 64 >= m.size()) m.resize(run_first.size() / 64 + 1);
  m[r / 64] |= uint64_t{1} << (r % 64);
}

// The highest marked run of index i below run r, or 0.
unsigned marked_below(unsigned i, unsigned r) {
  if (i >= run_marks.size() || r <= 1) return 0;
  const std::vector<uint64_t>& m = run_marks[i];
  unsigned w = (r - 1) / 64;
  if (w >= m.size()) {
    if (m.empty()) return 0;
    w = static_cast<unsigned>(m.size() - 1);
    r = w * 64 + 64;
  }
  uint64_t bits = m[w];
  if ((r - 1) % 64 != 63) bits &= (uint64_t{1} << ((r - 1) % 64 + 1)) - 1;
  for (;;) {
    if (bits) return w * 64 + 63 - static_cast<unsigned>(__builtin_clzll(bits));
    if (w == 0) return 0;
    bits = m[--w];
  }
}

// The lowest marked run of index i above run r, or 0.
unsigned marked_above(unsigned i, unsigned r) {
  if (i >= run_marks.size()) return 0;
  const std::vector<uint64_t>& m = run_marks[i];
  unsigned from = r + 1, w = from / 64;
  if (w >= m.size()) return 0;
  uint64_t bits = m[w] & (~uint64_t{0} << (from % 64));
  for (;;) {
    if (bits) return w * 64 + static_cast<unsigned>(__builtin_ctzll(bits));
    if (++w >= m.size()) return 0;
    bits = m[w];
  }
}

bool is_marked(unsigned i, unsigned r) {
  if (i >= run_marks.size()) return false;
  const std::vector<uint64_t>& m = run_marks[i];
  return r / 64 < m.size() && (m[r / 64] >> (r % 64) & 1);
}

void check_run(const snode* n) {
  if (!n->sn_run) er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "node outside the index", __LINE__, "back/inode.cpp");
}

// Slot indexes and a node's slot count are 16 bits: a function that needs
// more values than that (tens of thousands of parameters) stops with an
// internal check instead of wrapping an index.
void check_slot_count(unsigned n) {
  if (n > 0xFFFF) er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "slot table overflow", __LINE__, "back/inode.cpp");
}

// A node of more than one page keeps the pages it made in its directory.
// Its first page is preceded by a word whose bits mark its cells that hold
// a record (kept while the node has more than one page); each later page
// marks the cells it holds in its own word (see sn_far_cell): a walk over
// the records of a node of thousands of indexes and a few records goes
// from page made to page made, and from record to record within a page.
// The word comes before the cells, not after them: the walk reads it and
// then the cells of the lowest indexes, which most records of a long
// function's nodes take, and those lie beside it instead of a whole page
// of cells away (on a cache line of their own).
constexpr size_t PAGE_BYTES = SN_PAGE * sizeof(sn_slot*) + sizeof(uint64_t);
static_assert(sizeof(uint64_t) == sizeof(sn_slot*), "the word takes the place of a cell");
uint64_t& cell_marks(sn_slot** page) { return *reinterpret_cast<uint64_t*>(page - 1); }
sn_slot** new_first_page() { return static_cast<sn_slot**>(mm_alloc(MM_FUNCTION, PAGE_BYTES, 1)) + 1; }
void free_first_page(sn_slot** page) { mm_free(MM_FUNCTION, PAGE_BYTES, page - 1); }
bool paged(const snode* n) { return n->sn_max > SN_PAGE; }

// A later page with bits `bits` has room for the next power of two of
// cells at or above their count.
unsigned far_count(uint32_t bits) {
  return sn_byte_count.n[bits & 0xFF] + sn_byte_count.n[bits >> 8 & 0xFF] + sn_byte_count.n[bits >> 16 & 0xFF] +
         sn_byte_count.n[bits >> 24];
}
unsigned far_room(uint32_t bits) { return std::bit_ceil(std::max(1u, far_count(bits))); }
size_t far_bytes(unsigned room) { return (SN_FAR_HEAD + room) * sizeof(sn_slot*); }
void set_far_bits(sn_slot** page, uint32_t bits) {
  auto& h = *reinterpret_cast<sn_far_head*>(page);
  h.bits = bits;
  for (unsigned q = 0; q < 4; ++q)
    h.below[q] = static_cast<uint8_t>(q ? h.below[q - 1] + sn_byte_count.n[bits >> (8 * q - 8) & 0xFF] : 0);
}

// A node of one page keeps the cells below its slot count alone, in steps
// of LOW_STEP cells, and no marks: most nodes of a long function hold a
// few records at low indexes, and a whole page for each of them was the
// largest part of the back end's memory.  The page is made whole when the
// node gets a directory.
constexpr unsigned LOW_STEP = 4;
size_t low_page_bytes(unsigned max) { return (max + LOW_STEP - 1) / LOW_STEP * LOW_STEP * sizeof(sn_slot*); }

// A node of one page grows from `old` cells to its present count: its page,
// if made, moves to a larger block when the step needs one.
void regrow_low_page(snode* n, unsigned old) {
  sn_slot** page = n->sn_page0;
  const size_t was = low_page_bytes(old), now = low_page_bytes(n->sn_max);
  if (!page || was == now) return;
  auto* grown = static_cast<sn_slot**>(mm_alloc(MM_FUNCTION, now, 1));
  std::memcpy(grown, page, old * sizeof(sn_slot*));
  mm_free(MM_FUNCTION, was, page);
  n->sn_page0 = grown;
}

constexpr unsigned DIR_FIRST = 4;
size_t dir_bytes(unsigned cap) { return sizeof(sn_pagedir) + cap * (sizeof(uint16_t) + sizeof(sn_slot**)); }
size_t table_bytes(unsigned cap) { return 2u * cap * sizeof(uint32_t); }

sn_pagedir* new_dir(unsigned cap) {
  auto* d = static_cast<sn_pagedir*>(mm_alloc(MM_FUNCTION, dir_bytes(cap), 1));
  d->cap = static_cast<uint16_t>(cap);
  d->shift = 32u - static_cast<unsigned>(__builtin_ctz(2u * cap));
  return d;
}

void drop_direct(sn_pagedir* d) {
  if (d->direct) mm_free(MM_FUNCTION, d->room * sizeof(sn_slot**), d->direct);
  d->direct = nullptr;
  d->room = d->reach = 0;
}

void drop_table(sn_pagedir* d) {
  if (d->table) mm_free(MM_FUNCTION, table_bytes(d->cap), d->table);
  d->table = nullptr;
}

// Makes the table anew from the pages made (its size follows cap).
void fill_table(sn_pagedir* d) {
  if (!d->table) d->table = static_cast<uint32_t*>(mm_alloc(MM_FUNCTION, table_bytes(d->cap), 0));
  uint32_t* table = d->table;
  const unsigned mask = 2u * d->cap - 1;
  std::memset(table, 0xFF, table_bytes(d->cap));
  for (unsigned k = 0; k < d->count; ++k) {
    const unsigned p = d->nums()[k];
    unsigned h = d->slot(p);
    while (table[h] != SN_DIR_FREE) h = (h + 1) & mask;
    table[h] = p << 16 | k;
  }
}

// Makes direct anew from the pages made, with room for pages up to the
// highest and as many again.
void fill_direct(sn_pagedir* d) {
  const unsigned reach = d->count ? d->nums()[d->count - 1] + 1u : 0u;
  if (reach > d->room) {
    drop_direct(d);
    d->room = 2 * reach;
    d->direct = static_cast<sn_slot***>(mm_alloc(MM_FUNCTION, d->room * sizeof(sn_slot**), 1));
  } else {
    std::memset(d->direct, 0, d->room * sizeof(sn_slot**));
  }
  for (unsigned k = 0; k < d->count; ++k) d->direct[d->nums()[k]] = d->pages()[k];
  d->reach = static_cast<uint16_t>(reach);
}

// The place of the first page numbered p or above (count when none is).
unsigned dir_lower(const sn_pagedir* d, unsigned p) {
  const uint16_t* nums = d->nums();
  unsigned lo = 0, hi = d->count;
  while (lo < hi) {
    const unsigned mid = (lo + hi) / 2;
    if (nums[mid] < p) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

// Enters page `page`, numbered p, which the node has not, in its directory.
void place_page(snode* n, unsigned p, sn_slot** page) {
  sn_pagedir* d = n->sn_dir;
  const unsigned k = dir_lower(d, p), count = d->count;
  const bool tabled = d->table;
  if (count == d->cap) {
    sn_pagedir* g = new_dir(2u * d->cap);
    std::memcpy(g->nums(), d->nums(), k * sizeof(uint16_t));
    std::memcpy(g->nums() + k + 1, d->nums() + k, (count - k) * sizeof(uint16_t));
    std::memcpy(g->pages(), d->pages(), k * sizeof(sn_slot**));
    std::memcpy(g->pages() + k + 1, d->pages() + k, (count - k) * sizeof(sn_slot**));
    g->direct = d->direct;
    g->room = d->room;
    g->reach = d->reach;
    drop_table(d);
    mm_free(MM_FUNCTION, dir_bytes(d->cap), d);
    n->sn_dir = d = g;
  } else {
    std::memmove(d->nums() + k + 1, d->nums() + k, (count - k) * sizeof(uint16_t));
    std::memmove(d->pages() + k + 1, d->pages() + k, (count - k) * sizeof(sn_slot**));
  }
  d->nums()[k] = static_cast<uint16_t>(p);
  d->pages()[k] = page;
  d->count = static_cast<uint16_t>(count + 1);
  // The array by number while the pages fill a quarter of the numbers up to
  // the highest; the table from there until they fill half of them again.
  const unsigned reach = d->nums()[count] + 1u, made = count + 1u;
  if (tabled ? reach <= 2 * made : reach <= 4 * made) {
    drop_table(d);
    if (p < d->room && d->reach) {
      d->direct[p] = page;
      if (p >= d->reach) d->reach = static_cast<uint16_t>(p + 1);
    } else {
      fill_direct(d);
    }
  } else if (d->table) {
    // The table of the same size takes the page: the places above k moved up.
    uint32_t* table = d->table;
    const unsigned mask = 2u * d->cap - 1;
    if (k < count)
      for (unsigned h = 0; h <= mask; ++h)
        if (table[h] != SN_DIR_FREE && (table[h] & 0xFFFF) >= k) ++table[h];
    unsigned h = d->slot(p);
    while (table[h] != SN_DIR_FREE) h = (h + 1) & mask;
    table[h] = p << 16 | k;
  } else {
    drop_direct(d);
    fill_table(d);
  }
}

// A fresh page numbered p at a node of more than one page that has none
// (a later page with no cell yet).
sn_slot** add_page(snode* n, unsigned p) {
  sn_slot** page = p ? static_cast<sn_slot**>(mm_alloc(MM_FUNCTION, far_bytes(1), 1)) : new_first_page();
  place_page(n, p, page);
  return page;
}

// The page numbered p (which the node has) is now `page`.
void replace_page(snode* n, unsigned p, sn_slot** page) {
  sn_pagedir* d = n->sn_dir;
  unsigned k = d->walked;
  if (k >= d->count || d->nums()[k] != p) k = dir_lower(d, p);
  d->pages()[k] = page;
  if (p < d->reach) d->direct[p] = page;
}

// The cell of index i in later page `page`, numbered p, made when the
// page has none: the page moves to a larger block when it is full.
sn_slot** far_cell(snode* n, unsigned p, sn_slot** page, unsigned i) {
  const uint32_t bits = sn_far_of(page).bits;
  const unsigned b = i & (SN_PAGE - 1), rank = sn_far_rank(sn_far_of(page), b);
  if (bits >> b & 1) return page + SN_FAR_HEAD + rank;
  const unsigned count = far_count(bits), room = far_room(bits);
  sn_slot** to = page;
  if (bits && count == room) {
    to = static_cast<sn_slot**>(mm_alloc(MM_FUNCTION, far_bytes(2 * room), 0));
    std::memcpy(to + SN_FAR_HEAD, page + SN_FAR_HEAD, rank * sizeof(sn_slot*));
    std::memcpy(to + SN_FAR_HEAD + 1 + rank, page + SN_FAR_HEAD + rank, (count - rank) * sizeof(sn_slot*));
    mm_free(MM_FUNCTION, far_bytes(room), page);
    replace_page(n, p, to);
  } else {
    std::memmove(to + SN_FAR_HEAD + 1 + rank, to + SN_FAR_HEAD + rank, (count - rank) * sizeof(sn_slot*));
  }
  set_far_bits(to, bits | uint32_t{1} << b);
  to[SN_FAR_HEAD + rank] = nullptr;
  return to + SN_FAR_HEAD + rank;
}

// The cell of index i at node n when it has one (its record may be gone).
sn_slot** cell_of(const snode* n, unsigned i) {
  if (i >= n->sn_max) return nullptr;
  if (i < n->sn_low) return n->sn_page0 ? &n->sn_page0[i] : nullptr;
  sn_slot** page = sn_page(n, i >> SN_PAGE_SHIFT);
  return page ? const_cast<sn_slot**>(sn_far_cell(page, i)) : nullptr;
}

void free_dir(snode* node) {
  if (sn_pagedir* d = node->sn_dir) {
    // The first page is among the directory's.
    for (unsigned k = 0; k < d->count; ++k) {
      sn_slot** page = d->pages()[k];
      if (d->nums()[k]) mm_free(MM_FUNCTION, far_bytes(far_room(sn_far_of(page).bits)), page);
      else free_first_page(page);
    }
    drop_direct(d);
    drop_table(d);
    mm_free(MM_FUNCTION, dir_bytes(d->cap), d);
  } else if (node->sn_page0) {
    mm_free(MM_FUNCTION, low_page_bytes(node->sn_max), node->sn_page0);
  }
  node->sn_dir = nullptr;
  node->sn_page0 = nullptr;
}

// The cell of index i (below sn_max), its page made when missing; the
// caller puts a record in it.
sn_slot** cell(snode* n, unsigned i) {
  if (!paged(n)) {
    if (!n->sn_page0) n->sn_page0 = static_cast<sn_slot**>(mm_alloc(MM_FUNCTION, low_page_bytes(n->sn_max), 1));
    return &n->sn_page0[i];
  }
  const unsigned p = i >> SN_PAGE_SHIFT;
  sn_slot** page = sn_page(n, p);
  if (!page) {
    page = add_page(n, p);
    if (p == 0) n->sn_page0 = page;
  }
  if (p) return far_cell(n, p, page, i);
  cell_marks(page) |= uint64_t{1} << (i & (SN_PAGE - 1));
  return &page[i & (SN_PAGE - 1)];
}

// Index i's cell (in a page that exists) was emptied.  A later page keeps
// the empty cell.
void cell_emptied(snode* n, unsigned i) {
  if (paged(n) && i < SN_PAGE) cell_marks(n->sn_page0) &= ~(uint64_t{1} << i);
}

// The first cell at or above index i of page p (below max) that holds a record.
[[gnu::always_inline]] inline unsigned first_in_page(sn_slot** page, unsigned p, unsigned i, unsigned max) {
  const unsigned from = i & (SN_PAGE - 1);
  if (p) {
    uint32_t m = sn_far_of(page).bits & (~uint32_t{0} << from);
    if (!m) return max;
    for (sn_slot** c = page + SN_FAR_HEAD + (from ? sn_far_rank(sn_far_of(page), from) : 0); m; m &= m - 1, ++c) {
      const unsigned k = (p << SN_PAGE_SHIFT) + static_cast<unsigned>(__builtin_ctz(m));
      if (k >= max) return max;
      if (*c) return k;
    }
    return max;
  }
  uint64_t m = cell_marks(page) & (~uint64_t{0} << from);
  while (m) {
    const unsigned k = (p << SN_PAGE_SHIFT) + static_cast<unsigned>(__builtin_ctzll(m));
    if (k >= max) return max;
    if (page[k & (SN_PAGE - 1)]) return k;
    m &= m - 1;
  }
  return max;
}

void free_links(snode* node) {
  if (!node->sn_links) return;
  mm_free(MM_FUNCTION, static_cast<size_t>(node->sn_links[0].lk_value) * sizeof(snode_link),
          node->sn_links);
  node->sn_links = nullptr;
}
}  // namespace

snode* sn_new(int n) {
  if (n < 1) n = 1;
  auto* node = static_cast<snode*>(mm_alloc(MM_FUNCTION, sizeof(snode), 1));
  check_slot_count(static_cast<unsigned>(n));
  node->sn_max = static_cast<uint16_t>(n);
  node->sn_low = static_cast<uint16_t>(std::min<unsigned>(node->sn_max, SN_PAGE));
  if (paged(node)) node->sn_dir = new_dir(DIR_FIRST);
  slot_new(cell(node, 0));
  node->sn_row = SN_NO_ROW;
  return node;
}

void sn_attach(snode* node, sn_slot** cells, sn_slot* recs, unsigned count) {
  if (count > SN_PAGE) er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "slot table overflow", __LINE__, "back/inode.cpp");
  for (unsigned i = 0; i < count; ++i) {
    recs[i] = sn_slot{};
    recs[i].ss_index = static_cast<uint16_t>(i);
    cells[i] = &recs[i];
  }
  node->sn_page0 = cells;
  node->sn_max = node->sn_low = static_cast<uint16_t>(count);
}

sn_slot** sn_page_probe(const snode* n, unsigned p) {
  const sn_pagedir* d = n->sn_dir;
  const uint32_t* table = d->table;
  const unsigned mask = 2u * d->cap - 1;
  for (unsigned h = d->slot(p);; h = (h + 1) & mask) {
    const uint32_t e = table[h];
    if ((e >> 16) == p) return d->pages()[e & 0xFFFF];
    if (e == SN_DIR_FREE) return nullptr;
  }
}

// The search of sn_page_probe and the read of the page in one step, without
// the checks sn_rec has made: most lookups of a long function whose nodes
// hold a few values each, far apart, come here.
sn_slot* sn_rec_far(const snode* n, unsigned i) {
  const sn_pagedir* d = n->sn_dir;
  const unsigned p = i >> SN_PAGE_SHIFT;
  const uint32_t* table = d->table;
  const unsigned mask = 2u * d->cap - 1;
  for (unsigned h = d->slot(p);; h = (h + 1) & mask) {
    const uint32_t e = table[h];
    if ((e >> 16) == p) return sn_far_rec(d->pages()[e & 0xFFFF], i);
    if (e == SN_DIR_FREE) return nullptr;
  }
}

unsigned sn_next(const snode* n, unsigned i) {
  const unsigned max = n->sn_max;
  if (++i >= max) return max;
  if (!paged(n)) {
    if (sn_slot** page = n->sn_page0)
      for (; i < max; ++i)
        if (page[i]) return i;
    return max;
  }
  // From the page of i, or the first page made above it, to the last page.
  // A page emptied since it was made stays, and is looked at.
  sn_pagedir* d = n->sn_dir;
  const unsigned p = i >> SN_PAGE_SHIFT;
  const uint16_t* nums = d->nums();
  const unsigned count = d->count;
  unsigned k = d->walked;
  if (k >= count || nums[k] != p) k = dir_lower(d, p);
  for (; k < count; ++k) {
    const unsigned q = nums[k];
    if (const unsigned r = first_in_page(d->pages()[k], q, q == p ? i : q << SN_PAGE_SHIFT, max); r < max) {
      d->walked = static_cast<uint16_t>(k);
      return r;
    }
  }
  return max;
}

namespace {
bool notes_stand(unsigned i) {
  return (i < sn_notes.size() && sn_notes[i].lo < sn_notes[i].hi) ||
         (i < sn_evict_notes.size() && sn_evict_notes[i].lo < sn_evict_notes[i].hi);
}

sn_slot* make_record(snode* n, unsigned i) {
  mark(n, i);
  sn_slot** c = cell(n, i);
  slot_new(c);
  (*c)->ss_index = static_cast<uint16_t>(i);
  return *c;
}
}  // namespace

sn_slot* sn_make(snode* n, unsigned i) {
  if (notes_stand(i)) [[unlikely]]
    note_record_made(n, i);
  return make_record(n, i);
}

void sn_drop(snode* n, unsigned i) {
  if (sn_slot** c = cell_of(n, i)) {
    slot_free(c);
    cell_emptied(n, i);
  }
}

// Index j's own record, if any, is overwritten, not freed: the move hands
// the index over whole.
void sn_move(snode* n, unsigned i, unsigned j) {
  sn_slot* r = sn_rec(n, i);
  if (sn_slot* o = sn_rec(n, j)) sn_note_touch(o);
  else if (r && notes_stand(j))
    note_record_made(n, j);
  if (r) {
    sn_note_touch(r);
    *cell(n, j) = r;
    mark(n, j);
    r->ss_index = static_cast<uint16_t>(j);
    watch_move(n, j);
  } else if (sn_rec(n, j)) {
    *cell_of(n, j) = nullptr;
    cell_emptied(n, j);
  }
  if (sn_rec(n, i)) {
    *cell_of(n, i) = nullptr;
    cell_emptied(n, i);
  }
}

void sn_grow(snode* node, unsigned i) {
  if (i < node->sn_max) return;
  check_slot_count(i + 1);
  const unsigned old = node->sn_max;
  if (!paged(node) && i >= SN_PAGE) {
    // The one page is made whole, enters a directory and gets the marks of
    // its cells.
    node->sn_dir = new_dir(DIR_FIRST);
    if (sn_slot** low = node->sn_page0) {
      sn_slot** page = new_first_page();
      std::memcpy(page, low, old * sizeof(sn_slot*));
      mm_free(MM_FUNCTION, low_page_bytes(old), low);
      node->sn_page0 = page;
      uint64_t& m = cell_marks(page);
      for (unsigned k = 0; k < SN_PAGE; ++k)
        if (page[k]) m |= uint64_t{1} << k;
      place_page(node, 0, page);
    }
  }
  node->sn_max = static_cast<uint16_t>(i + 1);
  node->sn_low = static_cast<uint16_t>(std::min<unsigned>(node->sn_max, SN_PAGE));
  if (!paged(node)) regrow_low_page(node, old);
}

snode_link* rg_links_new(int n) {
  if (n < 1) n = 1;
  auto* t = static_cast<snode_link*>(mm_alloc(MM_FUNCTION, static_cast<size_t>(n) * sizeof(snode_link), 1));
  t[0].lk_value = n;
  return t;
}

int rg_link_add(snode* label, snode* from) {
  snode_link* t = label->sn_links;
  if (!t || t[0].lk_label >= t[0].lk_value) return 0;
  t[t[0].lk_label].lk_node = from;
  t[0].lk_label++;
  return 1;
}

snode* sn_insert_after(snode* node) {
  snode* m = sn_new(node->sn_max);
  snode* succ = node->sn_succ;
  m->sn_pred = node;
  m->sn_succ = succ;
  node->sn_succ = m;
  if (succ) succ->sn_pred = m;
  m->sn_line = node->sn_line;
  if (index_open) {
    check_run(node);
    m->sn_run = node->sn_run;
    if (run_last[m->sn_run] == node) run_last[m->sn_run] = m;
  }
  sn_rec(m, 0)->ss_uses = sn_loop_count(node);
  if (node->sn_opr == OPR_LOOP_COUNT && succ) m->sn_label = succ->sn_label;
  if (!succ) return m;
  // Values live across the gap: the same work register on both sides, not
  // a fresh definition at the successor.
  sn_local_change only(m);
  for (unsigned i = sn_next(node, 0); i < node->sn_max; i = sn_next(node, i)) {
    sn_slot* a = sn_rec(node, i);
    sn_slot* b = sn_rec(succ, i);
    // A walk noted over both neighbours now has a node more between them.
    if (b && a->ss_note && b->ss_note) {
      sn_note_touch(a);
      sn_note_touch(b);
    }
    if (!b || !a->ss_wreg || a->ss_wreg != b->ss_wreg) continue;
    if ((b->ss_flags & SS_WRITE) && !(b->ss_flags & SS_READ)) continue;
    sn_slot* r = make_record(m, i);
    slot_copy(r, b);
    r->ss_flags &= static_cast<uint16_t>(~(SS_TOUCH | SS_PENDING_MOVE | SS_LAST));
    r->ss_reg_in = r->ss_reg_out = a->ss_reg_out;
    r->ss_aux = 0;
    if (rg_pass_stage > 0) r->ss_uses = ss_distance(b->ss_uses + 1u);
  }
  return m;
}

void sn_free(snode* node) {
  for (unsigned i = sn_next(node, 0); i < node->sn_max; i = sn_next(node, i)) sn_drop(node, i);
  sn_drop(node, 0);
  free_links(node);
  free_dir(node);
  mm_free(MM_FUNCTION, sizeof(snode), node);
}

void sn_remove(snode* node) {
  for (unsigned i = sn_next(node, 0); i < node->sn_max; i = sn_next(node, i)) {
    if (rg_pass_stage > 0) {
      // The earlier nodes counted this node as a use: lower their distances
      // back along the range until a count already fits.
      unsigned before = 0;
      for (snode* p = node->sn_pred; p; p = p->sn_pred) {
        sn_slot* r = sn_rec(p, i);
        if (!r) break;
        unsigned old = r->ss_uses;
        if (old <= before) break;
        r->ss_uses--;
        before = old;
        if (r->ss_flags & SS_WRITE) break;
      }
    }
    sn_drop(node, i);
  }
  if (index_open && node->sn_run) {
    const unsigned r = node->sn_run;
    snode* pred = node->sn_pred && node->sn_pred->sn_run == r ? node->sn_pred : nullptr;
    snode* succ = node->sn_succ && node->sn_succ->sn_run == r ? node->sn_succ : nullptr;
    if (run_first[r] == node) run_first[r] = succ;
    if (run_last[r] == node) run_last[r] = pred;
  }
  if (rg_first == node) rg_first = node->sn_succ;
  if (rg_current == node) rg_current = node->sn_pred;
  if (rg_last == node) rg_last = node->sn_pred;
  if (rg_tail == node) rg_tail = node->sn_pred;
  if (node->sn_pred) node->sn_pred->sn_succ = node->sn_succ;
  if (node->sn_succ) node->sn_succ->sn_pred = node->sn_pred;
  sn_free(node);
}

// ---------------------------------------------------------------- watch
void sn_watch_begin(snode* n) {
  if (sn_watched) er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "watch in use", __LINE__, "back/inode.cpp");
  sn_watched = n;
  watch_notes.clear();
}

void sn_watch_end() {
  sn_watched = nullptr;
  watch_notes.clear();
}

// A record is noted only while it stands at the watched node; one that
// leaves it afterwards (or is freed) is dropped when the notes are read.
void sn_watch_note(const sn_slot* r) {
  const unsigned i = r->ss_index;
  if (sn_rec(sn_watched, i) == r) watch_notes.push_back(i);
}

const std::vector<unsigned>& sn_watch_take() {
  watch_taken.swap(watch_notes);
  watch_notes.clear();
  std::sort(watch_taken.begin(), watch_taken.end());
  watch_taken.erase(std::unique(watch_taken.begin(), watch_taken.end()), watch_taken.end());
  return watch_taken;
}

// ---------------------------------------------------------------- index of records
void sn_index_open() {
  run_first.assign(1, nullptr);
  run_last.assign(1, nullptr);
  run_marks.clear();
  unsigned k = 0;
  for (snode* n = rg_first; n; n = n->sn_succ, ++k) {
    if (k % RUN_NODES == 0) {
      run_first.push_back(n);
      run_last.push_back(n);
    }
    n->sn_run = static_cast<uint32_t>(run_first.size() - 1);
    run_last.back() = n;
  }
  index_open = true;
  for (snode* n = rg_first; n; n = n->sn_succ)
    for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) mark(n, i);
}

void sn_index_close() {
  index_open = false;
  for (snode* n = rg_first; n; n = n->sn_succ) n->sn_run = 0;
  run_first.clear();
  run_last.clear();
  run_marks.clear();
}

snode* sn_index_prev(unsigned i, snode* from) {
  snode* n = from;
  while (n) {
    check_run(n);
    const unsigned r = n->sn_run;
    if (is_marked(i, r)) {
      for (; n && n->sn_run == r; n = n->sn_pred)
        if (sn_rec(n, i)) return n;
    }
    // A run emptied by removals has no last node: the next one down is asked.
    unsigned below = r;
    do below = marked_below(i, below);
    while (below && !run_last[below]);
    if (!below) return nullptr;
    n = run_last[below];
  }
  return nullptr;
}

snode* sn_index_next(unsigned i, snode* from) {
  snode* n = from;
  while (n) {
    check_run(n);
    const unsigned r = n->sn_run;
    if (is_marked(i, r)) {
      for (; n && n->sn_run == r; n = n->sn_succ)
        if (sn_rec(n, i)) return n;
    }
    unsigned above = r;
    do above = marked_above(i, above);
    while (above && !run_first[above]);
    if (!above) return nullptr;
    n = run_first[above];
  }
  return nullptr;
}
