// At -O a store among the arguments of the call in the inner switch wants
// a scratch data register while all sixteen hold values.  The eviction
// freed d9 there and then, in the rounds that resolve the pending moves,
// chose a register at that store for the value it had moved out: d9, just
// freed, so the next attempt found none and the compile stopped with S305
// (gen4 seed 22061).  The value evicted now takes another register, or its
// frame slot.  work falls off its end; main does not read its value.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct S { unsigned a : 5; signed int b : 7; unsigned c : 3; signed int d : 9; unsigned e : 6; short h; signed char sc; unsigned char uc; signed int f : 20; unsigned g : 11; unsigned w; };
unsigned g0;
signed char g1;
unsigned char g2;
short g3;
unsigned short g4;
unsigned char g5;
unsigned char g6;
signed char g7;
struct S sg0 = {4, 0, 6, 214, 1, 51, 96, 86, 502472, 1891, 2952952198u};
struct S sg1 = {16, 45, 3, 33, 40, 93, 72, 99, 379634, 665, 1318417496u};
struct S sg2 = {26, 37, 0, 221, 52, 87, 76, 86, 174682, 114, 989663670u};
short ga[16] = {-477, -457, -329, 279, -222, 264, 474, 347, 105, 583, 758, 893, 913, 474, -133, -9};
unsigned short gu[8] = {43336, 22019, 64664, 53256, 43557, 41513, 47796, 15013};
short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned * q, short h, struct S * s, struct S v, signed char x)
{ *q += a; s->c = v.a + c; return (short)(a ^ (unsigned)b * 3u ^ (unsigned)c << 2 ^ d ^ (unsigned)e ^ f << 1 ^ (unsigned)h * 7u ^ (unsigned)x ^ (unsigned)v.f ^ v.g); }
unsigned work(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3, int p4)
{
  unsigned r = 0, i, n = 0;
  short la[8] = {-772, 858, 508, -19, -266, -337, -649, 985};
  short l0 = 85;
  unsigned short l1 = 13;
  if (sg2.e == 2u) return r;
  r ^= gu[(((signed char)(g0))) & 7u]; p2 ^= r >> 3;
  gu[(p2) & 7u] = m10((((unsigned)(ga[((k * (-154))) & 15u]) << (g3 & 31u)) & (51923u >> (p1 & 31u))), sg2.h, ((g2 * g0) || sg2.e), r, la[((p0 ? g3 : 21u)) & 7u], g7, &g0, ((p3 - 61273u) ? (ga[(unsigned)(g7) % 16u] * (unsigned)(l1)) : (sg0.c * gu[((g3 || l0)) & 7u])), &sg2, sg0, r);
  sg0.sc = sg2.h - ((~(r)) & (g2 % (p3 | 1)));
  g7 = m10(sg0.g, sg2.d, ((sg2.g - gu[(unsigned)(l1) % 8u]) < (sg1.c - l1)), g4, ((unsigned char)(p3)), g1, &g0, ((l0 * 61258u) == p1), &sg0, sg1, ((sg2.g ^ sg2.h) == (la[(unsigned)((g3 ? p0 : g3)) % 8u] ^ g6)));
  sg0.c = m10(p0, ((-294) < (sg1.a | p4)), ((ga[((r || (-58))) & 15] / (ga[(unsigned)((l1 || p3)) % 16u] | 1)) && g2), g1, ga[(((unsigned)(g7) << (p4 & 31u))) & 15u], g5, &g0, g5, &sg1, sg1, g1);
  switch ((sg0.g) % 5) {
  case -2:
    switch ((p1) % 5) {
    case -2:
      switch ((((ga[((g3 | p4)) & 15] & sg0.a) * (unsigned)(la[(g6) & 7u]))) & 7u) {
      case 1:
        l0 = m10(((g3 * g7) / ((sg2.f >= k) | 1)), (sg0.sc * (ga[((3309u < 51507u)) & 15u] ? k : sg2.uc)), l0, p3, p4, sg2.d, &g0, sg1.h, &sg0, sg2, g2);
      }
    }
  }
  switch ((gu[(p1) & 7u]) & 7u) {
  default: g3 &= ((short)((l0 != p0)));
  }
}
int main(void)
{
  work(5u, 1889, -64, 229, 48089, 159077186);
  if (g0 != 55575u || gu[0] != 43336 || gu[5] != 41513 || g7 != 66 || sg0.c != 0 || sg1.c != 0 || sg2.c != 5 || g3 != 0)
    return 1;
  return 42;
}