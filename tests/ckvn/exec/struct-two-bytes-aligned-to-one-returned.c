// A structure of two bytes aligned to one (a char and a bit-field in the
// byte after it) returned by value comes back through the hidden pointer in
// a4, as a larger one does: no data register may hold it.  Results from a
// global, a member at an odd offset, a pointer and a parameter, stored into
// a local and an odd member, read as a call's member, passed on by value
// and returned through a function pointer.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { char c; unsigned b : 5; };
struct W { char pad; struct S s; };

struct S g = {5, 3};
struct W w = {1, {-7, 6}};

struct S from_global(int x) { struct S s = g; s.c += x; return s; }
struct S from_member(void) { return w.s; }
struct S through(const struct S *p, int b) { struct S s = *p; s.b = b; return s; }
struct S same(struct S s) { return s; }
int weigh(struct S s, int k) { return s.c * 10 + s.b * 1000 + k; }

int main(void) {
  struct S (*fp)(struct S) = same;
  struct S l = from_global(2);
  if (l.c != 7 || l.b != 3) return 1;
  if (from_member().c != -7 || from_member().b != 6) return 2;
  w.s = through(&g, 21);
  if (w.pad != 1 || w.s.c != 5 || w.s.b != 21) return 3;
  if (weigh(same(l), 4) != 70 + 3000 + 4) return 4;
  l = fp(w.s);
  if (l.c != 5 || l.b != 21 || weigh(fp(g), 0) != 50 + 3000) return 5;
  return 0;
}
