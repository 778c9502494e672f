// The extended floating format and its conversions (software only).
#pragma once
#include <cstdint>

namespace asycp {

// Word 0: significand bits 0-31; word 1: bits 32-63 (bit 63 the explicit
// integer bit); word 2: biased exponent (bias 16383) in bits 0-14, sign in
// bit 15.  A double travels as two words, the low-order word first.
struct xfloat {
    uint32_t w[3];
};

void float_from_text(const char *text, xfloat &result);
void xf_from_double(const uint32_t d[2], xfloat &result);
void xf_to_double(const xfloat &x, uint32_t out[2]);
uint32_t xf_to_single(const xfloat &x);
uint32_t xf_to_fract32(const xfloat &x);
uint32_t xf_to_fract16(const xfloat &x);
uint32_t double_to_fract16(const uint32_t d[2]);
uint32_t double_to_fract32(const uint32_t d[2]);
uint32_t double_to_single(const uint32_t d[2]);
void float_literal_to_double(const char *text, uint32_t out[2]);

} // namespace asycp
