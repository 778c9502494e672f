// The message collector: texts, order, duplicates, switches and fatals.
#include "kvn_target.h"
#include "msg.h"
#include "rtval.h"

#include "death.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <unistd.h>

// Drives the message collector directly: texts are built, recorded at positions and flushed into a
// temporary stream, and the whole output is compared. Each test gets a new collector from the
// fixture, with this function as its decoder of position keys. A key below 1000 is its own line
// number, in "t.asm" below 500 and in "inc/u.inc" from there on. The tests of fatal messages run
// their statement in a child process, because a fatal ends the program with exit code 2.
static int lookup(void *, uint32_t key, int32_t *line, const char **file)
{
    // A 0 leaves line and file unwritten and makes the position unknown: key 1200 is printed as
    // "(unknown file)".
    if (key >= 1000)
        return 0;
    *line = (int32_t)key;
    *file = key < 500 ? "t.asm" : "inc/u.inc";
    return 1;
}

static std::string read_all(FILE *f)
{
    std::string s;
    // The stream was written just before, and C requires a repositioning call between writing and
    // reading the same stream.
    std::rewind(f);
    // An int, so that EOF stays distinct from a byte of value 0xFF.
    int c;
    while ((c = std::fgetc(f)) != EOF)
        s += (char)c;
    return s;
}

struct Msgs : ::testing::Test {
    DSTR *prog = dstr_from_cstr("askvn");
    MSG_OBJ *m = msg_create(prog, kvn_message_text, nullptr, nullptr, lookup);
    FILE *out = std::tmpfile();
    // With abs_path at 0 the expected lines show the names exactly as lookup gives them, such as
    // "t.asm".
    void SetUp() override { m->abs_path = 0; }
    // Destroys whatever collector m holds at that moment, so a test that destroys its own has to
    // put a new one there.
    void TearDown() override
    {
        msg_destroy(m);
        dstr_free(prog);
        std::fclose(out);
    }
    // Reads from the start of the stream, so a second call in one test would return the earlier
    // lines again.
    std::string flushed()
    {
        msg_flush_all(m, out);
        return read_all(out);
    }
};

TEST_F(Msgs, LinesAreSortedByPositionAndKind)
{
    // The report order is mixed on purpose. Keys 20, 7, 1200 and 600 print as 7, 20, 600, 1200;
    // the command line message comes before them and the assembling one after them.
    msg_assembling(m, msg_error_text(m, 293));
    msg_report(m, 20, msg_warning_text(m, 145));
    msg_report(m, 7, msg_error_text(m, 218, "foo"));
    msg_report(m, 1200, msg_error_text(m, 210));
    msg_report(m, 600, msg_warning_text(m, 170, "$FPU"));
    msg_commandline(m, msg_error_text(m, 281, "-q"));   // recorded last, printed first
    EXPECT_EQ(flushed(),
              "askvn E281: (no file) (commandline) : illegal option \"-q\"\n"
              "askvn E218: \"t.asm\" line 7 : unknown mnemonic: \"foo\"\n"
              "askvn W145: \"t.asm\" line 20 : possible use of old operand value\n"
              "askvn W170: \"inc/u.inc\" line 600 : duplicate control used: $FPU\n"
              "askvn E210: (no file) (unknown file) : syntax error\n"
              "askvn E293: (no file) (assembling) : expression out of range\n");
    // Errors 293, 218, 210 and 281 count here; warnings 145 and 170 are counted apart.
    EXPECT_EQ(msg_error_count(m), 4);
    EXPECT_EQ(m->warnings, 2);
}

TEST_F(Msgs, EachTextOncePerPositionInCreationOrder)
{
    // Texts created in this order are printed in this order at one
    // position, however they are reported.
    DSTR *t1 = msg_error_text(m, 224, "label_one_order");
    DSTR *t2 = msg_error_text(m, 224, "label_two_order");
    msg_report(m, 5, t2);
    msg_report(m, 5, t1);
    msg_report(m, 5, msg_error_text(m, 224, "label_two_order"));   // same text, same line
    msg_report(m, 6, t1);                                          // same text, other line
    EXPECT_EQ(msg_error_count(m), 3);
    EXPECT_EQ(flushed(),
              "askvn E224: \"t.asm\" line 5 : unknown label \"label_one_order\"\n"
              "askvn E224: \"t.asm\" line 5 : unknown label \"label_two_order\"\n"
              "askvn E224: \"t.asm\" line 6 : unknown label \"label_one_order\"\n");
    EXPECT_TRUE(msg_exists_at(m, 6));
    EXPECT_FALSE(msg_exists_at(m, 4));
    // The search starts at key 6, where the only record is also the last one, so msg_next ends the
    // walk with null.
    MSG_REC *r = msg_first_from(m, 6);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->number, 224);
    EXPECT_EQ(msg_next(m, r), nullptr);
}

TEST_F(Msgs, WarningSwitches)
{
    // A warning that is switched off yields a null text instead of a DSTR, so the caller can pass
    // the result straight to msg_report.
    msg_enable_warning(m, 123, 0);
    EXPECT_EQ(msg_warning_text(m, 123, "x"), nullptr);
    EXPECT_NE(msg_warning_text(m, 124), nullptr);
    EXPECT_NE(msg_warning_text(m, 171), nullptr);       // the target's
    msg_enable_warning(m, 650, 0);
    EXPECT_EQ(msg_warning_text(m, 650), nullptr);
    msg_enable_warning(m, 450, 0);                      // outside the switches
    EXPECT_NE(msg_warning_text(m, 450), nullptr);
    // The number -1 addresses all switches at once, the target's included, but leaves errors
    // alone.
    msg_enable_warning(m, -1, 0);
    EXPECT_EQ(msg_warning_text(m, 124), nullptr);
    EXPECT_EQ(msg_warning_text(m, 171), nullptr);
    EXPECT_NE(msg_error_text(m, 210), nullptr);         // errors stay
    msg_enable_warning(m, -1, 1);
    EXPECT_NE(msg_warning_text(m, 124), nullptr);
    msg_report(m, 3, nullptr);                          // a switched-off warning records nothing
    // The texts built above were never reported, so the empty output also shows that creating a
    // text records nothing.
    EXPECT_EQ(flushed(), "");
}

// Turns variable arguments into the va_list that msg_vtext takes, which lets the table below
// choose letter and number freely.
static DSTR *text_of(MSG_OBJ *m, int letter, int number, ...)
{
    va_list ap;
    va_start(ap, number);
    DSTR *d = msg_vtext(m, letter, number, ap);
    va_end(ap);
    return d;
}

TEST_F(Msgs, TextsOfEveryRange)
{
    struct Case {
        int letter, number;
        const char *want;
    } cases[] = {
        {'W', 100, "W000:<<unknown warning>>"},
        {'W', 156, "W000:<<unknown warning>>"},
        {'W', 142, "W142: redefinition of `ARG' macro"},
        {'E', 302, "E302: illegal C preprocessor `#define'-name"},
        {'E', 350, "E350: "},
        {'E', 351, "E000: <<unknown error>>"},
        {'E', 400, "E000: <<unknown error>>"},
        {'F', 450, "F450: "},
        {'F', 404, "F000: <<unknown fatal error>>"},
        {'F', 403, "F403: error opening ARG file : \"ARG\""},
        {'W', 181, "W181: suspicious instruction concerning CPU functional defect KV113_LFI3"},
    };
    // Both arguments are passed for each number, and a text uses as many as it needs: F403 takes
    // two, W142 one, E302 none. A number outside the known texts comes back as 000 with its letter
    // kept, whereas E350 and F450 are known but have empty texts.
    for (const Case &c : cases)
        EXPECT_STREQ(dstr_cstr(text_of(m, c.letter, c.number, "ARG", "ARG")), c.want)
            << (char)c.letter << c.number;
    // The buffer holds 256 characters with the letter and the terminator.
    std::string longname(400, 'x');
    DSTR *t = msg_error_text(m, 217, longname.c_str());
    // 256 less the terminator leaves 255 characters. The cut falls in the long name at the end, so
    // the number in front can still be read.
    EXPECT_EQ(dstr_len(t), 255);
    EXPECT_EQ(msg_number_of(t), 217);
}

TEST_F(Msgs, ErrorFileIsOpenedOnFirstOutput)
{
    char name[] = "/tmp/askvn_msgXXXXXX";
    // mkstemp only serves to find a unique name. The file is removed again, so that its later
    // existence proves that the collector created it.
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    unlink(name);
    DSTR *n = dstr_from_cstr(name);
    msg_set_error_file(m, n);
    // Released before the first output opens the file, so the collector must not depend on the
    // caller's reference.
    dstr_free(n);
    EXPECT_NE(access(name, F_OK), 0);       // nothing written yet
    msg_commandline(m, msg_warning_text(m, 135, "1x"));
    msg_flush_all(m, nullptr);
    // Destroyed before the file is read, so that the output is complete on disk. The new collector
    // is there for TearDown to destroy.
    msg_destroy(m);
    m = msg_create(prog, nullptr, nullptr, nullptr, nullptr);
    FILE *f = std::fopen(name, "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_all(f), "askvn W135: (no file) (commandline) : define symbol of \"1x\" is not "
                           "an identifier; skipped definition\n");
    std::fclose(f);
    unlink(name);
}

TEST_F(Msgs, PositionStackRedirectsLateMessages)
{
    msg_push_pos(m, 9);
    msg_assembling(m, msg_error_text(m, 256));
    msg_pop_pos(m);
    msg_assembling(m, msg_error_text(m, 256));
    EXPECT_EQ(flushed(), "askvn E256: \"t.asm\" line 9 : integral divide by zero\n"
                         "askvn E256: (no file) (assembling) : integral divide by zero\n");
}

TEST_F(Msgs, PrinterHookReplacesTheLine)
{
    // The hook receives the parts separately. A message without a source position still gets a
    // file text, with 0 as its line.
    m->printer = [](FILE *o, const char *p, const char *file, int32_t line, const char *text) {
        std::fprintf(o, "%s|%s|%d|%s\n", p, file, (int)line, text);
    };
    msg_report(m, 4, msg_error_text(m, 210));
    msg_commandline(m, msg_error_text(m, 210));
    EXPECT_EQ(flushed(), "askvn|(no file) (commandline)|0|E210: syntax error\n"
                         "askvn|t.asm|4|E210: syntax error\n");
}

using MsgsDeath = Msgs;

TEST_F(MsgsDeath, FatalPrintsPendingMessagesFirst)
{
    msg_report(m, 3, msg_error_text(m, 210));
    // The child exits, while the parent's collector keeps its pending message for TearDown. The
    // expected text is a regular expression, hence the escaped parentheses.
    EXPECT_EXIT({ ASKVN_NO_LEAK_CHECK(); msg_fatal(m, stderr, 405, " on \"t.obj\""); }, ::testing::ExitedWithCode(2),
                "askvn E210: \"t.asm\" line 3 : syntax error\n"
                "askvn F405: \\(no file\\) \\(fatal\\) : I/O error on \"t.obj\"\n");
}

// One direct line, nothing else printed, in the form of the other lines.
TEST_F(MsgsDeath, MemoryFatalUsesTheDirectLine)
{
    // This pending message must not appear: the ^ and $ in the pattern leave room for the F401
    // line alone.
    msg_report(m, 3, msg_error_text(m, 210));
    EXPECT_EXIT({ ASKVN_NO_LEAK_CHECK(); msg_fatal(m, stderr, 401); }, ::testing::ExitedWithCode(2),
                "^askvn F401: \\(no file\\) \\(fatal\\) : memory allocation error\n$");
    // Number 401 works without a collector or a stream; the program name is then "Assembler".
    EXPECT_EXIT({ ASKVN_NO_LEAK_CHECK(); msg_fatal(nullptr, nullptr, 401); }, ::testing::ExitedWithCode(2),
                "^Assembler F401: \\(no file\\) \\(fatal\\) : memory allocation error\n$");
}
