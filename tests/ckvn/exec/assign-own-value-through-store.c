// A variable assigned the value of a store of its own value: g = (a[1] = g)
// stores g into a[1] and leaves g as it was (the store to g read and wrote
// one place and the compiler stopped with an internal message).
// REQUIRES: kvnsim
// RUN: %exec 144 -O0
// RUN: %exec 144

unsigned g = 5, a[3];
volatile unsigned v = 4;
static unsigned s = 3;
void f(void) {
    g = (a[1] = g);
    v = (a[0] = v);
    s = 6;
    s = (a[2] = s);
}
int main(void) {
    int l[2];
    f();
    g = (l[1] = (0, g)) + 1;
    return g * 10 + a[1] + a[0] + a[2] * 10 + s + v + l[1];
}
