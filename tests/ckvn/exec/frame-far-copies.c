// Structures copied to and from homes more than 32 KB from sp: through a
// pointer (a single word or halfword), by value to a callee, and stack
// parameters read by a callee whose own frame is that large.
// REQUIRES: kvnsim
// RUN: %exec 45 -O0
// RUN: %exec 45

struct s4 { short a, b; };
struct s12 { int a, b, c; };
void put(struct s4 *p) { char pad[40000]; struct s4 a; pad[0] = 1; a.a = 1; a.b = 2 + pad[0]; *p = a; }
int get(struct s4 *p) { char pad[40000]; struct s4 a; pad[0] = 1; a = *p; return a.a + a.b + pad[0]; }
int take(int a, int b, int c, int d, int e, struct s12 s) { char pad[40000]; pad[1] = 2; return e + s.a + s.c + pad[1]; }
int main(void) {
    char pad[40000];
    struct s4 x; struct s12 s;
    pad[0] = 3;
    put(&x);
    s.a = 10; s.b = 0; s.c = 20;
    return get(&x) + take(0, 0, 0, 0, 5, s) + pad[0]; /* 5 + 37 + 3 */
}
