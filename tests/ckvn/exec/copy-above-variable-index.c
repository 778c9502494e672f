// A value read twice by one operation is copied for its left operand.  The
// copy once took the lowest free index, which can be that of a variable
// whose value is not carried at that point and is read again later: the
// later read then found the copy where it looked for the variable, took
// the variable for undefined, and the branch that skips the loop read the
// parameter from a frame slot that was never stored.  The copy now takes
// an index above the variables'.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

typedef signed char int8_t;
// Makes one call to func_6 that must take the short arm of its opening branch, then checks both
// the value returned and a global stored on the way. The guarded arithmetic helpers and the
// globals feed the long arm, a nest of loops that reads the parameters again and again but is not
// entered for the arguments main passes. main has to clear g_244 before the call, because the
// short arm repeats while it is nonzero. The exit value is 42 only if func_6 gives 2 and
// g_664[1][3] holds the third argument, -99; otherwise it is 1.
typedef unsigned char uint8_t;
typedef short int16_t;
typedef unsigned short uint16_t;
typedef int int32_t;
typedef unsigned int uint32_t;
// The signed helpers return their first operand unchanged where the result would not fit or the
// operation is undefined, so a caller cannot tell that case from a real result. 100 + 100 tests
// 100 > 127 - 100, that is 100 > 27, and gives 100. A left shift is held against 127 >> b: 3 << 5
// gives 96, but 5 << 5 gives 5. Shifts leave a negative left operand alone, right shifts included,
// so -8 >> 1 gives -8.
static int8_t safe_unary_minus_func_int8_t_s(int8_t a) { return (int8_t)(a == (-128) ? a : -a); } static int8_t safe_add_func_int8_t_s_s(int8_t a, int8_t b) { if ((b > 0 && a > (127) - b) || (b < 0 && a < (-128) - b)) return a; return (int8_t)(a + b); } static int8_t safe_sub_func_int8_t_s_s(int8_t a, int8_t b) { if ((b < 0 && a > (127) + b) || (b > 0 && a < (-128) + b)) return a; return (int8_t)(a - b); } static int8_t safe_mul_func_int8_t_s_s(int8_t a, int8_t b) { if (a > 0) { if (b > 0 ? a > (127) / b : b < (-128) / a) return a; } else if (a < 0) { if (b > 0 ? a < (-128) / b : (b < 0 && a < (127) / b)) return a; } return (int8_t)(a * b); } static int8_t safe_mod_func_int8_t_s_s(int8_t a, int8_t b) { if (b == 0 || (a == (-128) && b == -1)) return a; return (int8_t)(a % b); } static int8_t safe_div_func_int8_t_s_s(int8_t a, int8_t b) { if (b == 0 || (a == (-128) && b == -1)) return a; return (int8_t)(a / b); } static int8_t safe_lshift_func_int8_t_s_s(int8_t a, int b) { if (a < 0 || b < 0 || b >= 32 || a > ((127) >> b)) return a; return (int8_t)(a << b); } static int8_t safe_lshift_func_int8_t_s_u(int8_t a, unsigned int b) { if (a < 0 || b >= 32 || a > ((127) >> b)) return a; return (int8_t)(a << b); } static int8_t safe_rshift_func_int8_t_s_s(int8_t a, int b) { if (a < 0 || b < 0 || b >= 32) return a; return (int8_t)(a >> b); } static int8_t safe_rshift_func_int8_t_s_u(int8_t a, unsigned int b) { if (a < 0 || b >= 32) return a; return (int8_t)(a >> b); }
// Multiplication divides the limit by one operand, and the signs choose the limit: 300 * 200 tests
// 300 > 32767 / 200, that is 300 > 163, and gives 300. No divisor is zero here: a == 0 skips both
// arms, and for a negative a the test b < 0 stops a zero b.
static int16_t safe_unary_minus_func_int16_t_s(int16_t a) { return (int16_t)(a == (-32768) ? a : -a); } static int16_t safe_add_func_int16_t_s_s(int16_t a, int16_t b) { if ((b > 0 && a > (32767) - b) || (b < 0 && a < (-32768) - b)) return a; return (int16_t)(a + b); } static int16_t safe_sub_func_int16_t_s_s(int16_t a, int16_t b) { if ((b < 0 && a > (32767) + b) || (b > 0 && a < (-32768) + b)) return a; return (int16_t)(a - b); } static int16_t safe_mul_func_int16_t_s_s(int16_t a, int16_t b) { if (a > 0) { if (b > 0 ? a > (32767) / b : b < (-32768) / a) return a; } else if (a < 0) { if (b > 0 ? a < (-32768) / b : (b < 0 && a < (32767) / b)) return a; } return (int16_t)(a * b); } static int16_t safe_mod_func_int16_t_s_s(int16_t a, int16_t b) { if (b == 0 || (a == (-32768) && b == -1)) return a; return (int16_t)(a % b); } static int16_t safe_div_func_int16_t_s_s(int16_t a, int16_t b) { if (b == 0 || (a == (-32768) && b == -1)) return a; return (int16_t)(a / b); } static int16_t safe_lshift_func_int16_t_s_s(int16_t a, int b) { if (a < 0 || b < 0 || b >= 32 || a > ((32767) >> b)) return a; return (int16_t)(a << b); } static int16_t safe_lshift_func_int16_t_s_u(int16_t a, unsigned int b) { if (a < 0 || b >= 32 || a > ((32767) >> b)) return a; return (int16_t)(a << b); } static int16_t safe_rshift_func_int16_t_s_s(int16_t a, int b) { if (a < 0 || b < 0 || b >= 32) return a; return (int16_t)(a >> b); } static int16_t safe_rshift_func_int16_t_s_u(int16_t a, unsigned int b) { if (a < 0 || b >= 32) return a; return (int16_t)(a >> b); }
// With no wider type in use, the limit has to be tested before the operation, in a form that
// cannot overflow itself: 2147483647 - b is formed only for b > 0. The minimum is written
// -2147483647 - 1 because 2147483648 does not fit an int. Division and remainder also pass over
// the minimum with -1, whose quotient would be 2147483648.
static int32_t safe_unary_minus_func_int32_t_s(int32_t a) { return (int32_t)(a == ((-2147483647 - 1)) ? a : -a); } static int32_t safe_add_func_int32_t_s_s(int32_t a, int32_t b) { if ((b > 0 && a > (2147483647) - b) || (b < 0 && a < ((-2147483647 - 1)) - b)) return a; return (int32_t)(a + b); } static int32_t safe_sub_func_int32_t_s_s(int32_t a, int32_t b) { if ((b < 0 && a > (2147483647) + b) || (b > 0 && a < ((-2147483647 - 1)) + b)) return a; return (int32_t)(a - b); } static int32_t safe_mul_func_int32_t_s_s(int32_t a, int32_t b) { if (a > 0) { if (b > 0 ? a > (2147483647) / b : b < ((-2147483647 - 1)) / a) return a; } else if (a < 0) { if (b > 0 ? a < ((-2147483647 - 1)) / b : (b < 0 && a < (2147483647) / b)) return a; } return (int32_t)(a * b); } static int32_t safe_mod_func_int32_t_s_s(int32_t a, int32_t b) { if (b == 0 || (a == ((-2147483647 - 1)) && b == -1)) return a; return (int32_t)(a % b); } static int32_t safe_div_func_int32_t_s_s(int32_t a, int32_t b) { if (b == 0 || (a == ((-2147483647 - 1)) && b == -1)) return a; return (int32_t)(a / b); } static int32_t safe_lshift_func_int32_t_s_s(int32_t a, int b) { if (a < 0 || b < 0 || b >= 32 || a > ((2147483647) >> b)) return a; return (int32_t)(a << b); } static int32_t safe_lshift_func_int32_t_s_u(int32_t a, unsigned int b) { if (a < 0 || b >= 32 || a > ((2147483647) >> b)) return a; return (int32_t)(a << b); } static int32_t safe_rshift_func_int32_t_s_s(int32_t a, int b) { if (a < 0 || b < 0 || b >= 32) return a; return (int32_t)(a >> b); } static int32_t safe_rshift_func_int32_t_s_u(int32_t a, unsigned int b) { if (a < 0 || b >= 32) return a; return (int32_t)(a >> b); }
// Unsigned sums, differences and products wrap in the narrowing cast, so 3 - 5 gives 254. A left
// shift that would lose bits is refused, not truncated: 200 << 1 tests 200 > 127 and gives 200.
// Right shifts take counts up to 31, as the operand is promoted to int, so 8 to 31 give 0.
static uint8_t safe_unary_minus_func_uint8_t_u(uint8_t a) { return (uint8_t)(0u - a); } static uint8_t safe_add_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)((uint32_t)a + b); } static uint8_t safe_sub_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)((uint32_t)a - b); } static uint8_t safe_mul_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)((uint32_t)a * (uint32_t)b); } static uint8_t safe_mod_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)(b == 0 ? a : a % b); } static uint8_t safe_div_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)(b == 0 ? a : a / b); } static uint8_t safe_lshift_func_uint8_t_u_s(uint8_t a, int b) { if (b < 0 || b >= 32 || a > ((255u) >> b)) return a; return (uint8_t)((uint32_t)a << b); } static uint8_t safe_lshift_func_uint8_t_u_u(uint8_t a, unsigned int b) { if (b >= 32 || a > ((255u) >> b)) return a; return (uint8_t)((uint32_t)a << b); } static uint8_t safe_rshift_func_uint8_t_u_s(uint8_t a, int b) { if (b < 0 || b >= 32) return a; return (uint8_t)(a >> b); } static uint8_t safe_rshift_func_uint8_t_u_u(uint8_t a, unsigned int b) { if (b >= 32) return a; return (uint8_t)(a >> b); }
// The casts to uint32_t in the multiplication are needed: uint16_t operands would promote to int,
// and 65535 * 65535 = 4294836225 overflows it. As an unsigned product it is defined, and its low
// 16 bits are 1.
static uint16_t safe_unary_minus_func_uint16_t_u(uint16_t a) { return (uint16_t)(0u - a); } static uint16_t safe_add_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)((uint32_t)a + b); } static uint16_t safe_sub_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)((uint32_t)a - b); } static uint16_t safe_mul_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)((uint32_t)a * (uint32_t)b); } static uint16_t safe_mod_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)(b == 0 ? a : a % b); } static uint16_t safe_div_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)(b == 0 ? a : a / b); } static uint16_t safe_lshift_func_uint16_t_u_s(uint16_t a, int b) { if (b < 0 || b >= 32 || a > ((65535u) >> b)) return a; return (uint16_t)((uint32_t)a << b); } static uint16_t safe_lshift_func_uint16_t_u_u(uint16_t a, unsigned int b) { if (b >= 32 || a > ((65535u) >> b)) return a; return (uint16_t)((uint32_t)a << b); } static uint16_t safe_rshift_func_uint16_t_u_s(uint16_t a, int b) { if (b < 0 || b >= 32) return a; return (uint16_t)(a >> b); } static uint16_t safe_rshift_func_uint16_t_u_u(uint16_t a, unsigned int b) { if (b >= 32) return a; return (uint16_t)(a >> b); }
static uint32_t safe_unary_minus_func_uint32_t_u(uint32_t a) { return (uint32_t)(0u - a); } static uint32_t safe_add_func_uint32_t_u_u(uint32_t a, uint32_t b) { return (uint32_t)((uint32_t)a + b); } static uint32_t safe_sub_func_uint32_t_u_u(uint32_t a, uint32_t b) { return (uint32_t)((uint32_t)a - b); } static uint32_t safe_mul_func_uint32_t_u_u(uint32_t a, uint32_t b) { return (uint32_t)((uint32_t)a * (uint32_t)b); } static uint32_t safe_mod_func_uint32_t_u_u(uint32_t a, uint32_t b) { return (uint32_t)(b == 0 ? a : a % b); } static uint32_t safe_div_func_uint32_t_u_u(uint32_t a, uint32_t b) { return (uint32_t)(b == 0 ? a : a / b); } static uint32_t safe_lshift_func_uint32_t_u_s(uint32_t a, int b) { if (b < 0 || b >= 32 || a > ((4294967295u) >> b)) return a; return (uint32_t)((uint32_t)a << b); } static uint32_t safe_lshift_func_uint32_t_u_u(uint32_t a, unsigned int b) { if (b >= 32 || a > ((4294967295u) >> b)) return a; return (uint32_t)((uint32_t)a << b); } static uint32_t safe_rshift_func_uint32_t_u_s(uint32_t a, int b) { if (b < 0 || b >= 32) return a; return (uint32_t)(a >> b); } static uint32_t safe_rshift_func_uint32_t_u_u(uint32_t a, unsigned int b) { if (b >= 32) return a; return (uint32_t)(a >> b); }
static long __undefined;
// Passed by value, so what func_6 writes to p_7.f0 stays in its own copy and main's u keeps its 0.
union U0 {
   int32_t f0;
};
// The members share one byte, so f1 and f2 read what was written through f0. The const member
// rules out assigning the union as a whole; its value comes from an initialiser or through f0, as
// in func_79.
union U1 {
   uint8_t f0;
   const uint8_t f1;
   volatile uint8_t f2;
};
static uint16_t g_16 = 9U;
static uint16_t g_36 = 65527U;
static uint16_t g_37[2] = {0x15B0,0x15B0};
static int8_t g_40 = 0x2F;
static int32_t g_63 = 1;
static uint16_t g_66[9] = {1U,1U,1U,1U,1U,1U,1U,1U,1U};
static int32_t g_67[4] = {0x05F459CA,0x05F459CA,0x05F459CA,0x05F459CA};
static union U0 g_97[9] = {{9},{9},{9},{9},{9},{9},{9},{9},{9}};
static int32_t g_122 = 0xD302D723;
static union U1 g_124 = {0U};
static uint8_t g_166 = 253U;
static volatile int8_t g_171 = 0x52;
static int16_t g_182 = 3;
static int32_t g_192 = (-10);
static int32_t g_199 = (-2);
static uint16_t g_215 = 0xFB4A;
static volatile int32_t g_231 = 0xA2B99ADB;
// 0xF9 is out of range for int8_t and becomes -7 in two's complement. That is nonzero, so the
// short arm of func_6 would not end if main left it in place.
static int8_t g_244 = 0xF9;
static uint32_t g_245[9] = {4U,4U,4U,4U,4U,4U,4U,4U,4U};
static union U1 g_287 = {0x26};
static int32_t g_313[5] = {8,8,8,8,8};
static int32_t g_314 = 0x2A209220;
static int32_t g_315[2] = {0x4E26B6B8,0x4E26B6B8};
static int32_t g_382 = 0x3FDCEB12;
static const union U1 g_430 = {0U};
static const int8_t g_470 = 0xBC;
static volatile union U1 g_527[3] = {{0x25},{0x25},{0x25}};
static volatile int8_t g_544 = 0;
static volatile int8_t g_549[6] = {(-1),(-1),(-1),(-1),(-1),(-1)};
static union U1 g_651[5] = {{254U},{254U},{254U},{254U},{254U}};
// Volatile, so the store in func_6 and the read in main are both really made. Element [1][3]
// starts at 1, which lets main tell a stored -99 from a store that did not happen.
static volatile int32_t g_664[3][4] = {{(-1),(-1),1,(-1)},{0xF7557BE8,1,0xF7557BE8,1},{0xF7557BE8,1,1,0xF7557BE8}};
static volatile uint8_t g_683 = 0xA9;
static volatile uint32_t g_749 = 0x75465E97;
static volatile uint8_t g_804[1][8][9] = {{{0x2B,0x0B,1U,0x0B,0x2B,0x2B,0x0B,1U,0x0B},{0x44,0xD0,0U,1U,0xE9,251U,0xE9,1U,0U},{0x2B,0x2B,0x0B,1U,0x0B,0x2B,0x2B,0x0B,1U},{1U,0xD0,1U,251U,0x44,0U,0xE9,0U,0x44},{255U,0x0B,0x0B,255U,255U,255U,0x0B,0x0B,255U},{1U,251U,0U,251U,1U,255U,0x44,1U,0x44},{0x0B,255U,1U,1U,255U,0x0B,255U,1U,1U},{1U,255U,0x44,1U,0x44,255U,1U,251U,0U}}};
static uint32_t g_921 = 4294967295U;
static uint32_t g_1025 = 1U;
static volatile uint32_t g_1132 = 0xAFD8F1AE;
static uint32_t g_1137 = 2U;
static uint8_t g_1206 = 247U;
static union U0 g_1240 = {0x774F1673};
static uint32_t g_1450 = 0xECF62D6C;
static volatile union U1 g_1490 = {0xE9};
static const union U1 g_1572 = {0xE0};
static uint16_t g_1955[2] = {0x4B4D,0x4B4D};
static uint32_t g_2002[7] = {0xBA3873A8,0xBA3873A8,0xBA3873A8,0xBA3873A8,0xBA3873A8,0xBA3873A8,0xBA3873A8};
static int8_t g_2041[6][6] = {{0x9F,0x8A,0x8A,0x9F,(-1),0x47},{0x47,0x9F,(-2),0x9F,0x47,0xA6},{0x9F,0x47,0xA6,0xA6,0x47,0x9F},{0x8A,0x9F,(-1),0x47,(-1),0x9F},{(-1),0x8A,0xA6,(-2),(-2),0xA6},{(-1),(-1),(-2),0x47,0,0x47}};
static int32_t g_2052 = 1;
static volatile uint8_t g_2128[3] = {1U,1U,1U};
static int32_t g_2197 = 0x0ED7D595;
static volatile int16_t g_2228[5] = {(-1),(-1),(-1),(-1),(-1)};
static volatile union U1 g_2376 = {1U};
static int8_t g_2452 = 0x23;
static union U1 g_2468[1][7][10] = {{{{0x44},{0x44},{5U},{1U},{0U},{1U},{5U},{0x44},{0x44},{5U}},{{0xFA},{1U},{0x3B},{0x3B},{1U},{0xFA},{5U},{0xFA},{1U},{0x3B}},{{1U},{0x44},{1U},{0x3B},{5U},{5U},{0x3B},{1U},{0x44},{1U}},{{1U},{0xFA},{0x44},{1U},{0x44},{0xFA},{1U},{1U},{0xFA},{0x44}},{{0xFA},{1U},{1U},{0xFA},{0x44},{1U},{0U},{1U},{1U},{1U}},{{0U},{1U},{5U},{0x44},{0x44},{5U},{1U},{0U},{1U},{5U}},{{0x3B},{1U},{0x44},{1U},{0x3B},{5U},{5U},{0x3B},{1U},{0x44}}}};
static union U1 g_2501 = {0x69};
static uint8_t g_2627 = 253U;
static int16_t g_2638 = 0x1EC9;
static int32_t g_2848 = 0x48881EE1;
static volatile union U1 g_2930 = {1U};
static volatile union U1 g_2989 = {0xD7};
static uint32_t g_3006 = 7U;
static volatile union U1 g_3035 = {6U};
static union U1 g_3084 = {255U};
static volatile union U1 g_3091 = {0x27};
static volatile uint32_t g_3110 = 0U;
static int32_t g_3168 = (-10);
static union U1 g_3247[10][9][2] = {{{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}}},{{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}}},{{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}}},{{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}}},{{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}}},{{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}}},{{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}}},{{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}}},{{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}}},{{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}},{{253U},{253U}}}};
static int8_t g_3348 = 0xC8;
static volatile union U1 g_3549 = {255U};
static volatile union U1 g_3620 = {0xAB};
static volatile int16_t g_3693 = (-3);
static volatile int32_t g_3760 = 0xE5FD3F00;
static int32_t g_3769 = 0xD6015E6F;
static union U1 g_3830 = {0x22};
static uint16_t g_3940 = 0x08F5;
static const volatile int32_t g_4119 = 0xC7F302B4;
static union U1 g_4310 = {0x16};
static volatile uint8_t g_4405 = 4U;
static const volatile uint32_t g_4435[4][5] = {{0U,1U,0U,1U,0U},{0x9DA734B4,0x9DA734B4,0x0D2E95AE,0x0D2E95AE,0x9DA734B4},{2U,1U,2U,1U,2U},{0x9DA734B4,0x0D2E95AE,0x0D2E95AE,0x9DA734B4,0x9DA734B4}};
static int8_t g_4500 = 0x84;
static uint32_t g_4501 = 4294967291U;
static volatile uint8_t g_4597 = 0xC1;
static uint8_t g_4705 = 0xC0;
static union U1 g_4834 = {0x31};
// Adds the inputs as int and keeps the low 8 bits, so 200 + 100 with the rest zero gives 44.
// Narrow parameters convert at the call: -99 passed as p_83 arrives as 157.
static union U1 func_79(int32_t p_80, int32_t p_81, uint16_t p_82, uint8_t p_83, union U0 p_84)
{ union U1 r = {0}; r.f0 = (uint8_t)(p_80 + p_81 + p_82 + p_83 + p_84.f0); return r; }
// Returns p_7.f0 as the path taken left it, except for one early return of l_3408 inside the
// loops.
static int16_t func_6(union U0 p_7, int32_t p_8, int8_t p_9)
{
    uint8_t l_3376 = 0x70;
    int32_t l_3387[4][4] = {{0x3E6AD7C1,0x3E6AD7C1,0x3E6AD7C1,0x3E6AD7C1},{0x3E6AD7C1,0x3E6AD7C1,0x3E6AD7C1,0x3E6AD7C1},{0x3E6AD7C1,0x3E6AD7C1,0x3E6AD7C1,0x3E6AD7C1},{0x3E6AD7C1,0x3E6AD7C1,0x3E6AD7C1,0x3E6AD7C1}};
    uint32_t l_3407[9] = {0U,0U,0U,0x94038E51,0x94038E51,0U,0x94038E51,0x94038E51,0U};
    uint32_t l_3409 = 0U;
    int32_t l_3410 = (-4);
    union U0 l_3491 = {0};
    // Only bits 13 to 15 of p_7.f0 count, moved down to bits 0 to 2, and 253 has bit 1 clear:
    // 0x2000 gives 1 & 253 = 1 and enters, while 0x4000 gives 2 & 253 = 0 and does not. The test
    // also stores its result, so l_3376 loses its 0x70. main passes 0, so the else arm runs.
    if ((l_3376 = (g_3247[7][4][1].f0 & (safe_rshift_func_uint16_t_u_u(p_7.f0, 13)))))
    {
        uint16_t l_3377 = 0U;
        uint16_t l_3384 = 0x93AD;
        int32_t l_3476 = 0;
        int8_t l_3581 = (-1);
        const int32_t l_3691[9] = {0,1,0,1,0,1,0,1,0};
        int32_t l_3694[4][4] = {{1,1,1,1},{1,1,1,1},{1,1,1,1},{1,1,1,1}};
        const uint32_t l_3727 = 0xCDCDDC66;
        int32_t l_3751 = 0x4D768535;
        uint32_t l_3833[1][9] = {{4294967291U,3U,4294967291U,4294967291U,3U,4294967291U,4294967291U,3U,4294967291U}};
        int i, j;
        // The comma drops func_79's result; the lasting effect of its arguments is the update of
        // l_3384. What remains is l_3376 <= g_2041[4][1], where 0x8A is held as -118 and l_3376
        // cannot be negative, so the |= adds 0 and changes nothing.
        l_3387[1][3] |= ((func_79(l_3376, l_3377, (safe_lshift_func_uint8_t_u_s(((safe_lshift_func_int16_t_s_u(((p_9 && g_527[0].f2) ^ p_7.f0), ((safe_sub_func_int8_t_s_s((p_9 , l_3376), (((l_3384 ^= g_1240.f0) < (safe_sub_func_uint16_t_u_u((g_166 ^ p_9), p_8))) , p_9))) < 5))) > p_8), 5)), p_9, p_7) , l_3376) <= g_2041[4][1]);
        // Both loop counters, g_36 and g_2848, are globals that index the 4 by 4 array l_3387, so
        // the bound 3 is tied to its size. The loop bodies do not store to either.
        for (g_36 = 0; (g_36 <= 3); g_36 += 1)
        {
            int32_t l_3408 = 1;
            uint32_t l_3482 = 0xA9E41C4F;
            union U0 l_3499 = {-7};
            int32_t l_3531 = 1;
            int16_t l_3580 = (-3);
            uint16_t l_3679[10] = {7U,0x8BB1,7U,7U,0x8BB1,7U,7U,0x8BB1,7U,7U};
            int32_t l_3698 = 5;
            int i;
            for (g_2848 = 0; (g_2848 <= 3); g_2848 += 1)
            {
                union U0 l_3539 = {1};
                int32_t l_3622 = 4;
                uint16_t l_3665[9][2][5] = {{{0x1A61,65529U,0x95FF,65535U,65535U},{65535U,65529U,65535U,65530U,65529U}},{{65535U,0x4C86,65530U,65535U,65530U},{65535U,65535U,0x95FF,65529U,0x1A61}},{{65535U,0x1A61,65530U,65530U,0x1A61},{0x1A61,0x4C86,65535U,0x1A61,65530U}},{{65529U,0x1A61,0x95FF,0x1A61,65529U},{65535U,65535U,0x4C86,65530U,65535U}},{{0x4C86,0x95FF,0x95FF,0x4C86,0x4FC8},{65530U,0x4C86,65535U,65535U,65535U}},{{0U,0x4C86,0U,0x4FC8,0x4C86},{65535U,0x95FF,0x4FC8,65535U,0x4FC8}},{{65535U,65535U,65535U,0x4C86,65530U},{0U,65530U,0x4FC8,0x4FC8,65530U}},{{65530U,0x95FF,0U,65530U,0x4FC8},{0x4C86,65530U,65535U,65530U,0x4C86}},{{0U,65535U,0x95FF,0x4FC8,65535U},{0x4C86,0x95FF,0x95FF,0x4C86,0x4FC8}}};
                uint16_t l_3699 = 0xEABD;
                uint32_t l_3728 = 0xAD7E54EA;
                uint32_t l_3750 = 7U;
                int i, j, k;
                // Reset before the tests below read it. When g_36 equals g_2848,
                // l_3387[g_36][g_2848] is this same element and reads -2 too.
                l_3387[g_2848][g_2848] = (-2);
                // Much of this cancels out. The 16-bit product XORed with g_2041[4][1], -118, is
                // negative, so the outer > gives 1 and l_3409 takes the low bit of l_3408. That
                // bit passes through g_3348 and g_2452 into l_3410, which starts at -4 and so ends
                // as -4 or -3. The shift helper returns a negative operand unchanged, which leaves
                // -4 or -3 <= p_9. On the first pass l_3408 is 1, so the left side is -3.
                if (((safe_lshift_func_int8_t_s_u((l_3410 |= (g_2452 = (g_3348 = (l_3409 = ((0x3BFD25B5 > ((+(safe_mul_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(((safe_div_func_uint16_t_u_u((safe_add_func_int32_t_s_s((safe_rshift_func_int16_t_s_u(l_3387[g_2848][g_2848], (safe_sub_func_uint16_t_u_u((((l_3387[g_36][g_2848] || ((safe_lshift_func_int16_t_s_u(0xFE5E, ((g_2128[1] >= (g_921 <= g_1206)) >= (safe_sub_func_uint32_t_u_u((((((p_9 && g_1025) | g_315[0]) <= g_430.f0) <= l_3387[g_36][g_2848]) >= 0x4089), p_8))))) && (-8))) ^ l_3384) , l_3407[0]), g_67[1])))), l_3407[0])), g_1025)) & 5U), l_3384)), p_7.f0))) ^ g_2041[4][1])) & l_3408))))), 1)) <= p_9))
                {
                    uint32_t l_3418 = 1U;
                    int32_t l_3498 = 0xDCE3E1BB;
                    // The last comma makes this p_8 ^= 1, so 7 would become 6. The part before it
                    // matters for one store: l_3408 becomes 0 or 1 from g_3348 || p_9.
                    p_8 ^= ((safe_mod_func_uint32_t_u_u(((~((safe_lshift_func_int8_t_s_u(g_287.f0, (safe_sub_func_int8_t_s_s((0x812F4B4B ^ ((g_2627 & 1U) < l_3418)), (((g_3168 & (safe_sub_func_int16_t_s_s(0xD5EE, ((safe_add_func_int8_t_s_s((p_9 | ((l_3408 = (g_3348 || p_9)) & g_2468[0][2][1].f0)), l_3387[g_2848][g_2848])) , 1)))) , 1) == g_3035.f1))))) ^ 0x347A)) && g_315[0]), 0x230E5491)) , 1);
                    // The break leaves the g_2848 loop and skips the test after this if-else; the
                    // g_36 loop goes on. A p_9 of 0 falls through to that test instead.
                    if (p_9)
                        break;
                }
                else
                {
                    int8_t l_3532 = 0x71;
                    int32_t l_3534 = (-1);
                    // The comma chain ends in 0x31894FC2, which is >= 3U, so the test is 1 ^
                    // g_2638 and fails only for a g_2638 of 1; its initial 0x1EC9 gives 0x1EC8. On
                    // the way l_3476 gains its two low bits and g_215 takes p_9. g_2627 is
                    // nonzero, so the volatile g_231 is not read.
                    if ((((((g_2627 || g_231) , ((((l_3476 |= 3U) , p_9) > p_9) , ((g_215 = ((l_3499 , (safe_mul_func_uint8_t_u_u((safe_sub_func_uint16_t_u_u(g_245[4], (((safe_rshift_func_int8_t_s_s(((safe_mod_func_uint8_t_u_u(g_171, p_7.f0)) , p_8), 4)) || p_9) == g_2501.f0))), 252U))) , p_9)) , 0x31894FC2))) >= 3U) ^ g_2638) && 8))
                    {
                        uint16_t l_3533 = 0x5BF3;
                        g_67[1] = g_651[0].f2;
                        // Stores are buried here: g_37[1] takes 0xCF30, l_3491.f0 takes 7, and p_9
                        // takes g_2052, which is 1. The last two sit to the right of && and happen
                        // because its left side is nonzero. With p_9 at 1, the next inner pass
                        // finds -4 or -3 <= 1 and leaves through the break above.
                        l_3534 = ((((((g_37[1] = ((l_3476 |= (safe_rshift_func_int8_t_s_u(l_3387[g_2848][g_2848], 7))) , 0xCF30)) || 0x589A) && (safe_mod_func_int32_t_s_s((safe_sub_func_uint16_t_u_u(((((((((safe_add_func_uint8_t_u_u((((l_3407[0] != ((safe_sub_func_uint8_t_u_u(l_3387[g_36][g_2848], (!(safe_rshift_func_uint16_t_u_s((((safe_add_func_uint32_t_u_u(((safe_lshift_func_uint16_t_u_s(((p_9 = (g_651[0] , (((safe_mul_func_uint16_t_u_u((safe_rshift_func_int8_t_s_s(1, 6)), (l_3491.f0 = 7U))) < 0) , g_2052))) || g_2128[1]), 1)) != 1U), p_7.f0)) & g_2627) , 0U), 12))))) >= p_7.f0)) > g_382) , l_3531), p_8)) || g_2452) , p_9) < 0xAE40) <= g_315[0]) , l_3387[g_2848][g_2848]) == g_97[1].f0) && l_3532), p_7.f0)), g_1572.f0))) , p_7.f0) == g_1137) != l_3533);
                    }
                    else
                    {
                        uint8_t l_3542 = 247U;
                        if (g_315[1])
                            break;
                        // The inner stores come first: g_2638 becomes -1, g_315[0] is masked with
                        // 1 | p_9, since an unsigned l_3542 cannot equal -1, and g_122 takes the
                        // masked value.
                        g_664[0][2] = (safe_sub_func_uint16_t_u_u(((g_124.f0 | 0x4F0B) >= g_3006), ((safe_mul_func_int8_t_s_s((0x7E7533F8 != (1 | (l_3539 , ((g_122 = (p_9 , (g_315[0] &= (((l_3542 ^= (safe_rshift_func_uint8_t_u_u(g_2376.f1, 6))) != (g_2638 = (-1))) | p_9)))) ^ g_2041[1][1])))), 0x96)) > g_651[0].f0)));
                        return l_3408;
                    }
                }
                // The diagonal element becomes (254 ^ 1) | 1 = 255, from g_651[0].f0, l_3539.f0
                // and g_2930.f0. That is nonzero, so ! gives 0 and the branch depends on l_3476
                // alone. The else arm above has set bits in it; after the first arm with p_9 == 0
                // it can still be 0.
                if ((g_3549 , ((!((l_3387[g_2848][g_2848] = (((p_7.f0 , g_651[0].f0) ^ l_3539.f0) | (((safe_rshift_func_uint16_t_u_s(((0x5B | (0xB9 <= (1U <= 4294967293U))) , (0x6FFC | p_8)), 6)) || l_3387[g_2848][g_2848]) , g_2930.f0))) || l_3407[0])) | l_3476)))
                {
                    uint16_t l_3579 = 0U;
                    int32_t l_3608[9];
                    int32_t l_3664 = 0xF64D790A;
                    int i;
                    for (i = 0; i < 9; i++)
                        l_3608[i] = 0x95154B60;
                    // g_1955[1] is 0x4B4D, so || stops there: g_315[0] becomes 1, and the stores
                    // in the right operand, to g_1450, l_3387 and l_3491.f0, are not made.
                    g_315[0] = (g_1955[1] || (safe_div_func_int32_t_s_s((((-3) | g_2848) != (safe_mul_func_uint16_t_u_u((((safe_mul_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u(((g_1450 ^= ((l_3387[g_2848][g_2848] = p_7.f0) <= (((safe_lshift_func_int8_t_s_s((p_7 , ((safe_mod_func_int16_t_s_s((safe_lshift_func_uint8_t_u_u((l_3491.f0 &= (safe_div_func_int8_t_s_s(p_9, (((((((safe_mod_func_uint32_t_u_u((((0xA2BB & ((safe_sub_func_int8_t_s_s((safe_mod_func_uint8_t_u_u((safe_sub_func_uint8_t_u_u(((p_7.f0 , l_3539.f0) && g_1240.f0), l_3579)), p_7.f0)), g_314)) , p_8)) | 0xEF0D) >= l_3539.f0), p_7.f0)) ^ g_2128[1]) , l_3579) > 0U) , 2U) <= p_9) , l_3377)))), l_3580)), l_3581)) <= l_3407[8])), g_3084.f1)) , p_7) , p_7.f0))) | g_1955[1]), 0x0D4B)), p_9)) < (-1)) < 0xCC), 0x0543))), l_3410)));
                    l_3408 = g_314;
                    // l_3579 is 0, so the division helper returns its first argument cut to 8
                    // bits, and the test asks whether that byte is nonzero. A negative g_182
                    // becomes a huge unsigned count, for which the shift helper returns its
                    // operand unshifted.
                    if ((1U <= (safe_div_func_uint8_t_u_u((safe_lshift_func_uint16_t_u_u(((l_3387[g_36][g_2848] |= g_67[2]) ^ g_470), ((g_182 |= (safe_sub_func_int16_t_s_s((safe_sub_func_uint32_t_u_u(p_7.f0, 1U)), g_2041[4][1]))) | l_3579))), l_3579))))
                    {
                        int32_t l_3621 = 0x7848A5FB;
                        // g_315[0] ends as 1 whatever the left of || gives, but the left side is
                        // evaluated for its stores. p_7.f0 takes an 8-bit quotient, so the final
                        // return then lies in 0 to 255. p_7.f0 | p_7.f0 reads one value for both
                        // operands of one operation and hands it unchanged to l_3539.f0.
                        g_315[0] = (((l_3476 |= ((safe_mul_func_int8_t_s_s(((p_7.f0 = (safe_div_func_uint8_t_u_u((safe_lshift_func_uint16_t_u_s((safe_lshift_func_uint8_t_u_s((safe_lshift_func_int8_t_s_u((safe_lshift_func_int8_t_s_u(l_3407[0], ((5U == ((((safe_add_func_int32_t_s_s((safe_sub_func_uint32_t_u_u((safe_add_func_int32_t_s_s((((l_3539.f0 = (p_7.f0 | p_7.f0)) > (l_3608[1] = p_9)) >= ((safe_mod_func_int8_t_s_s(((safe_add_func_uint16_t_u_u((safe_unary_minus_func_uint32_t_u((0xD30E ^ (safe_lshift_func_int16_t_s_u((((safe_div_func_uint16_t_u_u((safe_mod_func_uint8_t_u_u(g_315[0], p_8)), (g_3620 , 65535U))) < g_1572.f1) & l_3621), 9))))), l_3407[0])) ^ g_2848), g_1572.f1)) || p_9)), 0x856BF040)), 0x0432666E)), p_7.f0)) != l_3491.f0) < p_7.f0) | 1)) ^ p_7.f0))), l_3387[g_2848][g_2848])), 1)), p_9)), p_7.f0))) < 8), g_3084.f1)) < l_3622)) == 9) || 0x269A4FFE);
                    }
                }
            }
        }
    }
    else
    {
        uint8_t l_3841 = 0xE7;
lbl_3844:
        // This is the value returned at the end. It differs from the 0 that main passed, so a
        // result of 2 shows that this arm ran.
        p_7.f0 = 2;
        ++l_3841;
        // Nothing between the label and this test changes g_244, so there is one pass if it is 0
        // and no end otherwise.
        if (g_244)
            goto lbl_3844;
        // Here the parameter is read on the path that bypasses the loops; it must still be the -99
        // passed in, sign-extended to int32_t.
        g_664[1][3] = p_9;
    }
    return p_7.f0;
}
int main(void)
{
    union U0 u = {0};
    int r;
    g_244 = 0;
    // The negative third argument also checks the sign: taken as an unsigned byte it would be 157
    // and fail the comparison below.
    r = func_6(u, 7, -99);
    // Both conditions are needed. The return value comes from the constant 2 and would be right
    // even with p_9 lost; only g_664[1][3] shows that the parameter survived.
    return r == 2 && g_664[1][3] == -99 ? 42 : 1;
}
