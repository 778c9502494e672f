/*
 * Parses a line-based settings text into Groups of data records and an ErrorTable, collecting
 * syntax complaints in ConfigErrors so that one pass can report several. ReadConfig loads all
 * lines and hands each section to its reader: FormGroup, which calls FormTest for nested records,
 * or FormError. The readers share one cursor (next_, lineNo_, tokens_) that nextLine moves on, so
 * a section that ends normally has used up its end tag. Running out of lines is thrown as
 * EndOfInput, a missing token as Failure, and the section readers catch both.
 */
#include "config_reader.h"

#include <QString>

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "desktop/services.h"
#include "desktop/textfile.h"
#include "oscilloscope.h"

using kvn::desktop::Failure;
using kvn::desktop::Icon;
using kvn::desktop::isNumeric;
using kvn::desktop::raiseFailure;
using kvn::desktop::textToInt16;
using kvn::desktop::textToInt32;
using kvn::desktop::textToSingle;

namespace vosket {

namespace {

// addB puts the line number straight after one of these prefixes, so the texts passed to it bring
// their own punctuation.
const char* P1 = "Syntax Error in config-file line ";
const char* P2 = "Syntax Error in config-file line: ";
const char* P3 = "Semantic Error in config-file line ";
const char* P4 = "Syntax Error in config-file Line ";

// Keeps empty parts: "a  b" cut at blanks gives "a", "" and "b". A text without the separator
// comes back as a single part, so the result has at least one element and parts[0] can be read
// without a check.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    if (p == std::string::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, p - start));
    start = p + 1;
  }
}

// Removes blanks only; tabs stay part of the text.
std::string trimBlanks(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

QString q(const std::string& s) { return QString::fromStdString(s); }

bool isIndexFailure(const Failure& f) { return f.number() == kvn::desktop::kErrSubscript; }

}  // namespace

// An empty line gives no tokens, which is how callers recognise and skip it. A line that begins
// with a blank has an empty first token, so keywords are matched only when they start in the first
// column.
std::vector<std::string> cutTokens(const std::string& line) {
  if (line.empty()) return {};
  return split(line, ' ');
}

ConfigReader::ConfigReader(kvn::desktop::MessageBoxes& messages,
                           std::function<void(const std::string&)> applySettings)
    : messages_(messages), applySettings_(std::move(applySettings)) {}

// After the increment next_ equals the 1-based number of the line just cut, which is what the
// messages print. The old tokens are replaced here, so a reference into tokens_ does not survive
// this call.
bool ConfigReader::nextLine() {
  if (next_ >= lines_.size()) return false;
  lineNo_ = static_cast<int32_t>(++next_);
  tokens_ = cutTokens(lines_[next_ - 1]);
  return true;
}

// Skips empty lines and returns false at the end tag. The end of the input is thrown instead of
// returned, so false has one meaning, and after true the caller can read tokens_[0] without a
// check.
bool ConfigReader::nextSectionLine(const char* endKeyword) {
  do {
    if (!nextLine()) throw EndOfInput{};
  } while (tokens_.empty());
  return tokens_[0] != endKeyword;
}

// Turns a missing token into a Failure that the section readers catch. A line holding only "Name"
// thus ends in a message instead of a read past the vector.
const std::string& ConfigReader::tok(size_t i) const {
  if (i >= tokens_.size()) raiseFailure(kvn::desktop::kErrSubscript);
  return tokens_[i];
}

// Undoes the cutting at blanks from the third token on. Since each blank made its own cut, runs of
// blanks survive: Name = "My  group" gives back "My  group" with both blanks and its quotes.
std::string ConfigReader::restValue() const {
  std::string v = tok(2);
  for (size_t i = 3; i < tokens_.size(); ++i) v += " " + tokens_[i];
  return v;
}

// Line numbers are carried in 32 bits, so files of more than 32767 lines
// report the true line.
void ConfigReader::ErrMsgAdd(int32_t line, const std::string& text) {
  ConfigErrors += std::string(P1) + std::to_string(line) + ". " + text + "\r\n";
}

void ConfigReader::addB(const char* prefix, const std::string& text) {
  ConfigErrors += std::string(prefix) + std::to_string(lineNo_) + text + "\r\n";
}

// Accepts a text only when it starts with a quote and the next quote is its last character. A lone
// quote fails, because the search starts at index 1. It logs its own error, so callers need no
// else branch.
bool ConfigReader::test_quotation(const std::string& value) {
  if (value.empty()) {
    addB(P1, ". Argument expected");
    return false;
  }
  if (value[0] == '"' && value.find('"', 1) == value.size() - 1) return true;
  addB(P1, ". Quotation Marks expected");
  return false;
}

bool ConfigReader::ReadConfig(const std::string& fileName) {
  // With both counters at 0, the first section of each kind starts its list afresh instead of
  // adding to the one from an earlier reading.
  groupCount_ = 0;
  errorTypeCount_ = 0;
  bool settingsSeen = false;
  try {
    lines_ = kvn::desktop::readTextLines(fileName);
  } catch (const Failure& f) {
    // Failure 53 gets no message box; the result is false for each Failure caught here.
    if (f.number() != 53) messages_.showFailure(f.number(), q(f.description()));
    return false;
  }
  next_ = 0;
  lineNo_ = 0;
  while (nextLine()) {
    if (tokens_.empty()) continue;
    // A reference into tokens_, which the section readers replace as they read on; it must not be
    // used after one of them has been called.
    const std::string& key = tokens_[0];
    if (key == "CommSettings") {
      if (settingsSeen) {
        addA("No more than one Definition of CommSettings per file.");
      } else {
        ChangeCommSettings();
        // Set even when the line was refused, so a second CommSettings line is an error in either
        // case.
        settingsSeen = true;
      }
    } else if (key == "[GROUP]") {
      FormGroup();
    } else if (key == "[ERROR]") {
      FormError();
    } else if (key == "'") {
    } else {
      addB(P1, ". Unexpected keyword.");
    }
  }
  // A single error anywhere in the file discards all groups, the correct ones too, and leaves one
  // null entry. Code that walks Groups has to expect that null.
  if (!ConfigErrors.empty()) {
    Groups.clear();
    Groups.push_back(nullptr);
  }
  // True means that the file could be read; whether it was accepted shows in ConfigErrors.
  return true;
}

void ConfigReader::ChangeCommSettings() {
  try {
    if (tok(1) != "=") {
      addA("' = '  expected.");
      return;
    }
    // Takes one token only, so a value with a blank inside is cut short and fails the quote test.
    std::string value = tok(2);
    if (!test_quotation(value)) return;
    // Takes effect as soon as the line is read, before the rest of the file has been checked.
    applySettings_(unquote(value));
  } catch (const Failure&) {
    addB(P4, ", check Commsetting.");
  }
}

void ConfigReader::FormGroup() {
  // Reserves the slot that is filled at the end tag: the first group replaces the whole list,
  // later ones add an entry.
  if (groupCount_ == 0) {
    Groups.assign(1, nullptr);
  } else {
    Groups.push_back(nullptr);
  }
  std::shared_ptr<Group> group;
  auto theGroup = [&]() -> Group& {
    if (!group) group = std::make_shared<Group>();
    return *group;
  };
  bool nameGiven = false;
  // Stays -1 until a count is declared and then holds the number of records still to come.
  int16_t recordsExpected = -1;
  try {
    while (nextSectionLine("[ENDGROUP]")) {
      // A copy, because FormTest reads further lines and replaces tokens_ while this section is
      // being handled.
      const std::string key = tokens_[0];
      if (key == "Name") {
        if (nameGiven) {
          addB(P1, ". No more than one name per Group!");
        } else if (tok(1) != "=") {
          addB(P1, ". ' = ' expected.");
          nameGiven = false;
        } else {
          // Trimmed so that blanks around the quoted name, such as trailing ones, do not fail the
          // quote test.
          std::string value = trimBlanks(restValue());
          nameGiven = false;
          if (test_quotation(value)) {
            theGroup().GroupName = unquote(value);
            nameGiven = true;
          }
        }
      } else if (key == "NoOfDataRecords") {
        if (!nameGiven) {
          addB(P1, ".Group Name Expected before NoOfDataRecords-Item");
          recordsExpected = -1;
        } else if (recordsExpected >= 0) {
          addB(P1, ".No more then one NoOfDataRecords Keyword per Group");
        } else if (tok(1) != "=") {
          addB(P1, ". ' = ' expected.");
          recordsExpected = -1;
        } else {
          std::string value = tok(2);
          if (test_quotation(value)) {
            recordsExpected = textToInt16(unquote(value));
            theGroup().setNoOfDataRecords(recordsExpected);
            // A count above 10 is logged, but it has already been stored and is still counted
            // down.
            if (recordsExpected > 10) addA("NoOfDataRecords expected to be between 1 and 10.");
          }
        }
      } else if (key == "[DATARECORD]") {
        if (!nameGiven) {
          addB(P1, ". Group name expected before datarecord-definition");
        } else if (recordsExpected == -1) {
          addB(P1, ". NoOfDataRecords-value expected before datarecord-definition");
        } else if (recordsExpected == 0) {
          addB(P3, ". More records defined than declared");
        }
        // The record is read even when it was refused above. Otherwise its lines would be taken
        // for group keywords and each would add a misleading message.
        std::shared_ptr<datarecord> record = FormTest();
        theGroup().addDatarecord(record);
        // With two records declared this goes 2, 1, 0, and a third [DATARECORD] finds 0 and is
        // reported.
        recordsExpected = kvn::desktop::checked16(int32_t{recordsExpected} - 1);
      } else if (key == "'") {
      } else if (key == "[GROUP]" || key == "[ERROR]") {
        addB(P2, ". [ENDGROUP] is missing.");
        // The tag just read is already used up, so the lines after it are handled at the top level
        // of ReadConfig.
        return;
      } else {
        addB(P2, ". Unexpected keyword");
      }
    }
  } catch (const EndOfInput&) {
    addB(P1, ". [ENDGROUP]-Tag missing");
    return;
  } catch (const Failure& f) {
    // A missing token is only logged with its line; other failures, such as a count that is no
    // number, also bring up a message box. Both give up the group.
    if (isIndexFailure(f)) {
      addA("Please check Datarecord-Syntax.");
    } else {
      addB(P1, ". Check Group Syntax");
      messages_.show(q(kvn::desktop::failureText(f)), Icon::Critical,
                     kvn::desktop::Buttons::Ok, "FormGroup()");
    }
    return;
  }
  if (recordsExpected > 0) addB(P3, ". Less records defined than declared");
  // Makes sure that a section without an accepted name or count still stores an empty Group, not a
  // null.
  theGroup();
  // Reached only when the end tag was found. Each early return above has logged an error, so a
  // slot left null is thrown away with the others by ReadConfig.
  Groups[static_cast<size_t>(groupCount_)] = group;
  ++groupCount_;
}

// The entry is put together in a local and copied into its slot at the end tag, so a section given
// up halfway leaves a default entry in the table, not a partly filled one.
void ConfigReader::FormError() {
  ErrorEntry entry;
  if (errorTypeCount_ == 0 || !ErrorTable) {
    ErrorTable.emplace(1);
  } else {
    ErrorTable->emplace_back();
  }
  bool numberSeen = false;
  try {
    while (nextSectionLine("[ENDERROR]")) {
      const std::string key = tokens_[0];
      if (key == "Type") {
        if (tok(1) != "=") {
          addA("' = ' expected.");
        } else {
          std::string value = tok(2);
          if (test_quotation(value)) entry.type = unquote(value);
        }
      } else if (key == "Number") {
        numberSeen = true;
        // Type has to come first; a Number without it gives up the whole section.
        if (entry.numbers.empty() && entry.type.empty()) {
          addA("Error-Description doesn't start with keyword 'type'.");
          return;
        }
        std::string number, description;
        if (tok(1) != "=") {
          addA("' = ' expected.");
        } else if (tokens_.size() == 3) {
          // Exactly three tokens mean that the value has no blank: "17;Timeout" gives number 17
          // and description Timeout. The description may be left out here.
          std::string value = tok(2);
          if (test_quotation(value)) {
            auto parts = split(unquote(value), ';');
            number = parts[0];
            if (parts.size() > 1) description = parts[1];
          }
        } else {
          // The value contains blanks and was cut into several tokens. For "17;No answer" this one
          // is the quote, 17, the semicolon and No; the remaining tokens are added back with
          // blanks, and the closing quote is checked and removed last.
          std::string t = tok(2);
          if (t.empty() || t[0] != '"') {
            addA("Quotation Mark expected.");
          } else {
            auto parts = split(t.substr(1), ';');
            // Without a semicolon in the first piece there is no description to continue, so this
            // ends the section like a missing token would.
            if (parts.size() < 2) raiseFailure(kvn::desktop::kErrSubscript);
            number = parts[0];
            description = parts[1];
            for (size_t i = 3; i < tokens_.size(); ++i) description += " " + tokens_[i];
            size_t quote = description.find('"');
            if (quote == std::string::npos || quote != description.size() - 1) {
              addA("Quotation Mark expected.");
              number.clear();
              description.clear();
            } else {
              description.erase(quote);
            }
          }
        }
        // Also runs after a refused value, which then adds a pair of empty texts.
        entry.numbers.emplace_back(number, description);
      } else if (key == "'") {
      } else if (key == "[ERROR]") {
        // Unlike FormGroup, this reads on, so the lines that follow go into the same entry until
        // an end tag appears.
        addA("[ENDERROR]-Tag missing.");
      } else {
        addA("Unknown keyword");
      }
    }
  } catch (const EndOfInput&) {
    addA("[ENDERROR]-Tag missing.");
    return;
  } catch (const Failure& f) {
    messages_.showFailure(f.number(), q(f.description()));
    return;
  }
  if (!numberSeen) addA("At least one Error Number per Error Type needed!");
  (*ErrorTable)[static_cast<size_t>(errorTypeCount_)] = entry;
  ++errorTypeCount_;
}

// Turns anything that ends a record early into a null result, so FormGroup can carry on with its
// own lines. If the input ended inside the record, FormGroup meets the end again and also reports
// its missing tag.
std::shared_ptr<datarecord> ConfigReader::FormTest() {
  try {
    return readRecordSection();
  } catch (const EndOfInput&) {
    addB(P1, ". [ENDDATARECORD]-tag is missing");
  } catch (const Failure& f) {
    if (isIndexFailure(f)) {
      addA("Check syntax.");
    } else {
      messages_.show(q(kvn::desktop::failureText(f)), Icon::Critical,
                     kvn::desktop::Buttons::Ok, "FormTest-Error!");
    }
  }
  return nullptr;
}

// Datalength, Name, NoOfFields, DataRecordNo, Extension and Description.
bool ConfigReader::readRecordHeadKey(const std::string& key, RecordState& r) {
  if (key == "Datalength") {
    // Locked once the name is given: fields and the oscilloscope take over the length later, and a
    // change after that would leave them with the old one.
    if (r.nameGiven) {
      addA("Datalength has to be declared before Name.");
    } else if (tok(1) != "=") {
      addA("' = ' expected.");
    } else if (std::string v = tok(2); test_quotation(v)) {
      r.record->Datalength = textToInt16(unquote(v));
      if (r.record->Datalength != 16 && r.record->Datalength != 32)
        addA("Datalength has to be 16 or 32.");
    }
  } else if (key == "Name") {
    if (r.nameGiven) {
      addA("Only one Name per Datarecord.");
    } else if (tok(1) != "=") {
      addA(" ' = ' expected.");
    } else if (std::string v = trimBlanks(restValue()); test_quotation(v)) {
      r.record->RecordName = unquote(v);
      r.nameGiven = true;
    }
  } else if (key == "NoOfFields") {
    if (!r.nameGiven) {
      addA("Name-Tag expected beforehand.");
    } else if (r.fieldsDeclared) {
      addA("No more than one NoOfFields-Keyword expected.");
    } else if (tok(1) != "=") {
      addA("' = ' expected.");
    } else if (std::string v = tok(2); test_quotation(v)) {
      int16_t n = textToInt16(unquote(v));
      r.record->setNoOfFields(n);
      r.fieldsDeclared = true;
      // Starts at the declared number and is lowered by each DataField; what is left at the end
      // tag is the number of missing fields.
      r.fieldsExpected = n;
      if (n > 16) addA("No of Datafields should be inbetween 1 and 16.");
    }
  } else if (key == "DataRecordNo") {
    if (r.numberGiven) {
      addA("No more than one DataRecordNo per DATARECORD.");
    } else if (!r.nameGiven) {
      addA("Name-Tag expected beforehand.");
    } else if (!r.fieldsDeclared) {
      addA("NoOfFields-Keyword expected beforehand.");
    } else if (tok(1) != "=") {
      addA("' = ' expected.");
    } else if (std::string v = tok(2); test_quotation(v)) {
      r.record->DataRecordNo = textToInt16(unquote(v));
      // A number out of range is logged but stays stored and counts as given, so the lines after
      // it do not add a second complaint about a missing number.
      if (r.record->DataRecordNo < 0 || r.record->DataRecordNo > 255)
        addA(" DataRecord No must be between 0 and 255.");
      r.numberGiven = true;
    }
  } else if (key == "Extension") {
    if (r.extensionGiven) {
      addA("No more than one Extension-keyword per DATARECORD.");
    } else if (!r.nameGiven) {
      addA("Name-Tag expected beforehand");
    } else if (!r.fieldsDeclared) {
      addA("NoOfFields-Keyword expected beforehand.");
    } else if (!r.numberGiven) {
      addA("DataRecordNo-Keyword expected beforehand.");
    } else if (std::string v = tok(2); test_quotation(v)) {
      r.record->Extension = unquote(v);
      // Only a text of four characters counts as given. Another length is stored, but a following
      // DataField is then refused, and a later Extension line may replace it.
      r.extensionGiven = kvn::desktop::characterCount(r.record->Extension) == 4;
    }
  } else if (key == "Description") {
    if (!r.nameGiven) {
      addA("Name-Tag expected beforehand.");
    } else if (!r.record->Description.empty()) {
      addA("Description has already been declared");
    } else if (tok(1) != "=") {
      addA("' = ' expected.");
    } else if (std::string v = restValue(); test_quotation(v)) {
      r.record->Description = unquote(v);
    }
  } else {
    return false;
  }
  return true;
}

// Oscilloscope and its NoOfValues, NoOfMessages and Float.
bool ConfigReader::readRecordOscilloscopeKey(const std::string& key, RecordState& r) {
  if (key == "Oscilloscope") {
    if (!r.nameGiven) {
      addA("Name-Tag expected beforehand.");
    } else if (!r.fieldsDeclared) {
      addA("NoOfFields-keyword expected before.");
    } else if (r.record->DataRecordNo == -1) {
      addA("DataRecordNo has to be declared.");
    } else if (r.record->Extension.empty()) {
      addA("Extension has to be declared before.");
    } else if (tok(1) != "=") {
      addA("' = ' expected.");
    } else if (std::string v = tok(2); test_quotation(v)) {
      if (unquote(v) != "On") {
        addA("'On' expected.");
      } else {
        // A repeated Oscilloscope line goes on using the same object, so values already set on it
        // are kept.
        if (!r.osc) r.osc = std::make_shared<Oscilloscope>();
        // This copy cannot go stale: the line requires a name, and Datalength is refused once a
        // name is given.
        r.osc->Datalength = r.record->Datalength;
        r.record->setOscilloscope(r.osc);
        r.osc->setNOOFBYTES(248);
        r.oscOn = true;
      }
    }
  } else if (key == "NoOfValues" || key == "NoOfMessages") {
    // oscOn is set only after the record has received its oscilloscope, so this test guards the
    // Oscilloscope() accesses below.
    if (!r.oscOn) {
      addA("Declare Oscilloscope first.");
    } else if (tok(1) != "=") {
      addA("' = ' expected.");
    } else if (std::string v = tok(2); test_quotation(v)) {
      std::string t = unquote(v);
      if (!isNumeric(t)) {
        addA("Numeric Value expected.");
      } else if (key == "NoOfValues") {
        r.record->Oscilloscope()->NoOfValues = textToInt16(t);
      } else {
        r.record->Oscilloscope()->NoOfMessages = textToInt16(t);
      }
    }
  } else if (key == "Float") {
    if (!r.oscOn) {
      addA("Declare Oscilloscope first.");
    } else if (tok(1) != "=") {
      addA("' = ' expected.");
    } else if (std::string v = tok(2); test_quotation(v)) {
      std::string t = unquote(v);
      if (t == "On") {
        r.record->Oscilloscope()->Float = true;
      } else if (t == "Off") {
        r.record->Oscilloscope()->Float = false;
      } else {
        addA("'On' or 'Off' expected.");
      }
    }
  } else {
    return false;
  }
  return true;
}

// A DataField: counted against NoOfFields also when it is refused.
bool ConfigReader::readRecordFieldKey(const std::string& key, RecordState& r) {
  if (key != "DataField") return false;
  if (!r.nameGiven) {
    addA("Name-Tag expected beforehand");
  } else if (!r.fieldsDeclared) {
    addA("NoOfFields-Keyword expected beforehand.");
  } else if (r.fieldsExpected <= 0) {
    // The limit is the declared count: with NoOfFields at 2, the third DataField finds 0 here.
    addA("More datafields defined than declared.");
  } else if (!r.numberGiven) {
    addA("DataRecordNo-Keyword expected beforehand.");
  } else if (!r.extensionGiven) {
    addA("Extension-Keyword expected beforehand.");
  } else if (tok(1) != "=") {
    addA("' = ' expected.");
  } else if (std::string v = restValue(); test_quotation(v)) {
    auto field = makeDatafield(unquote(v), r.record->Datalength);
    // A field that could not be parsed is replaced by an empty one, so the record is not handed a
    // null.
    r.record->addDatafield(field ? field : std::make_shared<datafield>());
  }
  r.fieldsExpected = kvn::desktop::checked16(int32_t{r.fieldsExpected} - 1);
  return true;
}

// Command, Cyclic and CycleSave.
bool ConfigReader::readRecordCommandKey(const std::string& key, RecordState& r) {
  // Each accepted line sets one flag and clears none, so a record with "Send" and then "Help" has
  // both.
  if (key == "Command") {
    if (std::string v = tok(2); test_quotation(v)) {
      std::string t = unquote(v);
      if (t == "Send") {
        r.record->CommandSend = true;
      } else if (t == "Receive") {
        if (r.oscOn) {
          addA("Receive not selectable in Oscilloscope mode");
        } else {
          r.record->CommandReceive = true;
        }
      } else if (t == "Help") {
        r.record->CommandHelp = true;
      } else if (t == "Stop") {
        if (r.oscOn) {
          addA("Stop not selectable in Oscilloscope mode");
        } else {
          r.record->CommandStop = true;
        }
      } else {
        addA("Unexpected keyword.");
      }
    }
  } else if (key == "Cyclic") {
    std::string v = tok(2);
    if (r.oscOn) {
      addA("Cyclic button is not allowed in Oscilloscope Mode.");
    } else if (test_quotation(v)) {
      r.record->CommandCyclic = textToInt16(unquote(v));
      if (r.record->CommandCyclic < 0) addA("Expected value between 0 and 65535");
    }
  } else if (key == "CycleSave") {
    if (r.oscOn) {
      addA("CycleSave is not allowed in Oscilloscope Mode.");
    } else if (tok(1) != "=") {
      addA("' = ' expected.");
    } else if (std::string v = tok(2); test_quotation(v)) {
      std::string t = unquote(v);
      if (t == "On") {
        r.record->CycleSaveOn = true;
      } else if (t == "Off") {
        r.record->CycleSaveOn = false;
      } else {
        addA("'On' or 'Off' expected.");
      }
    }
  } else {
    return false;
  }
  return true;
}

std::shared_ptr<datarecord> ConfigReader::readRecordSection() {
  // Carries the record and the flags for what was already given across the four key readers; their
  // rules about order rest on it.
  RecordState r;
  r.record = std::make_shared<datarecord>();
  while (nextSectionLine("[ENDDATARECORD]")) {
    const std::string key = tokens_[0];
    // Each reader returns true for a key of its own, even when it refused the value, and false to
    // pass the key on. No key belongs to two of them, so their order does not change the result.
    if (readRecordHeadKey(key, r) || readRecordOscilloscopeKey(key, r) ||
        readRecordFieldKey(key, r) || readRecordCommandKey(key, r))
      continue;
    if (key == "[GROUP]" || key == "[DATARECORD]" || key == "[ERROR]") {
      addB(P1, ". [ENDDATARECORD]-tag is missing");
      return nullptr;
    }
    // A remark needs the apostrophe as a token of its own, followed by a blank; an apostrophe
    // joined to a word is reported as an unexpected keyword.
    if (key != "'") addB(P1, ". Unexpected keyword");
  }
  if (r.fieldsDeclared && r.fieldsExpected > 0) addA("Less datafields defined than declared");
  return r.record;
}

// Failures are caught here, per field, because in FormTest they would give up the whole record. An
// overflow or a text that is no number is logged with its line, and the next line is read as
// usual.
std::shared_ptr<datafield> ConfigReader::makeDatafield(const std::string& text, int16_t datalength) {
  try {
    return parseField(text, datalength);
  } catch (const Failure& f) {
    if (f.number() == kvn::desktop::kErrOverflow) {
      addA("Value overflow.");
    } else if (f.number() == kvn::desktop::kErrTypeMismatch) {
      addA("Please check your Syntax.");
    } else {
      messages_.show(QString::number(f.number()) + " " + q(f.description()), Icon::Exclamation,
                     kvn::desktop::Buttons::Ok, "makeDatafield");
    }
  }
  return nullptr;
}

std::shared_ptr<datafield> ConfigReader::parseField(const std::string& text, int16_t datalength) {
  auto field = std::make_shared<datafield>();
  if (text.empty()) raiseFailure(kvn::desktop::kErrSubscript);
  auto parts = split(text, ';');
  field->Description = parts[0];
  if (parts.size() > 1) {
    // Taken from the text and not from parts, since a list has semicolons of its own:
    // "Mode;l[Off;0][On;1]" must give "l[Off;0][On;1]", while parts[1] would be only "l[Off".
    std::string opt = text.substr(parts[0].size() + 1);
    int position = 1;
    // Only f goes round the loop again; the other options leave it. A field thus has at most an f
    // followed by one range, list or locked value.
    while (!opt.empty() && position <= 2) {
      char c = opt[0];
      opt.erase(0, 1);
      if (c == 'f') {
        // Has to stand before a range, because the r branch looks at this flag to decide how the
        // limits are converted and where they are stored.
        field->Float = true;
        ++position;
        continue;
      }
      if (c == 'r') {
        if (opt.empty() || opt[0] != '[') {
          addA("[ expected  in Datafield.");
          return nullptr;
        }
        opt.erase(0, 1);
        // The first "]" must be the last character, so nothing may follow a range.
        if (opt.empty() || opt.find(']') != opt.size() - 1) {
          addA("] expected in Datafield.");
          return nullptr;
        }
        opt.pop_back();
        // "0.5..2.5" is cut at the first pair of dots into 0.5 and 2.5; the single decimal points
        // do not match.
        size_t dots = opt.find("..");
        if (dots == std::string::npos) {
          addA(" '..' expected.");
          return nullptr;
        }
        std::string lo = opt.substr(0, dots), hi = opt.substr(dots + 2);
        if (field->Float) {
          float l = textToSingle(lo), h = textToSingle(hi);
          if (h < l) {
            // Limits in the wrong order are logged and the field is kept without a range, whereas
            // a bracket or dot error above drops the field altogether.
            addA("Please check values within [].");
          } else {
            field->FRangeStart = l;
            field->FRangeEnd = h;
          }
        } else if (textToInt32(hi) < textToInt32(lo)) {
          addA("Please check values within [].");
        } else if (datalength == 16) {
          // The order was checked in 32 bits for both lengths; only now are the limits narrowed.
          // Each length other than 16 uses the 32-bit pair.
          field->RangeStart = textToInt16(lo);
          field->RangeEnd = textToInt16(hi);
        } else {
          field->LRangeStart = textToInt32(lo);
          field->LRangeEnd = textToInt32(hi);
        }
        break;
      }
      if (c == 'l') {
        // Entries "[item;value]" one after the other; the search for each
        // next entry starts where the previous entry's "[" was found.
        std::string rest = opt;
        if (rest.find('[') != 0) {
          addA("'[' expected.");
          break;
        }
        size_t s = 0;
        for (;;) {
          // A "[" that comes before the next "]" shows that the current entry was not closed, and
          // the list ends there.
          size_t close = rest.find(']', s);
          size_t open = rest.find('[', s + 1);
          if (close == std::string::npos || (open != std::string::npos && open < close)) {
            addA("']' expected.");
            break;
          }
          std::string entry = rest.substr(s + 1, close - s - 1);
          size_t semi = entry.find(';');
          if (semi == std::string::npos) {
            addA("';' expected.");
          } else if (!isNumeric(entry.substr(semi + 1))) {
            addA("Only numeric values allowed after ';'.");
          } else {
            // addListElement takes no arguments: the entry is passed through these two members,
            // which have to be set first. An entry refused above is left out and the list goes on.
            field->NewListItem = entry.substr(0, semi);
            field->NewListValue = entry.substr(semi + 1);
            field->addListElement();
          }
          // For "[Off;0][On;1]" the first "]" is at 6, so the rest becomes "[On;1]" and the search
          // finds its "[" at 0. After that entry the rest is empty and the loop ends.
          rest = rest.substr(close + 1);
          s = rest.find('[', s);
          if (s == std::string::npos) break;
        }
        break;
      }
      if (c >= '0' && c <= '9') {
        if (opt.empty() || isNumeric(opt)) {
          field->Locked = true;
          // The first digit was already taken off to choose this branch, so it is put back in
          // front: "12" arrives as 1 and "2".
          field->LockedValue = c + opt;
        } else {
          addA("Please check the value after ';'.");
        }
        break;
      }
      addA("Unknown keyword.");
      break;
    }
  }
  // Checked after the options, when Float is final. The error is logged, but the field is still
  // returned.
  if (datalength == 16 && field->Float) addA("Datalength and Float incompatible.");
  return field;
}

}  // namespace vosket
