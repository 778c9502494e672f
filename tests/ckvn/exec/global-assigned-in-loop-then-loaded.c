// The first loop adds to g19 and the next three read it; the second loads
// it from memory in each round.  Walking back from the third loop (whose
// read of g19 goes before the loop) to that load, the value the first loop
// assigns was met on the path that skips the second loop, and the two became
// one value of g19, one that memory holds already: the first loop's store
// went, and the second loop read g19 as it was before the first (g20 and
// g16 came out wrong).  Reduced from a generated long function over globals.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

unsigned g0, g1, g2, g3, g4, g5, g6, g7, g9, g10, g11, g12, g13, g14, g16, g17, g18, g19, g20, g21, g22, g23;

unsigned work(unsigned k)
{
    unsigned r = 0, i;
    g11 = g4 + k + 0u;
    for (i = 0; i < k; i++) g0 += g7 ^ i;
    for (i = 0; i < k; i++) g20 += g23 ^ i;
    if (g18 > k) g1 = r;
    if (g23 > k) g6 = r;
    r ^= g21;
    g5 = g14 + k + 16u;
    for (i = 0; i < k; i++) g12 += g0 ^ i;
    g3 ^= r >> 3;
    r ^= g13;
    g10 ^= r >> 3;
    r ^= g2;
    g22 ^= r >> 3;
    if (g9 > k) g17 = r;
    for (i = 0; i < k; i++) g19 += g17 ^ i;
    for (i = 0; i < k; i++) g20 -= g19 + i;
    for (i = 0; i < k; i++) g16 += g19 ^ i;
    for (i = 0; i < k; i++) g19 += g9 ^ i;
    return r;
}

int main(void)
{
    unsigned r = work(5u), t = 0;
    t = t * 31u + g0;
    t = t * 31u + g1;
    t = t * 31u + g2;
    t = t * 31u + g3;
    t = t * 31u + g4;
    t = t * 31u + g5;
    t = t * 31u + g6;
    t = t * 31u + g7;
    t = t * 31u + g9;
    t = t * 31u + g10;
    t = t * 31u + g11;
    t = t * 31u + g12;
    t = t * 31u + g13;
    t = t * 31u + g14;
    t = t * 31u + g16;
    t = t * 31u + g17;
    t = t * 31u + g18;
    t = t * 31u + g19;
    t = t * 31u + g20;
    t = t * 31u + g21;
    t = t * 31u + g22;
    t = t * 31u + g23;
    return r == 0u && t == 1591034668u ? 42 : 1;
}
