// The peephole matcher copies a segment of an operand's chain into the
// chain of the value computed from it; removing a node emptied only the
// chains at the node's own indexes, and a later match read the removed
// node from the copy (the compile stopped with S003 at -O).  csmith
// --no-longlong --no-bitfields --no-pointers --no-structs seed 5095 reduced;
// func_54 is only compiled.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0 -I%S/../../difftest/include -I%S/../../difftest/csmith
// RUN: %exec 0 -I%S/../../difftest/include -I%S/../../difftest/csmith

#include "csmith.h"
union U0 {
   uint32_t  f0;
   volatile int32_t  f1;
   uint8_t  f2;
};
static int32_t g_3 = (-9);
static int8_t g_88 = 8;
static int32_t g_118 = (-1);
static int32_t g_119 = (-2);
static uint8_t g_133 = 7U;
static uint32_t g_136 = 4294967294U;
static int32_t g_147 = 1;
static int8_t g_227[10] = {0,3,0,0,3,0,0,3,0,0};
static uint8_t g_280 = 0x2D;
static int32_t g_287 = 0xF4103FC8;
static volatile int32_t g_308[4] = {1,1,1,1};
static uint16_t g_322[3] = {0x2B26,0x2B26,0x2B26};
static const int32_t g_375[8][10][1] = {{{0},{0x2A1F5AE9},{0xF27FBF95},{0xF27FBF95},{0x2A1F5AE9},{0},{0x2A1F5AE9},{0xF27FBF95},{0xF27FBF95},{0x2A1F5AE9}},{{0},{0x2A1F5AE9},{0xF27FBF95},{0xF27FBF95},{0x2A1F5AE9},{0},{0x2A1F5AE9},{0xF27FBF95},{0xF27FBF95},{0x2A1F5AE9}},{{0},{0x2A1F5AE9},{0xF27FBF95},{0xF27FBF95},{0x2A1F5AE9},{0},{0},{(-6)},{(-6)},{0}},{{0xF27FBF95},{0},{(-6)},{(-6)},{0},{0xF27FBF95},{0},{(-6)},{(-6)},{0}},{{0xF27FBF95},{0},{(-6)},{(-6)},{0},{0xF27FBF95},{0},{(-6)},{(-6)},{0}},{{0xF27FBF95},{0},{(-6)},{(-6)},{0},{0xF27FBF95},{0},{(-6)},{(-6)},{0}},{{0xF27FBF95},{0},{(-6)},{(-6)},{0},{0xF27FBF95},{0},{(-6)},{(-6)},{0}},{{0xF27FBF95},{0},{(-6)},{(-6)},{0},{0xF27FBF95},{0},{(-6)},{(-6)},{0}}};
static int16_t g_385[6][2] = {{0x734A,0x734A},{0x2699,0x734A},{0x734A,0x2699},{0x734A,0x734A},{0x2699,0x734A},{0x734A,0x2699}};
static int16_t g_409 = 1;
static int32_t g_410 = 0x13441DD4;
static volatile int8_t g_411 = 0xC2;
static int32_t g_412 = 0xF0558DB3;
static union U0 g_479 = {0U};
static volatile union U0 g_480[2] = {{4294967295U},{4294967295U}};
static union U0 g_535 = {0x5A69656A};
static volatile uint16_t g_684[7] = {0x5088,7U,0x5088,0x5088,7U,0x5088,0x5088};
static uint16_t g_994 = 0xB66B;
static union U0 g_1069 = {0U};
static uint32_t g_1072 = 0U;
static union U0 g_1148 = {0x76AB42E6};
static int8_t  func_1(void)
{
    {
        {
            {
                {
                    {
                    }
                }
            }
        }
        {
            {
            }
        }
    }
    {
        {
            {
            }
            {
                {
                }
                {
                    {
                    }
                }
            }
            {
            }
            {
            }
        }
    }
}
static int16_t  func_54(uint32_t  p_55, uint8_t  p_56, int32_t  p_57)
{
    uint32_t l_913 = 4294967295U;
    int32_t l_914 = 0;
    int32_t l_919[6];
    if (((safe_rshift_func_int8_t_s_s((l_913 &= ((safe_unary_minus_func_uint16_t_u(0x4EE0)) < g_535.f2)), ((0x16645A72 & l_914) , ((((safe_mod_func_int8_t_s_s(((safe_mod_func_uint8_t_u_u((g_308[0] <= l_914), g_375[3][1][0])) | (g_133 &= g_227[7])), l_914)) , l_914) & l_914) > p_55)))) >= l_914))
    {
    }
    {
        int32_t l_997[8][3] = {{0x9A6633D4,0xE1BFB031,0x9A6633D4},{0x9A6633D4,0x321BE758,0xE1BFB031},{0x321BE758,0x9A6633D4,0x9A6633D4},{0xE1BFB031,0x9A6633D4,(-1)},{0x5299AEE8,0x321BE758,0xA6E9AC45},{0xE1BFB031,0xE1BFB031,0xA6E9AC45},{0x321BE758,0x5299AEE8,(-1)},{0x9A6633D4,0xE1BFB031,0x9A6633D4}};
        {
            int32_t l_941[1][5][7] = {{{(-9),(-9),(-5),0x0B83183D,0,(-5),0},{0x0B83183D,0xE2C8C9D6,0xE2C8C9D6,0x0B83183D,1,(-7),0x0B83183D},{(-7),0,1,1,0,(-7),0xE2C8C9D6},{0,0x0B83183D,(-5),(-9),(-9),(-5),0x0B83183D},{0,0xE2C8C9D6,(-7),0,1,1,0}}};
            int32_t l_974[6][2][9] = {{{0xA00A3F9F,(-5),0,(-5),0xA00A3F9F,0xA00A3F9F,(-5),0,(-5)},{3,0xABEC0CCF,(-5),(-5),0xABEC0CCF,3,0xABEC0CCF,(-5),(-5)}},{{0xA00A3F9F,0xA00A3F9F,(-5),0,(-5),0xA00A3F9F,0xA00A3F9F,(-5),0},{0,0xABEC0CCF,0,3,3,0,0xABEC0CCF,0,3}},{{0,(-5),(-5),0,0x4BDA738A,0,(-5),(-5),0},{0xE3C1B4ED,3,(-5),3,0xE3C1B4ED,0xE3C1B4ED,3,(-5),3}},{{(-5),0x4BDA738A,0,0,0x4BDA738A,(-5),0x4BDA738A,0,0},{0xE3C1B4ED,0xE3C1B4ED,3,(-5),3,0xE3C1B4ED,0xE3C1B4ED,3,(-5)}},{{0,0x4BDA738A,0,(-5),(-5),0,0x4BDA738A,0,(-5)},{0,3,3,0,0xABEC0CCF,0,3,3,0}},{{0xA00A3F9F,(-5),0,(-5),0xA00A3F9F,0xA00A3F9F,(-5),0,(-5)},{3,0xABEC0CCF,(-5),(-5),0xABEC0CCF,3,0xABEC0CCF,(-5),(-5)}}};
            {
                int32_t l_975[5][4][7] = {{{0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11},{(-4),1,(-4),1,(-4),1,(-4)},{0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11},{(-4),1,(-4),1,(-4),1,(-4)}},{{0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11},{(-4),1,(-4),1,(-4),1,(-4)},{0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11},{(-4),1,(-4),1,(-4),1,(-4)}},{{0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11},{(-4),1,(-4),1,(-4),1,(-4)},{0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11},{(-4),1,(-4),1,(-4),1,(-4)}},{{0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11},{(-4),1,(-4),1,(-4),1,(-4)},{0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11},{(-4),1,(-4),1,(-4),1,(-4)}},{{0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11},{(-4),1,(-4),1,(-4),1,(-4)},{0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11,0xA0A49F11},{(-4),1,(-4),1,(-4),1,(-4)}}};
                {
                    {
                    }
                }
                l_975[4][3][6] = ((((((safe_unary_minus_func_uint8_t_u((g_479.f2 ^= ((safe_lshift_func_int8_t_s_u((g_227[4] = (-5)), (safe_sub_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u((((safe_unary_minus_func_uint8_t_u(((g_1072 &= (safe_mod_func_uint16_t_u_u((g_322[1]++), (g_994 &= (safe_unary_minus_func_int8_t_s((((safe_mul_func_int8_t_s_s(((g_136 , (g_1069 , 0xFF)) && (((l_914 < 4) >= ((g_3 ^ ((p_56 = p_56) | (safe_lshift_func_uint8_t_u_u(0xBC, g_411)))) >= l_919[1])) & 0x11)), l_974[0][0][3])) , 0xAC3E) , g_684[(g_147 + 2)]))))))) != g_409))) || p_57) != p_55), g_385[1][1])), p_57)))) || (-2))))) > g_375[5][4][0]) != g_1069.f0) || p_55) & g_280) == 0x07A16138);
                {
                }
            }
            if (l_913)
            {
                int32_t l_1114[4] = {4,4,4,4};
            }
            {
                const int32_t l_1124 = 2;
                int32_t l_1135 = 1;
                uint32_t l_1164[1];
                g_410 |= (g_118 = (g_375[3][1][0] < (safe_mod_func_uint32_t_u_u((g_479.f2 ^ (g_480[1] , (safe_add_func_int32_t_s_s((l_1124 == (safe_lshift_func_uint16_t_u_s((0x0C92 & (~(l_914 = (safe_mul_func_int16_t_s_s((p_57 > ((((l_1135 = ((safe_rshift_func_uint16_t_u_u(g_480[1].f1, l_941[0][3][2])) > ((safe_mul_func_uint16_t_u_u(((l_974[5][0][1] = ((((+((l_919[1] = (g_322[1]--)) < (((g_88 = l_974[0][0][3]) & g_375[3][1][0]) , l_941[0][2][6]))) | l_1124) , l_974[0][0][3]) > p_55)) & 0x35D1B3D5), p_55)) > 0U))) , g_684[0]) , g_684[(g_147 + 2)]) , 0x03391BAC)), 0U))))), 13))), l_997[0][1])))), 0x9DCE7C37))));
                {
                    uint16_t l_1165 = 0U;
                    {
                        int32_t l_1166 = 0xF0472B45;
                        g_287 &= (safe_sub_func_int16_t_s_s(((safe_sub_func_uint32_t_u_u(0xE2ADEE07, (((safe_lshift_func_int8_t_s_s((safe_add_func_int16_t_s_s(((safe_rshift_func_int8_t_s_s((g_1148 , p_56), 7)) ^ (((safe_sub_func_uint8_t_u_u((safe_mod_func_uint8_t_u_u(((((safe_lshift_func_uint16_t_u_u(g_412, p_57)) | ((((g_385[0][1] = (safe_lshift_func_int8_t_s_s((((((g_147 != g_322[1]) , (((safe_mul_func_uint8_t_u_u((safe_unary_minus_func_int32_t_s(((safe_div_func_int32_t_s_s((((safe_div_func_int32_t_s_s(((g_227[7] && g_535.f2) > 0x3A6C43F9), l_1135)) < p_56) , l_1164[0]), g_1072)) && 1U))), g_322[1])) , l_919[1]) > (-2))) , 1) & l_1165) , g_119), 1))) & l_1166) > 0) < p_57)) , p_56) , l_1166), p_57)), 0x6A)) == g_322[1]) && p_56)), g_1072)), 1)) && l_919[1]) | 0xEC4B86CC))) < g_994), g_410));
                    }
                }
            }
        }
    }
    {
        {
            {
                {
                    {
                    }
                }
            }
            {
            }
        }
    }
    {
    }
}
int main(void) { return 0; }
