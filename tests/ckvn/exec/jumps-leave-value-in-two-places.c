// The branch of `goto fwd` leaves g22 in its spill slot and d9 to g30, which
// the falling path still reads; the branch at the end of the falling path
// leaves g22 in d9, where the label takes it.  No transfer fits before the
// first branch (d9 is g30's there) and the jumps do not agree: the label
// takes g22 in the spill slot, a store before the second branch puts it
// there for that branch and the falling path, and a load after the label
// brings it back to d9 (the goto's path stored g30 into g22 before).
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

unsigned g0, g1, g2, g3, g4, g5, g6, g7, g8, g9, g10, g11, g12, g13, g14, g15, g16, g17, g18, g19, g20, g21, g22, g23, g24, g25, g26, g27, g28, g29, g30, g31, g32, g33, g34, g35, g36, g37, g38, g39;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  for (i = 0; i < k; i++) g21 += g22 - i;
  g8 = g0 + k + 120u;
  g29 = g29 + k + 121u;
  r ^= g31;
  g14 ^= r >> 3;
  g11 = g8 + k + 127u;
  g23 = g2 + k + 131u;
  g30 = g36 + k + 132u;
  r ^= g8;
  if (r & 1) goto fwd;
  r ^= g30;
  g33 = g29 + k + 155u;
  g18 = g23 + k + 156u;
  for (i = 0; i < k; i++) g22 += g33 - i;
  if (g17 > k) g14 = r;
  g19 = g8 + k + 159u;
  r ^= g2;
  g13 ^= r >> 3;
  if (g21 > k) g19 = r;
  for (i = 0; i < k; i++) g39 -= g12 + i;
  r ^= g36;
  g2 = g39 + k + 196u;
  if (g13 > k) g10 = r;
  if (g12 > k) g33 = r;
fwd:;
  g30 = g39 + k + 200u;
  g13 = g9 + k + 201u;
  return r;
}
int main(void)
{
  unsigned r = work(5u);
  return r == 125u && g22 == 0u && g21 == 4294967286u && g30 == 205u && g13 == 206u ? 42 : 1;
}
