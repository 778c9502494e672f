// Two parameters arrive in neighbouring registers: p2 is stored to its
// frame slot at the entry, and p1 is next wanted in p2's register.  p1
// was moved there by a transfer made just before the store, and the store
// wrote p1's value (161 for p2's 127).  A value that enters the store in
// the stored one's register and is wanted there next now keeps its own
// register until the store is past.  The division in the case never taken
// shapes the allocation; it is not reached.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { unsigned a : 5; signed int b : 7; unsigned c : 3; signed int d : 9; unsigned e : 6; short h; signed char sc; unsigned char uc; signed int f : 20; unsigned g : 11; unsigned w; };
unsigned g0;
int g1;
short g2;
unsigned g4;
int g5;
unsigned g7;
short g9;
signed char g11;
struct S sg0 = {30, 44, 7, 131, 21, 22, 67, 70};
struct S sg1;
short ga[16] = {-287, 980, -438, -352, 773, 212, 250, -773, 313, 309, 325, 86, 470, -451, -789, 602};
unsigned short gu[8] = {39070, 64007, 5049, 23115, 8947, 38262, 18770, 33400};
short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned * q, short h, struct S * s, struct S v, signed char x)
{ s->c = c; return (short)1u; }
unsigned work(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3, int p4)
{
  unsigned r = 0;
  short la[8] = {111, -873, -669, 585, 652, -596, -609, 113};
  unsigned short l1 = 60;
  if (g9) return r;
  ga[(unsigned)1u % 16u] = (gu[1u & 7u] < p1);
  switch (k) {
  case 2:
    switch (((-k)) % 5) {
            case 3:
              l1 = m10(p0, 1u, 1, 1u, ga[1u & 15u], p2, &g7, ((la[1u & 7u] / 0u)), &sg1, sg0, 1u);
    }
  }
  r ^= g0;
  switch (k) {
  case 4:
    switch ((p2) & 7u) {
    case 1:
      switch (1u) {
        default: gu[1u & 7u] += 3;
      }
    }
  }
  g5 = m10(1, g5, g7, 1u, ga[1u & 15u], 1u, &g4, 1, &sg1, sg0, 1u);
  la[1u & 7] = m10(g2, l1, 1u, ga[1u & 15u], 1u, g1, &g7, 1u, &sg1, sg0, 1);
  switch (((p3)) % 5) {
        case 6:
          switch (((k ? 1u : 1u))) {
          }
  }
  r ^= (unsigned)p0 + (unsigned)p1 + (unsigned)p2 + (unsigned)p3;
  return r;
}
int main(void)
{
  return work(7u, 24507, -95, 127, 63036, -1009125678) != 87575u;
}
