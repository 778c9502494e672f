// Double arguments and a double result.
// XFAIL: *
// Cause: at -O0 the parameters are read from [sp]-1: no frame is made and d4/d6 are never stored to their homes (the default -O runs right)
// REQUIRES: kvnsim
// RUN: %exec 37 -O0
// RUN: %exec 37

double mix(double a, int i, double b) { return a * i + b; }
int main(void) { return (int)mix(2.5, 10, 12.25); }
