// A bit-field of a global, read through the global's address, leaves its
// register where a division takes the register pair: it is stored back into
// its field, or read from it again where it is used.  Either move needs a
// data register for its row's scratch, and every data register but the
// scratch of the node before and the divisor that node read for the last
// time holds a value; the move counted those two as taken and the compile
// stopped with S320 at -O.  Reduced from a generated long function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { unsigned a : 5; signed int b : 7; unsigned c : 3; signed int d : 9; unsigned e : 6; short h; signed char sc; unsigned char uc; signed int f : 20; unsigned g : 11; unsigned w; };
unsigned g4;
unsigned g7;
unsigned g12;
unsigned g14;
struct S sg1 = {7, 13, 4, 16, 11, 94, 92, 99, 225687, 1702, 3125580484u};
struct S sg2 = {7, 54, 6, 248, 42, 77, 7, 12, 271851, 1612, 3291871348u};
short ga[16] = {23, -106, -309, 449, -527, 516, 440, -885, 219, -217, 417, -940, 456, -45, -780, 207};
short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned * q, short h, struct S * s, struct S v, signed char x)
{ *q += a + f; s->c = v.a + c; return (short)1u; }

// sg1.f is stored back into its field before the division.
unsigned store_back(unsigned k, short p0, signed char p1, unsigned char p2)
{
  unsigned r = 0;
  unsigned l5 = 39;
  unsigned l8 = 65;
  unsigned l9 = 34;
  int l11 = 87;
  struct S sl1 = {5, 41, 1, 53, 18, 86, 57, 45, 491294, 1433, 2614247107u};
  l5 = g7 + k + 21u;
  r += 1u + k;
  l8 = k;
  { unsigned w = 1u + 1u; do { l9 ^= w * 886u; } while (--w); }
  g14 >>= (sl1.a);
  sg2.f = m10(7, l11, 225, sg2.h, ((sl1.h)), (((unsigned)(sg1.f)) ^ (p2 / (g14 | 1u))), &g12, ((-(sl1.a))), &sg1, sg2, 1u);
  r ^= (unsigned)l5 + (unsigned)l8 + (unsigned)l9 + (unsigned)p0 + (unsigned)p1 + (unsigned)p2;
  return r;
}

// sg1.f is read again from its field after the division.
unsigned read_again(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3)
{
  unsigned r = 0;
  unsigned l5 = 39;
  unsigned l8 = 65;
  unsigned l9 = 34;
  int l11 = 87;
  struct S sl1 = {5, 41, 1, 53, 18, 86, 57, 45, 491294, 1433, 2614247107u};
  l5 = g7 + k + 21u;
  l8 = k;
  l9 = 1u + k;
  { unsigned w = g4; while (w) { w >>= 1; ga[1u & 15u] += w; if (w) break; } }
  g14 >>= (sl1.a);
  sg2.f = m10(7, l11, 225, sg2.h, ((sl1.h)), (((unsigned)(sg1.f)) ^ (p2 / (p3 | 1u))), &g12, ((-(sl1.a))), &sg1, sg2, 1u);
  r ^= (unsigned)l5 + (unsigned)l8 + (unsigned)l9 + (unsigned)p0 + (unsigned)p1 + (unsigned)p2 + (unsigned)p3;
  return r;
}

int main(void)
{
  unsigned r = store_back(7u, 17621, -9, 235);
  unsigned s = read_again(7u, 17621, -9, 235, 45778);
  return (r != 19354u) + (s != 63668u) * 2 + (g12 != 58145u) * 4 + (sg1.c != 0u) * 8 + (sg2.f != 1) * 16;
}
