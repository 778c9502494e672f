// A negative zero written as a constant, negated, converted or made by
// the fold of a product keeps its sign bit; sums that cancel are +0.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

union U { float f; unsigned u; };
union D { double d; unsigned u[2]; };
static unsigned fb(float f) { union U x; x.f = f; return x.u; }
static unsigned dh(double d) { union D x; x.d = d; return x.u[1]; }
float g = -0.0f;
double gd = -(0.0);
float gc = (float)-0.0;
float pz = 1.0f - 1.0f;
double pm = -1.0 + 1.0;
double mz = 0.0 * -1.0;
int main(void) {
  int r = 0;
  if (fb(-0.0f) != 0x80000000u) r |= 1;
  if (dh(-0.0) != 0x80000000u) r |= 2;
  if (fb(g) != 0x80000000u || dh(gd) != 0x80000000u || fb(gc) != 0x80000000u) r |= 4;
  if (fb(pz) != 0 || dh(pm) != 0) r |= 8;
  if (dh(mz) != 0x80000000u) r |= 16;
  if (fb(0.0f) != 0 || dh(0.0) != 0) r |= 32;
  if (-0.0f != 0.0f) r |= 64;
  return r;
}
