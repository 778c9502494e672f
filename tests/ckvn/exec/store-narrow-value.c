// The value of a store into a char element, read on by the expression, is
// the value the element holds: the stored value cut to a char.
// REQUIRES: kvnsim
// RUN: %exec 7 -O0
// RUN: %exec 7

unsigned char a[5] = {6, 6, 6, 6, 6};
signed char s[2];
volatile int z;
unsigned short wide(void) { return 0xFFFF; }
int main(void) {
    int i = 4;
    return (((a[i] |= wide()) ^ z) == 255) + 2 * (((a[0] += 0x1ff) ^ z) == 5) + 4 * (((s[1] = 0x80) ^ z) == -128);
}
