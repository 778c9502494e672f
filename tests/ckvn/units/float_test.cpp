/*
 * Checks numeric constants from source text to stored image, using the host's own conversions as
 * the reference. Text goes through the lexer, which leaves a floating value in a global
 * accumulator; from there it is converted to double and single images and compared bit for bit.
 * Later tests do arithmetic on such values and convert constant nodes between integer, float and
 * double. The lexer, the accumulator, the message counters and the message stream are shared
 * globals, so each reading needs a fresh setup and the stream must be put back afterwards.
 */
#include "support.h"

#include "er.h"
#include "lx.h"
#include "mc.h"
#include "mp.h"
#include "t_target.h"
#include "syment.h"
#include "tree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

struct Read {
    int token;
    uint32_t type;
    uint64_t dbl;  // double image
    uint32_t flt;  // single image
    int errors;     // of reading and the double image
    int flt_errors; // of the single image
};

// Reads one constant with the lexer and converts the accumulator.
Read read_constant(const std::string &text) {
    // Setup comes first, since the error counts below are read as absolute numbers. Messages go to
    // /dev/null because many inputs are meant to fail, and the added space gives the lexer a
    // character that ends the constant.
    ckvn_test_setup();
    FILE *quiet = std::fopen("/dev/null", "w");
    er_stream = quiet;
    ckvn_test_input(text + " ");
    Read r{};
    r.token = lx_scan();
    r.type = lx_value.type;
    if (r.token == LX_FLOAT) {
        uint8_t d[8], f[4];
        mp_to_double(&mp_accum, d);
        // The count is taken between the two conversions, so errors of reading and of the double
        // image stay apart from those of the single image. A value such as 1e39 fits a double and
        // fails only as a single.
        r.errors = er_errors;
        mp_to_float(&mp_accum, f);
        r.flt_errors = er_errors - r.errors;
        // Images are stored with the lowest byte first, so the loop runs from the last byte down
        // to build the integer.
        for (int i = 7; i >= 0; i--)
            r.dbl = (r.dbl << 8) | d[i];
        for (int i = 3; i >= 0; i--)
            r.flt = (r.flt << 8) | f[i];
    }
    if (r.token != LX_FLOAT)
        r.errors = er_errors;
    // The stream is restored before the file is closed; a later message would otherwise be written
    // to a closed file.
    er_stream = stderr;
    std::fclose(quiet);
    return r;
}

// Copying the bytes gives the exact bit pattern, so comparisons also tell 0.0 from -0.0 and show a
// difference in the last bit.
uint64_t bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, 8);
    return b;
}
uint32_t bits(float v) {
    uint32_t b;
    std::memcpy(&b, &v, 4);
    return b;
}

} // namespace

TEST(FloatConstants, MatchTheHostLibraryOverTheWholeRange) {
    // The fixed seed makes every run test the same texts, so a failure can be repeated.
    std::mt19937_64 rng(20261214);
    int checked = 0;
    for (int i = 0; i < 10000; i++) {
        int digits = 1 + static_cast<int>(rng() % 17);
        std::string m;
        for (int k = 0; k < digits; k++)
            m += static_cast<char>('0' + rng() % 10);
        if (m[0] == '0')
            m[0] = '1';
        // The point may fall anywhere, including both ends. At 0 the text would start with a point
        // and gets a leading zero; at the far end it stays in the form "123.".
        int point = static_cast<int>(rng() % (digits + 1));
        std::string text = m.substr(0, point) + "." + m.substr(point);
        if (point == 0)
            text = "0" + text;
        // Exponents run from -315 to 314, slightly past the range of a double on both sides. Texts
        // whose reference is zero, subnormal, infinite or very near the maximum are skipped below.
        int e = static_cast<int>(rng() % 630) - 315;
        text += "e" + std::to_string(e);
        errno = 0;
        double ref = std::strtod(text.c_str(), nullptr);
        if (ref == 0 || !std::isnormal(ref) || ref > 1.79e308)
            continue;
        Read r = read_constant(text);
        ASSERT_EQ(r.token, LX_FLOAT) << text;
        ASSERT_EQ(r.errors, 0) << text;
        ASSERT_EQ(r.dbl, bits(ref)) << text;
        float fref = std::strtof(text.c_str(), nullptr);
        // The single image is compared only where the value is also a normal float, as most
        // exponents tried here are outside that range.
        if (std::isnormal(fref) && fref < 3.4e38f) {
            ASSERT_EQ(r.flt, bits(fref)) << text;
            ASSERT_EQ(r.flt_errors, 0) << text;
        }
        checked++;
    }
    // Guards against a loop that skips nearly everything and so passes without testing anything.
    EXPECT_GT(checked, 7000);
}

// Type 5 is double and 4 is float. The suffix changes only the type: "0.1f" must still give the
// double image of 0.1, so the accumulator is not rounded to single while reading.
TEST(FloatConstants, KnownImagesAndSuffixes) {
    struct C {
        const char *text;
        uint32_t type;
        double value;
    } cases[] = {
        {"0.1", 5, 0.1}, {"0.1f", 4, 0.1}, {"1.5", 5, 1.5}, {"1.5F", 4, 1.5}, {"1e308", 5, 1e308},
        {"2.2250738585072014e-308", 5, 2.2250738585072014e-308}, {".5", 5, 0.5}, {"3.", 5, 3.0},
        {"123456789012345678901234567890.0", 5, 123456789012345678901234567890.0},
        {"0.000000000000000000000000000001234", 5, 1.234e-30}, {"0e0", 5, 0.0},
    };
    for (const C &c : cases) {
        Read r = read_constant(c.text);
        EXPECT_EQ(r.token, LX_FLOAT) << c.text;
        EXPECT_EQ(r.type, c.type) << c.text;
        EXPECT_EQ(r.dbl, bits(c.value)) << c.text;
        if (c.type == 4) {
            EXPECT_EQ(r.flt, bits(static_cast<float>(c.value))) << c.text;
        }
        EXPECT_EQ(r.errors, 0) << c.text;
    }
}

TEST(FloatConstants, FloatModesAndLongFloat) {
    tgt_float_mode = 0;
    EXPECT_EQ(read_constant("1.5L").type, 5u);
    auto with_mode = [](int mode, const char *text) {
        ckvn_test_setup();
        // The mode is set after the setup and before the scan, because it decides the type the
        // lexer gives. It goes back to 0 before returning so that other tests see the default.
        tgt_float_mode = mode;
        FILE *quiet = std::fopen("/dev/null", "w");
        er_stream = quiet;
        ckvn_test_input(std::string(text) + " ");
        lx_scan();
        er_stream = stderr;
        std::fclose(quiet);
        uint32_t t = lx_value.type;
        tgt_float_mode = 0;
        return std::make_pair(t, er_warnings);
    };
    // Mode 1 makes an unsuffixed constant float but leaves the L suffix as double; mode 2 makes
    // the L constant float as well.
    EXPECT_EQ(with_mode(1, "1.5").first, 4u);
    EXPECT_EQ(with_mode(1, "1.5L").first, 5u);
    EXPECT_EQ(with_mode(2, "1.5L").first, 4u);
    auto lf = with_mode(0, "1.5fL");
    EXPECT_EQ(lf.first, 4u);
    EXPECT_EQ(lf.second, 1); // W190
    EXPECT_EQ(with_mode(0, "1.5u").second, 1); // W204
}

// Subnormal results count as out of range too: 1e-320 and 1e-39f could be stored with reduced
// precision, yet each gives an error.
TEST(FloatConstants, OutOfRangeGivesError109) {
    for (const char *t : {"1e309", "1e-320", "1e400"}) {
        ckvn_test_setup();
        Read r = read_constant(t);
        EXPECT_EQ(r.errors, 1) << t; // double image
    }
    for (const char *t : {"1e39f", "3.5e38f", "1e-39f"}) {
        Read r = read_constant(t);
        EXPECT_EQ(r.flt_errors, 1) << t;
    }
    EXPECT_EQ(read_constant("3.4e38f").flt_errors, 0);
}

TEST(FloatArithmetic, FoldingOperations) {
    // Returns a copy of the accumulator, which the next reading overwrites; a and b could not be
    // held at the same time otherwise.
    auto value = [](const char *t) {
        read_constant(t);
        return mp_accum;
    };
    auto as_double = [](const MPFLOAT &v) {
        uint8_t d[8];
        mp_to_double(&v, d);
        uint64_t b = 0;
        for (int i = 7; i >= 0; i--)
            b = (b << 8) | d[i];
        double r;
        std::memcpy(&r, &b, 8);
        return r;
    };
    MPFLOAT a = value("1.5"), b = value("2.25");
    // The third argument is both the left operand and the result, so it is loaded again before
    // each operation. With x = 2.25, subtracting a = 1.5 leaves 0.75; with the roles exchanged the
    // result is -0.75.
    MPFLOAT x = b;
    EXPECT_TRUE(mp_arith('+', &a, &x));
    EXPECT_EQ(as_double(x), 3.75);
    x = b;
    mp_arith('-', &a, &x);
    EXPECT_EQ(as_double(x), 0.75);
    x = a;
    mp_arith('-', &b, &x);
    EXPECT_EQ(as_double(x), -0.75);
    x = b;
    mp_arith('*', &a, &x);
    EXPECT_EQ(as_double(x), 3.375);
    x = b;
    mp_arith('/', &a, &x);
    EXPECT_EQ(as_double(x), 1.5);
    x = a;
    // A result of zero is signalled by a false return.
    EXPECT_FALSE(mp_arith('-', &a, &x));
    // Division by zero: warning 37, the dividend stays.
    MPFLOAT zero;
    mp_init(&zero, 0);
    x = a;
    FILE *quiet = std::fopen("/dev/null", "w");
    er_stream = quiet;
    er_warnings = 0;
    // The divisor comes first and the dividend second, in the same order as for mp_arith.
    mp_div(&zero, &x);
    er_stream = stderr;
    std::fclose(quiet);
    EXPECT_EQ(er_warnings, 1);
    EXPECT_EQ(as_double(x), 1.5);
}

// The length of the name selects the format: 16 hex digits are a double, 8 a single, with the
// highest digit first. The image converted back must match in every bit.
TEST(FloatArithmetic, HexImagesReadBack) {
    MPFLOAT v;
    for (double d : {1.0, -2.5, 0.1, 1e300, 6.02e23}) {
        char name[20];
        std::snprintf(name, sizeof name, "%016" PRIx64, bits(d));
        mp_from_hex(name, &v);
        uint8_t img[8];
        mp_to_double(&v, img);
        uint64_t b = 0;
        for (int i = 7; i >= 0; i--)
            b = (b << 8) | img[i];
        EXPECT_EQ(b, bits(d)) << d;
    }
    for (float f : {1.0f, -0.375f, 3.0e38f}) {
        char name[12];
        std::snprintf(name, sizeof name, "%08" PRIx32, bits(f));
        mp_from_hex(name, &v);
        uint8_t img[4];
        mp_to_float(&v, img);
        // The top byte is cast before the shift because a promoted int would be shifted into its
        // sign bit.
        uint32_t b = static_cast<uint32_t>(img[0]) | img[1] << 8 | img[2] << 16 | static_cast<uint32_t>(img[3]) << 24;
        EXPECT_EQ(b, bits(f)) << f;
    }
}

namespace {

// Fresh symbol table, messages counted but not shown.
struct ConstantNodes : ::testing::Test {
    FILE *quiet = nullptr;
    void SetUp() override {
        ckvn_test_setup();
        sy_clear_table();
        quiet = std::fopen("/dev/null", "w");
        er_stream = quiet;
    }
    void TearDown() override {
        er_stream = stderr;
        std::fclose(quiet);
    }
};

// A floating constant node refers to a symbol named by the hex digits of its image. The argument
// type selects the overload: 16 digits for double, 8 for float.
std::string image_name(double d) {
    char n[20];
    std::snprintf(n, sizeof n, "%016" PRIx64, bits(d));
    return n;
}
std::string image_name(float f) {
    char n[12];
    std::snprintf(n, sizeof n, "%08" PRIx32, bits(f));
    return n;
}

} // namespace

// The large values are ties for a 24-bit significand. 16777217 lies between 16777216 and 16777218
// and goes down to the even one; 16777219 goes up to 16777220. 0x7FFFFFC0 is 64 below 2^31, where
// floats are 128 apart, and goes up to 2^31.
TEST_F(ConstantNodes, IntegersBecomeFloatingConstantsRoundedToNearestEven) {
    struct C {
        int32_t value;
        uint32_t type;
    } cases[] = {
        {0, BT_INT},          {1, BT_INT},          {-1, BT_INT},
        {-1, BT_INT | TW_UNSIGNED},                 {INT32_MIN, BT_INT | TW_LONG},
        {INT32_MIN, BT_INT | TW_LONG | TW_UNSIGNED}, {INT32_MAX, BT_INT},
        {16777217, BT_INT},   {16777219, BT_INT},   {-16777217, BT_INT},
        {0x7FFFFFC0, BT_INT}, {123456789, BT_INT | TW_UNSIGNED},
    };
    for (const C &c : cases) {
        // The host's conversions of the same integer are the reference.
        const bool is_unsigned = (c.type & TW_UNSIGNED) != 0;
        // The value is held as a signed number, so -1 with the unsigned flag has to be read as
        // 4294967295 before it is widened.
        const double d = is_unsigned ? static_cast<double>(static_cast<uint32_t>(c.value))
                                     : static_cast<double>(c.value);
        const float f = is_unsigned ? static_cast<float>(static_cast<uint32_t>(c.value))
                                    : static_cast<float>(c.value);
        for (uint32_t tw : {uint32_t{BT_DOUBLE}, uint32_t{BT_FLOAT}, uint32_t{BT_DOUBLE | TW_LONG}}) {
            TNODE *n = ex_new_const(c.value, 0, c.type);
            // A nonzero declarator word is planted so that the check for 0 below proves that the
            // conversion clears it.
            n->t_type.td_decl = 5;
            mp_convert_const(n, tw);
            ASSERT_EQ(n->t_op, tFCON);
            EXPECT_EQ(n->t_value.sym->se_name, tw == BT_FLOAT ? image_name(f) : image_name(d))
                << c.value << " type " << c.type << " to " << tw;
            EXPECT_EQ(n->t_type.td_type, tw);
            EXPECT_EQ(n->t_type.td_decl, 0u);
            EXPECT_EQ(td_class(n->t_type), uint32_t{TC_FLOAT});
        }
    }
    EXPECT_EQ(er_errors + er_warnings, 0);
}

// 1 + 2^-24 is halfway between two floats and goes to 1, the even one; 1 + 3 * 2^-24 is also
// halfway and goes up to 1 + 2^-22. The value 3.4028234663852886e38 is the largest float and must
// still convert without an error.
TEST_F(ConstantNodes, FloatingConstantsChangeBetweenFloatAndDouble) {
    struct C {
        double value;
        int errors; // converting to float
    } cases[] = {
        {0.1, 0},           {-2.5, 0},        {1e-10, 0},         {3.4028234663852886e38, 0},
        {1.0 + 0x1p-24, 0}, {1.0 + 0x3p-24, 0}, {1.0 + 0x1p-52, 0}, {0.0, 0},
        {1e39, 1},          {1e-39, 1},
    };
    for (const C &c : cases) {
        er_errors = 0;
        TNODE *n = ex_new_fconst(c.value, BT_DOUBLE);
        mp_convert_const(n, BT_FLOAT);
        EXPECT_EQ(er_errors, c.errors) << c.value;
        // After a range error the image is not compared, but the node must still have become a
        // float.
        if (c.errors == 0) {
            EXPECT_EQ(n->t_value.sym->se_name, image_name(static_cast<float>(c.value))) << c.value;
        }
        EXPECT_EQ(n->t_type.td_type, uint32_t{BT_FLOAT});
    }
    // Widening is exact.
    for (const char *text : {"0.1", "-3.4e38", "1e-30", "16777215"}) {
        float f = std::strtof(text, nullptr);
        TNODE *n = ex_new_fconst(f, BT_FLOAT);
        ASSERT_EQ(n->t_value.sym->se_name, image_name(f));
        mp_convert_const(n, BT_DOUBLE);
        EXPECT_EQ(n->t_value.sym->se_name, image_name(static_cast<double>(f))) << text;
    }
}

TEST_F(ConstantNodes, FloatingConstantsTruncateToLong) {
    struct C {
        double value;
        int warnings;  // 118 for the double: more than 32 bits of magnitude
        bool check_value;
    } cases[] = {
        {2.9, 0, true},           {-2.9, 0, true},         {0.5, 0, true},
        {-0.0, 0, true},          {1e-300, 0, true},       {2147483647.0, 0, true},
        {-2147483648.0, 0, true}, {2147483648.0, 0, true}, {4294967295.0, 0, true},
        {-4294967295.0, 0, true}, {4294967296.0, 1, true}, {5e9, 1, true},
        {-5e9, 1, true},          {1e300, 1, false},       {123456.789, 0, true},
    };
    for (const C &c : cases) {
        for (bool single : {false, true}) {
            // Rounding first gives the value the float node really holds: 4294967295 becomes
            // 4294967296 as a float and so gains a warning its double does not have. The warnings
            // column is therefore used for doubles only.
            const double v = single ? static_cast<double>(static_cast<float>(c.value)) : c.value;
            er_warnings = 0;
            TNODE *n = single ? ex_new_fconst(v, BT_FLOAT) : ex_new_fconst(v, BT_DOUBLE);
            mp_to_long_const(n);
            if (!single) {
                EXPECT_EQ(er_warnings, c.warnings) << v;
            }
            ASSERT_EQ(n->t_op, tICON);
            EXPECT_EQ(n->t_type.td_type, uint32_t{BT_INT | TW_LONG});
            EXPECT_EQ(n->t_type.td_mem, 0u);
            // Rounding to float can carry a value over 32 bits of magnitude.
            EXPECT_EQ(er_warnings, std::fabs(v) >= 4294967296.0 ? 1 : 0) << v;
            // The low 32 bits of the truncated value, as the host's casts give them.
            if (c.check_value) {
                // Going through a 64-bit integer truncates toward zero, and the next cast keeps
                // the low 32 bits: 5e9 becomes 5000000000 - 4294967296 = 705032704.
                EXPECT_EQ(n->t_value.ival,
                          static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(v))))
                    << v << (single ? " as float" : "");
            }
        }
    }
}

// Malformed or too large numbers still return an integer token, with value 0, type 3 and one
// error, so scanning can go on. 4294967295 fits as unsigned long and shows as -1 in the signed
// field. '\377' is -1 because plain char is signed, while 'ab' packs to 0x6162 and still counts an
// error.
TEST(IntegerConstants, LimitsTypesAndCharacters) {
    struct C {
        const char *text;
        int token;
        int32_t value;
        uint32_t type;
        int errors;
    } cases[] = {
        {"4294967295", LX_INT, -1, 0x1403, 0}, {"4294967296", LX_INT, 0, 3, 1},
        {"0xFFFFFFFF", LX_INT, -1, 0x1403, 0}, {"0x100000000", LX_INT, 0, 3, 1},
        {"037777777777", LX_INT, -1, 0x1403, 0}, {"040000000000", LX_INT, 0, 3, 1},
        {"08", LX_INT, 0, 3, 1}, {"1u", LX_INT, 1, 0x1003, 0}, {"1lu", LX_INT, 1, 0x1403, 0},
        {"1uu", LX_INT, 0, 3, 1}, {"0x", LX_INT, 0, 3, 1}, {"12abc", LX_INT, 0, 3, 1},
        {"'a'", LX_INT, 'a', 3, 0}, {"'\\377'", LX_INT, -1, 3, 0}, {"'ab'", LX_INT, 0x6162, 3, 1},
        {"''", LX_INT, 0, 3, 1}, {"'\\x41'", LX_INT, 0x41, 3, 0},
    };
    for (const C &c : cases) {
        ckvn_test_setup();
        FILE *quiet = std::fopen("/dev/null", "w");
        er_stream = quiet;
        ckvn_test_input(std::string(c.text) + " ");
        int t = lx_scan();
        er_stream = stderr;
        std::fclose(quiet);
        EXPECT_EQ(t, c.token) << c.text;
        EXPECT_EQ(lx_value.value, c.value) << c.text;
        EXPECT_EQ(lx_value.type, c.type) << c.text;
        EXPECT_EQ(er_errors, c.errors) << c.text;
    }
}

// Both \x41 and \101 end up as the octal form \101, so equal characters have equal text. The value
// is the length of that stored text: one for A plus three escapes of four characters, 13 in all.
TEST(Strings, EscapesAreStoredAsOctal) {
    ckvn_test_setup();
    ckvn_test_input("\"A\\x41\\101\\n\" ");
    EXPECT_EQ(lx_scan(), LX_STRING);
    EXPECT_STREQ(lx_string, "A\\101\\101\\012");
    EXPECT_EQ(lx_value.value, 13);
}
