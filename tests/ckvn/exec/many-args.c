// Calls of many arguments of every class, most of them on the stack: each
// parameter gets its own argument, whether the value is a constant, a
// variable, a loaded global, a computed value, the result of a call, a
// structure, a parameter passed on or a value passed more than once.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct pt { int x, y; };
int gi = 7, gv[3] = { 11, 12, 13 };
double gd = 2.5;
int seven(void) { return 7; }
int check(int a, char b, short c, unsigned d, int *p, double e, int f, float g, unsigned char h, int i,
          int *q, double j, int k, int l, int m, short n, int o, char *s, int t, double u, int v, int w)
{
    int bad = 0;
    bad |= (a != 1) | (b != -2) << 1 | (c != 300) << 2 | (d != 40000u) << 3 | (p != &gv[1]) << 4;
    bad |= (e != 1.5) << 5 | (f != 7) << 6 | (g != 0.25f) << 7 | (h != 200) << 8 | (i != 7) << 9;
    bad |= (q != &gi) << 10 | (j != 2.5) << 11 | (k != 19) << 12 | (l != -7) << 13 | (m != 7) << 14;
    bad |= (n != -300) << 15 | (o != 13) << 16 | (s[0] != 'k') << 17 | (t != 24) << 18 | (u != -3.0) << 19;
    bad |= (v != 1) << 20 | (w != 12) << 21;
    return bad;
}
int sum(struct pt a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k, int l, int m, int n,
        int o, int p, int q, int r, struct pt s, int t)
{
    return a.x + a.y + b + c + d + e + f + g + h + i + j + k + l + m + n + o + p + q + r + s.x * s.y + t;
}
/* Twenty parameters passed on: each is loaded where it lives before the
   call takes it. */
int weigh20(int a0, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9, int a10, int a11, int a12, int a13, int a14, int a15, int a16, int a17, int a18, int a19) { return a0 * 1 + a1 * 2 + a2 * 3 + a3 * 4 + a4 * 5 + a5 * 6 + a6 * 7 + a7 * 8 + a8 * 9 + a9 * 10 + a10 * 11 + a11 * 12 + a12 * 13 + a13 * 14 + a14 * 15 + a15 * 16 + a16 * 17 + a17 * 18 + a18 * 19 + a19 * 20; }
int forward(int a0, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9, int a10, int a11, int a12, int a13, int a14, int a15, int a16, int a17, int a18, int a19) { return weigh20(a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19); }
int main(void)
{
    int one = gv[0] - 10, x = gi;
    struct pt a = { 1, 2 }, b = { 3, 4 };
    char name[2] = { 'k', 0 };
    if (check(one, -2, 300, 40000u, &gv[1], 1.5, x, 0.25f, 200, seven(), &gi, gd, x + 12, -x, x, -300,
              gv[2], name, x * 3 + 3, -3.0, one, gv[one]) != 0)
        return 1;
    if (sum(a, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, b, x) != 175)
        return 2;
    if (forward(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20) != 2870)
        return 3;
    return 42;
}
