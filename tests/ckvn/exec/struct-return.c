// A 12-byte structure returned by value.
// REQUIRES: kvnsim
// RUN: %exec 123 -O0
// RUN: %exec 123

struct s { int a, b, c; };
struct s make(int x) { struct s r; r.a = x; r.b = 2 * x; r.c = 3 * x + 3; return r; }
int main(void) {
    struct s v = make(20);
    return v.a + v.b + v.c;
}
