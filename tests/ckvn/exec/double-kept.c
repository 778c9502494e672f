// A double parameter that lives across helper calls leaves e4 before the
// int argument of __d_itod goes to d4, and a double result kept across
// __d_dtoi leaves the registers the call destroys.
// REQUIRES: kvnsim
// RUN: %exec 38 -O0
// RUN: %exec 38

double mix(double a, int i, double b) { return a * i + b; }
int main(void) {
    double d = mix(2.5, 10, 12.25);
    return (int)d + (d > 37.0);
}
