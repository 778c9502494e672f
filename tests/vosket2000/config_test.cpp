// The configuration reader: the worked example, one-fault files with their
// exact messages, and the field description parser.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "config_reader.h"
#include "desktop/doubles.h"
#include "desktop/failure.h"
#include "oscilloscope.h"

using namespace vosket;

namespace {

// Has CR LF line ends, a comment and an empty line between the records, all of which must load
// without a message. The reader checks declared counts, so another record here needs a higher
// NoOfDataRecords and another field a higher NoOfFields. Datalength must stand before Name, and
// the Float field needs its 32.
const char* kExample =
    "' converter tests\r\n"
    "CommSettings = \"9600,N,8,1\"\r\n"
    "[GROUP]\r\n"
    "Name = \"Converter\"\r\n"
    "NoOfDataRecords = \"2\"\r\n"
    "[DATARECORD]\r\n"
    "Datalength = \"16\"\r\n"
    "Name = \"Channel setup\"\r\n"
    "NoOfFields = \"3\"\r\n"
    "DataRecordNo = \"10\"\r\n"
    "Extension = \"CHAN\"\r\n"
    "Description = \"Channel, gain and mode\"\r\n"
    "DataField = \"Channel;r[0..15]\"\r\n"
    "DataField = \"Gain;l[x1;1][x2;2][x4;4]\"\r\n"
    "DataField = \"Mode;3\"\r\n"
    "Command = \"Send\"\r\n"
    "Command = \"Receive\"\r\n"
    "Cyclic = \"500\"\r\n"
    "CycleSave = \"On\"\r\n"
    "[ENDDATARECORD]\r\n"
    "\r\n"
    "[DATARECORD]\r\n"
    "Datalength = \"32\"\r\n"
    "Name = \"Trace\"\r\n"
    "NoOfFields = \"1\"\r\n"
    "DataRecordNo = \"11\"\r\n"
    "Extension = \"TRCE\"\r\n"
    "Oscilloscope = \"On\"\r\n"
    "NoOfValues = \"100\"\r\n"
    "NoOfMessages = \"4\"\r\n"
    "Float = \"On\"\r\n"
    "DataField = \"Voltage;fr[-5.0..5.0]\"\r\n"
    "[ENDDATARECORD]\r\n"
    "[ENDGROUP]\r\n"
    "[ERROR]\r\n"
    "Type = \"1\"\r\n"
    "Number = \"1;Checksum wrong\"\r\n"
    "Number = \"2;Unknown record\"\r\n"
    "[ENDERROR]\r\n";

// A small valid group of one record; `record` holds the lines between its
// Name line and its [ENDDATARECORD].
std::string group(const std::string& record, const std::string& count = "1") {
  return "[GROUP]\nName = \"G\"\nNoOfDataRecords = \"" + count + "\"\n[DATARECORD]\n" + record +
         "[ENDDATARECORD]\n[ENDGROUP]\n";
}

// The first four lines have 11, 17, 19 and 19 characters, 66 together, so kRecord.substr(0, 66)
// drops just the DataField line and a case can append its own. Changing one of those four lines
// means changing each 66 as well. Without a Datalength line the record counts as 16-bit, which the
// case of a float in a 16-bit record relies on.
const std::string kRecord =
    "Name = \"R\"\nNoOfFields = \"1\"\nDataRecordNo = \"5\"\nExtension = \"ABCD\"\nDataField = \"F\"\n";

// Adds the full stop and blank after the number itself, whereas B leaves all punctuation after the
// number to its caller.
std::string P1(int line, const std::string& text) {
  return "Syntax Error in config-file line " + std::to_string(line) + ". " + text + "\r\n";
}
std::string B(const char* prefix, int line, const std::string& text) {
  return prefix + std::to_string(line) + text + "\r\n";
}
// The prefixes differ only slightly: kP2 has a colon, kP3 says Semantic and kP4 has a capital L.
// The tests compare whole strings, so they can't be merged.
const char* kP1 = "Syntax Error in config-file line ";
const char* kP2 = "Syntax Error in config-file line: ";
const char* kP3 = "Semantic Error in config-file line ";
const char* kP4 = "Syntax Error in config-file Line ";

// Both ends count: unexpected(12, 14) gives three messages. It fits the cases where the reader has
// left a section early and then complains about each remaining line.
std::string unexpected(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += B(kP1, i, ". Unexpected keyword.");
  return s;
}

// gtest builds a new fixture for each test, so a test starts with an empty reader and no boxes.
// Several reads within one test share them, and such a test has to clear boxes and ConfigErrors
// itself between reads.
class Reader : public ::testing::Test {
 protected:
  // Runs even after a failed ASSERT_ has ended the test. If the test wrote no file, remove merely
  // fails and its result is ignored.
  void TearDown() override { std::remove(path_.c_str()); }

  bool read(const std::string& text) {
    // Binary mode keeps the line ends exactly as given. The stream is a temporary that is
    // destroyed at the end of this statement, which closes the file before ReadConfig opens it.
    std::ofstream(path_, std::ios::binary) << text;
    return reader.ReadConfig(path_);
  }

  // The process number keeps test processes that run at the same time from overwriting each
  // other's file.
  std::string path_ = (std::filesystem::temp_directory_path() /
                       ("vosket_cfg_" + std::to_string(::getpid()) + ".cfg")).string();
  kvn::desktop::FakeMessageBoxes boxes;
  std::vector<std::string> settings;
  // Declared after boxes and settings because members are built in that order and the reader works
  // with both. The callback receives the CommSettings value; one containing an X raises a failure,
  // so "9600,X,8,1" is refused and is not added to settings.
  ConfigReader reader{boxes, [this](const std::string& s) {
                        if (s.find('X') != std::string::npos)
                          kvn::desktop::raiseFailure(380, "", "Invalid property value");
                        settings.push_back(s);
                      }};
};

}  // namespace

TEST_F(Reader, WorkedExampleLoads) {
  ASSERT_TRUE(read(kExample));
  EXPECT_EQ(reader.ConfigErrors, "");
  EXPECT_TRUE(boxes.shown.empty());
  // The value arrived once, without its quotation marks.
  EXPECT_EQ(settings, std::vector<std::string>{"9600,N,8,1"});
  // ASSERT_ because the next line indexes Groups; with a wrong size the test must end here.
  ASSERT_EQ(reader.Groups.size(), 1u);
  Group& g = *reader.Groups[0];
  EXPECT_EQ(g.GroupName, "Converter");
  ASSERT_EQ(g.NoOfDataRecords(), 2);
  auto chan = g.getDatarecord(0);
  EXPECT_EQ(chan->RecordName, "Channel setup");
  EXPECT_EQ(chan->DataRecordNo, 10);
  EXPECT_EQ(chan->Extension, "CHAN");
  EXPECT_EQ(chan->Description, "Channel, gain and mode");
  EXPECT_TRUE(chan->CommandSend && chan->CommandReceive && chan->CycleSaveOn);
  EXPECT_FALSE(chan->CommandStop || chan->CommandHelp);
  // Comes from the Cyclic line of the record; Cyclic as the value of a Command line is refused, as
  // a case below shows.
  EXPECT_EQ(chan->CommandCyclic, 500);
  EXPECT_EQ(chan->getDatafield(0)->RangeStart, 0);
  EXPECT_EQ(chan->getDatafield(0)->RangeEnd, 15);
  auto gain = chan->getDatafield(1);
  ASSERT_EQ(gain->NoOfListItem(), 3);
  // Items count from 0, so item 2 is the third pair, [x4;4]: the text before the semicolon is the
  // item and the text after it the value.
  EXPECT_EQ(gain->getListItem(2), "x4");
  EXPECT_EQ(gain->getListValue(2), "4");
  // "Mode;3" has a plain number where the other fields have r or l, which makes the field locked
  // to that value.
  EXPECT_TRUE(chan->getDatafield(2)->Locked);
  EXPECT_EQ(chan->getDatafield(2)->LockedValue, "3");
  auto trace = g.getDatarecord(1);
  EXPECT_EQ(trace->Datalength, 32);
  ASSERT_TRUE(trace->IsOscilloscope());
  EXPECT_EQ(trace->Oscilloscope()->NoOfValues, 100);
  EXPECT_EQ(trace->Oscilloscope()->NoOfMessages, 4);
  EXPECT_TRUE(trace->Oscilloscope()->Float);
  EXPECT_EQ(trace->Oscilloscope()->Datalength, 32);
  // A 32-bit value takes 4 bytes, and 62 * 4 = 248 is the most data the simulated board puts into
  // one answer.
  EXPECT_EQ(trace->Oscilloscope()->NoOfValuesPerMessage(), 62);
  auto volt = trace->getDatafield(0);
  EXPECT_TRUE(volt->Float);
  // Both bounds are exact in binary, so comparing floats for equality is sound here.
  EXPECT_EQ(volt->FRangeStart, -5.0f);
  EXPECT_EQ(volt->FRangeEnd, 5.0f);
  ASSERT_TRUE(reader.ErrorTable);
  ASSERT_EQ(reader.ErrorTable->size(), 1u);
  const ErrorEntry& e = *(*reader.ErrorTable)[0];
  EXPECT_EQ(e.type, "1");
  ASSERT_EQ(e.numbers.size(), 2u);
  // "1;Checksum wrong" is split at the semicolon, and both halves stay text.
  EXPECT_EQ(e.numbers[0], std::make_pair(std::string("1"), std::string("Checksum wrong")));
}

TEST_F(Reader, OneFaultFilesGiveTheirMessages) {
  struct Case {
    const char* what;
    std::string file;
    // The full text expected in ConfigErrors, in order, each message with its CR LF.
    std::string messages;
  };
  const Case cases[] = {
      {"second CommSettings", "CommSettings = \"9600,N,8,1\"\nCommSettings = \"19200,E,7,2\"\n",
       P1(2, "No more than one Definition of CommSettings per file.")},
      {"refused settings", "CommSettings = \"9600,X,8,1\"\n", B(kP4, 1, ", check Commsetting.")},
      {"settings without =", "CommSettings : \"9600,N,8,1\"\n", P1(1, "' = '  expected.")},
      {"settings without value", "CommSettings =\n", B(kP4, 1, ", check Commsetting.")},
      {"unknown keyword", "' fine\n'not a comment\n", unexpected(2, 2)},
      {"blank line", "  \n", unexpected(1, 1)},
      {"keyword case", group(kRecord + "cyclic = \"5\"\n"), B(kP1, 10, ". Unexpected keyword")},
      {"group without end", group(kRecord).substr(0, group(kRecord).size() - 11),
       B(kP1, 10, ". [ENDGROUP]-Tag missing")},
      {"error section inside group",
       group(kRecord).substr(0, group(kRecord).size() - 11) +
           "[ERROR]\nType = \"1\"\nNumber = \"1;x\"\n[ENDERROR]\n",
       B(kP2, 11, ". [ENDGROUP] is missing.") + unexpected(12, 14)},
      {"fewer records", group(kRecord, "2"), B(kP3, 11, ". Less records defined than declared")},
      {"more records",
       "[GROUP]\nName = \"G\"\nNoOfDataRecords = \"1\"\n[DATARECORD]\n" + kRecord +
           "[ENDDATARECORD]\n[DATARECORD]\n" + kRecord + "[ENDDATARECORD]\n[ENDGROUP]\n",
       B(kP3, 11, ". More records defined than declared") +
           P1(17, "Please check Datarecord-Syntax.") + unexpected(18, 18)},
      {"count 11", group(kRecord, "11"),
       P1(3, "NoOfDataRecords expected to be between 1 and 10.") +
           B(kP3, 11, ". Less records defined than declared")},
      {"count 0", group(kRecord, "0"), P1(3, "Please check Datarecord-Syntax.") + unexpected(4, 11)},
      {"unquoted count",
       "[GROUP]\nName = \"G\"\nNoOfDataRecords = 1\n[DATARECORD]\n" + kRecord +
           "[ENDDATARECORD]\n[ENDGROUP]\n",
       B(kP1, 3, ". Quotation Marks expected") +
           B(kP1, 4, ". NoOfDataRecords-value expected before datarecord-definition") +
           P1(10, "Please check Datarecord-Syntax.") + unexpected(11, 11)},
      {"count before name", "[GROUP]\nNoOfDataRecords = \"1\"\n[ENDGROUP]\n",
       B(kP1, 2, ".Group Name Expected before NoOfDataRecords-Item")},
      {"second group name", "[GROUP]\nName = \"G\"\nName = \"H\"\n[ENDGROUP]\n",
       B(kP1, 3, ". No more than one name per Group!")},
      {"empty name", "[GROUP]\nName = \n[ENDGROUP]\n", B(kP1, 2, ". Argument expected")},
      {"group name too short", "[GROUP]\nName =\n[ENDGROUP]\n",
       P1(2, "Please check Datarecord-Syntax.") + unexpected(3, 3)},
      {"count not a number", "[GROUP]\nName = \"G\"\nNoOfDataRecords = \"x\"\n[ENDGROUP]\n",
       B(kP1, 3, ". Check Group Syntax") + unexpected(4, 4)},
      {"Number before Type", "[ERROR]\nNumber = \"1;x\"\n[ENDERROR]\n",
       P1(2, "Error-Description doesn't start with keyword 'type'.") + unexpected(3, 3)},
      {"error section without Number", "[ERROR]\nType = \"1\"\n[ENDERROR]\n",
       P1(3, "At least one Error Number per Error Type needed!")},
      {"error section without end", "[ERROR]\nType = \"1\"\nNumber = \"1;x\"\n",
       P1(3, "[ENDERROR]-Tag missing.")},
      {"unquoted words", "[ERROR]\nType = \"1\"\nNumber = 1;Checksum wrong\n[ENDERROR]\n",
       P1(3, "Quotation Mark expected.")},
      {"unknown error keyword", "[ERROR]\nType = \"1\"\nNumber = \"1;x\"\nText = \"y\"\n[ENDERROR]\n",
       P1(4, "Unknown keyword")},
      {"Datalength after Name",
       group("Name = \"R\"\nDatalength = \"32\"\nNoOfFields = \"1\"\nDataRecordNo = \"5\"\n"
             "Extension = \"ABCD\"\nDataField = \"F\"\n"),
       P1(6, "Datalength has to be declared before Name.")},
      {"Datalength 24", group("Datalength = \"24\"\n" + kRecord), P1(5, "Datalength has to be 16 or 32.")},
      {"float option then separator", group("Datalength = \"32\"\n" + kRecord.substr(0, 66) +
                                            "DataField = \"T;f;r[0..9]\"\n"),
       P1(10, "Unknown keyword.")},
      {"range not last", group(kRecord.substr(0, 66) + "DataField = \"T;r[0..9];f\"\n"),
       P1(9, "] expected in Datafield.")},
      {"three-character extension",
       group("Name = \"R\"\nNoOfFields = \"1\"\nDataRecordNo = \"5\"\nExtension = \"ABC\"\n"
             "DataField = \"F\"\n"),
       P1(9, "Extension-Keyword expected beforehand.")},
      {"Command with two tokens", group(kRecord + "Command =\n"),
       P1(10, "Check syntax.") + B(kP2, 11, ". Unexpected keyword")},
      {"Command Cyclic", group(kRecord + "Command = \"Cyclic\"\n"), P1(10, "Unexpected keyword.")},
      {"two blanks before Description", group(kRecord + "Description =  \"d\"\n"),
       B(kP1, 10, ". Quotation Marks expected")},
      {"more fields than declared", group(kRecord + "DataField = \"G\"\n"),
       P1(10, "More datafields defined than declared.")},
      {"fields before count",
       group("Name = \"R\"\nDataField = \"F\"\nDataRecordNo = \"5\"\nNoOfFields = \"1\"\n"),
       P1(6, "NoOfFields-Keyword expected beforehand.") +
           P1(7, "NoOfFields-Keyword expected beforehand.") +
           P1(9, "Less datafields defined than declared")},
      {"Cyclic -5", group(kRecord + "Cyclic = \"-5\"\n"), P1(10, "Expected value between 0 and 65535")},
      {"Cyclic 40000", group(kRecord + "Cyclic = \"40000\"\nCommand = \"Send\"\n"),
       B(kP2, 11, ". Unexpected keyword") + B(kP2, 12, ". Unexpected keyword")},
      {"range without dots", group(kRecord.substr(0, 66) + "DataField = \"Rate;r[5]\"\n"),
       P1(9, " '..' expected.")},
      {"float in 16-bit record", group(kRecord.substr(0, 66) + "DataField = \"Rate;f\"\n"),
       P1(9, "Datalength and Float incompatible.")},
      {"list value not numeric", group(kRecord.substr(0, 66) + "DataField = \"Mode;l[off;0][on;x]\"\n"),
       P1(9, "Only numeric values allowed after ';'.")},
      {"record inside record", group("Name = \"R\"\n[DATARECORD]\n"),
       B(kP1, 6, ". [ENDDATARECORD]-tag is missing") + B(kP2, 7, ". Unexpected keyword")},
      {"Receive with oscilloscope",
       group(kRecord + "Oscilloscope = \"On\"\nCommand = \"Receive\"\nCycleSave = \"On\"\n"),
       P1(11, "Receive not selectable in Oscilloscope mode") +
           P1(12, "CycleSave is not allowed in Oscilloscope Mode.")},
      {"oscilloscope values first", group(kRecord + "NoOfValues = \"10\"\n"),
       P1(10, "Declare Oscilloscope first.")},
      {"range bound overflow", group(kRecord.substr(0, 66) + "DataField = \"T;r[0..40000]\"\n"),
       P1(9, "Value overflow.")},
      {"range bound no number", group(kRecord.substr(0, 66) + "DataField = \"T;r[a..9]\"\n"),
       P1(9, "Please check your Syntax.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One reader serves all the cases, so text from one must not count for the next.
    reader.ConfigErrors.clear();
    // True means only that the file could be read. Whether its contents were accepted shows in
    // ConfigErrors.
    EXPECT_TRUE(read(c.file));
    EXPECT_EQ(reader.ConfigErrors, c.messages);
    if (!c.messages.empty()) {
      // A file with any message keeps none of its groups.
      ASSERT_EQ(reader.Groups.size(), 1u);
      // The one entry is there, and null, even when the file has no [GROUP] at all, as in the
      // CommSettings cases. Code that walks Groups therefore has to test each entry for null.
      EXPECT_EQ(reader.Groups[0], nullptr);
    }
  }
}

// Covers failures that the reader catches and shows in a box whose text starts with the failure
// number. ReadConfig still returns true after them, so the box is what tells them apart.
TEST_F(Reader, FailureBoxesOfTheReaders) {
  ASSERT_TRUE(read(group(kRecord, "x")));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "FormGroup()");
  EXPECT_EQ(boxes.shown[0].icon, kvn::desktop::Icon::Critical);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("13\r\n"));
  // Without clearing, the box from the first file would make the next size check fail.
  boxes.clear();
  reader.ConfigErrors.clear();
  // 70000 lies above the limit of 65535 that the message for "Cyclic -5" names.
  ASSERT_TRUE(read(group(kRecord + "Cyclic = \"70000\"\n")));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "FormTest-Error!");
  EXPECT_TRUE(boxes.shown[0].text.startsWith("6\r\n"));
  boxes.clear();
  reader.ConfigErrors.clear();
  // A field value of only quotes: the parser's box and a default field; the file loads.
  ASSERT_TRUE(read(group(kRecord.substr(0, 66) + "DataField = \"\"\n")));
  EXPECT_EQ(reader.ConfigErrors, "");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "makeDatafield");
  // The field parser's box is an Exclamation, while the failed record count above gives a Critical
  // one.
  EXPECT_EQ(boxes.shown[0].icon, kvn::desktop::Icon::Exclamation);
  EXPECT_EQ(reader.Groups[0]->getDatarecord(0)->getDatafield(0)->Description, "");
  boxes.clear();
  // A Number token without ";": the "Error!" box, no message, section not kept.
  ASSERT_TRUE(read("[ERROR]\nType = \"1\"\nNumber = \"1 x\"\n[ENDERROR]\n"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Error!");
  EXPECT_EQ(reader.ConfigErrors, unexpected(4, 4));
}

TEST_F(Reader, NamesValuesAndErrorNumbers) {
  // Two blanks after the = are accepted for a group name, though the same before a Description
  // value is a fault, and Command takes a colon where CommSettings insists on =. Double blanks
  // inside the quotation marks must survive, so the reader can't simply rejoin words with single
  // blanks.
  ASSERT_TRUE(read("[GROUP]\nName =  \"A  B\"\nNoOfDataRecords = \"1\"\n[DATARECORD]\n" + kRecord +
                   "Command : \"Send\"\n[ENDDATARECORD]\n[ENDGROUP]\n"
                   "[ERROR]\nType = \"2\"\nNumber = \"A;Checksum  wrong now\"\n"
                   "Number = \"B;word\"\n[ENDERROR]\n"));
  EXPECT_EQ(reader.ConfigErrors, "");
  EXPECT_EQ(reader.Groups[0]->GroupName, "A  B");
  EXPECT_TRUE(reader.Groups[0]->getDatarecord(0)->CommandSend);
  const ErrorEntry& e = *(*reader.ErrorTable)[0];
  // The number before the semicolon need not be numeric: "A" is kept as it stands.
  EXPECT_EQ(e.numbers[0], std::make_pair(std::string("A"), std::string("Checksum  wrong now")));
  EXPECT_EQ(e.numbers[1], std::make_pair(std::string("B"), std::string("word")));
}

TEST_F(Reader, FilesWithoutGroupsKeepTheGroupsBefore) {
  ASSERT_TRUE(read(kExample));
  auto before = reader.Groups;
  ASSERT_TRUE(read("' only a comment\n\n' and another\n"));
  EXPECT_EQ(reader.ConfigErrors, "");
  // Compares pointers, so the very same group objects must still be there, not equal copies.
  EXPECT_EQ(reader.Groups, before);
  // No error section: the table of the file before stays.
  EXPECT_TRUE(reader.ErrorTable);
}

TEST_F(Reader, MissingAndUnreadableFiles) {
  // A missing file gives false and no box; the directory below exists but can't be read as a file,
  // and that gives false with a box.
  EXPECT_FALSE(reader.ReadConfig(path_ + ".missing"));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(reader.ReadConfig(std::filesystem::temp_directory_path().string()));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Error!");
}

TEST_F(Reader, FieldDescriptions) {
  // Calls the parser directly, with the data length as second argument. Commas between the list
  // items are accepted here, while kExample writes them without any.
  auto f = reader.makeDatafield("Level;l[a;1],[b;2],[c;3]", 16);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->NoOfListItem(), 3);
  f = reader.makeDatafield("Level;fr[2.5..7.25]", 32);
  EXPECT_TRUE(f->Float);
  EXPECT_EQ(f->FRangeStart, 2.5f);
  f = reader.makeDatafield("Big;r[-100000..100000]", 32);
  // A whole-number range in a 32-bit field is stored in LRangeStart and LRangeEnd, since 100000
  // doesn't fit 16 bits; in a 16-bit record a bound of 40000 is already an overflow.
  EXPECT_EQ(f->LRangeStart, -100000);
  EXPECT_EQ(f->LRangeEnd, 100000);
  f = reader.makeDatafield("Fixed;fl[one;1]", 32);
  EXPECT_TRUE(f->Float && f->isList());
  f = reader.makeDatafield("Rate;fr[2.5..1.5]", 32);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->Float);
  // The start 2.5 lies above the end 1.5, so the range is not taken over: the field is still
  // returned and stays Float, but its start is -1 instead of 2.5.
  EXPECT_EQ(f->FRangeStart, -1.0f);
  // A range without ".." gives no field at all, unlike the reversed range above.
  EXPECT_EQ(reader.makeDatafield("Rate;r[5]", 16), nullptr);
  f = reader.makeDatafield("Mode;l[off;0][on;x]", 16);
  // The pair before the faulty one is kept: [off;0] is in the list, and [on;x] is not because x is
  // no number.
  EXPECT_EQ(f->NoOfListItem(), 1);
  f = reader.makeDatafield("Set;12", 16);
  EXPECT_TRUE(f->Locked);
  EXPECT_EQ(f->LockedValue, "12");
  f = reader.makeDatafield("Neg;-3", 16);
  // A minus sign keeps the text from counting as a locked value, so "-3" differs from "12" above.
  EXPECT_FALSE(f->Locked);
}
