// A value assigned to a 16-bit global and then to a 23-bit field
// (s.f1 = (g[0] = ...)): the value, cut to the field's width, was moved back
// into g's memory with a load and a store 23 bits wide, for which no
// instruction exists (askvn: unknown mnemonic "dummy"; csmith --no-pointers
// seed 751 at -O).  The move takes g's own width.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OACEFILPSTUVWYZc

struct S1 { unsigned f0 : 1; signed f1 : 23; const unsigned f2 : 10; signed f3 : 8; const unsigned f4 : 21; };
union U2 { short f4; };
static unsigned short g_1148[4] = {0x7E3C, 0x7E3C, 0x7E3C, 0x7E3C};
static union U2 g_1436 = {0x5113};
static int g_2005[8];
static unsigned short g_2388 = 0x60C9;
static int g_2516 = 3;

static unsigned short mod16(unsigned short a, unsigned short b) { return b == 0 ? a : (unsigned short)(a % b); }
static unsigned sub32(unsigned a, unsigned b) { return a - b; }
static unsigned char shr8(unsigned char a, unsigned b) { return b >= 8 ? a : (unsigned char)(a >> b); }

static short field_from_global(unsigned p_23)
{
    int l_24 = 1;
    struct S1 l_53 = {0, -1746, 15, -8, 61};
    int l_2262 = 0;
    signed char l_2814 = 0x4C;
    unsigned l_2778 = 0x2D10C12F;
    signed char l_2884 = (signed char)0x91;
    {
        signed char l_2798 = 0;
        int l_2811[4] = {7, 1, 2, 3};
        int l_2815 = 1;
        l_2815 = (0U >= ((mod16((l_2798 == (((sub32((((p_23)) && ((l_53.f1 = (g_1148[0] = 1)) >= (1 > ((((((l_2262 = ((((l_24 = (g_1436.f4 &= ((shr8((l_2811[3] &= l_2798), 1))))) ^ l_2798) | l_2778) & l_2798)) ^ 0)) != 1U) && g_2516) , l_2814)))), l_2798))))), 1)) <= 5));
        g_2005[1] = l_2815 + l_2262 + l_24;
    }
    g_2005[0] |= ((((((((((((((((1 & p_23))) || 1))) <= g_2516) < g_2388) < 0x9D696C0E) < p_23) != 7) , l_2884)))));
    return (short)(l_53.f1 + l_53.f3);
}

int main(void)
{
    if (field_from_global(5) != -7) return 1;
    if (g_1148[0] != 1 || g_1148[1] != 0x7E3C) return 2;
    if (g_2005[0] != -111 || g_2005[1] != 0) return 3;
    if (g_1436.f4 != 0) return 4;
    return 0;
}
