// The letter tables that hold variable records by letter and index, and
// the section name table with its type letters.
#include "i3e.h"
#include "mmi.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

// Keeps two stores for the module being built. Variable records sit in sparse pages: the low five
// bits of the letter pick a row, the upper bits of the index a page and the low ten bits a slot.
// Section records sit in a vector by index, with their sizes in a parallel vector and hash chains
// through their next fields for lookup by name. A section definition is parsed from letters into
// attribute words, searched by name, and appended and chained only when the name is new. Both
// stores are global and stay filled until their reset functions run.
MF_TABLES mf_tables;

// PAGE_SLOTS has to agree with the shift by 10 and the mask 0x3FF used on indexes below.
enum { PAGE_SLOTS = 1024, PAGES = 512 };

// Index 5000 lands on page 4, slot 904. Without create, a page that does not exist gives null and
// nothing is allocated.
static MUFOM **slot_of(int letter, uint32_t index, bool create)
{
    // The index is rounded down to its page start before the test, so the whole page that holds
    // MF_MAX_INDEX is accepted.
    if ((index & ~0x3FFu) > MF_MAX_INDEX) {
        if (!create)
            return nullptr;
        mf_out_of_memory();
        return nullptr;
    }
    MUFOM **&page = mf_tables.pages[letter & 0x1F][index >> 10];
    if (!page) {
        if (!create)
            return nullptr;
        page = static_cast<MUFOM **>(std::calloc(PAGE_SLOTS, sizeof(MUFOM *)));
        if (!page) {
            mf_out_of_memory();
            return nullptr;
        }
    }
    return &page[index & 0x3FF];
}

// Returns 1 for an occupied slot and leaves rec as it was, which lets callers probe upwards until
// an index is free. On success the record is stamped with its place: letter X gives code 0xD8, N
// gives 0xCE.
int mf_insert(int letter, uint32_t index, MUFOM *rec)
{
    MUFOM **slot = slot_of(letter, index, true);
    if (!slot)
        return 1;
    if (*slot)
        return 1;
    *slot = rec;
    rec->code = (uint16_t)(0xC0 | (letter & 0x1F));
    rec->index = index;
    return 0;
}

// The record must be the one that occupies the slot. Clearing code marks it as unplaced; the
// record itself is not freed and its name stays in the name hash.
void mf_remove(int letter, uint32_t index, MUFOM *mp)
{
    MUFOM **page = (index & ~0x3FFu) <= MF_MAX_INDEX ? mf_tables.pages[letter & 0x1F][index >> 10] : nullptr;
    I3E_ASSERT_T(page != NULL, "MUFOM_PP( letter, index, mufom ) != NULL", "i3e_low");
    MUFOM **tmp_pp = &page[index & 0x3FF];
    I3E_ASSERT(*tmp_pp == mp, "i3e_low");
    *tmp_pp = nullptr;
    mp->code = 0;
    mp->index = 0;
}

MUFOM *mf_lookup(int letter, uint32_t index)
{
    MUFOM **slot = slot_of(letter, index, false);
    return slot ? *slot : nullptr;
}

MUFOM *mufom_find(int letter, uint32_t index)
{
    return mf_lookup(letter, index);
}

// Visits records in ascending index order. The callback returns 0 to stop early, anything else to
// go on.
void mufom_foreach(int letter, int (*fn)(MUFOM *rec, void *data), void *data)
{
    for (int p = 0; p < PAGES; p++) {
        MUFOM **page = mf_tables.pages[letter & 0x1F][p];
        if (!page)
            continue;
        for (int i = 0; i < PAGE_SLOTS; i++)
            if (page[i] && fn(page[i], data) == 0)
                return;
    }
}

// Frees the pages only; the records they point to belong to the allocator and are released
// separately.
void mf_tables_reset(void)
{
    for (auto &letter : mf_tables.pages)
        for (MUFOM **&page : letter) {
            std::free(page);
            page = nullptr;
        }
}

// ------------------------------------------------------ section names

enum { SECT_BUCKETS = 37 };

static int g_sect_size = (int)sizeof(SECT_LIB);
static sectab_hook_fn g_sect_create;
static sectab_hook_fn g_sect_destroy;
static std::vector<SECT_LIB *> g_sections;
// Needed because g_sect_size can change between appends, while mmi_free wants the size of the
// allocation.
static std::vector<int> g_section_sizes;   // the size each record was made with
static SECT_LIB *g_sect_hash[SECT_BUCKETS];

// Applies to records appended afterwards. The size may exceed SECT_LIB to leave room for a
// caller's extension, but is never below it.
void sectab_set_hooks(int size, sectab_hook_fn create, sectab_hook_fn destroy)
{
    g_sect_size = size < (int)sizeof(SECT_LIB) ? (int)sizeof(SECT_LIB) : size;
    g_sect_create = create;
    g_sect_destroy = destroy;
}

// A 16-bit shift hash whose top four bits are folded back into the low ones. "AB" gives 0x452,
// which is bucket 33; adding "C" gives 0x4563, folded to 0x567, bucket 14.
uint32_t sectab_hash(const char *name)
{
    uint16_t h = 0;
    for (const char *p = name; *p; p++) {
        h = (uint16_t)(h * 16 + (signed char)*p);
        uint16_t g = h & 0xF000;
        if (g)
            h = (uint16_t)((h & 0x0FFF) ^ (g >> 12));
    }
    return h % SECT_BUCKETS;
}

void sectab_parse_letters(const char *letters, uint16_t *a1, int16_t *cycle, uint16_t *a2, int16_t *a3)
{
    *a1 = *a2 = 0;
    *a3 = 0;
    *cycle = 0;
    for (const char *p = letters; p && *p; p++) {
        if (std::isdigit((unsigned char)*p))
            continue;
        // Maps lower case to upper case: 'w' is 0x77, its low five bits are 0x17, and 0x57 is 'W'.
        int letter = (*p & 0x1F) + 0x40;
        switch (letter) {
        case 'W': *a1 |= SECT_W; break;
        case 'R': *a1 |= SECT_R; break;
        case 'X': *a1 |= SECT_X; break;
        case 'Z': *a1 |= SECT_Z; *cycle = 1; break;
        case 'A': *a1 |= SECT_A; break;
        case 'G': *a1 |= SECT_G; break;
        case 'B': *a1 |= SECT_B; break;
        case 'I': *a1 |= SECT_I; break;
        case 'F': *a1 |= SECT_F; break;
        case 'J': *a1 |= SECT_J; break;
        case 'E': *a2 |= SECT2_E; break;
        case 'M': *a2 |= SECT2_M; break;
        case 'U': *a2 |= SECT2_U; break;
        case 'C': *a2 |= SECT2_C; break;
        case 'S': *a2 |= SECT2_S; break;
        case 'O': *a2 |= SECT2_O; break;
        case 'Q': *a2 |= SECT2_Q; break;
        case 'N': *a3 |= SECT3_N; break;
        case 'P': *a3 |= SECT3_P; break;
        case 'Y':
            // Reads ahead through p[1] so that the outer loop's own step moves past the last
            // digit. "Y12" gives cycle 12, "Y1" means the same as "Z", and a bare Y leaves the
            // cycle alone.
            if (std::isdigit((unsigned char)p[1])) {
                int32_t n = 0;
                while (std::isdigit((unsigned char)p[1])) {
                    n = n * 10 + (p[1] - '0');
                    // Clamping at every digit keeps n far from 32-bit overflow and within the
                    // int16_t cycle.
                    if (n > INT16_MAX)
                        n = INT16_MAX;
                    p++;
                }
                *cycle = (int16_t)n;
                if (n == 1)
                    *a1 |= SECT_Z;
            }
            break;
        default: break;   // D, H, K, L, T, V and the rest are not type letters
        }
    }
}

int16_t sectab_define(const char *name, const char *letters, int *status)
{
    uint16_t a1, a2;
    int16_t a3, cycle;
    sectab_parse_letters(letters, &a1, &cycle, &a2, &a3);
    return sectab_define_flags(name, a1, cycle, a2, a3, status, letters != nullptr);
}

// Returns 0 for no match, which is unambiguous because index 0 is never given to a section.
int16_t sectab_find(const char *name)
{
    if (!name)
        return 0;
    for (SECT_LIB *s = g_sect_hash[sectab_hash(name)]; s; s = s->next)
        if (s->name && std::strcmp(s->name, name) == 0)
            return (int16_t)s->index;
    return 0;
}

int sectab_rename(int16_t index, const char *name)
{
    SECT_LIB *rec = sectab_get(index);
    if (!rec)
        return 0;
    // The old bucket is computed from the old name, so unchaining has to come before that name is
    // freed.
    if (rec->name) {
        for (SECT_LIB **p = &g_sect_hash[sectab_hash(rec->name)]; *p; p = &(*p)->next)
            if (*p == rec) {
                *p = rec->next;
                break;
            }
    }
    rec->next = nullptr;
    size_t n = std::strlen(name ? name : "");
    char *copy = static_cast<char *>(std::malloc(n + 1));
    if (!copy)
        mf_out_of_memory();
    std::memcpy(copy, name ? name : "", n + 1);
    // Freed only after the copy is made, so the caller may pass the record's own name.
    std::free(rec->name);
    rec->name = copy;
    uint32_t b = sectab_hash(rec->name);
    rec->next = g_sect_hash[b];
    g_sect_hash[b] = rec;
    return 1;
}

// Takes over lib->name, which must be null or come from malloc, since sectab_reset frees it. The
// record is not put in the name hash here; that is left to the caller.
int16_t sectab_append(const SECT_LIB *lib)
{
    if (g_sections.empty()) {
        g_sections.push_back(nullptr);
        g_section_sizes.push_back(0);
    }
    if (g_sections.size() > (size_t)INT16_MAX)
        mf_out_of_memory();
    int16_t index = (int16_t)g_sections.size();
    SECT_LIB *rec = static_cast<SECT_LIB *>(mmi_calloc(g_sect_size));
    if (!rec)
        mf_out_of_memory();
    *rec = *lib;
    rec->index = (uint16_t)index;
    g_sections.push_back(rec);
    g_section_sizes.push_back(g_sect_size);
    // Runs after both vectors are extended, so the hook can fetch the record by its index.
    if (g_sect_create)
        g_sect_create(index);
    return index;
}

// Status is 0 for an existing section, 2 when given letters differ from its stored attributes, and
// 1 for a new one. An existing section keeps its attributes in each case. A null name makes a new
// section every time.
int16_t sectab_define_flags(const char *name, uint16_t a1, int16_t cycle, uint16_t a2, int16_t a3, int *status,
                            int letters_given)
{
    if (name) {
        int16_t found = sectab_find(name);
        if (found) {
            const SECT_LIB *s = g_sections[found];
            int st = 0;
            if (letters_given && !(s->attr1 == a1 && s->attr2 == a2 && s->attr3 == a3 && s->cycle == cycle))
                st = 2;
            if (status)
                *status = st;
            return found;
        }
    }
    SECT_LIB lib{};
    if (name) {
        size_t n = std::strlen(name);
        lib.name = static_cast<char *>(std::malloc(n + 1));
        if (!lib.name)
            mf_out_of_memory();
        std::memcpy(lib.name, name, n + 1);
    }
    lib.attr1 = a1;
    lib.attr2 = a2;
    lib.attr3 = a3;
    lib.cycle = cycle;
    lib.align = 1;
    int16_t index = sectab_append(&lib);
    SECT_LIB *rec = g_sections[index];
    if (rec->name) {
        uint32_t b = sectab_hash(rec->name);
        rec->next = g_sect_hash[b];
        g_sect_hash[b] = rec;
    }
    if (status)
        *status = 1;
    return index;
}

// One more than the highest index, counting the reserved slot 0, so loops run from 1 while below
// it.
int16_t sectab_count(void)
{
    return g_sections.empty() ? 1 : (int16_t)g_sections.size();
}

SECT_LIB *sectab_get(int16_t index)
{
    if (index <= 0 || (size_t)index >= g_sections.size())
        return nullptr;
    return g_sections[index];
}

int sectab_record_size(int16_t index)
{
    if (index <= 0 || (size_t)index >= g_section_sizes.size())
        return 0;
    return g_section_sizes[(size_t)index];
}

void sectab_reset(void)
{
    for (size_t i = 1; i < g_sections.size(); i++) {
        // The hook runs while the record and its name are still intact.
        if (g_sect_destroy)
            g_sect_destroy((int16_t)i);
        std::free(g_sections[i]->name);
        mmi_free(g_sections[i], g_section_sizes[i]);
    }
    g_sections.clear();
    g_section_sizes.clear();
    std::memset(g_sect_hash, 0, sizeof g_sect_hash);
}
