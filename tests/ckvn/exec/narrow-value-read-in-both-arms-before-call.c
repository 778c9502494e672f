// A parameter cut to a narrow type is converted again in the condition of
// a ?: and in its second arm after the label, each time by a row that makes
// its result in the operand's register; the first arm leaves the ?:'s
// value in a third register, and the ?: meets a call.  In the allocator's
// move rounds after the homes, the two conversions took the value's
// register over its stretch in turn (each rerun placing it where the other
// had just placed its own), so the moves never settled and the compile
// stopped with S305 at -O (gen/calls seeds 303, 352, 556, 618, 680, 718,
// 851, 854 and 860).  Each function stopped it alone.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

static unsigned calls;
static unsigned g(void) { return ++calls + 2u; }

static unsigned sc_unsigned(int p) { return ((unsigned)(signed char)p > 1u ? 1 : (signed char)p) * g(); }
static unsigned sc_seven(int p) { return ((unsigned)(signed char)p > 5u ? 7 : (signed char)p) * g(); }
static int sh_sign(int p) { return ((int)(short)p < 0 ? 1 : (short)p) + (int)g(); }
static unsigned uc_seven(int p) { return ((unsigned)(unsigned char)p > 5u ? 7 : (unsigned char)p) * g(); }

int main(void)
{
    // g gives 3, 4, 5, ... in call order.
    static const int in[] = {0, 1, 2, -1, 0x101, 0x180, 5, 0x105, -0x8000, 0x12345, 0x1FF};
    static const unsigned want[] = {
        0, 4, 5, 6, 7, 8,                       /* sc_unsigned: 0 .. 0x180 */
        45, 50, 77,                             /* sc_seven: 5, 0x105, -1 */
        13, 0x2345 + 13, 14,                    /* sh_sign: -0x8000, 0x12345, 0 */
        7 * 15, 5 * 16, 7 * 17,                 /* uc_seven: 0x1FF, 5, 0x180 */
    };
    unsigned got[15];
    int i, k = 0;
    for (i = 0; i < 6; ++i) got[k++] = sc_unsigned(in[i]);
    got[k++] = sc_seven(in[6]);
    got[k++] = sc_seven(in[7]);
    got[k++] = sc_seven(in[3]);
    got[k++] = (unsigned)sh_sign(in[8]);
    got[k++] = (unsigned)sh_sign(in[9]);
    got[k++] = (unsigned)sh_sign(in[0]);
    got[k++] = uc_seven(in[10]);
    got[k++] = uc_seven(in[6]);
    got[k++] = uc_seven(in[5]);
    for (i = 0; i < 15; ++i)
        if (got[i] != want[i]) return i + 1;
    return 0;
}
