// A cast of a float to int under an int operation that simplifies to its
// left operand (x >> 0, x & -1): the cast goes, as the operation converts
// its operand to int itself, and the operation then gave way to the float,
// so that a narrowing above it converted the float straight to unsigned
// char (-101.0 gave 0 where (int) gives -101, 155 as unsigned char), at
// -O0 and -O alike.  The left that replaces the operation now keeps the
// conversion to the operation's type.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned char tuc(unsigned char v) { return v; }
float f = -101.5f;
short h = -303;
double d = -40000.75;

int main(void) {
  if (tuc((int)((float)h / 3.0f) >> (0 & 31)) != 155) return 1;
  if (tuc((int)f & -1) != 155) return 2;
  if ((signed char)((int)d >> (7 & 8)) != -64) return 3;
  if (tuc((int)f >> 0) != 155 || tuc((int)f * 1) != 155 || tuc((int)f | 0) != 155) return 4;
  return 0;
}
