// Variable records: the slab allocator with its free list and the hooks
// that the assembler registers for its own part of the record.
#include "i3e.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

enum { SLAB_RECORDS = 512 };

static int g_size = (int)sizeof(MUFOM);
static mf_error_fn g_error;
static int g_error_code;
static mf_rec_fn g_init;
static mf_rec_fn g_release;
static mf_assign_fn g_assign;
#if !ASKVN_MMI_MALLOC
static MUFOM *g_free;
static unsigned char *g_slab;
static int g_used = SLAB_RECORDS;
static std::vector<void *> g_slabs;   // every slab, kept reachable
#endif

void mf_setup(int s, mf_error_fn error, int code, mf_rec_fn init, mf_rec_fn release)
{
    I3E_ASSERT(s >= (signed int)sizeof(MUFOM), "i3e_all1");
    // A set-up starts from empty tables: records and names of an earlier
    // set-up in the same process would carry another record size.
    mf_reset();
    if (s != g_size) {
        g_size = s;
#if !ASKVN_MMI_MALLOC
        g_free = nullptr;
        g_used = SLAB_RECORDS;
#endif
    }
    g_error = error;
    g_error_code = code;
    g_init = init;
    g_release = release;
}

void mf_set_assign(mf_assign_fn hook)
{
    g_assign = hook;
}

EXPR_N *mf_assign_value(EXPR_N *expr, MUFOM *rec)
{
    I3E_ASSERT_T(g_assign != NULL, "mf_assign != NULL", "i3e_all1");
    return g_assign(expr, rec);
}

void mf_out_of_memory(void)
{
    if (g_error)
        g_error(g_error_code);
    std::fprintf(stderr, "out of memory\n");
    std::exit(g_error_code ? g_error_code : 2);
}

#if ASKVN_MMI_MALLOC
// Sanitizer builds: records come from the heap one by one; the live ones are
// remembered so that a reset can give them back.
static std::set<void *> g_live;

MUFOM *mf_alloc_raw(void)
{
    MUFOM *r = static_cast<MUFOM *>(std::calloc(1, (size_t)g_size));
    if (!r)
        mf_out_of_memory();
    g_live.insert(r);
    r->refs = 1;
    return r;
}

void mf_release_raw(MUFOM *rec)
{
    if (g_release)
        g_release(rec);
    g_live.erase(rec);
    std::free(rec);
}

void mf_alloc_reset(void)
{
    for (void *r : g_live)
        std::free(r);
    g_live.clear();
}
#else
MUFOM *mf_alloc_raw(void)
{
    MUFOM *r;
    if (g_free) {
        r = g_free;
        std::memcpy(&g_free, r, sizeof(void *));
    } else {
        if (g_used == SLAB_RECORDS) {
            g_slab = static_cast<unsigned char *>(std::calloc(SLAB_RECORDS, (size_t)g_size));
            if (!g_slab)
                mf_out_of_memory();
            g_slabs.push_back(g_slab);
            g_used = 0;
        }
        r = reinterpret_cast<MUFOM *>(g_slab + (size_t)g_used++ * (size_t)g_size);
    }
    std::memset(static_cast<void *>(r), 0, (size_t)g_size);
    r->refs = 1;
    return r;
}

void mf_release_raw(MUFOM *rec)
{
    if (g_release)
        g_release(rec);
    std::memcpy(static_cast<void *>(rec), &g_free, sizeof(void *));
    g_free = rec;
}

void mf_alloc_reset(void)
{
    for (void *slab : g_slabs)
        std::free(slab);
    g_slabs.clear();
    g_slab = nullptr;
    g_free = nullptr;
    g_used = SLAB_RECORDS;
}
#endif

void mf_run_init(MUFOM *rec, mf_rec_fn init)
{
    if (init)
        init(rec);
    else if (g_init)
        g_init(rec);
}
