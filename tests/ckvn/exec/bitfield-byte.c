// A small bit-field that the layout keeps in one byte at an odd address is
// read and written through that byte.
// REQUIRES: kvnsim
// RUN: %exec 26 -O0
// RUN: %exec 26

struct foo { unsigned : 12; unsigned field : 4; } foo;
unsigned old;
void set(unsigned k) { old = foo.field; foo.field = k; }
unsigned get(void) { return foo.field; }
int main(void) { set(9); set(7); return get() + old * 2 + 1; }
