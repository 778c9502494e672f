// A branch on a parameter passed on the stack reloads it into a register
// for the test; the label it jumps to takes the parameter in its frame
// home, which the reload left as it was.  The edge needs no move, but the
// check of the jumps' edges took the register to differ from the label's
// place and stopped the compile with S307.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

typedef unsigned char u8;
typedef signed char s8;
typedef short s16;
typedef unsigned short u16;

static s16 sub16(s16 a, s16 b) {
  if ((b < 0 && a > 32767 + b) || (b > 0 && a < -32768 + b)) return a;
  return (s16)(a - b);
}
static s8 mul8(s8 a, s8 b) {
  if (a > 0) {
    if (b > 0 ? a > 127 / b : b < -128 / a) return a;
  } else if (a < 0) {
    if (b > 0 ? a < -128 / b : (b < 0 && a < 127 / b)) return a;
  }
  return (s8)(a * b);
}

static int g9 = 9;
static u16 g15[1] = {1};
static s8 g82 = -124, g120 = 1, g180 = -111;
static u8 g183 = 0x13;
static volatile int g197 = -9;
static s16 g273 = -8226;
static u16 g373;
static u8 g586;

static void f(int p1, int p2, int p3, u16 p4, unsigned p5) {
  int l99 = 5;
  if ((g82 = (p1 && (g120 = (g9 < ((p1 <= (sub16(0, l99 = 0) ^ p2)) == p3)))) != g9) | p1, l99)
    g180 = 1;
again:
  g197 = p2;
top:
  {
    int l585 = 8;
    if (p5)
      goto again;
    if (p4)
      goto top;
    g586 = (65535U >= ((l585 ^= mul8(g273, g15[0])) > p5)) == g183 & p4 || g373 >= p3;
  }
}

int main(void) {
  f(1, 2, 3, 0, 0);
  if (g82 != 1 || g120 != 0 || g180 != -111 || g197 != 2 || g586 != 0) return 1;
  f(0, -1, -1, 0, 0);
  if (g82 != 1 || g197 != -1 || g586 != 1) return 2;
  return 0;
}
