// Members of a structure that a call returns, read through the structure's
// address: in registers (4 and 8 bytes) and through the hidden pointer
// (12 bytes and more), at constant and computed element numbers; a
// structure with a double, a large one, bit-fields and a union.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct f1 { float f[1]; };
struct i2 { int a[2]; };
struct i3 { int a, b[2]; };
struct d { double x; int a[2]; };
struct big { int v[100]; };
struct bf { unsigned a : 3, b : 5; int c; };
union u { int i; char c[4]; };
int k = 1;
struct f1 one(void) { struct f1 r; r.f[0] = 2.5f; return r; }
struct i2 two(int x) { struct i2 r; r.a[0] = x; r.a[1] = x + 1; return r; }
struct i3 three(int x) { struct i3 r; r.a = x; r.b[0] = x * 2; r.b[1] = x * 3; return r; }
struct d fd(void) { struct d r; r.x = 1.5; r.a[0] = 3; r.a[1] = 4; return r; }
struct big fbig(void) { struct big r; int i; for (i = 0; i < 100; i++) r.v[i] = i; return r; }
struct bf fbf(void) { struct bf r; r.a = 5; r.b = 17; r.c = 9; return r; }
union u fu(void) { union u r; r.i = 0x01020304; return r; }
float first(void) { return one().f[0]; }
int main(void) {
    if (first() != 2.5f) return 1;
    if (two(5).a[1] != 6 || two(7).a[k] != 8 || two(7).a[k - 1] != 7) return 2;
    if (three(4).a != 4 || three(4).b[1] != 12 || three(5).b[k] != 15) return 3;
    if (two(1).a[0] + three(2).b[k] + two(3).a[k] != 11) return 4;
    if (fd().a[k] != 4 || fd().x != 1.5) return 5;
    if (fbig().v[k * 50] != 50 || fbig().v[99] != 99) return 6;
    if (fbf().b != 17 || fbf().a != 5) return 7;
    if (fu().c[k - 1] != 4) return 8;
    return 42;
}
