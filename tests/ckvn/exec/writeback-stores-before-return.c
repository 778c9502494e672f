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
  static unsigned *const all[24] = {&g0, &g1, &g2, &g3, &g4, &g5, &g6, &g7, &g8, &g9, &g10, &g11, &g12, &g13, &g14, &g15, &g16, &g17, &g18, &g19, &g20, &g21, &g22, &g23};
  static const unsigned want[24] = {797u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 8657u, 0u, 99u, 2358u, 0u, 162u, 1549u, 0u, 96u, 1573u, 0u, 0u, 794u, 0u, 0u};
  int i;
  if (work(5u) != 1303u) return 50;
  for (i = 0; i < 24; i++)
    if (*all[i] != want[i]) return 100 + i;
  return 42;
}
