/*
 * Keeps the results text and feeds the window. The first result fixes the number of fields, builds
 * the headings and opens the view; each result, the first included, is then compared value by
 * value with the one before and appended to its field's line.
 */
#include "cyclic_save.h"

#include "desktop/failure.h"
#include "desktop/numbers.h"

namespace vosket {

CyclicSave::CyclicSave(std::function<CycleView*()> view) : makeView_(std::move(view)) {}

CyclicSave::~CyclicSave() {
  if (view_) view_->unload();
}

// One decimal sign is enough to compare both as singles; otherwise "12" against "9" is compared as
// integers and gives 1.
int CyclicSave::CompareWithPrevious(const std::string& v, const std::string& p) {
  bool decimal = v.find_first_of(".,") != std::string::npos || p.find_first_of(".,") != std::string::npos;
  if (!decimal) {
    int32_t a = kvn::desktop::textToInt32(v), b = kvn::desktop::textToInt32(p);
    return a < b ? 2 : a != b ? 1 : 0;
  }
  float a = kvn::desktop::textToSingle(v), b = kvn::desktop::textToSingle(p);
  return a < b ? 2 : a == b ? 0 : 1;
}

void CyclicSave::add(const std::vector<std::string>& values) {
  int u = static_cast<int>(values.size()) - 1;
  if (lastIndex_ == -1) {
    lastIndex_ = u;
    text_.clear();
    for (int k = 1; k <= u + 1; ++k) text_ += "Datafield " + std::to_string(k) + "\t\r\n";
    if (makeView_) view_ = makeView_();
    if (view_) view_->ShowTable(u + 1, text_);
    // The first result is compared with itself.
    previous_ = values;
  } else if (u != lastIndex_) {
    kvn::desktop::raiseFailure(kvn::desktop::kObjectErrorBase + 1101, "Class Cyclic Save",
                               "Ubound of current array has to be the same as Ubound of first one.");
  }
  for (int i = 0; i <= lastIndex_; ++i) {
    int t = CompareWithPrevious(values[static_cast<size_t>(i)], previous_[static_cast<size_t>(i)]);
    AppendRow(i, t, values[static_cast<size_t>(i)]);
  }
  // Replaced only after the whole loop, so a failed conversion leaves the older result as the
  // basis.
  previous_ = values;
}

// Inserts before the CR LF that ends line i, so values must not contain CR LF themselves.
void CyclicSave::AppendRow(int i, int code, const std::string& value) {
  size_t pos = std::string::npos, from = 0;
  for (int n = 0; n <= i; ++n) {
    pos = text_.find("\r\n", from);
    if (pos == std::string::npos) kvn::desktop::raiseFailure(5, "", "Invalid procedure call or argument");
    from = pos + 2;
  }
  text_.insert(pos, "\t" + value);
  if (view_) view_->AppendRow(i, code, value, text_);
}

}  // namespace vosket
