// Doubles past the two argument registers go on the stack; the callee
// returns the one a chain of tests picks, each loaded on its own path
// before the compare-and-jump that leaves for it.
// REQUIRES: kvnsim
// RUN: %exec 35 -O0
// RUN: %exec 35

double pick(double a, double b, double c, double d, double e, int k) {
    return k == 0 ? a : k == 1 ? b : k == 2 ? c : k == 3 ? d : e;
}
int main(void) {
    double x = pick(1.5, 2.5, 3.5, 4.5, 5.5, 4);
    double y = pick(1.5, 2.5, 3.5, 4.5, 6.25, 4);
    double z = pick(1.5, 2.5, 3.5, 4.5, 6.25, 2);
    return (int)(x * 4 + y * 2 + z) - 3;
}
