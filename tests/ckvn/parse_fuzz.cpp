// Fuzz target: arbitrary text through the tokenizer of the tests into the
// parser, the declarations, the expression builder, the flow lists and the
// optimiser (every -O letter on).
#include <cstddef>
#include <cstdint>
#include <string>

#include "parse_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  for (char& c : text)
    if (c == 0) c = ' ';
  parse_optimised(true, 0x7ffe);
  parse_text(text.c_str());
  reset_front_end();
  return 0;
}
