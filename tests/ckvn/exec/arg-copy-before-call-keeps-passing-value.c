// A comparison passed as an argument goes into its argument register
// through a copy made just before the call, and that copy wrote the
// register while another value still stood in it, one that was to leave
// it only at the call.  In g, q (the first argument, read again after the
// call) stays in its parameter register up to the call, where it moves to
// a saved register: q's move took the comparison and g returned 1.  In h,
// b moves at the call from the first argument register to the second: the
// copy of the comparison into the first overwrote b.  Such a value now
// leaves the register before the copy.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct s {
  int a, b, c;
};
static int f(int c, int d)
{
  return c + d;
}
static int g(int p, int q)
{
  f(q, p == 3);
  return q;
}
static int k(int a, int b, int c)
{
  return a * 100 + b * 10 + c;
}
static int h(struct s v, int b, int c)
{
  return k(v.b == b, b, c);
}
int main(void)
{
  struct s v = {7, 8, 9};
  if (g(3, 7) != 7)
    return 1;
  if (h(v, 8, 2) != 182)
    return 2;
  return 42;
}
