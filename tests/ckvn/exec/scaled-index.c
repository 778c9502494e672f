// An element picked by a variable index: the index, scaled by the
// element's size, is added to the address in one step.
// REQUIRES: kvnsim
// RUN: %exec 73 -O0
// RUN: %exec 73

int pick(int *p, int i) { return p[i]; }
short pick_short(short *p, int i) { return p[i]; }
int main(void) {
    int a[5] = {1, 2, 3, 50, 5};
    short s[4] = {7, 8, 20, 9};
    return pick(a, 3) + pick(a, 0) + pick_short(s, 2) + pick_short(s, 2) / 10;
}
