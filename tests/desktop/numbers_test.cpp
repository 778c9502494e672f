/*
 * Pins down how numbers are rounded, read from text and written as text, and which failure number
 * a bad input raises. Tables of inputs and results drive the conversions, and failureOf turns a
 * thrown Failure into its number so that refusals compare like values. The last tests cover the
 * Failure object itself and the parser of serial line settings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "desktop/serial.h"

using namespace kvn::desktop;

namespace {

// Gives 0 when nothing is thrown; exceptions of another type pass through and fail the test.
int32_t failureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Failure& e) {
    return e.number();
  }
  return 0;
}

}  // namespace

TEST(Numbers, RoundingIsHalfToEven) {
  struct { double in; int16_t out; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {32767.4, 32767}};
  for (auto& c : cases) EXPECT_EQ(toInt16(c.in), c.out) << c.in;
  // The range applies after rounding, so .4 above the largest value still fits.
  EXPECT_EQ(toInt32(2147483647.4), INT32_MAX);
  EXPECT_EQ(toInt32(-2147483648.5), INT32_MIN);  // half to even stays inside
}

TEST(Numbers, OverflowIsFailure6) {
  // 32767.5 is a tie that rounds to the even 32768, one past the range.
  EXPECT_EQ(failureOf([] { toInt16(32767.5); }), kErrOverflow);
  EXPECT_EQ(failureOf([] { toInt16(-32768.6); }), kErrOverflow);
  EXPECT_EQ(failureOf([] { toInt32(2147483647.5); }), kErrOverflow);
  // NaN compares false with any bound, so a plain check for too large or too small would miss it.
  EXPECT_EQ(failureOf([] { toInt16(NAN); }), kErrOverflow);
  EXPECT_EQ(failureOf([] { checked16(32768); }), kErrOverflow);
  EXPECT_EQ(checked16(-32768), -32768);
  EXPECT_EQ(failureOf([] { toSingle(1e39); }), kErrOverflow);
  EXPECT_EQ(failureOf([] { textToInt16("40000"); }), kErrOverflow);
}

TEST(Numbers, LeadingNumberReading) {
  // Blanks, tabs and line breaks are skipped even between digits, and reading stops at the first
  // character that does not fit. &HFFFF is taken as 16 signed bits and gives -1, while &H10000
  // needs more and gives 65536.
  struct { const char* in; double out; } cases[] = {
      {"", 0},          {"abc", 0},       {"12abc", 12},     {" 1 2 3", 123},
      {"\t-4\n5", -45}, {"1.5e2x", 150},  {"2D1", 20},       {"1,5", 1},
      {"-.5", -0.5},    {"&H10", 16},     {"&HFFFF", -1},    {"&HFFFFFFFF", -1},
      {"&H10000", 65536}, {"&O17", 15},   {"&Hxyz", 0},      {"+7", 7},
      {"1e", 1},        {"3.", 3},        {".", 0},          {"-", 0}};
  for (auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.in), c.out) << c.in;
}

TEST(Numbers, StrictConversionAndNumericTest) {
  // Here the whole text must be a number, and a comma after a digit is skipped: 1,5 is 15, where
  // leadingNumber gives 1.
  struct { const char* in; bool ok; double v; } cases[] = {
      {"42", true, 42},     {" -7 ", true, -7},   {"1.5", true, 1.5},   {"1,5", true, 15},
      {"1,000.25", true, 1000.25}, {"2.5E-3", true, 0.0025}, {"&HFF", true, 255},
      {"", false, 0},       {"-", false, 0},      {"x", false, 0},      {"12x", false, 0},
      {"1.2.3", false, 0},  {",5", false, 0},     {"&H", false, 0},     {"1e", false, 0},
      {"1e999", false, 0}};
  for (auto& c : cases) {
    double v = 0;
    EXPECT_EQ(parseNumber(c.in, v), c.ok) << c.in;
    EXPECT_EQ(isNumeric(c.in), c.ok) << c.in;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.v) << c.in;
    }
  }
  EXPECT_EQ(failureOf([] { textToInt32("abc"); }), kErrTypeMismatch);
  EXPECT_EQ(failureOf([] { textToSingle(""); }), kErrTypeMismatch);
  EXPECT_EQ(textToInt32("1.5"), 2);
  EXPECT_EQ(textToInt16("-2.5"), -2);
}

TEST(Numbers, GeneralNumberText) {
  // Seven significant digits are kept: 1234567 prints in full, while 12345678 needs an exponent
  // and rounds to 1.234568E+07.
  struct { float in; const char* out; } cases[] = {
      {0.0f, "0"},           {-0.0f, "0"},          {1.0f, "1"},
      {-2.5f, "-2.5"},       {0.1f, "0.1"},         {123.456f, "123.456"},
      {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {1e-5f, "0.00001"},
      {1.17549435e-38f, "1.175494E-38"}, {3.4028235e38f, "3.402823E+38"},
      {-5.877472e-39f, "-5.877472E-39"}, {100.0f, "100"}};
  for (auto& c : cases) EXPECT_EQ(singleText(c.in), c.out) << c.in;
  EXPECT_EQ(doubleText(0.1), "0.1");
  EXPECT_EQ(doubleText(1e15), "1E+15");
  EXPECT_EQ(hexText(255), "FF");
  EXPECT_EQ(hexText(10), "A");
  EXPECT_EQ(threeDigits(5), "005");
}

TEST(Failures, CarryNumberSourceAndDescription) {
  try {
    raiseFailure(kObjectErrorBase + 1001, "Source: Module Convert", "NaN not supported");
    FAIL();
  } catch (const Failure& f) {
    // The base is -2147221504, and 1001 more gives -2147220503.
    EXPECT_EQ(f.number(), -2147220503);
    EXPECT_EQ(f.source(), "Source: Module Convert");
    EXPECT_EQ(failureText(f), "-2147220503\r\nNaN not supported");
  }
  try {
    raiseFailure(kErrSubscript);
  } catch (const Failure& f) {
    EXPECT_EQ(f.description(), "Subscript out of range");
  }
}

TEST(SerialSettings, ParsesTheSettingsText) {
  LineSettings l;
  ASSERT_TRUE(parseLineSettings("19200,E,7,2", l));
  EXPECT_EQ(l.baud, 19200);
  EXPECT_EQ(l.parity, 'E');
  EXPECT_EQ(l.dataBits, 7);
  EXPECT_EQ(l.stopBits, 2);
  ASSERT_TRUE(parseLineSettings("9600,n,8,1.5", l));
  // One and a half stop bits are kept as 15, while 2 is kept as 2.
  EXPECT_EQ(l.stopBits, 15);
  for (const char* bad : {"", "9600,N,8", "9601,N,8,1", "9600,X,8,1", "9600,N,9,1", "9600,N,8,3",
                          "fast,N,8,1"})
    EXPECT_FALSE(parseLineSettings(bad, l)) << bad;
}
