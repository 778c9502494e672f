// A load at a fixed address (an element or member at a constant offset,
// read without an address register) keeps the value it read when the
// memory changes before the value's last use: by a store to the same
// element, by a store through a pointer to it, and inside a called function.
// With more values live than registers, a value left in memory until its
// use would read the new contents.
// REQUIRES: kvnsim
// RUN: %exec 100 -O0
// RUN: %exec 100

int a[5];
struct pair { int x, y; } g;
short h[3];

void bump(void) { a[3] += 100; g.y = 0; }
void clear(int *p) { p[2] = 0; }

int direct(void) { int x = a[3]; a[3] = 7; return x; }
int through(int *p) { int x = a[3]; *p = 9; return x + a[3]; }
int member(struct pair *q) { int x = g.y; q->y = 5; return x - g.y; }
int called(void) { int x = a[3]; int y = g.y; bump(); return x + y + a[3]; }
int narrow(short *p) { short x = h[1]; *p = -4; return x * h[1]; }
int escaped(void) {
    int b[4];
    int x;
    b[2] = 6;
    x = b[2];
    clear(b);
    return x + b[2];
}

int w[20];
void fill(int *p, int n, int v) { int i; for (i = 0; i < n; i++) p[i] = v; }
int crowded(int *p) {
    int x0 = w[0], x1 = w[1], x2 = w[2], x3 = w[3], x4 = w[4], x5 = w[5], x6 = w[6];
    int x7 = w[7], x8 = w[8], x9 = w[9], x10 = w[10], x11 = w[11], x12 = w[12], x13 = w[13];
    int x14 = w[14], x15 = w[15], x16 = w[16], x17 = w[17], x18 = w[18], x19 = w[19];
    p[0] = p[1] = p[2] = p[3] = p[4] = p[5] = p[6] = p[7] = p[8] = p[9] = 50;
    fill(w + 10, 10, 50);
    return x0 + x1 + x2 + x3 + x4 + x5 + x6 + x7 + x8 + x9 + x10 + x11 + x12 + x13 + x14 + x15 +
           x16 + x17 + x18 + x19 - (x0 * x19 + x1 * x18);
}

int main(void) {
    int r = 0;
    fill(w, 20, 1);
    r += crowded(w);         /* 20 - 2 */
    a[3] = 1;
    r += direct();           /* 1 */
    a[3] = 2;
    r += through(&a[3]);     /* 2 + 9 = 11 */
    g.y = 8;
    r += member(&g);         /* 8 - 5 = 3 */
    a[3] = 3;
    g.y = 4;
    r += called();           /* 3 + 4 + 103 = 110 */
    h[1] = 5;
    r += narrow(&h[1]);      /* 5 * -4 = -20 */
    r += escaped();          /* 6 + 0 = 6 */
    return r - 29;           /* 129 - 29 */
}
