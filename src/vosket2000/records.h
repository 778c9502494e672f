// The data-record classes: a Group of data records, a datarecord with its
// fields, command switches and optional oscilloscope, and a datafield with
// its kind, range, fixed value and list of named values.  Objects are shared
// through std::shared_ptr while a configuration is loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vosket {

class Oscilloscope;

class datafield {
 public:
  int32_t LRangeEnd = -1;
  int32_t LRangeStart = -1;
  std::string LockedValue;
  float FRangeEnd = -1.0f;
  float FRangeStart = -1.0f;
  bool Locked = false;
  std::string NewListItem;   // staged display text of the next list entry
  std::string NewListValue;  // staged value text of the next list entry
  int16_t RangeEnd = -1;
  int16_t RangeStart = -1;
  bool Float = false;
  std::string Description;

  // Appends the staged pair as the next list entry (failure 6 beyond 32767).
  void addListElement();
  // Display and value text of entry i; failure 9 outside the list.
  std::string getListItem(int16_t i) const;
  std::string getListValue(int16_t i) const;
  int16_t NoOfListItem() const { return static_cast<int16_t>(last_ + 1); }
  // Entries in the list storage; failure 9 on a field without a list.
  int16_t NoOfListElements() const;
  bool isList() const { return last_ != -1; }

 private:
  std::vector<std::pair<std::string, std::string>> list_;
  int16_t last_ = -1;
};

class datarecord {
 public:
  bool IsOscilloscope() const { return isOscilloscope_; }
  std::shared_ptr<vosket::Oscilloscope> Oscilloscope() const { return oscilloscope_; }
  // Attaches the oscilloscope: only the Send command stays offered.
  void setOscilloscope(std::shared_ptr<vosket::Oscilloscope> o);

  bool CycleSaveOn = false;
  std::string Description;
  int16_t CommandCyclic = -1;
  bool CommandHelp = false;
  bool CommandReceive = false;
  bool CommandSend = false;
  bool CommandStop = false;
  std::string Extension;
  int16_t DataRecordNo = -1;
  std::string RecordName;
  int16_t Datalength = 16;

  int16_t NoOfFields() const { return noOfFields_; }
  // Sizes the field table anew (n slots, add position 0); failure 9 below 1.
  void setNoOfFields(int16_t n);
  // Failure 1001 "Index out of range." beyond the declared count.
  void addDatafield(std::shared_ptr<datafield> f);
  // Field i of those added; failure 1001 outside them.
  std::shared_ptr<datafield> getDatafield(int32_t i);

 private:
  std::shared_ptr<vosket::Oscilloscope> oscilloscope_;
  bool isOscilloscope_ = false;
  int16_t noOfFields_ = -1;
  std::vector<std::shared_ptr<datafield>> fields_;
  int16_t addPos_ = -1;
};

class Group {
 public:
  int16_t NoOfDataRecords() const { return noOfDataRecords_; }
  // Sizes the record table anew (n slots, add position 0); failure 9 below 1.
  void setNoOfDataRecords(int16_t n);
  std::string GroupName = "-1";
  // RecordName of record i; failure 9 outside the table.
  std::string getDatarecordName(int16_t i);
  // Record i (a new record in an empty slot); failure 1001 outside the table.
  std::shared_ptr<datarecord> getDatarecord(int16_t i);
  // Stores a record (or none) at the add position; failure 9 outside the table.
  void addDatarecord(std::shared_ptr<datarecord> r);

 private:
  int16_t noOfDataRecords_ = -1;
  std::vector<std::shared_ptr<datarecord>> records_;
  int16_t addPos_ = -1;
};

}  // namespace vosket
