/*
 * Checks how the target's command-line options change the global option words and thresholds. The
 * option helper passes one option to drv_option with messages silenced, and the tests then read
 * the globals directly. These globals outlast a call, so the tests preset what they compare, and a
 * later option works on what earlier ones left.
 */
#include "support.h"

#include "drv.h"
#include "er.h"
#include "t_target.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Feeds one option through the front end's reader (the target sees it first).
void option(const char *text) {
    // drv_option gets a writable buffer, which a literal is not; the copy lives only until this
    // function returns.
    std::string copy = text;
    FILE *quiet = std::fopen("/dev/null", "w");
    er_stream = quiet;
    drv_option(copy.data());
    er_stream = stderr;
    std::fclose(quiet);
}

} // namespace

TEST(TargetOptions, ThresholdsAreReadInCNotationAndCapped) {
    ckvn_test_setup();
    // 0x20 is read as hexadecimal 32 and 010 as octal 8. Values above 16384 for -N or 65536 for -Z
    // are cut to that limit, which is also what the bare letter gives.
    struct {
        const char *opt;
        int32_t near_t, far_t;
        int warnings;
    } cases[] = {
        {"-N0x20", 32, 0, 0}, {"-N99999", 16384, 0, 0}, {"-N010", 8, 0, 0}, {"-Nx", 8, 0, 1},
        {"-N", 16384, 0, 0},  {"-Z", 8, 65536, 0},      {"-Z100", 8, 100, 0}, {"-Z99999999999", 8, 65536, 0},
    };
    for (const auto &c : cases) {
        // Preset for each case, so -Nx can be seen to leave 8 in place and only warn.
        tgt_near_threshold = 8;
        tgt_far_threshold = 0;
        er_warnings = 0;
        option(c.opt);
        EXPECT_EQ(tgt_near_threshold, c.near_t) << c.opt;
        EXPECT_EQ(tgt_far_threshold, c.far_t) << c.opt;
        EXPECT_EQ(er_warnings, c.warnings) << c.opt;
    }
}

TEST(TargetOptions, LetterSetsAndModes) {
    ckvn_test_setup();
    drv_a_on = drv_o_on = 0;
    drv_a_allowed = drv_o_allowed = ~0u;
    tgt_init();
    EXPECT_EQ(drv_a_on, A_C | A_K | A_L | A_P | A_R | A_S | A_T | A_V);
    // "-OacefiLpStUvwyz": t is among the default letters as the text spells it.
    EXPECT_EQ(drv_o_on, O_A | O_C | O_E | O_F | O_I | O_P | O_T | O_V | O_W | O_Y | O_Z);
    // Adds O_L and O_S to the defaults and keeps the rest, whereas -O0 clears the word, so -Ozc
    // after it leaves just two letters.
    option("-O2");
    EXPECT_EQ(drv_o_on, O_A | O_C | O_E | O_F | O_I | O_L | O_P | O_S | O_T | O_V | O_W | O_Y | O_Z);
    option("-O0");
    EXPECT_EQ(drv_o_on, 0u);
    option("-Ozc");
    EXPECT_EQ(drv_o_on, O_C | O_Z);
    option("-A");
    EXPECT_EQ(drv_a_on, 0u);
    // A bare -A also withdraws the letters from the allowed set, not only from the active one.
    EXPECT_EQ(drv_a_allowed & (A_C | A_K | A_L | A_P | A_R | A_S | A_T | A_V), 0u);
    option("-A1");
    EXPECT_EQ(drv_a_on, A_C | A_K | A_L | A_P | A_R | A_S | A_T | A_V);
    option("-F");
    EXPECT_EQ(tgt_float_mode, 2);
    option("-Fc");
    EXPECT_EQ(tgt_float_mode, 1);
    drv_multiline = 0;
    drv_e_word = 0;
    option("-Elp");
    EXPECT_EQ(drv_multiline, 2);
    EXPECT_EQ(drv_e_word, E_ANY | E_P);
    drv_e_word = 0;
    tgt_float_mode = 0;
}

// An empty word becomes 3; G_N clears the whole word, G_F included; without G_N the word stays as
// given.
TEST(TargetOptions, DebugWordIsSettledAfterTheOptions) {
    drv_g_word = 0;
    tgt_options_done();
    EXPECT_EQ(drv_g_word, 3u);
    drv_g_word = G_ANY | G_N | G_F;
    tgt_options_done();
    EXPECT_EQ(drv_g_word, 0u);
    drv_g_word = G_ANY | G_F;
    tgt_options_done();
    EXPECT_EQ(drv_g_word, G_ANY | G_F);
}
