/* The run-time of generated test programs, written for the differential
   test: fixed-width types, arithmetic that never overflows (an operation
   whose result C leaves undefined gives its first operand back), and the
   CRC-32 of the program's globals, printed at the end.  The same header
   serves the host build and the Korvane build. */
#ifndef KVN_CSMITH_H
#define KVN_CSMITH_H

#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* ---- operations on one type T, signed or unsigned, with its limits */

#define KVN_SIGNED(T, MIN, MAX)                                                    \
    static T safe_unary_minus_func_##T##_s(T a)                                    \
    {                                                                              \
        return (T)(a == (MIN) ? a : -a);                                           \
    }                                                                              \
    static T safe_add_func_##T##_s_s(T a, T b)                                     \
    {                                                                              \
        if ((b > 0 && a > (MAX) - b) || (b < 0 && a < (MIN) - b)) return a;        \
        return (T)(a + b);                                                         \
    }                                                                              \
    static T safe_sub_func_##T##_s_s(T a, T b)                                     \
    {                                                                              \
        if ((b < 0 && a > (MAX) + b) || (b > 0 && a < (MIN) + b)) return a;        \
        return (T)(a - b);                                                         \
    }                                                                              \
    static T safe_mul_func_##T##_s_s(T a, T b)                                     \
    {                                                                              \
        if (a > 0) {                                                               \
            if (b > 0 ? a > (MAX) / b : b < (MIN) / a) return a;                   \
        } else if (a < 0) {                                                        \
            if (b > 0 ? a < (MIN) / b : (b < 0 && a < (MAX) / b)) return a;        \
        }                                                                          \
        return (T)(a * b);                                                         \
    }                                                                              \
    static T safe_mod_func_##T##_s_s(T a, T b)                                     \
    {                                                                              \
        if (b == 0 || (a == (MIN) && b == -1)) return a;                           \
        return (T)(a % b);                                                         \
    }                                                                              \
    static T safe_div_func_##T##_s_s(T a, T b)                                     \
    {                                                                              \
        if (b == 0 || (a == (MIN) && b == -1)) return a;                           \
        return (T)(a / b);                                                         \
    }                                                                              \
    static T safe_lshift_func_##T##_s_s(T a, int b)                                \
    {                                                                              \
        if (a < 0 || b < 0 || b >= 32 || a > ((MAX) >> b)) return a;               \
        return (T)(a << b);                                                        \
    }                                                                              \
    static T safe_lshift_func_##T##_s_u(T a, unsigned int b)                       \
    {                                                                              \
        if (a < 0 || b >= 32 || a > ((MAX) >> b)) return a;                        \
        return (T)(a << b);                                                        \
    }                                                                              \
    static T safe_rshift_func_##T##_s_s(T a, int b)                                \
    {                                                                              \
        if (a < 0 || b < 0 || b >= 32) return a;                                   \
        return (T)(a >> b);                                                        \
    }                                                                              \
    static T safe_rshift_func_##T##_s_u(T a, unsigned int b)                       \
    {                                                                              \
        if (a < 0 || b >= 32) return a;                                            \
        return (T)(a >> b);                                                        \
    }

/* The same operations for unsigned types. Sums, differences, products and negation are worked out
   in uint32_t and cut to T, so they wrap: for uint8_t, 200 + 100 is 300 and gives 44. The cast
   matters in the product, since two uint16_t operands would otherwise be multiplied as int, where
   65535 * 65535 overflows. A division by 0 gives a back. A left shift that would push out a set
   bit does so too: for uint8_t, 64 << 2 stays 64 because 255 >> 2 is 63, while 63 << 2 gives 252. */
#define KVN_UNSIGNED(T, MAX)                                                       \
    static T safe_unary_minus_func_##T##_u(T a) { return (T)(0u - a); }            \
    static T safe_add_func_##T##_u_u(T a, T b) { return (T)((uint32_t)a + b); }     \
    static T safe_sub_func_##T##_u_u(T a, T b) { return (T)((uint32_t)a - b); }     \
    static T safe_mul_func_##T##_u_u(T a, T b)                                     \
    {                                                                              \
        return (T)((uint32_t)a * (uint32_t)b);                                     \
    }                                                                              \
    static T safe_mod_func_##T##_u_u(T a, T b) { return (T)(b == 0 ? a : a % b); }  \
    static T safe_div_func_##T##_u_u(T a, T b) { return (T)(b == 0 ? a : a / b); }  \
    static T safe_lshift_func_##T##_u_s(T a, int b)                                \
    {                                                                              \
        if (b < 0 || b >= 32 || a > ((MAX) >> b)) return a;                        \
        return (T)((uint32_t)a << b);                                              \
    }                                                                              \
    static T safe_lshift_func_##T##_u_u(T a, unsigned int b)                       \
    {                                                                              \
        if (b >= 32 || a > ((MAX) >> b)) return a;                                 \
        return (T)((uint32_t)a << b);                                              \
    }                                                                              \
    static T safe_rshift_func_##T##_u_s(T a, int b)                                \
    {                                                                              \
        if (b < 0 || b >= 32) return a;                                            \
        return (T)(a >> b);                                                        \
    }                                                                              \
    static T safe_rshift_func_##T##_u_u(T a, unsigned int b)                       \
    {                                                                              \
        if (b >= 32) return a;                                                     \
        return (T)(a >> b);                                                        \
    }

/* Each line makes one width's functions, with the type's name pasted into theirs, as in
   safe_add_func_int8_t_s_s. For int8_t, 100 + 50 gives 100 back, since 100 > 127 - 50. The product
   is tested by division: 100 * -2 gives 100 because -2 < -128 / 100, which is -1. There the
   minimum is divided by a, not by b, as dividing it by -1 would itself overflow for int32_t. A
   negative first operand is never shifted. The int32_t minimum is written as a difference because
   2147483648 does not fit an int. */
KVN_SIGNED(int8_t, -128, 127)
KVN_SIGNED(int16_t, -32768, 32767)
KVN_SIGNED(int32_t, (-2147483647 - 1), 2147483647)
KVN_UNSIGNED(uint8_t, 255u)
KVN_UNSIGNED(uint16_t, 65535u)
KVN_UNSIGNED(uint32_t, 4294967295u)

/* ---- the checksum: CRC-32 (reflected polynomial 0xEDB88320) of the
   bytes of every value, least significant byte first */

static uint32_t crc32_tab[256];
/* The running state, shared by the functions below. It starts with all bits set and is inverted
   only for printing, so values can still be added after a checksum has been shown. The result
   depends on the order in which values are added. */
static uint32_t crc32_context = 0xFFFFFFFFu;

/* Has to run before the first value is hashed. With the table still zero, crc32_byte would only
   shift the state right, and after four bytes it would be 0 whatever the input was. */
static void crc32_gentab(void)
{
    int i, j;
    for (i = 0; i < 256; i++) {
        uint32_t c = (uint32_t)i;
        /* One step for each bit of the index: the lowest bit is shifted out, and when it was 1 the
           polynomial is mixed in. For i = 128, seven steps only shift, down to 1, and the eighth
           gives 0xEDB88320. */
        for (j = 0; j < 8; j++) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        crc32_tab[i] = c;
    }
}

static void crc32_byte(uint8_t b)
{
    /* The state's low byte, mixed with b, picks the table entry, which stands for eight single-bit
       steps at once. The first byte hashed, if it is 0, picks entry 0xFF. */
    crc32_context = (crc32_context >> 8) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

/* Adds one value as four bytes, whatever its own width. A narrower signed argument is
   sign-extended on the way in, so an int8_t of -1 counts as FF FF FF FF. The flag decides only
   about printing; the state changes either way. */
static void transparent_crc(uint32_t val, char *vname, int flag)
{
    int i;
    /* Shifting, not reading memory, fixes the byte order on host and target alike: 0x12345678 goes
       in as 78, 56, 34, 12. */
    for (i = 0; i < 4; i++) crc32_byte((uint8_t)(val >> (8 * i)));
    /* The inversion is made for the printed number alone and leaves crc32_context as it is. */
    if (flag) printf("...checksum after hashing %s : %X\n", vname, crc32_context ^ 0xFFFFFFFFu);
}

/* Adds nbytes bytes in the order they lie in memory. For objects wider than a byte the result
   therefore follows the machine's byte order, unlike that of transparent_crc. A count of 0 or less
   adds nothing. */
static void transparent_crc_bytes(char *ptr, int nbytes, char *vname, int flag)
{
    int i;
    /* Where char is signed, the cast turns bytes from 0x80 up into 128 to 255. */
    for (i = 0; i < nbytes; i++) crc32_byte((uint8_t)ptr[i]);
    if (flag) printf("...checksum after hashing %s : %X\n", vname, crc32_context ^ 0xFFFFFFFFu);
}

/* Does nothing, and in particular does not build the CRC table; that takes a call of crc32_gentab. */
static void platform_main_begin(void) {}

/* Prints crc as it is given, without the final inversion. To agree with the lines printed above,
   the caller has to pass crc32_context ^ 0xFFFFFFFF. The flag has no effect: the line is printed
   in both cases. */
static void platform_main_end(uint32_t crc, int flag)
{
    (void)flag;
    /* %X writes no leading zeros, so 0x0000ABCD appears as ABCD. */
    printf("checksum = %X\n", crc);
}

#endif
