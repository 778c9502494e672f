// Variable records: reference counts, the name hash, moving records to new
// W, I and N indexes and the index counters.
#include "i3e.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

void mf_run_init(MUFOM *rec, mf_rec_fn init);
void mf_alloc_reset(void);
void mf_tables_reset(void);

// The names sit in a table that grows with their number, under a hash
// whose low bits spread well (not h = 4h + c modulo 1367 buckets, whose
// chains grow with the module), so that a lookup stays short however many
// symbols a module has.  Records that share a name share a chain, newest
// first.
static MUFOM **g_names;
static uint32_t g_name_mask;        // buckets - 1 (a power of two), 0: no table yet
static uint32_t g_name_count;
static int g_nocase;
static uint32_t g_next_w = 32, g_next_x = 32, g_next_i = 32, g_next_n = 32;

static inline int fold(unsigned char c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

uint32_t mf_name_hash(const char *name)
{
    uint32_t h = 2166136261u;
    for (const unsigned char *p = (const unsigned char *)name; *p; p++)
        h = (h ^ (uint32_t)(g_nocase ? fold(*p) : *p)) * 16777619u;
    return h ^ (h >> 15);
}

static MUFOM **bucket_of(const char *name)
{
    return &g_names[mf_name_hash(name) & g_name_mask];
}

// Doubles the table when it holds more names than buckets; each chain keeps
// its order.
static void names_grow(void)
{
    uint32_t old_size = g_names ? g_name_mask + 1 : 0;
    if (g_names && g_name_count < old_size)
        return;
    uint32_t size = old_size ? old_size * 2 : 1024;
    MUFOM **table = static_cast<MUFOM **>(std::calloc(size, sizeof(MUFOM *)));
    if (!table)
        mf_out_of_memory();
    MUFOM **old = g_names;
    g_names = table;
    g_name_mask = size - 1;
    std::vector<MUFOM *> chain;
    for (uint32_t i = 0; i < old_size; i++) {
        chain.clear();
        for (MUFOM *r = old[i]; r; r = r->next)
            chain.push_back(r);
        for (size_t k = chain.size(); k-- > 0;) {
            MUFOM **b = bucket_of(chain[k]->name);
            chain[k]->next = *b;
            *b = chain[k];
        }
    }
    std::free(old);
}

// Takes this very record out of its name-hash bucket (records that share a
// name are told apart by address) and frees its name.
static void drop_name(MUFOM *rec)
{
    MUFOM **pp = bucket_of(rec->name);
    while (*pp && *pp != rec)
        pp = &(*pp)->next;
    if (*pp) {
        *pp = rec->next;
        g_name_count--;
    }
    std::free(rec->name);
    rec->name = nullptr;
}

int mf_unref(MUFOM *rec)
{
    if (!rec)
        return 0;
    if (--rec->refs > 0)
        return 2;
    if (rec->name)
        drop_name(rec);
    int placed = rec->code != 0;
    if (placed)
        mf_remove(mf_letter(rec), rec->index, rec);
    mf_release_raw(rec);
    return placed;
}

MUFOM *mf_create_at(int letter, uint32_t index, mf_rec_fn init, int *created)
{
    MUFOM *r = mf_alloc_raw();
    if (mf_insert(letter, index, r) != 0) {
        mf_release_raw(r);
        if (created)
            *created = 0;
        return mf_lookup(letter, index);
    }
    if (created)
        *created = 1;
    mf_run_init(r, init);
    return r;
}

void mf_set_case_mode(int flag)
{
    g_nocase = flag;
}

static bool names_equal(const char *a, const char *b)
{
    if (!g_nocase)
        return std::strcmp(a, b) == 0;
    if (std::strlen(a) != std::strlen(b))
        return false;
    for (; *a; a++, b++)
        if (std::toupper((unsigned char)*a) != std::toupper((unsigned char)*b))
            return false;
    return true;
}

// The record of a name in the chain of hash h.
static MUFOM *find_hashed(const char *name, uint32_t h)
{
    if (!g_names)
        return nullptr;
    for (MUFOM *r = g_names[h & g_name_mask]; r; r = r->next)
        if (r->name && names_equal(r->name, name))
            return r;
    return nullptr;
}

MUFOM *mf_find_name(const char *name)
{
    return g_names ? find_hashed(name, mf_name_hash(name)) : nullptr;
}

static char *copy_name(const char *name)
{
    size_t n = std::strlen(name);
    char *c = static_cast<char *>(std::malloc(n + 1));
    if (!c)
        mf_out_of_memory();
    std::memcpy(c, name, n + 1);
    return c;
}

// Files a record under its name's hash h.
static void link_hashed(MUFOM *r, uint32_t h)
{
    names_grow();
    MUFOM **b = &g_names[h & g_name_mask];
    r->next = *b;
    *b = r;
    g_name_count++;
}

static void link_name(MUFOM *r)
{
    link_hashed(r, mf_name_hash(r->name));
}

// The record of a name, a new unplaced one when there is none (*made 1).
static MUFOM *intern_hashed(const char *name, int *made)
{
    uint32_t h = mf_name_hash(name);
    MUFOM *r = find_hashed(name, h);
    *made = r == nullptr;
    if (r)
        return r;
    r = mf_alloc_raw();
    r->name = copy_name(name);
    link_hashed(r, h);
    return r;
}

MUFOM *mf_intern_name(const char *name)
{
    int made;
    return intern_hashed(name, &made);
}

MUFOM *mf_unlink_name(const char *name)
{
    if (!g_names)
        return nullptr;
    MUFOM **pp = bucket_of(name);
    for (; *pp; pp = &(*pp)->next)
        if ((*pp)->name && names_equal((*pp)->name, name)) {
            MUFOM *r = *pp;
            *pp = r->next;
            r->next = nullptr;
            g_name_count--;
            return r;
        }
    return nullptr;
}

void mf_rename(MUFOM *rec, const char *name)
{
    if (rec->name)
        drop_name(rec);
    rec->name = copy_name(name);
    link_name(rec);
}

// ------------------------------------------------------ index counters

static int32_t move_to(MUFOM *rec, int letter, uint32_t *counter)
{
    if (rec->code == (0xC0 | (letter & 0x1F)))
        return -1;
    int32_t refs = 1;
    if (rec->code) {
        refs = rec->refs;
        mf_remove(mf_letter(rec), rec->index, rec);
    }
    while (mf_insert(letter, *counter, rec) != 0)
        ++*counter;
    rec->refs = refs;
    return (int32_t)(*counter)++;
}

int32_t mf_assign_w(MUFOM *rec)
{
    return move_to(rec, 'W', &g_next_w);
}

int32_t mf_assign_i(MUFOM *rec)
{
    return move_to(rec, 'I', &g_next_i);
}

int32_t mf_assign_n(MUFOM *rec)
{
    return move_to(rec, 'N', &g_next_n);
}

// An unplaced record initialised and placed at the next X index.
static MUFOM *place_x(MUFOM *r, mf_rec_fn init)
{
    mf_run_init(r, init);
    while (mf_insert('X', g_next_x, r) != 0)
        g_next_x++;
    g_next_x++;
    return r;
}

MUFOM *mf_declare_x(const char *name, mf_rec_fn init)
{
    MUFOM *r = mf_intern_name(name);
    return r->code ? r : place_x(r, init);
}

MUFOM *mf_find_or_declare_x(const char *name, mf_rec_fn init, int *found)
{
    int made;
    MUFOM *r = intern_hashed(name, &made);
    *found = !made;
    return made ? place_x(r, init) : r;
}

MUFOM *mf_declare_w(const char *name, mf_rec_fn init)
{
    MUFOM *r = mf_intern_name(name);
    if (r->code)
        return r;
    mf_run_init(r, init);
    while (mf_insert('W', g_next_w, r) != 0)
        g_next_w++;
    g_next_w++;
    return r;
}

MUFOM *mf_declare_n(const char *name, mf_rec_fn init)
{
    MUFOM *r = mf_intern_name(name);
    if (r->code == 0xCE || r->code == 0xC9)
        return r;
    if (r->code)
        mf_remove(mf_letter(r), r->index, r);
    else
        mf_run_init(r, init);
    while (mf_insert('N', g_next_n, r) != 0)
        g_next_n++;
    g_next_n++;
    return r;
}

uint32_t mf_next_n(void)
{
    return g_next_n++;
}

void mf_reset(void)
{
    for (uint32_t i = 0; g_names && i <= g_name_mask; i++)
        for (MUFOM *r = g_names[i]; r; r = r->next) {
            std::free(r->name);
            r->name = nullptr;
        }
    std::free(g_names);
    g_names = nullptr;
    g_name_mask = 0;
    g_name_count = 0;
    mf_tables_reset();
    mf_alloc_reset();
    g_next_w = g_next_x = g_next_i = g_next_n = 32;
    g_nocase = 0;
}
