// The one exit path: interrupts, the half-written object file and the
// temporary files.
#include "asm.h"
#include "death.h"
#include "fio.h"
#include "kvn_target.h"
#include "msg.h"
#include "util.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

struct Exit : ::testing::Test {
    TARGET_DESC t{};
    ASM_CONTEXT ctx{};
    std::string dir;
    void SetUp() override
    {
        char tmpl[] = "/tmp/askvn_exitXXXXXX";
        dir = mkdtemp(tmpl);
        kvn_fill_target(&t);
        asm_context_init(&ctx, &t, "askvn");
        g_asm = &ctx;
    }
    void TearDown() override
    {
        asm_context_free(&ctx);
        g_asm = nullptr;
        std::string cmd = "rm -rf " + dir;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
};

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
            msg_fatal(ctx.msgs, nullptr, 405);
        },
        ::testing::ExitedWithCode(2), "F405: \\(no file\\) \\(fatal\\) : I/O error");
    EXPECT_NE(access(obj.c_str(), F_OK), 0);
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
