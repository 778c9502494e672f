/*
 * Works out the path of the header file, builds and reads its "#define" lines and turns a value
 * into define text. A read goes from DefineReader through readWholeFile to findDefine, which hands
 * back the text behind the name as it stands, quotes included. The only state that changes between
 * reads is warned_, which limits the warning to the first failure.
 */
#include "orvi/defines.h"

#include <cmath>
#include <cstdint>

#include "desktop/numbers.h"
#include "orvi/general.h"

namespace orvi {

std::string headerFilePath(std::string_view projectFolder, std::string_view configurationFile) {
  return std::string(projectFolder) + fromProjectName(configurationFile);
}

std::string defineLine(std::string_view name, std::string_view value, bool numeric) {
  std::string line = "#define\t";
  line += name;
  line += '\t';
  if (!numeric) line += '"';
  line += value;
  if (!numeric) line += '"';
  return line;
}

bool findDefine(std::string_view text, std::string_view define, std::string& value) {
  for (const std::string& line : splitLines(text)) {
    size_t hash = line.find("#define");
    if (hash == std::string::npos) continue;
    // Skips "#define" and one separator, so the name has to start right there: in "#define\tA\t5"
    // it is looked for at 8, the tab follows at 9 and the value starts at 10.
    size_t at = hash + 8;
    if (define.empty() || at > line.size() || line.find(define, at) != at) continue;
    size_t after = at + define.size();
    // Refuses a longer name that begins the same, and a line that ends with the name.
    if (after >= line.size() || (line[after] != '\t' && line[after] != ' ')) continue;
    value = trimBlanks(std::string_view(line).substr(after + 1));
    return true;
  }
  return false;
}

std::string DefineReader::readSingleDefine(std::string_view define, bool numeric) {
  std::string result = numeric ? "0" : "";
  std::string text;
  if (!readWholeFile(path_, text)) {
    if (!warned_) {
      // Set before the call, so a warn_ that reads a define itself does not bring a second
      // warning.
      warned_ = true;
      if (warn_) warn_("WARNING: Can not read the header file '" + config_ + "'");
    }
    return result;
  }
  std::string value;
  if (findDefine(text, define, value)) result = value;
  return result;
}

namespace {

std::string hexDigits(uint32_t v) { return kvn::desktop::hexText(v); }

std::string fitDigits(std::string digits, size_t n) {
  if (digits.size() < n) return std::string(n - digits.size(), '0') + digits;
  return digits.substr(digits.size() - n);
}

}  // namespace

std::string formatDefineValue(std::string_view value, std::string_view format) {
  std::string code = trimBlanks(format);
  if (code == "S" || code == "V" || code == "W") return trimBlanks(value);
  if (code == "F") return commaToPoint(value);
  bool hex = code == "H" || (code.size() == 2 && code[0] == 'H' && code[1] >= '1' && code[1] <= '8');
  if (!hex) return std::string(value);
  double number;
  if (!kvn::desktop::parseNumber(value, number)) return {};
  number = kvn::desktop::roundHalfEven(number);
  if (code == "H8") {
    if (!(number >= -2147483648.0 && number <= 4294967295.0)) return {};
    // The floor keeps the low half within 0 to 65535 for negative numbers too: -1 splits into -1
    // and 65535, and both halves give four F digits.
    double high = std::floor(number / 65536.0);
    double low = number - 65536.0 * high;
    uint32_t h = static_cast<uint32_t>(static_cast<int32_t>(high));
    uint32_t l = static_cast<uint32_t>(low);
    return "0x" + fitDigits(hexDigits(h), 4) + fitDigits(hexDigits(l), 4);
  }
  if (!(number >= -2147483648.0 && number <= 2147483647.0)) return {};
  uint32_t bits = static_cast<uint32_t>(static_cast<int32_t>(number));
  if (code == "H") return "0x" + hexDigits(bits);
  // Keeps the last digits or pads with zeros: 291 is 123 in hexadecimal, so "H2" gives 0x23 and
  // "H4" gives 0x0123.
  return "0x" + fitDigits(hexDigits(bits), static_cast<size_t>(code[1] - '0'));
}

}  // namespace orvi
