// The mmi allocator and its unit pools.
#include "mmi.h"

#include <cstdlib>
#include <cstring>
#include <new>

struct alignas(16) PMM_BLOCK {
    PMM_BLOCK *next;
    PMM_BLOCK *prev;        // the newer neighbour in the list
    uint32_t flags;         // bit 0 delete when empty, bit 1 fixed size
    int32_t total_words;    // units * unit words
    int32_t alloc_words;    // words handed out
    int32_t first_free;     // word index of the first free unit; >= total when none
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
    b->flags = BLK_DELETE_EMPTY | BLK_FIXED;
    b->total_words = total;
    b->alloc_words = 0;
    b->first_free = 0;
    uint32_t *area = block_area(b);
    for (int32_t i = 0; i < units; i++) {
        uint32_t *unit = area + (size_t)i * unit_words;
        unit[0] = (uint32_t)(i + 1 < units ? (i + 1) * unit_words : -1);
        unit[1] = (uint32_t)unit_words;
    }
    return b;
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
    p->hint = nullptr;
    p->free_words = 0;
    if (units > 0) {
        p->blocks = pmm_block_new(words, units);
        if (!p->blocks) {
            std::free(p);
            return nullptr;
        }
        p->blocks->flags &= ~(uint32_t)BLK_DELETE_EMPTY;   // the first block stays
        p->free_words = p->blocks->total_words;
    }
    return p;
}

void *pmm_alloc(PMM_POOL *pool)
{
    if (!pool)
        return nullptr;
    for (int attempt = 0; attempt < 2; attempt++) {
        // With no free unit anywhere the scan is skipped: a growing pool
        // costs one block allocation per block, not a walk over all.
        for (PMM_BLOCK *b = pool->free_words > 0 ? pool->blocks : nullptr; b; b = b->next) {
            if (b->first_free < 0 || b->first_free >= b->total_words)
                continue;
            uint32_t *unit = block_area(b) + b->first_free;
            if ((int32_t)unit[1] != pool->unit_words)
                continue;   // damaged free list: leave this block alone
            int32_t next = (int32_t)unit[0];
            b->first_free = next < 0 ? b->total_words : next;
            b->alloc_words += pool->unit_words;
            pool->free_words -= pool->unit_words;
            return unit;
        }
        if (attempt || pool->overflow <= 0)
            break;
        PMM_BLOCK *nb = pmm_block_new(pool->unit_words, pool->overflow);
        if (!nb)
            return nullptr;
        nb->next = pool->blocks;
        if (pool->blocks)
            pool->blocks->prev = nb;
        pool->blocks = nb;
        pool->free_words += nb->total_words;
    }
    return nullptr;
}

static bool block_holds(PMM_BLOCK *b, const char *addr)
{
    const char *lo = reinterpret_cast<const char *>(block_area(b));
    return addr >= lo && addr < lo + (size_t)b->total_words * 4;
}

int pmm_free(PMM_POOL *pool, void *block)
{
    if (!pool || !block)
        return -1;
    const char *addr = static_cast<const char *>(block);
    // Records are mostly released in runs from one block, often in the
    // order they were made: the block of the last release and its two
    // neighbours are looked at first.
    PMM_BLOCK *b = nullptr;
    if (PMM_BLOCK *h = pool->hint) {
        if (block_holds(h, addr))
            b = h;
        else if (h->prev && block_holds(h->prev, addr))
            b = h->prev;
        else if (h->next && block_holds(h->next, addr))
            b = h->next;
    }
    for (PMM_BLOCK *x = pool->blocks; !b && x; x = x->next)
        if (block_holds(x, addr))
            b = x;
    if (!b)
        return -1;
    size_t off = (size_t)(addr - reinterpret_cast<const char *>(block_area(b)));
    // Only the start of a unit can go back on the free list.
    if (off % ((size_t)pool->unit_words * 4) != 0)
        return -1;
    uint32_t *unit = const_cast<uint32_t *>(reinterpret_cast<const uint32_t *>(addr));
    unit[0] = (uint32_t)(b->first_free >= b->total_words ? -1 : b->first_free);
    unit[1] = (uint32_t)pool->unit_words;
    b->first_free = (int32_t)(off / 4);
    b->alloc_words -= pool->unit_words;
    pool->free_words += pool->unit_words;
    pool->hint = b;
    if ((b->flags & BLK_DELETE_EMPTY) && b->alloc_words <= 0) {
        if (b->prev)
            b->prev->next = b->next;
        else
            pool->blocks = b->next;
        if (b->next)
            b->next->prev = b->prev;
        pool->hint = b->prev ? b->prev : b->next;
        pool->free_words -= b->total_words;
        std::free(b);
    }
    return 0;
}

void pmm_raise_overflow(PMM_POOL *pool, int32_t count)
{
    if (pool && count > 0 && count > pool->overflow)
        pool->overflow = count;
}

void pmm_pool_free(PMM_POOL *pool)
{
    if (!pool)
        return;
    while (PMM_BLOCK *b = pool->blocks) {
        pool->blocks = b->next;
        std::free(b);
    }
    std::free(pool);
}

int pmm_block_count(const PMM_POOL *pool)
{
    int n = 0;
    for (const PMM_BLOCK *b = pool ? pool->blocks : nullptr; b; b = b->next)
        n++;
    return n;
}

MMI_CLASS *mmi_class_of(int32_t rounded)
{
    if (!g_classes_ready || rounded <= 0)
        return nullptr;
    for (MMI_CLASS *c = g_classes[(uint32_t)rounded % CLASS_BUCKETS]; c; c = c->next)
        if (c->size == rounded)
            return c;
    return nullptr;
}

int mmi_pool(int32_t size, int32_t units, int32_t overflow)
{
    if (!g_classes_ready) {
        std::memset(g_classes, 0, sizeof g_classes);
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
    return 0;
}

int mmi_init(int count, const MMI_ROW *rows)
{
    for (int i = 0; i < count; i++)
        mmi_pool(rows[i].size, rows[i].units, rows[i].overflow);
    return 0;
}

void *mmi_alloc(int32_t n)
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
        if (MMI_CLASS *c = mmi_class_of(r))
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

void mmi_free(void *block, int32_t n)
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
        MMI_CLASS *c = mmi_class_of(r);
        if (c && pmm_free(c->pool, block) == 0)
            return;
    }
    std::free(block);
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
