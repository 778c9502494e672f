/*
 * Turns INI text into a table sorted by composite key and answers lookups from it. A load resets
 * the table, appends accepted lines from position 1 on and sorts them with scratch_ as work space.
 * getProjectValue builds its key with the same compositeKey as the load, so the binary search can
 * compare exactly and still ignore letter case.
 */
#include "orvi/project.h"

#include "orvi/general.h"

namespace orvi {

std::string compositeKey(std::string_view section, std::string_view key) {
  std::string k(section);
  k += "__________";
  k += key;
  return upperCase(k);
}

bool ProjectTable::loadProjectFile(const std::string& path) {
  std::string text;
  count_ = 0;
  table_.assign(1, {});
  // The table is emptied before the read, so a file that cannot be read leaves no entries of an
  // earlier project.
  if (!readWholeFile(path, text)) return false;
  return loadProjectText(text);
}

bool ProjectTable::loadProjectText(std::string_view text) {
  count_ = 0;
  table_.assign(1, {});
  std::string section;
  for (const std::string& raw : splitLines(text)) {
    std::string line = trimBlanks(raw);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      // A "[" line without "]" is skipped, and the section before it stays in force.
      if (close != std::string::npos) section = line.substr(1, close - 1);
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = trimBlanks(std::string_view(line).substr(0, eq));
    std::string value = trimBlanks(std::string_view(line).substr(eq + 1));
    if (!value.empty() && value[0] == '"') {
      // The first and the last character go, whatever the last one is; a
      // value of one quote alone has no two characters to lose.
      if (value.size() < 2) return false;
      value = value.substr(1, value.size() - 2);
    }
    table_.push_back({compositeKey(section, key), std::move(value)});
    ++count_;
  }
  // The sort uses the same positions in both vectors, so scratch_ needs the table's full size,
  // position 0 included.
  scratch_.assign(table_.size(), {});
  bool ok = sortProjectTable(1, count_);
  if (ok) scratch_.clear();
  return ok;
}

bool ProjectTable::sortProjectTable(int32_t first, int32_t last) {
  if (static_cast<int64_t>(last) - first <= 0) return true;
  int32_t mid = static_cast<int32_t>((static_cast<int64_t>(first) + last) / 2);
  sortProjectTable(first, mid);
  sortProjectTable(mid + 1, last);
  for (int32_t i = mid; i >= first; --i) scratch_[static_cast<size_t>(i)] = std::move(table_[static_cast<size_t>(i)]);
  // The right half goes in backwards: with first 1, last 4 and mid 2, entry 3 lands at 4 and entry
  // 4 at 3. The largest keys then meet in the middle, so i and j need no bounds checks.
  for (int32_t j = mid + 1; j <= last; ++j)
    scratch_[static_cast<size_t>(static_cast<int64_t>(last) + mid + 1 - j)] = std::move(table_[static_cast<size_t>(j)]);
  int32_t i = first, j = last;
  for (int32_t k = first; k <= last; ++k) {
    // On equal keys the entry at j goes first. A table of two equal entries becomes 2, 1 and a
    // lookup probes position 1, the second entry; three become 3, 1, 2 and the probe at 2 finds
    // the first.
    if (scratch_[static_cast<size_t>(i)].Key < scratch_[static_cast<size_t>(j)].Key) {
      table_[static_cast<size_t>(k)] = std::move(scratch_[static_cast<size_t>(i)]);
      ++i;
    } else {
      table_[static_cast<size_t>(k)] = std::move(scratch_[static_cast<size_t>(j)]);
      --j;
    }
  }
  return true;
}

int32_t ProjectTable::findProjectKey(std::string_view key) const {
  if (count_ == 0) return -1;
  int32_t low = 1, high = count_;
  while (low <= high) {
    int32_t mid = static_cast<int32_t>((static_cast<int64_t>(low) + high) / 2);
    int c = key.compare(table_[static_cast<size_t>(mid)].Key);
    if (c < 0)
      high = mid - 1;
    else if (c > 0)
      low = mid + 1;
    else
      return mid;
  }
  return -1;
}

std::string ProjectTable::getProjectValue(std::string_view section, std::string_view key,
                                          std::string_view defaultValue) const {
  int32_t pos = findProjectKey(compositeKey(section, key));
  // An entry with an empty value gives that empty value; the default stands in for a missing entry
  // alone.
  return pos < 0 ? std::string(defaultValue) : table_[static_cast<size_t>(pos)].Value;
}

}  // namespace orvi
