// Double arguments and a double result.
// REQUIRES: kvnsim
// RUN: %exec 37 -O0
// RUN: %exec 37

double mix(double a, int i, double b) { return a * i + b; }
int main(void) { return (int)mix(2.5, 10, 12.25); }
