// A variadic function takes its last named parameter on the stack with the
// arguments after it.  A call through an element of a table, a member or a
// conditional choice of pointers found no callee symbol, took the function
// for one with a fixed list and passed that parameter in a register, where
// the callee never looked (30 for 34: m read from the stack).  The call's
// own pointer type says the function is variadic.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct three { int a, b, c; };

static int tens(int n, int m, ...) { return n * 10 + m; }
static int hundreds(int n, int m, ...) { return n * 100 + m; }
static int only(int n, ...) { return n; }
static struct three make(int n, int m, ...) { struct three r; r.a = n; r.b = m; r.c = n + m; return r; }

static int (*table[2])(int, int, ...) = { tens, hundreds };
static int (*single[1])(int, ...) = { only };
struct ops { int k; int (*v)(int, int, ...); struct three (*s)(int, int, ...); };
static struct ops ops = { 1, tens, make };

int main(void) {
    volatile int pick = 1;
    int i = 3;
    if (table[0](i, 4) != 34) return 1;
    if (table[1](i, 5, 7, 8.5) != 305) return 2;
    if (table[pick](i, 6, i) != 306) return 3;
    if ((pick ? table[0] : table[1])(i, 7, 1) != 37) return 4;
    if (ops.v(i, 8, 2.0) != 38) return 5;
    if (ops.s(i, 9, 1, 2).b != 9 || ops.s(i, 9).c != 12) return 6;
    if (single[0](42, 1, 2) != 42) return 7;
    return 0;
}
