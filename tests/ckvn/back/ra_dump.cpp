// Developer dump of a function after pass 3: one node a line with its
// operation, chosen row and the registers of its slot records, then the
// spill slots and the registers the function saves.
#include <map>
#include <string>

#include "dump.h"
#include "ra.h"
#include "rg.h"
#include "rgutil.h"

// Maps the allocator's register numbers to names by ascending ranges, so the order of the tests
// matters. Pairs are named from their even half: 35 gives e4 and 42 gives a2/a3. Zero or less,
// meaning no register, gives a dash.
std::string rg_reg_name(int r) {
  static const char* const pseudo[] = {"pseudo", "m", "ds", "ss", "pd", "pd'", "#a", "#v", "#s", "vd"};
  if (r <= 0) return "-";
  if (r <= 16) return "d" + std::to_string(r - 1);
  if (r <= 32) return "a" + std::to_string(r - 17);
  if (r <= 40) return "e" + std::to_string((r - 33) * 2);
  if (r <= 48) return "a" + std::to_string((r - 41) * 2) + "/a" + std::to_string((r - 41) * 2 + 1);
  if (r == 49) return "sp";
  if (r == 50) return "cond";
  if (r == 51) return "lower";
  // Numbers 52 to 61 index the ten names exactly; a wider range needs a longer table.
  if (r <= 61) return pseudo[r - 52];
  return "?";
}

std::string rg_dump_alloc(const snode* first) {
  std::string out;
  std::map<const workreg*, int> spilled;
  for (const snode* n = first; n; n = n->sn_succ) {
    std::string line = std::to_string(n->sn_opr);
    if (n->sn_row != SN_NO_ROW) line += " r" + std::to_string(n->sn_row);
    line += " |";
    // Slot 0 is skipped because its record carries the node's loop count, not a value.
    for (unsigned i = 1; i < n->sn_max; ++i) {
      const sn_slot* r = sn_rec(n, i);
      if (!r) continue;
      // An entry such as 2:d4>- is slot 2 entering in d4 and leaving in no register.
      line += " " + std::to_string(i) + ":" + rg_reg_name(r->ss_reg_in) + ">" + rg_reg_name(r->ss_reg_out);
      if (ss_scratch(r)) line += "*";
      if (r->ss_flags & SS_KEEP) line += "^";
      // Keying by work register counts a spilled value once, however many nodes hold its records.
      if (r->ss_wreg && ((r->ss_wreg->wr_flags & WR_HOME_MASK) >> 1) == 3) spilled[r->ss_wreg] = r->ss_wreg->wr_frame;
    }
    out += line + "\n";
  }
  if (!spilled.empty()) {
    std::map<int, int> offsets;
    // Regrouping by offset sorts the output, which pointer order would not, and a suffix like x2
    // shows two values sharing one offset.
    for (auto& [w, off] : spilled) offsets[off]++;
    out += "spill:";
    for (auto& [off, count] : offsets) out += " " + std::to_string(off) + (count > 1 ? "x" + std::to_string(count) : "");
    out += "\n";
  }
  out += "saved:";
  for (int r = 1; r <= 61; ++r)
    if (rs_test(&rg_used_regs, r)) out += " " + rg_reg_name(r);
  out += "\n";
  return out;
}
