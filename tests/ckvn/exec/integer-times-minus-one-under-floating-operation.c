// x * -1.0 and x / -1.0 become -x: an integer x is converted to the
// operation's floating type before the minus.  Negated as an unsigned, 16u
// gave 4294967280.0 for -16.0 (and a constant 0xFFFFFFF0U 16.0); negated as
// an int, INT_MIN stayed -2147483648.0.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned sixteen = 16;
int least = -2147483647 - 1;
int main(void) {
  unsigned u = sixteen;
  int i = least;
  int r = 0;
  if (u * -1.0 != -16.0) r |= 1;
  if (u / -1.0 != -16.0) r |= 2;
  if (-1.0f * u != -16.0f) r |= 4;
  if (0xFFFFFFF0U * -1.0 != -4294967280.0) r |= 8;
  if (i * -1.0 != 2147483648.0) r |= 16;
  return r;
}
