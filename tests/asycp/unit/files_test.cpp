// File access through the view path, debug source roots and the lines of
// the dependency file.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "asycp.h"
#include "deps.h"
#include "outputs.h"
#include "run_util.h"

using namespace asycp;

namespace {

std::string read_file(const std::string &p) { return asycp_test::slurp(p); }

void write_file(const std::string &p, const std::string &text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A top tree over a base tree, with the view path switched on for the test.
struct ViewPath : ::testing::Test {
    std::string dir, top, base;
    void SetUp() override {
        dir = asycp_test::scratch_dir();
        top = dir + "/top";
        base = dir + "/base";
        mkdir(top.c_str(), 0777);
        mkdir(base.c_str(), 0777);
        mkdir((base + "/src").c_str(), 0777);
        write_file(base + "/src/a.s", "lower\n");
        setenv("NVPATH", (top + ";" + base).c_str(), 1);
        unsetenv("MRV_VP_OFF");
        unsetenv("MRV_VP_SLOW");
        gen_viewpathing(0);
    }
    void TearDown() override {
        gen_viewpathing(0);
        unsetenv("NVPATH");
        unsetenv("MRV_VP_OFF");
        unsetenv("MRV_VP_SLOW");
        std::string cmd = "rm -rf '" + dir + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }
};

TEST_F(ViewPath, ReadsFromTheLowerNodeAndCopiesUpForUpdates) {
    gen_viewpathing(2);
    ASSERT_TRUE(vp_is_active());
    std::string name = top + "/src/a.s";
    FILE *f = gen_fopen(name.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[16] = {};
    EXPECT_EQ(std::fread(buf, 1, sizeof buf - 1, f), 6u);
    std::fclose(f);
    EXPECT_STREQ(buf, "lower\n");
    EXPECT_NE(access(name.c_str(), F_OK), 0) << "reading must not copy";
    struct stat st;
    EXPECT_EQ(gen_stat(name.c_str(), &st), 0);
    // Removing a file that only a lower node holds is refused.
    errno = 0;
    EXPECT_EQ(gen_remove(name.c_str()), -1);
    EXPECT_EQ(errno, EPERM);
    // Append and update copy the lower file to the top first, in fast mode.
    for (const char *mode : {"a", "r+"}) {
        unlink(name.c_str());
        f = gen_fopen(name.c_str(), mode);
        ASSERT_NE(f, nullptr) << mode;
        if (mode[0] == 'r')
            std::fseek(f, 0, SEEK_END);
        std::fputs("more\n", f);
        std::fclose(f);
        EXPECT_EQ(read_file(name), "lower\nmore\n") << mode;
        EXPECT_EQ(read_file(base + "/src/a.s"), "lower\n");
    }
    // A caret names a place under the top node.
    unlink(name.c_str());
    f = gen_fopen("^/src/a.s", "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(vp_locate("^/src/new.s", 2), top + "/src/new.s");
}

TEST_F(ViewPath, RelativeNamesStayInTheTopNode) {
    char here[1024];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(top.c_str()), 0);
    gen_viewpathing(2);
    // The same file named relative to the working directory (the top node)
    // is not looked for below.
    errno = 0;
    FILE *f = gen_fopen("src/a.s", "r");
    int err = errno;
    struct stat st;
    int stat_result = gen_stat("src/a.s", &st);
    std::string rel;
    bool top_itself = vp_relpath(".", rel);
    FILE *g = gen_fopen((top + "/src/a.s").c_str(), "r");
    ASSERT_EQ(chdir(here), 0);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(err, ENOENT);
    EXPECT_EQ(stat_result, -1);
    EXPECT_TRUE(top_itself);
    EXPECT_EQ(rel, ".");
    EXPECT_NE(g, nullptr);
    if (f)
        std::fclose(f);
    if (g)
        std::fclose(g);
}

TEST_F(ViewPath, WriteModesAndSwitches) {
    std::string name = top + "/src/a.s";
    // Fast mode: a plain write needs no look-up and copies nothing.
    gen_viewpathing(2);
    EXPECT_EQ(vp_locate(name.c_str(), 2), name);
    EXPECT_NE(access(name.c_str(), F_OK), 0);
    // Slow mode copies up before every write.
    gen_viewpathing(0);
    setenv("MRV_VP_SLOW", "1", 1);
    gen_viewpathing(2);
    int fd = gen_open(name.c_str(), O_WRONLY, 0666);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EQ(read_file(name), "lower\n");
    // A new file in slow mode: the copy-up fails harmlessly.
    FILE *f = gen_fopen((top + "/src/fresh.s").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // Switched off: names are used unchanged.
    gen_viewpathing(0);
    setenv("MRV_VP_OFF", "1", 1);
    gen_viewpathing(2);
    EXPECT_FALSE(vp_is_active());
    unsetenv("MRV_VP_OFF");
    unsetenv("NVPATH");
    gen_viewpathing(2);
    EXPECT_FALSE(vp_is_active()) << "no nodes: inactive even in fast mode";
}

TEST(ViewPathText, NodesFoldingAndModes) {
    // The nodes as the view path's debug messages report them.
    setenv("NVPATH", "C:/top;C:/base::/x", 1);
    setenv("MRV_VP_DEBUG", "1", 1);
    gen_viewpathing(0);
    testing::internal::CaptureStderr();
    gen_viewpathing(1);
    std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(vp_is_active());
    for (const char *node : {"node 1: C:/top\n", "node 2: C:/base\n", "node 3: \n", "node 4: /x\n"})
        EXPECT_NE(said.find(node), std::string::npos) << node << " in " << said;
    EXPECT_EQ(said.find("node 5"), std::string::npos) << said;
    unsetenv("MRV_VP_DEBUG");
    gen_viewpathing(0);
    unsetenv("NVPATH");
    struct Fold {
        const char *in, *out;
    } folds[] = {
        {"/a//b/./c/", "/a/b/c"}, {"a/../b", "b"}, {"../../a", "../../a"}, {"a/b/../../..", ".."},
        {"./.", "."},             {"C:/top/./x", "C:/top/x"}, {"/", "/"},
    };
    for (const Fold &f : folds) {
        std::string p = f.in;
        V_compath(p);
        EXPECT_EQ(p, f.out) << f.in;
    }
    struct Commit {
        const char *in, *out;
    } commits[] = {{"w", "wc"}, {"ab", "abc"}, {"r", "r"}, {"wc", "wc"}, {"wn", "wn"}, {"r+", "r+"}};
    for (const Commit &c : commits)
        EXPECT_EQ(gen_add_commit(c.in), c.out) << c.in;
}

TEST(SourceRoots, RootsAndDependencyLines) {
    EXPECT_EQ(dbg_source_roots_set("C:\\src;D:\\lib"), 2);
    EXPECT_EQ(dbg_source_roots_set(""), 0);
    {
        // An empty list keeps the old one.
        std::string rel;
        int root = -1;
        EXPECT_TRUE(dbg_source_relpath("D:\\lib\\y.inc", rel, root));
        EXPECT_EQ(root, 1);
        EXPECT_EQ(rel, "y.inc");
    }
    struct Case {
        const char *roots, *name, *line;
    } cases[] = {
        {"C:\\src;D:\\lib", "C:\\src\\inc\\x.inc", "$sourceroot#0\\inc\\x.inc"},
        {"C:\\src;D:\\lib", "D:\\lib\\y.inc", "$sourceroot#1\\y.inc"},
        {"C:\\src\\\\", "C:\\src\\inc\\x.inc", "$sourceroot#0\\inc\\x.inc"},
        {"C:\\src2", "C:\\src\\x.inc", "C:\\src\\x.inc"},
        {"C:\\src", "C:\\src2\\x.inc", "C:\\src2\\x.inc"},
        {"C:/src", "C:\\src\\x.inc", "C:\\src\\x.inc"},
        {"/p/q,/r", "/r", "$sourceroot#1\\."},
        {"/a,/b,/c,/d,/e,/f,/g,/h,/i,/j,/k", "/k/z.inc", "$sourceroot#:\\z.inc"},
    };
    std::string dir = asycp_test::scratch_dir();
    for (const Case &c : cases) {
        dbg_source_roots_set(c.roots);
        std::string path = dir + "/line";
        FILE *f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        dep_file_line(f, c.name);
        std::fclose(f);
        EXPECT_EQ(read_file(path), std::string(c.line) + "\n") << c.roots << " " << c.name;
    }
    // A relative name is made absolute against the current directory.
    dbg_source_roots_set(gen_getcwd());
    std::string rel;
    int root = -1;
    EXPECT_TRUE(dbg_source_relpath("sub/x.inc", rel, root));
    EXPECT_EQ(rel, "sub/x.inc");
    EXPECT_EQ(root, 0);
    // Names come out sorted and once each.
    dbg_source_roots_set("/nowhere");
    std::string path = dir + "/deps";
    FILE *f = dep_file_create(path.c_str());
    ASSERT_NE(f, nullptr);
    for (const char *n : {"b.inc", "a.inc", "b.inc"})
        dep_file_add(f, n);
    dep_file_add(stdout, "ignored");
    EXPECT_EQ(dep_file_close(f), 0);
    EXPECT_NE(access(path.c_str(), F_OK), 0) << "in place only at the end of the run";
    EXPECT_TRUE(out_finish(true));
    std::string text = read_file(path);
    ASSERT_EQ(text.size(), 20u + 12u);
    EXPECT_EQ(text.substr(0, 4), std::string("\0\0\0\2", 4));
    EXPECT_EQ(text.substr(8), "-\n*include*\na.inc\nb.inc\n");
    EXPECT_EQ(dep_file_create((dir + "/no/such/dir").c_str()), nullptr);
    std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0) {
    }
}

} // namespace
