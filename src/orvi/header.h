// The writer of the header file of defines: the whole file is rebuilt from
// the current values of the page controls.
#pragma once

#include <functional>
#include <string>

#include "orvi/controls.h"

namespace orvi {

class PathChecks;
class ProjectTable;

// The program's build: major, minor, revision.
constexpr int kVersionMajor = 0, kVersionMinor = 0, kVersionRevision = 40;

// Module name of a header path: without extension and folders.
std::string moduleName(const std::string& headerPath);

struct HeaderContext {
  const ProjectTable* table = nullptr;
  std::string projectFolder;  // with trailing "/"
  std::string date;           // the date line's text
  PathChecks* paths = nullptr;
  std::function<void(const Message&)> show;
  // Appends the code generator's values for the database at this path; called
  // only when the file exists.
  std::function<void(std::string& out, const std::string& database)> ovixValues;
};

// Writes the header file; `state` gets back the remembered values of
// refused text boxes and spin texts.  True when the file was written; false
// after "Can not save the changes", the old file then left as it was.
bool saveHeaderFile(PageState& state, const HeaderContext& ctx);

// The text that saveHeaderFile writes (lines end in CR LF).
std::string headerText(PageState& state, const HeaderContext& ctx);

// The date line's text: local date and time as "yyyy-mm-dd hh:mm:ss".
std::string headerDate(int year, int month, int day, int hour, int minute, int second);

}  // namespace orvi
