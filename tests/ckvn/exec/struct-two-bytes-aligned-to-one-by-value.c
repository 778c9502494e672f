// A structure of two bytes aligned to one (a char and a bit-field in the
// byte after it) passed by value, among other arguments, from a global, a
// local and a member at an odd offset.  It goes on the stack: no data
// register may hold it.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { char c; unsigned b : 3; };
struct W { char pad; struct S s; };

struct S g = {5, 3};
struct W w = {1, {-7, 6}};

int f(int x, struct S s, int y) { return x + s.c * 10 + s.b * 1000 + y * 100000; }

int main(void) {
  struct S l = g;
  l.b = 7;
  if (f(1, g, 2) != 1 + 50 + 3000 + 200000) return 1;
  if (f(3, l, 4) != 3 + 50 + 7000 + 400000) return 2;
  if (f(0, w.s, 0) != -70 + 6000) return 3;
  return 0;
}
