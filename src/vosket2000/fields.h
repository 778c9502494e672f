// Field input checks and the matching of received values to list entries.
#pragma once

#include <string>

#include "records.h"

namespace vosket {

// The error message for a text in a field of a record of the given data
// length, or the empty text when the text is acceptable.  Line breaks are
// CR LF.
std::string controlInputTest(const datafield& field, int16_t datalength, const std::string& text);

// The list entry whose value equals the value text (the last of several),
// -1 when none does.  Values are compared as 16-bit integers in a 16-bit
// record, else as 32-bit integers; failures 13 and 6 of the conversions pass.
int listIndexForValue(const datafield& field, int16_t datalength, const std::string& value);

}  // namespace vosket
