// The stretch walk of placements and conflict scans: backwards to the
// value's definition or a fixed register, forwards through its uses to a
// fixed register, following the links of jumps, branches and labels.
#include "ra_walk.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ck_tree.h"
#include "rgutil.h"
#include "t_regdef.h"

namespace {

std::vector<sn_slot*> marks;

bool exit_fixed(const sn_slot* r) { return r && r->ss_reg_out && !(r->ss_flags & SS_CHANGES); }
bool entry_set(const sn_slot* r) { return r && r->ss_reg_in && !(r->ss_flags & SS_CHOOSE); }
bool reads_alters(const sn_slot* r) { return r && (r->ss_flags & SS_ALTERED) && !(r->ss_flags & SS_WRITE); }
bool last_use(const sn_slot* r) { return r && r->ss_uses == 0; }
bool memory_place(int r) { return r >= RD_MEM && r <= RD_PD2; }
// A placement of memory place `reg` must not give the exit of a node that
// the value enters in another memory place, fixed there (a write-back
// takes a global's value into the global's memory): no row moves a value
// from one memory place to another.  The exit keeps its register.
bool memory_exit_kept(const rg_walk_ctx* c, const sn_slot* r) {
  return c->place && memory_place(c->reg) && r && !(r->ss_flags & SS_WRITE) && entry_set(r) &&
         memory_place(r->ss_reg_in) && r->ss_reg_in != c->reg;
}

// In the rounds that resolve the pending moves, a placement reaching back
// into a conditional branch must not give the branch's exit another
// register than the one the branch's target takes the value in: the exit
// is the register on both edges, so the taken edge's move would come back
// and its placement would give the exit back (the two sides took turns
// until the rounds ran out).  The move goes on the fall-through edge.
bool branch_exit_kept(const rg_walk_ctx* c, snode* x, unsigned s, const sn_slot* r) {
  if (!c->place || rg_pass_stage != 2 || !r || !r->ss_reg_out || r->ss_reg_out == c->reg) return false;
  if (x->sn_opr != OPR_BRANCH_TRUE && x->sn_opr != OPR_BRANCH_FALSE) return false;
  const snode_link* t = x->sn_links;
  const sn_slot* ry = t && t[0].lk_node ? sn_rec(t[0].lk_node, s) : nullptr;
  return ry && ry->ss_reg_in == r->ss_reg_out;
}

bool mark(sn_slot* r) {
  if (r && !(r->ss_flags & SS_VISITED)) {
    r->ss_flags |= SS_VISITED;
    marks.push_back(r);
    return true;
  }
  return false;
}

// The records a scan's walk reads, in order (see make_linked_note): the
// record of each node it steps onto, the one before it where a step
// backwards reads that too (whether its exit is fixed), and the record of
// each node a link leads to.
// A record's place in the list is the walk's time.
std::vector<sn_slot*> examined;
uint32_t now() { return static_cast<uint32_t>(examined.size()); }
// The times at which the walk read what no stamp watches: how far the
// value is read on (a touched record, or one at a call, going forwards).
// (Whether a record that only writes carries a value, which tells a
// scratch register, is set when the record is made.)
std::vector<uint32_t> unwatched;
bool place_walk;  // the walk places a register (reads nothing into the lists)

[[gnu::always_inline]] inline void seen(sn_slot* r) {
  if (r && !place_walk) examined.push_back(r);
}
void seen_unwatched() {
  if (!place_walk) unwatched.push_back(now() - 1);
}

void reopen(snode* x) { x->sn_flags &= static_cast<uint16_t>(~SN_SETTLED); }

bool rs_test_overlap(int a, int b) {
  return a >= 1 && a <= RD_LAST_REAL && b >= 1 && b <= RD_LAST_REAL && rs_intersects(&rg_member_sets[a], &rg_member_sets[b]);
}

void add_reg(regset* a, int r) {
  if (r >= 1 && r <= RD_LAST_REAL) rs_or(a, a, &rg_member_sets[r]);
}
// A register chosen for an operand position is taken as it stands, memory
// pseudo registers too, but for the immediate ones: an immediate holds no
// storage, so two constant operands of one node (a length and an index)
// both take it; refusing the second one its only class stopped the choice.
void add_chosen(regset* a, int r) {
  if (r >= RD_IMM_A && r <= RD_IMM_S) return;
  if (r > 0 && r < RD_REGS) rs_or(a, a, &rg_member_sets[r]);
}

bool group_shares(const rg_walk_ctx* c, snode* x, unsigned j, unsigned s) {
  if (!c->group || x != c->origin) return false;
  for (int k = 0; k < c->count; ++k)
    if (c->group[k].slot == j && j != s) return true;
  return false;
}

// A record takes part in a conflict scan when it holds a real register or
// the node touches it; a node where thousands of values live in memory has
// only a few such records.
bool takes_part(const sn_slot* r) {
  return r && (ss_touched(r) || ss_real_reg(r->ss_reg_in) || ss_real_reg(r->ss_reg_out));
}

// Per node, the indexes of the records that take part, as they stood at the
// count of sn_layout_epoch kept in the node; a list made before the count
// moved is made anew (a node made since has a count of 0, never current).
// The node keeps its list's place, and the list its node: a node that
// outlives the function's lists (a move template) finds its place taken
// or gone and takes a new one.  Entry 0 is no node's.  The entries of
// one function are kept for the next, with the room of their lists: a
// function of many nodes makes its lists without growing each from nothing.
// A list holds up to PART_INLINE indexes in its entry, and more in a heap
// block of its own whose address takes the entry's words: most nodes have
// a few records that take part, and a heap block for each of them cost as
// much memory as the entries, and a load more at each scan of the node.
constexpr uint16_t PART_INLINE = 10;
class PartIndexes {
 public:
  PartIndexes() = default;
  PartIndexes(const PartIndexes&) = delete;
  PartIndexes& operator=(const PartIndexes&) = delete;
  ~PartIndexes() {
    if (cap_ > PART_INLINE) delete[] block();
  }
  uint16_t* begin() { return cap_ > PART_INLINE ? block() : words_; }
  uint16_t* end() { return begin() + n_; }
  void clear() { n_ = 0; }
  // Keeps the first k indexes (k at most the size).
  void resize(size_t k) { n_ = static_cast<uint16_t>(k); }
  void push_back(uint16_t i) {
    if (n_ == cap_) grow();
    begin()[n_++] = i;
  }

 private:
  uint16_t* block() {
    uint16_t* b;
    std::memcpy(&b, words_, sizeof b);
    return b;
  }
  // A node's list holds each of its indexes once, fewer than 0xFFFF.
  void grow() {
    const uint16_t cap = static_cast<uint16_t>(std::min(2u * cap_, 0xFFFFu));
    auto* b = new uint16_t[cap];
    std::copy(begin(), end(), b);
    if (cap_ > PART_INLINE) delete[] block();
    std::memcpy(words_, &b, sizeof b);
    cap_ = cap;
  }
  // The words come first, aligned as a pointer: a heap block's address
  // kept in them then stands where a leak checker that scans memory for
  // pointers finds it (after the two counts it stood four bytes off a
  // pointer's alignment, and the sanitizer build's fuzz run counted the
  // block as lost).
  alignas(uint16_t*) uint16_t words_[PART_INLINE];
  uint16_t n_ = 0;
  uint16_t cap_ = PART_INLINE;
  static_assert(PART_INLINE * sizeof(uint16_t) >= sizeof(uint16_t*));
};

struct PartList {
  const snode* node;
  PartIndexes at;
};
// In blocks of PART_BLOCK entries that stay where they are: a function of
// many nodes makes as many lists, and a vector of them grown by doubling
// held the old entries and the new at once.
constexpr unsigned PART_BLOCK_SHIFT = 10, PART_BLOCK = 1u << PART_BLOCK_SHIFT;
std::vector<std::unique_ptr<PartList[]>> part_blocks;
PartList& part_list(uint32_t k) { return part_blocks[k >> PART_BLOCK_SHIFT][k & (PART_BLOCK - 1)]; }
uint32_t parts_used = 1;  // entries of this function

bool list_current(const snode* x) { return x->sn_parts_epoch == sn_layout_epoch; }

PartIndexes& list_of(snode* x) {
  uint32_t k = x->sn_parts_at;
  if (!k || k >= parts_used || part_list(k).node != x) {
    k = parts_used++;
    if (k >> PART_BLOCK_SHIFT == part_blocks.size()) part_blocks.push_back(std::make_unique<PartList[]>(PART_BLOCK));
    part_list(k).node = x;
    part_list(k).at.clear();
    x->sn_parts_at = k;
    x->sn_parts_epoch = 0;
  }
  return part_list(k).at;
}

PartIndexes& parts_of(snode* x) {
  PartIndexes& at = list_of(x);
  if (!list_current(x)) {
    at.clear();
    for (unsigned i = sn_next(x, 0); i < x->sn_max; i = sn_next(x, i))
      if (takes_part(sn_rec(x, i))) at.push_back(static_cast<uint16_t>(i));
    x->sn_parts_epoch = sn_layout_epoch;
  }
  return at;
}

// A placement's change of the register of slot s at node x: a list of x
// that was up to date stays so, with s in it when the record now takes part.
// A list that is not up to date is made anew from the records when asked for.
// An up-to-date list holds every record that takes part: a record that
// took part before the change is in it already (a node of thousands of
// values that take part, the entry of a function of thousands of
// parameters, would otherwise have its list searched at each placement).
template <unsigned Off>
void set_reg(snode* x, unsigned s, ss_reg_cell<Off>* cell, int r) {
  const bool listed = takes_part(sn_rec(x, s));
  cell->set_quiet(static_cast<uint8_t>(r));
  if (!list_current(x)) return;
  PartIndexes& at = list_of(x);
  if (!listed && takes_part(sn_rec(x, s)) && std::find(at.begin(), at.end(), s) == at.end())
    at.push_back(static_cast<uint16_t>(s));
}

// Registers other values hold where s enters x (start) and where it
// leaves x (end).  Both sides of a node are often asked for together: one
// pass over the node's records that take part then serves both.
void add_sides(unsigned s, snode* x, rg_walk_ctx* c, bool start, bool end) {
  const sn_slot* rs = sn_rec(x, s);
  const bool writes_s = rs && (rs->ss_flags & SS_WRITE);
  const bool alters_s = reads_alters(rs);
  // Nothing here changes the node or its records (the list stays valid).
  // A listed record that no longer takes part adds nothing and leaves the
  // list here: it can only take part again by a change that moves the count
  // or enters it anew, and a list that kept every register a placement ever
  // gave would grow with the number of values evicted at the node.
  PartIndexes& at = parts_of(x);
  // The records of a node lie far apart in the pool: ask for all of them
  // before the first is read, so that their loads overlap.
  for (const uint16_t i : at) sn_prefetch(x, i);
  for (const uint16_t i : at)
    if (const sn_slot* r = sn_rec(x, i)) __builtin_prefetch(r);
  uint16_t* const keep = at.begin();
  size_t kept = 0;
  regset read_here{};
  bool overwritten = false;
  for (const uint16_t i : at) {
    const sn_slot* r = sn_rec(x, i);
    if (!takes_part(r)) continue;
    keep[kept++] = i;
    if (i == s) continue;
    if (group_shares(c, x, i, s)) {
      // A member shares its register with s where the node reads it; one
      // that the node reads and that lives on past it still holds its own
      // register when the node ends, where s, written, may not take it
      // (the result made in the register of an operand read again later).
      if (end && writes_s && ss_touched(r) && !(r->ss_flags & SS_WRITE) && r->ss_uses != 0)
        add_reg(c->avoid, r->ss_reg_out);
      continue;
    }
    // A comparison whose result is the condition is a compare-and-jump:
    // nothing moves after it on the edge it jumps along.
    if ((r->ss_flags & SS_WRITE) && rs && ss_real_reg(rs->ss_reg_in) &&
        (rs_test_overlap(r->ss_reg_in, rs->ss_reg_in) || rs_test_overlap(r->ss_reg_out, rs->ss_reg_in) ||
         ((r->ss_flags & SS_RESULT) && r->ss_reg_out == RD_COND)))
      overwritten = true;
    const bool scratch = ss_scratch(r);
    // A value that enters x in one register and leaves it in another moves
    // into the second before the node (the emitter's move): that register
    // is taken where s enters x too.
    const bool moves = !(r->ss_flags & (SS_WRITE | SS_RESULT)) && !scratch && ss_real_reg(r->ss_reg_out) &&
                       r->ss_reg_out != r->ss_reg_in;
    if (start && !((r->ss_flags & SS_WRITE) && !(r->ss_flags & SS_ADDR) && !scratch)) {
      add_reg(c->avoid, scratch ? r->ss_reg_out : r->ss_reg_in);
      if (ss_touched(r)) add_chosen(c->avoid, rg_chosen(x, rg_position_of(x, i)));
      if ((alters_s && ss_touched(r) && !(r->ss_flags & SS_WRITE)) || moves) add_reg(c->avoid, r->ss_reg_out);
    }
    if (!end) continue;
    if (scratch) {
      // A scratch register the row destroys holds nothing after x even
      // when an operand took it from the scratch (whose exit went then).
      const bool altered = r->ss_flags & SS_ALTERED;
      const int held = altered && !r->ss_reg_out ? r->ss_reg_in : r->ss_reg_out;
      if (!(writes_s && altered)) {
        add_reg(c->avoid, held);
        // A row that calls a routine (its lower context destroyed) leaves
        // no condition behind either, as a call does not.
        if (altered && held == RD_LOWER) add_reg(c->avoid, RD_COND);
      }
      continue;
    }
    // An operand read here for the last time, or one that leaves the node
    // for its frame slot (spilled after it) or memory, leaves its register
    // to a result, and to s moving after the node; s moves before the node
    // where the node writes over the register it is read from (see below).
    // Every operand the node reads holds its register up to the node, one
    // whose exit is not chosen yet among them (a frame home given after the
    // register choices may send it to its slot after the node).
    if (ss_touched(r) && !(r->ss_flags & SS_WRITE)) {
      add_reg(&read_here, r->ss_reg_in);
      if (r->ss_uses == 0 || r->ss_reg_out > RD_LAST_REAL) continue;
    }
    // A result nobody reads still takes its register at the node.
    add_reg(c->avoid, r->ss_reg_out);
    if (ss_touched(r) && i == x->sn_res) add_chosen(c->avoid, rg_chosen(x, 4));
  }
  at.resize(kept);
  // s read here and leaving in another register than it came in, where the
  // node writes over the register it comes in: it moves into the other one
  // before the node (or through a free register, when one is left), so
  // that register may not be one that the node reads another operand from.
  if (end && overwritten && !writes_s && !(rs->ss_flags & SS_RESULT)) rs_or(c->avoid, c->avoid, &read_here);
  if (end && alters_s) {
    add_reg(c->avoid, rs->ss_reg_in);
    add_chosen(c->avoid, rg_chosen(x, rg_position_of(x, s)));
  }
}

// A call crossed by the value: registers the callee may change.
void add_call(snode* x, rg_walk_ctx* c) {
  int k = rg_call_protocol(x);
  if (k < 0 || k >= RG_MAX_PROTOCOL) k = 0;
  rs_or(c->avoid, c->avoid, &rg_call_clobbers_set[k]);
}

// A conflict scan notes what it asks of each node of the stretch (the
// registers other values hold there, or those a call crossed destroys) and
// answers the asks.  Its result is the union of what every ask adds, or
// "full" once every allowed register meets it, and the order of the answers
// changes neither: the scan answers its first asks and then one in
// ASK_EVERY as it walks, stopping when full, and the rest once the walk is
// done, the far end of the stretch first and then halving the gaps between
// the asks answered.  A value that lives from its definition into a loop
// far below, with a register free on all but a few nodes of that stretch,
// took a pass over the records of every node of it before it was found to
// have no register; now most of those nodes are only stepped over.  The
// first ASK_FIRST asks are all answered: a stretch that follows the links of
// a long condition's branches over most of the function is often full
// within a few nodes of its own, at an ask that one in ASK_EVERY passes by.
struct Ask {
  snode* x;
  uint64_t got;  // once answered: the registers it added (to an empty set)
  uint32_t t;    // the walk's time when it was made
  bool start : 1;
  bool end : 1;
  bool call : 1;
  bool done : 1;
  bool noted : 1;  // made from a note, not by the walk itself
};
std::vector<Ask> asks;
unsigned asks_slot;  // the slot the scan is for
constexpr size_t ASK_FIRST = 64;
constexpr size_t ASK_EVERY = 32;
constexpr size_t ASK_LAST = 3;

// The registers one ask adds (to an empty set).
regset asked(snode* x, rg_walk_ctx* c, bool start, bool end, bool call) {
  regset got{};
  regset* const avoid = c->avoid;
  c->avoid = &got;
  if (call) add_call(x, c);
  else add_sides(asks_slot, x, c, start, end);
  c->avoid = avoid;
  return got;
}

size_t closing;  // the ask whose answer left no allowed register free, or none

void answer(size_t i, rg_walk_ctx* c) {
  Ask& a = asks[i];
  a.done = true;
  const regset got = asked(a.x, c, a.start, a.end, a.call);
  a.got = rs_word(&got);
  rs_or(c->avoid, c->avoid, &got);
  if (!c->full && rg_scan_full(c)) closing = i;
}

// While the walk looks ahead along its own level (see probe), its asks are
// answered at once into this set instead of joining the scan's asks (out of
// line: the walk's own asks are the common case).
regset* probe_into = nullptr;

[[gnu::noinline]] void probe_ask(snode* x, rg_walk_ctx* c, bool start, bool end, bool call) {
  const regset got = asked(x, c, start, end, call);
  rs_or(probe_into, probe_into, &got);
}

void ask(snode* x, rg_walk_ctx* c, bool start, bool end, bool call) {
  if (probe_into) [[unlikely]] {
    probe_ask(x, c, start, end, call);
    return;
  }
  asks.push_back({x, 0, now(), start, end, call, false, false});
  const size_t k = asks.size();
  if (k <= ASK_FIRST || k % ASK_EVERY == 0) answer(k - 1, c);
}

void sides(unsigned, snode* x, rg_walk_ctx* c, bool start, bool end) { ask(x, c, start, end, false); }
void start_side(unsigned s, snode* x, rg_walk_ctx* c) { sides(s, x, c, true, false); }
void end_side(unsigned s, snode* x, rg_walk_ctx* c) { sides(s, x, c, false, true); }

void cross_call(snode* x, rg_walk_ctx* c) {
  if (c->place) return;
  if (!rg_have_protocols) {
    c->to_memory = true;
    return;
  }
  ask(x, c, false, false, true);
}

// A value that takes a register over a whole long function has a scan
// that answers an ask at every node, most of them here, in the order of
// the halving gaps: each ask lies far from the one before, and its node,
// its list of records that take part, its cells and the records the cells
// name are each a load that waits for the one before it.  The answers ask
// for them ahead in turn: the node READ_NODE asks ahead, then the list and
// the cells READ_LIST asks ahead (the node is there by then), then the
// records READ_RECORDS ask ahead (the list and the cells are there), so
// that each answer's loads overlap the work of those before it.  Asking
// changes nothing that an answer reads.
constexpr size_t READ_NODE = 3, READ_LIST = 2, READ_RECORDS = 1;

void read_node(const Ask& a) {
  const char* x = reinterpret_cast<const char*>(a.x);
  __builtin_prefetch(x);
  __builtin_prefetch(x + sizeof(snode) - 1);
}

void read_list(const Ask& a) {
  const snode* x = a.x;
  if (a.call) return;
  if (const uint32_t k = x->sn_parts_at; k && k < parts_used) __builtin_prefetch(&part_list(k));
  if (sn_slot** page = x->sn_page0)
    for (unsigned i = 0; i < x->sn_low; i += 64 / sizeof(sn_slot*)) __builtin_prefetch(&page[i]);
}

void read_records(const Ask& a) {
  snode* x = a.x;
  if (a.call || !x->sn_page0) return;
  sn_slot* const* page = x->sn_page0;
  const unsigned low = x->sn_low;
  if (low) __builtin_prefetch(page[0]);
  if (asks_slot < low) __builtin_prefetch(page[asks_slot]);
  const uint32_t k = x->sn_parts_at;
  if (!k || k >= parts_used || !list_current(x)) return;
  PartList& p = part_list(k);
  if (p.node != x) return;
  for (const uint16_t i : p.at)
    if (i < low) __builtin_prefetch(page[i]);
}

std::vector<size_t> rest;  // answer_rest's asks in the order it answers them

// The asks the walk left unanswered (it answers none once full).
void answer_rest(rg_walk_ctx* c) {
  const size_t total = asks.size();
  for (size_t k = 1; k <= ASK_LAST && k <= total && !c->full; ++k)
    if (!asks[total - k].done) answer(total - k, c);
  if (c->full) return;
  // The far end first, then the gaps between the asks answered halved in
  // turn: each ask where its stride first meets it.
  size_t top = 1;
  while (top < total) top <<= 1;
  rest.clear();
  for (size_t stride = top; stride; stride >>= 1)
    for (size_t i = stride == top ? 0 : stride; i < total; i += stride == top ? stride : 2 * stride)
      if (!asks[i].done) rest.push_back(i);
  const size_t count = rest.size();
  for (size_t k = 0; k < count && !c->full; ++k) {
    if (k + READ_NODE < count) read_node(asks[rest[k + READ_NODE]]);
    if (k + READ_LIST < count) read_list(asks[rest[k + READ_LIST]]);
    if (k + READ_RECORDS < count) read_records(asks[rest[k + READ_RECORDS]]);
    if (!asks[rest[k]].done) answer(rest[k], c);
  }
}

// Notes of full stretches.  A value kept in no register and read in every
// statement of a long function has, at each read, a scan that walks back
// over every earlier read, and on such a stretch the registers other values
// hold may leave one register free on all but a few nodes near the value's
// definition: each scan walked back there before it was full.  A scan whose
// walk back from its node n followed no links and was full before it turned
// forwards notes, for the value, the node just behind n (first) and the
// answered asks behind n that added registers (witnesses: at most one for
// each register).  The value's records from first to the farthest witness,
// and the one behind that, carry the note's number; any change to them or
// a node put between two of them ends the note (sn_note_end).  While it
// stands, a walk back that gets from first's successor onto first steps
// over the same records as the noted walk did and makes the same asks
// there, whatever other values hold: the witnesses are asks of its own.
// A scan in mode 2 or 3 whose straight walk back reaches first's successor
// answers them afresh (and the asks it has not answered yet), and when that
// leaves no allowed register free it is full behind its node, as its walk
// would have found it; a full scan only matters as full.  Else it walks on.
// The note then covers the scan's own stretch, the noted one behind it.
struct Witness {
  snode* x;
  bool start;
  bool end;
  bool call;
};
// A level of a walk that followed links, entered at node y in mode m at
// time e; see make_linked_note.
struct LinkedEntry {
  uint32_t e;
  int m;
};
struct Note {
  uint32_t number = 0;  // its first stamp
  uint32_t count = 0;   // stamps it took
  bool linked = false;
  snode* first = nullptr;
  std::vector<Witness> witnesses;
  std::unordered_map<const snode*, LinkedEntry> entries;
};
std::vector<Note> notes;      // by slot; a note stands while sn_notes holds its stamps
uint32_t stamps_used;
std::vector<snode*> stepped;  // the straight walk's nodes behind its own, in order
uint32_t used_note;           // the number of the note the scan used, 0 none

// The first of `count` fresh stamps.  When the stamps run out every note
// ends and they start again: a record left with an old stamp can then only
// end a note early.
uint32_t take_stamps(uint32_t count) {
  if (stamps_used > SN_EVICT_STAMPS - count - 1) {
    for (Note& e : notes) {
      e.number = 0;
      e.witnesses.clear();
      e.entries.clear();
    }
    std::fill(sn_notes.begin(), sn_notes.end(), sn_note_span{0, 0});
    stamps_used = 0;
  }
  const uint32_t first = stamps_used + 1;
  stamps_used += count;
  return first;
}

// A record that carries a stamp of the eviction score's notes leaves them.
void stamp(sn_slot* r, uint32_t t) {
  if (r->ss_note >= SN_EVICT_STAMPS) sn_note_end(r);
  r->ss_note = t;
}

void publish(unsigned s, Note&& made) {
  if (s >= notes.size()) notes.resize(s + 1);
  if (s >= sn_notes.size()) sn_notes.resize(s + 1, sn_note_span{0, 0});
  notes[s] = std::move(made);
  sn_notes[s] = {notes[s].number, notes[s].number + notes[s].count};
}

const Note* standing_note(unsigned s) {
  if (s >= notes.size() || s >= sn_notes.size()) return nullptr;
  const Note& e = notes[s];
  const sn_note_span& sp = sn_notes[s];
  return e.number && !e.linked && sp.lo == e.number && sp.hi == e.number + 1 ? &e : nullptr;
}

// The walk stands at x, whose predecessor is the next node back.
bool use_note(unsigned s, snode* x, rg_walk_ctx* c) {
  const Note* e = standing_note(s);
  if (!e || x->sn_pred != e->first) return false;
  for (const Witness& w : e->witnesses) {
    asks.push_back({w.x, 0, now(), w.start, w.end, w.call, false, true});
    answer(asks.size() - 1, c);
  }
  for (size_t i = 0; i < asks.size() && !c->full; ++i)
    if (!asks[i].done) answer(i, c);
  if (!c->full) return false;
  used_note = e->number;
  return true;
}

void make_note(unsigned s, snode* n) {
  const Note* old = used_note ? standing_note(s) : nullptr;
  if (used_note && (!old || old->number != used_note)) return;
  snode* first = stepped.empty() ? (old ? old->first : nullptr) : stepped.front();
  if (!first || first != n->sn_pred) return;
  // Behind a fresh walk's last node: the record its asks read there.
  sn_slot* behind = nullptr;
  if (!old) {
    snode* last = stepped.back();
    if (last->sn_pred && !(behind = sn_rec(last->sn_pred, s))) return;
  }
  for (snode* x : stepped)
    if (!sn_rec(x, s)) return;
  Note made;
  uint64_t cover = 0;
  for (const Ask& a : asks) {
    if (!a.done || a.x == n || !(a.got & ~cover)) continue;
    cover |= a.got;
    made.witnesses.push_back({a.x, a.start, a.end, a.call});
  }
  if (made.witnesses.empty()) return;
  made.number = old ? old->number : take_stamps(1);
  made.count = 1;
  made.first = first;
  for (snode* x : stepped) stamp(sn_rec(x, s), made.number);
  if (behind) stamp(behind, made.number);
  publish(s, std::move(made));
}

// Notes of walks that follow links.  A value live over a whole long
// function, written in an if-statement here and there, has at each write a
// scan whose walk follows the if-statements' links back to near the
// function's start, where a register the others leave free is held: each
// scan walked over the whole function before it was full.  A level that
// such a walk enters at a link, at node y in mode m, walks on from there by
// the value's records and the marks of the walk alone: while those it read
// are as they were and none of them is marked when a later walk enters a
// level at y in mode m, that level steps as the noted one did and makes the
// same asks in the same order.  So a full walk that followed links notes
// asks that were answered near the one that left no register free,
// enough with the walk's first avoid set to leave none (witnesses), and
// each level it entered before the first of them and left after the last
// (or never left): a later walk about to enter such a level answers the
// witnesses afresh, and when that leaves no allowed register free the walk
// is full, as the level's own walk would have found it.  Each record the
// walk read from the first such level's entry up to the last witness gets
// a stamp of the note, in the walk's order: a change to one of them ends
// the levels entered at or before the time it was read (sn_note_end).  A
// level is not noted where what its walk read could differ in a later one:
// a record marked before the level was entered and read in it, or one
// read for what no stamp watches (unwatched) after the level was entered.
// A later walk marks its own records before it enters a level, and the
// mark is a change: a level whose records it marked is no longer noted.
struct Entered {
  snode* y;
  int m;
  uint32_t e;  // the walk's time when it was entered
  uint32_t f;  // when it was left (UINT32_MAX: never)
};
std::vector<Entered> entered;
struct Marked {
  sn_slot* r;
  uint32_t t;
};
std::vector<Marked> marked_at;  // the scan's marks, with the time of each
bool linked_used;               // the scan answered a linked note's witnesses
// Asks tried either side of the closing one; a walk that read fewer
// records than LINKED_NOTE_FROM is cheaper to walk again than to note.
constexpr size_t WITNESS_REACH = 128;
constexpr uint32_t LINKED_NOTE_FROM = 4096;

bool use_linked_note(unsigned s, snode* y, int m, rg_walk_ctx* c) {
  if (linked_used || s >= notes.size() || s >= sn_notes.size()) return false;
  const Note& e = notes[s];
  const sn_note_span& sp = sn_notes[s];
  if (!e.number || !e.linked || sp.hi != e.number + e.count || sp.lo >= sp.hi) return false;
  const auto it = e.entries.find(y);
  if (it == e.entries.end() || it->second.m != m || e.number + it->second.e < sp.lo) return false;
  linked_used = true;
  for (const Witness& w : e.witnesses) {
    asks.push_back({w.x, 0, now(), w.start, w.end, w.call, false, true});
    answer(asks.size() - 1, c);
  }
  return c->full;
}

bool leaves_none_free(const rg_walk_ctx* c, uint64_t held) {
  regset h;
  rs_put(&h, held);
  for (int r = 1; r <= RD_VD; ++r)
    if (rs_test(c->allowed, r) && !rs_intersects(&rg_member_sets[r], &h)) return false;
  return true;
}

void make_linked_note(unsigned s, rg_walk_ctx* c, uint64_t first_avoid) {
  if (now() < LINKED_NOTE_FROM || closing >= asks.size() || asks[closing].noted || entered.empty()) return;
  // The witnesses: the closing ask and the nearest others (by the walk's
  // order) that add registers, until none is left free.
  uint64_t cover = first_avoid | asks[closing].got;
  std::vector<size_t> chosen{closing};
  for (size_t d = 1; d <= WITNESS_REACH && !leaves_none_free(c, cover); ++d) {
    const bool below = d <= closing, above = closing + d < asks.size();
    if (!below && !above) break;
    for (const size_t i : {below ? closing - d : SIZE_MAX, above ? closing + d : SIZE_MAX}) {
      if (i == SIZE_MAX || asks[i].noted || leaves_none_free(c, cover)) continue;
      const Ask& a = asks[i];
      uint64_t got = a.got;
      if (!a.done) {
        const regset g = asked(a.x, c, a.start, a.end, a.call);
        got = rs_word(&g);
      }
      if (!(got & ~cover)) continue;
      cover |= got;
      chosen.push_back(i);
    }
  }
  if (!leaves_none_free(c, cover)) return;
  uint32_t t_first = UINT32_MAX, t_last = 0;
  for (const size_t i : chosen) {
    t_first = std::min(t_first, asks[i].t);
    t_last = std::max(t_last, asks[i].t);
  }
  // The levels around every witness; the earliest of them bounds what is
  // stamped.
  uint32_t from = UINT32_MAX;
  for (const Entered& v : entered)
    if (v.e < t_first && v.f >= t_last) from = std::min(from, v.e);
  if (from == UINT32_MAX) return;
  // The last time in [from, t_last) read for what no stamp watches.
  uint32_t blind = 0;
  bool any_blind = false;
  for (auto it = unwatched.rbegin(); it != unwatched.rend(); ++it)
    if (*it < t_last) {
      any_blind = *it >= from;
      blind = *it;
      break;
    }
  // Records marked before a level and read in it: the levels entered in
  // (time marked, time last read] are not noted.
  std::unordered_map<const sn_slot*, std::pair<uint32_t, uint32_t>> marked;  // time marked, last read
  for (const Marked& k : marked_at) marked.emplace(k.r, std::make_pair(k.t, k.t));
  if (!marked.empty())
    for (uint32_t t = from; t < t_last; ++t) {
      const auto it = marked.find(examined[t]);
      if (it != marked.end() && t >= it->second.first) it->second.second = t;
    }
  std::vector<int32_t> barred(t_last - from + 2, 0);
  for (const auto& [r, span] : marked) {
    if (span.second <= span.first) continue;
    const uint32_t lo = std::max(span.first + 1, from), hi = span.second + 1;
    if (lo >= hi) continue;
    ++barred[lo - from];
    --barred[hi - from];
  }
  for (size_t k = 1; k < barred.size(); ++k) barred[k] += barred[k - 1];
  Note made;
  made.linked = true;
  uint32_t stamped_from = UINT32_MAX;
  for (const Entered& v : entered) {
    if (!(v.e < t_first && v.f >= t_last) || (any_blind && v.e <= blind) || barred[v.e - from]) continue;
    if (made.entries.emplace(v.y, LinkedEntry{v.e, v.m}).second) stamped_from = std::min(stamped_from, v.e);
  }
  if (made.entries.empty()) return;
  for (const size_t i : chosen) made.witnesses.push_back({asks[i].x, asks[i].start, asks[i].end, asks[i].call});
  made.number = take_stamps(t_last);
  made.count = t_last;
  for (uint32_t t = stamped_from; t < t_last; ++t) stamp(examined[t], made.number + t);
  publish(s, std::move(made));
}

}  // namespace

void rg_set_reg_listed(snode* x, unsigned s, bool out, int r) {
  sn_slot* rx = sn_rec(x, s);
  if (!rx) return;
  if (out) set_reg(x, s, &rx->ss_reg_out, r);
  else set_reg(x, s, &rx->ss_reg_in, r);
}

bool rg_scan_full(rg_walk_ctx* c) {
  if (c->place || !c->allowed || c->full) return c->full;
  int r = c->open_from < 1 ? 1 : c->open_from;
  while (r <= RD_VD && (!rs_test(c->allowed, r) || rs_intersects(&rg_member_sets[r], c->avoid))) ++r;
  c->open_from = r;
  c->full = r > RD_VD;
  return c->full;
}

int rg_position_of(const snode* n, unsigned s) {
  if (!s) return 0;
  const sn_slot* r = sn_rec(n, s);
  if (r && (r->ss_flags & SS_WRITE) && n->sn_res == s) return 4;
  if (n->sn_op1 == s) return 1;
  if (n->sn_op2 == s) return 2;
  if (n->sn_op3 == s) return 3;
  if (n->sn_res == s) return 4;
  return 0;
}

int rg_chosen(const snode* n, int position) {
  const sn_slot* c = sn_rec(n, 0);
  switch (position) {
    case 1: return c->ss_reg_in;
    case 2: return c->ss_reg_out;
    case 3: return c->ss_xchg;
    case 4: return c->ss_aux;
    default: return 0;
  }
}

void rg_set_chosen(snode* n, int position, int r) {
  sn_slot* c = sn_rec(n, 0);
  switch (position) {
    case 1: c->ss_reg_in.set_quiet(static_cast<uint8_t>(r)); break;
    case 2: c->ss_reg_out.set_quiet(static_cast<uint8_t>(r)); break;
    case 3: c->ss_xchg = static_cast<uint16_t>(r); break;
    case 4: c->ss_aux = static_cast<uint16_t>(r); break;
    default: break;
  }
}

void rg_flag_move(sn_slot* r) {
  // A value the node writes has nothing to be brought in there: pass 3
  // resolves moves of operands and of results read through, never of a
  // written result, so such a bit would stay counted for ever.
  if (r && (r->ss_flags & SS_WRITE)) return;
  if (r && !(r->ss_flags & SS_PENDING_MOVE)) {
    r->ss_flags |= SS_PENDING_MOVE;
    ++rg_pending_moves;
  }
}

void rg_clear_move(sn_slot* r) {
  if (r && (r->ss_flags & SS_PENDING_MOVE)) {
    r->ss_flags &= static_cast<uint16_t>(~SS_PENDING_MOVE);
    --rg_pending_moves;
  }
}

bool rg_is_link_node(const snode* x, bool forward) {
  switch (x->sn_opr) {
    case OPR_BRANCH_TRUE:
    case OPR_BRANCH_FALSE:
    case OPR_LABEL: return true;
    case OPR_LABEL_JUMPED: return !forward;
    case OPR_JUMP:
    case OPR_SWITCH: return forward;
    case OPR_LOOP_HEAD:
    case OPR_LOOP_END: return x->sn_label != 0;
    default: return false;
  }
}

void rg_links_of(snode* x, std::vector<snode*>& out) {
  const snode_link* t = x->sn_links;
  if (!t) return;
  if (sn_is_label(x)) {
    for (int i = 0; i < t[0].lk_label; ++i)
      if (t[i].lk_node) out.push_back(t[i].lk_node);
  } else if (x->sn_opr == OPR_SWITCH) {
    for (int i = 0; i < t[0].lk_value; ++i)
      if (t[i].lk_node) out.push_back(t[i].lk_node);
  } else if (t[0].lk_node) {
    out.push_back(t[0].lk_node);
  }
}

snode* rg_first_link(snode* x) {
  const snode_link* t = x->sn_links;
  if (!t) return nullptr;
  const int n = sn_is_label(x) ? t[0].lk_label : x->sn_opr == OPR_SWITCH ? t[0].lk_value : 1;
  for (int i = 0; i < n; ++i)
    if (t[i].lk_node) return t[i].lk_node;
  return nullptr;
}

namespace {

// One level of the walk: the stretch of slot s from node n in mode m, its
// loop standing at x.  A level that reaches a link node follows the node's
// links one after another, each a level of its own above it, and goes on
// from x when they are done; the levels are kept on a stack of their own,
// so the number of labels a stretch crosses does not bound the walk.
enum class Phase : uint8_t { back, back_links, forth, forth_links, done };

struct Level {
  snode* n;
  sn_slot* rn;
  int m;
  Phase phase;
  snode* x;
  sn_slot* rx;     // the record at x (forwards: for the test after its links)
  size_t link_from;  // the links of x: links[link_from, link_end),
  size_t link_at;    // those from link_at on still to follow
  size_t link_end;
  // The read-ahead: the node it was last moved for, its direction, and the
  // nodes whose record and whose cell of s it asks for.
  snode* ahead_for;
  bool ahead_back;
  snode* ahead_rec;
  snode* ahead_cell;
  uint32_t entry = UINT32_MAX;  // a level entered at a link: its place in `entered`
};

// A stretch is mostly long runs of nodes where the value only passes
// through, and each step waits first for the node's cell of s and then for
// the record the cell names, both far apart in the pool.  The walk asks for
// the cell AHEAD_CELL nodes ahead and for the record AHEAD_REC nodes ahead
// (its cell asked for earlier), so that the loads of later steps overlap
// the work of this one.  Asking changes nothing: a walk that stops early
// has only asked for memory it does not read.
constexpr int AHEAD_REC = 6;
constexpr int AHEAD_CELL = 12;

snode* step_from(snode* y, bool back) { return y ? (back ? y->sn_pred : y->sn_succ) : nullptr; }

void read_ahead(Level& w, unsigned s) {
  const bool back = w.phase == Phase::back;
  if (w.ahead_for && w.ahead_back == back && step_from(w.ahead_for, back) == w.x) {
    w.ahead_rec = step_from(w.ahead_rec, back);
    w.ahead_cell = step_from(w.ahead_cell, back);
    if (w.ahead_cell) sn_prefetch(w.ahead_cell, s);
    if (w.ahead_rec) sn_prefetch_rec(w.ahead_rec, s);
  } else {
    // A fresh start (the walk's first node, or the turn from backwards to
    // forwards): the cells of the nodes up to the far end at once.
    snode* y = w.x;
    w.ahead_rec = nullptr;
    for (int k = 1; k <= AHEAD_CELL && y; ++k) {
      y = step_from(y, back);
      if (!y) break;
      sn_prefetch(y, s);
      if (k == AHEAD_REC) w.ahead_rec = y;
    }
    w.ahead_cell = y;
  }
  w.ahead_for = w.x;
  w.ahead_back = back;
}

std::vector<Level> levels;
std::vector<snode*> links;

enum class Step { next, stop, follow };

void boundary(rg_walk_ctx* c, snode* x, sn_slot* r) {
  if (!c->place) return;
  if (c->changed) rg_flag_move(r);
  reopen(x);
}

// Backwards from n: one node of the loop.
[[gnu::always_inline]] inline Step back_step(unsigned s, Level& w, int depth, rg_walk_ctx* c) {
  snode* const n = w.n;
  snode* const x = w.x;
  const int m = w.m;
  const bool first = x == n && depth == 1;
  bool start_done = false;
  sn_slot* rx = sn_rec(x, s);
  w.rx = rx;
  seen(rx);
  // The record before x is read only where x has its entry register.
  if (x->sn_pred && entry_set(rx)) seen(sn_rec(x->sn_pred, s));
  if (!first) {
    if (!rx) return Step::stop;
    if (exit_fixed(rx) || memory_exit_kept(c, rx) || branch_exit_kept(c, x, s, rx)) {
      if (sn_slot* rs = sn_rec(x->sn_succ, s)) boundary(c, x->sn_succ, rs);
      return Step::stop;
    }
    if (c->place) {
      if (rx->ss_reg_out != c->reg) {
        if (ss_touched(rx) && !(rx->ss_flags & SS_ADDR) && x->sn_opr != OPR_REG_XCHG &&
            !(rx->ss_flags & SS_VISITED)) {
          rg_queue_add(x);
          // A result given a home in memory (the homes pass, once the
          // choices are done) needs a row that stores it: the node is looked
          // at again, settled or not, or it keeps its row into a register.
          if ((rx->ss_flags & SS_WRITE) && !ss_real_reg(c->reg)) reopen(x);
        }
        set_reg(x, s, &rx->ss_reg_out, c->reg);
        c->changed = true;
      }
      rx->ss_flags |= SS_CHANGES;
    } else {
      if (x->sn_opr == tCALL && !(rx->ss_flags & SS_WRITE)) cross_call(x, c);
      // The walk goes on to ask for the entry side as well when it
      // neither stops here nor stops at the node's entry before asking.
      const sn_slot* rp = x->sn_pred ? sn_rec(x->sn_pred, s) : nullptr;
      start_done = !(rx->ss_flags & SS_VISITED) && !reads_alters(rx) &&
                   (!(rx->ss_flags & SS_WRITE) || ss_scratch(rx)) &&
                   ((entry_set(rx) && (ss_scratch(rx) || exit_fixed(rp))) || !(m == 4 && ss_touched(rx)));
      sides(s, x, c, start_done, true);
      if (depth > 1) x->sn_flags &= static_cast<uint16_t>(~SN_DELETING);
    }
    if (rx->ss_flags & SS_VISITED) return Step::stop;
    if (reads_alters(rx)) {
      boundary(c, x, rx);
      return Step::stop;
    }
  }
  if (!(rx->ss_flags & SS_WRITE) || ss_scratch(rx)) {
    const sn_slot* rp = x->sn_pred ? sn_rec(x->sn_pred, s) : nullptr;
    if (entry_set(rx) && (ss_scratch(rx) || exit_fixed(rp))) {
      if (c->place && rx->ss_reg_in != c->reg) boundary(c, x, rx);
      if (!c->place && !first && !start_done) start_side(s, x, c);
      return Step::stop;
    }
    if (m == 4 && ss_touched(rx)) {
      if (c->place) {
        if (x->sn_opr == OPR_REG_XCHG && !rx->ss_reg_in && rp) {
          set_reg(x, s, &rx->ss_reg_in, rp->ss_reg_out);
          c->changed = true;
        } else if (rx->ss_reg_in) {
          boundary(c, x, rx);
        }
      }
      return Step::stop;
    }
    if (c->place) {
      if (rx->ss_reg_in == 0 || (rx->ss_flags & SS_CHOOSE)) {
        if (rx->ss_reg_in != c->reg) c->changed = true;
        set_reg(x, s, &rx->ss_reg_in, c->reg);
        rx->ss_flags |= SS_CHOOSE;
      } else if (rx->ss_reg_in != c->reg) {
        boundary(c, x, rx);
      }
    } else if (!start_done) {
      start_side(s, x, c);
    }
  }
  if (m == 0 || m == 1 || (rx->ss_flags & SS_WRITE)) return Step::stop;
  // The walk's own first node is followed only where the walk starts.
  if ((x != n || depth == 1) && rg_is_link_node(x, false)) return Step::follow;
  return Step::next;
}

// Forwards from n: one node of the loop.
[[gnu::always_inline]] inline Step forth_step(unsigned s, Level& w, int depth, rg_walk_ctx* c) {
  snode* const n = w.n;
  snode* const x = w.x;
  const int m = w.m;
  const bool first = x == n && depth == 1;
  bool end_done = false;
  sn_slot* rx = sn_rec(x, s);
  w.rx = rx;
  if (!rx) return Step::stop;
  seen(rx);
  // (A value the node writes stops the walk before its uses count.)
  if (!(rx->ss_flags & SS_WRITE) && (ss_touched(rx) || x->sn_opr == tCALL)) seen_unwatched();
  // A value the node writes is not used up there, even when nothing
  // reads it later: the write itself still takes the register.
  const bool lu = ss_touched(rx) && last_use(rx) && !(x == n && (rx->ss_flags & SS_WRITE));
  if (depth == 1 && x != n && ss_touched(rx)) c->touched_ahead = true;
  if (!first) {
    if ((rx->ss_flags & SS_WRITE) || (x != n && (rx->ss_flags & SS_VISITED))) return Step::stop;
    if (ss_touched(rx)) {
      if ((last_use(rx) && entry_set(rx)) || m == 1 || m == 2) {
        if (!c->place) start_side(s, x, c);
        if (c->place && rx->ss_reg_in != c->reg) boundary(c, x, rx);
        return Step::stop;
      }
      if (rx->ss_reg_in && c->place && rx->ss_reg_in != c->reg && !(rx->ss_flags & SS_CHOOSE))
        boundary(c, x, rx);
      if (m == 0 || (m == 4 && x != n && rx->ss_reg_in)) {
        if (!c->place) start_side(s, x, c);
        return Step::stop;
      }
    }
    if (x != n || !ss_touched(rx)) {
      if (c->place) {
        if (rx->ss_reg_in == 0 || (rx->ss_flags & SS_CHOOSE)) {
          if (rx->ss_reg_in != c->reg) c->changed = true;
          set_reg(x, s, &rx->ss_reg_in, c->reg);
          rx->ss_flags |= SS_CHOOSE;
        } else if (rx->ss_reg_in != c->reg) {
          boundary(c, x, rx);
        }
      } else {
        if (x->sn_opr == tCALL && rx->ss_uses != 0 && !(rx->ss_flags & SS_WRITE)) cross_call(x, c);
        // The walk goes on to ask for the exit side as well when the
        // value lives on past the node and the walk does not stop here.
        end_done = !(m == 4 && ss_touched(rx) && x != n) && !lu &&
                   !((reads_alters(rx) && (x != n || depth == 1)) || exit_fixed(rx));
        sides(s, x, c, true, end_done);
      }
    }
    if (m == 4 && ss_touched(rx) && x != n) {
      if (c->changed) boundary(c, x, rx);
      return Step::stop;
    }
  }
  if (lu) return Step::stop;
  if ((reads_alters(rx) && (x != n || depth == 1)) || exit_fixed(rx) || (x != n && memory_exit_kept(c, rx))) {
    if (!c->place && reads_alters(rx)) start_side(s, x, c);
    if (c->place && c->changed && rx->ss_reg_in && rx->ss_reg_in != rx->ss_reg_out) boundary(c, x, rx);
    return Step::stop;
  }
  if (c->place) {
    if (rx->ss_reg_out != c->reg) c->changed = true;
    set_reg(x, s, &rx->ss_reg_out, c->reg);
    rx->ss_flags |= SS_CHANGES;
  } else {
    // A scan that starts at a call the value lives across (a home given
    // there, or a value moved away from a register the call's arguments
    // take) covers the call's exit as well: the value leaves the call in a
    // register the callee keeps, as where the walk crosses a call further on.
    if (first && x->sn_opr == tCALL && rx->ss_uses != 0 && !(rx->ss_flags & SS_WRITE)) cross_call(x, c);
    if (!end_done) end_side(s, x, c);
  }
  if (rg_is_link_node(x, true)) return Step::follow;
  return reads_alters(rx) && m != 5 ? Step::stop : Step::next;
}

// Whether the loop stops after following the links of its node.
bool stops_after_links(const Level& w) {
  if (w.phase == Phase::back_links) return sn_is_label(w.x);
  return w.x->sn_opr == OPR_JUMP || w.x->sn_opr == OPR_SWITCH || (reads_alters(w.rx) && w.m != 5);
}

// The backward loop is done: forwards from n, when the mode goes forwards.
void end_back(Level& w) {
  const bool forth = w.m == 0 || w.m == 3 || w.m == 4 || w.m == 5 || !ss_touched(w.rn);
  w.phase = forth ? Phase::forth : Phase::done;
  w.x = w.n;
}

void enter(snode* n, sn_slot* rn, int m) {
  Level w{n, rn, m, Phase::back, n, nullptr, 0, 0, 0, nullptr, false, nullptr, nullptr};
  if (m == 5) end_back(w);
  levels.push_back(w);
}

// The level's loop after its node: on to the next node, or the loop ends.
void advance(Level& w, Step step) {
  const bool back = w.phase == Phase::back;
  if (step == Step::stop) {
    if (back) end_back(w);
    else w.phase = Phase::done;
  } else {
    w.x = back ? w.x->sn_pred : w.x->sn_succ;
  }
}

// A level that meets a link node follows the node's links before its own
// next node.  The first level of a scan over a long condition's stretch
// meets a branch within a few nodes of its start, and the branch's links
// lead over most of the function: a register another value holds a few
// nodes behind the scan's node was asked for only after that whole walk,
// while the scan was full there.  So when the first level is about to
// follow its first links, the scan looks ahead along the level's own nodes
// first, up to PROBE_STEPS nodes each way: on past the branches and
// forwards past labels, as the level goes on after their links, and
// backwards past a label into the node falling into it, whose link the
// walk follows there.  Every ask made on the way is made by the walk too,
// by the first level or by the level that the walk enters at a node the
// first level finds visited, so the look-ahead's answers are part of the
// scan's result: they join it (behind the node, while the first level has
// not turned forwards), and when they leave no allowed register free the
// scan is full without its walk.  Asks ahead of the node made while the
// level is still behind it join only when they make the scan full (a scan
// full behind its node must still mean that the walk behind it is full),
// and then they join the avoid set as well: the choice reads that set, not
// only whether the scan was full.  The steps are those of the walk's own
// loop, inlined in both places so that the walk's loop stays as fast.
constexpr int PROBE_STEPS = 128;

bool full_with(const rg_walk_ctx* c, const regset* u) {
  for (int r = c->open_from < 1 ? 1 : c->open_from; r <= RD_VD; ++r)
    if (rs_test(c->allowed, r) && !rs_intersects(&rg_member_sets[r], u)) return false;
  return true;
}

// Whether the level goes on past link node x once its links are followed,
// and the look-ahead with it.
bool probe_passes(snode* x, bool back, const sn_slot* rx, int m) {
  switch (x->sn_opr) {
    case OPR_BRANCH_TRUE:
    case OPR_BRANCH_FALSE:
      return back || !(reads_alters(rx) && m != 5);
    case OPR_LABEL: {
      if (!back) return !(reads_alters(rx) && m != 5);
      const snode_link* t = x->sn_links;
      for (int i = 0; t && i < t[0].lk_label; ++i)
        if (t[i].lk_node && t[i].lk_node == x->sn_pred) return true;
      return false;
    }
    default: return false;
  }
}

// The look-ahead of level w (the first), standing at the link node whose
// links it is about to follow.  Returns whether the asks ahead of the node
// made the scan full while the level was behind it.
bool probe(unsigned s, const Level& w, rg_walk_ctx* c) {
  Level p = w;
  const bool in_back = w.phase == Phase::back;
  if (in_back) {
    probe_into = c->avoid;
    snode* x = w.x;
    bool go = probe_passes(x, true, w.rx, w.m);
    for (int k = 0; go && k < PROBE_STEPS && !c->full; ++k) {
      if (!(x = x->sn_pred)) break;
      p.x = x;
      const Step step = back_step(s, p, 1, c);
      rg_scan_full(c);
      go = step == Step::next || (step == Step::follow && probe_passes(x, true, p.rx, p.m));
    }
  }
  bool ahead_full = false;
  const bool forth = !in_back || w.m == 0 || w.m == 3 || w.m == 4 || w.m == 5 || !ss_touched(w.rn);
  if (!c->full && forth) {
    regset ahead = *c->avoid;
    probe_into = in_back ? &ahead : c->avoid;
    p.phase = Phase::forth;
    snode* x = w.x;
    bool go = true;
    if (in_back) {
      x = p.x = w.n;
      const Step step = forth_step(s, p, 1, c);
      go = step == Step::next || (step == Step::follow && probe_passes(x, false, p.rx, p.m));
    } else {
      go = probe_passes(x, false, w.rx, w.m);
    }
    for (int k = 0; go && k < PROBE_STEPS && !full_with(c, probe_into); ++k) {
      if (!(x = x->sn_succ)) break;
      p.x = x;
      const Step step = forth_step(s, p, 1, c);
      go = step == Step::next || (step == Step::follow && probe_passes(x, false, p.rx, p.m));
    }
    if (!in_back) rg_scan_full(c);
    else if (full_with(c, &ahead)) {
      *c->avoid = ahead;
      c->full = ahead_full = true;
    }
  }
  probe_into = nullptr;
  return ahead_full;
}

}  // namespace

void rg_walk(unsigned s, snode* n, int m, rg_walk_ctx* c) {
  sn_slot* rn = sn_rec(n, s);
  if (!rn || (rn->ss_flags & SS_VISITED) || c->full) return;
  c->origin = n;
  if (!c->place) n->sn_flags |= SN_DELETING;
  place_walk = c->place;
  examined.clear();
  unwatched.clear();
  entered.clear();
  marked_at.clear();
  linked_used = false;
  closing = SIZE_MAX;
  const uint64_t first_avoid = c->place ? 0 : rs_word(c->avoid);
  asks.clear();
  asks_slot = s;
  levels.clear();
  links.clear();
  enter(n, rn, m);
  bool behind = true;  // the first level is still behind n
  // A scan in mode 2 or 3 that has followed no links yet may use or make a
  // note of its stretch behind n.
  bool straight = !c->place && (m == 2 || m == 3);
  stepped.clear();
  used_note = 0;
  bool probed = c->place;  // the look-ahead is made once, by a scan
  bool full_ahead = false;
  while (!levels.empty()) {
    if (behind && levels.front().phase != Phase::back && levels.front().phase != Phase::back_links) {
      behind = false;
      c->full_behind = c->full && !full_ahead;
    }
    Level& w = levels.back();
    const int depth = static_cast<int>(levels.size());
    switch (w.phase) {
      case Phase::back:
      case Phase::forth: {
        if (!w.x || c->full) {
          advance(w, Step::stop);
          break;
        }
        read_ahead(w, s);
        const Step step = w.phase == Phase::back ? back_step(s, w, depth, c) : forth_step(s, w, depth, c);
        if (step == Step::follow) {
          straight = false;
          if (!probed) {
            probed = true;
            full_ahead = probe(s, w, c);
            if (c->full) {
              advance(w, Step::stop);
              break;
            }
          }
        }
        if (straight && w.phase == Phase::back) {
          if (w.x != n) stepped.push_back(w.x);
          if (step == Step::next && !c->full) use_note(s, w.x, c);
        }
        if (step != Step::follow) {
          advance(w, step);
          break;
        }
        for (sn_slot* r : {w.rn, w.rx})
          if (mark(r) && !c->place) marked_at.push_back({r, now()});
        w.link_from = w.link_at = links.size();
        rg_links_of(w.x, links);
        w.link_end = links.size();
        w.phase = w.phase == Phase::back ? Phase::back_links : Phase::forth_links;
        break;
      }
      case Phase::back_links:
      case Phase::forth_links: {
        if (w.link_at < w.link_end && !c->full) {
          snode* y = links[w.link_at++];
          sn_slot* ry = sn_rec(y, s);
          seen(ry);
          // The level above is entered last: w is not used after it.
          if (ry && !(ry->ss_flags & SS_VISITED)) {
            const int ym = w.m == 4 ? 4 : 3;
            if (!c->place && use_linked_note(s, y, ym, c)) break;
            enter(y, ry, ym);
            if (!c->place) {
              levels.back().entry = static_cast<uint32_t>(entered.size());
              entered.push_back({y, ym, now(), UINT32_MAX});
            }
          }
          break;
        }
        links.resize(w.link_from);
        const bool stop = stops_after_links(w);
        w.phase = w.phase == Phase::back_links ? Phase::back : Phase::forth;
        advance(w, stop ? Step::stop : Step::next);
        break;
      }
      case Phase::done:
        if (w.entry != UINT32_MAX) entered[w.entry].f = now();
        if (depth == 1) {
          rg_clear_marks(s, n);
          if (!c->place) {
            if (m == 2 && !(n->sn_flags & SN_DELETING)) c->to_memory = true;
            n->sn_flags &= static_cast<uint16_t>(~SN_DELETING);
          } else if (ss_touched(rn) && !(rn->ss_flags & SS_WRITE)) {
            if (c->changed) rg_flag_move(rn);
            reopen(n);
          }
        }
        levels.pop_back();
        break;
    }
  }
  if (!c->place) answer_rest(c);
  if (straight && c->full && c->full_behind) make_note(s, n);
  else if (!c->place && c->full && !used_note) make_linked_note(s, c, first_avoid);
}

void rg_scan_lists_clear() {
  parts_used = 1;
  // The function's records are gone, and with them what the notes read.
  for (Note& e : notes) {
    e.number = 0;
    e.witnesses.clear();
    e.entries.clear();
  }
  std::fill(sn_notes.begin(), sn_notes.end(), sn_note_span{0, 0});
}

void rg_clear_marks(unsigned, snode*) {
  for (sn_slot* r : marks) r->ss_flags &= static_cast<uint16_t>(~SS_VISITED);
  marks.clear();
}
