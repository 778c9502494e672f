// A hardware-loop counter short of an address register lives in its stack
// home: the move that stores it there before the loop instruction stores it
// one down, as the loop instruction leaves the register.  The home kept the
// value before the count, so the loop went round until the walk through p
// left memory (a trap at -O).
// REQUIRES: kvnsim
// RUN: %exec 249 -O0
// RUN: %exec 249

struct S0 {
    int b0 : 8;
    int m10[2];
    unsigned char m11[4];
};
static unsigned char g1 = 3;
static short ga1[4] = {-15, 1, 0, 9};
static int gm = 16;

static int f0(short *p0)
{
    signed char l0_2 = -128;
    int l0_3 = 255;
    double l0_6 = -1.5;
    struct S0 l0_s;
    int i;
    l0_s.b0 = -7;
    l0_s.m11[1] = 222;
    l0_2 = l0_6;
    if (p0[0]) {
        p0[(+l0_2) & 3] -= 7;
    }
    l0_6 += g1;
    for (i = 0; i < 3; i++) {
        l0_3 |= (unsigned short)(l0_6 / 1);
        p0[i]--;
        p0[(~4u) & 3] &= gm;
    }
    l0_s.m11[1] = p0[(~ga1[0]) & 3];
    return l0_s.b0 + l0_s.m11[1];
}

int main(void)
{
    return f0(ga1);
}
