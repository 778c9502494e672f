// The value state of freshly built controls (checked states, texts, list
// indexes, selections and cells as loaded), as the window would read them
// back: for the tests that drive the page logic without a window.
#pragma once

#include <vector>

#include "orvi/controls.h"

namespace orvi_test {

inline orvi::PageState initialState(const std::vector<orvi::ControlSpec>& controls,
                                     const std::vector<orvi::Sheet>& sheets) {
  orvi::PageState s;
  for (const orvi::ControlSpec& c : controls) {
    switch (c.kind) {
      case orvi::ControlKind::CheckBox: s.checks.push_back({c.section, c.checked}); break;
      case orvi::ControlKind::Text: s.texts.push_back({c.section, c.text, c.text}); break;
      case orvi::ControlKind::SpinButton: s.spins.push_back({c.section, c.text, c.text}); break;
      case orvi::ControlKind::OptionButton: s.options.push_back({c.section, c.checked}); break;
      case orvi::ControlKind::ComboBox: s.combos.push_back({c.section, c.listIndex}); break;
      default: break;
    }
  }
  s.sheets = sheets;
  return s;
}

}  // namespace orvi_test
