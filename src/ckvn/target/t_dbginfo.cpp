// Debug hooks and the numbering of a module's C types in TYPE records.
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "drv.h"
#include "fnode.h"
#include "neighbours.h"
#include "t_out.h"

namespace {

// Next free type number, shared by every record kind written here. Arrays and pointers advance it
// by two, function types, tags, bit-fields and typedefs by one. It starts at 257 because 256 is
// taken by the "bit" record of dbginfo_module_begin.
int32_t counter = 257;

struct ArrayEntry {
  int32_t number, element, count;
};
struct PointerEntry {
  int32_t number, pointed;
  uint32_t mem;
};
// Direct-mapped caches: each slot holds one entry and number 0 marks it empty. A colliding type
// overwrites the slot, so the displaced type gets a fresh number and a second record if it comes
// up again. That costs output but never yields a wrong number, because all key fields are compared
// on lookup.
ArrayEntry array_cache[53];
PointerEntry pointer_cache[701];
std::unordered_map<const SYMENT*, int32_t> tag_numbers;

bool debug_on() { return drv_g_word != 0; }
// Bit 2 of the word reduces the output: a word of 1 gives full mode, while 2 or 3 leaves debug_on
// true but full_mode false.
bool full_mode() { return drv_g_word != 0 && !(drv_g_word & 2); }

FILE* out() { return tif_out(); }

int32_t tag_number(SYMENT* tag);

DNODE* last_level(DNODE* d) {
  while (d && d->d_inner) d = d->d_inner;
  return d;
}

// Basic types map to fixed numbers and need no record here; only tagged types go on to tag_number
// and may draw on the counter. A tagged type without its tag, or an unlisted basic kind, yields 0.
int32_t symbout_basic_type(SYMENT* tag, uint32_t tw) {
  uint32_t b = tw & TW_BASIC;
  bool uns = (tw & TW_UNSIGNED) != 0;
  switch (b) {
    case BT_VOID: return 1;
    case BT_CHAR: return uns ? 3 : 2;
    case BT_INT:
      if (tw & TW_LONG) return uns ? 7 : 6;
      if (tw & TW_SHORT) return uns ? 5 : 4;
      return uns ? 18 : 16;
    case BT_FLOAT: return 10;
    case BT_DOUBLE: return 11;
    case BT_BIT: return 256;
    case BT_FRACT:
      if (tw & TW_LONG) return 27;
      if (tw & TW_SHORT) return 28;
      return 26;
    case BT_PACKB: return uns ? 59 : 58;
    case BT_PACKHW: return uns ? 61 : 60;
    case BT_STRUCT: case BT_UNION: case BT_ENUM: case BT_STTAG: case BT_UNTAG:
      return tag ? tag_number(tag) : 0;
    default: return 0;
  }
}

int32_t function_record(DNODE* fn, int32_t result);

// Numbers the levels of a declarator chain from the base type outwards.
int32_t number_chain(uint32_t tw, uint32_t own_mem, SYMENT* tag, DNODE* chain) {
  DNODE* start = nullptr;
  int32_t result = 0;
  // Finds the outermost level that already carries a number, so that only the levels after it are
  // processed. With three levels of which two are numbered, the loop below handles just the third.
  // Values 0 and 1 both count as unnumbered.
  for (DNODE* d = chain; d && d->d_kind != DK_IDENT && d->d_kind != DK_NONAME; d = d->d_inner)
    if (d->d_tdnum > 1) start = d;
  DNODE* d;
  uint32_t prev_mem = own_mem;
  if (start) {
    result = static_cast<int32_t>(start->d_tdnum);
    // The next level must see the memory bits of the level it builds on, just as if that level had
    // been numbered in this call.
    prev_mem = start->d_type.td_mem;
    d = start->d_inner;
  } else {
    result = symbout_basic_type(tag, tw);
    d = chain;
  }
  FILE* f = out();
  for (; d && d->d_kind != DK_IDENT && d->d_kind != DK_NONAME; d = d->d_inner) {
    if (d->d_kind == DK_FUNC) {
      result = function_record(d, result);
    } else if (d->d_kind == DK_ARRAY) {
      int32_t c = d->d_value.count;
      // Unsigned arithmetic keeps the slot in range even for a negative count: a count of -1 makes
      // the factor 0 and selects slot 0. For char[10], element 2 and count 10 give 2 * 11 % 53 =
      // 22.
      uint32_t idx = static_cast<uint32_t>(result) * (static_cast<uint32_t>(c) + 1u) % 53u;
      ArrayEntry& e = array_cache[idx];
      if (e.number && e.element == result && e.count == c) {
        result = e.number;
      } else {
        // An array uses the lower number of its pair and records its last index, not its count. As
        // the first type of a module, char[10] becomes 257 with element #2 and bound 9, and the
        // counter moves to 259.
        int32_t n = counter;
        if (f)
          std::fprintf(f, "\t.symb\t%s, %ld, '%c', #%ld, %ld\n", "TYPE", static_cast<long>(n), 'Z',
                       static_cast<long>(result), static_cast<long>(c) - 1);
        e = {n, result, c};
        counter += 2;
        result = n;
      }
    } else if (d->d_kind == DK_PTR) {
      // The memory qualifiers of the pointed-to type sit on the level before this one, or in
      // own_mem for the base type. They separate cache entries but are not written, so pointers to
      // the same type in different memories get distinct numbers with otherwise equal records.
      uint32_t mem = prev_mem & 0xffff;
      uint32_t idx = (mem + static_cast<uint32_t>(result) * 1023u) % 701u;
      PointerEntry& e = pointer_cache[idx];
      if (e.number && e.pointed == result && e.mem == mem) {
        result = e.number;
      } else {
        // A pointer uses the upper number of its pair: with the counter at 257 it becomes 258, and
        // the next free number is 259.
        int32_t n = counter + 1;
        if (f) std::fprintf(f, "\t.symb\t%s, %d, '%c', #%d\n", "TYPE", static_cast<int>(n), 'P', static_cast<int>(result));
        e = {n, result, mem};
        counter += 2;
        result = n;
      }
    } else {
      // Other levels, such as DK_BITFIELD, get no number and leave prev_mem untouched, so the next
      // level still sees the last numbered one.
      continue;
    }
    // Remembering the number on the level lets a later walk over the same declarator resume here.
    // Function types depend on this, since they have no cache and would otherwise be written
    // again.
    d->d_tdnum = static_cast<uint32_t>(result);
    prev_mem = d->d_type.td_mem;
  }
  return result;
}

int32_t param_number(DNODE* p) {
  SYMENT* s = p->d_value.sym;
  // A parameter with a live, named and declared symbol is numbered through that symbol; otherwise
  // the type is taken from the parameter node, with the tag found on the DK_NONAME end of its
  // chain.
  if (s && s->se_kind != SK_DELETED && s->se_name && s->se_decl) return symbout_type_number(s);
  DNODE* chain = p->d_inner;
  DNODE* id = last_level(chain);
  SYMENT* tag = id && id->d_kind == DK_NONAME ? id->d_value.sym : nullptr;
  if (chain == id) chain = nullptr;
  return number_chain(p->d_type.td_type, p->d_type.td_mem, tag, chain);
}

int32_t function_record(DNODE* fn, int32_t result) {
  // The number is reserved before the parameters are visited. Their records are therefore written
  // ahead of this one although their numbers are higher.
  int32_t n = counter++;
  FATTR* fa = fn->d_value.fattr;
  int kind = fa && (fa->fa_tflags & 3) ? 136 : 8;
  int32_t params[50];
  int count = 0;
  bool any = false;
  for (DNODE* p = fn->d_right; p; p = p->d_right) {
    any = true;
    if (p->d_kind != DK_PARAM) continue;
    // A lone plain void parameter means an empty list. It has already set any, so f(void) records
    // a count of 0, whereas a function with no parameter nodes and no prototype mark records -1.
    if ((p->d_type.td_type & TW_BASIC) == BT_VOID && p->d_type.td_decl == 0 && !p->d_right && count == 0) break;
    // Parameters past the fiftieth are neither numbered nor listed, and the recorded count stays
    // at 50.
    if (count < 50) params[count++] = param_number(p);
  }
  bool described = (fa && (fa->fa_flags & FA_PROTO)) || drv_proto_synth || any;
  FILE* f = out();
  // Tested only after the parameters are numbered, so the counter advances the same way with or
  // without an output file.
  if (!f) return n;
  std::fprintf(f, "\t.symb\t%s, %d, '%c', %d, #%d, %d, %d", "TYPE", static_cast<int>(n), 'X', kind,
               static_cast<int>(result), 26, described ? count : -1);
  // The parameter list is kept last parameter first, the order of the record.
  if (described)
    for (int i = 0; i < count; ++i) std::fprintf(f, ", #%d", static_cast<int>(params[i]));
  std::fputc('\n', f);
  return n;
}

int32_t tag_number(SYMENT* tag) {
  bool just_marked = false;
  char kind = 'S';
  uint32_t b = tag->se_type.td_type & TW_BASIC;
  if (b == BT_UNION || b == BT_UNTAG) kind = 'U';
  else if (b == BT_ENUM) kind = 'N';
  // The members' type numbers, made (and their records written) before the
  // tag's own record: numbering a bit-field or a function type again would
  // write a second record into the middle of this one.
  std::vector<int32_t> member_numbers;
  // A tag without members yet gets a number but no record and stays unmarked, so a later call can
  // still describe it once its declaration is present.
  if (!(tag->se_flags & SF_EMITTED) && tag->se_decl) {
    // Must be set before the members are numbered. A struct holding a pointer to itself comes back
    // here through symbout_type_number; the inner call then finds the flag set and returns just
    // the number instead of recursing without end.
    tag->se_flags |= SF_EMITTED;
    just_marked = true;
    if (kind != 'N') {
      for (DNODE* m = tag->se_decl; m; m = m->d_right) {
        DNODE* id = last_level(m);
        SYMENT* ms = id ? id->d_value.sym : nullptr;
        if (!ms) continue;
        // 'G' is an internal mark for tags with bit members. It selects bit offsets below and is
        // turned back into 'S' when the record is written.
        if ((ms->se_type.td_type & TW_BASIC) == BT_BIT || (ms->se_type.td_type & TW_BITFIELD)) kind = 'G';
        member_numbers.push_back(symbout_type_number(ms));
      }
    }
  }
  // Looked up only after the member walk, because a self-reference among the members may already
  // have given this tag its number.
  auto it = tag_numbers.find(tag);
  int32_t n;
  if (it == tag_numbers.end()) {
    n = counter++;
    tag_numbers.emplace(tag, n);
  } else {
    n = it->second;
  }
  FILE* f = out();
  if (!just_marked || !f) return n;
  std::fprintf(f, "\t.symb\tTYPE, %ld", static_cast<long>(n));
  // A tag whose name contains '$' is written without a name.
  if (!std::strchr(tag->se_name, '$')) std::fprintf(f, ", \"%s\"", tag->se_name);
  std::fprintf(f, ", '%c'", kind == 'G' ? 'S' : kind);
  // Sizes are held in bits and written in bytes, so 64 becomes 8. An enumeration writes its size
  // only when it differs from 32 bits; one of 8 bits adds ", 0, 1".
  int32_t bytes = tag->se_value / 8;
  if (kind == 'N') {
    if (tag->se_value != 32) std::fprintf(f, ", 0, %ld", static_cast<long>(bytes));
  } else {
    std::fprintf(f, ", %ld", static_cast<long>(bytes));
  }
  size_t member = 0;
  for (DNODE* m = tag->se_decl; m; m = m->d_right) {
    DNODE* id = last_level(m);
    SYMENT* ms = id ? id->d_value.sym : nullptr;
    if (!ms) continue;
    std::fprintf(f, ",\\\n\t\t \"%s\"", ms->se_name);
    if (kind == 'N') {
      std::fprintf(f, ", %ld", static_cast<long>(ms->se_value));
      continue;
    }
    // This walk skips the same symbol-less members as the one that filled member_numbers, so the
    // index stays in step. A change to either skip test must be made in both loops.
    int32_t tn = member < member_numbers.size() ? member_numbers[member] : symbout_type_number(ms);
    ++member;
    bool bits = kind == 'G' && ((ms->se_type.td_type & TW_BASIC) == BT_BIT || (ms->se_type.td_type & TW_BITFIELD));
    // A member at bit 40 is written as byte offset 5, but a bit member keeps 40.
    int32_t off = bits ? ms->se_value : ms->se_value / 8;
    std::fprintf(f, ", #%ld, %ld", static_cast<long>(tn), static_cast<long>(off));
  }
  std::fputc('\n', f);
  return n;
}


}  // namespace

int32_t symbout_type_number(SYMENT* sym) {
  DNODE* chain = sym->se_decl;
  // A declarator that starts with its identifier adds no levels, so the base type alone decides
  // the number.
  if (chain && (chain->d_kind == DK_IDENT || chain->d_kind == DK_NONAME)) chain = nullptr;
  uint32_t tw = sym->se_type.td_type;
  SYMENT* tag = sym->se_tag;
  // a char or int that stands for an enumeration is described by its tag
  if (tag && (tag->se_type.td_type & TW_BASIC) == BT_ENUM && ((tw & TW_BASIC) == BT_CHAR || (tw & TW_BASIC) == BT_INT))
    tw = (tw & ~TW_BASIC) | BT_ENUM;
  int32_t n = number_chain(tw, sym->se_type.td_mem, tag, chain);
  // Bit-fields are not cached: each call takes a new number and writes a new record, replacing the
  // number of the underlying type as the result. Callers that need the number twice must keep it,
  // as tag_number does.
  if (tw & TW_BITFIELD) {
    DNODE* id = last_level(sym->se_decl);
    int32_t width = id ? id->d_value.count : 0;
    for (DNODE* d = sym->se_decl; d; d = d->d_inner)
      if (d->d_kind == DK_BITFIELD) width = d->d_value.count;
    n = counter++;
    if (FILE* f = out())
      std::fprintf(f, "\t.symb\t%s, %ld, '%c', %ld, %ld\n", "TYPE", static_cast<long>(n), 'g',
                   (tw & TW_UNSIGNED) ? 0L : 1L, static_cast<long>(width));
  }
  return n;
}

void dbginfo_module_begin(const char*) {
  if (!debug_on()) return;
  symbout_tool();
  if (FILE* f = out()) std::fprintf(f, "\t.symb\t%s, %ld, \"%s\", '%c', %ld, %s\n", "TYPE", 256L, "bit", 'g', 0L, "1");
  // Restarting the counter makes every number handed out earlier invalid, so both caches and the
  // tag map must be emptied with it.
  counter = 257;
  for (auto& e : array_cache) e = {};
  for (auto& e : pointer_cache) e = {};
  tag_numbers.clear();
}

void dbginfo_file_begin(const char* name, int) {
  if (full_mode()) symbout_file(name);
}

void dbginfo_file_end(int) {
  if (full_mode()) symbout_endf();
}

void dbginfo_line(int line) {
  if (!full_mode()) return;
  if (tif_current_function) tif_function_section();
  symbout_line(line);
}

void dbginfo_block_open() {
  if (full_mode()) st_line_record(1, nullptr);
}

void dbginfo_block_close() {
  if (full_mode()) st_line_record(2, nullptr);
}

void dbginfo_block_decl(SYMENT* sym) {
  if (full_mode() && sym) st_line_record(static_cast<int32_t>(sym->se_number), sym);
}

void dbginfo_function_end(SYMENT*) {
  if (full_mode()) symbout_efun();
}

void dbginfo_exec_soff(intptr_t offset, intptr_t mode) {
  if (full_mode()) symbout_soff(static_cast<int32_t>(offset), static_cast<int32_t>(mode));
}

void dbginfo_exec_dlabel(intptr_t kind, intptr_t) {
  if (!full_mode()) return;
  if (kind == 1) symbout_bgnb();
  else if (kind == 2) symbout_endb();
}

void dbginfo_exec_dgoto(SYMENT* sym) {
  if (full_mode() && sym) symbout_iden(sym, 2, 15, 0);
}

// Lets the typedef records of dbginfo_symbol draw from the same sequence, so their numbers cannot
// clash with the types numbered here.
int32_t dbginfo_next_type_number() { return counter++; }
