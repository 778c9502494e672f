// A global kept in a register through a loop and given a frame home there
// (a call in the loop may change its memory), assigned in the loop and
// written back: the write-back leaves the value in the global's memory, and
// the frame home placed over the loop reached the write-back's exit, a move
// from memory to memory that no row makes (internal error S320 with the
// optimiser letters c and e alone; csmith --no-pointers seed 335).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OACEFILPSTUVWYZce

static unsigned short shift_right(unsigned short a, unsigned b){return b>=32?a:a>>b;}
static unsigned short shift_left(unsigned short a, int b){return b<0||b>=32?a:a<<b;}
struct S0 { signed f0 : 6; };
union U1 { volatile signed char f0; };
static struct S0 g_36[4] = {{-3},{-3},{-3},{-3}};
static short g_41 = -9;
static unsigned short g_45 = 0xB7D8;
static unsigned g_64 = 4294967289U;
static signed char g_157 = -1;
static union U1 g_405 = {0x8C};
static int g_535[3][3] = {{1,1,1},{8,8,8},{1,1,1}};
static unsigned short g_792 = 0U;
static int g_844 = 1;
static signed char g_889 = 0x44;
static unsigned short g_899 = 1U;
static unsigned g_2281[10][5][5];
void func_2(unsigned p_3, unsigned p_4, unsigned p_5, unsigned p_6, const int p_7)
{
    unsigned char l_52[3][7][3] = {{{0}}};
    int l_58[5] = {0, 0, 3, 0, 0};
    const struct S0 l_1647 = {1};
lbl_2408:
    if (g_2281[4][1][3] ^= +(p_4 = g_64) < 0 & 0 || 1U && p_3 & p_7 < g_792 ^ l_58[2] != p_5 && l_52[0][2][1] <= g_535[1][2] || g_405.f0 && l_52[1][5][2] <= g_535[1][2])
    {
        signed char l_2308 = -1;
        int l_2337 = -6;
        for (g_45 = 0; g_45 < 3; g_45++)
        {
            unsigned char l_2323 = 0x25;
            int l_2336[4] = {0, 5, 0, 0};
            unsigned l_2465 = 4294967289U;
            int l_2332[2] = {1, 0};
            signed char l_2464 = 0xA3;
            for (g_844 = 0; g_844 > 12; ++g_844)
                goto lbl_2408;
            l_2465 &= l_2323 & 0 < 0 | (g_64 = +shift_right((shift_left(p_6 && g_157, l_2323) | l_2336[1] == g_899 , l_2464) | p_3 <= p_5 ^ p_3 == p_3 ^ 0x4E, l_2337) == -1 || l_1647.f0 ^ 0xE1CC && g_157 && p_6 >= l_2308 != g_36[0].f0) != l_2332[0] ^ g_889 >= g_41 & p_7;
        }
    }
    else
    {
        int l_3016 = 0xFF09AF85;
        if (p_4 < 0 | l_3016 | 0xA7F1)
            ;
    }
}
int main(void)
{
    func_2(1, 2, 3, 4, 5);
    if (g_64 != 1) return 1;
    if (g_2281[4][1][3] != 1) return 2;
    return 0;
}
