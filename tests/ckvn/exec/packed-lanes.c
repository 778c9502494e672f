// _packhw and _packb work lane by lane: sums and differences wrap, or clamp
// when _sat (signed or unsigned), negation, the lane comparisons (all ones
// in a lane that holds), shifts of each halfword (a _packb value shifts as
// a whole word, also in the register it came in), and byte products
// through the run-time routines.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int printf(const char *, ...);
union H { int i; _packhw p; _sat _packhw s; unsigned _sat _packhw us; unsigned _packhw u; };
union B { int i; _packb p; _sat _packb s; unsigned _sat _packb us; unsigned _packb up; };
volatile int n = 2;
volatile union B vb = {0x8b3a7a4a};
int r;

static void want(int bit, int got, int expected) {
  if (got != expected) {
    printf("%d: %x, not %x\n", bit, got, expected);
    r |= 1 << bit;
  }
}

int main(void) {
  union H a, b, t;
  union B c, d, e;
  a.i = 0x7ff08000;   /* lanes 32752, -32768 */
  b.i = 0x0020ffff;   /* lanes 32, -1 */
  t.p = a.p + b.p;
  want(0, t.i, 0x80107fff);
  t.s = a.s + b.s;
  want(1, t.i, 0x7fff8000);
  t.s = b.s - a.s;
  want(2, t.i, 0x80307fff);
  t.us = a.us + b.us;
  want(3, t.i, 0x8010ffff);
  t.us = a.us - b.us;
  want(4, t.i, 0x7fd00000);
  t.p = -b.p;
  want(5, t.i, 0xffe00001);
  t.p = a.p < b.p;
  want(6, t.i, 0x0000ffff);
  t.p = a.p >= b.p;
  want(7, t.i, 0xffff0000);
  t.p = a.p << n;
  want(8, t.i, 0xffc00000);
  t.p = a.p >> n;
  want(9, t.i, 0x1ffce000);
  t.u = a.u >> n;
  want(10, t.i, 0x1ffc2000);
  t.p = a.p * b.p;
  want(11, t.i, 0xfe008000);
  want(12, a.p == b.p, 0);
  c.i = 0x03fe7f10;   /* lanes 3, -2, 127, 16 */
  d.i = 0x02030210;   /* lanes 2, 3, 2, 16 */
  e.p = c.p + d.p;
  want(13, e.i, 0x05018120);
  e.p = c.p - d.p;
  want(14, e.i, 0x01fb7d00);
  e.p = c.p * d.p;
  want(15, e.i, 0x06fafe00);
  e.s = c.s * d.s;
  want(16, e.i, 0x06fa7f7f);
  e.us = c.us * d.us;
  want(17, e.i, 0x06fffeff);
  e.p = c.p * c.p;
  want(18, e.i, 0x09040100);
  e.p = c.p < d.p;
  want(19, e.i, 0x00ff0000);
  /* A right shift whose result takes its operand's register. */
  e.up = vb.up >> n;
  want(20, e.i, 0x22ce9e92);
  printf("%d\n", r);
  return r != 0;
}
