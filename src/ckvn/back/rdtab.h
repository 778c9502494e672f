// Pattern rows of the target as the back end reads them: the row record,
// the constraint-code records, the opcode-to-group table and the table of
// row lists by group and type class.  The target fills the tables; the row
// chooser, the register assignment and the emission pass read them.
#pragma once

#include <cstdint>

struct snode;

// One pattern row.  A list is an array of rows whose last row has RF_LAST.
struct rd_row {
  uint32_t rd_flags;
  uint32_t rd_op1;         // constraint codes of operands 1 to 3 and the result
  uint32_t rd_op2;
  uint32_t rd_op3;
  uint32_t rd_res;
  uint32_t rd_scratch[4];  // scratch register codes; the list ends at the first 0
  int (*rd_pred)(snode* node);   // 0 reject, 1 accept and pin, 2 accept; or none
  void (*rd_emit)(snode* node);  // writes the node's instructions; or none
};

enum : uint32_t {
  RF_LAST = 0x1,         // last row of its list
  RF_SWAP = 0x2,         // operands 1 and 2 may be exchanged
  RF_SCRATCH_ALT = 0x8,  // the scratch registers are altered (may coincide)
  RF_ALT_RES = 0x10,     // the result's register is altered
  RF_ALT_OP1 = 0x20,
  RF_ALT_OP2 = 0x40,
  RF_ALT_OP3 = 0x80,
};

// Part numbers of the operands (0 the whole register, k its k-th part).
inline unsigned rd_part_op1(const rd_row* r) { return (r->rd_flags >> 16) & 0xf; }
inline unsigned rd_part_op2(const rd_row* r) { return (r->rd_flags >> 20) & 0xf; }
inline unsigned rd_part_op3(const rd_row* r) { return (r->rd_flags >> 24) & 0xf; }
inline unsigned rd_part_res(const rd_row* r) { return (r->rd_flags >> 28) & 0xf; }

// Constraint codes 0 to 90: 1-61 one register, 61 ('=') the void register,
// 62-90 target classes; 79-81 ('O', 'P', 'Q') name operand 1, 2 or 3.
enum : uint32_t { RC_VOID = 61, RC_OP1 = 79, RC_OP2 = 80, RC_OP3 = 81, RC_CODES = 91 };

struct rd_class {
  uint16_t rc_kind;                       // low 4 bits: phase 1-5; 0x100 names an operand
  int (*rc_test)(unsigned slot, snode* node);  // class test, or none
  uint32_t rc_word[3];
};
enum : uint16_t { RC_PHASE = 0x000f, RC_REFERS = 0x0100 };

inline constexpr int RD_GROUPS = 52;
inline constexpr int RD_VARIANTS = 17;

// The target's tables.
extern const rd_row* rd_table[52][17];
extern const uint16_t rd_groups[256];
extern const rd_class* const rd_classes;
// What the back end reads them through (tests point these at tables of
// their own).
extern const uint16_t* rg_groups;
extern const rd_class* rg_classes;

// The list of a node's group and variant, or none.
const rd_row* rd_list_of(const snode* node);
// The chosen row of a node, or none (no list, or row 255).
const rd_row* rd_row_of(const snode* node);
// True when the group table is not empty.
bool rd_tables_present();
