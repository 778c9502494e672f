// The return label takes r in a register; the branch of if (g2) return r
// is written with its comparison, which reads r in that register and
// spilled it at its exit, so the branch left r in its frame home.  No
// transfer fitted before the comparison (it reads r), and the compile
// stopped with S307 (jump leaves a value elsewhere than its label takes
// it).  The comparison now keeps r in the label's register up to the
// branch, and the path past the branch spills it.  Reduced from a long
// generated function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g2;
unsigned g3;
unsigned g4;
unsigned g6;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  unsigned l0 = 8u, l1 = 97u, l2 = 98u, l3 = 80u, l4 = 28u, l5 = 24u, l6 = 13u, l7 = 13u, l8 = 23u, l9 = 24u, l10 = 65u, l11 = 38u;
  if (0) {
  } else {
    r += (g4) + 1u;
  }
  l9 = ((k & 31u)) | (((32u - k)));
      if (k) {
        if (g2 > k) l5 = r;
      }
  for (i = 0; i < k; i++) l10 |= k + i;
      if (g2 == 1u) return r;
    { unsigned w = 1u + 1u; do { l11 ^= w * 408u; } while (--w); }
  r += 1u + (l9);
      for (i = 0; i < k; i++) g3 -= 0u + i;
  l7 = l5 / 57u + l7 % 48u;
      switch (g6 & 7u) {
      case 0:
          { unsigned w = (g4 & 7u) + 1u; do { g6 ^= w * 871u; } while (--w); }
      }
      { unsigned w = 1u + 1u; do { l4 ^= w * 266u; } while (--w); }
  if (g2) return r;
  { unsigned w = 1u + 1u; do { l7 ^= w * 278u; } while (--w); }
  g2 = 1u | 1u;
  r += 1u + (l10 == l0);
  if (k) {
    g2 = (l11 << (k & 31u)) | (((32u - k) & 31u));
  }
  return r;
}
unsigned sum;

void mix(unsigned v) { sum = sum * 31u + v; }

int main(void) {
  static const unsigned ks[] = {0, 1, 3, 32};
  unsigned a, b, j;
  for (a = 0; a < 3; ++a)
    for (b = 0; b < 4; ++b)
      for (j = 0; j < 4; ++j) {
        g2 = a;
        g3 = a + b;
        g4 = b * 3u;
        g6 = b * 8u;
        mix(work(ks[j]));
        mix(g2), mix(g3), mix(g4), mix(g6);
      }
  return sum != 2147753948u;
}
