// Whole structures copied through pointers and between array elements:
// the copy moves the structure's size, not its address's.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct w3 { int a, b, c; };
struct w2 { int a, b; };
struct h3 { short a, b, c; };
struct w3 gw[3] = { { 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 } };
struct w2 g2[2] = { { 1, 2 }, { 3, 4 } };
struct h3 gh[2] = { { 1, 2, 3 }, { 4, 5, 6 } };
void cp3(struct w3 *d, struct w3 *s) { *d = *s; }
void cp2(struct w2 *d, struct w2 *s) { *d = *s; }
void cph(struct h3 *d, struct h3 *s) { *d = *s; }
int main(void) {
    struct w3 lw[2]; struct w2 l2[2]; struct h3 lh;
    cp3(&lw[1], &gw[2]); cp2(&l2[0], &g2[1]); cph(&lh, &gh[1]);
    lw[0] = gw[1]; l2[1] = g2[0];
    gw[0] = lw[1];
    if (lw[1].a + lw[1].b + lw[1].c != 24) return 1;
    if (l2[0].a * 10 + l2[0].b != 34) return 2;
    if (lh.a * 100 + lh.b * 10 + lh.c != 456) return 3;
    if (lw[0].a * 100 + lw[0].b * 10 + lw[0].c != 456) return 4;
    if (l2[1].a * 10 + l2[1].b != 12) return 5;
    if (gw[0].c != 9 || gw[1].a != 4) return 6;
    return 42;
}
