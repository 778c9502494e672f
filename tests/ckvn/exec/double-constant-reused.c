// One double constant multiplies two values in turn: the helper call of the
// first multiplication changes the register the constant was loaded into,
// so the second loads it again.
// REQUIRES: kvnsim
// RUN: %exec 47 -O0
// RUN: %exec 47

double id(double v, int k) { return k ? v : 0.0; }
int main(void) {
    double x = id(5.5, 1);
    double y = id(6.25, 1);
    return (int)(x * 4 + y * 4);
}
