// The value of a store of a bit-field's value through a pointer to unsigned,
// converted to a floating type.  The stored operand is the field's value,
// extended in its register from the field's width, and the conversion took
// its sign from there: d = (*pu = s.b) made -2.0 of s.b's -2, where *pu holds
// 4294967294.  The value is made unsigned before the conversion.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { int a : 20; int b : 14; signed char c : 4; } s = {-1, -2, -3};
unsigned u, *pu = &u;
int i, *pi = &i;
int v = -5752;
float f;
double d;

int main(void) {
  d = (*pu = s.b);
  if (d != 4294967294.0) return 1;
  d = (*pu = s.c);
  if (d != 4294967293.0) return 2;
  f = (*pu = (s.b = v));
  if (f != 4294961544.0f) return 3;
  d = (*pu = (s.a = v));
  if (d != 4294961544.0) return 4;
  d = (*pu = (s.c |= 8));
  if (d != 4294967293.0) return 5;
  d = (*pi = (s.b = v));
  if (d != -5752.0) return 6;
  return 0;
}
