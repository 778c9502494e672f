// DSTR, PVEC, IVL, the mmi allocator and the small helpers.
#include "mmi.h"
#include "rtval.h"
#include "util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

// Checks the basic helpers against exact results: growing strings and pointer vectors, intervals,
// the sized allocator and its unit pools, interned texts, path lists and binary fractions.
// Capacities and block counts are compared as well as contents, so a changed growth rule fails
// even where the data stays right. The allocator's error handler is shared by the whole process,
// so the test that installs one also removes it.
TEST(Dstr, CapacityGrowth)
{
    DSTR *d = dstr_new(3);
    EXPECT_EQ(d->cap, 10);
    dstr_append(d, "123456789");
    EXPECT_EQ(d->cap, 10);
    dstr_putc(d, 'x');              // the tenth byte fills the buffer: it grows
    EXPECT_EQ(d->cap, 20);
    EXPECT_STREQ(dstr_cstr(d), "123456789x");
    dstr_free(d);

    DSTR *e = dstr_new(10);
    dstr_append(e, "abcdefghijklmnopqrstuvwxy");   // 25 bytes: 20 is not enough
    EXPECT_EQ(e->cap, 30);
    EXPECT_EQ(dstr_len(e), 25);
    dstr_free(e);

    DSTR *f = dstr_from_cstr("abcdefghijklmnopqrst");
    EXPECT_EQ(f->cap, 24);
    dstr_free(f);
    DSTR *g = dstr_from_cstr("abc");
    EXPECT_EQ(g->cap, 10);
    dstr_free(g);
}

TEST(Dstr, EditsAndNullBuffers)
{
    // Setting a longer length pads with spaces, and a shorter one cuts the text.
    DSTR *d = dstr_from_cstr("abc");
    dstr_set_len(d, 6);
    EXPECT_STREQ(dstr_cstr(d), "abc   ");
    dstr_set_len(d, 1);
    EXPECT_STREQ(dstr_cstr(d), "a");
    // Source and target are the same buffer, so the append must not look for the old terminator
    // after overwriting it; "a" has to become exactly "aa".
    dstr_append_dstr(d, d);
    EXPECT_STREQ(dstr_cstr(d), "aa");
    // A null source is accepted and changes nothing, while a null target further down is an error,
    // -1.
    EXPECT_EQ(dstr_append_dstr(d, nullptr), 0);
    DSTR *c = dstr_dup(d);
    EXPECT_STREQ(dstr_cstr(c), "aa");
    EXPECT_EQ(c->cap, 10);
    // Changing the original after the copy shows that the two do not share a buffer.
    dstr_assign(d, "zz");
    EXPECT_STREQ(dstr_cstr(c), "aa");
    EXPECT_EQ(dstr_len(nullptr), -1);
    EXPECT_EQ(dstr_append(nullptr, "x"), -1);
    EXPECT_EQ(dstr_cstr(nullptr), nullptr);
    dstr_free(c);
    dstr_free(d);
}

TEST(Pvec, GrowthGetInsertRemove)
{
    PVEC *v = pvec_new(0);
    EXPECT_EQ(v->cap, 0);
    int a = 1, b = 2;
    // Writing at an index grows the vector to reach it: index 40 needs 41 slots and gets 64, index
    // 100 gets 128. The count is the highest index written plus one.
    pvec_set(v, 40, &a);
    EXPECT_EQ(v->cap, 64);
    EXPECT_EQ(pvec_count(v), 41);
    pvec_set(v, 100, &b);
    EXPECT_EQ(v->cap, 128);
    EXPECT_EQ(pvec_get(v, 101), nullptr);      // beyond count, within capacity
    EXPECT_EQ(pvec_get(v, 500), nullptr);      // beyond capacity
    // Clearing resets the count, so the pointer stored at 100 can no longer be reached. The
    // elements are addresses of locals, which the vector must never free.
    pvec_clear(v);
    EXPECT_EQ(pvec_count(v), 0);
    EXPECT_EQ(pvec_get(v, 100), nullptr);
    pvec_free(v);
    EXPECT_EQ(pvec_count(nullptr), 0);
}

TEST(Ivl, Algebra)
{
    const IVL E = ivl_empty(), A = ivl_all();
    // Adding an empty interval returns the other one. An upper bound of INT32_MAX means unbounded
    // and stays so: {0, 10} plus {5, INT32_MAX} ends at INT32_MAX. In the last row INT32_MAX - 1
    // plus 2 is 2147483648, which wraps to INT32_MIN.
    struct Case {
        IVL a, b, sum, hull, meet;
    } cases[] = {
        {{1, 2}, {3, 4}, {4, 6}, {1, 4}, {3, 2}},
        {{0, 10}, {5, INT32_MAX}, {5, INT32_MAX}, {0, INT32_MAX}, {5, 10}},
        {{0, 5}, {7, 9}, {7, 14}, {0, 9}, {7, 5}},
        {E, {2, 3}, {2, 3}, {2, 3}, E},
        {{2, 3}, E, {2, 3}, {2, 3}, E},
        {A, {1, 1}, A, A, {1, 1}},
        // Sums wrap around in 32 bits instead of overflowing.
        {{INT32_MAX - 1, INT32_MAX - 1}, {2, 2}, {INT32_MIN, INT32_MIN},
         {2, INT32_MAX - 1}, {2, 1}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ivl_add(c.a, c.b), c.sum) << c.a.lo << "," << c.a.hi;
        EXPECT_EQ(ivl_hull(c.a, c.b), c.hull);
        IVL m = ivl_intersect(c.a, c.b);
        // An intersection without common points has its bounds crossed, such as {7, 5}, and many
        // such pairs exist. They are compared by emptiness and not by their bounds.
        if (ivl_is_empty(c.meet))
            EXPECT_TRUE(ivl_is_empty(m));
        else
            EXPECT_EQ(m, c.meet);
    }
    EXPECT_TRUE(ivl_is_empty(ivl_intersect({0, 5}, {7, 9})));
    // Unlike an intersection, ivl_make turns crossed bounds into the one standard empty interval.
    EXPECT_EQ(ivl_make(5, 4), E);
    EXPECT_TRUE(ivl_is_all(A));
    EXPECT_TRUE(ivl_contains({0, 10}, {2, 3}));
    EXPECT_TRUE(ivl_contains(E, E));
    EXPECT_FALSE(ivl_contains(E, {1, 1}));
    EXPECT_FALSE(ivl_contains({0, 10}, {5, 11}));
}

// The handler is a plain function without a context argument, so the codes are collected in a
// global.
static std::vector<int> g_mmi_errors;

static void record_error(int code)
{
    g_mmi_errors.push_back(code);
}

TEST(Mmi, RoundingAndClasses)
{
    // Units stay 8-byte aligned on this host: 9 and 13 bytes share 16.
    const int32_t in[] = {0, 1, 5, 8, 9, 12, 13, 16, 17, 100};
    // Sizes go up to the next multiple of 8 and are at least 8: 0 gives 8, 17 gives 24, 100 gives
    // 104.
    const int32_t out[] = {8, 8, 8, 8, 16, 16, 16, 16, 24, 104};
    for (size_t i = 0; i < sizeof in / sizeof in[0]; i++)
        EXPECT_EQ(mmi_round(in[i]), out[i]) << in[i];

    mmi_pool(40, 10, 10);
    MMI_CLASS *c = mmi_class_of(40);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->pool->overflow, 10);
    // 36 rounds up to 40 and so reaches the same class. A later request can raise the overflow
    // count but not lower it: 5 leaves 10 in place, 30 replaces it.
    mmi_pool(36, 10, 5);            // same class, smaller overflow: unchanged
    EXPECT_EQ(c->pool->overflow, 10);
    mmi_pool(40, 10, 30);
    EXPECT_EQ(c->pool->overflow, 30);
}

TEST(Mmi, ErrorsGoToTheHandler)
{
    g_mmi_errors.clear();
    mmi_set_error_handler(record_error);
    void *p = mmi_alloc(100);       // no class: the heap
    ASSERT_NE(p, nullptr);
    mmi_free(p, 100);
    EXPECT_TRUE(g_mmi_errors.empty());
    EXPECT_EQ(mmi_alloc(-1), nullptr);
    // Never came from the allocator, so both frees of it must be refused by size before the memory
    // is touched.
    char dummy[8];
    mmi_free(dummy, 1 << 28);       // larger than anything allocated: refused
    mmi_free(nullptr, 8);
    mmi_free(dummy, 0);
    EXPECT_EQ(mmi_free_sized(nullptr), -1);
    // One code for each refused call, in call order; only the oversized free reports an unknown
    // size.
    EXPECT_EQ(g_mmi_errors, (std::vector<int>{MMI_ERR_ARG, MMI_ERR_UNKNOWN_SIZE, MMI_ERR_ARG,
                                               MMI_ERR_ARG, MMI_ERR_ARG}));
    mmi_set_error_handler(nullptr);

    void *s = mmi_alloc_sized(30);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(s) % 16, 0u);
    // Fills all 30 bytes, so that a size record placed too close to the data would be destroyed
    // before mmi_free_sized needs it.
    std::memset(s, 0xAB, 30);
    EXPECT_EQ(mmi_free_sized(s), 0);
}

// A pool lives for the run, as the program's do: kept here, it is not
// taken for a leak.  The list itself is never destroyed, so that a death
// test's child, whose exit runs the static destructors before the leak
// check, still reaches the pools.
static PMM_POOL *run_pool(int32_t size, int32_t units, int32_t overflow)
{
    static auto *pools = new std::vector<PMM_POOL *>;
    pools->push_back(pmm_pool_new(size, units, overflow));
    return pools->back();
}

// Each block begins with a pointer to the next one, so the chain can be counted without knowing
// the block type.
static int pmm_block_count(const PMM_POOL *pool)
{
    int n = 0;
    for (const void *b = pool->blocks; b; b = *static_cast<const void *const *>(b))
        n++;
    return n;
}

TEST(Pmm, BlocksComeAndGo)
{
    PMM_POOL *p = run_pool(8, 20, 1000);
    std::vector<void *> units;
    for (int i = 0; i < 20; i++)
        units.push_back(pmm_alloc(p));
    EXPECT_EQ(pmm_block_count(p), 1);
    void *extra = pmm_alloc(p);     // the first block is full: a block of 1000
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pmm_block_count(p), 2);
    for (void *u : units)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(u) % 8, 0u);
    // The address lies inside the block but in the middle of an 8-byte unit, so it is refused and
    // the unit stays allocated.
    EXPECT_EQ(pmm_free(p, static_cast<char *>(extra) + 4), -1);   // not a unit start
    EXPECT_EQ(pmm_free(p, extra), 0);
    EXPECT_EQ(pmm_block_count(p), 1);       // the empty overflow block goes
    for (void *u : units)
        EXPECT_EQ(pmm_free(p, u), 0);
    EXPECT_EQ(pmm_block_count(p), 1);       // the first block stays
    int outside;
    EXPECT_EQ(pmm_free(p, &outside), -1);
    // Freed units are handed out again.
    void *again = pmm_alloc(p);
    // The unit freed last is handed out first.
    EXPECT_EQ(again, units.back());

    PMM_POOL *fixed = run_pool(16, 2, 0);
    EXPECT_NE(pmm_alloc(fixed), nullptr);
    EXPECT_NE(pmm_alloc(fixed), nullptr);
    EXPECT_EQ(pmm_alloc(fixed), nullptr); // no overflow: exhausted
}

TEST(Pmm, ManySmallBlocksInAnyReleaseOrder)
{
    PMM_POOL *p = run_pool(32, 2, 2);
    for (int order = 0; order < 3; order++) {
        std::vector<void *> units;
        for (int i = 0; i < 101; i++) {
            units.push_back(pmm_alloc(p));
            ASSERT_NE(units.back(), nullptr);
        }
        // The first block holds 2 units; the other 99 need 50 blocks of 2, so 51 in all.
        EXPECT_EQ(pmm_block_count(p), 51);
        std::vector<void *> sorted = units;
        std::sort(sorted.begin(), sorted.end());
        // With the addresses sorted, a unit handed out twice would show up as two equal
        // neighbours.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        if (order == 1)
            std::reverse(units.begin(), units.end());
        // Swapping in steps of 7 scatters some units, so the release follows neither the order of
        // allocation nor its reverse.
        if (order == 2)
            for (size_t i = 0; i + 7 < units.size(); i += 7)
                std::swap(units[i], units[i + 7]);
        for (void *u : units)
            ASSERT_EQ(pmm_free(p, u), 0);
        EXPECT_EQ(pmm_block_count(p), 1) << order;
    }
    // Blocks of two sizes at once: a raised overflow count makes larger
    // blocks beside the small ones, and each unit still finds its own.
    std::vector<void *> mixed;
    // Ten units fill the first block and four overflow blocks of 2 completely. After the raise,
    // 1200 more need three blocks of 500, since only blocks made from then on have the new size.
    for (int i = 0; i < 10; i++)
        mixed.push_back(pmm_alloc(p));
    pmm_raise_overflow(p, 500);
    for (int i = 0; i < 1200; i++)
        mixed.push_back(pmm_alloc(p));
    EXPECT_EQ(pmm_block_count(p), 1 + 4 + 3);
    // Every other unit is freed first, which leaves blocks partly used until the second pass
    // empties them.
    for (size_t i = 0; i < mixed.size(); i += 2)
        ASSERT_EQ(pmm_free(p, mixed[i]), 0);
    for (size_t i = 1; i < mixed.size(); i += 2)
        ASSERT_EQ(pmm_free(p, mixed[i]), 0);
    EXPECT_EQ(pmm_block_count(p), 1);
}

TEST(Util, TextAndNumbers)
{
    EXPECT_LT(txt_icmp("ABC", "abd"), 0);
    EXPECT_EQ(txt_icmp("MiXed", "mixED"), 0);
    EXPECT_GT(txt_icmp("abc", "ab"), 0);
    char t[] = "MiX";
    EXPECT_STREQ(txt_lower(t), "mix");
    const uint32_t in[] = {0, 1, 2, 3, 1024, 1025};
    // Powers of two stay as they are, other values go up to the next one, and the result is never
    // below 2.
    const uint32_t out[] = {2, 2, 2, 4, 1024, 2048};
    for (size_t i = 0; i < 6; i++)
        EXPECT_EQ(pow2_ceil(in[i]), out[i]);

    DSTR *a = txt_intern_cstr("interned text");
    DSTR *b = txt_intern_cstr("interned text");
    DSTR *c = txt_intern_cstr("interned other");
    // Equal texts share one object, so interned names can be compared by pointer. Serials rise in
    // the order of creation, and 0 marks a DSTR that is not interned.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_LT(txt_intern_serial(a), txt_intern_serial(c));
    DSTR *plain = dstr_from_cstr("interned text");
    EXPECT_EQ(txt_intern_serial(plain), 0u);
    EXPECT_EQ(txt_intern(plain), a);

    DSTR *err = dstr_from_cstr("E200: x");
    // The first text is replaced only when it is a warning and the second an error; an error is
    // kept.
    msg_prefer_error(err, plain);
    EXPECT_STREQ(dstr_cstr(err), "E200: x");
    DSTR *warn = dstr_from_cstr("W100: x");
    msg_prefer_error(warn, err);
    EXPECT_STREQ(dstr_cstr(warn), "E200: x");
    dstr_free(err);
    dstr_free(warn);
    dstr_free(plain);
}

TEST(Util, PathLists)
{
    DSTR *l = dstr_from_cstr("a;b,c");
    EXPECT_STREQ(pathlist_nth(l, 0), "a");
    EXPECT_STREQ(pathlist_nth(l, 1), "b");
    EXPECT_STREQ(pathlist_nth(l, 2), "c");
    EXPECT_EQ(pathlist_nth(l, 3), nullptr);
    // Two separators in a row enclose an empty entry, which counts as an entry; null is returned
    // only past the end.
    dstr_assign(l, "a;;b");
    EXPECT_STREQ(pathlist_nth(l, 1), "");
    EXPECT_STREQ(pathlist_nth(l, 2), "b");

    // A separator is added only when the list is not empty and does not already end in one.
    const struct {
        const char *list, *add, *want;
    } cases[] = {{"", "d", "d"}, {"x;", "d", "x;d"}, {"x", "d", "x;d"}};
    for (const auto &c : cases) {
        dstr_assign(l, c.list);
        pathlist_append(l, c.add);
        EXPECT_STREQ(dstr_cstr(l), c.want);
    }
    dstr_free(l);
    // Compares the files meant and not the spelling, so "a/.." drops out. The answer 0 means the
    // same file, and a null path equals none.
    EXPECT_EQ(path_compare("a/../b.asm", "b.asm"), 0);
    EXPECT_EQ(path_compare("a.asm", "b.asm"), 1);
    EXPECT_EQ(path_compare(nullptr, "b.asm"), 1);
    EXPECT_STREQ(path_dirname("/x/y/z.asm"), "/x/y");
    EXPECT_STREQ(path_dirname("/x/y\\z.asm"), "/x/y");   // either separator, the last one
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(std::string(path_dirname("z.asm")), cwd);    // made absolute first
}

TEST(Util, Fractions)
{
    // The bytes are a two's complement fraction, high byte first: 0.75 * 128 = 96 = 0x60. The
    // value 1 does not fit and is clamped to 0x7F with 1 returned, whereas -1 fits exactly. For
    // -0.999 the magnitude is rounded and clamped to 127 before the sign is applied, which gives
    // 0x81 and not 0x80.
    struct Case {
        double x;
        int len;
        std::vector<unsigned char> want;
        int sat;
    } cases[] = {
        {0.5, 2, {0x40, 0x00}, 0},
        {-0.5, 2, {0xC0, 0x00}, 0},
        {0.75, 1, {0x60}, 0},
        {1.0, 1, {0x7F}, 1},
        {-1.0, 2, {0x80, 0x00}, 0},
        {-2.0, 2, {0x80, 0x00}, 1},
        {0.0, 2, {0x00, 0x00}, 0},
        {0.999, 1, {0x7F}, 0},      // rounds up to 1 and saturates silently
        {-0.999, 1, {0x81}, 0},
    };
    for (const Case &c : cases) {
        // Filled with 0x55, so that a byte left unwritten would be noticed.
        std::vector<unsigned char> buf((size_t)c.len, 0x55);
        EXPECT_EQ(frc_from_double(c.x, buf.data(), c.len), c.sat) << c.x;
        EXPECT_EQ(buf, c.want) << c.x;
    }
    unsigned char none = 0x55;
    EXPECT_EQ(frc_from_double(0.5, &none, 0), 0);
    EXPECT_EQ(none, 0x55);
    unsigned char m[2] = {0x80, 0x00};
    // 0x8000 stands for -1, whose negative cannot be represented, so the result is clamped to
    // 0x7FFF and 1 is returned. Rounding that value up would carry into the sign bit and is
    // clamped in the same way.
    EXPECT_EQ(frc_negate(m, 2), 1);
    EXPECT_EQ(m[0], 0x7F);
    EXPECT_EQ(m[1], 0xFF);
    EXPECT_EQ(frc_round_up(m, 2), 1);
    EXPECT_EQ(m[0], 0x7F);
}
