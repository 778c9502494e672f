// The code generator's project database (Jet format) behind a small
// interface, and the copy of its numeric settings into the header file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvi {

// Field types by their database engine numbers.
enum JetType : int32_t {
  kJetBoolean = 1, kJetByte = 2, kJetInteger = 3, kJetLong = 4, kJetCurrency = 5,
  kJetSingle = 6, kJetDouble = 7, kJetDate = 8, kJetBinary = 9, kJetText = 10,
  kJetLongBinary = 11, kJetMemo = 12, kJetGuid = 15, kJetBigInt = 16, kJetDecimal = 20,
  kJetFloat = 21,
};

struct JetField {
  std::string name;
  int32_t type = 0;
  bool null = false;
  std::string text;  // the value as the database library writes it
};

class JetDatabase {
 public:
  virtual ~JetDatabase() = default;
  // User tables in the order the database lists them.
  virtual std::vector<std::string> tableNames() = 0;
  // Column names and types of a table (no record needed).
  virtual std::vector<JetField> columns(const std::string& table) = 0;
  // The fields of the table's first record; failure 3021 ("No current
  // record.") when the table has none.
  virtual std::vector<JetField> firstRecord(const std::string& table) = 0;
};

// Opens a database file through the Jet library; raises a failure when the
// file is no database.
std::unique_ptr<JetDatabase> openJetDatabase(const std::string& path);

// Appends the define lines of the numeric settings: the first record of
// every table whose name is a number, every field that is neither text nor
// memo and neither zero nor null.  A failure ends the copy with the box
// "Could not read the values from OViX"; lines written before it stay.
void saveOvixProjectValues(std::string& out, JetDatabase& db,
                           const std::function<void(const std::string&, const std::string&)>& showError);

// The value text of one field, or false when it gives no line.
bool ovixValueText(const JetField& f, std::string& text);

}  // namespace orvi
