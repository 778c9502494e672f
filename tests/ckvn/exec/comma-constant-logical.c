// (e, c) || q is 1 and (e, 0) && q is 0 whatever the constant c, with e
// still evaluated; an unsigned c leaves the comparison signed.
// REQUIRES: kvnsim
// RUN: %exec 70 -O0
// RUN: %exec 70

int calls;
int z(int a) { calls += a; return a; }
int f(int q) {
    int x = 0xC045 > ((z(1), 0xEC13) || q);           /* 1 */
    int y = 100 + ((z(2), 0x80000000u) || q);          /* 101 */
    int w = ((z(4), 0) && q) - 1 < 0;                  /* 1 */
    return x + y + w;
}
int main(void) { return f(3) - 103 + calls * 10; }
