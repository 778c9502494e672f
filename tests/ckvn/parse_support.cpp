#include "parse_support.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fe_services.h"
#include "syment.h"

std::vector<Reported> g_reported;
int mm_current_pool = MM_FUNCTION;
int er_statement_line;

namespace {
// Texts of the messages whose first argument is a text (for the record).
bool takes_text(int n) {
  switch (n) {
    case 0: case 33: case 62: case 63: case 64: case 66: case 68: case 88: case 91: case 117: case 131: case 149:
    case 177: case 178: case 201: case 212: case 514: case 515: case 526: case 549: case 554: case 516:
      return true;
    default:
      return false;
  }
}
std::vector<void*> g_blocks[4];
}  // namespace

void er_report(int code, ...) {
  Reported r{code, ""};
  int n = code & 0x3ff;
  if (takes_text(n)) {
    va_list ap;
    va_start(ap, code);
    const char* s = va_arg(ap, const char*);
    if (s) r.a = s;
    va_end(ap);
  }
  g_reported.push_back(r);
}

std::vector<int> reported_numbers() {
  std::vector<int> v;
  for (const Reported& r : g_reported) v.push_back(r.code & 0x3ff);
  return v;
}

void* mm_alloc(int pool, uint32_t size, int zero) {
  void* p = std::calloc(1, size ? size : 1);
  g_blocks[pool].push_back(p);
  (void)zero;
  return p;
}
void mm_free(int, uint32_t, void*) {}
void* mm_alloc_counted(int pool, uint32_t size) { return mm_alloc(pool, size, 1); }
void mm_free_counted(int, void*) {}
void mm_reset_pool(int pool) {
  for (void* p : g_blocks[pool]) std::free(p);
  g_blocks[pool].clear();
}
char* mm_strdup(const char* t) {
  if (!t) return nullptr;
  char* c = static_cast<char*>(mm_alloc(MM_MODULE, static_cast<uint32_t>(std::strlen(t) + 1), 0));
  std::strcpy(c, t);
  return c;
}

void reset_front_end() {
  sy_clear_table();
  for (int p = 0; p < 3; ++p) mm_reset_pool(p);
  g_reported.clear();
}
