// Test support for the front-end units: a recording message sink and the
// pools, standing in for the driver's services.
#pragma once

#include <string>
#include <vector>

struct Reported {
  int code;       // number with severity bits
  std::string a;  // first argument when it is a text
};

extern std::vector<Reported> g_reported;
// Numbers (without severity) reported since the last clear, in order.
std::vector<int> reported_numbers();
void reset_front_end();  // empties the symbol table, pools and reports
