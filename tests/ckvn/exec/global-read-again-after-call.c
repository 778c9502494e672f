// A global read, then read again after a call (or a store through a
// pointer) that may change it, while the first value is still to be read:
// p = g; bump(); x = g; return p * 100 + x.  The second read is a new value
// of g and takes g's index; the first value, still to be read, must stay
// at another.  It was overwritten there, and the later read of p (made the
// first read of g by expression propagation) loaded g again after the call:
// p came out as g's new value at -O (a parameter p; a local p reads its own
// index).  The same lost value made internal error S320 in csmith
// --no-pointers seed 526 at -O.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OACEFILPSTUVWYZce

static unsigned g = 5;
static void bump(void) { g = g * 3; }

/* The parameter form: p takes g's first value. */
unsigned param(unsigned p)
{
    unsigned x;
    p = g;
    bump();
    x = g;
    return p * 100 + x;
}

/* The local form. */
unsigned local(void)
{
    unsigned q, x;
    q = g;
    bump();
    x = g;
    return q * 100 + x;
}

/* The first value read in a condition after the second read. */
unsigned in_condition(unsigned p)
{
    unsigned x;
    p = g;
    bump();
    x = g;
    if (p == 5)
        return x;
    return 1;
}

/* The second read in the condition. */
unsigned read_in_condition(unsigned p)
{
    p = g;
    bump();
    if (g == 15)
        return p;
    return 1;
}

/* A store through a pointer that reaches g in place of the call. */
unsigned through_pointer(unsigned *q, unsigned p)
{
    unsigned x;
    p = g;
    *q = 9;
    x = g;
    return p * 100 + x;
}

/* Three values of g, each read after the change before it. */
unsigned two_calls(unsigned p)
{
    unsigned x;
    p = g;
    bump();
    x = g;
    bump();
    return p * 1000 + x * 10 + g;
}

/* In a loop: the read after the call each round, p read after the loop
   too (a copy made at the loop's label would take the value the round
   before left there). */
unsigned in_loop(unsigned p)
{
    unsigned x;
    p = g;
    while (g < 20) {
        bump();
        x = g;
        if (x == 45)
            return p * 100 + x;
    }
    return p;
}

int main(void)
{
    g = 5;
    if (param(1) != 515 || g != 15) return 1;
    g = 5;
    if (local() != 515) return 2;
    g = 5;
    if (in_condition(1) != 15) return 3;
    g = 5;
    if (read_in_condition(1) != 5) return 4;
    g = 5;
    if (through_pointer(&g, 1) != 509) return 5;
    g = 5;
    if (two_calls(1) != 5000 + 150 + 45) return 6;
    g = 5;
    if (in_loop(1) != 545) return 7;
    return 0;
}
