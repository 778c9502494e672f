// Conditional branches across more than 32 KB of one function (4,096
// statements of 10 bytes): each test jumps over the whole body to `out`, the
// loop's test jumps back to its start.  Every branch is run taken and not
// taken: a register compare, a pointer tested against zero, a bit test and a
// compare with a small constant forward, and the counted loop's test
// backward (a compare at -O0, the loop instruction at -O).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

volatile int v;
#define S1 v += 3;
#define S4 S1 S1 S1 S1
#define S16 S4 S4 S4 S4
#define S64 S16 S16 S16 S16
#define S256 S64 S64 S64 S64
#define S1K S256 S256 S256 S256
#define LONG S1K S1K S1K S1K

static int over(int a, int b, int *p, unsigned bits)
{
    if (a >= b)
        goto out;
    if (!p)
        goto out;
    if (bits & 8)
        goto out;
    if (a == 7)
        goto out;
    LONG
    return 1;
out:
    return 2;
}

static int back(void)
{
    int i;
    for (i = 0; i < 2; i++) {
        LONG
    }
    return v;
}

int main(void)
{
    int x = 0;
    if (over(1, 2, &x, 0) != 1)
        return 1;
    if (over(2, 1, &x, 0) != 2)
        return 2;
    if (over(1, 2, 0, 0) != 2)
        return 3;
    if (over(1, 2, &x, 8) != 2)
        return 4;
    if (over(7, 8, &x, 0) != 2)
        return 5;
    v = 0;
    if (back() != 2 * 4096 * 3)
        return 6;
    return 0;
}
