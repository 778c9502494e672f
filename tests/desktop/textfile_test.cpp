/*
 * Writes small files with chosen bytes and checks what the text functions make of them: how lines
 * are split, which failure number a bad path gives, and which encoding is recognised. The encoding
 * cases work on strings in memory and go both ways, so that decoding and then encoding has to give
 * the first bytes back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "desktop/failure.h"
#include "desktop/textfile.h"

using namespace kvn::desktop;

namespace {

// The process number in the name keeps test runs at the same time from sharing a file.
std::string tempPath(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("kvn_desktop_" + std::to_string(::getpid()) + "_" + name))
      .string();
}

}  // namespace

TEST(TextFile, ReadsAnyLineEnd) {
  std::string p = tempPath("lines.txt");
  // Mixes the three line ends. CR LF twice gives one empty line, and the last line counts although
  // nothing ends it.
  writeTextFile(p, "a\r\nb\nc\rd\r\n\r\n e \xE9");
  auto lines = readTextLines(p);
  std::vector<std::string> want = {"a", "b", "c", "d", "", " e \xC3\xA9"};  // read as Windows-1252
  EXPECT_EQ(lines, want);
  writeTextFile(p, "x\r\n");
  // A line end at the end of the file does not add an empty line.
  EXPECT_EQ(readTextLines(p), std::vector<std::string>{"x"});
  std::remove(p.c_str());
}

TEST(TextFile, FailuresAreNumbered) {
  try {
    readTextLines(tempPath("missing.txt"));
    FAIL();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), 53);
  }
  try {
    // A directory exists but cannot be read as a file, so its number differs from that of a
    // missing file.
    readTextLines(std::filesystem::temp_directory_path().string());
    FAIL();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), 75);
  }
  try {
    writeTextFile("/nonexistent-dir/x.txt", "x");
    FAIL();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), 76);
  }
}

// Files are UTF-8 when their bytes are well-formed UTF-8, else Windows-1252;
// writing goes back to the encoding read unless a character would be lost.
TEST(TextFile, EncodingsReadAndWrittenBack) {
  struct Case { const char* bytes; const char* text; TextEncoding enc; } cases[] = {
      {"M\xC3\xBCller", "M\xC3\xBCller", TextEncoding::Utf8},
      {"\xEF\xBB\xBF" "a", "a", TextEncoding::Utf8Bom},
      {"M\xFCller", "M\xC3\xBCller", TextEncoding::Windows1252},
      {"\x80 \x9F \x81", "\xE2\x82\xAC \xC5\xB8 \xC2\x81", TextEncoding::Windows1252},
      {"\xC0\xAF", "\xC3\x80\xC2\xAF", TextEncoding::Windows1252},              // overlong "/"
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC", TextEncoding::Windows1252},  // a surrogate
      {"\xC3", "\xC3\x83", TextEncoding::Windows1252},                          // cut short
  };
  for (const Case& c : cases) {
    TextEncoding found{};
    EXPECT_EQ(decodeText(c.bytes, &found), c.text) << c.bytes;
    EXPECT_EQ(found, c.enc) << c.bytes;
    // Also holds for byte 0x81, which Windows-1252 leaves unassigned: it is read as U+0081 and
    // written back as the same byte.
    EXPECT_EQ(encodeText(c.text, found), c.bytes) << c.bytes;
  }
  TextEncoding used{};
  // The alpha has no place in Windows-1252, so the whole text, euro sign included, is written as
  // UTF-8 and used says so.
  EXPECT_EQ(encodeText("\xE2\x82\xAC \xCE\xB1", TextEncoding::Windows1252, &used), "\xE2\x82\xAC \xCE\xB1");
  EXPECT_EQ(used, TextEncoding::Utf8);
  // Eleven bytes but eight characters: six letters, a blank and the euro sign.
  EXPECT_EQ(characterCount("M\xC3\xBCller \xE2\x82\xAC"), 8u);
}
