// The value of a bit-field of a local structure, read for a condition and
// kept in a frame slot for a later read, was given the field's own unit in
// the structure as that slot: the value is the field's extracted word, and
// the move into the slot stored it as such, over the unit, so the field
// beside it (sl0.f) lost its high bits and r came out wrong at -O.  The
// value now takes a spill slot of its own.  Reduced from a generated long
// function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { unsigned a : 5; signed int b : 7; unsigned c : 3; signed int d : 9; unsigned e : 6; short h; signed char sc; unsigned char uc; signed int f : 20; unsigned g : 11; unsigned w; };
signed char g3;
unsigned g7;
signed char g8;
unsigned g11;
struct S sg0 = {5, 63, 7, 143, 46, 53, 45, 86, 408618, 867, 3211368702u};
short ga[16] = {-124, 805, 717, -811, 414, -861, -614, 889, 844, -30, -997, -341, 278, -951, 167, -111};
unsigned short gu[8] = {9025, 43890, 8845, 38249, 26069, 62927, 37759, 6921};
short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned * q, short h, struct S * s, struct S v, signed char x)
{ *q += a; s->c = v.a + c; return (short)1u; }
unsigned work(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3, int p4)
{
  unsigned r = 0, i, n = 0;
  short la[8] = {-698, 177, -62, -171, -833, -504, 172, -454};
  int l0 = 94;
  unsigned l4 = 33;
  struct S sl0 = {20, 20, 4, 173, 45, 89, 65, 21, 430035, 591, 2897172216u};
  struct S sl1 = {13, 40, 7, 5, 42, 94, 10, 67, 346002, 1966, 1196490689u};
  switch (la[1u & 7] & 7u) {
    switch (1u) {
      switch (1u) {
      }
    }
  }
  r += k + 1u;
  { unsigned w = sl1.d; while (w) { w >>= 1; la[((g7)) & 7u] += w; if (w) break; } }
  l4 = ga[1u & 15u] > ga[((g11)) & 15u] ? ga[1u & 15u] - ga[1u & 15u] : ga[1u & 15u] - ga[1u & 15u];
  if ((sl0.g)) {
    sg0.d = m10(1u, gu[1u & 7u], ((30u < sg0.uc)), la[1u & 7], (r ? l4 : (ga[((g11 | g7)) & 15u])), (1u == (0x6934f48fu / k)), &g11, ((unsigned)((g8 ? gu[1u & 7u] : sl0.g)) << ((sl1.d))), &sl1, sl0, (ga[1u & 15] == g3));
  }
  r ^= (unsigned)l0 + (unsigned)p0 + (unsigned)p1 + (unsigned)p2 + (unsigned)sl0.f;
  return r;
}
int main(void)
{
  return work(5u, 13429, 26, 184, 3058, -1550744473) != 443774u;
}
