/*
 * Reads and writes whole text files and converts between their bytes and UTF-8. Reading loads the
 * file, lets decodeText settle the encoding from all of its bytes, and only then splits the lines.
 * Writing does not encode: a caller that wants another encoding passes the text through encodeText
 * first. The encoding decodeText reports can be given back to encodeText to restore a file's
 * original bytes. System errors end as numbered failures that carry the path.
 */
#include "textfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <sys/stat.h>

#include "failure.h"

namespace kvn::desktop {

bool fileExists(const std::string& path) {
  struct stat st;
  // stat follows symbolic links, so a link to a regular file counts, while a folder or a device
  // does not. A path that cannot be examined gives false as well.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

[[noreturn]] void raiseErrno(int err, const std::string& path) {
  // 70 stands for refused access, 76 for a missing path, 75 for the rest. When writing, ENOENT
  // points to a missing folder, since mode "wb" creates the file itself.
  int number = (err == EACCES || err == EPERM) ? 70 : err == ENOENT ? 76 : 75;
  raiseFailure(number, "", std::string(std::strerror(err)) + ": " + path);
}

}  // namespace

std::vector<std::string> readTextLines(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) raiseFailure(53, "", "File not found: " + path);
    raiseErrno(errno, path);
  }
  // Tested before opening, because on Linux fopen can open a folder for reading and only the later
  // read fails.
  if (S_ISDIR(st.st_mode)) raiseFailure(75, "", "Is a directory: " + path);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) raiseErrno(errno, path);
  std::string data;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  // fread returns 0 both at the end and on an error, and only ferror tells them apart. It has to
  // be asked before fclose; the failure is raised after it, so the stream is not left open.
  bool bad = std::ferror(f);
  std::fclose(f);
  if (bad) raiseFailure(57, "", "Device I/O error: " + path);
  data = decodeText(data);
  std::vector<std::string> lines;
  size_t start = 0, size = data.size();
  // A line end closes a line and does not start another: "a\r\nb\n" gives "a" and "b", "a\n\nb"
  // has an empty line in the middle, and an empty file has no lines.
  while (start < size) {
    size_t end = start;
    while (end < size && data[end] != '\r' && data[end] != '\n') ++end;
    lines.emplace_back(data, start, end - start);
    // Steps onto the LF of a CR LF pair, so that the pair counts as one line end.
    if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

void writeTextFile(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) raiseErrno(errno, path);
  size_t n = std::fwrite(text.data(), 1, text.size(), f);
  int err = errno;
  // Buffered bytes may meet a full disk only when they are flushed or the file is closed, so both
  // results count. fclose runs even after an error, to release the stream.
  bool bad = n != text.size() || std::fflush(f) != 0;
  if (std::fclose(f) != 0) bad = true;
  if (bad) raiseErrno(err ? err : EIO, path);
}

namespace {

// Windows-1252 at 0x80 to 0x9F; the five unassigned bytes stand for the C1
// control of the same number, so that every byte reads and writes back.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte after the first carries six bits. U+20AC takes the third branch: 0xE0 | 2, 0x80 | 0x02
// and 0x80 | 0x2C, that is E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point at `i` of valid UTF-8, advancing `i`; -1 for a malformed
// sequence (then `i` passes one byte).
int32_t nextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length; 0 means a stray continuation byte or a value from
  // 0xF8 up. `i` must lie inside `s` on entry.
  int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
    ++i;
    return -1;
  }
  int32_t v = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return -1;
    }
    v = (v << 6) | (b & 0x3F);
  }
  // Smallest value that needs each length, indexed by length. The bytes C0 AF decode to 0x2F,
  // below the 0x80 for two bytes, and are refused as an overlong form.
  static const int32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (v < least[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
    ++i;
    return -1;
  }
  i += static_cast<size_t>(len);
  return v;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  // nextCodePoint moves `i` on, so the loop has no step of its own; empty input counts as valid.
  for (size_t i = 0; i < bytes.size();)
    if (nextCodePoint(bytes, i) < 0) return false;
  return true;
}

std::string decodeText(std::string_view bytes, TextEncoding* found) {
  // The choice holds for the whole input: one malformed sequence makes all of it Windows-1252.
  // Plain ASCII is reported as Utf8.
  if (isValidUtf8(bytes)) {
    bool bom = bytes.substr(0, 3) == "\xEF\xBB\xBF";
    if (found) *found = bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
    return std::string(bom ? bytes.substr(3) : bytes);
  }
  if (found) *found = TextEncoding::Windows1252;
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  // From 0xA0 up the byte equals its code point, so only 0x80 to 0x9F need the table: 0x80 becomes
  // U+20AC, 0xE9 stays U+00E9.
  for (unsigned char c : bytes) appendUtf8(out, c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : c);
  return out;
}

std::string encodeText(std::string_view text, TextEncoding encoding, TextEncoding* used) {
  if (encoding == TextEncoding::Windows1252) {
    std::string out;
    out.reserve(text.size());
    bool whole = true;
    for (size_t i = 0; i < text.size() && whole;) {
      int32_t c = nextCodePoint(text, i);
      if (c >= 0 && c < 0x80) {
        out += static_cast<char>(c);
      } else if (c >= 0xA0 && c < 0x100) {
        out += static_cast<char>(c);
      } else {
        // The table is searched backwards, from character to byte: U+2019 is found at index 18 and
        // gives 0x92.
        const char16_t* hit = c < 0 ? nullptr : std::find(kCp1252High, kCp1252High + 32, static_cast<char16_t>(c));
        // The search sees only the low 16 bits, so U+120AC would match U+20AC; the upper limit
        // rules that out. A malformed sequence (-1) also ends the attempt.
        whole = c > 0 && c < 0x10000 && hit != kCp1252High + 32;
        if (whole) out += static_cast<char>(0x80 + (hit - kCp1252High));
      }
    }
    if (whole) {
      if (used) *used = TextEncoding::Windows1252;
      return out;
    }
    // The partial result is dropped, and the whole text is returned as UTF-8 without a byte-order
    // mark.
    encoding = TextEncoding::Utf8;
  }
  if (used) *used = encoding;
  return encoding == TextEncoding::Utf8Bom ? "\xEF\xBB\xBF" + std::string(text) : std::string(text);
}

size_t characterCount(std::string_view text) {
  size_t n = 0;
  // Continuation bytes are skipped, so each character counts once, at its lead byte: C3 A9 E2 82
  // AC gives 2. The text is taken to be valid UTF-8.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace kvn::desktop
