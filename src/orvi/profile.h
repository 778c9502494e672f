// Profile (INI) files read and written key by key.
//
// Reading follows the rules the project manager relies on: section and key
// names match without regard to letter case; the first matching key of the
// first matching section is read; a value enclosed in a matching pair of
// double or single quotes comes back without them; the result is cut to
// 29,999 characters.  Lines are trimmed of blanks and tabs, lines starting
// with ";" are comments, and lines without "=" are ignored.
//
// Writing replaces the first matching key of the first matching section (or
// adds the key at the end of the section, or the section at the end of the
// file) and keeps every other line as it was; the file is replaced through a
// temporary file.
#pragma once

#include <string>
#include <string_view>

namespace orvi {

constexpr size_t kProfileValueLimit = 29999;

// The value, or the default when the file, the section or the key is missing.
std::string readProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue, const std::string& path);
// The same, on the text of a file already read.
std::string readProfileText(std::string_view section, std::string_view key,
                            std::string_view defaultValue, std::string_view text);

// Writes one value; false when the file cannot be written.
bool writeProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path);
// The new text of a file after writing one value into `text`.
std::string writeProfileText(std::string_view section, std::string_view key,
                             std::string_view value, std::string_view text);

}  // namespace orvi
