// A test of the assembler's parts: the Korvane target and a fresh context
// made current, without the scratch folder of a whole run. A fixture opens
// the context in its SetUp, after the set-up of the tables it needs, and
// closes it in its TearDown.
#ifndef ASKVN_TEST_CONTEXT_FIXTURE_H
#define ASKVN_TEST_CONTEXT_FIXTURE_H

#include "run_context.h"

#include <gtest/gtest.h>

struct AsmContextTest : ::testing::Test {
    TARGET_DESC t{};
    ASM_CONTEXT ctx{};

    void open_context(bool target_init = false)
    {
        run_context_open(&ctx, &t, target_init);
    }
    void close_context()
    {
        run_context_close(&ctx);
    }
};

#endif
