// g7 is kept in a local copy over the statements after the switch (the
// global written back after them): the copy is assigned 1u + ..., then r
// where g10 is set.  Its read after the if gives the read's value records
// back along the path that skips the assignment, at the copy's index, up to
// the 1u + ... that nothing else reads.  The copy assigned again before the
// loop moved the read's value to another index over its whole range but
// left 1u + ... at the old one: the test of g7 read a register nothing was
// put in, went on to the loop and set g10 (gcc: r 1, g10 0, g7 1).
// REQUIRES: kvnsim
// RUN: %exec 1 -O0
// RUN: %exec 1

unsigned g0, g1, g2, g3, g4, g6, g7, g8, g9, g10, g11;
unsigned f2(unsigned a, unsigned b) { return a + b; }
unsigned work(unsigned k)
{
  unsigned r = 0, i;
  switch (g4) {
  case 2:
    g9 = f2(1u, 1u);
  }
  g4 = g10 > g3 ? g10 - g3 : g3 - g10;
  g2 = g7 > g3 ? g7 - g3 : g3 - g7;
  { unsigned w = g11 + 1u; do { g9 ^= w * 251u; } while (--w); }
  g7 = 1u + (g6 && g1);
  r += g6 + (g0 == g11);
  g6 = g10 > g8 ? g10 - g8 : g8 - g10;
  g11 = g11 > g1 ? g11 - g1 : g1 - g11;
  if (g10) g7 = r;
  if (g7) return r;
  for (i = 0; i < k; i++) g7 += 50505u + i;
  switch (g0) {
  default: g10 = 14409u;
  }
  return r;
}
int main(void)
{
  unsigned r = work(3u);
  return r + (g10 != 0) * 10 + (g7 != 1) * 20;
}
