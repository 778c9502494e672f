// Program-wide state of the project manager and the small services every
// window uses: message boxes, the mouse pointer, window positions and the
// end of the program.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "desktop/services.h"
#include "orvi/ovix.h"
#include "orvi/project.h"
#include "orvi/settings.h"

namespace orvi {

inline constexpr const char* kAppTitle = "ORVI";

QString qs(const std::string& s);   // UTF-8 text to a QString
std::string ss(const QString& s);   // and back

class App {
 public:
  App(kvn::desktop::Services services, Settings settings, ProgramStarter* starter);

  // Program-wide variables.
  std::string ProjectFilePath;
  std::string ProjectFolder;
  int16_t DialogResult = 7;
  bool OvixStarted = false;
  ProjectTable table;

  kvn::desktop::Services services;
  Settings settings;
  ProgramStarter* starter;

  // Message boxes: error (stop icon), information, question.  A detail
  // containing "duplicate" (any case) turns the message into "Fatal Error".
  void showError(const std::string& message, const std::string& detail = {});
  void showInfo(const std::string& message, const std::string& detail = {});
  // "<nl>" in the prompt becomes a line break; true for Yes.
  bool askYesNo(const std::string& prompt);

  void busyCursor();
  void normalCursor();

  // Saved window places (twips) of a settings section.
  void restoreFormPosition(QWidget* w, const std::string& section);
  void saveFormPosition(QWidget* w, const std::string& section);

  // Closes every window and ends the program.  Tests replace `onEnd` to
  // note the end in place of leaving.
  void endApplication();
  std::function<void()> onEnd;
  bool ended = false;

  // The repository folder: the program folder followed by "DATA/".
  std::string repositoryPath() const;
  std::string programFolder;  // with "/"; the folder of the program file

  // The help file beside the program.
  void showHelpContents();
};

}  // namespace orvi
