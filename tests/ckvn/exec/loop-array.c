// A loop summing an array through a pointer and a count.
// XFAIL: *
// Cause: at -O0 the parameters are read from [sp]-1: no frame is made and d4-d6/a4-a6 are never stored to their homes; at the default -O an operand is left without a register (???)
// REQUIRES: kvnsim
// RUN: %exec 55 -O0
// RUN: %exec 55

int sum(int *p, int n) { int s = 0, i; for (i = 0; i < n; i++) s += p[i]; return s; }
int main(void) {
    int a[10], i;
    for (i = 0; i < 10; i++) a[i] = i + 1;
    return sum(a, 10);
}
