// The literal pool's dump path.  No YCP statement fills a pool, so the test
// fills the pool record itself and runs the assembler in a child process:
// the words go down before the first label and before an alignment, once
// per file pass, little- or big-endian, with -g too.
#include <gtest/gtest.h>

#include "asycp.h"
#include "run_util.h"

using namespace asycp_test;

namespace {

// Assembles `source` with the pool of .text holding two words; gives the
// contents of .text and the value of the symbol "lab" (or -1).
std::vector<uint8_t> text_with_pool(const std::string &source, std::vector<std::string> opts = {},
                                    int64_t *lab = nullptr) {
    std::string dir = scratch_dir();
    std::string src = dir + "/t.s", obj = dir + "/t.o";
    {
        std::ofstream f(src, std::ios::binary);
        f << source;
    }
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen("/dev/null", "w", stderr))
            _exit(126);
        asycp::lit_pool.section = 0;
        asycp::lit_pool.words = {0x11223344u, 0x55667788u};
        std::vector<std::string> args = {"asycp"};
        args.insert(args.end(), opts.begin(), opts.end());
        args.insert(args.end(), {"-o", obj, src});
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        _exit(asycp::asycp_main(int(args.size()), argv.data()));
    }
    int st = 0;
    waitpid(pid, &st, 0);
    std::string bytes = slurp(obj);
    std::string cleanup = "rm -rf '" + dir + "'";
    if (std::system(cleanup.c_str()) != 0) {
    }
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    Elf elf(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (lab) {
        *lab = -1;
        for (const Symbol &sym : elf.symbols())
            if (sym.name == "lab")
                *lab = sym.value;
    }
    const Section *text = elf.section(".text");
    return text ? text->data : std::vector<uint8_t>{};
}

const std::vector<uint8_t> kPoolLE = {0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55};
const std::vector<uint8_t> kPoolBE = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
const std::vector<uint8_t> kWord = {1, 0, 0, 0};

std::vector<uint8_t> cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> r;
    for (const auto &p : parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

TEST(LiteralPool, DumpedBeforeTheFirstLabelOnce) {
    // The label's address agrees in every pass; a later label finds the
    // pool laid down already.
    std::string src = " .text\n .word 1\nlab:: .word 2\nlab2: .word lab2 - lab\n";
    std::vector<uint8_t> two = {2, 0, 0, 0}, diff = {4, 0, 0, 0};
    for (const char *g : {"-rela", "-g"}) {
        int64_t lab = 0;
        EXPECT_EQ(text_with_pool(src, {g}, &lab), cat({kWord, kPoolLE, two, diff})) << g;
        EXPECT_EQ(lab, 12) << g;
    }
    std::vector<uint8_t> twobe = {0, 0, 0, 2}, diffbe = {0, 0, 0, 4}, wordbe = {0, 0, 0, 1};
    EXPECT_EQ(text_with_pool(src, {"-b"}), cat({wordbe, kPoolBE, twobe, diffbe}));
}

TEST(LiteralPool, DumpedBeforeAnAlignmentThatCountsFromItsEnd) {
    std::string src = " .text\n .word 1\n .align 16\n .word 1\n";
    EXPECT_EQ(text_with_pool(src), cat({kWord, kPoolLE, {0, 0, 0, 0}, kWord}));
    // Another section's label or alignment leaves the pool of .text alone.
    std::string other = " .data\nd: .word 2\n .align 8\n .text\n .word 1\n";
    EXPECT_EQ(text_with_pool(other), kWord);
}

} // namespace
