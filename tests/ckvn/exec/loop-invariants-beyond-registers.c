// Loops that read more invariant values than the registers hold: sums of
// locals computed before the loop, reads of globals that no statement of
// the loop writes, and addresses of elements of global and local arrays.
// Some are computed before their loop, the others where the loop reads
// them; each must keep its own value on every turn, the inner loop's among
// the outer loop's, and the globals that the inner loop does write must be
// read afresh.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

#define L(i) int a##i = k * i + m;
#define D(i, j) r += a##i - a##j;
#define G(i) r ^= g##i;
#define T(i) t[i + 3] += a##i;
#define U(i) u[i * 2 + 1] += a##i;

int g0 = 3, g1 = 5, g2 = 7, g3 = 11, g4 = 13, g5 = 17, g6 = 19, g7 = 23, g8 = 29, g9 = 31, g10 = 37,
    g11 = 41;
int t[32];

unsigned work(int k, int m, int c)
{
  int i, j, u[32];
  unsigned r = 0;
  L(0) L(1) L(2) L(3) L(4) L(5) L(6) L(7) L(8) L(9) L(10) L(11) L(12) L(13) L(14) L(15)
  L(16) L(17) L(18) L(19) L(20) L(21) L(22) L(23) L(24) L(25) L(26) L(27) L(28) L(29)
  for (i = 0; i < 32; i++) u[i] = i;
  for (i = 0; i < c; i++) {
    D(0, 7) D(1, 9) D(2, 15) D(3, 22) D(4, 29) D(5, 11) D(6, 13) D(7, 19) D(8, 27) D(9, 0)
    D(10, 3) D(11, 24) D(12, 5) D(13, 18) D(14, 26) D(15, 1) D(16, 8) D(17, 28) D(18, 2) D(19, 14)
    r = r * 3u;
    G(0) G(1) G(2) G(3) G(4) G(5) G(6) G(7) G(8) G(9) G(10) G(11)
    T(0) T(1) T(2) T(3) T(4) T(5) T(6) T(7) T(8) T(9) T(10) T(11)
    U(0) U(1) U(2) U(3) U(4) U(5) U(6) U(7) U(8) U(9) U(10) U(11)
    for (j = 0; j < 3; j++) {
      D(20, 4) D(21, 6) D(22, 10) D(23, 12) D(24, 16) D(25, 17) D(26, 20) D(27, 21) D(28, 23) D(29, 25)
      r += g0 + g5 + g9;
      g5 += j;
      T(12) T(13) T(14) T(15) T(16) T(17) U(12) U(13) U(14) U(15)
    }
  }
  for (i = 0; i < 32; i++) r = r * 7u + (unsigned)t[i] + (unsigned)u[i] * 5u;
  return r;
}

int main(void)
{
  return work(123457, -98765, 5) == 3943690987u ? 42 : 1;
}
