// Sections: names, declaration (.sdecl) and switching (.sect), absolute
// placement (.org) and the section-name sets of "#pragma section".
#include <cstring>
#include <string>
#include <vector>

#include "er.h"
#include "lx.h"
#include "t_out.h"
#include "t_types.h"

namespace {

// A kind with a base is entered by name through .sdecl and .sect, one without a base by address
// through .org; attrs is the attribute text for either form.
struct SectKind {
  const char* attrs;
  const char* base;  // null: absolute placement
};

// The row number is the TS_ kind, so the rows must stay in the order of those constants; the empty
// rows keep the later numbers in place.
const SectKind kinds[TS_KINDS] = {
    {"", nullptr},
    {"CODE", "code"},
    {"DATA,INIT,ABS18", "data"},
    {"DATA,INIT", "fardata"},
    {"DATA,INIT", nullptr},
    {"ROMDATA,ABS18", "rom"},
    {"ROMDATA", "farrom"},
    {"ROMDATA", nullptr},
    {"DATA,CLEAR,ABS18", "bss"},
    {"DATA,CLEAR", "farbss"},
    {"DATA,CLEAR", nullptr},
    {"DATA,NOCLEAR,ABS18", "noclear"},
    {"DATA,NOCLEAR", "farnoclear"},
    {"DATA,NOCLEAR", nullptr},
    {"CODE", "intvec.%02x"},
    {"DATA,INIT,JOIN", "a0data@a0"},
    {"DATA,INIT,JOIN", "a1data@a1"},
    {"DATA,INIT,JOIN", "a8data@a8"},
    {"DATA,INIT,JOIN", "a9data@a9"},
    {"", nullptr}, {"", nullptr}, {"", nullptr}, {"", nullptr},
    {"DATA,CLEAR,JOIN", "a0bss@a0"},
    {"DATA,CLEAR,JOIN", "a1bss@a1"},
    {"DATA,CLEAR,JOIN", "a8bss@a8"},
    {"DATA,CLEAR,JOIN", "a9bss@a9"},
    {"DATA,NOCLEAR,JOIN", "a0noclear@a0"},
    {"DATA,NOCLEAR,JOIN", "a1noclear@a1"},
    {"DATA,NOCLEAR,JOIN", "a8noclear@a8"},
    {"DATA,NOCLEAR,JOIN", "a9noclear@a9"},
};

constexpr size_t NAME_MAX_CHARS = 32;

struct SectSet {
  uint8_t declared[TS_KINDS] = {};
  uint8_t part[TS_KINDS] = {};
  bool has_suffix = false;
  std::string suffix;
  bool has_full[14] = {};
  std::string full[14];
};

std::vector<SectSet> sets;
std::string base_name;
bool renamed;            // -R: base name for the whole run
int pragma_sets;         // sets made by "#pragma section"
int cur_kind;            // 0: none yet
int cur_set = -1;
int select_set;          // set that new symbols record
int64_t last_org;
// While this is set, switches to TS_CODE are ignored, so that the code of a vector stays in its
// own section.
bool in_vector;
// tsect_name returns a pointer into this buffer, so a result lasts only until the next call.
std::string name_buf;

// Letters, digits and dots stay and any other byte becomes an underscore, so "my-mod.c" gives
// "my_mod.c"; the result is cut at 32 characters.
std::string clean_name(const char* text) {
  std::string s;
  for (const char* p = text; *p && s.size() < NAME_MAX_CHARS; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
    s += keep ? static_cast<char>(c) : '_';
  }
  return s;
}

// The array grows by doubling, for example from 1 to 8 entries for set 5. Growth moves the sets,
// so a reference from an earlier call must not be used after one that may add a set.
SectSet& set_at(int set) {
  if (set < 0) set = 0;
  if (static_cast<size_t>(set) >= sets.size()) {
    size_t n = sets.empty() ? 1 : sets.size();
    while (n <= static_cast<size_t>(set)) n *= 2;
    sets.resize(n);
  }
  return sets[static_cast<size_t>(set)];
}

void out_text(const char* fmt, const char* a, const char* b = nullptr) {
  if (FILE* f = tif_out()) std::fprintf(f, fmt, a, b);
}

// Reads the rest of the pragma line so that nothing of it reaches the parser.
void skip_line() {
  for (int t = lx_token(); t != LX_EOL && t != LX_EOF; t = lx_token()) {
  }
}

int kind_by_name(const char* name) {
  for (int k = TS_CODE; k <= TS_FARNOCLEAR; ++k)
    if (kinds[k].base && std::strcmp(kinds[k].base, name) == 0) return k;
  return 0;
}

}  // namespace

void tsect_init(const char* module_name) {
  cur_kind = 0;
  cur_set = -1;
  pragma_sets = 0;
  sets.clear();
  set_at(0);
  // A name given by -R is kept for each module; otherwise every module brings its own.
  if (!renamed) base_name = clean_name(module_name ? module_name : "");
  last_org = 0;
  in_vector = false;
  select_set = 0;
}

void tsect_rename(const char* name) {
  base_name = clean_name(name);
  renamed = true;
}

const char* tsect_name(int kind, int set) {
  if (kind <= 0 || kind >= TS_KINDS || !kinds[kind].base) {
    name_buf.clear();
    return name_buf.c_str();
  }
  if (kind >= TS_INTVEC) {
    name_buf = kinds[kind].base;
    return name_buf.c_str();
  }
  SectSet& s = set_at(set);
  if (s.has_full[kind]) {
    name_buf = s.full[kind];
    return name_buf.c_str();
  }
  name_buf = kinds[kind].base;
  if (s.has_suffix) {
    name_buf += '.';
    name_buf += s.suffix;
  } else if (!base_name.empty()) {
    name_buf += '.';
    name_buf += base_name;
  }
  if (s.part[kind]) name_buf += "." + std::to_string(s.part[kind]);
  return name_buf.c_str();
}

void tsect_switch(int kind, int set, int64_t address) {
  if (kind <= 0 || kind >= TS_KINDS) return;
  if (set < 0) set = 0;
  if (kind == TS_INTVEC) {
    // Address -1 ends the vector. cur_kind still says TS_INTVEC, so the next switch to a named
    // section writes its .sect again.
    if (address == -1) {
      in_vector = false;
      return;
    }
    data_flush();
    char name[32];
    std::snprintf(name, sizeof name, "intvec.%02x", static_cast<unsigned>(address & 0xffffffff));
    out_text("\t.sdecl\t\"%s\",%s\n", name, kinds[kind].attrs);
    out_text("\t.sect\t\"%s\"\n", name);
    in_vector = true;
  } else if (in_vector && kind == TS_CODE) {
    return;
  } else if (kinds[kind].base) {
    if (kind == cur_kind && set == cur_set) return;
    // Pending data belongs to the section being left, so it has to be flushed before the
    // directives of the new one are written.
    data_flush();
    // A copy is needed because the tsect_name calls in the loop below overwrite the shared buffer.
    std::string name = tsect_name(kind, set);
    SectSet& s = set_at(set);
    bool declared = s.declared[kind] != 0;
    // Two sets can arrive at the same name: a set that renames only "code" still calls its data
    // "data.main", like set 0. Looking through the sets that have declared this kind keeps .sdecl
    // to one per name.
    for (size_t i = 0; !declared && i < sets.size(); ++i) {
      if (!sets[i].declared[kind]) continue;
      if (name == tsect_name(kind, static_cast<int>(i))) declared = true;
    }
    SectSet& here = set_at(set);  // the name walk may not move the array, but be safe
    if (declared) here.declared[kind] = 1;
    if (!declared) out_text("\t.sdecl\t\"%s\",%s\n", name.c_str(), kinds[kind].attrs);
    out_text("\t.sect\t\"%s\"\n", name.c_str());
    if (!declared) {
      if (FILE* f = tif_out()) std::fputs("\t.align\t4\n", f);
      here.declared[kind] = 1;
    }
    // Forgets the absolute position, so going back to the same address later writes a new .org.
    last_org = 0;
  } else if (address != 0) {
    if (address != last_org) {
      data_flush();
      if (FILE* f = tif_out()) {
        uint32_t a = static_cast<uint32_t>(address);
        std::fprintf(f, "\t.org\t0x%lx,%s", static_cast<unsigned long>(a), kinds[kind].attrs);
        // The top four address bits are ignored: 0x10001000 counts as 4096 and gets ABS18, while
        // 0x10004000 counts as 16384 and does not.
        if ((a & 0x0fffffffu) < 16380) std::fputs(",ABS18", f);
        std::fputc('\n', f);
      }
      last_org = address;
    }
  }
  cur_kind = kind;
  cur_set = set;
}

void tsect_next_part(int kind, int set) {
  SectSet& s = set_at(set);
  s.declared[kind] = 0;
  // The count stops at 255 because it is one byte; wrapping to 0 would bring back the name without
  // a number.
  if (s.part[kind] < 255) ++s.part[kind];
  cur_kind = 0;
  cur_set = -1;
}

int tsect_pragma() {
  int t = lx_token();
  if (t == LX_EOL || t == LX_EOF) return 0;
  int set = ++pragma_sets;
  // s refers into the sets array, so nothing in the loop may add a set.
  SectSet& s = set_at(set);
  for (; t != LX_EOL && t != LX_EOF; t = lx_token()) {
    if (t == LX_STRING) {
      if (s.has_suffix) {
        er_report(ER_WARNING | MSG_PRAGMA_SECTION_DUPLICATE_SECTION);
      } else {
        s.has_suffix = true;
        s.suffix = std::string(lx_string).substr(0, NAME_MAX_CHARS);
      }
      continue;
    }
    if (t == LX_IDENT) {
      int k = kind_by_name(lx_ident);
      if (!k) {
        er_report(ER_ERROR | MSG_PRAGMA_SECTION_UNKNOWN_SECTION);
        skip_line();
        return set;
      }
      if (lx_token() != LX_ASSIGN) {
        er_report(ER_ERROR | MSG_PRAGMA_SECTION_EQUALS_EXPECTED);
        skip_line();
        return set;
      }
      if (lx_token() != LX_STRING) {
        er_report(ER_ERROR | MSG_PRAGMA_SECTION_SECTION_NAME);
        skip_line();
        return set;
      }
      s.has_full[k] = true;
      s.full[k] = lx_string;
      continue;
    }
    er_report(ER_ERROR | MSG_PRAGMA_SECTION_SYNTAX_ERROR);
    skip_line();
    return set;
  }
  return set;
}

void tsect_select_set(int set) {
  select_set = set;
  // tgt_symbol_alignment copies this value into each symbol it lays out, which is how a symbol
  // remembers its set.
  tgt_current_section = static_cast<uint32_t>(set);
}

int tsect_current_set() { return select_set; }

void tsect_free() {
  sets.clear();
  cur_kind = 0;
  cur_set = -1;
  pragma_sets = 0;
  select_set = 0;
  tgt_current_section = 0;
}
