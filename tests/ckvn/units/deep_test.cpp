// Long functions and long expressions compiled on a thread with a small
// stack: a walk over a function's labels keeps its own stack, and a walk over
// an expression tree moves on to a fresh stack when its own runs low, so a
// longer input needs no more of the thread's stack.  Each shape at its size
// needs more than the 512 KB given here when a walk over it does neither.
#include "support.h"

#include "driver.h"
#include "er.h"
#include "t_target.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Passed to pthread_attr_setstacksize, so it bounds the compiling thread alone; the test's own
// thread keeps its normal stack.
constexpr size_t small_stack = size_t{512} << 10;

// Carries the arguments into the thread and the outcome back. The result starts at -1, so a
// compile that ends by exception cannot look like a success.
struct Compile {
    std::vector<std::string> args;
    int result = -1;
    bool exited = false;
};

// Thread entry point. The argument pointers refer to the strings inside the Compile object, which
// must therefore stay alive and unchanged until the thread is joined.
void *compile_on_thread(void *p) {
    Compile *c = static_cast<Compile *>(p);
    std::vector<char *> argv;
    for (std::string &a : c->args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // An exception that escaped a thread's start function would end the whole test program, so
    // CkvnExit is turned into a flag here.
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
    const char *rules = nullptr;  // a -safer list whose checks walk the tree
};

// Each if adds a branch to the function while every expression stays small, so this shape grows in
// labels and not in tree depth.
std::string sequential_ifs(int n) {
    std::string s = "int g;\nint work(int k)\n{\n  int r = 0;\n";
    for (int i = 0; i < n; ++i)
        s += "  if (k > " + std::to_string(i) + ") { r += g; g = r - " + std::to_string(i) + "; }\n";
    return s + "  return r;\n}\n";
}

// head, then n terms (each with its number wherever the term has %),
// joined by sep, then tail.
std::string terms(const char *head, const char *term, const char *sep, const char *tail, int n) {
    // With the term "k == %", the separator " || " and n = 3, the middle part becomes "k == 0 || k
    // == 1 || k == 2". A term cannot contain a literal percent sign.
    std::string s = head;
    for (int i = 0; i < n; ++i) {
        if (i)
            s += sep;
        for (const char *p = term; *p; ++p)
            if (*p == '%')
                s += std::to_string(i);
            else
                s += *p;
    }
    return s + tail;
}

// Addition groups to the left, so 5000 terms form a tree of 4999 nested operators, each the left
// operand of the next.
std::string sum(int n) { return terms("int work(int a)\n{\n  return ", "a", " + ", ";\n}\n", n); }
std::string global_sum(int n) {
    return terms("int g, h;\nvoid work(void)\n{\n  g = ", "h", " + ", ";\n}\n", n);
}
std::string double_sum(int n) { return terms("double work(double d)\n{\n  return ", "d", " + ", ";\n}\n", n); }
// The changing number keeps the terms from being identical, and the mask keeps each index within
// the four elements of t.
std::string elements(int n) {
    return terms("int t[4];\nint work(int a)\n{\n  return ", "t[(a + %) & 3]", " - ", ";\n}\n", n);
}
std::string shifts(int n) { return terms("int work(int a)\n{\n  return ", "a << 3", " | ", ";\n}\n", n); }
std::string comparisons(int n) { return terms("int work(int a)\n{\n  return ", "a", " < ", ";\n}\n", n); }
std::string ors(int n) {
    return terms("int work(int k)\n{\n  if (", "k == %", " || ", ") return 1;\n  return 0;\n}\n", n);
}
// The sum stands directly as a condition, so it is walked as a test for zero and not as a value to
// store.
std::string condition_sum(int n) {
    return terms("int g;\nint work(int a)\n{\n  if (", "a", " + ", ") g = 1;\n  return g;\n}\n", n);
}
// The parentheses matter: without them the assignment would bind tighter than the commas and take
// only the first x.
std::string commas(int n) { return terms("int work(int x)\n{\n  x = (", "x", ", ", ");\n  return x;\n}\n", n); }
// f is declared without a parameter list, so C accepts a call with any number of arguments.
std::string arguments(int n) { return terms("int f();\nint work(int a)\n{\n  return f(", "a", ", ", ");\n}\n", n); }
// The separator is empty, so the terms join into one chain such as p->n->n->v; the struct points
// to itself, which lets the chain have any length.
std::string members(int n) {
    return terms("struct s { struct s *n; int v; };\nint work(struct s *p)\n{\n  return p", "->n", "", "->v;\n}\n", n);
}
class DeepInput : public ::testing::TestWithParam<Shape> {};

} // namespace

TEST_P(DeepInput, CompilesOnASmallStack) {
    const Shape &shape = GetParam();
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char dir[] = "/tmp/ckvn-deep-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string source = std::string(dir) + "/f.c", output = std::string(dir) + "/f.src";
    FILE *f = std::fopen(source.c_str(), "w");
    ASSERT_TRUE(f);
    const std::string text = shape.source(shape.n);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);

    for (const char *level : {"-O0", "-O"}) {
        // The compiler keeps its state in globals, so everything is set up again before each
        // level; otherwise the second compile would start from what the first left behind.
        ckvn_test_setup();
        drv_run_defaults();
        tgt_init();
        Compile c;
        c.args = {"ckvn", "-w", level, "-o", output, source};
        // The rules option goes right after the program name, ahead of the other options and the
        // source file.
        if (shape.rules)
            c.args.insert(c.args.begin() + 1, shape.rules);
        pthread_attr_t attr;
        pthread_t thread;
        ASSERT_EQ(pthread_attr_init(&attr), 0);
        ASSERT_EQ(pthread_attr_setstacksize(&attr, small_stack), 0);
        ASSERT_EQ(pthread_create(&thread, &attr, compile_on_thread, &c), 0);
        pthread_attr_destroy(&attr);
        // The thread writes into c, a local of this loop, so it must have ended before the results
        // are read and c goes out of scope.
        pthread_join(thread, nullptr);
        EXPECT_FALSE(c.exited) << shape.name << " " << level;
        EXPECT_EQ(c.result, 0) << shape.name << " " << level;
        FILE *out = std::fopen(output.c_str(), "r");
        EXPECT_TRUE(out) << shape.name << " " << level;
        if (out)
            std::fclose(out);
        // Removing the output after each level means that the check for -O cannot be met by the
        // file that -O0 wrote.
        std::remove(output.c_str());
    }
    // rmdir works only on an empty directory, so the source file has to go first.
    std::remove(source.c_str());
    rmdir(dir);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeepInput,
                         ::testing::Values(Shape{"sequential ifs", sequential_ifs, 2000}, Shape{"sum", sum, 5000},
                                           Shape{"global sum", global_sum, 5000},
                                           Shape{"global sum under rules", global_sum, 5000, "-safer43,46,53"},
                                           Shape{"double sum", double_sum, 2500},
                                           Shape{"array elements", elements, 2500}, Shape{"shifts", shifts, 2500},
                                           Shape{"comparisons", comparisons, 5000}, Shape{"ors", ors, 5000},
                                           Shape{"condition sum", condition_sum, 5000},
                                           Shape{"commas", commas, 20000}, Shape{"arguments", arguments, 5000},
                                           Shape{"members", members, 5000}),
                         [](const ::testing::TestParamInfo<Shape> &i) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so the spaces are replaced.
                             std::string n = i.param.name;
                             for (char &ch : n)
                                 if (ch == ' ')
                                     ch = '_';
                             return n;
                         });
