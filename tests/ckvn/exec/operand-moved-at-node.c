// A value read by a node that leaves it in another register, where another
// operand of the same node is reloaded into that register.  moved_after: the
// value moves after the node (moved before it, `g12 = g15 + k + 1404u` read
// g15 in place of k, reloaded into the same register).  moved_through: the
// node's result also overwrites the register the value is read from (g15 + k
// made in g15's register): the value moves through a free register, into it
// before the node and out of it after (moved before the node, k's register
// held g15 and the sum was g15 * 2 + 1404).  Both from one generated long
// function over globals, reduced.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42
// RUN: %exec 42 -OAceFiLpSTUVwYZ
// RUN: %exec 42 -OC

unsigned g0, g1, g2, g3, g4, g5, g6, g7, g8, g9, g10, g11, g12, g13, g14, g15, g16, g17, g18, g19, g20, g21, g22, g23;
static unsigned *const all[24] = {&g0, &g1, &g2, &g3, &g4, &g5, &g6, &g7, &g8, &g9, &g10, &g11, &g12, &g13, &g14, &g15, &g16, &g17, &g18, &g19, &g20, &g21, &g22, &g23};
unsigned moved_after(unsigned k)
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
unsigned moved_through(unsigned k)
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
  r ^= g3;
  r ^= g18;
  if (g4 > k) g7 = r;
  for (i = 0; i < k; i++) g8 += g11 + i;
  if (g1 > k) g10 = r;
  r ^= g0;
  g0 = g3 + k + 1488u;
  if (g10 > k) g1 = r;
  r ^= g3;
  if (g7 > k) g4 = r;
  r ^= g18;
  if (g4 > k) g7 = r;
  return r;
}
/* Each function starts from all globals 0; the status names the function
   (50 and 100 up for the first, 60 and 130 up for the second). */
int main(void)
{
  static const unsigned want_after[24] = {1493u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 10u, 0u, 0u, 0u, 5546u, 0u, 517u, 4137u, 0u, 0u, 1367u, 0u, 0u, 1394u, 10u, 0u};
  static const unsigned want_through[24] = {1493u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 10u, 0u, 0u, 0u, 5546u, 0u, 517u, 4137u, 0u, 0u, 1367u, 0u, 0u, 0u, 10u, 0u};
  int i;
  if (moved_after(5u) != 43u) return 50;
  for (i = 0; i < 24; i++)
    if (*all[i] != want_after[i]) return 100 + i;
  for (i = 0; i < 24; i++) *all[i] = 0;
  if (moved_through(5u) != 14u) return 60;
  for (i = 0; i < 24; i++)
    if (*all[i] != want_through[i]) return 130 + i;
  return 42;
}
