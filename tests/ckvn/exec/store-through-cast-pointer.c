// An object written or read through a pointer cast from a char or void
// pointer (an int at an offset in a byte buffer or a register block) is
// the object of the lvalue's type; a char lvalue may reach any object.
// At -O the store through (int *)(q + 4) was classed as a char store, so
// the read of dev.data after it was taken from before it (a6 returned 0);
// the same for a struct member through a cast, a read through a cast
// against a later store of the member, and a char read between two stores
// of a global int (the first store was dropped as dead).  Each failing
// case sets its bit of the result.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -O2

struct R { int ctrl; int data; } dev;
struct S { int i; };
struct T { int pad; int i; } gt;
int x;
short sx;

int a6(char *q) { dev.data = 0; *(int *)(q + 4) = 3; return dev.data; }
int member(void *q) { gt.i = 0; ((struct S *)((char *)q + 4))->i = 3; return gt.i; }
int read_cast(char *q) { int a; dev.data = 1; a = *(int *)(q + 4); dev.data = 7; return a + *(int *)(q + 4); }
int read_char(char *p) { char c; x = 0x203; c = *p; x = 0x105; return c + *p; }
/* Already right; kept so that the classes of casts between typed pointers stay. */
int read_half(void) { int a; x = 0x20003; a = *(short *)&x; x = 0x10005; return a + *(short *)&x; }
int store_half(void) { x = 0; *(short *)&x = 7; return x; }
int store_char(int *p) { x = 1; *(char *)p = 9; return x; }

int main(void) {
  int r = 0;
  if (a6((char *)&dev) != 3) r |= 1;
  if (member(&gt) != 3) r |= 2;
  if (read_cast((char *)&dev) != 8) r |= 4;
  if (read_char((char *)&x) != 8) r |= 8;
  if (read_half() != 8) r |= 16;
  if (store_half() != 7) r |= 32;
  if (store_char(&x) != 9) r |= 64;
  return r;
}
