// A post-decrement that is a statement's whole condition: its old value is
// kept while the update is made, until the branch has tested it.
// REQUIRES: kvnsim
// RUN: %exec 42

int g;
int once(int x) { if (x--) return 5; return 2; }
int count(void) { int n = 0; while (g--) n++; return n; }
int copy(int *d, const int *s) { int k = 0; while ((*d++ = *s++) != 0) k++; return k; }
int main(void)
{
    int src[4] = {7, 8, 9, 0}, dst[4];
    g = 3;
    return once(1) + once(0) + count() + copy(dst, src) + dst[2] + 20;
}
