// A value loaded from memory keeps what it had at the load when a store
// changes that memory before the value's use: stored directly and through
// a pointer, to a global array, a structure member and a local array.
// REQUIRES: kvnsim
// RUN: %exec 83 -O0
// RUN: %exec 83

int a[5];
struct pair { int x, y; } g;

int direct(void) {
    int v = a[3];
    a[3] = 10;
    return v + a[3];
}

int through(int *p) {
    int v = a[3];
    *p = 20;
    return v + a[3];
}

int member(struct pair *q) {
    int v = g.y;
    q->y = 7;
    return v * 2 + g.y;
}

int local(int k) {
    int b[4];
    int *p = &b[k];
    int v;
    b[2] = 3;
    v = b[2];
    *p = 30;
    return v + b[2];
}

int main(void) {
    int r;
    a[3] = 1;
    r = direct();              /* 1 + 10 */
    a[3] = 2;
    r += through(&a[3]);       /* 2 + 20 */
    g.y = 5;
    r += member(&g);           /* 10 + 7 */
    r += local(2);             /* 3 + 30 */
    return r;                  /* 11 + 22 + 17 + 33 */
}
