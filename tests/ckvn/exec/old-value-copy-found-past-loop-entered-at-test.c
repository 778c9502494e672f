// g8 = g5 gives g8 the value of g5 read before a while loop, entered by a
// jump to its test.  One case of a switch assigns g5, so that value is
// copied aside for the other case, which reads it as g8.  The walk back
// from the assignment to g5's read went down the loop's body from its
// test, round to the test again, and gave up: the copy was made in the
// assigning case alone, and the compile stopped with S307 (value lost)
// at -O.  Reduced from a long generated function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g2, g5, g7, g8;

unsigned work(unsigned k)
{
  unsigned l1 = 70u, l9 = 6u;
  { unsigned w = g5; while (w & 1u) w >>= 1; }
  if (g2 > k) l1 = 0;
  g8 = g5;
  switch (l1 & 7u) {
  case 6:
    g5 = g7;
    break;
  default: l9 = g8;
  }
  return l1 * 1000u + l9;
}

int main(void)
{
  g5 = 7; g7 = 40;
  if (work(3) != 70006u || g5 != 40 || g8 != 7) return 1;
  g2 = 9; g5 = 11;
  if (work(3) != 11u || g5 != 11 || g8 != 11) return 2;
  return 0;
}
