// The minus of an unsigned operand of a floating + or - is taken modulo
// 2^32 before the conversion: d - (-u) for u = 1 is d - 4294967295.0, not
// d + 1.  The simplifier turned such a pair of minus signs into one
// operation on u's value.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned one = 1;
double five = 5.0;
float fivef = 5.0f;
int main(void) {
  unsigned u = one;
  int r = 0;
  if (five - (-u) != 5.0 - 4294967295.0) r |= 1;
  if (five + (-u) != 5.0 + 4294967295.0) r |= 2;
  if ((-u) + five != 4294967295.0 + 5.0) r |= 4;
  if (fivef - (-u) >= 0.0f) r |= 8;
  return r;
}
