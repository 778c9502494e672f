// Regrouping an integer constant out of a floating operand keeps the
// operation floating: w + (255.0 + 1u) is not (w + 1u) + 255.0 taken
// unsigned, nor w * (0.5 * 3) an int product that overflows.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

static int w = -22135;
static short v = -22135;
static float f = -3.0f;
int big = 2147483647;
int main(void) {
  int r = 0;
  if ((int)(w + (255.0 + 1u)) != -21879) r |= 1;
  if ((int)(v + (255.0 - 1u)) != -21881) r |= 2;
  if (w * (0.5 * 3u) != -33202.5) r |= 4;
  if (f + (1.5f + 2u) != 0.5f) r |= 8;
  if (big + (0.5 + 1) != 2147483648.5) r |= 16;
  if (big * (0.5 * 2) != 2147483647.0) r |= 32;
  return r;
}
