// Local aggregates initialised inside a loop: the loop's invariant header
// loads their images once, as a list of values that no one reads as a
// whole, so no copy of an image is made there.
// REQUIRES: kvnsim
// RUN: %exec 51
// RUN: %exec 51 -O0

union u { unsigned f; };
static int g = 7;
static int used(void)
{
    int s = 0;
    for (g = -2; g != -5; g--) {
        unsigned l[5] = { 1, 2, 3, 4, 5 };
        union u v = { 0xF2F22A5F };
        s += l[-g] + (int)(v.f & 3);
    }
    return s + g;
}
static int unused(void)
{
    for (g = -2; g != -5; g--) {
        unsigned l[5] = { 1, 2, 3, 4, 5 };
        union u v = { 0xF2F22A5F };
    }
    return g;
}
int main(void) { return used() + unused() + 40; }
