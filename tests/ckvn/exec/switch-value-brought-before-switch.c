// l1 is kept in its frame home over the divisions and taken back into its
// register by every label of the switch on g7; the default label is reached
// from that switch and from the switch on g0 and the branch on l2, which
// leave l1 in the register.  No one place suited every edge into the
// default label, and the edge from a switch takes no move: the compile
// stopped with S307.  l1 is now brought into its register before the
// switch.
// REQUIRES: kvnsim
// RUN: %exec 237 -O0
// RUN: %exec 237

unsigned g0, g3, g10;
short g2, g6;
unsigned char g5, g7;
unsigned short g9;
void work(unsigned k)
{
  unsigned r, l0 = 69u, l1 = 4u, l2;
  l2 = k || g3;
  r = 1u + (g9 == g7);
  if (g5) g10 = k;
  switch (g2) {
  default:
    l1 = r != l2;
    g2 = (20u * g6 == r % 3u) / (g2 / 5u % 7u | 1u);
  }
  if (k) {
    switch (g7 & 7u) {
    case 5:
      switch (g0) {
      case 3:
        if (l2) g0 = k + g6 && 1u;
      }
    default:
      g2 = g5 >= (r ^ k);
    }
  }
  if (l2) g2 = k;
  { unsigned w = g9; while (w) { w >>= 1; l0 += w; if (w) break; } }
  g0 = g6 / 35u + l1 % 88u;
}
int main(void)
{
  unsigned t = 0, k;
  for (k = 0; k < 4; k++) {
    g0 = 3; g3 = k & 1; g5 = k; g7 = 5 + 8 * k; g6 = 70 * k; g9 = k; g2 = k;
    work(k);
    t = t * 7 + g0 + g2 * 3 + g10;
  }
  return t % 251;
}
