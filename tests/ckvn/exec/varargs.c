// A call to a routine with a variable argument list.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int printf(const char *, ...);
int main(void) { return printf("%d%s", 1234, "56") - 6; }
