// Instruction nodes: allocation, growth, insertion and removal.
#include "inode.h"

#include <algorithm>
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
  if (!n->sn_run) er_report(ER_INTERNAL | 307, "node outside the index", __LINE__, "inode");
}

// Slot indexes and a node's slot count are 16 bits: a function that needs
// more values than that (tens of thousands of parameters) stops with an
// internal check instead of wrapping an index.
void check_slot_count(unsigned n) {
  if (n > 0xFFFF) er_report(ER_INTERNAL | 307, "slot table overflow", __LINE__, "inode");
}

// A directory of more than one page is followed by a bit for each page
// that was ever made, in words of 64, and each page made here is followed
// by a word whose bits mark its cells that hold a record (kept while the
// node has more than one page): a walk over the records of a node of
// thousands of indexes and a few records passes 64 missing pages at a
// single test, and goes from record to record within a page.
unsigned summary_words(unsigned pages) { return (pages + 63) / 64; }
size_t dir_bytes(unsigned pages) { return pages * sizeof(sn_slot**) + summary_words(pages) * sizeof(uint64_t); }
uint64_t* summary(const snode* n, unsigned pages) { return reinterpret_cast<uint64_t*>(n->sn_dir + pages); }
constexpr size_t PAGE_BYTES = SN_PAGE * sizeof(sn_slot*) + sizeof(uint64_t);
uint64_t& cell_marks(sn_slot** page) { return *reinterpret_cast<uint64_t*>(page + SN_PAGE); }
bool paged(const snode* n) { return n->sn_dir != &n->sn_page0; }

// A directory of `pages` entries, zero-filled: the node's own cell for one
// page, else a pooled array.
sn_slot*** new_dir(snode* node, unsigned pages) {
  if (pages <= 1) {
    node->sn_page0 = nullptr;
    return &node->sn_page0;
  }
  return static_cast<sn_slot***>(mm_alloc(MM_FUNCTION, dir_bytes(pages), 1));
}

void free_dir(snode* node) {
  const unsigned pages = sn_pages(node->sn_max);
  for (unsigned p = 0; p < pages; p++)
    if (node->sn_dir[p]) mm_free(MM_FUNCTION, PAGE_BYTES, node->sn_dir[p]);
  if (paged(node)) mm_free(MM_FUNCTION, dir_bytes(pages), node->sn_dir);
  node->sn_dir = nullptr;
}

// The cell of index i (below sn_max), its page made when missing; the
// caller puts a record in it.
sn_slot** cell(snode* n, unsigned i) {
  const unsigned p = i >> SN_PAGE_SHIFT;
  sn_slot**& page = n->sn_dir[p];
  if (!page) {
    page = static_cast<sn_slot**>(mm_alloc(MM_FUNCTION, PAGE_BYTES, 1));
    if (paged(n)) summary(n, sn_pages(n->sn_max))[p / 64] |= uint64_t{1} << (p % 64);
  }
  if (paged(n)) cell_marks(page) |= uint64_t{1} << (i & (SN_PAGE - 1));
  return &page[i & (SN_PAGE - 1)];
}

// Index i's cell (in a page that exists) was emptied.
void cell_emptied(snode* n, unsigned i) {
  if (paged(n)) cell_marks(n->sn_dir[i >> SN_PAGE_SHIFT]) &= ~(uint64_t{1} << (i & (SN_PAGE - 1)));
}

// The first cell at or above index i of page p (below max) that holds a record.
[[gnu::always_inline]] inline unsigned first_in_page(sn_slot** page, unsigned p, unsigned i, unsigned max) {
  uint64_t m = cell_marks(page) & (~uint64_t{0} << (i & (SN_PAGE - 1)));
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
  node->sn_dir = new_dir(node, sn_pages(static_cast<unsigned>(n)));
  slot_new(cell(node, 0));
  node->sn_row = SN_NO_ROW;
  return node;
}

void sn_attach(snode* node, sn_slot** cells, sn_slot* recs, unsigned count) {
  if (count > SN_PAGE) er_report(ER_INTERNAL | 307, "slot table overflow", __LINE__, "inode");
  for (unsigned i = 0; i < count; ++i) {
    recs[i] = sn_slot{};
    recs[i].ss_index = static_cast<uint16_t>(i);
    cells[i] = &recs[i];
  }
  node->sn_page0 = cells;
  node->sn_dir = &node->sn_page0;
  node->sn_max = static_cast<uint16_t>(count);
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
  unsigned p = i >> SN_PAGE_SHIFT;
  if (sn_slot** page = n->sn_dir[p])
    if (const unsigned k = first_in_page(page, p, i, max); k < max) return k;
  // The next page made, by the summary bits (a page emptied since stays
  // marked, and is looked at).
  const unsigned pages = sn_pages(max);
  const uint64_t* bits = summary(n, pages);
  for (unsigned q = p + 1; q < pages;) {
    const unsigned w = q / 64;
    const uint64_t word = bits[w] & (~uint64_t{0} << (q % 64));
    if (!word) {
      q = (w + 1) * 64;
      continue;
    }
    q = w * 64 + static_cast<unsigned>(__builtin_ctzll(word));
    if (q >= pages) break;
    if (const unsigned k = first_in_page(n->sn_dir[q], q, q << SN_PAGE_SHIFT, max); k < max) return k;
    ++q;
  }
  return max;
}

sn_slot* sn_make(snode* n, unsigned i) {
  mark(n, i);
  sn_slot** c = cell(n, i);
  slot_new(c);
  (*c)->ss_index = static_cast<uint16_t>(i);
  return *c;
}

void sn_drop(snode* n, unsigned i) {
  if (i >= n->sn_max) return;
  if (sn_slot** page = n->sn_dir[i >> SN_PAGE_SHIFT]) {
    slot_free(&page[i & (SN_PAGE - 1)]);
    cell_emptied(n, i);
  }
}

// Index j's own record, if any, is overwritten, not freed: the move hands
// the index over whole.
void sn_move(snode* n, unsigned i, unsigned j) {
  sn_slot* r = sn_rec(n, i);
  if (r) {
    *cell(n, j) = r;
    mark(n, j);
    r->ss_index = static_cast<uint16_t>(j);
    watch_move(n, j);
  } else if (sn_rec(n, j)) {
    *cell(n, j) = nullptr;
    cell_emptied(n, j);
  }
  if (sn_rec(n, i)) {
    *cell(n, i) = nullptr;
    cell_emptied(n, i);
  }
}

void sn_grow(snode* node, unsigned i) {
  if (i < node->sn_max) return;
  check_slot_count(i + 1);
  const unsigned had = sn_pages(node->sn_max), pages = sn_pages(i + 1);
  if (pages > had) {
    sn_slot*** dir = static_cast<sn_slot***>(mm_alloc(MM_FUNCTION, dir_bytes(pages), 1));
    std::memcpy(dir, node->sn_dir, had * sizeof(sn_slot**));
    auto* bits = reinterpret_cast<uint64_t*>(dir + pages);
    for (unsigned p = 0; p < had; ++p)
      if (dir[p]) bits[p / 64] |= uint64_t{1} << (p % 64);
    if (paged(node)) {
      mm_free(MM_FUNCTION, dir_bytes(had), node->sn_dir);
    } else if (sn_slot** page = dir[0]) {
      // The one page gets the marks of its cells.
      uint64_t& m = cell_marks(page);
      for (unsigned k = 0; k < SN_PAGE; ++k)
        if (page[k]) m |= uint64_t{1} << k;
    }
    node->sn_dir = dir;
  }
  node->sn_max = static_cast<uint16_t>(i + 1);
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
    if (!b || !a->ss_wreg || a->ss_wreg != b->ss_wreg) continue;
    if ((b->ss_flags & SS_WRITE) && !(b->ss_flags & SS_READ)) continue;
    sn_slot* r = sn_make(m, i);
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
  if (sn_watched) er_report(ER_INTERNAL | 307, "watch in use", __LINE__, "inode");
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
