// A 12-byte structure assigned whole, then read field by field.
// XFAIL: *
// Cause: the whole-structure assignment copies only its first word (a move through d15, no block copy)
// REQUIRES: kvnsim
// RUN: %exec 66 -O0
// RUN: %exec 66

struct s { int a, b, c; };
struct s g = { 10, 20, 36 };
int main(void) {
    struct s l;
    l = g;
    g.a = 0;
    return l.a + l.b + l.c;
}
