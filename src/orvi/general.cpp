/*
 * Helpers for names, lists and lines of text, and the reading and writing of whole files. The text
 * functions work on copies, except splitFirstItem, which shortens its argument. replaceFile writes
 * a temporary file beside the target and renames it over the target; where the folder or the owner
 * does not allow that, it goes over to writeInPlace. Both return the reason of a failure as text,
 * and the empty text means success.
 */
#include "orvi/general.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace orvi {

namespace kd = kvn::desktop;

std::string trimBlanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

// Texts are UTF-8.  Letter case follows the Latin-1 letters: a-z and the
// accented letters U+00C0 to U+00FE (not U+00D7, U+00F7), which UTF-8 writes
// as 0xC3 and a second byte; every other character stays as it is.
namespace {
std::string mapCase(std::string_view s, bool upper) {
  std::string r(s);
  for (size_t i = 0; i < r.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(r[i]);
    if (c == 0xC3 && i + 1 < r.size()) {
      unsigned char b = static_cast<unsigned char>(r[i + 1]);
      // The two cases lie 0x20 apart in the second byte: 0xA9 (é) becomes 0x89 (É). The text keeps
      // its length, which equalsNoCase relies on when it compares sizes first.
      if (upper && b >= 0xA0 && b <= 0xBE && b != 0xB7) r[i + 1] = static_cast<char>(b - 0x20);
      if (!upper && b >= 0x80 && b <= 0x9E && b != 0x97) r[i + 1] = static_cast<char>(b + 0x20);
      ++i;
    } else if (upper && c >= 'a' && c <= 'z') {
      r[i] = static_cast<char>(c - 32);
    } else if (!upper && c >= 'A' && c <= 'Z') {
      r[i] = static_cast<char>(c + 32);
    }
  }
  return r;
}
}  // namespace

std::string upperCase(std::string_view s) { return mapCase(s, true); }

std::string lowerCase(std::string_view s) { return mapCase(s, false); }

bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && mapCase(a, true) == mapCase(b, true);
}

std::string getFileName(std::string_view path) {
  size_t p = path.rfind('/');
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string getDirectory(std::string_view path) {
  size_t p = path.rfind('/');
  // A file directly under the root, such as "/a", gives the empty text just like a bare name;
  // replaceFile tells the two apart.
  return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p));
}

std::string stripExtension(std::string_view name) {
  // The last dot counts wherever it stands, so the name should come without its folder: "a.b/c"
  // would give "a".
  size_t p = name.rfind('.');
  return std::string(p == std::string_view::npos ? name : name.substr(0, p));
}

std::string withSlash(std::string_view folder) {
  std::string r(folder);
  // The empty folder becomes "/", the root, and not the current folder.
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
  // An item counts only with its semicolon: "a;b" gives "a" and leaves "b", and a further call
  // gives the empty text and leaves "b" in place. A loop over the items has to end by another sign
  // than an emptied text.
  if (p == std::string::npos) return {};
  std::string first = text.substr(0, p);
  text.erase(0, p + 1);
  return first;
}

std::vector<std::string> splitNameList(std::string_view list) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start < list.size()) {
    // The search starts one character on, so a name has at least one character. A name without a
    // closing semicolon is left out: "a;b;c" gives a and b.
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
  // Only the first comma changes: "1,5,2" becomes "1.5,2".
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
      // A carriage return with its line feed is one break, so "a\r\nb" gives two lines and no
      // empty one between them.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  // A break at the very end adds no empty line, while empty lines inside the text are kept.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

bool readWholeFile(const std::string& path, std::string& out, kd::TextEncoding* found) {
  std::string bytes;
  if (!readFileBytes(path, bytes)) return false;
  out = kd::decodeText(bytes, found);
  return true;
}

bool readFileBytes(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  // Copying from an empty file sets the fail state of ss, not of in, so an empty file still counts
  // as read.
  ss << in.rdbuf();
  if (in.bad()) return false;
  out = ss.str();
  return true;
}

namespace {

std::string reason(int err) { return std::strerror(err); }

bool writeAll(int fd, std::string_view content, int& err) {
  size_t done = 0;
  while (done < content.size()) {
    // One call may take only part of the bytes; the loop goes on behind them, and a call broken
    // off by a signal is repeated.
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  // EINVAL means that this kind of file cannot be synchronised, which does not make the write a
  // failure.
  if (::fsync(fd) != 0 && errno != EINVAL) {
    err = errno;
    return false;
  }
  return true;
}

// Overwrites a file's content where it stands, keeping its inode, mode and
// owner: used where its folder takes no temporary file.  A complete copy of
// the old content goes to the system's temporary folder first; when the
// write fails, the old content is put back, and when even that fails the
// reason names the copy, which is then kept.
std::string writeInPlace(const std::string& path, std::string_view content) {
  std::string old;
  if (!readFileBytes(path, old)) return reason(errno ? errno : EIO) + ": " + path;
  const char* tmpdir = std::getenv("TMPDIR");
  std::string tmpl = std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/orvi-" + getFileName(path) + ".XXXXXX";
  // mkstemp writes the chosen name over the X characters, so it needs a changeable buffer with a
  // closing zero.
  std::vector<char> copy(tmpl.begin(), tmpl.end());
  copy.push_back('\0');
  int cfd = ::mkstemp(copy.data());
  if (cfd < 0) return reason(errno) + ": " + tmpl;
  int err = 0;
  bool copied = writeAll(cfd, old, err);
  // A failed close counts too, but it does not replace the reason of an earlier failure.
  if (::close(cfd) != 0 && copied) copied = false, err = errno;
  // The target is still untouched here; it may only be opened once the copy is complete.
  if (!copied) {
    ::unlink(copy.data());
    return reason(err) + ": " + copy.data();
  }
  auto overwrite = [&](std::string_view bytes, int& e) {
    // O_TRUNC empties the file at once, and from here on its old content exists only in memory and
    // in the copy.
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0) {
      e = errno;
      return false;
    }
    bool ok = writeAll(fd, bytes, e);
    if (::close(fd) != 0 && ok) ok = false, e = errno;
    return ok;
  };
  if (overwrite(content, err)) {
    ::unlink(copy.data());
    return {};
  }
  // Keeps the second error apart, so that the message gives the reason why the new content could
  // not be written.
  int ignored = 0;
  if (overwrite(old, ignored)) {
    ::unlink(copy.data());
    return reason(err) + ": " + path;
  }
  return reason(err) + ": " + path + " (its old content is kept in " + copy.data() + ")";
}

}  // namespace

std::string replaceFile(const std::string& given, std::string_view content) {
  // A link is followed: the file it names is replaced, the link stays.
  std::string path = given;
  // For a file that does not exist yet realpath gives null, and the path stays as given.
  if (char* real = ::realpath(given.c_str(), nullptr)) {
    path = real;
    std::free(real);
  }
  struct stat st;
  bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists) {
    // Renaming over a device or a pipe would put a plain file in its place.
    if (!S_ISREG(st.st_mode)) return "Not a regular file: " + path;
    // A file without any write permission is read-only for everybody, the
    // system's administrator included.
    if ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
      return "The file is read-only: " + path;
  }
  std::string folder = path.find('/') == std::string::npos ? std::string(".") : getDirectory(path);
  if (folder.empty()) folder = "/";
  // The temporary file lies in the target's own folder because rename does not work across file
  // systems.
  std::string tmpl = withSlash(folder) + "." + getFileName(path) + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) {
    int err = errno;
    // The file may be writable although its folder takes no new entry. A file that does not exist
    // yet has no such way and fails.
    if (exists && (err == EACCES || err == EPERM)) return writeInPlace(path, content);
    return reason(err) + ": " + path;
  }
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(name.data());
    return reason(err) + ": " + path;
  };
  int err = 0;
  if (!writeAll(fd, content, err)) return fail(err);
  if (exists) {
    // The new file keeps the old one's mode and owner; where the owner
    // cannot be given to it, the old file is overwritten in place instead.
    if (::fchmod(fd, st.st_mode & 07777) != 0) return fail(errno);
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
      ::close(fd);
      ::unlink(name.data());
      return writeInPlace(path, content);
    }
  } else {
    // The mask can only be read by setting it, so it is put back at once. mkstemp creates the file
    // for its owner alone; with a mask of 022 the new file gets 0644, as a normally created one
    // would.
    mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) return fail(errno);
  }
  // Closed before the rename, so that a late write error still leaves the old file in place. fail
  // is no longer used from here, since it would close fd again.
  if (::close(fd) != 0) {
    err = errno;
    ::unlink(name.data());
    return reason(err) + ": " + path;
  }
  // The rename swaps the files in one step: another program opening the path finds the old content
  // or the new, never a part.
  if (::rename(name.data(), path.c_str()) != 0) {
    err = errno;
    ::unlink(name.data());
    return reason(err) + ": " + path;
  }
  return {};
}

std::string decimal(int64_t v) { return std::to_string(v); }

}  // namespace orvi
