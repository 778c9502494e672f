// A parameter passed on the stack, assigned in one case of a switch,
// reaches the label after the switches by three ways: the outer switch's
// edge leaves it in its frame home, a nested switch's edge in the register
// it was reloaded into after the join of the cases, and the path falling
// through in that register.  No transfer before either switch fitted (each
// has another label that a second switch reaches with the value in the
// other place), and the compile stopped with S307 (jump leaves a value
// elsewhere than its label takes it) at -O.  Nothing writes the value after
// the reload, so the home still holds it at the nested switch, and the
// label takes it there.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { unsigned a : 5; signed int b : 7; unsigned e : 6; unsigned w[4]; };
unsigned g1;
unsigned g3;
unsigned g8;
int g10;
struct S sg0 = {23, 42, 56, {1u, 2u, 3u, 4u}};
struct S sg1 = {15, 39, 20, {1u, 2u, 3u, 4u}};
unsigned short gu[8] = {44178, 23693, 26014, 6465, 5075, 45677, 32621, 53508};
short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned * q, short h, struct S * s, struct S v)
{ *q += a; return v.a; }
unsigned work(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3, int p4)
{
  unsigned r = 0;
  int l1 = 31;
  r += 1u + k;
  l1 ^= k;
  switch (p4) {
  case 4:
    g10 = 1;
  }
  sg1.b = m10(1u, 1u, 1, 2, p3, k, &g8, p0 % 3u, &sg0, sg1);
  if (k == 3) g1 = gu[p3 & 7u];
  switch (k) {
  case 7:
    switch (p2) {
    case 1:
      p3 = sg0.e + k;
    }
  case 3:
    switch (p1) {
    case 1:
      switch (p0) {
      case -1:
        g3++;
      }
    case 2:
      gu[1] ^= 618u;
    }
  }
  r ^= l1 + p0 + p1 + p2 + p3 + p4;
  return r;
}
struct io {
  unsigned k;
  short p0;
  signed char p1;
  unsigned char p2;
  unsigned short p3;
  unsigned r, g1, g3, g8, gu1;
  int g10, b;
};
static const struct io cases[] = {
    {7u, 22874, 1, 1, 16064, 3274901852u, 0u, 0u, 1u, 24295u, 0, 15},
    {7u, -1, 1, 85, 16064, 3274895046u, 0u, 1u, 1u, 24295u, 0, 15},
    {3u, 22874, 1, 85, 5, 3274901878u, 45677u, 0u, 1u, 24295u, 0, 15},
    {3u, -1, 2, 85, 65535, 3274944534u, 53508u, 0u, 1u, 24295u, 0, 15},
    {1u, 5, 1, 85, 9, 132u, 0u, 0u, 1u, 23693u, 1, 15},
    {2u, 5, 77, 85, 0, 3274879078u, 0u, 0u, 1u, 23693u, 0, 15},
    {0u, 5, 77, 85, 7, 3274879087u, 0u, 0u, 1u, 23693u, 0, 15},
};

int main(void) {
  int i;
  for (i = 0; i < 7; ++i) {
    const struct io* c = &cases[i];
    unsigned r;
    g1 = 0;
    g3 = 0;
    g8 = 0;
    g10 = 0;
    gu[1] = 23693;
    sg1.b = 39;
    r = work(c->k, c->p0, c->p1, c->p2, c->p3, i == 4 ? 4 : -1020088415);
    if (r != c->r || g1 != c->g1 || g3 != c->g3 || g8 != c->g8 || gu[1] != c->gu1 || g10 != c->g10 || sg1.b != c->b)
      return i + 1;
  }
  return 0;
}
