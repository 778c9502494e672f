// A loop summing an array through a pointer and a count.
// REQUIRES: kvnsim
// RUN: %exec 55 -O0
// RUN: %exec 55

int sum(int *p, int n) { int s = 0, i; for (i = 0; i < n; i++) s += p[i]; return s; }
int main(void) {
    int a[10], i;
    for (i = 0; i < 10; i++) a[i] = i + 1;
    return sum(a, 10);
}
