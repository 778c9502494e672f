// Recursion keeping a value across the call.
// REQUIRES: kvnsim
// RUN: %exec 89 -O0
// RUN: %exec 89

int fib(int n) { return n < 2 ? 1 : fib(n - 1) + fib(n - 2); }
int main(void) { return fib(10); }
