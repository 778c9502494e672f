// The return label takes r in one register; the comparison of a branch to
// it reads r itself in another (if (g0 == 2u) return r; with r kept in a
// register of its own there), so no transfer before the comparison could
// bring r into the label's register, and the compile stopped with S307
// (jump leaves a value elsewhere than its label takes it) at -O.  The
// comparison now reads r in the label's register, after a transfer there.
// Reduced from a long generated function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g0;
unsigned g1;
unsigned g2;
unsigned g3;
unsigned g4;
unsigned g5;
unsigned g6;
unsigned g7;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  r ^= g4; g1 ^= r >> 3;
  switch (g7 & 7u) {
  case 4:
    g1 = (unsigned short)((((k * g0) == r) << (((g2 || k) - r) & 31u)));
  default: g1 = ((g7 + (g7 % (4u | 1u))) % ((k & r) | 1u));
  }
  g4 = ((k & k) % (((g1 | r) / ((k && k) | 1u)) | 1u));
  g5 = ((0x4365b335u % ((28u / (k | 1u)) | 1u)) == ((k < 22u) % ((g7 < g6) | 1u)));
  r ^= g6; g5 ^= r >> 3;
  if (g0 > k) g6 = r;
  switch (g4 & 7u) {
  case 2:
    switch (g4 & 7u) {
    case 2:
      switch (g5 & 7u) {
      default: g6 = (((40753u & g2) && (r - g3)) != ((k + g1) % ((56395u != g6) | 1u)));
      }
      break;
    default: g6 = (r && ((r & k) >= (38592u + r)));
    }
  }
  if (g0 == 2u) return r;
  if ((g2 & 15u) == 0) {
    if (g0 > k) g3 = r;
  } else {
    g0 = g3;
  }
  if (g0 > k) g4 = r;
  g6 = r;
  g5 = k;
  switch (g1 & 7u) {
  case 1:
    break;
  default: g3 = (((k % (k | 1u)) && (g3 ^ 21u)) - ((k == r) - (g6 != k)));
  }
  if ((g3 & 10u) == 0) {
    g1 = ((g3 - g5) * (k ^ k));
  }
    r ^= g6; g6 ^= r >> 3;
  g5 = (signed char)(r);
  g7 = (short)(((g1 | g0) != ((g7 >> (k & 31u)) != (g4 & r))));
  if (g1 == 0u) return r;
  g6 = g0 + k + 258u;
  if (g4 && (g0 || !g3)) g6 = (((k | g1) | g4) == ((g1 % (g3 | 1u)) - (r < g6)));
  if ((g5 & 8u) == 0) {
    for (i = 0; i < k; i++) g0 += (k ^ (k + g2)) + i;
    switch (g0 & 7u) {
    case 2:
      if (g7 > k) g0 = r;
    }
  }
  g5 = (unsigned char)((((g3 - g5) != (r | 18551u)) | ((g3 << (k & 31u)) < k)));
  switch (g0 & 7u) {
  case 2:
    break;
  default: g0 = (k & k);
  }
  if (g6 > k) g7 = r;
  if (g4 && (g5 || !g0)) g6 = (((k % (r | 1u)) >> ((k % (k | 1u)) & 31u)) - (g2 / ((g7 >> (g4 & 31u)) | 1u)));
  if (g2 > k) g5 = r;
  r ^= g2; g0 ^= r >> 3;
    { unsigned w = (g2 & 7u) + 1u; do { g2 ^= w * 246u; } while (--w); }
  return r;
}
int main(void)
{
  unsigned t = 0, j;
  for (j = 0; j < 6; ++j) {
    g0 = j == 1 ? 2u : j; g1 = 3u * j; g2 = j & 1u ? 16u : 5u; g3 = j; g4 = 7u * j; g5 = j; g6 = 100u - j; g7 = j * 9u;
    t = t * 31u + work(j + 1u);
    t = t * 31u + g0 + g1 + g2 + g3 + g4 + g5 + g6 + g7;
  }
  return t == 2902042256u ? 0 : 1;
}
