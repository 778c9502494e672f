// A global cached in a register, assigned in the body of an if (g31 = r)
// while its earlier value stayed live across the branch: the jump over the
// body carried that earlier value into the join at the variable's index,
// and the body's assignment, with no reader of its own yet, was not carried
// to the join.  The join then claimed the earlier value as the variable's,
// the body lost its move and the write-back after the join stored the
// earlier value (g31 ended 238 at -O).  The jump's value no longer stands
// for the variable at a join that the falling path reaches after
// assigning it.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

unsigned g0, g1, g2, g3, g4, g5, g6, g7, g8, g9, g10, g11, g12, g13, g14, g15;
unsigned g16, g17, g18, g19, g20, g21, g22, g23, g24, g25, g26, g27, g28, g29, g30, g31;

unsigned work(unsigned k) {
    unsigned r = 0, i, n = 0;
    g21 = g15 + k + 245u;
    back:; r ^= g29; g23 ^= r >> 3; r ^= g29; g31 ^= r >> 3;
    if (g3 > k) g0 = r; if (g31 > k) g1 = r; r ^= g9; g2 ^= r >> 3;
    r ^= g13; g3 ^= r >> 3; if (g19 > k) g4 = r; g5 = g15 + k + 261u;
    r ^= g1; g8 ^= r >> 3; for (i = 0; i < k; i++) g9 += g31 + i;
    g30 = g11 + k + 734u; if (g7 > k) g31 = r; r ^= g21; g5 ^= r >> 3;
    for (i = 0; i < k; i++) g6 += g11 + i; g7 = g7 + k + 743u;
    if (r & 1) goto fwd;
    g31 ^= r >> 3; if (g7 > k) g31 = r; if (n++ < 2) goto back;
    fwd:; return r;
}

int main(void) { work(5u); return g31 == 1165u ? 42 : 1; }
