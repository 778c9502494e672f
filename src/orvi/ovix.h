// Where the code generator tool lives and how it is started.
//
// In place of the machine-wide registry entry, the tool's folder is kept in
// a machine settings file (INI syntax) under the section
// "SOFTWARE\HOLTRAVA\OViX\OViX", key "Path".  The file is
// /etc/korvane/orvi-machine.ini, or the file named by the environment
// variable ORVI_MACHINE_SETTINGS (tests and private installs).  A value
// written "dword:" and eight hexadecimal digits is a 32-bit number, as a
// registry export writes one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvi {

constexpr const char* kOvixKey = "SOFTWARE\\HOLTRAVA\\OViX\\OViX";

struct RegistryValue {
  enum Kind { None, Empty, Text, Number } kind = None;
  std::string text;
  uint32_t number = 0;
};

// The machine settings file in use.
std::string machineSettingsFile();

// One value of a key of the machine settings; status 0 when read, -1 when
// the key or value is missing or of another kind.
int32_t queryMachineValue(const std::string& keyPath, const std::string& valueName, RegistryValue& result);

// Starts a program with an argument vector (no shell between), without
// waiting for it; false when it could not be started.
bool startProgram(const std::string& program, const std::vector<std::string>& args);

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  virtual bool start(const std::string& program, const std::vector<std::string>& args) = 0;
};

class SpawnStarter : public ProgramStarter {
 public:
  bool start(const std::string& program, const std::vector<std::string>& args) override {
    return startProgram(program, args);
  }
};

// Starts the code generator tool: its folder from the machine settings, its
// project (the project folder followed by OvixProjectFile, read from the
// project file) as the one argument.  False after "Could not find the
// registry entrys for OViX" (then nothing was started); true otherwise,
// started or not.
bool launchOvix(const std::string& projectFilePath, const std::string& projectFolder,
                ProgramStarter& starter, std::string& error);

}  // namespace orvi
