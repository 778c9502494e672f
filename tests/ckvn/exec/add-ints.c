// Two ints added in a called function.
// REQUIRES: kvnsim
// RUN: %exec 57 -O0
// RUN: %exec 57

int add(int a, int b) { return a + b; }
int main(void) { return add(20, 37); }
