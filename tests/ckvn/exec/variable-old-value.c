// A copy of a variable kept in memory, read after the variable is assigned
// again: the copy keeps the old value (it is not read again from the
// variable's memory).
// REQUIRES: kvnsim
// RUN: %exec 37 -O0
// RUN: %exec 37

int g;
static int s = 4;

int global(void) { int x = g; g = 5; return x; }
int file_static(void) { int x = s; s = x * 3; return x + s; }
int taken(int *p) { int v = 2, x; int *q = &v; x = v; *q = 9; *p = x; return x + v; }

int main(void) {
    int k = 0, r;
    g = 1;
    r = global() + g;        /* 1 + 5 */
    r += file_static();      /* 4 + 12 */
    r += taken(&k) + k;      /* 2 + 9 + 2 */
    return r + 2;            /* 35 + 2 */
}
