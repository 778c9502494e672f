// A loop round a global's write-back copy, then a return that the optimiser
// merges with the equal return inside a later loop that never runs: the
// jump from the first block into that loop's code passes no statement of
// l_5665, whose read there carries its value back up to the jump and on.
// l_5665's index was the write-back copy's, given up before its
// declaration: carrying the value back moved the copy's new value in the
// first loop aside, away from the register the loop's backward jump
// carries, and the loop never ended.  The many declarations keep the
// statements where they showed the fault (csmith, reduced).
// REQUIRES: kvnsim
// RUN: %exec 41 -O0
// RUN: %exec 41

typedef signed char int8_t;
typedef short int16_t;
typedef int int32_t;
typedef unsigned char uint8_t;
typedef unsigned short uint16_t;
typedef unsigned int uint32_t;
// A sum outside the 16-bit range returns the first operand unchanged, so 32767 and 1 give 32767.
// The range tests are done in int, where 32767 - b cannot overflow for a positive 16-bit b.
static int16_t safe_add_func_int16_t_s_s(int16_t a, int16_t b)
{
  return ((a > 0 && b > 0 && a > 32767 - b) || (a < 0 && b < 0 && a < -32768 - b)) ? a : a + b;
}
// The 3 does not last: the first loop of func_1 restarts the variable at -20 and leaves it at -11,
// the value main reads.
static int32_t g_3 = 3;
static int32_t g_7 = 2;
static int16_t g_76 = 1;
static uint16_t g_129 = 1U;
static int32_t g_158 = 1;
static int32_t * volatile g_160 = &g_158;/* VOLATILE GLOBAL g_160 */
static int32_t g_175 = 0;
static uint32_t g_247 = 0x01D75DE8;
// The address of g_3 is stored here and can be reached through g_313, g_3768 and g_3767 as well,
// so its memory has to hold the right value once the loop is over.
static int32_t *g_314 = &g_3;
static int32_t **g_313 = &g_314;
static volatile int16_t g_570 = 2;/* VOLATILE GLOBAL g_570 */
static int32_t g_709 = 0;
static volatile int16_t * volatile g_919 = &g_570;/* VOLATILE GLOBAL g_919 */
static uint32_t g_946 = 0x45FCD387;
static uint8_t g_949 = 1U;
static uint16_t *g_968 = &g_129;
// Both return statements of func_1 read **g_967, which goes through g_968 to g_129 and gives 1.
// The two expressions have to stay the same for the returns to be equal.
static uint16_t **g_967 = &g_968;
static int32_t g_991 = 0xD5CA5031;
static int32_t g_1091 = (-1);
static int8_t g_1314 = 0x45;
static uint16_t g_1667 = 0x5F61;
static int8_t g_1703 = 0;
static int8_t *g_1848 = &g_1314;
static int32_t *g_1882 = &g_991;
static uint8_t *g_1896 = &g_949;
static uint8_t **g_1895 = &g_1896;
// Following g_1895 and g_1896 from here ends at g_949, so ***g_1894 is another way to read the
// counter of the last loop in func_1.
static uint8_t ***g_1894 = &g_1895;
static uint8_t ****g_1893 = &g_1894;
static volatile int16_t * volatile *g_1995 = &g_919;
static uint32_t g_2145 = 0x1E1B8792;
static int32_t *g_2671 = &g_7;
static uint32_t *g_3045 = (void*)0;
static int32_t *g_3400 = &g_158;
static uint32_t g_3623 = 0xD966D128;
static int32_t ***g_3768 = &g_313;
static int32_t ****g_3767 = &g_3768;
// Both this pointer and the g_160 it points to are volatile, so each has to be loaded when
// **g_4505 is evaluated, and the compiler cannot settle the branch on it in advance.
static int32_t * volatile * volatile g_4505 = &g_160;/* VOLATILE GLOBAL g_4505 */
static uint8_t *g_5094 = (void*)0;
static uint8_t ** const g_5093 = &g_5094;
static uint8_t ** const *g_5092 = &g_5093;
static uint8_t ** const **g_5091 = &g_5092;
static uint8_t g_5185 = 0U;
static uint32_t *g_5476 = &g_247;
static uint32_t **g_5475 = &g_5476;
/* 
 */
static uint16_t  func_1(void)
{ /* block id: 0 */
    // At run time control counts g_3 up, passes through a block that only declares variables,
    // enters the if and returns 1 from there. The last block is compiled but not reached.
    int8_t l_8 = 0;
    int32_t l_9 = 0x580849F8;
    int32_t l_10 = 0x07B4BC66;
    int32_t l_18 = 0xF67D50F8;
    int32_t l_3621 = (-1);
    uint32_t *l_3622 = &g_3623;
    uint16_t ***l_3637 = &g_967;
    uint8_t **l_3718 = &g_1896;
    int8_t l_3762 = 0x33;
    int32_t l_3783 = 0;
    int32_t l_4032 = 0xCD8A295E;
    int32_t l_4033 = 0xAA04BC06;
    int16_t *l_4321 = (void*)0;
    uint8_t l_4539 = 0xD1;
    int32_t l_4540 = 0;
    uint32_t l_4548 = 1U;
    int16_t **l_4791 = &l_4321;
    int16_t ***l_4790 = &l_4791;
    int8_t * const *l_4869 = &g_1848;
    int8_t * const **l_4868 = &l_4869;
    uint8_t *****l_5062 = &g_1893;
    uint8_t *** const l_5131 = &l_3718;
    const int32_t ** const l_5216 = (void*)0;
    const int32_t ** const *l_5215 = &l_5216;
    int8_t l_5249 = 0xFC;
    int16_t l_5319 = 0;
    uint32_t l_5496 = 9U;
    int32_t l_5523 = 0xC3FEF23D;
    int8_t l_5607 = 1;
    int32_t l_5664 = 0x9098D108;
    uint32_t l_5792 = 0x04FA03D0;
    uint32_t l_5949 = 4294967290U;
    // The loop makes nine rounds, for g_3 from -20 to -12, and stops when it reaches -11. Nothing
    // in the body writes g_3 or leaves the loop, so the header alone decides when it ends.
    for (g_3 = (-20); (g_3 < (-11)); g_3++)
    { /* block id: 694 */
        int8_t l_3632 = 0x82;
        uint16_t ** const l_3639 = (void*)0;
        uint16_t ** const *l_3638 = &l_3639;
        uint16_t *l_3647 = &g_1667;
        int32_t l_3648 = 1;
        int32_t **l_3697 = &g_1882;
        uint32_t l_3703 = 4294967295U;
        int32_t l_3705 = 0;
        const uint32_t *l_3720 = &g_2145;
        const uint32_t **l_3719 = &l_3720;
        uint8_t * const *l_3723 = &g_1896;
        int16_t l_3724 = 0x895A;
        int32_t ****l_3771 = (void*)0;
        uint32_t l_4941 = 5U;
            // The deeper indentation opens no new scope. These declarations belong to the loop
            // body like those above them, and their initialisers are constants or addresses, so a
            // round reads no global's value.
            int32_t l_3663 = 1;
            int32_t l_3702 = (-6);
            uint32_t * const l_3728 = &g_946;
                const uint32_t ***l_3721 = (void*)0;
            int32_t **l_3752 = &g_3400;
            int32_t l_3763 = 0x9901EC39;
            int16_t *l_3764 = &g_76;
            int32_t *****l_3769 = (void*)0;
            int32_t *****l_3770 = &g_3767;
                        const int8_t l_3784 = (-10);
            uint32_t l_4317 = 0U;
            int32_t l_4320 = 0xA71E8530;
            uint32_t l_4814 = 4294967289U;
    }
    { /* block id: 974 */
        // This block holds declarations only and runs once, between the counting loop and the
        // branch. No initialiser in it changes a global.
        uint16_t l_4950 = 1U;
        int32_t l_4954 = 3;
        int32_t l_4969 = 0xBD0BBA1B;
        int32_t l_4977 = 0x9E86C79A;
        int32_t l_4985 = 4;
        int32_t l_4992 = 0x0FE41FE1;
        int32_t l_5030 = 0x12CC1754;
        int32_t l_5051 = 0xD9BE12CD;
        uint8_t ** const ***l_5095 = &g_5091;
        int16_t **** const l_5146 = &l_4790;
            int16_t l_4953 = (-10);
            int32_t l_4955 = (-4);
            int32_t *l_4956 = (void*)0;
            // This pointer and the next one both hold the address of l_4032, and l_5014 below
            // holds that of l_9, so some locals of the outer block have their address taken here.
            int32_t *l_4957 = &l_4032;
            int32_t *l_4971 = &l_4032;
            int32_t *l_4972 = &g_175;
            int32_t *l_4973 = &g_709;
            int32_t *l_5013 = &g_1091;
            int32_t *l_5014 = &l_9;
            int32_t *l_5015 = &l_4977;
            int32_t *l_5016 = &g_709;
            int32_t *l_5052 = &l_4977;
            int32_t *l_5053 = &l_4033;
            int32_t *l_5054 = (void*)0;
            int32_t *l_5055 = &l_4955;
            int32_t l_5143 = (-1);
                int32_t l_5080 = 0x23A742C1;
                int32_t **l_5085 = &g_1882;
                uint8_t ** const ***l_5089 = (void*)0;
                int32_t l_5217 = 0x548BA029;
                    uint8_t *****l_5061 = &g_1893;
                    int32_t l_5086 = 8;
                        int32_t l_5109 = 0x5DDD5090;
                        uint16_t *l_5128 = &g_1667;
                        int16_t *l_5141 = &g_76;
                        uint32_t *l_5142 = &g_247;
    }
    // **g_4505 is g_158, which is 1, so this branch is taken. Because of the volatile loads, the
    // way round it to the last block has to be kept too.
    if ((**g_4505))
    { /* block id: 1059 */
        uint32_t l_5252 = 4294967288U;
        int32_t l_5256 = 0x38F2FF10;
        int32_t l_5294 = 0x009034FE;
        int8_t *l_5320 = &g_1703;
        int32_t **l_5321 = &g_2671;
        int32_t l_5322 = (-10);
        int8_t *l_5323 = (void*)0;
        int8_t *l_5324 = &l_3762;
        int32_t * volatile *l_5325 = &g_3400;
        uint8_t l_5382 = 0x0C;
        int32_t *l_5383 = &g_7;
        uint8_t **l_5451 = &g_1896;
        uint8_t l_5513 = 0xFE;
        uint8_t **l_5521 = (void*)0;
        int32_t l_5591 = 1;
            int16_t l_5381 = 6;
            int32_t l_5384 = 0x75AC5E7A;
            int32_t l_5385 = (-6);
            uint32_t **l_5406 = &g_3045;
            int32_t l_5427 = 0xCF41E25E;
            int32_t *****l_5436 = &g_3767;
            int8_t l_5450 = (-7);
            int16_t *l_5452 = &l_5319;
            int32_t *l_5554 = (void*)0;
                const int32_t ** const *l_5380 = (void*)0;
                int32_t *l_5486 = &l_5256;
                uint32_t l_5522 = 4294967295U;
                        // Despite its indentation this return stands directly in the if block and
                        // depends on no further condition. Every entry into the block ends here
                        // with g_129, which is 1.
                        return (**g_967);
    }
    { /* block id: 1153 */
        // Control could get here only with g_158 equal to 0. The block matters for the code made
        // from it, as it holds the second return of **g_967.
        uint32_t l_5615 = 0x8BECDC32;
        int32_t l_5616 = 0x91844BCC;
        uint8_t *l_5621 = (void*)0;
        int32_t l_5622 = (-3);
        int16_t l_5663 = 0x3D9C;
        int32_t l_5683 = 0x3D61B8DE;
            int8_t l_5645 = 1;
            // Both reads of this variable are in the condition inside the loop below, one as an
            // argument of the safe_add call and one beside an | operator. Each sits in the left
            // operand of a comma, so its value is dropped and does not decide the test, but the
            // reads are there for the compiler to place.
            uint32_t l_5665 = 0U;
            // The loop starts at 12 and continues only above 44, so the first test already fails
            // and the body makes no round. With the comparison turned round it would run from 12
            // to 43. The condition inside also reads g_949 through ***g_1894, so the counter and
            // that read share one object.
            for (g_949 = 12; (g_949 > 44); ++g_949)
                if ((((l_5616)) > (((((((((((((***g_1894) != (((((( ((((((( (safe_add_func_int16_t_s_s(((((~((((*g_5476))) < (*g_2671))) ^ l_5616) != (*g_5476)) , (**g_1995)), l_5665)))))) , (**g_5475)))))) && 0x89C1) | 4U)))) > 0x7001033E) ^ (**g_967)) > 0x3704) , 0xC3EB) | l_5665) , 0xA9C3) <= l_5645)))))))
                    return (**g_967);
    }
}
/* 
 */
static uint8_t  func_72(int16_t * p_73, int16_t * p_74)
{ /* block id: 17 */
}
int main(void)
{
    func_1();
    // The return value of func_1 is ignored and only g_3 counts: -11 + 52 = 41. If the loop's
    // final value were not written back and g_3 still held 3, the exit code would be 55.
    return g_3 + 52;
}
