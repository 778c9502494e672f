// The listing: line records in the work file, the column layout of the
// printed lines, continuation lines, fills, messages and the geometry.
#include "asm.h"
#include "kvn_target.h"
#include "linemap.h"
#include "lst.h"
#include "msg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Tests the listing from recorded source lines to the printed file. The fixture opens a listing on
// a temporary file, lines feeds source text to it and to the line map, and the tests then attach
// code, data or messages before close ends the output and reads it back. The order matters: input
// has to be ended before lst_begin_output, and items are emitted only after that. One test reads
// the work file in between, and another asks the visibility rule directly with a line built by
// hand.
std::string slurp(const char *name)
{
    std::string s;
    if (FILE *f = std::fopen(name, "rb")) {
        for (int c; (c = std::fgetc(f)) != EOF;)
            s += (char)c;
        std::fclose(f);
    }
    return s;
}

struct Listing : ::testing::Test {
    TARGET_DESC t{};
    LINEMAP map{};
    DSTR *prog = dstr_from_cstr("askvn");
    MSG_OBJ *msgs = nullptr;
    LISTING *l = nullptr;
    // A template that mkstemp overwrites with the real name, so it must be a writable array. The
    // file is created in the current directory.
    char name[32] = "lstXXXXXX";

    void SetUp() override
    {
        kvn_fill_target(&t);
        linemap_init(&map);
        // Messages and listing share this one map, so it is initialised before either is created.
        msgs = msg_create(prog, kvn_message_text, nullptr, &map, linemap_msg_lookup);
        // Keeps file names as they were given, so the expected text can say a.src whatever
        // directory the test runs in.
        msgs->abs_path = 0;
        l = lst_create(&t, msgs, &map);
        lst_set_code_spacing(l, 1);
        // mkstemp is used only to reserve a name; its descriptor is closed because lst_open opens
        // the file by name.
        int fd = mkstemp(name);
        ::close(fd);
        lst_open(l, name);
        // Page length 0 prints without page headers, and the tests that compare the whole output
        // depend on that.
        ASSERT_EQ(lst_set_geometry(l, -1, 0, -1, -1, -1), nullptr);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, since the listing was given the messages and
        // the map, and the messages the program name and the map.
        lst_destroy(l);
        msg_destroy(msgs);
        dstr_free(prog);
        linemap_free(&map);
        unlink(name);
    }
    // Numbers the lines from 1 and uses the same number for the global line and the line in a.src,
    // so the printed numbers match those passed to lst_emit_item. It also ends the input, so one
    // call has to hold the whole source.
    void lines(std::initializer_list<const char *> texts)
    {
        int32_t g = 1;
        for (const char *t : texts) {
            linemap_add(&map, g, g, "a.src");
            lst_new_line(l, g++, 0, t);
        }
        lst_end_input(l);
    }
    std::string close()
    {
        // The listing is closed first so that buffered output is in the file when slurp reads it.
        lst_close(l);
        return slurp(name);
    }
};

TEST_F(Listing, WorkFileRecords)
{
    lst_set_line_section(l, 0);
    lst_new_line(l, 1, 0, "a:\n");
    lst_mark_equ(l);
    lst_set_title(l, "T");
    // The trailing \2 characters do not reach the work file; only the three letters are stored.
    lst_new_line(l, 1, 2, "gen\2\2\2");
    DSTR *x = dstr_from_cstr("x");
    lst_attach_text(l, x);
    // Freed before the line is completed: the listing must not depend on the caller's reference to
    // the text.
    dstr_free(x);
    // A null text is recorded as an empty line, a lone newline.
    lst_new_line(l, 2, 0, nullptr);
    lst_end_input(l);
    // The second call must add nothing, so the expected bytes close with a single 0.
    lst_end_input(l);
    std::vector<uint8_t> b;
    FILE *f = l->work_stream;
    // The stream was being written, and C requires a flush or a reposition before it may be read.
    std::fflush(f);
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        b.push_back((uint8_t)c);
    const std::vector<uint8_t> want = {
        1, 2, 13, 19, 0, 0, 0, 0, 4, 0, 0, 0, 1, 3, 0, 0, 0, 3, 'a', ':', '\n', 20, 0, 0, 0, 1, 'T', 28,
        1, 2, 19, 0, 0, 0, 0, 4, 0, 0, 0, 1, 5, 0, 0, 0, 2, 3, 0, 0, 0, 3, 'g', 'e', 'n', 23, 0, 0, 0, 1, 'x', 28,
        1, 2, 19, 0, 0, 0, 0, 4, 0, 0, 0, 2, 3, 0, 0, 0, 1, '\n', 28,
        0,
    };
    EXPECT_EQ(b, want);
    LINE_INFO *e = lst_find_line_info(l, 1, 2, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->position, 28);
    EXPECT_EQ(l->last_recorded, 2);
}

TEST_F(Listing, CodeColumnGroupsAndContinuations)
{
    lines({"; head\n", "\tnop\n", "\tdb 1,2,3,4,5\n", "\tds 20\n", "\tfill\n", "\tx\n"});
    lst_begin_output(l);
    lst_emit_item(l, 2, 0, -1, 0, 0);
    // The hex digits are printed from the last byte to the first, 78 56 34 12. With one blank
    // after each byte, four bytes fill the 12 code columns.
    lst_add_code_hex(l, 4, 8, "12345678", 1, 1);
    lst_emit_item(l, 3, 0, -1, 0, 0);
    const uint8_t five[] = {1, 2, 3, 4, 5};
    // The fifth byte no longer fits and goes to a second row, which repeats neither the address
    // nor the source.
    lst_add_data(l, 5, 8, five, 0, 0);
    lst_emit_item(l, 4, 0, -1, 0, 0);
    lst_add_reserved(l, 20);
    lst_emit_item(l, 5, 0, -1, 0, 0);
    const uint8_t ff[] = {0xFF};
    lst_add_fill(l, 1, 8, ff, 9);
    // Code for line 2 after line 5 was reached: a continuation line.
    lst_emit_item(l, 2, 0, -1, 0, 0);
    lst_add_reloc_data(l, 2, 8, nullptr, 0, 0);
    lst_emit_item(l, 6, 0, -1, 0, 0);
    std::string got = close();
    // Address 8 + 1, code 12, line 5 + 1 columns; tabs expand to 8.
    const char *want =
        "                         1 ; head\n"
        "00000000 78 56 34 12     2         nop\n"
        "00000000 05 04 03 02     3         db 1,2,3,4,5\n"
        "         01               \n"
        "00000000                 4         ds 20\n"
        "    |   RESERVED         \n"
        "00000000\n"
        "00000000 FF              5         fill\n"
        "    |   REPEATS          \n"
        "00000000\n"
        "00000000 rr rr           2 ; continuation of line 2 (a.src)\n"
        "                         6         x\n";
    EXPECT_EQ(got, want);
}

TEST_F(Listing, TabsWrapAndMessages)
{
    // With width 60 the fixed part is 10 + 8 + 12 + 5 = 35. The condition still holds at 35 + 25 =
    // 60, so one more column is printed and the 40 characters split into 26 and 14.
    ASSERT_EQ(lst_set_geometry(l, 60, -1, -1, -1, -1), nullptr);
    lines({"\tA\n", "0123456789012345678901234567890123456789\n", "m\n"});
    msg_report(msgs, 3, msg_error_text(msgs, 256));
    lst_begin_output(l);
    std::string got = close();
    // Source columns go on while 10 + A + K + N + L + columns <= W.
    EXPECT_EQ(got, "                         1         A\n"
                   "                         2 01234567890123456789012345\n"
                   "                          67890123456789\n"
                   "                         3 m\n"
                   "askvn E256: \"a.src\" line 3 : integral divide by zero\n");
}

TEST_F(Listing, VisibilityRules)
{
    LIST_LINE ln{};
    ln.source = dstr_from_cstr("x\n");
    ln.code = dstr_new(4);
    ln.attached = dstr_new(4);
    ln.line = 7;
    // An option hides only lines that carry the matching flag: LL_EQU is hidden under LO_EQU and
    // shown without it. A line lacking LL_LISTED is hidden even with no options set.
    struct {
        uint32_t options, flags;
        int want;
    } cases[] = {
        {0, LL_LISTED, 1},
        {0, 0, 0},
        {LO_EQU, LL_LISTED | LL_EQU, 0},
        {0, LL_LISTED | LL_EQU, 1},
        {LO_CTRL, LL_LISTED | LL_CTRL, 0},
        {LO_MACRO_EXP, LL_LISTED | LL_IN_EXP, 0},
        {0, LL_LISTED | LL_EXP_END, 0},
        {LO_MACRO_DEF, LL_LISTED | LL_EXP_END | LL_IN_DEF, 1},
        {LO_CPP, LL_LISTED, 1},
    };
    for (auto &c : cases) {
        l->options = c.options;
        ln.flags = c.flags;
        EXPECT_EQ(lst_line_visible(l, &ln), c.want) << c.options << " " << c.flags;
    }
    l->options = LO_EMPTY;
    ln.flags = LL_LISTED;
    dstr_assign(ln.source, "\n");
    EXPECT_EQ(lst_line_visible(l, &ln), 0);
    l->options = 0;
    // Text attached to a line whose source is only a newline does not make it visible.
    dstr_assign(ln.attached, "t");
    EXPECT_EQ(lst_line_visible(l, &ln), 0);
    // A message at the line shows it whatever else holds.
    msg_report(msgs, 7, msg_error_text(msgs, 256));
    // Flags 0 hid the line in the table above, so only the message can show it now. This check
    // stays last because the message would make the earlier ones pass as visible.
    ln.flags = 0;
    EXPECT_EQ(lst_line_visible(l, &ln), 1);
    dstr_free(ln.source);
    dstr_free(ln.code);
    dstr_free(ln.attached);
}

TEST_F(Listing, GeometryChecksAndPageHeader)
{
    // Width 40 and length 10 are still accepted. Margins 6 + 5 leave 9 of 20 lines, one too few; a
    // left margin of 11 leaves 39 of 50 columns. With page length 0 the top and bottom margins are
    // not checked, so 30 and 30 pass.
    struct {
        int32_t w, p, top, bottom, left;
        const char *want;
    } cases[] = {
        {40, 10, 0, 0, 0, nullptr},
        {40, 9, 0, 0, 0, "page length must be larger than 10 lines"},
        {39, 10, 0, 0, 0, "page width must be larger than 40 columns"},
        {40, 20, 6, 5, 0, "top and/or bottom margin too large for page length (at least 10 lines available)"},
        {50, 0, 30, 30, 10, nullptr},
        {50, 0, 0, 0, 11, "left margin too large for page width (at least 40 columns available)"},
    };
    for (auto &c : cases) {
        const char *r = lst_set_geometry(l, c.w, c.p, c.top, c.bottom, c.left);
        EXPECT_STREQ(r ? r : "", c.want ? c.want : "") << c.w << " " << c.p;
    }
    // Twelve lines a page, headers included, cannot hold the nine source lines, so a second page
    // must begin.
    ASSERT_EQ(lst_set_geometry(l, 132, 12, 0, 0, 0), nullptr);
    lst_set_title(l, "TTL");
    lines({"a\n", "b\n", "c\n", "d\n", "e\n", "f\n", "g\n", "h\n", "i\n"});
    lst_begin_output(l);
    std::string got = close();
    EXPECT_NE(got.find("Page   1\n"), std::string::npos) << got;
    // The form feed stands directly before the header text, so the page break comes ahead of the
    // header.
    EXPECT_NE(got.find("\fKorvane"), std::string::npos) << got;
    EXPECT_NE(got.find("Page   2\n"), std::string::npos) << got;
    EXPECT_NE(got.find("TTL"), std::string::npos) << got;
    EXPECT_NE(got.find("ADDR     CODE         LINE  SOURCELINE\n"), std::string::npos) << got;
    EXPECT_NE(got.find("a.src\n"), std::string::npos) << got;
}

} // namespace
