// Stores through a char pointer that walks over a variable of another type
// (an address-taken long, a global int) change what later reads of that
// variable see, in the loop that makes them and after it.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int g;
long gather(const char *w) {
    long k, i, c = 0, x;
    char *p = (char *)&x;
    for (i = 0; i < 2; i++) {
        for (k = 0; k < 4; k++) p[k] = w[k];
        c += x;
    }
    return c;
}
int fill(void) {
    int i, s = 0;
    char *q = (char *)&g;
    for (i = 0; i < 4; i++) { *q++ = 1; s += g != 0; }
    return s;
}
int main(void) {
    char a[4];
    int i;
    for (i = 4; --i >= 0;) a[i] = ' ';
    if (gather(a) != 2L * 0x20202020L) return 1;
    if (fill() != 4 || g != 0x01010101) return 2;
    return 42;
}
