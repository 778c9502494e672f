// The line map: runs of lines per file, blocks, lookups, and the message
// positions that the run state resolves through it.
#include "asm.h"
#include "cont.h"
#include "kvn_target.h"
#include "linemap.h"
#include "msg.h"
#include "../context_fixture.h"
#include "../msgtext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LineMap : ::testing::Test {
    LINEMAP map;
    void SetUp() override { linemap_init(&map); }
    void TearDown() override { linemap_free(&map); }

    // The file and line of a global line, "-" when none.
    std::string where(int32_t global)
    {
        int32_t line = 0;
        DSTR *name = nullptr;
        if (!linemap_lookup(&map, global, &line, &name))
            return "-";
        return std::string(dstr_cstr(name)) + ":" + std::to_string(line);
    }
};

TEST_F(LineMap, IncludedFileMakesThreeRuns)
{
    for (int32_t g = 1; g <= 100; g++)
        linemap_add(&map, g, g, "a.src");
    for (int32_t l = 1; l <= 20; l++)
        linemap_add(&map, 100 + l, l, "inc.h");
    for (int32_t g = 121; g <= 150; g++)
        linemap_add(&map, g, g - 20, "a.src");
    ASSERT_EQ(map.block_count, 1);
    LINEMAP_BLOCK *b = static_cast<LINEMAP_BLOCK *>(map.blocks->data);
    EXPECT_EQ(b->count, 3u);
    EXPECT_EQ(map.file_count, 2);   // a.src is one record for both runs
    struct {
        int32_t global;
        const char *want;
    } cases[] = {
        {1, "a.src:1"}, {100, "a.src:100"}, {101, "inc.h:1"}, {110, "inc.h:10"},
        {120, "inc.h:20"}, {121, "a.src:101"}, {150, "a.src:130"},
        // Past the last line the last run goes on.
        {400, "a.src:380"},
    };
    for (auto &c : cases)
        EXPECT_EQ(where(c.global), c.want) << c.global;
    // Adding a line that the running entry covers adds nothing.
    linemap_add(&map, 150, 130, "a.src");
    linemap_add(&map, 151, 131, "a.src");
    EXPECT_EQ(b->count, 3u);
}

TEST_F(LineMap, NothingBeforeTheFirstLine)
{
    EXPECT_EQ(where(1), "-");
    EXPECT_EQ(linemap_lookup(nullptr, 1, nullptr, nullptr), 0);
    linemap_add(&map, 10, 1, "a.src");
    EXPECT_EQ(where(9), "-");
    EXPECT_EQ(where(10), "a.src:1");
    int32_t diff = 0, file = -1;
    EXPECT_EQ(linemap_find(&map, 12, &diff, &file), 1);
    EXPECT_EQ(diff, 9);
    EXPECT_EQ(file, 0);
}

TEST_F(LineMap, FullBlocksAndLongJumpsOpenNewBlocks)
{
    // Every line its own run (alternating files): 128 entries fill a block.
    for (int32_t g = 1; g <= 129; g++)
        linemap_add(&map, g, 1, g % 2 ? "a.src" : "b.src");
    EXPECT_EQ(map.block_count, 2);
    for (int32_t g = 1; g <= 129; g++)
        EXPECT_EQ(where(g), std::string(g % 2 ? "a.src" : "b.src") + ":1") << g;
    // A jump of more than 0xFFFF lines after the block's first line.
    linemap_add(&map, 130 + 0x10000, 5, "c.src");
    EXPECT_EQ(map.block_count, 3);
    EXPECT_EQ(where(130 + 0x10000 + 2), "c.src:7");
    EXPECT_EQ(where(200), "a.src:72");   // the last run of the second block
}

TEST_F(LineMap, SearchFindsTheLastRunNotAboveTheLine)
{
    // Runs of three lines each: the binary search must land on the right
    // run for every line and every block size.
    for (int32_t runs = 1; runs <= 9; runs++) {
        linemap_free(&map);
        for (int32_t r = 0; r < runs; r++)
            for (int32_t k = 0; k < 3; k++)
                linemap_add(&map, 1 + 3 * r + k, 100 * (r + 1) + k, r % 2 ? "y" : "x");
        for (int32_t g = 1; g <= 3 * runs; g++) {
            int32_t r = (g - 1) / 3;
            EXPECT_EQ(where(g), std::string(r % 2 ? "y" : "x") + ":" + std::to_string(100 * (r + 1) + (g - 1) % 3))
                << runs << " " << g;
        }
    }
}

TEST_F(LineMap, ExpandedLinesAtTheirCallLineTakeOneEntryACall)
{
    // Each call line is followed by four lines of its expansion, which
    // stand at the call's line: one entry a call, whatever its length.
    int32_t g = 1;
    for (int32_t call = 1; call <= 20; call++)
        for (int32_t k = 0; k < 5; k++)
            linemap_add(&map, g++, call, "m.src");
    LINEMAP_BLOCK *b = static_cast<LINEMAP_BLOCK *>(map.blocks->data);
    EXPECT_EQ(b->count, 20u);
    for (int32_t x = 1; x < g; x++)
        EXPECT_EQ(where(x), "m.src:" + std::to_string((x - 1) / 5 + 1)) << x;
    // Past the last line added the last entry goes on as a run; a line
    // added after skipped lines leaves them going on from the call's line.
    EXPECT_EQ(where(g), "m.src:21");
    EXPECT_EQ(where(g + 3), "m.src:24");
    linemap_add(&map, g + 4, 40, "m.src");
    EXPECT_EQ(where(g), "m.src:21");
    EXPECT_EQ(where(g + 3), "m.src:24");
    EXPECT_EQ(where(g + 4), "m.src:40");
    EXPECT_EQ(where(g - 1), "m.src:20");
    // Plain lines after an expansion go on with their own lines.
    linemap_add(&map, g + 5, 41, "m.src");
    linemap_add(&map, g + 6, 41, "inc.h");
    EXPECT_EQ(where(g + 5), "m.src:41");
    EXPECT_EQ(where(g + 6), "inc.h:41");
}

struct LineMapRun : AsmContextTest {
    void SetUp() override { open_context(); }
    void TearDown() override { close_context(); }
};

TEST_F(LineMapRun, MessagesCarryFileAndLine)
{
    ctx.msgs->abs_path = 0;
    linemap_add(ctx.linemap, 1, 1, "m.src");
    linemap_add(ctx.linemap, 2, 7, "inc/d.inc");
    msg_report(ctx.msgs, 2, msg_error_text(ctx.msgs, 256));
    msg_report(ctx.msgs, 9, msg_error_text(ctx.msgs, 256));
    FILE *out = std::tmpfile();
    std::string s = flushed_messages(ctx.msgs, out);
    std::fclose(out);
    EXPECT_NE(s.find("\"inc/d.inc\" line 7"), std::string::npos) << s;
    EXPECT_NE(s.find("\"inc/d.inc\" line 14"), std::string::npos) << s;
}

} // namespace
