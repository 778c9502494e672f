// A pointer variable read in a loop's invariant header, as *q before the
// return in the first loop, is made only where the loop's statements read
// it; the second loop shares the header's value of q, which no index holds
// when the first loop is left by its test, and -O stopped with S307 (value
// lost): the read is made again there, as that of an int already was.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct s {
  unsigned f;
};
static struct s g;
static int x = 5;
static int *px = &x;
static int **q = &px;
static int h(void)
{
  return 3;
}
static int *f(int *p, unsigned n)
{
  int i;
  for (g.f = n; g.f != 23; ++g.f)
    return *q;
  for (i = 7; i > 0; i = i - 3)
    (**q = 0) & (*p ^= h());
  return 0;
}
int main(void)
{
  int y = 1;
  if (f(&y, 6) != &x)
    return 1;
  x = 5;
  if (f(&y, 23) != 0)
    return 2;
  if (x != 0 || y != 2)
    return 3;
  return 42;
}
