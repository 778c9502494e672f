// A signed char widened to an unsigned short keeps the short's sixteen bits
// only, as an operand, a returned value and a stored one; widenings that
// keep the sign or reach a whole word keep the register's bits.
// REQUIRES: kvnsim
// RUN: %exec 63 -O0
// RUN: %exec 63

signed char c = -1;
short s = -2;
int xor_low(void) { return (unsigned short)c ^ (signed char)0x99999999; }
int as_ushort(void) { return (unsigned short)c; }
int stored(void) { unsigned short u = c; return u; }
int main(void)
{
    int r = 0;
    if (xor_low() == (int)0xffff0066) r += 1;
    if (as_ushort() == 0xffff) r += 2;
    if (stored() == 0xffff) r += 4;
    if ((short)c == -1) r += 8;
    if ((unsigned)c == 0xffffffffu) r += 16;
    if ((unsigned short)s == 0xfffe) r += 32;
    return r;
}
