// Fuzz target: arbitrary text through the parser and the back end's three
// passes and emission, with general pattern rows (every operand shape, any
// data register) standing in for the target's.  Internal messages are
// counted, not fatal, so that the allocator runs on after them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../back_support.h"
#include "er.h"
#include "parse_support.h"
#include "ra.h"
#include "rg.h"
#include "rgutil.h"
#include "t_regdef.h"

namespace {
constexpr uint32_t G = 'Z';
rd_row general[16];
uint16_t fuzz_groups[256];
rd_class fuzz_classes[RC_CODES];

std::string run(snode* first) {
  rg_pass3(first);
  rg_emit_nodes(first);
  rg_debug_flush(nullptr);
  return std::string();
}

void install() {
  for (int k = 0; k < 16; ++k)
    general[k] = rd_row{0, k & 1 ? G : 0, k & 2 ? G : 0, k & 4 ? G : 0, k & 8 ? G : 0, {}, nullptr, nullptr};
  general[15].rd_flags |= RF_LAST;
  for (int op = 1; op < 256; ++op)
    if (op < OPR_LOOP_PRE || op > OPR_END_MARK) fuzz_groups[op] = 9;
  for (int v = 0; v < RD_VARIANTS; ++v) rd_table[9][v] = general;
  for (unsigned c = 1; c < RC_CODES; ++c) fuzz_classes[c] = rd_class{1, nullptr, {0, 0, 0}};
  fuzz_classes[RC_OP1].rc_kind = fuzz_classes[RC_OP2].rc_kind = fuzz_classes[RC_OP3].rc_kind = RC_REFERS;
  fuzz_classes[G].rc_kind = 3;
  rg_groups = fuzz_groups;
  rg_classes = fuzz_classes;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (char& c : text)
    if (c == 0) c = ' ';
  install();
  rg_init_registers();
  rd_class_sets[G] = rd_class_sets['D'];
  rs_set(&rd_class_sets[G], RD_COND);
  g_back_after = run;
  back_compile(text.c_str(), (data[0] & 1) != 0);
  g_back_after = nullptr;
  reset_front_end();
  return 0;
}
