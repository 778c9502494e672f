// Switch statements: a linear sequence of compare-and-jumps on d15, a jump
// table indexed by the scaled case value, or a lookup table searched by a
// run-time helper, chosen by "#pragma switch" or by comparing estimates of
// the three forms.  The analysis is made once per switch node.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cg.h"
#include "drv.h"
#include "er.h"
#include "rg_pseudo.h"
#include "t_out.h"
#include "t_regdef.h"

namespace {

// The analysis sorts these by value. delta is what the linear form adds to the switch register
// just before this case's compare, and form is the sw_const_cost code that tells sw_emit_add how
// to add it.
struct CaseEntry {
  int32_t value;
  int32_t label;
  int32_t delta = 0;
  int form = 0;
};

struct Estimate {
  int64_t bytes = 0, count = 0;
};

// shift is the number of low zero bits shared by the case values, and range counts the jump
// table's entries including the final default. strategy is 'L' (linear), 'J' (jump table), 'B'
// (lookup table) or '?'.
struct Analysis {
  const snode* node = nullptr;
  std::vector<CaseEntry> cases;
  int32_t default_label = 0;
  Estimate linear, table, lookup;
  int table_form = 0;
  int32_t lo = 0, hi = 0;
  int shift = 0;
  int64_t range = 0;
  int strategy = 'L';
};

// Shared by the predicates, which fill it, and the emitters, which read it and then clear it.
Analysis cur;
std::vector<int> pragma_stack;
int lookups_written;

// Cost of adding a to a register: bytes, instructions and the add form.
int sw_const_cost(int64_t a, Estimate* e) {
  if (a == 0) return 0;
  if (a >= -8 && a <= 7) {
    e->bytes += 2;
    e->count += 1;
    return 1;
  }
  if (a >= -32768 && a <= 32767) {
    e->bytes += 4;
    e->count += 1;
    return 2;
  }
  if ((static_cast<uint32_t>(a) & 0xffffu) == 0) {
    e->bytes += 4;
    e->count += 1;
    return 3;
  }
  // An addih and an addi together.
  e->bytes += 8;
  e->count += 2;
  return 4;
}

void sw_emit_add(snode* n, int32_t a, int form) {
  uint32_t u = static_cast<uint32_t>(a);
  switch (form) {
    case 1: gc_instr(n, I_add16, "1C;0", a); break;
    case 2: gc_instr(n, I_addi, "11C;0", a); break;
    case 3: gc_instr(n, I_addih, "11C;0", static_cast<int32_t>(u >> 16)); break;
    case 4:
      // addi sign-extends its halfword, so the high part is rounded up first: 0x12348000 becomes
      // addih 0x1235 and addi -0x8000. Without the rounding the sum would be 0x10000 too small.
      gc_instr(n, I_addih, "11C;0", static_cast<int32_t>(((u + 0x8000u) >> 16) & 0xffffu));
      gc_instr(n, I_addi, "11C;0", static_cast<int32_t>(static_cast<int16_t>(u & 0xffffu)));
      break;
    default: break;
  }
}

int bit_length(int64_t v) {
  int b = 0;
  while (v > 0) {
    ++b;
    v >>= 1;
  }
  return b;
}

// Weighted percentages of b's cost, each truncated. Equal estimates give exactly 100 and are not
// worse. Without O_S, 40 bytes against 32 at equal counts gives 93 + 25 = 118, which is worse.
// Both of b's fields must be nonzero.
bool worse(const Estimate& a, const Estimate& b) {
  if (drv_o_word & O_S) return a.count * 67 / b.count + a.bytes * 33 / b.bytes > 100;
  return a.bytes * 75 / b.bytes + a.count * 25 / b.count > 100;
}

// A value as the register holds it: additions wrap modulo 2^32.
int64_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// The linear form compares the switch value, stepped by the additions made
// so far (sum), with each case: a case whose stepped value needs more than
// the compare's four bits gets an addition (delta) first.
void linear_estimate(Analysis& s) {
  int64_t sum = 0;
  size_t n = s.cases.size();
  for (size_t i = 0; i < n; ++i) {
    int64_t vi = s.cases[i].value;
    int64_t c = wrap32(sum + vi);
    if (c < -8 || c > 7) {
      // last is the furthest case that fits one 16-value window with case i, and top is the
      // highest compare constant for case i that still keeps last at 7 or below.
      size_t last = i;
      while (last + 1 < n && s.cases[last + 1].value - vi <= 15) ++last;
      int64_t top = 7 - (static_cast<int64_t>(s.cases[last].value) - vi);
      size_t j = last;
      int64_t k = -8;
      bool found = false;
      // Looks for a position k of case i that puts some case of the window at zero. j only moves
      // down, because the case that meets zero gets smaller as k grows.
      for (; k < top; ++k) {
        while (static_cast<int64_t>(s.cases[j].value) - vi + k > 0 && j > i) --j;
        if (static_cast<int64_t>(s.cases[j].value) - vi + k == 0) {
          found = true;
          break;
        }
      }
      if (!found) k = top;
      int64_t delta = k - c;
      // A short add of -8 is preferred when the window still fits after it. For cases 10, 11, 12:
      // top is 5 and k is -2, so delta would be -12, but 10 - 8 = 2 is below 5, so -8 is added and
      // the compares use 2, 3 and 4.
      if (delta < -8 && c - 8 < top) delta = -8;
      delta = wrap32(delta);
      s.cases[i].delta = static_cast<int32_t>(delta);
      s.cases[i].form = sw_const_cost(delta, &s.linear);
      sum = wrap32(sum + delta);
    }
    s.linear.bytes += 4;
    s.linear.count += 1;
  }
  s.linear.bytes += 4;
  s.linear.count += 1;
}

}  // namespace

// The cache is keyed by the node's address, so each emitter clears it when done; a later node at
// the same address would otherwise match the old analysis.
void sw_free() {
  cur = Analysis();
}

void sw_analyse(const snode* n) {
  if (cur.node == n && n) return;
  sw_free();
  // Link 0 is a header: its value is the number of links, itself included, and its label is the
  // default. The cases start at link 1.
  int entries = n->sn_links ? n->sn_links[0].lk_value : 0;
  cur.default_label = n->sn_links ? n->sn_links[0].lk_label : 0;
  for (int k = 1; k < entries; ++k) cur.cases.push_back({n->sn_links[k].lk_value, n->sn_links[k].lk_label});
  if (cur.cases.empty()) {
    cur.strategy = 'L';
    return;
  }
  cur.node = n;
  std::stable_sort(cur.cases.begin(), cur.cases.end(),
                   [](const CaseEntry& a, const CaseEntry& b) { return a.value < b.value; });
  int64_t count = static_cast<int64_t>(cur.cases.size());
  cur.lo = cur.cases.front().value;
  cur.hi = cur.cases.back().value;
  uint32_t or_all = 0;
  for (const CaseEntry& c : cur.cases) or_all |= static_cast<uint32_t>(c.value);
  linear_estimate(cur);
  cur.table.bytes = 16;
  cur.table.count = 5;
  cur.table_form = sw_const_cost(-static_cast<int64_t>(cur.lo), &cur.table);
  cur.shift = 0;
  // With zero as the sole case value no bit is set, and the search for the lowest one would not
  // end.
  if (or_all)
    while (!((or_all >> cur.shift) & 1u)) ++cur.shift;
  cur.range = (static_cast<int64_t>(cur.hi) - cur.lo) >> cur.shift;
  if (cur.shift) {
    cur.table.bytes += 4;
    cur.table.count += 1;
  }
  // One more for the inclusive upper end and one for the default. Cases 8, 12 and 20 have shift 2,
  // so 12 >> 2 = 3 gives 5 entries: 8, 12, 16, 20 and default.
  cur.range += 2;
  if (cur.range > 511) cur.table.bytes += 8;
  cur.table.bytes += 4 * cur.range;
  // Each case takes a value word and an address word, and the default one address. The fixed part
  // is lower once a lookup table has been written.
  cur.lookup.bytes = (lookups_written ? 12 : 32) + 8 * count + 4;
  cur.lookup.count = 9 * bit_length(count) + 20;
  int strategy = pragma_stack.empty() ? 0 : pragma_stack.back();
  // Bit 4: table worse than linear; bit 2: lookup worse than linear; bit 1: table worse than
  // lookup. The result indexes by_cost.
  int v = 4 * worse(cur.table, cur.linear) + 2 * worse(cur.lookup, cur.linear) + worse(cur.table, cur.lookup);
  if (cur.range - count > 24999) {
    v |= 5;
    if (strategy == 'J') strategy = 0;
  }
  // Contradicting comparisons (3 and 4) leave no strategy that a row takes.
  static const char by_cost[8] = {'J', 'B', 'J', '?', '?', 'B', 'L', 'L'};
  cur.strategy = strategy ? strategy : by_cost[v];
}

int pt_sw_linear(snode* n) {
  sw_analyse(n);
  return cur.strategy == 'L' ? 1 : 0;
}
// The limit of 512 is repeated in sw_emit_jumptab, where it decides whether a data scratch
// register is requested; the two must change together.
int pt_sw_jumptab_small(snode* n) {
  sw_analyse(n);
  return cur.strategy == 'J' && cur.range < 512 ? 1 : 0;
}
int pt_sw_jumptab_large(snode* n) {
  sw_analyse(n);
  return cur.strategy == 'J' && cur.range >= 512 ? 1 : 0;
}
int pt_sw_lookup(snode* n) {
  sw_analyse(n);
  return cur.strategy == 'B' ? 1 : 0;
}

void sw_emit_linear(snode* n) {
  sw_analyse(n);
  if (cur.cases.empty()) {
    // Only the default (the break label when there is none) is left: a
    // jump to it, unless it is the code that follows.  The statements of a
    // body before its first case label are reached only by a jump into
    // them (a label, or a case of a switch inside).
    const int32_t target = cur.default_label;
    sw_free();
    for (const snode* p = n->sn_succ; p; p = p->sn_succ) {
      if (sn_is_label(p) && p->sn_label == target) return;
      if (!sn_is_label(p) && p->sn_opr != OPR_NOP && p->sn_opr != OPR_EMPTY) break;
    }
    gu_set_comment("default");
    gc_instr(n, I_j, "L;1", target);
    return;
  }
  int64_t t = 0;
  char text[40];
  for (const CaseEntry& c : cur.cases) {
    if (c.delta) {
      sw_emit_add(n, c.delta, c.form);
      t += c.delta;
    }
    std::snprintf(text, sizeof text, "case %d", static_cast<int>(c.value));
    gu_set_comment(text);
    // t is the plain sum of the additions, while the analysis wraps at 32 bits; the cast brings
    // the constant back to the wrapped value that was fitted into -8..7.
    gc_instr(n, I_jeq, "1CL", static_cast<int32_t>(t + c.value), c.label);
  }
  gu_set_comment("default");
  gc_instr(n, I_j, "L;1", cur.default_label);
  sw_free();
}

namespace {

std::string label_text(int32_t n) { return "_" + std::to_string(static_cast<uint32_t>(n)); }

// Leaves the function's section for a word-aligned read-only table. end_table must follow before
// more code is emitted.
void begin_table(int32_t label) {
  ph_flush();
  data_begin_object(TS_FARROM, tsect_current_set(), 0);
  data_align(4);
  data_flush();
  em_label(label_text(label).c_str(), 0);
}

void end_table() {
  data_flush();
  tif_function_section();
}

}  // namespace

void sw_emit_jumptab(snode* n) {
  sw_analyse(n);
  unsigned v = n->sn_op1;
  unsigned a = cg_scratch(n, 'A');
  // Subtracting lo makes the lowest case index 0. The unsigned negation also holds for the most
  // negative lo.
  sw_emit_add(n, static_cast<int32_t>(0u - static_cast<uint32_t>(cur.lo)), cur.table_form);
  // Taking both halves from one register makes this a rotate right by shift. Low bits that no case
  // has move to the top, so the index becomes huge and is clamped to the default: with cases 8, 12
  // and 20, value 13 gives 5, then 0x40000001.
  if (cur.shift) gc_instr(n, I_dextr, "111C;0", 32 - cur.shift);
  int32_t bound = static_cast<int32_t>(cur.range - 1);
  if (cur.range < 512) {
    // The unsigned minimum sends values below lo, which wrapped to large numbers, and values above
    // hi to the last entry, the default.
    gc_instr(n, I_min_u, "11C;0", bound);
  } else {
    unsigned d = cg_scratch(n, '@');
    gc_load_const(n, d, bound);
    gc_instr(n, I_min_u, "11O;0", d);
  }
  int32_t label = cg_new_label();
  gc_instr(n, I_movh_a, "OLh#;0", a, label);
  gc_instr(n, I_addsc_a, "OO1C;0", a, a, 2);
  // The low half of the table's address is the load's displacement, so the register needs just the
  // high half plus index * 4.
  gc_instr(n, I_ld_a, "OO*Ll;0", a, a, label);
  gc_instr(n, I_ji, "O;0", a);
  (void)v;
  begin_table(label);
  size_t k = 0;
  uint32_t step = 1u << cur.shift;
  // The 64-bit counter can step past hi without overflow when hi is near the 32-bit maximum. Gaps
  // between cases get the default label.
  for (int64_t value = cur.lo; value <= cur.hi; value += step) {
    while (k < cur.cases.size() && cur.cases[k].value < value) ++k;
    int32_t target = k < cur.cases.size() && cur.cases[k].value == value ? cur.cases[k].label : cur.default_label;
    data_address(label_text(target).c_str(), 0);
  }
  data_address(label_text(cur.default_label).c_str(), 0);
  end_table();
  sw_free();
}

// Passes the table's address in a3 and leaves by a jump to the helper. The table is the case
// count, the sorted values, their labels in the same order, then the default, so values and labels
// must stay parallel.
void sw_emit_lookup(snode* n) {
  sw_analyse(n);
  int32_t label = cg_new_label();
  gc_instr(n, I_movh_a, "RLh#;0", RD_A0 + 3, label);
  gc_instr(n, I_lea, "RR*Ll;0", RD_A0 + 3, RD_A0 + 3, label);
  rt_jump_helper(H_rt_switch4);
  ++lookups_written;
  begin_table(label);
  data_word(static_cast<uint32_t>(cur.cases.size()));
  for (const CaseEntry& c : cur.cases) data_word(static_cast<uint32_t>(c.value));
  for (const CaseEntry& c : cur.cases) data_address(label_text(c.label).c_str(), 0);
  data_address(label_text(cur.default_label).c_str(), 0);
  end_table();
  sw_free();
}

void sw_pragma(const char* word) {
  std::string w = word ? word : "";
  if (w == "auto") pragma_stack.push_back(0);
  else if (w == "linear") pragma_stack.push_back('L');
  else if (w == "jumptab") pragma_stack.push_back('J');
  else if (w == "lookup") pragma_stack.push_back('B');
  else if (w == "restore") {
    if (pragma_stack.empty()) er_report(ER_WARNING | MSG_PRAGMA_SWITCH_STACK_UNDERFLOW);
    else pragma_stack.pop_back();
  } else {
    er_report(ER_WARNING | MSG_PRAGMA_SWITCH_MUST_FOLLOWED);
  }
}

// Clearing the lookup count makes the next lookup estimate carry the full fixed cost again.
void sw_pragma_reset() {
  lookups_written = 0;
  pragma_stack.clear();
  sw_free();
}
