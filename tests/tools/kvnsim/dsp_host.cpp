// The run-time library's fixed-point, packed-byte and circular-pointer
// routines, as the simulator gives them to the program.  Each takes its
// operands and leaves its result in the registers of the compiler's row
// that calls it, and changes only the scratch registers that row names
// (a value kept in any other register lives across the call).
//
// The formats: _fract is a signed 1.31 value in a data register, _sfract a
// 1.15 value in the high halfword of one, _accum a signed 64-bit value with
// its binary point 46 bits up.  The routines' own rules (ours to choose,
// and the difference test's reference model follows them): a product is
// truncated toward minus infinity, a quotient and a conversion from a
// floating value toward zero; a conversion to a floating value rounds to
// nearest; a routine without "s" (saturating) in its name keeps the low
// bits of a result that does not fit, a saturating one clamps it.
#include <cmath>
#include <cstring>

#include "sim.h"

namespace kvnsim {
namespace {

using i128 = __int128;

int64_t wrap64(i128 v) { return static_cast<int64_t>(static_cast<uint64_t>(static_cast<unsigned __int128>(v))); }
int64_t clamp64(i128 v)
{
    if (v > INT64_MAX) return INT64_MAX;
    if (v < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(v);
}
uint32_t clamp32(i128 v)
{
    if (v > INT32_MAX) return static_cast<uint32_t>(INT32_MAX);
    if (v < INT32_MIN) return static_cast<uint32_t>(INT32_MIN);
    return static_cast<uint32_t>(static_cast<int32_t>(v));
}
// Floor of v / 2^n for 0 <= n < 127.
i128 floor_shift(i128 v, int n) { return v >= 0 ? v >> n : -((-v + ((i128{1} << n) - 1)) >> n); }
// The shifted value of a routine that shifts an _accum: left by n (right by
// -n), clamped or wrapped.
int64_t accum_shift(int64_t v, int32_t n, bool sat)
{
    if (n < 0) return n <= -63 ? (v < 0 ? -1 : 0) : static_cast<int64_t>(floor_shift(v, -n));
    if (n >= 64) return !v || !sat ? 0 : v < 0 ? INT64_MIN : INT64_MAX;
    i128 r = static_cast<i128>(v) * (i128{1} << n);
    return sat ? clamp64(r) : wrap64(r);
}
// A floating value times 2^n, truncated toward zero and clamped to the
// signed range of the given width; NaN gives 0.
int64_t fixed_of(double x, int n, int width)
{
    if (std::isnan(x)) return 0;
    const long double v = std::ldexp(static_cast<long double>(x), n);
    const long double hi = std::ldexp(1.0L, width - 1);
    if (v >= hi) return width == 64 ? INT64_MAX : (int64_t{1} << (width - 1)) - 1;
    if (v <= -hi) return width == 64 ? INT64_MIN : -(int64_t{1} << (width - 1));
    return static_cast<int64_t>(v);
}
float f32_of(double x) { return static_cast<float>(x); }
uint32_t bits(float f) { uint32_t v; std::memcpy(&v, &f, 4); return v; }
uint64_t bits(double f) { uint64_t v; std::memcpy(&v, &f, 8); return v; }
double dbl(uint64_t v) { double x; std::memcpy(&x, &v, 8); return x; }
float flt(uint32_t v) { float x; std::memcpy(&x, &v, 4); return x; }
// Byte lanes of a product: wrapped, clamped signed, or clamped unsigned.
uint32_t byte_products(uint32_t a, uint32_t b, int mode)
{
    uint32_t r = 0;
    for (int i = 0; i < 32; i += 8) {
        int32_t x = static_cast<int8_t>(a >> i & 0xFF), y = static_cast<int8_t>(b >> i & 0xFF);
        if (mode == 2) x = static_cast<int32_t>(a >> i & 0xFF), y = static_cast<int32_t>(b >> i & 0xFF);
        int32_t p = x * y;
        if (mode == 1) p = p < -128 ? -128 : p > 127 ? 127 : p;
        if (mode == 2) p = p > 255 ? 255 : p;
        r |= (static_cast<uint32_t>(p) & 0xFF) << i;
    }
    return r;
}

}  // namespace

bool Machine::dsp_helper(const std::string& name)
{
    // Registers the routine may leave changed: d0-d15 in bits 0-15.
    uint32_t scratch = 0;
    auto acc = [&](int n) { return static_cast<int64_t>(e(n)); };
    auto div_check = [&](bool zero) {
        if (zero) trap(ST_HOST, name + ": division by zero");
    };
    if (name == "__rt_add_circ_int") {
        // The circular pointer in a4/a5 moved by the byte count in d4, its
        // index wrapped into the buffer, to a2/a3.
        const uint32_t ctl = a[5], length = ctl >> 16;
        int64_t i = int64_t{ctl & 0xFFFF} + static_cast<int32_t>(d[4]);
        if (length) i = ((i % length) + length) % length;
        a[2] = a[4];
        a[3] = (ctl & 0xFFFF0000u) | (static_cast<uint32_t>(i) & 0xFFFF);
        scratch = 0x3F;
        written = 3u << 18;
    } else if (name == "__rt_mul_packb" || name == "__rt_mul_packbs" || name == "__rt_mul_packbsu") {
        d[2] = byte_products(d[4], d[5], name == "__rt_mul_packb" ? 0 : name == "__rt_mul_packbs" ? 1 : 2);
        scratch = 0xC0;
    } else if (name == "__rt_sqr_packb" || name == "__rt_sqr_packbs" || name == "__rt_sqr_packbsu") {
        d[2] = byte_products(d[4], d[4], name == "__rt_sqr_packb" ? 0 : name == "__rt_sqr_packbs" ? 1 : 2);
        scratch = 0x80;
    } else if (name == "__rt_mul_lfr_lfr") {
        set_e(4, static_cast<uint64_t>(wrap64(floor_shift(static_cast<i128>(acc(0)) * acc(2), 46))));
        scratch = 0x1C0;
    } else if (name == "__rt_div_lfr_lfr") {
        div_check(acc(2) == 0);
        set_e(4, static_cast<uint64_t>(wrap64((static_cast<i128>(acc(0)) << 46) / acc(2))));
        scratch = 0xC0;
    } else if (name == "__rt_div_fr_fr" || name == "__rt_divs_fr_fr") {
        div_check(d[1] == 0);
        const i128 q = (static_cast<i128>(static_cast<int32_t>(d[0])) << 31) / static_cast<int32_t>(d[1]);
        d[4] = name == "__rt_divs_fr_fr" ? clamp32(q) : static_cast<uint32_t>(static_cast<uint64_t>(wrap64(q)));
        scratch = 0x60;
    } else if (name == "__rt_shft_lfr_sat" || name == "__rt_shft_lfr_nosat" || name == "__rt_shft_r_lfr_sat" ||
               name == "__rt_shft_r_lfr_nosat") {
        int32_t n = static_cast<int32_t>(d[0]);
        if (name.find("_r_") != std::string::npos) n = n == INT32_MIN ? INT32_MAX : -n;
        set_e(2, static_cast<uint64_t>(accum_shift(acc(4), n, name.find("nosat") == std::string::npos)));
    } else if (name == "__rt_fr_to_spf") {
        d[2] = bits(f32_of(std::ldexp(static_cast<double>(static_cast<int32_t>(d[4])), -31)));
        scratch = 0x23;
    } else if (name == "__rt_lfr_to_spf") {
        d[2] = bits(std::ldexp(static_cast<float>(acc(4)), -46));
        scratch = 0x3;
    } else if (name == "__rt_fr_to_dpf") {
        set_e(2, bits(std::ldexp(static_cast<double>(static_cast<int32_t>(d[4])), -31)));
    } else if (name == "__rt_lfr_to_dpf") {
        set_e(2, bits(std::ldexp(static_cast<double>(acc(4)), -46)));
        scratch = 0x1;
    } else if (name == "__rt_spf_to_fr") {
        d[2] = static_cast<uint32_t>(fixed_of(flt(d[4]), 31, 32));
        scratch = 0x8009;
    } else if (name == "__rt_dpf_to_fr") {
        d[3] = static_cast<uint32_t>(fixed_of(dbl(e(4)), 31, 32));
        scratch = 0x1;
    } else if (name == "__rt_spf_to_lfr") {
        set_e(2, static_cast<uint64_t>(fixed_of(flt(d[4]), 46, 64)));
        scratch = 0x8003;
    } else if (name == "__rt_dpf_to_lfr") {
        set_e(2, static_cast<uint64_t>(fixed_of(dbl(e(4)), 46, 64)));
        scratch = 0x1;
    } else {
        return false;
    }
    // The registers the row names as scratch get values of no use.
    for (int i = 0; i < 16; ++i)
        if (scratch >> i & 1) d[i] = 0xDEAD0000u | static_cast<uint32_t>(i);
    return true;
}

}  // namespace kvnsim
