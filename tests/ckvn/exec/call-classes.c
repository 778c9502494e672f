// Calls with up to eleven arguments of the pointer, char, short, mixed and
// double classes: the first of each class in registers, the rest on the
// stack in the caller's outgoing area.
// REQUIRES: kvnsim
// RUN: %exec 110 -O0
// RUN: %exec 110

int v[8] = {1, 2, 3, 4, 5, 6, 7, 8};
int ptr8(int *a, int *b, int *c, int *d, int *e, int *f, int *g, int *h) {
    return *a + 2 * *b + 3 * *c + 4 * *d + 5 * *e + 6 * *f + 7 * *g + 8 * *h;
}
int small6(char a, short b, char c, unsigned char d, short e, char f) { return a + b + c + d + e * f; }
int mix(int a, int *p, int b, int *q, int c, int *r, int d, int e, int *s) {
    return a + *p + b + *q + c + *r + d + e + *s;
}
double dbl4(double a, double b, double c, double d) { return a + b * 2 + c * 3 + d * 4; }
int mix11(int a, int *p, int b, int *q, int c, int *r, int d, int e, int *s, int f, int *t) {
    return a + *p + b + *q + c + *r + d + e + *s + f + *t;
}
int t1(void) { return ptr8(v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7); } /* 204 */
int t2(void) { return small6(1, 2, 3, 4, 5, 6); }                                  /* 40 */
int t3(void) { return mix(1, v, 1, v + 1, 1, v + 2, 1, 10, v + 3); }               /* 24 */
int t4(void) { return (int)dbl4(1.0, 2.0, 3.0, 4.0); }                             /* 30 */
/* The addresses live across the first call; every address register holds
   one when the second call's stack arguments are stored. */
int t5(void) {
    int r = ptr8(v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7);
    return r - mix11(1, v, 1, v + 1, 1, v + 2, 1, 10, v + 3, 1, v + 4);     /* 174 */
}
/* A structure too wide for registers is copied into the outgoing area. */
struct s3 { int a, b, c; };
int st3(struct s3 p) { return p.a + 2 * p.b + 3 * p.c; }
int t6(void) { struct s3 r = {1, 2, 3}; return st3(r); }                 /* 14 */
int main(void) { return t1() - t2() - t3() - t4() + t5() - 174 + t6() - 14; }
