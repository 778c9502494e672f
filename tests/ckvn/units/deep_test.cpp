// Long functions and long expressions compiled on a small stack: the walks
// over a function's statements, labels and expression terms keep their own
// stacks, so a compile needs no more machine stack for a longer input.  A walk
// that recursed once per statement or term would overflow the 2 MB given
// here at these sizes (the program gives its compile 64 MB).
#include "support.h"

#include "drv.h"
#include "er.h"
#include "t_target.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr size_t small_stack = size_t{2} << 20;

struct Compile {
    std::vector<std::string> args;
    int result = -1;
    bool exited = false;
};

void *compile_on_thread(void *p) {
    Compile *c = static_cast<Compile *>(p);
    std::vector<char *> argv;
    for (std::string &a : c->args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    try {
        c->result = drv_compile_next(static_cast<int>(c->args.size()), argv.data());
    } catch (CkvnExit &) {
        c->exited = true;
    }
    return nullptr;
}

struct Shape {
    const char *name;
    std::string (*source)(int n);
    int n;
};

std::string sequential_ifs(int n) {
    std::string s = "int g;\nint work(int k)\n{\n  int r = 0;\n";
    for (int i = 0; i < n; ++i)
        s += "  if (k > " + std::to_string(i) + ") { r += g; g = r - " + std::to_string(i) + "; }\n";
    return s + "  return r;\n}\n";
}

class DeepInput : public ::testing::TestWithParam<Shape> {};

} // namespace

TEST_P(DeepInput, CompilesOnASmallStack) {
    const Shape &shape = GetParam();
    char dir[] = "/tmp/ckvn-deep-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string source = std::string(dir) + "/f.c", output = std::string(dir) + "/f.src";
    FILE *f = std::fopen(source.c_str(), "w");
    ASSERT_TRUE(f);
    const std::string text = shape.source(shape.n);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);

    for (const char *level : {"-O0", "-O"}) {
        ckvn_test_setup();
        drv_run_defaults();
        tgt_init();
        Compile c;
        c.args = {"ckvn", "-w", level, "-o", output, source};
        pthread_attr_t attr;
        pthread_t thread;
        ASSERT_EQ(pthread_attr_init(&attr), 0);
        ASSERT_EQ(pthread_attr_setstacksize(&attr, small_stack), 0);
        ASSERT_EQ(pthread_create(&thread, &attr, compile_on_thread, &c), 0);
        pthread_attr_destroy(&attr);
        pthread_join(thread, nullptr);
        EXPECT_FALSE(c.exited) << shape.name << " " << level;
        EXPECT_EQ(c.result, 0) << shape.name << " " << level;
        FILE *out = std::fopen(output.c_str(), "r");
        EXPECT_TRUE(out) << shape.name << " " << level;
        if (out)
            std::fclose(out);
        std::remove(output.c_str());
    }
    std::remove(source.c_str());
    rmdir(dir);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeepInput,
                         ::testing::Values(Shape{"sequential ifs", sequential_ifs, 6000}),
                         [](const ::testing::TestParamInfo<Shape> &i) {
                             std::string n = i.param.name;
                             for (char &ch : n)
                                 if (ch == ' ')
                                     ch = '_';
                             return n;
                         });
