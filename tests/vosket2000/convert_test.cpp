/*
 * Checks the conversion between single-precision numbers and their eight hex digits in both
 * directions. Fixed tables pin chosen values and failures, and random patterns compare normal
 * numbers with the machine's own bit pattern. Patterns with a zero exponent field follow a rule of
 * their own here, so they are tested apart.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "convert.h"
#include "desktop/failure.h"
#include "desktop/numbers.h"

using namespace vosket;

TEST(Convert, EncodesTheReferenceValues) {
  struct { float v; const char* hex; } cases[] = {
      {1.0f, "3F800000"},      {-2.5f, "C0200000"},     {0.1f, "3DCCCCCD"},
      {0.5f, "3F000000"},      {2.0f, "40000000"},      {16.0f, "41800000"},
      {100.0f, "42C80000"},    {65536.0f, "47800000"},  {123.456f, "42F6E979"},
      {0.0f, "00000000"},      {3.4e38f, "7F7FC99E"},   {1e-38f, "0059C7DC"},
      {1e-40f, "000B6100"},    {std::ldexp(1.0f, -127), "00000000"}};
  for (auto& c : cases) EXPECT_EQ(Convert::SingleToHex(c.v), c.hex) << c.v;
}

// With a zero exponent field and any other bit set, the value is 1.fraction times 2^-127: 00400000
// has fraction one half and gives 1.5 * 5.877472E-39 = 8.816208E-39.
TEST(Convert, DecodesTheReferencePatterns) {
  struct { const char* hex; const char* text; } cases[] = {
      {"3F800000", "1"},        {"C0200000", "-2.5"},       {"3DCCCCCD", "0.1"},
      {"00000000", "0"},        {"00800000", "1.175494E-38"}, {"7F7FFFFF", "3.402823E+38"},
      {"80000000", "-5.877472E-39"}, {"00000001", "5.877472E-39"}, {"00400000", "8.816208E-39"}};
  for (auto& c : cases)
    EXPECT_EQ(kvn::desktop::singleText(Convert::HexToSingle(c.hex)), c.text) << c.hex;
  EXPECT_EQ(static_cast<double>(Convert::HexToSingle("3DCCCCCD")), 0.100000001490116119384765625);
}

TEST(Convert, InfinityAndNaNAreFailures) {
  struct { const char* hex; int32_t number; const char* text; } cases[] = {
      {"7F800000", -2147220504, "Infinity not supported"},
      {"FF800000", -2147220504, "Infinity not supported"},
      {"7FC00000", -2147220503, "NaN not supported"},
      {"12G45678", kvn::desktop::kErrTypeMismatch, "Type mismatch"}};
  for (auto& c : cases) {
    try {
      Convert::HexToSingle(c.hex);
      // Reached only if nothing was thrown.
      ADD_FAILURE() << c.hex;
    } catch (const kvn::desktop::Failure& f) {
      EXPECT_EQ(f.number(), c.number);
      EXPECT_EQ(f.description(), c.text);
    }
  }
}

// For normal numbers both directions agree with the IEEE 754 bit pattern.
TEST(Convert, NormalNumbersAgreeWithTheBitPattern) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<uint32_t> bits(0, 0xFFFFFFFFu);
  int checked = 0;
  while (checked < 2000) {
    uint32_t b = bits(rng);
    uint32_t field = (b >> 23) & 0xFF;
    // Skips zero, tiny values, infinity and NaN; skipped patterns don't count towards the 2000.
    if (field == 0 || field == 255) continue;
    float v;
    std::memcpy(&v, &b, 4);
    char want[16];
    std::snprintf(want, sizeof want, "%08X", b);
    ASSERT_EQ(Convert::SingleToHex(v), want);
    ASSERT_EQ(Convert::HexToSingle(want), v);
    ++checked;
  }
}

TEST(Convert, TinyMagnitudesComeBackUnchanged) {
  // All lie between 2^-127 and 2^-126 in magnitude.
  for (float v : {1e-38f, 7e-39f, -1.1e-38f, 6e-39f}) {
    EXPECT_EQ(Convert::HexToSingle(Convert::SingleToHex(v)), v) << v;
  }
  // 2^-127 has fraction zero, so it encodes as 00000000, which decodes as 0.
  EXPECT_EQ(Convert::HexToSingle(Convert::SingleToHex(std::ldexp(1.0f, -127))), 0.0f);
}
