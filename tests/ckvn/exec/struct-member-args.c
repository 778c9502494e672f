// Structures passed by value from array elements and members, local and
// global: each argument is read at its own offset, and none is written.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct two { int a; int b; };
struct pair { short s; struct two t; };
struct pair gp = { 1, { 2, 3 } };
struct two gt[3] = { { 1, 2 }, { 3, 4 }, { 5, 6 } };
int f(struct two x, struct two y) { return x.a * 1000 + x.b * 100 + y.a * 10 + y.b; }
int main(void) {
    struct pair lp[2];
    struct two lt[2];
    lp[1].t.a = 4; lp[1].t.b = 5; lp[0].t.a = 6; lp[0].t.b = 7;
    lt[0].a = 8; lt[0].b = 1; lt[1].a = 9; lt[1].b = 2;
    if (f(gp.t, lp[1].t) != 2345) return 1;
    if (f(lp[0].t, lt[1]) != 6792) return 2;
    if (f(gt[2], gt[1]) != 5634) return 3;
    if (lp[1].t.a != 4 || lt[0].a != 8 || gp.t.a != 2 || gt[0].a != 1) return 4;
    return 42;
}
