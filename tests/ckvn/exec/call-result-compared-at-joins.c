// A call's result held in a variable is compared in a run of ifs; one
// branch assigns the variable, and the comparisons after that join see the
// new value.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int seven(void) { return 7; }

int run(int k)
{
    int r = 0, x = seven();
    if (x > 5) r += 1;
    if (x + 1 > 7) r += 2;
    if (k > 0) x = seven() - 6;
    if (x > 5) r += 4;
    if (x + 1 > 7) r += 8;
    return r;
}

int main(void)
{
    /* run(0): 1 + 2 + 4 + 8; run(1): 1 + 2 */
    if (run(0) != 15 || run(1) != 3) return 1;
    return 42;
}
