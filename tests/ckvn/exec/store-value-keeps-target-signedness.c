// The value of a store into a signed bit-field, char or short through a
// pointer is cut to the target's width and sign-extended, while the tree
// it came from is the unsigned operation (f &= 0xD119A207).  Converting that
// value on (to a wider bit-field, to float) took the sign from the tree:
// the field's value was extracted with extr.u, and the float made with
// utof, so -7680 became 8704 and -16 became 4294967280.  A whole word is
// what its type says: the work register of k ? 5 : *pu is signed as its
// first arm, and the conditional is unsigned.  The value of a store from
// one bit-field into another of the other signedness was cut to the
// target's width with the source's sign (t.d = t.g gave 355 for -157).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { int a : 20; int f3 : 14; int f7 : 27; };
struct S g = {906, -64, 0};
struct S h;
struct T { unsigned g : 11; int d : 9; } t = {867, 0};
int x;
signed char c;
short s;
signed char *pc = &c;
short *ps = &s;
float f;
double d;
unsigned w = 0x80000000u;
unsigned *pu = &w;
int k;

int main(void) {
  h.f7 = (g.f3 &= 0xD119A207);
  if (h.f7 != -7680 || g.f3 != -7680) return 1;
  g.f3 = -64;
  f = (g.f3 &= 0xD119A207);
  if (f != -7680.0f) return 2;
  c = -1;
  f = (*pc &= 0x800000F0u);
  if (f != -16.0f) return 3;
  s = -1;
  d = (*ps &= 0x8000F000u);
  if (d != -4096.0) return 4;
  f = k ? 5 : *pu;
  if (f != 2147483648.0f) return 5;
  x = (t.d = t.g);
  if (x != -157 || t.d != -157) return 6;
  x = (t.g = t.d);
  if (x != 1891 || t.g != 1891) return 7;
  return 0;
}
