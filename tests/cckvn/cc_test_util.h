// Helpers of the cckvn unit tests: a scratch directory as the current
// directory, and runs of the word reader over given words.
#ifndef CCKVN_TEST_UTIL_H
#define CCKVN_TEST_UTIL_H

#include "cckvn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// Each test runs in a fresh directory, with a fixed tool directory and
// without the kit's variables.
class CcTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::filesystem::path old;

    void SetUp() override
    {
        old = std::filesystem::current_path();
        char tmpl[] = "/tmp/cckvn_unit_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        std::filesystem::current_path(dir);
        setenv("CCKVNBIN", "/kit/bin", 1);
        for (const char *v : {"CCKVNOPT", "TMPDIR", "TEMP"})
            unsetenv(v);
        cc_interrupt_count = 0;
    }
    void TearDown() override
    {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }

    static void touch(const std::string &path, const std::string &text = "")
    {
        std::ofstream(path) << text;
    }
    static std::string slurp(const std::string &path)
    {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// Points the word reader of st at the words (and CCKVNOPT at env).
inline void cc_test_words(cc_state &st, const std::vector<std::string> &words,
                          const char *env = nullptr)
{
    if (env)
        setenv("CCKVNOPT", env, 1);
    else
        unsetenv("CCKVNOPT");
    std::vector<char *> argv{const_cast<char *>("cckvn")};
    for (const std::string &w : words)
        argv.push_back(const_cast<char *>(w.c_str()));
    cc_word_init(st, "CCKVNOPT", static_cast<int>(argv.size()), argv.data());
}

// Runs f; gives the status of the exit it requested (-1 for none) and what
// it wrote on standard error.
template <class F> int cc_test_catch(F f, std::string *err = nullptr)
{
    int status = -1;
    ::testing::internal::CaptureStderr();
    try {
        f();
    } catch (const cc_exit_request &e) {
        status = e.status;
    }
    std::string text = ::testing::internal::GetCapturedStderr();
    if (err)
        *err = text;
    return status;
}

#endif
