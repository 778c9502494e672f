// A variable assigned a call's result inside a loop and passed to the same
// call on the next round: the new value has to reach the top of the loop.
// REQUIRES: kvnsim
// RUN: %exec 27 -O0
// RUN: %exec 27

int next(int x) { return x + 1; }
double dmax(double a, double b) { return a > b ? a : b; }
float fmin2(float a, float b) { return a < b ? a : b; }
double v[5] = { 3.0, 9.5, 2.0, 7.0, 1.0 };

int count(void) { int s = 0, n; for (n = 0; n < 7; n++) s = next(s); return s; }
int largest(void) { double m = 0.0; int i; for (i = 0; i < 5; i++) m = dmax(m, v[i]); return (int)(m * 2.0); }
int smallest(void) { float f = 100.0f; int i; for (i = 0; i < 5; i++) f = fmin2(f, (float)v[i]); return (int)f; }
int main(void) { return count() + largest() + smallest(); }
