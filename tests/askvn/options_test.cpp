// Option letters, -D forms, file-name helpers and the run state that the
// options fill.
#include "cont.h"
#include "msg.h"

#include "context_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs option words through asm_options and checks what they change in the run state: flag words,
// modes, file names, the define list and the target's own variables. run() returns 0 when the
// words are accepted and -1 when one is refused. Calls within a test act on the same context, so
// settings add up unless the test resets a field itself. The last test needs no context and checks
// the helpers that derive and compare file names.
struct Options : AsmContextTest {
    void SetUp() override
    {
        open_context(true);
    }
    void TearDown() override
    {
        close_context();
    }
    // The words are taken by value because asm_options gets writable char pointers; the strings
    // stay alive until it returns. Index 0 holds the program name, as in main.
    int run(std::vector<std::string> words)
    {
        std::vector<char *> argv{const_cast<char *>("askvn")};
        for (std::string &w : words)
            argv.push_back(w.data());
        return asm_options(&ctx, (int)argv.size(), argv.data());
    }
};

TEST_F(Options, ListLetters)
{
    const uint32_t start = ctx.list_flags;
    EXPECT_EQ(start & (LF_C | LF_L | LF_N | LF_S | LF_V | LF_Y), LF_C | LF_L | LF_S | LF_V | LF_Y);
    EXPECT_TRUE(start & LF_TARGET_SPACING);
    struct Case {
        const char *word;
        uint32_t on, off;
    } cases[] = {
        {"-Lcd", LF_C | LF_D, 0},
        {"-LC", 0, LF_C},
        {"-Lgi", LF_G, LF_I},
        {"-Lig", LF_G, LF_I},
        {"-LGi", LF_I, LF_G},
        {"-L", LF_C | LF_E | LF_L | LF_M | LF_N | LF_P | LF_Q | LF_S | LF_X | LF_Y, 0},
        {"-LuwVY", LF_U | LF_W, LF_V | LF_Y},
    };
    for (const Case &c : cases) {
        // Flags accumulate between runs, so each case goes back to the defaults.
        ctx.list_flags = start;
        ASSERT_EQ(run({c.word}), 0) << c.word;
        // The mask covers both sets, so one comparison proves that the wanted bits are on and the
        // others off.
        EXPECT_EQ(ctx.list_flags & (c.on | c.off), c.on) << c.word;
        EXPECT_TRUE(ctx.list_flags & LF_L_GIVEN);
    }
    EXPECT_EQ(msg_error_count(ctx.msgs), 0);
}

TEST_F(Options, DebugLetters)
{
    // The modes depend on which letters end up on, not on their order: -gsl and -gls both give 3
    // and 1.
    struct Case {
        const char *word;
        int src, local;
    } cases[] = {
        {"-g", 1, 0}, {"-ga", 2, 0}, {"-gs", 3, 2}, {"-gsl", 3, 1}, {"-gH", 0, 0},
        {"-gah", 1, 0}, {"-ghA", 1, 0}, {"-gls", 3, 1},
    };
    for (const Case &c : cases) {
        ctx.debug_letters = DL_H;
        ASSERT_EQ(run({c.word}), 0) << c.word;
        EXPECT_EQ(ctx.debug_source_mode, c.src) << c.word;
        EXPECT_EQ(ctx.debug_local_mode, c.local) << c.word;
    }
}

TEST_F(Options, Defines)
{
    // The split is at the first '=', so _a1 gets "b=c". Spaces go from the end of the name but
    // stay in the value (" 3"), and a missing '=' means "1". The two bad names only cause
    // warnings, so the result is still 0. A repeated name is kept as a second entry, in order.
    ASSERT_EQ(run({"-DX=", "-DY", "-DX = 3", "-D_a1=b=c", "-D1x", "-DA-B"}), 0);
    std::vector<std::pair<std::string, std::string>> got;
    DLIST_CURSOR cur{};
    for (void *e = dlist_first(ctx.defines, &cur); e; e = dlist_next(&cur, 1)) {
        ASM_DEFINE *d = static_cast<ASM_DEFINE *>(e);
        got.push_back({dstr_cstr(d->name), dstr_cstr(d->value)});
    }
    dlist_cursor_end(&cur);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                       {"X", ""}, {"Y", "1"}, {"X", " 3"}, {"_a1", "b=c"}}));
    EXPECT_EQ(ctx.msgs->warnings, 2);
}

TEST_F(Options, OptimisationSummaryWarningsAndModes)
{
    ASSERT_EQ(run({"-O"}), 0);
    // The mask also holds the hardware and speed flags, which a bare -O must leave off.
    EXPECT_EQ(ctx.list_flags & (LF_OPT_A | LF_OPT_B | LF_OPT_JUMPS | LF_OPT_HARDWARE | LF_OPT_SPEED),
              LF_OPT_A | LF_OPT_B | LF_OPT_JUMPS);
    ASSERT_EQ(run({"-OpJ"}), 0);
    EXPECT_TRUE(ctx.pipe_flags & PF_PIPELINE);
    EXPECT_FALSE(ctx.list_flags & LF_OPT_JUMPS);
    ASSERT_EQ(run({"-Ohs"}), 0);
    EXPECT_TRUE(ctx.list_flags & LF_OPT_HARDWARE);
    EXPECT_TRUE(ctx.list_flags & LF_OPT_H_GIVEN);
    EXPECT_TRUE(ctx.list_flags & LF_OPT_SPEED);

    ASSERT_EQ(run({"-t"}), 0);
    EXPECT_EQ(ctx.run_flags & (RF_SUMMARY_CONSOLE | RF_SUMMARY_LIST),
              RF_SUMMARY_CONSOLE | RF_SUMMARY_LIST);
    // The capital clears only the console half of what -t has just set.
    ASSERT_EQ(run({"-tC"}), 0);
    EXPECT_EQ(ctx.run_flags & (RF_SUMMARY_CONSOLE | RF_SUMMARY_LIST), RF_SUMMARY_LIST);

    // "-C" takes the next word as its file, and the two -I words join into one list, "a;b".
    ASSERT_EQ(run({"-w145", "-wf", "-wr", "-e", "-err", "-ig", "-l", "-v", "-c", "-Jr", "-mc",
                   "-generated", "-C", "pre.asm", "-Ia", "-Ib"}),
              0);
    EXPECT_EQ(msg_warning_text(ctx.msgs, 145), nullptr);
    EXPECT_NE(msg_warning_text(ctx.msgs, 146), nullptr);
    uint32_t want = RF_FLUSH_WARN | RF_PIPE_WARN | RF_REMOVE_OBJ | RF_ERROR_FILE |
                    RF_LABELS_GLOBAL | RF_I_GIVEN | RF_VERBOSE | RF_CASE_GIVEN;
    // RF_CASE is in the mask but not in the expected value: -c has to clear it while RF_CASE_GIVEN
    // records that the option was used.
    EXPECT_EQ(ctx.run_flags & (want | RF_CASE), want);
    EXPECT_EQ(ctx.list_level, 1);
    EXPECT_EQ(ctx.jump_mode, 2);
    EXPECT_EQ(ctx.pp_kind, 1);
    EXPECT_TRUE(ctx.mode_flags & MF_GENERATED);
    EXPECT_TRUE(ctx.mode_flags & MF_J_GIVEN);
    EXPECT_EQ(dlist_count(ctx.cfiles), 1);
    EXPECT_STREQ(dstr_cstr(ctx.include_path), "a;b");

    ASSERT_EQ(run({"-w"}), 0);
    EXPECT_EQ(ctx.run_flags & RF_NOWARN, RF_NOWARN);
    EXPECT_EQ(msg_warning_text(ctx.msgs, 146), nullptr);
    EXPECT_EQ(msg_error_count(ctx.msgs), 0);
}

TEST_F(Options, TargetOptionsReachItsState)
{
    ASSERT_EQ(run({"-FPU", "-zKV112_COR4", "-zKV113_DEFECTS"}), 0);
    EXPECT_EQ(kvn_fpu_flag, 1);
    // KV112_COR4 is entry 1 and entry 0 stays off, so the index does not follow the number in the
    // name. Entries 0 to 8 belong to the KV112 group, those from 9 on to KV113.
    EXPECT_EQ(kvn_defects[1].state, 1);
    EXPECT_EQ(kvn_defects[1].copy, 1);
    EXPECT_EQ(kvn_defects[0].state, 0);
    for (int i = 9; i < KVN_DEFECT_COUNT; i++)
        EXPECT_EQ(kvn_defects[i].state, 1) << kvn_defects[i].name;
    ASSERT_EQ(run({"-zKV112_DEFECTS"}), 0);
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(kvn_defects[i].copy, 1);
    EXPECT_EQ(run({"-zkv112_cor1"}), -1);       // names compare exactly
    EXPECT_EQ(msg_error_count(ctx.msgs), 1);
}

TEST_F(Options, InputsAndOutputs)
{
    // The object name comes from the source name without its directory, until -o replaces it. A
    // word ending in ".map" becomes the map input instead of the source.
    ASSERT_EQ(run({"dir/src.asm"}), 0);
    EXPECT_STREQ(dstr_cstr(ctx.source_name), "dir/src.asm");
    EXPECT_STREQ(dstr_cstr(ctx.object_name), "src.obj");
    ASSERT_EQ(run({"-o", "out/x.o", "in.map"}), 0);
    EXPECT_STREQ(dstr_cstr(ctx.object_name), "out/x.o");
    EXPECT_STREQ(dstr_cstr(ctx.map_name), "in.map");
    EXPECT_TRUE(ctx.list_flags & LF_MAP_INPUT);
    EXPECT_TRUE(ctx.mode_flags & MF_O_GIVEN);
    // An option that waits for its word at the end is dropped silently.
    EXPECT_EQ(run({"-o"}), 0);
    EXPECT_EQ(run({"-C"}), 0);
    EXPECT_EQ(msg_error_count(ctx.msgs), 0);
}

TEST_F(Options, ErrorsStopAtTheWord)
{
    EXPECT_EQ(run({"-q", "-l"}), -1);
    EXPECT_EQ(ctx.list_level, 0);       // the words after the error are not read
    for (const char *bad : {"-cv", "-Jx", "-i", "-ix", "-w1x", "-mcx", "-", "-e1", "-err1"})
        EXPECT_EQ(run({bad}), -1) << bad;
    // One message for -q and one for each of the nine words in the loop.
    EXPECT_EQ(msg_error_count(ctx.msgs), 10);
}

TEST_F(Options, CaseChangeAfterASymbolIsRefused)
{
    // Set by hand to imitate a run that already has a symbol. The refusal leaves RF_CASE as it was
    // and counts as an error.
    ctx.symbol_count = 1;
    asm_set_case(&ctx, 0);
    EXPECT_TRUE(ctx.run_flags & RF_CASE);
    EXPECT_EQ(msg_error_count(ctx.msgs), 1);
    ctx.symbol_count = 0;
    asm_set_case(&ctx, 0);
    EXPECT_FALSE(ctx.run_flags & RF_CASE);
}

TEST(Names, DeriveAndExtension)
{
    DSTR *b = dstr_new(10);
    // Only the last extension is replaced, a leading dot does not start one, and a null extension
    // just strips the old one. Both slashes separate directories.
    struct Case {
        const char *path, *ext, *want;
    } cases[] = {
        {"dir/sub/a.b.asm", "obj", "a.b.obj"}, {"a", "obj", "a.obj"}, {".hidden", "obj", ".hidden.obj"},
        {"x\\y.src", nullptr, "y"}, {"dir/", "obj", ".obj"},
    };
    for (const Case &c : cases) {
        asm_derive_name(b, c.path, c.ext);
        EXPECT_STREQ(dstr_cstr(b), c.want) << c.path;
    }
    dstr_free(b);
    // The answer 0 means that the extension matches. The comparison minds case and needs the dot,
    // so "xmap" and "map" differ while ".map" matches.
    EXPECT_EQ(asm_file_ext_differs("x.map", "map"), 0);
    EXPECT_EQ(asm_file_ext_differs("x.MAP", "map"), 1);
    EXPECT_EQ(asm_file_ext_differs("map", "map"), 1);
    EXPECT_EQ(asm_file_ext_differs(".map", "map"), 0);
    EXPECT_EQ(asm_file_ext_differs("xmap", "map"), 1);
}

} // namespace
