// Two values exchanged on every trip round a loop, through a third.
// REQUIRES: kvnsim
// RUN: %exec 21 -O0
// RUN: %exec 21

int swp(int a, int b, int n) {
    while (n != 0) { int t = a; a = b; b = t; n = n - 1; }
    return a * 10 + b;
}
int main(void) { return swp(1, 2, 3); }
