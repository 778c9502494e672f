// Choosing and running the wizard of a control.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvi {

class ProjectTable;

// What running a wizard needs from the program.
class WizardHost {
 public:
  virtual ~WizardHost() = default;
  // A value read straight from the project file.
  virtual std::string readProject(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) = 0;
  // A condition's result text (the evaluator).
  virtual std::string evaluate(const std::string& condition) = 0;
  virtual void showError(const std::string& message, const std::string& detail) = 0;
  virtual bool askYesNo(const std::string& prompt) = 0;
  // Shows the wizard window modally; its answer: 6 after Done, 7 otherwise.
  virtual int16_t showWizard(const std::string& wizard) = 0;
};

// Runs the wizard of a control section: 0 when the change stays, -1 when
// the caller must undo it.  `currentWizard` receives the wizard chosen.
int16_t runWizard(const std::string& section, WizardHost& host, std::string& currentWizard);

// Text n of a wizard from the project table, with "\n" as a line break
// (CR LF) and "\t" as a tab.
std::string wizardText(const ProjectTable& table, const std::string& wizard, int32_t n);

}  // namespace orvi
