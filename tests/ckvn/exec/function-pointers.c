// Calls through a table of pointers to functions.
// REQUIRES: kvnsim
// RUN: %exec 26 -O0
// RUN: %exec 26

int twice(int x) { return 2 * x; }
int plus3(int x) { return x + 3; }
int (*ops[2])(int) = { twice, plus3 };
int apply(int (*f)(int), int v) { return f(v); }
int main(void) { return ops[0](5) + ops[1](5) + apply(twice, 4); }
