// Software floating point: the extended format (64-bit significand with an
// explicit integer bit, 15-bit exponent, sign) and its conversions from
// decimal text, from and to IEEE doubles, to IEEE singles and to 1.31 and
// 1.15 fractions.  The host's floating-point unit is never used.
#include "xfloat.h"

namespace asycp {

namespace {

// Turns decimal text into extended values by collecting digits in a 168-bit integer, scaling it
// with a table of powers of ten and rounding to 64 bits, and repacks extended values in other
// formats. In an xfloat, w[0] and w[1] hold the significand, low word first, and w[2] holds the
// exponent with the sign in bit 15. float_from_text and xf_from_double produce such values;
// xf_narrow and xf_to_fract32 do the work of the conversions out, and the other entry points chain
// these steps. No state is kept between calls.
struct Pow10Entry {
    int32_t threshold;
    int32_t b;
    int32_t len;
    uint8_t bytes[21];
};

// Generated: 10^t is close to m * 2^b; m little-endian.
const Pow10Entry kPow10[] = {
    {2, 0, 1, {0x64}},
    {4, 0, 2, {0x10, 0x27}},
    {8, 0, 4, {0x00, 0xe1, 0xf5, 0x05}},
    {16, 0, 7, {0x00, 0x00, 0xc1, 0x6f, 0xf2, 0x86, 0x23}},
    {32, 0, 14, {0x00, 0x00, 0x00, 0x00, 0x81, 0xef, 0xac, 0x85, 0x5b, 0x41, 0x6d, 0x2d, 0xee, 0x04}},
    {64, 45, 21, {0x00, 0x00, 0x08, 0xf8, 0x50, 0xfb, 0x25, 0x6b, 0xc7, 0x71, 0x6b, 0xbf, 0x3c, 0xd5, 0xa6, 0xcf, 0xff, 0x49, 0x1f, 0x78, 0xc2}},
    {128, 258, 21, {0x7b, 0xfd, 0xf3, 0x34, 0x02, 0x37, 0x01, 0xb1, 0x36, 0x6c, 0x33, 0x6f, 0xc6, 0xdf, 0x8c, 0xe9, 0x80, 0xc9, 0x47, 0xba, 0x93}},
    {256, 683, 21, {0x3e, 0xbf, 0x4c, 0x1e, 0x85, 0xb7, 0xea, 0xfe, 0x98, 0x1b, 0x90, 0xbb, 0xdd, 0x8d, 0xde, 0xf9, 0x9d, 0xfb, 0xeb, 0x7e, 0xaa}},
    {512, 1533, 21, {0x1d, 0x98, 0x83, 0x65, 0x9c, 0xf8, 0x58, 0x50, 0xbc, 0x54, 0x5c, 0x65, 0xcc, 0xc6, 0x91, 0x0e, 0xa6, 0xae, 0xa0, 0x19, 0xe3}},
    {1024, 3234, 21, {0x75, 0x82, 0x98, 0x6b, 0x52, 0xce, 0x50, 0x8b, 0xf1, 0x28, 0x3d, 0x0d, 0x65, 0x17, 0x0c, 0x75, 0x81, 0x86, 0x75, 0x76, 0xc9}},
    {2048, 6636, 21, {0xec, 0xbb, 0x97, 0x31, 0x6a, 0x52, 0xce, 0x9a, 0x32, 0xce, 0x28, 0x4d, 0xa7, 0xe4, 0x5d, 0x3d, 0xc5, 0x5d, 0x3b, 0x8b, 0x9e}},
    {-1, -171, 21, {0xcd, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc}},
    {-2, -174, 21, {0xa4, 0x70, 0x3d, 0x0a, 0xd7, 0xa3, 0x70, 0x3d, 0x0a, 0xd7, 0xa3, 0x70, 0x3d, 0x0a, 0xd7, 0xa3, 0x70, 0x3d, 0x0a, 0xd7, 0xa3}},
    {-4, -181, 21, {0xf0, 0x85, 0xc9, 0x54, 0xc1, 0xa8, 0xa4, 0x4e, 0x40, 0x13, 0x61, 0xc3, 0xd3, 0x2b, 0x65, 0x19, 0xe2, 0x58, 0x17, 0xb7, 0xd1}},
    {-8, -194, 21, {0x81, 0x75, 0x3d, 0x4d, 0x3d, 0x3d, 0x7c, 0xba, 0x36, 0x2b, 0x0d, 0xc2, 0xfd, 0xfc, 0xce, 0x61, 0x84, 0x11, 0x77, 0xcc, 0xab}},
    {-16, -221, 21, {0xdd, 0x1a, 0x6c, 0x71, 0xbf, 0xb3, 0xa9, 0x89, 0x79, 0x68, 0xbe, 0x2e, 0x4c, 0x5b, 0xe1, 0x4d, 0xc4, 0xbe, 0x94, 0x95, 0xe6}},
    {-32, -274, 21, {0x29, 0xa0, 0x1a, 0x5b, 0x0b, 0xf2, 0x4a, 0x81, 0xa5, 0xed, 0x18, 0xde, 0x67, 0xba, 0x94, 0x39, 0x45, 0xad, 0x1e, 0xb1, 0xcf}},
    {-64, -380, 21, {0xd9, 0x40, 0xee, 0x1f, 0x2a, 0x24, 0x62, 0xb3, 0x47, 0xd7, 0x98, 0x23, 0x3f, 0xa5, 0xe9, 0x39, 0xa5, 0x27, 0xea, 0x7f, 0xa8}},
    {-128, -593, 21, {0x34, 0x06, 0xa6, 0x6c, 0xe2, 0xde, 0xdb, 0x5d, 0xd0, 0xf6, 0xb3, 0x7c, 0xac, 0xa0, 0xe4, 0xbc, 0x64, 0x7c, 0x46, 0xd0, 0xdd}},
    {-256, -1018, 21, {0x77, 0xd2, 0x2e, 0x3e, 0xa2, 0x08, 0x53, 0xfb, 0xfe, 0x55, 0x11, 0x91, 0xfa, 0x39, 0x19, 0x7a, 0x63, 0x25, 0x43, 0x31, 0xc0}},
    {-512, -1868, 21, {0x21, 0x62, 0x7d, 0x31, 0xe7, 0xd4, 0x04, 0xf2, 0xe3, 0x32, 0xd3, 0x32, 0x71, 0x1c, 0xd2, 0x23, 0xdb, 0x32, 0xee, 0x49, 0x90}},
    {-1024, -3569, 21, {0xb2, 0xd1, 0x94, 0x3e, 0xf5, 0x98, 0xf6, 0xd3, 0x6b, 0x58, 0x01, 0xa6, 0x87, 0xbd, 0xc0, 0x57, 0xda, 0xa5, 0x82, 0xa6, 0xa2}},
    {-2048, -6971, 21, {0xbc, 0x5c, 0xca, 0x63, 0x82, 0xcb, 0xd2, 0xea, 0xf2, 0xd4, 0x12, 0x25, 0x49, 0xe4, 0x2d, 0x36, 0x34, 0x4f, 0x53, 0xae, 0xce}},
};

// Seven limbs of 24 bits, least significant first, make 168 bits, the width of the 21 bytes in a
// table entry. The 8 spare bits of each word absorb the carries of small multiplications.
constexpr int kLimbs = 7;
constexpr uint32_t kLimbMask = 0xFFFFFF;

struct BigNum {
    uint32_t limb[kLimbs] = {};
};

// acc = acc * 10 + d, unless the accumulator is already too large.
int bignum_mul_add(BigNum &acc, uint32_t d) {
    // While the top limb is below 2^20, ten times its value plus a carry stays under 2^24 and
    // nothing is lost. On refusal acc is unchanged.
    if (acc.limb[kLimbs - 1] > 0xFFFFF)
        return 1;
    uint32_t carry = d;
    for (uint32_t &l : acc.limb) {
        uint32_t v = l * 10 + carry;
        l = v & kLimbMask;
        carry = v >> 24;
    }
    return 0;
}

// Position of the highest set bit plus one: 0 for zero, 1 for one, 25 when limb 1 alone holds 1.
int bignum_bits(const BigNum &acc) {
    for (int i = kLimbs - 1; i >= 0; i--) {
        if (acc.limb[i]) {
            int p = 0;
            while (acc.limb[i] >> p)
                p++;
            return i * 24 + p;
        }
    }
    return 0;
}

// A carry out of the top limb is dropped, so the caller must know that the product fits.
void bignum_mul_small(BigNum &acc, uint32_t f) {
    uint32_t carry = 0;
    for (uint32_t &l : acc.limb) {
        uint32_t v = l * f + carry;
        l = v & kLimbMask;
        carry = v >> 24;
    }
}

// acc * 10^z when the product still fits in the accumulator.
bool bignum_scale_zeros(BigNum &acc, int64_t z) {
    // 3.322 is slightly more than log2(10), so need is an upper bound on the bits gained: z = 3
    // gives (9966 + 999) / 1000 = 10, and 1000 does take ten bits.
    int64_t need = (z * 3322 + 999) / 1000;
    if (need > 24 * kLimbs || bignum_bits(acc) > 24 * kLimbs - need)
        return false;
    for (; z >= 2; z -= 2)
        bignum_mul_small(acc, 100);
    if (z)
        bignum_mul_small(acc, 10);
    return true;
}

// acc * the table value, keeping the top 168 bits; gives the power-of-two
// exponent of the dropped part.
int32_t bignum_mul_const(BigNum &acc, const Pow10Entry &e) {
    uint32_t c[kLimbs] = {};
    int nc = 0;
    for (int i = 0; i < e.len; i++) {
        c[i / 3] |= uint32_t(e.bytes[i]) << (8 * (i % 3));
        nc = i / 3 + 1;
    }
    constexpr int kProd = 2 * kLimbs + 1;
    uint64_t col[kProd] = {};
    // A column sums at most seven products below 2^48, so 64 bits suffice and the carries can wait
    // for the next loop.
    for (int i = 0; i < kLimbs; i++)
        for (int j = 0; j < nc; j++)
            col[i + j] += uint64_t(acc.limb[i]) * c[j];
    uint32_t p[kProd];
    uint64_t carry = 0;
    for (int i = 0; i < kProd; i++) {
        uint64_t v = col[i] + carry;
        p[i] = uint32_t(v & kLimbMask);
        carry = v >> 24;
    }
    int top = kProd - 1;
    while (top > 0 && p[top] == 0)
        top--;
    // A product that fits is kept exactly and gains no exponent; a zero accumulator ends here too.
    if (top < kLimbs) {
        for (int i = 0; i < kLimbs; i++)
            acc.limb[i] = p[i];
        return 0;
    }
    int shift = 0;
    while (!((p[top] << shift) & 0x800000))
        shift++;
    if (shift) {
        // Going from the top down lets each limb read its lower neighbour before that one is
        // shifted.
        for (int i = top; i >= 0; i--) {
            uint32_t lower = i > 0 ? p[i - 1] : 0;
            p[i] = ((p[i] << shift) | (lower >> (24 - shift))) & kLimbMask;
        }
    }
    // The top bit is now set, so the highest seven limbs hold 168 significant bits. Whatever lies
    // below is cut off, not rounded.
    for (int i = 0; i < kLimbs; i++)
        acc.limb[i] = p[top - (kLimbs - 1) + i];
    // With top = 13 and shift = 3, seven limbs were dropped and three bits shifted back: 168 - 3 =
    // 165.
    return 24 * (top - (kLimbs - 1)) - shift;
}

// acc * 10^n; gives the power-of-two exponent gained.
int32_t bignum_scale_pow10(BigNum &acc, int32_t n) {
    int32_t s = 0;
    constexpr int kEntries = int(sizeof kPow10 / sizeof kPow10[0]);
    // Largest magnitudes first: the negative entries from -2048 up to -1.
    for (int j = kEntries - 1; j >= 0; j--) {
        const Pow10Entry &e = kPow10[j];
        // Each entry is used at most once: n = -3 takes -2, then -1.
        if (e.threshold < 0 && e.threshold >= n) {
            s += e.b + bignum_mul_const(acc, e);
            n -= e.threshold;
        }
    }
    for (int j = kEntries - 1; j >= 0; j--) {
        const Pow10Entry &e = kPow10[j];
        if (e.threshold > 0 && n >= e.threshold) {
            s += e.b + bignum_mul_const(acc, e);
            n -= e.threshold;
        }
    }
    // The table has no entry for 10^1, so an odd remainder is left for this loop: n = 13 takes 8
    // and 4 and leaves 1.
    for (; n > 0; n--) {
        uint32_t carry = 0;
        for (uint32_t &l : acc.limb) {
            uint32_t v = l * 10 + carry;
            l = v & kLimbMask;
            carry = v >> 24;
        }
        if (carry) {
            // The carry is at most 9, and the shift is its length in bits, so the carry fits back
            // into the top limb. A carry of 5 shifts by 3, and s grows by 3.
            int sh = carry >= 8 ? 4 : carry >= 4 ? 3 : carry >= 2 ? 2 : 1;
            for (int i = 0; i < kLimbs; i++) {
                uint32_t upper = i + 1 < kLimbs ? acc.limb[i + 1] : carry;
                acc.limb[i] = ((acc.limb[i] >> sh) | (upper << (24 - sh))) & kLimbMask;
            }
            s += sh;
        }
    }
    return s;
}

int acc_bit(const BigNum &acc, int i) { return int((acc.limb[i / 24] >> (i % 24)) & 1); }

void bignum_to_float(const BigNum &acc, int32_t s, bool negative, xfloat &r) {
    // The value is acc * 2^s; it is rounded to nearest, with ties going to the even significand.
    int p = bignum_bits(acc);
    uint64_t m = 0;
    int round = 0, sticky = 0;
    for (int k = 0; k < 64; k++) {
        int i = p - 1 - k;
        // Shorter numbers are filled up with zeros, which leaves the top bit of m set for any acc
        // except zero.
        m = (m << 1) | uint64_t(i >= 0 ? acc_bit(acc, i) : 0);
    }
    if (p > 64) {
        round = acc_bit(acc, p - 65);
        for (int i = 0; i < p - 65 && !sticky; i++)
            sticky = acc_bit(acc, i);
    }
    int64_t e = int64_t(s) + p;
    if (round && (sticky || (m & 1))) {
        m++;
        // Rounding up a significand of all ones wraps to 0; the value is then the next power of
        // two.
        if (m == 0) {
            m = 1ull << 63;
            e++;
        }
    }
    // e places the binary point before the top bit, the format after it, hence the -1. For acc = 1
    // and s = 0, p and e are 1 and x is 16383, which stands for 1.0.
    int64_t x = e - 1 + 16383;
    uint32_t sign = negative ? 0x8000u : 0;
    // The sign is dropped along with the value, so "-0" gives plus zero.
    if (m == 0 || x < -64) {
        m = 0;
        x = 0;
        sign = 0;
    } else if (x < 0) {
        if (x <= -32) {
            // x is at least -64 here; this step only shortens the loop below. Bits shifted out are
            // cut, not rounded.
            m >>= 32;
            x += 32;
        }
        while (x < 0) {
            m >>= 1;
            x++;
        }
    } else if (x >= 0x7FFF) {
        // Infinity is stored with a zero significand, without the integer bit. xf_narrow reads its
        // code from m, and a code of zero gives the IEEE infinity.
        m = 0;
        x = 0x7FFF;
    }
    r.w[0] = uint32_t(m);
    r.w[1] = uint32_t(m >> 32);
    r.w[2] = uint32_t(x) | sign;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The common narrowing of the extended value to an IEEE format with f
// fraction bits.
struct Narrow {
    int f;
    // Difference of the exponent biases: 16383 - 1023 = 15360 for doubles, 16383 - 127 = 16256 for
    // singles.
    int32_t bias_diff;
    // Below this rebased exponent, rounding cannot reach even the smallest denormal.
    int32_t zero_below;
    // The exponent 0x7FFF after the change of bias: 32767 - 15360 = 17407 for doubles.
    int32_t special_b;
    uint32_t all_ones;
    // Lowest bit of the 8-bit code that infinities and NaNs carry in the fraction.
    int code_at;
};
constexpr Narrow kToDouble{52, 15360, -53, 17407, 2047, 37};
constexpr Narrow kToSingle{23, 16256, -24, 16511, 255, 8};

uint64_t xf_narrow(const xfloat &x, const Narrow &n) {
    uint64_t m = (uint64_t(x.w[1]) << 32) | x.w[0];
    int32_t exp = int32_t(x.w[2] & 0x7FFF);
    uint64_t sign = uint64_t((x.w[2] >> 15) & 1) << (n.f + (n.f == 52 ? 11 : 8));
    uint64_t frac_mask = (1ull << n.f) - 1;
    if (exp == 0 && m == 0)
        return sign;
    int32_t b = exp - n.bias_diff;
    if (b < n.zero_below)
        return sign;
    // This must precede the overflow test, which would turn every NaN into an infinity.
    if (b == n.special_b) {
        uint64_t code = (m >> 48) & 0xFF;
        return sign | (uint64_t(n.all_ones) << n.f) | (code << n.code_at);
    }
    if (b >= int32_t(n.all_ones))
        return sign | (uint64_t(n.all_ones) << n.f);
    int cut = 63 - n.f;
    // The mask removes the integer bit, which IEEE formats leave implied. The first bit below the
    // cut becomes round, and sticky tells whether anything lies below that.
    uint64_t frac = (m >> cut) & frac_mask;
    int round = int((m >> (cut - 1)) & 1);
    int sticky = (m & ((1ull << (cut - 1)) - 1)) != 0;
    if (b >= 1) {
        if (round && (sticky || (frac & 1))) {
            frac++;
            if (frac > frac_mask) {
                frac = 0;
                b++;
                if (b >= int32_t(n.all_ones))
                    return sign | (uint64_t(n.all_ones) << n.f);
            }
        }
        return sign | (uint64_t(b) << n.f) | frac;
    }
    // For a denormal the implied bit is made explicit and shifted down, one place for b = 0.
    // sticky collects the lost bits, so rounding happens just once, at the end.
    uint64_t mm = frac | (1ull << n.f);
    for (int32_t k = 0; k < 1 - b; k++) {
        sticky |= round;
        round = int(mm & 1);
        mm >>= 1;
    }
    if (round && (sticky || (mm & 1)))
        mm++;
    // A carry out of the fraction lands in the exponent field: the smallest
    // normal number.
    return sign | mm;
}

} // namespace

// Reading stops silently at the first character that does not fit. The result is the collected
// digits times 10^n: "12.50" collects 125 with z = 1 and f = 2, so n = -1.
void float_from_text(const char *text, xfloat &result) {
    const char *p = text;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        p++;
    while (*p == '0')
        p++;
    BigNum acc;
    int64_t z = 0, f = 0;
    bool full = false;
    bool int_digits = false;
    // Zeros wait in z and are multiplied in only when a nonzero digit follows, so trailing zeros
    // take no room. Once the accumulator is full, further digits count only as powers of ten.
    auto digit = [&](char c) {
        if (c == '0' || full) {
            z++;
            return;
        }
        if (z > 0) {
            if (bignum_scale_zeros(acc, z))
                z = 0;
            else
                full = true;
        }
        if (full) {
            z++;
        } else if (bignum_mul_add(acc, uint32_t(c - '0'))) {
            full = true;
            z = 1;
        }
    };
    for (; is_digit(*p); p++) {
        int_digits = true;
        digit(*p);
    }
    if (*p == '.') {
        p++;
        if (!int_digits) {
            // These zeros only move the point. Passed to digit, they would pile up in z, and after
            // more than 50 of them the first real digit would find the accumulator full.
            for (; *p == '0'; p++)
                f++;
        }
        for (; is_digit(*p); p++) {
            digit(*p);
            f++;
        }
    }
    int64_t exponent = 0;
    if (*p == 'e' || *p == 'E') {
        p++;
        bool eneg = *p == '-';
        if (*p == '-' || *p == '+')
            p++;
        for (; is_digit(*p); p++) {
            exponent = exponent * 10 + (*p - '0');
            // Clamping at each step keeps an exponent of any length from overflowing.
            if (exponent > 20000)
                exponent = 20000;
        }
        if (eneg)
            exponent = -exponent;
    }
    // z and f are bounded by the text length; the sum is clamped so that
    // it stays a 32-bit number whatever the text.
    int64_t n = exponent + z - f;
    if (n > 100000)
        n = 100000;
    if (n < -100000)
        n = -100000;
    int32_t s = bignum_scale_pow10(acc, int32_t(n));
    bignum_to_float(acc, s, negative, result);
}

void xf_from_double(const uint32_t d[2], xfloat &r) {
    uint32_t sign = d[1] >> 31;
    uint32_t e = (d[1] >> 20) & 0x7FF;
    uint64_t f = (uint64_t(d[1] & 0xFFFFF) << 32) | d[0];
    uint64_t m;
    uint32_t x;
    if (e == 0 && f == 0) {
        m = 0;
        x = 0;
    } else if (e == 2047) {
        x = 0x7FFF;
        // Eight fraction bits are carried over, to the place where xf_narrow looks for its code.
        m = uint64_t((d[1] >> 5) & 0xFF) << 48;
    } else if (e == 0) {
        // Denormals have no implied bit, so they are shifted until the integer bit is set. The
        // smallest, f = 1, takes 52 shifts and ends at x = 15309, which is 2^-1074.
        m = f << 11;
        x = 15361;
        while (!(m >> 63)) {
            m <<= 1;
            x--;
        }
    } else {
        x = e + 15360;
        m = (1ull << 63) | (f << 11);
    }
    r.w[0] = uint32_t(m);
    r.w[1] = uint32_t(m >> 32);
    r.w[2] = x | (sign << 15);
}

void xf_to_double(const xfloat &x, uint32_t out[2]) {
    uint64_t bits = xf_narrow(x, kToDouble);
    out[0] = uint32_t(bits);
    out[1] = uint32_t(bits >> 32);
}

uint32_t xf_to_single(const xfloat &x) { return uint32_t(xf_narrow(x, kToSingle)); }

uint32_t xf_to_fract32(const xfloat &x) {
    // The top 31 significand bits become a signed number, and the result is a * 2^k. For 0.5, a is
    // 0x40000000 and k is 0.
    int32_t a = int32_t(x.w[1] >> 1);
    if (x.w[2] & 0x8000)
        a = -a;
    int32_t k = int32_t(x.w[2] & 0x7FFF) - 16383 + 1;
    // The limits on k keep the shift counts below 32, as C++ leaves larger ones undefined.
    if (k < -32)
        k = -32;
    if (k > 31)
        k = 31;
    if (k <= 0) {
        int sh = -k >= 32 ? 31 : -k;
        return uint32_t(a >> sh);
    }
    uint32_t mask = 0xFFFFFFFFu << (31 - k);
    // Bits that would move into or past the sign mean overflow, and the result stays at the end of
    // the range: 1.0 has k = 1 and gives 0x7FFFFFFF, -1.0 gives 0x80000000.
    if (uint32_t(a) & mask)
        return (x.w[2] & 0x8000) ? 0x80000000u : 0x7FFFFFFFu;
    return uint32_t(a) << k;
}

// The 1.15 value stays in the upper half; the lower bits are cut, not rounded.
uint32_t xf_to_fract16(const xfloat &x) { return xf_to_fract32(x) & 0xFFFF0000u; }

uint32_t double_to_fract16(const uint32_t d[2]) {
    xfloat x;
    xf_from_double(d, x);
    // Here the fraction moves to the low 16 bits: 0.5 gives 0x4000.
    return xf_to_fract16(x) >> 16;
}

uint32_t double_to_fract32(const uint32_t d[2]) {
    xfloat x;
    xf_from_double(d, x);
    return xf_to_fract32(x);
}

uint32_t double_to_single(const uint32_t d[2]) {
    xfloat x;
    xf_from_double(d, x);
    return xf_to_single(x);
}

void float_literal_to_double(const char *text, uint32_t out[2]) {
    xfloat x;
    float_from_text(text, x);
    xf_to_double(x, out);
}

} // namespace asycp
