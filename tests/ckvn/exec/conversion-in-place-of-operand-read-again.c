// A conversion made in its operand's register, of a value that the call
// after it reads again: l converted for the first argument and passed whole
// as the second.  The result took the register that l leaves the node in
// (the group's scan of the result's stretch passed over l, a member of its
// group), and the second argument was the converted value.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int g;
static int use(int x) { g += x; return g; }
static unsigned us(unsigned short a, unsigned b) { return a + b; }
static int sc(signed char a, int b) { return a + b; }

unsigned to_short(int p) {
  int l = 0;
  if (use(l ^= p)) return us(l, l);
  return 0;
}

int to_char(int p) {
  int l = 0;
  if (use(l ^= p)) return sc(l, l);
  return 0;
}

int main(void) {
  if (to_short(0x12341) != 0x2341u + 0x12341u) return 1;
  if (to_char(0x1ff) != -1 + 0x1ff) return 2;
  return 0;
}
