// A product taken from a value is one multiply-subtract; the product's
// factors and the value keep their roles.
// REQUIRES: kvnsim
// RUN: %exec 79 -O0
// RUN: %exec 79

int minus(int a, int b, int c) { return c - a * b; }
int main(void) {
    /* 100 - 3 * 7 = 79 */
    return minus(3, 7, 100);
}
