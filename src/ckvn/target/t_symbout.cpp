// Debug symbol records (.symb lines) and the call-graph edges of a module.
#include <cstring>
#include <string>
#include <vector>

#include "drv.h"
#include "neighbours.h"
#include "safer.h"
#include "t_out.h"

// Enters the location of variables with a positive frame offset, so it must be set for the current
// function before dbg_location is called.
int32_t dbg_frame_extra;
int32_t dbg_frame_size;


namespace {

// -1 means no line has been written since the last TOOL, FILE or ENDF record, so the next LINE is
// not dropped as a repeat.
int32_t last_line = -1;

// Edges hold names, not symbol pointers; cgedge_next looks the symbols up again when the edge is
// read.
struct Edge {
  std::string caller, callee;
  int32_t data;
};
std::vector<Edge> edges;
size_t edge_next;

FILE* out() { return tif_out(); }

// Register numbers 54 to 57 mark a variable that lives in the frame, where se_locoff and not a
// register gives its place.
bool in_frame(const SYMENT* s) { return s->se_locreg >= 54 && s->se_locreg <= 57; }

// Finds a file-scope function or object by name among the ordinary
// identifiers of its group (a walk of its whole bucket, once for each call
// edge, grew with the file's names).
SYMENT* find_ident(const std::string& name) {
  SYMENT* first = sy_group_head(name.c_str());
  // The name pointers are compared, not the characters, so the walk relies on a group sharing one
  // name string and ends at the first symbol that has another.
  for (SYMENT* s = first; s && s->se_name == first->se_name; s = s->se_next)
    if (s->se_kind == SK_IDENT && s->se_level == 0) return s;
  return nullptr;
}

}  // namespace

// Numbers 33 to 40 are register pairs and are given by their lower half, so 35 gives 4. Number 49
// gives 26, the same as register 27. Anything else has no debug number and gives -1.
int dbg_register_number(int reg) {
  if (reg >= 1 && reg <= 16) return reg - 1;
  if (reg >= 17 && reg <= 32) return reg - 1;
  if (reg >= 33 && reg <= 40) return 2 * (reg - 33);
  if (reg == 49) return 26;
  return -1;
}

std::string dbg_location(SYMENT* s, int kind, int lifetime) {
  // In a lifetime record, kinds 2 and 3 are described by register or frame place, unless register
  // 53 marks them as found by name. dbg_storage makes the same test, and the two must agree.
  if (lifetime && (kind == 2 || kind == 3) && s->se_locreg != 53) kind = 4;
  if (kind <= 3) return tif_asm_name(s);
  if (in_frame(s)) {
    int32_t o = static_cast<int32_t>(s->se_locoff);
    // Offset -8 gives 7 and offset 0 gives -1; offset 4 with 16 extra bytes gives -20. The 64-bit
    // type keeps the negation of the lowest 32-bit offset from overflowing.
    int64_t v = o <= 0 ? -int64_t{o} - 1 : -int64_t{o} - dbg_frame_extra;
    return std::to_string(v);
  }
  int r = dbg_register_number(static_cast<int>(s->se_locreg));
  return std::to_string(r >= 0 ? r : -1);
}

namespace {
int memory_code(const SYMENT* s) {
  if (s->se_kind == SK_LABEL) return 130;
  uint32_t m = tif_outer_memory(s) & MW_SPACE;
  if (m == MS_CODE) return 130;
  if (m == MS_NEAR) return 131;
  return 129;
}
}  // namespace

// Builds the storage code and a flag word. A kind 4 symbol in register 5 without a lifetime gives
// "0, 0xd" (0x4, 0x8 and 0x1); a frame variable in a lifetime record with se_locflag bit 0 clear
// gives "131, 0x45".
std::string dbg_storage(SYMENT* s, int kind, int lifetime) {
  uint32_t flags = 0;
  int code;
  if (lifetime) {
    flags = (s->se_locflag & 1) ? 0xC0 : 0x40;
    if ((kind == 2 || kind == 3) && s->se_locreg == 53) {
      code = memory_code(s);
    } else {
      kind = 4;
      code = in_frame(s) ? 131 : memory_code(s);
    }
  } else {
    code = memory_code(s);
  }
  if (kind != 3) flags |= 0x4;
  // Kind 5 is kind 4 with one more flag, so it is turned into 4 before the register test.
  if (kind == 5) {
    flags |= 0x800;
    kind = 4;
  }
  if (kind == 4) {
    // A numbered register replaces the memory code by 0. Frame variables and registers without a
    // debug number keep the code chosen above.
    if (!in_frame(s) && dbg_register_number(static_cast<int>(s->se_locreg)) >= 0) {
      flags |= 0x8;
      code = 0;
    }
    flags |= 0x1;
  }
  char buf[48];
  if (kind == 1) std::snprintf(buf, sizeof buf, "%d", code);
  else std::snprintf(buf, sizeof buf, "%d, 0x%x", code, flags);
  return buf;
}

void symbout_tool() {
  last_line = -1;
  FILE* f = out();
  if (!f) return;
  std::fprintf(f, "\t.symb\t%s, \"%s v%s\", %ld\n", "TOOL", DRV_PRODUCT, DRV_VERSION, 1L);
  // The rule set the source was checked against travels with the object.
  if (const char* mask = sc_rule_mask()) std::fprintf(f, "\t.saferc\t\"%s\"\n", mask);
}

void symbout_file(const char* name) {
  last_line = -1;
  FILE* f = out();
  if (!f) return;
  std::string t;
  for (const char* p = name; *p; ++p) {
    // Backslashes and quotes get a backslash in front, so that a path such as c:\src cannot break
    // the quoted string.
    if (*p == '\\' || *p == '\'' || *p == '"') t += '\\';
    t += *p;
  }
  std::fprintf(f, "\t.symb\t%s, \"%s\"\n", "FILE", t.c_str());
}

void symbout_endf() {
  last_line = -1;
  if (FILE* f = out()) std::fprintf(f, "\t.symb\t%s\n", "ENDF");
}

// Repeats of the same line are dropped. The line is remembered even when there is no output file.
void symbout_line(int32_t line) {
  if (line == last_line) return;
  last_line = line;
  if (FILE* f = out()) std::fprintf(f, "\t.symb\t%s, %ld\n", "LINE", static_cast<long>(line));
}

void symbout_bgnb() {
  if (FILE* f = out()) std::fprintf(f, "\t.symb\t%s, 0, 0\n", "BGNB");
}

void symbout_endb() {
  if (FILE* f = out()) std::fprintf(f, "\t.symb\t%s\n", "ENDB");
}

void symbout_fun(SYMENT* fn, int32_t type_number, int32_t frame_size) {
  FILE* f = out();
  if (!f) return;
  bool local = (fn->se_class & 7) == SC_STATIC;
  std::string loc = dbg_location(fn, 1, 0);
  std::fprintf(f, "\t.symb\t%s, \"%s\", %s, #%d, 0, %ld, 0\n", local ? "LFUN" : "GFUN", fn->se_name,
               loc.c_str(), static_cast<int>(type_number), static_cast<long>(frame_size));
}

void symbout_efun() {
  if (FILE* f = out()) std::fprintf(f, "\t.symb\t%s\n", "EFUN");
}

void symbout_soff(int32_t a, int32_t b) {
  FILE* f = out();
  if (!f) return;
  if (b == 0) std::fprintf(f, "\t.symb\t%s, %ld\n", "SOFF", static_cast<long>(a));
  else std::fprintf(f, "\t.symb\t%s, %ld, %ld\n", "SOFF", static_cast<long>(a), static_cast<long>(b));
}

void symbout_alab(SYMENT* sym, int32_t type_number) {
  FILE* f = out();
  if (!f) return;
  std::string name = tif_asm_name(sym);
  std::fprintf(f, "\t.symb\t%s, %s, #%ld\n", "ALAB", name.c_str(), static_cast<long>(type_number));
}

void symbout_iden(SYMENT* sym, int kind, int32_t type_number, int lifetime) {
  // A lifetime record carries no type number, so type_number is not used on this path.
  if (lifetime) {
    symbout_ltim(sym, kind);
    return;
  }
  FILE* f = out();
  if (!f) return;
  std::string loc = dbg_location(sym, kind, 0), st = dbg_storage(sym, kind, 0);
  std::fprintf(f, "\t.symb\t%s, \"%s\", %s, #%ld, %s\n", "IDEN", sym->se_name, loc.c_str(),
               static_cast<long>(type_number), st.c_str());
}

void symbout_ltim(SYMENT* sym, int kind) {
  FILE* f = out();
  if (!f) return;
  std::string loc = dbg_location(sym, kind, 1), st = dbg_storage(sym, kind, 1);
  std::fprintf(f, "\t.symb\t%s, \"%s\", %s, %s\n", "LTIM", sym->se_name, loc.c_str(), st.c_str());
}

void cgedge_note(SYMENT* caller, SYMENT* callee, int32_t data) {
  if (!caller || !callee) return;
  // Only a repeat of the latest edge is merged, keeping the larger data. Calls to B, C and B again
  // from one caller leave three edges.
  if (!edges.empty() && edges.back().caller == caller->se_name && edges.back().callee == callee->se_name) {
    if (data > edges.back().data) edges.back().data = data;
    return;
  }
  edges.push_back({caller->se_name, callee->se_name, data});
}

// Hands out the edges in the order noted. The call that returns 0 also empties the list, so the
// edges can be walked once. Either symbol may come back null when no file-scope identifier has
// that name.
int cgedge_next(SYMENT** caller, SYMENT** callee) {
  if (edge_next >= edges.size()) {
    edges.clear();
    edge_next = 0;
    return 0;
  }
  const Edge& e = edges[edge_next++];
  *caller = find_ident(e.caller);
  *callee = find_ident(e.callee);
  return 1;
}

void cgedge_reset() {
  edges.clear();
  edge_next = 0;
}
