// A parameter that one path moves to another register before a join: the
// branch that skips that path takes the value to the join in the join's
// register too.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

short ssub(short a, short b)
{
    if ((b < 0 && a > 32767 + b) || (b > 0 && a < -32768 + b)) return a;
    return (short)(a - b);
}
int main(void) { return ssub(5, 1) + ssub(-32768, 1) + 32768 + ssub(30, -8); }
