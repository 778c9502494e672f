/*
 * Reads and writes single values of an INI file and keeps window positions in it. The default path
 * is built from the running program's own file: its folder, its name without extension, then
 * ".ini". Both position functions use the keys Top, Left, Height and Width, so what one saves the
 * other finds under the same section.
 */
#include "orvi/settings.h"

#include <unistd.h>

#include <climits>

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "orvi/general.h"
#include "orvi/profile.h"

namespace orvi {

namespace kd = kvn::desktop;

namespace {
std::string selfPath() {
  char buf[PATH_MAX];
  // readlink adds no closing zero, so the string is built from the returned length; on failure a
  // path in the current folder stands in.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./orvi";
  return std::string(buf, static_cast<size_t>(n));
}
}  // namespace

std::string appPathWithSlash() { return withSlash(getDirectory(selfPath())); }

std::string appName() { return stripExtension(getFileName(selfPath())); }

Settings::Settings() : path_(appPathWithSlash() + appName() + ".ini") {}

std::string Settings::readIniString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
  return readProfileString(section, key, defaultValue, path_);
}

void Settings::writeIniString(const std::string& section, const std::string& key, const std::string& value) const {
  writeProfileString(section, key, value, path_);
}

void restoreFormPosition(const Settings& s, const std::string& section, FormPosition& pos, bool sizable) {
  auto apply = [&](const char* key, int32_t& target) {
    try {
      // A missing key reads as "-1" and so leaves the target alone. A conversion that throws
      // kd::Failure does the same, and the keys after it are still tried.
      double v = kd::leadingNumber(s.readIniString(section, key, "-1"));
      if (v >= 0) target = kd::toInt32(v);
    } catch (const kd::Failure&) {
    }
  };
  apply("Top", pos.top);
  apply("Left", pos.left);
  if (!sizable) return;
  apply("Height", pos.height);
  apply("Width", pos.width);
}

void saveFormPosition(const Settings& s, const std::string& section, const FormPosition& pos, bool sizable,
                      bool minimisedOrMaximised) {
  if (minimisedOrMaximised) return;
  s.writeIniString(section, "Top", decimal(pos.top));
  s.writeIniString(section, "Left", decimal(pos.left));
  if (!sizable) return;
  s.writeIniString(section, "Height", decimal(pos.height));
  s.writeIniString(section, "Width", decimal(pos.width));
}

}  // namespace orvi
