// A signed bit-field of a static structure read for a float conversion that
// a helper call makes, after the helper calls of a double conversion and
// comparison, with six narrow parameters and locals in the saved registers:
// the field's value is left in its memory home and read again into the
// helper's argument register.  That read needs a data register besides the
// address register, and every data register was taken: the saved ones by
// the locals, the others by the conversion's own scratch (the registers the
// helper may write over).  The compile stopped with S320 at -O.  The
// conversion's scratch registers are free for the read written before it.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct Q { signed char x : 3; } q;
short ss = -300;
int seen[4];
int n;

void out(int v) { seen[n++ & 3] = v; }
void outu(unsigned v) { seen[n++ & 3] = (int)v; }

void f0(signed char p0, unsigned char p1, short p2, unsigned short p3) {
  signed char l0 = p0 + 1;
  unsigned char l1 = p1 ^ 0x81;
  short l2 = p2 - 3;
  switch ((int)(ss - ss) != (((double)q.x <= -2.0) || ((float)q.x > (float)(0)))) {
  case 1: out(7);
  }
  out(((0 || p3) >> (p0 >> (0))) ? ((short)l2) : (0));
  out((signed char)p1 > (signed char)0x80);
  outu(((unsigned)l0 << (0)) | (l1));
}

int main(void) {
  static const signed char x[3] = {-3, 0, 2};
  static const int want[3][5] = {{4, 7, 697, 1, 17}, {3, 0, 1, 11}, {4, 7, 0, 0, 3}};
  int k, j;
  for (k = 0; k < 3; ++k) {
    q.x = x[k];
    n = 0;
    f0(k, 0x90 - k * 8, 700, 1);
    if (n != want[k][0]) return 1 + k;
    for (j = 0; j < n; ++j)
      if (seen[j] != want[k][1 + j]) return 4 + k;
  }
  return 0;
}
