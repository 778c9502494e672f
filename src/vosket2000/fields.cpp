/*
 * Checks typed field text against the field's number type and range, and finds the list entry that
 * stands for a received value. Both functions rest on the shared text conversions: the first turns
 * their failures into message text, while the second lets them reach its caller.
 */
#include "fields.h"

#include "desktop/failure.h"
#include "desktop/numbers.h"

using kvn::desktop::Failure;

namespace vosket {

std::string controlInputTest(const datafield& field, int16_t datalength, const std::string& text) {
  const std::string& D = field.Description;
  const std::string lb = "\r\n";
  // Float wins over the data length. Any length but 32 counts as 16 bits here, whereas
  // listIndexForValue takes any length but 16 as 32 bits.
  enum { kFloat, k32, k16 } kind = field.Float ? kFloat : datalength == 32 ? k32 : k16;
  // A double holds 16-bit and 32-bit integers and Singles exactly, so one comparison serves the
  // three kinds.
  double v = 0;
  try {
    switch (kind) {
      case kFloat: v = kvn::desktop::textToSingle(text); break;
      case k32: v = kvn::desktop::textToInt32(text); break;
      case k16: v = kvn::desktop::textToInt16(text); break;
    }
  } catch (const Failure& f) {
    if (f.number() == kvn::desktop::kErrOverflow) return D + ":" + lb + text + " caused an overflow-error.";
    if (f.number() == kvn::desktop::kErrTypeMismatch)
      return D + ":" + lb + "\"" + text + "\" not convertable to Long.";
    if (kind == kFloat) return D + ":" + lb + "Float  erwartet.";
    return D + ":" + lb + (kind == k32 ? "Long  expected." : "Integer  expected.") + lb +
           std::to_string(f.number()) + " " + f.description();
  }
  // Text that the conversion accepted is still refused when it holds a comma or a point.
  if (kind != kFloat && text.find_first_of(",.") != std::string::npos)
    return D + ":" + lb + "No Floating-Point Numbers allowed.";
  double lo, hi;
  std::string vt, lt, ht;
  switch (kind) {
    case kFloat:
      lo = field.FRangeStart;
      hi = field.FRangeEnd;
      vt = kvn::desktop::singleText(static_cast<float>(v));
      lt = kvn::desktop::singleText(field.FRangeStart);
      ht = kvn::desktop::singleText(field.FRangeEnd);
      break;
    case k32:
      lo = field.LRangeStart;
      hi = field.LRangeEnd;
      vt = std::to_string(static_cast<int32_t>(v));
      lt = std::to_string(field.LRangeStart);
      ht = std::to_string(field.LRangeEnd);
      break;
    default:
      lo = field.RangeStart;
      hi = field.RangeEnd;
      vt = std::to_string(static_cast<int32_t>(v));
      lt = std::to_string(field.RangeStart);
      ht = std::to_string(field.RangeEnd);
      break;
  }
  // Equal limits switch the range check off. With 1 and 10, both ends pass and 11 is refused.
  if (lo != hi && (v > hi || v < lo))
    return "Please Check Value of " + D + lb + vt + " not within " + lt + " and " + ht + ".";
  return {};
}

int listIndexForValue(const datafield& field, int16_t datalength, const std::string& value) {
  auto conv = [&](const std::string& t) -> int32_t {
    return datalength == 16 ? kvn::desktop::textToInt16(t) : kvn::desktop::textToInt32(t);
  };
  int32_t received = conv(value);
  int found = -1;
  // Entries are converted even after a match, so a later one that fails to convert still ends the
  // search.
  for (int16_t j = 0; j < field.NoOfListElements(); ++j)
    if (conv(field.getListValue(j)) == received) found = j;
  return found;
}

}  // namespace vosket
