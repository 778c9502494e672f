// Register sets, byte by byte over their eight bytes.
#include "regset.h"

regset rs_allocatable;
regset rs_class_sets[91];

void rs_clear(regset* s) {
  for (uint8_t& x : s->b) x = 0;
}

void rs_or(regset* dst, const regset* a, const regset* b) {
  for (int i = 0; i < 8; ++i) dst->b[i] = static_cast<uint8_t>(a->b[i] | b->b[i]);
}

void rs_and(regset* dst, const regset* a, const regset* b) {
  for (int i = 0; i < 8; ++i) dst->b[i] = static_cast<uint8_t>(a->b[i] & b->b[i]);
}

void rs_andnot(regset* dst, const regset* a, const regset* b) {
  for (int i = 0; i < 8; ++i) dst->b[i] = static_cast<uint8_t>(a->b[i] & ~b->b[i]);
}

int rs_intersects(const regset* a, const regset* b) {
  for (int i = 0; i < 8; ++i)
    if (a->b[i] & b->b[i]) return 1;
  return 0;
}

void rs_set(regset* s, int n) { s->b[(n >> 3) & 7] = static_cast<uint8_t>(s->b[(n >> 3) & 7] | (1u << (n & 7))); }

void rs_reset(regset* s, int n) { s->b[(n >> 3) & 7] = static_cast<uint8_t>(s->b[(n >> 3) & 7] & ~(1u << (n & 7))); }

int rs_test(const regset* s, int n) { return (s->b[(n >> 3) & 7] >> (n & 7)) & 1; }

int rs_none_allocatable(const regset* s) {
  for (int i = 0; i < 8; ++i)
    if (s->b[i] & rs_allocatable.b[i]) return 0;
  return 1;
}

int rs_in_class(int n, int code) { return rs_test(&rs_class_sets[code], n); }

int rs_only_in_class(int n, int code) {
  regset copy = rs_class_sets[code];
  if (!rs_test(&copy, n)) return 0;
  rs_reset(&copy, n);
  return rs_none_allocatable(&copy);
}
