// q is assigned in one arm of an if while its value, read before a loop
// whose body ends in a return, is still to be read in the other.  The walk
// back from the assignment to that read went from the label after the loop
// into the loop's body (the node before the label, which only jumps away)
// instead of to the jump past the loop that reaches the label: the copy of
// q's old value followed a read in the body, which never runs, and the if's
// test read a register nothing had set (f(2, 1) took the then arm and gave
// 1 for 3 at -O).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

static unsigned gi;
static int gx = -10, gy = -1;
static unsigned char gz = 0x7E;

static int f(int p, int q) {
  unsigned n = 7;
  gx += q;
  while (n < 3) {
    gx ^= q;
    return 3;
  }
  if (0 >= q) {
  again:
    q = gy;
    for (gi = 0; gi <= 4; gi += 1)
      if (gz == 9)
        goto again;
  } else
    gx = q;
  return p + q;
}

int main(void) {
  if (f(2, 1) != 3 || gx != 1) return 1;
  gx = 0;
  return f(2, 0) == 1 && gx == 0 ? 0 : 2;
}
