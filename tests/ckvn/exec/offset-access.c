// A load and a store at a constant offset from a pointer, near and beyond
// the short displacement.
// REQUIRES: kvnsim
// RUN: %exec 96 -O0
// RUN: %exec 96

int get(int *p) { return p[3]; }
void put(int *p, int v) { p[5] = v; }
int far_get(int *p) { return p[300]; }
void far_put(int *p, int v) { p[301] = v; }
int big[310];
int main(void) {
    int a[6] = {1, 2, 3, 40, 5, 6};
    put(a, 11);
    big[300] = 30;
    far_put(big, 15);
    return get(a) + a[5] + far_get(big) + big[301];
}
