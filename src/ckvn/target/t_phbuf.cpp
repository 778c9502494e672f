// The peephole ring of a function body and its matcher: every instruction
// and pseudo-instruction waits here while the rule set may rewrite the most
// recent entries; the oldest entry leaves for the scheduler.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "drv.h"
#include "er.h"
#include "fnode.h"
#include "inode.h"
#include "mm.h"
#include "t_out.h"
#include "t_pipe.h"

namespace {

struct PeepPattern {
  int rule;
  int cond;
  const char* symbols;
};

#include "t_peeprules.inc"

void check(const char* what, int line) { er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_TARGET, what, line, "t_phbuf"); }

// ------------------------------------------------------------ ring state
constexpr int RING = 64;
ph_entry* ring[RING];
int write_pos, read_pos;
bool ring_started;

// ------------------------------------------------------------ automaton
constexpr int ALPHABET = 137;  // symbol numbers 0..136
constexpr int HASH = 205;
struct RuleRef {
  uint8_t rewrite, cond, length;
};
std::vector<uint32_t> alphabet{0};  // symbol number -> symbol
uint8_t ph_symbol_slot[HASH];
std::vector<std::array<uint16_t, ALPHABET>> transition;
std::vector<std::vector<RuleRef>> rule_list;

// ------------------------------------------------------------ window
constexpr int WIN = 32;
ph_entry* window[WIN];
uint16_t saved_state[WIN];
int count, high_water, deleted;
uint16_t state;

// ------------------------------------------------------------ rewrite buffer
struct Record {
  out_instr instr;
  ph_entry* source;
  char comment[41];
  int32_t line;
  snode* node;
};
constexpr int BUFFER = 10;
Record buffer[BUFFER];
int fill;

// The frame homes of the function and the one value that every record of
// each refers to, or none where several do (a structure whose members are
// read and written one by one, or two values given the same home); built
// at the first question of a function (see ph_source_dies).
std::unordered_map<int32_t, const workreg*> home_values;
bool homes_known;

// ------------------------------------------------------------ label uses
// The jumps of the function's instructions that name each local label,
// counted as entries come into the ring and as rewrites delete them: the
// use count of a label, which the flow statement alone does not know once
// the back end has split a condition into several branches.
std::unordered_map<int32_t, int> label_jumps;

void count_jumps(const ph_entry* e, int step) {
  if (!e || e->status != PH_INSTR || e->instr.mnemonic == MN_LABEL) return;
  for (const out_opnd& o : e->instr.op)
    if (o.kind == OK_LABEL) label_jumps[static_cast<int32_t>(o.value)] += step;
}

// Whether control reaches the entry after e from e (it is no unconditional
// jump or return).
bool falls_through(const ph_entry* e) {
  if (!e || e->status != PH_INSTR) return true;
  static const char* const stops[] = {"j", "j16", "ja", "ji", "ji16", "jg", "ret", "ret16", "rfe", "rfe16"};
  int32_t m = e->instr.mnemonic;
  for (const char* stop : stops)
    if (m == ph_mn(stop)) return false;
  return true;
}

const ph_entry empty_entry{};

int class_of(int32_t kind) {
  static const int classes[14] = {0, 1, 2, 3, 3, 4, 12, 5, 6, 7, 8, 10, 9, 11};
  return kind >= 0 && kind <= 13 ? classes[kind] : 0;
}

// Symbol of a pattern item such as "ld16.w R,[R],C".
uint32_t parse_symbol(const char* text) {
  std::string s(text);
  size_t sp = s.find(' ');
  std::string mn = s.substr(0, sp);
  uint32_t sym = static_cast<uint32_t>(ph_mn(mn.c_str()));
  if (sp == std::string::npos) return sym;
  std::string ops = s.substr(sp + 1);
  int i = 0;
  size_t at = 0;
  while (at <= ops.size() && i < 5) {
    size_t comma = ops.find(',', at);
    std::string op = ops.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    static const char* const letters[] = {"", "R", "C", "S", "[R]", "[R+]", "[R-]", "[+R]", "[-R]",
                                          "N", "L", "G", "[R+c]"};
    for (uint32_t c = 1; c <= 12; ++c)
      if (op == letters[c]) sym |= c << (12 + 4 * i);
    ++i;
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return sym;
}

uint32_t hash_start(uint32_t key) { return (key * 1023u) % HASH; }

void hash_insert(uint32_t key, int number) {
  uint32_t slot = hash_start(key);
  while (ph_symbol_slot[slot] != 0) slot = (slot + 1) % HASH;
  ph_symbol_slot[slot] = static_cast<uint8_t>(number);
}

int symbol_number_of(uint32_t key) {
  for (size_t i = 1; i < alphabet.size(); ++i)
    if (alphabet[i] == key) return static_cast<int>(i);
  return 0;
}

void release_entry_from_window(const ph_entry* e) {
  for (ph_entry*& w : window)
    if (w == e) w = nullptr;
}

const ph_entry& entry_or_empty(int k) {
  const ph_entry* e = ph_window_entry(k);
  return e ? *e : empty_entry;
}

const out_opnd& opnd(int e, int o) {
  static const out_opnd none{};
  const ph_entry& x = entry_or_empty(e);
  if (x.status != PH_INSTR && x.status != PH_DELETED) return none;
  return o >= 0 && o < 5 ? x.instr.op[o] : none;
}

bool peephole_on() { return (drv_o_word & O_Y) != 0; }

}  // namespace

// ============================================================ ring
void ph_copy_comment(char* dst, const char* src) {
  std::strncpy(dst, src ? src : "", 41);
  dst[39] = ' ';
  dst[40] = 0;
}

void ph_reset() {
  for (ph_entry*& e : ring) e = nullptr;
  label_jumps.clear();
  write_pos = read_pos = 0;
  ring_started = true;
  fill = 0;
  home_values.clear();
  homes_known = false;
  // Nothing of an earlier function (whose pool is gone) may stay reachable.
  ph_window_reset();
}

void ph_append_instr(const out_instr* in, const char* comment, int32_t line, snode* node) {
  auto* e = static_cast<ph_entry*>(mm_alloc(MM_FUNCTION, sizeof(ph_entry), 1));
  e->status = PH_INSTR;
  e->instr = *in;
  ph_copy_comment(e->comment, comment);
  e->line = line;
  e->node = node;
  count_jumps(e, 1);
  ph_advance(e);
}

void ph_append_pseudo(const out_pseudo* image) {
  if (!ring_started) return;
  auto* e = static_cast<ph_entry*>(mm_alloc(MM_FUNCTION, sizeof(ph_entry), 1));
  e->status = PH_PSEUDO;
  e->pseudo = *image;
  e->line = er_statement_line;
  ph_advance(e);
}

void ph_advance(ph_entry* e) {
  ring[write_pos] = e;
  write_pos = (write_pos + 1) % RING;
  if (write_pos == read_pos) ph_release_oldest();
  ph_step(e);
}

void ph_release_oldest() {
  ph_entry* e = ring[read_pos];
  ring[read_pos] = nullptr;
  read_pos = (read_pos + 1) % RING;
  if (!e) return;
  // The matcher must not reach an entry that has left the ring.
  release_entry_from_window(e);
  if (tpragma_defect_flag(7)) tpipe_cpu5_workaround(e);
  else tpipe_schedule(e);
}

void ph_flush() {
  while (read_pos != write_pos) ph_release_oldest();
  ph_window_reset();
  if (tpragma_defect_flag(7)) tpipe_cpu5_flush();
  tpipe_flush();
}

// ============================================================ automaton
int32_t ph_mn(const char* text) {
  for (int32_t i = 1; i < GC_MNEMONIC_COUNT; ++i)
    if (std::strcmp(gc_mnemonics[i], text) == 0) return i;
  return 0;
}

int ph_init_automaton() {
  if (!transition.empty()) return static_cast<int>(transition.size());
  // Alphabet in order of first use; the trie of every pattern.
  std::vector<std::vector<int>> patterns;
  for (const PeepPattern& p : ph_patterns) {
    std::vector<int> seq;
    std::string all(p.symbols);
    size_t at = 0;
    while (true) {
      size_t semi = all.find(';', at);
      uint32_t sym = parse_symbol(all.substr(at, semi == std::string::npos ? std::string::npos : semi - at).c_str());
      int n = symbol_number_of(sym);
      if (n == 0) {
        alphabet.push_back(sym);
        n = static_cast<int>(alphabet.size()) - 1;
      }
      seq.push_back(n);
      if (semi == std::string::npos) break;
      at = semi + 1;
    }
    patterns.push_back(seq);
  }
  for (size_t n = 1; n < alphabet.size(); ++n) hash_insert(alphabet[n], static_cast<int>(n));

  std::vector<std::array<int, ALPHABET>> child(1);
  child[0].fill(-1);
  std::vector<std::vector<RuleRef>> own(1);
  for (size_t i = 0; i < patterns.size(); ++i) {
    int s = 0;
    for (int sym : patterns[i]) {
      if (child[s][sym] < 0) {
        child[s][sym] = static_cast<int>(child.size());
        child.emplace_back();
        child.back().fill(-1);
        own.emplace_back();
      }
      s = child[s][sym];
    }
    own[s].push_back(RuleRef{static_cast<uint8_t>(ph_patterns[i].rule), static_cast<uint8_t>(ph_patterns[i].cond),
                             static_cast<uint8_t>(patterns[i].size())});
  }
  size_t states = child.size();
  transition.assign(states, {});
  rule_list.assign(states, {});
  std::vector<int> fail(states, 0), out_link(states, -1), order;
  // Breadth first: every state's transitions and its inherited rule list.
  for (int sym = 1; sym < ALPHABET; ++sym) {
    int c = child[0][sym];
    transition[0][sym] = static_cast<uint16_t>(c < 0 ? 0 : c);
    if (c > 0) order.push_back(c);
  }
  for (size_t q = 0; q < order.size(); ++q) {
    int s = order[q];
    int f = fail[s];
    out_link[s] = !own[f].empty() ? f : out_link[f];
    for (int sym = 1; sym < ALPHABET; ++sym) {
      int c = child[s][sym];
      if (c > 0) {
        fail[c] = transition[f][sym];
        order.push_back(c);
        transition[s][sym] = static_cast<uint16_t>(c);
      } else {
        transition[s][sym] = transition[f][sym];
      }
    }
  }
  for (int s : order) {
    rule_list[s] = own[s];
    if (out_link[s] > 0) {
      const auto& inherited = rule_list[out_link[s]];
      rule_list[s].insert(rule_list[s].end(), inherited.begin(), inherited.end());
    }
  }
  return static_cast<int>(states);
}

int ph_symbol_index(uint32_t key) {
  uint32_t slot = hash_start(key);
  for (int probes = 0; probes < HASH; ++probes) {
    uint8_t n = ph_symbol_slot[slot];
    if (n == 0) return 0;
    if (alphabet[n] == key) return n;
    slot = (slot + 1) % HASH;
  }
  return 0;
}

uint32_t ph_entry_symbol(const ph_entry* e) {
  if (e->status == PH_INSTR) {
    uint32_t sym = static_cast<uint32_t>(e->instr.mnemonic) & 0xfff;
    for (int i = 0; i < 5; ++i) sym |= static_cast<uint32_t>(class_of(e->instr.op[i].kind)) << (12 + 4 * i);
    return sym;
  }
  if (e->status == PH_PSEUDO) {
    int32_t k = e->pseudo.kind;
    return k == PSEUDO_FILE || k == PSEUDO_LOCAL ? 0 : static_cast<uint32_t>(k);
  }
  check("bad peephole entry", 120);
  return ~0u;
}

// ============================================================ matcher
void ph_window_reset() {
  for (ph_entry*& w : window) w = nullptr;
  state = 0;
  count = high_water = 0;
}

void ph_step(ph_entry* e) {
  if (!peephole_on()) {
    // Every entry leaves at once; what the loop workaround collects stays
    // with it until the function ends.
    while (read_pos != write_pos) ph_release_oldest();
    ph_window_reset();
    tpipe_flush();
    return;
  }
  uint32_t sym = ph_entry_symbol(e);
  if (sym == 0) return;
  if (transition.empty()) ph_init_automaton();
  saved_state[count % WIN] = state;
  window[count % WIN] = e;
  ++count;
  if (high_water < count) high_water = count;
  state = transition[state][ph_symbol_index(sym)];
  // The list is copied: a rewrite re-enters the matcher.
  std::vector<RuleRef> rules = rule_list[state];
  for (const RuleRef& r : rules) {
    bool complete = true;
    for (int k = 0; k < r.length; ++k)
      if (!ph_window_entry(k)) complete = false;
    if (!complete) continue;
    deleted = 0;
    if (r.cond != 0 && !ph_condition(r.cond)) continue;
    ph_rewrite(r.rewrite);
    ph_reinsert();
    break;
  }
  if (high_water - count > 16) ph_window_reset();
}

ph_entry* ph_window_entry(int k) {
  int d = count - (k - deleted) - 1;
  if (d < 0) return nullptr;
  return window[d % WIN];
}

int ph_same(int e, int o, int f, int p) {
  if (!ph_window_entry(e) || !ph_window_entry(f)) return 0;
  const out_opnd& a = opnd(e, o);
  const out_opnd& b = opnd(f, p);
  if (a.kind == OK_SYMBOL || b.kind == OK_SYMBOL)
    return a.kind == b.kind && a.sym == b.sym && a.value == b.value && a.offset == b.offset;
  return a.value == b.value;
}

int ph_same_slot(int e, int o, int f, int p) {
  const out_opnd& a = opnd(e, o);
  const out_opnd& b = opnd(f, p);
  return a.kind == b.kind && (a.kind == OK_NUMBER || a.kind == OK_STACK) && a.value == b.value &&
         a.offset == b.offset;
}

int ph_dies(int e, int o) { return (opnd(e, o).flags & OF_LAST) != 0; }

int ph_source_dies(int e) {
  const ph_entry* x = ph_window_entry(e);
  const snode* n = x && x->status == PH_INSTR ? x->node : nullptr;
  const sn_slot* s = n ? sn_rec(n, n->sn_op1) : nullptr;
  if (!s || s->ss_uses != 0) return 0;
  // The count of later uses is the value's own: a read of a member of the
  // structure in its home (r += t.w after u = t) is another value with the
  // same home, and reads what the first copy stored there.
  const workreg* w = s->ss_wreg;
  if (!w || w->wr_frame == 0) return 1;
  if (!homes_known) {
    homes_known = true;
    const snode* first = n;
    while (first->sn_pred) first = first->sn_pred;
    for (const snode* y = first; y; y = y->sn_succ)
      for (unsigned i = sn_next(y, 0); i < y->sn_max; i = sn_next(y, i)) {
        const workreg* v = sn_rec(y, i)->ss_wreg;
        if (!v || v->wr_frame == 0) continue;
        auto [at, added] = home_values.emplace(v->wr_frame, v);
        if (!added && at->second != v) at->second = nullptr;
      }
  }
  const auto at = home_values.find(w->wr_frame);
  return at != home_values.end() && at->second == w;
}
int ph_dummy(int e, int o) { return (opnd(e, o).flags & OF_MARK) != 0; }

int ph_bit(int e, int o) {
  int b = static_cast<int>(opnd(e, o).flags & OF_BITPOS);
  return b & 0x40 ? b - 0x80 : b;
}

int32_t ph_const(int e, int o) {
  const out_opnd& x = opnd(e, o);
  return static_cast<int32_t>(static_cast<uint32_t>(x.value) + static_cast<uint32_t>(x.offset));
}

int32_t ph_reg(int e, int o) { return opnd(e, o).value; }
int32_t ph_kind(int e, int o) { return opnd(e, o).kind; }

int32_t ph_mnemonic(int e) {
  const ph_entry* x = ph_window_entry(e);
  return x ? x->instr.mnemonic : 0;
}

namespace {
// The flow label statement behind a label node, or none.
FNODE* label_statement(const snode* n) {
  if (!n || !sn_is_label(n) || !n->sn_src) return nullptr;
  auto* f = static_cast<FNODE*>(n->sn_src);
  return f->f_op == 'l' ? f : nullptr;
}
}  // namespace

int ph_label_uses(int e) {
  const ph_entry* x = ph_window_entry(e);
  FNODE* f = x ? label_statement(x->node) : nullptr;
  if (!f) return 42;  // unknown: the label stays
  for (FNODE* s = f->f_side; s; s = s->f_next)
    if (s->f_op == 'd' && s->f_target.node && s->f_target.node->f_label == f->f_label) return 42;
  // One for every jump that targets the label and one for falling into it;
  // the flow statement's count (which a switch table adds to) when it is
  // higher.
  int jumps = 0;
  for (const out_opnd& o : x->instr.op)
    if (o.kind == OK_LABEL) jumps = std::max(jumps, label_jumps[static_cast<int32_t>(o.value)]);
  jumps += falls_through(ph_window_entry(e + 1)) ? 1 : 0;
  return std::max(jumps, static_cast<int>(f->f_target.count & 0xffff));
}

void ph_drop_label_use(int e) {
  const ph_entry* x = ph_window_entry(e);
  snode* jump = x ? x->node : nullptr;
  if (!jump || !jump->sn_links) return;
  FNODE* f = label_statement(jump->sn_links[0].lk_node);
  if (f && (f->f_target.count & 0xffff) != 0) --f->f_target.count;
}

// ============================================================ rewrites
void ph_delete(int n) {
  for (int i = 0; i < n; ++i) {
    --count;
    ++deleted;
    if (count < 0) {
      count = 0;
      continue;
    }
    if (ph_entry* w = window[count % WIN]) {
      count_jumps(w, -1);
      w->status = PH_DELETED;
    }
  }
  state = saved_state[count % WIN];
}

void ph_new_instr(int p, const char* tmpl) {
  if (fill >= BUFFER) {
    check("buffer overflow", 316);
    return;
  }
  Record& r = buffer[fill++];
  oi_clear(&r.instr, 0);
  const ph_entry* src = ph_window_entry(p);
  r.source = const_cast<ph_entry*>(src);
  const ph_entry& s = src ? *src : empty_entry;
  r.instr.mnemonic = s.instr.mnemonic;
  ph_copy_comment(r.comment, s.comment);
  r.line = s.line;
  r.node = s.node;
  if (!tmpl) {
    for (int i = 0; i < 5 && s.instr.op[i].kind != OK_NONE; ++i) r.instr.op[i] = s.instr.op[i];
    return;
  }
  int at = 0;
  const char* t = tmpl;
  while (*t) {
    while (*t == ' ') ++t;
    if (!*t) break;
    int e = 0, o = 0, used = 0;
    if (std::sscanf(t, "%d.%d%n", &e, &o, &used) != 2) {
      check("bad format", 340);
      return;
    }
    t += used;
    if (at < 5) r.instr.op[at++] = opnd(e, o);
  }
}

void ph_set_mnemonic(int32_t m) {
  if (fill > 0) buffer[fill - 1].instr.mnemonic = m;
}
void ph_set_kind(int i, int32_t k) {
  if (fill > 0) buffer[fill - 1].instr.op[i].kind = k;
}
void ph_set_value(int i, int32_t v) {
  if (fill > 0) buffer[fill - 1].instr.op[i].value = v;
}
void ph_set_bit(int i, int b) {
  if (fill > 0) {
    uint32_t& f = buffer[fill - 1].instr.op[i].flags;
    f = (f & ~OF_BITPOS) | (static_cast<uint32_t>(b) & OF_BITPOS);
  }
}
void ph_set_imm(int i, int f) {
  if (fill > 0) {
    uint32_t& fl = buffer[fill - 1].instr.op[i].flags;
    fl = (f & 1) ? (fl | OF_IMM) : (fl & ~OF_IMM);
  }
}
int ph_get_bit(int i) {
  if (fill <= 0) return -1;
  int b = static_cast<int>(buffer[fill - 1].instr.op[i].flags & OF_BITPOS);
  return b & 0x40 ? b - 0x80 : b;
}

void ph_reinsert() {
  int n = fill;
  Record copy[BUFFER];
  for (int i = 0; i < n; ++i) copy[i] = buffer[i];
  fill = 0;
  deleted = 0;
  for (int i = 0; i < n; ++i) ph_append_instr(&copy[i].instr, copy[i].comment, copy[i].line, copy[i].node);
}
