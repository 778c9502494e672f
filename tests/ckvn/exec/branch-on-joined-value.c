// The value of a || that its first operand decides: the branch tests the
// comparison's value and the join takes it in the register of the other
// path's value, so the jump brings it there first.
// REQUIRES: kvnsim
// RUN: %exec 1 -O0
// RUN: %exec 1

signed char low(unsigned x) { return (signed char)x; }
short add(short a, short b) { return (short)(a + b); }
unsigned h = 5;

int f(unsigned short k)
{
    unsigned short a[1];
    a[0] = 0x2A1E;
    return add(low(h |= 3) != ((a[0] != k) || 0xB553), a[0]);
}

int main(void) { return f(1) - 0x2A1E; }
