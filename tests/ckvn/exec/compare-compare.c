// A comparison whose operand is another comparison compares the int that
// one yields, whatever the inner one compared (pointers, doubles).
// REQUIRES: kvnsim
// RUN: %exec 45
// RUN: %exec 45 -O0

int g = 1;
unsigned u = 1;
double d = 2.0;
int f(int *p, int *q, double e)
{
    return ((p == q) == *q) + ((e < d) != u) + ((p != q) >= (e == d)) * 4;
}
int main(void) { return f(&g, &g, 1.0) + 40; }
