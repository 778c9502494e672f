// Convert: single-precision values to the 8 hexadecimal digits of their bit
// pattern and back, by texts of binary digits.  Magnitudes below 2^-126 are
// not written as subnormal numbers: they get the exponent field 0 with the
// fraction of the value scaled into [1, 2), and the decoder reads the field 0
// as 2^-127 x (1 + fraction).  The board's side uses the same rule.
#pragma once

#include <string>

namespace vosket::Convert {

std::string SingleToHex(float value);
// Failures: object-error base + 1001 "NaN not supported", + 1000 "Infinity
// not supported" (exponent field 255); 13 for a text that is no hex.
float HexToSingle(const std::string& hex);

std::string SignBit(float& x);
std::string ExponentBits(float& x);
std::string MantissaBits(float& x);
std::string IntToBits(double v, int width);
std::string BitsToHex(const std::string& bits);
std::string HexToBits(const std::string& hex);

}  // namespace vosket::Convert
