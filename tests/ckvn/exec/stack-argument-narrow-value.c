// An argument passed on the stack whose value is held narrower than its
// type: the value of *pi = c is the char c's register, and it was stored
// as one byte of the int, the rest of the word left from what was there
// before.  The value of *pi = s.f (a field's value, extracted in its
// register) was stored as the byte that holds the field.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int i2, *pi = &i2;
signed char sc = -5;
unsigned char uc = 200;
struct S { int a : 20; int e : 3; } s = {906, 1};

int last(int a, int b, int c, int d, int e, int f, int g, int h, int x) {
  return a + b + c + d + e + f + g + h + x;
}

int main(void) {
  if (last(1, 1, 1, 1, 1, 1, 1, 1, 0x12345678) != 0x12345680) return 1;
  if (last(0, 0, 0, 0, 0, 0, 0, 0, (*pi = sc)) != -5) return 2;
  if (last(1, 1, 1, 1, 1, 1, 1, 1, 0x12345678) != 0x12345680) return 3;
  if (last(0, 0, 0, 0, 0, 0, 0, 0, (*pi = uc)) != 200) return 4;
  if (last(1, 1, 1, 1, 1, 1, 1, 1, 0x12345678) != 0x12345680) return 5;
  if (last(0, 0, 0, 0, 0, 0, 0, 0, (*pi = s.e)) != 1) return 6;
  return 0;
}
