// A value passed on the stack to a call of many parameters, one of them a
// structure by value, is stored into the outgoing area ahead of the call
// when the register it was in is taken for a division among the other
// arguments.  The store went through a copy whose result the allocator
// placed again, found another argument's store into that area on its way
// and put an exchange node after it, which then chose the value's frame
// slot: no row reads the outgoing area back, and the compile stopped with
// S320 at -O.  The value now stays in the outgoing area up to the call.
// Reduced from generated long functions.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { unsigned a : 5; signed int b : 7; unsigned c : 3; signed int d : 9; unsigned e : 6; short h; signed char sc; unsigned char uc; signed int f : 20; unsigned g : 11; unsigned w; };
unsigned g6;
unsigned g11;
struct S sg0 = {5, 63, 7, 143, 46, 53, 45, 86, 408618, 867, 3211368702u};
short ga[16] = {-124, 805, 717, -811, 414, -861, -614, 889, 844, -30, -997, -341, 278, -951, 167, -111};
unsigned short gu[8] = {9025, 43890, 8845, 38249, 26069, 62927, 37759, 6921};
unsigned f0(unsigned a, unsigned b) { return a * 3u ^ b; }
short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned * q, short h, struct S * s, struct S v, signed char x)
{ *q += a + f * 7u + (unsigned)x * 5u + (unsigned)h * 3u + (unsigned)e + d + b + v.w; s->c = v.a + c; return (short)1u; }
unsigned work(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3, int p4)
{
  unsigned r = 0, i, n = 0;
  int l0 = 94;
  int l1 = 22;
  signed char l5 = 24;
  struct S sl1 = {13, 40, 7, 5, 42, 94, 10, 67, 346002, 1966, 1196490689u};
  l1 = f0(1u, 1u);
  switch (k) {
  case 2:
    r += 0u + (p3);
      switch (k) {
        { unsigned w = g6; while (w) { w >>= 1; p4 += w; if (w) break; } }
      case 2:
        switch (p3 & 7u) {
        case 3:
          sl1.sc = m10(ga[1u & 15u], 13592u, gu[1u & 7u], 1u, (sl1.b), (((unsigned short)(r))), &g11, k, &sg0, sl1, gu[((l5 / k)) & 7u]);
        }
      }
  }
  switch (p4 & 7u) {
  case 1:
    r += 1u + 1u;
  }
  r ^= (unsigned)l0 + (unsigned)l1 + (unsigned)p0 + (unsigned)p1 + (unsigned)p2 + (unsigned)p3 + (unsigned)p4;
  return r;
}
int main(void)
{
  unsigned r = work(2u, -7, 5, 200, 11, 1);
  return (r != 319u) + (g11 != 1196504995u) * 2 + (sg0.c != 7u) * 4;
}
