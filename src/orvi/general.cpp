#include "orvi/general.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace orvi {

std::string trimBlanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

namespace {
unsigned char upperChar(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  return c;
}
unsigned char lowerChar(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}
}  // namespace

std::string upperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(upperChar(static_cast<unsigned char>(c)));
  return r;
}

std::string lowerCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(lowerChar(static_cast<unsigned char>(c)));
  return r;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upperChar(static_cast<unsigned char>(a[i])) != upperChar(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string getFileName(std::string_view path) {
  size_t p = path.rfind('/');
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string getDirectory(std::string_view path) {
  size_t p = path.rfind('/');
  return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p));
}

std::string stripExtension(std::string_view name) {
  size_t p = name.rfind('.');
  return std::string(p == std::string_view::npos ? name : name.substr(0, p));
}

std::string withSlash(std::string_view folder) {
  std::string r(folder);
  if (r.empty() || r.back() != '/') r += '/';
  return r;
}

std::string fromProjectName(std::string_view name) {
  std::string r(name);
  for (char& c : r)
    if (c == '\\') c = '/';
  return r;
}

int32_t countSemicolons(std::string_view s) {
  int32_t n = 0;
  for (char c : s)
    if (c == ';') ++n;
  return n;
}

std::string splitFirstItem(std::string& text) {
  size_t p = text.find(';');
  if (p == std::string::npos) return {};
  std::string first = text.substr(0, p);
  text.erase(0, p + 1);
  return first;
}

std::vector<std::string> splitNameList(std::string_view list) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start < list.size()) {
    size_t semi = list.find(';', start + 1);
    if (semi == std::string_view::npos) break;
    names.emplace_back(list.substr(start, semi - start));
    start = semi + 1;
  }
  return names;
}

std::string nameToCaption(std::string_view name) {
  std::string r(name);
  for (char& c : r)
    if (c == '_') c = ' ';
  return r;
}

std::string commaToPoint(std::string_view s) {
  std::string r(s);
  size_t p = r.find(',');
  if (p != std::string::npos) r[p] = '.';
  return r;
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t i = 0, start = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

bool readWholeFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  out = ss.str();
  return true;
}

std::string replaceFile(const std::string& path, std::string_view content) {
  std::string folder = path.find('/') == std::string::npos ? std::string(".") : getDirectory(path);
  std::string tmpl = folder + "/." + getFileName(path) + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return std::strerror(errno);
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(name.data());
      return why;
    }
    done += static_cast<size_t>(n);
  }
  // Keep the permissions of the file replaced; a new file gets the usual ones.
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    ::fchmod(fd, st.st_mode & 07777);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  if (::close(fd) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(name.data());
    return why;
  }
  if (::rename(name.data(), path.c_str()) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(name.data());
    return why;
  }
  return {};
}

std::string decimal(int64_t v) { return std::to_string(v); }

}  // namespace orvi
