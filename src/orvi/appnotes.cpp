/*
 * Lists the named files of a project that exist in its folder and collects the items their keyword
 * lines name. The listing runs in two passes: the first settles which files count and reads their
 * descriptions, the second reads each text and hands it to scanItems. infoText stands apart and
 * only trims a line end.
 */
#include "orvi/appnotes.h"

#include <sys/stat.h>

#include "desktop/failure.h"
#include "orvi/general.h"
#include "orvi/profile.h"

namespace orvi {

namespace kd = kvn::desktop;

std::vector<std::string> scanItems(const std::string& upperName, const std::string& text) {
  std::vector<std::string> items;
  auto scan = [&](const std::string& keyword) {
    for (const std::string& line : splitLines(text)) {
      size_t p = line.find(keyword + " ");
      // The piece taken starts at the blank after the keyword, which the trim removes. Text in
      // front of the keyword is ignored, and a line gives one item at most.
      if (p != std::string::npos) items.push_back(trimBlanks(std::string_view(line).substr(p + keyword.size())));
    }
  };
  if (upperName.find(".C") != std::string::npos) scan("@Function");
  // A combined C and header file (".ch") is scanned for both kinds.
  size_t dot = upperName.rfind('.');
  bool header = upperName.find(".H") != std::string::npos ||
                (dot != std::string::npos && upperName.find('H', dot) != std::string::npos);
  if (header) scan("@Macro");
  return items;
}

std::vector<AppNoteFile> listAppNoteFiles(const std::string& projectFilePath, const std::string& projectFolder) {
  std::vector<AppNoteFile> files;
  std::string names = readProfileString("Files", "Names", "", projectFilePath) + ";";
  int n = 0;
  for (const std::string& raw : splitNameList(names)) {
    std::string item = fromProjectName(trimBlanks(raw));
    struct stat st;
    if (item.empty() || ::stat((projectFolder + item).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // Counted after the skip, so with A;B;C listed and B missing, C takes Description2.
    ++n;
    AppNoteFile f;
    f.name = getFileName(item);
    std::string desc = readProfileString("Files", "Description" + decimal(n), "", projectFilePath);
    f.entry = upperCase(f.name) + "\t /*" + desc + "*/";
    files.push_back(std::move(f));
  }
  for (AppNoteFile& f : files) {
    std::string text;
    // One unreadable file ends the whole listing with a failure; no partial list comes back.
    if (!readWholeFile(projectFolder + f.name, text))
      kd::raiseFailure(53, "", "File not found: " + projectFolder + f.name);
    f.items = scanItems(upperCase(f.name), text);
  }
  return files;
}

std::string infoText(const std::string& content) {
  size_t n = content.size();
  // The pair is tested first, since the single-character test would leave the carriage return of
  // CR LF behind.
  if (n >= 2 && content.compare(n - 2, 2, "\r\n") == 0) return content.substr(0, n - 2);
  if (n >= 1 && (content[n - 1] == '\n' || content[n - 1] == '\r')) return content.substr(0, n - 1);
  return content;
}

}  // namespace orvi
