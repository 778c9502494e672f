// Recursion keeping a value across the call.
// XFAIL: *
// Cause: at -O0 the parameters are read from [sp]-1: no frame is made and d4-d6/a4-a6 are never stored to their homes (the default -O runs right)
// REQUIRES: kvnsim
// RUN: %exec 89 -O0
// RUN: %exec 89

int fib(int n) { return n < 2 ? 1 : fib(n - 1) + fib(n - 2); }
int main(void) { return fib(10); }
