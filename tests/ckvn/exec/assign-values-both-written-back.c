// Two assignments inside one expression: both values are written back to
// their variables after the | that reads them, and a keeps its own value.
// REQUIRES: kvnsim
// RUN: %exec 7 -O0
// RUN: %exec 7

int g = 0x41;
int a;

int f(int b) { return (g = g - 1) | (a = b); }

int main(void) {
  int r = f(0x1E2F);
  return (a == 0x1E2F) + 2 * (r == 0x1E6F) + 4 * (g == 0x40);
}
