// With -FPU: products added and taken away (madd.f, msub.f), every
// comparison, negation, unsigned conversions both ways and the _fract
// conversions (ftoq31, q31tof), against values exact in float.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0 -FPU
// RUN: %exec 0 -FPU

int printf(const char *, ...);
volatile float a = 1.5f, b = -2.25f, c = 10.0f, big = 3000000000.0f;
volatile unsigned u = 4000000000u;
volatile _fract f = -0.375;
int r;

static void want(int bit, int ok) {
  if (!ok) {
    printf("%d\n", bit);
    r |= 1 << bit;
  }
}

int main(void) {
  float t;
  t = c + a * b;
  want(0, t == 6.625f);
  t = c - a * b;
  want(1, t == 13.375f);
  want(2, (a < b) + (a <= b) * 2 + (a > b) * 4 + (a >= b) * 8 + (a == b) * 16 + (a != b) * 32 == 44);
  t = -b;
  want(3, t == 2.25f);
  want(4, (unsigned)big == 3000000000u);
  want(5, (float)u == 4000000000.0f);
  want(6, (float)f == -0.375f);
  want(7, (_fract)(a - 2.0f) == -0.5);
  want(8, (int)(b * c) == -22);
  return r != 0;
}
