// Test driver of the examples: opens a project as the main window does
// (project table, controls with values from the header file), applies
// DEFINE=VALUE changes given on the command line, and writes the header
// file back.
//
//   orvi_demo PROJECT.orv [DEFINE=VALUE...]
#include <cstdio>
#include <ctime>
#include <string>

#include "orvi/checkvalue.h"
#include "orvi/controls.h"
#include "orvi/defines.h"
#include "orvi/general.h"
#include "orvi/header.h"
#include "orvi/project.h"
#include "page_state.h"

using namespace orvi;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: orvi_demo PROJECT.orv [DEFINE=VALUE...]\n");
    return 2;
  }
  std::string path = argv[1];
  ProjectTable table;
  if (!table.loadProjectFile(path)) {
    std::fprintf(stderr, "Can not load the file '%s'.\n", path.c_str());
    return 1;
  }
  std::string folder = getDirectory(path) + "/";
  std::string config = table.getProjectValue("General", "ConfigurationFile", "");
  auto show = [](const Message& m) {
    std::printf("[%s] %s%s%s\n", m.info ? "info" : "error", m.message.c_str(), m.detail.empty() ? "" : " / ",
                m.detail.c_str());
  };
  // The reader reports plain strings, so each one is wrapped as a Message with an empty detail and
  // info set to false, which show prints with the [error] prefix.
  DefineReader reader(headerFilePath(folder, config), config, [&](const std::string& m) { show({m, "", false}); });
  // The added semicolon closes the last name, so a project without page names passes ";" here and
  // not an empty string.
  std::vector<std::string> pages = splitNameList(table.getProjectValue("Pages", "Names", "") + ";");
  ControlBuilder builder(table, reader, 297, 343);
  std::vector<Message> messages;
  std::vector<ControlSpec> controls = builder.loadControls(pages, messages);
  for (const Message& m : messages) show(m);
  std::vector<OptionFrame> frames;
  std::vector<int16_t> frameOf;
  builder.groupOptionButtons(controls, frames, frameOf);
  PageState state = orvi_test::initialState(controls, builder.sheets());

  std::printf("Project: %s\n", table.getProjectValue("General", "Projectname", "").c_str());
  for (size_t p = 0; p < pages.size(); ++p) std::printf("Page %zu: %s\n", p + 1, nameToCaption(pages[p]).c_str());
  auto defineOf = [&](const std::string& s) { return table.getProjectValue(s, "Define", ""); };
  // Only texts, spin buttons, check boxes and options take changes here; combo boxes and sheets
  // keep the values they were loaded with. An argument without "=" is skipped without a message.
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    size_t eq = arg.find('=');
    if (eq == std::string::npos) continue;
    // The cut is at the first "=", so NAME=a=b sets NAME to a=b, and NAME= sets it to an empty
    // text.
    std::string d = arg.substr(0, eq), v = arg.substr(eq + 1);
    for (auto& t : state.texts)
      if (defineOf(t.section) == d) t.text = v;
    for (auto& t : state.spins)
      if (defineOf(t.section) == d) t.text = v;
    // v is compared with as many leading characters of the Values key as it has itself: with
    // Values=1;0, v=1 checks the box and v=0 clears it.
    for (auto& c : state.checks)
      if (defineOf(c.section) == d) c.checked = v == table.getProjectValue(c.section, "Values", "").substr(0, v.size());
    // Every option of the define is assigned, so selecting the one whose Value matches also clears
    // its neighbours in the same pass.
    for (auto& o : state.options)
      if (defineOf(o.section) == d) o.selected = table.getProjectValue(o.section, "Value", "") == v;
    std::printf("set %s = %s\n", d.c_str(), v.c_str());
  }
  for (std::string d : {"CPU_CLOCK", "MOTOR_POLES", "SPEED_LIMIT", "MOTOR_NAME"})
    std::printf("value %s = %s\n", d.c_str(), getValue(state, table, d, show).c_str());

  FileSystemChecks paths;
  HeaderContext ctx;
  ctx.table = &table;
  ctx.projectFolder = folder;
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  // tm counts years from 1900 and months from 0, hence the additions below.
  localtime_r(&now, &tm);
  ctx.date = headerDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  ctx.paths = &paths;
  ctx.show = show;
  if (!saveHeaderFile(state, ctx)) return 1;
  std::printf("Header written: %s\n", headerFilePath(folder, config).c_str());
  return 0;
}
