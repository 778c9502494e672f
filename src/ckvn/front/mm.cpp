// Pooled memory.  Blocks are carved from 4 KB arenas of each pool (cut from
// chunks of 2 MB), one size class to an arena, and recycled through their
// arena, which goes back to the pool once all its blocks are free; the
// arenas of a pool are given back at once by mm_reset_pool.
//
// Host layout: sizes are raised to a multiple of 8 (not 4) so that every
// block is aligned for 64-bit members; the pooled range stays "requested
// size up to 268 bytes", which gives 34 size classes of 8 to 272 bytes.
// Requests of exactly MM_PACKED_BYTES have a class of their own, of blocks
// of that size aligned to 4.  A counted block carries an 8-byte length
// prefix holding the exact size, so no length is ever capped.
//
// In builds with AddressSanitizer every pooled block is a heap block of its
// own (kept on a per-pool list so that a reset still frees them all), which
// lets the sanitizer see a use after a pool reset.
#include "mm.h"
#include "er.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

int mm_current_pool = MM_MODULE;
#ifdef MM_EACH_BLOCK_FROM_HEAP
const bool mm_each_block_from_heap = true;
#else
const bool mm_each_block_from_heap = false;
#endif

namespace {

constexpr size_t ALIGN = 8;
constexpr size_t NCLASSES = (MM_LARGEST_POOLED + ALIGN - 1) / ALIGN; // 34
constexpr size_t COUNT_PREFIX = 8;

size_t aligned(size_t n) { return (n + ALIGN - 1) & ~(ALIGN - 1); }
// The size of the block a request of n bytes takes.
size_t block_bytes(size_t n) { return n == MM_PACKED_BYTES ? n : aligned(n); }
bool is_pool(int pool) { return pool >= 0 && pool < MM_POOLS && pool != MM_HEAP; }
bool pooled(int pool, size_t asize) { return is_pool(pool) && asize <= aligned(MM_LARGEST_POOLED); }
static_assert(MM_PACKED_BYTES % 4 == 0 && MM_PACKED_BYTES % ALIGN != 0, "packed blocks have a class of their own");

void *heap_block(size_t n) {
    void *p = std::malloc(n ? n : 1);
    if (!p)
        er_report(ER_FATAL | MSG_MEMORY_ALLOCATION_ERROR);
    return p;
}

#ifdef MM_EACH_BLOCK_FROM_HEAP
struct Tracked {
    Tracked *prev, *next;
    size_t size;
    size_t pad;
};
Tracked *tracked[MM_POOLS];
#else
// Arenas are 4 KB blocks aligned to their size, cut from chunks of 2 MB
// aligned to theirs.  Chunks are not advised for huge pages: on the virtual
// machines we build on, the kernel clears a huge page at its first touch
// from memory the host often has to back anew (some 20 ms for 2 MB), which
// cost a function of thousands of statements more system time (a tenth to
// a third of its run) than its small pages' faults and the misses of their
// translations together.  A pool's chunks go to a list of spare ones when
// it is reset, and the next arenas of any pool come from there first.
//
// The first touch of a fresh page costs a long function more than its
// misses: a fault for each 4 KB, which such a host backs one at a time.
// Once a compile has made POPULATE_AFTER chunks, the arenas of a fresh
// chunk are made present ahead of their use, POPULATE_ARENAS at a time, in
// one call each (some 30 per cent less processor time for the same pages
// than their faults one by one); a small compile never asks, and a pool
// made present ahead leaves at most one window of a chunk unused.
struct Chunk {
    Chunk *link;
    uint32_t number;  // its place in chunk_starts
    bool released;    // spare, its arenas' pages given back (mm_release_spare)
};
constexpr size_t ARENA_BYTES = 4096;
constexpr size_t CHUNK_BYTES = size_t{2} << 20;
constexpr size_t ARENAS_PER_CHUNK = CHUNK_BYTES / ARENA_BYTES - 1;
constexpr size_t POPULATE_AFTER = 4;
constexpr size_t POPULATE_ARENAS = 64;
constexpr size_t SPARE_KEPT = 8;
Chunk *spare_chunks;
// The start of every chunk made, by number (see mm_block_name).
constexpr size_t MOST_CHUNKS = size_t{1} << (32 - MM_NAME_PLACE_BITS);
static_assert(CHUNK_BYTES >> 3 == size_t{1} << MM_NAME_PLACE_BITS, "a name's place covers a chunk");
// A plain block, not a vector: a pool may be used before this file's
// objects are made at start-up.  Entry 0 is no chunk's.
uintptr_t *chunk_starts;
size_t chunk_count = 1, chunk_room;

void enter_chunk(Chunk *c) {
    if (chunk_count >= chunk_room) {
        const size_t room = chunk_room ? 2 * chunk_room : 64;
        auto *grown = static_cast<uintptr_t *>(std::realloc(chunk_starts, room * sizeof(uintptr_t)));
        if (!grown)
            er_report(ER_FATAL | MSG_MEMORY_ALLOCATION_ERROR);
        grown[0] = 0;
        chunk_starts = grown;
        chunk_room = room;
        mm_chunk_starts = grown;
    }
    c->number = static_cast<uint32_t>(chunk_count);
    chunk_starts[chunk_count++] = reinterpret_cast<uintptr_t>(c);
}

// Each size class carves its blocks from arenas of its own, so that records
// of one kind made one after the other lie side by side (a walk along a
// list of them then reads memory in order) instead of between blocks of
// every other size.  An arena keeps its freed blocks and counts those in
// use: one whose blocks were all freed goes back to its pool for any class.
// A long function's nodes, for one, move their cells to larger blocks when
// their slot count grows, one node after another, which leaves arenas of
// the smaller blocks empty; kept for their class alone they stayed unused
// to the end of the function.
struct Arena {
    void *free;                // freed blocks of the arena
    Arena *prev, *next;        // in the list of its class's arenas with freed blocks, or of empty ones
    uint16_t live;             // blocks in use
    uint8_t listed;            // in its class's list
    uint8_t pad[5];
};
constexpr size_t ARENA_PAYLOAD = ARENA_BYTES - sizeof(Arena);
static_assert(sizeof(Arena) % ALIGN == 0, "blocks after the head stay aligned");

Arena *arena_of(void *block) {
    return reinterpret_cast<Arena *>(reinterpret_cast<uintptr_t>(block) & ~uintptr_t{ARENA_BYTES - 1});
}

struct Pool {
    Chunk *chunks = nullptr;
    size_t arenas_left = 0;  // in the newest chunk
    bool populate = false;   // its arenas are made present ahead of use
    Arena *current[NCLASSES + 2] = {};  // the arena each class takes its next block from
    unsigned char *bump[NCLASSES + 2] = {};  // unused room of that arena
    size_t remaining[NCLASSES + 2] = {};
    Arena *with_free[NCLASSES + 2] = {};  // other arenas of the class holding freed blocks
    Arena *empty = nullptr;               // arenas no class holds
};
Pool pools[MM_POOLS];

// A new chunk for a pool: a spare one, else one made, whose pages are fresh.
Chunk *new_chunk(Pool &pool) {
    if (Chunk *c = spare_chunks) {
        spare_chunks = c->link;
        // Pages given back come anew, as a fresh chunk's do.
        pool.populate = c->released && chunk_count > POPULATE_AFTER;
        c->released = false;
        return c;
    }
    pool.populate = chunk_count > POPULATE_AFTER;
    // A chunk past the names' reach counts as memory run out (32 GB).
    if (chunk_count >= MOST_CHUNKS)
        er_report(ER_FATAL | MSG_MEMORY_ALLOCATION_ERROR);
    void *p = std::aligned_alloc(CHUNK_BYTES, CHUNK_BYTES);
    if (!p)
        er_report(ER_FATAL | MSG_MEMORY_ALLOCATION_ERROR);
    auto *c = static_cast<Chunk *>(p);
    c->released = false;
    enter_chunk(c);
    return c;
}

Arena *new_arena(Pool &p) {
    if (Arena *a = p.empty) {
        p.empty = a->next;
        return a;
    }
    if (!p.arenas_left) {
        Chunk *c = new_chunk(p);
        c->link = p.chunks;
        p.chunks = c;
        p.arenas_left = ARENAS_PER_CHUNK;
    }
    // The chunk's first arena-sized block holds its link.
    unsigned char *first = reinterpret_cast<unsigned char *>(p.chunks) + ARENA_BYTES;
    const size_t index = ARENAS_PER_CHUNK - p.arenas_left--;
    unsigned char *arena = first + index * ARENA_BYTES;
#ifdef MADV_POPULATE_WRITE
    // A kernel without the request leaves the pages to their faults.
    if (p.populate && index % POPULATE_ARENAS == 0)
        madvise(arena, std::min(POPULATE_ARENAS, ARENAS_PER_CHUNK - index) * ARENA_BYTES, MADV_POPULATE_WRITE);
#endif
    return reinterpret_cast<Arena *>(arena);
}

void unlist(Arena *&head, Arena *a) {
    if (a->prev)
        a->prev->next = a->next;
    else
        head = a->next;
    if (a->next)
        a->next->prev = a->prev;
    a->listed = 0;
}

// The arena class `cls` takes its next block from, once its current one
// has neither a freed block nor room: another of its arenas with freed
// blocks, else an empty or a new one.
void next_arena(Pool &p, size_t cls) {
    Arena *a = p.with_free[cls];
    if (a) {
        unlist(p.with_free[cls], a);
        p.remaining[cls] = 0;
    } else {
        a = new_arena(p);
        *a = Arena{};
        p.bump[cls] = reinterpret_cast<unsigned char *>(a + 1);
        p.remaining[cls] = ARENA_PAYLOAD;
    }
    p.current[cls] = a;
}

alignas(ALIGN) unsigned char empty_block[ALIGN];

// The class of a block size: its multiple of 8, or the one past them for
// MM_PACKED_BYTES.
size_t class_of(size_t asize) { return asize == MM_PACKED_BYTES ? NCLASSES + 1 : asize / ALIGN; }
// The link of a freed block, which a packed block holds at an alignment of 4.
void *free_link(void *block) {
    void *next;
    std::memcpy(&next, block, sizeof next);
    return next;
}
#endif

} // namespace

#ifndef MM_EACH_BLOCK_FROM_HEAP
namespace {
const uintptr_t no_chunk_starts[1] = {0};
}
const uintptr_t *mm_chunk_starts = no_chunk_starts;

uint32_t mm_block_name(const void *block) {
    if (!block)
        return 0;
    const uintptr_t at = reinterpret_cast<uintptr_t>(block);
    const uintptr_t start = at & ~uintptr_t{CHUNK_BYTES - 1};
    return reinterpret_cast<const Chunk *>(start)->number << MM_NAME_PLACE_BITS |
           static_cast<uint32_t>((at - start) >> 3);
}
#endif

void *mm_alloc(int pool, size_t size, int zero) {
    size_t asize = block_bytes(size);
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
        size_t cls = class_of(asize);
        if (!cls)
            return empty_block;
        Arena *a = p.current[cls];
        if (!a || (!a->free && p.remaining[cls] < asize)) {
            next_arena(p, cls);
            a = p.current[cls];
        }
        if (a->free) {
            block = a->free;
            a->free = free_link(block);
        } else {
            block = p.bump[cls];
            p.bump[cls] += asize;
            p.remaining[cls] -= asize;
        }
        ++a->live;
#endif
    }
    if (zero && asize)
        std::memset(block, 0, asize);
    return block;
}

void mm_free(int pool, size_t size, void *block) {
    size_t asize = block_bytes(size);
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
    size_t cls = class_of(asize);
    Arena *a = arena_of(block);
    std::memcpy(block, &a->free, sizeof a->free);
    a->free = block;
    --a->live;
    if (a == p.current[cls])
        return;
    if (!a->live) {
        if (a->listed)
            unlist(p.with_free[cls], a);
        a->next = p.empty;
        p.empty = a;
    } else if (!a->listed) {
        a->prev = nullptr;
        a->next = p.with_free[cls];
        if (a->next)
            a->next->prev = a;
        p.with_free[cls] = a;
        a->listed = 1;
    }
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
    mm_free(pool, mm_counted_size(address) + COUNT_PREFIX, b);
}

void mm_reset_pool(int pool) {
    if (!is_pool(pool))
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

void mm_release_spare() {
#ifndef MM_EACH_BLOCK_FROM_HEAP
    // The first SPARE_KEPT spare chunks keep their pages: a file of many
    // small functions takes them again for the next function at once,
    // without giving pages back and asking for them again each time.
    // Chunks go to the front of the list and are taken from there, and
    // every chunk beyond the kept ones is released here, so the released
    // ones are all at the list's end: the walk stops at the first.
    size_t kept = 0;
    for (Chunk *c = spare_chunks; c && !c->released; c = c->link) {
        if (kept < SPARE_KEPT) {
            kept++;
            continue;
        }
        // The first arena-sized block holds the chunk's link and stays.
        madvise(reinterpret_cast<unsigned char *>(c) + ARENA_BYTES, CHUNK_BYTES - ARENA_BYTES, MADV_DONTNEED);
        c->released = true;
    }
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
