// The value of a store through a pointer converted to a floating type.
// The store's value is the stored operand's register, and the conversion
// read its sign there: f = (*pi = u) converted u as unsigned (4294967296.0
// for -16.0), d = (*pu = s) converted the short s as signed (-3.0 for
// 4294967293.0).  It now converts from the target's type.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int i2, *pi = &i2;
unsigned u2, *pu = &u2, u = 0xFFFFFFF0u;
short ss = -3, *pss = &ss;
unsigned short us = 65535;
int x = -16;
float f;
double d;

int main(void) {
  f = (*pi = u);
  if (f != -16.0f) return 1;
  d = (*pi |= u);
  if (d != -16.0) return 2;
  d = (*pu = ss);
  if (d != 4294967293.0) return 3;
  d = (*pu = x);
  if (d != 4294967280.0) return 4;
  d = (*pss = us);
  if (d != -1.0) return 5;
  f = (*pu = us);
  if (f != 65535.0f) return 6;
  return 0;
}
