// A variable's value read before a loop and read again after it, while the
// loop assigns the variable (p = g; a loop assigning g; return p): the
// copy that keeps the value read first was made at the assignment, in the
// loop, where from the second round the variable's index holds the value
// the round before assigned; the function returned that.  The copy now
// follows the read.  A read in the same round as the assignment is still
// copied at the assignment (swap_rounds).  (The same copy in a loop made
// internal error S305 in csmith --no-pointers seed 231 at -O.)  The loop
// may also read the variable (while (g < 20), next(g)): that read took the
// index with the value read first still to be read, and a read of that
// value in the loop before the read or assignment that copies it aside
// (a loop entered by a jump to its test, s += p before g = ...) read the
// variable's index round the loop (also where a call in the loop assigns
// g); with p a parameter these returned the last g, an undefined register,
// or stopped with internal error S507.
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

/* The loop reads the variable too: its test, and next(g). */
unsigned read_in_test(unsigned p)
{
    if ((p = g) != 7)
        while (g < 20)
            g = next(g) * 2;
    return p;
}

/* The same with a backward goto, a do loop, and the value read in the
   loop as well. */
unsigned goto_loop(unsigned p)
{
    int i = 0;
    p = g;
again:
    g = next(g);
    if (++i < 3)
        goto again;
    return p;
}

unsigned do_loop(unsigned p)
{
    p = g;
    do
        g = next(g) * 2;
    while (g < 20);
    return p;
}

unsigned read_in_loop_too(unsigned p)
{
    p = g;
    while (g < 20)
        g = next(g) + p;
    return p;
}

/* The value read in the loop's body before the test that reads g again,
   and before an assignment in a loop that does not read g. */
unsigned body_before_test(unsigned p)
{
    unsigned s = 0;
    p = g;
    while (g < 20) {
        s += p;
        g = next(g) * 2;
    }
    return s * 100 + p;
}

unsigned body_before_assignment(unsigned p)
{
    unsigned s = 0;
    int i;
    p = g;
    for (i = 0; i < 3; i++) {
        s += p;
        g = next(i);
    }
    return s * 100 + p;
}

/* The loop assigns g through a call only. */
static void triple(void) { g = g * 3; }
unsigned call_in_loop(unsigned p)
{
    unsigned s = 0;
    int i;
    p = g;
    for (i = 0; i < 3; i++) {
        triple();
        s += g;
    }
    return p * 1000 + s;
}

/* A parameter read before the loop that assigns it: the loop's own reads
   of x take the value of the round, p the value x came in with. */
unsigned parameter_read_in_loop(unsigned p, unsigned x)
{
    unsigned s = 0;
    p = x;
    while (x < 20) {
        s += x * 10 + p;
        x = next(x) * 2;
    }
    return s * 100 + p * 1000 + x;
}

/* A loop that does not change x, read before it, in it and after it
   (the loop left by a return alone): no copy is made, and the read in the
   loop takes the value over.  The value numbering tells the read after a
   label that a backward jump reaches from the read before it. */
static unsigned sink;
static void use(unsigned v) { sink = sink * 100 + v; }
int n;
void loop_reads_only(unsigned x)
{
    use(x);
    if (n) {
    again:
        sink += x;
        for (;; --n) {
            if (n & 1) {
                --n;
                goto again;
            }
            if (n < 2)
                return;
        }
    }
    use(x);
}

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
    g = 4;
    if (read_in_test(1) != 4 || g != 22) return 5;
    g = 10;
    if (goto_loop(1) != 10 || g != 13) return 6;
    g = 4;
    if (do_loop(1) != 4 || g != 22) return 7;
    g = 4;
    if (read_in_loop_too(1) != 4 || g != 24) return 8;
    g = 4;
    if (body_before_test(1) != 804 || g != 22) return 9;
    g = 4;
    if (body_before_assignment(1) != 1204 || g != 3) return 10;
    if (parameter_read_in_loop(1, 4) != (40 + 4 + 100 + 4) * 100 + 4000 + 22) return 11;
    g = 2;
    if (call_in_loop(1) != 2000 + 6 + 18 + 54 || g != 54) return 12;
    n = 0;
    loop_reads_only(7);
    if (sink != 707) return 13;
    sink = 0;
    n = 5;
    loop_reads_only(7);
    if (sink != 7 * 5 || n != 0) return 14;
    return 0;
}
