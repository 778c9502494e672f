// Project file loading, the table's sort and search, and the profile reader
// and writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "orvi/general.h"
#include "orvi/profile.h"
#include "orvi/project.h"
#include "testutil.h"

using namespace orvi;

// Feeds short literal texts to the project table, the profile reader and writer and the list, path
// and file helpers, and compares exact results. The table must be loaded before a lookup, because
// getProjectValue and findProjectKey search the sorted composite keys that the load leaves behind.
// Loading again replaces the earlier rows, so one table can serve several cases of a test. The
// profile functions work on plain text; their file versions and replaceFile run in a temporary
// folder.
TEST(ProjectTable, LineKindsAndValues) {
  ProjectTable t;
  ASSERT_TRUE(t.loadProjectText(
      "top=before any section\r\n"
      "  ; comment=not a key\r\n"
      "[Pages]\r\n"
      "Names = A;B ; c \r\n"
      "[ Spaced ]\n"
      "k=spaced\n"
      "[broken\n"
      "k2=still spaced section\n"
      "\tTabbed=hidden\n"
      "just text\n"
      "[Q]  trailing words\n"
      "quoted=\"in quotes\"\n"
      "half=\"abc\n"
      "empty=\"\"\n"
      "eq==x\n"
      "[]\n"
      "nameless=1\n"));
  // Lookup ignores letter case but not the blanks inside the brackets. "[broken" has no closing
  // bracket, so k2 stays in " Spaced ", and "[]" leads to the section with the empty name. A value
  // that opens with a double quote loses its first and last character: "abc gives ab.
  struct Case { const char *section, *key, *want; } cases[] = {
      {"", "top", "before any section"},
      {"Pages", "Names", "A;B ; c"},
      {"pages", "NAMES", "A;B ; c"},
      {" Spaced ", "k", "spaced"},
      {"Spaced", "k", "<default>"},
      {" Spaced ", "k2", "still spaced section"},
      {" Spaced ", "Tabbed", "<default>"},
      {"Q", "quoted", "in quotes"},
      {"Q", "half", "ab"},
      {"Q", "empty", ""},
      {"Q", "eq", "=x"},
      {"", "nameless", "1"},
      {"Pages", " ; comment", "<default>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(t.getProjectValue(c.section, c.key, "<default>"), c.want) << c.section << "/" << c.key;
  // The tab stays part of the key, so the row is found only with the tab in the name. Rows count
  // from 1 and a miss gives -1.
  EXPECT_GE(t.findProjectKey(compositeKey(" Spaced ", "\tTabbed")), 1);
}

TEST(ProjectTable, EmptyFilesAndFailures) {
  ProjectTable t;
  EXPECT_TRUE(t.loadProjectText(""));
  EXPECT_TRUE(t.loadProjectText("; only a comment\n\n   \n"));
  EXPECT_EQ(t.count(), 0);
  EXPECT_EQ(t.getProjectValue("A", "b", "dflt"), "dflt");
  EXPECT_EQ(t.findProjectKey("X"), -1);
  // A value of one lone quote makes the load fail, unlike the pair of quotes above, which loads as
  // an empty value.
  EXPECT_FALSE(t.loadProjectText("[A]\nk=\"\n"));
  EXPECT_FALSE(t.loadProjectFile("/nonexistent/file.orv"));
}

TEST(ProjectTable, DuplicateKeysFollowTheMergeAndProbeOrder) {
  ProjectTable t;
  ASSERT_TRUE(t.loadProjectText("[S]\nk=first\nk=second\n"));
  // The two copies sort to second, first, by the rule told below, and the lookup meets position 1.
  EXPECT_EQ(t.getProjectValue("S", "k"), "second");
  // Two sections of one name are not merged.
  ASSERT_TRUE(t.loadProjectText("[S]\nk=first\n[T]\nx=1\n[S]\nk=second\n"));
  // Both copies of k and the x make three rows; nothing is left of the two rows loaded before.
  EXPECT_EQ(t.count(), 3);
  // Equal keys come from the right half first: copies 1 and 2 merge to
  // 2, 1; merging that with 3 gives 3, 1, 2, and the first probe
  // (position 2) meets the first copy of the file.
  ASSERT_TRUE(t.loadProjectText("[S]\nk=1\nk=2\nk=3\n"));
  EXPECT_EQ(t.at(1).Value, "3");
  EXPECT_EQ(t.at(2).Value, "1");
  EXPECT_EQ(t.at(3).Value, "2");
  EXPECT_EQ(t.getProjectValue("S", "k"), "1");
}

TEST(ProjectTable, SortsLargeTablesAndFindsEveryKey) {
  // The fixed seed gives the same keys in every run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string text = "[S]\n";
  std::vector<std::string> keys;
  for (int i = 0; i < 3000; ++i) {
    // The running number at the end keeps keys distinct even when the random part repeats, so each
    // lookup has one right answer.
    std::string k = "key" + std::to_string(rng() % 100000) + "_" + std::to_string(i);
    keys.push_back(k);
    text += k + "=" + std::to_string(i) + "\n";
  }
  ProjectTable t;
  ASSERT_TRUE(t.loadProjectText(text));
  for (int32_t i = 2; i <= t.count(); ++i) EXPECT_LE(t.at(i - 1).Key, t.at(i).Key);
  // The lower-case section must find rows stored in upper case.
  for (size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(t.getProjectValue("s", keys[i]), std::to_string(i));
}

TEST(ProjectTable, KeysAreUpperCasedWithLatin1Letters) {
  ProjectTable t;
  // Text is UTF-8 here ("Gr\u00e4t", "k\u00fc"); multi-byte letters of other
  // scripts stay as they are.
  ASSERT_TRUE(t.loadProjectText("[Gr\xc3\xa4t]\nk\xc3\xbc=v\n[\xce\xb1]\nx=w\n"));
  // The stored key is the section, a run of underscores and the key. The bytes C3 A4 become C3 84,
  // the capital of the same letter.
  EXPECT_EQ(t.at(1).Key, "GR\xc3\x84T__________K\xc3\x9c");
  EXPECT_EQ(t.getProjectValue("GR\xc3\x84T", "K\xc3\x9c"), "v");
  EXPECT_EQ(t.getProjectValue("\xce\xb1", "X"), "w");
}

TEST(Profile, ReadRules) {
  const char* text =
      "[General]\r\n"
      "Projectname = First\r\n"
      "projectname=Second\r\n"
      "dq=\"quoted\"\r\n"
      "sq='single'\r\n"
      "open=\"begins only\r\n"
      "; Hidden=1\r\n"
      "[general]\r\n"
      "Other=in the second section\r\n";
  // Here the first copy of a key wins, while the table above returns the later of two.
  EXPECT_EQ(readProfileText("GENERAL", "PROJECTNAME", "", text), "First");
  EXPECT_EQ(readProfileText("General", "dq", "", text), "quoted");
  EXPECT_EQ(readProfileText("General", "sq", "", text), "single");
  // Quotes come off only as a pair, so this value keeps its opening quote; the table would cut the
  // last character too.
  EXPECT_EQ(readProfileText("General", "open", "", text), "\"begins only");
  EXPECT_EQ(readProfileText("General", "Hidden", "none", text), "none");
  // The search ends with the first section of that name, so a key in the second [general] is not
  // found.
  EXPECT_EQ(readProfileText("General", "Other", "none", text), "none");
  EXPECT_EQ(readProfileText("Missing", "x", "d", text), "d");
  std::string longValue(40000, 'x');
  // The profile reader cuts 40000 characters to 29999; the table returns the same value whole.
  EXPECT_EQ(readProfileText("A", "k", "", "[A]\nk=" + longValue + "\n").size(), 29999u);
  ProjectTable t;
  ASSERT_TRUE(t.loadProjectText("[A]\nk=" + longValue + "\n"));
  EXPECT_EQ(t.getProjectValue("A", "k").size(), 40000u);
  EXPECT_EQ(readProfileString("A", "k", "d", "/nonexistent.ini"), "d");
}

TEST(Profile, WriterKeepsTheRestOfTheFile) {
  std::string text = "; settings\r\n[Main]\r\nTop=1\r\nLeft=2\r\n\r\n[Other]\r\nx=y\r\n";
  // The key is matched without regard to case, and the line is written with the caller's spelling
  // and the file's own line ends.
  std::string out = writeProfileText("main", "top", "300", text);
  EXPECT_EQ(out, "; settings\r\n[Main]\r\ntop=300\r\nLeft=2\r\n\r\n[Other]\r\nx=y\r\n");
  // A new key goes after the section's last filled line, before the blank line that parts it from
  // [Other].
  out = writeProfileText("Main", "Width", "9", out);
  EXPECT_EQ(out, "; settings\r\n[Main]\r\ntop=300\r\nLeft=2\r\nWidth=9\r\n\r\n[Other]\r\nx=y\r\n");
  out = writeProfileText("New", "k", "v", out);
  EXPECT_EQ(out.substr(out.size() - 12), "[New]\r\nk=v\r\n");
  EXPECT_EQ(writeProfileText("S", "k", "v", ""), "[S]\nk=v\n");
  // A last line without a line end gets one before the new key is added.
  EXPECT_EQ(writeProfileText("S", "k", "v", "[S]\nother=1"), "[S]\nother=1\nk=v\n");

  orvi_test::TempDir dir;
  std::string path = dir.path("orvi.ini");
  ASSERT_TRUE(writeProfileString("Short Info", "Height", "1200", path));
  ASSERT_TRUE(writeProfileString("Short Info", "Width", "800", path));
  EXPECT_EQ(readProfileString("short info", "height", "", path), "1200");
  EXPECT_EQ(readProfileString("Short Info", "Width", "", path), "800");
  EXPECT_FALSE(writeProfileString("S", "k", "v", dir.path("missing/folder/x.ini")));
}

TEST(General, ListsAndPaths) {
  std::string list = "x;y;z;";
  // The call shortens the list it is given: "x;y;z;" becomes "y;z;" and so on, until an empty list
  // gives an empty item.
  EXPECT_EQ(splitFirstItem(list), "x");
  EXPECT_EQ(splitFirstItem(list), "y");
  EXPECT_EQ(splitFirstItem(list), "z");
  EXPECT_EQ(splitFirstItem(list), "");
  std::string bare = "xyz";
  EXPECT_EQ(splitFirstItem(bare), "");
  EXPECT_EQ(bare, "xyz");
  EXPECT_EQ(countSemicolons("x;y;;z"), 3);
  // An empty item in the middle is not returned by itself; its semicolon stays at the front of the
  // next name.
  EXPECT_EQ(splitNameList("A;;B;"), (std::vector<std::string>{"A", ";B"}));
  EXPECT_EQ(splitNameList("A;B;"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(splitNameList("A;B;;"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(nameToCaption("Clock_Setup"), "Clock Setup");
  EXPECT_EQ(getDirectory("x.orv"), "");
  EXPECT_EQ(getDirectory("/work/x.orv"), "/work");
  EXPECT_EQ(getFileName("/work/x.orv"), "x.orv");
  // The cut is made at a dot even when it stands in a folder name.
  EXPECT_EQ(stripExtension("/my.dir/file"), "/my");
  EXPECT_EQ(withSlash("/"), "/");
  EXPECT_EQ(withSlash("/opt/orvi"), "/opt/orvi/");
  EXPECT_EQ(commaToPoint("1,5,6"), "1.5,6");
}

TEST(General, ReplaceFileIsAllOrNothing) {
  orvi_test::TempDir dir;
  std::string path = dir.write("h.h", "old");
  // An empty result means success; otherwise the text returned is not empty.
  EXPECT_EQ(replaceFile(path, "new"), "");
  EXPECT_EQ(orvi_test::readFile(path), "new");
  EXPECT_NE(replaceFile(dir.path("no/such/h.h"), "x"), "");
  // Nothing but the file itself is left in the folder.
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) n += e.is_regular_file();
  EXPECT_EQ(n, 1);
}
