/*
 * Checks the exact text that er_report writes and the counters it keeps. The fixture resets the
 * compiler state and sets a fixed source position, captured swaps er_stream for a temporary file
 * around a call, and the tests compare what was written. Fatal messages arrive as a CkvnExit
 * exception from the hook that ckvn_test_setup installs, so the tests that provoke one catch it
 * inside the captured call.
 */
#include "support.h"

#include "er.h"
#include "in.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Runs f with the message stream redirected and returns what was written.
template <class F> std::string captured(F f) {
    FILE *tmp = std::tmpfile();
    FILE *saved = er_stream;
    er_stream = tmp;
    f();
    // Reached only if f returns normally, so f has to catch CkvnExit itself; otherwise er_stream
    // would stay on the temporary file.
    er_stream = saved;
    std::fflush(tmp);
    // A stream opened for update must be repositioned between writing and reading, and the text is
    // wanted from its start.
    std::rewind(tmp);
    std::string s;
    char buf[4096];
    size_t n;
    // Loops because a message can be longer than the buffer, as the one with the 5000-character
    // name is.
    while ((n = std::fread(buf, 1, sizeof buf, tmp)) > 0)
        s.append(buf, n);
    std::fclose(tmp);
    return s;
}

class Messages : public ::testing::Test {
  protected:
    void SetUp() override {
        ckvn_test_setup();
        // Set after ckvn_test_setup, which resets the input. The cast only fits the field's type;
        // the literal must not be written to.
        in_stack[0].display = const_cast<char *>("src/a.c");
        in_stack[0].line = 12;
    }
    // Leaves no display name or line number of this fixture to the tests that run after it.
    void TearDown() override { in_stack[0] = IN_ENTRY{}; }
};

} // namespace

// The number is padded to three digits, so 2 prints as W002. Two warnings, one error and one
// information are sent, and the final counts show that the information adds to neither counter.
TEST_F(Messages, LineFormatPerSeverity) {
    EXPECT_EQ(captured([] { er_report(ER_WARNING | 135); }),
              "ckvn W135 (src/a.c, line 12): statement not reached\n");
    EXPECT_EQ(captured([] { er_report(ER_ERROR | 117, "x"); }), "ckvn E117 (src/a.c, line 12): \"x\" undefined\n");
    // A nonzero statement line takes the place of the input line, 40 instead of 12.
    er_statement_line = 40;
    EXPECT_EQ(captured([] { er_report(ER_INFO | 44, "v"); }), "ckvn I044 (src/a.c, line 40): in initializer \"v\"\n");
    er_statement_line = 0;
    // With both line numbers at 0 the place is given as the command line, though the display name
    // is still set.
    in_stack[0].line = 0;
    EXPECT_EQ(captured([] { er_report(ER_WARNING | 2, "-q"); }),
              "ckvn W002 (commandline): unrecognized option: '-q'\n");
    EXPECT_EQ(er_warnings, 2);
    EXPECT_EQ(er_errors, 1);
}

TEST_F(Messages, PlusTextIsCountedButNotShown) {
    EXPECT_EQ(captured([] { er_report(ER_ERROR | 70); }),
              "ckvn E070 (src/a.c, line 12): 'break' outside loop or switch\n");
    EXPECT_EQ(er_errors, 1);
}

TEST_F(Messages, TextZeroAndLongTextsAreNotCut) {
    std::string longname(5000, 'n');
    std::string out = captured([&] { er_report(ER_ERROR | 117, longname.c_str()); });
    EXPECT_NE(out.find(longname + "\" undefined\n"), std::string::npos);
    // Number 0 has no text of its own: the first argument is the format for the rest.
    EXPECT_EQ(captured([] { er_report(ER_ERROR | 0, "own %s %d", "text", 7); }),
              "ckvn E000 (src/a.c, line 12): own text 7\n");
}

TEST_F(Messages, DisabledWarningAlsoHidesTheInformationAfterIt) {
    ASSERT_EQ(er_disable(116), 1);
    EXPECT_EQ(captured([] {
                  er_report(ER_WARNING | 116, "L");
                  er_report(ER_INFO | 44, "v");
              }),
              "");
    EXPECT_EQ(er_warnings, 0);
    // A disabled error still prints, with the marker text, and counts.
    ASSERT_EQ(er_disable(30), 1);
    EXPECT_EQ(captured([] { er_report(ER_ERROR | 30, "x.h"); }),
              "ckvn E030 (src/a.c, line 12): <message disabled by -w option>\n");
    EXPECT_EQ(er_errors, 1);
}

TEST_F(Messages, InvalidNumbersAndGroups) {
    // Each of these numbers is refused with a result of 0 and warning W058.
    for (int n : {0, 224, 300, 500, 571}) {
        std::string out = captured([&] { EXPECT_EQ(er_disable(n), 0); });
        EXPECT_NE(out.find("W058"), std::string::npos) << n;
    }
    EXPECT_EQ(captured([] { EXPECT_EQ(er_disable_group("nosuch"), 0); }),
              "ckvn W197 (src/a.c, line 12): unrecognized -w argument: nosuch\n");
    EXPECT_EQ(er_disable_group("strict"), 1);
    EXPECT_EQ(captured([] {
                  er_report(ER_WARNING | 183, "v");
                  er_report(ER_WARNING | 196);
                  er_report(ER_WARNING | 216);
                  er_report(ER_WARNING | 303, "v");
              }),
              "");
}

TEST_F(Messages, FortyFirstErrorEndsTheRun) {
    std::string out = captured([] {
        // Forty errors must pass without an exception; the next one prints its own text, then
        // F059, and ends with exit code 2.
        for (int i = 0; i < 40; i++)
            er_report(ER_ERROR | 14);
        try {
            er_report(ER_ERROR | 14);
            ADD_FAILURE() << "the run went on";
        } catch (CkvnExit &e) {
            EXPECT_EQ(e.code, 2);
        }
    });
    EXPECT_NE(out.find("E014"), std::string::npos);
    EXPECT_NE(out.find("ckvn F059 (src/a.c, line 12): sorry, more than 40 errors\n"), std::string::npos);
}

TEST_F(Messages, InternalMessagesShowAFixedText) {
    auto internal = [] {
        try {
            er_report(ER_INTERNAL | 3);
        } catch (CkvnExit &e) {
            EXPECT_EQ(e.code, 2);
        }
    };
    EXPECT_EQ(captured(internal), "ckvn S003 (src/a.c, line 12): assertion failed - please report\n");
    // The same call gives a different text the second time, so these two checks cannot change
    // places.
    EXPECT_EQ(captured(internal),
              "ckvn S003 (src/a.c, line 12): internal consistency check failed - cannot continue\n");
    // A number without a text turns even a warning into the fatal F039, which throws.
    EXPECT_EQ(captured([] {
                  try {
                      er_report(ER_WARNING | 95);
                  } catch (CkvnExit &) {
                  }
              }),
              "ckvn F039 (src/a.c, line 12): unknown error number: 95\n");
}

TEST_F(Messages, TargetTableAndAnnouncement) {
    EXPECT_EQ(captured([] { er_report(ER_WARNING | 533); }),
              "ckvn W533 (src/a.c, line 12): language extension keyword used as identifier\n");
    EXPECT_EQ(captured([] {
                  try {
                      er_report(ER_ERROR | 520);
                  } catch (CkvnExit &) {
                  }
              }),
              "ckvn F039 (src/a.c, line 12): unknown error number: 520\n");
    // Set to a nonzero value so that the check below can see er_begin_file clear it.
    er_statement_line = 5;
    EXPECT_EQ(captured([] { er_begin_file(1); }), "\nsrc/a.c:\n");
    EXPECT_EQ(er_statement_line, 0);
}
