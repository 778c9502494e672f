// s.f = g = c: the value of the bit-field store, made from g's new value, is
// the field's value at its width (the copy of it lost the width and the
// compiler stopped with an internal message).
// REQUIRES: kvnsim
// RUN: %exec 94 -O0
// RUN: %exec 94

struct { signed f1 : 3; unsigned f2 : 3; } s;
int g, a, h;
int main(void) {
    h = 10 * (s.f1 = g = 7);
    a = a || (s.f2 = g = 8);
    return h + 100 * (a || (s.f1 = g = 6)) + 10 * a + s.f1 + 8 * s.f2 + g;
}
