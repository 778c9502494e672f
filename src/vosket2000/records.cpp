/*
 * Holds a loaded configuration as groups of records and records of fields, each in a table that is
 * sized once and then filled in order. The setNoOf... methods have to run before the matching add
 * methods, and calling them again drops the earlier entries. The getters put a default object into
 * an empty slot and keep it, so later calls return the same one.
 */
#include "records.h"

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "oscilloscope.h"

using kvn::desktop::checked16;
using kvn::desktop::kErrSubscript;
using kvn::desktop::raiseFailure;

namespace vosket {

void datafield::addListElement() {
  // Checked before the list grows, so a failure leaves list_ and last_ in step.
  int16_t next = checked16(int32_t{last_} + 1);
  list_.emplace_back(NewListItem, NewListValue);
  last_ = next;
}

std::string datafield::getListItem(int16_t i) const {
  if (i < 0 || i > last_) raiseFailure(kErrSubscript);
  return list_[static_cast<size_t>(i)].first;
}

std::string datafield::getListValue(int16_t i) const {
  if (i < 0 || i > last_) raiseFailure(kErrSubscript);
  return list_[static_cast<size_t>(i)].second;
}

int16_t datafield::NoOfListElements() const {
  if (last_ == -1) raiseFailure(kErrSubscript);
  return static_cast<int16_t>(list_.size());
}

// Overwrites the command switches, so values assigned to them earlier are lost. A null pointer
// also marks the record as an oscilloscope.
void datarecord::setOscilloscope(std::shared_ptr<vosket::Oscilloscope> o) {
  oscilloscope_ = std::move(o);
  CommandStop = false;
  CommandReceive = false;
  CommandHelp = false;
  CommandSend = true;
  CommandCyclic = -1;
  CycleSaveOn = false;
  isOscilloscope_ = true;
}

void datarecord::setNoOfFields(int16_t n) {
  if (n < 1) raiseFailure(kErrSubscript);
  noOfFields_ = n;
  addPos_ = 0;
  fields_.assign(static_cast<size_t>(n), nullptr);
}

void datarecord::addDatafield(std::shared_ptr<datafield> f) {
  // Before setNoOfFields() both members are -1, and -1 > -2 raises this failure as well.
  if (addPos_ > noOfFields_ - 1)
    raiseFailure(1001, "Object Datarecord", "Index out of range.");
  fields_[static_cast<size_t>(addPos_)] = std::move(f);
  addPos_ = checked16(int32_t{addPos_} + 1);
}

std::shared_ptr<datafield> datarecord::getDatafield(int32_t i) {
  // Bounded by the fields added so far, not by the declared count.
  if (i < 0 || i > int32_t{addPos_} - 1)
    raiseFailure(1001, "Object Datarecord", "Index out of range.");
  auto& slot = fields_[static_cast<size_t>(i)];
  if (!slot) slot = std::make_shared<datafield>();
  return slot;
}

void Group::setNoOfDataRecords(int16_t n) {
  if (n < 1) raiseFailure(kErrSubscript);
  noOfDataRecords_ = n;
  records_.assign(static_cast<size_t>(n), nullptr);
  addPos_ = 0;
}

std::string Group::getDatarecordName(int16_t i) {
  if (i < 0 || i >= static_cast<int32_t>(records_.size())) raiseFailure(kErrSubscript);
  auto& slot = records_[static_cast<size_t>(i)];
  if (!slot) slot = std::make_shared<datarecord>();
  return slot->RecordName;
}

std::shared_ptr<datarecord> Group::getDatarecord(int16_t i) {
  // Unlike getDatafield(), this accepts declared slots to which no record was added yet.
  if (i < 0 || i > noOfDataRecords_ - 1 || i >= static_cast<int32_t>(records_.size()))
    raiseFailure(1001, "Object Group", "Index out of Range");
  auto& slot = records_[static_cast<size_t>(i)];
  if (!slot) slot = std::make_shared<datarecord>();
  return slot;
}

void Group::addDatarecord(std::shared_ptr<datarecord> r) {
  // addPos_ is -1 until setNoOfDataRecords() has run, so adding earlier fails here.
  if (addPos_ < 0 || addPos_ >= static_cast<int32_t>(records_.size())) raiseFailure(kErrSubscript);
  records_[static_cast<size_t>(addPos_)] = std::move(r);
  ++addPos_;
}

}  // namespace vosket
