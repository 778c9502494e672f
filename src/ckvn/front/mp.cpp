// Multi-precision floating constants.
#include "mp.h"
#include "er.h"
#include "ck_tree.h"
#include "declsup.h"
#include "tree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Does arithmetic on floating constants held as an 80-bit integer mantissa, lowest byte first, a
// sign and a binary exponent, so that a value is mantissa * 2^exponent. Constants enter from the
// hex text of their IEEE image or from an integer node, and leave rounded to a float or double
// image whose hex text names a symbol. The two-operand routines leave their result in the second
// operand. Encoding reads the significand from the top bits, so values must be normalised first,
// with bit 7 of mantissa[9] set; mp_normalize does this and gives zero one form.
MPFLOAT mp_accum;

namespace {

const MPFLOAT FIVE = {{5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0};
// 0.8 * 2^80 rounded up in the last place, so with the exponent -82 it stands for 0.2. Being
// inexact, it brings a small error into each negative power of ten.
const MPFLOAT ONE_FIFTH = {{0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC}, 0, -82};

void shift_left_one(uint8_t *m, int n) {
    int carry = 0;
    for (int i = 0; i < n; i++) {
        int v = (m[i] << 1) | carry;
        m[i] = static_cast<uint8_t>(v);
        carry = v >> 8;
    }
}

// Adds v at byte position pos, carrying upwards; returns the carry out.
int add_at(uint8_t *m, int pos, int v, int n = 10) {
    // Stops as soon as nothing is left to carry. A non-zero result means the carry ran past byte n
    // - 1, which the rounding in mp_mul uses to notice an overflow.
    for (int i = pos; i < n && v; i++) {
        v += m[i];
        m[i] = static_cast<uint8_t>(v);
        v >>= 8;
    }
    return v;
}

// Compares from byte 9 down, since the highest byte comes last. Exponents are ignored, so the
// order means something only for operands on the same scale.
int compare_mantissa(const uint8_t *a, const uint8_t *b) {
    for (int i = 9; i >= 0; i--)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

} // namespace

void mp_clear(uint8_t *mantissa, int small) {
    std::memset(mantissa, 0, 10);
    mantissa[0] = static_cast<uint8_t>(small);
}

// Computes dst += factor * src + carry. A factor of -1 subtracts: 0 - 1 in a byte stores 0xFF and
// passes -1 on, and a final result of -1 says that src was the larger.
int mp_add_bytes(const uint8_t *src, int factor, uint8_t *dst, int carry) {
    for (int i = 0; i < 10; i++) {
        carry += factor * src[i] + dst[i];
        dst[i] = static_cast<uint8_t>(carry & 0xff);
        carry >>= 8; // arithmetic: a borrow stays negative
    }
    return carry;
}

// Gives the small integer itself with exponent 0, not a normalised value; small must fit in one
// byte.
void mp_init(MPFLOAT *value, int small) {
    mp_clear(value->mantissa, small);
    value->sign = 0;
    value->exponent = 0;
}

int mp_is_zero(const MPFLOAT *value) {
    for (uint8_t b : value->mantissa)
        if (b)
            return 0;
    return 1;
}

void mp_normalize(MPFLOAT *value) {
    // Zero has no top bit to find, so the loops below would never end on it. This exit also drops
    // the sign of a zero, so code that must keep -0 has to avoid normalising it.
    if (mp_is_zero(value)) {
        value->exponent = 0;
        value->sign = 0;
        return;
    }
    // Whole bytes first, then single bits.
    while (value->mantissa[9] == 0) {
        std::memmove(value->mantissa + 1, value->mantissa, 9);
        value->mantissa[0] = 0;
        value->exponent -= 8;
    }
    while (!(value->mantissa[9] & 0x80)) {
        shift_left_one(value->mantissa, 10);
        value->exponent -= 1;
    }
}

// Raises the exponent by what the mantissa loses, so the value stays the same but for the bits
// dropped, which are cut off without rounding. A count of zero or less moves no mantissa bits, so
// callers pass positive counts.
void mp_shift_right(MPFLOAT *value, int32_t n) {
    value->exponent += n;
    if (n <= 0)
        return;
    if (n >= 88) {
        std::memset(value->mantissa, 0, 10);
        return;
    }
    while (n > 8) {
        std::memmove(value->mantissa, value->mantissa + 1, 9);
        value->mantissa[9] = 0;
        n -= 8;
    }
    for (; n > 0; n--) {
        for (int i = 0; i < 10; i++)
            value->mantissa[i] = static_cast<uint8_t>((value->mantissa[i] >> 1) | (i < 9 ? (value->mantissa[i + 1] & 1) << 7 : 0));
    }
}

// Computes b += a. Both operands should be normalised: the one with the smaller exponent is
// shifted down to the other's scale, and a mantissa with empty high bits would lose low bits there
// for nothing.
void mp_add(const MPFLOAT *a_in, MPFLOAT *b) {
    // Zeros add as in IEEE rounding to nearest: the sum of two zeros is -0
    // only when both are, and an exact zero from unlike signs is +0.
    if (mp_is_zero(a_in)) {
        if (mp_is_zero(b))
            b->sign &= a_in->sign;
        return;
    }
    if (mp_is_zero(b)) {
        *b = *a_in;
        return;
    }
    MPFLOAT a = *a_in;
    int64_t d = static_cast<int64_t>(a.exponent) - b->exponent;
    // Any distance above 80 already empties the smaller operand, so clamping to 100 changes no
    // result and keeps the shift count small.
    int32_t shift = d > 100 ? 100 : d < -100 ? -100 : static_cast<int32_t>(d);
    // Each side moves one place more than alignment needs. The free top bit takes the carry of a
    // sum, and after a subtraction it shows a borrow.
    if (shift >= 0) {
        mp_shift_right(b, shift + 1);
        mp_shift_right(&a, 1);
        b->exponent = a.exponent;
    } else {
        mp_shift_right(&a, -shift + 1);
        mp_shift_right(b, 1);
        a.exponent = b->exponent;
    }
    if (a.sign == b->sign) {
        mp_add_bytes(a.mantissa, 1, b->mantissa, 0);
    } else {
        uint8_t t[10];
        std::memcpy(t, a.mantissa, 10);
        mp_add_bytes(b->mantissa, -1, t, 0);
        // t holds a - b. Its top bit is set only after a borrow, so b was larger: subtract the
        // other way and keep b's sign. Otherwise t is the result and takes a's sign.
        if (t[9] & 0x80) {
            mp_add_bytes(a.mantissa, -1, b->mantissa, 0);
        } else {
            std::memcpy(b->mantissa, t, 10);
            b->sign = a.sign;
            b->exponent = a.exponent;
        }
    }
    mp_normalize(b);
    if (mp_is_zero(b))
        b->sign = 0;
}

void mp_mul(const MPFLOAT *a_in, MPFLOAT *b) {
    // Working on a copy lets both arguments be the same object, as when mp_scale10 squares its
    // base.
    MPFLOAT a = *a_in;
    mp_normalize(&a);
    mp_normalize(b);
    if (mp_is_zero(&a) || mp_is_zero(b)) {
        uint8_t sign = a.sign ^ b->sign;
        mp_init(b, 0);
        b->sign = sign;
        return;
    }
    uint8_t p[20] = {};
    for (int i = 0; i < 10; i++) {
        int carry = 0;
        for (int j = 0; j < 10; j++) {
            carry += a.mantissa[i] * b->mantissa[j] + p[i + j];
            p[i + j] = static_cast<uint8_t>(carry);
            carry >>= 8;
        }
        add_at(p, i + 10, carry, 20);
    }
    // Only the upper 80 of the 160 product bits are kept, hence the 80. For 1 * 1 both mantissas
    // are 2^79 with exponent -79; the product 2^158 needs one shift left, giving -79 - 79 + 80 - 1
    // = -79, which is 1 again.
    int64_t e = static_cast<int64_t>(a.exponent) + b->exponent + 80;
    b->sign ^= a.sign;
    if (!(p[19] & 0x80)) {
        shift_left_one(p, 20);
        e -= 1;
    }
    std::memcpy(b->mantissa, p + 10, 10);
    if (p[9] & 0x80) {
        // Round half up.  All ones plus one carries out of the 80 bits: the
        // mantissa becomes 1.0 of the next binary exponent.
        if (add_at(b->mantissa, 0, 1)) {
            b->mantissa[9] = 0x80;
            e += 1;
        }
    }
    // Limiting the exponent to half the 32-bit range leaves later steps room to adjust it without
    // overflow.
    b->exponent = static_cast<int32_t>(e > INT32_MAX / 2 ? INT32_MAX / 2 : e < INT32_MIN / 2 ? INT32_MIN / 2 : e);
}

// Computes b /= a by binary long division. A zero divisor gives a warning and leaves b as it was.
void mp_div(const MPFLOAT *a_in, MPFLOAT *b) {
    if (mp_is_zero(a_in)) {
        er_report(ER_WARNING | MSG_ATTEMPT_DIVIDE_ZERO);
        return;
    }
    MPFLOAT a = *a_in;
    mp_normalize(&a);
    mp_normalize(b);
    // With both mantissas below 2^79, the remainder can be doubled in each round without losing
    // its top bit.
    mp_shift_right(&a, 1);
    mp_shift_right(b, 1);
    uint8_t q[10] = {};
    for (int i = 0; i < 80; i++) {
        int bit = 0;
        if (compare_mantissa(b->mantissa, a.mantissa) >= 0) {
            mp_add_bytes(a.mantissa, -1, b->mantissa, 0);
            bit = 1;
        }
        shift_left_one(q, 10);
        q[0] |= static_cast<uint8_t>(bit);
        shift_left_one(b->mantissa, 10);
    }
    b->sign ^= a.sign;
    // The first quotient bit has weight one and ends up at bit 79, hence the 79. The extra shift
    // of both operands cancels out in the difference.
    int64_t e = static_cast<int64_t>(b->exponent) - a.exponent - 79;
    b->exponent = static_cast<int32_t>(e > INT32_MAX / 2 ? INT32_MAX / 2 : e < INT32_MIN / 2 ? INT32_MIN / 2 : e);
    std::memcpy(b->mantissa, q, 10);
    mp_normalize(b);
}

// Computes left = left op right and returns whether the result is non-zero. An unknown op leaves
// left alone. The copy of right keeps the sign flip for '-' away from the caller's value.
int mp_arith(int op, const MPFLOAT *right, MPFLOAT *left) {
    MPFLOAT r = *right;
    switch (op) {
    case '*':
        mp_mul(&r, left);
        break;
    case '/':
        mp_div(&r, left);
        break;
    case '-':
        r.sign ^= 1;
        mp_add(&r, left);
        break;
    case '+':
        mp_add(&r, left);
        break;
    default:
        break;
    }
    return !mp_is_zero(left);
}

// On entry the exponent field holds a decimal exponent n. Since 10^n = 5^n * 2^n, the field can
// stay as the binary exponent and only 5^n is multiplied in. For mantissa 25 and n = -1 this gives
// 25 * 2^-1 * 0.2 = 2.5.
void mp_scale10(MPFLOAT *value) {
    value->sign = 0;
    int64_t n = value->exponent;
    MPFLOAT base = n >= 0 ? FIVE : ONE_FIFTH;
    uint64_t k = static_cast<uint64_t>(n >= 0 ? n : -n);
    MPFLOAT q;
    mp_init(&q, 1);
    // Raises the base by repeated squaring: for n = 5 (binary 101) q takes 5, the base goes to 25
    // and then 625, and q ends as 3125.
    while (k) {
        if (k & 1)
            mp_mul(&base, &q);
        k >>= 1;
        if (k)
            mp_mul(&base, &base);
    }
    mp_mul(&q, value);
    mp_normalize(value);
}

// Tells whether to add half at the rounding bit, for rounding to nearest with ties to even. It
// returns 1 even when that bit is clear, because the addition then only sets the bit and carries
// nothing into the kept part. Only an exact tie with an even last bit returns 0.
int mp_round_up(int lsb, const uint8_t *mantissa, int position, int half) {
    int g = mantissa[position];
    if (!(g & half) || (g & (half - 1)) || lsb)
        return 1;
    for (int i = 0; i < position; i++)
        if (mantissa[i])
            return 1;
    return 0;
}

void mp_to_float(const MPFLOAT *value, uint8_t image[4]) {
    uint8_t c[10];
    std::memcpy(c, value->mantissa, 10);
    int32_t exponent = value->exponent;
    if (mp_round_up(c[7] & 1, value->mantissa, 6, 0x80))
        add_at(c, 6, 0x80);
    image[0] = c[7];
    image[1] = c[8];
    bool zero = mp_is_zero(value);
    // A normalised mantissa has its top byte set, so a zero here means rounding carried out of all
    // 80 bits. The fraction bits are then zero as they should be, and only the exponent has to go
    // up.
    if (c[9] == 0 && !zero)
        exponent += 1;
    if (zero) {
        // A zero keeps its sign: -0.0f is the image 80000000.
        image[2] = 0;
        image[3] = static_cast<uint8_t>(value->sign << 7);
        return;
    }
    // The mantissa's top bit weighs 2^79, so the biased exponent is exponent + 79 + 127. For 1.0
    // the exponent is -79, which gives 127 and the image 3f800000.
    int64_t e = static_cast<int64_t>(exponent) + 206;
    if (e < 1 || e > 254)
        er_report(ER_ERROR | MSG_FLOATING_POINT_CONSTANT_OUT);
    uint32_t eb = static_cast<uint32_t>(e);
    image[2] = static_cast<uint8_t>(((eb << 7) & 0x80) | (c[9] & 0x7F));
    image[3] = static_cast<uint8_t>((value->sign << 7) | ((eb >> 1) & 0x7F));
}

void mp_to_double(const MPFLOAT *value, uint8_t image[8]) {
    uint8_t c[10];
    std::memcpy(c, value->mantissa, 10);
    int32_t exponent = value->exponent;
    if (mp_round_up((c[3] >> 3) & 1, value->mantissa, 3, 0x04))
        add_at(c, 3, 0x04);
    // The 53 kept bits start at bit 3 of c[3], so each image byte joins the upper five bits of one
    // byte with the lower three of the next.
    for (int k = 0; k < 6; k++)
        image[k] = static_cast<uint8_t>((c[3 + k] >> 3) | (c[4 + k] << 5));
    bool zero = mp_is_zero(value);
    if (c[9] == 0 && !zero)
        exponent += 1;
    if (zero) {
        image[6] = 0;
        image[7] = static_cast<uint8_t>(value->sign << 7);
        return;
    }
    // As for float, with the double bias: 79 + 1023 = 1102. Exponents below 1 are reported too, so
    // subnormal results count as out of range.
    int64_t e = static_cast<int64_t>(exponent) + 1102;
    if (e < 1 || e > 2046)
        er_report(ER_ERROR | MSG_FLOATING_POINT_CONSTANT_OUT);
    uint32_t eb = static_cast<uint32_t>(e);
    image[6] = static_cast<uint8_t>(((c[9] >> 3) & 0x0F) | ((eb << 4) & 0xF0));
    image[7] = static_cast<uint8_t>((value->sign << 7) | ((eb >> 4) & 0x7F));
}

void mp_from_hex(const char *name, MPFLOAT *value) {
    mp_init(value, 0);
    auto word = [](const char *p) {
        uint32_t v = 0;
        for (int i = 0; i < 8 && p[i]; i++) {
            int c = p[i], d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                break;
            v = (v << 4) | static_cast<uint32_t>(d);
        }
        return v;
    };
    // Zero of either sign loads as zero; an image with a zero exponent field
    // is subnormal (no hidden bit, the smallest exponent).
    uint32_t h = word(name);
    // Set before the zero tests, whose early returns skip mp_normalize and so let -0 keep its
    // sign.
    value->sign = static_cast<uint8_t>(h >> 31);
    // The length of the text alone tells the formats apart: up to 8 digits are a float, more are a
    // double with its high word first.
    if (std::strlen(name) > 8) {
        uint32_t l = word(name + 8);
        if ((h & 0x7FFFFFFFu) == 0 && l == 0)
            return;
        uint32_t field = (h >> 20) & 0x7FF;
        for (int i = 0; i < 4; i++)
            value->mantissa[i] = static_cast<uint8_t>(l >> (8 * i));
        value->mantissa[4] = static_cast<uint8_t>(h);
        value->mantissa[5] = static_cast<uint8_t>(h >> 8);
        value->mantissa[6] = static_cast<uint8_t>(((h >> 16) & 0x0F) | (field ? 0x10 : 0));
        // The mantissa is read as an integer with 52 fraction bits, so the exponent drops by 1023
        // + 52. The float case below uses 127 + 23 = 150: 3f800000 gives 0x800000 * 2^-23 = 1.
        value->exponent = static_cast<int32_t>(field ? field : 1) - 1075;
    } else {
        if ((h & 0x7FFFFFFFu) == 0)
            return;
        uint32_t field = (h >> 23) & 0xFF;
        value->mantissa[0] = static_cast<uint8_t>(h);
        value->mantissa[1] = static_cast<uint8_t>(h >> 8);
        value->mantissa[2] = static_cast<uint8_t>(((h >> 16) & 0x7F) | (field ? 0x80 : 0));
        value->exponent = static_cast<int32_t>(field ? field : 1) - 150;
    }
    mp_normalize(value);
}

// Enters the value as the floating-constant symbol of its image for tw.
SYMENT *mp_float_symbol(const MPFLOAT *value, uint32_t tw) {
    char name[17];
    // Any type other than float gets the 16-digit double image. The highest byte is printed first,
    // the order mp_from_hex reads.
    if (tw_basic(tw) == BT_FLOAT) {
        uint8_t img[4];
        mp_to_float(value, img);
        std::snprintf(name, sizeof name, "%02x%02x%02x%02x", img[3], img[2], img[1], img[0]);
    } else {
        uint8_t img[8];
        mp_to_double(value, img);
        std::snprintf(name, sizeof name, "%02x%02x%02x%02x%02x%02x%02x%02x", img[7], img[6], img[5],
                      img[4], img[3], img[2], img[1], img[0]);
    }
    return sy_float_named(name, tw);
}

void mp_convert_const(TNODE *node, uint32_t tw) {
    MPFLOAT v;
    if (node->t_op == tICON) {
        int32_t iv = node->t_value.ival;
        // Negating in unsigned arithmetic also works for the lowest integer, whose magnitude
        // 0x80000000 has no positive signed form.
        uint32_t mag = static_cast<uint32_t>(iv);
        mp_init(&v, 0);
        if (iv < 0 && !(node->t_type.td_type & TW_UNSIGNED)) {
            v.sign = 1;
            mag = 0u - mag;
        }
        for (int i = 0; i < 4; i++)
            v.mantissa[i] = static_cast<uint8_t>(mag >> (8 * i));
        mp_normalize(&v);
        node->t_op = tFCON;
        node->t_value.sym = mp_float_symbol(&v, tw);
    } else if (node->t_op == tFCON) {
        mp_from_hex(node->t_value.sym->se_name, &v);
        node->t_value.sym = mp_float_symbol(&v, tw);
    }
    // The type is replaced last, because the integer case still needs the old one to tell signed
    // from unsigned. A node that is neither kind of constant has just its type changed.
    node->t_type.td_type = tw;
    node->t_type.td_decl = 0;
    ty_set_class(&node->t_type, 0, node->t_type.td_mem);
}

void mp_to_long_const(TNODE *node) {
    if (node->t_op != tFCON)
        return;
    MPFLOAT v;
    mp_from_hex(node->t_value.sym->se_name, &v);
    // Brings the exponent to 0 so that the low mantissa bytes are the integer itself. The fraction
    // falls off before the sign is applied, so -3.7 becomes -3.
    if (v.exponent < 0)
        mp_shift_right(&v, -v.exponent);
    const uint32_t long_word = BT_INT | TW_LONG;
    // Values are 32-bit: at most four bytes are taken whatever long's size.
    int32_t size = ac_type_size(long_word, 0, 0);
    if (size < 1 || size > 4)
        size = 4;
    // Each byte taken is cleared in v, so whatever is still non-zero afterwards did not fit and
    // causes the warning.
    uint32_t mag = 0;
    for (int i = size - 1; i >= 0; i--) {
        mag = (mag << 8) | v.mantissa[i];
        v.mantissa[i] = 0;
    }
    if (!mp_is_zero(&v))
        er_report(ER_WARNING | MSG_CONSTANT_EXPRESSION_OUT_VALID);
    if (v.sign)
        mag = 0u - mag;
    node->t_op = tICON;
    node->t_value.ival = static_cast<int32_t>(mag);
    node->t_type = TDESC{};
    node->t_type.td_type = long_word;
    node->t_type.td_mem = 0;
    ty_set_class(&node->t_type, 0, 0);
}
