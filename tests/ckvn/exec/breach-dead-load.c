// A volatile element read only for its access (the left side of a comma):
// the address plus a constant and the load become one load with an offset,
// whose value nothing reads; the new load still ends that value's range.
// REQUIRES: kvnsim
// RUN: %exec 14 -O0
// RUN: %exec 14

volatile unsigned char g[10][5] = {{0}, {0, 7}};
int k = 1;

int main(void) {
  int r = 6;
  r ^= ((g[k + 5][k], r) < 7);
  return r + g[k][k];
}
