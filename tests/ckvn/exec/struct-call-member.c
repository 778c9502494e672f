// Members of a structure that a call returns, read through the structure's
// address: in registers (4 and 8 bytes) and through the hidden pointer
// (12 bytes), at constant and computed element numbers.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct f1 { float f[1]; };
struct i2 { int a[2]; };
struct i3 { int a, b[2]; };
int k = 1;
struct f1 one(void) { struct f1 r; r.f[0] = 2.5f; return r; }
struct i2 two(int x) { struct i2 r; r.a[0] = x; r.a[1] = x + 1; return r; }
struct i3 three(int x) { struct i3 r; r.a = x; r.b[0] = x * 2; r.b[1] = x * 3; return r; }
float first(void) { return one().f[0]; }
int main(void) {
    if (first() != 2.5f) return 1;
    if (two(5).a[1] != 6 || two(7).a[k] != 8 || two(7).a[k - 1] != 7) return 2;
    if (three(4).a != 4 || three(4).b[1] != 12 || three(5).b[k] != 15) return 3;
    if (two(1).a[0] + three(2).b[k] + two(3).a[k] != 11) return 4;
    return 42;
}
