// k is assigned in a call's argument and again in one arm of an if; the
// later read of k walked back from the join and gave every node on the
// way its first value, the arm's too, where the arm's own value (never
// read before the join) was the one held: the read took a register that
// nothing had written (1 here, 9 at -O0).  A path that brings another
// value of the variable now carries that value to the join.  Found by
// csmith --no-longlong --no-pointers --no-structs seed 5680 (S320 at -O,
// the same read as both operands of k ^ 4).
// REQUIRES: kvnsim
// RUN: %exec 9 -O0
// RUN: %exec 9

static int sub(int a, int b) { return a - b; }
static signed char narrow_sum(signed char a, signed char b) { return a + b; }
static int g = 5, h, seen;

static int f(int p, int q, unsigned u) {
  int k = 7;
  g |= sub((narrow_sum(u, 0), 0), (k = 9));
  if (q = (p ^= (narrow_sum(0, u), 0)))
    k = 9;
  else
    q = 0;
  h = q && g;
  seen = k;
  return 0;
}

int main(void) {
  f(1, 3, 4);
  return seen;
}
