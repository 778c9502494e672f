// The project file (INI syntax, suffix ".orv") and the project table that it
// is read into.  The table is sorted by a top-down merge sort and searched by
// a binary search; which of several entries with the same key a lookup finds
// depends on exactly this sort, its tie rule, positions counted from 1 and
// the probe order, so none of them may change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvi {

struct ProjectEntry {
  std::string Key;    // section, ten underscores, key; upper case
  std::string Value;
};

// The composite key of a section and a key.
std::string compositeKey(std::string_view section, std::string_view key);

class ProjectTable {
 public:
  // Reads a project file and sorts the table; false when the file cannot be
  // read or a value is one double quote alone.
  bool loadProjectFile(const std::string& path);
  bool loadProjectText(std::string_view text);

  // Sorts positions first..last by Key; true on success.
  bool sortProjectTable(int32_t first, int32_t last);
  // Position of an entry with exactly this composite key, or -1.
  int32_t findProjectKey(std::string_view key) const;
  // The value of section/key, or the default.
  std::string getProjectValue(std::string_view section, std::string_view key,
                              std::string_view defaultValue = {}) const;

  int32_t count() const { return count_; }
  // Entry at a position from 1 to count().
  const ProjectEntry& at(int32_t pos) const { return table_[static_cast<size_t>(pos)]; }

 private:
  std::vector<ProjectEntry> table_{1};  // position 0 unused
  std::vector<ProjectEntry> scratch_;
  int32_t count_ = 0;
};

}  // namespace orvi
