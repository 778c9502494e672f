// Globals cached in registers over the whole function are stored back in
// front of its final return: stored after it, the store of a cached global
// that had been spilled reloaded it into d2, the register that already held
// the returned value (work() returned g9 for r).
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42
// RUN: %exec 42 -OAcEFILpSTUVwYZ
// RUN: %exec 42 -OC

unsigned g0, g1, g2, g3, g4, g5, g6, g7, g8, g9, g10, g11, g12, g13, g14, g15, g16, g17, g18, g19, g20, g21, g22, g23;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  r ^= g0;
  g11 ^= r >> 3;
  g12 = g15 + k + 756u;
  g14 ^= r >> 3;
  g21 = g6 + k + 765u;
  if (g13 > k) g22 = r;
  g0 = g3 + k + 768u;
  if (g10 > k) g1 = r;
  g8 ^= r >> 3;
  g9 = g18 + k + 777u;
  r ^= g0;
  r ^= g15;
  g15 = g12 + k + 783u;
  g17 ^= r >> 3;
  g18 = g9 + k + 786u;
  r ^= g21;
  g21 = g6 + k + 789u;
  if (g13 > k) g22 = r;
  g0 = g3 + k + 792u;
  if (g10 > k) g1 = r;
  g8 ^= r >> 3;
  for (i = 0; i < k; i++) g9 += g18 + i;
  r ^= g0;
  g11 ^= r >> 3;
  g12 = g15 + k + 804u;
  r ^= g15;
  g14 ^= r >> 3;
  return r;
}
int main(void)
{
  unsigned r = work(5u);
  if (r != 1303u) return 50;
  if (g0 != 797u) return 100;
  if (g1 != 0u) return 101;
  if (g2 != 0u) return 102;
  if (g3 != 0u) return 103;
  if (g4 != 0u) return 104;
  if (g5 != 0u) return 105;
  if (g6 != 0u) return 106;
  if (g7 != 0u) return 107;
  if (g8 != 0u) return 108;
  if (g9 != 8657u) return 109;
  if (g10 != 0u) return 110;
  if (g11 != 99u) return 111;
  if (g12 != 2358u) return 112;
  if (g13 != 0u) return 113;
  if (g14 != 162u) return 114;
  if (g15 != 1549u) return 115;
  if (g16 != 0u) return 116;
  if (g17 != 96u) return 117;
  if (g18 != 1573u) return 118;
  if (g19 != 0u) return 119;
  if (g20 != 0u) return 120;
  if (g21 != 794u) return 121;
  if (g22 != 0u) return 122;
  if (g23 != 0u) return 123;
  return 42;
}
