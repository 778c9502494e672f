// A counted loop over a char or short variable that starts at a value not
// known (a parameter): the subscript's strength reduction starts its
// pointer at base + start * size, and that product was made of the
// variable's own width, a multiplication that no row takes (internal
// error S320 at -O; csmith --no-pointers seed 485) and that would lose the
// high bits.  The product is an int, as in the subscript it replaces.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OACEFILPSTUVWYZv

int a[40];
short h[40];

int sum_int(signed char from)
{
    signed char i;
    int s = 0;
    for (i = from; i < 40; i++)
        s += a[i];
    return s;
}

int sum_short(unsigned char from)
{
    unsigned char i;
    int s = 0;
    for (i = from; i < 40; i++)
        s += h[i] * i;
    return s;
}

int main(void)
{
    int k;
    for (k = 0; k < 40; k++) {
        a[k] = k + 1;
        h[k] = (short)(k * 3);
    }
    if (sum_int(35) != 36 + 37 + 38 + 39 + 40) return 1;
    if (sum_int(0) != 820) return 2;
    if (sum_short(38) != 38 * 114 + 39 * 117) return 3;
    return 0;
}
