// The mmi allocator and its unit pools.
#include "mmi.h"

#include <cstdlib>
#include <cstring>
#include <new>

struct alignas(16) PMM_BLOCK {
    PMM_BLOCK *next;
    PMM_BLOCK *prev;        // the newer neighbour in the list
    PMM_BLOCK *open_next;   // links of the pool's list of blocks with a free unit
    PMM_BLOCK *open_prev;
    uint32_t flags;         // bit 0 delete when empty, bit 1 fixed size
    int32_t total_words;    // units * unit words
    int32_t alloc_words;    // words handed out
    int32_t first_free;     // word index of the first released unit; >= total when none
    // The units from this word index on were never handed out: they follow
    // the released ones on the free list in address order, and are chained
    // only as they are taken, so that a new block costs no walk over its
    // units (a pool that swings around a block boundary makes and releases
    // a block again and again).
    int32_t fresh;
};

// The blocks of a pool by the pages their unit areas touch: a release
// looks up the page of its address in a hash table and checks the few
// blocks found there, instead of searching.  A page touched by several
// blocks (at their boundaries, or small blocks) has an entry for each.
enum { PAGE_SHIFT = 12 };
struct PMM_PAGE {
    uintptr_t page;
    PMM_BLOCK *block;           // null: a free slot
};
struct PMM_INDEX {
    PMM_PAGE *slots = nullptr;  // open addressing, linear probing
    uint32_t mask = 0;          // slots - 1 (a power of two minus one)
    uint32_t count = 0;
    PMM_BLOCK *last = nullptr;  // the block of the last release
};

enum { BLK_DELETE_EMPTY = 1, BLK_FIXED = 2 };
enum { CLASS_BUCKETS = 511 };

static mmi_error_fn g_error_handler;
static MMI_CLASS *g_classes[CLASS_BUCKETS];
static bool g_classes_ready;
static int32_t g_min_size = INT32_MAX;
static int32_t g_max_size = INT32_MIN;

static void mmi_error(int code)
{
    if (g_error_handler)
        g_error_handler(code);
}

bool mmi_uses_malloc(void)
{
#ifdef ASKVN_MMI_MALLOC
    return true;
#else
    return false;
#endif
}

void mmi_set_error_handler(mmi_error_fn fn)
{
    g_error_handler = fn;
}

int32_t mmi_round(int32_t n)
{
    if ((uint32_t)n <= 8)
        return 8;
    if (n > INT32_MAX - 7)
        return -1;
    return (n + 7) & ~7;
}

static uint32_t *block_area(PMM_BLOCK *b)
{
    return reinterpret_cast<uint32_t *>(b + 1);
}

static uintptr_t area_start(PMM_BLOCK *b)
{
    return reinterpret_cast<uintptr_t>(block_area(b));
}

static PMM_BLOCK *pmm_block_new(int32_t unit_words, int32_t units)
{
    if (units <= 0 || unit_words <= 0 || units > (INT32_MAX / 4) / unit_words)
        return nullptr;
    int32_t total = units * unit_words;
    void *mem = std::malloc(sizeof(PMM_BLOCK) + (size_t)total * 4);
    if (!mem)
        return nullptr;
    PMM_BLOCK *b = new (mem) PMM_BLOCK;
    b->next = nullptr;
    b->prev = nullptr;
    b->open_next = nullptr;
    b->open_prev = nullptr;
    b->flags = BLK_DELETE_EMPTY | BLK_FIXED;
    b->total_words = total;
    b->alloc_words = 0;
    b->first_free = total;
    b->fresh = 0;
    return b;
}

static bool block_has_free(const PMM_BLOCK *b)
{
    return b->first_free < b->total_words || b->fresh < b->total_words;
}

static uint32_t index_hash(uintptr_t page, uint32_t mask)
{
    return (uint32_t)(page * 0x9E3779B97F4A7C15ull >> 32) & mask;
}

static bool in_area(PMM_BLOCK *b, uintptr_t a)
{
    return a - area_start(b) < (uintptr_t)b->total_words * 4;
}

static uintptr_t first_page(PMM_BLOCK *b)
{
    return area_start(b) >> PAGE_SHIFT;
}

static uintptr_t last_page(PMM_BLOCK *b)
{
    return (area_start(b) + (uintptr_t)b->total_words * 4 - 1) >> PAGE_SHIFT;
}

static void index_put(PMM_INDEX *x, uintptr_t page, PMM_BLOCK *b)
{
    uint32_t i = index_hash(page, x->mask);
    while (x->slots[i].block)
        i = (i + 1) & x->mask;
    x->slots[i] = PMM_PAGE{page, b};
}

// False when the table cannot grow (the block is then not part of the pool).
static bool index_add(PMM_INDEX *x, PMM_BLOCK *b)
{
    uint32_t pages = (uint32_t)(last_page(b) - first_page(b) + 1);
    uint32_t cap = x->slots ? x->mask + 1 : 0;
    if ((uint64_t)(x->count + pages) * 2 > cap) {
        uint32_t old_cap = cap;
        if (!cap)
            cap = 16;
        while ((uint64_t)(x->count + pages) * 2 > cap)
            cap *= 2;
        PMM_PAGE *old = x->slots;
        PMM_PAGE *slots = static_cast<PMM_PAGE *>(std::calloc(cap, sizeof *slots));
        if (!slots)
            return false;
        x->slots = slots;
        x->mask = cap - 1;
        for (uint32_t i = 0; i < old_cap; i++)
            if (old[i].block)
                index_put(x, old[i].page, old[i].block);
        std::free(old);
    }
    for (uintptr_t pg = first_page(b); pg <= last_page(b); pg++)
        index_put(x, pg, b);
    x->count += pages;
    return true;
}

static void index_remove(PMM_INDEX *x, PMM_BLOCK *b)
{
    for (uintptr_t pg = first_page(b); pg <= last_page(b); pg++) {
        uint32_t i = index_hash(pg, x->mask);
        while (x->slots[i].block != b || x->slots[i].page != pg)
            i = (i + 1) & x->mask;
        // Backward shift: the entries after the hole that would no longer
        // be found move into it.
        for (uint32_t j = (i + 1) & x->mask; x->slots[j].block; j = (j + 1) & x->mask) {
            uint32_t home = index_hash(x->slots[j].page, x->mask);
            if (((j - home) & x->mask) >= ((j - i) & x->mask)) {
                x->slots[i] = x->slots[j];
                i = j;
            }
        }
        x->slots[i].block = nullptr;
        x->count--;
    }
    if (x->last == b)
        x->last = nullptr;
}

// The pool's block whose unit area holds the address, or null.
static PMM_BLOCK *block_of(PMM_INDEX *x, uintptr_t a)
{
    if (x->last && in_area(x->last, a))
        return x->last;
    if (!x->slots)
        return nullptr;
    uintptr_t page = a >> PAGE_SHIFT;
    for (uint32_t i = index_hash(page, x->mask); x->slots[i].block; i = (i + 1) & x->mask)
        if (x->slots[i].page == page && in_area(x->slots[i].block, a))
            return x->last = x->slots[i].block;
    return nullptr;
}

static void open_link(PMM_POOL *pool, PMM_BLOCK *b)
{
    b->open_prev = nullptr;
    b->open_next = pool->open;
    if (pool->open)
        pool->open->open_prev = b;
    pool->open = b;
}

static void open_unlink(PMM_POOL *pool, PMM_BLOCK *b)
{
    if (b->open_prev)
        b->open_prev->open_next = b->open_next;
    else if (pool->open == b)
        pool->open = b->open_next;
    if (b->open_next)
        b->open_next->open_prev = b->open_prev;
    b->open_next = nullptr;
    b->open_prev = nullptr;
}

// Puts a new block at the front of the pool's lists; false when the index
// cannot take it (the block is then not part of the pool).
static bool pool_add_block(PMM_POOL *pool, PMM_BLOCK *b)
{
    if (!index_add(pool->index, b))
        return false;
    b->next = pool->blocks;
    if (pool->blocks)
        pool->blocks->prev = b;
    pool->blocks = b;
    open_link(pool, b);
    return true;
}

PMM_POOL *pmm_pool_new(int32_t size, int32_t units, int32_t overflow)
{
    PMM_POOL *p = static_cast<PMM_POOL *>(std::malloc(sizeof(PMM_POOL)));
    if (!p)
        return nullptr;
    int32_t words = (size + 3) / 4;
    if (words < 2)
        words = 2;
    p->unit_words = words;
    p->overflow = overflow;
    p->blocks = nullptr;
    p->open = nullptr;
    p->index = new (std::nothrow) PMM_INDEX;
    if (!p->index) {
        std::free(p);
        return nullptr;
    }
    if (units > 0) {
        PMM_BLOCK *b = pmm_block_new(words, units);
        if (!b || !pool_add_block(p, b)) {
            std::free(b);
            delete p->index;
            std::free(p);
            return nullptr;
        }
        b->flags &= ~(uint32_t)BLK_DELETE_EMPTY;   // the first block stays
    }
    return p;
}

void *pmm_alloc(PMM_POOL *pool)
{
    if (!pool)
        return nullptr;
    for (int attempt = 0; attempt < 2; attempt++) {
        // Only blocks with a free unit are on the open list, so the first
        // one serves the request: no walk over full blocks.
        while (PMM_BLOCK *b = pool->open) {
            uint32_t *unit;
            if (b->first_free < b->total_words) {
                unit = block_area(b) + b->first_free;
                if ((int32_t)unit[1] != pool->unit_words) {
                    open_unlink(pool, b);   // damaged free list: leave this block alone
                    continue;
                }
                int32_t next = (int32_t)unit[0];
                b->first_free = next < 0 ? b->total_words : next;
            } else {
                unit = block_area(b) + b->fresh;
                b->fresh += pool->unit_words;
            }
            b->alloc_words += pool->unit_words;
            if (!block_has_free(b))
                open_unlink(pool, b);
            return unit;
        }
        if (attempt || pool->overflow <= 0)
            break;
        PMM_BLOCK *nb = pmm_block_new(pool->unit_words, pool->overflow);
        if (!nb)
            return nullptr;
        if (!pool_add_block(pool, nb)) {
            std::free(nb);
            return nullptr;
        }
    }
    return nullptr;
}

int pmm_free(PMM_POOL *pool, void *block)
{
    if (!pool || !block)
        return -1;
    uintptr_t a = reinterpret_cast<uintptr_t>(block);
    PMM_INDEX *index = pool->index;
    PMM_BLOCK *b = block_of(index, a);
    if (!b)
        return -1;
    size_t off = (size_t)(a - area_start(b));
    // Only the start of a unit can go back on the free list.
    if (off % ((size_t)pool->unit_words * 4) != 0)
        return -1;
    bool was_full = !block_has_free(b);
    uint32_t *unit = static_cast<uint32_t *>(block);
    unit[0] = (uint32_t)(b->first_free >= b->total_words ? -1 : b->first_free);
    unit[1] = (uint32_t)pool->unit_words;
    b->first_free = (int32_t)(off / 4);
    b->alloc_words -= pool->unit_words;
    if ((b->flags & BLK_DELETE_EMPTY) && b->alloc_words <= 0) {
        if (!was_full)
            open_unlink(pool, b);
        if (b->prev)
            b->prev->next = b->next;
        else
            pool->blocks = b->next;
        if (b->next)
            b->next->prev = b->prev;
        index_remove(index, b);
        std::free(b);
    } else if (was_full) {
        open_link(pool, b);
    }
    return 0;
}

void pmm_raise_overflow(PMM_POOL *pool, int32_t count)
{
    if (pool && count > 0 && count > pool->overflow)
        pool->overflow = count;
}

// The classes of the small sizes by size / 4, beside the hash table: the
// class of every allocation and release without a walk of its bucket.
enum { DIRECT_SIZES = 256 };
static MMI_CLASS *g_direct[DIRECT_SIZES / 4 + 1];

static inline MMI_CLASS *class_of(int32_t rounded)
{
    if (!g_classes_ready || rounded <= 0)
        return nullptr;
    if (rounded <= DIRECT_SIZES && rounded % 4 == 0)
        return g_direct[rounded / 4];
    for (MMI_CLASS *c = g_classes[(uint32_t)rounded % CLASS_BUCKETS]; c; c = c->next)
        if (c->size == rounded)
            return c;
    return nullptr;
}

MMI_CLASS *mmi_class_of(int32_t rounded)
{
    return class_of(rounded);
}

int mmi_pool(int32_t size, int32_t units, int32_t overflow)
{
    if (!g_classes_ready) {
        std::memset(g_classes, 0, sizeof g_classes);
        std::memset(g_direct, 0, sizeof g_direct);
        g_classes_ready = true;
    }
    if (size < 0) {
        mmi_error(MMI_ERR_ARG);
        return -1;
    }
    int32_t r = mmi_round(size);
    if (r < 0) {
        mmi_error(MMI_ERR_ARG);
        return -1;
    }
    if (MMI_CLASS *c = mmi_class_of(r)) {
        pmm_raise_overflow(c->pool, overflow);
        return 0;
    }
    MMI_CLASS *c = static_cast<MMI_CLASS *>(std::malloc(sizeof(MMI_CLASS)));
    PMM_POOL *p = c ? pmm_pool_new(r, units, overflow) : nullptr;
    if (!c || !p) {
        std::free(c);
        mmi_error(MMI_ERR_NOMEM);
        return 0;
    }
    c->flags = 0;
    c->size = r;
    c->pool = p;
    unsigned bucket = (uint32_t)r % CLASS_BUCKETS;
    c->next = g_classes[bucket];
    g_classes[bucket] = c;
    if (r <= DIRECT_SIZES && r % 4 == 0)
        g_direct[r / 4] = c;
    return 0;
}

int mmi_init(int count, const MMI_ROW *rows)
{
    for (int i = 0; i < count; i++)
        mmi_pool(rows[i].size, rows[i].units, rows[i].overflow);
    return 0;
}

// The general path of an allocation: every size, a pool that must grow or
// has none of its blocks open, the errors.
[[gnu::noinline]] static void *mmi_alloc_slow(int32_t n)
{
    if (n < 0) {
        mmi_error(MMI_ERR_ARG);
        return nullptr;
    }
    int32_t r = mmi_round(n);
    if (r < 0) {
        mmi_error(MMI_ERR_NOMEM);
        return nullptr;
    }
    if (r < g_min_size)
        g_min_size = r;
    if (r > g_max_size)
        g_max_size = r;
    void *p = nullptr;
    if (!mmi_uses_malloc()) {
        if (MMI_CLASS *c = class_of(r))
            p = pmm_alloc(c->pool);
        else
            p = std::malloc((size_t)r);
    } else {
        p = std::malloc((size_t)r);
    }
    if (!p)
        mmi_error(MMI_ERR_NOMEM);
    return p;
}

void *mmi_calloc(int32_t n)
{
    void *p = mmi_alloc(n);
    if (p && n > 0)
        std::memset(p, 0, (size_t)n);
    return p;
}

[[gnu::noinline]] static void mmi_free_slow(void *block, int32_t n)
{
    if (!block || n <= 0) {
        mmi_error(MMI_ERR_ARG);
        return;
    }
    int32_t r = mmi_round(n);
    if (r < 0 || r < g_min_size || r > g_max_size) {
        mmi_error(MMI_ERR_UNKNOWN_SIZE);
        return;
    }
    if (!mmi_uses_malloc()) {
        MMI_CLASS *c = class_of(r);
        if (c && pmm_free(c->pool, block) == 0)
            return;
    }
    std::free(block);
}

// Records are taken and given back millions of times a run, nearly all of
// a small registered size from the open block the last release went to:
// those go through these short paths, everything else through the
// general ones above.
void *mmi_alloc(int32_t n)
{
    if (!mmi_uses_malloc() && (uint32_t)n <= DIRECT_SIZES) {
        int32_t r = n <= 8 ? 8 : (n + 7) & ~7;
        MMI_CLASS *c = g_direct[r / 4];
        PMM_POOL *pool = c ? c->pool : nullptr;
        PMM_BLOCK *b = pool ? pool->open : nullptr;
        if (b && r >= g_min_size && r <= g_max_size) {
            uint32_t *unit = nullptr;
            if (b->first_free >= b->total_words) {
                unit = block_area(b) + b->fresh;
                b->fresh += pool->unit_words;
            } else if ((int32_t)block_area(b)[b->first_free + 1] == pool->unit_words) {
                unit = block_area(b) + b->first_free;
                int32_t next = (int32_t)unit[0];
                b->first_free = next < 0 ? b->total_words : next;
            }
            if (unit) {
                b->alloc_words += pool->unit_words;
                if (!block_has_free(b))
                    open_unlink(pool, b);
                return unit;
            }
        }
    }
    return mmi_alloc_slow(n);
}

void mmi_free(void *block, int32_t n)
{
    if (!mmi_uses_malloc() && block && n > 0 && n <= DIRECT_SIZES) {
        int32_t r = n <= 8 ? 8 : (n + 7) & ~7;
        MMI_CLASS *c = g_direct[r / 4];
        PMM_POOL *pool = c ? c->pool : nullptr;
        PMM_BLOCK *b = pool ? pool->index->last : nullptr;
        uintptr_t a = reinterpret_cast<uintptr_t>(block);
        // A block that stays open and keeps a unit handed out: no list
        // changes, no release.
        if (b && r >= g_min_size && r <= g_max_size && in_area(b, a) && block_has_free(b) &&
            (b->alloc_words > pool->unit_words || !(b->flags & BLK_DELETE_EMPTY))) {
            uint32_t off = (uint32_t)(a - area_start(b));
            if (off % ((uint32_t)pool->unit_words * 4) == 0) {
                uint32_t *unit = static_cast<uint32_t *>(block);
                unit[0] = (uint32_t)(b->first_free >= b->total_words ? -1 : b->first_free);
                unit[1] = (uint32_t)pool->unit_words;
                b->first_free = (int32_t)(off / 4);
                b->alloc_words -= pool->unit_words;
                return;
            }
        }
    }
    mmi_free_slow(block, n);
}

// Sized blocks carry their total size in a 16-byte header so that the
// block behind it keeps the alignment of any record.
enum { SIZED_HEADER = 16 };

void *mmi_alloc_sized(int32_t n)
{
    if (n < 0) {
        mmi_error(MMI_ERR_ARG);
        return nullptr;
    }
    int32_t r = mmi_round(n);
    if (r < 0 || r > INT32_MAX - SIZED_HEADER) {
        mmi_error(MMI_ERR_NOMEM);
        return nullptr;
    }
    int32_t total = r + SIZED_HEADER;
    char *p = static_cast<char *>(mmi_alloc(total));
    if (!p)
        return nullptr;
    std::memcpy(p, &total, sizeof total);
    return p + SIZED_HEADER;
}

int mmi_free_sized(void *block)
{
    if (!block) {
        mmi_error(MMI_ERR_ARG);
        return -1;
    }
    char *p = static_cast<char *>(block) - SIZED_HEADER;
    int32_t total;
    std::memcpy(&total, p, sizeof total);
    mmi_free(p, total);
    return 0;
}
