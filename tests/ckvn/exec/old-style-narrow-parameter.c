// Parameters of char and short defined without a prototype arrive as ints
// and are narrowed to their own types in the function.
// REQUIRES: kvnsim
// RUN: %exec 1 -O0
// RUN: %exec 1

int narrow(c, s) unsigned char c; short s; { return c == 0xff && s == -1; }
int main(void) { return narrow(-1, 0x1ffff); }
