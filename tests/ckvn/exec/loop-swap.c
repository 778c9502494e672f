// Two values exchanged on every trip round a loop, through a third.
// XFAIL: *
// Cause: at the default -O the loop body reads a's value from the function's entry instead of the value the last trip left
// REQUIRES: kvnsim
// RUN: %exec 21 -O0
// RUN: %exec 21

int swp(int a, int b, int n) {
    while (n != 0) { int t = a; a = b; b = t; n = n - 1; }
    return a * 10 + b;
}
int main(void) { return swp(1, 2, 3); }
