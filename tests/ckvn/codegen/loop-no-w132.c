// A variable read at the top of a loop takes the value that comes round
// the loop: no warning that it is undefined or possibly uninitialised.
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t.src %s 2>&1 | FileCheck %s --allow-empty --implicit-check-not=W132 --implicit-check-not=W303

int sum(int *a, int n) { int i, s = 0; for (i = 0; i < n; i++) s += a[i]; return s; }
int down(int n) { int k = 0; while (n) { k += n; n--; } return k; }
int twice(int n) { int i = 0, t = 0; do { t += i; i++; } while (i < n); return t; }
int either(int n, int a, int b) { int i = 0; while (i < n && (a || b)) i++; return i; }
// CHECK-NOT: {{.}}
