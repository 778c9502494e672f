// Fuzz target: arbitrary text through the parser into passes 1 and 2 of the
// back end, with -O letter c on or off by the first byte.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../back_support.h"
#include "parse_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (char& c : text)
    if (c == 0) c = ' ';
  back_compile(text.c_str(), (data[0] & 1) != 0);
  reset_front_end();
  return 0;
}
