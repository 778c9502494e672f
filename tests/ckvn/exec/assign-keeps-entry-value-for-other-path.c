// A parameter assigned inside a branch while its entry value is still read
// after the join, on a path that skips the assignment.  A read of the
// parameter earlier in the statement left a hand-on mark on its record,
// and the assignment took it for the value it stores: it moved the
// parameter's whole stretch, from the entry on, to another index, so the
// read after the join found no value at the parameter's index and read an
// undefined one.  The assignment now keeps the parameter at its index and
// copies the old value aside, unless it stores that very value.
// REQUIRES: kvnsim
// RUN: %exec 48 -O0
// RUN: %exec 48

typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef short int16_t;
typedef unsigned short uint16_t;
typedef int int32_t;
typedef unsigned int uint32_t;
// The signed 8-bit helpers return the first operand unchanged when the result would not fit, the
// divisor is 0 or the shift is out of range. Operands are promoted to int, so the tests themselves
// cannot overflow: for 100 + 50, 100 > 127 - 50 holds and 100 comes back. For -20 * -7, 127 / -7
// is -18 and -20 < -18, so -20 comes back. A negative left operand is not shifted in either
// direction.
static int8_t safe_unary_minus_func_int8_t_s(int8_t a) { return (int8_t)(a == (-128) ? a : -a); } static int8_t safe_add_func_int8_t_s_s(int8_t a, int8_t b) { if ((b > 0 && a > (127) - b) || (b < 0 && a < (-128) - b)) return a; return (int8_t)(a + b); } static int8_t safe_sub_func_int8_t_s_s(int8_t a, int8_t b) { if ((b < 0 && a > (127) + b) || (b > 0 && a < (-128) + b)) return a; return (int8_t)(a - b); } static int8_t safe_mul_func_int8_t_s_s(int8_t a, int8_t b) { if (a > 0) { if (b > 0 ? a > (127) / b : b < (-128) / a) return a; } else if (a < 0) { if (b > 0 ? a < (-128) / b : (b < 0 && a < (127) / b)) return a; } return (int8_t)(a * b); } static int8_t safe_mod_func_int8_t_s_s(int8_t a, int8_t b) { if (b == 0 || (a == (-128) && b == -1)) return a; return (int8_t)(a % b); } static int8_t safe_div_func_int8_t_s_s(int8_t a, int8_t b) { if (b == 0 || (a == (-128) && b == -1)) return a; return (int8_t)(a / b); } static int8_t safe_lshift_func_int8_t_s_s(int8_t a, int b) { if (a < 0 || b < 0 || b >= 32 || a > ((127) >> b)) return a; return (int8_t)(a << b); } static int8_t safe_lshift_func_int8_t_s_u(int8_t a, unsigned int b) { if (a < 0 || b >= 32 || a > ((127) >> b)) return a; return (int8_t)(a << b); } static int8_t safe_rshift_func_int8_t_s_s(int8_t a, int b) { if (a < 0 || b < 0 || b >= 32) return a; return (int8_t)(a >> b); } static int8_t safe_rshift_func_int8_t_s_u(int8_t a, unsigned int b) { if (a < 0 || b >= 32) return a; return (int8_t)(a >> b); }
// The same guards with 16-bit limits. For 200 * 200, 32767 / 200 is 163 and 200 > 163, so the
// result is 200 and not a cut 40000. Callers pass wider values, which are cut to 16 bits on the
// way in, before any guard sees them.
static int16_t safe_unary_minus_func_int16_t_s(int16_t a) { return (int16_t)(a == (-32768) ? a : -a); } static int16_t safe_add_func_int16_t_s_s(int16_t a, int16_t b) { if ((b > 0 && a > (32767) - b) || (b < 0 && a < (-32768) - b)) return a; return (int16_t)(a + b); } static int16_t safe_sub_func_int16_t_s_s(int16_t a, int16_t b) { if ((b < 0 && a > (32767) + b) || (b > 0 && a < (-32768) + b)) return a; return (int16_t)(a - b); } static int16_t safe_mul_func_int16_t_s_s(int16_t a, int16_t b) { if (a > 0) { if (b > 0 ? a > (32767) / b : b < (-32768) / a) return a; } else if (a < 0) { if (b > 0 ? a < (-32768) / b : (b < 0 && a < (32767) / b)) return a; } return (int16_t)(a * b); } static int16_t safe_mod_func_int16_t_s_s(int16_t a, int16_t b) { if (b == 0 || (a == (-32768) && b == -1)) return a; return (int16_t)(a % b); } static int16_t safe_div_func_int16_t_s_s(int16_t a, int16_t b) { if (b == 0 || (a == (-32768) && b == -1)) return a; return (int16_t)(a / b); } static int16_t safe_lshift_func_int16_t_s_s(int16_t a, int b) { if (a < 0 || b < 0 || b >= 32 || a > ((32767) >> b)) return a; return (int16_t)(a << b); } static int16_t safe_lshift_func_int16_t_s_u(int16_t a, unsigned int b) { if (a < 0 || b >= 32 || a > ((32767) >> b)) return a; return (int16_t)(a << b); } static int16_t safe_rshift_func_int16_t_s_s(int16_t a, int b) { if (a < 0 || b < 0 || b >= 32) return a; return (int16_t)(a >> b); } static int16_t safe_rshift_func_int16_t_s_u(int16_t a, unsigned int b) { if (a < 0 || b >= 32) return a; return (int16_t)(a >> b); }
// At 32 bits there is no wider type to fall back on, so each limit is first moved by b in the
// direction that cannot overflow: 2147483647 - b is formed for b > 0 alone. The test for the least
// value with -1 is needed because that quotient, 2147483648, does not fit.
static int32_t safe_unary_minus_func_int32_t_s(int32_t a) { return (int32_t)(a == ((-2147483647 - 1)) ? a : -a); } static int32_t safe_add_func_int32_t_s_s(int32_t a, int32_t b) { if ((b > 0 && a > (2147483647) - b) || (b < 0 && a < ((-2147483647 - 1)) - b)) return a; return (int32_t)(a + b); } static int32_t safe_sub_func_int32_t_s_s(int32_t a, int32_t b) { if ((b < 0 && a > (2147483647) + b) || (b > 0 && a < ((-2147483647 - 1)) + b)) return a; return (int32_t)(a - b); } static int32_t safe_mul_func_int32_t_s_s(int32_t a, int32_t b) { if (a > 0) { if (b > 0 ? a > (2147483647) / b : b < ((-2147483647 - 1)) / a) return a; } else if (a < 0) { if (b > 0 ? a < ((-2147483647 - 1)) / b : (b < 0 && a < (2147483647) / b)) return a; } return (int32_t)(a * b); } static int32_t safe_mod_func_int32_t_s_s(int32_t a, int32_t b) { if (b == 0 || (a == ((-2147483647 - 1)) && b == -1)) return a; return (int32_t)(a % b); } static int32_t safe_div_func_int32_t_s_s(int32_t a, int32_t b) { if (b == 0 || (a == ((-2147483647 - 1)) && b == -1)) return a; return (int32_t)(a / b); } static int32_t safe_lshift_func_int32_t_s_s(int32_t a, int b) { if (a < 0 || b < 0 || b >= 32 || a > ((2147483647) >> b)) return a; return (int32_t)(a << b); } static int32_t safe_lshift_func_int32_t_s_u(int32_t a, unsigned int b) { if (a < 0 || b >= 32 || a > ((2147483647) >> b)) return a; return (int32_t)(a << b); } static int32_t safe_rshift_func_int32_t_s_s(int32_t a, int b) { if (a < 0 || b < 0 || b >= 32) return a; return (int32_t)(a >> b); } static int32_t safe_rshift_func_int32_t_s_u(int32_t a, unsigned int b) { if (a < 0 || b >= 32) return a; return (int32_t)(a >> b); }
// Unsigned results wrap, so add, subtract and multiply need no guard: 2 - 5 gives 253. Division
// and remainder by 0 return a, and a left shift that would lose bits returns a as well: for 2 <<
// 7, 255 >> 7 is 1 and 2 > 1, so the result is 2.
static uint8_t safe_unary_minus_func_uint8_t_u(uint8_t a) { return (uint8_t)(0u - a); } static uint8_t safe_add_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)((uint32_t)a + b); } static uint8_t safe_sub_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)((uint32_t)a - b); } static uint8_t safe_mul_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)((uint32_t)a * (uint32_t)b); } static uint8_t safe_mod_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)(b == 0 ? a : a % b); } static uint8_t safe_div_func_uint8_t_u_u(uint8_t a, uint8_t b) { return (uint8_t)(b == 0 ? a : a / b); } static uint8_t safe_lshift_func_uint8_t_u_s(uint8_t a, int b) { if (b < 0 || b >= 32 || a > ((255u) >> b)) return a; return (uint8_t)((uint32_t)a << b); } static uint8_t safe_lshift_func_uint8_t_u_u(uint8_t a, unsigned int b) { if (b >= 32 || a > ((255u) >> b)) return a; return (uint8_t)((uint32_t)a << b); } static uint8_t safe_rshift_func_uint8_t_u_s(uint8_t a, int b) { if (b < 0 || b >= 32) return a; return (uint8_t)(a >> b); } static uint8_t safe_rshift_func_uint8_t_u_u(uint8_t a, unsigned int b) { if (b >= 32) return a; return (uint8_t)(a >> b); }
// The casts to uint32_t in the product matter: two uint16_t operands would be promoted to int, and
// 65535 * 65535 overflows a 32-bit int. As unsigned the product wraps and its low 16 bits are
// kept.
static uint16_t safe_unary_minus_func_uint16_t_u(uint16_t a) { return (uint16_t)(0u - a); } static uint16_t safe_add_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)((uint32_t)a + b); } static uint16_t safe_sub_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)((uint32_t)a - b); } static uint16_t safe_mul_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)((uint32_t)a * (uint32_t)b); } static uint16_t safe_mod_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)(b == 0 ? a : a % b); } static uint16_t safe_div_func_uint16_t_u_u(uint16_t a, uint16_t b) { return (uint16_t)(b == 0 ? a : a / b); } static uint16_t safe_lshift_func_uint16_t_u_s(uint16_t a, int b) { if (b < 0 || b >= 32 || a > ((65535u) >> b)) return a; return (uint16_t)((uint32_t)a << b); } static uint16_t safe_lshift_func_uint16_t_u_u(uint16_t a, unsigned int b) { if (b >= 32 || a > ((65535u) >> b)) return a; return (uint16_t)((uint32_t)a << b); } static uint16_t safe_rshift_func_uint16_t_u_s(uint16_t a, int b) { if (b < 0 || b >= 32) return a; return (uint16_t)(a >> b); } static uint16_t safe_rshift_func_uint16_t_u_u(uint16_t a, unsigned int b) { if (b >= 32) return a; return (uint16_t)(a >> b); }
// Arithmetic wraps modulo 2^32 by itself here. What still needs a guard is a zero divisor and a
// shift count of 32 or more, which C leaves undefined; in both cases a comes back.
static uint32_t safe_unary_minus_func_uint32_t_u(uint32_t a) { return (uint32_t)(0u - a); } static uint32_t safe_add_func_uint32_t_u_u(uint32_t a, uint32_t b) { return (uint32_t)((uint32_t)a + b); } static uint32_t safe_sub_func_uint32_t_u_u(uint32_t a, uint32_t b) { return (uint32_t)((uint32_t)a - b); } static uint32_t safe_mul_func_uint32_t_u_u(uint32_t a, uint32_t b) { return (uint32_t)((uint32_t)a * (uint32_t)b); } static uint32_t safe_mod_func_uint32_t_u_u(uint32_t a, uint32_t b) { return (uint32_t)(b == 0 ? a : a % b); } static uint32_t safe_div_func_uint32_t_u_u(uint32_t a, uint32_t b) { return (uint32_t)(b == 0 ? a : a / b); } static uint32_t safe_lshift_func_uint32_t_u_s(uint32_t a, int b) { if (b < 0 || b >= 32 || a > ((4294967295u) >> b)) return a; return (uint32_t)((uint32_t)a << b); } static uint32_t safe_lshift_func_uint32_t_u_u(uint32_t a, unsigned int b) { if (b >= 32 || a > ((4294967295u) >> b)) return a; return (uint32_t)((uint32_t)a << b); } static uint32_t safe_rshift_func_uint32_t_u_s(uint32_t a, int b) { if (b < 0 || b >= 32) return a; return (uint32_t)(a >> b); } static uint32_t safe_rshift_func_uint32_t_u_u(uint32_t a, unsigned int b) { if (b >= 32) return a; return (uint32_t)(a >> b); }
  static uint32_t g_9 = 0x4215E1AB;
     // Element 4 is 2, the others are 0x859495E, the same number as the 140069214 that main passes
     // for p_49. Element 4 is both a factor and an argument of func_64 in the first condition of
     // func_48.
     static int32_t g_26[7] = {
   0x859495E,0x859495E,0x859495E,0x859495E,0x2,0x859495E,0x859495E,};
     static int32_t g_69 = 0x2;
     static int8_t g_70 = 0x0;
     // All bits are set, so the first ++g_71 wraps to 0, and the && behind it in func_48 skips its
     // right side with all the stores in there.
     static uint32_t g_71 = 0xFFFFFFFF;
     static uint16_t g_86 = 0x4F73;
     static uint8_t g_108 = 0xFF;
     static uint32_t g_133[1] = {
   0x79906C81,};
     static int8_t g_194 = 0x16;
     static int32_t g_201 = 0x0;
     static int32_t g_259 = 0x9;
     static int32_t g_260[1] = {
   0x0,};
     static uint32_t g_263 = 0xA3123DB9;
     // The initialiser is wider than the type; its low byte 0xC3 is kept, which is -61. The other
     // signed char and short objects written with leading FF digits are set in the same way.
     static int8_t g_308 = 0xFFFFFFC3;
     // The flat list fills the array with the last index running first, so [i][j][k] is the value
     // at position i * 24 + j * 3 + k; [3][6][1], for one, is at position 91.
     static int32_t g_356[9][8][3] = {
   0xFE84E1DF,0x1333CC86,0x31955D0B,0x2,0xFFFFFFFD,0xEAFD40EE,0x5,0x1333CC86,0x5,0x5398DE55,0x2,0x5FE0F0C4,0x59E25545,0x62BE1D48,0x6870B2A5,0xEF9B1466,0x1,0xEAFD40EE,0x6,0xFFFFFFFD,0xFFFFFFFF,0xEF9B1466,0xEF9B1466,0x7AF2A45A,0x59E25545,0xB266AA39,0x4,0x5398DE55,0x5FE0F0C4,0x1,0x5,0xFFFFFFFD,0x1,0x2,0x5398DE55,0x1,0xFE84E1DF,0xB266AA39,0x31955D0B,0xCB3F817E,0x1,0x5FE0F0C4,0xFFFFFFF7,0x1,0x1,0x5398DE55,0xCB3F817E,0x7AF2A45A,0x0,0x1,0x0,0x3251F7B4,0x1,0xFFFFFFFD,0x5,0xB266AA39,0x6,0xFFFFFFFA,0x3251F7B4,0x7AF2A45A,0x4,0x62BE1D48,0xFE84E1DF,0xFFFFFFFA,0xFFFFFFFD,0x5FE0F0C4,0x5,0xFFFFFFF7,0xFFFFFFFF,0x3251F7B4,0xFFFFFFFA,0xFFFFFFFD,0x0,0x62BE1D48,0x0,0x5398DE55,0xFFFFFFFD,0xFFFFFFFD,0xFFFFFFF7,0xB266AA39,0xFFFFFFFF,0xCB3F817E,0x5398DE55,0x5FE0F0C4,0x0,0x1,0xFE84E1DF,0x5398DE55,0xEAFD40EE,0x7AF2A45A,0x6,0x1,0x6,0x3251F7B4,0x5398DE55,0xFFFFFFFD,0x6870B2A5,0xB266AA39,0x0,0xFFFFFFFA,0xFFFFFFFD,0x7AF2A45A,0x52DD46F2,0x62BE1D48,0x1,0xFFFFFFFA,0xFFFFFFFA,0x5FE0F0C4,0x6870B2A5,0xFFFFFFF7,0x31955D0B,0x3251F7B4,0xFFFFFFFD,0xFFFFFFFD,0x6,0x62BE1D48,0xFFFFFFF7,0x5398DE55,0x3251F7B4,0xFFFFFFFD,0x0,0xB266AA39,0x31955D0B,0xCB3F817E,0x1,0x5FE0F0C4,0xFFFFFFF7,0x1,0x1,0x5398DE55,0xCB3F817E,0x7AF2A45A,0x0,0x1,0x0,0x3251F7B4,0x1,0xFFFFFFFD,0x5,0xB266AA39,0x6,0xFFFFFFFA,0x3251F7B4,0x7AF2A45A,0x4,0x62BE1D48,0xFE84E1DF,0xFFFFFFFA,0xFFFFFFFD,0x5FE0F0C4,0x5,0xFFFFFFF7,0xFFFFFFFF,0x3251F7B4,0xFFFFFFFA,0xFFFFFFFD,0x0,0x62BE1D48,0x0,0x5398DE55,0xFFFFFFFD,0xFFFFFFFD,0xFFFFFFF7,0xB266AA39,0xFFFFFFFF,0xCB3F817E,0x5398DE55,0x5FE0F0C4,0x0,0x1,0xFE84E1DF,0x5398DE55,0xEAFD40EE,0x7AF2A45A,0x6,0x1,0x6,0x3251F7B4,0x5398DE55,0xFFFFFFFD,0x6870B2A5,0xB266AA39,0x0,0xFFFFFFFA,0xFFFFFFFD,0x7AF2A45A,0x52DD46F2,0x62BE1D48,0x1,0xFFFFFFFA,0xFFFFFFFA,0x5FE0F0C4,0x6870B2A5,0xFFFFFFF7,0x31955D0B,0x3251F7B4,0xFFFFFFFD,0xFFFFFFFD,0x6,0x62BE1D48,0xFFFFFFF7,0x5398DE55,0x3251F7B4,0xFFFFFFFD,0x0,0xB266AA39,0x31955D0B,0xCB3F817E,0x1,0x5FE0F0C4,0xFFFFFFF7,0x1,0x1,0x5398DE55,0xCB3F817E,0x7AF2A45A,};
     static int8_t g_372 = 0x21;
     // The low half 0xCBF4 is -13324. What counts in func_48 is that it is not 0, since that
     // selects the large arm.
     static int16_t g_403 = 0xFFFFCBF4;
     static uint8_t g_404 = 0xFF;
     static int32_t g_407 = 0x37F32763;
     // The values alternate, and [0][7][5] is at position 7 * 8 + 5 = 61, an odd one, so it reads
     // 0xFFFFFFFE.
     static uint32_t g_408[1][9][8] = {
   0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,0xFFFFFFFF,0xFFFFFFFE,};
     static int32_t g_431 = 0xBD323E34;
     static uint32_t g_432 = 0x8D62EEA;
     static int16_t g_524 = 0xFFFFFFF6;
     static int8_t g_527[9] = {
   0xFFFFFFFD,0x9,0xFFFFFFFD,0xFFFFFFFD,0x9,0xFFFFFFFD,0xFFFFFFFD,0x9,0xFFFFFFFD,};
     static int32_t g_528 = 0x7;
     static uint32_t g_529 = 0xD370A6AB;
     static int32_t g_595 = 0x17A9329A;
     static int16_t g_620 = 0xFFFFA10B;
     // The array that main hashes. Row 0 holds the bytes 0x65, 0xFF, 0x85, 0xFF and keeps them on
     // the path main takes; rows 1 to 3 are cleared at the end of func_48.
     static int8_t g_637[4][4] = {
   0x65,0xFFFFFFFF,0xFFFFFF85,0xFFFFFFFF,0xFFFFFFFF,0xFFFFFFE3,0xFFFFFF85,0xFFFFFF85,0x65,0x65,0xFFFFFFFF,0xFFFFFF85,0x71,0xFFFFFFE3,0x71,0xFFFFFFFF,};
     static uint32_t g_767 = 0x0;
     static uint8_t g_840 = 0x11;
     static int16_t g_962 = 0xFFFFD808;
     static int16_t g_1042 = 0xFFFFFFF7;
     static int8_t g_1043 = 0x0;
     // Written by an inner assignment in the middle of func_48, then used as the counter of the
     // last outer loop, so its first value does not survive.
     static uint16_t g_1044 = 0xFFFE;
     static uint16_t g_1047[2] = {
   0xAC29,0xAC29,};
     static uint16_t g_1054 = 0x1;
     static uint32_t g_1226 = 0xFFFFFFFA;
     static int16_t g_1247 = 0xFFFFE083;
     static int32_t g_1248 = 0x2BA82B99;
     static int16_t g_1393 = 0xFFFFFFFB;
     static uint32_t g_1394 = 0x6;
     static int16_t g_1397 = 0xFFFFFFFF;
     // Position 27, [3][3], is 0xD9, which is -39 as a signed char. [4][2] is rewritten in the
     // last loop nest of func_48.
     static int8_t g_1398[9][8] = {
   0x7,0x7,0xFFFFFFFB,0xFFFFFFFF,0xFFFFFF8B,0x0,0xFFFFFFF8,0x0,0x1,0xFFFFFFA4,0xFFFFFFFF,0xFFFFFFA4,0x1,0xFFFFFFFC,0x7,0x0,0xFFFFFFA4,0xFFFFFF8B,0xFFFFFFF8,0xFFFFFFFF,0xFFFFFFFF,0xFFFFFFF8,0xFFFFFF8B,0xFFFFFFA4,0xFFFFFFFB,0xFFFFFFFC,0xFFFFFFF8,0xFFFFFFD9,0x7,0x1,0x7,0xFFFFFFD9,0xFFFFFFFF,0x5,0xFFFFFFFF,0x0,0xFFFFFFD9,0x1,0xFFFFFFF8,0xFFFFFFF8,0xFFFFFFF8,0xFFFFFFFC,0xFFFFFFFB,0xFFFFFFFB,0xFFFFFFFC,0xFFFFFFF8,0xFFFFFFD9,0x7,0xFFFFFFF8,0xFFFFFF8B,0xFFFFFFA4,0xFFFFFFFC,0xFFFFFFD9,0xFFFFFFFC,0xFFFFFFA4,0xFFFFFF8B,0xFFFFFFFF,0xFFFFFFA4,0x1,0xFFFFFFFC,0x7,0x0,0x0,0x7,0xFFFFFFFB,0x7,0x7,0xFFFFFFFB,0xFFFFFFFF,0xFFFFFF8B,0x0,0xFFFFFFF8,};
     static uint8_t g_1399[1][9][5] = {
   0x0,0x8,0xCB,0x1,0xCB,0xCB,0xCB,0x8,0x1,0xFF,0x8,0x0,0x0,0x8,0xCB,0x8,0x1,0x78,0x78,0x1,0xCB,0x0,0x78,0x8,0x8,0x0,0xCB,0x0,0x78,0x8,0x1,0x0,0xCB,0x0,0x78,0x1,0x0,0xFF,0x78,0xFF,0xFF,0xFF,0xCB,0x78,0x8,};
     static int8_t g_1470 = 0x21;
     static uint32_t g_1479 = 0xFFFFFFFF;
     static uint8_t g_1732 = 0xFF;
     static int16_t g_1782 = 0x0;
     static int32_t g_2002 = 0x722E992C;
     static uint32_t g_2449 = 0xF174AAC1;
     static int16_t g_2578[6][8] = {
   0xFFFFFFFE,0xFFFFA451,0xFFFFEAC6,0xFFFFF539,0x1948,0xFFFFFFFF,0x1,0x7,0x1,0xFFFFFFFD,0xFFFFEAC6,0x3C9C,0x3C9C,0xFFFFEAC6,0xFFFFFFFD,0x1,0x1948,0x0,0xFFFFFFFE,0x36F8,0x2,0xFFFFA451,0xFFFFC8C9,0xFFFFEAC6,0x4152,0xFFFFF539,0x2,0xFFFFFFFF,0x36F8,0xFFFFA451,0x36F8,0xFFFFFFFF,0xFFFFFFFD,0x0,0xFFFFFFFD,0xFFFFFFFE,0xFFFFA451,0xFFFFEAC6,0xFFFFF539,0x1948,0xFFFFFFFF,0xFFFFFFFD,0x36F8,0xFFFFC8C9,0x4152,0xFFFFFFFF,0xFFFFA451,0xFFFFA451,};
      // func_48 calls func_64 ahead of its definition; the prototype makes the second argument be
      // cut to 8 bits and the result be read as uint8_t.
      static uint8_t  func_64(int32_t  p_65, uint8_t  p_66);
     // Main passes p_49 = 0x859495E and p_50 = 2. On that path two statements set l_67, l_68[5]
     // and g_528, g_403 selects the large arm, p_50 skips the part that assigns the parameters,
     // the g_70 loop is left in its first round, and the last loop nest clears rows 1 to 3 of
     // g_637. The test looks at that array and not at the returned value, so every read of a
     // parameter on the way has to see the right value for the result to come out.
     static uint8_t  func_48(int32_t  p_49, uint32_t  p_50) {
         // 0x9144 as a 16-bit signed value is -28348, so comparing an element with a small
         // positive number goes the same way each time. The three elements match the three values
         // of g_1044 in the last outer loop.
         int16_t l_59[3] = {(int16_t)0x9144, (int16_t)0x9144, (int16_t)0x9144};
        int32_t l_67 = 3;
        int32_t l_68[6] = {
  0x68D37D67,0x68D37D67,0x68D37D67,0x68D37D67,0x68D37D67,0x68D37D67};
        uint32_t l_85 = 4294967290U;
        // All ones: as an unsigned bound no value is greater than it, and passed as an int16_t
        // divisor it becomes -1.
        uint32_t l_964 = 4294967295U;
        int32_t l_987 = 0xDD822285;
        uint32_t l_998[9] = {
  0xD69AB130,0xD69AB130,0xD69AB130,0xD69AB130,0xD69AB130,0xD69AB130,0xD69AB130,0xD69AB130,0xD69AB130};
        int16_t l_1093 = (-9);
        uint16_t l_1094 = 5U;
        // Just the first of the two rows has initialisers; the second is zero, so l_1239[1][6]
        // reads 0. In row 0 the even columns hold 0xFBE57760 and the odd ones -7.
        int32_t l_1239[2][10] = {
  {
 0xFBE57760,(-7),0xFBE57760,(-7),0xFBE57760,(-7),0xFBE57760,(-7),0xFBE57760,(-7)}
  };
        int32_t l_1244[1];
        // Nothing in the function stores to l_1317, so an unsigned l_1317 > x is false wherever it
        // is tested.
        uint32_t l_1317 = 0U;
        uint32_t l_1463 = 4294967293U;
        uint32_t l_1469 = 0U;
        int16_t l_1687 = (-1);
        int16_t l_2498 = 0xB738;
        uint32_t l_2500 = 3U;
        int32_t l_2564 = 4;
        int32_t l_2630 = 0x50104E68;
        // Values are given for the first of seven blocks and the rest is zero. l_2632[6][0][5],
        // the shift count in the last loop nest, is therefore 0.
        int32_t l_2632[7][1][9] = {
  {
 {
0x9C9D8A7A,0xCC11F34C,0xCC11F34C,0x9C9D8A7A,0xCC11F34C,0xCC11F34C,0x9C9D8A7A,0xCC11F34C,0xCC11F34C}
 }
  };
        uint32_t l_2635[7] = {
  0x7755F56E,0x74AF7208,0x74AF7208,0x7755F56E,0x74AF7208,0x74AF7208,0x7755F56E};
        int i, j, k;
        // This loop gives l_1244 its value, and it stands before lbl_1344: a jump back to that
        // label repeats neither the loop nor the initialisers above, so the locals keep what the
        // earlier pass left in them.
        for (i = 0;
    i < 1;
    i++)         l_1244[i] = 0x474D0F33;
    // The body is empty; the condition is there for its stores. ++g_71 wraps to 0, so the right
    // side of && is skipped and g_70, l_85 and l_68[4] keep their values. p_50 makes the || yield
    // 1, func_64(1, 2) gives 3, and the shift by 2 * 3 is dropped by the comma, so l_68[5] takes
    // l_67 = 3. Then -28348 <= 3 is 1 and 1 / -1 is -1.
    lbl_1344:     if ((safe_div_func_int16_t_s_s((l_59[2] <= (l_68[5] = ((safe_rshift_func_uint16_t_u_u(p_49, (safe_mul_func_int8_t_s_s(g_26[4], func_64((((++g_71) && (g_70 &= ((safe_sub_func_uint32_t_u_u(((safe_unary_minus_func_int32_t_s((safe_mod_func_int8_t_s_s(((safe_add_func_uint16_t_u_u(p_50, ((l_85 = (l_68[4] ^= (+((p_50 <= 255U) ^ (~(safe_sub_func_int8_t_s_s((((g_69 > l_67) <= p_49) && g_9), g_71))))))) == p_49))) , 5), 8U)))) , l_68[5]), g_69)) | g_9))) || p_50), g_26[4]))))) , l_67))), l_964)))     {
       }
    // The constant left of || is not 0, so the long right side with its stores to g_108, g_201 and
    // l_987 is not evaluated. 1 % 255 = 1 shifts 0x495E to 37564, the && makes l_68[5] = 1, and 1
    // ^ 22 = 23 times 0x76C1 leaves 43863 in 16 bits. That is below 65535, so l_67 = 1 and g_528 =
    // 7 & 1 = 1.
    lbl_1627:     g_528 &= (l_67 = ((safe_mul_func_uint16_t_u_u(((l_68[5] = ((safe_add_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_s(p_49, (safe_mod_func_uint8_t_u_u((0x8C9A6633 || ((safe_mul_func_uint16_t_u_u((safe_sub_func_int32_t_s_s(((((safe_div_func_int32_t_s_s((((~(safe_sub_func_int16_t_s_s(g_404, ((safe_sub_func_int16_t_s_s(l_998[2], ((safe_div_func_uint32_t_u_u((safe_mul_func_int8_t_s_s((safe_add_func_uint32_t_u_u(((((safe_lshift_func_uint8_t_u_u((g_108 = (0xA5 & 0x8D)), 1)) & (safe_div_func_int8_t_s_s((safe_rshift_func_int16_t_s_u(p_50, 14)), (safe_sub_func_int8_t_s_s(g_408[0][7][5], (safe_add_func_int32_t_s_s(((safe_unary_minus_func_int32_t_s((g_201 = (((l_987 |= (l_1093 || l_964)) > 9) == l_85)))) , g_431), g_372))))))) < l_85) && 4294967295U), p_49)), g_1043)), g_527[8])) && 7))) == l_1094)))) , g_1047[0]) >= p_50), (-4))) > p_49) <= p_49) , g_133[0]), l_85)), 4)) > p_50)), g_404)))), 1U)) && 0xA0)) ^ g_194), 0x76C1)) < 65535U));
        if (g_403)     {
            // These belong to the block: a jump to lbl_1344 or lbl_1627 leaves it, and entering it
            // again sets them afresh, while the globals and the outer locals carry over.
            int8_t l_1105 = (-1);
           int32_t l_1128 = (-9);
           int32_t l_1162 = 0xADC9B2A7;
           int32_t l_1242 = 1;
           int32_t l_1243 = 0xA3CCFE0D;
           int32_t l_1246 = 0x96B6A9A9;
           uint32_t l_1280 = 0xF9BA0D45;
           int8_t l_1391[1];
           uint32_t l_1404 = 0x48DE40E8;
           int32_t l_1558 = 0x0AD7BDE5;
           int8_t l_1665 = 4;
           // The branch the test turns on. Both parameters are assigned in the else part and not
           // in this one, and both are read after the two parts join. With p_50 = 2 control comes
           // through here, so the code behind the join must find the entry values of p_49 and
           // p_50.
           if (p_50)         {
               uint8_t l_1098[4][6] = {
{0xE1,7U,7U,0xE1,7U,7U}
};
              uint8_t l_1127 = 0xF6;
              uint32_t l_1250[1];
              for (i = 0;
  i < 1;
  i++)                 l_1250[i] = 0xC9DABAE2;
              // 0 < -13 is false at once, so what remains of the loop is l_67 = 0, replacing the 1
              // stored just before.
              for (l_67 = 0;
  (l_67 < (-13));
  l_67 = safe_sub_func_uint8_t_u_u(l_67, 4))             {
             }
          }
           else         {
               // Entered with p_50 = 0. The assignments to p_49 and p_50 in this part give the
               // parameters several values, which meet the untouched ones at the end of the if.
               int32_t l_1307 = 0x56DAA12A;
              int32_t l_1316 = 0x60893991;
              int32_t l_1419 = 0xA1A0F5EE;
              const int16_t l_1435 = 0xADEC;
              int32_t l_1468 = 0x32E3A3EC;
              uint8_t l_1598 = 0x7C;
              int32_t l_1611[5] = {
0xD3C468E5,0xD3C468E5,0xD3C468E5,0xD3C468E5,0xD3C468E5};
              int32_t l_1650 = 0xE3B8B73B;
  // 0 <= -22 fails on the first test, so the statement leaves g_1042 = 0 and goes on behind the
  // body. A jump to lbl_1626 repeats the initialisation too.
  lbl_1626:             for (g_1042 = 0;
  (g_1042 <= (-22));
  --g_1042)             {
                  int16_t l_1297 = 0x7CDE;
                 int32_t l_1341 = (-7);
                 int32_t l_1402[1][9][5] = {{{1,0x1CB437CF,0x1CB437CF,1,0xCF47ECBC},{(-8),1,6,1,1},{0xA395F4BC,1,0xA395F4BC,0xCF47ECBC,1},{1,0x1CB437CF,0xCF47ECBC,1,0xCF47ECBC},{1,1,6,1,(-8)},{0xA395F4BC,(-8),0xCF47ECBC,0xCF47ECBC,(-8)},{(-8),0x1CB437CF,0xA395F4BC,(-8),0xCF47ECBC},{1,(-8),6,(-8),1},{0xA395F4BC,1,0x1CB437CF,0xCF47ECBC,1}}};
                 int i, j, k;
                 // Asks for 0 <= -11, so no round runs. The body nests stores to p_49 and p_50
                 // inside larger expressions that also read them, for example p_50 ^= l_1258 as
                 // the first operand of a remainder, and holds a jump to lbl_1344, which would
                 // evaluate the first condition again with the globals as changed by then.
                 for (l_1128 = 0;
 (l_1128 <= (-11));
 l_1128 = safe_sub_func_int32_t_s_s(l_1128, 1))                 {                      uint32_t l_1258 = 0U;                     if ((!(((((l_1258 = l_1243) & p_50) , (0x4B91 != (safe_mul_func_int8_t_s_s(0xB4, (g_372 = (!p_50)))))) != (0xD377D8A8 <= (((((safe_mul_func_uint16_t_u_u(p_49, 0xEEC4)) , (safe_rshift_func_uint16_t_u_u((g_70 >= (-2)), g_1248))) < g_620) ^ 3) > 0U))) && 0x0139)))                     {                          int8_t l_1298 = 4;                         g_528 = (safe_sub_func_int8_t_s_s(0x93, (safe_rshift_func_uint8_t_u_s((safe_rshift_func_uint16_t_u_u((safe_div_func_uint16_t_u_u((safe_rshift_func_int16_t_s_u((safe_lshift_func_int8_t_s_s((safe_mul_func_int8_t_s_s((l_1280 > ((safe_rshift_func_uint8_t_u_s((((!(+((safe_lshift_func_uint16_t_u_s((0xC696BD75 > 0xA1FB6CB3), 9)) != ((safe_sub_func_int32_t_s_s((safe_lshift_func_uint16_t_u_s((safe_mod_func_uint8_t_u_u(((l_1239[1][6] , 255U) | (safe_sub_func_uint32_t_u_u((p_50 = ((1 ^ p_49) == (g_962 ^= (safe_sub_func_int16_t_s_s(p_49, l_1297))))), g_133[0]))), l_1244[0])), p_49)), 0xB1F0DE42)) , 0x4F)))) , g_194) , 255U), g_637[0][1])) >= g_108)), l_1244[0])), g_194)), 14)), p_49)), p_49)), l_1298))));                         g_1248 ^= (safe_add_func_int8_t_s_s((((safe_rshift_func_int8_t_s_u(g_356[7][7][0], g_527[8])) ^ (safe_mul_func_int8_t_s_s(p_49, (safe_lshift_func_uint8_t_u_u(l_1307, ((safe_add_func_uint8_t_u_u(g_432, l_1105)) ^ p_50)))))) <= (safe_mul_func_int8_t_s_s((safe_sub_func_uint16_t_u_u(((l_1316 = (safe_mul_func_uint16_t_u_u(p_49, ((((l_1162 = (0x7C & 253U)) != g_133[0]) != l_1258) , p_50)))) , g_263), l_1317)), 0x20))), 0xC3));                         l_1341 = (((safe_lshift_func_int16_t_s_u((((safe_mod_func_uint32_t_u_u((p_50 ^= l_1258), ((l_1246 = (safe_lshift_func_int8_t_s_u((0x32 <= ((safe_rshift_func_int16_t_s_s(((-6) && (0x83 != (((safe_mod_func_uint32_t_u_u(((((~((safe_sub_func_uint16_t_u_u((((g_1054 &= (6U > (safe_mod_func_int8_t_s_s((safe_mod_func_int16_t_s_s(((((safe_add_func_int16_t_s_s((((safe_sub_func_int16_t_s_s((g_259 | (-1)), ((p_49 <= ((safe_lshift_func_uint8_t_u_u(248U, p_49)) > g_201)) >= 0xCBA7B17B))) | (-1)) < l_1298), 0)) & p_49) & p_49) , 0x4435), g_26[2])), p_49)))) ^ p_49) || l_1297), g_527[8])) , l_1258)) , 1U) ^ 4294967289U) > 65535U), p_49)) > l_1258) , l_1297))), g_356[0][7][1])) < 0x12)), l_1246))) || g_308))) , g_356[3][6][1]) > p_49), 13)) ^ l_1298) && 0xD5);                         g_201 = l_1316;                     }                     else                     {                          l_1316 = (safe_mul_func_int8_t_s_s(g_26[4], g_70));                         if (g_529)                             goto lbl_1344;                         g_201 &= (l_68[5] |= ((p_49 = (p_50 >= (safe_rshift_func_int8_t_s_u((safe_unary_minus_func_int8_t_s((((safe_mod_func_uint16_t_u_u((((((safe_rshift_func_int8_t_s_s((!0x161F2BCF), (g_1247 && (g_637[3][0] , (safe_mul_func_int8_t_s_s(((safe_add_func_uint16_t_u_u(p_50, (safe_lshift_func_int8_t_s_u(g_70, (g_108 &= (((safe_lshift_func_int8_t_s_u((((((l_1316 , 0x694C1E98) , ((safe_rshift_func_uint16_t_u_s((safe_sub_func_uint32_t_u_u((g_86 >= 1), 8U)), 14)) > l_1258)) & 247U) , (-1)) , p_49), 1)) , p_49) ^ l_1242)))))) , g_194), g_527[8])))))) != l_1316) , g_372) || 0xD22CA8C6) || l_1242), p_50)) <= 0x19) > g_356[2][2][0]))), 7)))) , l_1307));                         g_528 ^= g_108;                     }                 }
                 // In the first round the g_1226 loop returns straight away: l_1239[0][6] is
                 // 0xFBE57760, of which the uint8_t result keeps 0x60. The p_50 and l_1390 loops
                 // behind it follow that return in the flow; the first of them uses p_50 as its
                 // counter, 0 to 2, and so overwrites the parameter.
                 for (g_620 = 0;
 (g_620 <= 1);
 g_620 += 1)                 {                      int16_t l_1387 = (-1);                     int32_t l_1390 = 5;                     int32_t l_1392 = (-7);                     for (g_1226 = 0; (g_1226 <= 1); g_1226 += 1)                     {                          int i, j;                         return l_1239[g_620][(g_1226 + 6)];                     }                     for (p_50 = 0; (p_50 <= 2); p_50 += 1)                     {                          int i, j;                         l_1246 &= ((safe_rshift_func_int16_t_s_u((g_403 = l_1239[g_620][(p_50 + 1)]), (((0U && (l_1391[0] ^= ((((l_1390 = ((safe_mul_func_uint8_t_u_u(l_1239[g_620][(p_50 + 6)], (safe_rshift_func_int8_t_s_s((safe_div_func_int32_t_s_s(l_1239[g_620][(p_50 + 1)], (safe_lshift_func_int8_t_s_s((g_637[(g_620 + 2)][(g_620 + 1)] |= (((l_1341 = (safe_add_func_uint32_t_u_u((l_998[g_620] |= (safe_lshift_func_int8_t_s_u((safe_add_func_uint8_t_u_u(((safe_mod_func_uint16_t_u_u((safe_mul_func_int16_t_s_s(l_59[g_620], ((((safe_sub_func_uint8_t_u_u(l_1387, ((g_528 & (0U || ((safe_lshift_func_int16_t_s_u(l_1341, 15)) || 0x18))) | (-1)))) ^ g_527[8]) & 0x80) , g_408[0][7][5]))), 65535U)) , p_49), p_49)), l_1316))), p_49))) && l_59[2]) , (-2))), l_1105)))), g_620)))) < p_49)) & g_1247) ^ g_26[3]) <= g_404))) ^ l_1239[g_620][(p_50 + 6)]) < 0xB0F3))) & 0x64BA);                         l_1390 &= (l_67 = 1);                         ++g_1394;                         g_1399[0][7][0]++;                     }                     for (l_1390 = 0; (l_1390 <= 2); l_1390 += 1)                     {                          int32_t l_1403 = 1;                         int i, j;                         l_1404++;                         if (l_1239[g_620][(g_620 + 6)])                             continue;                         l_1307 = l_1239[g_620][(g_620 + 8)];                     }                 }
                 // g_260[0] is 0, so the && gives 0 and ^ 1 makes l_1341 = 1; the product with 7
                 // puts 7 into g_201 and g_528. The store to p_50 sits right of an ||, so it
                 // happens just when the 8-bit sum of p_49 and -7 is 0.
                 g_201 = (g_528 = (safe_mul_func_int16_t_s_s((l_1341 = ((l_1243 <= (g_69 , p_50)) , ((((0xECB6 != ((safe_add_func_uint8_t_u_u(p_49, l_1239[0][7])) || ((p_50 = (l_1316 = (safe_mul_func_uint8_t_u_u((((safe_mul_func_int8_t_s_s(0xC4, ((safe_add_func_uint16_t_u_u(g_527[8], (253U != 0x1C))) == g_133[0]))) && g_403) || g_1398[4][2]), p_50)))) == l_964))) || 4294967295U) && g_260[0]) ^ 1))), 7)));
             }
              // l_1246 takes the 0 or 1 of the !=, and neither equals 0xB47C, so control goes to
              // the else part. The nested store to l_1242 is made all the same, as no && or ||
              // stands before it.
              if (((l_1246 = ((-7) != (safe_add_func_int16_t_s_s((((((l_1419 == l_1239[1][6]) == (+(p_50 == ((safe_mod_func_uint8_t_u_u((safe_mod_func_int8_t_s_s((safe_mul_func_int16_t_s_s(((g_1394 > (g_528 < ((((l_1242 = (safe_div_func_int8_t_s_s((safe_mul_func_uint8_t_u_u((g_26[5] , p_49), (safe_div_func_int16_t_s_s((l_1419 ^ g_194), 65532U)))), 0xEB))) , l_1105) != 65530U) >= 0x8A))) | l_1094), p_50)), 0x23)), l_1435)) , l_1128)))) , l_1243) || 6) && g_108), g_372)))) == 0xB47C))             {
                  uint8_t l_1467 = 1U;
                 // Counts from 0 down to -14, 15 rounds. The && makes g_1470 0 or 1, and 0 as long
                 // as g_1043 is 0.
                 for (g_372 = 0;
 (g_372 >= (-14));
 --g_372)                 {                      int8_t l_1466 = 5;                     g_1470 = ((safe_mod_func_uint32_t_u_u((safe_sub_func_uint32_t_u_u((((safe_rshift_func_uint8_t_u_s((safe_sub_func_int16_t_s_s(0x124D, ((p_50 & ((1 ^ 1) ^ ((safe_add_func_int32_t_s_s((safe_sub_func_int16_t_s_s(((((safe_mod_func_uint32_t_u_u((safe_rshift_func_int16_t_s_s(((safe_add_func_int32_t_s_s((((safe_add_func_uint8_t_u_u(((l_1307 = l_1162) , ((255U ^ (l_1467 &= (safe_mod_func_int32_t_s_s(g_308, ((((safe_div_func_uint8_t_u_u((((((+l_1463) | (safe_rshift_func_int16_t_s_u(p_50, 14))) ^ g_260[0]) == 0) && g_403), p_50)) || l_1466) == 0xBF) , g_356[1][2][0]))))) , g_1042)), p_50)) <= l_1468) < 0x91668C3C), 0x5AA6D811)) & l_1391[0]), g_403)), 0xA1B11399)) | 4294967292U) & p_49) <= p_49), l_1466)), l_1468)) != 0x6E4B))) , l_68[4]))), 2)) > 0xB5F4) , l_1469), 4294967295U)), g_70)) && g_1043);                 }
                 l_67 = (l_1244[0] == l_1467);
             }
              else             {
                  int16_t l_1471 = 6;
                 int32_t l_1476 = 7;
                 // One round at most, as -1 ends it. While g_962 is not 0, as it starts out, the
                 // break comes before ++g_1479 and leaves g_407 at 0.
                 for (g_407 = 0;
 (g_407 >= 0);
 g_407 -= 1)                 {                      int16_t l_1472 = 0x8950;                     int32_t l_1473 = 1;                     int32_t l_1474 = 0xD0387FE4;                     int32_t l_1475 = 1;                     int32_t l_1478 = 0xEC3A6483;                     uint32_t l_1516 = 1U;                     if (g_962)                         break;                     ++g_1479;                     for (l_1128 = 0; (l_1128 >= 0); l_1128 -= 1)                     {                          int16_t l_1517 = 0x97DB;                         int32_t l_1518 = 0xDBA5C280;                         l_1478 ^= (((0U >= ((g_528 &= ((safe_sub_func_int32_t_s_s(((safe_mod_func_int32_t_s_s(p_50, (safe_sub_func_int32_t_s_s(((((((l_1128 ^ (safe_mul_func_int16_t_s_s(l_1128, l_1316))) < (l_1473 |= (((((safe_mul_func_int16_t_s_s(g_408[0][1][5], (l_1476 = ((safe_add_func_uint16_t_u_u(((((((((((safe_lshift_func_uint8_t_u_s((safe_mod_func_uint32_t_u_u((safe_rshift_func_int8_t_s_u((safe_lshift_func_uint16_t_u_s((g_201 ^ (safe_lshift_func_int8_t_s_u((((g_1248 |= g_595) > (((safe_lshift_func_int8_t_s_u(((safe_add_func_int32_t_s_s((safe_div_func_int8_t_s_s(((safe_div_func_uint16_t_u_u((safe_sub_func_int8_t_s_s(g_431, g_201)), p_50)) > 0x366C), 1U)), 0xF12ED6B0)) == l_1468), p_50)) , 0x1B9B3856) > l_1246)) != g_404), p_50))), l_1435)), p_49)), p_49)), p_49)) | l_1474) && 0xDB) == 1) < g_527[8]) == g_524) != p_49) | 0) || l_1475) != 0U), g_962)) , g_133[0])))) < l_1516) && g_431) < g_263) <= 0x492A))) <= 0x63C63F1B) , l_1419) <= p_50) , 0x0F08C083), g_1054)))) <= 1), 0x2F1E9996)) == g_372)) , l_1517)) , l_1471) < g_1399[0][3][1]);                         if (p_50)                             continue;                         l_1518 = 0xB05857C6;                         g_1248 = (safe_lshift_func_uint8_t_u_u(((l_1478 &= (safe_add_func_uint8_t_u_u((!(g_962 ^ (l_1474 = 0x8775))), p_49))) < (l_1476 , (safe_rshift_func_uint16_t_u_u((safe_sub_func_uint8_t_u_u(((p_49 ^ g_1399[0][7][0]) < (4294967287U | ((safe_sub_func_uint16_t_u_u(((safe_add_func_uint8_t_u_u(p_50, ((((((safe_div_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((safe_lshift_func_int8_t_s_s((((safe_div_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u((l_1471 >= g_9), 0x91361EB6)), g_263)) | p_49) < g_259), g_260[0])), g_1044)), g_86)) != g_527[0]) , g_1042) || g_26[4]) , 0xC42C) >= g_1399[0][2][2]))) != p_49), g_1248)) ^ l_1517))), p_49)), 2)))), g_260[0]));                     }                 }
                 // The p_50 loop stores -22, as unsigned 4294967274, and stops at once since that
                 // is not 25. In the condition after it p_49 is assigned too: l_1317 is 0, so the
                 // comparison and the & give 0. Then 3 < p_50 is 1, 1 * 65534 <= 12 is false, and
                 // 0 differs from g_194 = 22, so the first round returns the new p_49, 0, and not
                 // the argument.
                 for (l_1093 = (-15);
 (l_1093 <= (-5));
 l_1093 = safe_add_func_int32_t_s_s(l_1093, 2))                 {                      int32_t l_1551[2][3] = {{(-1),(-1),(-1)},{0x20113B36,0x20113B36,0x20113B36}};                     int32_t l_1580[1];                     int32_t l_1581[3];                     int i, j;                     for (i = 0; i < 1; i++)                         l_1580[i] = 0x8C92718E;                     for (i = 0; i < 3; i++)                         l_1581[i] = 0;                     for (p_50 = (-22); (p_50 == 25); p_50 = safe_add_func_int16_t_s_s(p_50, 8))                     {                          uint32_t l_1550 = 0xCB1BD397;                         l_1476 = (safe_sub_func_uint8_t_u_u(((safe_sub_func_uint8_t_u_u(0x61, ((((l_1242 | (l_1550 ^ ((l_1551[1][1] = 0U) , l_1551[1][1]))) , ((g_1397 = (safe_mod_func_int32_t_s_s(p_50, ((((safe_add_func_int8_t_s_s(g_527[0], g_372)) , ((safe_mul_func_int16_t_s_s((-1), p_50)) <= g_1226)) == 65535U) , 4294967295U)))) == l_1471)) && g_432) , p_50))) <= g_263), 0xCF));                         l_1468 = (g_201 = l_1558);                     }                     if (((safe_mod_func_uint8_t_u_u(((safe_mul_func_uint16_t_u_u(((((safe_mul_func_uint8_t_u_u((l_1162 && g_70), (safe_sub_func_int8_t_s_s(l_1162, 0x5F)))) , (p_49 = (((g_407 , l_1317) > (l_1551[1][1] = 0x1D4C8A06)) & ((safe_rshift_func_uint8_t_u_s((safe_mul_func_int8_t_s_s((safe_mul_func_int16_t_s_s((+(safe_add_func_uint32_t_u_u((l_1246 , (((((((safe_add_func_uint16_t_u_u((safe_mul_func_int8_t_s_s(((l_1580[0] ^= g_194) == l_1471), 5U)), l_1280)) <= 0x53) && p_50) , l_1581[1]) == g_1226) <= g_767) != l_1435)), 1))), p_50)), g_840)), g_1398[4][5])) <= g_69)))) , 3) < p_50), (-2))) <= 0x0C), l_1476)) == g_194))                     {                          l_1316 = (safe_rshift_func_uint16_t_u_s((0U && ((safe_add_func_uint8_t_u_u(g_1479, (safe_unary_minus_func_int16_t_s((safe_mul_func_uint8_t_u_u((g_70 <= (safe_sub_func_uint16_t_u_u(65534U, (65535U & 1U)))), l_1580[0])))))) , (safe_lshift_func_uint16_t_u_s(l_1471, (safe_rshift_func_uint8_t_u_u(((255U == l_1469) < g_840), 6)))))), 3));                     }                     else                     {                          return p_49;                     }                 }
                 // 18 == -23 is false, so the loop leaves g_1470 = 18 and l_1598 as it was.
                 for (g_1470 = 18;
 (g_1470 == (-23));
 g_1470 = safe_sub_func_int8_t_s_s(g_1470, 3))                 {                      int16_t l_1597 = 0x4A65;                     ++l_1598;                 }
                 // l_1094 is a uint16_t, so -18 becomes 65518 and the test > 46 holds until the
                 // counter wraps from 65535 to 0. In the body 0xD5 >= 0x5D makes p_50 = 1. l_1558
                 // still has its non-zero first value here, so the first round ends with the jump
                 // to lbl_1626.
                 for (l_1094 = (-18);
 (l_1094 > 46);
 l_1094++)                 {                      uint32_t l_1625 = 6U;                     l_1625 = (safe_div_func_int32_t_s_s(((safe_rshift_func_uint8_t_u_s((safe_mul_func_int8_t_s_s((l_1242 ^ (-3)), (safe_div_func_uint16_t_u_u(g_1398[4][2], (((p_49 >= ((p_50 = (0xD5 >= (l_1611[2] = 0x5D))) > 0)) >= (((!(safe_add_func_int8_t_s_s((safe_add_func_int32_t_s_s((l_1476 = (-2)), (safe_lshift_func_int8_t_s_u((safe_div_func_uint8_t_u_u((safe_rshift_func_int16_t_s_u((safe_sub_func_int16_t_s_s((g_1399[0][7][2] < 0xA4), 2)), g_1470)), p_49)), g_133[0])))), 0x61))) & p_49) , g_767)) ^ 8U))))), 1)) & 0xF1AA), p_49));                     if (l_1558)                         goto lbl_1626;                     if (g_1043)                         goto lbl_1627;                 }
             }
          }
           // Made to count from 0 down to -17, but with p_49 not 0 the break at the end of the
           // first part ends it in the first round, with g_70 = 0.
           for (g_70 = 0;
   (g_70 != (-18));
   g_70--)         {
               uint8_t l_1664 = 0xDC;
              int32_t l_1728 = 0;
              int32_t l_1730 = 6;
              // A read of p_49 behind the join. If it came out as 0 here, the other part would
              // return from the function, and g_637 would keep its rows 1 to 3 uncleared.
              if (p_49)             {
                  int16_t l_1653 = 0xB7CA;
                 int32_t l_1661 = 0x7C66575E;
                 int32_t l_1729 = 0xB01372F1;
                 uint8_t l_1755 = 0x5F;
                 // l_1653 becomes 0xB7CA ^ 9 = 0xB7C3. Nothing exceeds l_964 while it is all ones,
                 // so l_1665 = 0. 0 ^ 0xC061 is not 0, yet || 0x1C yields 1 in any case, so the
                 // statement flips the lowest bit of l_1246.
                 l_1246 ^= ((0 == ((l_1665 = (((((l_1653 ^= g_259) , (safe_add_func_int32_t_s_s(l_1242, g_529))) != (((((((((safe_lshift_func_uint16_t_u_s((safe_unary_minus_func_uint32_t_u(0x478B5972)), (safe_sub_func_int16_t_s_s(l_1661, (((safe_mul_func_uint16_t_u_u(((l_1558 >= g_1044) > (2 | 0x55D950D9)), g_403)) || 6U) == p_49))))) < l_1664) , p_50) <= l_68[5]) < 0U) < g_133[0]) < g_1470) & g_356[1][2][0]) ^ 9)) | 0) > l_964)) ^ 0xC061)) || 0x1C);
                 // With p_49 not 0 the first round ends at the break, as l_1688 is not 0, and
                 // g_1393 stays 0. Before that, inner stores set l_1246, g_1044, g_201 and l_1243
                 // to 0 and l_1686 to 253 * 0xD7A5 cut to 16 bits, 7697. The value stored last is
                 // 0 ^ p_49, so g_528 goes from 1 to 0x859495F. The else part and the statements
                 // after it belong to the path where p_49 is 0.
                 for (g_1393 = 0;
 (g_1393 >= (-27));
 g_1393--)                 {                      int16_t l_1685 = (-5);                     uint8_t l_1717 = 1U;                     int32_t l_1731 = 0x45CEE31A;                     int32_t l_1756 = (-9);                     if (p_49)                     {                          uint32_t l_1684 = 0x3732DC89;                         int32_t l_1686 = 6;                         int32_t l_1688 = 0xD75BAB75;                         g_528 ^= ((l_1653 , (p_49 , ((((0x5F == p_50) != (l_1243 &= ((safe_add_func_int16_t_s_s(((((safe_lshift_func_uint16_t_u_u(g_1479, (l_1162 && (l_1686 = (safe_mul_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_u((((g_201 = ((0x77 > (safe_lshift_func_uint8_t_u_s(p_50, 7))) <= (((((safe_mul_func_uint16_t_u_u((g_1044 = ((l_1246 = ((safe_add_func_uint8_t_u_u((safe_div_func_int32_t_s_s(((l_1684 , g_86) , l_1105), l_1684)), g_259)) >= l_1244[0])) < g_1398[3][3])), p_50)) >= 0xF79A9ECD) <= g_840) && l_1685) <= (-7)))) , g_637[0][1]) ^ p_50), g_840)), 0xD7A5)))))) != 1U) == g_408[0][7][5]) | 0U), p_49)) == (-3)))) == 0) < l_1687))) ^ p_49);                         if (l_1688)                             break;                     }                     else                     {                          int8_t l_1711 = 0x99;                         l_1711 &= (((safe_mul_func_int8_t_s_s((-1), ((g_767 = ((safe_mod_func_uint8_t_u_u((((0xB45D >= (safe_div_func_int32_t_s_s((safe_rshift_func_uint16_t_u_u(65535U, ((safe_lshift_func_uint8_t_u_s((safe_mul_func_int8_t_s_s(((safe_mod_func_int16_t_s_s(((p_50 < ((safe_mul_func_int8_t_s_s((safe_sub_func_uint32_t_u_u((p_49 , (safe_mul_func_int8_t_s_s(l_1653, (l_1246 = ((((0x65E858B6 >= (((((((((-2) & 0U) < p_49) != p_50) <= 1) , l_1685) == 0) & (-9)) > (-1))) == 0) != l_1664) , g_1393))))), g_194)), l_1685)) | 1U)) , g_1397), l_1653)) > (-1)), 0U)), p_49)) && g_201))), 0x95AC3BF6))) ^ p_49) , g_1042), p_50)) , 0xD9C03494)) != l_1280))) ^ g_524) ^ g_260[0]);                         l_1243 = (((65529U || (l_1664 < g_9)) && g_431) && (l_1653 , ((((p_50 , ((!l_59[2]) , (l_1558 = (safe_rshift_func_int8_t_s_s(p_49, (((safe_unary_minus_func_uint32_t_u(4294967294U)) <= p_49) <= 0x1D84)))))) >= g_529) & g_1226) == p_50)));                         l_1661 = 5;                         g_201 = (l_1717 ^= ((~0U) || l_1685));                     }                     l_68[0] |= (((safe_rshift_func_int8_t_s_s((safe_sub_func_uint8_t_u_u(((safe_rshift_func_int8_t_s_u(g_1470, 1)) <= 0x16C1), (l_1661 = (g_108 = (safe_rshift_func_uint16_t_u_s((((0x674D1D3F >= ((2U || 0xB4CACE0F) <= (l_1685 >= l_1665))) == (safe_add_func_int16_t_s_s(g_133[0], 0xFE63))) , 0x583C), 5)))))), g_1226)) > 0x04FC) || 65530U);                     g_1732--;                     l_1730 ^= ((((((g_403 ^= 0x1901) >= (safe_lshift_func_int16_t_s_u((-1), ((safe_lshift_func_int16_t_s_u((((safe_rshift_func_int16_t_s_s(((safe_sub_func_int16_t_s_s((((p_50 == (safe_sub_func_uint32_t_u_u(g_1399[0][7][0], (l_1729 = ((safe_div_func_uint8_t_u_u(l_1391[0], (safe_lshift_func_int16_t_s_s((((((p_49 || 0x1BEDDE15) ^ (l_1756 |= ((((safe_div_func_int8_t_s_s(((safe_add_func_uint16_t_u_u(((safe_mul_func_uint8_t_u_u(250U, (((l_1731 = 0U) && p_50) >= l_1729))) < g_372), l_1717)) && 4), l_1755)) , g_1470) && g_1397) && 0x53F8))) && l_1717) > 0x30D62167) <= l_1729), g_1397)))) , p_50))))) , l_1664) && 0xE5), l_1728)) || l_1664), 0)) , 5) & g_407), p_49)) >= 1U)))) , g_1248) > 1) <= l_1728) < 0x07);                 }
                 // The g_1393 loop is closed already, so this break leaves the g_70 loop.
                 if (p_49)                     break;
             }
              else             {
                  uint16_t l_1757 = 0xA2D3;
                 g_1248 = l_1757;
                 // The first round returns, so l_964 is 0 and g_1248 holds p_50 at that point; the
                 // result is the low byte of p_50.
                 for (l_964 = 0;
 (l_964 <= 0);
 l_964 += 1)                 {                      g_1248 = p_50;                     return p_50;                 }
             }
          }
       }
        else     {
            int32_t l_2519 = 0x34C0D2B3;
           // Runs when g_403 is 0. The body is empty, the condition does the work through its
           // stores to g_1782, g_1043, g_767, l_987 and g_637[0][1]. The last one takes the low
           // byte of 0xAC29, 0x29, and would enter the hash in main.
           if ((safe_add_func_uint8_t_u_u((0xD6C84EF8 >= p_50), ((((safe_mod_func_int16_t_s_s((safe_mod_func_int32_t_s_s((((safe_sub_func_int32_t_s_s(0x78C08137, (l_987 = (!(safe_div_func_int16_t_s_s(((safe_add_func_int8_t_s_s((g_637[0][1] = g_1047[0]), (((safe_div_func_int16_t_s_s((safe_rshift_func_int8_t_s_u(((safe_sub_func_uint32_t_u_u((((safe_mod_func_uint16_t_u_u(((l_2519 , ((g_1782 = g_1398[4][0]) >= (g_1042 | (safe_sub_func_int8_t_s_s((g_1043 = 0xCB), ((g_767 = p_49) , g_524)))))) != g_71), p_50)) | 4294967295U) , p_50), g_1397)) < l_1463), 7)), g_1047[0])) ^ l_2564) && l_2519))) || 0U), l_2519)))))) , 248U) , 0x98CA52AA), l_1094)), l_1687)) | 2) == 0x48) < g_962))))         {
          }
       }
        // g_1044 runs over the three elements of l_59. The rounds store the same zeros into g_637,
        // so the second and third leave the array as the first made it.
        for (g_1044 = 0;
    (g_1044 <= 2);
    g_1044 += 1)     {
           uint32_t l_2631 = 0xFF3B58A4;
           uint32_t l_2637 = 0x4D981CB8;
           int32_t l_2638 = (-1);
           // Counts 2, 1, 0, and the row written below is g_1393 + 1, so rows 3, 2 and 1 are
           // reached and row 0 is left out.
           for (g_1393 = 2;
   (g_1393 >= 0);
   g_1393 -= 1)         {
               uint32_t l_2634 = 0x64CB3302;
              int32_t l_2636 = (-1);
              // From here on p_50 is the column, 0 to 3; its entry value is no longer needed.
              for (p_50 = 0;
  (p_50 <= 3);
  p_50 += 1)             {
                  // Set up afresh in each round, so [5][1][1] is 1 again before the statement
                  // below stores 0 there.
                  int32_t l_2633[10][3][2] = {{{7,(-7)},{8,0xA6148FA8},{0x3A22D81E,(-1)}},{{0x633B2B49,(-1)},{0x1827FB6F,0},{7,(-1)}},{{(-1),0x5D0489BB},{(-1),(-1)},{0x49627250,1}},{{0x381BDFAE,8},{7,0x691C5461},{0xA1042E23,7}},{{0x7CDB1D94,(-1)},{0x7CDB1D94,7},{0xA1042E23,0x691C5461}},{{7,8},{0x381BDFAE,1},{0x49627250,(-1)}},{{(-1),0x5D0489BB},{(-1),(-1)},{7,0}},{{0x1827FB6F,(-1)},{0x633B2B49,(-1)},{0x3A22D81E,0xA6148FA8}},{{8,(-7)},{7,(-7)},{8,0xA6148FA8}},{{0x3A22D81E,(-1)},{0x633B2B49,(-1)},{0x1827FB6F,0}}};
                 int i, j, k;
                 // The store that decides the result is deep inside: ~1 times 0 is 0, shifted by
                 // 0, and goes to g_637[g_1393 + 1][p_50] and l_2633[5][1][1]. No && or || skips
                 // it. Around it, -28348 differs from the 0 or 1 of the comparison, so 1 % 68 = 1;
                 // ^ -1 gives -2, | -4 keeps it, | 3 sets all bits, and ^ 1 leaves -2 for
                 // g_1398[4][2]. The comma chain ends in 0x7755F56E <= 0xF174AAC1, which is 1, and
                 // l_68[1] has that bit set already.
                 l_68[1] |= ((((g_1398[4][2] = (((((safe_mod_func_uint8_t_u_u((l_59[g_1044] != ((safe_sub_func_int8_t_s_s((safe_mul_func_uint8_t_u_u(g_2002, g_432)), (((safe_add_func_uint16_t_u_u((p_49 , ((safe_add_func_int32_t_s_s(0xDEBF9623, ((p_50 ^ (safe_add_func_int32_t_s_s((safe_sub_func_uint8_t_u_u((((l_2636 = ((safe_div_func_int32_t_s_s(((safe_add_func_uint32_t_u_u(g_356[3][6][1], (((((safe_rshift_func_int8_t_s_u(p_50, 3)) == (l_2633[5][1][1] = (g_637[(g_1393 + 1)][p_50] = (safe_lshift_func_uint16_t_u_u((safe_mul_func_uint8_t_u_u((~((l_2630 , p_49) || l_2631)), 0)), l_2632[6][0][5]))))) >= p_49) & l_2500) || l_2634))) , l_2635[1]), p_50)) | p_50)) < l_2498) >= g_403), g_529)), g_1043))) | l_2637))) || l_2638)), 1)) , g_260[0]) ^ l_59[g_1044]))) > (-9))), l_59[g_1044])) ^ (-1)) | (-4)) | l_2500) ^ 1)) , 0xE3) , l_2635[6]) <= g_2449);
             }
          }
       }
        return 0;
    }
     // The sum is cut to its low 8 bits: func_64(1, 2) is 3, and func_64(255, 2) would be 1.
     static uint8_t  func_64(int32_t  p_65, uint8_t  p_66) {
        return (uint8_t)(p_65 + p_66);
    }
     int main(void) {
  int i, j;
  uint32_t h = 0;
  // The returned byte is dropped; what the call did is read from g_637.
  func_48(140069214, 2);
  // Rows first, then columns: the position of each byte weighs in the hash, so a zero in the wrong
  // place shows as well. The cast to uint8_t makes the signed -1 count as 255.
  for (i = 0; i < 4; i++)
    for (j = 0; j < 4; j++)
      h = h * 31 + (uint8_t)g_637[i][j];
  // After row 0 (101, 255, 133, 255) h is 3258324; the twelve zeros multiply it by 31 each, which
  // ends at 1826134484 modulo 2^32. The remainder by 251 is 48, small enough to pass through an
  // 8-bit exit status unchanged.
  return (int)(h % 251);
}
