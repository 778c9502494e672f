// Target pragmas: optimisation letters, alignment, enum size, stack
// parameters, sections, noclear, nop statements and the CPU-defect switches,
// each switch value with its own stack for "restore".
#include <cstring>
#include <string>
#include <vector>

#include "fnode.h"
#include "drv.h"
#include "er.h"
#include "lx.h"
#include "mc.h"
#include "neighbours.h"
#include "t_out.h"
#include "cg.h"
#include "decl.h"
#include "in.h"
#include "t_pipe.h"
#include "t_types.h"

int32_t tpragma_enum_int;
int32_t tpragma_spare;

namespace {

// value points at the variable with the current setting and stack keeps the earlier settings,
// newest last. Code that only reads a setting can use the plain variable and never needs this
// struct.
struct Switch {
  int32_t* value;
  std::vector<int32_t> stack;
};

int32_t defects[11];
int32_t align_value;
int asm_alternation;
int32_t asm_start_line;  // line before the block-start pragma that the target acted on
// Earlier values of drv_o_word; the front entry is the word from before the oldest push that is
// still open.
std::vector<uint32_t> opt_stack;

Switch sw_defect[11] = {
    {&defects[0], {}}, {&defects[1], {}}, {&defects[2], {}}, {&defects[3], {}},
    {&defects[4], {}}, {&defects[5], {}}, {&defects[6], {}}, {&defects[7], {}},
    {&defects[8], {}}, {&defects[9], {}}, {&defects[10], {}},
};
Switch sw_align{&align_value, {}};
Switch sw_enum{&tpragma_enum_int, {}};
Switch sw_spare{&tpragma_spare, {}};

// The values are indexes into names, so both lists must keep the same order.
enum {
  P_OPTIMIZE, P_SWITCH, P_ALIGN, P_INTENUM, P_STACK, P_SECTION, P_NOCLEAR, P_CLEAR, P_ASM,
  P_ASM_NOFLUSH, P_ENDASM, P_NOP, P_SPARE, P_DEFECT_FIRST = 13, P_KV112_DEFECTS = 31,
  P_KV113_DEFECTS = 32,
};

// Several names can share one switch. loopbug_protection is entry 24, 24 - 13 = 11, and
// defect_of[11] is 0, the switch that KV112_COR1 also uses.
const char* const names[] = {
    "optimize", "switch", "align", "intenum", "stack", "section", "noclear", "clear", "asm",
    "asm_noflush", "endasm", "nop", "spare", "KV112_COR1", "KV112_COR4", "KV112_COR10",
    "KV112_COR13", "KV112_COR14", "KV112_COR16", "KV112_COR17", "KV113_CPU5", "KV113_CPU11",
    "KV113_CPU14", "KV113_DMU1", "loopbug_protection", "divbug_protection", "kv1v1_3_cpu5",
    "kv1v1_3_cpu11", "KV113_LFI2", "KV113_LFI3", "KV113_CPU9", "KV112_DEFECTS", "KV113_DEFECTS",
};
constexpr int name_count = sizeof names / sizeof *names;

// Defect switch of the single-switch names 13 to 30.
const int defect_of[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 4, 7, 8, 10, 10, 6};
const int kv112_members[] = {0, 1, 2, 3, 4, 5, 6};
const int kv113_members[] = {7, 8, 9, 10, 6};

void skip_line() {
  for (int t = lx_token(); t != LX_EOL && t != LX_EOF; t = lx_token()) {
  }
}

// The old value must be saved before it is overwritten, or restore would have nothing to return
// to.
void push(Switch& s, int32_t v) {
  s.stack.push_back(*s.value);
  *s.value = v;
}

// Reads the value part of a switch pragma into the switch.
void tpragma_flag_value(Switch& s) {
  lx_skip_line_blanks(nullptr);
  int t = lx_token();
  // The equals sign is optional, so "= on" and "on" have the same effect.
  if (t == LX_ASSIGN) t = lx_token();
  if (t == LX_EOL || t == LX_EOF) {
    push(s, 1);
  } else if (t == LX_IDENT) {
    // Starting from 0, "on" saves 0 and sets 1, "off" saves 1 and sets 0, and "restore" then
    // brings back 1 with the 0 still on the stack.
    if (std::strcmp(lx_ident, "restore") == 0) {
      // With nothing saved the current value stays as it is.
      if (s.stack.empty()) {
        er_report(ER_WARNING | MSG_PRAGMA_STACK_UNDERFLOW);
      } else {
        *s.value = s.stack.back();
        s.stack.pop_back();
      }
    } else if (std::strcmp(lx_ident, "on") == 0) {
      push(s, 1);
    } else if (std::strcmp(lx_ident, "off") == 0) {
      push(s, 0);
    } else {
      // An unknown word changes neither the value nor the stack, so a later restore still pairs
      // with the right push.
      er_report(ER_WARNING | MSG_PRAGMA_NAME_SHOULD_FOLLOWED);
    }
  } else if (t == LX_INT) {
    // The number is stored as given and not reduced to 0 or 1, because align needs its size.
    push(s, lx_value.value);
  } else {
    er_report(ER_WARNING | MSG_PRAGMA_NAME_SHOULD_FOLLOWED);
  }
}

// Applies -O letters (or a preset number) on top of the current -O word.
void apply_opt(const std::string& text) {
  // Text other than the three presets is taken as letters. Presets 1 and 2 differ only in the case
  // of L and S.
  std::string letters = text;
  if (text == "0") letters = "ACEFILPSTUVWYZ";
  else if (text == "1") letters = "acefiLpStUvwyz";
  else if (text == "2") letters = "acefilpstUvwyz";
  std::string opt = "-O" + letters;
  // Starting from the current word keeps the options that the letters do not mention. allowed
  // starts with all bits set, so the final mask removes only what drv_flag_letters takes out of
  // it.
  uint32_t on = drv_o_word, allowed = ~0u;
  drv_flag_letters(opt.data(), DRV_O_LETTERS, &on, &allowed);
  drv_o_word = on & allowed;
}

int pragma_optimize() {
  std::string text;
  int count = 0;
  // The whole line is read before anything is changed, so "1 2" gives a count of 2 and is refused
  // with drv_o_word untouched.
  for (int t = lx_token(); t != LX_EOL && t != LX_EOF; t = lx_token()) {
    ++count;
    if (count > 1) continue;
    if (t == LX_IDENT) text = lx_ident;
    else if (t == LX_INT) text = std::to_string(static_cast<int64_t>(lx_value.value));
  }
  if (count != 1 || text.empty()) return 0;
  if (text == "restore") {
    if (!tpragma_opt_pop()) er_report(ER_WARNING | MSG_PRAGMA_OPTIMIZE_STACK_UNDERFLOW);
    return 1;
  }
  tpragma_opt_push(text.c_str());
  return 1;
}

}  // namespace

// Resets the values only; the saved settings are dropped by tpragma_free_stacks.
void tpragma_init() {
  align_value = 0;
  tgt_align_pragma = 0;
  tpragma_enum_int = 0;
  tpragma_spare = 0;
  asm_alternation = 0;
  for (int32_t& d : defects) d = 0;
}

// A number outside 0 to 10 reads as switched off.
int tpragma_defect_flag(int n) { return n >= 0 && n < 11 ? defects[n] : 0; }

void tpragma_opt_push(const char* option) {
  opt_stack.push_back(drv_o_word);
  apply_opt(option);
}

int tpragma_opt_pop() {
  if (opt_stack.empty()) return 0;
  drv_o_word = opt_stack.back();
  opt_stack.pop_back();
  return 1;
}

void tpragma_free_stacks() {
  // The front entry undoes all open pushes in one step, so it has to be read before the stack is
  // cleared. The other switches keep their current values and lose only their history.
  if (!opt_stack.empty()) drv_o_word = opt_stack.front();
  opt_stack.clear();
  for (Switch& s : sw_defect) s.stack.clear();
  sw_align.stack.clear();
  sw_enum.stack.clear();
  sw_spare.stack.clear();
}

void tpragma_check_kind(int kind) {
  if (kind != 75) er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_TARGET, "bad pragma", 500, "t_pragma");
}

void tpragma_bad(int code, const char* text, int64_t value) {
  (void)text;
  (void)value;
  tpragma_check_kind(code);
}

int tpragma_target(const char* name) {
  int index = -1;
  for (int i = 0; i < name_count; ++i)
    if (std::strcmp(names[i], name) == 0) index = i;
  switch (index) {
    case P_OPTIMIZE:
      return pragma_optimize();
    case P_SWITCH: {
      std::string word;
      for (int t = lx_token(); t != LX_EOL && t != LX_EOF; t = lx_token())
        if (word.empty() && t == LX_IDENT) word = lx_ident;
      sw_pragma(word.c_str());
      return 1;
    }
    case P_ALIGN: {
      tpragma_flag_value(sw_align);
      int32_t v = align_value;
      // 1 stands for the smallest alignment, 4, and 0 is kept. Other values are rounded up: 6
      // takes p from 4 to 8, warns with 8 and stores 8. The limit in the loop stops p from
      // overflowing.
      if (v == 1) {
        v = 4;
      } else if (v != 0) {
        int32_t p = 4;
        while (p < v && p < (1 << 29)) p <<= 1;
        if (p != v) er_report(ER_WARNING | MSG_ALIGNMENT_MUST_4_AND, p);
        v = p;
      }
      // The rounded value is written back so that the next push saves a valid alignment.
      align_value = v;
      tgt_align_pragma = v;
      skip_line();
      return 1;
    }
    case P_INTENUM:
      tpragma_flag_value(sw_enum);
      drv_small_enum = !tpragma_enum_int;
      skip_line();
      return 1;
    case P_STACK:
      mc_push_text("\n_stackparm ");
      skip_line();
      return 1;
    case P_SECTION:
      tsect_select_set(tsect_pragma());
      return 1;
    case P_NOCLEAR:
    case P_CLEAR:
      tgt_noclear = index == P_NOCLEAR;
      skip_line();
      return 1;
    case P_ASM:
    case P_ASM_NOFLUSH:
    case P_ENDASM: {
      // Inside a function the pragma line comes twice: the target binds the
      // block's registers on the first pass (pushing declarations and the
      // pragma itself back onto the input) and leaves the second to the
      // front end, which copies the block's lines.
      if (dc_state.level >= 2) asm_alternation = !asm_alternation;
      // The first pass inside a function toggles the flag to 1 and goes on below; the second
      // toggles it back to 0 and returns 0 here. Below level 2 the flag is not toggled.
      if (!asm_alternation) {
        asm_start_line = 0;
        return 0;
      }
      // The include-listing flag stands for the listing-nesting value: the
      // texts pushed here are no include file to list.
      const int saved_listing = in_listinc;
      in_listinc = 0;
      if (index == P_ENDASM) {
        inasm_pragma_endasm();
      } else {
        // The line is taken before the call, which pushes text back onto the input.
        asm_start_line = in_current_line() - 1;
        inasm_pragma_asm(index == P_ASM ? "#pragma asm" : "#pragma asm_noflush");
      }
      in_listinc = saved_listing;
      return 1;
    }
    case P_NOP:
      st_pragma(75, nullptr, 0);
      skip_line();
      return 1;
    case P_SPARE:
      tpragma_flag_value(sw_spare);
      skip_line();
      return 1;
    case P_KV112_DEFECTS:
      for (int m : kv112_members) tpragma_flag_value(sw_defect[m]);
      skip_line();
      return 1;
    case P_KV113_DEFECTS:
      for (int m : kv113_members) tpragma_flag_value(sw_defect[m]);
      skip_line();
      return 1;
    default:
      if (index >= P_DEFECT_FIRST && index < P_KV112_DEFECTS) {
        tpragma_flag_value(sw_defect[defect_of[index - P_DEFECT_FIRST]]);
        skip_line();
        return 1;
      }
      return 0;
  }
}
