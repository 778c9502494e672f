// The Korvane target layer of the assembler: the target description, the
// option hook (-FPU, -z), the message texts and the small hooks.
#ifndef ASKVN_KVN_TARGET_H
#define ASKVN_KVN_TARGET_H

#include "asm.h"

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

int askvn_main(int argc, char **argv);
void kvn_fill_target(TARGET_DESC *t);
int kvn_option_hook(ASM_CONTEXT *ctx, const char *word, const char *next, int32_t pos, MSG_OBJ *msgs);
const char *kvn_format_address(uint32_t address);
int kvn_hook_none(ASM_CONTEXT *ctx, const char *word, uint32_t pos, MSG_OBJ *msgs);
void kvn_init(ASM_CONTEXT *ctx);
void kvn_pre_parse(ASM_CONTEXT *ctx);
const char *kvn_message_text(int letter, int number);

#endif
