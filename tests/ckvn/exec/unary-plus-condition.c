// A unary plus at the top of a condition: it tests its operand (a
// comparison, a comma ending in one, a double).
// REQUIRES: kvnsim
// RUN: %exec 67
// RUN: %exec 67 -O0

int a = 1, b = 2, t;
double d = 0.5;
int f(int *p, int *q)
{
    int n = 0, i = 0;
    if (+(*p != *q)) n += 3;
    if (+((t = 9), (*p == *q))) n += 100;
    while (+(i < 4)) i++;
    if (+d) n += 50;
    return n + i + t;
}
int main(void) { return f(&a, &b) + 1; }
