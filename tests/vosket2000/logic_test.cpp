// Field checks, settings files and the cyclic results collector.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "cyclic_save.h"
#include "desktop/failure.h"
#include "desktop/textfile.h"
#include "fields.h"
#include "settings_file.h"

using namespace vosket;
using kvn::desktop::Failure;

// An empty message means that the text is accepted. The length decides between 16-bit and 32-bit
// limits and picks RangeStart or LRangeStart; a float field uses FRangeStart whatever the length.
TEST(FieldCheck, MessagesByKind) {
  datafield plain;
  plain.Description = "D";
  datafield ranged = plain;
  ranged.RangeStart = 0;
  ranged.RangeEnd = 100;
  datafield equal = plain;
  // Equal ends mean that no range is set: -32768 passes below although it is far from 5. For a
  // real range both ends belong to it, so 100 passes in 0 to 100.
  equal.RangeStart = equal.RangeEnd = 5;
  datafield flt = plain;
  flt.Float = true;
  flt.FRangeStart = -5.0f;
  flt.FRangeEnd = 5.0f;
  datafield lranged = plain;
  lranged.LRangeStart = -100000;
  lranged.LRangeEnd = 100000;
  struct { const datafield* f; int16_t len; const char* text; const char* message; } cases[] = {
      {&plain, 16, "40000", "D:\r\n40000 caused an overflow-error."},
      {&plain, 32, "abc", "D:\r\n\"abc\" not convertable to Long."},
      {&plain, 32, "", "D:\r\n\"\" not convertable to Long."},
      {&plain, 32, "1.5", "D:\r\nNo Floating-Point Numbers allowed."},
      {&plain, 32, "1,5", "D:\r\nNo Floating-Point Numbers allowed."},
      {&ranged, 16, "150", "Please Check Value of D\r\n150 not within 0 and 100."},
      {&ranged, 16, "-1", "Please Check Value of D\r\n-1 not within 0 and 100."},
      {&ranged, 16, "100", ""},
      {&equal, 16, "-32768", ""},
      {&plain, 16, "12345", ""},
      {&flt, 16, "5.5", "Please Check Value of D\r\n5.5 not within -5 and 5."},
      {&flt, 32, "-2.5", ""},
      {&flt, 32, "1e39", "D:\r\n1e39 caused an overflow-error."},
      {&lranged, 32, "100001", "Please Check Value of D\r\n100001 not within -100000 and 100000."},
  };
  for (auto& c : cases) EXPECT_EQ(controlInputTest(*c.f, c.len, c.text), c.message) << c.text;
}

TEST(FieldCheck, ReceivedValuesSelectTheLastMatchingEntry) {
  datafield f;
  for (auto [item, value] : {std::pair{"a", "1"}, {"b", "2"}, {"c", "2"}, {"big", "70000"}}) {
    f.NewListItem = item;
    f.NewListValue = value;
    f.addListElement();
  }
  // Entries b and c both have the value 2, and the later one, index 2, wins.
  EXPECT_EQ(listIndexForValue(f, 32, "2"), 2);
  EXPECT_EQ(listIndexForValue(f, 32, "9"), -1);
  EXPECT_EQ(listIndexForValue(f, 32, "70000"), 3);
  try {
    // The search does not stop at the match in entry 0: it converts the remaining entries too, and
    // so meets 70000.
    listIndexForValue(f, 16, "1");  // the entry 70000 does not fit 16 bits
    FAIL();
  } catch (const Failure& e) {
    EXPECT_EQ(e.number(), 6);
  }
}

TEST(SettingsFile, NamesWriteAndRead) {
  // The record's extension goes in before the last four characters, whatever they are, which suits
  // a name ending in ".vos" and splits "settings". A name that already has it there is left as it
  // is.
  EXPECT_EQ(settingsFileName("/tests/run.vos", "mot1"), "/tests/runmot1.vos");
  EXPECT_EQ(settingsFileName("/tests/runmot1.vos", "mot1"), "/tests/runmot1.vos");
  EXPECT_EQ(settingsFileName("/tests/settings", "mot1"), "/tests/settmot1ings");
  EXPECT_EQ(settingsFileName("/tests/Stra\xC3\x9F""e", "mot1"), "/tests/Stmot1ra\xC3\x9F""e");  // characters, not bytes
  EXPECT_THROW(settingsFileName("a.vos", "mot1"), Failure);
  // The process number keeps test runs at the same time from writing one another's file.
  std::string p = (std::filesystem::temp_directory_path() /
                   ("vosket_set_" + std::to_string(::getpid()) + ".vos")).string();
  writeSettingsFile(p, "7", {"1", "2", "-3"}, 3);
  EXPECT_EQ(kvn::desktop::readTextLines(p), (std::vector<std::string>{"7", "1", "2", "-3"}));
  auto v = readSettingsFile(p, "7", 3);
  ASSERT_TRUE(v);
  EXPECT_EQ(*v, (std::vector<std::string>{"1", "2", "-3"}));
  EXPECT_THROW(readSettingsFile(p, "7", 4), Failure);
  // The first line is compared as text: 07 and a 7 with a blank are not record 7. Another record
  // gives no value, whereas too few lines, as above, is a failure.
  for (const char* first : {"07", "7 "}) {
    kvn::desktop::writeTextFile(p, std::string(first) + "\r\n1\r\n");
    EXPECT_FALSE(readSettingsFile(p, "7", 1)) << first;
  }
  std::remove(p.c_str());
}

namespace {
struct View : CycleView {
  int shownFor = 0;
  std::vector<std::tuple<int, int, std::string>> rows;
  bool unloaded = false;
  void ShowTable(int n, const std::string&) override { shownFor = n; }
  void AppendRow(int i, int code, const std::string& v, const std::string&) override {
    rows.emplace_back(i, code, v);
  }
  void unload() override { unloaded = true; }
};
}  // namespace

TEST(CyclicSave, TrendsAndText) {
  View view;
  {
    // The view is declared outside the block because the collector unloads it when it is destroyed
    // at the block's end.
    CyclicSave c([&] { return &view; });
    c.add({"5", "10"});
    c.add({"7", "9"});
    c.add({"7", "9.0"});
    EXPECT_EQ(view.shownFor, 2);
    EXPECT_EQ(c.text(), "Datafield 1\t\t5\t7\t7\r\nDatafield 2\t\t10\t9\t9.0\r\n");
    std::vector<int> codes;
    for (auto& r : view.rows) codes.push_back(std::get<1>(r));
    // Two codes per add, in field order: 0 for a first or equal value, 1 for a rise (5 to 7), 2
    // for a fall (10 to 9). 9 and 9.0 are equal as numbers, though the text keeps 9.0 as received.
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 1, 2, 0, 0}));
    try {
      c.add({"1"});
      FAIL();
    } catch (const Failure& f) {
      // The first add fixed the number of fields at two, so a single value is refused.
      EXPECT_EQ(f.number(), -2147220403);
    }
    EXPECT_THROW(c.add({"x", "1"}), Failure);
  }
  EXPECT_TRUE(view.unloaded);
  EXPECT_EQ(CyclicSave::CompareWithPrevious("1.25", "1.5"), 2);
  // Newest value first. As texts "10" would sort before "9"; the comparison is by number.
  EXPECT_EQ(CyclicSave::CompareWithPrevious("10", "9"), 1);
}
