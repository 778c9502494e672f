// A deep chain of calls, each with a frame of its own (a local array) and
// two arguments on the stack: every return leaves sp as the caller had it,
// so main's own local still reads back after the chain.
// REQUIRES: kvnsim
// RUN: %exec 73 -O0
// RUN: %exec 73

int down(int n, int a, int b, int c, int d, int e, int f) {
    int buf[5], i;
    for (i = 0; i < 5; i++) buf[i] = n + i;
    if (n == 0) return e + f;
    return down(n - 1, a, b, c, d, e + 1, f) + buf[4] - buf[3];
}
int main(void) {
    volatile int keep = 3;
    int r = down(40, 0, 0, 0, 0, 10, 20); /* 30 + 40 + 40 */
    return r - 40 + keep;
}
