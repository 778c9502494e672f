// Labels of more than 64 links, four values live across them in registers:
// every link is followed when values are placed and moved (past the 64th,
// the jumps brought their values in other registers than the label's).
// jumped: a label that 100 gotos reach, each after changing one of four
// values.  switched: a loop around a switch of 200 cases, two thirds
// of which fall into the next, whose 67 breaks reach the loop's next test.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

volatile int sel;

#define G(i, v) if (k == i) { v += i * 7 + 1; goto out; }
#define G4(i) G(i, a) G(i + 1, b) G(i + 2, c) G(i + 3, d)
#define G20(i) G4(i) G4(i + 4) G4(i + 8) G4(i + 12) G4(i + 16)

int jumped(int k)
{
  int a = sel + 1, b = sel + 2, c = sel + 3, d = sel + 4;
  G20(0) G20(20) G20(40) G20(60) G20(80)
  a += 1000;
out:
  return a * 3 + b * 5 + c * 7 + d * 11;
}

#define C(i, v, w, stop) case i: v = w * 3 + i; stop
#define C8(i) C(i, a, b, break;) C(i + 1, b, a, ) C(i + 2, c, d, ) C(i + 3, d, c, break;) \
  C(i + 4, a, b, ) C(i + 5, b, a, ) C(i + 6, c, d, break;) C(i + 7, d, c, )
#define C12(i) C8(i) C(i + 8, a, b, ) C(i + 9, b, a, break;) C(i + 10, c, d, ) C(i + 11, d, c, )
#define C60(i) C12(i) C12(i + 12) C12(i + 24) C12(i + 36) C12(i + 48)

unsigned switched(int n)
{
  unsigned a = sel + 1, b = sel + 2, c = sel + 3, d = sel + 4;
  int i;
  for (i = 0; i < n; i++) {
    switch ((i * 37) % 205) {
    C60(0) C60(60) C60(120) C12(180) C8(192)
    default: d ^= a;
    }
  }
  return a ^ (b << 1) ^ (c << 2) ^ (d << 3);
}

int main(void)
{
  unsigned s = 0;
  int k;
  for (k = 0; k <= 100; k++) s = s * 31 + jumped(k);
  return (s != 2334959880u) + 2 * (switched(407) != 1747382293u);
}
