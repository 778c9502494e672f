// c ? (s.f = v) : w: the first arm's value is cut to the field's width and
// extended in its register, and the arms meet in that word.  The result
// took the field's width alone as its size, which named no type, and the
// compile stopped with S318.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { int a : 20; int d : 5; unsigned u : 3; } s;
int k = 29, z;

int main(void) {
  int x = k ? (s.d = k) : 3;
  int y = z ? (s.a = 1) : (s.u = k);
  if (x != -3 || y != 5) return 1;
  if ((k ? (s.u = k) : -1) + 1 != 6) return 2;
  return 0;
}
