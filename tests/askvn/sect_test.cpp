// Sections: activation, switching, page checks, name expansion, the
// summary and the all-sections walk.
#include "asm.h"
#include "flow_groups.h"
#include "kvn_target.h"
#include "msg.h"
#include "sect.h"

#include "context_fixture.h"
#include "death.h"
#include "msgtext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {

std::map<std::pair<char, int>, int32_t> g_vars;      // constant variables

struct Sections : AsmContextTest {
    FILE *out = std::tmpfile();
    void SetUp() override
    {
        sect_setup();
        open_context(true);
        g_vars.clear();
        // The services are replaced after the context is opened, so whatever the opening installed
        // does not leak into the test.
        sect_services = SECT_SERVICES{};
        // Answers 0 and stores the value when the test has set one. Otherwise it answers -1 and
        // leaves the output untouched.
        sect_services.var_value = [](char letter, int16_t index, int32_t *v) {
            auto it = g_vars.find({letter, index});
            if (it == g_vars.end())
                return -1;
            *v = it->second;
            return 0;
        };
        sect_services.cur_source_pos = []() { return (uint32_t)42; };
    }
    // The section table is emptied while the context is still open, and the services are cleared
    // last of all the shared state, so the next test inherits neither.
    void TearDown() override
    {
        sectab_reset();
        close_context();
        sect_services = SECT_SERVICES{};
        std::fclose(out);
    }
    std::string messages()
    {
        return flushed_messages(ctx.msgs, out);
    }
    // Makes a section of a given size without emitting anything: the end of its flow is set
    // directly to an interval whose two bounds are equal.
    SECTION *define(const char *name, const char *letters, uint32_t page, int32_t size)
    {
        int st;
        int16_t i = sect_define(name, letters, &st, ctx.msgs);
        SECTION *s = sect_get(i);
        s->page_size = page;
        s->flow.end = IVL{size, size};
        return s;
    }
};

TEST_F(Sections, DefaultSectionIsActivatedOnce)
{
    EXPECT_FALSE(sect_is_active(&ctx.active));
    sect_require_active(&ctx.active, ctx.msgs, nullptr, 3);
    // The second request finds a section active and does nothing, which is why the warning below
    // appears once.
    sect_require_active(&ctx.active, ctx.msgs, nullptr, 4);
    ASSERT_TRUE(sect_is_active(&ctx.active));
    SECTION *s = sect_get(ctx.active.current);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->name, " P");
    EXPECT_STREQ(dstr_cstr(s->letters), "CINXY1");
    EXPECT_EQ(s->mau_bits, 8);
    EXPECT_EQ(sect_mau_bytes(ctx.active.current, &ctx.target), 1);
    EXPECT_EQ(messages(), "askvn W105: (no file) (unknown file) : section activation expected, "
                          "use section activation directive\n");
}

// The same missing activation that is otherwise a warning counts as an error in this mode.
TEST_F(Sections, GeneratedCodeModeMakesItAnError)
{
    ctx.mode_flags |= MF_GENERATED;
    sect_require_active(&ctx.active, ctx.msgs, nullptr, 3);
    EXPECT_EQ(msg_error_count(ctx.msgs), 1);
}

TEST_F(Sections, SwitchingWritesAPositionItemOnlyOnChange)
{
    static int switches;
    // The counter is static because the hook captures nothing. It is reset here since it would
    // keep its value if the test ran again in one process.
    switches = 0;
    ctx.target.sect_switch_hook = [](int32_t) { switches++; };
    int st;
    int16_t a = sect_define("a", "CX", &st, ctx.msgs);
    // The status is 1 for a new section, 0 for the same name and letters, and 2 for the same name
    // with other letters. The index stays the same in all three cases.
    EXPECT_EQ(st, 1);
    EXPECT_EQ(sect_define("a", "CX", &st, ctx.msgs), a);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(sect_define("a", "DW", &st, ctx.msgs), a);
    EXPECT_EQ(st, 2);
    sect_switch(a);
    sect_switch(a);
    EXPECT_EQ(switches, 1);
    SECTION *s = sect_get(a);
    // The payload 42 is what the fixture's source position service returns. The second switch to
    // the same section adds nothing, so the next item is still empty.
    EXPECT_EQ(flow_kind(&s->flow.first[1]), FK_POS);
    EXPECT_EQ(s->flow.first[1].payload, 42u);
    EXPECT_EQ(flow_kind(&s->flow.first[2]), FK_EMPTY);
    // Index 0 is no section; sectab_find uses it below to say that a name is not known.
    EXPECT_EQ(sect_get(0), nullptr);
    EXPECT_EQ(sect_get(99), nullptr);
}

// A section with no fixed address is checked by size alone: 300 exceeds 256. At a fixed address
// its place counts too: 0x1F0 + 32 = 0x210 passes the boundary at 0x200, while 256 bytes from
// 0x100 end exactly on it. A page size of 0 turns the check off.
TEST_F(Sections, PageChecks)
{
    define("rel", "CX", 256, 300);
    SECTION *crossing = define("abs1", "CX", 256, 32);
    crossing->flags |= SECT_ABSOLUTE;
    g_vars[{'L', crossing->index}] = 0x1F0;
    SECTION *fits = define("abs2", "CX", 256, 256);
    fits->flags |= SECT_ABSOLUTE;
    g_vars[{'L', fits->index}] = 0x100;
    define("tiny", "CX", 1, 1);
    define("nopage", "CX", 0, 5000);
    sect_check_pages(&ctx);
    EXPECT_EQ(messages(),
              "askvn E300: (no file) (assembling) : section 'rel': size exceeds page size\n"
              "askvn E300: (no file) (assembling) : section 'abs1': page boundary crossed\n");
}

TEST_F(Sections, OrgCheckReportsUnfoldedAddresses)
{
    SECTION *s = define("org", "CX", 0, 0);
    // This service answers 1, neither the 0 of a known value nor the -1 of a missing one. The
    // check then quotes the text from var_text after the section's name.
    sect_services.var_value = [](char, int16_t, int32_t *) { return 1; };
    sect_services.var_text = [](char, int16_t) { return "ext+4"; };
    (void)s;
    sect_check_orgs(ctx.msgs);
    EXPECT_EQ(messages(), "askvn E248: (no file) (assembling) : cannot evaluate origin "
                          "expression of org \"org: ext+4\"\n");
}

// The join name goes in after the first part of a name, and the pool name goes in front. With O in
// the letters and no pool, x@y@z loses its last part. With O and J it does so only when a join
// name is given, which turns it into x@g@y. A name that starts with a blank counts as empty, so "
// P" becomes "@g".
TEST_F(Sections, NameExpansion)
{
    struct Case {
        const char *name, *letters, *join, *pool, *want;
    } cases[] = {
        {"a", "CXJ", "g", nullptr, "a@g"},
        {"a", "CXO", nullptr, "p", "p@a"},
        {"x@y@z", "CXO", nullptr, nullptr, "x@y"},
        {"x@y@z", "CXOJ", nullptr, nullptr, "x@y@z"},
        {"x@y@z", "CXOJ", "g", nullptr, "x@g@y"},
        {"x@y", "CXJ", nullptr, nullptr, "x@y"},
        {" P", "CXJ", "g", nullptr, "@g"},
        {"plain", "CX", nullptr, nullptr, "plain"},
    };
    std::vector<SECTION *> made;
    for (const Case &c : cases) {
        SECTION *s = define(c.name, c.letters, 0, 0);
        if (c.join)
            s->join_name = strdup(c.join);
        if (c.pool)
            s->overlay_name = strdup(c.pool);
        made.push_back(s);
        sect_expand_names();
        EXPECT_STREQ(s->name, c.want) << c.name << " " << c.letters;
        // The section is found under its new name only.
        EXPECT_EQ(sectab_find(c.want), sect_index(s)) << c.want;
        // Where expansion leaves the name as it was, the old name is rightly still found, so this
        // check is skipped.
        if (std::strcmp(c.name, c.want) != 0) {
            EXPECT_EQ(sectab_find(c.name), 0) << c.name;
        }
        // Emptying the table lets the next case define the same name again with other letters.
        sectab_reset();
    }
}

TEST_F(Sections, Summary)
{
    SECTION *abs = define("absolute", "CX", 0, 0x20);
    // Only this section is given an address; the other two rows leave the column blank.
    g_vars[{'L', abs->index}] = 0x1F0;
    abs->cycles = 7;
    define("relocatable", "DW", 0, 0x104);
    define(" P", "CINXY1", 0, 2);
    sect_print_summary(&ctx.target, out);
    EXPECT_EQ(messages(), "Section summary:\n\n"
                          " NR ADDR     SIZE CYCLE NAME\n"
                          "  1 000001F0 0020     7 absolute\n"
                          "  2          0104     0 relocatable\n"
                          "  3          0002     0 \n");
    // Without the target's header and formatter the address falls back to four lower-case digits,
    // and the column narrows to match.
    ctx.target.address_header = nullptr;
    ctx.target.address_formatter = nullptr;
    // A new file is needed, or the first summary would be read back along with the second.
    std::fclose(out);
    out = std::tmpfile();
    sect_print_summary(&ctx.target, out);
    EXPECT_EQ(messages(), "Section summary:\n\n"
                          " NR ADDR SIZE CYCLE NAME\n"
                          "  1 01f0 0020     7 absolute\n"
                          "  2      0104     0 relocatable\n"
                          "  3      0002     0 \n");
}

TEST_F(Sections, MergedWalkFollowsSourceOrder)
{
    int st;
    int16_t a = sect_define("a", "CX", &st, ctx.msgs);
    int16_t b = sect_define("b", "CX", &st, ctx.msgs);
    int16_t empty = sect_define("e", "CX", &st, ctx.msgs);
    (void)empty;
    FLOW_ARGS r{};
    r.size = 1;
    // a: 1 5 9   b: 2 5 7
    for (uint32_t p : {1u, 5u, 9u})
        sect_emit_item(a, p, 0, FK_RAW, &r);
    for (uint32_t p : {2u, 5u, 7u})
        sect_emit_item(b, p, 0, FK_RAW, &r);
    // The writers are closed before the walk begins, so the flows are complete when they are read.
    for (int16_t i : {a, b})
        flow_writer_close(sect_get(i)->writer, &ctx.target, i);
    // The range starts at -1, the index a pseudo section has, and so covers more than the table.
    SECT_MERGE *m = sect_merge_begin(-1, sectab_count(), &ctx.target);
    ASSERT_NE(m, nullptr);
    std::vector<std::pair<int, int64_t>> order;
    int16_t idx;
    FLOW_WALKER *walker;
    while (sect_merge_next(m, &idx, &walker, &ctx.target) == 0)
        if (walker->cur && flow_kind(walker->cur) == FK_RAW)
            order.push_back({idx, flow_walk_pos(walker)});
    // Both sections have an item at position 5. The one from b comes first, as the walk was
    // already in b after position 2, and then a follows.
    EXPECT_EQ(order, (std::vector<std::pair<int, int64_t>>{
                         {a, 1}, {b, 2}, {b, 5}, {a, 5}, {b, 7}, {a, 9}}));
    EXPECT_EQ(sect_get(a)->emit_offset, 0);
    EXPECT_EQ(sect_merge_end(m), 0);
    EXPECT_EQ(sect_get(a)->walker, nullptr);
    EXPECT_EQ(sect_merge_end(nullptr), -1);
}

TEST_F(Sections, SecondWalkerIsFatal)
{
    int st;
    int16_t a = sect_define("a", "CX", &st, ctx.msgs);
    FLOW_ARGS r{};
    r.size = 1;
    sect_emit_item(a, 1, 0, FK_RAW, &r);
    // A walker is placed on the section by hand. Starting the merge must then stop the program,
    // naming the section by index and name, 1:a. The exit happens in a child process, so the test
    // itself goes on.
    sect_get(a)->walker = flow_walker_new(&sect_get(a)->flow);
    EXPECT_EXIT({ ASKVN_NO_LEAK_CHECK(); sect_merge_begin(-1, sectab_count(), &ctx.target); }, ::testing::ExitedWithCode(2),
                "FATAL: multiple flow walkers for 1:a\n.*F409");
}

} // namespace

namespace {

TEST_F(Sections, LocationCounterWithAValueIsAnInternalError)
{
    // Only the letter P gets a non-zero answer, so it alone sets off the fatal error while the
    // section is being defined.
    sect_services.var_create = [](char letter, int16_t) { return letter == 'P' ? 1 : 0; };
    int st;
    EXPECT_EXIT({ ASKVN_NO_LEAK_CHECK(); sect_define("a", "CX", &st, ctx.msgs); },
                ::testing::ExitedWithCode(2), "F409: \\(no file\\) \\(fatal\\) : Assembler internal error");
}

TEST_F(Sections, SizesAndGroups)
{
    // The unbounded interval is turned into an empty one, while a bounded one such as 2 to 6
    // passes unchanged.
    EXPECT_TRUE(ivl_is_empty(sect_size_range(ivl_all())));
    EXPECT_EQ(sect_size_range(IVL{2, 6}), (IVL{2, 6}));
    int st;
    int16_t a = sect_define("a", "CX", &st, ctx.msgs);
    EXPECT_FALSE(sect_in_variant_group(a));
    FLOW_WRITER *w = sect_get(a)->writer;
    flow_item_begin(w);
    // The section counts as inside a group from the first alternative until the group is ended.
    flow_group_alt(w, &ctx.target);
    EXPECT_TRUE(sect_in_variant_group(a));
    flow_group_end(w);
    EXPECT_FALSE(sect_in_variant_group(a));
    EXPECT_EQ(sect_low_expr(a, 'L'), nullptr);

    // A section made this way stands outside the table under index -1. It takes items like any
    // other, and freeing it also clears the lookup, so -1 finds nothing afterwards.
    SECTION *pseudo = sect_new();
    EXPECT_EQ(sect_get(-1), pseudo);
    EXPECT_EQ(sect_index(pseudo), -1);
    FLOW_ARGS f{};
    EXPECT_EQ(sect_emit_item(-1, 1, 0, FK_FILE_END, &f), 0);
    sect_free_pseudo(pseudo);
    EXPECT_EQ(sect_get(-1), nullptr);
}

} // namespace
