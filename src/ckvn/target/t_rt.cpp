// Run-time helper routines: their names, the marks of the helpers a module
// used and the extern lines that declare them at module end.
#include "t_out.h"

namespace {
bool used[65];
}

const char* rt_helper_name(int n) {
  if (n < 1 || n > 64) return rt_helper_names[0];
  used[n] = true;
  return rt_helper_names[n];
}

void rt_helper_externs() {
  FILE* f = tif_out();
  for (int n = 1; n <= 64; ++n) {
    if (!used[n]) continue;
    if (f) std::fprintf(f, "\t.extern\t(CODE) %s\n", rt_helper_names[n]);
    used[n] = false;
  }
}
