// An argument passed on the stack (f, the sixth of m10) reached its place
// through a temporary: the move into the outgoing area needed a register
// of its own, so the call read a copy of the value at another index, while
// the value itself had already been given the outgoing area as its place
// and was stored there earlier.  That store looked for the call that takes
// the value by its work register, found none (the call names the copy),
// and the compile stopped with S507 "parameter not found" at -O (a long
// generated function with bit-field structs and calls of ten parameters).
// The store now finds the call through the temporary copies that follow.
// The declarations are kept as reduced: the choice of the temporary
// depends on them.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { unsigned a : 5; signed int b : 7; unsigned c : 3; signed int d : 9; unsigned e : 6; short h; signed char sc; unsigned char uc; signed int f : 20; unsigned g : 11; unsigned w; };
signed char g3;
unsigned g6;
unsigned g10;
struct S sg0 = {28, 35, 4, 233, 16, 91, 15, 55, 46138, 2019, 385894704u};
short ga[16] = {883, -916, 10, -652, 640, -557, -583, -670, 237, -117, 949, -594, -888, -378, 309, 865};
unsigned short gu[8] = {30925, 21624, 22660, 18962, 64725, 12131, 40523, 33044};
int h_s(short *p, unsigned v) { *p |= v; return (int)1u - 99; }
short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned * q, short h, struct S * s, struct S v, signed char x)
{ *q += a; s->c = v.a + c; return (short)1u; }
unsigned work(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3, int p4)
{
  unsigned r = 0, i, n = 0;
  short la[8] = {-709, 414, 537, 415, 283, -143, -737, 154};
  unsigned short l1 = 83;
  unsigned char l3 = 10;
  r += sg0.f++ + --sg0.sc;
  l1 = la[1u & 7u] + ga[6];
    sg0.d = h_s(&la[(unsigned)((p3)) % 8u], (1u ? (gu[1u & 7u] * (unsigned)(p4)) : 1u));
  switch (k) {
  case 0:
    sg0.b = m10(1u, sg0.g, p1, 1u, ((int)((ga[(unsigned)(g3) % 16u] && k))), ((unsigned)((16u ? l1 : la[1u & 7u])) << (la[k & 7u] & 31u)), &g6, sg0.g, &sg0, sg0, ((sg0.d) - (g3 % (la[(unsigned)((p4)) % 8u] | 1))));
  }
  switch (((((-(p3)))))) {
    case -4:
      switch ((((g10 | p0)))) {
        case 4:
          switch (1u) {
          default: g6 |= ((r));
          }
      }
  }
  l3 = h_s(&ga[(unsigned)((l1)) % 16u], (la[k & 7u] ? (gu[(unsigned)1u % 8u] != ga[(unsigned)(((short)(p2))) % 16u]) : 1u));
  return r + l3 + g6;
}
int main(void)
{
  unsigned r = work(0u, 6, -5, 7, 9, 123456);
  return r != 46311u ? 1 : g6 != 1 ? 2 : sg0.b != 1 ? 3 : sg0.c != 7 ? 4 : sg0.d != -98 ? 5 : 0;
}