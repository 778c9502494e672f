// The page controls as the project file describes them, and their current
// values as the pages hold them.  Building a control checks its section and
// gives a description that the windows turn into a widget; the values of all
// controls (PageState) are what the define lookup and the header-file writer
// work on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvi {

class ProjectTable;
class DefineReader;

enum class ControlKind { Button, Spreadsheet, SpinButton, ComboBox, CheckBox, OptionButton, Label, Text };

// Limits of the control lists.
constexpr int kMaxTexts = 100, kMaxOptions = 100, kMaxSpins = 100, kMaxSpreads = 10;
constexpr int kMaxSheetRows = 32, kMaxSheetCols = 32;

// Heights (twips) of the kinds whose height the project file does not give.
int32_t templateHeight(ControlKind kind);

struct ControlSpec {
  ControlKind kind = ControlKind::Label;
  std::string section;   // the control's Tag
  int16_t page = 0;      // page index from 1
  int16_t index = 0;     // index in the list of its kind, from 1
  double top = 0, left = 0, width = 0, height = 0;  // twips on the page
  std::string caption;
  bool checked = false;                   // check box
  std::string text;                       // text box, spin text
  std::vector<std::string> listItems;     // combo box
  int16_t listIndex = -1;                 // combo box
  double min = 0, max = 0;                // up-down control
  std::vector<std::string> colCaptions;   // spreadsheet
  std::vector<double> colWidths;          // spreadsheet, twips
  int16_t rows = 0;                       // spreadsheet
};

struct Message {
  std::string message, detail;
  bool info = false;  // an information box rather than an error box
};

// Cells of one spreadsheet.
struct Sheet {
  std::string section;
  int16_t rows = 0, cols = 0;
  std::array<std::string, kMaxSheetRows * kMaxSheetCols> cells{};
  std::string& cell(int r, int c) { return cells[static_cast<size_t>(r * kMaxSheetCols + c)]; }
  const std::string& cell(int r, int c) const { return cells[static_cast<size_t>(r * kMaxSheetCols + c)]; }
};

// The current values of all page controls, each list in creation order.
struct PageState {
  struct Check { std::string section; bool checked = false; };
  struct Edit { std::string section; std::string text, last; };
  struct Option { std::string section; bool selected = false; };
  struct Combo { std::string section; int16_t listIndex = -1; };
  std::vector<Check> checks;
  std::vector<Edit> texts, spins;
  std::vector<Option> options;
  std::vector<Combo> combos;
  std::vector<Sheet> sheets;
};

// An option group's frame: its name and the rectangle covering its buttons.
struct OptionFrame {
  std::string tag;
  int16_t page = 0;
  double left = 0, top = 0, right = 0, bottom = 0;
};

class ControlBuilder {
 public:
  ControlBuilder(const ProjectTable& table, DefineReader& defines, double cellWidth, double cellHeight)
      : table_(table), defines_(defines), cellWidth_(cellWidth), cellHeight_(cellHeight) {}

  // Every control of every page; pages named as the tabs, from 1.  A
  // refused section gives a message and no control.
  std::vector<ControlSpec> loadControls(const std::vector<std::string>& pageNames,
                                        std::vector<Message>& messages);
  std::optional<ControlSpec> loadControl(int16_t page, const std::string& name,
                                         std::vector<Message>& messages);

  // Option groups: frames of the buttons with a Group, each button's frame
  // (0 = none, else index into frames from 1) with its place made relative
  // to the frame, and the initial states from the header file.
  void groupOptionButtons(std::vector<ControlSpec>& controls, std::vector<OptionFrame>& frames,
                          std::vector<int16_t>& frameOf);

  // Cells read for the spreadsheets built so far, in creation order.
  const std::vector<Sheet>& sheets() const { return sheets_; }

 private:
  const ProjectTable& table_;
  DefineReader& defines_;
  double cellWidth_, cellHeight_;
  int16_t buttons_ = 0, spreads_ = 0, spins_ = 0, combos_ = 0, checks_ = 0, options_ = 0,
          labels_ = 0, texts_ = 0;
  std::vector<Sheet> sheets_;
};


// The current value of a define as the page controls hold it: a text, or
// "0" (with the "Unknown define" box when no control edits it).
std::string getValue(const PageState& state, const ProjectTable& table, const std::string& define,
                     const std::function<void(const Message&)>& show);

}  // namespace orvi
