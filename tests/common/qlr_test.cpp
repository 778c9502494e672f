// Units of the shared start-up code: banner, quoting, the argument-file
// reader and expander, path joining, program directory and temporary names.
#include "qlr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<int> g_codes;

void record_handler(int code, const char *)
{
    g_codes.push_back(code);
}

std::string take(char *s)
{
    std::string r = s ? s : "<null>";
    std::free(s);
    return r;
}

// A scratch directory for the files of one test.
class Scratch {
public:
    Scratch()
    {
        char tmpl[] = "/tmp/qlr_test.XXXXXX";
        dir_ = mkdtemp(tmpl);
    }
    ~Scratch()
    {
        std::string cmd = "rm -rf '" + dir_ + "'";
        (void)!std::system(cmd.c_str());
    }
    std::string write(const std::string &name, const std::string &text) const
    {
        std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    const std::string &dir() const { return dir_; }

private:
    std::string dir_;
};

std::vector<std::string> tokens_of(const std::string &text)
{
    std::vector<std::string> out;
    FILE *fp = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    while (qlr_argfile_token(fp, "mem"))
        out.emplace_back(qlr_argfile_tokbuf);
    std::fclose(fp);
    return out;
}

class ArgfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_codes.clear();
        qlr_argfile_set_handler(record_handler, nullptr);
        qlr_argfile_set_prescan(nullptr);
    }
    void TearDown() override { qlr_argfile_set_handler(qlr_argfile_error, nullptr); }

    std::vector<std::string> expand(std::vector<std::string> args)
    {
        std::vector<char *> v;
        for (auto &a : args)
            v.push_back(a.data());
        v.push_back(nullptr);
        int argc = static_cast<int>(args.size());
        char **argv = v.data();
        qlr_argfile_expand(&argc, &argv);
        std::vector<std::string> out(argv, argv + argc);
        EXPECT_EQ(argv[argc], nullptr);
        return out;
    }
};

} // namespace

TEST(Banner, SeventySevenCharactersAndNewlineForEachProduct)
{
    const char *saved = qlr_product_line;
    for (const char *product :
         {"Korvane C compiler", "Korvane assembler", "Korvane control program"}) {
        qlr_product_line = product;
        std::string b = qlr_banner();
        EXPECT_EQ(b.size(), 78u) << product;
        EXPECT_EQ(b.back(), '\n');
        EXPECT_EQ(b.rfind(product, 0), 0u);
        // The version part follows the product line directly.
        std::string version = std::string(" v") + qlr_version + " r" + qlr_revision;
        EXPECT_EQ(b.substr(std::strlen(product), version.size()), version);
        EXPECT_EQ(b.substr(78 - std::strlen(qlr_maker_notice)), qlr_maker_notice);
    }
    qlr_product_line = saved;
}

TEST(Banner, LongTextsNeverReachIntoTheMakerNotice)
{
    const char *saved[] = {qlr_product_line, qlr_version, qlr_revision};
    qlr_product_line = "A product line far too long to leave any room on the banner line at all";
    qlr_version = "123456789";
    qlr_revision = "abc";
    std::string b = qlr_banner();
    EXPECT_EQ(b.size(), 78u);
    std::string maker = qlr_maker_notice;
    EXPECT_EQ(b.substr(78 - maker.size()), maker);
    // Version cut to 7 characters, revision to 2, placed just before the maker.
    EXPECT_EQ(b.substr(78 - maker.size() - 13, 13), " v1234567 rab");
    qlr_product_line = saved[0];
    qlr_version = saved[1];
    qlr_revision = saved[2];
}

TEST(Quote, Forms)
{
    struct {
        const char *in, *out;
    } cases[] = {
        {"ab", "'ab'"},
        {"", "''"},
        {"it's", "\"it's\""},
        {"say \"x\"", "'say \"x\"'"},
        // Both kinds: open with the one that comes first later in the text.
        {"a'b\"c", "\"a'b\"'\"c'"},
        {"a\"b'c", "'a\"b'\"'c\""},
        {"x\\", "'x\\'"},
    };
    for (auto &c : cases)
        EXPECT_EQ(take(qlr_quote_arg(c.in)), c.out) << c.in;
    EXPECT_EQ(take(qlr_quote_arg(nullptr)), "''");
}

TEST_F(ArgfileTest, TokenizerRules)
{
    struct {
        const char *text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"-g -O2 \"a b.c\" \\\n   -e\n", {"-g", "-O2", "a b.c", "-e"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\r\n\t  x\r\ny  ", {"x", "y"}},
        {"'a\nb'", {"a b"}},                    // newline inside quotes: a blank
        {"'a\r\nb'", {"a b"}},                  // carriage return dropped
        {"'a\\\nb'", {"ab"}},                   // backslash-newline dropped
        {"'a\\'", {"a\\"}},                     // backslash before the closing quote
        {"'a\\\"b'", {"a\\\"b"}},               // backslash before another character
        {"a\\ b", {"a\\", "b"}},                // outside quotes the blank still ends it
        {"a\\'b'", {"a\\b"}},                   // ... and the quote still opens
        {"ab\\", {"ab\\"}},                     // backslash at the end of the file
        {"''", {""}},
        {"", {}},
    };
    for (auto &c : cases)
        EXPECT_EQ(tokens_of(c.text), c.tokens) << c.text;
    EXPECT_TRUE(g_codes.empty());
}

TEST_F(ArgfileTest, TokenizerErrors)
{
    // Missing closing quote: the token keeps what was read.
    EXPECT_EQ(tokens_of("x 'abc"), (std::vector<std::string>{"x", "abc"}));
    EXPECT_EQ(g_codes, std::vector<int>{QLR_ARGFILE_QUOTE});

    // An argument of 4096 characters fits; one more is cut and the rest
    // of the line is read as the next argument.
    g_codes.clear();
    std::string fits(QLR_ARGFILE_MAXTOKEN, 'a');
    EXPECT_TRUE(tokens_of(fits + "\n") == std::vector<std::string>{fits});
    EXPECT_TRUE(g_codes.empty());
    EXPECT_TRUE(tokens_of(fits + "bc d") == (std::vector<std::string>{fits, "bc", "d"}));
    EXPECT_EQ(g_codes, std::vector<int>{QLR_ARGFILE_TOOLONG});
    g_codes.clear();
    EXPECT_TRUE(tokens_of("'" + fits + "xy'").at(0) == fits);
    EXPECT_EQ(g_codes.at(0), QLR_ARGFILE_TOOLONG);
}

// Random arguments made of quotes of both kinds, backslashes, blanks and
// letters (the empty one included) come back unchanged through quoting,
// an argument file and the reader.
TEST_F(ArgfileTest, QuotedArgumentsSurviveTheArgumentFile)
{
    std::mt19937 rng(12345);
    const char alphabet[] = "''\"\"\\\\  \tab-";
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> args;
        std::string file;
        int count = 1 + static_cast<int>(rng() % 6);
        for (int i = 0; i < count; ++i) {
            std::string a;
            int len = static_cast<int>(rng() % 12);
            for (int k = 0; k < len; ++k)
                a += alphabet[rng() % (sizeof alphabet - 1)];
            args.push_back(a);
            file += take(qlr_quote_arg(a.c_str()));
            file += (rng() % 2) ? "\n" : " ";
        }
        ASSERT_EQ(tokens_of(file), args) << file;
    }
    EXPECT_TRUE(g_codes.empty());
}

TEST_F(ArgfileTest, ExpandsFilesInPlace)
{
    Scratch s;
    std::string opts = s.write("opts", "-g -O2 \"a b.c\" \\\n-e\n");
    std::vector<std::string> want = {"prog", "-x", "-g", "-O2", "a b.c", "-e", "y"};
    EXPECT_EQ(expand({"prog", "-x", "-f" + opts, "y"}), want);
    EXPECT_EQ(expand({"prog", "-x", "-f", opts, "y"}), want);

    // Nested files expand in later passes.
    std::string outer = s.write("outer", "1 -f " + opts + " 2");
    EXPECT_EQ(expand({"prog", "-f", outer}),
              (std::vector<std::string>{"prog", "1", "-g", "-O2", "a b.c", "-e", "2"}));
    EXPECT_TRUE(g_codes.empty());
}

TEST_F(ArgfileTest, ExpansionErrors)
{
    Scratch s;
    // -f as the last argument: code 4, the element is dropped.
    EXPECT_EQ(expand({"prog", "a", "-f"}), (std::vector<std::string>{"prog", "a"}));
    EXPECT_EQ(g_codes, std::vector<int>{QLR_ARGFILE_NOFILE});

    // A file that cannot be opened: code 1, the element is dropped.
    g_codes.clear();
    EXPECT_EQ(expand({"prog", "-f", s.dir() + "/missing", "b"}),
              (std::vector<std::string>{"prog", "b"}));
    EXPECT_EQ(g_codes, std::vector<int>{QLR_ARGFILE_OPEN});

    // A file naming itself is expanded 25 times, then code 6 ends it.
    g_codes.clear();
    std::string self = s.dir() + "/self";
    s.write("self", "x -f " + self);
    std::vector<std::string> out = expand({"prog", "-f", self});
    EXPECT_EQ(g_codes, std::vector<int>{QLR_ARGFILE_NESTING});
    EXPECT_EQ(std::count(out.begin(), out.end(), "x"), 25);
}

TEST_F(ArgfileTest, PrescanKeepsArguments)
{
    qlr_argfile_set_prescan([](char **arg, char **) -> int {
        if (std::strcmp(*arg, "-fkeep") == 0)
            return 1;
        if (std::strcmp(*arg, "-pair") == 0)
            return 2;
        return 0;
    });
    EXPECT_EQ(expand({"prog", "-fkeep", "-pair", "-fnext", "-pair"}),
              (std::vector<std::string>{"prog", "-fkeep", "-pair", "-fnext", "-pair"}));
    EXPECT_TRUE(g_codes.empty());
}

TEST(ArgfileErrorText, Codes)
{
    struct {
        int code;
        const char *text;
    } cases[] = {
        {1, "error for file \"f\""},
        {2, "missing terminating quote"},
        {3, "not enough memory available"},
        {4, "option -f used without file"},
        {5, "error while reading file \"f\""},
        {6, "maximum nesting of command files reached"},
        {7, "argument too long"},
        {9, "unknown error"},
    };
    for (auto &c : cases)
        EXPECT_EQ(take(qlr_argfile_error_text(c.code, "f")), c.text);
}

TEST(PathJoin, Examples)
{
    struct {
        const char *dir, *path, *out;
    } cases[] = {
        {"/a/b", "../c.h", "/a/c.h"},
        {"/a/b/", "./x.h", "/a/b/x.h"},
        {"/a", "/x/y.h", "/x/y.h"},
        {"", "../include/", "../include/"},
        {"/a/b", "../../x.h", "/x.h"},
        {"/a", "../../x.h", "/../x.h"},          // a "../" that meets the root is kept
        {"a", "../../x.h", "../x.h"},
        {"../a", "../x.h", "../x.h"},
        {"../a", "../../x.h", "../../x.h"},
        {".", "../x", "../x"},
        {"a//", "../x", "x"},                     // empty component removed first
        {"/a/b", "c/./d/../e", "/a/b/c/e"},
        {"rel", "x.h", "rel/x.h"},
        {"/a", "", "/a/"},
        {"/a/b", "//srv/share/x.h", "//srv/share/x.h"},
        {"//srv/share", "../x.h", "//srv/x.h"},
        {"//srv/share", "/x.h", "//srv/x.h"},
        {"//srv", "x.h", "//srv/x.h"},
    };
    for (auto &c : cases)
        EXPECT_EQ(take(qlr_path_join(c.dir, c.path)), c.out) << c.dir << " + " << c.path;
    EXPECT_EQ(take(qlr_path_join(nullptr, nullptr)), "");
}

TEST(PathSplit, RestFollowsThePrefix)
{
    char *rest = nullptr;
    char *copy = qlr_path_split_drive("//srv/share/x", &rest);
    EXPECT_STREQ(rest, "/share/x");
    std::free(copy);
    copy = qlr_path_split_drive("/a/b", &rest);
    EXPECT_EQ(rest, copy);
    std::free(copy);
}

TEST(PathFromCwd, JoinsTheCurrentDirectory)
{
    char buf[4096];
    ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
    std::string cwd = buf;
    EXPECT_EQ(take(qlr_path_from_cwd("")), cwd == "/" ? "/" : cwd + "/");
    EXPECT_EQ(take(qlr_path_from_cwd("x/../y.c")), (cwd == "/" ? "/" : cwd + "/") + "y.c");
}

TEST(ProgramDir, FromNameAndPath)
{
    EXPECT_EQ(take(qlr_program_dir_of("/tools/bin/ckvn")), "/tools/bin/");
    EXPECT_EQ(take(qlr_program_dir_of("bin/ckvn")), "bin/");

    Scratch s;
    mkdir((s.dir() + "/one").c_str(), 0700);
    mkdir((s.dir() + "/two").c_str(), 0700);
    std::string tool = s.write("two/kvntool", "#!/bin/sh\n");
    chmod(tool.c_str(), 0700);
    s.write("one/kvntool", "not executable");
    const char *old = std::getenv("PATH");
    std::string saved = old ? old : "";
    setenv("PATH", ("::" + s.dir() + "/one:" + s.dir() + "/two").c_str(), 1);
    EXPECT_EQ(take(qlr_program_dir_of("kvntool")), s.dir() + "/two/");
    EXPECT_EQ(take(qlr_program_dir_of("nosuchkvntool")), "");
    setenv("PATH", saved.c_str(), 1);

    // The running program's own directory, and later calls reuse it.
    char *dir = qlr_program_dir("whatever", "qlr_unit", nullptr);
    ASSERT_NE(dir, nullptr);
    std::string self = dir;
    EXPECT_EQ(self.back(), '/');
    struct stat st;
    EXPECT_EQ(stat((self + "qlr_unit").c_str(), &st), 0) << self;
    EXPECT_EQ(take(qlr_program_dir(nullptr, nullptr, "../include/")),
              take(qlr_path_join(self.c_str(), "../include/")));
}

TEST(TempName, UniqueExclusiveNames)
{
    Scratch s;
    std::string a = take(qlr_temp_name(s.dir().c_str(), "cc", ".arg"));
    std::string b = take(qlr_temp_name(s.dir().c_str(), "cc", ".arg"));
    ASSERT_NE(a, "<null>");
    ASSERT_NE(a, b);
    std::string base_a = a.substr(s.dir().size() + 1);
    std::string base_b = b.substr(s.dir().size() + 1);
    // Prefix, stamp and letters take 8 characters; the second name has the
    // next letter.
    EXPECT_EQ(base_a.size(), 8u + 4u);
    EXPECT_EQ(base_a.substr(0, 2), "cc");
    EXPECT_EQ(base_a.substr(base_a.size() - 4), ".arg");
    EXPECT_EQ(base_b[7], base_a[7] + 1);
    EXPECT_EQ(base_a.substr(0, 7), base_b.substr(0, 7));

    // Both files exist, empty and private.
    struct stat st;
    ASSERT_EQ(stat(a.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A name already taken is stepped past.
    std::string taken = b.substr(0, b.size() - 5) + static_cast<char>(b[b.size() - 5] + 1) + ".arg";
    s.write(taken.substr(s.dir().size() + 1), "x");
    std::string c = take(qlr_temp_name(s.dir().c_str(), "cc", ".arg"));
    EXPECT_NE(c, taken);
    EXPECT_NE(c, b);

    // A six-character prefix keeps only the last two characters.
    std::string d = take(qlr_temp_name(s.dir().c_str(), "prefix", ""));
    EXPECT_EQ(d.substr(s.dir().size() + 1).size(), 8u);

    // No file can be made in a directory that does not exist.
    EXPECT_EQ(qlr_temp_name((s.dir() + "/none").c_str(), "x", ""), nullptr);
}

TEST(TempName, StampWrapsIn32Bits)
{
    EXPECT_EQ(qlr_temp_stamp(0, 0), 0u);
    EXPECT_EQ(qlr_temp_stamp(1, 500), 30u);
    // 4294968 s * 1000 wraps past 2^32 (to 704); / 50 = 14.
    EXPECT_EQ(qlr_temp_stamp(4294968, 0), 14u);
    EXPECT_LE(qlr_temp_stamp(2000000000, 999), 0x0FFFFFFFu);
}
