// An operation with 0 or 1 that leaves its left operand's value (x | 0U,
// x + 0U, x * 1U, x & 0xFFFFFFFF) still has the type of the whole: a signed
// left made unsigned compares unsigned against a short, and a negative char
// or short widened to unsigned is large. The status names the first row
// that went wrong.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

short one = 1, minus_two = -2;
signed char minus_two_c = -2;
int i = -2;
unsigned u = 5;

int main(void) {
    if (!(one < (i | 0U))) return 1;
    if (!(one < (i + 0U))) return 2;
    if (!(one < (i - 0U))) return 3;
    if (!(one < (i ^ 0U))) return 4;
    if (!(one < (i * 1U))) return 5;
    if (!(one < (i / 1U))) return 6;
    if (!(one < (i & 0xFFFFFFFFu))) return 7;
    if (!((minus_two_c | 0U) > 1000)) return 8;
    if (!((minus_two + 0U) > 1000)) return 9;
    if ((u + 0) > -1) return 10;
    if (one < (i >> 0)) return 11;
    return 0;
}
