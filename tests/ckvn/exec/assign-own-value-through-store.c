// A variable assigned the value of a store of its own value: g = (a[1] = g)
// stores g into a[1] and back into g (the store to g overwrote the value it
// was to store, and the move without a source ended in an internal message).
// REQUIRES: kvnsim
// RUN: %exec 53 -O0
// RUN: %exec 53

unsigned g = 5, a[2];
int f(void) {
    g = (a[1] = g);
    return 0;
}
int h(void) {
    int l[2];
    g = (l[1] = (0, g)) + 1;
    return l[1];
}
int main(void) {
    int r = h();
    f();
    return g * 7 + a[1] + r;
}
