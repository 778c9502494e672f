// The platform layers: the Jet database adapter and the copy of the code
// generator's values, the machine settings and the tool's start, documents,
// application-note files, menus and window positions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>
#include <sys/stat.h>

#include "desktop/failure.h"
#include "orvi/appnotes.h"
#include "orvi/documents.h"
#include "orvi/jet.h"
#include "orvi/menus.h"
#include "orvi/ovix.h"
#include "orvi/project.h"
#include "orvi/settings.h"
#include "testutil.h"

using namespace orvi;

namespace {

// Returns what the command writes to its standard output. The exit status is dropped, so a command
// that is not installed shows up as empty text, and the comparisons in the test then fail.
std::string run(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

// An unset variable and a missing file both give an empty path, which the caller takes as the sign
// to skip the test.
std::string fixture() {
  const char* f = std::getenv("KVN_FIXTURES");
  std::string path = std::string(f ? f : "") + "/jet/DateTestDatabase.mdb";
  return f && std::filesystem::exists(path) ? path : std::string();
}

// Splits one CSV line of the export tool (quoted fields without commas inside).
std::vector<std::string> csv(const std::string& line) {
  // Quotes only switch the state and are not kept: 1,"a b", gives the fields 1, a b and an empty
  // one.
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) out.push_back(cur), cur.clear();
    else cur += c;
  }
  // The last field has no comma after it, so it is added here, even when empty.
  out.push_back(cur);
  return out;
}

}  // namespace

// Checks the adapter against the mdb-tools programs reading the same database, so names, column
// order and field texts have to match an independent reader.
TEST(Jet, AdapterAgreesWithTheExportTool) {
  std::string db = fixture();
  if (db.empty()) GTEST_SKIP() << "Jet fixture not found (KVN_FIXTURES/jet/DateTestDatabase.mdb)";
  auto jet = openJetDatabase(db);
  // With -1 the tool prints one name per line, so the adapter's names, each with a line end added,
  // must agree in order as well as in content.
  std::string tables = run("mdb-tables -1 '" + db + "'");
  std::vector<std::string> names = jet->tableNames();
  std::string joined;
  for (auto& n : names) joined += n + "\n";
  EXPECT_EQ(joined, tables);

  // The -D format sets how the tool prints dates: month, day and two-digit year, then the time.
  // The adapter's field texts are compared in this form.
  std::string exported = run("mdb-export -D '%m/%d/%y %H:%M:%S' '" + db + "' DateTest");
  std::vector<std::string> lines;
  // Cuts at each line end and drops a rest without one. A line break within a field would split
  // its record, so this suits only single-line values.
  for (size_t b = 0, e; (e = exported.find('\n', b)) != std::string::npos; b = e + 1) lines.push_back(exported.substr(b, e - b));
  ASSERT_GE(lines.size(), 2u);
  std::vector<std::string> header = csv(lines[0]), first = csv(lines[1]);
  auto columns = jet->columns("DateTest");
  auto record = jet->firstRecord("DateTest");
  // The sizes are asserted before the loop because it indexes columns, record and first by the
  // header's positions.
  ASSERT_EQ(columns.size(), header.size());
  ASSERT_EQ(record.size(), first.size());
  for (size_t i = 0; i < header.size(); ++i) {
    EXPECT_EQ(columns[i].name, header[i]);
    EXPECT_EQ(record[i].text, first[i]) << header[i];
  }
  // Long Integer, DateTime x3, Memo, Text.
  std::vector<int32_t> types;
  for (auto& c : columns) types.push_back(c.type);
  EXPECT_EQ(types, (std::vector<int32_t>{kJetLong, kJetDate, kJetDate, kJetDate, kJetMemo, kJetText}));
  EXPECT_THROW(jet->firstRecord("NoSuchTable"), kvn::desktop::Failure);
  EXPECT_THROW(openJetDatabase("/nonexistent.mdb"), kvn::desktop::Failure);

  // No table of a numeric name: nothing is copied.
  std::string out;
  saveOvixProjectValues(out, *jet, nullptr);
  EXPECT_EQ(out, "");
}

namespace {

// Database held in maps. A table that is missing or has no fields raises the "No current record."
// failure in firstRecord, which lets a test stop the copy at a chosen table.
struct FakeDb : JetDatabase {
  std::vector<std::string> names;
  std::map<std::string, std::vector<JetField>> records;
  std::vector<std::string> tableNames() override { return names; }
  std::vector<JetField> columns(const std::string& t) override { return records.at(t); }
  std::vector<JetField> firstRecord(const std::string& t) override {
    auto it = records.find(t);
    if (it == records.end() || it->second.empty()) kvn::desktop::raiseFailure(3021, "", "No current record.");
    return it->second;
  }
};

}  // namespace

// Only tables with a numeric name are copied, in the order the database lists them, so Settings is
// passed over. Of the fields, text and memo, null, zero and a false boolean are left out, and a
// true boolean is written as True.
TEST(Jet, TableAndFieldRules) {
  FakeDb db;
  db.names = {"1", "Settings", "2", "12", "3"};
  db.records["1"] = {{"F_TEXT", kJetText, false, "5"},       {"F_ZERO", kJetLong, false, "0"},
                     {"F_DOUBLE", kJetDouble, false, "1.25"}, {"F_NULL", kJetLong, true, ""},
                     {"F_LONG", kJetLong, false, "42"},      {"F_MEMO", kJetMemo, false, "7"},
                     {"F_BOOL", kJetBoolean, false, "1"},    {"F_OFF", kJetBoolean, false, "0"},
                     {"F_SINGLE", kJetSingle, false, "0.1"}};
  db.records["Settings"] = {{"IGNORED", kJetLong, false, "1"}};
  db.records["2"] = {{"F_TWO", kJetInteger, false, "-3"}};
  // The empty table fails, which ends the copy: table 3 after it is not reached, while the lines
  // from tables 1 and 2 stay in the output. One error is reported.
  db.records["12"] = {};
  db.records["3"] = {{"NEVER", kJetLong, false, "1"}};
  std::string out;
  std::vector<std::string> errors;
  saveOvixProjectValues(out, db, [&](const std::string& m, const std::string& d) { errors.push_back(m + "|" + d); });
  EXPECT_EQ(out,
            "#define\tF_DOUBLE\t1.25\r\n"
            "#define\tF_LONG\t42\r\n"
            "#define\tF_BOOL\tTrue\r\n"
            "#define\tF_SINGLE\t0.1\r\n"
            "#define\tF_TWO\t-3\r\n");
  EXPECT_EQ(errors, std::vector<std::string>{"Could not read the values from OViX|No current record."});
}

namespace {

// Points the machine settings at a file in a temporary folder. Each test gets its own fixture
// object and so its own folder, and the file does not exist until the test writes it. The variable
// is removed again so that later tests do not see a path to a deleted folder.
class MachineSettings : public ::testing::Test {
 protected:
  void SetUp() override { setenv("ORVI_MACHINE_SETTINGS", dir.path("machine.ini").c_str(), 1); }
  void TearDown() override { unsetenv("ORVI_MACHINE_SETTINGS"); }
  orvi_test::TempDir dir;
};

}  // namespace

TEST_F(MachineSettings, LaunchPassesTheProjectAsOneArgument) {
  // The project file path is relative, has a blank and uses a backslash, so one value tests
  // joining, separators and passing it unsplit.
  std::string project = dir.write("my work/p.orv", "[General]\nOvixProjectFile=gen proj\\x.mdb\n");
  orvi_test::RecordingStarter s;
  std::string error;
  // No settings file has been written yet, so the lookup fails: the error text is set and nothing
  // is started.
  EXPECT_FALSE(launchOvix(project, dir.path("my work/"), s, error));
  EXPECT_EQ(error, "Could not find the registry entrys for OViX");
  EXPECT_TRUE(s.started.empty());

  dir.write("machine.ini", "[SOFTWARE\\HOLTRAVA\\OViX\\OViX]\nPath=/opt/gen tool\n");
  EXPECT_TRUE(launchOvix(project, dir.path("my work/"), s, error));
  ASSERT_EQ(s.started.size(), 1u);
  EXPECT_EQ(s.started[0].first, "/opt/gen tool/OViX");
  // The relative path is joined to the project folder, its backslash becomes a slash, and the
  // blank does not split it into two arguments.
  EXPECT_EQ(s.started[0].second, std::vector<std::string>{dir.path("my work/gen proj/x.mdb")});

  // Read anew at every start; a number is used as its decimal text; no
  // project file key starts the tool without argument.
  dir.write("machine.ini", "[software\\holtrava\\ovix\\ovix]\npath=dword:00000010\n");
  dir.write("my work/p.orv", "[General]\n");
  EXPECT_TRUE(launchOvix(project, dir.path("my work/"), s, error));
  // The dword is hexadecimal, so 00000010 is used as 16. The section and key were written in lower
  // case this time and are still found.
  EXPECT_EQ(s.started[1].first, "16/OViX");
  EXPECT_TRUE(s.started[1].second.empty());

  RegistryValue v;
  dir.write("machine.ini", "[SOFTWARE\\HOLTRAVA\\OViX\\OViX]\nPath=\n");
  // A key that exists without a value is found, with result 0 and kind Empty; a key that does not
  // exist gives -1 and kind None. Callers can tell the two apart.
  EXPECT_EQ(queryMachineValue(kOvixKey, "Path", v), 0);
  EXPECT_EQ(v.kind, RegistryValue::Empty);
  EXPECT_EQ(queryMachineValue(kOvixKey, "Other", v), -1);
  EXPECT_EQ(v.kind, RegistryValue::None);
}

TEST(Ovix, StartProgramUsesAnArgumentVector) {
  orvi_test::TempDir dir;
  // The script writes the number of its arguments and then the first one into a file named args
  // beside itself.
  std::string script = dir.write("tool", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args\"\n");
  chmod(script.c_str(), 0755);
  // Passed through a shell, this text would be split and run as two commands. As a single argument
  // it has to arrive unchanged, with a count of 1.
  ASSERT_TRUE(startProgram(script, {"a b; rm -rf x"}));
  // The program may still be running when startProgram returns, so the test waits for its file, up
  // to 500 times 10 ms, or about 5 seconds.
  for (int i = 0; i < 500 && !std::filesystem::exists(dir.path("args")); ++i) usleep(10000);
  // The file can exist before its content does. The first line, "1" and its line end, fills
  // positions 0 and 1, so a line end found from position 2 on means that the second line is
  // complete.
  for (int i = 0; i < 50 && orvi_test::readFile(dir.path("args")).find('\n', 2) == std::string::npos; ++i) usleep(10000);
  EXPECT_EQ(orvi_test::readFile(dir.path("args")), "1\na b; rm -rf x\n");
  EXPECT_FALSE(startProgram(dir.path("missing"), {}));
}

namespace {

// Records errors, opened documents and started programs in one log. Each argument stands in its
// own brackets, so a path wrongly split at a blank would be visible. The value in shell is what
// the desktop's opener returns: 33 passes as success, 31 as no associated application.
struct FakeDocs : DocumentHost {
  std::vector<std::string> log;
  std::set<std::string> files;
  int shell = 33;
  void showError(const std::string& m, const std::string& d) override {
    log.push_back("error " + m + (d.empty() ? "" : " | " + d));
  }
  bool fileExists(const std::string& p) override { return files.count(p) > 0; }
  int shellOpen(const std::string& p) override {
    log.push_back("open " + p);
    return shell;
  }
  bool start(const std::string& p, const std::vector<std::string>& a) override {
    std::string s = "start " + p;
    for (auto& x : a) s += " [" + x + "]";
    log.push_back(s);
    return true;
  }
};

}  // namespace

// Each reference opens its document once: in the reader the settings name,
// else with the desktop's opener; failures name the [PDF] section.
TEST(Documents, ReferencesAndPages) {
  orvi_test::TempDir dir;
  // In Args, %1 stands for the document and %2 for the page. The line is split into arguments
  // before or apart from the filling in, so a document path with a blank remains one argument.
  Settings reader(dir.write("orvi.ini", "[PDF]\nExe=/usr/bin/reader\nArgs=--page=%2 %1\n"));
  Settings none(dir.path("none.ini"));
  const std::string hint = "Check the settings in section [PDF] of ";
  // A reference is a file name, a semicolon and a page. Without a page it is page 1, and a page
  // that is not a number becomes 0. The file is checked before anything is started or opened, so
  // gone.pdf logs just its error. With no reader set, the desktop's opener gets the path alone and
  // the page is dropped.
  struct Case { const Settings* settings; const char* ref; int shell; std::vector<std::string> log; } cases[] = {
      {&reader, "manual.pdf;12", 33, {"start /usr/bin/reader [--page=12] [/p/manual.pdf]"}},
      {&reader, "manual.pdf", 33, {"start /usr/bin/reader [--page=1] [/p/manual.pdf]"}},
      {&reader, "manual.pdf;abc", 33, {"start /usr/bin/reader [--page=0] [/p/manual.pdf]"}},
      {&reader, "my doc.pdf;2", 33, {"start /usr/bin/reader [--page=2] [/p/my doc.pdf]"}},
      {&reader, ";3", 33, {"error No document file specified"}},
      {&reader, "gone.pdf;1", 33, {"error Can not access the document '/p/gone.pdf'."}},
      {&none, "manual.pdf;12", 33, {"open /p/manual.pdf"}},
      {&none, "gone.pdf;1", 33, {"error Can not access the document '/p/gone.pdf'."}},
      {&none, "manual.pdf;12", 31,
       {"open /p/manual.pdf",
        "error There is no application associated with the given filename extension. | " + hint + "none.ini."}},
  };
  for (auto& c : cases) {
    // A new host for each case keeps the logs apart; both existing documents lie in the folder
    // that is passed to openDocumentPage.
    FakeDocs h;
    h.files = {"/p/manual.pdf", "/p/my doc.pdf"};
    h.shell = c.shell;
    openDocumentPage(c.ref, "/p/", *c.settings, h);
    EXPECT_EQ(h.log, c.log) << c.ref;
  }
  // A reader that cannot be started.
  struct : FakeDocs {
    // Reports failure without logging, so the log holds nothing but the resulting error. That
    // error names the program, the settings file and a reason.
    bool start(const std::string&, const std::vector<std::string>&) override { return false; }
  } dead;
  dead.files = {"/p/manual.pdf"};
  openDocumentPage("manual.pdf;1", "/p/", reader, dead);
  EXPECT_EQ(dead.log, std::vector<std::string>{"error Can not start the Acrobat Reader /usr/bin/reader. " + hint +
                                               "orvi.ini. | The program could not be started."});

  FakeDocs h;
  h.files = {"/p/x.txt"};
  h.shell = 31;
  // Opening a document directly involves no reader settings, so the same failure is reported
  // without the hint about the [PDF] section.
  openDocument("/p/x.txt", h);
  EXPECT_EQ(h.log.back(), "error There is no application associated with the given filename extension.");
}

// Files that do not exist are left out, and the descriptions are numbered over the files found:
// io.h is the third name but the second file found, so it gets Description2. The blanks around a
// name in the list are ignored.
TEST(AppNotes, ListsExistingFilesAndTheirItems) {
  orvi_test::TempDir dir;
  std::string project = dir.write("p.orv",
                                  "[Files]\nNames=main.c; missing.h ;io.h;test.ch\n"
                                  "Description1=Main\nDescription2=Ports\nDescription3=Both\n");
  // Only the exact tags count: @Date and @Functions give no item, and the blanks around the
  // function's text are trimmed.
  dir.write("main.c", "// @Function      void init(void)   \n// @Date 1.1.2000\nvoid init(void) {}\n// @Functions x\n");
  dir.write("io.h", "// @Macro MAX(a,b)\n#define MAX(a,b) ((a)>(b)?(a):(b))\n");
  dir.write("test.ch", "// @Macro M1\n// @Function f1\n");
  auto files = listAppNoteFiles(project, dir.folder());
  ASSERT_EQ(files.size(), 3u);
  // The entry shows the name in capitals, while the name field keeps its spelling, as test.ch
  // below shows.
  EXPECT_EQ(files[0].entry, "MAIN.C\t /*Main*/");
  EXPECT_EQ(files[0].items, std::vector<std::string>{"void init(void)"});
  EXPECT_EQ(files[1].entry, "IO.H\t /*Ports*/");
  EXPECT_EQ(files[1].items, std::vector<std::string>{"MAX(a,b)"});
  EXPECT_EQ(files[2].name, "test.ch");
  // The function comes before the macro although the file has them the other way round.
  EXPECT_EQ(files[2].items, (std::vector<std::string>{"f1", "M1"}));
}

// The info window drops the final line end only, whichever form it takes.
TEST(AppNotes, InfoTextKeepsTheLastCharacter) {
  // At most one line end is removed, and CR LF counts as one: of the two at the end of "a\nb\n\n"
  // the first remains.
  struct Case { const char* file; const char* shown; } cases[] = {
      {"ab\r\n", "ab"}, {"ab\n", "ab"}, {"ab\r", "ab"}, {"ab", "ab"},
      {"a\nb\n\n", "a\nb\n"}, {"a", "a"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(infoText(c.file), c.shown) << c.file;
}

// An additional help entry is cut at its first semicolon into caption and reference, so
// One;a.pdf;1 keeps the page in its tag. An entry without a semicolon is left out.
TEST(Menus, ToolsAndHelpEntries) {
  ProjectTable t;
  ASSERT_TRUE(t.loadProjectText("[Help]\nAdditionalEntrys=3\nEntry1=One;a.pdf;1\nEntry2=no reference\nEntry3=Three;c.pdf\n"));
  auto tools = menuTools(t);
  std::vector<std::pair<int32_t, std::string>> extra;
  bool ovixEnabled = true;
  for (auto& tool : tools) {
    if (tool.name == "AdditionalHelpEntry") extra.push_back({tool.id, tool.caption + "|" + tool.tag});
    if (tool.name == "OViX") ovixEnabled = tool.enabled;
  }
  // The ids follow the entry numbers, not the entries kept: entry 1 has 29 and entry 3 has 31, so
  // the dropped entry 2 leaves a gap at 30.
  EXPECT_EQ(extra, (std::vector<std::pair<int32_t, std::string>>{{29, "One|a.pdf;1"}, {31, "Three|c.pdf"}}));
  // The tool's menu entry is enabled only when the project names an OvixProjectFile; the second
  // project below does.
  EXPECT_FALSE(ovixEnabled);
  EXPECT_EQ(tools.front().tip, "Save the changes into the header file");
  EXPECT_EQ(tools.back().caption, "About &ORVI");
  EXPECT_EQ(contextHelpId(1000), 1001);
  EXPECT_EQ(contextHelpId(1001), 1002);
  // A count that is not a number gives no additional entries. Loading again replaces the first
  // project, so its entries must be gone as well.
  ASSERT_TRUE(t.loadProjectText("[General]\nOvixProjectFile=x\n[Help]\nAdditionalEntrys=many\n"));
  tools = menuTools(t);
  for (auto& tool : tools) {
    EXPECT_NE(tool.name, "AdditionalHelpEntry");
    if (tool.name == "OViX") {
      EXPECT_TRUE(tool.enabled);
    }
  }
}

// A stored negative coordinate is ignored and the present one kept, while 0 is accepted: Top=-5
// leaves 100, Left=0 replaces 200. Height and width are read only when the last argument is true.
TEST(Settings, WindowPositions) {
  orvi_test::TempDir dir;
  Settings s(dir.write("orvi.ini", "[Main]\nTop=-5\nLeft=0\n[Short Info]\nTop=10\nLeft=20\nHeight=300\nWidth=400\n"));
  FormPosition p{100, 200, 50, 60};
  restoreFormPosition(s, "Main", p, false);
  EXPECT_EQ(p.top, 100);
  EXPECT_EQ(p.left, 0);
  restoreFormPosition(s, "Short Info", p, false);
  EXPECT_EQ(p.height, 50);
  restoreFormPosition(s, "Short Info", p, true);
  EXPECT_EQ(p.height, 300);
  EXPECT_EQ(p.width, 400);
  // With the last argument true nothing is written at all. With it false the position is saved,
  // and the size is left out because the argument before it is false.
  saveFormPosition(s, "Wizard", {1, 2, 3, 4}, false, true);
  EXPECT_EQ(s.readIniString("Wizard", "Top", "none"), "none");
  saveFormPosition(s, "Wizard", {1, 2, 3, 4}, false, false);
  EXPECT_EQ(s.readIniString("Wizard", "Top", "none"), "1");
  EXPECT_EQ(s.readIniString("Wizard", "Height", "none"), "none");
}
