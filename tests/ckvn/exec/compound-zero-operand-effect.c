// A compound assignment whose operand folds to zero around a side effect:
// m &= ((l = 0) & 0) still assigns l (the side effect went with the fold).
// REQUIRES: kvnsim
// RUN: %exec 127 -O0
// RUN: %exec 127

int p, a, arr[3] = {1, 2, 3};
int f1(void) { int l = 5, m = 3; m &= (((l = 0) || p) & 0U); return l * 10 + m; }
int f2(void) { int l = 5, m = 3; m &= ((l = 0) & 0U); return l * 10 + m; }
int f3(void) { int l = 5, m = 3; m = m & (((l = 0) || p) & 0U); return l * 10 + m; }
int f4(void) { int l = 5; a &= (((l = 0) || p) & 0U); return l; }
int f5(int *q) { int l = 5; *q *= (((l = 0) || p) * 0); return l; }
int f6(void) { int l = 5, m = 3; m |= (((l = 0) || p) | 1); return l * 10 + m; }
int f7(void) { int l = 5, i = 1; arr[i] *= ((l = 0) * 0); return l + arr[1]; }
int main(void) {
    return (f1() == 0) + 2 * (f2() == 0) + 4 * (f3() == 0) + 8 * (f4() == 0) +
           16 * (f5(&a) == 0) + 32 * (f6() == 3) + 64 * (f7() == 0);
}
