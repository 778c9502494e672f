/*
 * Chooses the wizard of a control section, runs it and turns the outcome into keep or undo; it
 * also prepares a wizard's display text. runWizard reaches the project, the evaluator and the
 * windows only through WizardHost, and leaves its choice in the caller's currentWizard string.
 */
#include "orvi/wizard.h"

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "orvi/expr.h"
#include "orvi/general.h"
#include "orvi/project.h"

namespace orvi {

namespace kd = kvn::desktop;

int16_t runWizard(const std::string& section, WizardHost& host, std::string& currentWizard) {
  try {
    currentWizard.clear();
    std::string w = host.readProject(section, "Wizard", "");
    if (!w.empty()) {
      currentWizard = w;
    } else {
      // The default "0" means that a section with neither key returns 0, and the change stays.
      int16_t n = kd::toInt16(kd::leadingNumber(host.readProject(section, "Wizards", "0")));
      if (n <= 0) return 0;
      for (int16_t i = 1; i <= n; ++i) {
        std::string t = host.readProject(section, "Wizard" + decimal(i), "");
        if (t.empty()) {
          host.showError("Can not find wizard " + decimal(i), "");
          return 0;
        }
        // Cut at the first semicolon: "W1;X" gives wizard W1 and condition X, and a condition may
        // itself contain semicolons.
        size_t semi = t.find(';');
        if (semi == std::string::npos || semi == 0 || semi + 1 == t.size()) {
          host.showError("Error in wizard " + decimal(i), "");
          return 0;
        }
        // The first condition that holds wins, so the order of the entries matters.
        if (conditionHolds(host.evaluate(t.substr(semi + 1)))) {
          currentWizard = t.substr(0, semi);
          break;
        }
      }
    }
    if (currentWizard.empty()) return 0;
    std::string m = host.readProject(currentWizard, "Message", "");
    if (!m.empty() && !host.askYesNo(m)) return -1;
    return host.showWizard(currentWizard) == 7 ? -1 : 0;
  } catch (const kd::Failure& f) {
    host.showError("Wizard could not be started", f.description());
    return -1;
  }
}

std::string wizardText(const ProjectTable& table, const std::string& wizard, int32_t n) {
  std::string t = table.getProjectValue(wizard, "Text" + decimal(n), "");
  std::string out;
  // Two passes, line breaks first and tabs second. A backslash before another character, or at the
  // end, is kept.
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\\' && i + 1 < t.size() && t[i + 1] == 'n') {
      out += "\r\n";
      ++i;
    } else {
      out += t[i];
    }
  }
  std::string res;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\\' && i + 1 < out.size() && out[i + 1] == 't') {
      res += '\t';
      ++i;
    } else {
      res += out[i];
    }
  }
  return res;
}

}  // namespace orvi
