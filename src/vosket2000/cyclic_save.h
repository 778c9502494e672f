// The collector of cyclic results: it keeps the previous result, compares
// each new value with it (trend code 0 equal, 1 greater, 2 smaller) and keeps
// the results text, one line per field, that the results window shows and
// saves.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vosket {

// The results window as the collector sees it.
class CycleView {
 public:
  virtual ~CycleView() = default;
  virtual void ShowTable(int n, const std::string& text) = 0;
  virtual void AppendRow(int i, int code, const std::string& value, const std::string& text) = 0;
  virtual void unload() = 0;
};

class CyclicSave {
 public:
  // `view` is asked for the window when the first result comes (may give null).
  explicit CyclicSave(std::function<CycleView*()> view);
  ~CyclicSave();
  CyclicSave(const CyclicSave&) = delete;
  CyclicSave& operator=(const CyclicSave&) = delete;

  // Adds one result.  Failures: object-error base + 1101 when its size
  // differs from the first result's; 13 and 6 for a value that does not
  // convert (the values before it stay appended).
  void add(const std::vector<std::string>& collectData);
  static int CompareWithPrevious(const std::string& value, const std::string& previous);
  const std::string& text() const { return text_; }

 private:
  void AppendRow(int i, int code, const std::string& value);

  std::function<CycleView*()> makeView_;
  CycleView* view_ = nullptr;
  int lastIndex_ = -1;
  std::vector<std::string> previous_;
  std::string text_;
};

}  // namespace vosket
