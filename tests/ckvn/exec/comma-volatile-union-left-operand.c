// The left operand of a ',' whose value is discarded keeps only its volatile
// reads: (b, (d, 4), a) keeps (b, d), a ',' of union type.  That ',' took the
// union's type without the value symbol it is sized through, and kept the
// constant's bits in its place (the back end read them as a symbol and
// crashed; csmith --no-structs --no-arrays seed 2554).
// REQUIRES: kvnsim
// RUN: %exec 21 -O0
// RUN: %exec 21

union U { unsigned f0; unsigned char f1; };
int a = 7;
volatile int b = 3;
volatile union U d = {5};
int e(int f) { return f && (b, (d, 4), a); }
int main(void) { return e(1) + 20; }
