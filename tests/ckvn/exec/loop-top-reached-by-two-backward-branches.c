// A loop entered by a jump to its test, whose test has two ways back to the
// top of the body (i < n && (a || b)): the count read at the top comes round
// the loop from before it, and the test's result is not made over it.
// REQUIRES: kvnsim
// RUN: %exec 42
// RUN: %exec 42 -O0

int steps(int n, int a)
{
    int i = 0;
    while (i < 11 && (a || a))
        i++;
    for (i = 0; i < n; i++)
        ;
    return a;
}

int count(int n, int a, int b)
{
    int i = 0, t = 0;
    while (i < n && (a || b)) {
        t += i;
        i++;
    }
    return t + i;
}

int main(void)
{
    /* 7 + (15 + 6) + 0 + 14 */
    return steps(3, 7) + count(6, 0, 2) + count(4, 0, 0) + steps(0, 14);
}
