// The application-note files of a project and the items (functions and
// macros) that their comment headers name.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orvi {

struct AppNoteFile {
  std::string name;                // as the file system has it (opened by it)
  std::string entry;               // the list text: NAME, tab, " /*", description, "*/"
  std::vector<std::string> items;  // functions, then macros
};

// Items of a file's text: "@Function " lines when the upper-case name holds
// ".C", "@Macro " lines when it holds ".H" or its extension holds "H".
std::vector<std::string> scanItems(const std::string& upperName, const std::string& text);

// The listed files: Files/Names of the project file, those existing in the
// project folder, with Description1, 2, ... counting the listed ones.
// `readFile` gives a file's text or raises a failure.
std::vector<AppNoteFile> listAppNoteFiles(const std::string& projectFilePath, const std::string& projectFolder);

// Text shown by the short info window: the file without its final line end
// (CR LF, LF or CR); a file without one is shown whole.
std::string infoText(const std::string& content);

}  // namespace orvi
