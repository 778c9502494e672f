// A global read into a register for a value that nothing used (h is dead
// after the sum) kept an open location record at the end of its function:
// the record went with the function's memory, but the global still pointed
// at it, and the next function to store to the global closed the record in
// released memory (S003 "assertion failed" at -O from gen/calls seed 2087;
// a use after free in the builds with AddressSanitizer).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -g -o %t.g.src %s

static short g0 = 32767;

static unsigned dfold(double d)
{
    return (unsigned)(d * 16.0);
}

static signed char *reads(float p0)
{
    unsigned h = 948355u;
    static signed char cell = 79;
    h = h * 31u + ((unsigned)g0 <= (unsigned)-100000 ? 0u : (unsigned)g0) + dfold(p0);
    return &cell;
}

static unsigned writes(unsigned h)
{
    g0 = (short)((int)(((unsigned)g0 + h) & 0xFFFFu) - 32768);
    return h ^ (unsigned)g0;
}

int main(void)
{
    signed char *p = reads(2.5f);
    unsigned b = writes((unsigned)*p);
    if (g0 != 78) return 1;
    return b == (79u ^ 78u) ? 0 : 2;
}
