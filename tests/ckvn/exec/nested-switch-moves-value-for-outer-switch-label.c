// A value assigned in a nested switch reaches the labels of the outer
// switch in two registers: the outer switch's edges leave it in the one it
// had before, the nested switches after the assignment in the other.  The
// outer switch's default label takes it where a nested switch leaves it.
// A transfer before the outer switch fits, but its case 2 label is also
// reached by the switch on p3, which leaves the value in the first
// register; a transfer the other way, before the switch on p1 % 7u, fails
// on its case 6 label, which the switch on p0 reaches.  The compile stopped
// with S307 (jump leaves a value elsewhere than its label takes it) at -O.
// A switch whose edge reaches a label of the moving switch with the value
// elsewhere now moves it too, before it, and its own labels take it there.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { unsigned a : 5; signed int b : 7; unsigned c : 3; short h; unsigned char uc; };
unsigned short g2;
signed char g6;
short g10;
unsigned char g15;
unsigned g17;
unsigned short g24;
unsigned g25;
unsigned g26;
struct S sg0 = {23, 15, 7, 95, 20};
struct S sg1 = {3, 56, 5, 26, 37};
short ga[16] = {25, 123, 124, -255, -983, -32, -858, 696, 757, -896, -244, -356, -576, -453, -933, 323};
unsigned short gu[8] = {34476, 63798, 46100, 21866, 47246, 16719, 32363, 16046};
int h_us(unsigned short *p, unsigned v) { *p -= v; return (int)(*p & 0x7fff) - 99; }
short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned * q, short h, struct S * s, struct S v, signed char x)
{ *q += a; s->c = v.a + c; return (short)(a ^ x); }
unsigned work(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3, int p4)
{
  unsigned r = 0;
  short la[8] = {835, -196, 661, -626, -765, 181, 84, 741};
  unsigned l1 = 45;
  int l3 = 60;
  switch (k) {
  case 1:
    switch (p2) {
    case 3:
      l3 = h_us(&g2, 1u);
    }
    switch (p3) {
    case 1:
      if (ga[1] < l3) p4 ^= l1;
      r += sg0.uc++;
    }
  case 2:
    switch (p1 % 7u) {
    case 4:
      switch (p0) {
      case 0:
        la[1] ^= k;
      }
    case 6:
      g25++;
    }
  default:
    la[1] = (la[(p4 ? g15 : g17) & 7u] < 1u) / ((k ? p0 : (sg1.h < gu[1])) | 1);
  }
  la[1] = h_us(&gu[1], l3);
  sg0.b = m10(gu[1], g24, 27u, g6, gu[1], g10, &g26, 1u, &sg1, sg0, la[1] / 3);
  la[k & 7u] = ~(unsigned)l3;
  return r ^ l3 ^ la[1] ^ la[5];
}
static const unsigned ks[] = {1u, 1u, 1u, 2u, 2u, 5u, 0u};
static const short p0s[] = {0, 183, 0, 0, 7, 183, -4};
static const signed char p1s[] = {4, 6, 1, 4, 6, -126, 3};
static const unsigned char p2s[] = {3, 3, 214, 3, 3, 214, 3};
static const unsigned short p3s[] = {1, 1, 1, 9, 1, 3049, 1};
static const int p4s[] = {966801618, 0, 5, 8, -3, 966801618, 2};
/* work's result, g2, g25, g26, gu[1], sg0.uc, sg0.b */
static const int want[][7] = {
    {-162, 99, 1, 63798, 63798, 21, -16},
    {-162, 99, 1, 63798, 63798, 21, -16},
    {-162, 100, 0, 63738, 63738, 21, -56},
    {30750, 100, 1, 63738, 63738, 20, -56},
    {30750, 100, 1, 63738, 63738, 20, -56},
    {-30872, 100, 0, 63738, 63738, 20, -56},
    {30750, 100, 0, 63738, 63738, 20, -56},
};

int main(void) {
  int i;
  for (i = 0; i < 7; ++i) {
    const int* w = want[i];
    unsigned r;
    g2 = 100;
    g25 = 0;
    g26 = 0;
    gu[1] = 63798;
    sg0.uc = 20;
    sg0.a = 23;
    sg0.b = 15;
    sg1.c = 5;
    r = work(ks[i], p0s[i], p1s[i], p2s[i], p3s[i], p4s[i]);
    if (r != (unsigned)w[0] || g2 != w[1] || g25 != (unsigned)w[2] || g26 != (unsigned)w[3] || gu[1] != w[4] ||
        sg0.uc != w[5] || sg0.b != w[6])
      return i + 1;
  }
  return 0;
}
