// Pooled memory of the compiler: numbered pools whose records are dropped
// as a whole when a function, a source file or a pass is done.
#pragma once
#include <cstddef>
#include <cstdint>

#include "mm_name.h"

enum {
    MM_MODULE = 0,      // one source file
    MM_FUNCTION = 1,    // one function
    MM_PROPAGATION = 2, // one optimiser run's working records: a constant-and-copy-
                        // propagation run, or the value maps of a common-value run
    MM_HEAP = 3,        // straight to and from the system heap
    MM_USES = 4,        // the readers of each value: made by the common-value pass,
                        // read by the back end's pass 1 alone, dropped at its end
    MM_POOLS = 5
};

// Pool of expression-tree and flow nodes (MM_FUNCTION, or MM_MODULE while an
// inline function's body is kept).
extern int mm_current_pool;

void *mm_alloc(int pool, size_t size, int zero);
void mm_free(int pool, size_t size, void *block);
void *mm_alloc_counted(int pool, size_t size);
void mm_free_counted(int pool, void *address);
size_t mm_counted_size(const void *address); // size asked for at allocation
void mm_reset_pool(int pool);
// The pages of the chunks that reset pools left spare go back to the
// system; their addresses stay, to be used again, as fresh pages, by any
// pool.  For a stage that makes few pooled records but grows the heap.
void mm_release_spare();
char *mm_strdup(const char *text);

// True in builds where every pooled block is a heap block of its own.
extern const bool mm_each_block_from_heap;

// Sizes above this never enter a pool's arenas.
constexpr size_t MM_LARGEST_POOLED = 268;
