// The Korvane target layer of the assembler: the target description, the
// option hook (-FPU, -z), the message texts and the small hooks.
#ifndef ASKVN_KVN_TARGET_H
#define ASKVN_KVN_TARGET_H

#include "asm.h"
#include "rtval.h"

#include <cstddef>

enum { KVN_DEFECT_COUNT = 19, KVN_KV112_LAST = 8 };

struct KVN_MSG_TEXT {
    char letter;
    int number;
    const char *text;
};

struct KVN_DEFECT {
    const char *name;
    int32_t state;      // as the source pass sees it
    int32_t copy;       // as the pattern scan sees it
};

extern const char *const kvn_defect_names[KVN_DEFECT_COUNT];
extern const KW_RENAME kvn_keyword_renames[];
extern const KW_TROW kvn_keyword_rows[];
extern const NUM_PREFIX kvn_number_prefixes[];
extern const char kvn_option_summary[];
extern const KVN_MSG_TEXT kvn_message_texts[];

extern int32_t kvn_fpu_flag;
extern KVN_DEFECT kvn_defects[KVN_DEFECT_COUNT];
// Set once a switch turning a check on was recorded in a section's items.
extern bool kvn_defect_on_recorded;

int askvn_main(int argc, char **argv);
void kvn_fill_target(TARGET_DESC *t);
int kvn_option_hook(ASM_CONTEXT *ctx, const char *word, const char *next, int32_t pos, MSG_OBJ *msgs);
const char *kvn_format_address(uint32_t address);
int kvn_hook_none(ASM_CONTEXT *ctx, const char *word, uint32_t pos, MSG_OBJ *msgs);
void kvn_init(ASM_CONTEXT *ctx);
void kvn_pre_parse(ASM_CONTEXT *ctx);
const char *kvn_message_text(int letter, int number);

// ------------------------------------------------ controls and attributes

// The payload of a data item of kind 17: a defect switch as the source
// pass saw it, replayed by the defect scan.
struct KVN_DEFECT_STATE {
    int32_t index;
    int32_t state;
};

struct KVN_CONTROL;
typedef int32_t (*kvn_control_fn)(const KVN_CONTROL *row, const char *text);
struct KVN_CONTROL {
    const char *name;
    const char *alt;
    int32_t value;
    int32_t one;
    int32_t zero;
    kvn_control_fn handler;
};

// A section's flags bit: not a CODE section by its attributes.
enum : uint32_t { KVN_SECT_NONCODE = 0x100 };

extern int32_t kvn_fpu_control_seen;
// Defines a preprocessor symbol (tests install their own; by default the
// macro preprocessor's).
extern void (*kvn_define_symbol)(const char *name, const char *value);
extern void (*kvn_symbol_set_class)(MUFOM *sym, int cls, IVL range);
extern int (*kvn_symbol_class_flags)(MUFOM *sym);

void kvn_set_defect(int index, int32_t value);
const char *kvn_defect_name(int index);
void kvn_set_defect_state(int index, int32_t value);
void kvn_record_defect_state(int32_t section, int index, int32_t state);
void kvn_record_defect_states(int32_t section);
void kvn_define_defect_symbols(void);
void kvn_define_fpu_symbol(void);

const KVN_CONTROL *kvn_find_control(const char *word);
int32_t kvn_control_word(char *word, size_t size, const char *text);
int32_t kvn_control_defect(const KVN_CONTROL *row, const char *text);
void kvn_defect_on_off(const char *word, int index);
void kvn_parse_controls(const char *text);
void kvn_control_hook(void *parser, const char *line);

int kvn_sect_attr_words(const char *const *words, const int32_t *values, uint32_t pos, MSG_OBJ *msgs);
int kvn_addressing_class(void);
int kvn_sect_attr_hook(void *unused, DSTR *letters, const char *const *words, const int32_t *values,
                       uint32_t pos, MSG_OBJ *msgs);
int kvn_sect_create_hook(int32_t index);
int kvn_symbol_attr_class(int has_code_flag, int has_data_flag, const char *const *words,
                          const int32_t *values, uint32_t pos, MSG_OBJ *msgs, int *result);
int kvn_symbol_attr_hook(MUFOM *sym, const char *const *words, const int32_t *values, uint32_t pos,
                         MSG_OBJ *msgs);


// The target's hooks that live with the instruction engine.
int kvn_operator_hook(int mode, int32_t code, void *arg);
void kvn_defect_scan_all(ASM_CONTEXT *ctx);

#endif
