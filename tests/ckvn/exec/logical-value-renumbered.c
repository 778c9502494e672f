// A logical or's value, written on both of its paths into the join, moves
// to another slot index while the loop's values are counted: both of its
// stretches move together, so the join reads it where each path left it.
// REQUIRES: kvnsim
// RUN: %exec 51
// RUN: %exec 51 -O0

static unsigned char add8(unsigned char a, unsigned char b) { return a + b; }
static unsigned short shr16(unsigned short a, unsigned b) { return b < 16 ? a >> b : a; }
static volatile int g5 = 3;
static volatile int *gp[2] = { &g5, &g5 };
static signed char g811 = 5;
static unsigned short g813 = 1;
int f(void)
{
    short l[2];
    int i;
    for (i = 0; i < 2; i++)
        l[i] = -2090;
    for (i = 0; i < 3; i++)
        *gp[1] = l[g813] < (1 > (shr16(add8(1U, (g811 = (65531U ^ 0x44F1) > ((l[g813] > 1) == 246U))), l[g813]) || l[g813]));
    return g5 * 10 + g811;
}
int main(void) { return f() + 40; }
