// l's life starts at its declaration, but l is given an index only at its
// first assignment after the return.  g's loop is kept in a register (its
// global written back after the loop), and the index of g's write-back
// copy, given up at the return, went to l; the read of l in the last loop,
// which a path with no assignment of l reaches, carried l's value back into
// g's loop and moved g's value aside there: the decrement left its new
// value away from the register the loop's backward jump tests, and the
// loop never ended.
// REQUIRES: kvnsim
// RUN: %exec 41 -O0
// RUN: %exec 41

static int g;
static int c;
static int h;
static unsigned m(unsigned a, unsigned b)
{
  return a + b;
}
static int f(int p)
{
  unsigned l = 7;
  int i = 3;
  for (p = 0; p < 1; p++) {
    for (g = 4; g; g--)
      ;
    while (0)
      for (;;)
        ;
  }
  return p;
  while (i)
    ;
  if (h) {
    for (; h;) {
      if (c)
        return 0;
      return p;
    }
  } else
    for (l = 0; 0;)
      ;
  while (c)
    g &= m(0, l);
}
int main(void)
{
  return f(0) + 40 + g;
}
