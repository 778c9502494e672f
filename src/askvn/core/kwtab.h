// Reserved-word tables: every directive, control, built-in function and
// target word, found by name (tokenizer) and by token (spellings for
// messages and actions).
#ifndef ASKVN_KWTAB_H
#define ASKVN_KWTAB_H

#include "asm.h"

#include <cstdint>

struct HTABLE;

// The table's own copy of a reserved word.
struct KW_ROW {
    char *kw_name;
    int32_t kw_token;   // only the low 16 bits are used
    int32_t kw_kind;    // 0 reserved word, 1 built-in function, 4 target control
    int32_t kw_code;
    int32_t kw_extra;
};

enum { KW_RESERVED = 0, KW_FUNCTION = 1, KW_TCONTROL = 4, KW_BUCKETS = 511 };

struct KWTAB {
    int32_t case_sensitive;
    HTABLE *by_name;
    HTABLE *by_token;
    // One bit for each name hash (folded to 4096 places) of a name ever
    // filed: a word whose bit is clear is not looked up.
    uint64_t spelt[64];
};

// The framework's 91 words in their generic spelling.
extern const KW_TROW kw_base_rows[];

uint32_t kw_name_hash(const char *name);
KWTAB *kw_new(int case_sensitive);
void kw_free(KWTAB *t);
int kw_add(KWTAB *t, const KW_TROW *row);
int kw_add_rows(KWTAB *t, const KW_TROW *rows);
int kw_remove(KWTAB *t, const char *name);
int kw_remove_list(KWTAB *t, const char *const *names);
KW_ROW *kw_find(KWTAB *t, const char *name);
KW_ROW *kw_find_token(KWTAB *t, int32_t token, int32_t kind, int32_t code);
int kw_rename(KWTAB *t, const char *old_name, const char *new_name);
int kw_rename_list(KWTAB *t, const KW_RENAME *pairs);
const char *kw_spelling(KWTAB *t, int32_t token, int32_t kind, int32_t code, const char *dflt);

#endif
