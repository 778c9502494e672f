// A unary minus negates a floating constant in place only when the
// constant follows the minus directly (-1.5).  Further in, under a cast or
// inside parentheses, the constant was negated as well and the minus node
// negated the operand again: -((int)1000.25) was 1000, -(1.5 + x) 2.5;
// and a constant after a binary minus inside it, -(2.0 - 1.5), was -3.5.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

double x = 1.0;
int main(void) {
  int r = 0;
  if (-((int)1000.25) != -1000) r |= 1;
  if (-(short)2.5f != -2) r |= 2;
  if (-(1.5 + x) != -2.5) r |= 4;
  if (-1.5 + x != -0.5) r |= 8;
  if (x - -1.5 != 2.5) r |= 16;
  if (-(1.5) != -1.5) r |= 32;
  if (-(2.0 - 1.5) != -0.5) r |= 64;
  if (-(2.5f - 0.5f) != -2.0f) r |= 128;
  if (-(1.0 - 0.25) * x != -0.75) r |= 256;
  if (- -1.5 != 1.5) r |= 512;
  if ((double)-1.5 - 1.0 != -2.5) r |= 1024;
  return r;
}
