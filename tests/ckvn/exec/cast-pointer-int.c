// A pointer cast to an integer takes the rows of the integer it makes: the
// address moves into a data register and the arithmetic goes on there.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

union U { int c; } foo;

int misaligned(void) { return !(((unsigned)&foo & 3) == 0); }
int main(void) { return misaligned() + 42; }
