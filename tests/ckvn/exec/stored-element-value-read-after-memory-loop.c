// The value of a store through an address, given to a variable in the same
// expression (a = (g[1] = 249)), and the variable read again after a loop
// whose counter lives in memory (a union member).  Expression propagation
// gave the later read of a the store's own value, and the back end then
// dropped the store into g[1]: the element kept its old contents
// (csmith --no-pointers --no-structs seed 30517 at -O, letters c, e and p).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OACEFILPSTUVWYZce

union U { unsigned char b; unsigned short h; };

static int g[2] = {-7, -7};
static short flags = 3;
static unsigned char ticks = 1;

// The stored value a constant, as in the csmith program.
static int constant_stored(unsigned p1, unsigned p2)
{
    int a = 1;
    union U k;
    if (p2)
        flags |= (1 == (a = (g[1] = 249)));
    else
        return 0;
    for (k.h = 1; k.h <= 6; k.h += 1)
        ;
    if ((a ^= p1) && (++ticks <= 0xDF27))
        ;
    return a;
}

// A compound store, its value from the element's old contents.
static int compound_stored(unsigned p1, unsigned p2)
{
    int a = 1;
    union U k;
    if (p2)
        flags |= (1 == (a = (g[0] += 40)));
    else
        return 0;
    for (k.h = 1; k.h <= 6; k.h += 1)
        ;
    if ((a ^= p1) && (++ticks <= 0xDF27))
        ;
    return a;
}

int main(void)
{
    if (constant_stored(0xFFFFFFF7u, 1) != (249 ^ -9)) return 1;
    if (g[1] != 249 || ticks != 2 || flags != 3) return 2;
    if (compound_stored(0xFFFFFFF7u, 1) != (33 ^ -9)) return 3;
    if (g[0] != 33 || ticks != 3 || flags != 3) return 4;
    return 0;
}
