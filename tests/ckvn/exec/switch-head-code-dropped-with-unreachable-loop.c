// A switch whose body begins with statements before its first case: the
// while there is a loop that nothing enters, dropped with the code after
// it, and the code past the if's label must go with it, since its jumps
// were all in the dropped code.  Left behind, its paths joined the read of
// v18 after the switch with no way into them, and v18 (la4[0], 61) was
// kept in a register that the call in case 1 set up its stack argument in:
// f1 gave 0.  Reduced from a generated program.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

static unsigned char ga0[16] = {155, 184, 118, 49,  48, 205, 137, 138,
                                183, 229, 170, 159, 99, 172, 140, 57};
static int ga1[16] = {43, 45, 83, 20, -78, -79, 62, -10, 3, 70, -59, -39, -51, 46, 55, -27};
static short gs0 = (-2);
static unsigned gs1 = 0;
static double h0(short a0, double a1, short a2, int a3, int a4) { return 0.1; }
static unsigned char h1(signed char a0, unsigned a1, double a2, unsigned a3, unsigned a4)
{
    return ((unsigned)((a0 >> 25) - (5 && a0)) * ((unsigned short)a0));
}
static unsigned char h3(signed char a0) { return ((signed char)7u); }
static unsigned f1(short p0, short p1, unsigned char p2)
{
    unsigned char v0 = (-7);
    short v1 = (-1);
    unsigned short v2 = (p2 - p1);
    unsigned v3 = 256;
    int v4 = (p0 - p2);
    signed char v5 = 3;
    int v6 = p2;
    unsigned char v7 = 5;
    short v8 = p2;
    unsigned v9 = (p1 * ga0[((p2 ^ 32768)) & 15]);
    unsigned v10 = h1(p1, p2, 100.0, gs1, p1);
    unsigned v11 = 0;
    unsigned v12 = (p0 * p0);
    unsigned short v13 = (0x7FFFFFFFu & p2);
    unsigned v14 = 31;
    signed char v15 = (p0 * 32767);
    unsigned short v16 = 8;
    short v17 = (1000 / ((p2 & 7) + 1));
    unsigned v18 = (-1);
    int v19 = 32768;
    int v20 = 123456;
    unsigned char v21 = (-1000);
    unsigned v22 = (~p0);
    int v23 = (p2 && ga1[0]);
    double d0 = 0.0;
    double d1 = 0.1;
    unsigned short la0[4] = {48};
    unsigned la1[8] = {73, 83, 122, 61, 3, 89, 47};
    short la2[4] = {93};
    unsigned char la3[32] = {79, 70, 53, 64, 13, 44, 42};
    int la4[8] = {61};
    unsigned char *q0 = la3 + 1;
    int i0 = 0, i1 = 0, i2 = 0, i3 = 0;
    for (q0 = la3 + 1; q0 < la3 + 32; q0++) {
    }
    v18 = v11++ ^ la4[((32768u >= v18)) & 7];
    switch ((v11)&15) {
        {
            while (i0 < 9) {
            }
            if (((v21 - v5) / 1) == (((unsigned)v8 << (v9 & 31)) + (v7 | 123456))) {
                ga0[((~v22)) & 15] ^=
                    ((0u - v12) ^ (((unsigned)la4[(((int)100.0)) & 7] << 31) * (v23 ^ v7)));
            }
        }
        if (v11 > v17) {
            v1 = (((gs1 + la0[(((unsigned)v20 - la4[((v12 % ((v13 & 15) + 1))) & 7])) & 3]) -
                   (v13 | v2))
                      ? v4
                      : ((v10 + v16) - (v19 != v13)));
        }
        break;
    case 1u:
        i0 = 0;
        d0 = (((((double)(v9 * v22)) - (((double)v4) * (d1 * 0.0001220703125))) -
               h0((v22 % ((v5 & 15) + 1)), ((d0 - d0) * 0.5), v5, v7, (v22 - v8))) *
              9.5367431640625e-07);
        break;
        for (i0 = 0; i0 < 19; i0++) {
            if (v3 <= ga1[(h3(v16)) & 15]) {
            } else if ((h3(v13) |
                        (la3[((ga0[((v15 > v5)) & 15] / ((v2 & 255) + 1))) & 31] || q0[2]))) {
                if (((unsigned)ga0[((v8 / ((v13 & 15) + 1))) & 15] << 25) > 31u)
                    break;
                v12 ^= v23;
            }
        }
        if (v16 > 31u) {
            ga1[((1.0 == d0)) & 15] =
                ((unsigned char)((gs1 + ga0[((v6 || v16)) & 15]) + (v18 - v9)));
        }
    case 12u:
        break;
    default:
        break;
    }
    return v18;
}
int main(void)
{
    return f1(31, 65535, 32767u) != 61;
}
