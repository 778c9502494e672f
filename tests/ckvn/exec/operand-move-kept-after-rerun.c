// A comparison of an unsigned parameter with 0 on each arm of an if, the
// value also passed to a call on the second arm: resolving the parameter's
// move at the comparison looked at the node again and gave the constant,
// whose move was already resolved, another register; the node was settled
// with that move still pending and pass 3 stopped with internal error S305.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int a, got_b, got_c;
void b(int x) { got_b = x; }
void c(short x, short y) { got_c = x + y; }

void d(short e, short f, unsigned g) {
  if (f)
    a = 0 <= g;
  else {
    c(0, g);
    b(0 >= g);
  }
}

int main(void) {
  d(0, 1, 5);
  if (a != 1) return 1;
  d(0, 0, 7);
  if (got_c != 7 || got_b != 0) return 2;
  d(0, 0, 0);
  if (got_c != 0 || got_b != 1) return 3;
  d(0, 0, 0x18000);
  if (got_c != -32768 || got_b != 0) return 4;
  return 42;
}
