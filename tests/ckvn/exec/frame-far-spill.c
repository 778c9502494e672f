// Values kept across calls in a function with a 40 KB array: more of
// them than registers that calls preserve, so some are spilled while the
// array's far end is written and read.
// REQUIRES: kvnsim
// RUN: %exec 106 -O0
// RUN: %exec 106

int g(int x) { return x + 1; }
int spill(int n) {
    char pad[40000];
    int a = g(n), b = g(a), c = g(b), d = g(c), e = g(d), f = g(e), h = g(f), i = g(h), j = g(i), k = g(j), l = g(k), m = g(l);
    pad[0] = (char)a; pad[39999] = (char)m;
    return a + b + c + d + e + f + h + i + j + k + l + m + g(pad[0]) + pad[39999];
}
int main(void) { return spill(1) % 256; }
