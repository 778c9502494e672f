// A function with a variable argument list reads its last named parameter
// where its callers put it, on the stack with the arguments that follow.
// REQUIRES: kvnsim
// RUN: %exec 135 -O0
// RUN: %exec 135

struct R { int a[4]; };
struct R pair(int x, int y, ...) { struct R r; r.a[0] = x; r.a[1] = y; return r; }
int first(int x, ...) { return x; }
int main(void) { struct R r = pair(3, 5, 7); return r.a[0] * 10 + r.a[1] + first(100, 1); }
