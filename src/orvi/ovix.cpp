/*
 * Finds the folder of the code generator tool in the machine settings and starts the tool as a
 * process of its own. launchOvix gets the folder through queryMachineValue and hands program and
 * argument to the ProgramStarter it was given; SpawnStarter leads on to startProgram. The
 * starter's result is not passed on.
 */
#include "orvi/ovix.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "orvi/general.h"
#include "orvi/profile.h"

extern char** environ;

namespace orvi {

std::string machineSettingsFile() {
  const char* env = std::getenv("ORVI_MACHINE_SETTINGS");
  // A variable that is set but empty counts as not set.
  if (env && *env) return env;
  return "/etc/korvane/orvi-machine.ini";
}

int32_t queryMachineValue(const std::string& keyPath, const std::string& valueName, RegistryValue& result) {
  result = RegistryValue{};
  // This default tells a missing value from one that is present but empty; a settings file that
  // cannot be read also returns it.
  const std::string missing = "\x01missing\x01";
  std::string v = readProfileString(keyPath, valueName, missing, machineSettingsFile());
  if (v == missing) return -1;
  // Six characters of prefix and eight digits make 14: "dword:0000001f" gives 31. If strtoul stops
  // before the end, the status is -1 and the kind stays None.
  if (v.size() == 14 && lowerCase(v.substr(0, 6)) == "dword:") {
    char* end = nullptr;
    unsigned long n = std::strtoul(v.c_str() + 6, &end, 16);
    if (end && *end == '\0') {
      result.kind = RegistryValue::Number;
      result.number = static_cast<uint32_t>(n);
      return 0;
    }
    return -1;
  }
  result.kind = v.empty() ? RegistryValue::Empty : RegistryValue::Text;
  result.text = v;
  return 0;
}

bool startProgram(const std::string& program, const std::vector<std::string>& args) {
  // The child is started detached: a grandchild runs the program and the
  // child that made it is reaped at once, so no zombie stays behind.
  std::vector<char*> argv;
  // The pointers refer to the caller's strings, which must not change until the program is
  // started; the closing null ends the list.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int pipefd[2];
  // O_CLOEXEC keeps the pipe from being inherited by the started program.
  if (::pipe2(pipefd, O_CLOEXEC) != 0) return false;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(pipefd[0]);
    ::close(pipefd[1]);
    return false;
  }
  if (child == 0) {
    ::close(pipefd[0]);
    ::setsid();
    pid_t pid;
    // posix_spawn does not search PATH, so `program` has to be a path. Its outcome travels to the
    // parent as one byte.
    int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    char ok = rc == 0 ? 1 : 0;
    if (::write(pipefd[1], &ok, 1) != 1) ::_exit(1);
    ::_exit(0);
  }
  ::close(pipefd[1]);
  char ok = 0;
  // Waits for that byte; a child that ends without writing it gives 0 here and the start counts as
  // failed.
  ssize_t n = ::read(pipefd[0], &ok, 1);
  ::close(pipefd[0]);
  int status;
  ::waitpid(child, &status, 0);
  return n == 1 && ok == 1;
}

bool launchOvix(const std::string& projectFilePath, const std::string& projectFolder,
                ProgramStarter& starter, std::string& error) {
  RegistryValue path;
  queryMachineValue(kOvixKey, "Path", path);
  if (path.kind == RegistryValue::None) {
    error = "Could not find the registry entrys for OViX";
    return false;
  }
  std::string folder = path.kind == RegistryValue::Number ? decimal(path.number) : path.text;
  std::string p = readProfileString("General", "OvixProjectFile", "", projectFilePath);
  std::vector<std::string> args;
  // The project path is one argument however many blanks it holds.
  if (!p.empty()) args.push_back(projectFolder + fromProjectName(p));
  starter.start(folder + "/OViX", args);
  return true;
}

}  // namespace orvi
