// The mmi allocator: every record of the assembler is taken from it and
// given back with its size.  Registered sizes are served from unit pools
// (PMM_POOL), all other sizes from the heap.
#ifndef ASKVN_MMI_H
#define ASKVN_MMI_H

#include <cstddef>
#include <cstdint>

// Error codes passed to the error handler.
enum { MMI_ERR_NOMEM = 1, MMI_ERR_ARG = 2, MMI_ERR_UNKNOWN_SIZE = 5 };

typedef void (*mmi_error_fn)(int code);

struct PMM_BLOCK;
struct PMM_INDEX;

struct PMM_POOL {
    int32_t unit_words;     // unit size in 32-bit words
    int32_t overflow;       // units of each block added when the pool runs out
    PMM_BLOCK *blocks;      // newest first; a block's first word links the next older one
    PMM_BLOCK *open;        // the blocks with a free unit, most recently opened first
    PMM_INDEX *index;       // the blocks by address, for releases
};

struct MMI_CLASS {
    uint32_t flags;
    MMI_CLASS *next;
    int32_t size;           // rounded bytes
    PMM_POOL *pool;
};

// One row of a pool table: size in bytes, units of the first block,
// overflow units.
struct MMI_ROW {
    int32_t size;
    int32_t units;
    int32_t overflow;
};

void mmi_set_error_handler(mmi_error_fn fn);
int mmi_init(int count, const MMI_ROW *rows);
int mmi_pool(int32_t size, int32_t units, int32_t overflow);
void *mmi_alloc(int32_t n);
void *mmi_calloc(int32_t n);
void mmi_free(void *block, int32_t n);
void *mmi_alloc_sized(int32_t n);
int mmi_free_sized(void *block);

// The rounded size of a request: 8 for n <= 8, otherwise n rounded up to a
// multiple of 8 (units and blocks stay 8-byte aligned on a 64-bit host).
int32_t mmi_round(int32_t n);

// The class of a rounded size, or null.
MMI_CLASS *mmi_class_of(int32_t rounded);

// True when the pools are bypassed (sanitizer builds): every mmi block then
// comes straight from malloc so that misuse of a pooled record is seen.
bool mmi_uses_malloc(void);

// Unit pools.
PMM_POOL *pmm_pool_new(int32_t size, int32_t units, int32_t overflow);
void *pmm_alloc(PMM_POOL *pool);
int pmm_free(PMM_POOL *pool, void *block);
void pmm_raise_overflow(PMM_POOL *pool, int32_t count);

#endif
