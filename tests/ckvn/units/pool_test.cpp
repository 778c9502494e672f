#include "mm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

TEST(Pool, BlocksAreAlignedAndZeroFilledOnRequest) {
    for (size_t n : {1u, 7u, 8u, 100u, 268u, 269u, 272u, 5000u}) {
        auto *p = static_cast<unsigned char *>(mm_alloc(MM_FUNCTION, n, 1));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u) << n;
        for (size_t i = 0; i < n; i++)
            ASSERT_EQ(p[i], 0) << n;
        std::memset(p, 0xAB, n);
        if (n > MM_LARGEST_POOLED) // heap blocks outlive a reset
            mm_free(MM_FUNCTION, n, p);
    }
    mm_reset_pool(MM_FUNCTION);
}

TEST(Pool, FreedBlockIsReusedOnlyByItsOwnPool) {
    if (mm_each_block_from_heap)
        GTEST_SKIP() << "every block comes from the heap in this build";
    void *a = mm_alloc(MM_FUNCTION, 40, 0);
    mm_free(MM_FUNCTION, 40, a);
    void *other = mm_alloc(MM_PROPAGATION, 40, 0);
    EXPECT_NE(other, a);
    void *b = mm_alloc(MM_FUNCTION, 38, 0); // same aligned size
    EXPECT_EQ(b, a);
    mm_reset_pool(MM_FUNCTION);
    mm_reset_pool(MM_PROPAGATION);
}

// Blocks of one size freed one after another (a node's cells moved to a
// larger block) leave whole arenas empty: blocks of another size take them.
TEST(Pool, EmptiedArenasServeOtherSizes) {
    if (mm_each_block_from_heap)
        GTEST_SKIP() << "every block comes from the heap in this build";
    constexpr int N = 2000;
    std::vector<void *> small(N);
    for (auto &p : small)
        p = mm_alloc(MM_FUNCTION, 128, 0);
    auto lo = *std::min_element(small.begin(), small.end());
    auto hi = *std::max_element(small.begin(), small.end());
    int reused = 0;
    for (auto p : small) {
        mm_free(MM_FUNCTION, 128, p);
        auto *q = static_cast<char *>(mm_alloc(MM_FUNCTION, 160, 1));
        reused += q >= static_cast<char *>(lo) && q <= static_cast<char *>(hi);
        EXPECT_EQ(q[159], 0);
    }
    EXPECT_GT(reused, N / 2);
    // A block freed while its arena holds others in use is taken again by
    // its own size.
    void *a = mm_alloc(MM_FUNCTION, 64, 0);
    void *b = mm_alloc(MM_FUNCTION, 64, 0);
    mm_free(MM_FUNCTION, 64, a);
    EXPECT_EQ(mm_alloc(MM_FUNCTION, 64, 0), a);
    mm_free(MM_FUNCTION, 64, b);
    mm_reset_pool(MM_FUNCTION);
}

TEST(Pool, ZeroSizeAndNullTextsAllocateNothing) {
    if (mm_each_block_from_heap)
        GTEST_SKIP() << "every block comes from the heap in this build";
    void *a = mm_alloc(MM_MODULE, 0, 0);
    void *b = mm_alloc(MM_MODULE, 0, 0);
    EXPECT_EQ(a, b);
    mm_free(MM_MODULE, 0, a);
    EXPECT_EQ(mm_strdup(nullptr), nullptr);
    mm_reset_pool(MM_MODULE);
}

TEST(Pool, CountedBlocksKeepTheirSizeAtEveryLength) {
    for (size_t n : {0u, 10u, 266u, 70000u}) {
        auto *p = static_cast<char *>(mm_alloc_counted(MM_MODULE, n));
        EXPECT_EQ(mm_counted_size(p), n);
        std::memset(p, 'x', n);
        mm_free_counted(MM_MODULE, p);
    }
    char *s = mm_strdup("pooled text");
    EXPECT_STREQ(s, "pooled text");
    EXPECT_EQ(mm_counted_size(s), 12u);
    mm_reset_pool(MM_MODULE);
}

TEST(Pool, ResetDropsEverythingAndStartsAfresh) {
    for (int i = 0; i < 1000; i++)
        mm_alloc(MM_FUNCTION, 64, 0);
    mm_reset_pool(MM_FUNCTION);
    auto *p = static_cast<char *>(mm_alloc(MM_FUNCTION, 64, 1));
    EXPECT_EQ(p[63], 0);
    mm_reset_pool(MM_FUNCTION);
    mm_reset_pool(MM_HEAP); // no effect on the heap pool
}

// Blocks of MM_PACKED_BYTES lie side by side, aligned to 4 only, and a
// freed one (its link kept in four-byte-aligned memory) is taken again.
TEST(Pool, PackedBlocksTakeNoPadding) {
    if (mm_each_block_from_heap)
        GTEST_SKIP() << "every block comes from the heap in this build";
    auto *a = static_cast<char *>(mm_alloc(MM_FUNCTION, MM_PACKED_BYTES, 1));
    auto *b = static_cast<char *>(mm_alloc(MM_FUNCTION, MM_PACKED_BYTES, 1));
    auto *c = static_cast<char *>(mm_alloc(MM_FUNCTION, MM_PACKED_BYTES, 1));
    EXPECT_EQ(b - a, static_cast<ptrdiff_t>(MM_PACKED_BYTES));
    EXPECT_EQ(c - b, static_cast<ptrdiff_t>(MM_PACKED_BYTES));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 4, 0u);
    // A request of 24 still takes a block of its own class, aligned to 8.
    auto *d = mm_alloc(MM_FUNCTION, 24, 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(d) % 8, 0u);
    EXPECT_TRUE(d < a || d > c);
    mm_free(MM_FUNCTION, MM_PACKED_BYTES, b);
    mm_free(MM_FUNCTION, MM_PACKED_BYTES, a);
    EXPECT_EQ(mm_alloc(MM_FUNCTION, MM_PACKED_BYTES, 1), a);
    auto *again = static_cast<char *>(mm_alloc(MM_FUNCTION, MM_PACKED_BYTES, 1));
    EXPECT_EQ(again, b);
    for (size_t i = 0; i < MM_PACKED_BYTES; i++)
        ASSERT_EQ(again[i], 0);
    mm_reset_pool(MM_FUNCTION);
}

#ifndef MM_EACH_BLOCK_FROM_HEAP
// Every block of every pool has a name that gives it back, over many
// chunks and after a reset hands the chunks on to another pool.
TEST(Pool, BlockNamesGiveTheBlockBack) {
    EXPECT_EQ(mm_block_name(nullptr), 0u);
    EXPECT_EQ(mm_named_block(0), nullptr);
    std::vector<void *> blocks;
    for (int i = 0; i < 100000; i++) // 6 MB: blocks of several chunks
        blocks.push_back(mm_alloc(MM_FUNCTION, 64, 0));
    blocks.push_back(mm_alloc(MM_FUNCTION, MM_PACKED_BYTES, 0));
    for (void *p : blocks) {
        ASSERT_NE(mm_block_name(p), 0u);
        ASSERT_EQ(mm_named_block(mm_block_name(p)), p);
    }
    mm_reset_pool(MM_FUNCTION);
    for (int i = 0; i < 1000; i++) {
        void *p = mm_alloc(MM_PROPAGATION, 8 * (i % 30 + 1), 0);
        ASSERT_EQ(mm_named_block(mm_block_name(p)), p);
    }
    mm_reset_pool(MM_PROPAGATION);
}

// The chunks of a pool reset and then given back to the system come again
// to any pool: their blocks are named and zero-filled as fresh ones, and
// the blocks of the pools that kept their chunks keep their contents.
TEST(Pool, ChunksGivenBackServeAgain) {
    auto *kept = static_cast<unsigned char *>(mm_alloc(MM_FUNCTION, 200, 0));
    std::memset(kept, 0x5A, 200);
    std::vector<char *> used;
    for (int i = 0; i < 100000; i++) { // 6 MB: several chunks
        used.push_back(static_cast<char *>(mm_alloc(MM_USES, 64, 0)));
        std::memset(used.back(), 0xAB, 64);
    }
    auto lo = *std::min_element(used.begin(), used.end());
    auto hi = *std::max_element(used.begin(), used.end());
    mm_reset_pool(MM_USES);
    mm_release_spare();
    mm_release_spare(); // a second time finds nothing more to give
    int reused = 0;
    for (int i = 0; i < 100000; i++) {
        auto *p = static_cast<char *>(mm_alloc(MM_PROPAGATION, 64, 1));
        reused += p >= lo && p <= hi;
        ASSERT_EQ(p[0], 0);
        ASSERT_EQ(p[63], 0);
        ASSERT_EQ(mm_named_block(mm_block_name(p)), p);
    }
    EXPECT_GT(reused, 90000);
    for (int i = 0; i < 200; i++)
        ASSERT_EQ(kept[i], 0x5A);
    mm_reset_pool(MM_PROPAGATION);
    mm_reset_pool(MM_FUNCTION);
}
#endif
