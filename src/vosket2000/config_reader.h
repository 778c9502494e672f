// The configuration reader: one pass over a configuration file (".cfg")
// into the groups of data records, the board's error table and the serial
// settings, collecting every violation as one message line.  A file with any
// message is rejected as a whole: none of its groups is kept.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records.h"

namespace kvn::desktop {
class MessageBoxes;
}

namespace vosket {

// One [ERROR] section: its Type text and its (number text, description) pairs.
struct ErrorEntry {
  std::string type;
  std::vector<std::pair<std::string, std::string>> numbers;
};

class ConfigReader {
 public:
  // `applySettings` hands a CommSettings text to the serial port and raises
  // a failure when the port refuses it; `messages` shows the failure boxes.
  ConfigReader(kvn::desktop::MessageBoxes& messages,
               std::function<void(const std::string&)> applySettings);

  // Reads a whole file.  True when the reading reached its end (messages or
  // not); false when the file does not exist or could not be read.
  bool ReadConfig(const std::string& fileName);

  // Parses one field description (a DataField value without its quotes);
  // none on the failures that drop the field.
  std::shared_ptr<datafield> makeDatafield(const std::string& text, int16_t datalength);

  // The groups read (slots may be empty), the error table (none until a file
  // with an [ERROR] section was read) and the collected messages, each ended
  // by CR LF.
  std::vector<std::shared_ptr<Group>> Groups;
  std::optional<std::vector<std::optional<ErrorEntry>>> ErrorTable;
  std::string ConfigErrors;

 private:
  struct EndOfInput {};

  bool nextLine();
  // The next non-empty line of a section; false at its end keyword, the end
  // of the input raises EndOfInput.
  bool nextSectionLine(const char* endKeyword);
  const std::string& tok(size_t i) const;
  std::string restValue() const;
  void ErrMsgAdd(int32_t line, const std::string& text);
  void addB(const char* prefix, const std::string& text);
  void addA(const std::string& text) { ErrMsgAdd(lineNo_, text); }
  bool test_quotation(const std::string& value);
  static std::string unquote(const std::string& v) { return v.substr(1, v.size() - 2); }

  void ChangeCommSettings();
  void FormGroup();
  void FormError();
  std::shared_ptr<datarecord> FormTest();
  std::shared_ptr<datarecord> readRecordSection();
  // What the keys of one DATARECORD section have declared so far.
  struct RecordState {
    std::shared_ptr<datarecord> record;
    std::shared_ptr<Oscilloscope> osc;
    bool nameGiven = false, fieldsDeclared = false, numberGiven = false, extensionGiven = false,
         oscOn = false;
    int16_t fieldsExpected = 0;
  };
  // Each takes the keys of its group (true) or leaves the key (false).
  bool readRecordHeadKey(const std::string& key, RecordState& r);
  bool readRecordOscilloscopeKey(const std::string& key, RecordState& r);
  bool readRecordFieldKey(const std::string& key, RecordState& r);
  bool readRecordCommandKey(const std::string& key, RecordState& r);
  std::shared_ptr<datafield> parseField(const std::string& text, int16_t datalength);

  kvn::desktop::MessageBoxes& messages_;
  std::function<void(const std::string&)> applySettings_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
  int32_t lineNo_ = 0;
  std::vector<std::string> tokens_;
  int16_t groupCount_ = 0;
  int16_t errorTypeCount_ = 0;
};

// A line cut at every single blank ("" gives no tokens).
std::vector<std::string> cutTokens(const std::string& line);

}  // namespace vosket
