// Comparisons whose two sides differ in kind: an int against an unsigned
// on either side compares unsigned, the int value of a comparison against
// an int compares signed, and a char against an unsigned promotes first.
// REQUIRES: kvnsim
// RUN: %exec 60 -O0
// RUN: %exec 60

int x = -1, g = -16;
unsigned u = 1;
signed char c = -2;
int main(void) {
    int r = 0;
    if (x < u) r += 1;
    if (u > x) r += 2;
    if ((0x9DDCEF98 > u) >= g) r += 4;
    if ((x < 0) > g) r += 8;
    r += 16 * (c > u);
    r += 32 * ((u == 1) > x);
    return r;
}
