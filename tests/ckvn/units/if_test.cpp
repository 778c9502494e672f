/*
 * Checks how pp_if_expr evaluates directive expressions: the truth value, the errors and warnings
 * counted, and where reading stops. A table row becomes one test instance, which hands its text to
 * evaluate; that resets the shared compiler state, defines two macros, feeds the text as a line
 * and returns the counters for comparison.
 */
#include "support.h"

#include "er.h"
#include "in.h"
#include "mc.h"
#include "pp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Outcome {
    int value;
    int errors;
    int warnings;
};

Outcome evaluate(const std::string &expr) {
    // Zeroes the counters, so the result counts this expression alone. It also points er_stream at
    // stderr, so the redirection has to come after it.
    ckvn_test_setup();
    mc_define("FOO", "2", 0);
    mc_define("FN(a)", "a", 0);
    FILE *quiet = std::fopen("/dev/null", "w");
    er_stream = quiet;
    in_directive = 1;
    ckvn_test_input(expr + "\n");
    int v = pp_if_expr();
    // Taken before anything else can read on; it must be the newline even after an error such as
    // "1 2".
    int rest = mc_ch;
    in_directive = 0;
    // Put back before the close, so that no later message is written to a closed stream.
    er_stream = stderr;
    std::fclose(quiet);
    EXPECT_EQ(rest, '\n') << "the expression must stop at the end of its line: " << expr;
    return {v, er_errors, er_warnings};
}

struct Case {
    const char *expr;
    // Truth of the expression, 0 or 1, not its number: "1 ? 2 : 3" comes to 2 and is listed as 1.
    int value;
    int errors;
    int warnings;
};

class IfExpressions : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(IfExpressions, Evaluate) {
    const Case &c = GetParam();
    Outcome o = evaluate(c.expr);
    EXPECT_EQ(o.value, c.value) << c.expr;
    EXPECT_EQ(o.errors, c.errors) << c.expr;
    EXPECT_EQ(o.warnings, c.warnings) << c.expr;
}

// A row that fails gives 0 and exactly one message: a warning for a zero divisor, an error
// otherwise. In "6 & 3 ^ 1 | 8" the steps are 2, 3 and 11, hence 1; in "-1 < 0u" the -1 turns into
// 4294967295, hence 0.
INSTANTIATE_TEST_SUITE_P(
    Table, IfExpressions,
    ::testing::Values(
        // Precedence and the conditional (right-associative).
        Case{"1 ? 2 : 3", 1, 0, 0}, Case{"0 ? 2 : 0", 0, 0, 0}, Case{"1 ? 0 : 1 ? 2 : 3", 0, 0, 0},
        Case{"0 ? 1 : 0 ? 0 : 3", 1, 0, 0}, Case{"2 + 3 * 4 == 14", 1, 0, 0}, Case{"(2 + 3) * 4 == 20", 1, 0, 0},
        Case{"1 || 0 && 0", 1, 0, 0}, Case{"-(-3) == 3 && ~0 == -1 && !5 == 0", 1, 0, 0},
        Case{"1 < 2 == 1", 1, 0, 0}, Case{"6 & 3 ^ 1 | 8", 1, 0, 0},
        // Signed and unsigned comparison.
        Case{"-1 < 0u", 0, 0, 0}, Case{"-1 < 0", 1, 0, 0}, Case{"0xFFFFFFFF > 0", 1, 0, 0},
        Case{"4294967295 == -1", 1, 0, 0},
        // 32-bit two's complement, never undefined.
        Case{"2147483647 + 1 < 0", 1, 0, 0}, Case{"(-2147483647 - 1) / -1 == -2147483647 - 1", 1, 0, 0},
        Case{"((-2147483647 - 1) % -1) == 0", 1, 0, 0}, Case{"65536 * 65536 == 0", 1, 0, 0},
        Case{"(1 << 31) < 0", 1, 0, 0}, Case{"(1 << 32) == 0", 1, 0, 0}, Case{"(1 << -1) == 0", 1, 0, 0},
        Case{"-8 >> 1 == -4", 1, 0, 0}, Case{"(-8 >> 40) == 0", 1, 0, 0}, Case{"(5 >> -1) == 5", 1, 0, 0},
        // Names, defined and macros.
        Case{"FOO == 2", 1, 0, 0}, Case{"FN(7) == 7", 1, 0, 0}, Case{"defined(FOO) && defined FN", 1, 0, 0},
        Case{"defined NOPE || UNKNOWN", 0, 0, 0},
        // Errors.
        Case{"(1", 0, 1, 0}, Case{"1)", 0, 1, 0}, Case{"1 2", 0, 1, 0}, Case{"", 0, 1, 0},
        Case{"1 +", 0, 1, 0}, Case{"1 (2)", 0, 1, 0}, Case{"defined(", 0, 1, 0}, Case{"defined(FOO", 0, 1, 0},
        Case{"1.5", 0, 1, 0}, Case{"1 / 0", 0, 0, 1}, Case{"1 % (2 - 2)", 0, 0, 1},
        Case{"((((((((((((((((((((((1))))))))))))))))))))))", 0, 1, 0},
        Case{"1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+(1+1)))))))))))))))))))", 0, 1, 0}));
