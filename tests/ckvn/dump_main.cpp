// Developer dump: parses a C file (without preprocessing) and prints the
// symbols with their type texts, each function's flow list with the
// operator table's dump names, and the messages with their lines.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "parse_support.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s file.c\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  int r = parse_text(text.str().c_str());
  std::string syms = dump_symbols();
  std::printf("symbols:\n%s", syms.c_str());
  for (const std::string& f : g_flows) std::printf("flow %s", f.c_str());
  std::printf("messages: %s\nresult: %d\n", reported_lines().c_str(), r);
  reset_front_end();
  return 0;
}
