// A variable set before a loop whose every round returns, and read in the
// code after the loop, which never runs: no way from the entry reaches the
// read, so no warning that it is possibly uninitialised or undefined.
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t.src %s 2>&1 | FileCheck %s --implicit-check-not=W303 --implicit-check-not=W132
// CHECK: W135 {{.*}}statement not reached
int add8(int, int);
int add32(int, int);
int shl(int, int);
int shr(int, int);
int mul(int, int);
int mod(int, int);
unsigned char g4 = 0x91, gc, gd;
signed char ge, gf;
volatile int gv;
unsigned short gh;

int f(void)
{
  int p = 0, q = 0, r;
  short a = 2;
  int b = 0x2AC6AA04, c = 0xC5FB330C, e = 0;
  short d = 1;
  for (;;)
    return g4;
  {
    unsigned k = 1U;
    int m = 0, n = 5, s = 0x83B648F1, t = 7, i;
    for (i = 0; i < 5; i++)
      t = 0x0DFA86E4;
    r = add8(k, ((gv | ((k || (n ^= d)) ^ 1)), a));
    r = add32(0xF0DCE50D, (s = (c &= r)));
    r = shl(r, 9);
    r = shr((t ^= (((r <= k) == 1) | p)), 6);
    r = mul(0, (ge &= (r > 0x50)));
    b = (0 > (0 > (mod(r, p) != q)));
    for (; gc != 27; gc++) {
      unsigned h = 0x7B04CF60;
      for (; p <= 1;)
        for (;;) {
          unsigned u = 0xA724ABC3;
          for (m = 0;; m += 1) {
            if (gd)
              continue;
            if (h)
              continue;
            return u;
          }
        }
    }
  }
  b = ((add8(0, e) && 7U) > gf);
  return b;
}
