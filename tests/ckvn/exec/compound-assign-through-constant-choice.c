// A compound assignment through an address that folds to one variable's
// (*(1u ? &a : &b) op= e): the operation's read of the target folds to the
// variable, and the target, which shares the address with that read, was
// left with the nodes the fold replaced.  Where the read was no longer the
// operation's left operand (the operation folded to the read itself, or
// reassociation moved the read down) the compile stopped with S159 at -O0
// and -O.  At -O propagation makes such an address of one that reads
// locals known to be constant ((s | 1u) ? &x : &y with s = 68).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned a = 5, b = 7, g = 3;
unsigned char c = 250, d = 1;
short s = -3, t = 4;

void f(unsigned k)
{
  *(1u ? &a : &b) += k * 0u;
  *(0u ? &a : &b) ^= k & 0u;
  *(10u ? &a : &b) += 0xfecd91afu + g;
  *(1u ? &c : &d) += 9u + k;
  *(0u ? &c : &d) -= 3u - k;
  *(1u ? &s : &t) *= k * 0u + 2u;
  *(0u ? &s : &t) |= k + 8u;
}

unsigned h(unsigned k)
{
  unsigned r = 0, x = 55u, y = 67u;
  signed char s = 68;
  *((s | 1u) ? &x : &y) |= r;
  *((s & 1) ? &x : &y) += k;
  return x * 1000u + y;
}

int main(void)
{
  if (h(3u) != 55070u) return 4;
  f(2u);
  if (a != 5u + 0xfecd91afu + 3u || b != 7u) return 1;
  if (c != 5 || d != 0) return 2;
  if (s != -6 || t != 14) return 3;
  return 0;
}
