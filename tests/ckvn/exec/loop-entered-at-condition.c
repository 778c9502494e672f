// (int)p is computed once for both calls and carried round two loops; the
// outer loop is entered by a jump to its condition, which nothing falls into.
// REQUIRES: kvnsim
// RUN: %exec 32 -O0
// RUN: %exec 32

void exit(int status);
struct { int f0; } g = {1};
int n, got;
void add1(int x) {
    got += x;
    if (++n == 3) exit(got + 60);
}
void add2(int a, int b) { got = a + b; }
void f(char p) {
    add2(0, p);
    for (; g.f0;)
        for (;;) add1(p);
}
int main(void) { f(-7); return 1; }
