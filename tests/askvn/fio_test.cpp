// The line reader, temporary files and work streams.
#include "fio.h"
#include "rtval.h"
#include "util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

// Feeds small inputs through temporary files and checks what the line reader, temporary files,
// work streams and file lookup give back. The hooks, the allocation countdown, the list of fatal
// codes and TMPDIR are process-wide state, so a test sets what it needs before the calls and later
// puts the hooks back. The TempDir fixture restores TMPDIR. The recording fatal hook returns to
// its caller, which lets a test go on after an error and compare the codes.
static FILE *file_with(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// Copies each line into a string before the next read and stops at the null pointer that marks the
// end of input.
static std::vector<std::string> read_lines(const std::string &text)
{
    FILE *f = file_with(text);
    std::vector<std::string> lines;
    while (char *l = fio_read_line(&f))
        lines.push_back(l);
    std::fclose(f);
    return lines;
}

// Every line comes back with a newline, even a last line that had none, while empty input gives no
// line at all.
TEST(LineReader, LongAndUnterminatedLines)
{
    EXPECT_EQ(read_lines("a\nlast"), (std::vector<std::string>{"a\n", "last\n"}));
    EXPECT_EQ(read_lines(""), std::vector<std::string>{});
    EXPECT_EQ(read_lines("\n\n"), (std::vector<std::string>{"\n", "\n"}));
    struct Case {
        size_t len;         // characters before the newline
        size_t kept;
    } cases[] = {{5000, 4094}, {4096, 4094}, {4095, 4095}, {300, 300}, {256, 256}};
    // Up to 4095 characters survive whole, but a longer line is cut to 4094, one less than the
    // longest that fits. The rest up to the newline is dropped, so "next" is the second line and
    // not the tail of the first.
    for (const Case &c : cases) {
        std::string body;
        for (size_t i = 0; i < c.len; i++)
            body += (char)('a' + i % 26);
        auto lines = read_lines(body + "\nnext\n");
        ASSERT_EQ(lines.size(), 2u) << c.len;
        EXPECT_EQ(lines[0], body.substr(0, c.kept) + "\n") << c.len;
        EXPECT_EQ(lines[1], "next\n");
    }
    // The same cut for a last line without newline.
    auto last = read_lines(std::string(4096, 'z'));
    ASSERT_EQ(last.size(), 1u);
    // 4096 characters are cut to 4094, and the added newline makes 4095.
    EXPECT_EQ(last[0].size(), 4095u);
}

struct TempDir : ::testing::Test {
    std::string dir;
    std::string saved;
    // Tells a TMPDIR that was unset from one that was set to an empty string, so that TearDown
    // restores the right state.
    bool had = false;
    void SetUp() override
    {
        char tmpl[] = "/tmp/askvn_fioXXXXXX";
        dir = mkdtemp(tmpl);
        if (const char *t = std::getenv("TMPDIR")) {
            had = true;
            saved = t;
        }
    }
    void TearDown() override
    {
        if (had)
            setenv("TMPDIR", saved.c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::string cmd = "rm -rf " + dir;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
};

TEST_F(TempDir, TemporaryFilesInTmpdirAreRemoved)
{
    // A trailing slash in TMPDIR must not show up as a double slash in the generated name.
    for (std::string t : {dir, dir + "/"}) {
        setenv("TMPDIR", t.c_str(), 1);
        char *name = nullptr;
        uint32_t flags = 0;
        FILE *f = fio_open_temp(&name, &flags, nullptr);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::string(name).rfind(dir + "/As_", 0), 0u) << name;
        EXPECT_EQ(std::string(name).find("//"), std::string::npos);
        EXPECT_TRUE(flags & FIO_TEMP_OWNED);
        EXPECT_EQ(access(name, F_OK), 0);
        std::fclose(f);
        // Removes the file but leaves the name string intact: it is still read below, and the
        // caller frees it.
        fio_remove_temp(name);
        EXPECT_NE(access(name, F_OK), 0);
        std::free(name);
    }
    char *a = nullptr, *b = nullptr;
    uint32_t fa = 0, fb = 0;
    FILE *x = fio_open_temp(&a, &fa, nullptr);
    FILE *y = fio_open_temp(&b, &fb, nullptr);
    EXPECT_STRNE(a, b);
    std::fclose(x);
    std::fclose(y);
    // No names are passed, so the module has to remember by itself which files it created.
    fio_remove_all_temps();
    EXPECT_NE(access(a, F_OK), 0);
    EXPECT_NE(access(b, F_OK), 0);
    std::free(a);
    std::free(b);
}

// Number of allocations that still succeed: -1 means no limit and 0 means that every further one
// fails.
static int g_fail_after = -1;
static std::vector<int> g_fatal_codes;

// Starting from 2, two calls succeed and bring the counter to 0; the third and all later calls
// return null until a test resets it.
static void *counting_alloc(int32_t n)
{
    if (g_fail_after == 0)
        return nullptr;
    if (g_fail_after > 0)
        g_fail_after--;
    return std::malloc((size_t)n);
}

static void record_fatal(int code)
{
    g_fatal_codes.push_back(code);
}

// Drains a work stream into a string. The copy also empties the slot, which the tests use to give
// slots back.
static std::string copy_out(int slot)
{
    FILE *out = std::tmpfile();
    ws_copy_to(slot, out, 1);
    std::string s;
    std::rewind(out);
    // An int keeps EOF apart from the byte 0xFF, which the binary test data contains.
    int c;
    while ((c = std::fgetc(out)) != EOF)
        s += (char)c;
    std::fclose(out);
    return s;
}

TEST_F(TempDir, WorkStreamsBlocksAndSpill)
{
    setenv("TMPDIR", dir.c_str(), 1);
    g_fatal_codes.clear();
    ws_set_hooks(counting_alloc, std::free, nullptr, record_fatal, 401, 405, 0);

    int s = ws_open();
    ASSERT_GE(s, 0);
    // Fills exactly one block. Its free count reaches 0 but no second block is chained yet; that
    // happens with the next byte, which also turns the first block's free count to -1.
    for (int i = 0; i < WS_BLOCK_DATA; i++)
        ws_putc(i & 0xFF, s);
    EXPECT_EQ(ws_slot(s)->first->free, 0);
    EXPECT_EQ(ws_slot(s)->first->next, nullptr);
    ws_putc(7, s);
    ASSERT_NE(ws_slot(s)->first->next, nullptr);
    EXPECT_EQ(ws_slot(s)->first->free, -1);
    std::string got = copy_out(s);
    ASSERT_EQ(got.size(), (size_t)WS_BLOCK_DATA + 1);
    EXPECT_EQ((unsigned char)got[300], 300 & 0xFF);
    EXPECT_EQ(got.back(), 7);
    EXPECT_EQ(ws_slot(s)->first, nullptr);

    // Memory runs out after two blocks: the stream moves to a temporary
    // file and comes back byte for byte.
    g_fail_after = 2;
    int t = ws_open();
    std::string want;
    // Three blocks and 17 bytes need a fourth block, more than the allowance of two. The values
    // run past 255, so only the low byte of each counts, and the factor 7 makes the pattern pass
    // through all 256 byte values.
    for (int i = 0; i < 3 * WS_BLOCK_DATA + 17; i++) {
        want += (char)(i * 7 + 3);
        ws_putc(i * 7 + 3, t);
    }
    EXPECT_NE(ws_slot(t)->spill, nullptr);
    // Copied now because the slot is given up by copy_out, and the name is needed afterwards to
    // check the deletion.
    std::string spill_name = ws_slot(t)->spill_name;
    EXPECT_EQ(access(spill_name.c_str(), F_OK), 0);
    g_fail_after = -1;
    EXPECT_EQ(copy_out(t), want);
    EXPECT_NE(access(spill_name.c_str(), F_OK), 0);     // removed after use
    EXPECT_TRUE(g_fatal_codes.empty());

    // All twelve slots busy is an internal error, not a silent loss.
    std::vector<int> slots;
    // This needs every slot free, so it also shows that the two streams drained above gave theirs
    // back.
    for (int i = 0; i < WS_SLOTS; i++)
        slots.push_back(ws_open());
    EXPECT_EQ(ws_open(), -1);
    EXPECT_EQ(g_fatal_codes, std::vector<int>{409});
    ws_putc('x', -1);       // ignored
    for (int i : slots)
        copy_out(i);
    ws_set_hooks(nullptr, nullptr, nullptr, nullptr, 401, 405, 0);
}

TEST(Files, ProbeAndCloseErrors)
{
    char tmpl[] = "/tmp/askvn_probeXXXXXX";
    std::string d = mkdtemp(tmpl);
    std::string base = d + "/src";
    FILE *f = std::fopen((base + ".asm").c_str(), "w");
    std::fclose(f);
    DSTR *buf = dstr_new(10);
    EXPECT_EQ(fio_probe(base.c_str(), "asm", buf), 1);
    EXPECT_EQ(std::string(dstr_cstr(buf)), base + ".asm");
    // With no src.src present the probe returns 0 and leaves the bare base name in the buffer,
    // replacing the earlier result.
    EXPECT_EQ(fio_probe(base.c_str(), "src", buf), 0);
    EXPECT_EQ(std::string(dstr_cstr(buf)), base);
    std::vector<std::string> failed;
    static std::vector<std::string> *sink;
    sink = &failed;
    EXPECT_EQ(fio_open((d + "/none").c_str(), "r", "input", [](const char *n) { sink->push_back(n); }),
              nullptr);
    EXPECT_EQ(fio_open(nullptr, "r", "input", [](const char *n) { sink->push_back(n); }), nullptr);
    EXPECT_EQ(failed, (std::vector<std::string>{d + "/none", "<null>"}));

    // A stream whose writes failed reports the write-error code on close.
    g_fatal_codes.clear();
    fio_set_hooks(nullptr, nullptr, 0, nullptr, record_fatal, 405);
    // Writes to this device fail for lack of space. The short text stays in the stdio buffer, so
    // the failure can surface as late as the close. Where the device does not exist the check is
    // skipped.
    FILE *full = std::fopen("/dev/full", "w");
    if (full) {
        std::fputs("data", full);
        fio_close(&full, 1);
        EXPECT_EQ(full, nullptr);
        EXPECT_EQ(g_fatal_codes, std::vector<int>{405});
    }
    FILE *none = nullptr;
    // Closing a null stream is accepted.
    fio_close(&none, 1);

    // The verbose trace names the kind of every file opened.
    fio_set_hooks(nullptr, nullptr, 1, nullptr, record_fatal, 405);
    ::testing::internal::CaptureStdout();
    FILE *in = fio_open_input((base + ".asm").c_str(), nullptr);
    fio_probe(base.c_str(), "asm", buf);
    std::fflush(stdout);
    std::string trace = ::testing::internal::GetCapturedStdout();
    fio_set_hooks(nullptr, nullptr, 0, nullptr, nullptr, 405);
    std::fclose(in);
    EXPECT_EQ(trace, "V: input file : " + base + ".asm\nV: test file : " + base + ".asm\n");
    dstr_free(buf);
    std::string cmd = "rm -rf " + d;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

TEST(Files, SourceLookupTriesTheExtensions)
{
    char tmpl[] = "/tmp/askvn_srcXXXXXX";
    std::string d = mkdtemp(tmpl);
    FILE *f = std::fopen((d + "/m.src").c_str(), "w");
    std::fputs(" nop\n", f);
    std::fclose(f);
    // The null pointer ends the list. Here m.asm does not exist, so the second entry finds m.src
    // and the name is changed to match; when no entry fits, the name stays as it was.
    static const char *const exts[] = {"asm", "src", nullptr};
    DSTR *name = dstr_from_cstr((d + "/m").c_str());
    FILE *in = src_open_ext(name, exts, "source");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(std::string(dstr_cstr(name)), d + "/m.src");
    std::fclose(in);
    dstr_assign(name, (d + "/none").c_str());
    EXPECT_EQ(src_open_ext(name, exts, "source"), nullptr);
    EXPECT_EQ(std::string(dstr_cstr(name)), d + "/none");
    dstr_free(name);
    std::string cmd = "rm -rf " + d;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}
