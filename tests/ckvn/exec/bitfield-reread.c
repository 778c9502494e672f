// A bit-field read again right after a store to it reads the stored value.
// REQUIRES: kvnsim
// RUN: %exec 18 -O0
// RUN: %exec 18

struct foo { unsigned : 12; unsigned field : 4; } foo;
int main(void) { unsigned old = foo.field; foo.field = 9; return foo.field * 2 + old; }
