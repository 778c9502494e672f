// The Korvane code generator: pattern rows and their lists, the predicates
// and emitters of the rows, operands and stack locations, and the frame
// layout of the function being emitted.
#pragma once

#include <cstdint>
#include <cstdio>

#include "cg_names.h"
#include "ck_tree.h"
#include "inode.h"
#include "rdtab.h"
#include "syment.h"
#include "t_instr.h"

// ------------------------------------------------------------ pattern rows
// The row records, the constraint-code records and the tables are the back
// end's (rdtab.h); rd_row_of gives the chosen row of a node.
// The emitter that writes nothing.
void rd_emit_none(snode* n);

// ------------------------------------------------------------ slots and values
// Register a slot holds for the node: the assigned register of the result
// slot, the entry register of every other slot.
int cg_reg(const snode* n, unsigned slot);
// The whole extended register of the result: the node's result names the
// half it takes (the low register of a quotient or a packed product, the
// high one of a remainder), or the pair itself.
int cg_res_pair(const snode* n);
// The expression tree whose value the slot's work register carries.
TNODE* cg_tree(const snode* n, unsigned slot);
// Type word of the result's expression (operand 1's when there is no result).
uint32_t cg_type(const snode* n);
// Type word of a slot's expression (0 when unknown).
uint32_t cg_slot_type(const snode* n, unsigned slot);
int cg_slot_class(const snode* n, unsigned slot);
bool cg_sat(const snode* n);
bool cg_unsigned(const snode* n);
// Width in bits and signedness of a slot's value.
int cg_bits(const snode* n, unsigned slot);
bool cg_signed(const snode* n, unsigned slot);
// Alignment in bytes of a structure or union value (0 when unknown).
int32_t cg_struct_align(const snode* n, unsigned slot);
// Bit-field position and width of a slot's value (width 0 for none, and for
// a 32-bit field, which fills its word and is accessed as the word).
int cg_field_pos(const snode* n, unsigned slot);
int cg_field_width(const snode* n, unsigned slot);
// The slot's value is not used after the node.
bool cg_dead(const snode* n, unsigned slot);
// The slot's expression is an integer constant (with its value).
bool cg_is_icon(const snode* n, unsigned slot, int32_t* value = nullptr);

int32_t gc_const_of(const snode* n, unsigned slot);
int32_t gc_const_op1(const snode* n);
int32_t gc_const_op2(const snode* n);
int32_t gc_const_op3(const snode* n);
int32_t gc_access_bits(const snode* n, unsigned slot);
void gc_load_address(snode* n, unsigned dst, unsigned src, unsigned expr_slot);
void gc_stack_address(snode* n, unsigned slot, int reg);

// Register moves of any width between data and address registers.
void cg_move_regs(snode* n, int to, int from, int bits);
// The register pair halves of an extended register or address pair.
inline int cg_low(int r) { return gc_pair_low(r); }
inline int cg_high(int r) { return gc_pair_high(r); }
// A new local label number of the function.
int32_t cg_new_label();

// ------------------------------------------------------------ scratch registers
// The allocator's lookups: the register of the first (or the next after
// `position`) scratch slot of a class.
unsigned gn_scratch_reg(snode* node, uint32_t code);
unsigned gn_scratch_reg_nth(snode* node, uint32_t code, unsigned* position);
unsigned gu_scratch_slot(const snode* n, int code, unsigned start);

// ------------------------------------------------------------ operands
out_opnd gu_const_operand(int32_t value, uint32_t type_word, bool pointer = false);
out_opnd gu_fconst_operand(const SYMENT* sym, int type_class);
out_opnd gu_reg_operand(int r);
out_opnd gu_symbol_operand(SYMENT* sym);
out_opnd gu_label_operand(int32_t n);
void gu_set_comment(const char* text);
out_opnd gu_node_operand(unsigned slot, const snode* n);
out_opnd gu_leaf_operand(unsigned slot, const snode* n);
out_opnd gu_memory_operand(const workreg* w);
out_opnd gu_stack_operand(const workreg* w);
int32_t gu_stack_offset(const workreg* w);
out_opnd gu_address_operand(TNODE* t, int32_t disp, const workreg* w);
out_opnd gu_slot_operand(unsigned slot, const snode* n, bool input);
int32_t gu_param_offset(unsigned slot, const snode* n);
int32_t gu_stack_args_size(const snode* call);
// Comment of the instruction about to be handed on (empty when none).
const char* gu_take_comment(const snode* n, int ref_slot);

// An instruction put together operand by operand.
struct cg_ins {
  out_instr in;
  int count = 0;
  explicit cg_ins(int mnemonic) { oi_clear(&in, mnemonic); }
  cg_ins& op(const out_opnd& o) {
    if (count < 5) in.op[count++] = o;
    return *this;
  }
  cg_ins& reg(int r) { return op(gu_reg_operand(r)); }
  cg_ins& flags(uint32_t set) {
    if (count) in.op[count - 1].flags |= set;
    return *this;
  }
  cg_ins& kind(int32_t k) {
    if (count) in.op[count - 1].kind = k;
    return *this;
  }
  int emit(snode* n, int ref_slot = -1) { return gc_emit(n, &in, ref_slot); }
};
// The memory operand of a slot as it is read (the expression leaf for slot 0).
out_opnd cg_mem_operand(const snode* n, unsigned slot);
// The slot of the first scratch register of a class.
unsigned cg_scratch(const snode* n, int code);
// Whether an address load or store of a frame slot is out of the
// instruction's reach, so that it goes through its scratch register.
bool cg_load_a_far(const snode* n);
bool cg_store_a_far(const snode* n);

// ------------------------------------------------------------ frame layout
extern int32_t out_area_size;
extern int32_t frame_pad_size;
extern int32_t final_frame_size;
extern int32_t exit_count;
extern bool lower_saved;
int pg_uses_lower_context();

// ------------------------------------------------------------ run-time helpers
int rt_call_helper(int n);
int rt_jump_helper(int n);

// ------------------------------------------------------------ memory homes
// Kinds of rg_memory_base: a static or external symbol, an automatic
// variable's own home, any other form, a constant address.
enum { MB_STATIC = 0, MB_LOCAL = 1, MB_OTHER = 2, MB_CONST = 3 };
int rg_memory_base(const workreg* w, const workreg** out, TNODE** leaf);

// ------------------------------------------------------------ structure results
// Whether a structure result of the tag and size comes back through the
// hidden pointer (a buffer in the caller's frame) rather than in registers.
bool rg_result_by_pointer(SYMENT* fn, void* decl, const SYMENT* tag, int32_t bits);

// ------------------------------------------------------------ switch statements
void sw_pragma(const char* word);
void sw_pragma_reset();
void sw_analyse(const snode* n);
void sw_free();

// ------------------------------------------------------------ intrinsics
struct bi_row;
const bi_row* bi_find(const snode* n);
// The function an intrinsic call node calls (null when none).
const SYMENT* bi_called_symbol(const snode* n);
void bi_prototypes();
void bi_list(FILE* out);

// ------------------------------------------------------------ hardware loops
void lr_rewrite(FNODE* first);

// The load and store every load and store emitter ends in.
void pg_load_core(snode* n, unsigned dst, bool short_ok, bool via_a);
void pg_load_entry(snode* n, unsigned dst);
void pg_store_core(snode* n, unsigned src, bool short_ok, bool via_a);
void pg_store_entry(snode* n, unsigned src);
void pg_saturate(snode* n);

// Every predicate and emitter named by the lists.
#define CG_PRED(name) int name(snode* n);
#define CG_EMIT(name) void name(snode* n);
#include "cg_entries.inc"
#undef CG_PRED
#undef CG_EMIT
