// The value of an assignment to a global, copied into a local, is read
// from the local after a store through a pointer changes the global.
// REQUIRES: kvnsim
// RUN: %exec 127 -O0
// RUN: %exec 127

int g;
int *p = &g;
int f(void) { int t = ++g; *p = 7; return t + g; }
int main(void) { g = 4; return f() * 10 + g; }
