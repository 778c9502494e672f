// Small structures passed by value beside scalars.
// REQUIRES: kvnsim
// RUN: %exec 29 -O0
// RUN: %exec 29

struct tiny { int c; };
int f(int n, struct tiny x, struct tiny y, struct tiny z, long l) {
    return x.c + 2 * y.c + 3 * z.c + (int)l + n;
}
int main(void) {
    struct tiny a[3];
    a[0].c = 10; a[1].c = 11; a[2].c = 12;
    return f(1, a[0], a[1], a[2], 20) - 60;
}
