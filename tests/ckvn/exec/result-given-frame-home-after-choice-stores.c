// The value of l3 from the conditional is made in d6 by a register move,
// then given its frame slot as its home once the register choices were
// done: the walk back to the move put the slot on the move's result but
// left the move's row register to register, and the move was written as
// mov16.a ???,d6, which the assembler rejects, at -O.  The move is now
// looked at again and stores the value.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

short g0;
unsigned g1;
short g2;
signed char g5;
unsigned f1(unsigned a, unsigned b) { return a > b ? a - b : b + 1u; }
unsigned work(unsigned k)
{
  unsigned r = 0, i;
  unsigned l0 = 50u, l1 = 49u, l2 = 29u, l3 = 42u, l4 = 34u, l5 = 67u, l6 = 38u, l7 = 71u, l8 = 94u, l9 = 14u, l10 = 30u, l11 = 30u;
  l2 = (signed char)k;
  l6 = (short)k;
  l3 = g5 > l4 ? g5 - l4 : l4 - g5;
  if (k) {
    l3 = (short)k;
  } else {
    l9 = l3 / 84u + g2 % 67u;
  }
  switch (l2 & 7u) {
  case 7:
    for (i = 0; i < k; i++) l4 -= 1u + i;
  }
  switch (g1) {
  case 2:
    l10 = f1(41960u, r);
  }
  if (k) {
    r ^= l6; l1 ^= r >> 3;
  }
  switch (l4 & 7u) {
  case 3:
    if (g0) l5 = r;
  }
  r ^= l0 + l1 + l2 + l3 + l4 + l5 + l6 + l7 + l8 + l9 + l10 + l11;
  return r;
}

int main(void) {
  static const unsigned expect[6] = {492u, 451u, 463u, 472u, 42408u, 42298u};
  unsigned k;
  for (k = 0; k < 6; ++k) {
    g0 = (short)(k & 1u);
    g1 = k >> 1;
    g2 = (short)(100u + k);
    g5 = (signed char)(k * 30u);
    if (work(k * 3u) != expect[k]) return (int)k + 1;
  }
  return 0;
}
