// Double arithmetic, division and comparison.
// REQUIRES: kvnsim
// RUN: %exec 14 -O0
// RUN: %exec 14

double avg(double *v, int n) { double s = 0; int i; for (i = 0; i < n; i++) s += v[i]; return s / n; }
double vals[4] = { 10.5, 12.0, 14.25, 19.25 };
int main(void) { double a = avg(vals, 4); return (int)a + (a < 14.0); }
