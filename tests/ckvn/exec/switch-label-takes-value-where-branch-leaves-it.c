// A label after a switch takes a value in the register the switch leaves it
// in; a case of the switch moves it into another register so that the
// comparison of an if can load another value into the first, and the
// branch of that comparison leaves it there.  No transfer before the branch
// can bring it back (the comparison holds the label's register), no jump
// leaves it in a frame home, and the compile stopped with S307 (jump leaves
// a value elsewhere than its label takes it) at -O.  The label now takes it
// where the branch leaves it, and a transfer before the switch brings it
// there.  Reduced from a long generated function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g0;
unsigned g1;
unsigned g2;
unsigned g7;
unsigned g8;
unsigned g9;
unsigned g11;
short g13;
unsigned g16;
signed char g18;
unsigned g19;
unsigned g21;
unsigned g22;
unsigned g23;
unsigned char g24;
signed char g26;
unsigned g27;
unsigned g29;
unsigned g30;
unsigned g31;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  unsigned l0 = 98u, l1 = 35u, l2 = 39u, l3 = 91u, l4 = 49u, l5 = 32u, l6 = 46u, l7 = 31u;
  l3 = g30 / 94u + g2 % 90u;
  if (k) l0 = r;
  r ^= l0; l1 ^= r >> 3;
  r ^= g26; g11 ^= r >> 3;
  l2 = k | 1u;
  r ^= g2; g27 ^= r >> 3;
  switch (g23) {
  default: g27 = (((g24)));
  }
  l4 = (g1 << (k & 31u)) | (((32u - k) & 31u));
  l6 = g8 + k + 133u;
  if ((g9)) {
    g31 = g19 > l3 ? g19 - l3 : l3 - g19;
    if (l6 > k) g8 = r;
    g27 = l1 + k + 141u;
    { unsigned w = 1u + 1u; do { l7 ^= w * 240u; } while (--w); }
  }
  l7 = l5 / 5u + g16 % 97u;
  switch (g26 & 7u) {
  case 3:
    if (g24 > k) g22 = r;
  }
  g13 = g23 / 13u + g1 % 55u;
  { unsigned w = g30; while (w) { w >>= 1; g1 += w; if (w) break; } }
  r ^= l7; l1 ^= r >> 3;
  l1 = (l2) | 1u;
  g7 = (signed char)((((g13 / 7u))));
  r += (g7 < g21) + (g18 == g29);
  l3 = ((k & 31u)) | (((32u - k)));
  { unsigned w = g1; while (w) { w >>= 1; l6 += w; if (w) break; } }
  r ^= l5; g9 ^= r >> 3;
  r += (g18 < l3) + (g29 == g13);
  switch (l1 & 7u) {
  case 3:
    switch (l0) {
    default: g0 = g9;
    }
  default: g13 = ((((g24))) % (((l3 - r))));
  }
  r += 1u + (l4 == l3);
  r += (l2) + 1u;
  switch (g26 & 7u) {
  case 2:
    if (l3 > k) g29 = r;
  }
  r += (l0) + 1u;
  switch (g0) {
  default: g9 = (k / ((r)));
  }
  return r;
}

int main(void)
{
  unsigned t = 0, j;
  for (j = 0; j < 4; ++j) {
    g26 = (signed char)(j < 2 ? 3 : 2);
    g24 = (unsigned char)(j & 1 ? 9 : 1);
    g9 = j; g23 = 40 + j; g30 = 7 * j; g0 = j;
    t = t * 31u + work(4 + j);
    t = t * 31u + g0 + g1 + g7 + g8 + g9 + g11 + (unsigned)g13 + g22 + g27 + g29 + g31;
  }
  return t == 1062500878u ? 0 : 1;
}
