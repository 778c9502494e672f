// p5, passed on the stack and never written, is taken into a register for
// shr8(0, p5) and kept there over the label top to the branch on it; the
// label again takes it in its frame home.  The reload for the branch was
// looked for back to the label top only, so the branch's edge seemed to
// leave p5 elsewhere than again takes it and the compile stopped with S307.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

typedef signed char s8;
typedef short s16;
typedef unsigned char u8;
typedef unsigned short u16;

static s16 sub16(s16 a, s16 b) {
  if ((b < 0 && a > 32767 + b) || (b > 0 && a < -32768 + b)) return a;
  return (s16)(a - b);
}
static s8 shr8(s8 a, unsigned b) { return (s8)(a < 0 || b >= 32 ? a : a >> b); }

union bits { signed f : 29; };
static int g9 = 9;
static s8 g82 = -124, g120 = 1, g180 = -111;
static u8 g183 = 0x13;
static volatile u16 g92 = 0xAEFF;
static volatile int g197 = -9;

static void f(int p1, int p2, int p3, u16 p4, unsigned p5) {
  const s8 l87[5] = {0, 0, 0, 0, 0};
  int l99 = 0xB496A2A5;
  union bits l210[1] = {{-4}};
  int l212 = 0;
  if ((g82 = (p1 && (g120 = (g9 < ((p1 <= ((sub16(0, l99 = 0) || 3) ^ p2)) == p3) || g92)) != g92)) | p1, l99)
    g180 ^= p3;
again:
  g197 |= p2;
  if ((g183 = (0xFD9FC31E ^ (l212 = 0 <= ((l210[0].f = shr8(0, p5)) == p4) < p1)) < 1U) >= l87[3]) {
  }
top:
  if (p5)
    goto again;
  if (p4)
    goto top;
}

int main(void) {
  f(1, 2, 3, 0, 0);
  if (g82 != 1 || g120 != 1 || g180 != -111 || g197 != -9 || g183 != 0) return 1;
  f(0, 8, -1, 0, 0);
  if (g82 != 0 || g120 != 1 || g180 != 110 || g197 != -1 || g183 != 0) return 2;
  return 0;
}
