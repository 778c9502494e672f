// At the add of g5 = g3 + k + 41u, g3 (read again by r ^= g3) is loaded
// into d4, where the sum is made, and must leave it for another register;
// k, kept in its frame slot, is loaded into d0 for the add.  With every data
// register taken, g3 was given d0: it could move neither after the add (d4
// is written over by then) nor before it (over k), and the compile stopped
// with internal error S320 (moved before it, g5 got g3 + g3).  Reduced from
// a generated long function over globals.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

unsigned g0, g3, g5, g6, g7, g9, g10, g12, g13, g14, g16, g17, g18, g20, g23, g24, g26, g27, g29, g30, g31, g32, g33, g34, g35, g36, g37;

unsigned work(unsigned k)
{
    unsigned r = 0, i;
    if (g27 > k) g9 = r;
    r ^= g12;
    g23 ^= r >> 3;
    r ^= g24;
    for (i = 0; i < k; i++) g13 ^= g26 + i;
    if (g0 > k) g20 = r;
    for (i = 0; i < k; i++) g17 += g6 + i;
    g14 = g31 + k + 23u;
    for (i = 0; i < k; i++) g35 ^= g14 + i;
    if (g0 > k) g23 = r;
    g36 ^= r >> 3;
    if (g30 > k) g33 = r;
    g16 = g10 + k + 34u;
    g37 = g34 + k + 38u;
    g5 = g3 + k + 41u;
    g26 ^= r >> 3;
    g7 = g34 + k + 44u;
    for (i = 0; i < k; i++) g6 ^= g9 + i;
    g29 = g31 + k + 48u;
    g27 = g10 + k + 49u;
    r ^= g30;
    g14 ^= r >> 3;
    r ^= g23;
    for (i = 0; i < k; i++) g17 ^= g23 + i;
    r ^= g3;
    g10 ^= r >> 3;
    for (i = 0; i < k; i++) g24 += g24 + i;
    r ^= g32;
    for (i = 0; i < k; i++) g37 ^= g27 + i;
    if (g26 > k) g20 = r;
    r ^= g18;
    for (i = 0; i < k; i++) g27 += g36 + i;
    r ^= g35;
    return r;
}

int main(void)
{
    unsigned r = work(5u), t = 0;
    t = t * 31u + g0;
    t = t * 31u + g3;
    t = t * 31u + g5;
    t = t * 31u + g6;
    t = t * 31u + g7;
    t = t * 31u + g9;
    t = t * 31u + g10;
    t = t * 31u + g12;
    t = t * 31u + g13;
    t = t * 31u + g14;
    t = t * 31u + g16;
    t = t * 31u + g17;
    t = t * 31u + g18;
    t = t * 31u + g20;
    t = t * 31u + g23;
    t = t * 31u + g24;
    t = t * 31u + g26;
    t = t * 31u + g27;
    t = t * 31u + g29;
    t = t * 31u + g30;
    t = t * 31u + g31;
    t = t * 31u + g32;
    t = t * 31u + g33;
    t = t * 31u + g34;
    t = t * 31u + g35;
    t = t * 31u + g36;
    t = t * 31u + g37;
    return r == 32u && t == 3342738600u ? 42 : 1;
}
