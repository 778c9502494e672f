/*
 * Builds the name of a settings file and writes and reads its lines: the record number first, then
 * n field values. Writer and reader share that layout, so both must be given the same n for a
 * record.
 */
#include "settings_file.h"

#include "desktop/failure.h"
#include "desktop/textfile.h"

#include <QString>

namespace vosket {

// Counted in characters, not bytes: a path is UTF-8, and the four
// characters before the suffix may be letters outside ASCII.
std::string settingsFileName(const std::string& path, const std::string& extension) {
  QString p = QString::fromStdString(path);
  qsizetype L = p.size();
  if (L < 8) kvn::desktop::raiseFailure(5, "", "Invalid procedure call or argument");
  QString ext = QString::fromStdString(extension);
  // With extension "AB01", "test.vos" becomes "testAB01.vos"; given that name again, characters 4
  // to 7 match and it comes back unchanged.
  if (p.mid(L - 8, 4) == ext) return path;
  return (p.left(L - 4) + ext + p.right(4)).toStdString();
}

void writeSettingsFile(const std::string& path, const std::string& recordNo,
                       const std::vector<std::string>& values, int n) {
  std::string text = recordNo + "\r\n";
  // A missing value becomes an empty line, so the file still has the n + 1 lines the reader asks
  // for.
  for (int i = 0; i < n; ++i)
    text += (static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : "") + "\r\n";
  kvn::desktop::writeTextFile(path, text);
}

std::optional<std::vector<std::string>> readSettingsFile(const std::string& path,
                                                         const std::string& recordNo, int n) {
  std::vector<std::string> lines = kvn::desktop::readTextLines(path);
  if (lines.empty()) kvn::desktop::raiseFailure(62, "", "Input past end of file");
  // Checked before the line count, so another record's shorter file gives none and not failure 62.
  if (lines[0] != recordNo) return std::nullopt;
  if (lines.size() < static_cast<size_t>(n) + 1)
    kvn::desktop::raiseFailure(62, "", "Input past end of file");
  return std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + n);
}

}  // namespace vosket
