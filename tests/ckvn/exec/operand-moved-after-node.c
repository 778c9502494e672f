// A value read by a node that leaves it in another register, where another
// operand of the same node is reloaded into that register: the value moves
// after the node (moved before it, `g12 = g15 + k + 1404u` read g15 in place
// of k, reloaded into the same register).
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42
// RUN: %exec 42 -OAceFiLpSTUVwYZ
// RUN: %exec 42 -OC

unsigned g0, g1, g2, g3, g4, g5, g6, g7, g8, g9, g10, g11, g12, g13, g14, g15, g16, g17, g18, g19, g20, g21, g22, g23;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  r ^= g15;
  if (g13 > k) g22 = r;
  if (g7 > k) g4 = r;
  for (i = 0; i < k; i++) g22 += g13 + i;
  r ^= g3;
  g11 ^= r >> 3;
  g15 = g12 + k + 1359u;
  g18 = g9 + k + 1362u;
  g12 = g15 + k + 1380u;
  if (g22 > k) g13 = r;
  g14 ^= r >> 3;
  g15 = g12 + k + 1383u;
  g20 ^= r >> 3;
  g21 = g6 + k + 1389u;
  r ^= g9;
  if (g1 > k) g10 = r;
  r ^= g0;
  g12 = g15 + k + 1404u;
  if (g22 > k) g13 = r;
  r ^= g15;
  g14 ^= r >> 3;
  r ^= g6;
  r ^= g21;
  r ^= g12;
  g0 = g3 + k + 1416u;
  if (g10 > k) g1 = r;
  if (g4 > k) g7 = r;
  for (i = 0; i < k; i++) g8 += g11 + i;
  if (g1 > k) g10 = r;
  r ^= g0;
  g0 = g3 + k + 1488u;
  if (g10 > k) g1 = r;
  if (g7 > k) g4 = r;
  r ^= g18;
  if (g4 > k) g7 = r;
  r ^= g9;
  return r;
}
int main(void)
{
  static unsigned *const all[24] = {&g0, &g1, &g2, &g3, &g4, &g5, &g6, &g7, &g8, &g9, &g10, &g11, &g12, &g13, &g14, &g15, &g16, &g17, &g18, &g19, &g20, &g21, &g22, &g23};
  static const unsigned want[24] = {1493u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 10u, 0u, 0u, 0u, 5546u, 0u, 517u, 4137u, 0u, 0u, 1367u, 0u, 0u, 1394u, 10u, 0u};
  int i;
  if (work(5u) != 43u) return 50;
  for (i = 0; i < 24; i++)
    if (*all[i] != want[i]) return 100 + i;
  return 42;
}
