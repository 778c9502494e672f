// A one-bit field of a copied structure decides a branch: the branch tests
// the bit of the loaded byte.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

typedef union { struct { unsigned a:1, b:1, c:1; } f; unsigned word[2]; } U;
int main(void) {
    U x, y;
    x.f.b = 1;
    x.f.c = 0;
    x.word[1] = 22;
    y = x;
    if (y.f.b != 1) return 1;
    if (y.f.c != 0) return 2;
    if (y.word[1] != 22) return 3;
    return 0;
}
