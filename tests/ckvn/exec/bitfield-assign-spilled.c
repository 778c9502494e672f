// The value of an assignment to a 20-bit field, kept in a frame slot across
// a call while eleven other values fill the saved registers: the slot takes
// the whole word, not a field inserted into it.
// REQUIRES: kvnsim
// RUN: %exec 167 -O0
// RUN: %exec 167

struct U { signed f : 20; };
struct U g;
int a[1] = {0x7ffff};
volatile int b = 0x80000;
volatile int v[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

int h(int x) { return x + 1; }

int main(void) {
  int a0 = v[0], a1 = v[1], a2 = v[2], a3 = v[3], a4 = v[4], a5 = v[5];
  int a6 = v[6], a7 = v[7], a8 = v[8], a9 = v[9], a10 = v[10];
  int r = (g.f = (a[0] |= b)) < h(a0);
  return r + a0 + a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9 + a10 + (g.f == -1) * 100;
}
