// Two ints added in a called function.
// XFAIL: *
// Cause: at -O0 the parameters are read from [sp]-1: no frame is made and d4/d5 are never stored to their homes
// REQUIRES: kvnsim
// RUN: %exec 57 -O0
// RUN: %exec 57

int add(int a, int b) { return a + b; }
int main(void) { return add(20, 37); }
