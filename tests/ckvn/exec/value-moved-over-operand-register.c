// At the add of g6 += g9 + i, i leaves the node in the register that g9
// was just reloaded into, and the node writes over i's own register: with
// no data register free to carry i across, i was moved before the node
// over g9, and the loop added i twice (g6 ended 20).  Reduced from a
// generated long function over globals.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

unsigned g0, g1, g2, g3, g4, g5, g6, g7, g8, g9, g10, g11, g12, g13, g14, g15, g16, g17, g18, g19, g20, g21, g22, g23;

unsigned work(unsigned k)
{
    unsigned r = 0, i;
    r ^= g9; g17 ^= r >> 3; g18 ^= r >> 3; g19 ^= r >> 3;
    g20 = g7 + k + 500u; if (g12 > k) g21 = r;
    g3 = g18 + k + 507u; g4 = g23 + k + 508u; g0 ^= r >> 3; g1 = g8 + k + 529u;
    if (r & 1) goto fwd;
    if (g6 > k) g15 = r; g22 = g17 + k + 1054u; g8 = g19 + k + 1064u;
    if (g7 > k) g20 = r; g12 = g15 + k + 1092u; if (g1 > k) g14 = r;
    g15 = g6 + k + 1095u; g17 = g16 + k + 1097u; if (g21 > k) g18 = r;
    if (g3 > k) g0 = r; g1 = g8 + k + 1105u; r ^= g4; g3 ^= r >> 3;
fwd:
    if (g23 > k) g4 = r; r ^= g14; g5 ^= r >> 3;
    for (i = 0; i < k; i++) g6 += g9 + i;
    if (g14 > k) g7 = r; if (g19 > k) g8 = r;
    return r;
}

int main(void)
{
    work(5u);
    return g6 == 10u ? 42 : 1;
}
