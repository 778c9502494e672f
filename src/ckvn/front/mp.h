// Multi-precision floating constants: an 80-bit software format for decimal
// literals, constant folding and IEEE single and double images.
#pragma once
#include <cstdint>

struct MPFLOAT {
    uint8_t mantissa[10]; // least significant byte first
    uint8_t sign;         // 0 positive, 1 negative
    int32_t exponent;     // value = mantissa * 2^exponent
};

// The lexer's accumulator: the value of the last floating constant read.
extern MPFLOAT mp_accum;

void mp_clear(uint8_t *mantissa, int small);
int mp_add_bytes(const uint8_t *src, int factor, uint8_t *dst, int carry);
void mp_init(MPFLOAT *value, int small);
int mp_is_zero(const MPFLOAT *value);
void mp_normalize(MPFLOAT *value);
void mp_shift_right(MPFLOAT *value, int32_t n);
void mp_add(const MPFLOAT *a, MPFLOAT *b);
void mp_mul(const MPFLOAT *a, MPFLOAT *b);
void mp_div(const MPFLOAT *a, MPFLOAT *b);
int mp_arith(int op, const MPFLOAT *right, MPFLOAT *left);
void mp_scale10(MPFLOAT *value);
int mp_round_up(int lsb, const uint8_t *mantissa, int position, int half);
void mp_to_float(const MPFLOAT *value, uint8_t image[4]);
void mp_to_double(const MPFLOAT *value, uint8_t image[8]);
void mp_from_hex(const char *name, MPFLOAT *value);

struct TNODE;
struct SYMENT;
// The floating-constant symbol of a value rounded to the image of tw (float
// or double).
SYMENT *mp_float_symbol(const MPFLOAT *value, uint32_t tw);
// An integer or floating constant node becomes a floating constant of the
// floating type word tw.
void mp_convert_const(TNODE *node, uint32_t tw);
// A floating constant node becomes an integer constant of type long
// (truncated toward zero; warning 118 when the magnitude needs more than
// 32 bits).
void mp_to_long_const(TNODE *node);
