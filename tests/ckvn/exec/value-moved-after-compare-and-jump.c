// At if (g28 > k) g5 = r; k is loaded into d15 for the compare-and-jump,
// and g28, loaded into d4, leaves it in d15, which k leaves for its frame
// slot: g28 moved into d15 after the jump, on the path into the if-body only,
// and where the jump skipped g5 = r, g28 ^= r >> 3 read k for g28.  Reduced
// from a generated long function over globals.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

unsigned g0, g1, g2, g3, g5, g8, g9, g10, g11, g12, g13, g14, g15, g17, g19, g20, g21, g22, g23, g24, g25, g26, g27, g28, g29, g30, g31;

unsigned work(unsigned k)
{
    unsigned r = 0, i;
    g2 = g20 + k + 1u;
    r ^= g15;
    g12 = g27 + k + 7u;
    g22 = g12 + k + 8u;
    r ^= g19;
    g0 ^= r >> 3;
    if (g8 > k) g29 = r;
    if (g24 > k) g31 = r;
    if (g13 > k) g5 = r;
    g3 ^= r >> 3;
    g24 = g21 + k + 51u;
    g1 = g23 + k + 52u;
    g15 = g22 + k + 70u;
    g25 = g12 + k + 72u;
    if (g28 > k) g5 = r;
    g28 ^= r >> 3;
    if (g23 > k) g10 = r;
    r ^= g10;
    g17 = g12 + k + 94u;
    g10 = g27 + k + 95u;
    g14 = g24 + k + 97u;
    r ^= g17;
    r ^= g1;
    if (g1 > k) g26 = r;
    r ^= g3;
    if (g19 > k) g19 = r;
    if (g12 > k) g12 = r;
    r ^= g25;
    g23 ^= r >> 3;
    if (g9 > k) g24 = r;
    if (g23 > k) g13 = r;
    r ^= g22;
    r ^= g28;
    if (g8 > k) g19 = r;
    g11 = g2 + k + 170u;
    if (g29 > k) g2 = r;
    for (i = 0; i < k; i++) g15 += g30 * i;
    r ^= g21;
    return r;
}

int main(void)
{
    unsigned r = work(5u), t = 0;
    t = t * 31u + g0;
    t = t * 31u + g1;
    t = t * 31u + g2;
    t = t * 31u + g3;
    t = t * 31u + g5;
    t = t * 31u + g8;
    t = t * 31u + g9;
    t = t * 31u + g10;
    t = t * 31u + g11;
    t = t * 31u + g12;
    t = t * 31u + g13;
    t = t * 31u + g14;
    t = t * 31u + g15;
    t = t * 31u + g17;
    t = t * 31u + g19;
    t = t * 31u + g20;
    t = t * 31u + g21;
    t = t * 31u + g22;
    t = t * 31u + g23;
    t = t * 31u + g24;
    t = t * 31u + g25;
    t = t * 31u + g26;
    t = t * 31u + g27;
    t = t * 31u + g28;
    t = t * 31u + g29;
    t = t * 31u + g30;
    t = t * 31u + g31;
    return r == 22u && t == 3499796658u ? 42 : 1;
}
