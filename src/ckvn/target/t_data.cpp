// Data output: initialised objects item by item, uninitialised reservations,
// constant-pool entries, per-section byte counts and alignment, and the
// fixed-point images of floating constants.
#include <cstring>
#include <string>
#include <vector>

#include "decl.h"
#include "declsup.h"
#include "drv.h"
#include "er.h"
#include "t_out.h"
#include "t_types.h"
#include "tree.h"

namespace {

// One record per section set. count is the offset reached in each section kind, which drives
// padding and the 4096-byte split; align is the value of the last .align written there. Closing a
// section sets both back to 0.
struct Counters {
  int32_t count[TS_KINDS] = {};
  int32_t align[TS_KINDS] = {};
};

// Indexed by section set and grown on demand, so a reference taken from counters_at holds only
// until a call with a larger set resizes the vector.
std::vector<Counters> counters;
std::string line;   // pending directive line
int line_type;      // 1 .byte, 2 .half, 4 .word, -1 .ascii, 0 empty
// Subtracted from the line length so that the limit applies to the operands and not to the
// directive in front of them.
size_t line_head;   // length of the directive text
int cur_kind = 0, cur_set = 0;
// tif_init_item starts a new line when the operator changes; tif_init_zeros sets this back to -1.
int prev_item_op = -1;  // operator of the previous item written (any object)

// With fixed-width operands this gives 12 bytes, 8 halves or 5 words a line. A sixth word is
// refused because 54 characters are already there and 54 + 10 exceeds 59.
constexpr size_t LINE_OPERANDS_MAX = 59;

Counters& counters_at(int set) {
  if (set < 0) set = 0;
  if (static_cast<size_t>(set) >= counters.size()) {
    // The size doubles until the set fits: from 1 record, set 5 gives 8. New records start at
    // zero, and a negative set shares record 0.
    size_t n = counters.empty() ? 1 : counters.size();
    while (n <= static_cast<size_t>(set)) n *= 2;
    counters.resize(n);
  }
  return counters[static_cast<size_t>(set)];
}

int32_t& count_here() { return counters_at(cur_set).count[cur_kind]; }

// Section offsets wrap as the target's addresses do.
void add_count(int32_t& c, uint32_t n) { c = static_cast<int32_t>(static_cast<uint32_t>(c) + n); }

// The .ascii text opens a quote that data_flush closes, so such a line must be ended through
// data_flush.
const char* directive(int type) {
  switch (type) {
    case 1: return "\t.byte\t";
    case 2: return "\t.half\t";
    case 4: return "\t.word\t";
    default: return "\t.ascii\t\"";
  }
}

std::string hex(const char* format, uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

uint32_t mem_space(const SYMENT* s) { return s->se_type.td_mem & MW_SPACE; }
bool is_const(const SYMENT* s) { return (s->se_type.td_type & TW_CONST) != 0; }
bool is_absolute(const SYMENT* s) { return (s->se_flags & SF_ABSOLUTE) != 0; }
bool block_static(const SYMENT* s) { return (s->se_class & 7) == SC_STATIC && s->se_level > 1; }

// A negative result, meaning no usable size, counts as 0 so that it can't turn into a huge
// unsigned .space or a wrong upper half in a _circ pointer.
int32_t symbol_size(SYMENT* s) {
  int32_t n = dc_sizeof_quiet(s);
  return n < 0 ? 0 : n;
}

// Type words of a symbol with its array levels removed.
TDESC element_type(const SYMENT* s) {
  // Works on a copy. Each declarator level takes two bits with the outermost lowest, so an array
  // of arrays of pointers ends with the pointer level at the bottom.
  TDESC t = s->se_type;
  while ((t.td_decl & 3) == DL_ARRAY) t.td_decl >>= 2;
  return t;
}

// Size in bytes of what a _circ pointer points to.
int32_t circ_base_size(const SYMENT* s) {
  TDESC t = element_type(s);
  uint32_t b = t.td_type & TW_BASIC;
  // Nothing left above the pointer level means that it points straight at the basic type. For a
  // struct or union the size then comes from the tag, which holds it in bits.
  if ((t.td_decl >> 2) == 0 && (b == BT_STRUCT || b == BT_UNION) && s->se_tag) return s->se_tag->se_value / 8;
  int32_t n = ac_type_size(t.td_type, t.td_mem, t.td_cw);
  return n < 0 ? 0 : n;
}

// 32-bit words of a hexadecimal image, low-order word first.
void image_words(const char* hex_text) { data_hex_words(hex_text); }

// Value of an initialiser item taken apart.
struct Item {
  int form = 0;         // 0 bad, 1 integer, 2 float, 3 address, 4 difference
  int32_t value = 0;    // integer value or address offset
  SYMENT* sym = nullptr;
  SYMENT* minus = nullptr;
  SYMENT* fcon = nullptr;
};

// Conversions are dropped without being applied; narrowing happens when the value is written,
// where data_byte and data_half mask it.
TNODE* strip_casts(TNODE* t) {
  while (t && t->t_op == tCONV && t->t_left) t = t->t_left;
  return t;
}

// Accepts both an explicit address node and a bare name, string or identifier, which stands for
// its own address here. Null means that the tree is not a plain symbol address.
SYMENT* address_of(TNODE* t) {
  t = strip_casts(t);
  if (!t) return nullptr;
  if (t->t_op == tADDR) {
    TNODE* l = strip_casts(t->t_left);
    if (l && (l->t_op == tNAME || l->t_op == tVARDEST || l->t_op == tSTRING || l->t_op == tIDENT))
      return l->t_value.sym;
    return nullptr;
  }
  if (t->t_op == tNAME || t->t_op == tSTRING || t->t_op == tIDENT) return t->t_value.sym;
  return nullptr;
}

// Tells whether the symbol's address can stand in a data directive. Pool strings and floats
// qualify whatever their class; an automatic variable has no fixed address and fails.
bool static_or_extern(const SYMENT* s) {
  if (!s) return false;
  if (s->se_kind == SK_STRING || s->se_kind == SK_FLOAT) return true;
  uint8_t c = s->se_class & 7;
  return c == SC_STATIC || c == SC_EXTERN || c == SC_NONE;
}

// Sorts an initialiser tree into one of the Item forms. &a + 8 and 8 + &a both give form 3 with
// value 8, &a - 8 gives form 3 with value -8, and &a - &b gives form 4. Whatever matches no case
// keeps form 0, which tif_init_item reports as an error.
Item take_apart(TNODE* v) {
  Item it;
  TNODE* t = strip_casts(v);
  if (!t) return it;
  if (t->t_op == tICON) {
    it.form = 1;
    it.value = t->t_value.ival;
    return it;
  }
  if (t->t_op == tFCON) {
    it.form = 2;
    it.fcon = t->t_value.sym;
    return it;
  }
  if (SYMENT* s = address_of(t)) {
    it.form = 3;
    it.sym = s;
    return it;
  }
  if ((t->t_op == tPLUS || t->t_op == tMINUS) && t->t_left && t->t_right) {
    TNODE* r = strip_casts(t->t_right);
    SYMENT* s = address_of(t->t_left);
    if (s && r && r->t_op == tICON) {
      it.form = 3;
      it.sym = s;
      uint32_t c = static_cast<uint32_t>(r->t_value.ival);
      // Negated as unsigned, so that the most negative offset wraps instead of overflowing a
      // signed integer.
      it.value = static_cast<int32_t>(t->t_op == tPLUS ? c : 0u - c);
      return it;
    }
    // The constant may stand on the left for a sum only; a constant minus an address has no form.
    if (t->t_op == tPLUS && r && !s) {
      TNODE* l = strip_casts(t->t_left);
      SYMENT* s2 = address_of(t->t_right);
      if (s2 && l && l->t_op == tICON) {
        it.form = 3;
        it.sym = s2;
        it.value = l->t_value.ival;
        return it;
      }
    }
    if (t->t_op == tMINUS && s) {
      if (SYMENT* m = address_of(t->t_right)) {
        it.form = 4;
        it.sym = s;
        it.minus = m;
        return it;
      }
    }
  }
  return it;
}

// Gives 16, 8 or 4 digits for formats 0, 1 and 2 by cutting low-order bytes without rounding:
// 0x4000000000000000 becomes "40000000" or "4000". The mixed letter case doesn't matter, since
// hex_digit reads both.
std::string fixed_digits(uint64_t bits, int format) {
  char buf[24];
  unsigned b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned>((bits >> (56 - 8 * i)) & 0xff);
  if (format == 0)
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X%02X%02X%02x%02x", b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
  else if (format == 1)
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b[0], b[1], b[2], b[3]);
  else
    std::snprintf(buf, sizeof buf, "%02X%02X", b[0], b[1]);
  return buf;
}

int hex_digit(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// Words of a fixed-point image text (4, 8 or 16 digits).
uint32_t hex_value(const std::string& t, size_t from, size_t n) {
  uint32_t v = 0;
  for (size_t i = from; i < from + n && i < t.size(); ++i) v = v * 16 + static_cast<uint32_t>(hex_digit(t[i]));
  return v;
}

}  // namespace

void data_reset_module() {
  counters.clear();
  line.clear();
  line_type = 0;
  cur_kind = 0;
  cur_set = 0;
}

// Items are held back in line, so this must run before anything else is written straight to the
// output, or labels and directives would come ahead of data that precedes them. The pending line
// is dropped even when no output file is open.
void data_flush() {
  if (!line_type) return;
  if (FILE* f = tif_out()) {
    std::fputs(line.c_str(), f);
    if (line_type == -1) std::fputc('"', f);
    std::fputc('\n', f);
  }
  line.clear();
  line_type = 0;
}

// Every buffered item passes through here. A change of type or a full line flushes first;
// otherwise the text joins the pending line, with a comma except in .ascii.
void data_item(int type, const char* text) {
  size_t len = std::strlen(text);
  if (line_type && (line_type != type || (line.size() - line_head) + len > LINE_OPERANDS_MAX)) data_flush();
  if (!line_type) {
    line = directive(type);
    line_head = line.size();
    line_type = type;
  } else if (type != -1) {
    line += ',';
  }
  line += text;
  // Counted when queued and not when flushed, so cur_kind and cur_set must already name the item's
  // section. An .ascii item counts as one byte and so must hold exactly one character.
  add_count(count_here(), static_cast<uint32_t>(type == -1 ? 1 : type));
}

void data_byte(uint32_t v) { data_item(1, hex("0x%02x", v & 0xff).c_str()); }
void data_half(uint32_t v) { data_item(2, hex("0x%04x", v & 0xffff).c_str()); }
void data_word(uint32_t v) { data_item(4, hex("0x%08x", v).c_str()); }

// c must be neither 0, which would add a count but no text, nor a double quote, which would end
// the .ascii string; data_string sends both through data_byte.
void data_char(int c) {
  char t[2] = {static_cast<char>(c), 0};
  data_item(-1, t);
}

void data_hex_words(const char* text) {
  size_t n = std::strlen(text);
  // Walks back from the end, eight digits at a time: "3FF0000000000000" writes 0x00000000 and then
  // 0x3ff00000. A leading rest shorter than eight digits is not written.
  for (size_t end = n; end >= 8; end -= 8) data_word(hex_value(text, end - 8, 8));
}

void data_address(const char* name, int32_t offset) {
  std::string t = name;
  // A negative offset brings its own sign from to_string, so only a positive one needs the plus.
  if (offset > 0) t += "+" + std::to_string(offset);
  else if (offset < 0) t += std::to_string(offset);
  data_item(4, t.c_str());
}

void data_difference(const char* a, const char* b) { data_item(4, (std::string(a) + "-" + b).c_str()); }

void data_string(const char* text) {
  for (const char* p = text;; ++p) {
    if (*p == 0) {
      data_byte(0);
      return;
    }
    // A backslash with three octal digits stands for one byte: \101 gives 1*64 + 0*8 + 1 = 65. The
    // tests run left to right and stop at the terminating 0, so a short tail is not read past its
    // end. The step of 3 and the loop's own step skip all four characters.
    if (p[0] == '\\' && p[1] >= '0' && p[1] <= '7' && p[2] >= '0' && p[2] <= '7' && p[3] >= '0' && p[3] <= '7') {
      data_byte(static_cast<uint32_t>((p[1] - '0') * 64 + (p[2] - '0') * 8 + (p[3] - '0')));
      p += 3;
    } else if (*p == '"') {
      data_byte('"');
    } else {
      data_char(static_cast<unsigned char>(*p));
    }
  }
}

// Pads the current section to a multiple of n and keeps the count in step with what the assembler
// will do. Zero or a negative n asks for nothing.
void data_align(int32_t n) {
  if (n <= 0) return;
  Counters& k = counters_at(cur_set);
  uint32_t c = static_cast<uint32_t>(k.count[cur_kind]);
  // An offset that is already a multiple needs no directive, unless n is above 4 and larger than
  // the last alignment written. At offset 0 an alignment of 8 is thus still written, because the
  // section itself has to be placed on 8.
  if (c % static_cast<uint32_t>(n) == 0 && !(n > 4 && k.align[cur_kind] < n)) return;
  data_flush();
  // data_close_section sets the current kind and set without switching, so the switch here puts
  // the directive into the right section.
  tsect_switch(cur_kind, cur_set, 0);
  if (FILE* f = tif_out()) std::fprintf(f, "\t.align\t%lu\n", static_cast<unsigned long>(n));
  uint32_t un = static_cast<uint32_t>(n);
  // Rounds up: offset 5 with n = 4 becomes 8 / 4 * 4 = 8.
  k.count[cur_kind] = static_cast<int32_t>((c + un - 1) / un * un);
  k.align[cur_kind] = n;
}

void data_label(SYMENT* sym, int32_t align) {
  // data_align flushes only when it writes a directive, so the pending line must be ended here or
  // the label would land before it.
  data_flush();
  data_align(align);
  em_label(tif_asm_name(sym), 1);
}

// Makes kind and set the current position, on which the later item, alignment and zero-fill calls
// depend.
void data_begin_object(int kind, int set, uint32_t address) {
  cur_kind = kind;
  cur_set = set;
  data_flush();
  // The size is checked only when an object begins, so an object is not split and a part may grow
  // past 4096 bytes. The other kinds stay in one part.
  if ((kind == TS_DATA || kind == TS_ROM || kind == TS_BSS || kind == TS_NOCLEAR) &&
      counters_at(set).count[kind] > 4096) {
    data_close_section(kind, set);
    tsect_next_part(kind, set);
    cur_kind = kind;
    cur_set = set;
  }
  bool absolute = kind == TS_ABSDATA || kind == TS_ABSROM || kind == TS_ABSBSS || kind == TS_ABSNOCLEAR;
  tsect_switch(kind, set, absolute ? address : 0);
  if (absolute) {
    // The count starts at the real address, so alignment is worked out against that address and
    // not against an offset from 0.
    counters_at(set).count[kind] = static_cast<int32_t>(address);
    counters_at(set).align[kind] = 0;
  }
}

// Pads to a whole word before the counters are cleared; the order matters, because the padding
// depends on the old count. It also leaves kind and set as the current position.
void data_close_section(int kind, int set) {
  cur_kind = kind;
  cur_set = set;
  data_flush();
  data_align(4);
  counters_at(set).count[kind] = 0;
  counters_at(set).align[kind] = 0;
}

void data_close_module() {
  static const int kinds[] = {TS_DATA, TS_FARDATA, TS_ROM, TS_FARROM, TS_BSS, TS_FARBSS, TS_NOCLEAR, TS_FARNOCLEAR};
  data_flush();
  for (size_t s = 0; s < counters.size(); ++s)
    for (int k : kinds)
      if (counters[s].count[k] != 0) data_close_section(k, static_cast<int>(s));
  data_flush();
  counters.clear();
}

// An absolute address takes precedence over the memory space. For MS_A0 to MS_A9 the kind is found
// by offset from TS_A0DATA, so both enumerations must keep the same order. Constants in those
// spaces share the kinds of ordinary data.
int tif_data_kind(SYMENT* sym) {
  uint32_t m = mem_space(sym);
  bool small = m >= MS_A0 && m <= MS_A9;
  int smallkind = TS_A0DATA + static_cast<int>(m) - static_cast<int>(MS_A0);
  if (is_const(sym)) {
    if (is_absolute(sym)) return TS_ABSROM;
    if (small) return smallkind;
    return m == MS_FAR ? TS_FARROM : TS_ROM;
  }
  if (is_absolute(sym)) return TS_ABSDATA;
  if (small) return smallkind;
  return m == MS_FAR ? TS_FARDATA : TS_DATA;
}

void data_space(SYMENT* sym, int kind) {
  int set = static_cast<int>(sym->se_section);
  cur_kind = kind;
  cur_set = set;
  data_flush();
  // The same split as in data_begin_object, made before the reservation, so a large object still
  // stays in one part.
  if ((kind == TS_BSS || kind == TS_NOCLEAR) && counters_at(set).count[kind] > 4096) {
    data_close_section(kind, set);
    tsect_next_part(kind, set);
    cur_kind = kind;
    cur_set = set;
  }
  bool absolute = kind == TS_ABSBSS || kind == TS_ABSNOCLEAR;
  uint32_t address = absolute ? static_cast<uint32_t>(sym->se_value) : 0;
  tsect_switch(kind, set, address);
  if (absolute) {
    counters_at(set).count[kind] = static_cast<int32_t>(address);
    counters_at(set).align[kind] = 0;
  }
  // Must follow the absolute case above, since the padding is computed from the count set there.
  data_align(sym->se_align);
  em_label(tif_asm_name(sym), 1);
  int32_t size = symbol_size(sym);
  if (FILE* f = tif_out()) {
    std::fprintf(f, "\t.space\t%lu", static_cast<unsigned long>(static_cast<uint32_t>(size)));
    if (block_static(sym)) std::fprintf(f, "\t\t%c %s", ';', sym->se_name);
    std::fputc('\n', f);
  }
  add_count(counters_at(set).count[kind], static_cast<uint32_t>(size));
}

void tif_define_uninitialised(SYMENT* sym) {
  // A function has no storage to reserve; at most its name is noted as global.
  if ((sym->se_type.td_decl & 3) == DL_FUNC) {
    if ((sym->se_class & 7) != SC_STATIC) em_note_global(sym);
    return;
  }
  if ((sym->se_class & 7) != SC_STATIC && !tif_is_pool_entry(sym)) em_note_global(sym);
  uint32_t m = mem_space(sym);
  bool nc = sym->se_noclear != 0;
  int kind;
  // Tested in order of precedence: an absolute address first, then MS_A0 to MS_A9, then far, then
  // the default space. The offset from MS_A0 again relies on matching enumeration orders.
  if (is_absolute(sym)) kind = nc ? TS_ABSNOCLEAR : TS_ABSBSS;
  else if (m >= MS_A0 && m <= MS_A9) kind = (nc ? TS_A0NOCLEAR : TS_A0BSS) + static_cast<int>(m - MS_A0);
  else if (m == MS_FAR) kind = nc ? TS_FARNOCLEAR : TS_FARBSS;
  else kind = nc ? TS_NOCLEAR : TS_BSS;
  data_space(sym, kind);
  sym->se_flags |= SF_EMITTED;
}

void tif_write_string_entry(SYMENT* sym) {
  // Runs first because the label below is aligned by se_align.
  tgt_symbol_alignment(sym);
  data_begin_object(tif_data_kind(sym), static_cast<int>(sym->se_section), 0);
  data_label(sym, sym->se_align);
  if (tw_basic(sym->se_type.td_type) == BT_INT) {
    // A wide string: one int a character, then the terminating 0.
    for (const char* p = sym->se_name; *p;) {
      int32_t v;
      // One character of the source text may take several input characters, so the call returns
      // the position after it.
      p = ac_string_char(p, &v);
      data_word(static_cast<uint32_t>(v));
    }
    data_word(0);
  } else {
    data_string(sym->se_name);
  }
  data_flush();
  sym->se_flags |= SF_EMITTED;
}

void tif_write_float_entry(SYMENT* sym) {
  tgt_symbol_alignment(sym);
  data_begin_object(tif_data_kind(sym), static_cast<int>(sym->se_section), 0);
  data_label(sym, sym->se_align);
  // The symbol's name is the hexadecimal image of the constant: 8 digits give one word, 16 give
  // two.
  image_words(sym->se_name);
  data_flush();
  sym->se_flags |= SF_EMITTED;
}

namespace {
// The fixed-point images of a floating constant: _accum as two words, high
// word last; _fract as a word; _sfract as a half word.
void data_accum(const char* image) {
  std::string img = fcon_to_fixed(image, 0);
  // Digits 8 to 15 are the low word. 1.0 scales to 2^46, which is 0x0000400000000000, and is
  // written as 0x00000000, 0x00004000.
  data_word(hex_value(img, 8, 8));
  data_word(hex_value(img, 0, 8));
}

void data_fract(const char* image) { data_word(hex_value(fcon_to_fixed(image, 1), 0, 8)); }

void data_sfract(const char* image) { data_half(hex_value(fcon_to_fixed(image, 2), 0, 4)); }
}  // namespace

void tif_write_accum_entry(SYMENT* sym) {
  uint32_t n = tif_accum_label(sym);
  // The fixed-point image has its own label, _n, and a number of 0 means that none was assigned,
  // so nothing is written.
  if (!n) return;
  tgt_symbol_alignment(sym);
  data_begin_object(tif_data_kind(sym), static_cast<int>(sym->se_section), 0);
  data_flush();
  data_align(sym->se_align);
  em_label(("_" + std::to_string(n)).c_str(), 1);
  data_accum(sym->se_name);
  data_flush();
}

// The image is decoded exactly and scaled by the format's fraction bits
// (63 for _fract and _sfract before the low digits are cut, 46 for _accum);
// a magnitude that does not fit saturates with warning 502, except the most
// negative value of the format itself (-1.0, or -131072.0 for _accum).
// _accum has its binary point 46 bits up, 17 integer bits above it: the
// conversions (sha by 14 of the high register, a _fract value moved 15 bits
// up) and the run-time helpers read it so, and a constant is written the
// same way, the exponent less 17 from the 63 fraction bits of _fract.
std::string fcon_to_fixed(const char* image, int format) {
  size_t n = std::strlen(image);
  uint64_t bits = 0;
  for (size_t i = 0; i < n && i < 16; ++i) bits = bits * 16 + static_cast<uint64_t>(hex_digit(image[i]));
  // Up to 8 digits are read as a single-precision image, more as a double.
  bool single = n <= 8;
  int exp_bits = single ? 8 : 11, frac_bits = single ? 23 : 52;
  bool neg = (bits >> (exp_bits + frac_bits)) & 1;
  int64_t e = static_cast<int64_t>((bits >> frac_bits) & ((uint64_t{1} << exp_bits) - 1));
  uint64_t m = bits & ((uint64_t{1} << frac_bits) - 1);
  int64_t bias = single ? 127 : 1023;
  // A zero exponent field marks a denormal: it has the scale of exponent 1 and no implicit leading
  // bit.
  if (e == 0) e = 1;
  else m |= uint64_t{1} << frac_bits;
  uint64_t result = 0;
  if (m != 0) {
    // value = m * 2^(e - bias - frac_bits); scaled = value * 2^point
    int64_t shift = e - bias - frac_bits + (format == 0 ? 46 : 63);
    // 128 bits hold a 53-bit mantissa shifted by up to 63, so the range check below sees the true
    // magnitude. For _fract, 0.5 is 3F000000: m = 2^23, shift = 126 - 127 - 23 + 63 = 39, giving
    // 2^62.
    const unsigned __int128 limit = static_cast<unsigned __int128>(1) << 63;
    unsigned __int128 mag;
    // m is not 0 here, so such a shift is certain to exceed the limit. Infinities and NaNs also
    // arrive here through their largest exponent and saturate by sign.
    if (shift >= 64) mag = limit + 1;
    else if (shift >= 0) mag = static_cast<unsigned __int128>(m) << shift;
    else if (shift > -64) mag = m >> -shift;
    else mag = 0;
    if (mag > limit || (mag == limit && !neg)) {
      er_report(ER_WARNING | MSG_FRACT_CONSTANT_SATURATION_OCCURRED);
      result = neg ? uint64_t{1} << 63 : ~uint64_t{0} >> 1;
    } else {
      uint64_t v = static_cast<uint64_t>(mag);
      // Two's complement by unsigned subtraction; a magnitude of 2^63 maps to itself, which is the
      // image of -1.0 in _fract.
      result = neg ? 0 - v : v;
    }
  }
  return fixed_digits(result, format);
}

// ---------------------------------------------------------------- initialisers

uint32_t tif_accum_label(SYMENT* pool_entry) { return pool_entry->se_tlabel; }

// Fills the current section, so the object must already have been opened by tif_init_item or
// data_begin_object. The flush keeps earlier items ahead of the .space.
void tif_init_zeros(int32_t count) {
  data_flush();
  prev_item_op = -1;
  if (FILE* f = tif_out()) std::fprintf(f, "\t.space\t%lu\n", static_cast<unsigned long>(static_cast<uint32_t>(count)));
  add_count(count_here(), static_cast<uint32_t>(count));
}

// Writes one initialiser. Index 0 opens the object: section, alignment and label. Later indexes
// rely on the current position it left, so the items of one object must come in order without
// another object between them.
void tif_init_item(TNODE* value, SYMENT* element, SYMENT* object, int index) {
  if (!object) return;
  if (!element) element = object;
  tgt_symbol_alignment(object);
  tgt_symbol_alignment(element);
  tif_apply_at(element, 1);
  tif_resolve_atbit(element, 1);
  SYMENT* target = object;
  if (index == 0) {
    if ((object->se_class & 7) == SC_AUTO) {
      // The values of an automatic object are written under a separate static symbol, found by the
      // number that tif_string_symbol stored in the object.
      target = tif_numbered_symbol(object->se_number);
      tgt_symbol_alignment(target);
    }
    if (block_static(target) && !target->se_number) target->se_number = tif_next_data_label();
    uint32_t address = is_absolute(target) ? static_cast<uint32_t>(target->se_value) : 0;
    data_begin_object(tif_data_kind(target), static_cast<int>(target->se_section), address);
    data_align(target->se_align);
    if ((target->se_class & 7) != SC_STATIC && (target->se_class & 7) != SC_AUTO && !tif_is_pool_entry(target))
      em_note_global(target);
    target->se_flags |= SF_EMITTED;
  } else if ((object->se_class & 7) == SC_AUTO) {
    target = tif_numbered_symbol(object->se_number);
  }
  TNODE* v = strip_casts(value);
  int op = v ? v->t_op : -1;
  if (op != prev_item_op) data_flush();
  prev_item_op = op;
  Item it = take_apart(value);
  // The address of an automatic symbol is not known at link time, so the item becomes an error
  // instead of a directive.
  if (it.form == 3 && !static_or_extern(it.sym)) it.form = 0;
  if (it.form == 4 && (!static_or_extern(it.sym) || !static_or_extern(it.minus))) it.form = 0;
  // Comes before the error return, so the object has its label even if its first item is rejected.
  if (index == 0) data_label(target, element->se_align);
  if (element != object) data_align(element->se_align);
  if (it.form == 0) {
    er_report(ER_ERROR | MSG_NOT_ARITHMETIC_CONSTANT);
    return;
  }
  auto name_of = [](SYMENT* s) {
    // A block static may be referred to before it is written. The number given here is kept,
    // because the definition assigns one only where there is none.
    if (block_static(s) && !s->se_number && !tif_is_pool_entry(s)) s->se_number = tif_next_data_label();
    return std::string(tif_asm_name(s));
  };
  TDESC t = element_type(element);
  bool pointer = (t.td_decl & 3) == DL_PTR;
  bool circ = pointer && (element->se_type.td_mem & MW_CIRC);
  if (it.form == 3) {
    std::string n = name_of(it.sym);
    // A _circ pointer takes two words: the plain buffer address, then the size in the upper half
    // with the offset in the lower. buf + 4 with a 64-byte buf gives buf, 0x00400004.
    if (circ) {
      data_address(n.c_str(), 0);
      uint32_t sz = static_cast<uint32_t>(symbol_size(it.sym));
      data_word(static_cast<uint32_t>(it.value) + (sz << 16));
    } else {
      data_address(n.c_str(), it.value);
    }
    return;
  }
  if (it.form == 4) {
    std::string a = name_of(it.sym), b = name_of(it.minus);
    data_difference(a.c_str(), b.c_str());
    return;
  }
  if (pointer) {
    if (circ) {
      // An integer other than 0 names no buffer. A null pointer still carries the size of its
      // target type in the upper half: 4 bytes give 0x00000000, 0x00040000.
      if (it.form == 1 && it.value != 0) {
        er_report(ER_ERROR | MSG_INITIALIZATION_CONSTANT_NOT_ALLOWED);
        return;
      }
      data_word(0);
      data_word(static_cast<uint32_t>(circ_base_size(element)) << 16);
      return;
    }
    data_word(static_cast<uint32_t>(it.form == 1 ? it.value : 0));
    return;
  }
  uint32_t tw = t.td_type;
  uint32_t basic = tw & TW_BASIC;
  uint32_t c = it.form == 1 ? static_cast<uint32_t>(it.value) : 0;
  const char* image = it.form == 2 && it.fcon ? it.fcon->se_name : nullptr;
  switch (basic) {
    case BT_CHAR: case BT_BIT:
      data_byte(c);
      return;
    case BT_INT: case BT_ENUM:
      if (tw & TW_SHORT) data_half(c);
      else data_word(c);
      return;
    case BT_PACKHW: case BT_PACKB:
      data_word(c);
      return;
    case BT_FLOAT: case BT_DOUBLE:
      // The image's length decides how many words are written, so the constant must already have
      // the element's precision. An integer constant has no image and is rejected.
      if (image) image_words(image);
      else er_report(ER_ERROR | MSG_NOT_ARITHMETIC_CONSTANT);
      return;
    case BT_FRACT: {
      if (!image) {
        er_report(ER_ERROR | MSG_NOT_ARITHMETIC_CONSTANT);
        return;
      }
      if (tw & TW_LONG)
        data_accum(image);
      else if (tw & TW_SHORT)
        data_sfract(image);
      else
        data_fract(image);
      return;
    }
    default:
      er_report(ER_ERROR | MSG_NOT_ARITHMETIC_CONSTANT);
      return;
  }
}

void tif_init_end(SYMENT* object, SYMENT*) {
  data_flush();
  // Debug information is limited to objects at levels below 2, and the flush comes first so that
  // it follows the object's data.
  if (object && object->se_level < 2 && drv_g_word != 0) dbginfo_symbol(object);
}

// Makes the static constant symbol that holds an object's initial values. The shared number is the
// link: tif_init_item uses it to get from the object to this symbol.
SYMENT* tif_string_symbol(SYMENT* object) {
  uint32_t n = tif_next_data_label();
  object->se_number = n;
  SYMENT* s = tif_numbered_symbol(n);
  sy_store_kind(s, SK_IDENT);
  s->se_class = SC_STATIC | SC_DEFINED;
  sy_store_level(s, 2);
  s->se_number = n;
  s->se_reg = object->se_reg;
  s->se_tag = object->se_tag;
  s->se_decl = object->se_decl;
  s->se_type = object->se_type;
  // const sends the symbol down the read-only branch of tif_data_kind. It is set before
  // ty_set_class so that the call sees the final type.
  s->se_type.td_type |= TW_CONST;
  ty_set_class(&s->se_type, 0, s->se_type.td_mem);
  if ((s->se_type.td_type & TW_BASIC) == BT_CHAR && (s->se_type.td_decl & 3) == DL_ARRAY) {
    s->se_align = static_cast<int16_t>(tgt_align_pragma ? tgt_align_pragma : 2);
    s->se_section = tgt_current_section;
  }
  return s;
}
