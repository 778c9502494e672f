/*
 * Pins the limits of the record tables and the failure numbers they raise. A table is sized first
 * and then filled by adding, and reading beyond what it holds fails with a number that differs by
 * method. The tests run each bad call through failureOf and compare the failure it hands back.
 */
#include <gtest/gtest.h>

#include "desktop/failure.h"
#include "oscilloscope.h"
#include "records.h"

using namespace vosket;
using kvn::desktop::Failure;

namespace {

// Number 0 stands for no failure, so a call that unexpectedly succeeds shows up as a wrong number
// in the caller's EXPECT_EQ.
template <class F>
Failure failureOf(F f) {
  try {
    f();
  } catch (const Failure& e) {
    return e;
  }
  return Failure(0, "", "");
}

}  // namespace

TEST(Records, FieldTableIsBoundByFieldsAdded) {
  datarecord r;
  EXPECT_EQ(failureOf([&] { r.addDatafield(std::make_shared<datafield>()); }).number(), 1001);
  r.setNoOfFields(3);
  r.addDatafield(std::make_shared<datafield>());
  r.addDatafield(std::make_shared<datafield>());
  // Three fields are declared but two added: the bound is the count added, so index 2 is still
  // outside.
  Failure f = failureOf([&] { r.getDatafield(2); });
  EXPECT_EQ(f.number(), 1001);
  EXPECT_EQ(f.source(), "Object Datarecord");
  EXPECT_EQ(f.description(), "Index out of range.");
  r.addDatafield(std::make_shared<datafield>());
  EXPECT_EQ(failureOf([&] { r.addDatafield(std::make_shared<datafield>()); }).number(), 1001);
  EXPECT_EQ(failureOf([&] { r.getDatafield(-1); }).number(), 1001);
  r.setNoOfFields(3);  // a second write empties the table
  EXPECT_EQ(failureOf([&] { r.getDatafield(0); }).number(), 1001);
  EXPECT_EQ(failureOf([&] { r.setNoOfFields(0); }).number(), 9);
}

TEST(Records, GroupSlotsAndIndexes) {
  Group g;
  EXPECT_EQ(g.GroupName, "-1");
  EXPECT_EQ(failureOf([&] { g.addDatarecord(nullptr); }).number(), 9);
  g.setNoOfDataRecords(2);
  auto r = g.getDatarecord(1);  // an empty slot gives a new record, and keeps it
  EXPECT_EQ(r->DataRecordNo, -1);
  EXPECT_EQ(r->Datalength, 16);
  EXPECT_EQ(r->NoOfFields(), -1);
  EXPECT_EQ(g.getDatarecord(1), r);
  for (int16_t bad : {int16_t(-1), int16_t(2)}) {
    Failure f = failureOf([&] { g.getDatarecord(bad); });
    EXPECT_EQ(f.number(), 1001);
    EXPECT_EQ(f.source(), "Object Group");
    EXPECT_EQ(f.description(), "Index out of Range");
  }
  EXPECT_EQ(failureOf([&] { g.getDatarecordName(2); }).number(), 9);
  // The adds count from slot 0 on their own: the record made by getDatarecord(1) above does not
  // use up a place, and the third add is the first to fail.
  g.addDatarecord(std::make_shared<datarecord>());
  g.addDatarecord(std::make_shared<datarecord>());
  EXPECT_EQ(failureOf([&] { g.addDatarecord(nullptr); }).number(), 9);
}

TEST(Records, ListEntries) {
  datafield f;
  EXPECT_FALSE(f.isList());
  EXPECT_EQ(f.NoOfListItem(), 0);
  // Before the first entry NoOfListItem answers 0, while NoOfListElements fails.
  EXPECT_EQ(failureOf([&] { f.NoOfListElements(); }).number(), 9);
  f.NewListItem = "x1";
  f.NewListValue = "1";
  f.addListElement();
  f.addListElement();  // the staged texts stay: two equal entries
  EXPECT_TRUE(f.isList());
  EXPECT_EQ(f.NoOfListItem(), 2);
  EXPECT_EQ(f.NoOfListElements(), 2);
  EXPECT_EQ(f.getListItem(1), "x1");
  EXPECT_EQ(f.getListValue(1), "1");
  EXPECT_EQ(failureOf([&] { f.getListValue(2); }).number(), 9);
}

TEST(Records, OscilloscopeLeavesOnlySend) {
  datarecord r;
  r.CommandReceive = r.CommandStop = r.CommandHelp = r.CycleSaveOn = true;
  r.CommandCyclic = 500;
  // Attaching an oscilloscope overrides the command flags set above, so it must come after them to
  // have its effect.
  r.setOscilloscope(std::make_shared<Oscilloscope>());
  EXPECT_TRUE(r.IsOscilloscope());
  EXPECT_TRUE(r.CommandSend);
  EXPECT_FALSE(r.CommandReceive || r.CommandStop || r.CommandHelp || r.CycleSaveOn);
  EXPECT_EQ(r.CommandCyclic, -1);
}
