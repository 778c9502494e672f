// The pooled memory's sizes and names that records of other files are laid
// out by (mm.h has the pools themselves).
#pragma once
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define MM_EACH_BLOCK_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MM_EACH_BLOCK_FROM_HEAP 1
#endif
#endif

// A request of exactly MM_PACKED_BYTES takes a block of that size aligned
// to 4, where any other size is raised to a multiple of 8: the back end's
// slot records are five 32-bit words, millions of them in a long
// function, and a block of 24 for each wasted a sixth of their memory.
// Nothing of that size may hold a member that wants 8-byte alignment.
constexpr size_t MM_PACKED_BYTES = 20;

#ifndef MM_EACH_BLOCK_FROM_HEAP
// A pooled block's name in 32 bits: the number of its 2 MB chunk and its
// place in the chunk in steps of 8.  0 names no block.  A record that
// points at thousands of pooled blocks keeps their names instead of their
// addresses.  (Builds whose pooled blocks are heap blocks keep addresses.)
constexpr unsigned MM_NAME_PLACE_BITS = 18;
uint32_t mm_block_name(const void *block);
// The start of each chunk by its number; entry 0 is 0.
extern const uintptr_t *mm_chunk_starts;
inline void *mm_named_block(uint32_t name) {
    return reinterpret_cast<void *>(mm_chunk_starts[name >> MM_NAME_PLACE_BITS] +
                                    (uintptr_t{name & ((1u << MM_NAME_PLACE_BITS) - 1)} << 3));
}
#endif

// A pointer to a pooled block kept as the block's name (mm_block_name) where
// the pool names its blocks, read and written as the pointer: a structure
// held by the million keeps its links in 32 bits.  (Builds whose pooled
// blocks are heap blocks keep the address.)
template <class T>
class mm_block_ref {
 public:
#ifdef MM_EACH_BLOCK_FROM_HEAP
  operator T *() const { return p_; }
  mm_block_ref &operator=(T *p) {
    p_ = p;
    return *this;
  }

 private:
  T *p_;
#else
  operator T *() const { return static_cast<T *>(mm_named_block(name_)); }
  mm_block_ref &operator=(T *p) {
    name_ = mm_block_name(p);
    return *this;
  }

 private:
  uint32_t name_;
#endif
 public:
  T *get() const { return *this; }
  T *operator->() const { return *this; }
};
