// A value cut to a 9-bit field, kept in a frame slot across a call while
// eleven other values fill the saved registers.
// REQUIRES: kvnsim
// RUN: %exec 163 -O0
// RUN: %exec 163

struct S { unsigned a; signed b : 9; };
struct S g;
volatile int v[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

int h(int x) { return x + 1; }

int main(void) {
  int a0 = v[0], a1 = v[1], a2 = v[2], a3 = v[3], a4 = v[4], a5 = v[5];
  int a6 = v[6], a7 = v[7], a8 = v[8], a9 = v[9], a10 = v[10];
  int r = (g.b = a10 + 300) - h(a0);
  return r + 300 + a0 + a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9 + a10;
}
