// A read that no way from the entry reaches has no message.  A return
// before a loop that nothing enters is merged with an equal return in the
// loop: the jump into the loop's copy keeps the loop, its invariants are
// worked out in front of that jump, and the assignment before the first
// return is gone as a dead store.  A read that does run keeps its message.
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t.src %s 2>&1 | FileCheck %s --implicit-check-not=W132 --implicit-check-not=W303

unsigned g, h, k;

int loop_after_return(void)
{
    unsigned a = 5;
    for (;;)
        return 0;
    while (g) {
        if (a < 3) h = 1;
        while (k)
            if (h) return 0;
    }
    return 1;
}

int loop_after_loop_that_returns(void)
{
    unsigned a = 5;
    for (g = 6; 1; h) {
        for (k = 0; ; k++) return 0;
    }
    for (; g > 60; g++) {
        if (a < 3) h = 1;
        for (k = 11; k != 7; k--)
            if (h) return 0;
    }
    return 1;
}

int read_undefined(int n) { int x, i; for (i = 0; i < n; i++) h += x; return 0; }
// CHECK: W132 ({{.*}}, line [[@LINE-1]]): value of variable "x" is undefined
