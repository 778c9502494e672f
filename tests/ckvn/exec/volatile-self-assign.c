// A volatile object assigned its own value: the read and the store both
// happen, and the assignment's value is the value read.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

volatile int g = 30;
volatile int *p = &g;
int twice(volatile int x) { x = x; return x + x; }
int main(void) {
  volatile char c = 5;
  int t;
  g = g;
  p = p;
  c = c;
  t = (g = g);
  if (t != 30 || *p != 30) return 1;
  return twice(c) + 2 * c + 22;
}
