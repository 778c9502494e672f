// A read of a variable kept in memory (its address is taken) that a loop's
// invariant header let go is made by the loop's statements where they read
// it; a read of the same value past the loop reads the variable again rather
// than take the index the loop's statements left it at, which holds nothing
// on the way out that runs no round: t = v read there found no value (99 for
// 48, and a false uninitialised warning on v).
// REQUIRES: kvnsim
// RUN: %exec 99 -O0
// RUN: %exec 99

static unsigned g;
static int n;

static void triple(int *p)
{
    *p = *p * 3;
}

static unsigned f(int p)
{
    unsigned a = p;
    int v = p & 1;
    unsigned t;
    int i;
    triple(&v);
    while (a >= 5000u)
        g = v;
    t = v;
    for (i = 0; i < 3; i++) {
        triple(&n);
        a = v + t;
    }
    return a * 16u + t;
}

int main(void)
{
    return f(31);
}
