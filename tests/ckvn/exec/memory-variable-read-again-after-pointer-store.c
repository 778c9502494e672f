// p_27's address is taken, so it lives in its frame home.  The value
// numbering shares its read before ***g_1987 = &l_2188 (a store of an
// int32_t *, which by the types cannot change a uint8_t) with the else
// branch, but the store took the read from its index in pass 1, and the
// compile stopped with S307 ("value lost") instead of reading p_27 again.
// REQUIRES: kvnsim
// RUN: %exec 37 -O0
// RUN: %exec 37
// RUN: %exec 37 -O0 -Oc

typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef short int16_t;
typedef unsigned short uint16_t;
typedef int int32_t;
typedef unsigned int uint32_t;
// When the sum would leave -128..127, the first operand comes back unchanged: 127 and 1 give 127.
// func_26 passes -46 and 7, which fit, and gets -39.
static int8_t safe_add_func_int8_t_s_s(int8_t a, int8_t b) { if ((b > 0 && a > 127 - b) || (b < 0 && a < -128 - b)) return a; return (int8_t)(a + b); }
// A negative operand, or a count outside 0..31, returns a as it is. The call in func_26 shifts 1
// by p_27 = 3 and gets 0.
static int8_t safe_rshift_func_int8_t_s_s(int8_t a, int b) { if (a < 0 || b < 0 || b >= 32) return a; return (int8_t)(a >> b); }
static int32_t safe_add_func_int32_t_s_s(int32_t a, int32_t b) { if ((b > 0 && a > 2147483647 - b) || (b < 0 && a < (-2147483647 - 1) - b)) return a; return a + b; }
// 255 >> b is the largest value that still fits in eight bits after the shift. For b = 7 that
// limit is 1, so the 239 made from g_1158.f0.f1 comes back unshifted.
static uint8_t safe_lshift_func_uint8_t_u_s(uint8_t a, int b) { if (b < 0 || b >= 32 || a > (255u >> b)) return a; return (uint8_t)((uint32_t)a << b); }
static uint8_t safe_mul_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)((uint32_t)a * (uint32_t)b); }
// The subtraction wraps and the cast keeps the low eight bits, so 0 - 1 gives 255.
static uint8_t safe_sub_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)((uint32_t)a - b); }
static uint16_t safe_add_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)((uint32_t)a + b); }
static uint16_t safe_rshift_func_uint16_t_u_s(uint16_t a, int b) { if (b < 0 || b >= 32) return a; return (uint16_t)(a >> b); }
// A zero divisor hands back the dividend, so no division by zero is made.
static uint32_t safe_mod_func_uint32_t_u_u(uint32_t a, uint32_t b) { return b == 0 ? a : a % b; }
struct S0 {
   int16_t  f0;
   int8_t  f1;
   int8_t  f2;
   volatile uint32_t  f3;
   volatile uint16_t  f4;
   uint8_t  f5;
};
union U1 {
   struct S0  f0;
};
static int32_t g_37[6] = {7,7,7,7,7,7};
static uint32_t g_44[4][10] = {{0x039802EE,0xFF510212,0x2DA50E28,0x2DA50E28,0xFF510212,0x039802EE,0x28B293C3,0U,0x478DFCE2,0U},{0x1847726B,0x2DA50E28,0x478DFCE2,0xD71021F5,0x478DFCE2,0x2DA50E28,0x1847726B,0x28B293C3,1U,1U},{0x1847726B,1U,0x039802EE,0xB7F464F6,0xB7F464F6,0x039802EE,1U,0x1847726B,0xFF510212,0x28B293C3},{0x039802EE,1U,0x1847726B,0xFF510212,1U,0x2DA50E28,0xA7DA9FC5,0x478DFCE2,0xB7F464F6,0xFF510212}};
static uint32_t *g_43 = &g_44[2][3];
static int32_t g_104 = 7;
static int8_t g_288[4][2][4] = {{{0xF3,0xD2,0xFF,0xD2},{0xD2,0xF1,0xFF,0xFF}},{{0xF3,0xF3,0xD2,0xFF},{0,0xF1,0,0xD2}},{{0,0xD2,0xD2,0},{0xF3,0xD2,0xFF,0xD2}},{{0xD2,0xF1,0xFF,0xFF},{0xF3,0xF3,0xD2,0xFF}}};
static union U1 g_295 = {{2,-10,0x6A,0U,0U,0U}};/* VOLATILE GLOBAL g_295 */
static union U1 g_698 = {{-1,0x0E,-7,9U,0x65CC,249U}};/* VOLATILE GLOBAL g_698 */
static int8_t *g_928 = &g_288[2][1][1];
static int8_t **g_927 = &g_928;
static int32_t *g_969 = &g_37[5];
// Element 8 has to start as -3. main adds 40 to it, and the expected 37 holds only while nothing
// has written to it.
static int32_t g_1011[9] = {0x56FB844E,0x56FB844E,(-3),0x56FB844E,0x56FB844E,(-3),0x56FB844E,0x56FB844E,(-3)};
static union U1 g_1158 = {{2,0xEF,0x81,0x1821DF26,0x3AAE,250U}};/* VOLATILE GLOBAL g_1158 */
static union U1 g_1160 = {{-1,-8,2,9U,0x605A,0x76}};/* VOLATILE GLOBAL g_1160 */
static int8_t ***g_1206 = &g_927;
// func_26 reads only f5 of element [1][4]. It is 0, so the || there has to go on to its right-hand
// side.
static const union U1 g_1597[8][5] = {{{{0xA9A3,7,-3,0xCB46FEC1,0U,0x75}},{{0xBDFF,0xFE,0,4294967288U,0x559D,0x24}},{{4,0x20,0xC4,0U,0x186E,0xB0}},{{8,0x7B,0xF5,4294967295U,65527U,253U}},{{4,0x20,0xC4,0U,0x186E,0xB0}}},{{{4,0x20,0xC4,0U,0x186E,0xB0}},{{4,0x20,0xC4,0U,0x186E,0xB0}},{{0,0xB4,-1,0xFD246AEB,4U,255U}},{{8,0x7B,0xF5,4294967295U,65527U,253U}},{{1,0x96,-1,0x1469A5F0,65534U,0}}},{{{0xBDFF,0xFE,0,4294967288U,0x559D,0x24}},{{0xA9A3,7,-3,0xCB46FEC1,0U,0x75}},{{0xA9A3,7,-3,0xCB46FEC1,0U,0x75}},{{0xBDFF,0xFE,0,4294967288U,0x559D,0x24}},{{4,0x20,0xC4,0U,0x186E,0xB0}}},{{{0xBDFF,0xFE,0,4294967288U,0x559D,0x24}},{{8,0x7B,0xF5,4294967295U,65527U,253U}},{{0x4B50,0xD2,0x03,0x7EA3F29C,0x49C5,0x04}},{{0x4B50,0xD2,0x03,0x7EA3F29C,0x49C5,0x04}},{{8,0x7B,0xF5,4294967295U,65527U,253U}}},{{{4,0x20,0xC4,0U,0x186E,0xB0}},{{0xA9A3,7,-3,0xCB46FEC1,0U,0x75}},{{0x4B50,0xD2,0x03,0x7EA3F29C,0x49C5,0x04}},{{0,0xB4,-1,0xFD246AEB,4U,255U}},{{0,0xB4,-1,0xFD246AEB,4U,255U}}},{{{0xA9A3,7,-3,0xCB46FEC1,0U,0x75}},{{4,0x20,0xC4,0U,0x186E,0xB0}},{{0xA9A3,7,-3,0xCB46FEC1,0U,0x75}},{{0x4B50,0xD2,0x03,0x7EA3F29C,0x49C5,0x04}},{{0,0xB4,-1,0xFD246AEB,4U,255U}}},{{{8,0x7B,0xF5,4294967295U,65527U,253U}},{{0xBDFF,0xFE,0,4294967288U,0x559D,0x24}},{{0,0xB4,-1,0xFD246AEB,4U,255U}},{{0xBDFF,0xFE,0,4294967288U,0x559D,0x24}},{{8,0x7B,0xF5,4294967295U,65527U,253U}}},{{{0xA9A3,7,-3,0xCB46FEC1,0U,0x75}},{{0xBDFF,0xFE,0,4294967288U,0x559D,0x24}},{{4,0x20,0xC4,0U,0x186E,0xB0}},{{8,0x7B,0xF5,4294967295U,65527U,253U}},{{4,0x20,0xC4,0U,0x186E,0xB0}}}};
static uint16_t g_1896 = 0x6E26;
static int32_t **g_1989 = &g_969;
static int32_t ***g_1988 = &g_1989;
// Three dereferences pass g_1988 and g_1989 and arrive at g_969, so ***g_1987 names a pointer to
// int32_t, not an integer.
static int32_t **** const g_1987 = &g_1988;
static int8_t  func_26(uint8_t  p_27)
{ /* block id: 639 */
    uint32_t ***l_2199 = (void*)0;
    // This pointer and l_2199 are both null, so the != between them in the later condition is
    // false and the && after it stops there.
    uint32_t ** const * const l_2201 = (void*)0;
    uint32_t l_2207[6][4][1] = {{{1U},{4294967289U},{1U},{0U}},{{1U},{4294967289U},{1U},{4294967289U}},{{1U},{0U},{1U},{4294967289U}},{{1U},{4294967289U},{1U},{0U}},{{1U},{4294967289U},{1U},{4294967289U}},{{1U},{0U},{1U},{4294967289U}}};
    { /* block id: 645 */
        int16_t *l_1607 = &g_1160.f0.f0;
        { /* block id: 651 */
            { /* block id: 673 */
                int32_t l_1732 = 0x3D13B255;
                int32_t l_1740 = 1;
                // &p_27 in this condition is what takes the parameter's address. The comparison
                // with null gives 0, which is stored in g_1160.f0.f0, and g_1896 drops by one. The
                // final || 255U makes the test true whatever the calls return, and both ways lead
                // on to the next block.
                if ((((safe_add_func_uint16_t_u_u((g_1896--), (safe_add_func_int32_t_s_s((safe_sub_func_uint8_t_u_u((safe_mul_func_uint8_t_u_u((((safe_rshift_func_int8_t_s_s(((p_27 | (((-10) >= l_1732) == (((safe_lshift_func_uint8_t_u_s(g_1158.f0.f1, 7)) , (2U == l_1740)) , p_27))) , (((*l_1607) = ((void*)0 == &p_27)) <= 0xB990)), p_27)) & p_27) && p_27), p_27)), 1U)), p_27)))) || 255U) >= 1U))
                { /* block id: 750 */
                }
            }
        }
    }
    { /* block id: 911 */
        int32_t l_2188 = 0xB2187CB8;
        uint32_t ****l_2200 = &l_2199;
        int32_t l_2206 = 1;
        // With p_27 = 3 the null comparison skips the safe_mod call, and with it the store through
        // g_1987 and the decrement of g_295.f0.f5; they still have to be compiled. The shift count
        // is (292 == 0) = 0, so -46 is stored again in g_288[2][1][1]. Then -39 & 3 is 1,
        // g_698.f0.f0 goes from -1 to -2, and -2 ^ 3 = -3 is <= 3. The | with a nonzero constant
        // makes the whole test true in any case.
        if ((g_1597[1][4].f0.f5 || ((((g_698.f0.f0 ^= ((((safe_add_func_int8_t_s_s(((***g_1206) = (safe_lshift_func_uint8_t_u_s(g_288[3][1][2], ((safe_rshift_func_uint16_t_u_s(0x0920, 3)) == ((((*l_2200) = l_2199) != l_2201) && (safe_mod_func_uint32_t_u_u(((((p_27 , ((***g_1987) = &l_2188)) != (void*)0) <= (l_2206 = (g_295.f0.f5--))) < p_27), (*g_43)))))))), g_104)) & p_27) & p_27) && l_2207[3][1][0])) ^ p_27) <= p_27) | 0x4EEBC8D8)))
        { /* block id: 921 */
            int8_t l_2209 = 7;
            // This is the arm that runs. It reads p_27 after the condition and leaves 7 ^ 3 = 4 in
            // a local, so no global changes here.
            l_2209 ^= p_27;
        }
        else
        { /* block id: 924 */
            // This arm is compiled but not entered. Its read of p_27 is the one paired with the
            // read before the pointer store, so it must stay although it has no effect on the
            // result.
            int32_t *l_2210 = &g_1011[8];
            (*l_2210) = p_27;
        }
    }
}
int main(void)
{
    // func_26 ends without a return statement, which C allows as long as the caller does not use
    // the value. The result is taken from g_1011[8] instead: -3 + 40 = 37, where a run through the
    // else branch would give 3 + 40 = 43.
    func_26(3);
    return g_1011[8] + 40;
}
