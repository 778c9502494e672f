// Numbers as the desktop programs see them: 16-bit counters, whole-number
// conversions rounding half to even, the leading-number reading, the numeric
// test and the general number-to-text conversion.
//
// Decimal separator: always "." and "," is a thousands separator in the
// strict conversions (which skip it); the leading-number reading stops at ",".
// The programs thus behave the same whatever the user's locale is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvn::desktop {

// Whole numbers of a fixed width; a value outside raises failure 6.
int16_t checked16(int64_t v);
int32_t checked32(int64_t v);

// Nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double x);

// A number made whole (half to even) and fitted to 16 or 32 bits, or brought
// to single precision; out of range (or not a number) raises failure 6.
int16_t toInt16(double x);
int32_t toInt32(double x);
float toSingle(double x);

// Leading-number reading: blanks, tabs and line feeds anywhere in the text
// are skipped; then an optional sign, digits, an optional "." with fraction
// digits and an optional exponent ("E" or "D"), or hexadecimal or octal
// digits after "&H" or "&O", are read up to the first other character.
// A text that does not begin with a number reads 0.  Hexadecimal and octal
// values of up to 16 bits are read as 16-bit two's complement (&HFFFF is -1),
// of up to 32 bits as 32-bit two's complement.
double leadingNumber(std::string_view text);

// The strict text-to-number conversion: the whole text (blanks around it
// allowed) must be a number: sign, digits with optional "," group marks, "."
// and fraction, exponent; or "&H"/"&O" digits.  False when it is not.
bool parseNumber(std::string_view text, double& out);

// The numeric test: true when parseNumber accepts the text.
bool isNumeric(std::string_view text);

// Conversions of a text: failure 13 when it is no number, 6 when it does not
// fit the width.
double textToDouble(std::string_view text);
int16_t textToInt16(std::string_view text);
int32_t textToInt32(std::string_view text);
float textToSingle(std::string_view text);

// General number-to-text conversion: at most 7 (single) or 15 (double)
// significant digits, no trailing zeros, exponent form ("1.234568E+07",
// "5.877472E-39") below 1E-5 and from 1E+7 (single) or 1E+15 (double) up.
std::string singleText(float x);
std::string doubleText(double x);

// Upper-case hexadecimal digits of the bits, without leading zeros ("A", "FF").
std::string hexText(uint32_t bits);

// Decimal text of a byte right-aligned into three digits ("005").
std::string threeDigits(int value);

}  // namespace kvn::desktop
