// x = (s.f = c): the value x takes is c cut to the field's width (-7680 and
// 2 here), not c.  Constant propagation carried c itself on to x's reads.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { int a : 20; int f : 14; unsigned u : 3; } g;

int main(void) {
  int x, y;
  x = (g.f = 0x2200);
  y = (g.u = 10);
  return (x != -7680) + 2 * (y != 2);
}
