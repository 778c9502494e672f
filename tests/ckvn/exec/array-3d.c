// A three-dimensional array indexed by variables: each subscript scales by
// the size of the array it selects (15 and 5 bytes here).
// REQUIRES: kvnsim
// RUN: %exec 47 -O0
// RUN: %exec 47

static const unsigned char g[2][3][5] = {{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}},
                                         {{16, 17, 18, 19, 20}, {21, 22, 23, 24, 25}, {26, 27, 28, 29, 30}}};
int get(int i, int j, int k) { return g[i][j][k]; }
int main(void) { return get(1, 2, 4) + get(0, 2, 1) + get(1, 0, 0) - get(0, 0, 0) * 11; }
