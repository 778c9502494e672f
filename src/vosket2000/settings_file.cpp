#include "settings_file.h"

#include "desktop/failure.h"
#include "desktop/textfile.h"

namespace vosket {

std::string settingsFileName(const std::string& path, const std::string& extension) {
  size_t L = path.size();
  if (L < 8) kvn::desktop::raiseFailure(5, "", "Invalid procedure call or argument");
  if (path.substr(L - 8, 4) == extension) return path;
  return path.substr(0, L - 4) + extension + path.substr(L - 4);
}

void writeSettingsFile(const std::string& path, const std::string& recordNo,
                       const std::vector<std::string>& values, int n) {
  std::string text = recordNo + "\r\n";
  for (int i = 0; i < n; ++i)
    text += (static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : "") + "\r\n";
  kvn::desktop::writeTextFile(path, text);
}

std::optional<std::vector<std::string>> readSettingsFile(const std::string& path,
                                                         const std::string& recordNo, int n) {
  std::vector<std::string> lines = kvn::desktop::readTextLines(path);
  if (lines.empty()) kvn::desktop::raiseFailure(62, "", "Input past end of file");
  if (lines[0] != recordNo) return std::nullopt;
  if (lines.size() < static_cast<size_t>(n) + 1)
    kvn::desktop::raiseFailure(62, "", "Input past end of file");
  return std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + n);
}

}  // namespace vosket
