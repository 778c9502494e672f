// Values over a parameter that nothing assigns, and over constants, reach
// each join only along the paths that computed them: one computed before a
// branch is reused after it, one computed in one arm of an if, of a ?: or
// of && is computed again after the join, and one computed before a loop
// is reused inside it.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int g;

int joins(int k, int c)
{
    int r = k * 7;                  /* before the branch */
    if (c > 1) { g = k * 5; r += g; }
    r += k * 7 + k * 5;             /* k * 5 only on one path */
    r += c ? k - 3 : k + 9;
    r += k + 9;                     /* k + 9 only in the second arm */
    if (c > 2 && (k ^ 6) > 0) r += 1;
    r += k ^ 6;                     /* k ^ 6 only after && */
    return r;
}

int loop(int k, int n)
{
    int i, s = 0, t = k * 3 + 1;
    for (i = 0; i < n; i++) {
        if (i > 1) s += k * 3 + 1;
        if (k > i) s += 2;
    }
    return s + t;
}

int main(void)
{
    int a = joins(2, 0), b = joins(2, 3);
    /* a: 14 + 14 + 10 + 11 + 11 + 4 = 64; b: 14 + 10 + 14 + 10 - 1 + 11 + 1 + 4 = 63 */
    if (a != 64 || b != 63 || g != 10) return 1;
    /* loop(4, 5): s = 3 * 13 + 4 * 2 = 47, t = 13 */
    if (loop(4, 5) != 60) return 2;
    return 42;
}
