// A cast to the type of the operator above it was dropped as if that
// operator converted its operand itself.  A comma hands its right operand on
// as it is: (i++, (unsigned short)u) kept all of u, (k ? 7 : 1, (unsigned
// short)u) likewise.  A condition tests its operand's own value: (int)f ? a
// : b and (int)f && k with f 0.5 took f as true.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned u = 0xFFFFFFFDu;
int k = 1, i = 5, a = 7, b = 9;
float f = 0.5f, h = 2.5f;
double d;

int main(void) {
  if ((int)((k ? 7 : 1), (unsigned short)u) != 65533) return 1;
  if ((int)(i++, (unsigned short)u) != 65533) return 2;
  if ((int)(i++, (signed char)u) != -3) return 3;
  if ((int)(i++, (int)h) != 2) return 4;
  d = (i++, (int)u);
  if (d != -3.0) return 5;
  if (((int)f ? a : b) != 9) return 6;
  if (((int)f && k) != 0) return 7;
  if (((int)f || !k) != 0) return 8;
  if (((int)h + i) != 11) return 9;
  return 0;
}
