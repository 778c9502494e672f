// One value passed twice among many arguments of every class, some of them
// on the stack: each argument reaches its own parameter.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int check(double *cref, int n, int k, int m, int l, double a, double *pa, int fa, double *pb, int fb,
          double b, double *pc, int fc)
{
    return (pc != cref) + 2 * (pa == pc) + 4 * (pb == pc) + 8 * (fa != 5) + 16 * (fb != 6) + 32 * (fc != 8) +
           64 * (a != 4.0) + 128 * (b != 7.0) + 256 * (n + k + m + l != 10);
}
int main(void)
{
    double pa[1], pb[1], pc[1];
    return check(pc, 1, 2, 3, 4, 4.0, pa, 5, pb, 6, 7.0, pc, 8) + 42;
}
