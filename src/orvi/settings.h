// The program's own settings file (orvi.ini beside the program): saved
// window positions and the PDF reader.
#pragma once

#include <cstdint>
#include <string>

namespace orvi {

// The program's folder with one trailing "/".
std::string appPathWithSlash();
// The program file's name without extension ("orvi").
std::string appName();

class Settings {
 public:
  // The settings file beside the program.
  Settings();
  explicit Settings(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

  std::string readIniString(const std::string& section, const std::string& key,
                            const std::string& defaultValue) const;
  void writeIniString(const std::string& section, const std::string& key, const std::string& value) const;

 private:
  std::string path_;
};

// A window's place in twips.
struct FormPosition {
  int32_t top = 0, left = 0, height = 0, width = 0;
};

// Applies the saved position of a section: each saved value of 0 or more
// replaces the window's own (height and width only for sizable windows).
void restoreFormPosition(const Settings& s, const std::string& section, FormPosition& pos, bool sizable);
// Saves a position unless the window is minimised or maximised.
void saveFormPosition(const Settings& s, const std::string& section, const FormPosition& pos,
                      bool sizable, bool minimisedOrMaximised);

}  // namespace orvi
