// The symbol entry and the symbol table of one source file.
#pragma once

#include <cstdint>
#include <vector>

#include "ck_tree.h"

// A field that only the symbol table writes (sy_store_kind, sy_store_level
// and the table's own operations): the table keeps the entries of open
// scopes and the identifiers of each name in order as those two change.
// Reading it is plain.
template <class T>
class SyWatched {
  T v_;
  friend struct SyWatch;

 public:
  SyWatched() = default;
  SyWatched(const SyWatched&) = default;
  SyWatched& operator=(const SyWatched&) = delete;
  SyWatched& operator=(T) = delete;
  constexpr operator T() const { return v_; }
};

struct SYMENT {
  SYMENT* se_next;
  SYMENT* se_prev;   // null for the head of a bucket chain
  char* se_name;
  void* se_owner;
  int16_t se_reg;
  SyWatched<uint16_t> se_kind;
  uint32_t se_bword;
  uint8_t se_class;
  uint8_t se_cpindex;
  uint32_t se_spec;
  SYMENT* se_tag;
  DNODE* se_decl;
  SYMENT* se_peer;
  int32_t se_value;
  uint32_t se_number;
  uint32_t se_constval;
  SyWatched<int32_t> se_level;
  uint32_t se_flags;
  TDESC se_type;
  LVAR* se_lvar;
  uint32_t se_lvar_gen;  // generation of the local lists se_lvar belongs to
  uint16_t se_oldkind;
  void* se_bregs;
  void* se_dbgrec;
  uint32_t se_locclass;
  uint32_t se_locreg;
  uint32_t se_locoff;
  uint32_t se_locflag;
  int32_t se_safer;
  int16_t se_align;
  uint16_t se_tlabel;
  uint32_t se_section;
  uint32_t se_noclear;
  SYMENT* se_atobj;
  uint16_t se_bucket;  // bucket index of the chain (stands for the bucket slot link)
  // Order of the chains, kept by the table: groups of one bucket by the
  // order they were made in (se_gseq), entries of one group by se_pos.
  uint32_t se_gseq;
  int64_t se_pos;
};

enum : uint16_t {
  SK_NEW = 0, SK_LABEL = 1, SK_TAG = 2, SK_IDENT = 3, SK_STRING = 4, SK_PARAM = 5,
  SK_CAST = 6, SK_FLOAT = 7, SK_DELETED = 8, SK_INLINE_LOCAL = 9, SK_MEMBER = 10,
};

enum : uint8_t {
  SC_NONE = 0, SC_EXTERN = 1, SC_STATIC = 2, SC_AUTO = 3, SC_TYPEDEF = 4,
  SC_REGISTER = 5, SC_BUILTIN = 6, SC_INLINE = 7, SC_MASK = 0x8f,
  SC_TENTATIVE = 0x10, SC_DEFINED = 0x20, SC_PARAM = 0x40, SC_BAD = 0x80,
};

enum : uint32_t {
  SF_USED = 0x1, SF_LOOPCTR = 0x4, SF_EMITTED = 0x8, SF_INITREF = 0x10, SF_CALLS = 0x20, SF_DEFMEM = 0x80,
  SF_COUNTED = 0x200, SF_DBGLIVE = 0x400, SF_SRTEMP = 0x800, SF_INLINEREF = 0x1000,
  SF_OVERLAY = 0x2000, SF_MEMORY = 0x4000, SF_MARK = 0x8000, SF_ABSOLUTE = 0x10000,
  SF_DBGDONE = 0x20000,
  SF_STRREF = 0x40000,  // a tree node refers to this string constant
  SF_NAMED = 0x80000,   // a line of the assembly text names this symbol
  // SF_LOOPCTR: the counter of a hardware loop, named only by its loop's
  // initialisation and test.
};

inline constexpr int SY_BUCKETS = 211;

uint16_t sy_hash(const char* name);
SYMENT* sy_lookup(const char* name);
SYMENT* sy_find(const char* name, uint16_t kind);
SYMENT* sy_next_same(SYMENT* e, uint16_t kind);
SYMENT* sy_next(SYMENT* e);
// The entries of a level other than 0, in the order of the sy_next walk.
void sy_deep_entries(std::vector<SYMENT*>& out);
SYMENT* sy_new_shadow(SYMENT* e, int32_t level, uint16_t kind);
void sy_set_scope(SYMENT* e, int32_t level);
void sy_remove(SYMENT* e);
void sy_mark_deleted(SYMENT* e);
// Store the kind or the scope level of an entry (no reordering of the group;
// sy_set_scope keeps the order).
void sy_store_kind(SYMENT* e, uint16_t kind);
void sy_store_level(SYMENT* e, int32_t level);
// The entries that a closing scope of this level handles, in table order:
// every entry of this level or deeper that is not a label, deleted or a
// local kept for an '_inline' body.  The lists of those levels are emptied.
void sy_take_open(int32_t level, std::vector<SYMENT*>& out);
// a comes before b in the walk of sy_next (both entries of the table).
bool sy_table_before(const SYMENT* a, const SYMENT* b);
// Forget the open-scope lists of this level and deeper (after a whole walk).
void sy_forget_open(int32_t level);
void sy_replace(SYMENT* e, const SYMENT* other);
SYMENT* sy_new_cast(int32_t level);
void sy_set_type(SYMENT* e, uint32_t tw, uint32_t mw, uint32_t cw, DNODE* decl, uint32_t dw,
                 SYMENT* tag, int32_t value);
void sy_clear_table();
bool sy_is_live(const SYMENT* e);  // e is an entry of the table (not removed)
// Head of a bucket (for tests of the chain order).
// The first entry of the name's group, or null when the table has none.
SYMENT* sy_group_head(const char* name);
