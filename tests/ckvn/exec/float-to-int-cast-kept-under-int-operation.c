// A cast of a float or double to int under an int operation of the cast's
// type: the fold dropped it, taking the operation to convert its operand
// itself, which an integer operation does not do for a floating one.
// (int)(double)i & (127 & ar[1]) became an '&' of doubles, for which no
// row exists (S320 at -O0 and -O), and the negation in
// (unsigned)-(int)(f * 0.5f) + k was made on the float (0 for 32).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int i = -16;
short ar[4] = {-1, 300, -32768, 77};
unsigned char ub = 64;
unsigned k = 0;

int main(void) {
  if ((((int)((double)i)) & (127 & ar[1])) != 32) return 1;
  if (((int)((double)i / 3.0) & (127 & ar[1])) != 40) return 2;
  if ((unsigned)(-((int)((float)(-ub) * 0.5f))) + k != 32) return 3;
  return 0;
}
