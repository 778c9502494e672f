// Double arguments and a double result.
// XFAIL: *
// Cause: at -O0 the parameters are read from the frame where nothing stored them; at -O the first double parameter (e4) is overwritten by the int argument of __d_itod before it is kept
// REQUIRES: kvnsim
// RUN: %exec 37 -O0
// RUN: %exec 37

double mix(double a, int i, double b) { return a * i + b; }
int main(void) { return (int)mix(2.5, 10, 12.25); }
