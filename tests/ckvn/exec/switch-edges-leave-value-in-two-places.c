// Two switches reach the label after the first statement's switch, and
// each leaves r where it had it: the first in a register, the second (r
// spilled in between) in r's frame home, where the label takes it.  No edge
// of a switch takes a move, and no place that the edges leave r in fitted
// both, so the compile stopped with S307 (jump leaves a value elsewhere
// than its label takes it).  r is now stored to its home before the first
// switch, and the switch's other labels take it there.  Reduced from a
// long generated function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g0;
unsigned g1;
unsigned g7;
unsigned g16;
unsigned g21;
unsigned g22;
unsigned f0(unsigned a, unsigned b) { return a * 3u ^ b; }

unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  r += (g0 *= (((k | 1u))));
  switch (g1) {
  case 0:
    switch (g0) {
        case 0:
          r += g0;
    default: g1 += (k ^ r);
    }
    switch (g0) {
    case 0:
      break;
    default: g1 += 1u;
    }
  default: g1 ^= (k ^ k);
  }
  g0 = ((k & 31u)) | (((32u - k)));
  switch (g0) {
  case 2:
    switch (g0 % 3u) {
    case 1:
      switch (g0) {
        default: g0 += 1u;
      }
    }
  }
  if (g0) return r;
  *((((r & 31u))) ? &g0 : &g0) -= 1u;
  g7 = g0 / 12u + g1 % 48u;
  g0 = g0 / 49u + g0 % 11u;
  { unsigned w = 1u + 1u; do { g7 ^= w * 246u; } while (--w); }
  for (i = 0; i < k; i++) g22 |= r + i;
  for (i = 0; i < k; i++) g16 -= g1 + i;
  { unsigned w = 1u + 1u; do { g21 ^= w * 359u; } while (--w); }
  g1 = f0(1u, ((((k ^ k)))));
  g0 = ((k & 31u)) | (((32u - k) & 31u));
  switch (g1) {
      case 3:
        switch (g0 % 3u) {
          case 0:
            for (i = 0; i < k; i++) g0 -= (((k | 1u))) + i;
            r += (g0 += ((r & 31u)));
        }
  }
  return r;
}
unsigned sum;

void mix(unsigned v) { sum = sum * 31u + v; }

int main(void) {
  static const unsigned ks[] = {0, 1, 5, 32};
  unsigned a, b, j;
  for (a = 0; a < 3; ++a)
    for (b = 0; b < 4; ++b)
      for (j = 0; j < 4; ++j) {
        g0 = a * 5u;
        g1 = b == 3 ? 7u : b;
        g7 = g16 = g21 = g22 = a + b;
        mix(work(ks[j]));
        mix(g0), mix(g1), mix(g7), mix(g16), mix(g21), mix(g22);
      }
  return sum != 666461338u;
}
