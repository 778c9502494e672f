// g11 is kept in a register over the function (written back at its end).
// g11 = g11 > g1 ? g11 - g1 : g1 - g11 joins its two arms at a label that
// takes the result in g11's register.  The arm that falls into the label
// left the result in another register, and r was spilled on that edge too:
// the spill's exchange node came first, and the result's move into g11's
// register, which had to follow it, was left out (only the node the
// label's link names was taken as the edge's end), so g11 kept 694 on that
// path at -O (gcc: r 45, g11 314).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g0, g1, g2, g3, g4, g5, g6, g7, g8, g9, g10, g11;
unsigned f0(unsigned a, unsigned b) { return a * 3u ^ b; }
unsigned f1(unsigned a, unsigned b) { return a > b ? a - b : b + 1u; }
unsigned f2(unsigned a, unsigned b) { return 1u + 1u; }
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  switch (g7) {
    case 4:
      r ^= g4; g7 ^= r >> 3;
  }
  g10 = f0(((k || 20u) | r), 1u);
  g6 = f1((((k >> (k & 31u)))), 19381u);
  { unsigned w = 1u + 1u; do { g1 ^= w * 336u; } while (--w); }
  switch (g4) {
  case 2:
    g9 = f2(1u, 1u);
  }
  g4 = g10 > g3 ? g10 - g3 : g3 - g10;
  { unsigned w = 1u + 1u; do { g8 ^= w * 24u; } while (--w); }
  g2 = g7 > g3 ? g7 - g3 : g3 - g7;
  r ^= g9; g10 ^= r >> 3;
  if (g5) g2 = r;
  r += k + (g8);
  { unsigned w = 1u + 1u; do { g9 ^= w * 251u; } while (--w); }
  g7 = (((g8)) + (((g7 / (k | 1u)))));
  r += (g8 < g6) + (g0 == g11);
  g6 = g10 > g8 ? g10 - g8 : g8 - g10;
  { unsigned w = 0u + 1u; do { g11 ^= w * 694u; } while (--w); }
  g0 = g1 / 21u + g7 % 63u;
  g11 = g11 > g1 ? g11 - g1 : g1 - g11;
  g4 = g2 / 31u + g2 % 94u;
  if (g10) g7 = r;
  g6 = g6 / 53u + g11 % 55u;
  g10 = f0(((((k & 31u)))), (r));
  g9 = f1(1u, (((k && 64871u) >= (k >> (k & 31u)))));
  switch (g5) {
  default: g3 = (k >> ((((k | 1u)))));
  }
  return r;
}
int main(void)
{
  unsigned r = work(3u);
  return r == 45u && g11 == 314u ? 0 : 1;
}
