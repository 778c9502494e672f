// Settings files (".vos"): the record number and the field values of one
// test frame, one item a line, each ended by CR LF.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vosket {

// The chosen path (UTF-8) with the record's extension put in before its
// last four characters, unless it stands there already.  Failure 5 for a path shorter
// than eight characters.
std::string settingsFileName(const std::string& path, const std::string& extension);

// Writes the record number and the first n values.
void writeSettingsFile(const std::string& path, const std::string& recordNo,
                       const std::vector<std::string>& values, int n);

// The n values of a file whose first line is the record number; none when it
// is another record's file.  Failure 62 for a file with fewer lines.
std::optional<std::vector<std::string>> readSettingsFile(const std::string& path,
                                                         const std::string& recordNo, int n);

}  // namespace vosket
