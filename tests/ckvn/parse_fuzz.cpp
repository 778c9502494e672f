// Fuzz target: arbitrary text through the tokenizer of the tests into the
// parser, the declarations, the expression builder, the flow lists and the
// optimiser (every -O letter on).
#include <cstddef>
#include <cstdint>
#include <string>

#include "op_cse.h"
#include "opt.h"
#include "parse_support.h"

namespace {
// The optimiser's analyses that the back end runs, then an empty list for
// the back end itself (it has its own tests).
void analyse_and_cut(SYMENT*, FNODE* first) {
  (void)op_alias_class(nullptr);  // links the optimiser's pass ahead of any stand-in
  lf_analyse(first, first);
  op_cse(first);
  op_cse_free(first);
  lf_free(first);
  first->f_next = nullptr;
  st_last = first;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  for (char& c : text)
    if (c == 0) c = ' ';
  parse_optimised(true, 0x7ffe);
  g_flow_hook = analyse_and_cut;
  parse_text(text.c_str());
  g_flow_hook = nullptr;
  reset_front_end();
  return 0;
}
