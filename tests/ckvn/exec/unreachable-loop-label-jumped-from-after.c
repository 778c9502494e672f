// Everything after the first return is unreachable.  The loop finder drops
// the outer loop there, which nothing falls into, as unreachable; the body
// of the last for (return p) had been merged with the equal tail inside the
// inner loop, and the last for's test still jumped to that label, now gone
// (the assembler took the label for an external name and the simulator
// refused the object).  A loop whose labels are reached from outside stays.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

union U0 { volatile int f0; unsigned f2; };
static int g_21 = 3;
static int g_107;
static unsigned g_1557 = 4294967295U;
static union U0 g_1139 = {-3};
static union U0 g_1439 = {1};

static int f(unsigned short p)
{
  int a[3] = {1, 42, 3};
  return a[1];
  for (p = 5; p < 1; p--) {
    for (g_21 = 0; g_21 > 10; g_21++) {
      if (p > g_21)
        return p;
      if ((g_107 = g_1557))
        return p;
    }
    if (g_1439.f0)
      break;
  }
  for (g_1139.f2 = -9; g_1139.f2 >= 9; ++g_1139.f2)
    return p;
  return 0;
}

int main(void)
{
  return f(1);
}
