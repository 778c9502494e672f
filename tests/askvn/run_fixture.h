// A test's run of the assembler: the Korvane target, a fresh context made
// current, and a scratch folder of the test's own for sources and outputs,
// removed with the run's symbols afterwards.
#ifndef ASKVN_TEST_RUN_FIXTURE_H
#define ASKVN_TEST_RUN_FIXTURE_H

#include "context_fixture.h"
#include "sym.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

struct AsmRunTest : AsmContextTest {
    std::string dir;

    // The prefix of every scratch folder's path.
    static constexpr const char *k_scratch = "/tmp/askvn_test";

    void SetUp() override
    {
        std::string tmpl = std::string(k_scratch) + "XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        open_context();
    }
    void TearDown() override
    {
        close_context();
        sym_free_all();
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    // Writes a file of the scratch folder; answers its path.
    std::string write(const std::string &name, const std::string &text)
    {
        std::string path = dir + "/" + name;
        FILE *f = std::fopen(path.c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
        return path;
    }
};

#endif
