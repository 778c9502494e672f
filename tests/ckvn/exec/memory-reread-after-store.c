// A value loaded from memory is not read again from memory once a store
// has changed that memory: stored directly and through a pointer, before
// the loaded value's use.
// REQUIRES: kvnsim
// RUN: %exec 50 -O0
// RUN: %exec 50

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

int main(void) {
    int r;
    a[3] = 1;
    r = direct();              /* 1 + 10 */
    a[3] = 2;
    r += through(&a[3]);       /* 2 + 20 */
    g.y = 5;
    r += member(&g);           /* 10 + 7 */
    return r;                  /* 11 + 22 + 17 */
}
