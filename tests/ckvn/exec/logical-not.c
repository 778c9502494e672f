// '!' and comparisons with 0 used as values (the front end makes x == 0
// into !x and x != 0 into !!x) on ints, chars, pointers, floats and
// doubles, and in conditions; 120 is what the host computes.
// REQUIRES: kvnsim
// RUN: %exec 120 -O0
// RUN: %exec 120
// RUN: %exec 120 -FPU

int *gp; double gd = 0.0; float gf = 2.0f; int gi = 5; unsigned char gc = 0;
int notp(int *p) { return !p; }
int main(void) {
    int r = 0;
    r += !gp;            /* 1 */
    r += 2 * !gd;        /* 2 */
    r += 4 * !gf;        /* 0 */
    r += 8 * !gi;        /* 0 */
    r += 16 * !gc;       /* 16 */
    r += 32 * notp(&gi); /* 0 */
    if (!gi) r += 64;
    while (!gc) { gc = 1; r += 100; }
    r += (gi != 0) + (gi == 0) * 3;  /* 1 */
    return r;
}
