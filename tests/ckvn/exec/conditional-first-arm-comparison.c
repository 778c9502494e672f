// k ? a < b : y: the first arm is a comparison's value (two bits, the int 0
// or 1 in its register), and the result took that size: y was cut to its
// low two bits (5 became 1).  The arms now meet in an int.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int k, a = 1, b = 2, y = 5, x;
unsigned w = 0x80000000u;
float f;

int main(void) {
  x = k ? a < b : y;
  if (x != 5) return 1;
  x = (k ? !a : y) + 1;
  if (x != 6) return 2;
  x = !k ? a > b : y;
  if (x != 0) return 3;
  x = k ? a < b : b > a;
  if (x != 1) return 4;
  f = k > 1 ? (unsigned)(k >= 2) : w;
  if (f != 2147483648.0f) return 5;
  return 0;
}
