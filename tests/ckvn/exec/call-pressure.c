// More values live across calls than the callee keeps registers for: the
// rest wait in the frame, the parameters among them stored on their way
// past the first call, and each call's arguments come from either place.
// REQUIRES: kvnsim
// RUN: %exec 28 -O0
// RUN: %exec 28

int g(int x) { return x + 1; }
int f(int a, int b, int c, int d, int e, int h, int i, int j) {
    int k = g(a), l = g(b), m = g(c), n = g(d), o = g(e), p = g(h), q = g(i), r = g(j);
    int s = g(k + l), t = g(m + n), u = g(o + p), v = g(q + r);
    return a + b + c + d + e + h + i + j + k + l + m + n + o + p + q + r + s + t + u + v;
}
int main(void) { return f(1, 2, 3, 4, 5, 6, 7, 8) - 100; }
