// A comparison's value passed as an argument that goes on the stack (the
// fifth and later prototyped argument of each kind, or a variable one) is
// stored in the outgoing area as the int 0 or 1, converted where the
// parameter is char, short, float or double.
// REQUIRES: kvnsim
// RUN: %exec 63 -O0
// RUN: %exec 63

int g = -5;
unsigned u = 7;

int ints(int a, int b, int c, int d, int e, int f, int h) { return a + b + c + d == 10 ? e * 4 + f * 2 + h : 99; }
int (*through)(int, int, int, int, int, int, int) = ints;
int narrow(int a, int b, int c, int d, char e, short f, unsigned char h) {
  return a + b + c + d == 10 ? e * 4 + f * 2 + h : 99;
}
int mixed(int *p, int a, int b, int c, int d, int e, int *q, int f) {
  return p == q && a + b + c + d == 10 ? e * 2 + f : 99;
}
int reals(double a, double b, float c, int d, int e, int f, int h, float x, double y, int z) {
  return a + b + c == 6 && d + e + f + h == 10 ? (int)(x * 4 + y * 2) + z : 99;
}
// The variable arguments follow the last named one on the stack.
int vars(int n, ...) {
  int s = 0;
  int k;
  for (k = 1; k <= n; k++) s = s * 2 + (&n)[k];
  return s;
}

int main(void) {
  int bad = 0;
  int k = 0;
  bad |= ints(1, 2, 3, 4, g < 0, g > 0, g == -5) != 5;
  bad |= ints(1, 2, 3, 4, g >= -5, g != -5, g <= -6) != 4;
  bad |= ints(1, 2, 3, 4, u < 8U, u > 6U, u >= 8U) != 6;
  bad |= through(1, 2, 3, 4, g < 0, g > 0, g == -5) != 5;
  bad |= narrow(1, 2, 3, 4, g < 0, g != 0, g > 0) != 6;
  bad |= mixed(&k, 1, 2, 3, 4, g < 0, &k, u == 7) != 3;
  bad |= reals(1, 2, 3, 1, 2, 3, 4, g < 0, g == -5, g > 0) != 6;
  bad |= vars(3, g < 0, g > 0, u != 0) != 5;
  bad |= vars(6, 1, 2, 3, 4, g < 0, u <= 6U) != 1 * 32 + 2 * 16 + 3 * 8 + 4 * 4 + 2 + 0;
  return bad ? 1 : 63;
}
