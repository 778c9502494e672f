// Chief records of the compiler front end: the four-word type description,
// expression and declarator tree nodes, the function attribute record and
// the per-function local-variable record, with the operator codes.
#pragma once

#include <cstdint>

struct SYMENT;
struct ENOD;

// ---------------------------------------------------------------- type words
enum : uint32_t {
  BT_NOTYPE = 0, BT_VOID = 1, BT_CHAR = 2, BT_INT = 3, BT_FLOAT = 4, BT_DOUBLE = 5,
  BT_STRUCT = 6, BT_STTAG = 7, BT_UNION = 8, BT_UNTAG = 9, BT_ENUM = 10,
  BT_TYPEDEF = 11, BT_BIT = 12,
  BT_FRACT = 16, BT_PACKHW = 17, BT_PACKB = 18,
  TW_BASIC = 0x1f,
  TW_TQUAL = 0x1e0,  // target qualifier bits 5-8
  TW_SAT = 0x100,
  TW_SHORT = 0x200, TW_LONG = 0x400, TW_SIGNED = 0x800, TW_UNSIGNED = 0x1000,
  TW_VOLATILE = 0x2000, TW_CONST = 0x4000, TW_BITFIELD = 0x8000, TW_RESTRICT = 0x10000,
  TW_CVR = TW_CONST | TW_VOLATILE | TW_RESTRICT,
};

// Memory word: bits 0-3 the space, bit 4 circular.
enum : uint32_t {
  MS_NONE = 0, MS_BIT = 1, MS_ROM = 2, MS_CODE = 3, MS_NEAR = 4, MS_A0 = 5, MS_A1 = 6,
  MS_A8 = 7, MS_A9 = 8, MS_FAR = 9,
  MW_SPACE = 0xf, MW_CIRC = 0x10,
};

// Class byte of the class-and-width word.
enum : uint32_t { TC_INT = 1, TC_UINT = 2, TC_FLOAT = 3, TC_BOOL = 4, TC_AGGR = 5, TC_PTR = 6, TC_USER = 7 };

// Declarator codes, two bits per level, level 0 lowest.
enum : uint32_t { DL_NONE = 0, DL_FUNC = 1, DL_ARRAY = 2, DL_PTR = 3 };

inline uint32_t tw_basic(uint32_t tw) { return tw & TW_BASIC; }

struct TDESC {
  uint32_t td_type;  // type word
  uint32_t td_mem;   // memory word
  uint32_t td_cw;    // byte 0 class, byte 1 width in bits (signed)
  uint32_t td_decl;  // declarator word
};

inline uint32_t td_class(const TDESC& t) { return t.td_cw & 0xff; }
inline int32_t td_width(const TDESC& t) { return static_cast<int8_t>((t.td_cw >> 8) & 0xff); }

// The low `bits` bits of v (1 to 31) as a value of that width: the top one
// copied into the bits above when `sign`, those bits cleared otherwise (a
// constant held in a bit-field, a case label of a narrow type, a lane).
inline int32_t cut_to_width(int32_t v, int bits, bool sign) {
  const uint32_t mask = (1u << bits) - 1;
  uint32_t u = static_cast<uint32_t>(v) & mask;
  if (sign && (u >> (bits - 1))) u |= ~mask;
  return static_cast<int32_t>(u);
}

// ---------------------------------------------------------------- operators
// One enum from the operator table (ex_optable.def), plus the codes that
// carry no table row.
enum ExOp : uint8_t {
#define EX_OP(name, code, msg, dump) name = code,
#include "ex_optable.def"
#undef EX_OP
  tIDENT = '1',   // identifier not yet resolved
  tNAME = '2',    // resolved identifier
  tVARDEST = 26,  // identifier as assignment target
  tICON = 'B',    // integer constant
  tFCON = 'C',    // floating constant
  tSTRING = 'D',  // string literal
  tSTRING2 = 'E', // second string form (made by no rule)
  tARG = '3',     // one call argument
  tINDEX = '[',   // indexing as passed by the parser
  tNAME2 = '~',   // second identifier form (made by no rule)
  tNAME2DEST = 127,
};
inline constexpr int EX_COMPOUND = 128;  // compound operators are 128 + plain

// Expression flags.
enum : uint32_t {
  EF_DIR = 0x01, EF_NOCSE = 0x02, EF_NOPROP = 0x04, EF_NOREUSE = 0x08,
  EF_REUSED = 0x10, EF_PRIMARY = 0x20,
};

struct TNODE {
  uint8_t t_op;
  uint32_t t_flags;
  TNODE* t_left;
  TNODE* t_right;
  uint32_t t_bitpos;  // byte 0 bit offset, byte 1 width
  uint32_t t_spare;
  TDESC t_type;
  int32_t t_offset;
  union {
    SYMENT* sym;
    int32_t ival;
    void* ptr;
  } t_value;
  ENOD* t_enod;
};

// ---------------------------------------------------------------- declarators
enum : uint8_t {
  DK_FUNC = 1, DK_ARRAY = 2, DK_PTR = 3, DK_ELLIPSIS = '.', DK_NONAME = '0',
  DK_IDENT = '1', DK_PARAM = '3', DK_BITFIELD = 'h',
};

struct FATTR {
  uint32_t fa_flags;
  uint32_t fa_line;
  char* fa_file;
  uint32_t fa_tflags;
  uint32_t fa_intno;
  uint32_t fa_sysno;
};
enum : uint32_t { FA_PROTO = 0x1, FA_SYNTH = 0x2, FA_QUALIFIED = 0x4 };

struct DNODE {
  uint8_t d_kind;
  DNODE* d_inner;
  DNODE* d_right;
  uint32_t d_level;
  uint32_t d_tdnum;   // typedef debug number on identifier nodes
  TDESC d_type;
  uint32_t d_memdef;  // memory chosen by default
  union {
    FATTR* fattr;    // kind 1
    int32_t count;   // kind 2
    SYMENT* sym;     // kinds 48 and 49
    TNODE* tree;     // bit-field width etc.
  } d_value;
  char* d_name;      // kind 48 in a parameter list: copy of the replaced name
};

struct LVAR {
  LVAR* lv_next;
  SYMENT* lv_var;
  uint32_t lv_uses;
  uint32_t lv_assigns;
  uint8_t lv_addr;
  uint8_t lv_ref;
  uint8_t lv_inasm;
  TNODE* lv_subst;
  uint32_t lv_inexp;
  uint32_t lv_lflags;
  uint32_t lv_lvalue;
  LVAR* lv_shares;
  LVAR* lv_sharedfrom;
};
