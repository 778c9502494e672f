/*
 * Lists the tools of the toolbar and the menus as one flat vector. A tool belongs to the band it
 * names, and a menu bar entry opens the band named in its popup, so the two texts must match. The
 * project table has a say in two places: whether OViX is enabled and which additional entries the
 * Help band gets before About.
 */
#include "orvi/menus.h"

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "orvi/general.h"
#include "orvi/project.h"

namespace orvi {

namespace kd = kvn::desktop;

namespace {
// Tag, popup and enabled keep their defaults; menuTools sets them on the result where they are
// needed.
Tool mk(const std::string& band, int32_t id, const std::string& name, const std::string& caption,
        const std::string& tip = {}, const std::string& description = {}, const std::string& picture = {},
        bool group = false) {
  Tool t;
  t.band = band;
  t.id = id;
  t.name = name;
  t.caption = caption;
  t.tip = tip;
  t.description = description;
  t.picture = picture;
  t.group = group;
  return t;
}
}  // namespace

std::vector<Tool> menuTools(const ProjectTable& table) {
  const std::string title = "ORVI";
  bool ovix = !table.getProjectValue("General", "OvixProjectFile", "").empty();
  std::vector<Tool> t;
  // The tool is taken by value, so a named tool must be complete before it is added; later changes
  // to it would not reach the list.
  auto add = [&](Tool tool) { t.push_back(std::move(tool)); };
  add(mk("MainBand", 6, "Save", "", "Save the changes into the header file", "", "imgProjectClose", true));
  add(mk("MainBand", 7, "FileView", "", "Show the files of the application note", "", "imgFileview", true));
  add(mk("MainBand", 8, "Overview", "", "Display an overview for the application note", "", "imgOverview", true));
  add(mk("MainBand", 13, "Introduction", "", "Display the help introduction for " + title, "", "imgHelp", true));
  Tool file = mk("MainMenu", 12, "File", "&File");
  file.popup = "File";
  add(file);
  add(mk("File", 15, "Save", "&Save changes", "", "Save the changes", "imgProjectClose", false));
  add(mk("File", 19, "Exit", "E&xit", "", "Exit " + title, "", true));
  Tool view = mk("MainMenu", 20, "View", "View");
  view.popup = "View";
  add(view);
  add(mk("View", 21, "FileView", "&Files", "", "Show the files of the application note", "imgFileview", false));
  Tool tools = mk("MainMenu", 22, "Tools", "&Tools");
  tools.popup = "Tools";
  add(tools);
  Tool gen = mk("Tools", 23, "OViX", "&OViX", "", "Launch OViX", "imgOption", true);
  // Without an OvixProjectFile in the project the entry stays in the menu but is disabled.
  gen.enabled = ovix;
  add(gen);
  Tool help = mk("MainMenu", 25, "Help", "&Help");
  help.popup = "Help";
  add(help);
  add(mk("Help", 26, "Introduction", title + " &Introduction", "", "Display the help introduction for " + title,
       "imgHelp", false));
  add(mk("Help", 27, "Overview", "&Overview for the application note", "",
       "Display an overview for the application note", "imgOverview", true));
  int32_t n = 0;
  // A count that is missing or no number leaves n at 0, and one that toInt32 refuses is caught, so
  // a bad count costs the additional entries but not the menus.
  try {
    std::string count = table.getProjectValue("Help", "AdditionalEntrys", "");
    double v;
    if (kd::parseNumber(count, v)) n = kd::toInt32(v);
  } catch (const kd::Failure&) {
    n = 0;
  }
  // An entry without ";" is skipped but its number stays used: if Entry1 is unusable, Entry2 still
  // gets id 30. "Manual;man.pdf" gives the caption "Manual" and the tag "man.pdf".
  for (int32_t i = 1; i <= n && i <= 30000; ++i) {
    std::string e = table.getProjectValue("Help", "Entry" + decimal(i), "");
    size_t semi = e.find(';');
    if (semi == std::string::npos) continue;
    Tool tool = mk("Help", 28 + i, "AdditionalHelpEntry", e.substr(0, semi));
    tool.tag = e.substr(semi + 1);
    add(tool);
  }
  add(mk("Help", 1000, "About", "About &" + title, "", "Display information about " + title, "", true));
  return t;
}

int32_t contextHelpId(int32_t largestIdInUse) { return largestIdInUse <= 1000 ? 1001 : largestIdInUse + 1; }

}  // namespace orvi
