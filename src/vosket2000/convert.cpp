/*
 * Turns a float into eight hexadecimal digits by arithmetic and back again. Encoding passes one
 * float by reference through three steps whose order is fixed, since each needs what the one
 * before left in it: the sign is stripped, the magnitude scaled, the fraction taken off bit by
 * bit. The collected text of 0 and 1 is then packed four digits at a time.
 */
#include "convert.h"

#include <cmath>

#include "desktop/failure.h"

using kvn::desktop::raiseFailure;

namespace vosket::Convert {

std::string SignBit(float& x) {
  if (x < 0) {
    x = -x;
    return "1";
  }
  return "0";
}

// Leaves x scaled into [1, 2), which MantissaBits needs, and returns the exponent biased by 127:
// 2.5 is halved once to 1.25 and gives 128, 0.5 is doubled once and gives 126.
std::string ExponentBits(float& x) {
  int exponent;
  if (x < 1) {
    if (x == 0) {
      exponent = 0;
    } else {
      int i = 0;
      while (x < 1) {
        x = x * 2.0f;
        ++i;
      }
      exponent = 127 - i;
    }
  } else {
    int k = 0;
    while (x >= 2) {
      x = x / 2.0f;
      ++k;
    }
    exponent = 127 + k;
  }
  return IntToBits(exponent, 8);
}

std::string MantissaBits(float& x) {
  std::string bits;
  // Zero becomes -1 here, so no power of two fits and all 23 bits are 0.
  x = x - 1.0f;
  for (int n = 1; n <= 23; ++n) {
    double d = static_cast<double>(x) - std::ldexp(1.0, -n);
    if (d >= 0) {
      bits += '1';
      x = static_cast<float>(d);
    } else {
      bits += '0';
    }
  }
  return bits;
}

std::string IntToBits(double v, int width) {
  std::string bits;
  for (int n = width - 1; n >= 0; --n) {
    double p = std::ldexp(1.0, n);
    if (v - p >= 0) {
      bits += '1';
      v -= p;
    } else {
      bits += '0';
    }
  }
  return bits;
}

std::string BitsToHex(const std::string& bits) {
  if (bits.size() % 4 != 0) raiseFailure(kvn::desktop::kErrTypeMismatch);
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (size_t i = 0; i < bits.size(); i += 4) {
    int d = 0;
    for (size_t j = 0; j < 4; ++j) {
      char c = bits[i + j];
      if (c != '0' && c != '1') raiseFailure(kvn::desktop::kErrTypeMismatch);
      d = d * 2 + (c - '0');
    }
    hex += digits[d];
  }
  return hex;
}

std::string HexToBits(const std::string& hex) {
  std::string bits;
  for (char c : hex) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else raiseFailure(kvn::desktop::kErrTypeMismatch);
    bits += IntToBits(d, 4);
  }
  return bits;
}

std::string SingleToHex(float value) {
  float x = value;
  std::string bits = SignBit(x);
  bits += ExponentBits(x);
  bits += MantissaBits(x);
  return BitsToHex(bits);
}

float HexToSingle(const std::string& hex) {
  std::string b = HexToBits(hex);
  // Without this an all-zero pattern would decode as 2^-127, because the last line always adds the
  // leading 1.
  if (b.find('1') == std::string::npos) return 0.0f;
  // Reversed so that the lowest bit comes first. 40200000 gives f = 0.25 and e = 1, hence 2.5.
  std::string r(b.rbegin(), b.rend());
  double f = 0;
  for (int i = 1; i <= 23 && i <= static_cast<int>(r.size()); ++i)
    if (r[i - 1] == '1') f += std::ldexp(1.0, i - 24);
  int e = -127;
  for (int j = 24; j <= 31 && j <= static_cast<int>(r.size()); ++j)
    if (r[j - 1] == '1') e += 1 << (j - 24);
  if (e == 128) {
    if (f != 0)
      raiseFailure(kvn::desktop::kObjectErrorBase + 1001, "Source: Module Convert",
                   "NaN not supported");
    raiseFailure(kvn::desktop::kObjectErrorBase + 1000, "Source: Module Convert",
                 "Infinity not supported");
  }
  double s = (r.size() >= 32 && r[31] == '1') ? -1.0 : 1.0;
  return static_cast<float>(std::ldexp(s * (1.0 + f), e));
}

}  // namespace vosket::Convert
