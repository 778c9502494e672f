// An int or unsigned operand of a float operation is rounded to 24 bits of
// mantissa, so u - 0.0f, u *= 1.0f and u += 0.0f give u rounded, not u: the
// identity rules for a zero or one constant dropped the operation and with it
// the rounding (mix.py seed 10889 at -O0 and -O: p0[i] -= (float)0).  A short
// is exact in a float, and any int in a double.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OACEFILPSTUVWYZce

typedef unsigned int uint32;

static uint32 u = 0xFFFFFF03u;
static int s = 0x7FFFFF81;
static uint32 a[4] = {0xFFFFFF03u, 0xFFFFFF03u, 0xFFFFFF03u, 0xFFFFFF03u};
static short h = 32767;
static uint32 d = 0xFFFFFF03u;

int main(void)
{
    uint32 *p = a;
    uint32 v = u;
    int w = s;
    int k = 0;
    if ((uint32)(u - 0.0f) != 0xFFFFFF00u) return 1;
    if ((uint32)(u * 1.0f) != 0xFFFFFF00u) return 2;
    v -= 0.0f;
    w /= 1.0f;
    if (v != 0xFFFFFF00u || w != 0x7FFFFF80) return 3;
    u += 0.0f;
    s *= 1.0f;
    if (u != 0xFFFFFF00u || s != 0x7FFFFF80) return 4;
    p[0] -= 0.0f;
    p[1] *= 1.0f;
    p[2] -= (float)(signed char)(k & 1);
    if (a[0] != 0xFFFFFF00u || a[1] != 0xFFFFFF00u || a[2] != 0xFFFFFF00u || a[3] != 0xFFFFFF03u) return 5;
    h += 0.0f;
    d -= 0.0;
    if (h != 32767 || d != 0xFFFFFF03u) return 6;
    return 0;
}
