// A bit-field compared with an int, an unsigned int or a constant, on
// either side, as a value and as a branch: each compares as the type of
// the field's unit in the usual conversions, in every form alike.  An
// unsigned field held in a byte or a half-word is an int (u1, u5), one held
// in a word is an unsigned int (w5 crosses a half-word, u31, u32); signed
// fields are int.  Each row of want holds the results of the ten
// comparisons, bit k for the k-th; the status is 2r + 2 when row r's values
// differ from it, 2r + 3 when its branches do.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct fields {
    unsigned u1 : 1;
    unsigned u5 : 5;
    unsigned : 8;
    unsigned w5 : 5;
    unsigned u31 : 31;
    unsigned u32 : 32;
    int s1 : 1;
    int s5 : 5;
    int s31 : 31;
    int s32 : 32;
} g;
int l = -1, m = 1;
unsigned u = 0x80000000u;

#define CMP(F) ((F >= l) | (l <= F) << 1 | (F < m) << 2 | (m > F) << 3 | (F >= -1) << 4 | (-1 <= F) << 5 | \
                (F < 1) << 6 | (1 > F) << 7 | (F < u) << 8 | (u > F) << 9)
#define BR(r, k, e) if (e) r |= 1 << k
#define BRANCHES(F, r) \
    BR(r, 0, F >= l); BR(r, 1, l <= F); BR(r, 2, F < m); BR(r, 3, m > F); BR(r, 4, F >= -1); \
    BR(r, 5, -1 <= F); BR(r, 6, F < 1); BR(r, 7, 1 > F); BR(r, 8, F < u); BR(r, 9, u > F)

static const int want[9] = {0x333, 0x333, 0x300, 0x300, 0, 0xff, 0xcc, 0xcc, 0xcc};

void fill(void) {
    g.u1 = 1; g.u5 = 17; g.w5 = 17; g.u31 = 0x40000001; g.u32 = 0x80000001u;
    g.s1 = -1; g.s5 = -9; g.s31 = -0x20000000; g.s32 = -5;
}

int row(int k, int value, int branch) {
    if (value != want[k]) return 2 * k + 2;
    if (branch != want[k]) return 2 * k + 3;
    return 0;
}

#define ROW(k, F) do { int b = 0, e; BRANCHES(g.F, b); if ((e = row(k, CMP(g.F), b)) != 0) return e; } while (0)

int main(void) {
    fill();
    ROW(0, u1); ROW(1, u5); ROW(2, w5); ROW(3, u31); ROW(4, u32);
    ROW(5, s1); ROW(6, s5); ROW(7, s31); ROW(8, s32);
    return 0;
}
