// Define reading and formatting, and the value check of every format.
#include <gtest/gtest.h>

#include <set>

#include "orvi/checkvalue.h"
#include "orvi/defines.h"
#include "testutil.h"

using namespace orvi;

// Pins the lookup as purely textual: a name must match in full, so neither ABC_1 answers for ABC
// nor ABC for AB, and the value runs to the end of the line with trailing blanks and the carriage
// return cut off.
TEST(Defines, FindsOnlyTheExactName) {
  const char* text =
      "#define\tABC_1\t7\r\n"
      "#define  ABC 9\r\n"
      "// #define ABC 5 // five \r\n"
      "#define\tABC\t6\r\n";
  std::string v;
  // Two blanks after #define do not match, so the line with 9 is passed over. The first match then
  // wins, even inside a // comment: 5 comes back rather than the 6 further down, and the trailing
  // "// five" stays part of the value.
  ASSERT_TRUE(findDefine(text, "ABC", v));
  EXPECT_EQ(v, "5 // five");
  ASSERT_TRUE(findDefine(text, "ABC_1", v));
  EXPECT_EQ(v, "7");
  EXPECT_FALSE(findDefine(text, "AB", v));
  // A define with no value counts as not found, which differs from finding an empty one.
  EXPECT_FALSE(findDefine("#define\tNAME\r\n", "NAME", v));
  ASSERT_TRUE(findDefine("#define\tS\t\"quoted\"  ", "S", v));
  EXPECT_EQ(v, "\"quoted\"");
  // Just one separator character is consumed after the name, so the tab following the blank
  // belongs to the value.
  ASSERT_TRUE(findDefine("#define T \tx", "T", v));
  EXPECT_EQ(v, "\tx");
  // The last argument selects the bare form; without it the value is put in quotes, and findDefine
  // hands such quotes back unstripped.
  EXPECT_EQ(defineLine("S", "a b", false), "#define\tS\t\"a b\"");
  EXPECT_EQ(defineLine("N", "12", true), "#define\tN\t12");
}

TEST(Defines, ReaderDefaultsAndWarnsOnce) {
  orvi_test::TempDir dir;
  std::vector<std::string> warnings;
  // The first path is the one opened, the second is the spelling shown in the warning. Both
  // readers append to the same list, so the counts below run across them.
  DefineReader missing(dir.path("cfg/none.h"), "cfg\\none.h", [&](const std::string& m) { warnings.push_back(m); });
  // The flag picks the default for a missing define: "0" when true, an empty string when false.
  EXPECT_EQ(missing.readSingleDefine("A", true), "0");
  EXPECT_EQ(missing.readSingleDefine("A", false), "");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "WARNING: Can not read the header file 'cfg\\none.h'");

  DefineReader reader(dir.write("h.h", "#define\tA\t1\n"), "h.h", [&](const std::string& m) { warnings.push_back(m); });
  EXPECT_EQ(reader.readSingleDefine("A", true), "1");
  // A name absent from a readable header falls back to the default silently; the count stays at
  // the one warning from the missing file.
  EXPECT_EQ(reader.readSingleDefine("B", true), "0");
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(headerFilePath("/p/", "cfg\\main.h"), "/p/cfg/main.h");
}

TEST(Defines, FormatCodes) {
  // H with a digit count pads or keeps the low digits: 74565 is 0x12345, so H4 gives 0x2345.
  // Halves round to the even neighbour, 2.5 to 2 and 3.5 to 4. Plain H rejects 4294967295 although
  // H8 takes it, and a rejected value gives an empty string. Lowercase h is no hex format and
  // leaves the value alone.
  struct Case { const char *value, *format, *want; } cases[] = {
      {"31", "H4", "0x001F"},      {"74565", "H4", "0x2345"},    {"4294967295", "H8", "0xFFFFFFFF"},
      {"-1", "H8", "0xFFFFFFFF"},  {"255", "H", "0xFF"},         {"abc", "H2", ""},
      {"-1", "H2", "0xFF"},        {"-1", "H", "0xFFFFFFFF"},    {"4294967295", "H", ""},
      {"2.5", "H2", "0x02"},       {"3.5", "H2", "0x04"},        {"-2147483648", "H8", "0x80000000"},
      {"4294967296", "H8", ""},    {"65536", "H8", "0x00010000"}, {"1,5", "F", "1.5"},
      {"1.5", "F", "1.5"},         {"  x y ", "S", "x y"},       {"  x ", " V ", "x"},
      {" x ", "S20", " x "},       {" x ", "D", " x "},          {"12", "h", "12"},
      {"0", "H", "0x0"},           {"16", "H1", "0x0"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatDefineValue(c.value, c.format), c.want) << c.value << " " << c.format;
}

namespace {

// A file system of named folders and files; questions answered from a flag.
struct FakePaths : PathChecks {
  std::set<std::string> dirs, files;
  bool answer = false, readOnly = false;
  std::vector<std::string> asked;
  // Compares exact strings: "/gen/" is not found when only "/gen" is listed.
  bool directoryExists(const std::string& p) override { return dirs.count(p) > 0; }
  bool fileExists(const std::string& p) override { return files.count(p) > 0; }
  bool onReadOnlyMedia(const std::string&) override { return readOnly; }
  bool askYesNo(const std::string& prompt) override {
    asked.push_back(prompt);
    return answer;
  }
  // Adds just the path given, without its parents, so a later directoryExists on that same path
  // succeeds.
  void makeDirectories(const std::string& p) override { dirs.insert(p); }
};

}  // namespace

TEST(CheckValue, FormatsRangesAndMessages) {
  struct Case {
    // An empty min or max means no limit. A limit that is not a number fails the check even for a
    // good value, as the row with 7 and "x" shows.
    const char *value, *format, *min, *max;
    bool ok;
    const char* want;  // the normal form, or the message
  } cases[] = {
      {"12345678901", "S10", "", "", false, "The value Name may not be longer than 10 characters"},
      {"  abcdefghij  ", "S10", "", "", true, "abcdefghij"},
      {"x", "S", "", "", false, "The value Name may not be longer than 0 characters"},
      {"", "S", "", "", true, ""},
      {"it's", "S9", "", "", false, "The value Name may not contain the character \" ' \""},
      {"a\"b", "S9", "", "", false, "The value Name may not contain the character \" "},
      {"ab", "N9", "", "", false, "The value Name must be at least 3 characters long"},
      {"abc", "N9", "", "", true, "abc"},
      {"1,5", "F", "", "", true, "1.5"},
      {"1.2.3", "F", "", "", true, "1.2.3"},
      {"", "F", "", "", true, "0"},
      {"x1", "F", "", "", false, "The value Name must be numeric"},
      {"0.5", "F", "1", "", false, "The value Name must be greater than or equal to 1"},
      {"2,5", "F", "", "2.25", false, "The value Name must be less than or equal to 2.25"},
      {"0x100", "H4", "0", "255", false, "the value Name must be less or equal 0x00FF"},
      {"0xff", "H4", "0", "255", true, "255"},
      {"0xFFFFFFFF", "D", "", "", true, "4294967295"},
      {"12.0", "D", "", "", false, "the value Name must be integer"},
      {"0X1F", "D", "", "", false, "the value Name must be numeric or hexadecimal with leading 0x"},
      {"0x", "D", "", "", false, "The inserted value for Name is not in the required format.\r\nType mismatch"},
      {"0x123456789", "D", "", "", false,
       "The inserted value for Name is not in the required format.\r\nType mismatch"},
      {"", "D", "", "", true, "0"},
      {"-5", "D", "-4", "", false, "the value Name must be greater or equal -4"},
      {"7", "D", "x", "", false, "The inserted value for Name is not in the required format.\r\nType mismatch"},
      {" 42 ", "", "0", "100", true, "42"},
      {"", "W20", "", "", true, ""},
      {"/missing.txt", "W20", "", "", false, "/missing.txt is not a valid filename"},
      {"/there.txt", "W20", "", "", true, "/there.txt"},
      {"/a/very/long/name", "W5", "", "", false, "Name may not be longer than 5 characters"},
      {"/gen", "V20", "", "", true, "/gen"},
      {"c:\\gen", "V20", "", "", false, "c:\\gen must be a valid pathname"},
      {"/gen/", "V20", "", "", false, "The path should not end with a '/'"},
      {"/nothere", "V20", "", "", false, "/nothere is not a valid pathname"},
  };
  for (const Case& c : cases) {
    // Fresh for each row, so no folder carries over. Its answer stays false, which is why
    // "/nothere" is refused instead of created.
    FakePaths paths;
    paths.dirs = {"/gen"};
    paths.files = {"/there.txt"};
    // A modifiable copy, because checkValue writes the normal form back into its first argument:
    // "0xff" becomes "255".
    std::string value = c.value, message;
    bool ok = checkValue(value, c.format, c.min, c.max, "Name", message, paths);
    EXPECT_EQ(ok, c.ok) << c.value << " " << c.format;
    EXPECT_EQ(ok ? value : message, c.want) << c.value << " " << c.format;
    if (!ok) {
      // A refused value must stay as typed: "2,5" over the limit 2.25 is not left behind as "2.5".
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(CheckValue, PathsAreCreatedOnRequestAndNotOnReadOnlyMedia) {
  FakePaths paths;
  std::string value = "/out/gen", message;
  paths.answer = true;
  EXPECT_TRUE(checkValue(value, "V40", "", "", "Out", message, paths));
  // Comparing the whole list also proves that the question was asked exactly once.
  EXPECT_EQ(paths.asked, std::vector<std::string>{"Create /out/gen"});
  EXPECT_TRUE(paths.dirs.count("/out/gen"));
  paths.readOnly = true;
  // The folder exists by now from the call above, so this shows that read-only media is refused
  // even when nothing has to be created.
  EXPECT_FALSE(checkValue(value, "V40", "", "", "Out", message, paths));
  EXPECT_EQ(message, "Code generation can not be to a CD-ROM drive");

  // The real file system: folders made level by level, the current folder
  // left where it was.
  orvi_test::TempDir dir;
  auto yes = [](const std::string&, void*) { return true; };
  FileSystemChecks fs(yes);
  // Taken before the check so that a change of the working folder while creating levels would show
  // up below.
  std::string cwd = std::filesystem::current_path();
  value = dir.path("a/b/c");
  EXPECT_TRUE(checkValue(value, "V200", "", "", "Out", message, fs)) << message;
  EXPECT_TRUE(std::filesystem::is_directory(dir.path("a/b/c")));
  EXPECT_EQ(std::filesystem::current_path(), cwd);
  // The path asked about does not exist, and the query still has to answer false for it.
  EXPECT_FALSE(fs.onReadOnlyMedia(dir.path("a/b/c/not/yet")));
}
