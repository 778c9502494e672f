// A function of 300 parameters reads each of them, those past the 256th
// and the first ones included.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

#define P10(n) int n##0, int n##1, int n##2, int n##3, int n##4, int n##5, int n##6, int n##7, int n##8, int n##9
#define P100(n) P10(n##0), P10(n##1), P10(n##2), P10(n##3), P10(n##4), P10(n##5), P10(n##6), P10(n##7), P10(n##8), P10(n##9)
#define A10(k) k + 0, k + 1, k + 2, k + 3, k + 4, k + 5, k + 6, k + 7, k + 8, k + 9
#define A100(k) A10(k), A10(k + 10), A10(k + 20), A10(k + 30), A10(k + 40), A10(k + 50), A10(k + 60), A10(k + 70), A10(k + 80), A10(k + 90)

int pick(P100(a), P100(b), P100(c))
{
    int bad = 0;
    bad |= a00 != 0;
    bad |= (a03 != 3) << 1;
    bad |= (a04 != 4) << 2;
    bad |= (b99 != 199) << 3;
    bad |= (c55 != 255) << 4;
    bad |= (c56 != 256) << 5;
    bad |= (c57 != 257) << 6;
    bad |= (c99 != 299) << 7;
    return bad;
}

int main(void)
{
    return pick(A100(0), A100(100), A100(200));
}
