/*
 * Turns the control sections of a project file into ControlSpec descriptions and later finds the
 * current value of a define among the page controls. loadControls walks the pages in order, and
 * loadControl checks one section, numbers the control within its kind and reads the initial value
 * of most editing kinds through defines_. groupOptionButtons has to follow on the complete list,
 * because option buttons leave loadControl unselected and placed relative to the page. getValue
 * works on PageState instead of the descriptions and ties a control to a define through the Define
 * entry of its section.
 */
#include "orvi/controls.h"

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "orvi/defines.h"
#include "orvi/general.h"
#include "orvi/project.h"

namespace orvi {

namespace kd = kvn::desktop;

int32_t templateHeight(ControlKind kind) {
  switch (kind) {
    case ControlKind::CheckBox: return 385;
    case ControlKind::Text: return 285;
    case ControlKind::OptionButton: return 385;
    case ControlKind::ComboBox: return 315;
    case ControlKind::SpinButton: return 330;
    case ControlKind::Button: return 330;
    case ControlKind::Label: return 385;
    // Never needed by loadControl, which takes a spreadsheet's height from its section and returns
    // before the call to this function.
    case ControlKind::Spreadsheet: return 0;
  }
  return 0;
}

std::vector<ControlSpec> ControlBuilder::loadControls(const std::vector<std::string>& pageNames,
                                                      std::vector<Message>& messages) {
  // Starting over keeps a second call on the same builder from continuing the old numbering,
  // meeting the limits early or mixing in old sheets.
  buttons_ = spreads_ = spins_ = combos_ = checks_ = options_ = labels_ = texts_ = 0;
  sheets_.clear();
  std::vector<ControlSpec> controls;
  for (size_t i = 0; i < pageNames.size(); ++i) {
    // With the added ";" a missing or empty list is exactly ";", which the next test uses to skip
    // the page.
    std::string list = table_.getProjectValue(pageNames[i], "Controls", "") + ";";
    if (list == ";") continue;
    for (const std::string& name : splitNameList(list)) {
      auto c = loadControl(static_cast<int16_t>(i + 1), name, messages);
      if (c) controls.push_back(std::move(*c));
    }
  }
  return controls;
}

std::optional<ControlSpec> ControlBuilder::loadControl(int16_t page, const std::string& name,
                                                       std::vector<Message>& messages) {
  auto get = [&](const char* key) { return table_.getProjectValue(name, key, ""); };
  // Records the message and yields nullopt, so that a single return statement both reports and
  // refuses.
  auto refuse = [&](const std::string& msg) {
    messages.push_back({msg, "", false});
    return std::nullopt;
  };
  std::string type = upperCase(get("Type"));
  if (type.empty()) return refuse("Error: unknown control type or undefined control '" + name + "'");
  if (get("Top").empty()) return refuse("Error: no top for '" + name + "' defined.");
  if (get("Left").empty()) return refuse("Error: no left for '" + name + "' defined.");
  if (get("Width").empty()) return refuse("Error: no width for '" + name + "' defined.");

  ControlSpec c;
  c.section = name;
  c.page = page;
  // Positions are counted in cells and shifted by a fixed margin of 200 twips: with a cell width
  // of 100, Left=3 gives 500. The width is a size, so it gets no margin.
  c.top = cellHeight_ * kd::leadingNumber(get("Top")) + 200;
  c.left = cellWidth_ * kd::leadingNumber(get("Left")) + 200;
  c.width = cellWidth_ * kd::leadingNumber(get("Width"));
  std::string caption = get("Caption");
  if (caption.empty()) caption = nameToCaption(name);
  std::string define = get("Define");
  auto noDefine = [&]() { return refuse("Error: no define for '" + name + "' defined."); };

  // In every branch the counter is raised after the last refusal, so a refused control uses up no
  // index and leaves no gap in the numbering of its kind.
  if (type == "BUTTON") {
    c.kind = ControlKind::Button;
    c.index = ++buttons_;
    c.caption = caption;
  } else if (type == "LABEL") {
    c.kind = ControlKind::Label;
    c.index = ++labels_;
    c.caption = caption;
  } else if (type == "CHECKBOX") {
    if (define.empty()) return noDefine();
    std::string values = get("Values");
    if (values.empty()) return refuse("Error: no values for '" + name + "' defined.");
    c.kind = ControlKind::CheckBox;
    c.index = ++checks_;
    c.caption = caption;
    std::string v = defines_.readSingleDefine(define, true);
    // Values holds the checked value first: from "1;0" leadingNumber takes the 1. The comparison
    // is between numbers, not texts.
    c.checked = kd::leadingNumber(values) == kd::leadingNumber(v);
  } else if (type == "OPTIONBUTTON") {
    if (options_ >= kMaxOptions) {
      messages.push_back({"Too many optionbuttons defined", "", false});
      return std::nullopt;
    }
    if (define.empty()) return noDefine();
    if (get("Value").empty()) return refuse("Error: no value for '" + name + "' defined.");
    c.kind = ControlKind::OptionButton;
    c.index = ++options_;
    c.caption = caption;
  } else if (type == "TEXT") {
    if (define.empty()) return noDefine();
    if (texts_ >= kMaxTexts) {
      messages.push_back({"Too many textboxes defined", "", false});
      return std::nullopt;
    }
    c.kind = ControlKind::Text;
    c.index = ++texts_;
    std::string v = defines_.readSingleDefine(define, false);
    // A string define loses its quotes; a lone quote character is shown as
    // it stands, since it has no pair to lose.
    if (v.size() >= 2 && v[0] == '"') v = v.substr(1, v.size() - 2);
    c.text = v;
  } else if (type == "COMBOBOX") {
    if (define.empty()) return noDefine();
    std::string list = get("List"), values = get("Values");
    if (list.find(';') == std::string::npos) return refuse("Error: no valid list for '" + name + "' defined.");
    if (values.find(';') == std::string::npos)
      return refuse("Error: no valid values for '" + name + "' defined.");
    // List and values are paired by position: the index found among the values selects a list
    // entry here and is turned back into a value by getValue.
    if (countSemicolons(list) != countSemicolons(values))
      return refuse("Error: number of entrys in the list not equals number of values for '" + name + "'.");
    c.kind = ControlKind::ComboBox;
    c.index = ++combos_;
    std::string rest = list + ";";
    // The walk stops at the first empty item, so entries after a gap such as "A;;C" are not
    // loaded.
    for (std::string item = splitFirstItem(rest); !item.empty(); item = splitFirstItem(rest))
      c.listItems.push_back(item);
    std::string v = defines_.readSingleDefine(define, true);
    if (!v.empty()) {
      std::string vals = values + ";";
      int16_t k = 0;
      // Values are compared as text. With "0;1;4" and a define of 4, the match comes at k = 2.
      for (std::string item = splitFirstItem(vals); !item.empty(); item = splitFirstItem(vals), ++k) {
        if (item == v) {
          c.listIndex = k;
          break;
        }
      }
      // An empty entry can cut the list short while the values run on. An index past the loaded
      // entries then means that nothing is selected.
      if (c.listIndex >= static_cast<int16_t>(c.listItems.size())) c.listIndex = -1;
    }
  } else if (type == "SPINBUTTON") {
    if (define.empty()) return noDefine();
    std::string mn = get("Min"), mx = get("Max");
    if (mn.empty()) return refuse("Error: no min for '" + name + "' defined.");
    if (mx.empty()) return refuse("Error: no max for '" + name + "' defined.");
    // The spin texts have room for 100 like the other lists; a further one is
    // refused with a message of the same kind.
    if (spins_ >= kMaxSpins) {
      messages.push_back({"Too many spinbuttons defined", "", false});
      return std::nullopt;
    }
    c.kind = ControlKind::SpinButton;
    c.index = ++spins_;
    c.min = kd::leadingNumber(mn);
    c.max = kd::leadingNumber(mx);
    c.text = defines_.readSingleDefine(define, false);
  } else if (type == "SPREADSHEET") {
    if (spreads_ >= kMaxSpreads) return refuse("Too many spreads defined");
    std::string height = get("Height");
    if (height.empty()) return refuse("Error: no height for '" + name + "' defined.");
    if (define.empty()) return noDefine();
    std::string caps = get("ColCaption"), widths = get("ColWidth");
    if (caps.find(';') == std::string::npos)
      return refuse("Error: no valid column caption for '" + name + "' defined.");
    if (widths.find(';') == std::string::npos)
      return refuse("Error: no valid column width for '" + name + "' defined.");
    if (countSemicolons(widths) != countSemicolons(caps))
      return refuse("Error: number of colum captions not equals number of column width for '" + name + "'.");
    // Semicolons are counted, not captions: 32 of them may close 32 captions or separate 33. The
    // second case passes here and is met by the size test further down.
    if (countSemicolons(caps) > 32) return refuse("Too many cols for " + name + " defined");
    double rows = kd::leadingNumber(get("NoOfRows"));
    if (rows > 32) return refuse("Too many rows for " + name + " defined");
    c.kind = ControlKind::Spreadsheet;
    c.index = ++spreads_;
    c.height = cellWidth_ * kd::leadingNumber(height);
    std::string capList = caps + ";", widthList = widths + ";";
    // Each round takes one caption and one width, so the equal counts checked above keep the two
    // in step. The first empty caption ends both.
    for (std::string cap = splitFirstItem(capList); !cap.empty(); cap = splitFirstItem(capList)) {
      c.colCaptions.push_back(nameToCaption(cap));
      c.colWidths.push_back(cellHeight_ * kd::leadingNumber(splitFirstItem(widthList)));
    }
    Sheet sheet;
    sheet.section = name;
    if (c.colCaptions.size() > kMaxSheetCols) {
      // The grid exists but stays hidden and reads no cell.
      messages.push_back({"Too many cols for " + name + " defined", "", false});
      c.colCaptions.clear();
      c.colWidths.clear();
      c.rows = 0;
      // An empty sheet is stored even for the hidden grid, so that the spreadsheet with index n
      // always has its cells in sheets_[n - 1].
      sheets_.push_back(sheet);
      return c;
    }
    // A negative count becomes 0, and more than 32 rows were refused above, so the cell loops stay
    // inside the fixed array of Sheet.
    c.rows = kd::toInt16(rows < 0 ? 0 : rows);
    sheet.rows = c.rows;
    sheet.cols = static_cast<int16_t>(c.colCaptions.size());
    // A cell's define is the base name with row and column, both from 0: for base TAB, row 0 and
    // column 2 it is TAB_0_2. getValue builds the same names, so both places must change together.
    for (int col = 0; col < sheet.cols; ++col)
      for (int r = 0; r < sheet.rows; ++r)
        sheet.cell(r, col) = defines_.readSingleDefine(define + "_" + decimal(r) + "_" + decimal(col), false);
    sheets_.push_back(std::move(sheet));
    return c;
  } else {
    messages.push_back({"Error while loading the control '" + name + "'", "Unknown control type", false});
    return std::nullopt;
  }
  c.height = templateHeight(c.kind);
  return c;
}

// Works in passes whose order matters: collect the frames, make the positions relative, read the
// states, then leave one selected button per container. It changes positions in place, so a second
// run on the same controls would start from shifted values.
void ControlBuilder::groupOptionButtons(std::vector<ControlSpec>& controls,
                                        std::vector<OptionFrame>& frames,
                                        std::vector<int16_t>& frameOf) {
  frameOf.assign(controls.size(), 0);
  for (size_t i = 0; i < controls.size(); ++i) {
    ControlSpec& b = controls[i];
    if (b.kind != ControlKind::OptionButton) continue;
    std::string g = table_.getProjectValue(b.section, "Group", "");
    if (g.empty()) continue;
    size_t f = 0;
    while (f < frames.size() && frames[f].tag != g) ++f;
    // A new frame starts as the rectangle of its first button, which gives the minimum and maximum
    // steps below a real starting value. It also takes that button's page.
    if (f == frames.size()) frames.push_back({g, b.page, b.left, b.top, b.left + b.width, b.top + b.height});
    OptionFrame& fr = frames[f];
    fr.left = std::min(fr.left, b.left);
    fr.top = std::min(fr.top, b.top);
    fr.right = std::max(fr.right, b.left + b.width);
    fr.bottom = std::max(fr.bottom, b.top + b.height);
    frameOf[i] = static_cast<int16_t>(f + 1);
  }
  // Waits until all frames are complete, since a later button can still move an edge. Buttons at
  // left 300 and then 200 give a frame at 200 and offsets of 100 and 0.
  for (size_t i = 0; i < controls.size(); ++i) {
    if (!frameOf[i]) continue;
    const OptionFrame& fr = frames[static_cast<size_t>(frameOf[i] - 1)];
    controls[i].left -= fr.left;
    controls[i].top -= fr.top;
    // The whole group goes to the frame's page, even a button that was listed on another one.
    controls[i].page = fr.page;
  }
  for (ControlSpec& b : controls) {
    if (b.kind != ControlKind::OptionButton) continue;
    std::string v = defines_.readSingleDefine(table_.getProjectValue(b.section, "Define", ""), true);
    // Buttons without a group are set here too. Several buttons may match at this point, which the
    // last pass settles.
    b.checked = kd::leadingNumber(v) == kd::leadingNumber(table_.getProjectValue(b.section, "Value", ""));
  }
  // A selected button clears the others of its container: the last one set
  // wins, as when the states are set one after another.
  for (size_t i = controls.size(); i-- > 0;) {
    if (controls[i].kind != ControlKind::OptionButton || !controls[i].checked) continue;
    // Going from the end, a checked button clears the earlier ones: with 1 and 3 checked in one
    // frame, 3 stays and 1 is cleared, so 1 is skipped when its turn comes. Buttons without a
    // frame compete only within their page.
    for (size_t j = 0; j < i; ++j)
      if (controls[j].kind == ControlKind::OptionButton && frameOf[j] == frameOf[i] &&
          (frameOf[i] != 0 || controls[j].page == controls[i].page))
        controls[j].checked = false;
  }
}

// Searches the kinds in a fixed order, and the first control that answers for the define wins.
// Problems go to show, and the caller still receives a text to work with.
std::string getValue(const PageState& state, const ProjectTable& table, const std::string& d,
                     const std::function<void(const Message&)>& show) {
  auto defineOf = [&](const std::string& section) { return table.getProjectValue(section, "Define", ""); };
  try {
    for (const auto& c : state.checks) {
      if (defineOf(c.section) != d) continue;
      std::string values = table.getProjectValue(c.section, "Values", "");
      size_t semi = values.find(';');
      if (semi == std::string::npos) {
        show({"Can not read value information for " + c.section, "", true});
        return "0";
      }
      // For "1;0" a checked box gives "1" and an unchecked one "0", that is, everything after the
      // first semicolon.
      return c.checked ? values.substr(0, semi) : values.substr(semi + 1);
    }
    for (const auto& s : state.spins)
      if (defineOf(s.section) == d) return s.text;
    // Buttons of a group can share one define, so only the selected one answers. With none
    // selected the search goes on to the remaining kinds.
    for (const auto& o : state.options)
      if (o.selected && defineOf(o.section) == d) return table.getProjectValue(o.section, "Value", "");
    for (const auto& c : state.combos) {
      if (defineOf(c.section) != d) continue;
      std::string values = table.getProjectValue(c.section, "Values", "") + ";";
      std::string item;
      // Splits off one item more than the index: index 2 on "0;1;4;" takes three and ends with
      // "4". For -1 the loop does not run and the result is an empty text.
      for (int k = 0; k <= c.listIndex; ++k) item = splitFirstItem(values);
      return c.listIndex < 0 ? std::string() : item;
    }
    for (const auto& t : state.texts)
      if (defineOf(t.section) == d) return t.text;
    for (const Sheet& s : state.sheets) {
      std::string base = defineOf(s.section);
      if (d.compare(0, base.size(), base) != 0) continue;
      for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.cols; ++c)
          if (d == base + "_" + decimal(r) + "_" + decimal(c)) return s.cell(r, c);
      return "0";
    }
    show({"Unknown define '" + d + "'.\r\n\r\nAssuming that " + d + " is 0.", "", false});
  } catch (const kd::Failure& f) {
    // A kd::Failure raised during the lookup ends like an unknown define, with its description as
    // the detail text and "0" as the value.
    show({"Unknown define '" + d + "'.\r\n\r\nAssuming that " + d + " is 0.", f.description(), false});
  }
  return "0";
}

}  // namespace orvi
