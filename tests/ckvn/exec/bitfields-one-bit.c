// One-bit fields of a global structure set to constants, each in its own
// bit of the same byte.
// REQUIRES: kvnsim
// RUN: %exec 45 -O0
// RUN: %exec 45

struct t { unsigned a : 1; unsigned b : 1; unsigned c : 1; int x; } g;
int main(void) {
    g.a = 1;
    g.b = 0;
    g.c = 1;
    return g.a + g.b * 2 + g.c * 4 + 40;
}
