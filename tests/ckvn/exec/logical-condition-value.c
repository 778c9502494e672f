// A conditional whose condition is a logical and: the join of the and's
// two paths leaves no work for the back end.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int pick(int a, int b) { int r = (a && b) ? 5 : 2; return r; }
int main(void) { return pick(1, 1) * 8 + pick(1, 0) + pick(0, 1) - 2; }
