// A 12-byte structure comes back through the hidden pointer in a4, so
// the callee's pointer parameters arrive from a5 on; the caller binds its
// arguments the same way.
// REQUIRES: kvnsim
// RUN: %exec 46 -O0
// RUN: %exec 46

struct s { int a, b, c; };
struct s sum(const struct s *p, const struct s *q) { struct s r; r.a = p->a + q->a; r.b = 0; r.c = p->c + q->c; return r; }
int main(void) {
    struct s x, y, z;
    x.a = 1; x.b = 2; x.c = 3;
    y.a = 10; y.b = 20; y.c = 30;
    z = sum(&x, &y);
    return z.a + z.b + z.c + x.b; /* 11 + 0 + 33 + 2 */
}
