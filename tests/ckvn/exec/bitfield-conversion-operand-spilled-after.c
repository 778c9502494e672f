// (short)sg0.b converted where the field's value, read for a later use as
// well, goes on to a frame slot after the node: the conversion's row, chosen
// before that, extracted a field of no bits (a frame slot holds the whole
// word), so that sg0.d | (short)sg0.b was 236 for 237.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { unsigned a : 5; signed int b : 7; unsigned c : 3; signed int d : 9; unsigned e : 6; short h; signed char sc; unsigned char uc; signed int f : 20; unsigned g : 11; unsigned w; };
unsigned char g1;
unsigned g2;
unsigned g4;
unsigned g5;
int g7;
struct S sg0 = {8, 39, 2, 236, 59, 6, 89, 26, 351529, 1242, 2209351712u};
short ga[16] = {293, 352, -317, 739, 166, 82, -387, 751, -16, 277, 143, -350, 641, -402, -669, -353};

short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned *q, short h, struct S *s, struct S v, signed char x)
{ *q += a; s->c = v.a + c; return 1; }

unsigned work(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3, int p4)
{
  unsigned r = 0, i;
  short la[8] = {-920, 553, -591, -823, 277, 235, -152, -180};
  unsigned short l0 = 67;
  r += k + 1u;
  sg0.b = m10(k, 1u, 1, 1u, 1, 1, &g2, 1u, &sg0, sg0, 1);
  sg0.uc *= k;
  for (i = 0; i < k; i++) g7 ^= (p3 - g5) + i;
  l0 = (unsigned)(sg0.d | (short)sg0.b) << (1u < l0 / sg0.g);
  switch (-ga[(g1 ? g4 : g4) & 15u]) {
  case -1:
    m10(ga[1] >= k, la[k % 8u], 1u, sg0.d ? sg0.b : 1u, g1, 1u, &g4, 1u, &sg0, sg0, 1 ? ga[(g5 | g7) & 15u] : 0x79683cf1u);
  }
  r ^= l0 + (unsigned)p0 + (unsigned)p1 + (unsigned)p2 + (unsigned)p3;
  return r;
}

int main(void)
{
  return work(5u, 17402, 14, 21, 35479, -813066188) != 53159u;
}
