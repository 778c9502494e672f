// The output pipeline of a function body: the extension tracker, the
// peephole ring with its matcher and rules, the loop workaround of the
// KV113_CPU5 defect, and the scheduler with the entry writer.
#pragma once

#include <cstdint>

#include "rg_pseudo.h"
#include "t_instr.h"

struct snode;

enum : int32_t { PH_INSTR = 1, PH_PSEUDO = 2, PH_DELETED = 3 };

// One pending entry of the ring (function pool).
struct ph_entry {
  int32_t status;
  union {
    out_instr instr;
    out_pseudo pseudo;
  };
  char comment[41];
  int32_t line;  // 0: no line
  snode* node;
};

// ------------------------------------------------------------ ring
void ph_reset();
void ph_append_instr(const out_instr* in, const char* comment, int32_t line, snode* node);
void ph_append_pseudo(const out_pseudo* image);
void ph_advance(ph_entry* e);
void ph_release_oldest();
void ph_flush();
// Copies a comment under the ring's rule (39 characters and a blank at most).
void ph_copy_comment(char* dst, const char* src);

// ------------------------------------------------------------ matcher
// Builds the automaton of the rule set once; the number of its states.
int ph_init_automaton();
void ph_step(ph_entry* e);
void ph_window_reset();
uint32_t ph_entry_symbol(const ph_entry* e);
int ph_symbol_index(uint32_t symbol);  // 0 outside the alphabet

// Window primitives (entry numbers count back from the newest entry when
// the rule matched).
ph_entry* ph_window_entry(int k);
int ph_same(int e, int o, int f, int p);
int ph_same_slot(int e, int o, int f, int p);
int ph_dies(int e, int o);
// Whether the node that made entry e reads its first operand for the last
// time there (no later node reads that value).
int ph_source_dies(int e);
int ph_dummy(int e, int o);
int ph_bit(int e, int o);
int32_t ph_const(int e, int o);
int32_t ph_reg(int e, int o);
int32_t ph_kind(int e, int o);
int32_t ph_mnemonic(int e);
int ph_label_uses(int e);
void ph_drop_label_use(int e);

// Rewrite steps.
void ph_delete(int n);
void ph_new_instr(int p, const char* tmpl);
void ph_set_mnemonic(int32_t m);
void ph_set_kind(int i, int32_t k);
void ph_set_value(int i, int32_t v);
void ph_set_bit(int i, int b);
void ph_set_imm(int i, int f);
int ph_get_bit(int i);
void ph_reinsert();

// The rule set: condition c on the window, rewrite r.
int ph_condition(int c);
void ph_rewrite(int r);
int32_t ph_mn(const char* text);  // mnemonic index of a text, 0 when unknown

// ------------------------------------------------------------ scheduler
void tpipe_schedule(ph_entry* e);
void tpipe_flush();
void tpipe_write_entry(ph_entry* e);
void tpipe_reset();
uint32_t tpipe_reg_mask(int reg);

// ------------------------------------------------------------ KV113_CPU5
void tpipe_cpu5_workaround(ph_entry* e);
void tpipe_cpu5_flush();

// ------------------------------------------------------------ extension tracker
int tpipe_track_state(const out_instr* in, int ref_slot, snode* node);
void tpipe_ext_release();
// The emission step behind the tracker: the instruction with the comment of
// its reference slot into the ring.
int gu_commit(const out_instr* in, int ref_slot, snode* node);

// ------------------------------------------------------------ inline assembly
void inasm_init();
void inasm_pragma_asm(const char* pragma_text);
void inasm_pragma_endasm();
void inasm_scratch_regs(snode* pragma_node);
void inasm_write_line(const char* line);
// The scratch register chosen for index n (0 none).
extern int inasm_scratch_reg[10];
// Where the pragma handlers push their texts (the input stack).
extern void (*inasm_push)(const char* text);
