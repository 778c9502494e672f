// A global cached in a register is spilled to the frame; a value reloaded
// for a comparison then takes that register, and the branch over `g4 = r`
// jumps to a label that takes g4 back in the register: the jump's path
// reloads g4 there after the label (it left g4 only in its frame home, with
// the compared value in the register), the path through the assignment
// stores it to the frame home before the label.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42
// RUN: %exec 42 -OC

unsigned g0, g1, g2, g3, g4, g5, g6, g7, g8, g9, g10, g11, g12, g13, g14, g15, g16, g17, g18, g19, g20, g21, g22, g23;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  g0 = g3 + k + 0u;
  r ^= g3;
  g2 ^= r >> 3;
  g3 = g0 + k + 3u;
  if (g7 > k) g4 = r;
  g5 ^= r >> 3;
  if (g4 > k) g7 = r;
  g8 ^= r >> 3;
  g9 = g18 + k + 9u;
  if (g1 > k) g10 = r;
  g11 ^= r >> 3;
  g12 = g15 + k + 12u;
  if (g22 > k) g13 = r;
  r ^= g12;
  g0 = g3 + k + 24u;
  g2 ^= r >> 3;
  if (g7 > k) g4 = r;
  g5 ^= r >> 3;
  r ^= g9;
  g8 ^= r >> 3;
  g9 = g18 + k + 33u;
  if (g1 > k) g10 = r;
  g11 ^= r >> 3;
  g12 = g15 + k + 36u;
  if (g22 > k) g13 = r;
  return r;
}
int main(void)
{
  unsigned r = work(5u);
  if (r != 31u) return 50;
  if (g0 != 42u) return 100;
  if (g1 != 0u) return 101;
  if (g2 != 2u) return 102;
  if (g3 != 13u) return 103;
  if (g4 != 0u) return 104;
  if (g5 != 2u) return 105;
  if (g6 != 0u) return 106;
  if (g7 != 0u) return 107;
  if (g8 != 3u) return 108;
  if (g9 != 38u) return 109;
  if (g10 != 0u) return 110;
  if (g11 != 3u) return 111;
  if (g12 != 41u) return 112;
  if (g13 != 0u) return 113;
  if (g14 != 0u) return 114;
  if (g15 != 0u) return 115;
  if (g16 != 0u) return 116;
  if (g17 != 0u) return 117;
  if (g18 != 0u) return 118;
  if (g19 != 0u) return 119;
  if (g20 != 0u) return 120;
  if (g21 != 0u) return 121;
  if (g22 != 0u) return 122;
  if (g23 != 0u) return 123;
  return 42;
}
