// A store through a pointer that is kept in the frame and loaded into an
// address register (two pointers swapped round a loop): the offset comes
// before the stored value.
// REQUIRES: kvnsim
// RUN: %exec 42

int func(int v) { return v > 20; }
int bug(int *x, int *y, int n)
{
  int i, rounds = 0;
  int *t;
  while (rounds < 3) {
    rounds++;
    for (i = 1; i <= n; i++) {
      y[i] = func(x[i] - x[1]);
      if (y[i])
        return rounds * 10 + i;
    }
    t = x; x = y; y = t;
  }
  return 0;
}
int main(void)
{
  int a[4] = {0, 1, 5, 30}, b[4] = {0, 0, 0, 0};
  return bug(a, b, 3) + 29;
}
