// The one exit path: interrupts, the half-written object file and the
// temporary files.
#include "asm.h"
#include "death.h"
#include "fio.h"
#include "msg.h"
#include "msgtext.h"
#include "run_fixture.h"
#include "util.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using Exit = AsmRunTest;

// Runs the assembler's exit paths and checks the exit status, the message text and the files left
// on disk. Paths that end the process run in a child through EXPECT_EXIT, so the parent's ctx
// keeps its earlier state while files the child creates or deletes are visible to both. The Passes
// fixture instead calls asm_passes in the test process, on a one-line source, and its tests change
// fields of ctx between or before runs.
TEST_F(Exit, InterruptIsActedOnWhereThePassesPoll)
{
    EXPECT_EXIT(
        {
            ASKVN_NO_LEAK_CHECK();
            sig_install(asm_interrupt);
            std::raise(SIGINT);             // only marks the run
            std::fputs("still running\n", stderr);
            asm_poll_interrupt();
        },
        ::testing::ExitedWithCode(2), "still running\n\\*\\*\\* Interrupt\n");
    // The line reader polls before every line.
    EXPECT_EXIT(
        {
            ASKVN_NO_LEAK_CHECK();
            fio_set_poll(asm_poll_interrupt);
            sig_install(asm_interrupt);
            std::raise(SIGINT);
            FILE *f = std::tmpfile();
            fio_read_line(&f);
            std::fputs("read a line\n", stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(2), "^\\*\\*\\* Interrupt\n$");
}

TEST_F(Exit, FatalErrorWhileWritingRemovesTheObjectAndTemporaries)
{
    std::string obj = dir + "/x.obj";
    dstr_assign(ctx.object_name, obj.c_str());
    // Puts the child's temporary file into the test directory, where the parent can look for it
    // after the child has exited.
    setenv("TMPDIR", dir.c_str(), 1);
    static char *temp;
    EXPECT_EXIT(
        {
            ASKVN_NO_LEAK_CHECK();
            asm_open_object(&ctx);
            std::fputs("partial", ctx.object_stream);
            uint32_t flags = 0;
            FILE *tf = fio_open_temp(&temp, &flags, nullptr);
            (void)tf;
            msg_fatal(ctx.msgs, nullptr, 405, "");   // the text's %s: no output named
        },
        ::testing::ExitedWithCode(2), "F405: \\(no file\\) \\(fatal\\) : I/O error");
    EXPECT_NE(access(obj.c_str(), F_OK), 0);
    // grep -q exits with 0 on a match, so a non-zero status means that no name containing As_ is
    // left.
    std::string left = "ls " + dir + " | grep -q As_";
    EXPECT_NE(std::system(left.c_str()), 0);       // no temporary file is left

    // A complete object file stays.
    asm_open_object(&ctx);
    std::fputs("complete", ctx.object_stream);
    asm_close_object(&ctx);
    EXPECT_EQ(access(obj.c_str(), F_OK), 0);
    unsetenv("TMPDIR");
}

TEST_F(Exit, ObjectFileThatCannotBeOpenedIsFatal)
{
    std::string obj = dir + "/no/such/dir/x.obj";
    dstr_assign(ctx.object_name, obj.c_str());
    EXPECT_EXIT(
        {
            ASKVN_NO_LEAK_CHECK();
            asm_open_object(&ctx);
        },
        ::testing::ExitedWithCode(2), "F403: \\(no file\\) \\(fatal\\) : error opening output file");
}

} // namespace

namespace {

const char *const k_w105 =
    "askvn W105: (no file) (unknown file) : section activation expected, use section activation "
    "directive\n";

struct Passes : Exit {
    std::string src, obj;
    FILE *out = std::tmpfile();
    // The base SetUp has to run first because the paths and names below need dir and ctx.
    void SetUp() override
    {
        Exit::SetUp();
        src = write("a.asm", " nop\n");
        obj = dir + "/a.obj";
        dstr_assign(ctx.source_name, src.c_str());
        dstr_assign(ctx.object_name, obj.c_str());
    }
    void TearDown() override
    {
        std::fclose(out);
        Exit::TearDown();
    }
    std::string messages()
    {
        return flushed_messages(ctx.msgs, out);
    }
};

TEST_F(Passes, RemoveObjectOnErrors)
{
    // The object file exists before the run, so its absence afterwards shows a deletion and not
    // merely that nothing was written.
    FILE *stale = std::fopen(obj.c_str(), "w");
    std::fclose(stale);
    ctx.run_flags |= RF_REMOVE_OBJ;
    msg_report(ctx.msgs, 3, msg_error_text(ctx.msgs, 210));
    asm_passes(&ctx);
    EXPECT_NE(access(obj.c_str(), F_OK), 0);
    // E210 is reported before asm_passes runs, yet W105 stands first in the expected text, so the
    // comparison also fixes the output order.
    EXPECT_EQ(messages(), std::string(k_w105) +
                              "askvn E210: (no file) (unknown file) : syntax error\n"
                              "askvn E200: (no file) (assembling) : removed object file; halting assembly\n");
}

// Three runs share one ctx and differ only in flag bits. The last one does write the object, which
// shows that the first two left it out because of the flags. W105 is expected once in total, not
// once for each run.
TEST_F(Passes, ObjectOnlyWhenWantedAndNotInMapMode)
{
    std::string map = dir + "/a.map";
    FILE *f = std::fopen(map.c_str(), "w");
    std::fputs("Symbols:\n\n\n\nSections:\na:\n", f);
    std::fclose(f);
    dstr_assign(ctx.map_name, map.c_str());
    ctx.list_flags |= LF_MAP_INPUT;
    asm_passes(&ctx);
    EXPECT_NE(access(obj.c_str(), F_OK), 0);
    ctx.list_flags &= ~LF_MAP_INPUT;
    ctx.mode_flags &= ~MF_OBJECT;
    asm_passes(&ctx);
    EXPECT_NE(access(obj.c_str(), F_OK), 0);
    ctx.mode_flags |= MF_OBJECT;
    asm_passes(&ctx);
    EXPECT_EQ(access(obj.c_str(), F_OK), 0);
    // The source " nop" comes before any section directive.
    EXPECT_EQ(messages(), k_w105);
    EXPECT_STREQ(dstr_cstr(ctx.module_name), "a");
}

TEST_F(Passes, ListingNameAndPostPass)
{
    // A lambda without captures converts to a plain function pointer and can still reach a static
    // local.
    static int post;
    post = 0;
    ctx.target.post_pass_hook = [](ASM_CONTEXT *) { post++; };
    ctx.list_level = 1;
    ctx.mode_flags &= ~MF_OBJECT;
    asm_passes(&ctx);
    EXPECT_EQ(std::string(dstr_cstr(ctx.list_name)), dir + "/a.lst");
    EXPECT_EQ(post, 1);
    ctx.list_level = 0;
    // Clears the name derived from a.asm so that the second run does not start with the first
    // run's listing name.
    dstr_reset(ctx.list_name);
    asm_passes(&ctx);
    EXPECT_EQ(post, 1);     // no object, listing or map: no post-pass
}

} // namespace
