/*
 * Turns records of the code generator's database into define lines. saveOvixProjectValues visits
 * the tables with numeric names, and ovixValueText decides for each field of the first record
 * whether it gives a line and with what text. Failures raised on the way end up in
 * saveOvixProjectValues, which passes them to showError instead of its caller.
 */
#include "orvi/jet.h"

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "orvi/defines.h"
#include "orvi/general.h"

namespace orvi {

namespace kd = kvn::desktop;

bool ovixValueText(const JetField& f, std::string& text) {
  if (f.type == kJetText || f.type == kJetMemo) return false;
  if (f.null || f.text.empty()) return false;
  double v;
  bool numeric = kd::parseNumber(f.text, v);
  if (f.type == kJetBoolean) {
    // Booleans come as 1 or 0; the run time's text of true.
    if (!numeric || v == 0) return false;
    text = "True";
    return true;
  }
  if (numeric && v == 0) return false;
  if (f.type == kJetDouble || f.type == kJetFloat) {
    if (!numeric) kd::raiseFailure(kd::kErrTypeMismatch);
    text = commaToPoint(kd::doubleText(v));
  } else if (f.type == kJetSingle) {
    if (!numeric) kd::raiseFailure(kd::kErrTypeMismatch);
    text = kd::singleText(static_cast<float>(v));
  } else if (numeric && f.type != kJetDate && f.type != kJetBinary && f.type != kJetLongBinary &&
             f.type != kJetGuid) {
    text = kd::doubleText(v);
  } else {
    // Dates, binaries and GUIDs come here even when their text reads as a number, and so do the
    // remaining types when it does not.
    text = f.text;
  }
  return true;
}

void saveOvixProjectValues(std::string& out, JetDatabase& db,
                           const std::function<void(const std::string&, const std::string&)>& showError) {
  try {
    for (const std::string& table : db.tableNames()) {
      if (!kd::isNumeric(table)) continue;
      // A table without records raises failure 3021 here, which ends the whole copy, so the tables
      // after it are not read.
      for (const JetField& f : db.firstRecord(table)) {
        std::string text;
        if (ovixValueText(f, text)) out += defineLine(f.name, text, true) + "\r\n";
      }
    }
  } catch (const kd::Failure& f) {
    if (showError) showError("Could not read the values from OViX", f.description());
  } catch (const std::exception& e) {
    if (showError) showError("Could not read the values from OViX", e.what());
  }
}

}  // namespace orvi
