// c ? a : b where the first arm is narrower than the conditional or of the
// other sign: the tree converts no arm to the conditional's type, and the
// result took the first arm's, so the second arm was cut to a short or a
// char (0x800000F0U became 0xF0 or -16) and a short first arm made an
// unsigned result signed.  The arms now meet in the conditional's type.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned short us = 0x1234, us2 = 0x0F00, *pus = &us2;
short ss = -3;
signed char sc = -5;
unsigned char uc = 1;
unsigned m = 0xF0F0, v = 0x80000001u, u = 0xFFFFFFF0u;
int c0 = 0, c1 = 1, i = -16;

int main(void) {
  if ((c0 ? (us |= *pus) : 0x800000F0U) != 0x800000F0U) return 1;
  if ((c1 ? (us |= *pus) : 0x800000F0U) != 0x1F34) return 2;
  if ((c0 ? (ss &= m) : v) != 0x80000001u) return 3;
  if ((c1 ? (ss &= m) : v) >> 16 != 0xFFFF) return 4;
  if ((c0 ? ss : v) != 0x80000001u) return 5;
  if ((c1 ? ss : v) >> 31 != 1) return 6;
  if ((c0 ? sc : 0x800000F0U) != 0x800000F0U) return 7;
  if ((c0 ? uc : i) != -16) return 8;
  if ((long)(c0 ? (long)(short)u : (long)v) != (long)0x80000001u) return 9;
  return 0;
}
