// An unsigned all-ones constant in a floating product converts to
// 4294967295: the product is not the negated other operand.  Integer
// products by it still wrap to the negation.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

static float g5 = 255.0f;
double gd = 3.0;
volatile float vf = 2.0f;
int main(void) {
  int r = 0;
  unsigned k = 5;
  g5 *= 0xFFFFFFFFu;
  if (g5 != 255.0f * 4294967296.0f) r |= 1;
  if (vf * 0xFFFFFFFFu != 8589934592.0f) r |= 2;
  if (gd * 4294967295u != 12884901885.0) r |= 4;
  if (vf * -1 != -2.0f) r |= 8;
  if (k * 0xFFFFFFFFu != 0xFFFFFFFBu) r |= 16;
  return r;
}
