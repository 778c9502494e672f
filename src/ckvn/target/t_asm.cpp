// Inline assembly blocks: the lines of a block are copied into the output
// with their scratch-register references (%0 to %9) replaced by the
// registers the allocator chose.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "er.h"
#include "t_out.h"
#include "t_pipe.h"

int inasm_scratch_reg[10];

void inasm_init() {}
void inasm_module_end() {}

namespace {

// Reads a number with the usual base prefixes; returns the characters used
// (0 when there is no digit).
size_t read_number(const char* p, long* value) {
  if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
  char* end = nullptr;
  unsigned long v = std::strtoul(p, &end, 0);
  // "0x" without a hexadecimal digit reads as the 0 alone.
  *value = v > 1000000ul ? 1000000l : static_cast<long>(v);
  return static_cast<size_t>(end - p);
}

}  // namespace

void inasm_write_line(const char* line) {
  FILE* f = tif_out();
  if (!f || !line) return;
  std::string text(line);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  std::string out;
  char quote = 0;
  bool comment = false;
  for (const char* p = text.c_str(); *p; ++p) {
    char c = *p;
    if (comment || (quote && c != quote)) {
      out += c;
      continue;
    }
    if (quote) {  // the closing quote
      quote = 0;
      out += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      out += c;
      continue;
    }
    if (c == ';') {
      comment = true;
      out += c;
      continue;
    }
    if (c != '%') {
      out += c;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      ++p;
      continue;
    }
    const char* q = p + 1;
    char half = 0;
    if (*q == 'H' || *q == 'h' || *q == 'L' || *q == 'l') half = static_cast<char>(std::toupper(*q++));
    long n = 0;
    size_t used = read_number(q, &n);
    if (used == 0) {  // not a scratch reference: written unchanged
      out += c;
      continue;
    }
    int reg = n >= 0 && n <= 9 ? inasm_scratch_reg[n] : 0;
    if (reg && half) reg = half == 'H' ? gc_pair_high(reg) : gc_pair_low(reg);
    if (!reg) {
      out += p;
      int len = static_cast<int>(q + used - p);
      std::fputs(out.c_str(), f);
      std::fputc('\n', f);
      er_report(ER_ERROR | 570, len, p);
      return;
    }
    out += em_reg_name(reg);
    p = q + used - 1;
  }
  std::fputs(out.c_str(), f);
  std::fputc('\n', f);
}
