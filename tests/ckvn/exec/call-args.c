// Calls with 0 to 8 int arguments; each argument weighted by its place.
// REQUIRES: kvnsim
// RUN: %exec 204 -O0
// RUN: %exec 204

int f0(void) { return 1; }
int f1(int a) { return a; }
int f2(int a, int b) { return a + 2 * b; }
int f4(int a, int b, int c, int d) { return a + 2 * b + 3 * c + 4 * d; }
int f8(int a, int b, int c, int d, int e, int f, int g, int h) {
    return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h;
}
/* 1 + 2 + 5 + 30 + 166 = 204 */
int main(void) { return f0() + f1(2) + f2(1, 2) + f4(1, 2, 3, 4) + f8(1, 2, 3, 4, 5, 6, 7, 8) - 38; }
