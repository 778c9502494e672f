// &g_82, taken before the loop, is carried through a jump to the block the
// loop's test ends and back into the body where it is stored through.  The
// walk that extended it back from the test's branch stopped at a node an
// earlier walk had scanned, whose record still said the value died there;
// when that node's use went away as dead, the records from it back over the
// label were freed, and a dead address (&l_1020) was put in the register
// that held &g_82 in between: the store wrote into the stack, g_82 stayed 0.
// A use that goes with the value still recorded past it was not the last.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

typedef signed char int8_t;
// Follows one store through a pointer to g_82, made inside a loop that func_2 leaves on its first
// pass. main calls func_1, which passes three zeros to func_2; func_2's opening test is true for
// the initial globals, and the loop body then writes -1 to g_82. The helpers return their first
// operand where an operation would overflow or be undefined, and that keeps the zero arguments
// from causing a division by zero. main gives 42 only if g_82 reads -1.
typedef unsigned char uint8_t;
typedef short int16_t;
typedef unsigned short uint16_t;
typedef int int32_t;
typedef unsigned int uint32_t;
static int8_t safe_add_func_int8_t_s_s(int8_t a, int8_t b) { if ((b > 0 && a > (127) - b) || (b < 0 && a < (-128) - b)) return a; return (int8_t)(a + b); }
static int8_t safe_sub_func_int8_t_s_s(int8_t a, int8_t b) { if ((b < 0 && a > (127) + b) || (b > 0 && a < (-128) + b)) return a; return (int8_t)(a - b); }
// The b == 0 case is met in this run: func_2 divides by p_4, which is 0, and gets the dividend
// back.
static int8_t safe_div_func_int8_t_s_s(int8_t a, int8_t b) { if (b == 0 || (a == (-128) && b == -1)) return a; return (int8_t)(a / b); }
static int8_t safe_rshift_func_int8_t_s_s(int8_t a, int b) { if (a < 0 || b < 0 || b >= 32) return a; return (int8_t)(a >> b); }
static int16_t safe_sub_func_int16_t_s_s(int16_t a, int16_t b) { if ((b < 0 && a > (32767) + b) || (b > 0 && a < (-32768) + b)) return a; return (int16_t)(a - b); }
static int16_t safe_rshift_func_int16_t_s_u(int16_t a, unsigned int b) { if (a < 0 || b >= 32) return a; return (int16_t)(a >> b); }
static int32_t safe_add_func_int32_t_s_s(int32_t a, int32_t b) { if ((b > 0 && a > (2147483647) - b) || (b < 0 && a < ((-2147483647 - 1)) - b)) return a; return (int32_t)(a + b); }
static uint8_t safe_lshift_func_uint8_t_u_s(uint8_t a, int b) { if (b < 0 || b >= 32 || a > ((255u) >> b)) return a; return (uint8_t)((uint32_t)a << b); }
static uint8_t safe_rshift_func_uint8_t_u_s(uint8_t a, int b) { if (b < 0 || b >= 32) return a; return (uint8_t)(a >> b); }
static uint16_t safe_sub_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)((uint32_t)a - b); }
static uint16_t safe_lshift_func_uint16_t_u_s(uint16_t a, int b) { if (b < 0 || b >= 32 || a > ((65535u) >> b)) return a; return (uint16_t)((uint32_t)a << b); }
union U0 {
   const int16_t  f1;
};
union U1 {
   int32_t  f0;
   uint8_t  f1;
};
union U2 {
   int8_t  f1;
};
// The volatile applies to the pointer, not to what it points at. It is null, so func_1's
// comparison with &g_8 gives 0.
static int8_t * volatile g_6 = (void*)0;/* VOLATILE GLOBAL g_6 */
static int8_t g_8 = 0;
static uint8_t g_21 = 0xAE;
static uint32_t g_22 = 4294967295U;
static int8_t *g_32 = &g_8;
static int8_t **g_31 = &g_32;
static int32_t g_43 = 7;
// Starts at 0, and the store in func_2's loop is the only one made to it, so -1 in main proves
// that the store arrived.
static int32_t g_82 = 0;
static int32_t g_124 = 1;
static volatile uint32_t g_131 = 0x49DF3C4F;/* VOLATILE GLOBAL g_131 */
static int8_t g_141 = 0xAC;
static union U1 g_206 = {0x9D8DFC10};
static volatile union U2 g_271 = {0U};/* VOLATILE GLOBAL g_271 */
static int32_t g_531 = 6;
static const union U2 g_593 = {0x3112};/* VOLATILE GLOBAL g_593 */
static union U2 g_599 = {0x4E44};/* VOLATILE GLOBAL g_599 */
static int32_t g_808 = 0xBAC3648E;
static union U2 g_909 = {65533U};/* VOLATILE GLOBAL g_909 */
static union U2  func_2(uint32_t  p_3, uint16_t  p_4, uint32_t  p_5);
static union U0  func_25(int8_t ** p_26, int32_t  p_27, uint32_t  p_28, int32_t  p_29, uint16_t  p_30);
static int8_t  func_33(uint32_t  p_34, int8_t ** const  p_35, int8_t * p_36);
static int8_t * func_38(uint16_t  p_39);
static int8_t * func_136(uint8_t  p_137);
static uint32_t  func_1(void)
{ /* block id: 0 */
    int8_t *l_7 = &g_8;
    int8_t **l_9 = &l_7;
    int32_t l_13 = 1;
    uint32_t l_16 = 6U;
    uint8_t *l_20 = &g_21;
    // p_3 is 0 because g_6 is null and l_7 is not, p_4 is g_8, also 0, and the final & 0 makes p_5
    // 0. The third argument is still evaluated for its stores: g_21 is ORed with 0 << 1, keeps
    // 0xAE, and g_22 takes that value. The comma drops the union that func_2 returns, so the if
    // compares g_206.f1 with l_13.
    if (((func_2((g_6 == ((*l_9) = l_7)), g_8, (((!(((safe_lshift_func_uint8_t_u_s((l_13 < g_8), (safe_sub_func_uint16_t_u_u((l_16 , (+((g_22 = ((*l_20) |= (safe_lshift_func_uint16_t_u_s(g_8, ((void*)0 != &g_8))))) && 1U))), 0x46CD)))) , l_13) > g_8)) && g_8) & 0)) , g_206.f1) != l_13))
    { /* block id: 222 */
        { /* block id: 235 */
            { /* block id: 300 */
            }
        }
    }
}
static union U2  func_2(uint32_t  p_3, uint16_t  p_4, uint32_t  p_5)
{ /* block id: 4 */
    uint32_t l_37 = 0x75623758;
    int32_t l_40 = (-4);
    int8_t *l_140 = &g_141;
    uint8_t l_142 = 0x00;
    int32_t l_941 = (-2);
    int32_t l_944 = (-1);
    int32_t l_945 = 0xAA02A9C7;
    int32_t l_946 = 0xE81D1EB4;
    int32_t l_955 = (-1);
    int32_t l_977 = 0x2C489D7E;
    int32_t l_993 = 0x2FE42FF0;
    int32_t l_995 = 0x47F18412;
    int32_t l_1007 = 6;
    int32_t l_1016 = 0xE362F8CE;
    int32_t l_1020 = 0x94486782;
    int32_t l_1057 = 9;
    int32_t l_1061 = (-1);
    const union U2 *l_1079 = &g_599;
    // Commas discard the pointer comparison, so the test is the guarded g_271.f1 - 0xBC24. As
    // int16_t the constant is -17372, and 0 - (-17372) = 17372 is in range and nonzero, so the
    // branch is taken. On the way g_141 is cleared: 1U == l_40 is 0 for an l_40 of -4.
    if ((safe_sub_func_int16_t_s_s((((func_25(g_31, ((p_3 , func_33((l_37 = g_21), &g_32, func_38(l_40))) <= (safe_rshift_func_int8_t_s_s((((*l_140) &= ((((p_3 , func_136(g_124)) != (*g_31)) , 1U) == l_40)) & l_40), (*g_32)))), p_3, l_40, l_142) , l_140) == (void*)0) , g_271.f1), 0xBC24)))
    { /* block id: 203 */
        int32_t l_906 = 0x79EDE54C;
        const uint32_t l_910 = 0U;
        int32_t *l_915 = &g_43;
        // The first of several pointers here to g_82; l_911 in the loop body holds the same
        // address, so one computed value can serve them all.
        int32_t *l_916 = &g_82;
        int32_t *l_917 = &g_531;
        int32_t *l_918 = &l_906;
        int32_t *l_919 = (void*)0;
        int32_t *l_920 = &l_40;
        int32_t *l_921 = (void*)0;
        int32_t *l_922 = &l_40;
        int32_t *l_923 = &g_43;
        int32_t *l_924 = &g_43;
        int32_t *l_937 = &g_82;
        int32_t l_938 = 0xEC48BEC3;
        int32_t *l_939 = (void*)0;
        int32_t *l_940 = &l_938;
        int32_t l_942 = 0x4F0E574E;
        int32_t l_943 = 9;
        int32_t *l_947 = &l_942;
        int32_t *l_948 = &g_43;
        int32_t *l_949 = &l_942;
        int32_t *l_950 = &l_945;
        int32_t *l_951 = (void*)0;
        int32_t *l_952 = &l_944;
        int32_t *l_953 = &g_531;
        int32_t *l_954 = &l_944;
        int32_t *l_956 = &l_955;
        int32_t *l_957 = &l_40;
        int32_t *l_958 = &l_955;
        int32_t *l_959 = (void*)0;
        int32_t *l_960 = &l_941;
        int32_t *l_961 = &g_124;
        int32_t *l_962 = (void*)0;
        int32_t *l_963 = &l_942;
        int32_t *l_964 = (void*)0;
        int32_t *l_965 = &l_938;
        int32_t *l_966 = &l_40;
        int32_t *l_967 = &l_938;
        int32_t *l_968 = &g_43;
        int32_t *l_969 = &g_82;
        int32_t *l_970 = &l_945;
        int32_t *l_971 = &l_941;
        int32_t *l_972 = (void*)0;
        int32_t *l_973 = &g_531;
        int32_t *l_974 = (void*)0;
        int32_t *l_975 = &l_943;
        int32_t *l_976 = &g_82;
        int32_t *l_978 = (void*)0;
        int32_t *l_979 = &g_82;
        int32_t *l_980 = &l_955;
        int32_t *l_981 = &l_955;
        int32_t *l_982 = &l_938;
        int32_t *l_983 = &l_938;
        int32_t *l_984 = &l_906;
        int32_t *l_985 = &g_43;
        int32_t *l_986 = &g_124;
        int32_t *l_987 = &l_943;
        int32_t *l_988 = &l_942;
        int32_t *l_989 = &g_531;
        int32_t l_990 = 0;
        int32_t *l_991 = &l_977;
        int32_t *l_992 = &l_906;
        int32_t *l_994 = &l_993;
        int32_t l_996 = 0xC4684D97;
        int32_t *l_997 = &l_946;
        int32_t *l_998 = (void*)0;
        int32_t *l_999 = &g_124;
        int32_t *l_1000 = &l_942;
        int32_t *l_1001 = &l_945;
        int32_t *l_1002 = &l_944;
        int32_t *l_1003 = &l_995;
        int32_t *l_1004 = &l_938;
        int32_t *l_1005 = &l_995;
        int32_t *l_1006 = &g_124;
        int32_t *l_1008 = &l_942;
        int32_t *l_1009 = &l_993;
        int32_t *l_1010 = &l_955;
        int32_t *l_1011 = &l_942;
        int32_t *l_1012 = (void*)0;
        int32_t *l_1013 = &l_996;
        int32_t *l_1014 = &l_996;
        int32_t *l_1015 = &l_1007;
        int32_t *l_1017 = &g_82;
        int32_t *l_1018 = &l_993;
        int32_t *l_1019 = &l_977;
        int32_t *l_1021 = &l_943;
        int32_t *l_1022 = &l_990;
        int32_t l_1025 = 0x0454A875;
        int32_t *l_1026 = (void*)0;
        int32_t l_1027 = (-1);
        int32_t *l_1028 = (void*)0;
        int32_t *l_1029 = &l_941;
        int32_t *l_1030 = &l_1007;
        int32_t *l_1031 = &l_941;
        int32_t *l_1033 = &l_941;
        int32_t *l_1034 = (void*)0;
        int32_t *l_1035 = &l_977;
        int32_t *l_1036 = &l_946;
        int32_t *l_1037 = &l_996;
        int32_t *l_1038 = &l_938;
        int32_t *l_1039 = &g_124;
        // The only place that takes l_1020's address. l_1045 is not read afterwards, which is what
        // makes this address dead.
        int32_t *l_1040 = &g_531;
        int32_t l_1041 = 0x7D713FAF;
        int32_t *l_1042 = &g_82;
        int32_t *l_1043 = &l_1016;
        int32_t *l_1044 = &l_977;
        int32_t *l_1045 = &l_1020;
        int32_t *l_1047 = &g_82;
        // The test passes with 11, and the return at the end of the body leaves func_2 before any
        // decrement, so g_206.f0 stays 11.
        for (g_206.f0 = 11; (g_206.f0 != (-24)); g_206.f0--)
        { /* block id: 206 */
            union U2 *l_908 = &g_909;
            union U2 **l_907 = &l_908;
            // The store below goes through this pointer. l_906 as a byte is 0x4C, or 76, shifted
            // right by 1 to 38, so p_4 == 38 is 0; the || gives 1 because of -6, 0 > 1 is 0, and 0
            // - 1 stores -1. It sits to the right of && and runs because 0x9ED96D00 is nonzero.
            // Then ~(-1) is 0, the division by a zero p_4 returns that 0, and the sums give -1, so
            // the &= leaves l_40 as it was.
            int32_t *l_911 = &g_82;
            int32_t *l_913 = &l_40;
            (*l_913) &= (safe_add_func_int32_t_s_s((safe_add_func_int8_t_s_s((0x9ED96D00 && (safe_div_func_int8_t_s_s((safe_rshift_func_int16_t_s_u(((~((*l_911) = (safe_sub_func_int8_t_s_s((p_5 , ((p_4 == (safe_rshift_func_uint8_t_u_s(l_906, ((g_131 & l_906) != p_3)))) > ((((l_907 == (void*)0) & g_808) & l_910) || (-6)))), 1U)))) > p_4), 0)), p_4))), (-1))), p_3));
            return g_593;
        }
    }
}
/* 
 */
static union U0  func_25(int8_t ** p_26, int32_t  p_27, uint32_t  p_28, int32_t  p_29, uint16_t  p_30)
{ /* block id: 17 */
}
static int8_t  func_33(uint32_t  p_34, int8_t ** const  p_35, int8_t * p_36)
{ /* block id: 9 */
}
static int8_t * func_38(uint16_t  p_39)
{ /* block id: 6 */
}
static int8_t * func_136(uint8_t  p_137)
{ /* block id: 12 */
}
/* 
 */
static int8_t ** const  func_160(uint16_t  p_161)
{ /* block id: 19 */
    { /* block id: 23 */
    }
}
static int8_t ** const  func_171(uint8_t * p_172, int32_t  p_173, int8_t  p_174)
{ /* block id: 31 */
}
int main(void)
{
    func_1();
    // A store that went elsewhere would leave g_82 at 0 and give 1.
    return g_82 == -1 ? 42 : 1;
}
