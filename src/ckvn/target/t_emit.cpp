// Assembly text writer: instruction and label lines, CPU-defect lines, the
// module's .extern and .global lists and the .calls call-graph lines.
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "declsup.h"
#include "drv.h"
#include "er.h"
#include "t_instr.h"
#include "t_out.h"

#include "t_tables.inc"

namespace {

struct ExternEntry {
  SYMENT* sym;
  uint32_t mem;
};

using ListKey = std::pair<std::string, std::string>;  // prefix, name: byte-wise order
// Keys sort by prefix, then name, which fixes the order of the output. Since emplace keeps an
// existing entry, the first note of a name decides its symbol and memory space.
std::map<ListKey, ExternEntry> extern_list;
std::map<ListKey, SYMENT*> global_list;
bool small_data[4];
int32_t prev_mnemonic;
int32_t instr_count;

const char* const small_reg[4] = {"a0", "a1", "a8", "a9"};

// A null symbol counts as used, so the small-data base names, which have no symbol, are still
// written.
bool referenced(const SYMENT* s) { return !s || (s->se_flags & SF_USED); }

bool is_memory_kind(int32_t k) { return k >= OK_STACK && k <= OK_PREDEC; }

// Numbers 33 to 48 are register pairs. The low half of 33 is 1 and its high half 2; for 48 they
// are 31 and 32. Without a half flag, or outside that range, the number is returned unchanged.
int pair_half(int reg, uint32_t flags) {
  if (reg >= 33 && reg <= 48) {
    if (flags & OF_LOW) return 2 * reg - 65;
    if (flags & OF_HIGH) return 2 * reg - 64;
  }
  return reg;
}

const char* reg_text(int reg) { return reg >= 0 && reg < 62 ? gc_reg_asm[reg] : "?"; }

// Column after writing text that starts at col (tabs move to the next stop).
int advance(int col, const char* text) {
  // A tab at column 3 moves to 8, and one at column 8 moves to 16.
  for (const char* p = text; *p; ++p) col = *p == '\t' ? (col / 8 + 1) * 8 : col + 1;
  return col;
}

struct Writer {
  FILE* f;
  int col;
  void put(const std::string& s) {
    std::fputs(s.c_str(), f);
    col = advance(col, s.c_str());
  }
};

std::string fmt_long(const char* format, int64_t v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, static_cast<long long>(v));
  return buf;
}

// Small-data operand: base prefix, assembly name, "+1", base suffix.
std::string em_small_data_operand(const out_opnd& o) {
  std::string text;
  uint32_t cls = o.mem & MW_SPACE;
  // Maps the four small-data spaces to indexes 0 to 3 of small_reg, and anything else to -1. In
  // space MS_A0 a symbol written as x becomes "[a0]x-_lc_gb_a0-0x8000".
  int base = cls >= MS_A0 && cls <= MS_A9 ? static_cast<int>(cls - MS_A0) : -1;
  if (base >= 0) {
    text = std::string("[") + small_reg[base] + "]";
    // Noting the base here is what later makes em_global_directives request its _lc_gb_ name as an
    // extern.
    em_note_small_data(base);
  }
  text += o.sym ? tif_asm_name(o.sym) : "?";
  if ((o.flags & OF_PLUS1) && o.sym && (o.sym->se_type.td_decl & 3) == DL_FUNC) {
    FATTR* fa = tif_function_attributes(o.sym);
    if (fa && (fa->fa_tflags & 4)) text += "+1";
  }
  if (base >= 0) text += std::string("-_lc_gb_") + small_reg[base] + "-0x8000";
  return text;
}

void em_operand(Writer& w, out_instr& in, int i, const char* sep) {
  out_opnd& o = in.op[i];
  // OF_NOSEP means this operand continues the bracket before it. A constant 8 gives "[a2]8", while
  // a zero is left out and gives "[a2]"; after a circular operand the zero is kept.
  if (!(o.flags & OF_NOSEP)) {
    w.put(sep);
  } else if (o.kind == OK_CONST && o.value == 0 && (i == 0 || in.op[i - 1].kind != OK_CIRC)) {
    return;
  }
  if (o.flags & OF_IMM) w.put("#");
  bool regish = o.kind == OK_REG || o.kind == OK_INDIRECT || o.kind == OK_CIRC;
  // For the register kinds the same two flags pick a pair half instead. Otherwise the parenthesis
  // stays open until after the scale and offset, so both fall inside the relocation operator.
  bool part = !regish && (o.flags & (OF_LOW | OF_HIGH));
  if (part) w.put((o.flags & OF_LOW) ? "@los(" : "@his(");
  const char* offset_format = "%+lld";
  // Joins the next operand to this bracket by changing its flags before it is written, so operands
  // must be processed from left to right. An offset directly after a bracket then needs no plus
  // sign.
  auto continue_bracket = [&](bool drop_value) {
    if (i + 1 < 5) {
      in.op[i + 1].flags = (in.op[i + 1].flags | OF_NOSEP) & ~OF_IMM;
      if (drop_value) in.op[i + 1].value = 0;
    }
    offset_format = "%lld";
  };
  switch (o.kind) {
    case OK_REG: {
      w.put(reg_text(pair_half(o.value, o.flags)));
      int32_t code = static_cast<int32_t>((o.flags & OF_SUFFIX) >> OF_SUFFIX_SHIFT);
      if (code & 4) code -= 8;  // signed three-bit field
      if (code == 1) w.put("u");
      else if (code == 2) w.put("l");
      else if (code == 3) w.put("ul");
      else if (code != 0) er_report(ER_INTERNAL | MSG_BUG_FILE_LINE, "t_emit", 250);
      break;
    }
    case OK_CONST:
      // The cast to 32 bits keeps -1 at 0xffffffff instead of sixteen digits.
      if (o.flags & OF_HEX) w.put(fmt_long("0x%llx", static_cast<uint32_t>(o.value)));
      else w.put(fmt_long("%lld", o.value));
      break;
    case OK_NUMBER: w.put(fmt_long("%lld", o.value)); break;
    case OK_LABEL: w.put(fmt_long("_%llu", static_cast<uint32_t>(o.value))); break;
    case OK_STACK: w.put(o.value == 0 ? std::string("[sp]") : fmt_long("[sp]%lld", o.value)); break;
    case OK_INDIRECT:
      w.put(std::string("[") + reg_text(pair_half(o.value, o.flags)) + "]");
      continue_bracket(false);
      break;
    case OK_CIRC:
      w.put(std::string("[") + reg_text(pair_half(o.value, o.flags)) + "+c]");
      continue_bracket(false);
      break;
    case OK_POSTINC: case OK_POSTDEC: case OK_PREINC: case OK_PREDEC: {
      static const char* const forms[] = {"[%s+]", "[%s-]", "[+%s]", "[-%s]"};
      char buf[32];
      // The table is indexed by kind, so its order must match OK_POSTINC, OK_POSTDEC, OK_PREINC,
      // OK_PREDEC.
      std::snprintf(buf, sizeof buf, forms[o.kind - OK_POSTINC], reg_text(o.value));
      w.put(buf);
      // A short form steps by its access size; a long form's step is
      // written, since the assembler takes a missing one as 4 whatever
      // the access.
      const char* mn = gc_mnemonic_name(in.mnemonic);
      // For ld16.w a following constant step of 4 is zeroed and then dropped by the OF_NOSEP test,
      // giving "[a4+]"; ld.w keeps it and gives "[a4+]4".
      continue_bracket(std::strstr(mn, "16") != nullptr);
      break;
    }
    case OK_HELPER: w.put(rt_helper_name(o.value)); break;
    case OK_SYMBOL: w.put(em_small_data_operand(o)); break;
    default: w.put(fmt_long("<%lld?>", o.kind)); break;
  }
  if (o.flags & OF_SCALED) {
    w.put("*8");
    offset_format = "%+lld";
  }
  if (o.offset != 0) w.put(fmt_long(offset_format, o.offset));
  if (part) w.put(")");
  // The field is signed: a set 0x40 bit makes it negative and nothing is written, while 0 is a
  // real position and prints ":0".
  int32_t bit = static_cast<int32_t>(o.flags & OF_BITPOS);
  if (bit & 0x40) bit -= 0x80;
  if (bit >= 0) w.put(fmt_long(":%lld", bit));
}

// The defect line to insert before an entry, or null.
const char* em_defect_nops(const out_instr& in) {
  int32_t m = in.mnemonic;
  bool label = m == MN_LABEL || m == MN_SYMBOL;
  bool cor1 = tpragma_defect_flag(0) != 0, cor4 = tpragma_defect_flag(1) != 0;
  bool cpu11 = tpragma_defect_flag(8) != 0;
  // Counted before any rule applies, so the return test at the end includes the return itself: it
  // gets a nop when it is the first or second instruction since em_defect_reset. Labels and
  // inserted lines are not counted.
  if (cpu11 && !label) ++instr_count;
  if (label) return nullptr;
  const char* name = gc_mnemonic_name(m);
  const char* prev = gc_mnemonic_name(prev_mnemonic);
  bool after_label = prev_mnemonic == MN_LABEL || prev_mnemonic == MN_SYMBOL;
  auto in_list = [name](std::initializer_list<const char*> l) {
    for (const char* s : l)
      if (std::strcmp(s, name) == 0) return true;
    return false;
  };
  if (std::strcmp(name, "ji") == 0) {
    if (cpu11 && (!std::strcmp(prev, "ld.a") || !std::strcmp(prev, "ld.da") || !std::strcmp(prev, "ld16.a")))
      return "nop";
    if (cor1 && after_label) return "nop";
    return nullptr;
  }
  if (in_list({"ji16", "jli", "sub.a", "sub16.a", "add.a", "add16.a", "addih.a", "addsc.a", "addsc.at",
               "addsc16.a", "cachea.i", "cachea.w", "cachea.wi", "calli"}))
    return cor4 && after_label ? "nop" : nullptr;
  // The loads here carry their address in operand 1 and the stores below in operand 0, hence the
  // two lists with different index checks.
  if (in_list({"ld.a", "ld.b", "ld.bu", "ld.d", "ld.da", "ld.h", "ld.hu", "ld.q", "ld.w", "ld16.a", "ld16.bu",
               "ld16.h", "ld16.w", "lea", "swap.w"}))
    return cor4 && after_label && is_memory_kind(in.op[1].kind) ? "nop" : nullptr;
  if (in_list({"ldlcx", "ldmst", "lducx", "st.a", "st.b", "st.d", "st.da", "st.h", "st.q", "st.w", "st16.a",
               "st16.b", "st16.h", "st16.w", "stlcx", "stucx"}))
    return cor4 && after_label && is_memory_kind(in.op[0].kind) ? "nop" : nullptr;
  if (in_list({"loop", "loop16"})) {
    // When both rules match, the isync replaces the nop; it does not depend on a preceding label.
    const char* line = cor4 && after_label ? "nop" : nullptr;
    if (cor1) line = "isync";
    return line;
  }
  if (std::strcmp(name, "loopu") == 0) return cor1 ? "isync" : nullptr;
  if (in_list({"ret", "ret16"})) return cpu11 && instr_count <= 2 ? "nop" : nullptr;
  return nullptr;
}

}  // namespace

void oi_clear(out_instr* in, int32_t mnemonic) {
  std::memset(in, 0, sizeof *in);
  in->mnemonic = mnemonic;
  // Zeroed flags would mean bit position 0 and print ":0" after each operand, so the field is
  // filled with ones, which em_operand reads as none. Entries should be prepared here rather than
  // by a plain memset.
  for (out_opnd& o : in->op) o.flags = OF_BITPOS;
}

void em_instr_line(const out_instr* src, const char* comment) {
  FILE* f = tif_out();
  if (!f) return;
  // Works on a copy because em_operand alters the operand that follows a bracket; the caller's
  // entry stays as it was.
  out_instr in = *src;
  const char* mn = gc_mnemonic_name(in.mnemonic);
  Writer w{f, 0};
  w.put(std::string("\t") + mn);
  // A mnemonic of eight or more characters already reaches the operand column, column 16 after the
  // leading tab, so a space is enough.
  const char* sep = std::strlen(mn) >= 8 ? " " : "\t";
  for (int i = 0; i < 5 && in.op[i].kind != OK_NONE; ++i) {
    em_operand(w, in, i, sep);
    sep = ",";
  }
  // From column 20, tabs lead to 40 and the comment's own tab to 48, which lines up the comments
  // of shorter lines.
  if (comment && *comment) {
    while (w.col < 40) w.put("\t");
    w.put(std::string("\t; ") + comment);
  }
  std::fputc('\n', f);
}

void em_defect_reset() {
  prev_mnemonic = 0;
  instr_count = 0;
}

void em_entry(const out_instr* in, const char* comment) {
  FILE* f = tif_out();
  if (!f) return;
  if (std::ferror(f)) er_report(ER_FATAL | MSG_FILE_WRITE_ERROR);
  // The defect rules look at the previous entry, so this must run before prev_mnemonic is
  // overwritten.
  if (const char* line = em_defect_nops(*in)) std::fprintf(f, "\t%s\n", line);
  prev_mnemonic = in->mnemonic;
  if (in->mnemonic == MN_SYMBOL)
    em_label(in->op[0].sym ? tif_asm_name(in->op[0].sym) : "?", 0);
  else if (in->mnemonic == MN_LABEL)
    em_local_label(static_cast<uint32_t>(in->op[0].value));
  else
    em_instr_line(in, comment);
}

void em_label(const char* name, int may_share_line) {
  FILE* f = tif_out();
  if (!f) return;
  std::fprintf(f, "%s:", name);
  // Six characters and the colon end at column 7, so the leading tab of the next instruction still
  // reaches column 8 on the same line.
  if (!(may_share_line && std::strlen(name) <= 6)) std::fputc('\n', f);
}

void em_local_label(uint32_t n) {
  if (FILE* f = tif_out()) std::fprintf(f, "_%u:\n", n);
}

const char* em_reg_name(int n) { return n >= 0 && n < 62 ? gc_reg_names[n] : "?"; }

int em_reg_by_name(const char* text) {
  for (int n = 0; n <= 48; ++n)
    if (std::strcmp(gc_reg_names[n], text) == 0) return n;
  // An unknown name gives 0, the same value as a match on entry 0, and names beyond 48 are not
  // searched.
  return 0;
}

void em_note_extern(SYMENT* sym, const char* prefix, const char* name, uint32_t mem) {
  extern_list.emplace(ListKey{prefix, name}, ExternEntry{sym, mem});
}

void em_note_global(SYMENT* sym) {
  const char* name = nullptr;
  uint32_t number = 0;
  const char* prefix = tif_asm_name_parts(sym, &name, &number);
  // A symbol without a textual name is listed under its number.
  std::string n = name ? std::string(name) : std::to_string(number);
  global_list.emplace(ListKey{prefix, n}, sym);
}

void em_note_small_data(int base) {
  if (base >= 0 && base < 4) small_data[base] = true;
}

// Has to run before em_extern_directives, because the small-data bases used by the module are only
// added to the extern list here.
void em_global_directives() {
  for (int i = 0; i < 4; ++i) {
    if (!small_data[i]) continue;
    em_note_extern(nullptr, "", (std::string("_lc_gb_") + small_reg[i]).c_str(), 0);
    small_data[i] = false;
  }
  FILE* f = tif_out();
  for (auto& [key, sym] : global_list)
    if (f && referenced(sym)) std::fprintf(f, "\t.global\t%s%s\n", key.first.c_str(), key.second.c_str());
  global_list.clear();
}

void em_extern_directives() {
  FILE* f = tif_out();
  for (auto& [key, e] : extern_list) {
    // Use is tested at writing time, so a symbol may be noted before its first reference. Unused
    // entries are dropped, and the list is cleared even when there is no output file.
    if (!f || !referenced(e.sym)) continue;
    const char* attr = "";
    if (e.mem == MS_CODE) attr = "(CODE) ";
    else if (e.mem == MS_NEAR) attr = "(DATA,ABS18) ";
    else if (e.mem >= MS_A0 && e.mem <= MS_FAR) attr = "(DATA) ";
    std::fprintf(f, "\t.extern\t%s%s%s\n", attr, key.first.c_str(), key.second.c_str());
  }
  extern_list.clear();
  rt_helper_externs();
}

void em_calls_directives() {
  // Ordered by the C names of caller and callee; the texts are qualified.
  std::map<ListKey, ListKey> edges;
  SYMENT *caller, *callee;
  // The edges are drained before the output and debug tests, so they are consumed even when no
  // line is written.
  while (cgedge_next(&caller, &callee)) {
    if (!caller || !callee) continue;
    if ((callee->se_type.td_decl & 3) != DL_FUNC) continue;
    FATTR* fa = tif_function_attributes(callee);
    if (fa && (fa->fa_tflags & 8)) continue;
    auto qualified = [](SYMENT* s) {
      std::string t;
      // A static function f of module m is written as "m.f", though the sort key stays the bare
      // name. Repeated calls between the same two names collapse into one line.
      if ((s->se_class & 7) == SC_STATIC) t = tif_module_name + ".";
      return t + s->se_name;
    };
    edges.emplace(ListKey{caller->se_name, callee->se_name}, ListKey{qualified(caller), qualified(callee)});
  }
  FILE* f = tif_out();
  if (!f || drv_g_word == 0) return;
  for (auto& [key, l] : edges)
    std::fprintf(f, "\t.calls\t\"%s\", \"%s\"\n", l.first.c_str(), l.second.c_str());
}

void em_module_reset() {
  extern_list.clear();
  global_list.clear();
  for (bool& b : small_data) b = false;
  em_defect_reset();
}
