// 0 / u and 0 % u fold to a zero of the operation's type: with u unsigned
// the zero is an unsigned int, and compared with a negative int it is the
// smaller one of no pair (-8594 becomes 4294958702).  The folded zero kept
// the int type of the constant, so each comparison below was 0.
// REQUIRES: kvnsim
// RUN: %exec 63 -O0
// RUN: %exec 63

static unsigned int u = 5;
static unsigned short us = 7;
static short s = -8594;

int main(void)
{
    int r = 0;
    r |= ((0 % u) <= s) << 0;
    r |= ((0 / u) <= s) << 1;
    r |= ((0 % u) > -1) == 0 ? 4 : 0;
    r |= ((0 / u) - 1 > 0) << 3;
    r |= ((0 % us) > -1) << 4;       /* unsigned short promotes to int: signed */
    r |= ((0 / s) < 1) << 5;
    return r;
}
