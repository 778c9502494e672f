// (g.f = 200) ^ x with g.f a 7-bit field: the assignment's value is the
// constant cut to the field (72, -12 for a signed 5-bit field).  Made again
// from the constant after the call took its register, it was the whole
// constant (or no move fitted the field's class and the compiler stopped).
// REQUIRES: kvnsim
// RUN: %exec 9 -O0
// RUN: %exec 9

struct { unsigned f : 7; signed s : 5; } g3;
struct { int f0; } g2;
int g1, r, n;
int h() { return n++; }
void f(int p) {
    short q = 0;
    int i = 0, k = 0;
    for (;; k++) {
        g2.f0 = 0;
        {
            int a[8];
            g1 |= p;
            for (; i; i++)
                ;
            a[6] = (g3.f = 200) ^ 3856 == h();
            a[5] = (g3.s = 20) ^ 3856 == h();
            q += 1;
            if (k == 2) {
                r = a[6] + q + 1000 * a[5];
                return;
            }
        }
    }
}
int main(void) {
    f(1);
    return r == 75 - 12000 ? 9 : r & 255;
}
