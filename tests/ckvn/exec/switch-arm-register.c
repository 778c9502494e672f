// Each arm of a switch reads a parameter through a cast: the register the
// arm takes the parameter in is filled on every edge from the switch.
// REQUIRES: kvnsim
// RUN: %exec 44 -O0
// RUN: %exec 44

int pick(int x, void *y) {
    switch (x) {
    case 0: return *(int *)y;
    case 1: return *(signed char *)y;
    }
    return 9;
}
int a[3] = {4, 5, 6};
int main(void) { return pick(0, a) + pick(1, a) * 10; }
