// A parameter that arrives on the stack, assigned in the first arm of a
// conditional whose test is a float comparison made by a helper call, is
// taken at the join in a register that holds the constant 1.0f up to the
// call.  The load of the parameter for the jump to the join went before
// the call, where the constant still waited in that register to be passed:
// the helper compared the parameter's bits for 1.0f, and the second arm
// was taken (take returned -70000 for 0 at -O).  A transfer before a
// branch's comparison is placed only where no value leaves the node
// before it in that register.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int i = -16;
unsigned char uc = 200;
unsigned got;
int locals;

void outu(unsigned v) { got = v; }

int take(signed char p0, unsigned char p1, short p2, unsigned short p3, int p4, unsigned p5) {
  signed char l0 = p0 + 1;
  unsigned char l1 = p1 ^ 0x81;
  short l2 = p2 - 3;
  unsigned short l3 = p3 + 7;
  int l4 = -p2 * 3;
  unsigned l5 = p5 * 5U;
  outu(1.0f > (float)(!i >> (uc & 7)) ? (p4 %= 1) : 0);
  locals = l0 + l1 + l2 + l3 + l4 + (int)l5;
  return p4;
}

int main(void) {
  if (take(-5, 200, -300, 60000, -70000, 16) != 0 || got != 0) return 1;
  if (locals != -4 + 73 - 303 + 60007 + 900 + 80) return 2;
  i = 0;
  if (take(-5, 200, -300, 60000, -70000, 16) != -70000 || got != 0) return 3;
  if (take(-5, 200, -300, 60000, 12, 16) != 12) return 4;
  return 0;
}
