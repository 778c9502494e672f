// Instruction nodes of the back end: the node record with its operand slot
// array and link table, the operation codes and flag words, the operand slot
// record and the reference-counted work register that slots share, and the
// helpers that make, grow, insert and remove nodes.  Everything lives in the
// function pool (MM_FUNCTION) and dies with the function.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "mm_name.h"

struct ENOD;
struct SYMENT;
struct TNODE;
struct FNODE;

// ---------------------------------------------------------------- work register
// One value of the function: shared by every slot record that carries it.
// wr_state bit: the breach optimiser took the counter's decrement into the
// loop instruction that tests it.
constexpr uint8_t WR_LOOP_COUNTED = 0x10;

struct workreg {
  ENOD* wr_node;        // value node, or none
  void* wr_tree;        // origin: tree node, or the symbol of a parameter
  int32_t wr_bits;      // size in bits
  int32_t wr_offset;    // constant offset of a memory operand's address
  int32_t wr_frame;     // frame offset of the memory home
  uint32_t wr_bound;    // register the value is bound to (54, 55 stack parameter)
  int32_t wr_refs;      // slot records (and passes) holding it
  int32_t wr_reads;     // nodes that touch the value (pass 2)
  uint16_t wr_home_slot;
  uint16_t wr_locval;   // location value of debug records
  uint16_t wr_flags;
  uint8_t wr_bflags;
  uint8_t wr_bitwidth;
  uint8_t wr_bitpos;
  uint8_t wr_state;     // emission: held in a stack (bit 0) or memory (bit 1) pseudo register;
                        // WR_LOOP_COUNTED: a loop counter whose decrement the loop instruction does
  uint8_t wr_space;     // part of the value's identity
  int32_t wr_curreg;    // emission: register holding the value now
  uint32_t wr_name;     // address operands: name word of the operand writer
  int32_t wr_argoff;    // an argument stored where it is computed: 1 + its offset in the outgoing area
};

enum : uint16_t {
  WR_SIGNED = 0x0001,
  WR_HOME_MASK = 0x0006,  // 0 none, 2 own home, 4 needs a spill slot, 6 has one
  WR_CONVERTED = 0x0008,
  WR_FLOAT = 0x0010,
  WR_FIXED = 0x0020,
  WR_FIELD_UNIT = 0x0040, // the unit a bit-field was read from, for the store of the same update
  WR_COPY = 0x1000,       // copy or call-clobbered value, held in its memory home
  WR_STORED = 0x2000,     // stored through a pointer
  WR_PRODUCED = 0x4000,   // made by an operation, not loaded
};

// WB_FORWARDED: pass 2, while one index is counted: the value was merged
// into another, and its records at that index are read as the other's.
enum : uint8_t {
  WB_UNDER_MERGE = 0x04,
  WB_OWN_SLOT = 0x08,
  WB_NO_VICTIM = 0x10,
  WB_FORWARDED = 0x40,
  WB_PROMOTE = 0x80
};

// ---------------------------------------------------------------- slot record
// The conflict scan keeps, per node, the indexes of the records that take
// part in it (records that hold a real register or that the node touches).
// A list stays valid while this count stands: it moves whenever a record
// may start to take part (it gets a real register or a touch bit, a record
// comes to an index from elsewhere, a node is made), never when one stops
// (a list may name records that no longer take part, or none at all).
extern uint32_t sn_layout_epoch;

inline bool ss_real_reg(unsigned r) { return r >= 1 && r <= 51; }

// A record's register word; Off is its place in the record (sn_slot), so
// that a change can reach the record's mark of a noted stretch.
template <unsigned Off>
struct ss_reg_cell {
  uint8_t v;
  ss_reg_cell() = default;
  ss_reg_cell(const ss_reg_cell&) = default;
  operator uint8_t() const { return v; }
  ss_reg_cell& operator=(uint8_t x) {
    if (ss_real_reg(x) && !ss_real_reg(v)) ++sn_layout_epoch;
    set_quiet(x);
    return *this;
  }
  ss_reg_cell& operator=(const ss_reg_cell& o) { return *this = o.v; }
  // A change that the caller enters in the conflict scan's lists itself
  // (or one of the control record, which no list holds).
  void set_quiet(uint8_t x);
};

// A record's flag word.
struct ss_flags_t {
  uint16_t v;
  ss_flags_t() = default;
  ss_flags_t(const ss_flags_t&) = default;
  operator uint16_t() const { return v; }
  ss_flags_t& operator=(uint16_t x);
  ss_flags_t& operator=(const ss_flags_t& o) { return *this = o.v; }
  ss_flags_t& operator|=(uint16_t x) { return *this = static_cast<uint16_t>(v | x); }
  ss_flags_t& operator&=(uint16_t x) { return *this = static_cast<uint16_t>(v & x); }
  ss_flags_t& operator^=(uint16_t x) { return *this = static_cast<uint16_t>(v ^ x); }
};

// A record's work register: the pool block's 32-bit name (mm_block_name),
// where the pool names its blocks, read and written as the pointer.  A
// long function holds millions of records, and the name keeps each to five
// words (MM_PACKED_BYTES) instead of six.
using ss_wreg_cell = mm_block_ref<workreg>;

struct sn_slot {
  ss_flags_t ss_flags;
  ss_reg_cell<2> ss_reg_in;   // slot 0: register of operand 1
  ss_reg_cell<3> ss_reg_out;  // slot 0: register of operand 2
  uint16_t ss_uses;     // uses from this node on; slot 0: the loop count
  uint16_t ss_xchg;     // later touches (pass 2); slot 0: register of operand 3
  uint16_t ss_aux;      // argument number; slot 0: register of the result
  uint16_t ss_index;    // the index the record stands at (kept by sn_make and sn_move)
  // The note of a full stretch (see sn_note_end) this record is part of,
  // while the note of its index still has this number; 0 none.
  uint32_t ss_note;
  ss_wreg_cell ss_wreg;
};
#ifndef MM_EACH_BLOCK_FROM_HEAP
static_assert(sizeof(sn_slot) == MM_PACKED_BYTES && alignof(sn_slot) == 4, "a record takes a packed block");
#endif
static_assert(offsetof(sn_slot, ss_reg_in) == 2 && offsetof(sn_slot, ss_reg_out) == 3,
              "a register word knows its place in the record");

// The conflict scan notes, for a value, walks on which every register it
// was asked for is held (ra_walk.cpp): each record such a walk read carries
// a stamp in ss_note, and the stamps of index i that still stand are those
// from sn_notes[i].lo up to (not including) sn_notes[i].hi.  A note reads
// its stamps in order (a later stamp, a record read later in its walk):
// any change to a stamped record (its flags, its registers, the record
// freed or moved to another index), a node put between two stamped records
// or a record made at a node next to one or linked to one ends the stamps
// up to that record's, and what the note knows of the walk after them stands.
struct sn_note_span {
  uint32_t lo;
  uint32_t hi;
};
extern std::vector<sn_note_span> sn_notes;
// The eviction score notes walks back to a value's definition the same way
// (ra_evict.cpp), with stamps of its own from SN_EVICT_STAMPS up, each given
// to one record only, and the range of stamps its note of each index gave;
// a stamp of that range that ends is entered, with its index, in
// sn_evict_ended, for the note to read.  A record carries one stamp: whoever
// stamps a record that carries the other's ends that stamp first.
constexpr uint32_t SN_EVICT_STAMPS = 0x80000000u;
extern std::vector<sn_note_span> sn_evict_notes;
extern std::vector<std::pair<unsigned, uint32_t>> sn_evict_ended;
void sn_note_end(sn_slot* r);
inline void sn_note_touch(sn_slot* r) {
  if (r->ss_note) [[unlikely]]
    sn_note_end(r);
}

template <unsigned Off>
inline void ss_reg_cell<Off>::set_quiet(uint8_t x) {
  if (x != v) sn_note_touch(reinterpret_cast<sn_slot*>(reinterpret_cast<char*>(this) - Off));
  v = x;
}

// A distance in nodes for ss_uses (or a count for ss_xchg), held at the
// field's largest value once it no longer fits: a value live over more
// than 65,535 nodes of one function would otherwise wrap to 0, which reads
// as the value's last use.
inline uint16_t ss_distance(unsigned d) { return static_cast<uint16_t>(d < 0xffffu ? d : 0xffffu); }

enum : uint16_t {
  SS_WRITE = 0x0002,
  SS_READ = 0x0004,
  SS_RESULT = 0x0008,
  SS_ADDR = 0x0010,
  SS_TOUCH = 0x001e,
  SS_CHOOSE = 0x0020,
  SS_CHANGES = 0x0040,
  SS_VISITED = 0x0080,
  SS_HANDON = 0x0100,
  SS_PENDING_MOVE = 0x0400,
  SS_ALTERED = 0x0800,
  SS_KEEP = 0x1000,       // passes 1 and 2: keep until a later statement reads it
  SS_FIXED = 0x2000,
  SS_LAST = 0x4000,
  SS_BONUS = 0x8000,
  SS_DEF = SS_WRITE | SS_RESULT,          // 10: a result
  SS_READ_ADDR = SS_READ | SS_ADDR,       // 20
  SS_WRITE_ADDR = SS_RESULT | SS_ADDR,    // 24
};

// A scope in which only the records of one node change: the count of
// changes stands when it closes, and that node's list alone is made anew.
struct snode;
struct sn_local_change {
  snode* node;
  uint32_t epoch;
  explicit sn_local_change(snode* n) : node(n), epoch(sn_layout_epoch) {}
  sn_local_change(const sn_local_change&) = delete;
  sn_local_change& operator=(const sn_local_change&) = delete;
  ~sn_local_change();
};

// The node whose records are watched for choice and change marks, if any
// (see sn_watch_begin).
extern snode* sn_watched;
void sn_watch_note(const sn_slot* r);

inline ss_flags_t& ss_flags_t::operator=(uint16_t x) {
  if (x != v) sn_note_touch(reinterpret_cast<sn_slot*>(this));
  if ((x & SS_TOUCH) && !(v & SS_TOUCH)) ++sn_layout_epoch;
  if (sn_watched && (x & (SS_CHOOSE | SS_CHANGES))) [[unlikely]]
    sn_watch_note(reinterpret_cast<const sn_slot*>(this));
  v = x;
  return *this;
}

// ---------------------------------------------------------------- node record
struct snode;

// One entry of a link table; entry 0 holds the table's size in lk_value.
struct snode_link {
  int32_t lk_value;   // entry 0: entries in the table; switch entries: case value
  int32_t lk_label;   // label table entry 0: links filled; switch entries: label number
  snode* lk_node;
};

struct snode {
  uint16_t sn_flags;
  uint8_t sn_opr;
  uint16_t sn_max;      // entries of the slot array
  uint16_t sn_low;      // indexes below this are read from sn_page0 alone (sn_max, at most SN_PAGE)
  uint16_t sn_op1;
  uint16_t sn_op2;
  uint16_t sn_op3;      // pass 1: the value slot handed to the consumer
  uint16_t sn_res;
  uint8_t sn_row;       // 255 none
  uint8_t sn_variant;
  int32_t sn_label;     // label numbers are file-wide, so 32 bits
  int32_t sn_line;
  uint32_t sn_parts_epoch;  // count at which the conflict scan listed the node's records (0 never)
  uint32_t sn_parts_at;     // that list's place among the scan's lists, 0 none yet
  uint32_t sn_run;          // while the index of records is open: the node's run (1 up), 0 none
  snode* sn_pred;
  snode* sn_succ;
  // The records by index, in pages of SN_PAGE cells.  Every node keeps its
  // first page in sn_page0 (null while no record of it was ever made; a
  // node of at most SN_PAGE slots has there only the cells below sn_max); a
  // node of more than SN_PAGE slots also keeps the pages it made, the first
  // among them, in sn_dir by page number (see sn_pagedir).  The pages after
  // the first hold only the cells given a record (see sn_far_cell).
  sn_slot** sn_page0;
  struct sn_pagedir* sn_dir;
  snode_link* sn_links;
  void* sn_src;         // FNODE or TNODE the node was made from
};

enum : uint8_t {
  OPR_EMPTY = 0,
  OPR_ENTRY = 128,
  OPR_EXIT = 129,
  OPR_BRANCH_TRUE = 130,
  OPR_BRANCH_FALSE = 131,
  OPR_JUMP = 132,
  OPR_SWITCH = 133,
  OPR_REG_XCHG = 134,
  OPR_WRITE_BACK = 135,
  OPR_LOOP_COUNT = 136,
  OPR_MADD = 137,
  OPR_MSUB = 138,
  OPR_MOVE = 139,
  OPR_BUILTIN = 140,      // 140-149: builtin classes
  OPR_ASM_CLAIM = 150,
  OPR_LOOP_PRE = 162,
  OPR_LOOP_HEAD = 163,
  OPR_LOOP_END = 164,
  OPR_LABEL = 165,
  OPR_LABEL_JUMPED = 166,
  OPR_NOP = 167,
  OPR_DBG_FILE = 168,
  OPR_DBG_SCOPE = 169,
  OPR_DBG_LOCAL = 170,
  OPR_PRAGMA = 171,
  OPR_END_MARK = 172,     // never made
  OPR_SCALED_ADD = 173,
};

enum : uint16_t {
  SN_SETTLED = 0x0001,
  SN_ALLOC_COPY = 0x0004,
  SN_ALL_SLOTS = 0x0008,
  SN_ROW_COND = 0x0010,
  SN_TEMP_COPY = 0x0020,
  SN_DELETING = 0x0040,   // pass 2: node being deleted; conflict scan start
  SN_SCANNED = 0x0080,
  SN_SWAPPED = 0x0400,
  SN_IN_PART = 0x0800,    // while a value's range is gathered: the node lies in a part found
};

inline constexpr uint8_t SN_NO_ROW = 255;

// A node's cells come in pages: a function with thousands of values live
// somewhere (each variable keeps its own index) but only a few at each node
// keeps a few pages per node instead of a cell for every index at every
// node, and a walk over a node's records passes over a missing page whole.
inline constexpr unsigned SN_PAGE_SHIFT = 5;
inline constexpr unsigned SN_PAGE = 1u << SN_PAGE_SHIFT;

// The pages a node of more than one page made, in ascending page number,
// and a way to find a page by its number: while the pages made fill at
// least a quarter of the numbers up to the highest, an array by number up to
// the highest (direct); else a table (open addressing, at most half full,
// each entry the number in its high half and the place in its low half, or
// SN_DIR_FREE).  A node's directory grows with the pages it holds, not with
// the highest index of the function: a function of thousands of values,
// each at an index of its own, would otherwise give each of its nodes a
// directory as long as the function.
inline constexpr uint32_t SN_DIR_FREE = 0xFFFFFFFFu;
struct sn_pagedir {
  uint16_t count;      // pages made
  uint16_t cap;        // room for this many (a power of two, at least 4)
  uint16_t reach;      // direct holds the pages numbered below this (0 while table is used)
  uint16_t walked;     // place of the page in which sn_next found the last record (a guess)
  uint32_t room;       // entries of direct
  uint32_t shift;      // 32 - log2(2 * cap), for table
  sn_slot*** direct;   // or null
  uint32_t* table;     // 2 * cap entries, or null
  uint16_t* nums() { return reinterpret_cast<uint16_t*>(this + 1); }
  const uint16_t* nums() const { return reinterpret_cast<const uint16_t*>(this + 1); }
  sn_slot*** pages() { return reinterpret_cast<sn_slot***>(nums() + cap); }
  sn_slot** const* pages() const { return reinterpret_cast<sn_slot** const*>(nums() + cap); }
  unsigned slot(unsigned p) const { return (p * 0x9E3779B1u) >> shift; }
};
// A page after a node's first holds the cells of the indexes that were
// given a record there, in the order of their indexes: a word whose bits
// mark those indexes and four bytes that count the marks below each
// quarter of the word, then one cell for each mark (empty once its record
// went), in a block with room for a power of two of them.  A node whose
// few records lie at indexes far apart (the values live across it, each
// variable at an index of its own) so keeps a few words for each instead
// of a page of SN_PAGE cells.
static_assert(SN_PAGE == 32, "the marks of a page's cells fill one 32-bit word");
struct sn_far_head {
  uint32_t bits;
  uint8_t below[4];   // marks below bit 0, 8, 16 and 24
};
// The cells of the head, before the page's own.
inline constexpr unsigned SN_FAR_HEAD = (sizeof(sn_far_head) + sizeof(sn_slot*) - 1) / sizeof(sn_slot*);
inline constexpr struct sn_byte_counts {
  uint8_t n[256];
  constexpr sn_byte_counts() : n{} {
    for (unsigned v = 1; v < 256; ++v) n[v] = static_cast<uint8_t>(n[v >> 1] + (v & 1));
  }
} sn_byte_count;
inline const sn_far_head& sn_far_of(sn_slot* const* page) { return *reinterpret_cast<const sn_far_head*>(page); }
// The cells marked below bit b of a page.
inline unsigned sn_far_rank(const sn_far_head& h, unsigned b) {
  return h.below[b >> 3] + sn_byte_count.n[(h.bits >> (b & 24)) & ((1u << (b & 7)) - 1)];
}
// The cell of index i in such a page, or null when it has none.
inline sn_slot* const* sn_far_cell(sn_slot* const* page, unsigned i) {
  const sn_far_head& h = sn_far_of(page);
  const unsigned b = i & (SN_PAGE - 1);
  if (!(h.bits >> b & 1)) return nullptr;
  return page + SN_FAR_HEAD + sn_far_rank(h, b);
}
inline sn_slot* sn_far_rec(sn_slot* const* page, unsigned i) {
  sn_slot* const* c = sn_far_cell(page, i);
  return c ? *c : nullptr;
}

// The page of number p of a node whose directory uses its table, or null.
sn_slot** sn_page_probe(const snode* n, unsigned p);
inline sn_slot** sn_page(const snode* n, unsigned p) {
  const sn_pagedir* d = n->sn_dir;
  if (p < d->reach) return d->direct[p];
  return d->table ? sn_page_probe(n, p) : nullptr;
}

// The record of index i (from SN_PAGE up to sn_max) at a node whose
// directory uses its table.
sn_slot* sn_rec_far(const snode* n, unsigned i);

// Record of slot i at node n, or null (also for an index beyond the array).
// Every record is reached through these accessors: how a node keeps its
// records is this file's business alone.
inline sn_slot* sn_rec(const snode* n, unsigned i) {
  if (!n) return nullptr;
  if (i < n->sn_low) {
    sn_slot** page = n->sn_page0;
    return page ? page[i] : nullptr;
  }
  if (i >= n->sn_max) return nullptr;
  const sn_pagedir* d = n->sn_dir;
  const unsigned p = i >> SN_PAGE_SHIFT;
  if (p < d->reach) {
    sn_slot** page = d->direct[p];
    return page ? sn_far_rec(page, i) : nullptr;
  }
  return d->table ? sn_rec_far(n, i) : nullptr;
}
// The first index above i that holds a record at node n, or n->sn_max when
// none does.  Loops over a node's records step with it:
//   for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i))
// It reads the node as it stands at each step, so a record made above the
// current index during the loop is met, as a loop over every index meets it.
unsigned sn_next(const snode* n, unsigned i);
// Asks for the memory that sn_rec(n, i) reads first, ahead of the read.
// Neither this nor sn_prefetch_rec asks anything of a page that a node's
// directory finds in its table: finding it there is a search whose loads
// wait here, for a node the walk that asks may never reach, and a walk
// that does reach it searches again.
inline void sn_prefetch(const snode* n, unsigned i) {
  if (i >= n->sn_max) return;
  if (i < n->sn_low) {
    if (n->sn_page0) __builtin_prefetch(&n->sn_page0[i]);
  } else if (!n->sn_dir->table) {
    if (sn_slot** page = sn_page(n, i >> SN_PAGE_SHIFT)) __builtin_prefetch(page);
  }
}
// Asks for the record at index i itself, once its cell has been read (the
// cell itself is best asked for a little earlier with sn_prefetch).
inline void sn_prefetch_rec(const snode* n, unsigned i) {
  if (i >= n->sn_low && i < n->sn_max && n->sn_dir->table) return;
  if (const sn_slot* r = sn_rec(n, i)) __builtin_prefetch(r);
}
// A walk along the list at one index that reads each node's record there
// in turn (the records of one value over a long stretch) waits at each step
// for the node's cell and then for the record, far apart in the pool.  It
// tells this each node it stands on: once it has stepped SN_AHEAD_AFTER
// nodes one after another (a short stretch, or a walk that passes over
// nodes without a record, asks for nothing), this asks for the cell
// SN_AHEAD_CELL nodes ahead and for the record SN_AHEAD_REC nodes ahead
// (its cell asked for earlier), so that the loads of later steps overlap
// the work of this one.  Asking changes nothing; the nodes ahead are read
// as the list stands, and no node may leave the list while this moves.
class sn_read_ahead {
 public:
  sn_read_ahead(unsigned index, bool backwards) : i_(index), back_(backwards) {}
  [[gnu::always_inline]] void at(const snode* x) {
    if (x != expect_) steps_ = 0;
    expect_ = next_of(x);
    if (++steps_ < SN_AHEAD_AFTER) return;
    if (steps_ == SN_AHEAD_AFTER) {
      const snode* y = x;
      rec_ = nullptr;
      for (unsigned k = 1; k <= SN_AHEAD_CELL && y; ++k) {
        y = next_of(y);
        if (!y) break;
        sn_prefetch(y, i_);
        if (k == SN_AHEAD_REC) rec_ = y;
      }
      cell_ = y;
      return;
    }
    if (rec_ && (rec_ = next_of(rec_))) sn_prefetch_rec(rec_, i_);
    if (cell_ && (cell_ = next_of(cell_))) sn_prefetch(cell_, i_);
  }

 private:
  static constexpr unsigned SN_AHEAD_AFTER = 4, SN_AHEAD_REC = 6, SN_AHEAD_CELL = 12;
  const snode* next_of(const snode* y) const { return back_ ? y->sn_pred : y->sn_succ; }
  unsigned i_;
  bool back_;
  unsigned steps_ = 0;
  const snode* expect_ = nullptr;
  const snode* rec_ = nullptr;
  const snode* cell_ = nullptr;
};
// A fresh, empty record at index i (below sn_max), in place of any there.
sn_slot* sn_make(snode* n, unsigned i);
// Frees the record at index i, if any.
void sn_drop(snode* n, unsigned i);
// The record at i goes to index j (below sn_max), which it takes over as it
// stands; index i is left empty.
void sn_move(snode* n, unsigned i, unsigned j);
// While a node is watched, every index at which one of its records is given
// a choice or change mark (SS_CHOOSE, SS_CHANGES) is noted, or moved by
// sn_move: a pass that settles the node's records again and again (the
// entry, once for each parameter bound) settles the noted ones alone
// instead of walking all of them each time.  One node at a time.
void sn_watch_begin(snode* n);
void sn_watch_end();
// The indexes noted since the last call (ascending, each once); the notes
// start afresh.
const std::vector<unsigned>& sn_watch_take();
inline sn_local_change::~sn_local_change() {
  if (sn_layout_epoch == epoch) return;
  sn_layout_epoch = epoch;
  node->sn_parts_epoch = 0;
}

// The loop count kept in the control slot.
inline uint16_t sn_loop_count(const snode* n) { return sn_rec(n, 0)->ss_uses; }
inline bool sn_is_label(const snode* n) {
  return n->sn_opr == OPR_LABEL || n->sn_opr == OPR_LABEL_JUMPED;
}
inline bool sn_is_jump(const snode* n) {
  return n->sn_opr == OPR_BRANCH_TRUE || n->sn_opr == OPR_BRANCH_FALSE || n->sn_opr == OPR_JUMP;
}

// ---------------------------------------------------------------- node helpers
// A node of n slots (n below 1 counts as 1) with an empty control slot,
// row 255 and every other field 0; it is in no list.
snode* sn_new(int n);
// Makes slot index i valid: grows the slot array to i + 1 entries.
void sn_grow(snode* node, unsigned i);
// A node linked directly after `node`, with its slot count, line and loop
// count, carrying the values that are live across the gap.
snode* sn_insert_after(snode* node);
// Takes a node out of the list and frees it with its records.
void sn_remove(snode* node);
// Frees a node that is in no list (or is being released with its list).
void sn_free(snode* node);
// Gives a node outside the function pool (a template that outlives the
// function) the `count` records of `recs`, every one empty, at indexes 0 to
// count - 1 (count at most SN_PAGE), through the caller's table `cells` of
// `count` entries.  Such a node is never grown nor freed.
void sn_attach(snode* node, sn_slot** cells, sn_slot* recs, unsigned count);
// A zero-filled link table of n entries whose entry 0 holds n.
snode_link* rg_links_new(int n);
// Adds a link to a label's table (entry 0 counts the filled links);
// returns 0 when the table is full.
int rg_link_add(snode* label, snode* from);

// ---------------------------------------------------------------- index of records
// While the index is open, the list is cut into runs of consecutive nodes,
// and every slot index keeps the set of runs in which a record of it was
// made: a walk over the records of one index passes a run without one at a
// single test instead of at every node (a function whose thousands of
// variables each have an index of their own would otherwise have each of
// them walked over the whole list).  The marks are never taken back, so a
// marked run may hold no record any more; a record is always in a marked
// run.  Only sn_insert_after may link a node into the list while the index
// is open (sn_remove may take one out).
void sn_index_open();
void sn_index_close();
// The nearest node at or before `from` (in list order) that holds a record
// at index i, or null.  It reads the list as it stands.
snode* sn_index_prev(unsigned i, snode* from);
// The nearest node at or after `from` that holds a record at index i, or null.
snode* sn_index_next(unsigned i, snode* from);

// ---------------------------------------------------------------- list state
extern snode* rg_first;      // first node of the function's list
extern snode* rg_current;    // node pass 1 is filling
extern snode* rg_last;       // the exit node, recorded at the end of pass 1
extern snode* rg_tail;       // last node of the list while pass 1 appends
extern int rg_pass_stage;    // 0 pass 1; 1 after pass 2's counting; higher in pass 3

// ---------------------------------------------------------------- work registers and slots
void wreg_new(workreg** cell);
void wreg_assign(workreg** cell, workreg* w);
workreg* wreg_ref(workreg* w);
workreg** wreg_release(workreg** cell);
void wreg_new(ss_wreg_cell* cell);
void wreg_assign(ss_wreg_cell* cell, workreg* w);
void wreg_release(ss_wreg_cell* cell);
void wreg_copy(workreg* dst, const workreg* src);
void slot_new(sn_slot** cell);
void slot_free(sn_slot** cell);
void slot_copy(sn_slot* dst, const sn_slot* src);
// Assigns w to the cell (when given), then drops the caller's reference to w.
void wreg_hand_over(ss_wreg_cell* cell, workreg* w);
