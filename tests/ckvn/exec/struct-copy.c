// A 12-byte structure assigned whole, then read field by field.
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
