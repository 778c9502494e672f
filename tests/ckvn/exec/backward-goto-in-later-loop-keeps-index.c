// g's loop is kept in a register (its global written back after the loop);
// the goto after the return stretches g's life to the goto, and the loop
// round the goto stretches it on to that loop's end.  Released at the goto,
// g's index went to l, first met after it in that loop, and g's value moved
// aside over its stretch: the increment in g's loop left its new value away
// from the register the loop's backward jump tests, and the loop never
// ended.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

static int g;
static int h;
int k(unsigned v)
{
  return v > 3;
}
static int f(int p)
{
  int a[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  unsigned l = 7;
  int i;
lbl:
  for (g = 0; g <= 4; g += 1)
    ;
  return p;
  for (i = 0; i < 7; i++)
    if (a[i])
    {
      if (h)
        goto lbl;
    }
    else
      for (l = 0; 0; l++)
        ;
  h = k(l);
}
int main(void)
{
  return f(37) + g;
}
