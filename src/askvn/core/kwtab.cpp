// Reserved-word tables in two hash tables of 511 buckets: by name and by
// (token, kind, code).  Rows are added at the head of their bucket, so the
// row added last wins among rows with the same key.
#include "kwtab.h"

#include "cont.h"
#include "mmi.h"
#include "scan.h"
#include "util.h"

#include <cctype>
#include <cstring>

namespace {

// The case flag of the table being searched; tables are used one at a time
// (single-threaded), and the hash table's compare function has no context.
int g_kw_case;

// Hash callback of by_name. It must be the same function that note_spelling and maybe_spelt use,
// or the filter would turn away names that are filed.
uint32_t name_hash_key(const void *key)
{
    return kw_name_hash(static_cast<const char *>(key));
}

// Gives nonzero for a match, the reverse of strcmp. g_kw_case decides whether case counts, so
// kw_find sets it before each search.
int name_cmp(const void *key, void *element)
{
    const char *name = static_cast<const char *>(key);
    const KW_ROW *row = static_cast<const KW_ROW *>(element);
    if (g_kw_case)
        return std::strcmp(name, row->kw_name) == 0;
    return txt_icmp(name, row->kw_name) == 0;
}

const void *name_key(void *element)
{
    return static_cast<KW_ROW *>(element)->kw_name;
}

// Takes a KW_ROW as key. Only the low 16 bits of the token count, as in token_cmp, but kind and
// code also help choose the bucket.
uint32_t token_hash(const void *key)
{
    const KW_ROW *k = static_cast<const KW_ROW *>(key);
    uint32_t tok = (uint32_t)k->kw_token & 0xFFFFu;
    return (tok << 4) ^ ((uint32_t)k->kw_kind << 3) ^ (uint32_t)k->kw_code;
}

// A key of kind 0 matches on the token alone, whatever the kind and code of the row; other kinds
// need all three equal.
int token_cmp(const void *key, void *element)
{
    const KW_ROW *k = static_cast<const KW_ROW *>(key);
    const KW_ROW *row = static_cast<const KW_ROW *>(element);
    if (((k->kw_token ^ row->kw_token) & 0xFFFF) != 0)
        return 0;
    return k->kw_kind == 0 || (k->kw_kind == row->kw_kind && k->kw_code == row->kw_code);
}

// The row is its own key here, which is why kw_find_token can search with a KW_ROW built on the
// stack.
const void *token_key(void *element)
{
    return element;
}

char *copy_text(const char *text)
{
    size_t n = std::strlen(text) + 1;
    char *p = static_cast<char *>(mmi_alloc_sized((int32_t)n));
    if (p)
        std::memcpy(p, text, n);
    return p;
}

void free_row(KW_ROW *row)
{
    mmi_free_sized(row->kw_name);
    mmi_free(row, sizeof(KW_ROW));
}

int free_row_cb(void *element)
{
    free_row(static_cast<KW_ROW *>(element));
    return 1;
}

// The place of a name hash in a table's filter: its word, and its bit.
uint32_t spelt_place(uint32_t h)
{
    // Keeps the top 12 bits of the 32-bit product, a place from 0 to 4095. "AB" hashes to 326 and
    // gets place 1962, which is word 30, bit 42 of the filter.
    return (h * 2654435761u) >> 20;
}

void note_spelling(KWTAB *t, const char *name)
{
    uint32_t at = spelt_place(kw_name_hash(name));
    t->spelt[at >> 6] |= uint64_t(1) << (at & 63);
}

// A clear bit proves that the name was never filed. A set bit proves nothing, since names can
// share a place and bits are not cleared on removal.
bool maybe_spelt(const KWTAB *t, const char *name)
{
    uint32_t at = spelt_place(kw_name_hash(name));
    return (t->spelt[at >> 6] >> (at & 63)) & 1;
}

} // namespace

// Folds case in both kinds of table, so spellings that differ in case share a bucket and name_cmp
// tells them apart. "ab" gives 65 * 4 + 66 = 326.
uint32_t kw_name_hash(const char *name)
{
    uint32_t h = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p; p++)
        h = h * 4u + (uint32_t)txt_upper(*p);
    return h;
}

KWTAB *kw_new(int case_sensitive)
{
    KWTAB *t = static_cast<KWTAB *>(mmi_alloc(sizeof(KWTAB)));
    if (!t)
        return nullptr;
    t->case_sensitive = case_sensitive ? 1 : 0;
    std::memset(t->spelt, 0, sizeof t->spelt);
    t->by_name = htable_new(KW_BUCKETS, name_hash_key, name_cmp, name_key);
    t->by_token = htable_new(KW_BUCKETS, token_hash, token_cmp, token_key);
    return t;
}

void kw_free(KWTAB *t)
{
    if (!t)
        return;
    // Each row is filed in both tables but owned once, so rows are freed through by_name alone.
    htable_foreach(t->by_name, free_row_cb);
    htable_free(t->by_name);
    htable_free(t->by_token);
    mmi_free(t, sizeof(KWTAB));
}

int kw_add(KWTAB *t, const KW_TROW *src)
{
    if (!t || !src || !src->text)
        return -1;
    KW_ROW *row = static_cast<KW_ROW *>(mmi_alloc(sizeof(KW_ROW)));
    if (!row)
        return -1;
    row->kw_name = copy_text(src->text);
    row->kw_token = src->token;
    row->kw_kind = src->cls;
    row->kw_code = src->value;
    row->kw_extra = src->extra;
    scan_lex_epoch++;
    note_spelling(t, src->text);
    htable_insert(t->by_name, row);
    htable_insert(t->by_token, row);
    return 0;
}

int kw_add_rows(KWTAB *t, const KW_TROW *rows)
{
    if (!t || !rows)
        return -1;
    for (; rows->text; rows++)
        kw_add(t, rows);
    return 0;
}

KW_ROW *kw_find(KWTAB *t, const char *name)
{
    if (!t || !name || !maybe_spelt(t, name))
        return nullptr;
    g_kw_case = t->case_sensitive;
    return static_cast<KW_ROW *>(htable_find(t->by_name, name));
}

KW_ROW *kw_find_token(KWTAB *t, int32_t token, int32_t kind, int32_t code)
{
    if (!t)
        return nullptr;
    KW_ROW key = {nullptr, token, kind, code, 0};
    return static_cast<KW_ROW *>(htable_find(t->by_token, &key));
}

// Both tables must let go of the row before it is freed. Returns -1 when the name is not found.
int kw_remove(KWTAB *t, const char *name)
{
    KW_ROW *row = kw_find(t, name);
    if (!row)
        return -1;
    scan_lex_epoch++;
    htable_remove(t->by_name, row);
    htable_remove(t->by_token, row);
    free_row(row);
    return 0;
}

// Names that are not in the table are passed over; the result is still 0.
int kw_remove_list(KWTAB *t, const char *const *names)
{
    if (!t || !names)
        return -1;
    for (; *names; names++)
        kw_remove(t, *names);
    return 0;
}

int kw_rename(KWTAB *t, const char *old_name, const char *new_name)
{
    if (!new_name)
        return -1;
    KW_ROW *row = kw_find(t, old_name);
    if (!row)
        return -1;
    scan_lex_epoch++;
    // The bucket depends on the name, so the row leaves by_name before its text changes and is
    // filed again afterwards. by_token does not use the name and needs no change.
    htable_remove(t->by_name, row);
    mmi_free_sized(row->kw_name);
    row->kw_name = copy_text(new_name);
    note_spelling(t, new_name);
    htable_insert(t->by_name, row);
    return 0;
}

int kw_rename_list(KWTAB *t, const KW_RENAME *pairs)
{
    if (!t || !pairs)
        return -1;
    for (; pairs->old_text; pairs++)
        kw_rename(t, pairs->old_text, pairs->new_text);
    return 0;
}

// The text belongs to the row, so it lasts only until that row is renamed, removed or freed.
const char *kw_spelling(KWTAB *t, int32_t token, int32_t kind, int32_t code, const char *dflt)
{
    KW_ROW *row = kw_find_token(t, token, kind, code);
    return row ? row->kw_name : dflt;
}
