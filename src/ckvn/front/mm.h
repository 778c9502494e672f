// Pooled memory of the compiler: four numbered pools whose records are
// dropped as a whole when a function or a source file is done.
#pragma once
#include <cstddef>
#include <cstdint>

#include "mm_name.h"

enum {
    MM_MODULE = 0,      // one source file
    MM_FUNCTION = 1,    // one function
    MM_PROPAGATION = 2, // one optimiser run's working records: a constant-and-copy-
                        // propagation run, or the value maps of a common-value run
    MM_HEAP = 3         // straight to and from the system heap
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
char *mm_strdup(const char *text);

// True in builds where every pooled block is a heap block of its own.
extern const bool mm_each_block_from_heap;

// Sizes above this never enter a pool's arenas.
constexpr size_t MM_LARGEST_POOLED = 268;
