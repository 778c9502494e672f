// The return label takes g1's write-back copy in a register: the last
// switch (and the path falling into the label) leave the copy there, and
// the branch of if (g7) return r; leaves it in its spill slot, with g7 in
// that register.  No place fitted every edge, and the compile stopped with
// S307 (jump leaves a value elsewhere than its label takes it).  The label
// now takes the copy in its spill slot: the switch stores it before it
// (its other label takes it there too) and the return label loads it back.
// Reduced from a long generated function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g1;
unsigned g2;
unsigned g4;
unsigned g5;
unsigned g6;
unsigned g7;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  unsigned l0 = 8u, l1 = 97u, l2 = 98u, l3 = 80u, l4 = 28u, l5 = 24u, l6 = 13u, l7 = 13u, l8 = 23u, l9 = 24u, l10 = 65u, l11 = 38u;
    l1 = l4 + k + 32u;
  if (g1) l7 = 1u;
  if (g4) l4 = 1u;
  switch (l0) {
  default: l11 = l1;
  }
  l0 = k | 1u;
  { unsigned w = (l11 & 7u) + 1u; do { g5 ^= w * 810u; } while (--w); }
  { unsigned w = (l1 & 7u) + 1u; do { g4 ^= w * 642u; } while (--w); }
    if (k) {
      r += 1u + 1u;
    }
  if (l6) g4 = k;
    if (g7) return r;
    if ((l11)) {
      l7 = l0 / 94u + l5 % 94u;
    }
  { unsigned w = 1u + 1u; do { g2 ^= w * 458u; } while (--w); }
  if (g7) l2 = r;
  switch (g1) {
  case 7:
    if (l8) l10 = r;
  }
  if ((l2)) {
    if (l4) l3 = r;
  }
  if (0) {
  } else {
    switch (g7) {
    case 4:
      break;
    default: l11 = (((l10)));
    }
  }
  switch (l11) {
  case 7:
    { unsigned w = 1u + 1u; do { g4 ^= w * 872u; } while (--w); }
  }
      switch (l3) {
      case 6:
        if (k) g6 = r;
      }
  { unsigned w = 1u + 1u; do { g1 ^= w * 509u; } while (--w); }
  switch (l7 & 7u) {
  case 5:
    { unsigned w = 1u + 1u; do { l6 ^= w * 62u; } while (--w); }
  }
  return r;
}
unsigned sum;

void mix(unsigned v) { sum = sum * 31u + v; }

int main(void) {
  static const unsigned ks[] = {0, 1, 6};
  unsigned a, b, j;
  for (a = 0; a < 4; ++a)
    for (b = 0; b < 4; ++b)
      for (j = 0; j < 3; ++j) {
        g1 = a == 3 ? 7u : a;
        g2 = a + b;
        g4 = b;
        g5 = a * b;
        g6 = 9u;
        g7 = b == 3 ? 4u : b & 1u;
        mix(work(ks[j]));
        mix(g1), mix(g2), mix(g4), mix(g5), mix(g6), mix(g7);
      }
  return sum != 3355412048u;
}
