// The value of a store into memory or through a pointer (g[2] = a) is the
// stored variable's value; read again after the variable is assigned (b =
// (g[2] = a); a = 0; return b), it must stay at an index of its own.  The
// later read found it nowhere and remade the store from no operand (S320).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OACEFILPSTUVWYZce

int g[3];

int cleared(int a, int b) { b = (g[2] = a); a = 0; return b; }
int through(int a, int b, int *p) { b = (*p = a); a = 0; return b; }
int added(int a, int b) { b = (g[2] = a); a = 5; return b + a; }
int stepped(int a, int b) { b = (g[2] = a); a++; return b + a; }
int chained(int a, int b) { b = g[2] = a; g[1] = a = 7; return b; }
int looped(int a, int b) {
    int x = 5;
    b = (g[2] = a);
    for (a = 0; a < 3; a++) x += b;
    return x;
}

int main(void) {
    int k = 0;
    if (cleared(11, 1) != 11 || g[2] != 11) return 1;
    if (through(12, 1, &k) != 12 || k != 12) return 2;
    if (added(13, 1) != 18) return 3;
    if (stepped(14, 1) != 29) return 4;
    if (chained(15, 1) != 15 || g[1] != 7 || g[2] != 15) return 5;
    if (looped(16, 1) != 53) return 6;
    return 0;
}
