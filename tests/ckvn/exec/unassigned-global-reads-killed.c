// Reads of globals that the function itself never assigns: a call or a
// store through a pointer in one branch ends them at the join, where they
// are read again; untouched, they are reused after the join and in a loop.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int h = 3, u = 4;

void bump(void) { h += 5; }

int reads(int c, int *p)
{
    int r = h * 2 + u * 3;      /* 6 + 12 */
    if (c > 0) bump();
    r += h * 2 + u * 3;         /* after bump: 16 + 12 */
    if (c > 1) *p = 1;
    r += h * 2;                 /* after *p = 1 (p is &h): 2 */
    return r;
}

int loop(int n)
{
    int i, s = 0;
    for (i = 0; i < n; i++) {
        if (u > i) s += u * 3;
        if (i == 2) bump();
        s += h;
    }
    return s;
}

int main(void)
{
    if (reads(2, &h) != 18 + 28 + 2) return 1;
    h = 3;
    /* s = 12 * 4 + (3 + 3 + 8 + 8 + 8) */
    if (loop(5) != 48 + 30) return 2;
    return 42;
}
