// A constant that the statements of a loop share (the 31 of h = h * 31 + ...)
// and whose index went to a variable since it was first made is made again
// at a free index, not at the variable's: j, assigned before the outer loop
// and read in it, took the index the 31 had before the loops, and a read of
// j further down walked back into the constant made again there and found no
// value for j (status 3, and a false uninitialised warning).
// REQUIRES: kvnsim
// RUN: %exec 6 -O0
// RUN: %exec 6

static unsigned g = 5;
static unsigned char q[3];

static unsigned f(unsigned a)
{
    return a * 3u + 1u;
}

int main(void)
{
    unsigned h, i, j, k, s = 0;
    h = f(q[1]) + 31u;
    for (i = 0u; i < 2u; i++)
        h = h * 31u + f(q[2]);
    for (j = 0u; j < 3u; j++) {
        if (f(i) > 1u)
            s += j + 1;
        for (k = 0u; k < 3u; k++) {
            h = h * 31u + f(g | 4000000000u);
            h = h * 31u + 4000000000u;
        }
    }
    return s;
}
