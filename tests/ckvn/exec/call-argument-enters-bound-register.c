// The first argument, (short)p3, is bound to d4 at the call; the division
// in the last argument takes the extended register e4 for its result, so
// the first argument was moved aside to d8 over the division.  The eviction
// cleared the call's own record of the argument with the others after the
// division, and the call read it in d8: m10 got the quotient as a (0 where
// gcc and -O0 give 4294961809).  A call's argument keeps its bound register
// now, and the value moves back into it at the call.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct S { unsigned a : 5; unsigned c : 3; unsigned w[3]; };
unsigned g1;
signed char g2;
unsigned char g4;
unsigned short g6;
unsigned g7;
struct S sg0;
short ga[16] = {877, -369, -242, 0, 871, 396, -826, 978, 324, 973, 287, 318, 943, -200, 679};
unsigned short gu[8] = {16276, 47803, 52234, 43047, 54795, 29890, 21584, 55733};
unsigned got;

short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned *q, short h,
          struct S *s, struct S v, signed char x)
{
  got = a;
  return 0;
}

unsigned work(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3, int p4)
{
  unsigned r;
  r = -100;
  m10(((short)(p3)), g2, g7, gu[((p0 * g7)) & 7u], (ga[14] && gu[(unsigned)((p1 + g4)) % 8u]), p2, &g1, g6, &sg0,
      sg0, (ga[g7 & 15u] == sg0.c) / ((r >= g7) | 1));
  r ^= p3;
  r ^= (unsigned)p0 + (unsigned)p1 + (unsigned)p2 + (unsigned)p3;
  return r;
}

int main(void)
{
  work(5u, 11928, 45, 44, 60049, -958947608);
  return got == 4294961809u ? 42 : 1;
}
