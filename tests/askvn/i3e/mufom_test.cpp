// Variable records, their letter tables, index counters and name hash, and
// the section name table.
#include "testutil.h"

#include <gtest/gtest.h>

namespace {

class Records : public ::testing::Test {
protected:
    void TearDown() override
    {
        mf_setup((int)sizeof(MUFOM), nullptr, 0, nullptr, nullptr);
        mf_reset();
        sectab_reset();
    }
};

TEST_F(Records, IndexesStartAt32AndSkipTakenSlots)
{
    MUFOM *x = mf_declare_x("ext", nullptr);
    EXPECT_EQ(x->code, 0xD8);
    EXPECT_EQ(x->index, 32u);
    EXPECT_EQ(mf_declare_x("ext", nullptr), x);   // placed already: unchanged

    MUFOM *pub = mf_alloc_raw();
    EXPECT_EQ(mf_assign_i(pub), 32);
    EXPECT_EQ(mf_assign_i(pub), -1);
    EXPECT_EQ(mf_assign_n(mf_alloc_raw()), 32);
    EXPECT_EQ(mf_next_n(), 33u);

    MUFOM *squatter = mf_alloc_raw();
    ASSERT_EQ(mf_insert('W', 33, squatter), 0);
    EXPECT_EQ(mf_assign_w(mf_alloc_raw()), 32);
    EXPECT_EQ(mf_assign_w(mf_alloc_raw()), 34); // 33 was tried and used up
    EXPECT_EQ(mf_assign_w(mf_alloc_raw()), 35);
}

TEST_F(Records, PlacingMovingAndReleasing)
{
    MUFOM *a = mf_alloc_raw(), *b = mf_alloc_raw();
    EXPECT_EQ(mf_insert('L', 3, a), 0);
    EXPECT_EQ(mf_insert('L', 3, b), 1);
    EXPECT_EQ(mf_lookup('L', 3), a);
    EXPECT_EQ(b->code, 0);
    EXPECT_EQ(mf_lookup('L', 4), nullptr);
    EXPECT_EQ(mf_lookup('Q', 70000), nullptr);   // page never made

    int created = -1;
    EXPECT_EQ(mf_create_at('L', 3, nullptr, &created), a);
    EXPECT_EQ(created, 0);
    MUFOM *c = mf_create_at('L', 0x7FFFF, nullptr, &created);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(c->index, 0x7FFFFu);

    // Moving keeps the reference count.
    a->refs = 3;
    EXPECT_EQ(mf_assign_w(a), 32);
    EXPECT_EQ(a->code, 0xD7);
    EXPECT_EQ(a->refs, 3);
    EXPECT_EQ(mf_lookup('L', 3), nullptr);

    b->refs = 2;
    EXPECT_EQ(mf_unref(b), 2);
    EXPECT_EQ(mf_unref(b), 0);   // unplaced
    EXPECT_EQ(mf_unref(c), 1);   // placed: the slot is cleared
    EXPECT_EQ(mf_lookup('L', 0x7FFFF), nullptr);
    EXPECT_EQ(mf_unref(nullptr), 0);

    // A name moves from its letter to N, keeping its count.
    MUFOM *d = mf_declare_x("f", nullptr);
    d->refs = 4;
    EXPECT_EQ(mf_declare_n("f", nullptr), d);
    EXPECT_EQ(d->code, 0xCE);
    EXPECT_EQ(d->refs, 4);
    EXPECT_EQ(mf_lookup('X', 32), nullptr);
}

TEST_F(Records, TooLargeAnIndexIsAMemoryError)
{
    EXPECT_EXIT(
        {
            mf_setup((int)sizeof(MUFOM), [](int code) { std::exit(code); }, 41, nullptr, nullptr);
            mf_insert('N', 0x80000, mf_alloc_raw());
        },
        ::testing::ExitedWithCode(41), "");
}

TEST_F(Records, NamesFollowTheCaseMode)
{
    MUFOM *r = mf_intern_name("abc");
    EXPECT_EQ(r->code, 0);
    EXPECT_EQ(mf_find_name("ABC"), nullptr);
    EXPECT_EQ(mf_intern_name("ABC") == r, false);
    mf_unref(mf_unlink_name("ABC"));

    // The mode is chosen before the first name goes in.
    mf_set_case_mode(1);
    MUFOM *q = mf_intern_name("Mixed");
    EXPECT_EQ(mf_name_hash("mixed"), mf_name_hash("MIXED"));
    EXPECT_EQ(mf_find_name("MIXED"), q);
    EXPECT_EQ(mf_intern_name("mixed"), q);
    EXPECT_EQ(mf_find_name("MIXEDX"), nullptr);
    mf_set_case_mode(0);

    mf_rename(r, "xyz");
    EXPECT_EQ(mf_find_name("abc"), nullptr);
    EXPECT_EQ(mf_find_name("xyz"), r);
    EXPECT_EQ(mf_unlink_name("xyz"), r);
    EXPECT_EQ(mf_find_name("xyz"), nullptr);
    mf_unref(r);
}

TEST_F(Records, InitAndReleaseHooksRunOnEveryRecord)
{
    static int inits, releases;
    inits = releases = 0;
    mf_setup((int)sizeof(MUFOM) + 16, nullptr, 0, [](MUFOM *) { inits++; }, [](MUFOM *) { releases++; });
    MUFOM *a = mf_create_at('R', 2, nullptr, nullptr);
    MUFOM *b = mf_create_at('R', 1, nullptr, nullptr);
    mf_create_at('R', 1, nullptr, nullptr);   // taken: the spare record is released again
    mf_intern_name("raw");                    // not initialised
    EXPECT_EQ(inits, 2);
    EXPECT_EQ(releases, 1);
    mf_unref(a);
    mf_unref(b);
    EXPECT_EQ(releases, 3);
    EXPECT_DEATH(mf_setup(4, nullptr, 0, nullptr, nullptr), "sizeof\\(MUFOM\\)");
}

TEST_F(Records, SectionTypeLetters)
{
    struct {
        const char *letters;
        uint16_t attr1, attr2;
        int16_t attr3, cycle;
    } cases[] = {
        {"ry2", SECT_R, 0, 0, 2},
        {"Y1", SECT_Z, 0, 0, 1},
        {"z", SECT_Z, 0, 0, 1},
        {"Y12X", SECT_X, 0, 0, 12},
        {"CINXY1", SECT_I | SECT_X | SECT_Z, SECT2_C, SECT3_N, 1},
        {"WRXAGBIFJ", 0x3FF & ~SECT_Z, 0, 0, 0},
        {"EMUCSOQ", 0, 0x7F, 0, 0},
        {"NP", 0, 0, SECT3_N | SECT3_P, 0},
        {"DHKLTV9", 0, 0, 0, 0},
    };
    for (auto &c : cases) {
        uint16_t a1, a2;
        int16_t a3, cy;
        sectab_parse_letters(c.letters, &a1, &cy, &a2, &a3);
        EXPECT_EQ(a1, c.attr1) << c.letters;
        EXPECT_EQ(a2, c.attr2) << c.letters;
        EXPECT_EQ(a3, c.attr3) << c.letters;
        EXPECT_EQ(cy, c.cycle) << c.letters;
    }
}

TEST_F(Records, SectionsAreFoundOrCreated)
{
    static std::vector<int16_t> made;
    made.clear();
    sectab_set_hooks((int)sizeof(SECT_LIB) + 32, [](int16_t i) { made.push_back(i); }, nullptr);
    int st = -1;
    EXPECT_EQ(sectab_count(), 1);
    EXPECT_EQ(sectab_define("code", "XR", &st), 1);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(sectab_define("data", "W", &st), 2);
    EXPECT_EQ(sectab_define(nullptr, "W", &st), 3);   // nameless: always new
    EXPECT_EQ(st, 1);
    EXPECT_EQ(made, (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(sectab_count(), 4);

    EXPECT_EQ(sectab_define("code", nullptr, &st), 1);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(sectab_define("code", "RX", &st), 1);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(sectab_define("code", "RXW", &st), 1);
    EXPECT_EQ(st, 2);
    EXPECT_EQ(sectab_get(1)->attr1, SECT_R | SECT_X);   // the old attributes stay

    EXPECT_EQ(sectab_find("data"), 2);
    EXPECT_EQ(sectab_find("Data"), 0);
    EXPECT_EQ(sectab_get(2)->align, 1u);
    EXPECT_EQ(sectab_get(0), nullptr);
    EXPECT_EQ(sectab_get(4), nullptr);
    sectab_set_hooks((int)sizeof(SECT_LIB), nullptr, nullptr);
}

} // namespace
