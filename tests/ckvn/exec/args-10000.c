// A call of 10,000 arguments: all but the first four go on the stack, most
// of them past the reach of a displacement from the stack pointer; the
// callee weighs the first, the fourth (the last in a register), the fifth
// (the first on the stack), the one 32,768 bytes into the outgoing area and
// the last.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

#define A1 k, k + 1, k + 2, k + 3, k + 4, k + 5, k + 6, k + 7, k + 8, k + 9
#define A2 A1, A1, A1, A1, A1, A1, A1, A1, A1, A1
#define A3 A2, A2, A2, A2, A2, A2, A2, A2, A2, A2
#define A4 A3, A3, A3, A3, A3, A3, A3, A3, A3, A3

/* The arguments after the fifth follow it in the outgoing area. */
int weigh(int a, int b, int c, int d, int e)
{
    int *rest = &e;
    return a + d * 2 + e * 3 + rest[8192] * 5 + rest[9995] * 7;
}
int main(void)
{
    int (*f)() = (int (*)())weigh;
    int k = 1;
    return f(A4) - 87;
}
