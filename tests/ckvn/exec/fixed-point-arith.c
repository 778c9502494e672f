// _fract (1.31), _sfract (1.15) and _accum (binary point at bit 46) as the
// types define them: sums and differences wrap unless _sat, products are
// truncated (-1 times -1 is the largest value), a quotient is truncated
// toward zero, a conversion to int floors, one from a float truncates.
// Checked bit for bit through unions.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -O0 -FPU
// RUN: %exec 0 -FPU
// RUN: %exec 0 -O2

int printf(const char *, ...);
union F { int i; _fract f; _sat _fract s; };
union A { struct { unsigned lo; int hi; } w; _accum a; };
union S { short h; _sfract f; };
volatile _fract a = 0.5, b = -0.75, c = 0.25, m1 = -1.0;
volatile _sat _fract sa = 0.5, sb = -0.75;
volatile _sfract x = 0.5, y = -0.25;
volatile _accum p = 1.5, q = -2.25;
volatile float fl = 0.3f;
volatile int three = 3;
int r;

static void want(int bit, int got, int expected) {
  if (got != expected) {
    printf("%d: %x, not %x\n", bit, got, expected);
    r |= 1 << bit;
  }
}
static int fb(_fract v) { union F u; u.f = v; return u.i; }
static int ab(_accum v, int hi) { union A u; u.a = v; return hi ? u.w.hi : (int)u.w.lo; }

int main(void) {
  union F u;
  _sfract t;
  want(0, fb(a + b), 0xe0000000);
  want(1, fb(a - b), 0xa0000000);          /* 1.25 wraps to -0.75 */
  u.s = sa - sb;
  want(2, u.i, 0x7fffffff);
  u.s = sb - sa;
  want(3, u.i, 0x80000000);
  want(4, fb(a * b), 0xd0000000);
  want(5, fb(m1 * m1), 0x7fffffff);
  want(6, fb(a * three), 0xc0000000);      /* 1.5 wraps to -0.5 */
  u.s = sa * (_sat int)three;
  want(7, u.i, 0x7fffffff);
  want(8, fb(b / three), 0xe0000000);
  want(9, fb(a / b), 0xaaaaaaab);
  want(10, (a < b) * 2 + (b < c), 1);
  want(11, fb(-b), 0x60000000);
  t = x * y;
  want(12, fb(t), 0xf0000000);
  t = x + y;
  want(13, fb(t), 0x20000000);
  want(14, (int)((float)b * 100.0f), -75);
  want(15, fb(fl), 0x26666680);
  want(16, fb(-fl), 0xd9999980);
  want(17, ab(p * q, 1), 0xffff2800);
  want(18, ab(p + q, 1), 0xffffd000);
  want(19, ab(p - q, 1), 0x0000f000);
  want(20, ab(p << three, 1), 0x00030000);
  want(21, ab(q >> 1, 1), 0xffffb800);
  want(22, ab(p / q, 0), 0x55555556);
  want(23, (int)q, -3);
  want(24, fb((_fract)(p - 1.0)), 0x40000000);
  want(25, ab((_accum)b, 1), 0xffffd000);
  want(26, (p < q) * 2 + (q < p), 1);
  want(27, ab(-p, 1), 0xffffa000);
  want(28, !p + !(p - p) * 2, 2);
  {
    /* An _sfract stored into a union member keeps its high halfword. */
    volatile union S us;
    us.f = -y;
    want(29, us.h, 0x2000);
  }
  printf("%d\n", r);
  return r != 0;
}
