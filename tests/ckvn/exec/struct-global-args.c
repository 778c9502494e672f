// Global structures passed by value, on the stack (34 bytes) and in
// registers (4 and 8 bytes): each argument is a copy of the variable, and
// the callee's changes to its copy leave the variable as it was.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

typedef struct { char y; char x[32]; } X;
struct small { int a; };
struct pair { int a, b; };
X g, l2;
struct small gs = { 3 };
struct pair gp = { 4, 5 };
int f(X x, X y) { x.x[0] = 5; y.y = 7; return x.x[0] + y.y + x.y; }
int h(struct small s, struct pair p) { s.a = 1; p.b = 2; return s.a + p.a * 10 + p.b * 100; }
int main(void) {
    X l;
    l.y = 3; l.x[0] = 4; g.y = 9; g.x[0] = 8;
    if (f(l, g) != 15 || l.x[0] != 4 || g.y != 9) return 1;
    if (f(g, g) != 21 || g.x[0] != 8 || g.y != 9) return 2;
    if (h(gs, gp) != 241 || gs.a != 3 || gp.b != 5) return 3;
    return 42;
}
