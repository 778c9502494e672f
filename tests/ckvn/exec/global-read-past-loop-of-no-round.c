// A global's read that a loop's invariant header let go is made by the
// loop's statements; past the loop the global is loaded again.  The loop
// over m runs no round here, and the next loop's read of g19 took the index
// that the m loop's body had loaded g19 at (status 1 at -O).
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

unsigned g0, g1, g2, g3, g4, g5, g6, g7, g9, g10, g11, g12, g13, g14, g16, g17, g18, g19, g20, g21, g22, g23, m;

unsigned work(unsigned k)
{
    unsigned i;
    g11 = g4 + k;
    for (i = 0; i < k; i++) g0 += g7 ^ i;
    for (i = 0; i < k; i++) g20 += g23 ^ i;
    if (g18 > k) g1 = 0;
    g6 = 0;
    g5 = g14 + k + 16u;
    for (i = 0; i < k; i++) g12 += g0 ^ i;
    g3 ^= g21 >> 3;
    g10 ^= g13 >> 3;
    g22 ^= g2 >> 3;
    if (g9 > k) g17 = g2;
    for (i = 0; i < m; i++) g20 -= g19 + i;
    for (i = 0; i < k; i++) g16 += g19 ^ i;
    for (i = 0; i < k; i++) g19 += g9 ^ i;
    return g16;
}

int main(void)
{
    g19 = 1000u;
    work(2u);
    return g16 == 2001u ? 42 : 1;
}
