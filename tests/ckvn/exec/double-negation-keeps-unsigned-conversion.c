// -(unsigned)(-(unsigned)x) of an int x: the casts under the minus signs
// go, as each minus converts its operand itself, and -(-x) then gave way
// to x with its own type, int: (float) of it was -16.0 for 4294967280.0
// at -O0 and -O.  The operand that stands for the two minus signs keeps a
// conversion to their type.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int i = -16, k = 0;

int main(void) {
  float f = (float)(-(unsigned)(-(unsigned)(k ? -300 : i)));
  double d = -(unsigned)(-(unsigned)i);
  if (f < 0) return 1;
  if (d != 4294967280.0) return 2;
  if (-(unsigned)(-(unsigned)i) / 16 != 268435455u) return 3;
  return 0;
}
