// After sg0 = sg1, a read of sg0 is a copy of sg0's own memory: a later
// store to sg1 (the whole structure, a member, through a pointer, or by a
// call) does not reach it.  sg0 passed by value after sg1 = sl0 was copied
// from sg1's new contents at -O (a generated function, reduced).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OACEFILPSTUVWYZce

struct S { int f; int g[3]; };
union U { int i; short h[2]; };

struct S sg0, sg1 = {1, {2, 3, 4}};
union U ug0, ug1 = {11};
struct S *volatile psg1 = &sg1;

int take(int a, int b, int c, int d, struct S v) { return v.f + v.g[2]; }
int take_u(union U v) { return v.i; }
void clobber(void) { sg1.f = 40; sg1.g[2] = 50; }

int whole(void) {
  struct S sl0 = {9, {8, 7, 6}};
  sg0 = sg1;
  sg1 = sl0;
  return take(0, 0, 0, 0, sg0);
}

int member(void) {
  sg0 = sg1;
  sg1.f = 5;
  sg1.g[2] = 6;
  return take(0, 0, 0, 0, sg0);
}

int through_pointer(void) {
  sg0 = sg1;
  psg1->f = 20;
  return take(0, 0, 0, 0, sg0);
}

int by_call(void) {
  sg0 = sg1;
  clobber();
  return take(0, 0, 0, 0, sg0);
}

int local_source(void) {
  struct S l1 = {3, {0, 0, 1}};
  struct S l0, l2;
  l0 = l1;
  l1.f = 30;
  l2 = l0;
  l1 = l2;
  l1.g[2] = 9;
  return take(0, 0, 0, 0, l2) * 100 + take(0, 0, 0, 0, l1);
}

int union_copy(void) {
  ug0 = ug1;
  ug1.i = 12;
  return take_u(ug0);
}

int main(void) {
  struct S start = sg1;
  if (whole() != 1 + 4) return 1;
  if (sg0.f != 1 || sg1.f != 9) return 2;
  sg1 = start;
  if (member() != 1 + 4) return 3;
  sg1 = start;
  if (through_pointer() != 1 + 4) return 4;
  sg1 = start;
  if (by_call() != 1 + 4) return 5;
  if (local_source() != 4 * 100 + 3 + 9) return 6;
  if (union_copy() != 11 || ug1.i != 12) return 7;
  return 0;
}
