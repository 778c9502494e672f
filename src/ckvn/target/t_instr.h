// One assembly instruction as the emitters build it and the assembly text
// writer prints it.
#pragma once

#include <cstdint>

struct SYMENT;

enum : int32_t {
  OK_NONE = 0, OK_REG = 1, OK_CONST = 2, OK_NUMBER = 3, OK_STACK = 4, OK_INDIRECT = 5,
  OK_CIRC = 6, OK_POSTINC = 7, OK_POSTDEC = 8, OK_PREINC = 9, OK_PREDEC = 10,
  OK_LABEL = 11, OK_HELPER = 12, OK_SYMBOL = 13,
};

// Operand flag bits.
enum : uint32_t {
  OF_BITPOS = 0x7f,      // signed 7-bit bit position, all ones = none
  OF_SCALED = 0x80,      // value*8 (bit address)
  OF_HEX = 0x100,
  OF_IMM = 0x200,        // '#'
  OF_NOSEP = 0x400,      // continues the bracket of the operand before
  OF_PLUS1 = 0x800,      // symbol taken from an expression (_stackparm "+1")
  OF_FBITS = 0x1000,     // bit pattern of a floating or fixed-point constant
  OF_LOW = 0x2000,
  OF_HIGH = 0x4000,
  OF_LAST = 0x8000,      // the operand's value dies here
  OF_MARK = 0x10000,
  OF_SUFFIX_SHIFT = 17,  // three bits: 1 "u", 2 "l", 3 "ul"
  OF_SUFFIX = 0x7u << 17,
};

struct out_opnd {
  int32_t kind;
  uint32_t mem;     // memory word of a symbol operand
  int32_t value;    // register, constant, label number or helper number
  int32_t offset;
  uint32_t flags;
  SYMENT* sym;      // symbol operand
};

struct out_instr {
  int32_t mnemonic;
  out_opnd op[5];
};

// A cleared instruction: every operand without bit position.
void oi_clear(out_instr* in, int32_t mnemonic);
// Writes one instruction line (with a comment when the text is not empty).
void em_instr_line(const out_instr* in, const char* comment);
// Writes one entry leaving the pipeline: defect lines, then a label line or
// an instruction line.
void em_entry(const out_instr* in, const char* comment);
// CPU-defect state of the current function (reset by the prologue).
void em_defect_reset();

// ------------------------------------------------------------ instruction builder
struct snode;
// Builds one instruction from a mnemonic index and an operand format and
// passes it on (to gc_sink when one is installed, else into the output
// pipeline through the extension tracker).  Returns what the receiver
// returns.
int gc_instr(snode* node, int mnemonic, const char* format, ...);
// Passes on an instruction built without a format.
int gc_emit(snode* node, const out_instr* in, int ref_slot);
extern int (*gc_sink)(const out_instr* in, int ref_slot, snode* node);
// Loads a constant with the shortest sequence: into the register of slot
// reg_or_slot of the node, or, without a node, into address register
// reg_or_slot.
void gc_load_const(snode* node, unsigned reg_or_slot, int32_t value);
int32_t gc_const_for_type(int32_t v, uint32_t tw);
int gc_log2(uint32_t v);
int gc_pair_low(int n);
int gc_pair_high(int n);
int gc_is_areg(const snode* n, unsigned slot);
int gc_is_apair(const snode* n, unsigned slot);
uint32_t gc_fcon_bits(const SYMENT* fcon, int type_class);
