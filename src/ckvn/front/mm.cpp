// Pooled memory.  Blocks are carved from 4 KB arena blocks of each pool (cut
// from chunks of 2 MB) and recycled through one free list per size class;
// the arenas of a pool are given back at once by mm_reset_pool.
//
// Host layout: sizes are raised to a multiple of 8 (not 4) so that every
// block is aligned for 64-bit members; the pooled range stays "requested
// size up to 268 bytes", which gives 34 size classes of 8 to 272 bytes.  A
// counted block carries an 8-byte length prefix holding the exact size, so
// no length is ever capped.
//
// In builds with AddressSanitizer every pooled block is a heap block of its
// own (kept on a per-pool list so that a reset still frees them all), which
// lets the sanitizer see a use after a pool reset.
#include "mm.h"
#include "er.h"

#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define MM_EACH_BLOCK_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MM_EACH_BLOCK_FROM_HEAP 1
#endif
#endif

int mm_current_pool = MM_MODULE;
#ifdef MM_EACH_BLOCK_FROM_HEAP
const bool mm_each_block_from_heap = true;
#else
const bool mm_each_block_from_heap = false;
#endif

namespace {

constexpr size_t ALIGN = 8;
constexpr size_t ARENA_PAYLOAD = 4080;
constexpr size_t NCLASSES = (MM_LARGEST_POOLED + ALIGN - 1) / ALIGN; // 34
constexpr size_t COUNT_PREFIX = 8;

size_t aligned(size_t n) { return (n + ALIGN - 1) & ~(ALIGN - 1); }
bool pooled(int pool, size_t asize) { return pool >= 0 && pool <= 2 && asize <= aligned(MM_LARGEST_POOLED); }

void *heap_block(size_t n) {
    void *p = std::malloc(n ? n : 1);
    if (!p)
        er_report(ER_FATAL | 12);
    return p;
}

#ifdef MM_EACH_BLOCK_FROM_HEAP
struct Tracked {
    Tracked *prev, *next;
    size_t size;
    size_t pad;
};
Tracked *tracked[3];
#else
struct Arena {
    alignas(ALIGN) unsigned char bytes[ARENA_PAYLOAD];
};
// Arenas are cut from chunks of 2 MB aligned to their size.  Once the pools
// hold more than HUGE_AFTER chunks, a new chunk is asked to be backed by
// huge pages where the host offers them: a function of thousands of
// statements fills hundreds of megabytes of records, and taking that a
// small page at a time cost a fault for every 4 KB (a fifth of the whole
// compile on a virtual machine), while a small compile keeps its small
// pages (a huge page is taken whole at its first touch).  A pool's chunks
// go to a list of spare ones when it is reset, and the next arenas of any
// pool come from there first.
struct Chunk {
    Chunk *link;
};
constexpr size_t CHUNK_BYTES = size_t{2} << 20;
constexpr size_t ARENAS_PER_CHUNK = CHUNK_BYTES / sizeof(Arena) - 1;
constexpr size_t HUGE_AFTER = 8;
Chunk *spare_chunks;
size_t chunks_made;

// Each size class carves its blocks from arenas of its own, so that records
// of one kind made one after the other lie side by side (a walk along a
// list of them then reads memory in order) instead of between blocks of
// every other size.
struct Pool {
    Chunk *chunks = nullptr;
    size_t arenas_left = 0;  // in the newest chunk
    unsigned char *bump[NCLASSES + 1] = {};
    size_t remaining[NCLASSES + 1] = {};
    void *free_list[NCLASSES + 1] = {};
};
Pool pools[3];

Chunk *new_chunk() {
    if (Chunk *c = spare_chunks) {
        spare_chunks = c->link;
        return c;
    }
    void *p = std::aligned_alloc(CHUNK_BYTES, CHUNK_BYTES);
    if (!p)
        er_report(ER_FATAL | 12);
#ifdef MADV_HUGEPAGE
    if (++chunks_made > HUGE_AFTER)
        madvise(p, CHUNK_BYTES, MADV_HUGEPAGE);
#endif
    return static_cast<Chunk *>(p);
}

Arena *new_arena(Pool &p) {
    if (!p.arenas_left) {
        Chunk *c = new_chunk();
        c->link = p.chunks;
        p.chunks = c;
        p.arenas_left = ARENAS_PER_CHUNK;
    }
    // The chunk's first arena-sized block holds its link.
    auto *first = reinterpret_cast<Arena *>(reinterpret_cast<unsigned char *>(p.chunks) + sizeof(Arena));
    return first + (ARENAS_PER_CHUNK - p.arenas_left--);
}
#endif

} // namespace

void *mm_alloc(int pool, size_t size, int zero) {
    size_t asize = aligned(size);
    void *block;
    if (!pooled(pool, asize)) {
        block = heap_block(asize);
    } else {
#ifdef MM_EACH_BLOCK_FROM_HEAP
        auto *t = static_cast<Tracked *>(heap_block(sizeof(Tracked) + asize));
        t->size = asize;
        t->prev = nullptr;
        t->next = tracked[pool];
        if (t->next)
            t->next->prev = t;
        tracked[pool] = t;
        block = t + 1;
#else
        Pool &p = pools[pool];
        size_t cls = asize / ALIGN;
        if (cls && p.free_list[cls]) {
            block = p.free_list[cls];
            p.free_list[cls] = *static_cast<void **>(block);
        } else {
            if (!p.bump[cls] || p.remaining[cls] < asize) {
                Arena *a = new_arena(p);
                p.bump[cls] = a->bytes;
                p.remaining[cls] = ARENA_PAYLOAD;
            }
            block = p.bump[cls];
            p.bump[cls] += asize;
            p.remaining[cls] -= asize;
        }
#endif
    }
    if (zero && asize)
        std::memset(block, 0, asize);
    return block;
}

void mm_free(int pool, size_t size, void *block) {
    size_t asize = aligned(size);
    if (!block)
        return;
    if (!pooled(pool, asize)) {
        std::free(block);
        return;
    }
    if (asize == 0)
        return;
#ifdef MM_EACH_BLOCK_FROM_HEAP
    auto *t = static_cast<Tracked *>(block) - 1;
    if (t->prev)
        t->prev->next = t->next;
    else
        tracked[pool] = t->next;
    if (t->next)
        t->next->prev = t->prev;
    std::free(t);
#else
    Pool &p = pools[pool];
    size_t cls = asize / ALIGN;
    *static_cast<void **>(block) = p.free_list[cls];
    p.free_list[cls] = block;
#endif
}

void *mm_alloc_counted(int pool, size_t size) {
    auto *b = static_cast<unsigned char *>(mm_alloc(pool, size + COUNT_PREFIX, 0));
    uint64_t n = size + COUNT_PREFIX;
    std::memcpy(b, &n, sizeof n);
    return b + COUNT_PREFIX;
}

size_t mm_counted_size(const void *address) {
    uint64_t n;
    std::memcpy(&n, static_cast<const unsigned char *>(address) - COUNT_PREFIX, sizeof n);
    return static_cast<size_t>(n - COUNT_PREFIX);
}

void mm_free_counted(int pool, void *address) {
    if (!address)
        return;
    auto *b = static_cast<unsigned char *>(address) - COUNT_PREFIX;
    uint64_t n;
    std::memcpy(&n, b, sizeof n);
    mm_free(pool, static_cast<size_t>(n), b);
}

void mm_reset_pool(int pool) {
    if (pool < 0 || pool > 2)
        return;
#ifdef MM_EACH_BLOCK_FROM_HEAP
    for (Tracked *t = tracked[pool]; t;) {
        Tracked *n = t->next;
        std::free(t);
        t = n;
    }
    tracked[pool] = nullptr;
#else
    Pool &p = pools[pool];
    for (Chunk *c = p.chunks; c;) {
        Chunk *n = c->link;
        c->link = spare_chunks;
        spare_chunks = c;
        c = n;
    }
    p = Pool{};
#endif
}

char *mm_strdup(const char *text) {
    if (!text)
        return nullptr;
    size_t n = std::strlen(text) + 1;
    auto *c = static_cast<char *>(mm_alloc_counted(MM_MODULE, n));
    std::memcpy(c, text, n);
    return c;
}
