// The header file of defines as the pages read it: its path, one define line,
// the reading of one define and the formatting of a value by a format code.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvi {

// The project folder (with its trailing "/") and the ConfigurationFile value.
std::string headerFilePath(std::string_view projectFolder, std::string_view configurationFile);

// "#define", tab, name, tab, value; a text value in double quotes.
std::string defineLine(std::string_view name, std::string_view value, bool numeric);

// The value of the first matching define line of a header text, or false.
bool findDefine(std::string_view text, std::string_view define, std::string& value);

// Reads defines from the header file, opening it anew at every call.  The
// first failed read of a run is reported once through `warn` with the
// ConfigurationFile value as the project file writes it.
class DefineReader {
 public:
  DefineReader(std::string path, std::string configurationFile,
               std::function<void(const std::string& message)> warn)
      : path_(std::move(path)), config_(std::move(configurationFile)), warn_(std::move(warn)) {}
  // The value text, or the default: "0" when numeric, empty otherwise.
  std::string readSingleDefine(std::string_view define, bool numeric);
  bool warned() const { return warned_; }

 private:
  std::string path_, config_;
  std::function<void(const std::string&)> warn_;
  bool warned_ = false;
};

// A value as define text by its format code ("S", "V", "W", "F", "H",
// "H1".."H8"; any other code gives the text unchanged).  A value that a
// hexadecimal code cannot convert gives the empty text.
std::string formatDefineValue(std::string_view value, std::string_view format);

}  // namespace orvi
