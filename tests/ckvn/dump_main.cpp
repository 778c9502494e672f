// Developer dump: parses a C file (without preprocessing) and prints the
// symbols with their type texts, each function's flow list with the
// operator table's dump names, and the messages with their lines.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "parse_support.h"

// With -O<letters> (letters of " acefilpstuvwyz", "-O" alone for none)
// every function goes through the optimiser and the dump shows the lists
// as they are handed to code generation.
int main(int argc, char** argv) {
  const char* file = argc == 2 ? argv[1] : argc == 3 ? argv[2] : nullptr;
  if (!file || (argc == 3 && std::strncmp(argv[1], "-O", 2) != 0)) {
    std::fprintf(stderr, "usage: %s [-Oletters] file.c\n", argv[0]);
    return 2;
  }
  if (argc == 3) {
    static const char kLetters[] = " acefilpstuvwyz";
    unsigned word = 0;
    for (const char* p = argv[1] + 2; *p; ++p)
      if (const char* q = std::strchr(kLetters + 1, *p)) word |= 1u << (q - kLetters);
    parse_optimised(true, word);
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot open %s\n", file);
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
