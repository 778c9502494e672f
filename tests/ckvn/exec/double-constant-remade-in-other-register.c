// One double constant is read by two helper calls in different operand
// places: (d0 + 0.1) - (0.1 - d2).  The first call changes the register the
// constant was loaded into for it, so the second makes the constant again in
// its own operand register instead of copying it from there.
// REQUIRES: kvnsim
// RUN: %exec 39 -O0
// RUN: %exec 39

static double quarter(void) { return 0.25; }

int f(int a, int b)
{
    double d0 = 100.0, d1, d2 = 0.1;
    d0 = d0 * 0.5 + quarter();
    d2 = d2 * 0.5 + (double)a / (((d0 - 0.375) * 0.0625) * ((d0 - 0.375) * 0.0625) + 1.0)
                     / ((double)b * (double)b + 1.0);
    d1 = (d0 + 0.1) - (0.1 - d2);
    return (int)((d1 - 50.0) * 100.0);
}

int main(void) { return f(1, 0); }
