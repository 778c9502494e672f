// _sat integers clamp where plain ones wrap: sums, differences, products
// (by a register, a small constant and a power of two), left shifts,
// negation, and the narrowing into a _sat char or short.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int printf(const char *, ...);
volatile _sat int big = 0x7ffffff0, small = -0x7ffffff0, k = 100000;
volatile _sat unsigned ubig = 0xfffffff0u, u5 = 5;
volatile int n = 3, wide = 1000;

int main(void) {
  int r = 0;
  _sat int s;
  _sat unsigned u;
  _sat char c;
  _sat short h;
  _sat unsigned char uc;
  s = big + (_sat int)100;
  if (s != 0x7fffffff) r |= 1;
  s = small - (_sat int)100;
  if (s != (_sat int)(-0x7fffffff - 1)) r |= 2;
  s = big + (_sat int)3;
  if (s != 0x7ffffff3) r |= 4;
  s = k * k;
  if (s != 0x7fffffff) r |= 8;
  s = small * (_sat int)3;
  if (s != (_sat int)(-0x7fffffff - 1)) r |= 16;
  s = big * (_sat int)8;
  if (s != 0x7fffffff) r |= 32;
  s = big << n;
  if (s != 0x7fffffff) r |= 64;
  s = -small;
  if (s != 0x7ffffff0) r |= 128;
  u = ubig + (_sat unsigned)100;
  if (u != 0xffffffffu) r |= 256;
  u = u5 - ubig;
  if (u != 0) r |= 512;
  u = ubig * (_sat unsigned)3;
  if (u != 0xffffffffu) r |= 1024;
  c = (_sat char)wide;
  h = (_sat short)(wide * 100);
  /* The unsigned narrowing reads its source as unsigned: -1000 is large. */
  uc = (_sat unsigned char)(-wide);
  if (c != 127 || h != 32767 || uc != 255) r |= 2048;
  s = (_sat int)wide - (_sat int)7;
  if (s != 993) r |= 4096;
  printf("%d\n", r);
  return r != 0;
}
