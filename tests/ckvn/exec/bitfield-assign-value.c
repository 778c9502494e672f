// The value of an assignment to a bit-field is the value the field then
// holds: converted to its width, signed or unsigned.
// REQUIRES: kvnsim
// RUN: %exec 7 -O0
// RUN: %exec 7

struct { signed int m : 11; unsigned u : 5; } g;
int j = 1081, k = 40;
int main(void) { int a = (g.m = j); int b = (g.u = k); return (a == -967) + 2 * (b == 8) + 4 * (g.m == -967); }
