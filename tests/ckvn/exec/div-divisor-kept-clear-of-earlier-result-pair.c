// l3 % (k | 1u) and k % (k | 1u) share the divisor, which the first reads
// from its spill slot in d15 and the second in d6.  The register of the
// first's divisor after it was chosen as d6 for the second, as nothing
// else held d6 there, but the first division makes its remainder in the
// high half of e6 and its steps write both halves: the second divided by
// the first's quotient, and work(5) gave 542 for 543 at -O.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned char g0;
unsigned g1, g2;
signed char g3;
unsigned g4, g6, g7;
unsigned f0(unsigned a, unsigned b) { return a * 3u ^ b; }
unsigned f1(unsigned a, unsigned b) { return a > b ? a - b : b + 1u; }
unsigned f2(unsigned a, unsigned b) { return a + b; }
unsigned work(unsigned k)
{
  unsigned r = 0;
  unsigned l0 = 76u, l1 = 40u, l2 = 82u, l3 = 56u, l4 = 8u, l5 = 25u, l6 = 53u, l7 = 37u, l8 = 63u, l9 = 15u, l10 = 22u, l11 = 28u;
  switch (g0) {
  case 4:
    r ^= g3; l9 ^= r >> 3;
  }
  l4 = f2(1u, 1u != (k | 1u));
  g6 = (k & 31u) | 1u;
  l1 = g7 + k + 141u;
  l3 = l4 / 13u + l6 % 26u;
  g1 = f2(0x1fb230du, r);
  switch (l1 & 7u) {
  case 1:
    g7 = f0(1u, l4 - k);
  }
  l4 = (l3 % (k | 1u)) >> ((k % (k | 1u)) & 31u);
  l10 = f1(1u, l9);
  g6 = f1(l3, k);
  switch (g4) {
  case 5:
    if (l3) l10 = k % (k | 1u);
  }
  g0 = f0(1u, 1u << ((k % (k | 1u)) & 31u));
  g2 = (k & 31u) | 0u;
  r ^= l0 + l1 + l2 + l3 + l4 + l5 + l6 + l7 + l8 + l9 + l10 + l11;
  return r;
}

int main(void) {
  static const unsigned expect[4][2] = {{543u, 2u}, {543u, 67u}, {545u, 2u}, {545u, 3u}};
  unsigned k;
  for (k = 0; k < 4; ++k) {
    g0 = 0; g7 = 0;
    if (work(k + 5u) != expect[k][0] || g0 != expect[k][1]) return (int)k + 1;
  }
  return 0;
}
