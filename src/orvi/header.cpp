/*
 * Builds the text of the header of defines from the project table and the page controls, and puts
 * it on disk. saveHeaderFile reads the old file for its encoding alone; headerText then composes
 * the content anew, and the encoded bytes go to replaceFile. Both functions derive the path from
 * the same ConfigurationFile entry. Composing the text also changes the PageState: an accepted
 * edit becomes its remembered value and a refused one is put back. ctx.table and ctx.paths must be
 * set, while ctx.show and ctx.ovixValues may be left empty.
 */
#include "orvi/header.h"

#include <sys/stat.h>

#include <cstdio>

#include "orvi/checkvalue.h"
#include "orvi/defines.h"
#include "orvi/general.h"
#include "orvi/project.h"

namespace orvi {

std::string moduleName(const std::string& headerPath) {
  // The extension goes first, then the folders: "/prj/cfg/main.h" becomes "/prj/cfg/main" and then
  // "main".
  return getFileName(stripExtension(headerPath));
}

std::string headerDate(int year, int month, int day, int hour, int minute, int second) {
  // The widths are minimums filled with zeros, so 2024, 3, 7, 9, 5, 0 gives "2024-03-07 09:05:00";
  // snprintf cuts a longer result to fit the buffer.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

namespace {

const char* const kStarLine = "//****************************************************************************";
const char* const kDashLine = "//----------------------------------------------------------------------------";

// The include guard: "_", the module name and "_H_", with each character
// that a C identifier cannot hold (a blank, "-", ".", a letter outside
// ASCII, counted once however many bytes of UTF-8 it takes) made "_", so
// that the header of geräte_cfg.h compiles with the guard _ger_te_cfg_H_.
std::string includeGuard(const std::string& module) {
  // The leading "_" also makes a module name that begins with a digit a valid identifier: 3phase
  // gives _3phase_H_.
  std::string guard = "_";
  for (unsigned char c : module) {
    // The lead byte of such a character fails the test below and gives the one "_"; "ä" is C3 A4,
    // where C3 becomes "_" and A4 is dropped here.
    if ((c & 0xC0) == 0x80) continue;  // the rest of a UTF-8 character
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    guard += ok ? static_cast<char>(c) : '_';
  }
  return guard + "_H_";
}

void line(std::string& out, const std::string& text) {
  out += text;
  out += "\r\n";
}

}  // namespace

std::string headerText(PageState& state, const HeaderContext& ctx) {
  const ProjectTable& t = *ctx.table;
  auto key = [&](const std::string& section, const char* k) { return t.getProjectValue(section, k, ""); };
  std::string path = headerFilePath(ctx.projectFolder, key("General", "ConfigurationFile"));
  std::string module = moduleName(path);
  std::string guard = includeGuard(module);
  std::string out;
  line(out, kStarLine);
  line(out, "// @Module        " + module);
  line(out, "// @Filename      " + path);
  line(out, "// @Project       " + key("General", "Projectname"));
  line(out, kDashLine);
  line(out, "// @Controller    undefined");
  line(out, "//");
  line(out, "// @Compiler      undefined");
  line(out, "//");
  line(out, "// @Codegenerator ORVI " + decimal(kVersionMajor) + "-" + decimal(kVersionMinor) + "-" +
                decimal(kVersionRevision));
  line(out, "// @Version       undefined");
  line(out, "//");
  line(out, "// @Description   This module contains all application specific parameters.");
  line(out, "//");
  line(out, "//");
  line(out, kDashLine);
  line(out, "// @Date          " + ctx.date);
  line(out, "//");
  line(out, kStarLine);
  line(out, "");
  line(out, "");
  line(out, "#ifndef " + guard);
  line(out, "#define " + guard);
  line(out, "");
  line(out, "");
  line(out, kStarLine);
  line(out, "// @Defines");
  line(out, kStarLine);

  for (const Sheet& s : state.sheets) {
    std::string d = key(s.section, "Define");
    // Columns run in the outer loop, but the name carries the row first: two rows and two columns
    // give _0_0, _1_0, _0_1, _1_1.
    for (int c = 0; c < s.cols; ++c)
      for (int r = 0; r < s.rows; ++r)
        line(out, defineLine(d + "_" + decimal(r) + "_" + decimal(c), formatDefineValue(s.cell(r, c), "D"), true));
  }
  for (const auto& c : state.checks) {
    std::string values = key(c.section, "Values");
    // With Values "1;0" a checked box writes 1 and an unchecked one 0. Without a ";" there is no
    // second value to choose, so the box gets a message and no define line.
    size_t semi = values.find(';');
    if (semi == std::string::npos) {
      if (ctx.show) ctx.show({"Can not read value information for " + c.section, "", true});
      continue;
    }
    line(out, defineLine(key(c.section, "Define"), c.checked ? values.substr(0, semi) : values.substr(semi + 1), true));
  }
  auto edits = [&](std::vector<PageState::Edit>& list, bool spin) {
    for (auto& e : list) {
      std::string format = spin ? "D" : key(e.section, "Format");
      std::string value = e.text, message;
      std::string written;
      // checkValue is handed the copy in `value`, and that copy is what gets formatted; the
      // control's own text is what `last` remembers.
      if (checkValue(value, format, key(e.section, "Min"), key(e.section, "Max"), nameToCaption(e.section),
                     message, *ctx.paths)) {
        written = formatDefineValue(value, format);
        e.last = e.text;
      } else {
        if (ctx.show) ctx.show({message, "Value has been restored to its original value", false});
        // A refused text still yields a define line, made from the remembered value, so the header
        // and the control agree afterwards.
        e.text = e.last;
        written = formatDefineValue(e.text, format);
      }
      bool quoted = !spin && !format.empty() && format[0] == 'S';
      line(out, defineLine(key(e.section, "Define"), written, !quoted));
    }
  };
  edits(state.texts, false);
  edits(state.spins, true);
  for (const auto& o : state.options)
    if (o.selected) line(out, defineLine(key(o.section, "Define"), key(o.section, "Value"), true));
  for (const auto& c : state.combos) {
    if (c.listIndex < 0) continue;
    // The added ";" lets splitFirstItem deliver the last item too: "a;b;c" with listIndex 2 is
    // taken apart as a, b, c. An index past the end leaves `item` empty and no line is written.
    std::string values = key(c.section, "Values") + ";", item;
    for (int k = 0; k <= c.listIndex; ++k) item = splitFirstItem(values);
    if (!item.empty()) line(out, defineLine(key(c.section, "Define"), item, true));
  }
  for (int i = 0; i < 4; ++i) line(out, "");

  // These values are appended before the #endif, so the include guard covers them as well. A
  // missing file, or a path that is not a regular file, leaves them out without a message.
  std::string ovix = key("General", "OvixProjectFile");
  if (!ovix.empty()) {
    std::string db = ctx.projectFolder + fromProjectName(ovix);
    struct stat st;
    if (::stat(db.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ctx.ovixValues) ctx.ovixValues(out, db);
  }
  line(out, "#endif /* ifndef " + guard + " */");
  return out;
}

bool saveHeaderFile(PageState& state, const HeaderContext& ctx) {
  std::string path = headerFilePath(ctx.projectFolder, ctx.table->getProjectValue("General", "ConfigurationFile", ""));
  // The header is written back in the encoding it was read in (Windows-1252
  // for the older files); a new header is UTF-8.
  std::string old;
  kvn::desktop::TextEncoding encoding = kvn::desktop::TextEncoding::Utf8;
  readWholeFile(path, old, &encoding);
  // headerText has already updated the remembered values and restored refused texts when
  // replaceFile runs; a failed write does not undo that.
  std::string text = kvn::desktop::encodeText(headerText(state, ctx), encoding);
  // replaceFile leaves a read-only header untouched and a failed write
  // leaves the old header intact.
  std::string why = replaceFile(path, text);
  if (!why.empty()) {
    if (ctx.show) ctx.show({"Can not save the changes", why, false});
    return false;
  }
  return true;
}

}  // namespace orvi
