// The minus signs of both operands of a quotient cancel only where the
// quotient is signed or floating: -20u / -3u is 0 (4294967276 / 4294967293),
// and the simplifier made it 20u / 3u, 6.  An unsigned product keeps the rule.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned u = 20, v = 3;
unsigned short us = 20;
int i = 20, j = 3;
double d = 7.5, e = 2.5;

int main(void) {
  if (-u / -v != 0) return 1;
  if (-(unsigned)us / -3 != 0) return 2;
  if (-v / -u != 1) return 3;
  if (-u * -v != 60) return 4;
  if (-i / -j != 6) return 5;
  if (-us / -j != 6) return 6;
  if (-d / -e != 3.0) return 7;
  return 0;
}
