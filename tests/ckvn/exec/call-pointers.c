// Pointer arguments in a4 onwards, mixed with ints in d4 onwards.
// REQUIRES: kvnsim
// RUN: %exec 38 -O0
// RUN: %exec 38

int pick(int *a, int i, int *b, int j, char *c) { return a[i] + b[j] + c[1]; }
int x[3] = { 1, 2, 3 }, y[2] = { 10, 20 };
char z[2] = { 5, 15 };
int main(void) { return pick(x, 2, y, 1, z); }
