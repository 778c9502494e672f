/*
 * Checks an entered value against a format code whose first letter picks a helper for decimal
 * numbers, text, folders, files or whole numbers. The helpers trim or rewrite a working copy, and
 * checkValue hands it back only on success, so a refused value stays as the user typed it. An
 * ordinary refusal travels as false with a message, while a raised failure is caught in checkValue
 * and becomes a message there. The path helpers reach the file system and the user only through
 * PathChecks, which FileSystemChecks implements with system calls.
 */
#include "orvi/checkvalue.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "orvi/defines.h"
#include "orvi/general.h"

namespace orvi {

namespace kd = kvn::desktop;

bool FileSystemChecks::directoryExists(const std::string& path) {
  struct stat st;
  // stat follows symbolic links, so a link to a folder counts as one. Any stat error, a missing
  // permission included, reads as "does not exist".
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileSystemChecks::fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileSystemChecks::onReadOnlyMedia(const std::string& path) {
  // The nearest existing folder decides: a read-only mount or an optical
  // disc's file system.
  std::string p = path.empty() ? "." : path;
  struct stat st;
  // Climbs until something exists: with only /a present, /a/b/new is judged by /a. This lets a
  // folder be judged before it is created.
  while (::stat(p.c_str(), &st) != 0) {
    std::string up = getDirectory(p);
    if (up.empty()) {
      // No parent is left to try, so an absolute path falls back to the root and a relative one to
      // the current folder. p is never empty here, which keeps p[0] valid.
      p = p[0] == '/' ? "/" : ".";
      break;
    }
    p = up;
  }
  struct statvfs vfs;
  if (::statvfs(p.c_str(), &vfs) == 0 && (vfs.f_flag & ST_RDONLY)) return true;
  struct statfs fs;
  if (::statfs(p.c_str(), &fs) == 0) {
    constexpr long kIso9660 = 0x9660, kUdf = 0x15013346;
    if (static_cast<long>(fs.f_type) == kIso9660 || static_cast<long>(fs.f_type) == kUdf) return true;
  }
  // A place whose file system cannot be queried also ends here and counts as writable.
  return false;
}

void FileSystemChecks::makeDirectories(const std::string& path) {
  std::error_code ec;
  // The error_code form reports file system errors in ec instead of throwing. The caller learns
  // the outcome by testing the folder again, as pathFormat does.
  std::filesystem::create_directories(path, ec);
}

namespace {

// The longest length of an S, N, V or W format: its leading number, whole.
int64_t lengthLimit(std::string_view format) {
  // The format must hold at least its letter, because substr(1) throws on an empty view; the
  // switch in checkValue ensures that. "S12" gives 12.
  double n = kd::roundHalfEven(kd::leadingNumber(format.substr(1)));
  // Written as a negation so that a NaN gives 0 as well. The cap in the next step keeps the
  // conversion to an integer in range.
  if (!(n >= 0)) return 0;
  return n > 1e9 ? 1000000000 : static_cast<int64_t>(n);
}

std::string plainNumber(double v) { return kd::doubleText(v); }

bool textFormat(std::string& value, std::string_view format, std::string_view caption,
                std::string& message, bool atLeastThree) {
  value = trimBlanks(value);
  int64_t n = lengthLimit(format);
  std::string c(caption);
  if (static_cast<int64_t>(kd::characterCount(value)) > n) {
    message = "The value " + c + " may not be longer than " + decimal(n) + " characters";
    return false;
  }
  // The count follows the trim, so " ab " has two characters and is refused for an N format.
  if (atLeastThree && kd::characterCount(value) < 3) {
    message = "The value " + c + " must be at least 3 characters long";
    return false;
  }
  if (value.find('\'') != std::string::npos) {
    message = "The value " + c + " may not contain the character \" ' \"";
    return false;
  }
  if (value.find('"') != std::string::npos) {
    message = "The value " + c + " may not contain the character \" ";
    return false;
  }
  return true;
}

// The path formats' first steps: blanks trimmed, the length limit.
bool trimmedFits(std::string& value, std::string_view format, std::string_view caption, std::string& message) {
  value = trimBlanks(value);
  int64_t n = lengthLimit(format);
  if (static_cast<int64_t>(kd::characterCount(value)) <= n) return true;
  message = std::string(caption) + " may not be longer than " + decimal(n) + " characters";
  return false;
}

bool pathFormat(std::string& value, std::string_view format, std::string_view caption,
                std::string& message, PathChecks& paths) {
  if (!trimmedFits(value, format, caption, message)) return false;
  // Folders are separated by "/" here, so "\" is the character no path
  // may hold, and a folder path may not end with "/" (the root aside).
  if (value.find('\\') != std::string::npos) {
    message = value + " must be a valid pathname";
    return false;
  }
  if (value.size() > 1 && value.back() == '/') {
    message = "The path should not end with a '/'";
    return false;
  }
  // Asked before creation is offered, so the user gets no question about a folder on a read-only
  // medium.
  if (paths.onReadOnlyMedia(value)) {
    message = "Code generation can not be to a CD-ROM drive";
    return false;
  }
  if (!paths.directoryExists(value)) {
    // Folders are made level by level without changing the current folder.
    if (paths.askYesNo("Create " + value)) paths.makeDirectories(value);
  }
  // Tested again because makeDirectories reports nothing: a "no" from the user and a failed
  // creation both end here.
  if (!paths.directoryExists(value)) {
    message = value + " is not a valid pathname";
    return false;
  }
  return true;
}

bool fileFormat(std::string& value, std::string_view format, std::string_view caption,
                std::string& message, PathChecks& paths) {
  if (!trimmedFits(value, format, caption, message)) return false;
  // An empty name passes without a look at the file system, so the field may be left blank.
  if (value.empty()) return true;
  if (!paths.fileExists(value)) {
    message = value + " is not a valid filename";
    return false;
  }
  return true;
}

bool floatFormat(std::string& value, std::string_view min, std::string_view max,
                 std::string_view caption, std::string& message) {
  if (value.empty()) value = "0";
  // Both separators are dropped for the numeric test only: "1,5" is tested as "15", then rewritten
  // below to "1.5", the form the caller receives.
  std::string bare;
  for (char c : value)
    if (c != '.' && c != ',') bare += c;
  std::string c(caption);
  if (!kd::isNumeric(bare)) {
    message = "The value " + c + " must be numeric";
    return false;
  }
  value = commaToPoint(value);
  double number = kd::leadingNumber(value);
  // An empty bound means no limit on that side. A number equal to the bound is accepted.
  if (!min.empty()) {
    double limit = kd::textToDouble(min);
    if (number < limit) {
      message = "The value " + c + " must be greater than or equal to " + plainNumber(limit);
      return false;
    }
  }
  if (!max.empty()) {
    double limit = kd::textToDouble(max);
    if (number > limit) {
      message = "The value " + c + " must be less than or equal to " + plainNumber(limit);
      return false;
    }
  }
  return true;
}

// Accepts decimal digits or a hexadecimal number after "0x" and leaves plain decimal text in
// value, so "0x1F" comes back as "31". The range test runs on the number, whichever notation was
// typed.
bool wholeFormat(std::string& value, std::string_view format, std::string_view min,
                 std::string_view max, std::string_view caption, std::string& message) {
  if (value.empty()) value = "0";
  std::string c(caption);
  // Refused before parsing, since the rounding further down would otherwise turn a fraction into a
  // whole number without telling the user.
  if (value.find('.') != std::string::npos || value.find(',') != std::string::npos) {
    message = "the value " + c + " must be integer";
    return false;
  }
  int64_t number;
  size_t hex = value.find("0x");
  if (hex != std::string::npos) {
    std::string digits = value.substr(hex + 2);
    // Eight digits fill the 32 bits exactly, so the loop below cannot overflow. The failure raised
    // here becomes the "not in the required format" message in checkValue.
    if (digits.empty() || digits.size() > 8) kd::raiseFailure(kd::kErrTypeMismatch);
    uint32_t bits = 0;
    for (char d : digits) {
      int v;
      if (d >= '0' && d <= '9') v = d - '0';
      else if (d >= 'a' && d <= 'f') v = d - 'a' + 10;
      else if (d >= 'A' && d <= 'F') v = d - 'A' + 10;
      else kd::raiseFailure(kd::kErrTypeMismatch);
      bits = bits * 16 + static_cast<uint32_t>(v);
    }
    number = bits;  // 0xFFFFFFFF is 4294967295, never -1
  } else {
    double d;
    if (!kd::parseNumber(value, d)) {
      message = "the value " + c + " must be numeric or hexadecimal with leading 0x";
      return false;
    }
    d = kd::roundHalfEven(d);
    // The upper bound is exclusive because 2^63 is a valid double but one too large for int64_t,
    // while -2^63 fits. The negated test also stops a NaN, whose conversion would be undefined.
    if (!(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18)) kd::raiseFailure(kd::kErrOverflow);
    number = static_cast<int64_t>(d);
  }
  if (!min.empty()) {
    double limit = kd::textToDouble(min);
    if (static_cast<double>(number) < limit) {
      message = "the value " + c + " must be greater or equal " +
                formatDefineValue(plainNumber(limit), format);
      return false;
    }
  }
  if (!max.empty()) {
    double limit = kd::textToDouble(max);
    if (static_cast<double>(number) > limit) {
      message = "the value " + c + " must be less or equal " +
                formatDefineValue(plainNumber(limit), format);
      return false;
    }
  }
  value = decimal(number);
  return true;
}

}  // namespace

bool checkValue(std::string& value, std::string_view format, std::string_view min,
                std::string_view max, std::string_view caption, std::string& message,
                PathChecks& paths) {
  std::string work = value;
  bool ok;
  try {
    // The zero character stands in for an empty format, whose format[0] must not be read; like any
    // unlisted letter it leads to the whole-number check.
    switch (format.empty() ? '\0' : format[0]) {
      case 'F': ok = floatFormat(work, min, max, caption, message); break;
      case 'S': ok = textFormat(work, format, caption, message, false); break;
      case 'N': ok = textFormat(work, format, caption, message, true); break;
      case 'V': ok = pathFormat(work, format, caption, message, paths); break;
      case 'W': ok = fileFormat(work, format, caption, message, paths); break;
      default: ok = wholeFormat(work, format, min, max, caption, message); break;
    }
  } catch (const kd::Failure& f) {
    // Reached for input such as nine hexadecimal digits or a number beyond 64 bits. The working
    // copy is dropped and value keeps its old text.
    message = "The inserted value for " + std::string(caption) + " is not in the required format.\r\n" +
              f.description();
    return false;
  }
  if (ok) value = work;
  return ok;
}

}  // namespace orvi
