// The software floating point: decimal text to the extended format, and the
// conversions between it and IEEE doubles, singles and fractions.  The host
// C library (strtold, whose long double has the same 64-bit significand on
// this machine, and the compiler's narrowing casts) is the judge.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "xfloat.h"

using asycp::xfloat;

namespace {

// Feeds the same input to the asycp conversions and to the host's own arithmetic, then compares
// the resulting words; fixed expected words cover ties, infinities and other special values. The
// helpers carry values between native types and word arrays with memcpy, so nothing is rounded on
// the way. Random inputs come from generators with fixed seeds, so a failing case can be repeated.
// This constant is true when long double has a 64-bit significand and room for the ten bytes the
// helpers copy; where it is false, TextMatchesTheCLibrary and NarrowingMatchesTheCompiler are
// skipped.
constexpr bool kHostExtended = LDBL_MANT_DIG == 64 && sizeof(long double) >= 10;

// Takes the ten meaningful bytes apart: w[0] is the low half of the significand, w[1] the high
// half with its explicit leading bit, w[2] the sign and exponent. 1.5 becomes w[1] = 0xC0000000,
// w[0] = 0, w[2] = 16383. Padding bytes after the tenth are left behind, so they cannot disturb a
// comparison.
xfloat from_long_double(long double v) {
    unsigned char b[sizeof(long double)];
    std::memcpy(b, &v, sizeof v);
    xfloat x;
    std::memcpy(&x.w[0], b, 4);
    std::memcpy(&x.w[1], b + 4, 4);
    uint16_t se;
    std::memcpy(&se, b + 8, 2);
    // Widening from 16 bits clears the upper half of w[2]; same_as_strtold compares whole words
    // and would trip over leftovers there.
    x.w[2] = se;
    return x;
}

long double to_long_double(const xfloat &x) {
    // Zeroed first because only ten bytes are filled below, while the final memcpy reads the whole
    // long double.
    unsigned char b[sizeof(long double)] = {};
    std::memcpy(b, &x.w[0], 4);
    std::memcpy(b + 4, &x.w[1], 4);
    uint16_t se = uint16_t(x.w[2]);
    std::memcpy(b + 8, &se, 2);
    long double v;
    std::memcpy(&v, b, sizeof v);
    return v;
}

// The low half goes to out[0] and the high half to out[1], the word order the asycp functions are
// given here: 1.0 becomes {0, 0x3FF00000}.
void words(double d, uint32_t out[2]) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    out[0] = uint32_t(bits);
    out[1] = uint32_t(bits >> 32);
}

// Comparing bits instead of values tells -0.0 from +0.0, which == would treat as equal.
uint64_t bits_of(double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

uint32_t bits_of(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

xfloat text(const char *t) {
    xfloat x;
    asycp::float_from_text(t, x);
    return x;
}

::testing::AssertionResult same_as_strtold(const std::string &t) {
    xfloat got = text(t.c_str());
    long double v = std::strtold(t.c_str(), nullptr);
    // Every zero comes out as +0.
    xfloat want = from_long_double(v == 0 ? 0.0L : v);
    // The comparison covers sign, exponent and the full significand, so a result that is off by
    // one in the last place already fails.
    if (std::memcmp(got.w, want.w, sizeof got.w) == 0)
        return ::testing::AssertionSuccess();
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s: got %08x %08x %04x, want %08x %08x %04x", t.c_str(),
                  got.w[1], got.w[0], got.w[2], want.w[1], want.w[0], want.w[2]);
    return ::testing::AssertionFailure() << buf;
}

// The fixed texts include numbers at the edge of the significand: 18446744073709551617 is 2^64 + 1
// and needs 65 bits, so it lies halfway between two extended values and has to go to the even one,
// 2^64.
TEST(XFloat, TextMatchesTheCLibrary) {
    if (!kHostExtended)
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    const char *texts[] = {
        "1.5", "0.1", "1e-1", "3.14159265358979323846264338327950288", "2.5e-3", "-7.25",
        "123456789012345678901234567890", "18446744073709551617", "9223372036854775808",
        "1e300", "1e-300", "4.9406564584124654e-324", "1.7976931348623157e308", "1e4000",
        "-1e-4000", "6.02214076e23", "0.000000000000000000000000000000000000012345",
        "100000000000000000000001", "1000000000000000000000001.5", "65504", "1.0e+10",
        "3.4028234663852886e38", "1.1754943508222875e-38", "1e4931",
        "99999999999999999999999999999999999999999999999999999999999999999999999",
    };
    for (const char *t : texts)
        EXPECT_TRUE(same_as_strtold(t));
    // Random decimals of up to 40 digits with exponents well inside the range.
    std::mt19937 rng(12345);
    for (int i = 0; i < 3000; i++) {
        std::string t;
        if (rng() % 2)
            t += '-';
        int digits = 1 + int(rng() % 40);
        // The position runs from 0 to digits inclusive: 0 gives a text that starts with the point,
        // and digits is never reached by the loop, which gives a number without a point.
        int point = int(rng() % (unsigned(digits) + 1));
        for (int k = 0; k < digits; k++) {
            if (k == point)
                t += '.';
            t += char('0' + rng() % 10);
        }
        // The cast to int comes before the subtraction so that the exponent can go negative, from
        // -3500 to 3499. With at most 40 digits the value stays below 1e3539, well short of
        // overflow.
        t += 'e' + std::to_string(int(rng() % 7000) - 3500);
        EXPECT_TRUE(same_as_strtold(t));
    }
}

TEST(XFloat, TextEdgeCases) {
    xfloat x = text("1.5");
    EXPECT_EQ(x.w[1], 0xC0000000u);
    EXPECT_EQ(x.w[0], 0u);
    EXPECT_EQ(x.w[2], 16383u);
    xfloat a = text("0.1"), b = text("1e-1");
    // 0.1 is 1.6 * 2^-4, hence the exponent 16383 - 4 = 16379. The repeating pattern CCCC... is
    // cut after 64 bits and the rest is above one half, so the last digit rounds up to D.
    EXPECT_EQ(a.w[1], 0xCCCCCCCCu);
    EXPECT_EQ(a.w[0], 0xCCCCCCCDu);
    EXPECT_EQ(a.w[2], 16379u);
    EXPECT_EQ(std::memcmp(a.w, b.w, sizeof a.w), 0);
    for (const char *zero : {"0", "0.0", "-0", "-0.000e5", ""}) {
        xfloat z = text(zero);
        EXPECT_EQ(z.w[0] | z.w[1] | z.w[2], 0u) << zero;
    }
    // Exponents above 20000 count as 20000: infinity.
    for (const char *big : {"1e20000", "1e20001", "1e99999999999", "-5e99999"}) {
        xfloat i = text(big);
        EXPECT_EQ(i.w[2] & 0x7FFF, 0x7FFFu) << big;
        // Infinity has a significand of zero here, without the leading bit that the host's long
        // double sets for it, so these cases are checked word by word and not through
        // same_as_strtold.
        EXPECT_EQ(i.w[0] | i.w[1], 0u) << big;
        EXPECT_EQ(i.w[2] >> 15, big[0] == '-' ? 1u : 0u) << big;
    }
    // Far below the double range: +0 after narrowing.
    uint32_t d[2];
    asycp::float_literal_to_double("1e-20000", d);
    EXPECT_EQ(d[0] | d[1], 0u);
    // This value is not zero in the extended format and becomes zero only on narrowing, so it
    // keeps its sign, unlike the text "-0" above.
    asycp::float_literal_to_double("-1e-400", d);
    EXPECT_EQ(d[1], 0x80000000u);
    EXPECT_EQ(d[0], 0u);
    // Held-back zeros between two digits stay exact.
    xfloat z = text("10000000000000000000001");
    EXPECT_EQ(to_long_double(z), 10000000000000000000001.0L);
}

TEST(XFloat, LiteralsNarrowLikeTheCLibrary) {
    std::mt19937 rng(777);
    for (int i = 0; i < 2000; i++) {
        char t[64];
        // Exponents from -350 to 349 go past both ends of the double range, so overflow to
        // infinity, subnormal results and underflow to zero are drawn as well.
        std::snprintf(t, sizeof t, "%u.%ue%d", unsigned(rng() % 100000), unsigned(rng()),
                      int(rng() % 700) - 350);
        uint32_t d[2];
        asycp::float_literal_to_double(t, d);
        // Narrowing the correctly rounded 64-bit value: compare with the same
        // two-step rounding through long double.
        double want = double(std::strtold(t, nullptr));
        // The high word is widened before the shift, since shifting a 32-bit value by 32 is
        // undefined.
        EXPECT_EQ((uint64_t(d[1]) << 32 | d[0]), bits_of(want)) << t;
    }
}

TEST(XFloat, DoubleRoundTripsAndSpecialValues) {
    std::mt19937_64 rng(99);
    for (int i = 0; i < 5000; i++) {
        // Random bits alone would give a zero exponent field about once in 2048 draws. The mask
        // used for each fourth draw clears that field but keeps the sign and the 52 fraction bits.
        uint64_t bits = rng();
        if (i % 4 == 0)
            bits &= 0x800FFFFFFFFFFFFFull;  // subnormals
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isnan(v))
            continue;
        uint32_t w[2], back[2];
        words(v, w);
        xfloat x;
        asycp::xf_from_double(w, x);
        if (kHostExtended && v != 0) {
            EXPECT_EQ(to_long_double(x), static_cast<long double>(v));
        }
        asycp::xf_to_double(x, back);
        EXPECT_EQ(back[0], w[0]);
        EXPECT_EQ(back[1], w[1]);
    }
    uint32_t one[2] = {0, 0x3FF00000};
    xfloat x;
    asycp::xf_from_double(one, x);
    EXPECT_EQ(x.w[1], 0x80000000u);
    EXPECT_EQ(x.w[0], 0u);
    EXPECT_EQ(x.w[2], 16383u);
    uint32_t inf[2] = {0, 0x7FF00000};
    asycp::xf_from_double(inf, x);
    EXPECT_EQ(x.w[2], 0x7FFFu);
    EXPECT_EQ(x.w[0] | x.w[1], 0u);
    uint32_t tiny[2] = {1, 0};
    asycp::xf_from_double(tiny, x);
    // The smallest subnormal double is 2^-1074, so the exponent is 16383 - 1074 = 15309. The wider
    // exponent range lets the value be stored normalized, with the leading bit set.
    EXPECT_EQ(x.w[2], 15309u);
    EXPECT_EQ(x.w[1], 0x80000000u);
    EXPECT_EQ(x.w[0], 0u);
    // A not-a-number code byte travels between the formats.
    uint32_t nan[2] = {0, 0x7FF00000u | (0x5Au << 5)};
    asycp::xf_from_double(nan, x);
    // The byte sits at bit 5 of the double's high word, at bit 16 of w[1] and at bit 8 of a
    // single. 0x5A thus gives 0x7FF00B40 as the high word and 0x7F805A00 as the single.
    EXPECT_EQ((x.w[1] >> 16) & 0xFF, 0x5Au);
    uint32_t back[2];
    asycp::xf_to_double(x, back);
    EXPECT_EQ(back[1], nan[1]);
    EXPECT_EQ(back[0], 0u);
    EXPECT_EQ(asycp::xf_to_single(x), 0x7F800000u | (0x5Au << 8));
}

TEST(XFloat, NarrowingMatchesTheCompiler) {
    if (!kHostExtended)
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    std::mt19937_64 rng(4242);
    for (int i = 0; i < 20000; i++) {
        xfloat x;
        x.w[0] = uint32_t(rng());
        // The leading significand bit is explicit in this format and must be set for a normal
        // number; without it the host would not read the pattern as an ordinary value to compare
        // with.
        x.w[1] = uint32_t(rng()) | 0x80000000u;
        // Exponents around both narrow ranges, subnormal results included.
        uint32_t e = i % 2 ? 16383 - 1100 + uint32_t(rng() % 2200) : 16383 - 160 + uint32_t(rng() % 320);
        // Odd rounds draw exponents from 2^-1100 to 2^1099 for doubles, even rounds from 2^-160 to
        // 2^159 for singles, so each range is overrun at both ends. The exponent stays below
        // 0x8000 and leaves bit 15 free for the sign.
        x.w[2] = e | (rng() % 2 ? 0x8000u : 0);
        long double v = to_long_double(x);
        uint32_t d[2];
        asycp::xf_to_double(x, d);
        EXPECT_EQ((uint64_t(d[1]) << 32 | d[0]), bits_of(double(v)));
        // The single is rounded straight from the extended value, as the cast does; going through
        // a double first could round twice and give another result.
        EXPECT_EQ(asycp::xf_to_single(x), bits_of(float(v)));
    }
}

uint32_t single_of(double v) {
    uint32_t w[2];
    words(v, w);
    return asycp::double_to_single(w);
}

// One unit in the last place of a single near 1.0 is 2^-23. Adding 2^-24 is half a unit and goes
// back to the even 0x3F800000, while 3 * 2^-24 is one and a half units and goes up to the even
// 0x3F800002. The double just below 2^-126 rounds up out of the subnormals into the smallest
// normal single, 0x00800000.
TEST(XFloat, SingleRounding) {
    struct Case {
        double in;
        uint32_t out;
    } cases[] = {
        {1.0, 0x3F800000u},
        {HUGE_VAL, 0x7F800000u},
        {1e39, 0x7F800000u},
        {3.4028235677973366e38, 0x7F800000u},     // rounds up past the largest single
        {1.0 + std::ldexp(1.0, -24), 0x3F800000u},   // tie to even, down
        {1.0 + 3 * std::ldexp(1.0, -24), 0x3F800002u}, // tie to even, up
        {std::nextafter(std::ldexp(1.0, -126), 0.0), 0x00800000u},
        {std::ldexp(1.0, -149), 0x00000001u},
        {std::ldexp(1.0, -150), 0x00000000u},      // tie with zero: even
        {-std::ldexp(3.0, -150), 0x80000002u},     // 1.5 units: tie, up to 2
        {std::ldexp(3.0, -151), 0x00000001u},      // 0.75 units: 1
        {-0.0, 0x80000000u},
    };
    for (const Case &c : cases)
        EXPECT_EQ(single_of(c.in), c.out) << c.in;
}

TEST(XFloat, Fractions) {
    struct Case {
        double in;
        uint32_t f16, f32;
    } cases[] = {
        {0.5, 0x4000, 0x40000000u},  {-0.5, 0xC000, 0xC0000000u},
        {1.0, 0x7FFF, 0x7FFFFFFFu},  {-1.0, 0x8000, 0x80000000u},
        {1e-20, 0x0000, 0x00000000u}, {-1e-20, 0xFFFF, 0xFFFFFFFFu},
        {0.25, 0x2000, 0x20000000u}, {2.0, 0x7FFF, 0x7FFFFFFFu},
        {-3.0, 0x8000, 0x80000000u}, {0.0, 0x0000, 0x00000000u},
    };
    for (const Case &c : cases) {
        uint32_t w[2];
        words(c.in, w);
        EXPECT_EQ(asycp::double_to_fract16(w), c.f16) << c.in;
        EXPECT_EQ(asycp::double_to_fract32(w), c.f32) << c.in;
    }
    // Inside the range the 1.31 fraction is floor(v * 2^31) whenever v
    // fits the 31 bits that the high significand word keeps.
    std::mt19937 rng(5);
    for (int i = 0; i < 2000; i++) {
        // The signed 32-bit draw divided by 2^31 lies in [-1, 1), and the second factor shrinks it
        // by up to 2^11. A draw of -3 halved once is -1.5 in units of 2^-31, for which floor
        // expects -2, or 0xFFFFFFFE.
        double v = (int32_t(rng()) / 2147483648.0) * std::ldexp(1.0, -int(rng() % 12));
        uint32_t w[2];
        words(v, w);
        int64_t want = int64_t(std::floor(std::ldexp(v, 31)));
        EXPECT_EQ(asycp::double_to_fract32(w), uint32_t(int32_t(want))) << v;
    }
}

} // namespace
