// A 12-byte structure returned by value.
// XFAIL: *
// Cause: at -O0 the parameters are read from [sp]-1: no frame is made and d4-d6/a4-a6 are never stored to their homes; at the default -O the result is stored through a null hidden pointer
// REQUIRES: kvnsim
// RUN: %exec 123 -O0
// RUN: %exec 123

struct s { int a, b, c; };
struct s make(int x) { struct s r; r.a = x; r.b = 2 * x; r.c = 3 * x + 3; return r; }
int main(void) {
    struct s v = make(20);
    return v.a + v.b + v.c;
}
