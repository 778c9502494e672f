// Values carried round loops: read at the top of the loop before the loop
// assigns them again, one of them a parameter that the loop's call moves
// to another register, so the jump into the loop's test moves it there too.
// (-O0 reads parameters from a frame it does not make yet: see recursion.c.)
// REQUIRES: kvnsim
// RUN: %exec 48

int dec(int n) { return n - 1; }
int times(int v, int n) { int s = 0; while (n) { s += v; n = dec(n); } return s; }
int largest(int *a, int n) { int i, m = 0; for (i = 0; i < n; i++) if (a[i] > m) m = a[i]; return m; }
int steps(int n) { int i = 0, t = 0; do { t += i * 3; i++; } while (i < n); return t; }
int arr[5] = { 3, 9, 2, 7, 1 };
int main(void) { return times(7, 3) + largest(arr, 5) + steps(4); }
