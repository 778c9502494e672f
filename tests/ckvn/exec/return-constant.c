// main returns a constant.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int main(void) { return 42; }
