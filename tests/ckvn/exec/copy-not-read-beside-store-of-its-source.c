// a = b copies b; a later call f(b = p, a) passes a's value, the old b.
// Copy propagation read a as b, and the store of p into b, made before
// the read at run time though the walk saw it after, gave the call p for
// a (45 - 45 for 45 - 2).  A read no longer becomes a read of a variable
// that the same statement stores to beside it.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned short g0 = 1;
int g2;
static short sub(short a, short b) { return a - b; }
void f(unsigned p)
{
    int a = 1;
    int b = 0x233887E9;
    a = b = g0 + 1;
    g2 = sub(b = p, a);
}
int main(void)
{
    f(45);
    return g2 != 43;
}
