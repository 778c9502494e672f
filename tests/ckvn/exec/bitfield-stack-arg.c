// Bit-field members passed as the arguments that go on the stack (the
// fifth and later): the value read out of its field is stored as the whole
// word it was read into.
// REQUIRES: kvnsim
// RUN: %exec 77
// RUN: %exec 77 -O0

struct s { unsigned f0 : 2; unsigned f1 : 15; signed f2 : 7; unsigned char f3 : 3; };
struct s g = { 1, 83, -9, 5 };
int f(int a, int b, int c, int d, unsigned e, int h, int k)
{
    return a + b + c + d + (int)e + h * 2 + k;
}
int main(void) { return f(1, 2, 3, 4, g.f1, g.f2, g.f3) - 3; }
