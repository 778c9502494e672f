// x + k made before `x = r` in an if-statement, and x + k again after the
// join: the copy of the value set made for the loop carried the old read of
// x as the new one, so that the old sum stood for x + k after the loop and
// g12 got x's first value plus k.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

unsigned g5, g6, g9, g11, g12;

unsigned work(unsigned k, unsigned x, unsigned r)
{
    unsigned i;
    x ^= r >> 3;
    g6 = x + k;
    if (x > k) x = r;
    if (x > k) g5 = r;
    g6 ^= r;
    g9 = x + k;
    for (i = 0; i < k; i++) g11 += x + i;
    g12 = x + k;
    return x;
}

int main(void)
{
    unsigned x = work(5u, 904u, 8u);
    return x == 8u && g5 == 8u && g6 == 902u && g9 == 13u && g11 == 50u && g12 == 13u ? 42 : 1;
}
