// Unsigned and float comparisons, as values and as branches: each takes
// the rows of what it compares; 63 is what the host computes.
// REQUIRES: kvnsim
// RUN: %exec 63 -O0
// RUN: %exec 63

unsigned big = 0x80000000u, one = 1;
float fa = 2.5f, fb = -1.0f;
int main(void) {
    int r = 0;
    if (big > one) r += 1;
    r += 2 * (one < big);
    r += 4 * (fa > fb);
    if (fb <= fa) r += 8;
    r += 16 * (fa == fa);
    if (fa != fb) r += 32;
    r += 64 * (fa < fb);
    return r;
}
