// A return inside a branch hands back a parameter that the rest of the
// function still reads: the result is tied to it and takes d2 there.
// REQUIRES: kvnsim
// RUN: %exec 42

signed char clamp_add(signed char a, signed char b)
{
    if (b > 0 && a > 127 - b) return a;
    return (signed char)(a + b);
}
int main(void) { return clamp_add(120, 10) - 120 + clamp_add(30, 12); }
