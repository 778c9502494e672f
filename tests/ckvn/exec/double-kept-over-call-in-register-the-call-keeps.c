// A double made once and passed to two calls lives across the first one
// without a register there after the choices: the register then chosen
// for it from that call itself was one the call destroys (e0 in twice; e2
// in nested, where the double is the result of a conversion by a run-time
// call), and the second call got what the first had left in it.  It is
// now a register the call keeps.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

double got;
double sum;

int g(unsigned a, int b, double c) {
  double t = c * 0.5 + a, u = c - b;  // uses the registers a call may change
  got = c;
  sum += t * u;
  return 1;
}

int twice(unsigned char p0, ...) {
  signed char l0 = 1;
  l0 = g(p0, l0, p0);
  p0 = g(p0, p0, p0);
  return l0;
}

int gi[4];
float gotf;
struct S0 { unsigned short m0; signed char m1; };
struct S0 g0 = {36, 25};
volatile double sink;

void take(int i, float f) { gotf = f; }
int *f1(int dep, struct S0 p0, short p1, unsigned short p2, double p3) {
  sink = (double)p0.m0 * 3.0;
  return &gi[3];
}
void nested(unsigned p3, struct S0 p7) { take(*f1(2, p7, 1, 3, p3), p3 / 16384.0); }

int main(void) {
  int bad = 0;
  if (twice(3, 5) != 1 || got != 3.0) bad |= 1;
  nested(16384, g0);
  if (gotf != 1.0f) bad |= 2;
  return bad;
}
