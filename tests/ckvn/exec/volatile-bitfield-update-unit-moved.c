// A compound assignment to a volatile bit-field whose unit the store takes
// over a call: the unit, kept in a register over the call, went to its
// frame slot on the way to the store, whose register the field's new value
// took.  The store took the unit as a move it never made, and the compile
// stopped with S305 at -O.  The store takes the unit where it finds it: the
// new field goes into the unit loaded before the call, the expression's
// value is the new field, and the unit's other bits stay.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

union U { unsigned char b; volatile int f : 23; unsigned all; };
volatile int v = 8;
unsigned g;
short s;
union U w = {0x62};
union U out;
int seen, ra, rc, rx;

int sub(int a, int b) { return a - b; }
int sub2(int a, int b) { seen = a; return a - b; }
int shr(int a, int b) { return (a & 255) >> (b & 7); }
int add(int a, int b) { return a + b; }
int mul(int a, int b) { return a * b; }
int quo(int a, int b) { return b ? a / b : a; }

void t(unsigned p3, signed char p4, int p5, union U p6, unsigned char p7)
{
    int x = 1;
    int a[3];
    int c[2];
    a[1] = 9;
    a[2] = 2;
    c[1] = 0;
    if (add(p4, p3))
        if (~sub2(p6.f ^= sub(1, a[1]), a[2] = shr((g = p7 > p5, v, p7), w.b)))
        {
            c[1] = mul(~(s = shr(add(p4, 1), p5)), p3);
            a[2] = p7 & quo(x ^= p4, p3);
        }
    ra = a[2];
    rc = c[1];
    rx = x;
    out = p6;
}

int main(void)
{
    union U u;
    u.all = 0xC52AAA5Cu;
    t(3, 4, 5, u, 6);
    if (out.f != -2796124 || out.all != 0xC55555A4u || seen != -2796124) return 1;
    if (ra != 0 || rc != -3 || rx != 5 || s != 0 || g != 1) return 2;
    return 0;
}
