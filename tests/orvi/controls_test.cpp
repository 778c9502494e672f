// Page controls from the project file, define lookup and the header file.
#include <gtest/gtest.h>
#include <unistd.h>

#include "orvi/checkvalue.h"
#include "orvi/controls.h"
#include "orvi/defines.h"
#include "orvi/header.h"
#include "orvi/jet.h"
#include "orvi/project.h"
#include "page_state.h"
#include "testutil.h"

using namespace orvi;

namespace {

// The project most tests here load. Some parts are wrong on purpose: Mode lists "A;B;", where the
// closing semicolon counts as a third entry against two values, Missing has no section, and Bad
// has an unknown type. Enable spells its type in small letters and is still accepted.
const char* kProject = R"([General]
Projectname=Demo Project
ConfigurationFile=cfg\main.h

[Pages]
Names=Clock_Setup;Ports

[Clock_Setup]
Controls=Enable;Speed;Mode;Name;Divider;Table;Missing;Note;Go;Bad
Help=manual.pdf;12

[Ports]
Controls=Opt_A;Opt_B;Opt_C;Free1;Free2

[Enable]
Type=checkbox
Top=1
Left=2
Width=5
Define=ENABLE
Values=1;0

[Speed]
Type=COMBOBOX
Top=2
Left=0
Width=4
Define=SPEED
List=Low;High
Values=0;1

[Mode]
Type=COMBOBOX
Top=3
Left=0
Width=4
Define=MODE
List=A;B;
Values=0;1

[Name]
Type=TEXT
Top=4
Left=0
Width=8
Define=APP_NAME
Format=S20

[Divider]
Type=SPINBUTTON
Top=5
Left=0
Width=3
Define=DIVIDER
Min=1
Max=16

[Table]
Type=SPREADSHEET
Top=6
Left=0
Width=10
Height=4
Define=CHAN
ColCaption=Name;Value;
ColWidth=4;2;
NoOfRows=2

[Note]
Type=LABEL
Top=0
Left=0
Width=0

[Go]
Type=BUTTON
Top=0
Left=10
Width=3
Caption=Start

[Bad]
Type=SLIDER
Top=0
Left=0
Width=1

[Opt_A]
Type=OPTIONBUTTON
Top=1
Left=1
Width=4
Define=PORT
Value=1
Group=Port

[Opt_B]
Type=OPTIONBUTTON
Top=2
Left=1
Width=4
Define=PORT
Value=2
Group=Port

[Opt_C]
Type=OPTIONBUTTON
Top=3
Left=1
Width=4
Define=PORT
Value=3
Group=Port

[Free1]
Type=OPTIONBUTTON
Top=1
Left=10
Width=4
Define=FREE
Value=0

[Free2]
Type=OPTIONBUTTON
Top=2
Left=10
Width=4
Define=FREE
Value=1
)";

// The values the controls start from. MODE, FREE and CHAN_1_1 are left out on purpose, to show
// what a control does without its define.
const char* kHeader =
    "#define\tENABLE\t1\r\n"
    "#define\tSPEED\t1\r\n"
    "#define\tAPP_NAME\t\"Blinky\"\r\n"
    "#define\tDIVIDER\t4\r\n"
    "#define\tCHAN_0_0\tx0\r\n"
    "#define\tCHAN_1_0\tx1\r\n"
    "#define\tCHAN_0_1\t10\r\n"
    "#define\tPORT\t2\r\n";

// A project loaded the way the tests need it: the header is written to a temporary folder, the
// controls are built from both texts, and the state to edit is made from them. The reader and the
// builder live only in the constructor; what they produce is kept in the members.
struct Loaded {
  orvi_test::TempDir dir;
  ProjectTable table;
  std::vector<Message> messages;
  std::vector<ControlSpec> controls;
  std::vector<OptionFrame> frames;
  std::vector<int16_t> frameOf;
  PageState state;

  explicit Loaded(const char* header = kHeader, const char* project = kProject) {
    EXPECT_TRUE(table.loadProjectText(project));
    // With a null header no file is written, and the reader meets a missing one.
    if (header) dir.write("cfg/main.h", header);
    // The path is given with a backslash, as in the project text, while the file was written as
    // cfg/main.h; headerFilePath has to bring the two together.
    DefineReader reader(headerFilePath(dir.folder(), "cfg\\main.h"), "cfg\\main.h",
                        [this](const std::string& m) { messages.push_back({m, "", false}); });
    ControlBuilder builder(table, reader, 297, 343);
    controls = builder.loadControls({"Clock_Setup", "Ports"}, messages);
    // Grouping moves the grouped buttons to positions inside their frame, so it comes before the
    // state is made from the controls.
    builder.groupOptionButtons(controls, frames, frameOf);
    state = orvi_test::initialState(controls, builder.sheets());
  }
  const ControlSpec& find(const std::string& section) const {
    for (const auto& c : controls)
      if (c.section == section) return c;
    // Throwing ends the test with the section's name, where a reference to nothing could not be
    // returned.
    throw std::runtime_error("no control " + section);
  }
};

}  // namespace

TEST(Controls, BuildsTheControlsWithValuesFromTheHeader) {
  Loaded l;
  // Three faulty controls, three messages, in the order of the page's Controls list; the controls
  // after them are still loaded.
  ASSERT_EQ(l.messages.size(), 3u);
  EXPECT_EQ(l.messages[0].message, "Error: number of entrys in the list not equals number of values for 'Mode'.");
  EXPECT_EQ(l.messages[1].message, "Error: unknown control type or undefined control 'Missing'");
  EXPECT_EQ(l.messages[2].message, "Error while loading the control 'Bad'");
  EXPECT_EQ(l.messages[2].detail, "Unknown control type");

  const ControlSpec& enable = l.find("Enable");
  EXPECT_EQ(enable.kind, ControlKind::CheckBox);
  // Positions are grid counts times a unit plus a margin of 200: top is 1 * 343 + 200 = 543, left
  // is 2 * 297 + 200 = 794. The width takes no margin: 5 * 297 = 1485.
  EXPECT_DOUBLE_EQ(enable.top, 543);
  EXPECT_DOUBLE_EQ(enable.left, 794);
  EXPECT_DOUBLE_EQ(enable.width, 1485);
  EXPECT_EQ(enable.height, 385);
  EXPECT_EQ(enable.caption, "Enable");
  // ENABLE is 1, the first of the values "1;0", which stands for a ticked box.
  EXPECT_TRUE(enable.checked);

  const ControlSpec& speed = l.find("Speed");
  EXPECT_EQ(speed.listItems, (std::vector<std::string>{"Low", "High"}));
  // SPEED is 1, the second of the values "0;1", so the second entry, High, is selected.
  EXPECT_EQ(speed.listIndex, 1);
  // The quotes round the header's string are not part of the text shown.
  EXPECT_EQ(l.find("Name").text, "Blinky");
  EXPECT_EQ(l.find("Divider").text, "4");
  EXPECT_EQ(l.find("Divider").max, 16);
  EXPECT_EQ(l.find("Go").caption, "Start");
  EXPECT_EQ(l.find("Note").width, 0);

  const ControlSpec& table = l.find("Table");
  // Unlike in a combo box list, the closing semicolon does not count as one more column here.
  EXPECT_EQ(table.colCaptions, (std::vector<std::string>{"Name", "Value"}));
  EXPECT_EQ(table.colWidths, (std::vector<double>{4 * 343.0, 2 * 343.0}));
  EXPECT_DOUBLE_EQ(table.height, 4 * 297.0);
  ASSERT_EQ(l.state.sheets.size(), 1u);
  // Cells are addressed by column, then row, just as the defines are named: cell(1, 0) comes from
  // CHAN_1_0. CHAN_1_1 is not in the header, so its cell is empty.
  EXPECT_EQ(l.state.sheets[0].cell(1, 0), "x1");
  EXPECT_EQ(l.state.sheets[0].cell(0, 1), "10");
  EXPECT_EQ(l.state.sheets[0].cell(1, 1), "");

  // One frame around the three grouped buttons, positions inside it.
  ASSERT_EQ(l.frames.size(), 1u);
  EXPECT_EQ(l.frames[0].tag, "Port");
  // The frame reaches from the top of the first button, 543, to the bottom of the third, 3 * 343 +
  // 200 + 385 = 1614.
  EXPECT_DOUBLE_EQ(l.frames[0].top, 343 + 200);
  EXPECT_DOUBLE_EQ(l.frames[0].bottom, 3 * 343 + 200 + 385);
  // Relative to the frame: 2 * 343 + 200 = 886, less the frame's top of 543, leaves 343. All three
  // buttons share one left edge, so left becomes 0.
  EXPECT_DOUBLE_EQ(l.find("Opt_B").top, 343);
  EXPECT_DOUBLE_EQ(l.find("Opt_B").left, 0);
  EXPECT_TRUE(l.find("Opt_B").checked);
  EXPECT_FALSE(l.find("Opt_A").checked);
  // The define FREE is missing and reads 0: Free1 is selected.
  EXPECT_TRUE(l.find("Free1").checked);
}

// One page whose sections each break one rule. The messages have to come in the order of the
// sections, and a refused control must not stop those after it.
TEST(Controls, SectionChecksAndLimits) {
  std::string project = "[Pages]\nNames=P\n[P]\nControls=";
  std::string sections;
  // Adds the name to the page's list and the section to a text of its own, since the Controls line
  // has to be complete before the sections follow. Top, Left and Width are supplied here, so a
  // fault can only lie in the body.
  auto add = [&](const std::string& name, const std::string& body) {
    project += name + ";";
    sections += "[" + name + "]\nTop=0\nLeft=0\nWidth=1\n" + body + "\n";
  };
  add("NoDefine", "Type=TEXT");
  add("NoValues", "Type=CHECKBOX\nDefine=X");
  add("NoList", "Type=COMBOBOX\nDefine=X\nList=a\nValues=1;");
  add("NoMin", "Type=SPINBUTTON\nDefine=X\nMax=1");
  add("Rows33", "Type=SPREADSHEET\nHeight=1\nDefine=T\nColCaption=a;\nColWidth=1;\nNoOfRows=33");
  add("Cols", "Type=SPREADSHEET\nHeight=1\nDefine=T\nColCaption=a;b\nColWidth=1;1;\nNoOfRows=1");
  // The number of rows is missing as well, yet only the height is reported.
  add("NoHeight", "Type=SPREADSHEET\nDefine=T\nColCaption=a;\nColWidth=1;");
  std::string cols33, widths33;
  for (int i = 0; i < 33; ++i) {
    cols33 += (i ? ";" : "") + std::string("c") + std::to_string(i);
    widths33 += (i ? ";" : "") + std::string("1");
  }
  // Both lists hold 33 entries, so the comparison of their lengths passes and it is the limit on
  // columns that is met.
  add("Wide", "Type=SPREADSHEET\nHeight=1\nDefine=W\nColCaption=" + cols33 + "\nColWidth=" + widths33 + "\nNoOfRows=1");
  // One more than the limit: 100 are made and the last one gives the message.
  for (int i = 0; i < 101; ++i) add("S" + std::to_string(i), "Type=SPINBUTTON\nDefine=S\nMin=0\nMax=9");
  ProjectTable t;
  ASSERT_TRUE(t.loadProjectText(project + "\n" + sections));
  orvi_test::TempDir dir;
  // No such file is written, so none of the defines has a value to read.
  DefineReader reader(dir.path("none.h"), "none.h", nullptr);
  ControlBuilder b(t, reader, 100, 100);
  std::vector<Message> m;
  auto controls = b.loadControls({"P"}, m);
  std::vector<std::string> texts;
  for (auto& x : m) texts.push_back(x.message);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Error: no define for 'NoDefine' defined.",
                       "Error: no values for 'NoValues' defined.",
                       "Error: no valid list for 'NoList' defined.",
                       "Error: no min for 'NoMin' defined.",
                       "Too many rows for Rows33 defined",
                       "Error: number of colum captions not equals number of column width for 'Cols'.",
                       "Error: no height for 'NoHeight' defined.",
                       "Too many cols for Wide defined",
                       "Too many spinbuttons defined",
                   }));
  // The wide grid exists but holds no cells; 100 spin buttons were made.
  EXPECT_EQ(controls.size(), 101u);
  // The seven sections before Wide gave no control, so Wide comes first.
  EXPECT_EQ(controls[0].kind, ControlKind::Spreadsheet);
  EXPECT_EQ(controls[0].rows, 0);
}

TEST(Controls, GetValueSearchesTheKindsInOrder) {
  Loaded l;
  std::vector<Message> shown;
  auto show = [&](const Message& m) { shown.push_back(m); };
  EXPECT_EQ(getValue(l.state, l.table, "ENABLE", show), "1");
  // An unticked box gives the second of its values "1;0".
  l.state.checks[0].checked = false;
  EXPECT_EQ(getValue(l.state, l.table, "ENABLE", show), "0");
  EXPECT_EQ(getValue(l.state, l.table, "SPEED", show), "1");
  EXPECT_EQ(getValue(l.state, l.table, "APP_NAME", show), "Blinky");
  EXPECT_EQ(getValue(l.state, l.table, "DIVIDER", show), "4");
  EXPECT_EQ(getValue(l.state, l.table, "PORT", show), "2");
  EXPECT_EQ(getValue(l.state, l.table, "CHAN_1_0", show), "x1");
  // The table has two columns, so column 2 lies outside it. The answer is "0", and no message is
  // shown for it.
  EXPECT_EQ(getValue(l.state, l.table, "CHAN_2_0", show), "0");
  EXPECT_TRUE(shown.empty());
  // With no button selected, PORT has no value to give: the answer is "0" again, but this time
  // with a message.
  for (auto& o : l.state.options) o.selected = false;
  EXPECT_EQ(getValue(l.state, l.table, "PORT", show), "0");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message, "Unknown define 'PORT'.\r\n\r\nAssuming that PORT is 0.");
}

namespace {

// Answers no to each question and makes no folders. Saving therefore relies on the cfg folder that
// Loaded made when it wrote the header.
struct NoPaths : PathChecks {
  bool directoryExists(const std::string&) override { return false; }
  bool fileExists(const std::string&) override { return false; }
  bool onReadOnlyMedia(const std::string&) override { return false; }
  bool askYesNo(const std::string&) override { return false; }
  void makeDirectories(const std::string&) override {}
};

// The context points to the table in l and to paths, and its callback writes to shown, so these
// three have to outlive it. The date is fixed to make the saved text comparable.
HeaderContext context(Loaded& l, NoPaths& paths, std::vector<Message>& shown) {
  HeaderContext ctx;
  ctx.table = &l.table;
  ctx.projectFolder = l.dir.folder();
  ctx.date = "2026-12-14 09:00:00";
  ctx.paths = &paths;
  ctx.show = [&](const Message& m) { shown.push_back(m); };
  return ctx;
}

// Cuts out the date line but keeps its line end. The text has to contain the marker: without it
// the second substr starts past the end and throws.
std::string withoutDate(const std::string& s) {
  size_t p = s.find("// @Date");
  return s.substr(0, p) + s.substr(s.find("\r\n", p));
}

}  // namespace

TEST(Header, WritesBannerGuardAndDefinesInOrder) {
  Loaded l;
  NoPaths paths;
  std::vector<Message> shown;
  HeaderContext ctx = context(l, paths, shown);
  ASSERT_TRUE(saveHeaderFile(l.state, ctx));
  std::string path = l.dir.path("cfg/main.h");
  // Defines go by kind of control, not by their order on the page: table cells row by row, then
  // check box, text, spin button, option buttons and combo box. PORT appears once for its three
  // buttons, the empty cell gives a define without a value, and FREE is written as 0 although the
  // header lacked it. MODE is absent because its control was refused.
  std::string expected =
      "//****************************************************************************\r\n"
      "// @Module        main\r\n"
      "// @Filename      " + path + "\r\n"
      "// @Project       Demo Project\r\n"
      "//----------------------------------------------------------------------------\r\n"
      "// @Controller    undefined\r\n"
      "//\r\n"
      "// @Compiler      undefined\r\n"
      "//\r\n"
      "// @Codegenerator ORVI 0-0-40\r\n"
      "// @Version       undefined\r\n"
      "//\r\n"
      "// @Description   This module contains all application specific parameters.\r\n"
      "//\r\n"
      "//\r\n"
      "//----------------------------------------------------------------------------\r\n"
      "// @Date          2026-12-14 09:00:00\r\n"
      "//\r\n"
      "//****************************************************************************\r\n"
      "\r\n\r\n"
      "#ifndef _main_H_\r\n"
      "#define _main_H_\r\n"
      "\r\n\r\n"
      "//****************************************************************************\r\n"
      "// @Defines\r\n"
      "//****************************************************************************\r\n"
      "#define\tCHAN_0_0\tx0\r\n"
      "#define\tCHAN_1_0\tx1\r\n"
      "#define\tCHAN_0_1\t10\r\n"
      "#define\tCHAN_1_1\t\r\n"
      "#define\tENABLE\t1\r\n"
      "#define\tAPP_NAME\t\"Blinky\"\r\n"
      "#define\tDIVIDER\t4\r\n"
      "#define\tPORT\t2\r\n"
      "#define\tFREE\t0\r\n"
      "#define\tSPEED\t1\r\n"
      "\r\n\r\n\r\n\r\n"
      "#endif /* ifndef _main_H_ */\r\n";
  EXPECT_EQ(orvi_test::readFile(path), expected);
  EXPECT_TRUE(shown.empty());

  // Load, save, load, save: the same file but for the date.
  Loaded again(expected.c_str());
  NoPaths paths2;
  HeaderContext ctx2 = context(again, paths2, shown);
  // Another date on purpose, so that the comparison shows the date line to be the only one that
  // changes.
  ctx2.date = "2027-01-01 00:00:00";
  ASSERT_TRUE(saveHeaderFile(again.state, ctx2));
  std::string second = orvi_test::readFile(again.dir.path("cfg/main.h"));
  // The second load has a temporary folder of its own, and the banner names the full path. The
  // folder is put back to the first one before the texts are compared.
  size_t at = second.find(again.dir.path());
  ASSERT_NE(at, std::string::npos);
  second.replace(at, again.dir.path().size(), l.dir.path());
  EXPECT_EQ(withoutDate(second), withoutDate(expected));
}

TEST(Header, RefusedValuesAreRestoredAndAFailedWriteKeepsTheOldFile) {
  Loaded l;
  NoPaths paths;
  std::vector<Message> shown;
  HeaderContext ctx = context(l, paths, shown);
  // Above the spin button's maximum of 16, so it is refused and the last accepted value, 4, is
  // written instead.
  l.state.spins[0].text = "99";
  l.state.texts[0].text = "  padded  ";
  // Makes the text without saving it, so the file on disk is still the one Loaded wrote; the last
  // check of this test relies on that.
  std::string text = headerText(l.state, ctx);
  EXPECT_NE(text.find("#define\tDIVIDER\t4\r\n"), std::string::npos);
  EXPECT_NE(text.find("#define\tAPP_NAME\t\"padded\"\r\n"), std::string::npos);
  EXPECT_EQ(l.state.spins[0].text, "4");
  // Only the written define is trimmed; the remembered value keeps its blanks.
  EXPECT_EQ(l.state.texts[0].last, "  padded  ");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message, "the value Divider must be less or equal 16");
  EXPECT_EQ(shown[0].detail, "Value has been restored to its original value");

  // The header's folder is made read-only: the save fails, the old file stays.
  std::string path = l.dir.path("cfg/main.h");
  // The folder loses its write permission; the file's own permissions are not touched.
  std::filesystem::permissions(l.dir.path("cfg"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  shown.clear();
  bool ok = saveHeaderFile(l.state, ctx);
  // Given back before the checks, since a failing ASSERT leaves the test at once and the temporary
  // folder could then not be cleared.
  std::filesystem::permissions(l.dir.path("cfg"), std::filesystem::perms::owner_all);
  // Root may write in spite of the permission bits, so the failure can only be expected of other
  // users.
  if (::geteuid() != 0) {
    EXPECT_FALSE(ok);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Can not save the changes");
    EXPECT_EQ(orvi_test::readFile(path), kHeader);
  }
}

TEST(Header, ModuleNames) {
  EXPECT_EQ(moduleName("/p/cfg/main.h"), "main");
  // The dot is looked for in the whole path, folders included: here it lies in "my.app", and the
  // name is what stands between the slash before it and the dot.
  EXPECT_EQ(moduleName("/my.app/cfg"), "my");
  EXPECT_EQ(moduleName("/p/Config.H"), "Config");
}

TEST(Header, AcceptedByTheCompiler) {
  Loaded l;
  NoPaths paths;
  std::vector<Message> shown;
  HeaderContext ctx = context(l, paths, shown);
  // Fills the cell the header leaves empty, so that the sum in use.c becomes 5 + 4.
  l.state.sheets[0].cell(1, 1) = "5";
  ASSERT_TRUE(saveHeaderFile(l.state, ctx));
  // The header is included twice, as its guard allows, and both a number and a string from it are
  // used.
  std::string src = l.dir.write("use.c", "#include \"cfg/main.h\"\n#include \"cfg/main.h\"\nint x = CHAN_1_1 + DIVIDER;\n"
                                         "const char* n = APP_NAME;\n");
  std::string cmd = "gcc -fsyntax-only -Wall -I" + l.dir.path() + " " + src + " 2>&1";
  // Only the exit status counts: errors fail the test, while warnings from -Wall just appear in
  // its output.
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  // The kit's own compiler preprocesses it too, once it can.
  const char* bin = std::getenv("KVN_BIN_DIR");
  // Without KVN_BIN_DIR the path is empty and the rest is skipped. The check with gcc has been
  // made by then.
  std::string ckvn = bin ? std::string(bin) + "/ckvn" : "";
  if (ckvn.empty() || !std::filesystem::exists(ckvn)) GTEST_SKIP() << "ckvn not built";
  std::string probe = l.dir.write("probe.c", "int p;\n");
  // A one-line file is tried first, so that a ckvn that cannot preprocess at all skips the test,
  // while one that fails on the header fails it.
  if (std::system((ckvn + " -E " + probe + " >/dev/null 2>&1").c_str()) != 0) GTEST_SKIP() << "ckvn -E not usable yet";
  std::string out = l.dir.path("use.i");
  EXPECT_EQ(std::system((ckvn + " -E -I" + l.dir.path() + " " + src + " >" + out + " 2>/dev/null").c_str()), 0);
  std::string text = orvi_test::readFile(out);
  EXPECT_NE(text.find("5 + 4"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Blinky\""), std::string::npos) << text;
}

TEST(Header, CodeGeneratorValuesGoBeforeTheEnd) {
  // The setting goes into a second General section behind the first, and is written with a
  // backslash.
  std::string project = std::string(kProject) + "\n[General]\nOvixProjectFile=gen\\proj.mdb\n";
  Loaded l(kHeader, project.c_str());
  l.dir.write("gen/proj.mdb", "not used by the fake");
  NoPaths paths;
  std::vector<Message> shown;
  HeaderContext ctx = context(l, paths, shown);
  std::string seen;
  // Stands in for the code generator: it notes the path it is given and adds one define to the
  // text.
  ctx.ovixValues = [&](std::string& out, const std::string& db) {
    seen = db;
    out += "#define\tGEN\t1\r\n";
  };
  // Two General sections: OvixProjectFile lies in the second and is found.
  std::string text = headerText(l.state, ctx);
  // The relative path from the project has been joined to the project folder, its backslash turned
  // into a slash.
  EXPECT_EQ(seen, l.dir.path("gen/proj.mdb"));
  // The added define comes after the blank lines that close the other defines and directly before
  // the guard's end, so it is still inside the guard.
  EXPECT_NE(text.find("\r\n\r\n\r\n\r\n#define\tGEN\t1\r\n#endif"), std::string::npos);
}
