// A variable's value read before a loop and read again after it, while the
// loop assigns the variable (p = g; a loop assigning g; return p): the
// copy that keeps the value read first was made at the assignment, in the
// loop, where from the second round the variable's index holds the value
// the round before assigned; the function returned that.  The copy now
// follows the read.  A read in the same round as the assignment is still
// copied at the assignment (swap_rounds).  (The same copy in a loop made
// internal error S305 in csmith --no-pointers seed 231 at -O.)
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OACEFILPSTUVWYZce

static unsigned g = 5;
static unsigned next(unsigned x) { return x + 1; }

/* p = g before the loop, the loop assigning g: p keeps the value read
   first, not the value the last round assigned. */
unsigned before_loop(unsigned p)
{
    unsigned s = 0;
    int i;
    p = g;
    for (i = 0; i < 3; i++) {
        g = next(i);
        s += g;
    }
    return s + p;
}

/* The assignment two loops deep, the read before both. */
unsigned before_nested_loops(unsigned p)
{
    int i, j;
    p = g;
    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++)
            g = next((unsigned)(i * 3 + j));
    return p;
}

/* The read in one loop, the assignment in the next. */
unsigned in_earlier_loop(unsigned p)
{
    int i;
    for (i = 0; i < 2; i++)
        p = g;
    for (i = 0; i < 4; i++)
        g = next(i) * 10;
    return p;
}

/* The read in the same round as the assignment: the copy is that
   round's value, not the value the parameter came in with. */
int *first, *second;
void swap_rounds(int *a1, int *a2)
{
    int *t;
    do {
        t = a1;
        a1 = a2;
        a2 = t;
    } while (a2[-1]);
    first = a1;
    second = a2;
}
int arr[4] = {1, 1, 0, 0};

int main(void)
{
    g = 5;
    if (before_loop(1) != 6 + 5 || g != 3) return 1;
    g = 7;
    if (before_nested_loops(1) != 7 || g != 6) return 2;
    g = 2;
    if (in_earlier_loop(1) != 2 || g != 40) return 3;
    swap_rounds(arr + 1, arr + 3);
    if (first != arr + 1 || second != arr + 3) return 4;
    return 0;
}
