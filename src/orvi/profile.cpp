/*
 * Reads and writes single values of INI text. lineTable cuts the text into lines with their
 * offsets, locate finds the section and key among them, and the two text functions either take the
 * value out or splice an entry in, leaving the text around it as it was. The functions that take a
 * path add the file access around these and keep nothing between calls.
 */
#include "orvi/profile.h"

#include <vector>

#include "orvi/general.h"

namespace orvi {
namespace {

std::string_view trimWhite(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// One physical line with the position of its text in the file.
struct Line {
  size_t begin, end;  // text without line end
  size_t next;        // start of the following line
};

// "a\r\nb" gives the lines {0, 1, 3} and {3, 4, 4}. A line end at the very end of the text adds no
// empty line, and an empty text has no lines.
std::vector<Line> lineTable(std::string_view text) {
  std::vector<Line> lines;
  size_t i = 0;
  while (i < text.size()) {
    size_t b = i;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
    size_t e = i;
    if (i < text.size()) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
    }
    lines.push_back({b, e, i});
  }
  return lines;
}

// The section name of a header line, or false when the line is none.
bool sectionName(std::string_view line, std::string_view& name) {
  line = trimWhite(line);
  if (line.empty() || line[0] != '[') return false;
  // Whatever follows the "]" is ignored, so "[General] x" still opens the section General.
  size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = trimWhite(line.substr(1, close - 1));
  return true;
}

bool keyLine(std::string_view line, std::string_view& key, std::string_view& value) {
  line = trimWhite(line);
  if (line.empty() || line[0] == ';' || line[0] == '[') return false;
  // The first "=" divides the line, so a value may contain more of them: "Opt = a=b" gives the key
  // "Opt" and the value "a=b".
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = trimWhite(line.substr(0, eq));
  value = trimWhite(line.substr(eq + 1));
  return true;
}

// Where a key lies: the line of the first matching section, of the first
// matching key in it, and the last line of that section.
struct Place {
  // Indexes into the line table, -1 for not found; a key is only ever found together with its
  // section.
  long section = -1, key = -1, lastInSection = -1;
};

Place locate(const std::vector<Line>& lines, std::string_view text, std::string_view section,
             std::string_view key) {
  Place p;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
    std::string_view name;
    if (sectionName(line, name)) {
      // The next header ends the search, so a second section of the same name is not looked at.
      if (p.section >= 0) break;
      if (equalsNoCase(name, section)) p.section = p.lastInSection = static_cast<long>(i);
      continue;
    }
    if (p.section < 0) continue;
    // Blank lines do not count, so a new key lands right after the last entry and not below the
    // gap before the next section.
    if (!trimWhite(line).empty()) p.lastInSection = static_cast<long>(i);
    std::string_view k, v;
    // The first of several equal keys wins; the loop still goes on, to find the last line of the
    // section.
    if (p.key < 0 && keyLine(line, k, v) && equalsNoCase(k, key)) p.key = static_cast<long>(i);
  }
  return p;
}

}  // namespace

std::string readProfileText(std::string_view section, std::string_view key,
                            std::string_view defaultValue, std::string_view text) {
  std::vector<Line> lines = lineTable(text);
  Place p = locate(lines, text, section, key);
  std::string_view value = defaultValue;
  if (p.key >= 0) {
    const Line& l = lines[static_cast<size_t>(p.key)];
    std::string_view k;
    keyLine(text.substr(l.begin, l.end - l.begin), k, value);
    // One pair of equal quotes is removed, and blanks inside it survive because trimming came
    // before. The length test keeps a lone quote as it is.
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
      value = value.substr(1, value.size() - 2);
  }
  return std::string(value.substr(0, kProfileValueLimit));
}

std::string readProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue, const std::string& path) {
  std::string text;
  if (!readWholeFile(path, text)) return std::string(defaultValue.substr(0, kProfileValueLimit));
  return readProfileText(section, key, defaultValue, text);
}

std::string writeProfileText(std::string_view section, std::string_view key,
                             std::string_view value, std::string_view text) {
  std::vector<Line> lines = lineTable(text);
  std::string eol = "\n";
  // The first line decides for the text: CR LF puts `next` two past `end`, a single character only
  // one.
  if (!lines.empty() && lines[0].next > lines[0].end + 1) eol = "\r\n";
  std::string entry = std::string(key) + "=" + std::string(value);
  Place p = locate(lines, text, section, key);
  std::string out;
  if (p.key >= 0) {
    const Line& l = lines[static_cast<size_t>(p.key)];
    out.append(text.substr(0, l.begin));
    out.append(entry);
    // Copying on from `end` keeps the line's own line end; indentation and old value are replaced.
    out.append(text.substr(l.end));
    return out;
  }
  if (p.section >= 0) {
    const Line& l = lines[static_cast<size_t>(p.lastInSection)];
    out.append(text.substr(0, l.end));
    // The section's last line may end the text without a line end, and then one is added:
    // "[A]\nx=1" with y=2 becomes "[A]\nx=1\ny=2\n".
    out.append(l.next > l.end ? std::string(text.substr(l.end, l.next - l.end)) : eol);
    out.append(entry + eol);
    out.append(text.substr(l.next));
    return out;
  }
  out.assign(text);
  // Without this the new section header would be joined to an unfinished last line.
  if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += eol;
  out += "[" + std::string(section) + "]" + eol + entry + eol;
  return out;
}

bool writeProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path) {
  // The file is written back in the encoding it was read in; a new file is UTF-8.
  std::string text;
  kvn::desktop::TextEncoding encoding = kvn::desktop::TextEncoding::Utf8;
  readWholeFile(path, text, &encoding);
  return replaceFile(path, kvn::desktop::encodeText(writeProfileText(section, key, value, text), encoding)).empty();
}

}  // namespace orvi
