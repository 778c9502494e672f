// Floats compared in a loop over an array (the count is a conditional add)
// and compared for equality after a call; 41 is what the host computes.
// REQUIRES: kvnsim
// RUN: %exec 41 -O0
// RUN: %exec 41

int cnt(float *v, int n, float lim) { int i, c = 0; for (i = 0; i < n; i++) if (v[i] >= lim) c++; return c; }
float vals[6] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
int main(void) { return cnt(vals, 6, 1.5f) * 10 + (vals[1] == 1.0f) + (vals[2] != 1.5f) * 2; }
