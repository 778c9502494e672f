// A comparison's value passed as an argument while another argument's call
// runs: with the saved registers taken by values live round a loop, the
// value waits for the call in a frame slot, as a whole word.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int g1 = 3, g2 = 5, g3 = 7;
int neg(int x) { return -x; }
int two(void) { return 2; }
int add(int a, int b) { return a + b; }
int main(void)
{
    int a = g1, b = g2, c = g3, d = 1, e = 2, f = 4, h = 6, k, s = 0;
    for (k = 0; k < 3; k++) {
        s += add(0 >= neg(k), two());
        a += d; b += e; c += f; d += h; e += a; f += b; h += c;
    }
    return s + (a + b + c + d + e + f + h) % 2 + 32;
}
