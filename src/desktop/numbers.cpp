/*
 * Converts between text, doubles and fixed-width numbers, raising a Failure where a value does not
 * fit instead of wrapping it. Text enters through leadingNumber, which takes what it can from the
 * start, or parseNumber, which demands that the whole text be used; both share radixValue and
 * decimalNumber, which advance an index past what they read. The textTo functions chain
 * parseNumber with the range checks. The way back to text runs through generalText.
 */
#include "numbers.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "failure.h"

namespace kvn::desktop {

int16_t checked16(int64_t v) {
  if (v < INT16_MIN || v > INT16_MAX) raiseFailure(kErrOverflow);
  return static_cast<int16_t>(v);
}

int32_t checked32(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) raiseFailure(kErrOverflow);
  return static_cast<int32_t>(v);
}

double roundHalfEven(double x) {
  // nearbyint rounds in the current mode; the programs never change it from
  // round-to-nearest-even.
  return std::nearbyint(x);
}

int16_t toInt16(double x) {
  double r = roundHalfEven(x);
  // The range is tested after rounding: 32767.4 fits as 32767, while 32767.5 rounds to 32768 and
  // fails. The negated form also catches NaN, for which both comparisons are false.
  if (!(r >= INT16_MIN && r <= INT16_MAX)) raiseFailure(kErrOverflow);
  return static_cast<int16_t>(r);
}

int32_t toInt32(double x) {
  double r = roundHalfEven(x);
  if (!(r >= INT32_MIN && r <= INT32_MAX)) raiseFailure(kErrOverflow);
  return static_cast<int32_t>(r);
}

float toSingle(double x) {
  // Infinity fails here too, being greater than FLT_MAX.
  if (std::isnan(x) || std::fabs(x) > static_cast<double>(FLT_MAX)) raiseFailure(kErrOverflow);
  return static_cast<float>(x);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads "&H..." or "&O..." digits from s at i (just after the "&H"/"&O").
// Returns false when the value does not fit 32 bits.
bool radixValue(std::string_view s, size_t& i, int radix, double& out) {
  uint64_t v = 0;
  bool any = false;
  while (i < s.size()) {
    int d = hexValue(s[i]);
    if (d < 0 || d >= radix) break;
    v = v * radix + d;
    // Checked after each digit, so the 64-bit v cannot overflow however long the text is.
    if (v > 0xFFFFFFFFull) return false;
    any = true;
    ++i;
  }
  // No digits counts as 0 with i unmoved; parseNumber tests for a bare prefix itself.
  if (!any) {
    out = 0;
    return true;
  }
  // The value decides the width, not the number of digits: FFFF and 0000FFFF both give -1, 8000
  // gives -32768 and 10000 gives 65536.
  if (v <= 0xFFFF)
    out = static_cast<int16_t>(static_cast<uint16_t>(v));
  else
    out = static_cast<int32_t>(static_cast<uint32_t>(v));
  return true;
}

// Decimal number from s at i: [sign] digits [. digits] [E|D [sign] digits].
// Group marks "," are skipped in the whole part when allowGroups.  Returns
// the number of mantissa digits read.
int decimalNumber(std::string_view s, size_t& i, bool allowGroups, double& out) {
  std::string buf;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf += s[i++];
  int digits = 0;
  // A group mark needs a digit before it, but its position is not checked: "1,234" gives 1234 and
  // "1,2,3" gives 123.
  while (i < s.size() && (isDigit(s[i]) || (allowGroups && s[i] == ',' && digits > 0))) {
    if (s[i] != ',') {
      buf += s[i];
      ++digits;
    }
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    buf += s[i++];
    while (i < s.size() && isDigit(s[i])) {
      buf += s[i++];
      ++digits;
    }
  }
  if (digits > 0 && i < s.size() &&
      (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    // Collected apart from buf and always spelled "e", because strtod does not know the "D" form.
    // i moves on only if exponent digits follow: "2D3" gives 2000, while "2E" gives 2 and leaves i
    // at the "E".
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    bool expDigits = false;
    while (j < s.size() && isDigit(s[j])) {
      exp += s[j++];
      expDigits = true;
    }
    if (expDigits) {
      buf += exp;
      i = j;
    }
  }
  out = digits > 0 ? std::strtod(buf.c_str(), nullptr) : 0.0;
  return digits;
}

}  // namespace

double leadingNumber(std::string_view text) {
  std::string s;
  // Blanks go before reading starts, so "1 2" reads as 12.
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  size_t i = 0;
  double v = 0;
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    i = 2;
    if (!radixValue(s, i, (s[1] == 'H' || s[1] == 'h') ? 16 : 8, v)) raiseFailure(kErrOverflow);
    return v;
  }
  // The digit count can be ignored, since v is set to 0 when there are none.
  decimalNumber(s, i, false, v);
  return v;
}

bool parseNumber(std::string_view text, double& out) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  std::string_view s = text.substr(b, e - b);
  if (s.empty()) return false;
  size_t i = 0;
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    i = 2;
    if (s.size() == 2) return false;
    if (!radixValue(s, i, (s[1] == 'H' || s[1] == 'h') ? 16 : 8, out)) return false;
    return i == s.size();
  }
  if (decimalNumber(s, i, true, out) == 0) return false;
  // Leftover characters such as the "x" in "12x" reject the text, and so does an overflow to
  // infinity as in "1E400", which textToDouble therefore reports as a type mismatch.
  return i == s.size() && std::isfinite(out);
}

bool isNumeric(std::string_view text) {
  double v;
  return parseNumber(text, v);
}

double textToDouble(std::string_view text) {
  double v;
  if (!parseNumber(text, v)) raiseFailure(kErrTypeMismatch);
  return v;
}

int16_t textToInt16(std::string_view text) { return toInt16(textToDouble(text)); }
int32_t textToInt32(std::string_view text) { return toInt32(textToDouble(text)); }
float textToSingle(std::string_view text) { return toSingle(textToDouble(text)); }

namespace {

std::string generalText(double x, int digits, int maxFixedExp) {
  if (x == 0 || std::isnan(x)) return "0";
  if (std::isinf(x)) return x < 0 ? "-Inf" : "Inf";
  char buf[64];
  // The exponent is read from the rounded text, so a carry is already included: 999999999999999.9
  // at 15 digits becomes 1.00000000000000e+15 and takes the exponent form "1E+15".
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, x);
  std::string s(buf);
  size_t epos = s.find('e');
  std::string mant = s.substr(0, epos);
  int exp = std::atoi(s.c_str() + epos + 1);
  bool neg = mant[0] == '-';
  if (neg) mant.erase(0, 1);
  std::string ds;  // significant digits without the point
  for (char c : mant)
    if (c != '.') ds += c;
  while (ds.size() > 1 && ds.back() == '0') ds.pop_back();
  std::string out = neg ? "-" : "";
  if (exp >= -5 && exp <= maxFixedExp) {
    if (exp < 0) {
      // 0.00012 has exponent -4 and digits "12", so three zeros follow the point.
      out += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + ds;
    } else {
      // Number of digits before the point: 1234.5 has exponent 3 and digits "12345", giving "1234"
      // and "5". Digits stripped as trailing zeros are padded back, so 1200 is not cut to "12".
      size_t whole = static_cast<size_t>(exp) + 1;
      if (ds.size() <= whole) {
        out += ds + std::string(whole - ds.size(), '0');
      } else {
        out += ds.substr(0, whole) + "." + ds.substr(whole);
      }
    }
    return out;
  }
  out += ds.substr(0, 1);
  if (ds.size() > 1) out += "." + ds.substr(1);
  char eb[16];
  std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
  return out + eb;
}

}  // namespace

// The highest fixed exponent is one below the digit count, so a whole part never has more digits
// than were kept.
std::string singleText(float x) { return generalText(x, 7, 6); }
std::string doubleText(double x) { return generalText(x, 15, 14); }

std::string hexText(uint32_t bits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(bits));
  return buf;
}

std::string threeDigits(int value) {
  char buf[16];
  // The width is a minimum: 5 gives "005", but 1000 keeps all four digits.
  std::snprintf(buf, sizeof buf, "%03d", value);
  return buf;
}

}  // namespace kvn::desktop
