// A product added to a value, either side of the addition, is one
// multiply-add: the addend and the two factors keep their roles.
// REQUIRES: kvnsim
// RUN: %exec 122 -O0
// RUN: %exec 122

int left(int a, int b, int c) { return b * c + a; }
int right(int a, int b, int c) { return a + b * c; }
unsigned wrap(unsigned a, unsigned b, unsigned c) { return a * b + c; }
int main(void) {
    /* 3 + 5 * 7 = 38, 2 + 6 * 9 = 56, 0x10001 * 0x10000 + 28 wraps to 28 */
    return left(3, 5, 7) + right(2, 6, 9) + (int)wrap(0x10001u, 0x10000u, 28u);
}
