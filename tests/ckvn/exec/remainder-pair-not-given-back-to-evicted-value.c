// At -O the remainder g5 % (k | 1u) wants an extended register while r
// holds d12 over it.  The first choice evicted r, the second still found
// none and the third took e12 (remainder in d13); the eviction was then
// taken back because the result's own half, d13, was none it had freed, so
// r kept d12 and the division's steps overwrote it (work returned garbage
// for 338).  The register a group takes is now all of the one chosen for
// it, so r stays evicted.  From a generated long function (gen2 seed 9057).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g0, g1;
unsigned short g3;
unsigned g4, g5;
short g6;
unsigned g7;
unsigned work(unsigned k)
{
  unsigned r = 0, i;
  unsigned l0 = 60u, l1 = 72u, l2 = 28u, l3 = 48u, l4 = 45u, l5 = 72u, l6 = 60u, l7 = 80u;
  l7 = l3 > g3 ? l3 - g3 : g3 - l3;
  g0 = l7;
  { unsigned w = l0; while (w) { w >>= 1; l4 += w; if (w) break; } }
  l7 = (k & 31u) | (32u - k);
  if (g3) g4 = l7 + k;
  for (i = 0; i < k; i++) g1 -= (k & g0) + i;
  if (k) l6 = k;
  for (i = 0; i < k; i++) l2 -= 1u + i;
  for (i = 0; i < k; i++) g7 ^= l2 + i;
  l2 = k / ((k - k) | 1);
  r = 1u ^ l2;
  if (g6) l6 = k / l2;
  if (r & 1u) goto L0;
  r ^= l3; l1 ^= r >> 3;
  if (k) l3 = 1u;
  r += k + l3;
  g5 -= g0;
  if (g3) g0 = 1u;
  l3 = k | ((k - k) == g5 % (k | 1u));
L0:
  switch (l1 & 7u) {
  case 6:
    l4 = g0 + k + 1234u;
  }
  switch (l4 & 7u) {
  case 0:
    g4 = (k & 31u) | ((32u - k) & 31u);
  }
  r ^= l0 + l1 + l2 + l3 + l4 + l6 + l7;
  return r;
}
int main(void)
{
  return work(9u) != 338u;
}
