#include "textfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "failure.h"

namespace kvn::desktop {

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

[[noreturn]] void raiseErrno(int err, const std::string& path) {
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
  if (S_ISDIR(st.st_mode)) raiseFailure(75, "", "Is a directory: " + path);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) raiseErrno(errno, path);
  std::string data;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
  bool bad = std::ferror(f);
  std::fclose(f);
  if (bad) raiseFailure(57, "", "Device I/O error: " + path);
  std::vector<std::string> lines;
  size_t start = 0, size = data.size();
  while (start < size) {
    size_t end = start;
    while (end < size && data[end] != '\r' && data[end] != '\n') ++end;
    lines.emplace_back(data, start, end - start);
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
  bool bad = n != text.size() || std::fflush(f) != 0;
  if (std::fclose(f) != 0) bad = true;
  if (bad) raiseErrno(err ? err : EIO, path);
}

std::string latin1ToUtf8(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string utf8ToLatin1(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
      unsigned v = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
      out += v < 0x100 ? static_cast<char>(v) : '?';
      i += 2;
    } else {
      out += '?';
      ++i;
      while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
  }
  return out;
}

}  // namespace kvn::desktop
