// The remainder g9 % 78u is the high half of the division's extended
// register; the constant divisor was given the low half of that register,
// which dvinit overwrites before every dvstep reads the divisor again
// (dvinit.u e14,d5,d14: g2 came out 78, g0 3 where it is 1 at -O0).  An
// operand of a row that alters its result's register now keeps clear of
// the whole extended register, not only of the half that holds the result.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

short g0, g5, g10;
signed char g2, g7, g8;
unsigned g1, g3, g4, g6, g9, g11, g13, g14, g15;

unsigned work(unsigned k)
{
  unsigned r = 0, i;
  unsigned l0 = 11u, l1 = 87u;
  g3 = g11 % (k | 1u);
  { unsigned w = k + 1u; do { g5 ^= w * 812u; } while (--w); }
  r ^= g5; g14 ^= r >> 3;
  g7 = (((k && k)));
  r ^= g3; g10 ^= r >> 3;
  g11 = 1u >= g9;
  switch (g6) {
  default: l1 = g11 * r;
  }
  { unsigned w = g0; while (w) { w >>= 1; g7 += w; if (w) break; } }
  r ^= g2; g1 ^= r >> 3;
  g14 = r | 1u;
  g9 = g10 / 56u + l1 % 78u;
  g2 = g4 / 32u + g9 % 78u;
  g3 = g14 / 35u + g2 % 41u;
  { unsigned w = 1u + 1u; do { g15 ^= w * 398u; } while (--w); }
  for (i = 0; i < k; i++) g5 |= ((k < r) * (r || l0)) + i;
  { unsigned w = g11; while (w) { w >>= 1; g3 += w; if (w) break; } }
  g9 = l0 / 50u + g0 % 83u;
  r ^= g1; g1 ^= r >> 3;
  r ^= l1; g8 ^= r >> 3;
  g11 = g2 / 35u + g7 % 99u;
  l1 = (((k && k)));
  switch (l1) {
    default: g13 = ((k || l0));
  }
  g0 = g11;
  l0 = k | 1u;
  r ^= l0 + l1;
  return r;
}
int main(void) {
  if (work(5u) != 916u || g0 != 1 || g2 != 0) return 1;
  return 42;
}
