#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "desktop/failure.h"
#include "desktop/textfile.h"

using namespace kvn::desktop;

namespace {

std::string tempPath(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("kvn_desktop_" + std::to_string(::getpid()) + "_" + name))
      .string();
}

}  // namespace

TEST(TextFile, ReadsAnyLineEnd) {
  std::string p = tempPath("lines.txt");
  writeTextFile(p, "a\r\nb\nc\rd\r\n\r\n e \xE9");
  auto lines = readTextLines(p);
  std::vector<std::string> want = {"a", "b", "c", "d", "", " e \xE9"};
  EXPECT_EQ(lines, want);
  writeTextFile(p, "x\r\n");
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

TEST(TextFile, Latin1RoundTrip) {
  std::string l1 = "caf\xE9";
  EXPECT_EQ(latin1ToUtf8(l1), "caf\xC3\xA9");
  EXPECT_EQ(utf8ToLatin1(latin1ToUtf8(l1)), l1);
  EXPECT_EQ(utf8ToLatin1("\xE2\x82\xAC"), "?");
}
