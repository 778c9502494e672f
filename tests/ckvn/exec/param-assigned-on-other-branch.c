// A parameter passed to a call on one branch and assigned on the other,
// then read after the join: the path through the call keeps the value the
// parameter arrived with.  Also when the assigning branch is a loop that
// nothing enters but its own backward jump, kept for a goto back out of it.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t.src %s 2>&1 | FileCheck %s --implicit-check-not=W303

int g, k;
int use(int x, int y) { return x + y; }

// d passed on the then-path, assigned on the else-path.
static int one(int a, int d)
{
    if (a) {
        a = use(a, d);
    } else {
        d = 5;
    }
    return use(d, a);
}

// The same with enough values live over the calls that d lives in memory.
static int many(int a, int b, int c, int d)
{
    if ((k = use(a, b))) {
        c += use(a, d);
    } else {
        d = 5;
        a = use(a, b); b = use(c, a); c = use(b, c);
        k = use(a, b) + use(b, c) + use(c, d) + d;
    }
    return use(d, c);
}

// The else-path is dead: its loop is entered only round its own back edge.
static int dead(int a, int b, int c, int d)
{
lbl:
    if ((k = use(a, b)), 1) {
        c += use(a, d);
    } else {
        // CHECK: W135 ({{.*}}, line [[@LINE+1]]): statement not reached
        for (g = 16; g == 12; --g) {
            if (k) goto lbl;
            d = 5;
            a = use(a, b); b = use(c, a); c = use(b, c);
            k = use(a, b) + use(b, c) + use(c, d) + d;
        }
    }
    return use(d, c);
}

int main(void)
{
    int ok = 0;
    ok += one(1, 40) == 81;
    ok += one(0, 40) == 5;
    ok += many(1, 2, 3, 40) == 84;
    ok += many(0, 0, 3, 40) == 11;
    ok += dead(1, 2, 3, 40) == 84;
    ok += dead(7, 0, 0, -9) == -11;
    return ok == 6 ? 42 : ok;
}
// CHECK-NEXT: total errors: 0, warnings: 1
