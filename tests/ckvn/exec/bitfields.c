// Bit-fields written, read signed and unsigned.
// REQUIRES: kvnsim
// RUN: %exec 73 -O0
// RUN: %exec 73

struct b { unsigned a : 3; int s : 5; unsigned c : 12; };
struct b g;
int main(void) {
    g.a = 13;      /* 5 */
    g.s = -3;
    g.c = 65;
    return g.a + g.s + g.c + 6;
}
